/*
 * Wraps the Qt calls for modal display, deferred deletion, lookup by object name and final cleanup
 * of top-level windows.
 */
#include "ui/Forms.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace ui {

void ShowModal(QDialog& window) {
    window.exec();
}

void Release(QWidget& window) {
    window.deleteLater();
}

QWidget* FindForm(const QString& objectName) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == objectName) return window;
    return nullptr;
}

void FreeForms() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A QPointer turns null when deleting one window also deletes another in the list, so no
    // window is deleted twice.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) windows.append(window);
    for (const auto& window : windows) delete window.data();
}

}  // namespace ui
