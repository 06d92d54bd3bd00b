#pragma once
// Conversions between UTF-16 text and UTF-8 bytes.
#include <string>
#include <string_view>

namespace rtl {

// Never fails: a malformed sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
// A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace rtl
