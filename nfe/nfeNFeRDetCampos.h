#pragma once
// Field reads shared by the item, product and tax steps: each reads one tag of the tag
// reader's current group and stores it in the model's type.
#include <string>
#include <string_view>

#include "nfeLeitor.h"
#include "rtl/Currency.h"
#include "rtl/DateTime.h"

namespace nfe::det {

inline std::u16string LerStr(TLeitor& Leitor, std::u16string_view Tag) {
    return Leitor.rCampo(tcStr, Tag).AsString();
}

// The content as written, without entity decoding.
inline std::u16string LerEsp(TLeitor& Leitor, std::u16string_view Tag) {
    return Leitor.rCampo(tcEsp, Tag).AsString();
}

inline int LerInt(TLeitor& Leitor, std::u16string_view Tag) {
    return Leitor.rCampo(tcInt, Tag).AsInteger();
}

// Taken to the nearest ten-thousandth; beyond the fixed-point range it raises.
inline rtl::Currency LerMoeda(TLeitor& Leitor, TTipoCampo Tipo, std::u16string_view Tag) {
    return Leitor.rCampo(Tipo, Tag).AsCurrency();
}

// Kept unrounded.
inline double LerDouble(TLeitor& Leitor, TTipoCampo Tipo, std::u16string_view Tag) {
    return Leitor.rCampo(Tipo, Tag).AsDouble();
}

inline rtl::TDateTime LerData(TLeitor& Leitor, std::u16string_view Tag) {
    return Leitor.rCampo(tcDat, Tag).AsDateTime();
}

// A coded tag read as text and turned into its enumeration; the found flag is not consulted.
template <typename E>
E LerCodigo(TLeitor& Leitor, std::u16string_view Tag, E (*StrTo)(bool&, std::u16string_view)) {
    bool ok = false;
    return StrTo(ok, LerStr(Leitor, Tag));
}

// The same for a code given as text already.
template <typename E>
E Codigo(std::u16string_view Texto, E (*StrTo)(bool&, std::u16string_view)) {
    bool ok = false;
    return StrTo(ok, Texto);
}

// One fixed-point field of a group: its tag, read type and member.
template <typename T>
struct CampoMoeda {
    std::u16string_view Tag;
    TTipoCampo Tipo;
    rtl::Currency T::*Campo;
};

// Reads a run of fixed-point fields in the order given.
template <typename T, std::size_t N>
void LerMoedas(TLeitor& Leitor, T& Destino, const CampoMoeda<T> (&Campos)[N]) {
    for (const auto& c : Campos) Destino.*c.Campo = LerMoeda(Leitor, c.Tipo, c.Tag);
}

// Selects the occurrences 1, 2, 3 ... of a group at a level until the first absent one,
// calling Ler after each selection.
template <typename F>
void ParaCadaOcorrencia(TLeitor& Leitor, int Nivel, std::u16string_view Tag, F&& Ler) {
    for (int k = 1; Leitor.SelecionaGrupo(Nivel, Tag, u"", k); ++k) Ler(k);
}

}  // namespace nfe::det
