/*
 * Turns a vehicle's fuel-type code into its printable description through a fixed table of
 * eighteen texts.
 */
#include "nfeNFeProd.h"

#include <array>
#include <string_view>

#include "rtl/Convert.h"

namespace nfe {

namespace {

// Indexed by the fuel-type number minus 1.
constexpr std::array<std::u16string_view, 18> kCombDescricoes = {
    u"01 - ALCOOL",
    u"02 - GASOLINA",
    u"03 - DIESEL",
    u"04 - GASOGENIO",
    u"05 - GAS METANO",
    u"06 - ELETRICO/FONTE INTERNA",
    u"07 - ELETRICO/FONTE EXTERNA",
    u"08 - GASOL/GAS NATURAL COMBUSTIVEL",
    u"09 - ALCOOL/GAS NATURAL COMBUSTIVEL",
    u"10 - DIESEL/GAS NATURAL COMBUSTIVEL",
    u"11 - VIDE/CAMPO/OBSERVACAO",
    u"12 - ALCOOL/GAS NATURAL VEICULAR",
    u"13 - GASOLINA/GAS NATURAL VEICULAR",
    u"14 - DIESEL/GAS NATURAL VEICULAR",
    u"15 - GAS NATURAL VEICULAR",
    u"16 - ALCOOL/GASOLINA",
    u"17 - GASOLINA/ALCOOL/GAS NATURAL",
    u"18 - GASOLINA/ELETRICO",
};

}  // namespace

std::u16string TveicProd::CombDescricao() const {
    int numero = 0;
    // Any tpComb that does not parse as an integer, empty text included, is forced to 0, which
    // lies outside 1..18 and so leads to the fallback.
    if (!rtl::TryStrToInt(tpComb, numero)) numero = 0;
    // Example: a tpComb that parses to 2 gives the entry at index 1. Values of 19 or -1 fail the
    // range test and return tpComb unchanged.
    if (numero >= 1 && numero <= static_cast<int>(kCombDescricoes.size()))
        return std::u16string(kCombDescricoes[numero - 1]);
    return tpComb;
}

}  // namespace nfe
