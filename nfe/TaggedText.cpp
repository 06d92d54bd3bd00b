#include "TaggedText.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "TextSearch.h"

namespace nfe {
namespace {

// Shorter texts are scanned: an index would cost more than it saves.
constexpr size_t kScanBelow = 256;
// Names looked up are recalled in texts from this size on.
constexpr size_t kRecallFrom = 64 * 1024;

// The key of a tag name in capitals, taken from its length and five of its characters (no
// chain of steps over every character). Two names may share a key; every candidate is compared
// with what is sought, so that only costs time.
inline uint32_t KeyOf(const char16_t* name, size_t length) {
    const auto at = [name](size_t k) -> uint32_t { return UpperAscii(name[k]); };
    uint32_t key = static_cast<uint32_t>(length) * 0x9E3779B1u;
    key ^= at(0) * 0x85EBCA6Bu ^ at(length - 1) * 0xC2B2AE35u ^ at(length / 2) * 0x61C88647u;
    if (length > 1) key ^= at(1) * 0x27D4EB2Fu ^ at(length - 2) * 0x165667B1u;
    key ^= key >> 16;
    return key != 0 ? key : 1;  // 0 marks a free slot
}

}  // namespace

// A short text is settled at once as one without an index, so that it is never written to
// again (the reader's empty text is shared).
TaggedText::TaggedText(std::u16string text)
    : text_(std::move(text)), built_(text_.size() < kScanBelow) {}

TaggedText::Name::Name(const TaggedText& text, std::u16string_view name) : name_(name) {
    if (text.Recall(*this)) return;
    plain_ = !name.empty() && std::none_of(name.begin(), name.end(), EndsTagName);
    if (!plain_ || !text.Indexed()) return;
    slot_ = text.Lookup(KeyOf(name.data(), name.size()));
    absent_ = slot_ == nullptr;
    positions_ = {text.Positions(slot_, false), text.Positions(slot_, true)};
    text.Remember(*this);
}

namespace {

size_t RecalledPlace(const char16_t* data, size_t places) {
    const auto address = reinterpret_cast<uintptr_t>(data);
    return ((address >> 1) ^ (address >> 7)) & (places - 1);
}

}  // namespace

bool TaggedText::Recall(Name& name) const {
    const std::u16string_view text = name.name_;
    if (!recalled_ || text.size() > Recalled{}.copy.size()) return false;
    const Recalled& r = (*recalled_)[RecalledPlace(text.data(), kRecalled)];
    if (r.data != text.data() || r.size != text.size() ||
        !std::equal(text.begin(), text.end(), r.copy.begin()))
        return false;
    name.plain_ = r.plain;
    name.slot_ = r.slot;
    name.absent_ = r.plain && r.slot == nullptr;
    name.positions_ = {Positions(r.slot, false), Positions(r.slot, true)};
    return true;
}

// Only plain names of an indexed text are remembered.
void TaggedText::Remember(const Name& name) const {
    const std::u16string_view text = name.name_;
    if (!recalled_ || text.size() > Recalled{}.copy.size()) return;
    Recalled& r = (*recalled_)[RecalledPlace(text.data(), kRecalled)];
    r.data = text.data();
    r.size = text.size();
    std::copy(text.begin(), text.end(), r.copy.begin());
    r.plain = name.plain_;
    r.slot = name.slot_;
}

size_t TaggedText::Find(std::u16string_view pattern, size_t from, size_t to,
                        bool ignoreCase) const {
    to = std::min(to, text_.size());
    if (from > to || pattern.size() > to - from) return npos;
    if (pattern.empty()) return from;
    if (pattern[0] != u'<') return Scan(pattern, from, to, ignoreCase);

    const bool closing = pattern.size() > 1 && pattern[1] == u'/';
    const size_t nameStart = closing ? 2 : 1;
    size_t nameEnd = nameStart;
    while (nameEnd < pattern.size() && !EndsTagName(pattern[nameEnd])) ++nameEnd;
    // Without a name, or without a delimiter after it, the pattern is not one tag of the index.
    if (nameEnd == nameStart || nameEnd == pattern.size() || !Indexed())
        return Scan(pattern, from, to, ignoreCase);
    const Slot* slot = Lookup(KeyOf(pattern.data() + nameStart, nameEnd - nameStart));
    auto [it, last] = Positions(slot, closing);
    for (it = std::lower_bound(it, last, static_cast<uint32_t>(from));
         it != last && *it + pattern.size() <= to; ++it)
        if (MatchesAt(pattern, *it, ignoreCase)) return *it;
    return npos;
}

size_t TaggedText::FindTagOf(const Name& name, bool closing, char16_t end, size_t from, size_t to,
                             bool ignoreCase) const {
    if (!name.plain_ || !EndsTagName(end))
        return FindTagPattern(name, closing, end, from, to, ignoreCase);
    if (!indexed_) return ScanTag(name, closing, end, from, to, ignoreCase);
    to = std::min(to, text_.size());
    const size_t length = name.name_.size() + (closing ? 3 : 2);
    if (from > to || length > to - from) return npos;
    const Name::Range range = name.positions_[closing];
    for (const uint32_t* it = FirstFrom(name.slot_, closing, range, static_cast<uint32_t>(from));
         it != range.second && *it + length <= to; ++it)
        if (TagAt(name.name_, closing, end, *it, ignoreCase)) return *it;
    return npos;
}

size_t TaggedText::FindTagPattern(const Name& name, bool closing, char16_t end, size_t from,
                                  size_t to, bool ignoreCase) const {
    std::u16string pattern(closing ? u"</" : u"<");
    pattern.append(name.name_).push_back(end);
    return Find(pattern, from, to, ignoreCase);
}

size_t TaggedText::ScanTag(const Name& name, bool closing, char16_t end, size_t from, size_t to,
                           bool ignoreCase) const {
    to = std::min(to, text_.size());
    const size_t length = name.name_.size() + (closing ? 3 : 2);
    if (from > to || length > to - from) return npos;
    const std::u16string_view part = std::u16string_view(text_).substr(0, to);
    for (size_t at = FindChar(part, u'<', from); at != npos && at + length <= to;
         at = FindChar(part, u'<', at + 1))
        if (TagAt(name.name_, closing, end, at, ignoreCase)) return at;
    return npos;
}

const uint32_t* TaggedText::FirstFrom(const Slot* slot, bool closing, Name::Range range,
                                      uint32_t from) const {
    const auto [first, last] = range;
    if (!slot || first == last) return last;
    uint32_t& finger = slot->finger[closing];
    const uint32_t* found;
    if (finger > 0 && first[finger - 1] >= from) {
        found = std::lower_bound(first, first + finger - 1, from);
    } else {
        // Every position before the finger is below from: gallop forwards from it.
        const uint32_t* below = first + finger;
        size_t step = 1;
        while (step <= static_cast<size_t>(last - below) && below[step - 1] < from) {
            below += step;
            step *= 2;
        }
        found = std::lower_bound(below, below + std::min(step, static_cast<size_t>(last - below)),
                                 from);
    }
    finger = static_cast<uint32_t>(found - first);
    return found;
}

TaggedText::Name::Range TaggedText::Positions(const Slot* slot, bool closing) const {
    if (!slot) return {};
    const uint32_t* first = positions_.data() + slot->begin + (closing ? slot->count[0] : 0);
    return {first, first + slot->count[closing]};
}

// The caller has made sure that the tag's length fits in the text at at.
bool TaggedText::TagAt(std::u16string_view name, bool closing, char16_t end, size_t at,
                       bool ignoreCase) const {
    const char16_t* p = text_.data() + at;
    if (*p++ != u'<' || (closing && *p++ != u'/')) return false;
    for (const char16_t c : name) {
        const char16_t t = *p++;
        if (t != c && !(ignoreCase && UpperAscii(t) == UpperAscii(c))) return false;
    }
    return *p == end;
}

bool TaggedText::MatchesAt(std::u16string_view pattern, size_t at, bool ignoreCase) const {
    if (!ignoreCase) return std::u16string_view(text_).compare(at, pattern.size(), pattern) == 0;
    for (size_t k = 0; k < pattern.size(); ++k)
        if (UpperAscii(text_[at + k]) != UpperAscii(pattern[k])) return false;
    return true;
}

size_t TaggedText::Scan(std::u16string_view pattern, size_t from, size_t to,
                        bool ignoreCase) const {
    const std::u16string_view part = std::u16string_view(text_).substr(0, to);
    // A letter first may stand in the text in either case.
    if (ignoreCase && UpperAscii(pattern[0]) >= u'A' && UpperAscii(pattern[0]) <= u'Z') {
        for (size_t at = from; at + pattern.size() <= to; ++at)
            if (MatchesAt(pattern, at, true)) return at;
        return npos;
    }
    for (size_t at = FindChar(part, pattern[0], from); at != npos && at + pattern.size() <= to;
         at = FindChar(part, pattern[0], at + 1))
        if (MatchesAt(pattern, at, ignoreCase)) return at;
    return npos;
}

bool TaggedText::Indexed() const {
    if (!built_) {
        built_ = true;
        if (text_.size() < std::numeric_limits<uint32_t>::max()) Build();
    }
    return indexed_;
}

// One pass over the text: every "<" or "</" followed by a name and a delimiter is a tag.
void TaggedText::Build() const {
    // A tag's position, and the slot of its name with its kind (closing) in the top bit.
    struct Tag {
        uint32_t position, entry;
    };
    constexpr uint32_t kClosing = 0x80000000u;
    std::vector<Tag> tags;
    tags.reserve(text_.size() / 8);  // room for the tags of usual XML text
    // Sized for the names a text usually holds, so that it seldom grows.
    size_t capacity = 16;
    while (capacity < std::min<size_t>(text_.size() / 16, 512)) capacity *= 2;
    keys_.assign(capacity, 0);
    slots_.assign(capacity, Slot{});
    used_ = 0;

    const char16_t* s = text_.data();
    const size_t n = text_.size();
    std::vector<uint32_t> moved;
    for (size_t p = FindChar(text_, u'<', 0); p != npos; p = FindChar(text_, u'<', p + 1)) {
        const bool closing = p + 1 < n && s[p + 1] == u'/';
        const size_t nameStart = p + 1 + closing;
        size_t q = nameStart;
        while (q < n && !EndsTagName(s[q])) ++q;
        // No pattern with a name and a delimiter can start here.
        if (q == nameStart || q == n) continue;
        const uint32_t key = KeyOf(s + nameStart, q - nameStart);
        uint32_t index = SlotOf(key);
        if (keys_[index] == 0) {
            if ((used_ + 1) * 2 > keys_.size()) {
                Grow(moved);
                for (Tag& tag : tags)
                    tag.entry = moved[tag.entry & ~kClosing] | (tag.entry & kClosing);
                index = SlotOf(key);
            }
            keys_[index] = key;
            ++used_;
        }
        ++slots_[index].count[closing];
        tags.push_back({static_cast<uint32_t>(p), index | (closing ? kClosing : 0)});
        p = q - 1;  // a name holds no "<"
    }

    // Where each slot's opening and closing positions go, in text order.
    std::vector<uint32_t> next(2 * slots_.size());
    uint32_t begin = 0;
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        slot.begin = begin;
        next[2 * i] = begin;
        next[2 * i + 1] = begin + slot.count[0];
        begin += slot.count[0] + slot.count[1];
    }
    positions_.resize(tags.size());
    for (const Tag& tag : tags)
        positions_[next[2 * (tag.entry & ~kClosing) + (tag.entry >> 31)]++] = tag.position;
    // Only the many look-ups of a large text repay the room.
    if (n >= kRecallFrom) recalled_ = std::make_unique<std::array<Recalled, kRecalled>>();
    indexed_ = true;
}

const TaggedText::Slot* TaggedText::Lookup(uint32_t key) const {
    const uint32_t index = SlotOf(key);
    return keys_[index] == key ? &slots_[index] : nullptr;
}

// The slot holding key, or the free slot where it would go.
uint32_t TaggedText::SlotOf(uint32_t key) const {
    const size_t mask = keys_.size() - 1;
    size_t i = (key ^ key >> 15) & mask;
    while (keys_[i] != 0 && keys_[i] != key) i = (i + 1) & mask;
    return static_cast<uint32_t>(i);
}

void TaggedText::Grow(std::vector<uint32_t>& moved) const {
    std::vector<uint32_t> oldKeys(keys_.size() * 2);
    std::vector<Slot> oldSlots(slots_.size() * 2);
    oldKeys.swap(keys_);
    oldSlots.swap(slots_);
    moved.assign(oldKeys.size(), 0);
    for (size_t i = 0; i < oldKeys.size(); ++i) {
        if (oldKeys[i] == 0) continue;
        moved[i] = SlotOf(oldKeys[i]);
        keys_[moved[i]] = oldKeys[i];
        slots_[moved[i]] = oldSlots[i];
    }
}

}  // namespace nfe
