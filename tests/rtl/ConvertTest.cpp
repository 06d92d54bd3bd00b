/*
 * Checks rtl text-to-number conversions. It covers the StrToInt and StrToInt64 range and syntax,
 * StrToFloat and FloatToStr under the global decimal separator, Currency rounding and overflow,
 * and the format values loaded under the C locale. Error texts are read through MessageOf.
 */
#include <gtest/gtest.h>

#include "rtl/Convert.h"
#include "rtl/Currency.h"
#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"
#include "support/ErrorMessage.h"

namespace {

// Only an optional sign and ASCII digits are accepted, with no spaces, hex prefix or decimal
// point. Values outside the 32-bit range fail, as "2147483648" one past the maximum shows.
TEST(StrToInt, AcceptsOnlyASignAndDigitsWithin32Bits) {
    struct Case {
        std::u16string text;
        bool ok;
        int value;
    };
    const Case cases[] = {
        {u"0", true, 0},
        {u"-5", true, -5},
        {u"+12", true, 12},
        {u"007", true, 7},
        {u"2147483647", true, 2147483647},
        {u"-2147483648", true, INT32_MIN},
        {u"2147483648", false, 0},
        {u"", false, 0},
        {u"-", false, 0},
        {u" 1", false, 0},
        {u"1 ", false, 0},
        {u"1a", false, 0},
        {u"1.0", false, 0},
        {u"0x10", false, 0},
        {u"99999999999", false, 0},
    };
    for (const auto& c : cases) {
        int value = -1;
        EXPECT_EQ(rtl::TryStrToInt(c.text, value), c.ok);
        if (c.ok) {
            EXPECT_EQ(rtl::StrToInt(c.text), c.value);
        }
    }
    EXPECT_EQ(MessageOf([] { rtl::StrToInt(u"1a"); }), "'1a' is not a valid integer value");
    EXPECT_EQ(MessageOf([] { rtl::StrToInt(u""); }), "'' is not a valid integer value");
    // The 64-bit form accepts the minimum but refuses one past the maximum.
    EXPECT_EQ(rtl::StrToInt64(u"-9223372036854775808"), INT64_MIN);
    EXPECT_THROW(rtl::StrToInt64(u"9223372036854775808"), rtl::EConvertError);
}

class StrToFloatTest : public ::testing::Test {
  protected:
    // Cases change the global separator, so the comma is put back after each test.
    void TearDown() override { rtl::FormatSettings.DecimalSeparator = u','; }
};

// Only the current separator is a decimal point, and the other is refused. The separator may lead
// (",5") or trail ("-3,") but not stand alone. An exponent is accepted, surrounding spaces are
// trimmed, and an inner space fails.
TEST_F(StrToFloatTest, UsesOnlyTheLocaleSeparator) {
    struct Case {
        char16_t separator;
        std::u16string text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {u',', u"1,5", true, 1.5},  {u',', u"1.5", false, 0},   {u'.', u"1.5", true, 1.5},
        {u'.', u"1,5", false, 0},   {u',', u",5", true, 0.5},   {u',', u"-3,", true, -3},
        {u',', u"+2", true, 2},     {u',', u"1E3", true, 1000}, {u',', u"2,5e-1", true, 0.25},
        {u',', u" 7 ", true, 7},    {u',', u"", false, 0},      {u',', u",", false, 0},
        {u',', u"1,2,3", false, 0}, {u',', u"1e", false, 0},    {u',', u"abc", false, 0},
        {u',', u"1 000", false, 0},
    };
    for (const auto& c : cases) {
        rtl::FormatSettings.DecimalSeparator = c.separator;
        double value = 0;
        EXPECT_EQ(rtl::TryStrToFloat(c.text, value), c.ok)
            << std::string(c.text.begin(), c.text.end());
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value);
        }
    }
    EXPECT_EQ(MessageOf([] { rtl::StrToFloat(u"x1"); }),
              "'x1' is not a valid floating point value");
}

// FloatToStr writes the shortest digits with the current separator and switches to exponent form
// for large values such as 1e20.
TEST_F(StrToFloatTest, FloatToStrWritesTheLocaleSeparator) {
    EXPECT_EQ(rtl::FloatToStr(1234.5), u"1234,5");
    EXPECT_EQ(rtl::FloatToStr(0.1), u"0,1");
    EXPECT_EQ(rtl::FloatToStr(1e20), u"1E20");
    rtl::FormatSettings.DecimalSeparator = u'.';
    EXPECT_EQ(rtl::FloatToStr(-2.25), u"-2.25");
}

// Raw holds the value times 10000, rounded half to even: 0.00025 gives 2.5, which rounds to 2.
// 9e14 gives 9e18, which fits in 64 bits, while 1e15 would give 1e19 and raises. TryFromDouble
// leaves its output unchanged on failure.
TEST(Currency, RoundsToTheNearestTenThousandthAndRefusesOverflow) {
    EXPECT_EQ(rtl::Currency::FromDouble(1234.56).Raw(), 12345600);
    EXPECT_EQ(rtl::Currency::FromDouble(0.00004).Raw(), 0);
    EXPECT_EQ(rtl::Currency::FromDouble(-0.00006).Raw(), -1);
    EXPECT_EQ(rtl::Currency::FromDouble(0.00025).Raw(), 2);  // a tie goes to the even count
    EXPECT_EQ(rtl::Currency::FromDouble(900000000000000.0).Raw(), 9000000000000000000);
    EXPECT_THROW(rtl::Currency::FromDouble(1e15), rtl::EInvalidOp);
    EXPECT_THROW(rtl::Currency::FromDouble(std::numeric_limits<double>::quiet_NaN()),
                 rtl::EInvalidOp);
    rtl::Currency out = rtl::Currency::FromRaw(5);
    EXPECT_FALSE(rtl::Currency::TryFromDouble(-1e16, out));
    EXPECT_EQ(out.Raw(), 5);
}

}  // namespace

namespace {

TEST(FormatSettings, TheCLocaleKeepsTheBrazilianValues) {
    // The value is copied into a string before setenv, which may change what the returned pointer
    // refers to.
    const char* saved = std::getenv("LC_ALL");
    const std::string previous = saved ? saved : "";
    setenv("LC_ALL", "C", 1);
    // Under the C locale the comma, period and "R$" defaults are kept; LC_ALL is restored
    // afterwards for later tests.
    rtl::LoadFormatSettingsFromLocale();
    EXPECT_EQ(rtl::FormatSettings.DecimalSeparator, u',');
    EXPECT_EQ(rtl::FormatSettings.ThousandSeparator, u'.');
    EXPECT_EQ(rtl::FormatSettings.CurrencyString, u"R$");
    if (saved)
        setenv("LC_ALL", previous.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

}  // namespace
