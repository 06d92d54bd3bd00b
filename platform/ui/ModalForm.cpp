#include "ui/ModalForm.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include "ui/Application.h"

namespace ui {

void ModalForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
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
    QDialog::keyPressEvent(event);
}

}  // namespace ui
