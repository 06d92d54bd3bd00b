#include <gtest/gtest.h>

#include "rtl/Text.h"
#include "rtl/TextCase.h"

namespace {

TEST(CodePage, EveryByteWidensAndNarrowsBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::u16string wide = rtl::AnsiToUtf16(all);
    ASSERT_EQ(wide.size(), 256u);
    EXPECT_EQ(rtl::Utf16ToAnsi(wide), all);
}

TEST(CodePage, WideningFollowsWindows1252) {
    struct Case {
        unsigned char byte;
        char16_t character;
    };
    const Case cases[] = {{'A', u'A'},  {0x80, u'€'}, {0x81, 0x81}, {0x8A, u'Š'}, {0x92, u'’'},
                          {0x9F, u'Ÿ'}, {0xA0, 0xA0}, {0xE7, u'ç'}, {0xFF, u'ÿ'}};
    for (const auto& c : cases)
        EXPECT_EQ(rtl::AnsiToUtf16(static_cast<char>(c.byte)), c.character) << int(c.byte);
}

TEST(CodePage, NarrowingGivesQuestionMarkForWhatThePageLacks) {
    EXPECT_EQ(rtl::Utf16ToAnsi(u"ação €"), "a\xE7\xE3o \x80");
    EXPECT_EQ(rtl::Utf16ToAnsi(u"Ω→x"), "??x");
    EXPECT_EQ(rtl::Utf16ToAnsi(u"a\U0001F600b"), "a?b");  // one character, one "?"
}

TEST(Utf8, DecodesAndEncodesRoundTrip) {
    const std::u16string text = u"Ação ç € \U0001F600 end";
    EXPECT_EQ(rtl::Utf8ToUtf16(rtl::Utf16ToUtf8(text)), text);
    EXPECT_EQ(rtl::Utf16ToUtf8(u"ç"), "\xC3\xA7");
}

TEST(Utf8, MalformedSequencesBecomeReplacementCharacter) {
    struct Case {
        const char* bytes;
        std::u16string text;
    };
    const Case cases[] = {
        {"a\xE7o", u"a\uFFFDo"},        // Latin-1 byte inside ASCII
        {"\xC3", u"\uFFFD"},            // truncated at the end
        {"\x80x", u"\uFFFDx"},          // stray continuation byte
        {"\xC0\xAF", u"\uFFFD\uFFFD"},  // overlong lead byte
        {"\xED\xA0\x80", u"\uFFFD"},    // encoded surrogate
        {"", u""},
    };
    for (const auto& c : cases) EXPECT_EQ(rtl::Utf8ToUtf16(c.bytes), c.text) << c.bytes;
}

TEST(TextCase, CodePageLettersChangeCaseOthersStay) {
    EXPECT_EQ(rtl::AnsiUpperCase(u"açãoéÿšœž ß µ × ÷ ω"), u"AÇÃOÉŸŠŒŽ ß µ × ÷ ω");
    EXPECT_EQ(rtl::AnsiLowerCase(u"AÇÃOÉŸŠŒŽ Þ"), u"açãoéÿšœž þ");
    EXPECT_EQ(rtl::UpperCase(u"açao"), u"AçAO");
    EXPECT_EQ(rtl::LowerCase(u"AÇAO"), u"aÇao");
}

TEST(TextCase, SameTextComparesWholeTextsWithoutCase) {
    struct Case {
        std::u16string a, b;
        bool same;
    };
    const Case cases[] = {
        {u"sn", u"SN", true},   {u"Ação", u"AÇÃO", true}, {u"10part", u"10PART", true},
        {u"", u"", true},       {u"", u" ", false},       {u"a ", u"A", false},
        {u"ab", u"abc", false}, {u"×", u"÷", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rtl::AnsiSameText(c.a, c.b), c.same)
            << rtl::Utf16ToUtf8(c.a) << " / " << rtl::Utf16ToUtf8(c.b);
    EXPECT_LT(rtl::AnsiCompareText(u"abc", u"ABD"), 0);
    EXPECT_GT(rtl::AnsiCompareText(u"b", u"A"), 0);
    EXPECT_LT(rtl::AnsiCompareText(u"ab", u"AbC"), 0);
}

}  // namespace
