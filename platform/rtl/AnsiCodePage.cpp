#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "Text.h"

namespace rtl {
namespace {

// Windows-1252 bytes 0x80 to 0x9F; the rest of the page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Texts are converted in blocks of this many characters: a block of plain ASCII (the bulk of
// an XML document) is converted by a loop the compiler vectorizes, since ASCII is the same in
// both forms.
constexpr size_t kBlock = 16;

char NarrowChar(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The kBlock characters from `from` written to `to` when all are plain ASCII (which is the
// same in both forms); false, with nothing written, otherwise. The block is copied in and out
// of local arrays so that the compiler, knowing the two cannot overlap, vectorizes the copy.
template <class From, class To>
bool ConvertAsciiBlock(const From* from, To* to) {
    // The bits of a byte or of a UTF-16 unit that only a character above 0x7F sets.
    constexpr uint64_t nonAscii = sizeof(From) == 1 ? 0x8080808080808080 : 0xFF80FF80FF80FF80;
    std::array<uint64_t, kBlock * sizeof(From) / 8> words;
    std::memcpy(words.data(), from, sizeof words);
    uint64_t any = 0;
    for (const uint64_t word : words) any |= word;
    if ((any & nonAscii) != 0) return false;
    std::array<From, kBlock> in;
    std::memcpy(in.data(), from, sizeof in);
    std::array<To, kBlock> out;
    for (size_t k = 0; k < kBlock; ++k) out[k] = static_cast<To>(in[k]);
    std::memcpy(to, out.data(), sizeof out);
    return true;
}

}  // namespace

char16_t AnsiToUtf16(char byte) {
    const auto b = static_cast<uint8_t>(byte);
    return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b;
}

std::u16string AnsiToUtf16(std::string_view bytes) {
    const size_t n = bytes.size();
    std::u16string out(n, u'\0');
    for (size_t i = 0; i < n; i += kBlock) {
        if (n - i >= kBlock && ConvertAsciiBlock(bytes.data() + i, out.data() + i)) continue;
        for (size_t k = i; k < std::min(i + kBlock, n); ++k) out[k] = AnsiToUtf16(bytes[k]);
    }
    return out;
}

std::string Utf16ToAnsi(std::u16string_view text) {
    const size_t n = text.size();
    std::string out(n, '\0');
    size_t read = 0, write = 0;
    while (read < n) {
        if (n - read >= kBlock && ConvertAsciiBlock(text.data() + read, out.data() + write)) {
            read += kBlock;
            write += kBlock;
            continue;
        }
        // A surrogate pair may reach one character past the block.
        for (const size_t end = std::min(read + kBlock, n); read < end;) {
            const char16_t c = text[read++];
            out[write++] = NarrowChar(c);
            // A surrogate pair is one character the code page lacks: one "?".
            if (IsHighSurrogate(c) && read < n && IsLowSurrogate(text[read])) ++read;
        }
    }
    out.resize(write);
    return out;
}

}  // namespace rtl
