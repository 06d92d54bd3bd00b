#pragma once
// Reads a date written in a locale's short date format.
#include <QDate>
#include <QLocale>
#include <QString>

namespace ui {

// The date that the text gives in the order of the locale's short date format: day, month and
// year as numbers in any script's digits (a month named in full or short where the format names
// it), between any runs of separators; the format's own literal text may stand around them. A
// two-digit year falls within 50 years before and after today. An invalid date when the text is
// not one.
QDate ReadShortDate(const QString& text, const QLocale& locale);

}  // namespace ui
