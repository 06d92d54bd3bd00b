#pragma once
// A date edit with a drop-down calendar: a line of text that holds a date in the locale's short
// date format, and a button that opens a calendar to pick one. The text is free, so a partly
// typed date stays as typed; whoever reads it decides what a malformed date means.
#include <QLocale>
#include <QWidget>

class QLineEdit;
class QToolButton;
class QCalendarWidget;

namespace ui {

class DateEdit : public QWidget {
    Q_OBJECT
  public:
    explicit DateEdit(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    // Shows the date (no time of day) in the locale's short date format.
    void setDate(QDate date);

    QLineEdit* lineEdit() const { return edit_; }
    QToolButton* calendarButton() const { return button_; }

    // Opens the calendar below the edit, on the edit's date when it holds one.
    void showCalendar();

  private:
    QLineEdit* edit_;
    QToolButton* button_;
    QCalendarWidget* calendar_ = nullptr;
};

}  // namespace ui
