#pragma once
// Dates as days since 1899-12-30 with the time of day as the fraction; 0 means absent.
#include <cstdint>

namespace rtl {

using TDateTime = double;

// "Invalid argument to date encode" for a date outside 1/1/1 .. 9999-12-31.
TDateTime EncodeDate(int year, int month, int day);
// "Invalid argument to time encode" for hour >= 24, minute >= 60, second >= 60, ms >= 1000.
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);

struct DateParts {
    int year = 0, month = 0, day = 0;
};
struct TimeParts {
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};
DateParts DecodeDate(TDateTime value);
TimeParts DecodeTime(TDateTime value);

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// The local calendar date today and the local date and time now.
TDateTime Date();
TDateTime Now();

}  // namespace rtl
