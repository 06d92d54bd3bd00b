#include "ui/Locale.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>

#include "rtl/Exceptions.h"

namespace ui {
namespace {

[[noreturn]] void NotADateTime(const QString& text) {
    throw rtl::EConvertError(("'" + text + "' is not a valid date and time").toStdString());
}

// Where day, month and year stand in the locale's short date format: the order of their first
// letters.
std::array<QChar, 3> DateOrder(const QLocale& locale) {
    std::array<QChar, 3> order{};
    size_t next = 0;
    for (QChar c : locale.dateFormat(QLocale::ShortFormat)) {
        QChar part = c.toLower();
        if ((part == u'd' || part == u'm' || part == u'y') && next < order.size() &&
            std::find(order.begin(), order.begin() + next, part) == order.begin() + next)
            order[next++] = part;
    }
    if (next != order.size()) return {u'd', u'm', u'y'};
    return order;
}

int FourDigitYear(int year, int digits) {
    if (digits > 2) return year;
    const int centuryBase = QDate::currentDate().year() - 50;
    year += centuryBase / 100 * 100;
    if (year < centuryBase) year += 100;
    return year;
}

rtl::TDateTime ReadDate(const QString& datePart, const QLocale& locale, const QString& text) {
    static const QRegularExpression kDate(QStringLiteral("^(\\d+)\\D(\\d+)\\D(\\d+)$"));
    const auto match = kDate.match(datePart);
    if (!match.hasMatch()) NotADateTime(text);
    int day = 0, month = 0, year = 0;
    const auto order = DateOrder(locale);
    for (int i = 0; i < 3; ++i) {
        const QString number = match.captured(i + 1);
        if (number.size() > 4) NotADateTime(text);
        const int value = number.toInt();
        if (order[i] == u'd') day = value;
        if (order[i] == u'm') month = value;
        if (order[i] == u'y') year = FourDigitYear(value, number.size());
    }
    if (!QDate::isValid(year, month, day)) NotADateTime(text);
    return rtl::EncodeDate(year, month, day);
}

rtl::TDateTime ReadTime(const QString& timePart, const QString& text) {
    static const QRegularExpression kTime(
        QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2})(?:\\.(\\d{1,3}))?)?$"));
    const auto match = kTime.match(timePart);
    if (!match.hasMatch()) NotADateTime(text);
    const int hour = match.captured(1).toInt(), minute = match.captured(2).toInt();
    const int second = match.captured(3).toInt(), ms = match.captured(4).toInt();
    if (hour > 23 || minute > 59 || second > 59) NotADateTime(text);
    return rtl::EncodeTime(hour, minute, second, ms);
}

QDateTime ToQDateTime(rtl::TDateTime value) {
    const auto d = rtl::DecodeDate(value);
    const auto t = rtl::DecodeTime(value);
    return QDateTime(QDate(d.year, d.month, d.day), QTime(t.hour, t.minute, t.second));
}

}  // namespace

QLocale UserLocale(const QLocale& system) {
    if (system.language() == QLocale::C) return QLocale(QLocale::Portuguese, QLocale::Brazil);
    return system;
}

rtl::TDateTime StrToDateTime(const QString& text, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    const qsizetype blank = trimmed.indexOf(u' ');
    if (blank < 0) return ReadDate(trimmed, locale, text);
    return ReadDate(trimmed.left(blank), locale, text) +
           ReadTime(trimmed.mid(blank + 1).trimmed(), text);
}

QString DateToStr(rtl::TDateTime value, const QLocale& locale) {
    return locale.toString(ToQDateTime(value).date(), QLocale::ShortFormat);
}

QString DateTimeToStr(rtl::TDateTime value, const QLocale& locale) {
    const QDateTime dateTime = ToQDateTime(value);
    if (dateTime.time() == QTime(0, 0))
        return locale.toString(dateTime.date(), QLocale::ShortFormat);
    return locale.toString(dateTime, QLocale::ShortFormat);
}

}  // namespace ui
