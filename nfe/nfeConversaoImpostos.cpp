/*
 * Builds the tax code tables of an item's ICMS, IPI, PIS, COFINS and ISSQN fields and defines
 * their conversions. Most tables serve both directions through the macro. The ICMS CST has one
 * table for writing and one for reading, because several values share a written code but each
 * needs a code of its own to be read; a third table gives each CST its tag position. The CSOSN
 * group texts come from a list indexed by ordinal instead of a lookup. An unknown code reads as
 * the first pair's value with ok false.
 */
#include "nfeConversaoImpostos.h"

namespace nfe {

namespace {

// oeVazio is the empty code and comes last, so an unknown code such as "A" reads as oeNacional
// with ok false, not as oeVazio.
constexpr auto kOrig = MakeCodeTable<TOrigemMercadoria>({
    {oeNacional, u"0"},
    {oeEstrangeiraImportacaoDireta, u"1"},
    {oeEstrangeiraAdquiridaBrasil, u"2"},
    {oeNacionalConteudoImportacaoSuperior40, u"3"},
    {oeNacionalProcessosBasicos, u"4"},
    {oeNacionalConteudoImportacaoInferiorIgual40, u"5"},
    {oeEstrangeiraImportacaoDiretaSemSimilar, u"6"},
    {oeEstrangeiraAdquiridaBrasilSemSimilar, u"7"},
    {oeNacionalConteudoImportacaoSuperior70, u"8"},
    {oeReservadoParaUsoFuturo, u"9"},
    {oeVazio, u""},
});

// csosnVazio comes first: both the empty code and an unknown one read as csosnVazio, and ok tells
// them apart.
constexpr auto kCSOSNIcms = MakeCodeTable<TCSOSNIcms>({
    {csosnVazio, u""},
    {csosn101, u"101"},
    {csosn102, u"102"},
    {csosn103, u"103"},
    {csosn201, u"201"},
    {csosn202, u"202"},
    {csosn203, u"203"},
    {csosn300, u"300"},
    {csosn400, u"400"},
    {csosn500, u"500"},
    {csosn900, u"900"},
});

// Written: the variants share the plain code of their CST.
constexpr auto kCSTIcmsToStr = MakeCodeTable<TCSTIcms>({
    {cstVazio, u""},    {cst00, u"00"},     {cst10, u"10"},     {cst20, u"20"},
    {cst30, u"30"},     {cst40, u"40"},     {cst41, u"41"},     {cst45, u"45"},
    {cst50, u"50"},     {cst51, u"51"},     {cst60, u"60"},     {cst70, u"70"},
    {cst80, u"80"},     {cst81, u"81"},     {cst90, u"90"},     {cstICMSOutraUF, u"90"},
    {cstICMSSN, u"SN"}, {cstPart10, u"10"}, {cstPart90, u"90"}, {cstRep41, u"41"},
    {cstRep60, u"60"},  {cst02, u"02"},     {cst15, u"15"},     {cst53, u"53"},
    {cst61, u"61"},
});

// Read: each variant has a code of its own, so a plain code reads as the plain CST.
constexpr auto kCSTIcmsStrTo = MakeCodeTable<TCSTIcms>({
    {cstVazio, u""},      {cst00, u"00"},         {cst10, u"10"},         {cst20, u"20"},
    {cst30, u"30"},       {cst40, u"40"},         {cst41, u"41"},         {cst45, u"45"},
    {cst50, u"50"},       {cst51, u"51"},         {cst60, u"60"},         {cst70, u"70"},
    {cst80, u"80"},       {cst81, u"81"},         {cst90, u"90"},         {cstICMSOutraUF, u"91"},
    {cstICMSSN, u"SN"},   {cstPart10, u"10part"}, {cstPart90, u"90part"}, {cstRep41, u"41rep"},
    {cstRep60, u"60rep"}, {cst02, u"02"},         {cst15, u"15"},         {cst53, u"53"},
    {cst61, u"61"},
});

// Used here only for writing. cst40, cst41 and cst50 all give "06". cst45, cstVazio,
// cstICMSOutraUF, cstICMSSN and the values from cst01 on have no pair and give the empty text.
constexpr auto kCSTIcmsTagPos = MakeCodeTable<TCSTIcms>({
    {cst00, u"02"},     {cst10, u"03"},      {cst20, u"04"},      {cst30, u"05"},
    {cst40, u"06"},     {cst41, u"06"},      {cst50, u"06"},      {cst51, u"07"},
    {cst60, u"08"},     {cst70, u"09"},      {cst80, u"10"},      {cst81, u"11"},
    {cst90, u"12"},     {cstPart10, u"10a"}, {cstPart90, u"10a"}, {cstRep41, u"10b"},
    {cstRep60, u"10b"}, {cst02, u"13"},      {cst15, u"14"},      {cst53, u"15"},
    {cst61, u"16"},
});

// dbiNenhum pairs with the empty code; the other codes equal their ordinals.
constexpr auto kModBC = MakeCodeTable<TDeterminacaoBaseIcms>({
    {dbiMargemValorAgregado, u"0"},
    {dbiPauta, u"1"},
    {dbiPrecoTabelado, u"2"},
    {dbiValorOperacao, u"3"},
    {dbiNenhum, u""},
});

// kOrdinalVazio pairs with the empty code at the end. An unknown code reads as dbisPrecoTabelado,
// the first pair, with ok false.
constexpr auto kModBCST = MakeCodeTable<TDeterminacaoBaseIcmsST>({
    {dbisPrecoTabelado, u"0"},
    {dbisListaNegativa, u"1"},
    {dbisListaPositiva, u"2"},
    {dbisListaNeutra, u"3"},
    {dbisMargemValorAgregado, u"4"},
    {dbisPauta, u"5"},
    {dbisValordaOperacao, u"6"},
    {TDeterminacaoBaseIcmsST(kOrdinalVazio), u""},
});

// "13" to "15" are no codes of this table.
constexpr auto kMotDesICMS = MakeCodeTable<TMotivoDesoneracaoICMS>({
    {mdiTaxi, u"1"},
    {mdiDeficienteFisico, u"2"},
    {mdiProdutorAgropecuario, u"3"},
    {mdiFrotistaLocadora, u"4"},
    {mdiDiplomaticoConsular, u"5"},
    {mdiAmazoniaLivreComercio, u"6"},
    {mdiSuframa, u"7"},
    {mdiVendaOrgaosPublicos, u"8"},
    {mdiOutros, u"9"},
    {mdiDeficienteCondutor, u"10"},
    {mdiDeficienteNaoCondutor, u"11"},
    {mdiOrgaoFomento, u"12"},
    {mdiOlimpiadaRio2016, u"16"},
    {mdiSolicitadoFisco, u"90"},
    {TMotivoDesoneracaoICMS(kOrdinalVazio), u""},
});

// Pairs follow the TCstIpi declaration order, so an unknown code reads as ipi00. "1" is not "01"
// and counts as unknown.
constexpr auto kCSTIPI = MakeCodeTable<TCstIpi>({
    {ipi00, u"00"},
    {ipi49, u"49"},
    {ipi50, u"50"},
    {ipi99, u"99"},
    {ipi01, u"01"},
    {ipi02, u"02"},
    {ipi03, u"03"},
    {ipi04, u"04"},
    {ipi05, u"05"},
    {ipi51, u"51"},
    {ipi52, u"52"},
    {ipi53, u"53"},
    {ipi54, u"54"},
    {ipi55, u"55"},
});

// Codes keep their leading zero: "01" reads as pis01, while "1" also reads as pis01 but with ok
// false.
constexpr auto kCSTPIS = MakeCodeTable<TCstPis>({
    {pis01, u"01"}, {pis02, u"02"}, {pis03, u"03"}, {pis04, u"04"}, {pis05, u"05"}, {pis06, u"06"},
    {pis07, u"07"}, {pis08, u"08"}, {pis09, u"09"}, {pis49, u"49"}, {pis50, u"50"}, {pis51, u"51"},
    {pis52, u"52"}, {pis53, u"53"}, {pis54, u"54"}, {pis55, u"55"}, {pis56, u"56"}, {pis60, u"60"},
    {pis61, u"61"}, {pis62, u"62"}, {pis63, u"63"}, {pis64, u"64"}, {pis65, u"65"}, {pis66, u"66"},
    {pis67, u"67"}, {pis70, u"70"}, {pis71, u"71"}, {pis72, u"72"}, {pis73, u"73"}, {pis74, u"74"},
    {pis75, u"75"}, {pis98, u"98"}, {pis99, u"99"},
});

constexpr auto kCSTCOFINS = MakeCodeTable<TCstCofins>({
    {cof01, u"01"}, {cof02, u"02"}, {cof03, u"03"}, {cof04, u"04"}, {cof05, u"05"}, {cof06, u"06"},
    {cof07, u"07"}, {cof08, u"08"}, {cof09, u"09"}, {cof49, u"49"}, {cof50, u"50"}, {cof51, u"51"},
    {cof52, u"52"}, {cof53, u"53"}, {cof54, u"54"}, {cof55, u"55"}, {cof56, u"56"}, {cof60, u"60"},
    {cof61, u"61"}, {cof62, u"62"}, {cof63, u"63"}, {cof64, u"64"}, {cof65, u"65"}, {cof66, u"66"},
    {cof67, u"67"}, {cof70, u"70"}, {cof71, u"71"}, {cof72, u"72"}, {cof73, u"73"}, {cof74, u"74"},
    {cof75, u"75"}, {cof98, u"98"}, {cof99, u"99"},
});

// ispNenhum comes first, so an unknown code reads as ispNenhum; "0" and "1" sit at ordinals 1 and
// 2.
constexpr auto kIndSomaPISST = MakeCodeTable<TIndSomaPISST>({
    {ispNenhum, u""},
    {ispPISSTNaoCompoe, u"0"},
    {ispPISSTCompoe, u"1"},
});

constexpr auto kIndSomaCOFINSST = MakeCodeTable<TIndSomaCOFINSST>({
    {iscNenhum, u""},
    {iscCOFINSSTNaoCompoe, u"0"},
    {iscCOFINSSTCompoe, u"1"},
});

// Letter codes compare without regard to case, so "n" reads as ISSQNcSitTribNORMAL and writes back
// as "N".
constexpr auto kISSQNcSitTrib = MakeCodeTable<TISSQNcSitTrib>({
    {ISSQNcSitTribVazio, u""},
    {ISSQNcSitTribNORMAL, u"N"},
    {ISSQNcSitTribRETIDA, u"R"},
    {ISSQNcSitTribSUBSTITUTA, u"S"},
    {ISSQNcSitTribISENTA, u"I"},
});

// Codes run one above the ordinals: iiExigSuspProcessoAdm, ordinal 6, is "7".
constexpr auto kIndISS = MakeCodeTable<TindISS>({
    {iiExigivel, u"1"},
    {iiNaoIncidencia, u"2"},
    {iiIsencao, u"3"},
    {iiExportacao, u"4"},
    {iiImunidade, u"5"},
    {iiExigSuspDecisaoJudicial, u"6"},
    {iiExigSuspProcessoAdm, u"7"},
});

constexpr auto kIndIncentivo = MakeCodeTable<TindIncentivo>({
    {iiSim, u"1"},
    {iiNao, u"2"},
});

// The other codes run one above their ordinals: RTISSMEEPP, ordinal 5, is "6", while RTISSNenhum,
// ordinal 6, is "0".
constexpr auto kRegTribISSQN = MakeCodeTable<TRegTribISSQN>({
    {RTISSNenhum, u"0"},
    {RTISSMicroempresaMunicipal, u"1"},
    {RTISSEstimativa, u"2"},
    {RTISSSociedadeProfissionais, u"3"},
    {RTISSCooperativa, u"4"},
    {RTISSMEI, u"5"},
    {RTISSMEEPP, u"6"},
});

// Texts of the CSOSN group by ordinal: tag position and identifier.
struct TCSOSNGroupText {
    // The group's tag position. Several CSOSNs share one: 102, 103, 300 and 400 all give "102".
    std::u16string_view tagPos;
    // The group's identifier, shared the same way: "10d" for 102, 103, 300 and 400.
    std::u16string_view id;
};
// Indexed by TCSOSNIcms ordinal, so the rows must follow that declaration order; csosn203 shares
// the 202 group.
constexpr TCSOSNGroupText kCSOSNGroupText[] = {
    {u"", u""},        // csosnVazio
    {u"101", u"10c"},  // csosn101
    {u"102", u"10d"},  // csosn102
    {u"102", u"10d"},  // csosn103
    {u"201", u"10e"},  // csosn201
    {u"202", u"10f"},  // csosn202
    {u"202", u"10f"},  // csosn203
    {u"102", u"10d"},  // csosn300
    {u"102", u"10d"},  // csosn400
    {u"500", u"10g"},  // csosn500
    {u"900", u"10h"},  // csosn900
};

// Any ordinal past the list, 11 or more, gives two empty texts instead of reading out of bounds.
TCSOSNGroupText CSOSNGroupText(TCSOSNIcms t) {
    return t < std::size(kCSOSNGroupText) ? kCSOSNGroupText[t] : TCSOSNGroupText{};
}

}  // namespace

// Each line defines the two conversions declared in nfeConversaoImpostos.h over one table.
// TCSTIcms is left out because its two directions use different tables.
NFE_DEFINE_CODE_CONVERSIONS(TOrigemMercadoria, OrigToStr, StrToOrig, kOrig);
NFE_DEFINE_CODE_CONVERSIONS(TCSOSNIcms, CSOSNIcmsToStr, StrToCSOSNIcms, kCSOSNIcms);
NFE_DEFINE_CODE_CONVERSIONS(TDeterminacaoBaseIcms, modBCToStr, StrTomodBC, kModBC);
NFE_DEFINE_CODE_CONVERSIONS(TDeterminacaoBaseIcmsST, modBCSTToStr, StrTomodBCST, kModBCST);
NFE_DEFINE_CODE_CONVERSIONS(TMotivoDesoneracaoICMS, motDesICMSToStr, StrTomotDesICMS, kMotDesICMS);
NFE_DEFINE_CODE_CONVERSIONS(TCstIpi, CSTIPIToStr, StrToCSTIPI, kCSTIPI);
NFE_DEFINE_CODE_CONVERSIONS(TCstPis, CSTPISToStr, StrToCSTPIS, kCSTPIS);
NFE_DEFINE_CODE_CONVERSIONS(TCstCofins, CSTCOFINSToStr, StrToCSTCOFINS, kCSTCOFINS);
NFE_DEFINE_CODE_CONVERSIONS(TIndSomaPISST, indSomaPISSTToStr, StrToindSomaPISST, kIndSomaPISST);
NFE_DEFINE_CODE_CONVERSIONS(TIndSomaCOFINSST, indSomaCOFINSSTToStr, StrToindSomaCOFINSST,
                            kIndSomaCOFINSST);
NFE_DEFINE_CODE_CONVERSIONS(TISSQNcSitTrib, ISSQNcSitTribToStr, StrToISSQNcSitTrib, kISSQNcSitTrib);
NFE_DEFINE_CODE_CONVERSIONS(TindISS, indISSToStr, StrToindISS, kIndISS);
NFE_DEFINE_CODE_CONVERSIONS(TindIncentivo, indIncentivoToStr, StrToindIncentivo, kIndIncentivo);
NFE_DEFINE_CODE_CONVERSIONS(TRegTribISSQN, RegTribISSQNToStr, StrToRegTribISSQN, kRegTribISSQN);

// Writes through the shared-code table: cstPart10 and cst10 both give "10", and cstICMSOutraUF
// gives "90".
std::u16string CSTICMSToStr(TCSTIcms t) {
    return kCSTIcmsToStr.ToStr(t);
}
// Reads through the own-code table, so text written by CSTICMSToStr need not read back to the same
// value: cstPart10 writes "10", which reads as cst10, while "10part" reads as cstPart10.
TCSTIcms StrToCSTICMS(bool& ok, std::u16string_view s) {
    return kCSTIcmsStrTo.StrTo(ok, s);
}
// cstPart10 and cstPart90 give "10a"; cstRep41 and cstRep60 give "10b".
std::u16string CSTICMSToStrTagPos(TCSTIcms t) {
    return kCSTIcmsTagPos.ToStr(t);
}

std::u16string CSOSNToStrTagPos(TCSOSNIcms t) {
    return std::u16string(CSOSNGroupText(t).tagPos);
}
std::u16string CSOSNToStrID(TCSOSNIcms t) {
    return std::u16string(CSOSNGroupText(t).id);
}

}  // namespace nfe
