#include "TextSearch.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace nfe {
namespace {

constexpr size_t npos = std::u16string_view::npos;

// Eight characters as one vector value (GCC and Clang vector extension): a comparison tests
// them at once.
using Lanes = uint16_t __attribute__((vector_size(16)));

// Sixteen bytes as one vector value.
using ByteLanes = uint8_t __attribute__((vector_size(16)));

ByteLanes LoadByteLanes(const char* s) {
    ByteLanes lanes;
    std::memcpy(&lanes, s, sizeof lanes);
    return lanes;
}

Lanes LoadLanes(const char16_t* s) {
    Lanes lanes;
    std::memcpy(&lanes, s, sizeof lanes);
    return lanes;
}

// The first lane for which a comparison of lanes held (0 to 7 for characters, 0 to 15 for
// bytes); the lane count when it held for none.
template <class Comparison>
size_t FirstLane(Comparison lanes) {
    static_assert(sizeof lanes == 16);
    constexpr size_t bits = 8 * sizeof lanes[0];
    uint64_t halves[2];  // the lanes of the first half in the low bits, lane 0 lowest
    std::memcpy(halves, &lanes, sizeof halves);
    if (halves[0] != 0) return static_cast<size_t>(std::countr_zero(halves[0])) / bits;
    if (halves[1] != 0) return 64 / bits + static_cast<size_t>(std::countr_zero(halves[1])) / bits;
    return 128 / bits;
}

// Whether a comparison of lanes held for any lane.
template <class Comparison>
bool AnyLane(Comparison lanes) {
    static_assert(sizeof lanes == 16);
    uint64_t halves[2];
    std::memcpy(halves, &lanes, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

}  // namespace

// The position of c at or after from; npos when there is none.
size_t FindChar(std::u16string_view text, char16_t c, size_t from) {
    const size_t n = text.size();
    const char16_t* s = text.data();
    const uint16_t wanted = c;
    size_t i = from;
    // Sixteen characters at a time, passed over at once when none is c.
    for (; i + 16 <= n; i += 16) {
        const auto low = LoadLanes(s + i) == wanted, high = LoadLanes(s + i + 8) == wanted;
        if (!AnyLane(low | high)) continue;
        if (const size_t lane = FirstLane(low); lane < 8) return i + lane;
        return i + 8 + FirstLane(high);
    }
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
    if (m == 1) return FindChar(text, pattern[0], from);
    const size_t last = text.size() - m;
    const char16_t* s = text.data();
    const uint16_t head = pattern.front(), tail = pattern.back();
    // The eight places from at whose first and last characters both fit.
    const auto fitting = [&](size_t at) {
        return (LoadLanes(s + at) == head) & (LoadLanes(s + at + m - 1) == tail);
    };
    // The first of the eight places from at that fits and matches; npos when none does.
    const auto matchIn = [&](auto fits, size_t at) {
        uint64_t halves[2];  // four lanes of 16 bits each, the first in the low bits
        std::memcpy(halves, &fits, sizeof halves);
        for (size_t half = 0; half < 2; ++half)
            for (uint64_t bits = halves[half]; bits != 0;) {
                const size_t lane = static_cast<size_t>(std::countr_zero(bits)) / 16;
                const size_t place = at + half * 4 + lane;
                if (text.compare(place, m, pattern) == 0) return place;
                bits &= ~(uint64_t{0xFFFF} << (lane * 16));
            }
        return npos;
    };
    size_t i = from;
    // Sixteen places at a time, passed over at once when none fits.
    for (; i + 16 <= last + 1; i += 16) {
        const auto low = fitting(i), high = fitting(i + 8);
        if (!AnyLane(low | high)) continue;
        if (const size_t at = matchIn(low, i); at != npos) return at;
        if (const size_t at = matchIn(high, i + 8); at != npos) return at;
    }
    for (; i + 8 <= last + 1; i += 8)
        if (const size_t at = matchIn(fitting(i), i); at != npos) return at;
    for (; i <= last; ++i)
        if (s[i] == head && text.compare(i, m, pattern) == 0) return i;
    return npos;
}

size_t FindNonAscii(std::u16string_view text, size_t from) {
    const size_t n = text.size();
    const char16_t* s = text.data();
    const uint16_t ascii = 0x7F;
    size_t i = from;
    // Sixteen characters at a time, passed over at once when all are plain ASCII.
    for (; i + 16 <= n; i += 16) {
        const auto low = LoadLanes(s + i) > ascii, high = LoadLanes(s + i + 8) > ascii;
        if (!AnyLane(low | high)) continue;
        if (const size_t lane = FirstLane(low); lane < 8) return i + lane;
        return i + 8 + FirstLane(high);
    }
    for (; i + 8 <= n; i += 8)
        if (const size_t lane = FirstLane(LoadLanes(s + i) > ascii); lane < 8) return i + lane;
    for (; i < n; ++i)
        if (s[i] > 0x7F) return i;
    return npos;
}

size_t FindNonAsciiOr(std::string_view bytes, char c, size_t from) {
    const size_t n = bytes.size();
    const char* s = bytes.data();
    const uint8_t ascii = 0x7F, wanted = static_cast<uint8_t>(c);
    size_t i = from;
    for (; i + 16 <= n; i += 16) {
        const ByteLanes lanes = LoadByteLanes(s + i);
        if (const size_t lane = FirstLane((lanes > ascii) | (lanes == wanted)); lane < 16)
            return i + lane;
    }
    for (; i < n; ++i)
        if (static_cast<uint8_t>(s[i]) > 0x7F || s[i] == c) return i;
    return npos;
}

}  // namespace nfe
