#pragma once
// A text with an index of its tags, for the tag reader: finding a tag inside a part of a large
// text costs a look-up in the index, not a scan of that part. The index is built on first use.
// A text serves one reader at a time: its searches keep notes (the index, where the searches of
// each name ended, the names looked up lately).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TextSearch.h"

namespace nfe {

// What ends a tag name. Every pattern the reader seeks ends in one of ">", " " or ":".
inline constexpr auto kTagNameEnds = [] {
    std::array<bool, 128> table{};
    for (char16_t c = 0; c <= u' '; ++c) table[c] = true;
    for (const char16_t c : u"<>/:") table[c] = true;  // the terminating zero is a control
    return table;
}();

inline bool EndsTagName(char16_t c) {
    return c < kTagNameEnds.size() && kTagNameEnds[c];
}

class TaggedText {
    // The entry of a distinct name key: where its positions start in positions_, those of its
    // opening tags and then those of its closing tags, and how many.
    struct Slot {
        uint32_t begin = 0;
        std::array<uint32_t, 2> count{};
        // Per kind, where the last search of its positions ended (an offset into them): the
        // reader goes through a text mostly forwards, so the next search starts there.
        mutable std::array<uint32_t, 2> finger{};
    };

  public:
    static constexpr size_t npos = std::u16string_view::npos;

    explicit TaggedText(std::u16string text);
    TaggedText(const TaggedText&) = delete;
    TaggedText& operator=(const TaggedText&) = delete;

    const std::u16string& Text() const { return text_; }

    // A tag name to seek in this text, looked up in its index once for all its searches. It
    // views the name and the text: both must outlive it.
    class Name {
      public:
        Name(const TaggedText& text, std::u16string_view name);

      private:
        friend class TaggedText;
        using Range = std::pair<const uint32_t*, const uint32_t*>;
        std::u16string_view name_;
        bool plain_ = false;          // non-empty and without delimiters: a name the index holds
        const Slot* slot_ = nullptr;  // its entry in the index; none when absent
        bool absent_ = false;         // the text has an index, without this name
        std::array<Range, 2> positions_{};  // of its opening and of its closing tags
    };

    // The position of the first occurrence of pattern that lies wholly inside [from, to); npos
    // when there is none. With ignoreCase both are compared upper-cased ("a" to "z" only). Any
    // pattern is found; one that starts with "<" followed by a name and a delimiter is looked
    // up in the index.
    size_t Find(std::u16string_view pattern, size_t from, size_t to, bool ignoreCase) const;
    // Find of "<" (or "</" when closing), the name and end, without making that text.
    size_t FindTag(const Name& name, bool closing, char16_t end, size_t from, size_t to,
                   bool ignoreCase) const {
        // The usual search of the reader, for a name the text lacks, ends here.
        if (name.absent_ && EndsTagName(end)) return npos;
        return FindTagOf(name, closing, end, from, to, ignoreCase);
    }

  private:
    // A name looked up lately in an indexed text, found again by where its text stands.
    struct Recalled {
        const char16_t* data = nullptr;
        size_t size = 0;
        std::array<char16_t, 16> copy{};  // its text, so that a place written over is seen
        bool plain = false;
        const Slot* slot = nullptr;
    };
    static constexpr size_t kRecalled = 512;  // places; a power of two

    // Fills name from the name recalled at the place of its text, when there is one with the
    // same text; false otherwise.
    bool Recall(Name& name) const;
    void Remember(const Name& name) const;

    // Whether the text has an index; made on the first call for a text that is not short.
    bool Indexed() const;
    void Build() const;
    const Slot* Lookup(uint32_t key) const;
    uint32_t SlotOf(uint32_t key) const;
    // Doubles the slots; moved tells where each former slot went.
    void Grow(std::vector<uint32_t>& moved) const;
    Name::Range Positions(const Slot* slot, bool closing) const;
    // The first of a slot's positions of one kind that is not below from.
    const uint32_t* FirstFrom(const Slot* slot, bool closing, Name::Range range,
                              uint32_t from) const;
    bool MatchesAt(std::u16string_view pattern, size_t at, bool ignoreCase) const;
    bool TagAt(std::u16string_view name, bool closing, char16_t end, size_t at,
               bool ignoreCase) const;
    size_t Scan(std::u16string_view pattern, size_t from, size_t to, bool ignoreCase) const;
    // FindTag of a name the text may hold.
    size_t FindTagOf(const Name& name, bool closing, char16_t end, size_t from, size_t to,
                     bool ignoreCase) const;
    // FindTag of a name that is not plain or an end that is no delimiter.
    size_t FindTagPattern(const Name& name, bool closing, char16_t end, size_t from, size_t to,
                          bool ignoreCase) const;
    // FindTag in a text without an index.
    size_t ScanTag(const Name& name, bool closing, char16_t end, size_t from, size_t to,
                   bool ignoreCase) const;

    std::u16string text_;
    mutable bool built_ = false;
    mutable bool indexed_ = false;
    // Open addressing, a power of two in size; 0 marks a free place. The keys stand apart from
    // their slots (same places) so that a look-up, mostly of a name the text lacks, goes
    // through a small table that stays in the cache.
    mutable std::vector<uint32_t> keys_;
    mutable std::vector<Slot> slots_;
    mutable uint32_t used_ = 0;                // places holding a key
    mutable std::vector<uint32_t> positions_;  // per key and kind, ascending
    // The reader looks up the same few dozen names again and again, mostly from the same
    // literals: one recalled here skips its checks and the index. Made with the index.
    mutable std::unique_ptr<std::array<Recalled, kRecalled>> recalled_;
};

}  // namespace nfe
