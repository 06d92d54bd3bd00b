/*
 * Converts between TDateTime and locale-formatted text. StrToDateTime splits off a trailing time
 * with kTime, reads the rest as a short date and adds the two. A failure in either part raises
 * EConvertError quoting the whole original text. Formatting decodes the value to a QDateTime and
 * lets QLocale produce the short formats.
 */
#include "ui/Locale.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

#include "rtl/Exceptions.h"
#include "ui/ShortDate.h"

namespace ui {
namespace {

[[noreturn]] void NotADateTime(const QString& text) {
    throw rtl::EConvertError(("'" + text + "' is not a valid date and time").toStdString());
}

rtl::TDateTime ReadDate(const QString& datePart, const QLocale& locale, const QString& text) {
    const QDate date = ReadShortDate(datePart, locale);
    if (!date.isValid()) NotADateTime(text);
    return rtl::EncodeDate(date.year(), date.month(), date.day());
}

// A time of day at the end of the text, after a blank: "h:mm[:ss[.zzz]]".
const QRegularExpression kTime(
    QStringLiteral("\\s([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2})(?:\\.([0-9]{1,3}))?)?$"));

rtl::TDateTime ReadTime(const QRegularExpressionMatch& match, const QString& text) {
    // Optional groups that are missing capture empty text, which toInt turns into 0, so "9:05"
    // gives 9:05:00. A fraction is read as a count of milliseconds: ".5" gives 5.
    const int hour = match.captured(1).toInt(), minute = match.captured(2).toInt();
    const int second = match.captured(3).toInt(), ms = match.captured(4).toInt();
    if (hour > 23 || minute > 59 || second > 59) NotADateTime(text);
    return rtl::EncodeTime(hour, minute, second, ms);
}

QDateTime ToQDateTime(rtl::TDateTime value) {
    const auto d = rtl::DecodeDate(value);
    const auto t = rtl::DecodeTime(value);
    // Milliseconds are dropped.
    return QDateTime(QDate(d.year, d.month, d.day), QTime(t.hour, t.minute, t.second));
}

}  // namespace

QLocale UserLocale(const QLocale& system) {
    if (system.language() == QLocale::C) return QLocale(QLocale::Portuguese, QLocale::Brazil);
    return system;
}

rtl::TDateTime StrToDateTime(const QString& text, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    const auto time = kTime.match(trimmed);
    if (!time.hasMatch()) return ReadDate(trimmed, locale, text);
    // The date part is everything before the blank where the match starts, and the time's value is
    // added to it.
    return ReadDate(trimmed.left(time.capturedStart()), locale, text) + ReadTime(time, text);
}

QString DateToStr(rtl::TDateTime value, const QLocale& locale) {
    return locale.toString(ToQDateTime(value).date(), QLocale::ShortFormat);
}

QString DateTimeToStr(rtl::TDateTime value, const QLocale& locale) {
    const QDateTime dateTime = ToQDateTime(value);
    // A value at exactly midnight shows as a date alone, so a pure date shows with no time of day.
    if (dateTime.time() == QTime(0, 0))
        return locale.toString(dateTime.date(), QLocale::ShortFormat);
    return locale.toString(dateTime, QLocale::ShortFormat);
}

}  // namespace ui
