#pragma once
// Code tables: each coded field of the document is a one-byte enumeration whose values pair
// with the short code texts the XML carries. One ordered table per field serves both
// directions of its conversion.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace nfe {

// An ordinal that no declared value of its enumeration has; the few fields that can hold it
// pair it with the empty code text.
inline constexpr std::uint8_t kOrdinalVazio = 255;

// Code text to value: the value of the last pair whose code text equals s as a whole, without
// regard to letter case, with ok true; without a match, the value of the first pair and ok
// false. The two sequences are parallel and hold at least one pair.
int StrToEnumerado(bool& ok, std::u16string_view s, std::span<const std::u16string_view> codes,
                   std::span<const int> values);

// Value to code text: the code text of the last pair that holds t, or the empty text.
std::u16string EnumeradoToStr(int t, std::span<const std::u16string_view> codes,
                              std::span<const int> values);

template <typename E>
struct TCodePair {
    E value;
    std::u16string_view code;
};

// A table kept as the two parallel sequences the lookups walk.
template <typename E, std::size_t N>
struct TCodeTable {
    static_assert(N > 0, "a code table holds at least one pair");
    std::array<std::u16string_view, N> codes;
    std::array<int, N> values;

    std::u16string ToStr(E t) const { return EnumeradoToStr(static_cast<int>(t), codes, values); }
    E StrTo(bool& ok, std::u16string_view s) const {
        return static_cast<E>(StrToEnumerado(ok, s, codes, values));
    }
};

// Builds a table from its pairs, written in table order.
template <typename E, std::size_t N>
constexpr TCodeTable<E, N> MakeCodeTable(const TCodePair<E> (&pairs)[N]) {
    TCodeTable<E, N> table{};
    for (std::size_t i = 0; i < N; ++i) {
        table.codes[i] = pairs[i].code;
        table.values[i] = static_cast<int>(pairs[i].value);
    }
    return table;
}

}  // namespace nfe

// Declares the two conversions of an enumeration: value to code text and code text to value.
#define NFE_DECLARE_CODE_CONVERSIONS(Enum, ToStrName, StrToName) \
    std::u16string ToStrName(Enum t);                            \
    Enum StrToName(bool& ok, std::u16string_view s)

// Defines the two conversions declared above over one table.
#define NFE_DEFINE_CODE_CONVERSIONS(Enum, ToStrName, StrToName, table) \
    std::u16string ToStrName(Enum t) {                                 \
        return (table).ToStr(t);                                       \
    }                                                                  \
    Enum StrToName(bool& ok, std::u16string_view s) {                  \
        return (table).StrTo(ok, s);                                   \
    }                                                                  \
    static_assert(sizeof(Enum) == 1, "a code enumeration is one byte")
