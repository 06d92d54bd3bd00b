/*
 * Builds one code table at compile time for each identification, party, transport and payment
 * field, and defines each field's two conversions over that table. Pair order matters: an unknown
 * code reads as the first pair's value with ok false, and where a value or a code appears twice,
 * the last pair wins. Codes are texts, so they need not follow the ordinals, and a code missing
 * its leading zero is a different code. The process-origin descriptions are instead picked by
 * ordinal from a plain list.
 */
#include "nfeConversaoCampos.h"

namespace nfe {

namespace {

// ipNenhum closes the table with the empty code. An empty code therefore reads as ipNenhum with ok
// true, while an unknown one such as "5" reads as ipVista with ok false.
constexpr auto kIndpag = MakeCodeTable<TIndicadorPagamento>({
    {ipVista, u"0"},
    {ipPrazo, u"1"},
    {ipOutras, u"2"},
    {ipNenhum, u""},
});

constexpr auto kTpImp = MakeCodeTable<TTipoImpressao>({
    {tiSemGeracao, u"0"},
    {tiRetrato, u"1"},
    {tiPaisagem, u"2"},
    {tiSimplificado, u"3"},
    {tiNFCe, u"4"},
    {tiMsgEletronica, u"5"},
});

// Each code is the ordinal plus one: teSVCAN, ordinal 5, writes "6", and "0" reads as teNormal
// with ok false.
constexpr auto kTpEmis = MakeCodeTable<TTipoEmissao>({
    {teNormal, u"1"},
    {teContingencia, u"2"},
    {teSCAN, u"3"},
    {teDPEC, u"4"},
    {teFSDA, u"5"},
    {teSVCAN, u"6"},
    {teSVCRS, u"7"},
    {teSVCSP, u"8"},
    {teOffLine, u"9"},
});

constexpr auto kTpAmb = MakeCodeTable<TTipoAmbiente>({
    {taProducao, u"1"},
    {taHomologacao, u"2"},
});

constexpr auto kProcEmi = MakeCodeTable<TProcessoEmissao>({
    {peAplicativoContribuinte, u"0"},
    {peAvulsaFisco, u"1"},
    {peAvulsaContribuinte, u"2"},
    {peContribuinteAplicativoFisco, u"3"},
});

// ipOutros, ordinal 5, is code "9", so codes "5" to "8" are unknown and read as ipSEFAZ with ok
// false.
constexpr auto kIndProc = MakeCodeTable<TIndicadorProcesso>({
    {ipSEFAZ, u"0"},
    {ipJusticaFederal, u"1"},
    {ipJusticaEstadual, u"2"},
    {ipSecexRFB, u"3"},
    {ipCONFAZ, u"4"},
    {ipOutros, u"9"},
});

// Writing takes the last pair that holds a value, so dropping the trailing "3" pair would make
// crtRegimeNormal write as the empty code.
constexpr auto kCRT = MakeCodeTable<TCRT>({
    {crtRegimeNormal, u""},
    {crtSimplesNacional, u"1"},
    {crtSimplesExcessoReceita, u"2"},
    {crtRegimeNormal, u"3"},
});

constexpr auto kIndTot = MakeCodeTable<TIndicadorTotal>({
    {itNaoSomaTotalNFe, u"0"},
    {itSomaTotalNFe, u"1"},
});

// ECFModRefVazio comes first, so both the empty code and an unknown one such as "2A" read as it;
// only the empty code sets ok.
constexpr auto kECFModRef = MakeCodeTable<TECFModRef>({
    {ECFModRefVazio, u""},
    {ECFModRef2B, u"2B"},
    {ECFModRef2C, u"2C"},
    {ECFModRef2D, u"2D"},
});

constexpr auto kDestinoOperacao = MakeCodeTable<TDestinoOperacao>({
    {doInterna, u"1"},
    {doInterestadual, u"2"},
    {doExterior, u"3"},
});

constexpr auto kConsumidorFinal = MakeCodeTable<TConsumidorFinal>({
    {cfNao, u"0"},
    {cfConsumidorFinal, u"1"},
});

constexpr auto kPresencaComprador = MakeCodeTable<TPresencaComprador>({
    {pcNao, u"0"},
    {pcPresencial, u"1"},
    {pcInternet, u"2"},
    {pcTeleatendimento, u"3"},
    {pcEntregaDomicilio, u"4"},
    {pcPresencialForaEstabelecimento, u"5"},
    {pcOutros, u"9"},
});

// Codes are two-digit texts with gaps, so a value's code can't be derived from its ordinal:
// fpValeAlimentacao, ordinal 5, is "10". "1" is no code and reads as fpDinheiro with ok false.
constexpr auto kFormaPagamento = MakeCodeTable<TFormaPagamento>({
    {fpDinheiro, u"01"},
    {fpCheque, u"02"},
    {fpCartaoCredito, u"03"},
    {fpCartaoDebito, u"04"},
    {fpCreditoLoja, u"05"},
    {fpValeAlimentacao, u"10"},
    {fpValeRefeicao, u"11"},
    {fpValePresente, u"12"},
    {fpValeCombustivel, u"13"},
    {fpDuplicataMercantil, u"14"},
    {fpBoletoBancario, u"15"},
    {fpDepositoBancario, u"16"},
    {fpPagamentoInstantaneo, u"17"},
    {fpTransfBancario, u"18"},
    {fpProgramaFidelidade, u"19"},
    {fpSemPagamento, u"90"},
    {fpRegimeEspecial, u"98"},
    {fpOutro, u"99"},
});

// The last pair lets kOrdinalVazio write as the empty code and lets an empty code read back as
// kOrdinalVazio. An unknown code still reads as bcVisa, the first pair.
constexpr auto kBandeiraCartao = MakeCodeTable<TBandeiraCartao>({
    {bcVisa, u"01"},
    {bcMasterCard, u"02"},
    {bcAmericanExpress, u"03"},
    {bcSorocred, u"04"},
    {bcDinersClub, u"05"},
    {bcElo, u"06"},
    {bcHipercard, u"07"},
    {bcAura, u"08"},
    {bcCabal, u"09"},
    {bcAlelo, u"10"},
    {bcBanesCard, u"11"},
    {bcCalCard, u"12"},
    {bcCredz, u"13"},
    {bcDiscover, u"14"},
    {bcGoodCard, u"15"},
    {bcGreenCard, u"16"},
    {bcHiper, u"17"},
    {bcJcB, u"18"},
    {bcMais, u"19"},
    {bcMaxVan, u"20"},
    {bcPolicard, u"21"},
    {bcRedeCompras, u"22"},
    {bcSodexo, u"23"},
    {bcValeCard, u"24"},
    {bcVerocheque, u"25"},
    {bcVR, u"26"},
    {bcTicket, u"27"},
    {bcOutros, u"99"},
    {TBandeiraCartao(kOrdinalVazio), u""},
});

constexpr auto kIndIEDest = MakeCodeTable<TindIEDest>({
    {inContribuinte, u"1"},
    {inIsento, u"2"},
    {inNaoContribuinte, u"9"},
});

constexpr auto kTipoViaTransp = MakeCodeTable<TTipoViaTransp>({
    {tvMaritima, u"1"},
    {tvFluvial, u"2"},
    {tvLacustre, u"3"},
    {tvAerea, u"4"},
    {tvPostal, u"5"},
    {tvFerroviaria, u"6"},
    {tvRodoviaria, u"7"},
    {tvConduto, u"8"},
    {tvMeiosProprios, u"9"},
    {tvEntradaSaidaFicta, u"10"},
    {tvCourier, u"11"},
    {tvEmMaos, u"12"},
    {tvPorReboque, u"13"},
});

constexpr auto kTipoIntermedio = MakeCodeTable<TTipoIntermedio>({
    {tiContaPropria, u"1"},
    {tiContaOrdem, u"2"},
    {tiEncomenda, u"3"},
});

constexpr auto kTpIntegra = MakeCodeTable<TtpIntegra>({
    {tiNaoInformado, u""},
    {tiPagIntegrado, u"1"},
    {tiPagNaoIntegrado, u"2"},
});

// tieSim is "1" and tieNao is "0", against their ordinal order. tieNenhum comes first, so an
// unknown code reads as tieNenhum.
constexpr auto kIndicadorEx = MakeCodeTable<TIndicadorEx>({
    {tieNenhum, u""},
    {tieSim, u"1"},
    {tieNao, u"0"},
});

constexpr auto kTpNF = MakeCodeTable<TTipoNFe>({
    {tnEntrada, u"0"},
    {tnSaida, u"1"},
});

// Chosen by ordinal, not looked up.
constexpr std::u16string_view kIndProcDescr[] = {
    u"SEFAZ",                  // ipSEFAZ
    u"JUSTI\u00c7A FEDERAL",   // ipJusticaFederal
    u"JUSTI\u00c7A ESTADUAL",  // ipJusticaEstadual
    u"SECEX / RFB",            // ipSecexRFB
    u"CONFAZ",                 // ipCONFAZ
    u"OUTROS",                 // ipOutros
};

}  // namespace

// Each line defines the ToStr and StrTo functions declared in nfeConversaoCampos.h over one table
// and checks at compile time that the enumeration is one byte. The names must match those
// declarations.
NFE_DEFINE_CODE_CONVERSIONS(TIndicadorPagamento, IndpagToStr, StrToIndpag, kIndpag);
NFE_DEFINE_CODE_CONVERSIONS(TTipoImpressao, TpImpToStr, StrToTpImp, kTpImp);
NFE_DEFINE_CODE_CONVERSIONS(TTipoEmissao, TpEmisToStr, StrToTpEmis, kTpEmis);
NFE_DEFINE_CODE_CONVERSIONS(TTipoAmbiente, TpAmbToStr, StrToTpAmb, kTpAmb);
NFE_DEFINE_CODE_CONVERSIONS(TProcessoEmissao, procEmiToStr, StrToprocEmi, kProcEmi);
NFE_DEFINE_CODE_CONVERSIONS(TIndicadorProcesso, indProcToStr, StrToindProc, kIndProc);
NFE_DEFINE_CODE_CONVERSIONS(TCRT, CRTToStr, StrToCRT, kCRT);
NFE_DEFINE_CODE_CONVERSIONS(TIndicadorTotal, indTotToStr, StrToindTot, kIndTot);
NFE_DEFINE_CODE_CONVERSIONS(TECFModRef, ECFModRefToStr, StrToECFModRef, kECFModRef);
NFE_DEFINE_CODE_CONVERSIONS(TDestinoOperacao, DestinoOperacaoToStr, StrToDestinoOperacao,
                            kDestinoOperacao);
NFE_DEFINE_CODE_CONVERSIONS(TConsumidorFinal, ConsumidorFinalToStr, StrToConsumidorFinal,
                            kConsumidorFinal);
NFE_DEFINE_CODE_CONVERSIONS(TPresencaComprador, PresencaCompradorToStr, StrToPresencaComprador,
                            kPresencaComprador);
NFE_DEFINE_CODE_CONVERSIONS(TFormaPagamento, FormaPagamentoToStr, StrToFormaPagamento,
                            kFormaPagamento);
NFE_DEFINE_CODE_CONVERSIONS(TBandeiraCartao, BandeiraCartaoToStr, StrToBandeiraCartao,
                            kBandeiraCartao);
NFE_DEFINE_CODE_CONVERSIONS(TindIEDest, indIEDestToStr, StrToindIEDest, kIndIEDest);
NFE_DEFINE_CODE_CONVERSIONS(TTipoViaTransp, TipoViaTranspToStr, StrToTipoViaTransp, kTipoViaTransp);
NFE_DEFINE_CODE_CONVERSIONS(TTipoIntermedio, TipoIntermedioToStr, StrToTipoIntermedio,
                            kTipoIntermedio);
NFE_DEFINE_CODE_CONVERSIONS(TtpIntegra, tpIntegraToStr, StrTotpIntegra, kTpIntegra);
NFE_DEFINE_CODE_CONVERSIONS(TIndicadorEx, TIndicadorExToStr, StrToTIndicadorEx, kIndicadorEx);
NFE_DEFINE_CODE_CONVERSIONS(TTipoNFe, tpNFToStr, StrToTpNF, kTpNF);

// Indexes the description list by ordinal, so the list must follow the TIndicadorProcesso
// declaration order. An ordinal of 6 or more gives the empty text.
std::u16string indProcToDescrStr(TIndicadorProcesso t) {
    return t < std::size(kIndProcDescr) ? std::u16string(kIndProcDescr[t]) : std::u16string();
}

}  // namespace nfe
