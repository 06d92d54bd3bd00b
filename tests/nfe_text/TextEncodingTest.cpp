/*
 * Checks the XML text helpers on fixed cases. These cover finding a UTF-8 declaration within the
 * first 50 characters, taking, removing and inserting "<? ... ?>" declarations, converting between
 * bytes and UTF-16 text, detecting a signature, and FastStringReplace under its flags. Two
 * randomized tests require that conversions done by runs or blocks equal converting the whole text
 * at once with the rtl routines.
 */
#include <gtest/gtest.h>

#include <random>

#include "TextEncoding.h"
#include "rtl/Text.h"

namespace {

using nfe::CUTF8DeclaracaoXML;

// Used only to print texts in failure messages.
std::string Utf8(std::u16string_view text) {
    return rtl::Utf16ToUtf8(text);
}

TEST(TextEncoding, XmlEhUTF8LooksOnlyAtTheFirst50Characters) {
    const std::u16string pad15(15, u' '), pad16(16, u' ');
    struct Case {
        std::u16string xml;
        bool utf8;
    };
    const Case cases[] = {
        {std::u16string(CUTF8DeclaracaoXML) + u"<NFe/>", true},
        {u"<?xml version='1.0' encoding='utf-8'?><NFe/>", true},
        {u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><NFe/>", false},
        {u"<NFe><xNome>utf-8</xNome></NFe>", false},
        {u"<?xml version=\"1.0\" encoding=\"UTF8\"?>", false},
        {u"<a>utf-8</a><?xml encoding='utf-8'?>", false},  // "utf-8" before "encoding"
        {u"<?xml version=\"1.0\"" + pad15 + u" encoding=\"utf-8\"?>", true},   // ends at 50
        {u"<?xml version=\"1.0\"" + pad16 + u" encoding=\"utf-8\"?>", false},  // ends at 51
        {u"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(nfe::XmlEhUTF8(c.xml), c.utf8) << Utf8(c.xml);
}

TEST(TextEncoding, ObtemDeclaracaoXMLTakesTheFirstProcessingInstruction) {
    struct Case {
        std::u16string xml, declaration;
    };
    const Case cases[] = {
        {u"<?xml version=\"1.0\"?><a/>", u"<?xml version=\"1.0\"?>"},
        {u"<a/><?pi x?><?xml y?>", u"<?pi x?>"},
        {u"<?xml version=\"1.0\"<a/>", u""},
        {u"<?>", u""},  // "?>" must start after "<?"
        {u"<?\?>", u"<?\?>"},
        {u"<a/>", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nfe::ObtemDeclaracaoXML(c.xml), c.declaration) << Utf8(c.xml);
}

// Without the flag only the leading declaration goes. With it, every identical copy goes, but a
// different declaration stays.
TEST(TextEncoding, RemoverDeclaracaoXMLRemovesTheFirstOrEveryCopy) {
    const std::u16string d = u"<?xml version=\"1.0\"?>";
    const std::u16string other = u"<?xml version=\"1.1\"?>";
    EXPECT_EQ(nfe::RemoverDeclaracaoXML(d + u"<a/>" + d, false), u"<a/>" + d);
    EXPECT_EQ(nfe::RemoverDeclaracaoXML(d + u"<a/>" + d, true), u"<a/>");
    EXPECT_EQ(nfe::RemoverDeclaracaoXML(d + u"<a/>" + other, true), u"<a/>" + other);
    EXPECT_EQ(nfe::RemoverDeclaracaoXML(u"<a/>", true), u"<a/>");
}

// A declaration is inserted only when the text has no "<?...?>" of its own, and only if the given
// declaration has that shape itself.
TEST(TextEncoding, InserirDeclaracaoXMLSeNecessario) {
    const std::u16string d(CUTF8DeclaracaoXML);
    struct Case {
        std::u16string xml, declaration, expected;
    };
    const Case cases[] = {
        {u"<a/>", d, d + u"<a/>"},
        {u"<a>x<?y</a>?>", d, u"<a>x<?y</a>?>"},  // any "<?" ... "?>" counts as a declaration
        {u"<a/>", u"<xml?>", u"<a/>"},
        {u"<a/>", u"<?xml", u"<a/>"},
        {u"", u"<?\?>", u"<?\?>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nfe::InserirDeclaracaoXMLSeNecessario(c.xml, c.declaration), c.expected);
}

// The files are bytes widened one per character. Valid UTF-8 decodes and the declaration is
// dropped, while Latin-1 bytes that are invalid as UTF-8 become U+FFFD. Text without a declaration
// is returned unchanged.
TEST(TextEncoding, ConverteXMLtoNativeStringDecodesWidenedUtf8) {
    const std::string declared = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const std::u16string utf8File = rtl::AnsiToUtf16(declared + "<a>a\xC3\xA7\xC3\xA3o</a>");
    EXPECT_EQ(nfe::ConverteXMLtoNativeString(utf8File), u"<a>ação</a>");
    const std::u16string latin1File = rtl::AnsiToUtf16(declared + "<a>a\xE7\xE3o</a>");
    EXPECT_EQ(nfe::ConverteXMLtoNativeString(latin1File), u"<a>a\uFFFD\uFFFDo</a>");
    EXPECT_EQ(nfe::ConverteXMLtoNativeString(u"<a>ação</a>"), u"<a>ação</a>");
}

// A non-UTF-8 text gets the UTF-8 declaration in front and keeps its own. ç becomes its two UTF-8
// bytes as characters, and an already-UTF-8 text is unchanged.
TEST(TextEncoding, ConverteXMLtoUTF8CarriesTheBytesOneCharacterPerByte) {
    const std::u16string iso = u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
    EXPECT_EQ(nfe::ConverteXMLtoUTF8(iso + u"<a>ç</a>"),
              std::u16string(CUTF8DeclaracaoXML) + iso + u"<a>\u00C3\u00A7</a>");
    const std::u16string utf8 = std::u16string(CUTF8DeclaracaoXML) + u"<a>ç</a>";
    EXPECT_EQ(nfe::ConverteXMLtoUTF8(utf8), utf8);
}

TEST(TextEncoding, ConversionsBetweenBytesAndText) {
    EXPECT_EQ(nfe::DecodeToString("a\xC3\xA7", true), u"aç");
    EXPECT_EQ(nfe::DecodeToString("a\xC3\xA7", false), u"a\u00C3\u00A7");
    EXPECT_EQ(nfe::NativeStringToUTF8(u"ç€"), "\xC3\xA7\xE2\x82\xAC");
    // 0x80 widens to € as in Windows-1252. LengthNativeString counts UTF-16 units, so the emoji
    // counts as 2.
    EXPECT_EQ(nfe::AnsiToNativeString("\x80\xE7"), u"€ç");
    EXPECT_EQ(nfe::UTF8ToNativeString(""), u"");
    EXPECT_EQ(nfe::LengthNativeString(u"a\U0001F600"), 3);
    EXPECT_EQ(nfe::AnsiChr(0xE7), '\xE7');
    EXPECT_EQ(nfe::FiscalStr(u"x"), u"x");
}

TEST(TextEncoding, XmlEstaAssinadoFindsSignatureInAnyCase) {
    EXPECT_TRUE(nfe::XmlEstaAssinado(u"<NFe><Signature xmlns=\"x\"></Signature></NFe>"));
    EXPECT_TRUE(nfe::XmlEstaAssinado(u"<a><!-- <SIGNATURE --></a>"));
    EXPECT_FALSE(nfe::XmlEstaAssinado(u"<a>signature</a>"));
}

TEST(TextEncoding, FastStringReplace) {
    using nfe::rfIgnoreCase;
    using nfe::rfNone;
    using nfe::rfReplaceAll;
    struct Case {
        std::u16string s, from, to;
        nfe::TReplaceFlags flags;
        std::u16string expected;
    };
    const Case cases[] = {
        {u"aaaa", u"aa", u"b", rfReplaceAll, u"bb"},
        {u"aaa", u"aa", u"b", rfReplaceAll, u"ba"},   // matches never overlap
        {u"xx", u"x", u"xx", rfReplaceAll, u"xxxx"},  // inserted text is not searched again
        {u"", u"a", u"b", rfReplaceAll, u""},
        {u"abc", u"", u"x", rfReplaceAll, u"abc"},
        {u"a.a.a", u".", u"-", rfNone, u"a-a.a"},
        {u"a.a.a", u".", u"", rfReplaceAll, u"aaa"},
        {u"xabcx", u"ABC", u"-", rfReplaceAll | rfIgnoreCase, u"x-x"},
        {u"xabcx", u"ABC", u"-", rfReplaceAll, u"xabcx"},
        {u"AbxaB", u"ab", u"cd", rfReplaceAll | rfIgnoreCase, u"cdxcd"},  // same length
        {u"Ab-aB", u"ab", u"", rfIgnoreCase, u"-aB"},
        {u"ÇA ça Ça", u"ça", u"x", rfReplaceAll | rfIgnoreCase, u"x x x"},
        {u"a1A1", u"1", u"22", rfIgnoreCase, u"a22A1"},  // case of the rest is kept
        {u"abc", u"abc", u"", rfReplaceAll, u""},
        {u"abc", u"abcd", u"x", rfReplaceAll, u"abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nfe::FastStringReplace(c.s, c.from, c.to, c.flags), c.expected)
            << Utf8(c.s) << " / " << Utf8(c.from);
    std::u16string many(1000, u'a');
    // Each of the 1000 matches grows the text by one character.
    EXPECT_EQ(nfe::FastStringReplace(many, u"a", u"bc", rfReplaceAll).size(), 2000u);
}

// The conversions work run by run of non-ASCII characters; the result must be that of
// converting the whole text at once.
TEST(TextEncoding, ConversionsByRunsMatchWholeTextConversions) {
    const std::u16string_view pieces[] = {u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                                          u"<a>",
                                          u"x",
                                          u" ",
                                          u"\u00C3\u00A7",
                                          u"\u00C3",
                                          u"\u00A7",
                                          u"\u00E2\u201A\u00AC",
                                          u"\u20AC",
                                          u"\u0100",
                                          u"\U0001F600",
                                          u"\xD800",
                                          u"\xDC00",
                                          u"?",
                                          u"<?",
                                          u"?>",
                                          u"\u00FF"};
    std::mt19937 random(11);
    for (int round = 0; round < 3000; ++round) {
        std::u16string text;
        for (int n = random() % 10; n > 0; --n) text += pieces[random() % std::size(pieces)];
        if (random() % 2) text.insert(0, CUTF8DeclaracaoXML);
        // The expected text for a UTF-8-declared input narrows it to bytes, decodes them as UTF-8
        // and drops the declaration. Any other text is expected back unchanged.
        const std::u16string native =
            nfe::XmlEhUTF8(text)
                ? nfe::RemoverDeclaracaoXML(nfe::UTF8ToNativeString(rtl::Utf16ToAnsi(text)))
                : text;
        EXPECT_EQ(nfe::ConverteXMLtoNativeString(text), native) << Utf8(text);
        // A UTF-8-declared text stays as it is. Any other text is encoded as UTF-8, widened by the
        // code page, and given the declaration in front.
        const std::u16string utf8 =
            nfe::XmlEhUTF8(text) ? text
                                 : std::u16string(CUTF8DeclaracaoXML) +
                                       nfe::AnsiToNativeString(nfe::NativeStringToUTF8(text));
        EXPECT_EQ(nfe::ConverteXMLtoUTF8(text), utf8) << Utf8(text);
    }
}

// Widening by blocks of ASCII equals the code page's widening of every byte.
TEST(TextEncoding, AnsiToNativeStringMatchesTheCodePage) {
    std::mt19937 random(21);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes;
        for (int n = random() % 50; n > 0; --n)
            bytes += static_cast<char>(random() % 4 ? random() % 0x80 : random() % 0x100);
        EXPECT_EQ(nfe::AnsiToNativeString(bytes), rtl::AnsiToUtf16(bytes));
    }
}

}  // namespace
