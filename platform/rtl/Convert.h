#pragma once
// Text to number conversions with the runtime's messages.
#include <string>
#include <string_view>

namespace rtl {

// Strict: an optional sign and decimal digits, within 32 bits; anything else, the empty text
// included, raises EConvertError "'%s' is not a valid integer value".
int StrToInt(std::u16string_view text);
int StrToInt(std::string_view utf8);

}  // namespace rtl
