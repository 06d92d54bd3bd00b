/*
 * Checks rtl::Variant conversions. An empty Variant reads as empty text and zero, and numbers and
 * text convert both ways. A double read as an integer rounds half to even, and read as Currency it
 * rounds to four decimals. Values that don't fit raise EVariantOverflowError, whose message names
 * both types.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "rtl/Exceptions.h"
#include "rtl/Variant.h"

namespace {

TEST(Variant, ConvertsForTheFieldItIsStoredInto) {
    EXPECT_EQ(rtl::Variant().AsString(), u"");
    EXPECT_EQ(rtl::Variant().AsInteger(), 0);
    EXPECT_EQ(rtl::Variant().AsCurrency().Raw(), 0);
    EXPECT_EQ(rtl::Variant(int32_t{0}).AsDateTime(), 0);
    EXPECT_EQ(rtl::Variant(int32_t{42}).AsString(), u"42");
    EXPECT_EQ(rtl::Variant(int64_t{1} << 40).AsInt64(), int64_t{1} << 40);
    EXPECT_EQ(rtl::Variant(u"123").AsInteger(), 123);
    // 2.5 rounds to 2 and 3.5 to 4, both to the even neighbour.
    EXPECT_EQ(rtl::Variant(2.5).AsInteger(), 2);  // halves to even
    EXPECT_EQ(rtl::Variant(3.5).AsInteger(), 4);
    // 1234.56786 rounds at the fourth decimal to 1234.5679, raw 12345679.
    EXPECT_EQ(rtl::Variant(1234.56786).AsCurrency().Raw(), 12345679);
    EXPECT_EQ(rtl::Variant(int32_t{7}).AsCurrency().Raw(), 70000);
    EXPECT_DOUBLE_EQ(rtl::Variant::FromDateTime(45473.5).AsDateTime(), 45473.5);
    EXPECT_EQ(rtl::Variant::FromDateTime(1).Type(), rtl::Variant::Kind::Date);
}

// Reading text from a copy that is about to be moved from must give the same text as the original,
// for every kind, and an lvalue can be read twice.
TEST(Variant, TextOfAVariantAboutToGoIsTheSameText) {
    const std::u16string longText = u"a text longer than the short-string buffer";
    for (const rtl::Variant& v : {rtl::Variant(longText), rtl::Variant(), rtl::Variant(2.5),
                                  rtl::Variant(int32_t{42}), rtl::Variant::FromDateTime(1.5)}) {
        rtl::Variant copy = v;
        EXPECT_EQ(std::move(copy).AsString(), v.AsString());
    }
    const rtl::Variant kept(longText);
    EXPECT_EQ(kept.AsString(), longText);
    EXPECT_EQ(kept.AsString(), longText);  // an lvalue keeps its text
}

TEST(Variant, ReportsConversionErrors) {
    EXPECT_THROW(rtl::Variant(u"12a").AsInteger(), rtl::EConvertError);
    // 2 to the power 40 is beyond the 32-bit range of AsInteger.
    EXPECT_THROW(rtl::Variant(int64_t{1} << 40).AsInteger(), rtl::EVariantOverflowError);
    try {
        rtl::Variant(1e300).AsCurrency();
        ADD_FAILURE();
    } catch (const rtl::EVariantOverflowError& e) {
        EXPECT_STREQ(e.what(),
                     "Variant overflow while converting variant of type (Double) into type "
                     "(Currency)");
    }
}

}  // namespace
