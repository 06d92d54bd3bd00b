#pragma once
// Small helpers of the reading steps: one tag of the group selected last, stored into a field
// of the model's types.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "nfeLeitor.h"
#include "rtl/Currency.h"
#include "rtl/DateTime.h"

namespace nfe {

inline std::u16string LerTexto(TLeitor& Leitor, std::u16string_view Tag, TTipoCampo Tipo = tcStr) {
    return Leitor.rCampo(Tipo, Tag).AsString();
}

inline int LerInteiro(TLeitor& Leitor, std::u16string_view Tag) {
    return Leitor.rCampo(tcInt, Tag).AsInteger();
}

inline rtl::Currency LerValor(TLeitor& Leitor, std::u16string_view Tag, TTipoCampo Tipo = tcDe2) {
    return Leitor.rCampo(Tipo, Tag).AsCurrency();
}

inline double LerDouble(TLeitor& Leitor, std::u16string_view Tag, TTipoCampo Tipo) {
    return Leitor.rCampo(Tipo, Tag).AsDouble();
}

inline rtl::TDateTime LerData(TLeitor& Leitor, std::u16string_view Tag, TTipoCampo Tipo = tcDat) {
    return Leitor.rCampo(Tipo, Tag).AsDateTime();
}

// A coded tag through its code-to-value conversion; the found flag is of no use here (a code
// outside the table gives the table's first value).
template <class Enum>
Enum LerCodigo(TLeitor& Leitor, std::u16string_view Tag,
               Enum (*Conversao)(bool&, std::u16string_view)) {
    bool ok = false;
    return Conversao(ok, LerTexto(Leitor, Tag));
}

// Runs of fields of one type, each read from the tag of its own name.
template <class Group>
using CamposTexto = std::initializer_list<std::pair<std::u16string_view, std::u16string Group::*>>;
template <class Group>
using CamposValor = std::initializer_list<std::pair<std::u16string_view, rtl::Currency Group::*>>;

template <class Group>
void LerTextos(TLeitor& Leitor, Group& Destino, CamposTexto<Group> Campos) {
    for (const auto& [tag, campo] : Campos) Destino.*campo = LerTexto(Leitor, tag);
}

template <class Group>
void LerValores(TLeitor& Leitor, Group& Destino, CamposValor<Group> Campos) {
    for (const auto& [tag, campo] : Campos) Destino.*campo = LerValor(Leitor, tag);
}

// Repeated groups: occurrence 1, 2, 3 ... at one level until the first absent one. A group
// whose closing tag is missing or garbled is found again for many occurrences in a row; an item
// read from the very part of the text the previous one was read from is a copy of it, so that
// such a group is read once, not once per occurrence.
template <class Collection, class ReadItem>
void LerRepetido(TLeitor& Leitor, int Nivel, std::u16string_view Tag, Collection& Destino,
                 ReadItem LerItem) {
    Destino.Clear();
    TLeitor::TParte anterior;
    for (int k = 1; Leitor.SelecionaGrupo(Nivel, Tag, u"", k); ++k) {
        const TLeitor::TParte parte = Leitor.ParteDoGrupo();
        auto& item = Destino.New();
        if (k > 1 && parte.Texto == anterior.Texto && parte.Inicio == anterior.Inicio &&
            parte.Fim == anterior.Fim)
            item.Assign(Destino.Items(k - 2));
        else
            LerItem(item);
        anterior = parte;
    }
}

}  // namespace nfe
