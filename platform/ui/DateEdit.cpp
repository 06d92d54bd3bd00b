#include "ui/DateEdit.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace ui {

DateEdit::DateEdit(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), button_(new QToolButton(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_);
    layout->addWidget(button_);
    button_->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setToolTip(tr("Calendar"));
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
        connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate date) {
            setDate(date);
            calendar_->hide();
            edit_->setFocus();
        });
    }
    const QDate current = locale().toDate(edit_->text(), QLocale::ShortFormat);
    if (current.isValid()) calendar_->setSelectedDate(current);
    calendar_->move(mapToGlobal(QPoint(0, height())));
    calendar_->show();
}

}  // namespace ui
