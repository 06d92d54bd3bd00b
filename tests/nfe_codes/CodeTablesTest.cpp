// Every code table of the document, checked through its two named conversions against the codes
// the NF-e layout gives each value.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "nfeConversaoNFe.h"

namespace {

using namespace nfe;

// The expected result of one read: the value returned and what the ok flag must hold afterwards.
struct Read {
    int value;
    bool ok;
};

// Describes one enumeration's table so that a single set of parameterised tests can check every
// table. The vector position of each code is the value's ordinal.
struct TableCase {
    std::string name;
    std::function<std::u16string(int)> toStr;
    std::function<int(bool&, std::u16string_view)> strTo;
    // The code each declared value is written as, in declaration order ("" where it has none).
    std::vector<std::u16string> codes;
    // The value every unknown code reads as.
    int first;
    // What the empty text reads as.
    Read empty;
    // The ordinal 255 is written as the empty code.
    bool has255 = false;
    // Codes read as a value that is written with another code.
    std::map<std::u16string, int> readOnly = {};
    // Values that read back as another value.
    std::map<int, int> readsBackAs = {};
};

// GoogleTest calls this to print a failing parameter, so failures show the table's name instead of
// the raw bytes of the struct.
void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.name;
}

// Adapts enum-typed conversion functions to int-typed ones. Ints are cast to E before writing, and
// E is cast back to int after reading, so one TableCase type covers every enumeration.
template <typename E>
TableCase Table(std::string name, std::u16string (*toStr)(E),
                E (*strTo)(bool&, std::u16string_view), std::vector<std::u16string> codes, E first,
                Read empty, bool has255 = false) {
    return TableCase{
        std::move(name),
        [toStr](int t) { return toStr(static_cast<E>(t)); },
        [strTo](bool& ok, std::u16string_view s) { return static_cast<int>(strTo(ok, s)); },
        std::move(codes),
        first,
        empty,
        has255,
    };
}

// The false flag marks tables that do not list the empty text, so TheEmptyText expects ok to be
// cleared for them.
const Read kEmptyIsUnknown{-1, false};  // replaced by the first value below

// Codes repeat here: "90" appears three times and "10", "41" and "60" twice each. Only one value
// can read back from a repeated code, so readsBackAs records which one it is.
TableCase CSTIcmsCase() {
    auto c = Table("CSTICMS", CSTICMSToStr, StrToCSTICMS,
                   {u"00", u"10", u"20", u"30", u"40", u"41", u"45", u"50", u"51", u"60", u"70",
                    u"80", u"81", u"90", u"10", u"90", u"41", u"",   u"90", u"SN", u"60", u"02",
                    u"15", u"53", u"61", u"",   u"",   u"",   u"",   u"",   u"",   u"",   u""},
                   cstVazio, {cstVazio, true});
    // Codes that are read but never written: each maps to a value whose written code is its plain
    // form, such as "10" for "10part".
    c.readOnly = {{u"10part", cstPart10},
                  {u"90part", cstPart90},
                  {u"41rep", cstRep41},
                  {u"91", cstICMSOutraUF},
                  {u"60rep", cstRep60}};
    c.readsBackAs = {{cstPart10, cst10},
                     {cstPart90, cst90},
                     {cstRep41, cst41},
                     {cstICMSOutraUF, cst90},
                     {cstRep60, cst60}};
    // Every value from cst01 through cst74 is written with a code that reads back as cstVazio,
    // which is why the empty text is listed with ok set for this table.
    for (int o = cst01; o <= cst74; ++o) c.readsBackAs[o] = cstVazio;
    return c;
}

// CRT writes no value as the empty text, yet reads the empty text as crtRegimeNormal with ok set,
// so "" is entered as a read-only code.
TableCase CRTCase() {
    auto c = Table("CRT", CRTToStr, StrToCRT, {u"1", u"2", u"3"}, crtRegimeNormal,
                   {crtRegimeNormal, true});
    c.readOnly = {{u"", crtRegimeNormal}};
    return c;
}

