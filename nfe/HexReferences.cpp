#include "HexReferences.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "TextEncoding.h"
#include "TextParsing.h"
#include "TextSearch.h"
#include "rtl/Text.h"

namespace nfe {
namespace {

constexpr std::u16string_view kOpen = u"&#x";
constexpr size_t npos = std::u16string_view::npos;
using Traits = std::u16string::traits_type;

// What a reference is replaced by; never longer than the reference less its "&#x".
std::u16string Decoded(std::u16string_view reference) {
    const std::u16string digits = FastStringReplace(
        FastStringReplace(reference, kOpen, u"", rfReplaceAll), u";", u"", rfReplaceAll);
    std::string bytes;
    if (!TryHexToAscii(digits, bytes)) bytes = rtl::Utf16ToAnsi(digits);
    return rtl::AnsiToUtf16(bytes);
}

// The decoding runs in the text's own buffer: text_[0, done_) is final and text_[rest_, end) is
// the rest of the text. A reference is replaced where it stands, its replacement written at its
// end, so that the text after it never moves. Every other occurrence of a reference ends at a
// ";" like it, and so ends with the same tail from its last "&#x": the tails of the text not yet
// reached are counted, so that a reference without another occurrence costs no search.
class HexDecoder {
  public:
    explicit HexDecoder(std::u16string& text) : text_(text) { CountTails(); }

    void Run() {
        for (;;) {
            // "&#" kept before a replacement may open a reference with it.
            const size_t back = std::min<size_t>(2, done_);
            Move(done_ - back, rest_ - back, back);
            done_ -= back;
            rest_ -= back;
            const size_t p = FindText(text_, kOpen, rest_);
            if (p == npos) break;
            Keep(p);
            const size_t semicolon = FindChar(text_, u';', p);
            const size_t length = semicolon == npos ? text_.size() - p : semicolon - p + 1;
            const std::u16string_view reference = std::u16string_view(text_).substr(p, length);
            const std::u16string replacement = Decoded(reference);
            Reach(p + length);
            // A reference without ";" runs through the end: it occurs only once.
            if (semicolon != npos && OccursAfter(reference, p + length)) {
                ReplaceEveryOccurrence(reference, replacement);
                continue;
            }
            rest_ = p + length - replacement.size();
            Traits::copy(text_.data() + rest_, replacement.data(), replacement.size());
        }
        Keep(text_.size());
        text_.resize(done_);
    }

  private:
    // Within the buffer, the two parts possibly overlapping.
    void Move(size_t from, size_t to, size_t count) {
        if (from != to) Traits::move(text_.data() + to, text_.data() + from, count);
    }

    // The rest up to position end becomes final.
    void Keep(size_t end) {
        Move(rest_, done_, end - rest_);
        done_ += end - rest_;
        rest_ = end;
    }

    // The tail of each part of the rest that ends at a ";": from its last "&#x" through that ";".
    void CountTails() {
        tails_.clear();
        counts_.clear();
        next_ = 0;
        reached_ = rest_;
        const std::u16string_view text(text_);
        size_t semicolon = npos;
        for (size_t at = FindText(text, kOpen, rest_); at != npos;) {
            if (semicolon == npos || semicolon < at) semicolon = FindChar(text, u';', at);
            if (semicolon == npos) break;
            const size_t following = FindText(text, kOpen, at + kOpen.size());
            if (following == npos || following > semicolon) {
                const std::u16string_view tail = text.substr(at, semicolon - at + 1);
                tails_.emplace_back(at, tail);
                ++counts_[tail];
            }
            at = following;
        }
    }

    // The text before end has been written over: its tails no longer count.
    void Reach(size_t end) {
        reached_ = std::max(reached_, end);
        for (; next_ < tails_.size() && tails_[next_].first < reached_; ++next_)
            --counts_[tails_[next_].second];
    }

    bool OccursAfter(std::u16string_view reference, size_t from) const {
        const std::u16string_view tail = reference.substr(reference.rfind(kOpen));
        if (const auto it = counts_.find(tail); it != counts_.end() && it->second > 0) return true;
        // Replacements written before reached_: searched as they stand.
        const std::u16string_view written = std::u16string_view(text_).substr(
            0, std::min(text_.size(), reached_ + reference.size()));
        return FindText(written, reference, from) != npos;
    }

    // The reference at the start of the rest and its other occurrences.
    void ReplaceEveryOccurrence(std::u16string_view reference, std::u16string_view replacement) {
        const std::u16string rest = FastStringReplace(std::u16string_view(text_).substr(rest_),
                                                      reference, replacement, rfReplaceAll);
        text_.replace(done_, npos, rest);
        rest_ = done_;
        CountTails();
    }

    std::u16string& text_;
    size_t done_ = 0;
    size_t rest_ = 0;
    // Where the text has been written over since the tails were counted.
    size_t reached_ = 0;
    std::vector<std::pair<size_t, std::u16string_view>> tails_;  // by position
    size_t next_ = 0;                                            // the first not reached
    std::unordered_map<std::u16string_view, int> counts_;
};

}  // namespace

void DecodeHexReferences(std::u16string& text) {
    HexDecoder(text).Run();
}

}  // namespace nfe
