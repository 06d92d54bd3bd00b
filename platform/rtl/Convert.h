#pragma once
// Text to number conversions with the runtime's messages.
#include <cstdint>
#include <string>
#include <string_view>

namespace rtl {

// Strict: an optional sign and decimal digits, within 32 bits; anything else, the empty text
// included, raises EConvertError "'%s' is not a valid integer value".
int StrToInt(std::u16string_view text);
int StrToInt(std::string_view utf8);
bool TryStrToInt(std::u16string_view text, int& value);
// The same within 64 bits.
int64_t StrToInt64(std::u16string_view text);
bool TryStrToInt64(std::u16string_view text, int64_t& value);

// An optional sign, digits with at most one decimal separator (FormatSettings'), digits may be
// absent on one side of it, then an optional exponent; blanks around the number are allowed.
// Anything else raises EConvertError "'%s' is not a valid floating point value".
double StrToFloat(std::u16string_view text);
bool TryStrToFloat(std::u16string_view text, double& value);

// Up to 15 significant digits with FormatSettings' decimal separator ("1234,5", "1E20").
std::u16string FloatToStr(double value);
std::u16string IntToStr(int64_t value);

}  // namespace rtl
