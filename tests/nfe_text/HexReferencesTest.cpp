// Hexadecimal character references of a field against the plain passes they stand for, on
// chosen texts and on random texts made of the pieces that form, break and repeat references.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "HexReferences.h"
#include "rtl/Text.h"
#include "support/HexReferencesOneByOne.h"

namespace {

std::u16string Decoded(std::u16string text) {
    nfe::DecodeHexReferences(text);
    return text;
}

std::u16string RandomText(std::mt19937& random) {
    // "26" is "&", "23" "#", "78" "x" and "3B" ";": replacements that form new references.
    static const std::vector<std::u16string> pieces = {
        u"&#x",    u"&#x",   u"&#x",    u"&",      u"#",         u"x",      u";",
        u";",      u"41",    u"E7",     u"26",     u"2623",      u"262378", u"26237834313B",
        u"3B",     u"78",    u"4",      u"8",      u"Z",         u" ",      u"&#x41;",
        u"&#x26;", u"#x26;", u"&#x3B;", u"&#x78;", u"&#x&#x78;", u"&amp;",  u"\u20AC",
        u"a"};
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

// ARDENTIA_RANDOM_TEXTS sets how many for a long run.
int RandomTextCount() {
    const char* count = std::getenv("ARDENTIA_RANDOM_TEXTS");
    return count ? std::atoi(count) : 1'000'000;
}

TEST(HexReferences, RandomTextsGiveWhatThePlainPassesGive) {
    std::mt19937 random(13);
    for (int n = RandomTextCount(); n > 0; --n) {
        const std::u16string text = RandomText(random);
        ASSERT_EQ(Decoded(text), HexReferencesOneByOne(text)) << rtl::Utf16ToUtf8(text);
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
        // "&#x78;" replaced inside "&#x&#x78;" too, leaving "&#xx", which runs to the end.
        {u"&#x;78&#x3B;&#x78;&#x&#x78;", u"78;x"},
        // "&#x26;" replaced inside "&#x26;#x&#x26;" leaves "&#x&", which runs to the end.
        {u"26&#x8;&#x3B;&#x26;#x&#x26;", u"26;"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HexReferencesOneByOne(c.text), c.decoded) << rtl::Utf16ToUtf8(c.text);
        EXPECT_EQ(Decoded(c.text), c.decoded) << rtl::Utf16ToUtf8(c.text);
    }
}

}  // namespace
