/*
 * Tests how TLeitor reads one field out of its current group: tag lookup, switching groups, and
 * turning tag content into a typed rtl::Variant for text, integer, decimal, date and time types,
 * plus the CNPJ or CPF choice and attribute reads. Read builds a one-tag group and calls rCampo,
 * so most cases are just content and expected value. The decimal suite runs once per separator by
 * changing the global rtl::FormatSettings, which TearDown sets back to a comma. Failing
 * conversions are checked by their exact messages.
 */
#include <gtest/gtest.h>

#include "DecimalSeparatorName.h"
#include "nfeLeitor.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"
#include "rtl/Text.h"
#include "support/ErrorMessage.h"

namespace {

using nfe::TLeitor;
using Kind = rtl::Variant::Kind;

// Reads one field from a group holding only that tag's content.
rtl::Variant Read(nfe::TTipoCampo tipo, std::u16string_view content, bool floatIsInt = false) {
    // A new reader for each call, so FloatIsIntString and the group never carry over from one case
    // to the next.
    TLeitor l;
    l.FloatIsIntString = floatIsInt;
    l.SetGrupo(u"<g><v>" + std::u16string(content) + u"</v></g>");
    return l.rCampo(tipo, u"v");
}

// Tag names are trimmed and matched regardless of case, content is trimmed at its ends, a missing
// tag gives empty text, and the group's own tag gives its inner markup as written.
TEST(LeitorCampo, TagSearchIgnoresCaseContentKeepsIt) {
    TLeitor l;
    l.SetGrupo(u"<emit><CNPJ>123</CNPJ><XNOME> Empresa Ltda </XNOME><vol q=\"1\"> 5 </vol></emit>");
    for (const auto tag : {u"xNome", u"XNOME", u"xnome", u" xNome "})
        EXPECT_EQ(l.rCampo(nfe::tcStr, tag).AsString(), u"Empresa Ltda");
    EXPECT_EQ(l.rCampo(nfe::tcStr, u"vol").AsString(), u"5");  // start tag with attributes
    EXPECT_EQ(l.rCampo(nfe::tcStr, u"absent").AsString(), u"");
    EXPECT_EQ(l.rCampo(nfe::tcStr, u"emit").AsString(),
              u"<CNPJ>123</CNPJ><XNOME> Empresa Ltda </XNOME><vol q=\"1\"> 5 </vol>");
}

// rCampo always searches the current group, which SetGrupo, rExtrai at level 1 and GroupRestore
// each replace; a failed rExtrai leaves an empty group, so the integer then reads as 0.
TEST(LeitorCampo, FollowsEveryChangeOfTheGroup) {
    TLeitor l;
    l.SetArquivo(u"<a><x>1</x></a><b><x>2</x></b>");
    l.SetGrupo(l.Arquivo());
    EXPECT_EQ(l.rCampo(nfe::tcInt, u"x").AsInteger(), 1);
    l.rExtrai(1, u"b");
    EXPECT_EQ(l.rCampo(nfe::tcInt, u"x").AsInteger(), 2);
    l.SetGrupo(u"<x>3</x>");
    EXPECT_EQ(l.rCampo(nfe::tcInt, u"x").AsInteger(), 3);
    // Saves the group "<x>3</x>" so that GroupRestore can bring it back after the extraction of
    // "a" replaces it.
    l.GroupStore();
    l.rExtrai(1, u"a");
    EXPECT_EQ(l.rCampo(nfe::tcInt, u"x").AsInteger(), 1);
    l.GroupRestore();
    EXPECT_EQ(l.rCampo(nfe::tcInt, u"x").AsInteger(), 3);
    l.rExtrai(1, u"none");
    EXPECT_EQ(l.rCampo(nfe::tcInt, u"x").AsInteger(), 0);
}

// The third argument is a stop tag: when it comes before the sought tag, the field reads as
// absent, while a stop tag that is missing or comes only after has no effect.
TEST(LeitorCampo, StopTagMakesALaterTagAbsent) {
    TLeitor l;
    l.SetGrupo(u"<a><b><x>1</x></b><x>2</x></a>");
    EXPECT_EQ(l.rCampo(nfe::tcStr, u"x", u"b").AsString(), u"");
    EXPECT_EQ(l.rCampo(nfe::tcStr, u"x", u"c").AsString(), u"1");  // absent stop tag
    l.SetGrupo(u"<a><x>1</x><b/></a>");
    EXPECT_EQ(l.rCampo(nfe::tcStr, u"x", u"B").AsString(), u"1");
}

// tcStr decodes entity and character references and strips a CDATA wrapper without decoding inside
// it; tcEsp leaves references as written; an empty field is still of Text kind.
TEST(LeitorCampo, TextTypes) {
    EXPECT_EQ(Read(nfe::tcStr, u"a &amp; b &#xE7;").AsString(), u"a & b ç");
    EXPECT_EQ(Read(nfe::tcEsp, u"a &amp; b").AsString(), u"a &amp; b");
    EXPECT_EQ(Read(nfe::tcStr, u"<![CDATA[x&amp;y]]>").AsString(), u"x&amp;y");
    EXPECT_EQ(Read(nfe::tcStr, u"").Type(), Kind::Text);
}

// Integer types drop every non-digit, so "-5" gives 5 and "12a3" 123; a value too large for the
// type gives 0, with 2147483647 the largest kept; an empty tcInt64 field comes back as Integer
// kind.
TEST(LeitorCampo, IntegerTypesKeepOnlyDigits) {
    struct Case {
        std::u16string content;
        int value;
    };
    const Case cases[] = {
        {u"000123", 123},  {u"12a3", 123},       {u"-5", 5},    {u"", 0},
        {u"abc", 0},       {u"123456789012", 0}, {u" 42 ", 42}, {u"2147483647", 2147483647},
        {u"2147483648", 0}};
    for (const auto& c : cases) {
        const rtl::Variant v = Read(nfe::tcInt, c.content);
        EXPECT_EQ(v.Type(), Kind::Integer);
        EXPECT_EQ(v.AsInteger(), c.value) << rtl::Utf16ToUtf8(c.content);
    }
    EXPECT_EQ(Read(nfe::tcInt64, u"123456789012").AsInt64(), 123456789012);
    EXPECT_EQ(Read(nfe::tcInt64, u"123456789012").Type(), Kind::Int64);
    EXPECT_EQ(Read(nfe::tcInt64, u"99999999999999999999").AsInt64(), 0);
    EXPECT_EQ(Read(nfe::tcInt64, u"").Type(), Kind::Integer);
}

class LeitorDecimal : public ::testing::TestWithParam<char16_t> {
  protected:
    // The separator is global state, so each instance sets it and TearDown restores the comma for
    // the tests that follow.
    void SetUp() override { rtl::FormatSettings.DecimalSeparator = GetParam(); }
    void TearDown() override { rtl::FormatSettings.DecimalSeparator = u','; }
};

// Whatever the setting, both '.' and ',' are read as the decimal mark, and every decimal type
// gives a Double.
TEST_P(LeitorDecimal, DecimalTypesAcceptEitherSeparator) {
    struct Case {
        std::u16string content;
        double value;
    };
    const Case cases[] = {
        {u"1234.56", 1234.56}, {u"1234,56", 1234.56}, {u"", 0}, {u"abc", 0}, {u"0.0001", 0.0001}};
    for (const auto tipo : {nfe::tcDe2, nfe::tcDe3, nfe::tcDe4, nfe::tcDe5, nfe::tcDe6, nfe::tcDe7,
                            nfe::tcDe8, nfe::tcDe10})
        for (const auto& c : cases) {
            const rtl::Variant v = Read(tipo, c.content);
            EXPECT_EQ(v.Type(), Kind::Double);
            EXPECT_DOUBLE_EQ(v.AsDouble(), c.value) << rtl::Utf16ToUtf8(c.content);
        }
    // The content is not cut to two places: 1234.56786 times 10000 rounds to the raw value
    // 12345679.
    EXPECT_EQ(Read(nfe::tcDe2, u"1234.56786").AsCurrency().Raw(), 12345679);
}

// With FloatIsIntString the content is an integer whose last digits are the type's decimal places:
// "12345678" is 123456.78 as tcDe2 and 0.0012345678 as tcDe10; empty gives 0, and a separator in
// the content raises EConvertError.
TEST_P(LeitorDecimal, ImpliedDecimalsWithFloatIsIntString) {
    struct Case {
        nfe::TTipoCampo tipo;
        double value;
    };
    const Case cases[] = {{nfe::tcDe2, 123456.78},  {nfe::tcDe3, 12345.678},
                          {nfe::tcDe4, 1234.5678},  {nfe::tcDe5, 123.45678},
                          {nfe::tcDe6, 12.345678},  {nfe::tcDe7, 1.2345678},
                          {nfe::tcDe8, 0.12345678}, {nfe::tcDe10, 0.0012345678}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Read(c.tipo, u"12345678", true).AsDouble(), c.value) << int(c.tipo);
    EXPECT_EQ(Read(nfe::tcDe2, u"", true).AsDouble(), 0);
    EXPECT_THROW(Read(nfe::tcDe2, u"1.5", true), rtl::EConvertError);
    EXPECT_THROW(Read(nfe::tcDe2, u"1,5", true), rtl::EConvertError);
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, LeitorDecimal, ::testing::Values(u',', u'.'),
                         DecimalSeparatorName);

// tcDatHor takes an ISO date or day/month/year followed by a space, a "T" or nothing; a zone
// suffix and fractional seconds are dropped, and missing or non-numeric seconds count as zero.
TEST(LeitorCampo, DateAndTimeLayouts) {
    const double date = rtl::EncodeDate(2024, 6, 30);
    const double time = rtl::EncodeTime(10, 15, 20, 0);
    struct Case {
        nfe::TTipoCampo tipo;
        std::u16string content;
        double value;
    };
    const Case cases[] = {
        {nfe::tcDat, u"2024-06-30", date},
        {nfe::tcDatHor, u"2024-06-30T10:15:20-03:00", date + time},
        {nfe::tcDatHor, u"2024-06-30T10:15:20.123Z", date + time},
        {nfe::tcDatHor, u"30/06/2024 10:15:20", date + time},
        {nfe::tcDatHor, u"30/06/2024T10:15:20", date + time},
        {nfe::tcDatHor, u"30/06/202410:15:20", date + time},
        {nfe::tcDatHor, u"2024-06-30T10:15", date + rtl::EncodeTime(10, 15, 0, 0)},
        {nfe::tcDatHor, u"2024-06-30T10:15:xx", date + rtl::EncodeTime(10, 15, 0, 0)},
        {nfe::tcHor, u"10:15:20", time},
        {nfe::tcDatCFe, u"20240630", date},
        {nfe::tcHorCFe, u"101520", time},
        {nfe::tcDatVcto, u"30/06/2024", date},
        {nfe::tcDatHorCFe, u"20240630101520", date + time},
        {nfe::tcDatBol, u"30062024", date},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Read(c.tipo, c.content).AsDateTime(), c.value)
            << int(c.tipo) << " " << rtl::Utf16ToUtf8(c.content);
    // An empty date or time field of any of these types comes back as Integer 0 rather than a
    // date.
    for (const auto tipo : {nfe::tcDat, nfe::tcDatHor, nfe::tcHor, nfe::tcDatCFe, nfe::tcHorCFe,
                            nfe::tcDatVcto, nfe::tcDatHorCFe, nfe::tcDatBol}) {
        const rtl::Variant empty = Read(tipo, u"");
        EXPECT_EQ(empty.Type(), Kind::Integer);
        EXPECT_EQ(empty.AsDateTime(), 0);
    }
}

// Errors come from encoding an impossible date or time or from converting one piece to an integer;
// "30/06/2024" as tcDat reads "/2" where it expects the month, and for tcDatHor the date is
// encoded first, so a bad date wins over a bad hour.
TEST(LeitorCampo, DateAndTimeErrors) {
    struct Case {
        nfe::TTipoCampo tipo;
        std::u16string content;
        std::string message;
    };
    const std::string date = "Invalid argument to date encode";
    const std::string time = "Invalid argument to time encode";
    const Case cases[] = {
        {nfe::tcDat, u"2024-02-30", date},
        {nfe::tcDat, u"2023-02-29", date},
        {nfe::tcDat, u"2024-13-01", date},
        {nfe::tcDat, u"2024-04-31", date},
        {nfe::tcDat, u"30/06/2024", "'/2' is not a valid integer value"},
        {nfe::tcDat, u"2024-1x-3y", "'3y' is not a valid integer value"},  // day before month
        {nfe::tcDat, u"2024", "'' is not a valid integer value"},
        {nfe::tcDatHor, u"2024-06-30", "'' is not a valid integer value"},
        {nfe::tcDatHor, u"2024-06-30T24:00:00", time},
        {nfe::tcDatHor, u"2024-06-30T10:60:00", time},
        {nfe::tcDatHor, u"2024-02-30T1x:00", date},  // the date is encoded before the time
        {nfe::tcDatHor, u"2024-06-30T1x:2y", "'2y' is not a valid integer value"},
        {nfe::tcDatHor, u"31/04/2024 25:00:00", date},
        {nfe::tcDatHor, u"3x/06/2024 1y:00:00", "'3x' is not a valid integer value"},
        {nfe::tcDatHorCFe, u"2024023010xx20", date},
        {nfe::tcDatHorCFe, u"2024063010xx2y", "'2y' is not a valid integer value"},
        {nfe::tcDatHorCFe, u"2024063y106000", "'3y' is not a valid integer value"},
        {nfe::tcHor, u"10:15:61", time},
        {nfe::tcHor, u"10:15", "'' is not a valid integer value"},
        {nfe::tcDatVcto, u"2024-06-30", "'4-' is not a valid integer value"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MessageOf([&] { Read(c.tipo, c.content); }), c.message)
            << int(c.tipo) << " " << rtl::Utf16ToUtf8(c.content);
}

// These types have no reading: rCampo raises with the tag name upper-cased and the content
// appended, even for an absent tag, whose content is then empty.
TEST(LeitorCampo, TypesWithoutAReadingAlwaysRaise) {
    TLeitor l;
    l.SetGrupo(u"<g><vBC>12</vBC></g>");
    for (const auto tipo : {nfe::tcBoolStr, nfe::tcStrOrig, nfe::tcNumStr, nfe::tcDe1}) {
        EXPECT_EQ(MessageOf([&] { l.rCampo(tipo, u"vBC"); }),
                  "Tag <VBC> com conteúdo inválido. 12");
        EXPECT_EQ(MessageOf([&] { l.rCampo(tipo, u"absent"); }),
                  "Tag <ABSENT> com conteúdo inválido. ");
    }
}

// A non-blank CNPJ wins; a blank CNPJ falls back to CPF, and with neither the result is empty. One
// reader serves every case, SetGrupo replacing the group each time.
TEST(LeitorCampo, CnpjOrCpf) {
    struct Case {
        std::u16string group, document;
    };
    const Case cases[] = {
        {u"<d><CPF>111</CPF></d>", u"111"},
        {u"<d><CNPJ> </CNPJ><CPF>111</CPF></d>", u"111"},
        {u"<d><CNPJ>222</CNPJ><CPF>111</CPF></d>", u"222"},
        {u"<d></d>", u""},
    };
    TLeitor l;
    for (const auto& c : cases) {
        l.SetGrupo(c.group);
        EXPECT_EQ(l.rCampoCNPJCPF(), c.document) << rtl::Utf16ToUtf8(c.group);
    }
}

// rAtributo searches from the given tag, or from the group start when the tag is empty or absent,
// takes the first place the name occurs, case-sensitive and without word boundaries, allows spaces
// before "=", reads up to the matching quote of either kind, then trims and decodes the value;
// unquoted or unclosed values and a blank name give empty text.
TEST(LeitorAtributo, QuotesSearchFromTheTagAndSpacing) {
    struct Case {
        std::u16string group, attribute, tag, value;
    };
    const std::u16string proc =
        u"<nfeProc><x Id=\"wrong\"/><NFe><infNFe versao =\"4.00\" Id=\"NFe35\"></infNFe></NFe>"
        u"</nfeProc>";
    const Case cases[] = {
        {proc, u"Id=", u"infNFe", u"NFe35"},
        {proc, u"Id=", u"", u"wrong"},
        {proc, u"Id=", u"absentTag", u"wrong"},
        {proc, u"versao", u"", u"4.00"},  // found with a space before "="
        {u"<a versao=\"3.10\">", u"versao", u"", u"3.10"},
        {u"<a dia='5'>", u"dia", u"", u"5"},
        {u"<a x='say \"hi\"'>", u"x=", u"", u"say \"hi\""},
        {u"<a x=\"it's\">", u"x=", u"", u"it's"},
        {u"<a x=\" a &amp; b \">", u"x=", u"", u"a & b"},
        {u"<a Id=\"\">", u"Id=", u"", u""},
        {u"<a Id=5>", u"Id=", u"", u""},
        {u"<a Id=\"5>", u"Id=", u"", u""},               // no closing quote
        {u"<a Id=\"5\">", u"id=", u"", u""},             // case-sensitive
        {u"<a xId=\"1\" Id=\"2\">", u"Id=", u"", u"1"},  // no word boundaries
        {u"<a Id=\"5\">", u"  ", u"", u""},
        {u"<a/>", u"Id=", u"a", u""},
    };
    TLeitor l;
    for (const auto& c : cases) {
        l.SetGrupo(c.group);
        const rtl::Variant v = l.rAtributo(c.attribute, c.tag);
        EXPECT_EQ(v.Type(), Kind::Text);
        EXPECT_EQ(v.AsString(), c.value)
            << rtl::Utf16ToUtf8(c.group) << " " << rtl::Utf16ToUtf8(c.attribute);
    }
}

}  // namespace
