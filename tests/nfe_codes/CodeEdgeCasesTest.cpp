// The particular cases of the code tables: the ICMS group texts, the description of a process
// origin, and the readings that a reader of the document is most likely to meet.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "nfeConversaoNFe.h"

namespace {

using namespace nfe;

// Runs one reader on a code. It checks the ordinal returned and the ok flag, and prints the code
// when either check fails.
template <typename E>
void ExpectRead(E (*strTo)(bool&, std::u16string_view), std::u16string_view code, int expected,
                bool expectedOk) {
    // ok starts as the opposite of the expected result, so a reader that never writes ok still
    // fails the check.
    bool ok = !expectedOk;
    EXPECT_EQ(static_cast<int>(strTo(ok, code)), expected)
        << '"' << std::string(code.begin(), code.end()) << '"';
    EXPECT_EQ(ok, expectedOk) << '"' << std::string(code.begin(), code.end()) << '"';
}

// Code types are one byte wide. An empty code reads as ordinal 255, and writing that ordinal back
// gives an empty text.
TEST(CodeTypes, AreOneByteAndHoldTheOrdinal255) {
    static_assert(sizeof(TBandeiraCartao) == 1 && sizeof(TCSTIcms) == 1 && sizeof(TCRT) == 1);
    static_assert(std::is_same_v<std::underlying_type_t<TDeterminacaoBaseIcmsST>, std::uint8_t>);
    bool ok = false;
    const TBandeiraCartao noBrand = StrToBandeiraCartao(ok, u"");
    EXPECT_EQ(static_cast<int>(noBrand), 255);
    EXPECT_EQ(BandeiraCartaoToStr(noBrand), u"");
    EXPECT_EQ(static_cast<int>(StrTomodBCST(ok, u"")), 255);
    EXPECT_EQ(static_cast<int>(StrTomotDesICMS(ok, u"")), 255);
}

TEST(CodeTables, FieldsNeverSetAreWrittenAsTheCodeOfTheFirstDeclaredValue) {
    // Model objects start zero-filled.
    EXPECT_EQ(CSTICMSToStr(TCSTIcms{}), u"00");
    // Unlike the CST, the zero CSOSN value writes as an empty text.
    EXPECT_EQ(CSOSNIcmsToStr(TCSOSNIcms{}), u"");
    EXPECT_EQ(CSTPISToStr(TCstPis{}), u"01");
    EXPECT_EQ(CSTCOFINSToStr(TCstCofins{}), u"01");
    EXPECT_EQ(TRegTribISSQN{}, RTISSMicroempresaMunicipal);
    EXPECT_EQ(TIndicadorTotal{}, itSomaTotalNFe);
}

TEST(CodeTables, TablesWhoseOrderDiffersFromTheDeclaration) {
    // "0" reads as RTISSNenhum, and the unknown "7" gives the same value with ok false. The check
    // on ok is what tells the two apart.
    ExpectRead(StrToRegTribISSQN, u"0", RTISSNenhum, true);
    ExpectRead(StrToRegTribISSQN, u"7", RTISSNenhum, false);
    EXPECT_EQ(RegTribISSQNToStr(RTISSMicroempresaMunicipal), u"1");
    ExpectRead(StrToindTot, u"2", itNaoSomaTotalNFe, false);
    EXPECT_EQ(indTotToStr(itSomaTotalNFe), u"1");
    ExpectRead(StrToCRT, u"4", crtRegimeNormal, false);
    // An empty CRT reads as crtRegimeNormal with ok true, while "4" gives the same value with ok
    // false.
    ExpectRead(StrToCRT, u"", crtRegimeNormal, true);
    EXPECT_EQ(CRTToStr(crtRegimeNormal), u"3");
    ExpectRead(StrToBandeiraCartao, u"28", bcVisa, false);
    EXPECT_EQ(BandeiraCartaoToStr(bcOutros), u"99");
    ExpectRead(StrToCSTIPI, u"01", ipi01, true);
    // ipi01 has ordinal 4, so the IPI code "01" and its place in the enum differ.
    EXPECT_EQ(static_cast<int>(ipi01), 4);
}

TEST(CodeTables, PlainIcmsCodesReadAsThePlainCst) {
    ExpectRead(StrToCSTICMS, u"10", cst10, true);
    ExpectRead(StrToCSTICMS, u"41", cst41, true);
    ExpectRead(StrToCSTICMS, u"60", cst60, true);
    ExpectRead(StrToCSTICMS, u"90", cst90, true);
    ExpectRead(StrToCSTICMS, u"10PART", cstPart10, true);
    ExpectRead(StrToCSTICMS, u"41REP", cstRep41, true);
    ExpectRead(StrToCSTICMS, u"sn", cstICMSSN, true);
    // Neither a leading blank nor the code "01" is a valid ICMS code. Both give cstVazio with ok
    // false.
    ExpectRead(StrToCSTICMS, u" 00", cstVazio, false);
    ExpectRead(StrToCSTICMS, u"01", cstVazio, false);
    // Two values can write the same code: cstICMSOutraUF also writes "90". cst01 writes nothing.
    EXPECT_EQ(CSTICMSToStr(cstICMSOutraUF), u"90");
    EXPECT_EQ(CSTICMSToStr(cst01), u"");
}

TEST(CodeTables, ReadingsAtTheEdgesOfTheTables) {
    // Each failed read returns one fixed value with ok false, and ExpectRead's ok check separates
    // these cases from good reads.
    ExpectRead(StrTomotDesICMS, u"13", mdiTaxi, false);
    ExpectRead(StrTomotDesICMS, u"16", mdiOlimpiadaRio2016, true);
    ExpectRead(StrTomodBCST, u"7", dbisPrecoTabelado, false);
    ExpectRead(StrToCSOSNIcms, u"0", csosnVazio, false);
    ExpectRead(StrToOrig, u"00", oeNacional, false);
    ExpectRead(StrToCSTPIS, u"1", pis01, false);
    ExpectRead(StrToFormaPagamento, u"1", fpDinheiro, false);
    ExpectRead(StrTotpAto, u"8", taNenhum, false);
    ExpectRead(StrToTipoViaTransp, u"01", tvMaritima, false);
    // The lowercase letters "s" and "n" are accepted.
    ExpectRead(StrToIndEscala, u"s", ieRelevante, true);
    ExpectRead(StrToIndEscala, u"n", ieNaoRelevante, true);
    ExpectRead(StrToECFModRef, u"2b", ECFModRef2B, true);
    ExpectRead(StrToISSQNcSitTrib, u"r", ISSQNcSitTribRETIDA, true);
    // An empty environment code does not read. It gives taProducao with ok false.
    ExpectRead(StrToTpAmb, u"", taProducao, false);
    EXPECT_EQ(TpEmisToStr(teSVCSP), u"8");
    EXPECT_EQ(modBCSTToStr(static_cast<TDeterminacaoBaseIcmsST>(kOrdinalVazio)), u"");
    EXPECT_EQ(motDesICMSToStr(static_cast<TMotivoDesoneracaoICMS>(kOrdinalVazio)), u"");
}

TEST(IcmsGroupTexts, CsosnTagPositionAndIdentifier) {
    struct Row {
        TCSOSNIcms value;
        std::u16string_view tagPos, id;
    };
    // Several CSOSN values share a group: 103, 300 and 400 use the 102 tag and "10d", and 203 uses
    // 202's. The ordinals 11 and 255, outside the declared values, give empty texts, as csosnVazio
    // does.
    const Row rows[] = {
        {csosnVazio, u"", u""},      {csosn101, u"101", u"10c"}, {csosn102, u"102", u"10d"},
        {csosn103, u"102", u"10d"},  {csosn201, u"201", u"10e"}, {csosn202, u"202", u"10f"},
        {csosn203, u"202", u"10f"},  {csosn300, u"102", u"10d"}, {csosn400, u"102", u"10d"},
        {csosn500, u"500", u"10g"},  {csosn900, u"900", u"10h"}, {TCSOSNIcms(11), u"", u""},
        {TCSOSNIcms(255), u"", u""},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(CSOSNToStrTagPos(r.value), r.tagPos) << static_cast<int>(r.value);
        EXPECT_EQ(CSOSNToStrID(r.value), r.id) << static_cast<int>(r.value);
    }
}

TEST(IcmsGroupTexts, CstTagPosition) {
    // By ordinal of TCSTIcms.
    const std::u16string_view expected[] = {
        u"02", u"03", u"04", u"05",  u"06",  u"06",  u"", u"06", u"07", u"08",  u"09",
        u"10", u"11", u"12", u"10a", u"10a", u"10b", u"", u"",   u"",   u"10b", u"13",
        u"14", u"15", u"16", u"",    u"",    u"",    u"", u"",   u"",   u"",    u"",
    };
    // One entry for each ordinal from 0 to cst74. If cst74's ordinal changes, compilation fails
    // until this table is updated.
    static_assert(std::size(expected) == cst74 + 1);
    for (int o = 0; o <= cst74; ++o) {
        EXPECT_EQ(CSTICMSToStrTagPos(static_cast<TCSTIcms>(o)), expected[o]) << "ordinal " << o;
    }
}

TEST(ProcessOrigin, Description) {
    EXPECT_EQ(indProcToDescrStr(ipSEFAZ), u"SEFAZ");
    EXPECT_EQ(indProcToDescrStr(ipJusticaFederal), u"JUSTI\u00c7A FEDERAL");
    EXPECT_EQ(indProcToDescrStr(ipJusticaEstadual), u"JUSTI\u00c7A ESTADUAL");
    EXPECT_EQ(indProcToDescrStr(ipSecexRFB), u"SECEX / RFB");
    EXPECT_EQ(indProcToDescrStr(ipCONFAZ), u"CONFAZ");
    EXPECT_EQ(indProcToDescrStr(ipOutros), u"OUTROS");
}

}  // namespace
