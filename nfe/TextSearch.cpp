#include "TextSearch.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace nfe {
namespace {

constexpr size_t npos = std::u16string_view::npos;

// Eight characters as one vector value (GCC and Clang vector extension): a comparison tests
// them at once.
using Lanes = uint16_t __attribute__((vector_size(16)));

Lanes LoadLanes(const char16_t* s) {
    Lanes lanes;
    std::memcpy(&lanes, s, sizeof lanes);
    return lanes;
}

// The first lane (0 to 7) for which a comparison of lanes held; 8 when it held for none.
template <class Comparison>
size_t FirstLane(Comparison lanes) {
    static_assert(sizeof lanes == 16);
    uint64_t halves[2];  // four lanes of 16 bits each, the first in the low bits
    std::memcpy(halves, &lanes, sizeof halves);
    if (halves[0] != 0) return static_cast<size_t>(std::countr_zero(halves[0])) / 16;
    if (halves[1] != 0) return 4 + static_cast<size_t>(std::countr_zero(halves[1])) / 16;
    return 8;
}

}  // namespace

// The position of c at or after from; npos when there is none.
size_t FindChar(std::u16string_view text, char16_t c, size_t from) {
    const size_t n = text.size();
    const char16_t* s = text.data();
    const uint16_t wanted = c;
    size_t i = from;
    for (; i + 8 <= n; i += 8)
        if (const size_t lane = FirstLane(LoadLanes(s + i) == wanted); lane < 8) return i + lane;
    for (; i < n; ++i)
        if (s[i] == c) return i;
    return npos;
}

size_t FindTagLetter(std::u16string_view text, char16_t letter, size_t from) {
    const size_t n = text.size();
    const char16_t* s = text.data();
    const uint16_t open = u'<', lower = letter | 0x20;
    size_t i = from;
    // Eight candidates at a time, each with the character after it.
    for (; i + 9 <= n; i += 8) {
        const Lanes next = LoadLanes(s + i + 1) | 0x20;
        const size_t lane = FirstLane((LoadLanes(s + i) == open) & (next == lower));
        if (lane < 8) return i + lane;
    }
    for (; i + 1 < n; ++i)
        if (s[i] == u'<' && (s[i + 1] | 0x20) == lower) return i;
    return npos;
}

size_t FindText(std::u16string_view text, std::u16string_view pattern, size_t from) {
    const size_t m = pattern.size();
    if (m == 0) return from <= text.size() ? from : npos;
    if (m > text.size() || from > text.size() - m) return npos;
    const size_t last = text.size() - m;
    // The shift table costs more than it saves on a short text.
    if (m < 4 || text.size() - from < 256) {
        for (size_t at = FindChar(text, pattern[0], from); at != npos && at <= last;
             at = FindChar(text, pattern[0], at + 1))
            if (text.compare(at, m, pattern) == 0) return at;
        return npos;
    }
    // Horspool: the character under the pattern's end says how far the pattern may move.
    // Characters share a shift by their low byte, so a shift is never longer than it may be.
    std::array<size_t, 256> shift;
    shift.fill(m);
    for (size_t k = 0; k + 1 < m; ++k) shift[pattern[k] & 0xFF] = m - 1 - k;
    for (size_t at = from; at <= last;) {
        const char16_t c = text[at + m - 1];
        if (c == pattern[m - 1] && text.compare(at, m - 1, pattern.substr(0, m - 1)) == 0)
            return at;
        at += shift[c & 0xFF];
    }
    return npos;
}

size_t FindNonAscii(std::u16string_view text, size_t from) {
    const size_t n = text.size();
    const char16_t* s = text.data();
    const uint16_t ascii = 0x7F;
    size_t i = from;
    for (; i + 8 <= n; i += 8)
        if (const size_t lane = FirstLane(LoadLanes(s + i) > ascii); lane < 8) return i + lane;
    for (; i < n; ++i)
        if (s[i] > 0x7F) return i;
    return npos;
}

}  // namespace nfe
