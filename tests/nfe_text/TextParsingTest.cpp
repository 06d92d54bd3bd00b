/*
 * Checks the nfe text helpers against fixed cases. It covers entity decoding and encoding in
 * ParseText, field decoding with CDATA and hexadecimal references in ReverterFiltroTextoXML,
 * hex-to-byte conversion, decimal parsing under both separators, and small search helpers.
 * NumberTest sets the global rtl::FormatSettings.DecimalSeparator before each case and puts the
 * comma back afterwards. The last test checks StringToFloatDef against StringToFloat on random
 * texts built from number-like pieces.
 */
#include <gtest/gtest.h>

#include <random>

#include "DecimalSeparatorName.h"
#include "DecimalSeparatorName.h"
#include "TextParsing.h"
#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"
#include "rtl/Text.h"

namespace {

// Used only so that gtest failure messages can print the UTF-16 test text.
std::string Utf8(std::u16string_view text) {
    return rtl::Utf16ToUtf8(text);
}

// With the second argument true, each table row replaces across the whole text in one pass. A
// later row can decode what an earlier row produced ("&amp;lt;" gives "<"), but a row never
// rereads its own output ("&amp;amp;" gives "&amp;"). Upper-case names, hexadecimal references and
// a missing semicolon are not in the table and stay as written.
TEST(ParseText, DecodesEntitiesInTableOrder) {
    struct Case {
        std::string text;
        std::u16string decoded;
    };
    const Case cases[] = {
        {"AT&amp;T", u"AT&T"},
        {"&amp;lt;", u"<"},       // row 1 makes "&lt;", row 2 decodes it
        {"&amp;amp;", u"&amp;"},  // one pass per row
        {"&amp;ccedil;&amp;apos;", u"ç'"},
        {"&lt;a&gt; &quot;x&quot; &#39;y&#39; &#45;", u"<a> \"x\" 'y' -"},
        {"&aacute;&Aacute;&acirc;&Acirc;&atilde;&Atilde;&agrave;&Agrave;", u"áÁâÂãÃàÀ"},
        {"&eacute;&Eacute;&ecirc;&Ecirc;&iacute;&Iacute;", u"éÉêÊíÍ"},
        {"&oacute;&Oacute;&otilde;&Otilde;&ocirc;&Ocirc;", u"óÓõÕôÔ"},
        {"&uacute;&Uacute;&uuml;&Uuml;&ccedil;&Ccedil;&apos;", u"úÚüÜçÇ'"},
        {"&AMP; &#x41; &nbsp; &amp", u"&AMP; &#x41; &nbsp; &amp"},  // stay as written
        {"", u""},
    };
    for (const auto& c : cases) EXPECT_EQ(nfe::ParseText(c.text, true, false), c.decoded) << c.text;
}

// With the third argument true, each decoded non-ASCII character comes out as its UTF-8 bytes, one
// byte per char16_t ("ç" becomes U+00C3 U+00A7). Raw UTF-8 bytes in the input also pass through
// one per unit. With it false, the raw byte 0xE7 widens to "ç".
TEST(ParseText, Utf8ResultIsCarriedOneCharacterPerByte) {
    EXPECT_EQ(nfe::ParseText("a&ccedil;&atilde;o", true, false), u"ação");
    EXPECT_EQ(nfe::ParseText("a&ccedil;&atilde;o", true, true), u"a\u00C3\u00A7\u00C3\u00A3o");
    EXPECT_EQ(nfe::ParseText("a\xC3\xA7 &amp;", true, true), u"a\u00C3\u00A7 &");
    EXPECT_EQ(nfe::ParseText("a\xE7", true, false), u"aç");
}

// With the second argument false, <, >, &, the double quote and the apostrophe are encoded. An
// existing entity is encoded again, so "&amp;" becomes "&amp;amp;".
TEST(ParseText, EncodesTheFiveCharacters) {
    EXPECT_EQ(nfe::ParseText("a<b & 'c'", false, true), u"a&lt;b &amp; &#39;c&#39;");
    EXPECT_EQ(nfe::ParseText("\"&amp;\"\xE7>", false, false), u"&quot;&amp;amp;&quot;ç&gt;");
}

// The text is trimmed, and only &lt; &gt; &quot; &amp; and &#39; are decoded. Each "&#x" reference
// is then read as pairs of hex digits up to the semicolon or the end: "&#x4142;" gives "AB" and
// "&#x414;" gives "A". Text that is not hexadecimal ("ZZ", "4G") stays as written.
TEST(ReverterFiltroTextoXML, DecodesFieldContent) {
    struct Case {
        std::u16string text, decoded;
    };
    const Case cases[] = {
        {u" &lt;x&gt; ", u"<x>"},
        {u"&quot;a&quot; &amp; &#39;b&#39;", u"\"a\" & 'b'"},
        {u"&apos;&#45;", u"&apos;&#45;"},  // not field entities
        {u"&#x;", u""},
        {u"&#xZZ;", u"ZZ"},  // not hexadecimal: the digits stay as text
        {u"&#x414;", u"A"},  // a trailing odd digit is dropped
        {u"a&#x41", u"aA"},  // no semicolon: through the end
        {u"&#xE7;", u"ç"},   // a byte of the code page, not a code point
        {u"&#x41;&#x42;", u"AB"},
        {u"&#x4142;", u"AB"},
        {u"x&#x41;y&#x41;z", u"xAyAz"},
        {u"&amp;#x41;", u"A"},  // entities first, then references
        {u"&#x 41;", u"A"},
        {u"&#x4G;", u"4G"},
        {u"\t plain \r\n", u"plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nfe::ReverterFiltroTextoXML(c.text), c.decoded) << Utf8(c.text);
}

// The cases show that the first opening marker and the first closing marker are removed wherever
// they stand, and the text is trimmed. Nothing in the text is decoded, not even "&amp;" or
// "&#x41;".
TEST(ReverterFiltroTextoXML, CdataIsNotDecoded) {
    EXPECT_EQ(nfe::ReverterFiltroTextoXML(u"<![CDATA[a &amp; b]]>"), u"a &amp; b");
    EXPECT_EQ(nfe::ReverterFiltroTextoXML(u"<![CDATA[x]]> and <![CDATA[y]]>"),
              u"x and <![CDATA[y]]>");
    EXPECT_EQ(nfe::ReverterFiltroTextoXML(u" ]]>a<![CDATA[&#x41; "), u"a&#x41;");
}

// Digits are read in pairs in either case, after trimming; a trailing odd digit is dropped, so a
// single digit gives no bytes.
TEST(HexToAscii, PairsOfDigitsToBytes) {
    struct Case {
        std::u16string hex;
        std::string bytes;
    };
    const Case cases[] = {{u"4142", "AB"}, {u" 41 ", "A"}, {u"414", "A"},
                          {u"", ""},       {u"4", ""},     {u"e7Ff", "\xE7\xFF"}};
    for (const auto& c : cases) {
        EXPECT_EQ(nfe::HexToAscii(c.hex), c.bytes) << Utf8(c.hex);
        // Presetting "old" shows that TryHexToAscii overwrites the output on success and empties
        // it on failure.
        std::string value = "old";
        EXPECT_TRUE(nfe::TryHexToAscii(c.hex, value));
        EXPECT_EQ(value, c.bytes);
    }
    // "4 1" fails because the inner space makes the pair "4 " non-hexadecimal.
    for (const std::u16string bad : {u"4 1", u"zz", u"41-1"}) {
        EXPECT_THROW(nfe::HexToAscii(bad), rtl::EConvertError) << Utf8(bad);
        std::string value = "old";
        EXPECT_FALSE(nfe::TryHexToAscii(bad, value));
        EXPECT_EQ(value, "");
    }
    try {
        nfe::HexToAscii(u"41zz");
        ADD_FAILURE();
    } catch (const rtl::EConvertError& e) {
        // The message quotes the failing pair, not the whole text.
        EXPECT_STREQ(e.what(), "'zz' is not a valid integer value");
    }
}

// Runs each test under both separators; TearDown puts back the comma that the other tests assume.
class NumberTest : public ::testing::TestWithParam<char16_t> {
  protected:
    void SetUp() override { rtl::FormatSettings.DecimalSeparator = GetParam(); }
    void TearDown() override { rtl::FormatSettings.DecimalSeparator = u','; }
};

// The last '.' or ',' is the decimal point and earlier ones are dropped, whatever the locale
// separator. "1.2.3" gives 12.3, "1,234.56" gives 1234.56, and surrounding spaces are trimmed.
// Where StringToFloat raises, StringToFloatDef returns its default.
TEST_P(NumberTest, StringToFloatTakesTheLastSeparatorAsDecimal) {
    struct Case {
        std::u16string text;
        double value;
    };
    const Case cases[] = {
        {u" 10,50 ", 10.5}, {u"1.234,56", 1234.56}, {u"1,234.56", 1234.56}, {u"1234.56", 1234.56},
        {u"1.234", 1.234},  {u"1,5", 1.5},          {u"1.2.3", 12.3},       {u"-0,25", -0.25},
        {u"7", 7},          {u".5", 0.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(nfe::StringToFloat(c.text), c.value) << Utf8(c.text);
    for (const std::u16string bad : {u"", u"abc", u"1,2,x", u"1 2"}) {
        EXPECT_THROW(nfe::StringToFloat(bad), rtl::EConvertError) << Utf8(bad);
        EXPECT_EQ(nfe::StringToFloatDef(bad, 7), 7) << Utf8(bad);
    }
    EXPECT_DOUBLE_EQ(nfe::StringToFloatDef(u"2,5", 7), 2.5);
}

// The integer text is divided by 10 to the power of decimals: "12345" with 2 gives 123.45, and
// empty text gives 0.
TEST_P(NumberTest, StringDecimalToFloatPlacesImpliedDecimals) {
    struct Case {
        std::u16string text;
        short decimals;
        double value;
    };
    const Case cases[] = {{u"12345", 2, 123.45}, {u"5", 2, 0.05}, {u"", 2, 0},
                          {u"-123", 2, -1.23},   {u"7", 0, 7},    {u"1", 10, 1e-10},
                          {u"12345", 4, 1.2345}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(nfe::StringDecimalToFloat(c.text, c.decimals), c.value) << Utf8(c.text);
    // A separator in the text is refused with the floating-point message, whichever separator is
    // current.
    const std::u16string withSeparator = std::u16string(u"12") + GetParam() + u"5";
    try {
        nfe::StringDecimalToFloat(withSeparator, 2);
        ADD_FAILURE();
    } catch (const rtl::EConvertError& e) {
        EXPECT_NE(std::string(e.what()).find("is not a valid floating point value"),
                  std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, NumberTest, ::testing::Values(u',', u'.'),
                         DecimalSeparatorName);

// OnlyNumber keeps ASCII digits only. CountStr counts overlapping matches ("aaa" holds "aa" twice)
// and gives 0 for an empty pattern. RetornarPosEx takes a 1-based start and returns a 1-based
// position, or 0 when there is no match from that start. EstaVazio is true only for empty text, so
// a single space is not empty.
TEST(SearchHelpers, DigitsCountsAndPositions) {
    EXPECT_EQ(nfe::OnlyNumber(u"-12.345,6"), u"123456");
    EXPECT_EQ(nfe::OnlyNumber(u""), u"");
    EXPECT_EQ(nfe::OnlyNumber(u"a\uFF11b2"), u"2");  // a full-width digit is no digit
    EXPECT_TRUE(nfe::CharIsNum(u'0'));
    EXPECT_FALSE(nfe::CharIsNum(u'a'));

    struct CountCase {
        std::u16string text, sub;
        int count;
    };
    for (const auto& c :
         {CountCase{u"aaa", u"aa", 2}, CountCase{u"abc", u"", 0}, CountCase{u"abab", u"ab", 2},
          CountCase{u"", u"a", 0}, CountCase{u"1.2.3", u".", 2}})
        EXPECT_EQ(nfe::CountStr(c.text, c.sub), c.count) << Utf8(c.text) << "/" << Utf8(c.sub);

    struct PosCase {
        std::u16string sub, text;
        int offset, position;
    };
    for (const auto& c : {PosCase{u"b", u"abab", 3, 4}, PosCase{u"b", u"abab", 5, 0},
                          PosCase{u"b", u"abab", 1, 2}, PosCase{u"ab", u"abab", 2, 3},
                          PosCase{u"abc", u"ab", 1, 0}, PosCase{u"b", u"abab", 4, 4}})
        EXPECT_EQ(nfe::RetornarPosEx(c.sub, c.text, c.offset), c.position)
            << Utf8(c.sub) << " in " << Utf8(c.text) << " from " << c.offset;
    EXPECT_TRUE(nfe::EstaVazio(u""));
    EXPECT_FALSE(nfe::EstaVazio(u" "));
}

// StringToFloatDef reads plain decimal text without the general road; the value must be the
// one the general road (StringToFloat) gives, or the default where that raises.
TEST(StringToFloatDef, MatchesStringToFloat) {
    // Signs, exponent letters, tabs and letters among the pieces make many texts invalid, so both
    // the value path and the default path are exercised.
    const std::u16string_view pieces[] = {u"0", u"1", u"9",  u"12", u".",  u",",   u" ",      u"-",
                                          u"+", u"e", u"E5", u"a",  u"\t", u"000", u"1234567"};
    // A fixed seed makes any failing text reproducible.
    std::mt19937 random(3);
    // ';' is neither '.' nor ','.
    for (const char16_t ds : {u',', u'.', u';'}) {
        rtl::FormatSettings.DecimalSeparator = ds;
        for (int round = 0; round < 4000; ++round) {
            std::u16string text;
            for (int n = random() % 8; n > 0; --n) text += pieces[random() % std::size(pieces)];
            // -7 is also the default passed below, so it stays the expectation when StringToFloat
            // raises. Empty text is skipped, since StringToFloat raises on it as well.
            double expected = -7;
            try {
                if (!text.empty()) expected = nfe::StringToFloat(text);
            } catch (const rtl::EConvertError&) {
            }
            EXPECT_EQ(nfe::StringToFloatDef(text, -7), expected)
                << Utf8(text) << " " << Utf8({&ds, 1});
        }
    }
    // This test has no TearDown, so it restores the comma itself.
    rtl::FormatSettings.DecimalSeparator = u',';
}

}  // namespace
