#pragma once
// Conversions between UTF-16 text, UTF-8 bytes and the ANSI code page (Windows-1252).
#include <string>
#include <string_view>

namespace rtl {

// Never fails: a malformed sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
// A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// Widening: one character per byte; the five bytes Windows-1252 leaves undefined map to the
// control characters of the same code, so that narrowing gives the bytes back.
std::u16string AnsiToUtf16(std::string_view bytes);
char16_t AnsiToUtf16(char byte);
// Narrowing: a character the code page lacks becomes "?".
std::string Utf16ToAnsi(std::u16string_view text);

}  // namespace rtl
