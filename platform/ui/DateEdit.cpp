/*
 * Builds a line edit with a drop-down button beside it and opens a popup calendar on demand. The
 * calendar is created on the first click and reused afterwards. Choosing a day writes it back as
 * short-format text, closes the popup and returns focus to the edit.
 */
#include "ui/DateEdit.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include "ui/ShortDate.h"

namespace ui {

DateEdit::DateEdit(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), button_(new QToolButton(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_);
    layout->addWidget(button_);
    button_->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    // The button takes no focus, so clicking it leaves the caret in the edit.
    button_->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(edit_);
    connect(button_, &QToolButton::clicked, this, &DateEdit::showCalendar);
}

QString DateEdit::text() const {
    return edit_->text();
}

void DateEdit::setText(const QString& text) {
    edit_->setText(text);
}

void DateEdit::setDate(QDate date) {
    edit_->setText(locale().toString(date, QLocale::ShortFormat));
}

void DateEdit::showCalendar() {
    if (!calendar_) {
        calendar_ = new QCalendarWidget(this);
        calendar_->setWindowFlags(Qt::Popup);
        calendar_->setLocale(locale());
        calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate date) {
            setDate(date);
            calendar_->hide();
            edit_->setFocus();
        });
    }
    // Text that ReadShortDate cannot read leaves the calendar on its previous selection.
    const QDate current = ReadShortDate(edit_->text(), locale());
    if (current.isValid()) calendar_->setSelectedDate(current);
    calendar_->move(mapToGlobal(QPoint(0, height())));
    calendar_->show();
}

}  // namespace ui
