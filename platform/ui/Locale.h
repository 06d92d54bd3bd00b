#pragma once
// The user's regional settings and the date and time conversions the windows make with them.
#include <QLocale>
#include <QString>

#include "rtl/DateTime.h"

namespace ui {

// The user's locale: the system's, or Brazilian Portuguese when the system names none (the "C"
// locale).
QLocale UserLocale(const QLocale& system = QLocale::system());

// Reads a date and time: the date as ReadShortDate reads it, then optionally a 24-hour time
// "h:mm[:ss[.zzz]]" after a blank.
// Raises rtl::EConvertError "'%s' is not a valid date and time" with the whole text.
rtl::TDateTime StrToDateTime(const QString& text, const QLocale& locale);

// A date in the locale's short date format.
QString DateToStr(rtl::TDateTime value, const QLocale& locale);
// A date and time in the locale's short formats; the time is left out when it is midnight.
QString DateTimeToStr(rtl::TDateTime value, const QLocale& locale);

}  // namespace ui
