/*
 * Converts a variant's held value to whatever form a caller asks for. Each As* method dispatches
 * on the held alternative through std::visit, with one lambda per alternative. Doubles and dates
 * reach integers through RoundedInteger, which raises EVariantOverflowError when the rounded
 * number does not fit the target type. Text goes through the Convert.h parsers, and empty gives
 * zero or the empty text.
 */
#include "Variant.h"

#include <cmath>
#include <limits>
#include <utility>

#include "Convert.h"
#include "Exceptions.h"

namespace rtl {
namespace {

// Merges the lambdas into one callable that is overloaded on each of the variant's alternatives.
template <class... F>
struct Visitor : F... {
    using F::operator()...;
};
template <class... F>
Visitor(F...) -> Visitor<F...>;

// Doubles go to integers rounded half to even, as the floating-point unit rounds.
template <class Int>
Int RoundedInteger(double value, const char* typeName) {
    // nearbyint uses the current rounding mode, which rounds half to even by default: 2.5 gives 2,
    // 3.5 gives 4, and -0.5 gives -0.
    const double rounded = std::nearbyint(value);
    // The first test is negated so that NaN fails it too. 9223372036854775808.0 is 2^63, so
    // together with INT64_MIN this pair bounds the int64 range before the narrower Int bounds are
    // checked, and the cast below only sees a value that fits.
    if (!(rounded >= static_cast<double>(INT64_MIN) && rounded < 9223372036854775808.0) ||
        rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        throw EVariantOverflowError("Double", typeName);
    return static_cast<Int>(rounded);
}

}  // namespace

Variant Variant::FromDateTime(TDateTime value) {
    Variant v;
    v.value_ = DateValue{value};
    return v;
}

// Kind lists its enumerators in the same order as value_'s alternatives, so the index converts
// directly; reordering one without the other breaks Type.
Variant::Kind Variant::Type() const {
    return static_cast<Kind>(value_.index());
}

std::u16string Variant::AsString() && {
    if (auto* text = std::get_if<std::u16string>(&value_)) return std::move(*text);
    // as_const selects the const& overload instead of calling this one again.
    return std::as_const(*this).AsString();
}

std::u16string Variant::AsString() const& {
    return std::visit(
        Visitor{[](std::monostate) { return std::u16string(); },
                [](const std::u16string& s) { return s; }, [](int32_t i) { return IntToStr(i); },
                [](int64_t i) { return IntToStr(i); }, [](double d) { return FloatToStr(d); },
                [](DateValue d) { return FloatToStr(d.value); }},
        value_);
}

int32_t Variant::AsInteger() const {
    return std::visit(
        Visitor{[](std::monostate) { return int32_t{0}; },
                [](const std::u16string& s) { return int32_t{StrToInt(s)}; },
                [](int32_t i) { return i; },
                [](int64_t i) {
                    if (i < INT32_MIN || i > INT32_MAX)
                        throw EVariantOverflowError("Int64", "Integer");
                    return static_cast<int32_t>(i);
                },
                [](double d) { return RoundedInteger<int32_t>(d, "Integer"); },
                [](DateValue d) { return RoundedInteger<int32_t>(d.value, "Integer"); }},
        value_);
}

int64_t Variant::AsInt64() const {
    return std::visit(
        Visitor{[](std::monostate) { return int64_t{0}; },
                [](const std::u16string& s) { return StrToInt64(s); },
                [](int32_t i) { return int64_t{i}; }, [](int64_t i) { return i; },
                [](double d) { return RoundedInteger<int64_t>(d, "Int64"); },
                [](DateValue d) { return RoundedInteger<int64_t>(d.value, "Int64"); }},
        value_);
}

double Variant::AsDouble() const {
    return std::visit(Visitor{[](std::monostate) { return 0.0; },
                              [](const std::u16string& s) { return StrToFloat(s); },
                              [](int32_t i) { return static_cast<double>(i); },
                              [](int64_t i) { return static_cast<double>(i); },
                              [](double d) { return d; }, [](DateValue d) { return d.value; }},
                      value_);
}

Currency Variant::AsCurrency() const {
    // An Integer is scaled by 10000 straight to the raw value (5 becomes 50000) without passing
    // through double, and the product always fits in 64 bits.
    if (const auto* i = std::get_if<int32_t>(&value_)) return Currency::FromRaw(*i * 10000LL);
    Currency result;
    if (!Currency::TryFromDouble(AsDouble(), result))
        throw EVariantOverflowError(Type() == Kind::Int64 ? "Int64" : "Double", "Currency");
    return result;
}

}  // namespace rtl
