#include "ui/ShortDate.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui {
namespace {

enum class Part { Day, Month, MonthName, Year };

// The parts of a date format in their order, and the text the format writes around them.
struct DateFormat {
    std::vector<Part> parts;
    QString literals;
};

DateFormat ParseFormat(const QString& format) {
    DateFormat result;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') {  // quoted text
            const qsizetype close = format.indexOf(u'\'', i + 1);
            const qsizetype end = close < 0 ? format.size() : close;
            result.literals += format.mid(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        if (c == u'd')
            result.parts.push_back(Part::Day);
        else if (c == u'M')
            result.parts.push_back(run > 2 ? Part::MonthName : Part::Month);
        else if (c == u'y')
            result.parts.push_back(Part::Year);
        else
            result.literals += format.mid(i, run);
        i += run;
    }
    return result;
}

int FourDigitYear(int year, size_t digits) {
    if (digits > 2) return year;
    const int centuryBase = QDate::currentDate().year() - 50;
    year += centuryBase / 100 * 100;
    if (year < centuryBase) year += 100;
    return year;
}

// Walks the text part by part, by code points (some scripts' digits lie beyond 16 bits); every
// read gives nothing when the text does not hold that part.
class DateText {
  public:
    DateText(const QString& text, const QString& literals)
        : text_(text.toStdU32String()), literals_(literals.toStdU32String()) {}

    // Passes separators and the format's own text; true when nothing else is left.
    bool SkipSeparators() {
        while (pos_ < text_.size() && IsSeparator(text_[pos_])) ++pos_;
        return pos_ == text_.size();
    }

    // A number of at most four digits of one script or another; the count of digits read too.
    std::optional<std::pair<int, size_t>> Number() {
        SkipSeparators();
        const size_t start = pos_;
        while (pos_ < text_.size() && QChar::isDigit(text_[pos_])) ++pos_;
        const size_t digits = pos_ - start;
        if (digits == 0 || digits > 4) return std::nullopt;
        int value = 0;
        for (size_t i = start; i < pos_; ++i) value = value * 10 + QChar::digitValue(text_[i]);
        return std::pair{value, digits};
    }

    // A month by its full or short name, as the locale writes it, without regard to case.
    std::optional<int> MonthName(const QLocale& locale) {
        SkipSeparators();
        const size_t start = pos_;
        while (pos_ < text_.size() && QChar::isLetter(text_[pos_])) ++pos_;
        const QString word = QString::fromStdU32String(text_.substr(start, pos_ - start));
        for (int month = 1; month <= 12; ++month)
            for (auto format : {QLocale::LongFormat, QLocale::ShortFormat})
                if (word.compare(locale.monthName(month, format), Qt::CaseInsensitive) == 0)
                    return month;
        return std::nullopt;
    }

  private:
    bool IsSeparator(char32_t c) const {
        return !QChar::isLetterOrNumber(c) ||
               (!QChar::isDigit(c) && literals_.find(c) != std::u32string::npos);
    }

    const std::u32string text_;
    const std::u32string literals_;
    size_t pos_ = 0;
};

}  // namespace

QDate ReadShortDate(const QString& text, const QLocale& locale) {
    const DateFormat format = ParseFormat(locale.dateFormat(QLocale::ShortFormat));
    DateText reader(text, format.literals);
    int day = 0, month = 0, year = 0;
    for (Part part : format.parts) {
        if (part == Part::MonthName) {
            const auto name = reader.MonthName(locale);
            if (!name) return {};
            month = *name;
            continue;
        }
        const auto number = reader.Number();
        if (!number) return {};
        const auto [value, digits] = *number;
        if (part == Part::Day) day = value;
        if (part == Part::Month) month = value;
        if (part == Part::Year) year = FourDigitYear(value, digits);
    }
    if (!reader.SkipSeparators()) return {};
    return QDate(year, month, day);
}

}  // namespace ui
