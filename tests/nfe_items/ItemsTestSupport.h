#pragma once
// Small documents built around item texts, read through the item step alone.
#include <string>
#include <string_view>

#include "nfeLeitor.h"
#include "nfeNFeRDet.h"
#include "rtl/Currency.h"
#include "rtl/Text.h"

namespace items_test {

inline std::u16string U(std::string_view utf8) {
    return rtl::Utf8ToUtf16(utf8);
}

inline rtl::Currency Moeda(double valor) {
    return rtl::Currency::FromDouble(valor);
}

// One det element with the given number (as written) and content.
inline std::string Item(std::string_view numero, std::string_view conteudo, char aspas = '"') {
    const std::string q(1, aspas);
    return "<det nItem=" + q + std::string(numero) + q + ">" + std::string(conteudo) + "</det>";
}

// A document whose items text is the given text, followed by the totals.
inline std::string Documento(std::string_view itens) {
    return "<NFe><infNFe versao=\"4.00\" Id=\"NFe1\"><ide><tpNF>1</tpNF></ide>" +
           std::string(itens) + "<total><ICMSTot><vNF>1.00</vNF></ICMSTot></total></infNFe></NFe>";
}

struct Leitura {
    nfe::TLeitor Leitor;
    nfe::TDetCollection Det;
};

// Runs the item step over the text; the reader is kept so tests can look at it afterwards.
inline void Ler(Leitura& l, std::string_view texto, double versao = 4.0,
                nfe::TTipoNFe tpNF = nfe::tnSaida, char16_t aspas = u'"') {
    l.Leitor.SetArquivo(U(texto));
    nfe::LerDet(l.Leitor, l.Det, versao, tpNF, aspas);
}

// The single item read from a document holding one item with the given content.
inline nfe::TDetCollectionItem LerUmItem(std::string_view conteudo, double versao = 4.0,
                                         nfe::TTipoNFe tpNF = nfe::tnSaida) {
    Leitura l;
    Ler(l, Documento(Item("1", conteudo)), versao, tpNF);
    nfe::TDetCollectionItem item;
    item.Assign(l.Det.Items(0));
    return item;
}

}  // namespace items_test