// Each Table call gives the codes in declaration order, the fallback for unknown codes, and the
// reading of the empty text. The trailing true marks tables that pair 255 with "".
std::vector<TableCase> AllTables() {
    std::vector<TableCase> t{
        // Tax codes.
        Table("Orig", OrigToStr, StrToOrig,
              {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u""}, oeNacional,
              {oeVazio, true}),
        Table("CSOSNIcms", CSOSNIcmsToStr, StrToCSOSNIcms,
              {u"", u"101", u"102", u"103", u"201", u"202", u"203", u"300", u"400", u"500", u"900"},
              csosnVazio, {csosnVazio, true}),
        CSTIcmsCase(),
        Table("modBC", modBCToStr, StrTomodBC, {u"0", u"1", u"2", u"3", u""},
              dbiMargemValorAgregado, {dbiNenhum, true}),
        Table("modBCST", modBCSTToStr, StrTomodBCST, {u"0", u"1", u"2", u"3", u"4", u"5", u"6"},
              dbisPrecoTabelado, {kOrdinalVazio, true}, true),
        Table("motDesICMS", motDesICMSToStr, StrTomotDesICMS,
              {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10", u"11", u"12", u"16",
               u"90"},
              mdiTaxi, {kOrdinalVazio, true}, true),
        Table("motRedAdRem", motRedAdRemToStr, StrTomotRedAdRem, {u"1", u"9"}, motTranspColetivo,
              kEmptyIsUnknown),
        Table("CSTIPI", CSTIPIToStr, StrToCSTIPI,
              {u"00", u"49", u"50", u"99", u"01", u"02", u"03", u"04", u"05", u"51", u"52", u"53",
               u"54", u"55"},
              ipi00, kEmptyIsUnknown),
        Table("CSTPIS", CSTPISToStr, StrToCSTPIS,
              {u"01", u"02", u"03", u"04", u"05", u"06", u"07", u"08", u"09", u"49", u"50",
               u"51", u"52", u"53", u"54", u"55", u"56", u"60", u"61", u"62", u"63", u"64",
               u"65", u"66", u"67", u"70", u"71", u"72", u"73", u"74", u"75", u"98", u"99"},
              pis01, kEmptyIsUnknown),
        Table("CSTCOFINS", CSTCOFINSToStr, StrToCSTCOFINS,
              {u"01", u"02", u"03", u"04", u"05", u"06", u"07", u"08", u"09", u"49", u"50",
               u"51", u"52", u"53", u"54", u"55", u"56", u"60", u"61", u"62", u"63", u"64",
               u"65", u"66", u"67", u"70", u"71", u"72", u"73", u"74", u"75", u"98", u"99"},
              cof01, kEmptyIsUnknown),
        Table("indSomaPISST", indSomaPISSTToStr, StrToindSomaPISST, {u"", u"0", u"1"}, ispNenhum,
              {ispNenhum, true}),
        Table("indSomaCOFINSST", indSomaCOFINSSTToStr, StrToindSomaCOFINSST, {u"", u"0", u"1"},
              iscNenhum, {iscNenhum, true}),
        Table("ISSQNcSitTrib", ISSQNcSitTribToStr, StrToISSQNcSitTrib,
              {u"", u"N", u"R", u"S", u"I"}, ISSQNcSitTribVazio, {ISSQNcSitTribVazio, true}),
        Table("indISS", indISSToStr, StrToindISS, {u"1", u"2", u"3", u"4", u"5", u"6", u"7"},
              iiExigivel, kEmptyIsUnknown),
        Table("indIncentivo", indIncentivoToStr, StrToindIncentivo, {u"1", u"2"}, iiSim,
              kEmptyIsUnknown),
        Table("RegTribISSQN", RegTribISSQNToStr, StrToRegTribISSQN,
              {u"1", u"2", u"3", u"4", u"5", u"6", u"0"}, RTISSNenhum, kEmptyIsUnknown),
        // Identification and parties.
        Table("Indpag", IndpagToStr, StrToIndpag, {u"0", u"1", u"2", u""}, ipVista,
              {ipNenhum, true}),
        Table("TpNF", tpNFToStr, StrToTpNF, {u"0", u"1"}, tnEntrada, kEmptyIsUnknown),
        Table("DestinoOperacao", DestinoOperacaoToStr, StrToDestinoOperacao, {u"1", u"2", u"3"},
              doInterna, kEmptyIsUnknown),
        Table("TpImp", TpImpToStr, StrToTpImp, {u"0", u"1", u"2", u"3", u"4", u"5"}, tiSemGeracao,
              kEmptyIsUnknown),
        Table("TpEmis", TpEmisToStr, StrToTpEmis,
              {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"}, teNormal, kEmptyIsUnknown),
        Table("TpAmb", TpAmbToStr, StrToTpAmb, {u"1", u"2"}, taProducao, kEmptyIsUnknown),
        Table("FinNFe", FinNFeToStr, StrToFinNFe, {u"1", u"2", u"3", u"4"}, fnNormal,
              kEmptyIsUnknown),
        Table("ConsumidorFinal", ConsumidorFinalToStr, StrToConsumidorFinal, {u"0", u"1"}, cfNao,
              kEmptyIsUnknown),
        Table("PresencaComprador", PresencaCompradorToStr, StrToPresencaComprador,
              {u"0", u"1", u"2", u"3", u"4", u"5", u"9"}, pcNao, kEmptyIsUnknown),
        Table("IndIntermed", IndIntermedToStr, StrToIndIntermed, {u"", u"0", u"1"}, iiSemOperacao,
              {iiSemOperacao, true}),
        Table("procEmi", procEmiToStr, StrToprocEmi, {u"0", u"1", u"2", u"3"},
              peAplicativoContribuinte, kEmptyIsUnknown),
        Table("ECFModRef", ECFModRefToStr, StrToECFModRef, {u"", u"2B", u"2C", u"2D"},
              ECFModRefVazio, {ECFModRefVazio, true}),
        CRTCase(),
        Table("indIEDest", indIEDestToStr, StrToindIEDest, {u"1", u"2", u"9"}, inContribuinte,
              kEmptyIsUnknown),
        // Products.
        Table("IndEscala", IndEscalaToStr, StrToIndEscala, {u"S", u"N", u""}, ieRelevante,
              {ieNenhum, true}),
        Table("indTot", indTotToStr, StrToindTot, {u"1", u"0"}, itNaoSomaTotalNFe, kEmptyIsUnknown),
        Table("TipoViaTransp", TipoViaTranspToStr, StrToTipoViaTransp,
              {u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10", u"11", u"12", u"13"},
              tvMaritima, kEmptyIsUnknown),
        Table("TipoIntermedio", TipoIntermedioToStr, StrToTipoIntermedio, {u"1", u"2", u"3"},
              tiContaPropria, kEmptyIsUnknown),
        Table("tpOP", tpOPToStr, StrTotpOP, {u"1", u"2", u"3", u"0"}, toVendaConcessionaria,
              kEmptyIsUnknown),
        Table("condVeic", condVeicToStr, StrTocondVeic, {u"1", u"2", u"3"}, cvAcabado,
              kEmptyIsUnknown),
        Table("tpArma", tpArmaToStr, StrTotpArma, {u"0", u"1"}, taUsoPermitido, kEmptyIsUnknown),
        Table("indImport", indImportToStr, StrToindImport, {u"0", u"1"}, iiNacional,
              kEmptyIsUnknown),
        Table("TIndicadorEx", TIndicadorExToStr, StrToTIndicadorEx, {u"", u"1", u"0"}, tieNenhum,
              {tieNenhum, true}),
        // Transport and payment.
        Table("modFrete", modFreteToStr, StrTomodFrete, {u"0", u"1", u"2", u"3", u"4", u"9"},
              mfContaEmitente, kEmptyIsUnknown),
        Table("FormaPagamento", FormaPagamentoToStr, StrToFormaPagamento,
              {u"01", u"02", u"03", u"04", u"05", u"10", u"11", u"12", u"13", u"14", u"15", u"16",
               u"17", u"18", u"19", u"90", u"98", u"99"},
              fpDinheiro, kEmptyIsUnknown),
        Table("tpIntegra", tpIntegraToStr, StrTotpIntegra, {u"", u"1", u"2"}, tiNaoInformado,
              {tiNaoInformado, true}),
        Table("BandeiraCartao", BandeiraCartaoToStr, StrToBandeiraCartao,
              {u"01", u"02", u"03", u"04", u"05", u"06", u"07", u"08", u"09", u"10",
               u"11", u"12", u"13", u"14", u"15", u"16", u"17", u"18", u"19", u"20",
               u"21", u"22", u"23", u"24", u"25", u"26", u"27", u"99"},
              bcVisa, {kOrdinalVazio, true}, true),
        // Additional information.
        Table("indProc", indProcToStr, StrToindProc, {u"0", u"1", u"2", u"3", u"4", u"9"}, ipSEFAZ,
              kEmptyIsUnknown),
        Table("tpAto", tpAtoToStr, StrTotpAto, {u"", u"08", u"10", u"12", u"14", u"15"}, taNenhum,
              {taNenhum, true}),
    };
    // Where the empty text is unknown, its expected reading becomes the table's first value, in
    // line with AnUnknownCodeReadsAsTheFirstValue.
    for (auto& c : t) {
        if (!c.empty.ok) c.empty.value = c.first;
    }
    return t;
}

// Declared values, and the ordinal 255 where its table carries it.
std::vector<int> Values(const TableCase& c) {
    std::vector<int> v;
    // Declared values are taken as the ordinals 0 to codes.size()-1, the same positions that index
    // codes.
    for (int o = 0; o < static_cast<int>(c.codes.size()); ++o) v.push_back(o);
    if (c.has255) v.push_back(kOrdinalVazio);
    return v;
}

// Every code the table lists, written or only read.
std::vector<std::u16string> ListedCodes(const TableCase& c) {
    // Starts from the written codes, then adds the empty code for 255 and every read-only code.
    std::vector<std::u16string> codes = c.codes;
    if (c.has255) codes.push_back(u"");
    for (const auto& [code, value] : c.readOnly) codes.push_back(code);
    // Sorting puts equal codes next to each other, so unique then drops the repeats (such as the
    // three "90"s of CSTICMS) and each code is tested once.
    std::ranges::sort(codes);
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

// Rebuilds the whole listed set on each call. It is used to skip variants that are themselves real
// codes of the table.
bool IsListed(const TableCase& c, const std::u16string& code) {
    return std::ranges::count(ListedCodes(c), code) > 0;
}

// Changes only ASCII letters and leaves digits, blanks and other characters as they are. This
// gives the all-upper and all-lower forms of a code.
std::u16string Ascii(std::u16string s, bool upper) {
    for (auto& ch : s) {
        if (upper && ch >= u'a' && ch <= u'z') ch = ch - u'a' + u'A';
        if (!upper && ch >= u'A' && ch <= u'Z') ch = ch - u'A' + u'a';
    }
    return s;
}

// Narrows each UTF-16 unit to char for failure messages, which is enough for the ASCII codes these
// tables hold.
std::string Show(const std::u16string& s) {
    return std::string(s.begin(), s.end());
}

// Runs each TEST_P once for every TableCase returned by AllTables.
class CodeTables : public testing::TestWithParam<TableCase> {};

TEST_P(CodeTables, EachValueIsWrittenAsItsCode) {
    const auto& c = GetParam();
    for (int o = 0; o < static_cast<int>(c.codes.size()); ++o) {
        // Ordinal o must be written as codes[o], including "" for values that have no code of
        // their own.
        EXPECT_EQ(c.toStr(o), c.codes[o]) << "ordinal " << o;
    }
    // 255 lies outside the declared ordinals, so it is checked separately where the table pairs it
    // with "".
    if (c.has255) {
        EXPECT_EQ(c.toStr(kOrdinalVazio), u"");
    }
}

TEST_P(CodeTables, AValueWithoutAPairIsWrittenAsTheEmptyText) {
    const auto& c = GetParam();
    // codes.size() is one past the last declared ordinal, so no pair holds it. kOrdinalVazio must
    // also give "", both where it is paired with "" and where it has no pair.
    EXPECT_EQ(c.toStr(static_cast<int>(c.codes.size())), u"");
    EXPECT_EQ(c.toStr(kOrdinalVazio), u"");
}

TEST_P(CodeTables, EachValueReadsBackFromItsCode) {
    const auto& c = GetParam();
    for (int v : Values(c)) {
        const auto it = c.readsBackAs.find(v);
        // By default a value must come back as itself. readsBackAs names the other value for
        // shared codes and for values written as the empty code.
        const int expected = it == c.readsBackAs.end() ? v : it->second;
        bool ok = false;
        // Reading must also set ok, so every code a value is written with has to be listed in the
        // table.
        EXPECT_EQ(c.strTo(ok, c.toStr(v)), expected) << "ordinal " << v;
        EXPECT_TRUE(ok) << "ordinal " << v;
    }
}

TEST_P(CodeTables, EachListedCodeIsWrittenBackAsTheCodeOfItsValue) {
    const auto& c = GetParam();
    for (const auto& code : ListedCodes(c)) {
        bool ok = false;
        const int value = c.strTo(ok, code);
        EXPECT_TRUE(ok) << Show(code);
        const auto readOnly = c.readOnly.find(code);
        // A plain listed code must survive a read followed by a write. A read-only code instead
        // reads as its mapped value, and that value is written with its declared code,
        // codes[value].
        if (readOnly == c.readOnly.end()) {
            EXPECT_EQ(c.toStr(value), code) << Show(code);
        } else {
            EXPECT_EQ(value, readOnly->second) << Show(code);
            EXPECT_EQ(c.toStr(value), c.codes[value]) << Show(code);
        }
    }
}

TEST_P(CodeTables, TheEmptyText) {
    const auto& c = GetParam();
    // ok starts as the opposite of the expected flag, so the check proves that strTo writes ok in
    // both directions.
    bool ok = !c.empty.ok;
    EXPECT_EQ(c.strTo(ok, u""), c.empty.value);
    EXPECT_EQ(ok, c.empty.ok);
}

TEST_P(CodeTables, AnUnknownCodeReadsAsTheFirstValue) {
    const auto& c = GetParam();
    // These texts appear in no table. ok starts true so that clearing it can be seen.
    for (std::u16string code : {u"#", u"X9", u"100", u"-1"}) {
        bool ok = true;
        EXPECT_EQ(c.strTo(ok, code), c.first) << Show(code);
        EXPECT_FALSE(ok) << Show(code);
    }
}

TEST_P(CodeTables, LetterCaseIsIgnored) {
    const auto& c = GetParam();
    for (const auto& code : ListedCodes(c)) {
        bool ok = false;
        const int value = c.strTo(ok, code);
        // Both case forms must read as the same value as the listed spelling, with ok set after
        // each read.
        for (bool upper : {true, false}) {
            EXPECT_EQ(c.strTo(ok, Ascii(code, upper)), value) << Show(code);
            EXPECT_TRUE(ok) << Show(code);
        }
    }
}

TEST_P(CodeTables, LeadingZerosAndBlanksArePartOfACode) {
    const auto& c = GetParam();
    for (const auto& code : ListedCodes(c)) {
        if (code.empty()) continue;
        // A "0" prefixed, or a blank or tab before or after, must turn a listed code into an
        // unknown one, since strTo neither trims nor parses numbers.
        std::vector<std::u16string> variants{u"0" + code, u" " + code, code + u" ", u"\t" + code};
        // Dropping a leading zero ("02" to "2") must likewise make the code unknown.
        if (code.size() > 1 && code.front() == u'0') variants.push_back(code.substr(1));
        for (const auto& variant : variants) {
            // A variant that is itself listed reads as its own value, so it is not expected to
            // fall back.
            if (IsListed(c, variant)) continue;
            bool ok = true;
            EXPECT_EQ(c.strTo(ok, variant), c.first) << '"' << Show(variant) << '"';
            EXPECT_FALSE(ok) << '"' << Show(variant) << '"';
        }
    }
}

// The name lambda makes each table's name the test-name suffix. GoogleTest requires these suffixes
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllTables, CodeTables, testing::ValuesIn(AllTables()),
                         [](const testing::TestParamInfo<TableCase>& info) {
                             return info.param.name;
                         });

}  // namespace
