#pragma once
// A tagged value: empty, text, a 32-bit or 64-bit integer, a double or a date-time. The As*
// conversions follow the runtime's variant rules where a reader stores a value into a field.
#include <cstdint>
#include <string>
#include <variant>

#include "Currency.h"
#include "DateTime.h"

namespace rtl {

class Variant {
  public:
    enum class Kind { Empty, Text, Integer, Int64, Double, Date };

    Variant() = default;
    Variant(std::u16string text) : value_(std::move(text)) {}
    Variant(const char16_t* text) : value_(std::u16string(text)) {}
    Variant(int32_t value) : value_(value) {}
    Variant(int64_t value) : value_(value) {}
    Variant(double value) : value_(value) {}
    static Variant FromDateTime(TDateTime value);

    Kind Type() const;
    bool IsEmpty() const { return Type() == Kind::Empty; }

    // Numbers as decimal text (the locale's decimal separator); empty gives the empty text.
    std::u16string AsString() const&;
    // The same; the text of a variant about to go is moved out, not copied.
    std::u16string AsString() &&;
    // Text through the strict integer conversion; a double rounded half to even.
    int32_t AsInteger() const;
    int64_t AsInt64() const;
    // Text through StrToFloat (the locale's decimal separator).
    double AsDouble() const;
    // The number taken to the nearest ten-thousandth; beyond Currency's range raises
    // EVariantOverflowError.
    Currency AsCurrency() const;
    TDateTime AsDateTime() const { return AsDouble(); }

    bool operator==(const Variant&) const = default;

  private:
    struct DateValue {
        TDateTime value;
        bool operator==(const DateValue&) const = default;
    };
    std::variant<std::monostate, std::u16string, int32_t, int64_t, double, DateValue> value_;
};

}  // namespace rtl
