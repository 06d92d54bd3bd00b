/*
 * Maps case and compares text without regard to case, for UTF-16 text limited to the characters of
 * Windows-1252. The Ansi functions fold ASCII letters, Latin-1 letters and four further letter
 * pairs; UpperCase and LowerCase fold ASCII only. Comparison uppercases each unit and then orders
 * by unit value.
 */
#include "TextCase.h"

namespace rtl {

char16_t AnsiUpperChar(char16_t c) {
    if (c >= u'a' && c <= u'z') return c - 0x20;
    if (c < 0xE0) return c;
    // Latin-1 lowercase letters lie 0x20 above their capitals; ß (0xDF) is below 0xE0, so it is
    // returned unchanged above.
    if (c <= 0xFE) return c == 0xF7 ? c : c - 0x20;  // à..þ without ÷
    switch (c) {
        case 0xFF:
            return 0x178;  // ÿ
        case 0x153:
            return 0x152;  // œ
        case 0x161:
            return 0x160;  // š
        case 0x17E:
            return 0x17D;  // ž
        default:
            return c;
    }
}

char16_t AnsiLowerChar(char16_t c) {
    if (c >= u'A' && c <= u'Z') return c + 0x20;
    if (c < 0xC0) return c;
    // Þ (0xDE) is the last capital; ß (0xDF) falls through to the switch, which returns it
    // unchanged.
    if (c <= 0xDE) return c == 0xD7 ? c : c + 0x20;  // À..Þ without ×
    switch (c) {
        case 0x178:
            return 0xFF;
        case 0x152:
            return 0x153;
        case 0x160:
            return 0x161;
        case 0x17D:
            return 0x17E;
        default:
            return c;
    }
}

namespace {

template <class Map>
std::u16string Mapped(std::u16string_view text, Map map) {
    std::u16string out(text);
    for (char16_t& c : out) c = map(c);
    return out;
}

}  // namespace

std::u16string AnsiUpperCase(std::u16string_view text) {
    return Mapped(text, AnsiUpperChar);
}
std::u16string AnsiLowerCase(std::u16string_view text) {
    return Mapped(text, AnsiLowerChar);
}

std::u16string UpperCase(std::u16string_view text) {
    return Mapped(text,
                  [](char16_t c) -> char16_t { return c >= u'a' && c <= u'z' ? c - 0x20 : c; });
}

std::u16string LowerCase(std::u16string_view text) {
    return Mapped(text,
                  [](char16_t c) -> char16_t { return c >= u'A' && c <= u'Z' ? c + 0x20 : c; });
}

int AnsiCompareText(std::u16string_view a, std::u16string_view b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        const char16_t x = AnsiUpperChar(a[i]), y = AnsiUpperChar(b[i]);
        // The order is by UTF-16 unit after uppercasing, not by locale: 'é' against 'F' compares
        // 0xC9 with 0x46, giving 1.
        if (x != y) return x < y ? -1 : 1;
    }
    // When one text is a prefix of the other, the shorter one sorts first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool AnsiSameText(std::u16string_view a, std::u16string_view b) {
    // The size check comes first, so texts of different lengths skip the comparison loop.
    return a.size() == b.size() && AnsiCompareText(a, b) == 0;
}

}  // namespace rtl
