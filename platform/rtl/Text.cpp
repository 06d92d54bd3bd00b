/*
 * Converts between UTF-8 and UTF-16 one code point at a time. The decoder reads a lead byte,
 * gathers its continuation bytes and checks the result, writing U+FFFD for each malformed
 * sequence. The encoder joins surrogate pairs first and then writes one to four bytes.
 */
#include "Text.h"

#include <cstdint>

namespace rtl {

std::u16string Utf8ToUtf16(std::string_view in) {
    std::u16string out;
    out.reserve(in.size());
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(in[i]); };
    size_t i = 0;
    while (i < in.size()) {
        const uint8_t b = byte(i);
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        int len = 0;
        uint32_t cp = 0, min = 0;
        // The lead byte sets the length, its payload bits and the smallest code point that length
        // may hold; 0xC0, 0xC1 and 0xF5 and above keep len 0.
        if (b >= 0xC2 && b <= 0xDF)
            len = 2, cp = b & 0x1F, min = 0x80;
        else if (b >= 0xE0 && b <= 0xEF)
            len = 3, cp = b & 0x0F, min = 0x800;
        else if (b >= 0xF0 && b <= 0xF4)
            len = 4, cp = b & 0x07, min = 0x10000;
        int taken = 1;
        if (len) {
            // The loop stops at the first byte that is not a continuation, so a truncated sequence
            // consumes only the bytes it has.
            while (taken < len && i + taken < in.size() && (byte(i + taken) & 0xC0) == 0x80) {
                cp = (cp << 6) | (byte(i + taken) & 0x3F);
                ++taken;
            }
        }
        // cp < min rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800. Surrogates
        // and values above U+10FFFF are also replaced. i advances by taken, so the next byte is
        // read as a fresh lead byte.
        if (!len || taken < len || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(u'\uFFFD');
            i += taken;
            continue;
        }
        if (cp >= 0x10000) {
            // Example: U+1F600 minus 0x10000 is 0xF600, which gives high 0xD800+0x3D = 0xD83D and
            // low 0xDC00+0x200 = 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view in) {
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        uint32_t cp = in[i];
        // A high surrogate followed by a low one joins into one code point; the ++i inside then
        // skips the low unit.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 &&
            in[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (in[++i] - 0xDC00);
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace rtl
