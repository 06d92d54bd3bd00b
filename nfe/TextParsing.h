#pragma once
// Entity decoding by text replacement, number parsing with either decimal separator, and the
// small search and digit routines of the tag reader. Positions are 1-based, 0 meaning none.
#include <string>
#include <string_view>

namespace nfe {

// Decode: the entities of a whole document, in a fixed order, on the bytes decoded as UTF-8
// (IsUTF8) or widened; with IsUTF8 the result is UTF-8 carried one character per byte.
// Encode (Decode false): & < > " ' written as entities.
std::u16string ParseText(std::string_view Texto, bool Decode = true, bool IsUTF8 = true);
// The decoding of one field content or attribute value, trimmed.
std::u16string ReverterFiltroTextoXML(std::u16string_view aTexto);
// Pairs of hexadecimal digits to bytes; "'%s' is not a valid integer value" on a bad pair.
std::string HexToAscii(std::u16string_view HexStr);
bool TryHexToAscii(std::u16string_view HextStr, std::string& Value);

// Every "." and "," is a separator; the last one is the decimal separator.
double StringToFloat(std::u16string_view NumString);
double StringToFloatDef(std::u16string_view NumString, double DefaultValue);
// Digits with DecimalDigits implied decimals: "12345" with 2 gives 123.45.
double StringDecimalToFloat(std::u16string_view AValue, short DecimalDigits);
std::u16string OnlyNumber(std::u16string_view AValue);
bool CharIsNum(char16_t C);

// Overlapping occurrences count.
int CountStr(std::u16string_view AString, std::u16string_view SubStr);
int RetornarPosEx(std::u16string_view SubStr, std::u16string_view S, int Offset = 1);
bool EstaVazio(std::u16string_view AValue);

}  // namespace nfe
