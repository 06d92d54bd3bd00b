// The two generic lookups over small tables of their own, where the order rules show.
#include <gtest/gtest.h>

#include <array>

#include "nfeCodeTable.h"

namespace {

using nfe::EnumeradoToStr;
using nfe::StrToEnumerado;

// Codes {x, a, b, A} pair with values {9, 5, 6, 7}. Ignoring case, "a" matches both index 1 and
// index 3, and the later pair wins, giving 7. "B" matches only index 2, giving 6.
TEST(StrToEnumerado, TheLastMatchingPairDecidesWithoutRegardToCase) {
    const std::array<std::u16string_view, 4> codes{u"x", u"a", u"b", u"A"};
    const std::array<int, 4> values{9, 5, 6, 7};
    bool ok = false;
    EXPECT_EQ(StrToEnumerado(ok, u"a", codes, values), 7);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToEnumerado(ok, u"B", codes, values), 6);
    EXPECT_TRUE(ok);
}

// With no match, the result falls back to values[0] (4 here) and ok is cleared. " 1" shows that a
// leading blank is not trimmed, so the text counts as unknown.
TEST(StrToEnumerado, AnUnknownCodeGivesTheFirstPairsValueAndClearsTheFlag) {
    const std::array<std::u16string_view, 3> codes{u"1", u"", u"2"};
    const std::array<int, 3> values{4, 0, 3};
    bool ok = true;
    EXPECT_EQ(StrToEnumerado(ok, u"3", codes, values), 4);
    EXPECT_FALSE(ok);
    // The empty text is a code like any other: here it is listed and maps to 0.
    EXPECT_EQ(StrToEnumerado(ok, u"", codes, values), 0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(StrToEnumerado(ok, u" 1", codes, values), 4);
    EXPECT_FALSE(ok);
}

// 255 stored as an ordinary value and paired with the empty code comes back unchanged, with ok
// set.
TEST(StrToEnumerado, TheOrdinal255IsAValueLikeAnyOther) {
    const std::array<std::u16string_view, 2> codes{u"0", u""};
    const std::array<int, 2> values{0, 255};
    bool ok = false;
    EXPECT_EQ(StrToEnumerado(ok, u"", codes, values), 255);
    EXPECT_TRUE(ok);
}

// Value 6 sits at indices 0 and 2, and the code at index 2 ("z") is returned. Values 2 and -1 have
// no pair, so they give the empty text.
TEST(EnumeradoToStr, TheLastPairHoldingTheValueGivesItsCode) {
    const std::array<std::u16string_view, 3> codes{u"x", u"y", u"z"};
    const std::array<int, 3> values{6, 1, 6};
    EXPECT_EQ(EnumeradoToStr(6, codes, values), u"z");
    EXPECT_EQ(EnumeradoToStr(1, codes, values), u"y");
    EXPECT_EQ(EnumeradoToStr(2, codes, values), u"");
    EXPECT_EQ(EnumeradoToStr(-1, codes, values), u"");
}

}  // namespace
