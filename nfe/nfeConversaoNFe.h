/*
 * Declares the NF-e enumerations, each stored in one byte, and for each one the pair of functions
 * between a value and its text code. The functions are defined in nfeConversaoNFe.cpp from one
 * code table per enumeration, and only those tables give the codes.
 */
#pragma once
// Codes of the purpose, vehicle, weapon, scale, freight, intermediary, legal act and fuel origin
// fields, and of the reason for an ad rem ICMS reduction.
#include "nfeConversao.h"

namespace nfe {

enum TmotRedAdRem : std::uint8_t { motTranspColetivo, motOutros };

enum TFinalidadeNFe : std::uint8_t { fnNormal, fnComplementar, fnAjuste, fnDevolucao };

// The declaration order is not the code order: the table gives toOutros the code 0.
enum TTipoOperacao : std::uint8_t {
    toVendaConcessionaria,
    toFaturamentoDireto,
    toVendaDireta,
    toOutros
};

enum TCondicaoVeiculo : std::uint8_t { cvAcabado, cvInacabado, cvSemiAcabado };

enum TTipoArma : std::uint8_t { taUsoPermitido, taUsoRestrito };

enum TIndEscala : std::uint8_t { ieRelevante, ieNaoRelevante, ieNenhum };

enum TModalidadeFrete : std::uint8_t {
    mfContaEmitente,
    mfContaDestinatario,
    mfContaTerceiros,
    mfProprioRemetente,
    mfProprioDestinatario,
    mfSemFrete
};

enum TindIntermed : std::uint8_t {
    iiSemOperacao,
    iiOperacaoSemIntermediador,
    iiOperacaoComIntermediador
};

enum TtpAto : std::uint8_t {
    taNenhum,
    taTermoAcordo,
    taRegimeEspecial,
    taAutorizacaoEspecifica,
    taAjusteSNIEF,
    taConvenioICMS
};

enum TindImport : std::uint8_t { iiNacional, iiImportado };

// Each line gives the enumeration, then the function to text, then the one from text; the names
// must match the definitions in the .cpp exactly.
NFE_DECLARE_CODE_CONVERSIONS(TmotRedAdRem, motRedAdRemToStr, StrTomotRedAdRem);
NFE_DECLARE_CODE_CONVERSIONS(TFinalidadeNFe, FinNFeToStr, StrToFinNFe);
NFE_DECLARE_CODE_CONVERSIONS(TTipoOperacao, tpOPToStr, StrTotpOP);
NFE_DECLARE_CODE_CONVERSIONS(TCondicaoVeiculo, condVeicToStr, StrTocondVeic);
NFE_DECLARE_CODE_CONVERSIONS(TTipoArma, tpArmaToStr, StrTotpArma);
NFE_DECLARE_CODE_CONVERSIONS(TIndEscala, IndEscalaToStr, StrToIndEscala);
NFE_DECLARE_CODE_CONVERSIONS(TModalidadeFrete, modFreteToStr, StrTomodFrete);
NFE_DECLARE_CODE_CONVERSIONS(TindIntermed, IndIntermedToStr, StrToIndIntermed);
NFE_DECLARE_CODE_CONVERSIONS(TtpAto, tpAtoToStr, StrTotpAto);
NFE_DECLARE_CODE_CONVERSIONS(TindImport, indImportToStr, StrToindImport);

}  // namespace nfe
