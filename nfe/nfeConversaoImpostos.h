#pragma once
// Tax codes of an item's tax groups and of the ISSQN total.
#include "nfeCodeTable.h"

namespace nfe {

enum TOrigemMercadoria : std::uint8_t {
    oeNacional,
    oeEstrangeiraImportacaoDireta,
    oeEstrangeiraAdquiridaBrasil,
    oeNacionalConteudoImportacaoSuperior40,
    oeNacionalProcessosBasicos,
    oeNacionalConteudoImportacaoInferiorIgual40,
    oeEstrangeiraImportacaoDiretaSemSimilar,
    oeEstrangeiraAdquiridaBrasilSemSimilar,
    oeNacionalConteudoImportacaoSuperior70,
    oeReservadoParaUsoFuturo,
    oeVazio
};

enum TCSOSNIcms : std::uint8_t {
    csosnVazio,
    csosn101,
    csosn102,
    csosn103,
    csosn201,
    csosn202,
    csosn203,
    csosn300,
    csosn400,
    csosn500,
    csosn900
};

// The tables list cstVazio first: an unknown code reads as cstVazio, while a field never set
// holds cst00. The values from cst01 on stand in no table.
enum TCSTIcms : std::uint8_t {
    cst00,
    cst10,
    cst20,
    cst30,
    cst40,
    cst41,
    cst45,
    cst50,
    cst51,
    cst60,
    cst70,
    cst80,
    cst81,
    cst90,
    cstPart10,
    cstPart90,
    cstRep41,
    cstVazio,
    cstICMSOutraUF,
    cstICMSSN,
    cstRep60,
    cst02,
    cst15,
    cst53,
    cst61,
    cst01,
    cst12,
    cst13,
    cst14,
    cst21,
    cst72,
    cst73,
    cst74
};

enum TDeterminacaoBaseIcms : std::uint8_t {
    dbiMargemValorAgregado,
    dbiPauta,
    dbiPrecoTabelado,
    dbiValorOperacao,
    dbiNenhum
};

// A field of this type also holds kOrdinalVazio, read from an empty code.
enum TDeterminacaoBaseIcmsST : std::uint8_t {
    dbisPrecoTabelado,
    dbisListaNegativa,
    dbisListaPositiva,
    dbisListaNeutra,
    dbisMargemValorAgregado,
    dbisPauta,
    dbisValordaOperacao
};

// A field of this type also holds kOrdinalVazio, read from an empty code.
enum TMotivoDesoneracaoICMS : std::uint8_t {
    mdiTaxi,
    mdiDeficienteFisico,
    mdiProdutorAgropecuario,
    mdiFrotistaLocadora,
    mdiDiplomaticoConsular,
    mdiAmazoniaLivreComercio,
    mdiSuframa,
    mdiVendaOrgaosPublicos,
    mdiOutros,
    mdiDeficienteCondutor,
    mdiDeficienteNaoCondutor,
    mdiOrgaoFomento,
    mdiOlimpiadaRio2016,
    mdiSolicitadoFisco
};

// Declared in the order of the table, not in the numeric order of the codes.
enum TCstIpi : std::uint8_t {
    ipi00,
    ipi49,
    ipi50,
    ipi99,
    ipi01,
    ipi02,
    ipi03,
    ipi04,
    ipi05,
    ipi51,
    ipi52,
    ipi53,
    ipi54,
    ipi55
};

enum TCstPis : std::uint8_t {
    pis01,
    pis02,
    pis03,
    pis04,
    pis05,
    pis06,
    pis07,
    pis08,
    pis09,
    pis49,
    pis50,
    pis51,
    pis52,
    pis53,
    pis54,
    pis55,
    pis56,
    pis60,
    pis61,
    pis62,
    pis63,
    pis64,
    pis65,
    pis66,
    pis67,
    pis70,
    pis71,
    pis72,
    pis73,
    pis74,
    pis75,
    pis98,
    pis99
};

enum TCstCofins : std::uint8_t {
    cof01,
    cof02,
    cof03,
    cof04,
    cof05,
    cof06,
    cof07,
    cof08,
    cof09,
    cof49,
    cof50,
    cof51,
    cof52,
    cof53,
    cof54,
    cof55,
    cof56,
    cof60,
    cof61,
    cof62,
    cof63,
    cof64,
    cof65,
    cof66,
    cof67,
    cof70,
    cof71,
    cof72,
    cof73,
    cof74,
    cof75,
    cof98,
    cof99
};

enum TIndSomaPISST : std::uint8_t { ispNenhum, ispPISSTNaoCompoe, ispPISSTCompoe };

enum TIndSomaCOFINSST : std::uint8_t { iscNenhum, iscCOFINSSTNaoCompoe, iscCOFINSSTCompoe };

enum TISSQNcSitTrib : std::uint8_t {
    ISSQNcSitTribVazio,
    ISSQNcSitTribNORMAL,
    ISSQNcSitTribRETIDA,
    ISSQNcSitTribSUBSTITUTA,
    ISSQNcSitTribISENTA
};

enum TindISS : std::uint8_t {
    iiExigivel,
    iiNaoIncidencia,
    iiIsencao,
    iiExportacao,
    iiImunidade,
    iiExigSuspDecisaoJudicial,
    iiExigSuspProcessoAdm
};

enum TindIncentivo : std::uint8_t { iiSim, iiNao };

// RTISSNenhum is declared last but stands first in the table: a code outside the table reads
// as RTISSNenhum, while a field never set holds RTISSMicroempresaMunicipal.
enum TRegTribISSQN : std::uint8_t {
    RTISSMicroempresaMunicipal,
    RTISSEstimativa,
    RTISSSociedadeProfissionais,
    RTISSCooperativa,
    RTISSMEI,
    RTISSMEEPP,
    RTISSNenhum
};

NFE_DECLARE_CODE_CONVERSIONS(TOrigemMercadoria, OrigToStr, StrToOrig);
NFE_DECLARE_CODE_CONVERSIONS(TCSOSNIcms, CSOSNIcmsToStr, StrToCSOSNIcms);
// The two directions differ: several values share a plain code ("10", "41", "60", "90") when
// written, while each has a code of its own when read ("10part", "41rep", "91", ...).
NFE_DECLARE_CODE_CONVERSIONS(TCSTIcms, CSTICMSToStr, StrToCSTICMS);
NFE_DECLARE_CODE_CONVERSIONS(TDeterminacaoBaseIcms, modBCToStr, StrTomodBC);
NFE_DECLARE_CODE_CONVERSIONS(TDeterminacaoBaseIcmsST, modBCSTToStr, StrTomodBCST);
NFE_DECLARE_CODE_CONVERSIONS(TMotivoDesoneracaoICMS, motDesICMSToStr, StrTomotDesICMS);
NFE_DECLARE_CODE_CONVERSIONS(TCstIpi, CSTIPIToStr, StrToCSTIPI);
NFE_DECLARE_CODE_CONVERSIONS(TCstPis, CSTPISToStr, StrToCSTPIS);
NFE_DECLARE_CODE_CONVERSIONS(TCstCofins, CSTCOFINSToStr, StrToCSTCOFINS);
NFE_DECLARE_CODE_CONVERSIONS(TIndSomaPISST, indSomaPISSTToStr, StrToindSomaPISST);
NFE_DECLARE_CODE_CONVERSIONS(TIndSomaCOFINSST, indSomaCOFINSSTToStr, StrToindSomaCOFINSST);
NFE_DECLARE_CODE_CONVERSIONS(TISSQNcSitTrib, ISSQNcSitTribToStr, StrToISSQNcSitTrib);
NFE_DECLARE_CODE_CONVERSIONS(TindISS, indISSToStr, StrToindISS);
NFE_DECLARE_CODE_CONVERSIONS(TindIncentivo, indIncentivoToStr, StrToindIncentivo);
NFE_DECLARE_CODE_CONVERSIONS(TRegTribISSQN, RegTribISSQNToStr, StrToRegTribISSQN);

// Texts that name an item's ICMS group in the NF-e layout ("ICMSSN" + tag position, "N" + id).
std::u16string CSOSNToStrTagPos(TCSOSNIcms t);
std::u16string CSOSNToStrID(TCSOSNIcms t);
std::u16string CSTICMSToStrTagPos(TCSTIcms t);

}  // namespace nfe
