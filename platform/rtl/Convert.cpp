#include "Convert.h"

#include <cstdint>

#include "Exceptions.h"
#include "Text.h"

namespace rtl {
namespace {

template <class Char>
bool ParseInt(std::basic_string_view<Char> s, int& out) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    if (i == s.size()) return false;
    int64_t value = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        value = value * 10 + (s[i] - '0');
        if (value > 2147483648LL) return false;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

[[noreturn]] void NotAnInteger(std::string_view utf8) {
    throw EConvertError("'" + std::string(utf8) + "' is not a valid integer value");
}

}  // namespace

int StrToInt(std::u16string_view text) {
    int value = 0;
    if (!ParseInt(text, value)) NotAnInteger(Utf16ToUtf8(text));
    return value;
}

int StrToInt(std::string_view utf8) {
    int value = 0;
    if (!ParseInt(utf8, value)) NotAnInteger(utf8);
    return value;
}

}  // namespace rtl
