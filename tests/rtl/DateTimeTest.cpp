/*
 * Checks rtl date and time encoding. A date is a whole day count whose zero is the first case
 * below, and a time is the fraction of a day. Impossible fields raise EConvertError with a fixed
 * message, and decoding recovers the fields from an encoded value.
 */
#include <gtest/gtest.h>

#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"

namespace {

TEST(DateTime, EncodesDaysSince18991230) {
    EXPECT_EQ(rtl::EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(rtl::EncodeDate(1900, 1, 1), 2);
    EXPECT_EQ(rtl::EncodeDate(2024, 6, 30), 45473);
    EXPECT_EQ(rtl::EncodeDate(1, 1, 1), -693593);
    // The fraction is seconds over 86400, so noon gives 0.5.
    EXPECT_DOUBLE_EQ(rtl::EncodeTime(12, 0, 0, 0), 0.5);
    EXPECT_DOUBLE_EQ(rtl::EncodeTime(10, 15, 20, 0), (10 * 3600 + 15 * 60 + 20) / 86400.0);
}

// 1900 is refused as a leap year while 2000 is accepted, and years outside 1 to 9999 are refused.
TEST(DateTime, RefusesImpossibleDatesAndTimes) {
    struct DateCase {
        int y, m, d;
    };
    for (const auto& c : {DateCase{2024, 13, 1}, DateCase{2024, 4, 31}, DateCase{2023, 2, 29},
                          DateCase{1900, 2, 29}, DateCase{0, 1, 1}, DateCase{10000, 1, 1},
                          DateCase{2024, 0, 10}, DateCase{2024, 1, 0}}) {
        try {
            rtl::EncodeDate(c.y, c.m, c.d);
            ADD_FAILURE() << c.y << "-" << c.m << "-" << c.d;
        } catch (const rtl::EConvertError& e) {
            EXPECT_STREQ(e.what(), "Invalid argument to date encode");
        }
    }
    EXPECT_NO_THROW(rtl::EncodeDate(2000, 2, 29));
    struct TimeCase {
        int h, m, s, ms;
    };
    for (const auto& c : {TimeCase{24, 0, 0, 0}, TimeCase{0, 60, 0, 0}, TimeCase{0, 0, 60, 0},
                          TimeCase{0, 0, 0, 1000}, TimeCase{-1, 0, 0, 0}}) {
        try {
            rtl::EncodeTime(c.h, c.m, c.s, c.ms);
            ADD_FAILURE() << c.h << ":" << c.m << ":" << c.s;
        } catch (const rtl::EConvertError& e) {
            EXPECT_STREQ(e.what(), "Invalid argument to time encode");
        }
    }
}

TEST(DateTime, DecodesWhatItEncodes) {
    for (const auto& [y, m, d] :
         {std::tuple{1, 1, 1}, std::tuple{1899, 12, 30}, std::tuple{2000, 2, 29},
          std::tuple{2024, 12, 31}, std::tuple{9999, 12, 31}}) {
        // Adding 0.75 of a day checks that the time fraction never moves the decoded date.
        const auto parts = rtl::DecodeDate(rtl::EncodeDate(y, m, d) + 0.75);
        EXPECT_EQ(parts.year, y);
        EXPECT_EQ(parts.month, m);
        EXPECT_EQ(parts.day, d);
    }
    // DecodeTime reads only the fraction, and the 7 milliseconds survive the round trip.
    const auto t = rtl::DecodeTime(rtl::EncodeDate(2024, 6, 30) + rtl::EncodeTime(23, 59, 58, 7));
    EXPECT_EQ(t.hour, 23);
    EXPECT_EQ(t.minute, 59);
    EXPECT_EQ(t.second, 58);
    EXPECT_EQ(t.millisecond, 7);
}

}  // namespace
