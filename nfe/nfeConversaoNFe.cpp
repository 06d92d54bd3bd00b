/*
 * Pairs each value of the NF-e enumerations declared in the header with the text code it takes in
 * the document, one constant table per enumeration. NFE_DEFINE_CODE_CONVERSIONS then turns each
 * table into a pair of functions, one from the value to its code and one from the code back. The
 * tables sit in an unnamed namespace, so code outside this file reaches them only through those
 * functions. Each pair is generated from one table, so editing a code here changes both directions
 * together.
 */
#include "nfeConversaoNFe.h"

namespace nfe {

namespace {

constexpr auto kMotRedAdRem = MakeCodeTable<TmotRedAdRem>({
    {motTranspColetivo, u"1"},
    {motOutros, u"9"},
});

constexpr auto kFinNFe = MakeCodeTable<TFinalidadeNFe>({
    {fnNormal, u"1"},
    {fnComplementar, u"2"},
    {fnAjuste, u"3"},
    {fnDevolucao, u"4"},
});

// The codes do not follow the declaration order: toOutros is declared last but written as 0, so a
// code is not the enumerator's position.
constexpr auto kTpOP = MakeCodeTable<TTipoOperacao>({
    {toVendaConcessionaria, u"1"},
    {toFaturamentoDireto, u"2"},
    {toVendaDireta, u"3"},
    {toOutros, u"0"},
});

constexpr auto kCondVeic = MakeCodeTable<TCondicaoVeiculo>({
    {cvAcabado, u"1"},
    {cvInacabado, u"2"},
    {cvSemiAcabado, u"3"},
});

constexpr auto kTpArma = MakeCodeTable<TTipoArma>({
    {taUsoPermitido, u"0"},
    {taUsoRestrito, u"1"},
});

constexpr auto kIndEscala = MakeCodeTable<TIndEscala>({
    {ieRelevante, u"S"},
    {ieNaoRelevante, u"N"},
    {ieNenhum, u""},
});

// mfSemFrete's code breaks the run 0 to 4, another case where the code is not the enumerator
// value.
constexpr auto kModFrete = MakeCodeTable<TModalidadeFrete>({
    {mfContaEmitente, u"0"},
    {mfContaDestinatario, u"1"},
    {mfContaTerceiros, u"2"},
    {mfProprioRemetente, u"3"},
    {mfProprioDestinatario, u"4"},
    {mfSemFrete, u"9"},
});

constexpr auto kIndIntermed = MakeCodeTable<TindIntermed>({
    {iiSemOperacao, u""},
    {iiOperacaoSemIntermediador, u"0"},
    {iiOperacaoComIntermediador, u"1"},
});

// These codes have two digits with a leading zero and leave gaps between them, and taNenhum is
// written as empty text.
constexpr auto kTpAto = MakeCodeTable<TtpAto>({
    {taNenhum, u""},
    {taTermoAcordo, u"08"},
    {taRegimeEspecial, u"10"},
    {taAutorizacaoEspecifica, u"12"},
    {taAjusteSNIEF, u"14"},
    {taConvenioICMS, u"15"},
});

constexpr auto kIndImport = MakeCodeTable<TindImport>({
    {iiNacional, u"0"},
    {iiImportado, u"1"},
});

}  // namespace

// Each line defines, under the names the header declares, the two functions for one enumeration
// from the table beside it.
NFE_DEFINE_CODE_CONVERSIONS(TmotRedAdRem, motRedAdRemToStr, StrTomotRedAdRem, kMotRedAdRem);
NFE_DEFINE_CODE_CONVERSIONS(TFinalidadeNFe, FinNFeToStr, StrToFinNFe, kFinNFe);
NFE_DEFINE_CODE_CONVERSIONS(TTipoOperacao, tpOPToStr, StrTotpOP, kTpOP);
NFE_DEFINE_CODE_CONVERSIONS(TCondicaoVeiculo, condVeicToStr, StrTocondVeic, kCondVeic);
NFE_DEFINE_CODE_CONVERSIONS(TTipoArma, tpArmaToStr, StrTotpArma, kTpArma);
NFE_DEFINE_CODE_CONVERSIONS(TIndEscala, IndEscalaToStr, StrToIndEscala, kIndEscala);
NFE_DEFINE_CODE_CONVERSIONS(TModalidadeFrete, modFreteToStr, StrTomodFrete, kModFrete);
NFE_DEFINE_CODE_CONVERSIONS(TindIntermed, IndIntermedToStr, StrToIndIntermed, kIndIntermed);
NFE_DEFINE_CODE_CONVERSIONS(TtpAto, tpAtoToStr, StrTotpAto, kTpAto);
NFE_DEFINE_CODE_CONVERSIONS(TindImport, indImportToStr, StrToindImport, kIndImport);

}  // namespace nfe
