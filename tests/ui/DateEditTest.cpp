/*
 * Checks that ui::DateEdit and ui::StrToDateTime agree. In every locale Qt knows, the text the
 * edit writes for a date reads back to the same day, and the calendar opens on that day. A table
 * of typed texts shows which variations the parser accepts and which it refuses with the runtime's
 * message. The popup calendar is also checked for no week numbers and no button tooltip.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDate>
#include <QToolButton>

#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "ui/DateEdit.h"
#include "ui/Locale.h"

namespace {

// Midnight of the given day, the value that a date text followed by " 00:00" must read as.
rtl::TDateTime DayOf(QDate date) {
    return rtl::EncodeDate(date.year(), date.month(), date.day());
}

// Whatever the locale writes (native digits, blanks after the separators, a trailing separator,
// a two-digit year, a month name), the search reads it back and the calendar opens on it.
TEST(DateEdit, ItsOwnTextReadsBackToTheSameDateInEveryLocale) {
    // Dates in this year and the next keep two-digit years close to today. Day 5 with month 12,
    // and day 31, make it visible when day and month are swapped.
    const int year = QDate::currentDate().year();
    const QDate dates[] = {QDate(year, 12, 5), QDate(year + 1, 1, 31)};
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        ui::DateEdit edit;
        edit.setLocale(locale);
        for (QDate date : dates) {
            edit.setDate(date);
            // StrToDateTime reads a date followed by a time, so a midnight time is appended to the
            // edit's text.
            const QString text = edit.text() + QStringLiteral(" 00:00");
            // A conversion error is recorded with the locale's name instead of ending the test, so
            // every locale is still tried.
            try {
                EXPECT_DOUBLE_EQ(ui::StrToDateTime(text, edit.locale()), DayOf(date))
                    << (locale.name() + " " + text).toStdString();
            } catch (const rtl::EConvertError& e) {
                ADD_FAILURE() << locale.name().toStdString() << ": " << e.what();
            }
            edit.showCalendar();
            auto* calendar = edit.findChild<QCalendarWidget*>();
            ASSERT_NE(calendar, nullptr);
            EXPECT_EQ(calendar->selectedDate().toString(Qt::ISODate).toStdString(),
                      date.toString(Qt::ISODate).toStdString())
                << (locale.name() + " " + edit.text()).toStdString();
            // The popup is hidden before the next date, so the following showCalendar starts from
            // a closed calendar.
            calendar->hide();
        }
    }
}

// The cases show the limits of the parser. Hungarian accepts a trailing "." but refuses any extra
// word or number after it. Bulgarian accepts its "г." year suffix but not another letter. Egyptian
// text is read in native or Latin digits. The C locale reads short and full month names in any
// case, but refuses plain numbers separated by blanks or a misspelt month.
TEST(StrToDateTime, ReadsWhatUsersTypeAndRefusesWhatIsNoDate) {
    const QLocale hungarian(QLocale::Hungarian, QLocale::Hungary);
    const QLocale bulgarian(QLocale::Bulgarian, QLocale::Bulgaria);
    const QLocale egyptian(QLocale::Arabic, QLocale::Egypt);
    const QLocale brazilian(QLocale::Portuguese, QLocale::Brazil);
    const QLocale c(QLocale::C);
    const rtl::TDateTime day = rtl::EncodeDate(2026, 12, 5);
    const struct {
        const QLocale& locale;
        const char16_t* text;
        bool valid;
    } cases[] = {
        {hungarian, u"2026. 12. 05.", true},
        {hungarian, u"2026.12.5", true},
        {hungarian, u"2026. 12.", false},
        {hungarian, u"2026. 12. 05. x", false},
        {hungarian, u"2026. 12. 05. 7", false},
        {bulgarian, u"5.12.26 г.", true},
        {bulgarian, u"5.12.26 x.", false},
        {egyptian, u"٥/١٢/٢٠٢٦", true},
        {egyptian, u"5/12/2026", true},
        {brazilian, u"5x12x2026", false},
        {brazilian, u"05/12/20261", false},
        {c, u"5 Dec 2026", true},
        {c, u"5 december 2026", true},
        {c, u"5 12 2026", false},
        {c, u"5 Dex 2026", false},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text) + QStringLiteral(" 23:59");
        try {
            EXPECT_DOUBLE_EQ(ui::StrToDateTime(text, c.locale), day + rtl::EncodeTime(23, 59, 0, 0))
                << text.toStdString();
            EXPECT_TRUE(c.valid) << text.toStdString();
        } catch (const rtl::EConvertError& e) {
            EXPECT_FALSE(c.valid) << text.toStdString();
            // The message quotes the whole input, including the appended time.
            EXPECT_EQ(QString::fromUtf8(e.what()), "'" + text + "' is not a valid date and time");
        }
    }
}

TEST(DateEdit, TheCalendarShowsNoWeekNumbersAndTheButtonNoEnglishTip) {
    ui::DateEdit edit;
    edit.setDate(QDate(2026, 3, 5));
    edit.showCalendar();
    auto* calendar = edit.findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    // NoVerticalHeader means that the week-number column is hidden.
    EXPECT_EQ(calendar->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    calendar->hide();
    EXPECT_TRUE(edit.calendarButton()->toolTip().isEmpty());
}

}  // namespace
