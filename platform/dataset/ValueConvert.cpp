/*
 * Converts values between the dataset's variant, display text and the client library's values.
 * ConvertValue turns a value into a target field type through the ValueAs helpers. FromClient and
 * ToClient map column values in and out, with a DateTime travelling as the days of an
 * fb::Timestamp. FieldTypeOf gives the natural field type of a column, and Compatible decides
 * which declared field types may read it. Date text follows the separators and short date format
 * of rtl::FormatSettings.
 */
#include "dataset/ValueConvert.h"

#include <cmath>

#include "rtl/Convert.h"
#include "rtl/DateTime.h"
#include "rtl/FormatSettings.h"
#include "rtl/Text.h"

namespace dataset {

namespace {

std::u16string TwoDigits(int n) {
    std::u16string s = rtl::IntToStr(n);
    // Pads to at least two digits: 7 gives "07", and 123 stays "123".
    return s.size() < 2 ? u"0" + s : s;
}

// The date in FormatSettings' short date format, then the time when there is one.
std::u16string DateTimeText(rtl::TDateTime value) {
    auto date = rtl::DecodeDate(value);
    const std::u16string& format = rtl::FormatSettings.ShortDateFormat;
    std::u16string text;
    for (size_t i = 0; i < format.size();) {
        // run is the length of the block of equal letters starting at i, for example 2 for "MM".
        // At the end of the format, find returns npos, and the check below caps run at the letters
        // that remain.
        size_t run = format.find_first_not_of(format[i], i) - i;
        if (i + run > format.size()) run = format.size() - i;
        switch (format[i]) {
            case u'd':
                // Any run of two or more pads: "d" gives 5, while "dd" and "ddd" give 05.
                text += run >= 2 ? TwoDigits(date.day) : rtl::IntToStr(date.day);
                break;
            case u'M':
                text += run >= 2 ? TwoDigits(date.month) : rtl::IntToStr(date.month);
                break;
            case u'y':
                // A run of four or more letters prints the whole year; shorter runs print its last
                // two digits, padded.
                text += run >= 4 ? rtl::IntToStr(date.year) : TwoDigits(date.year % 100);
                break;
            // A "/" in the format stands for DateSeparator, repeated run times.
            case u'/':
                text.append(run, rtl::FormatSettings.DateSeparator);
                break;
            default:
                text.append(run, format[i]);
        }
        i += run;
    }
    auto time = rtl::DecodeTime(value);
    // The time is appended only when hour, minute or second is non-zero.
    if (time.hour || time.minute || time.second) {
        char16_t sep = rtl::FormatSettings.TimeSeparator;
        text += u' ' + TwoDigits(time.hour) + sep + TwoDigits(time.minute) + sep +
                TwoDigits(time.second);
    }
    return text;
}

}  // namespace

std::u16string ValueAsString(FieldType type, const Value& value) {
    // Text comes back unchanged, and null gives an empty string.
    if (auto* text = std::get_if<std::u16string>(&value)) return *text;
    if (auto* n = std::get_if<int64_t>(&value)) return rtl::IntToStr(*n);
    if (auto* d = std::get_if<double>(&value))
        return type == FieldType::DateTime ? DateTimeText(*d) : rtl::FloatToStr(*d);
    return {};
}

int64_t ValueAsLargeInt(FieldType, const Value& value) {
    if (auto* n = std::get_if<int64_t>(&value)) return *n;
    // Rounds to the nearest integer under the current rounding mode; with the default, 2.5 gives 2
    // and 3.5 gives 4.
    if (auto* d = std::get_if<double>(&value)) return static_cast<int64_t>(std::nearbyint(*d));
    if (auto* text = std::get_if<std::u16string>(&value)) return rtl::StrToInt64(*text);
    return 0;
}

double ValueAsFloat(FieldType, const Value& value) {
    if (auto* d = std::get_if<double>(&value)) return *d;
    if (auto* n = std::get_if<int64_t>(&value)) return static_cast<double>(*n);
    if (auto* text = std::get_if<std::u16string>(&value)) return rtl::StrToFloat(*text);
    return 0;
}

// Counts size characters, where a valid surrogate pair counts as one. With size 2, "a" followed by
// a pair keeps all three code units. An unpaired surrogate counts alone.
std::u16string CutText(std::u16string_view text, int size) {
    size_t at = 0;
    for (int n = 0; n < size && at < text.size(); ++n) {
        bool pair = text[at] >= 0xD800 && text[at] <= 0xDBFF && at + 1 < text.size() &&
                    text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF;
        at += pair ? 2 : 1;
    }
    return std::u16string(text.substr(0, at));
}

Value ConvertValue(FieldType target, int size, FieldType source, const Value& value) {
    if (IsNull(value)) return {};
    auto* text = std::get_if<std::u16string>(&value);
    switch (target) {
        case FieldType::String:
        case FieldType::Memo: {
            std::u16string s = ValueAsString(source, value);
            // Only String is cut, and only when size is positive; Memo and size 0 keep the whole
            // text.
            return target == FieldType::String && size > 0 ? CutText(s, size) : s;
        }
        case FieldType::Integer:
        case FieldType::LargeInt:
            // An empty string becomes null for number and date targets rather than being parsed.
            if (text && text->empty()) return {};
            return ValueAsLargeInt(source, value);
        case FieldType::Float:
        case FieldType::DateTime:
            if (text && text->empty()) return {};
            return ValueAsFloat(source, value);
        case FieldType::Unknown:
            break;
    }
    // Reached only for an Unknown target, which keeps the value as it is.
    return value;
}

const char* FieldTypeName(FieldType type) {
    switch (type) {
        case FieldType::Integer:
            return "Integer";
        case FieldType::LargeInt:
            return "Largeint";
        case FieldType::Float:
            return "Float";
        case FieldType::DateTime:
            return "DateTime";
        case FieldType::String:
            return "String";
        case FieldType::Memo:
            return "Memo";
        case FieldType::Unknown:
            break;
    }
    return "Unknown";
}

FieldType FieldTypeOf(fb::ColumnType type) {
    switch (type) {
        case fb::ColumnType::Integer:
            return FieldType::Integer;
        case fb::ColumnType::BigInt:
            return FieldType::LargeInt;
        case fb::ColumnType::Float:
            return FieldType::Float;
        case fb::ColumnType::Timestamp:
            return FieldType::DateTime;
        case fb::ColumnType::Text:
            return FieldType::String;
        case fb::ColumnType::Blob:
            return FieldType::Memo;
    }
    return FieldType::Unknown;
}

bool Compatible(FieldType field, fb::ColumnType column) {
    FieldType natural = FieldTypeOf(column);
    if (field == natural) return true;
    // Beyond an exact match, a whole-number column may back an Integer, LargeInt or Float field,
    // and a text column a Memo field. A Float column never backs an Integer field.
    bool wholeColumn = natural == FieldType::Integer || natural == FieldType::LargeInt;
    switch (field) {
        case FieldType::Integer:
        case FieldType::LargeInt:
        case FieldType::Float:
            return wholeColumn;
        case FieldType::Memo:
            return natural == FieldType::String;
        default:
            return false;
    }
}

Value FromClient(FieldType type, const fb::Value& value) {
    if (auto* n = std::get_if<int64_t>(&value))
        return type == FieldType::Float ? Value(static_cast<double>(*n)) : Value(*n);
    if (auto* d = std::get_if<double>(&value)) return *d;
    // The Timestamp's days member becomes the stored TDateTime double.
    if (auto* t = std::get_if<fb::Timestamp>(&value)) return t->days;
    if (auto* s = std::get_if<std::string>(&value)) return rtl::Utf8ToUtf16(*s);
    return {};
}

fb::Value ToClient(FieldType type, const Value& value) {
    if (auto* n = std::get_if<int64_t>(&value)) return *n;
    if (auto* d = std::get_if<double>(&value)) {
        // Only a DateTime double travels as a Timestamp; any other double goes as a plain number.
        // Null gives an empty fb::Value.
        if (type == FieldType::DateTime) return fb::Timestamp{*d};
        return *d;
    }
    if (auto* s = std::get_if<std::u16string>(&value)) return rtl::Utf16ToUtf8(*s);
    return {};
}

}  // namespace dataset
