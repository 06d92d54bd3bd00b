// Hexadecimal character references of a field against the repeated passes they stand for, on
// random texts made of the pieces that form, break and repeat references.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "HexReferences.h"
#include "TextEncoding.h"
#include "TextParsing.h"
#include "rtl/Text.h"

namespace {

// The passes one by one: the first reference, every occurrence of it replaced, again.
std::u16string ReferencesOneByOne(std::u16string text) {
    for (size_t p = text.find(u"&#x"); p != std::u16string::npos; p = text.find(u"&#x")) {
        const size_t semicolon = text.find(u';', p);
        const std::u16string reference = text.substr(
            p, semicolon == std::u16string::npos ? std::u16string::npos : semicolon - p + 1);
        const std::u16string digits = nfe::FastStringReplace(
            nfe::FastStringReplace(reference, u"&#x", u"", nfe::rfReplaceAll), u";", u"",
            nfe::rfReplaceAll);
        std::string bytes;
        if (!nfe::TryHexToAscii(digits, bytes)) bytes = rtl::Utf16ToAnsi(digits);
        text = nfe::FastStringReplace(text, reference, rtl::AnsiToUtf16(bytes), nfe::rfReplaceAll);
    }
    return text;
}

std::u16string Decoded(std::u16string text) {
    nfe::DecodeHexReferences(text);
    return text;
}

std::u16string RandomText(std::mt19937& random) {
    // "26" is "&", "23" "#", "78" "x" and "3B" ";": replacements that form new references.
    static const std::vector<std::u16string> pieces = {
        u"&#x",   u"&#x",    u"&#x", u"&",  u"#",    u"x",      u";",
        u";",     u"41",     u"E7",  u"26", u"2623", u"262378", u"26237834313B",
        u"3B",    u"78",     u"4",   u"Z",  u" ",    u"&#x41;", u"&#x26;",
        u"#x26;", u"\u20AC", u"a"};
    std::uniform_int_distribution<size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 30);
    std::u16string text;
    for (int n = length(random); n > 0; --n) text += pieces[piece(random)];
    // Repeat a part, so that references occur again further on.
    if (!text.empty() && random() % 2) {
        const size_t from = random() % text.size();
        text += text.substr(from, random() % (text.size() - from + 1));
    }
    return text;
}

TEST(HexReferences, RandomTextsGiveWhatThePassesOneByOneGive) {
    std::mt19937 random(13);
    for (int n = 0; n < 200000; ++n) {
        const std::u16string text = RandomText(random);
        ASSERT_EQ(Decoded(text), ReferencesOneByOne(text)) << rtl::Utf16ToUtf8(text);
    }
}

TEST(HexReferences, ReplacementsThatFormOrHideReferences) {
    const struct {
        std::u16string text, decoded;
    } cases[] = {
        {u"&#x26;#x41;", u"A"},            // "&" then "#x41;"
        {u"&#x26;#x26;#x26;#x41;", u"A"},  // again and again
        {u"&#&#x78;41;", u"A"},            // "x" after a kept "&#"
        {u"&#x41;&#x&#x41;", u"A"},        // the second's tail replaced with the first
        {u"&#x41;b&#x41;", u"AbA"},        // every occurrence at once
        {u"&#x2623;x41;&#x41;", u"AA"},    // "&#" then "x41;"
        {u"&#xZZ;&#x", u"ZZ"},             // not hexadecimal; an empty last one
        {u"&#xAB&#;x41;", u"ABA"},
        // A replacement that holds references: "&#x41;&#x&#x41;", then "A&#xA".
        {u"&#x26237834313B26237826237834313B;",
         u"A"},  // the digits "AB&#" stay as text: "AB&#x41;"
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReferencesOneByOne(c.text), c.decoded) << rtl::Utf16ToUtf8(c.text);
        EXPECT_EQ(Decoded(c.text), c.decoded) << rtl::Utf16ToUtf8(c.text);
    }
}

}  // namespace
