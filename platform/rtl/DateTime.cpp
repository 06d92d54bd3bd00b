/*
 * Converts between calendar dates or times and TDateTime, a day count from 1899-12-30 whose
 * fraction is the time of day. Encoding counts days from 0001-01-01 in the Gregorian calendar and
 * subtracts kDelta. Decoding reverses this by peeling off 400-, 100-, 4- and 1-year cycles. Now
 * and Date read the system clock in local time.
 */
#include "DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "Exceptions.h"

namespace rtl {
namespace {

// The day number (0001-01-01 is 1) of 1899-12-30, the zero of TDateTime.
constexpr int64_t kDelta = 693594;
constexpr int64_t kMsPerDay = 86400000;

int64_t DaysBeforeYear(int year) {
    const int64_t y = year - 1;
    // This counts the days in the whole years before year. Example: 1899-12-30 gives 693230 for
    // the years before 1899, plus 334 for January to November, plus 30, which is 693594, equal to
    // kDelta, so EncodeDate returns 0.
    return y * 365 + y / 4 - y / 100 + y / 400;
}

}  // namespace

bool IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

TDateTime EncodeDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month))
        throw EConvertError("Invalid argument to date encode");
    int64_t days = DaysBeforeYear(year);
    for (int m = 1; m < month; ++m) days += DaysInMonth(year, m);
    days += day;
    return static_cast<TDateTime>(days - kDelta);
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60 ||
        millisecond < 0 || millisecond >= 1000)
        throw EConvertError("Invalid argument to time encode");
    // 1000LL widens the sum to 64 bits; 12:00:00.000 is 43200000 ms, which is half a day, 0.5.
    const int64_t ms = ((hour * 60 + minute) * 60 + second) * 1000LL + millisecond;
    return static_cast<TDateTime>(ms) / kMsPerDay;
}

DateParts DecodeDate(TDateTime value) {
    // Day number from 0001-01-01 (0-based).
    int64_t n = static_cast<int64_t>(std::floor(value)) + kDelta - 1;
    if (n < 0) return {};
    DateParts d;
    int64_t y400 = n / 146097;
    n %= 146097;
    int64_t y100 = n / 36524;
    // The last day of a 400-year cycle, n = 146096, gives 4; clamping to 3 leaves n = 36524, which
    // then decodes as December 31 of a leap year.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    int64_t y4 = n / 1461;
    n %= 1461;
    int64_t y1 = n / 365;
    // Likewise n = 1460, the last day of a leap year within a 4-year cycle, gives 4 and becomes
    // day 366 of the fourth year.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    d.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    d.month = 1;
    while (n >= DaysInMonth(d.year, d.month)) n -= DaysInMonth(d.year, d.month++);
    d.day = static_cast<int>(n) + 1;
    return d;
}

TimeParts DecodeTime(TDateTime value) {
    // fabs makes the fraction of a negative date count forward from midnight; % kMsPerDay turns a
    // fraction that rounds up to a full day back into 0.
    int64_t ms = std::llround(std::fabs(value - std::trunc(value)) * kMsPerDay) % kMsPerDay;
    TimeParts t;
    t.millisecond = static_cast<int>(ms % 1000);
    ms /= 1000;
    t.second = static_cast<int>(ms % 60);
    ms /= 60;
    t.minute = static_cast<int>(ms % 60);
    t.hour = static_cast<int>(ms / 60);
    return t;
}

TDateTime Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), int(ms));
}

TDateTime Date() {
    return std::floor(Now());
}

}  // namespace rtl
