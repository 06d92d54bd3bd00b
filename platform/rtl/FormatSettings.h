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
// environment); what the locale leaves empty keeps its Brazilian value.
void LoadFormatSettingsFromLocale();

}  // namespace rtl
