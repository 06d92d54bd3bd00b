#pragma once
// Letter case of the ANSI code page (Windows-1252): its letters change case, every other
// character stays as it is.
#include <string>
#include <string_view>

namespace rtl {

char16_t AnsiUpperChar(char16_t c);
char16_t AnsiLowerChar(char16_t c);
std::u16string AnsiUpperCase(std::u16string_view text);
std::u16string AnsiLowerCase(std::u16string_view text);

// Whole texts compared without regard to the letter case of the code page's letters.
bool AnsiSameText(std::u16string_view a, std::u16string_view b);
// <0, 0 or >0: ordered as the upper-case forms compare code unit by code unit.
int AnsiCompareText(std::u16string_view a, std::u16string_view b);

// Only "a" to "z" change case.
std::u16string UpperCase(std::u16string_view text);
std::u16string LowerCase(std::u16string_view text);

}  // namespace rtl
