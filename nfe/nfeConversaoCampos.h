/*
 * Declares the one-byte enumerations of the identification, party, transport, payment and
 * additional fields, each with its two conversions, which are defined over the tables in
 * nfeConversaoCampos.cpp. A value's ordinal is its place in this file, while the table alone sets
 * its code text, so the two often differ. The enumerators are unscoped and share namespace nfe
 * with those of nfeConversaoImpostos.h. Prefixes such as "ip" and "ti" already serve several
 * types, so each new name must still be unique.
 */
#pragma once
// Codes of the identification, parties, products, transport, payment and additional fields.
#include "nfeCodeTable.h"

namespace nfe {

// ipNenhum is written as the empty code; the other codes, "0" to "2", equal their ordinals.
enum TIndicadorPagamento : std::uint8_t { ipVista, ipPrazo, ipOutras, ipNenhum };

enum TTipoImpressao : std::uint8_t {
    tiSemGeracao,
    tiRetrato,
    tiPaisagem,
    tiSimplificado,
    tiNFCe,
    tiMsgEletronica
};

// Codes run one above the ordinals: teNormal is "1" and teOffLine is "9".
enum TTipoEmissao : std::uint8_t {
    teNormal,
    teContingencia,
    teSCAN,
    teDPEC,
    teFSDA,
    teSVCAN,
    teSVCRS,
    teSVCSP,
    teOffLine
};

// taProducao, ordinal 0, is code "1"; taHomologacao is "2".
enum TTipoAmbiente : std::uint8_t { taProducao, taHomologacao };

enum TProcessoEmissao : std::uint8_t {
    peAplicativoContribuinte,
    peAvulsaFisco,
    peAvulsaContribuinte,
    peContribuinteAplicativoFisco
};

// This order is also the index order of the process-origin description list. ipOutros, ordinal 5,
// is code "9".
enum TIndicadorProcesso : std::uint8_t {
    ipSEFAZ,
    ipJusticaFederal,
    ipJusticaEstadual,
    ipSecexRFB,
    ipCONFAZ,
    ipOutros
};

// The table also pairs crtRegimeNormal with the empty code, ahead of the others: an empty or
// unknown code reads as crtRegimeNormal, which is written as "3".
enum TCRT : std::uint8_t { crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal };

// The table lists the two values in reverse order: an unknown code reads as itNaoSomaTotalNFe,
// while a field never set holds itSomaTotalNFe.
enum TIndicadorTotal : std::uint8_t { itSomaTotalNFe, itNaoSomaTotalNFe };

enum TECFModRef : std::uint8_t { ECFModRefVazio, ECFModRef2B, ECFModRef2C, ECFModRef2D };

enum TDestinoOperacao : std::uint8_t { doInterna, doInterestadual, doExterior };

enum TConsumidorFinal : std::uint8_t { cfNao, cfConsumidorFinal };

enum TPresencaComprador : std::uint8_t {
    pcNao,
    pcPresencial,
    pcInternet,
    pcTeleatendimento,
    pcEntregaDomicilio,
    pcPresencialForaEstabelecimento,
    pcOutros
};

// fpSemPagamento, fpRegimeEspecial and fpOutro are ordinals 15 to 17 but codes "90", "98" and
// "99".
enum TFormaPagamento : std::uint8_t {
    fpDinheiro,
    fpCheque,
    fpCartaoCredito,
    fpCartaoDebito,
    fpCreditoLoja,
    fpValeAlimentacao,
    fpValeRefeicao,
    fpValePresente,
    fpValeCombustivel,
    fpDuplicataMercantil,
    fpBoletoBancario,
    fpDepositoBancario,
    fpPagamentoInstantaneo,
    fpTransfBancario,
    fpProgramaFidelidade,
    fpSemPagamento,
    fpRegimeEspecial,
    fpOutro
};

// A field of this type also holds kOrdinalVazio: no card brand, written as the empty code.
enum TBandeiraCartao : std::uint8_t {
    bcVisa,
    bcMasterCard,
    bcAmericanExpress,
    bcSorocred,
    bcDinersClub,
    bcElo,
    bcHipercard,
    bcAura,
    bcCabal,
    bcAlelo,
    bcBanesCard,
    bcCalCard,
    bcCredz,
    bcDiscover,
    bcGoodCard,
    bcGreenCard,
    bcHiper,
    bcJcB,
    bcMais,
    bcMaxVan,
    bcPolicard,
    bcRedeCompras,
    bcSodexo,
    bcValeCard,
    bcVerocheque,
    bcVR,
    bcTicket,
    // Ordinal 27, written as "99"; all 28 declared values stay below kOrdinalVazio.
    bcOutros
};

// inNaoContribuinte, ordinal 2, is code "9".
enum TindIEDest : std::uint8_t { inContribuinte, inIsento, inNaoContribuinte };

// Codes run one above the ordinals, up to tvPorReboque, ordinal 12, written as "13".
enum TTipoViaTransp : std::uint8_t {
    tvMaritima,
    tvFluvial,
    tvLacustre,
    tvAerea,
    tvPostal,
    tvFerroviaria,
    tvRodoviaria,
    tvConduto,
    tvMeiosProprios,
    tvEntradaSaidaFicta,
    tvCourier,
    tvEmMaos,
    tvPorReboque
};

enum TTipoIntermedio : std::uint8_t { tiContaPropria, tiContaOrdem, tiEncomenda };

enum TtpIntegra : std::uint8_t { tiNaoInformado, tiPagIntegrado, tiPagNaoIntegrado };

// tieNenhum is the empty code; tieSim is "1" and tieNao is "0".
enum TIndicadorEx : std::uint8_t { tieNenhum, tieSim, tieNao };

enum TTipoNFe : std::uint8_t { tnEntrada, tnSaida };

// Each line declares the two conversions of one enumeration. The names must match those given to
// NFE_DEFINE_CODE_CONVERSIONS in nfeConversaoCampos.cpp, or calls to them will not link.
NFE_DECLARE_CODE_CONVERSIONS(TIndicadorPagamento, IndpagToStr, StrToIndpag);
NFE_DECLARE_CODE_CONVERSIONS(TTipoImpressao, TpImpToStr, StrToTpImp);
NFE_DECLARE_CODE_CONVERSIONS(TTipoEmissao, TpEmisToStr, StrToTpEmis);
NFE_DECLARE_CODE_CONVERSIONS(TTipoAmbiente, TpAmbToStr, StrToTpAmb);
NFE_DECLARE_CODE_CONVERSIONS(TProcessoEmissao, procEmiToStr, StrToprocEmi);
NFE_DECLARE_CODE_CONVERSIONS(TIndicadorProcesso, indProcToStr, StrToindProc);
NFE_DECLARE_CODE_CONVERSIONS(TCRT, CRTToStr, StrToCRT);
NFE_DECLARE_CODE_CONVERSIONS(TIndicadorTotal, indTotToStr, StrToindTot);
NFE_DECLARE_CODE_CONVERSIONS(TECFModRef, ECFModRefToStr, StrToECFModRef);
NFE_DECLARE_CODE_CONVERSIONS(TDestinoOperacao, DestinoOperacaoToStr, StrToDestinoOperacao);
NFE_DECLARE_CODE_CONVERSIONS(TConsumidorFinal, ConsumidorFinalToStr, StrToConsumidorFinal);
NFE_DECLARE_CODE_CONVERSIONS(TPresencaComprador, PresencaCompradorToStr, StrToPresencaComprador);
NFE_DECLARE_CODE_CONVERSIONS(TFormaPagamento, FormaPagamentoToStr, StrToFormaPagamento);
NFE_DECLARE_CODE_CONVERSIONS(TBandeiraCartao, BandeiraCartaoToStr, StrToBandeiraCartao);
NFE_DECLARE_CODE_CONVERSIONS(TindIEDest, indIEDestToStr, StrToindIEDest);
NFE_DECLARE_CODE_CONVERSIONS(TTipoViaTransp, TipoViaTranspToStr, StrToTipoViaTransp);
NFE_DECLARE_CODE_CONVERSIONS(TTipoIntermedio, TipoIntermedioToStr, StrToTipoIntermedio);
NFE_DECLARE_CODE_CONVERSIONS(TtpIntegra, tpIntegraToStr, StrTotpIntegra);
NFE_DECLARE_CODE_CONVERSIONS(TIndicadorEx, TIndicadorExToStr, StrToTIndicadorEx);
NFE_DECLARE_CODE_CONVERSIONS(TTipoNFe, tpNFToStr, StrToTpNF);

// The description of a referenced process's origin ("SEFAZ", "JUSTIÇA FEDERAL", ...).
std::u16string indProcToDescrStr(TIndicadorProcesso t);

}  // namespace nfe
