#include "FormatSettings.h"

#include <clocale>
#include <string_view>

#include "Text.h"

namespace rtl {

TFormatSettings FormatSettings;

void LoadFormatSettingsFromLocale() {
    const char* saved = std::setlocale(LC_ALL, nullptr);
    const std::string previous = saved ? saved : "C";
    const char* chosen = std::setlocale(LC_ALL, "");
    if (!chosen) return;
    // The C and POSIX locales say nothing about the user's region: keep the Brazilian values.
    const std::string_view name(chosen);
    if (name == "C" || name == "POSIX" || name.starts_with("C.")) {
        std::setlocale(LC_ALL, previous.c_str());
        return;
    }
    const std::lconv* lc = std::localeconv();
    const auto single = [](const char* s, char16_t& out) {
        const std::u16string text = Utf8ToUtf16(s ? std::string_view(s) : std::string_view());
        if (text.size() == 1) out = text[0];
    };
    single(lc->decimal_point, FormatSettings.DecimalSeparator);
    single(lc->thousands_sep, FormatSettings.ThousandSeparator);
    if (lc->currency_symbol && *lc->currency_symbol)
        FormatSettings.CurrencyString = Utf8ToUtf16(lc->currency_symbol);
    if (lc->frac_digits >= 0 && lc->frac_digits < 10)
        FormatSettings.CurrencyDecimals = lc->frac_digits;
    // The rest of the program parses and prints numbers itself: keep the C library neutral.
    std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace rtl
