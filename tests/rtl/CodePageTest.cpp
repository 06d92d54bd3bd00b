/*
 * Checks the rtl code page and UTF-8 conversions and the case functions. PerCharacter builds a
 * reference one unit at a time from AnsiToUtf16 of each single byte. The whole-text Utf16ToAnsi
 * and AnsiToUtf16 are compared against it on every code unit and on random texts. Other tests pin
 * the Windows-1252 mapping, '?' for characters outside the page, replacement of malformed UTF-8,
 * and which letters each case function changes.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "rtl/Text.h"
#include "rtl/TextCase.h"

namespace {

// The conversions one character (or byte) at a time, from the page's 256 widened bytes: the
// whole-text conversions work on blocks and must give the same.
class PerCharacter {
  public:
    // narrowed_ inverts widened_, so narrowing a widened byte gives the byte back;
    // EveryByteWidensAndNarrowsBack shows that this holds for all 256.
    PerCharacter() {
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            widened_[b] = rtl::AnsiToUtf16(byte);
            narrowed_[widened_[b]] = byte;
        }
    }
    std::u16string Widen(const std::string& bytes) const {
        std::u16string text;
        for (const char b : bytes) text.push_back(widened_[static_cast<unsigned char>(b)]);
        return text;
    }
    // A unit missing from the map becomes '?'. A high surrogate followed by a low one is one
    // character, so it gives one '?' and the low unit is skipped: "a\U0001F600b" gives "a?b". A
    // lone surrogate gives its own '?'.
    std::string Narrow(const std::u16string& text) const {
        std::string bytes;
        for (size_t i = 0; i < text.size(); ++i) {
            const auto it = narrowed_.find(text[i]);
            bytes.push_back(it != narrowed_.end() ? it->second : '?');
            if (IsHigh(text[i]) && i + 1 < text.size() && IsLow(text[i + 1])) ++i;
        }
        return bytes;
    }

  private:
    static bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
    static bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
    char16_t widened_[256];
    std::map<char16_t, char> narrowed_;
};

// 256 units for 256 bytes, and back again, shows that the page maps bytes to characters one to
// one.
TEST(CodePage, EveryByteWidensAndNarrowsBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::u16string wide = rtl::AnsiToUtf16(all);
    ASSERT_EQ(wide.size(), 256u);
    EXPECT_EQ(rtl::Utf16ToAnsi(wide), all);
}

// Bytes such as 0x81 with no letter in the page widen to the unit of the same number.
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

TEST(CodePage, WholeTextsConvertAsCharacterByCharacter) {
    const PerCharacter reference;
    std::u16string every;  // every code unit; U+DBFF then U+DC00 form a pair
    for (int c = 0; c < 0x10000; ++c) every.push_back(static_cast<char16_t>(c));
    // From each place of a block on, so that blocks and pairs fall everywhere.
    for (size_t from = 0; from < 17; ++from) {
        const std::u16string text = every.substr(from);
        ASSERT_EQ(rtl::Utf16ToAnsi(text), reference.Narrow(text)) << from;
    }
    // Mostly ASCII, with pairs, lone surrogates and page characters scattered at random.
    std::mt19937 random(7);
    // These include a valid pair (0xD83D 0xDE00) and lone surrogates, so random placement yields
    // both paired and unpaired surrogates.
    const char16_t rare[] = {0xD83D, 0xDE00, 0xD800, 0xDFFF, u'€', u'ç', 0x81, 0x9F, u'Ω', 0xFF};
    for (int round = 0; round < 200; ++round) {
        std::u16string text;
        std::string bytes;
        // Sizes run from 0 to 79, so the empty text is covered too.
        const size_t size = random() % 80;
        for (size_t i = 0; i < size; ++i) {
            const bool plain = random() % 8 != 0;
            text.push_back(plain ? u'a' + random() % 26 : rare[random() % std::size(rare)]);
            // Bytes come from the upper half of the page when not plain ASCII.
            bytes.push_back(static_cast<char>(plain ? 'a' + random() % 26 : 0x80 + random() % 128));
        }
        ASSERT_EQ(rtl::Utf16ToAnsi(text), reference.Narrow(text)) << round;
        ASSERT_EQ(rtl::AnsiToUtf16(bytes), reference.Widen(bytes)) << round;
    }
}

// The emoji is a surrogate pair in UTF-16, so the round trip covers four-byte UTF-8.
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

// The Ansi functions change letters that have both cases in the page (ÿ and Ÿ, š and Š). They
// leave ß, µ, signs and letters outside the page such as ω unchanged. UpperCase and LowerCase
// change ASCII letters only.
TEST(TextCase, CodePageLettersChangeCaseOthersStay) {
    EXPECT_EQ(rtl::AnsiUpperCase(u"açãoéÿšœž ß µ × ÷ ω"), u"AÇÃOÉŸŠŒŽ ß µ × ÷ ω");
    EXPECT_EQ(rtl::AnsiLowerCase(u"AÇÃOÉŸŠŒŽ Þ"), u"açãoéÿšœž þ");
    EXPECT_EQ(rtl::UpperCase(u"açao"), u"AçAO");
    EXPECT_EQ(rtl::LowerCase(u"AÇAO"), u"aÇao");
}

// The whole texts are compared without trimming, so "a " differs from "A", and × and ÷ are not a
// case pair. AnsiCompareText returns a negative or positive result, and a proper prefix sorts
// first.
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
