/*
 * Parses text into 32- and 64-bit integers and into doubles, and formats numbers back as text;
 * each throwing variant raises EConvertError with the runtime's message when its Try form fails.
 * The integer parsers share one digit loop bounded by the caller's limits. Float text is checked
 * against a grammar that uses FormatSettings' decimal separator, rewritten into neutral form and
 * read by from_chars. FloatToStr and TryStrToFloat read FormatSettings at each call.
 */
#include "Convert.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "Exceptions.h"
#include "FormatSettings.h"
#include "Text.h"

namespace rtl {
namespace {

template <class Char>
bool ParseInt(std::basic_string_view<Char> s, int64_t lowest, int64_t highest, int64_t& out) {
    size_t i = 0;
    bool negative = false;
    // At most one sign is taken, and no blanks are skipped, so " 1" fails on its first character.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // An empty text, or a sign with no digits after it, is rejected here.
    if (i == s.size()) return false;
    // Accumulate negatively so that the lowest value fits.
    int64_t value = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        const int digit = s[i] - '0';
        // This rejects a digit that would push value below lowest. Division truncates toward zero,
        // so with 32 bits, value -214748364 and digit 8, (INT32_MIN+8)/10 is -214748364, which
        // passes and gives -2147483648. With digit 9 the bound is -214748363, and the text fails.
        if (value < (lowest + digit) / 10) return false;
        value = value * 10 - digit;
    }
    if (!negative) {
        // A positive result must fit within highest: "2147483648" builds -2147483648, which is
        // below -INT32_MAX, and fails.
        if (value < -highest) return false;
        value = -value;
    }
    out = value;
    return true;
}

[[noreturn]] void NotAnInteger(std::string_view utf8) {
    throw EConvertError("'" + std::string(utf8) + "' is not a valid integer value");
}

bool IsBlank(char16_t c) {
    // Every control character counts as blank, as does the space.
    return c <= u' ';
}

}  // namespace

bool TryStrToInt(std::u16string_view text, int& value) {
    int64_t v = 0;
    if (!ParseInt(text, INT32_MIN, INT32_MAX, v)) return false;
    value = static_cast<int>(v);
    return true;
}

int StrToInt(std::u16string_view text) {
    int value = 0;
    if (!TryStrToInt(text, value)) NotAnInteger(Utf16ToUtf8(text));
    return value;
}

int StrToInt(std::string_view utf8) {
    int64_t value = 0;
    if (!ParseInt(utf8, INT32_MIN, INT32_MAX, value)) NotAnInteger(utf8);
    return static_cast<int>(value);
}

bool TryStrToInt64(std::u16string_view text, int64_t& value) {
    return ParseInt(text, INT64_MIN, INT64_MAX, value);
}

int64_t StrToInt64(std::u16string_view text) {
    int64_t value = 0;
    if (!ParseInt(text, INT64_MIN, INT64_MAX, value)) NotAnInteger(Utf16ToUtf8(text));
    return value;
}

bool TryStrToFloat(std::u16string_view text, double& value) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    const char16_t separator = FormatSettings.DecimalSeparator;
    // Rewrite into the neutral form that from_chars reads, checking the grammar on the way.
    std::string neutral;
    size_t i = 0;
    const auto digits = [&] {
        const size_t start = i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            neutral.push_back(static_cast<char>(text[i++]));
        return i - start;
    };
    // A '+' is consumed but not written, because from_chars does not accept a leading plus.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        if (text[i++] == u'-') neutral.push_back('-');
    size_t mantissa = digits();
    if (i < text.size() && text[i] == separator) {
        ++i;
        neutral.push_back('.');
        mantissa += digits();
    }
    // A separator alone, or a sign alone, has no mantissa digits and fails.
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        neutral.push_back('e');
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            neutral.push_back(static_cast<char>(text[i++]));
        // An exponent needs at least one digit, so "1e" and "1e+" fail.
        if (digits() == 0) return false;
    }
    if (i != text.size()) return false;
    double parsed = 0;
    const auto [end, ec] = std::from_chars(neutral.data(), neutral.data() + neutral.size(), parsed);
    // from_chars reports an out-of-range error for text such as "1e999", and that fails here.
    if (ec != std::errc() || end != neutral.data() + neutral.size()) return false;
    value = parsed;
    return true;
}

double StrToFloat(std::u16string_view text) {
    double value = 0;
    if (!TryStrToFloat(text, value))
        throw EConvertError("'" + Utf16ToUtf8(text) + "' is not a valid floating point value");
    return value;
}

std::u16string FloatToStr(double value) {
    char buffer[40];
    // %.15G gives up to 15 significant digits, switches to exponent form for very large or small
    // values and drops trailing zeros: 1234.5 prints "1234.5", which the loop writes as "1234,5"
    // with the default separator.
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::u16string out;
    for (const char* p = buffer; *p; ++p) {
        if (*p == '.')
            out.push_back(FormatSettings.DecimalSeparator);
        else if (*p == '+')
            continue;  // "1E+20" is written "1E20"
        else
            out.push_back(static_cast<char16_t>(*p));
    }
    return out;
}

std::u16string IntToStr(int64_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace rtl
