/*
 * Checks the locale helpers of the ui layer. StrToDateTime reads dates in the locale's order with
 * a 24-hour time, refuses bad input with the runtime's message, and places two-digit years around
 * the current year. UserLocale replaces only the C locale. DateEdit, DateToStr and DateTimeToStr
 * write the locale's short formats and leave out a midnight time.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "ui/DateEdit.h"
#include "ui/Locale.h"

namespace {

// Fixed locales keep the results independent of the machine's own locale.
const QLocale kBrasil(QLocale::Portuguese, QLocale::Brazil);
const QLocale kEstadosUnidos(QLocale::English, QLocale::UnitedStates);
const QLocale kAlemanha(QLocale::German, QLocale::Germany);

// Brazilian text puts the day first and US text the month first, so the same "5" and "3" read as 5
// March in both. The time is optional, and seconds and milliseconds are read when given.
TEST(StrToDateTime, ReadsTheDateInTheLocalesOrderAndA24HourTime) {
    const struct {
        QLocale locale;
        const char* text;
        rtl::TDateTime expected;
    } cases[] = {
        {kBrasil, "05/03/2024 00:00", rtl::EncodeDate(2024, 3, 5)},
        {kBrasil, "5/3/2024 23:59", rtl::EncodeDate(2024, 3, 5) + rtl::EncodeTime(23, 59, 0, 0)},
        {kBrasil, "31/12/2023", rtl::EncodeDate(2023, 12, 31)},
        {kBrasil, "01/02/2024 13:45:10.250",
         rtl::EncodeDate(2024, 2, 1) + rtl::EncodeTime(13, 45, 10, 250)},
        {kEstadosUnidos, "3/5/24 23:59",
         rtl::EncodeDate(2024, 3, 5) + rtl::EncodeTime(23, 59, 0, 0)},
        {kAlemanha, "05.03.24 00:00", rtl::EncodeDate(2024, 3, 5)},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ui::StrToDateTime(c.text, c.locale), c.expected) << c.text;
}

TEST(StrToDateTime, RefusesWhatIsNotADateWithTheRuntimesMessage) {
    // A missing date, a missing day, 31 February, month 13, letters, hour 24, minute 60 and a
    // non-numeric time are each refused.
    const char* texts[] = {" 00:00",           "12/2024 00:00",    "31/02/2024 00:00",
                           "12/13/2024 00:00", "ab/cd/efgh 23:59", "05/03/2024 24:00",
                           "05/03/2024 10:60", "05/03/2024 xx"};
    for (const char* text : texts) {
        try {
            ui::StrToDateTime(text, kBrasil);
            ADD_FAILURE() << text;
        } catch (const rtl::EConvertError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid date and time");
        }
    }
}

TEST(StrToDateTime, PlacesTwoDigitYearsWithinFiftyYearsOfToday) {
    const int thisYear = QDate::currentDate().year();
    const int yy = thisYear % 100;
    // The year is written with two digits and zero padding, so 5 becomes "05".
    const auto read = [](int twoDigits) {
        return rtl::DecodeDate(
                   ui::StrToDateTime(QString("1/1/%1").arg(twoDigits, 2, 10, QChar('0')), kBrasil))
            .year;
    };
    EXPECT_EQ(read(yy), thisYear);
    EXPECT_EQ(read((yy + 49) % 100), thisYear + 49);
    // For example, with a year ending in 30, "79" reads as 49 years ahead and "81" as 49 years
    // back. The window is centred on the current year.
    EXPECT_EQ(read((yy + 51) % 100), thisYear - 49);
}

TEST(UserLocale, FallsBackToBrazilianPortugueseOnlyForTheCLocale) {
    const struct {
        QLocale system;
        QLocale expected;
    } cases[] = {
        {QLocale::c(), kBrasil},
        {QLocale(QStringLiteral("C.UTF-8")), kBrasil},
        {QLocale(QStringLiteral("POSIX")), kBrasil},
        {kAlemanha, kAlemanha},
        {kEstadosUnidos, kEstadosUnidos},
        {QLocale(QLocale::Portuguese, QLocale::Portugal),
         QLocale(QLocale::Portuguese, QLocale::Portugal)},
    };
    // C, C.UTF-8 and POSIX all count as the C locale and become Brazilian Portuguese. Every other
    // locale is kept as it is, even another Portuguese.
    for (const auto& c : cases)
        EXPECT_EQ(ui::UserLocale(c.system), c.expected) << c.system.name().toStdString();
    // Without an argument, UserLocale starts from the system locale.
    EXPECT_EQ(ui::UserLocale(), ui::UserLocale(QLocale::system()));
}

TEST(DateEdit, ShowsADateInTheShortFormatAndKeepsTypedText) {
    ui::DateEdit edit;
    edit.setLocale(kBrasil);
    edit.setDate(QDate(2024, 3, 5));
    EXPECT_EQ(edit.text(), "05/03/2024");
    EXPECT_DOUBLE_EQ(ui::StrToDateTime(edit.text(), kBrasil), rtl::EncodeDate(2024, 3, 5));
    // Partly typed text is kept as typed and is not reformatted or cleared.
    edit.setText("05/0");
    EXPECT_EQ(edit.text(), "05/0");
}

TEST(DateToStr, WritesTheLocalesShortFormats) {
    const rtl::TDateTime value = rtl::EncodeDate(2024, 3, 5) + rtl::EncodeTime(14, 30, 0, 0);
    EXPECT_EQ(ui::DateToStr(value, kBrasil), "05/03/2024");
    EXPECT_EQ(ui::DateTimeToStr(value, kBrasil), "05/03/2024 14:30");
    // A value at midnight is written as the date alone.
    EXPECT_EQ(ui::DateTimeToStr(rtl::EncodeDate(2024, 3, 5), kBrasil), "05/03/2024");
}

}  // namespace
