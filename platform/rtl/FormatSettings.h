#pragma once
// The regional settings that conversions and displays read at each call.
#include <string>

namespace rtl {

struct TFormatSettings {
    char16_t DecimalSeparator = u',';
    char16_t ThousandSeparator = u'.';
    std::u16string CurrencyString = u"R$";
    int CurrencyDecimals = 2;
    char16_t DateSeparator = u'/';
    char16_t TimeSeparator = u':';
    std::u16string ShortDateFormat = u"dd/MM/yyyy";
    std::u16string LongTimeFormat = u"hh:nn:ss";
};

// Brazilian Portuguese until LoadFormatSettingsFromLocale runs; tests set fields directly.
extern TFormatSettings FormatSettings;

// Fills the separators and the currency symbol from the user's locale (LC_ALL from the
// environment); the C and POSIX locales, and what a locale leaves empty, keep the Brazilian
// values.
void LoadFormatSettingsFromLocale();

}  // namespace rtl
