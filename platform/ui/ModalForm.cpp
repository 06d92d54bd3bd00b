#include "ui/ModalForm.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

#include "ui/Application.h"

namespace ui {

namespace {

bool IsEnter(const QKeyEvent& event) {
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

// The window system's show (a window restored from minimised) continues the showing that the
// window's own show began.
void ModalForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    KeepNoDefaultButtonUnlessDesigned();
    RunHandler([this] { FormShow(); });
}

void ModalForm::closeEvent(QCloseEvent* event) {
    RunHandler([this] { FormClose(); });
    QDialog::closeEvent(event);  // ends the modal loop
}

void ModalForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (cancelButton_) cancelButton_->click();
        return;
    }
    // A push button that is not an auto-default one leaves Enter to its window.
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && IsEnter(*event)) {
        focused->click();
        return;
    }
    QDialog::keyPressEvent(event);  // Enter presses the default button, if there is one
}

// Qt gives a dialog without a default button its first auto-default push button as one, and an
// auto-default button that takes the focus stays the default after it has lost it: Enter would
// then press a button the user did not choose. Called before QDialog picks its default, which it
// does once the show event has been handled.
void ModalForm::KeepNoDefaultButtonUnlessDesigned() {
    const QList<QPushButton*> buttons = findChildren<QPushButton*>();
    if (std::any_of(buttons.begin(), buttons.end(), [](auto* b) { return b->isDefault(); })) return;
    for (QPushButton* button : buttons) button->setAutoDefault(false);
}

}  // namespace ui
