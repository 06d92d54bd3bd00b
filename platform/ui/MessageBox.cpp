/*
 * Sends every message box and file-open request through a handler kept in a function-local static.
 * The handler starts as the Qt dialog and can be swapped, so callers of ShowMessageBox, WarningBox
 * and GetOpenFileName never see which one runs. Each Set function moves the current handler out
 * and puts the new one in, or the Qt default when it is handed an empty one. It returns the old
 * handler so the caller can put it back later.
 */
#include "ui/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace ui {
namespace {

// Maps the box's own icons to Qt's. A value outside the three cases falls past the switch and gets
// no icon.
QMessageBox::Icon QtIcon(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Warning:
            return QMessageBox::Warning;
        case BoxIcon::Stop:
            return QMessageBox::Critical;
        case BoxIcon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

BoxResult QtMessageBox(const MessageBoxRequest& request) {
    // Any value other than Ok gives both buttons, so an OkCancel box has OK and Cancel.
    auto buttons =
        request.buttons == BoxButtons::Ok ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel;
    QMessageBox box(QtIcon(request.icon), request.caption, request.text, buttons,
                    QApplication::activeWindow());
    // The application's boxes keep their buttons' texts in any language of Qt's own texts.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    // Only a box with Cancel has that button. For a box with only OK, button() gives null, hence
    // the check.
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
        cancel->setText(QStringLiteral("Cancel"));
    // Any outcome other than OK, including Escape or closing the window, counts as Cancel.
    return box.exec() == QMessageBox::Ok ? BoxResult::Ok : BoxResult::Cancel;
}

QString QtOpenFileName(const OpenFileRequest& request) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), request.caption,
                                        request.directory, request.filter);
}

// A function-local static is built on first use, so the default handler exists before any caller,
// whatever order other statics start in.
MessageBoxHandler& CurrentMessageBox() {
    static MessageBoxHandler handler = QtMessageBox;
    return handler;
}

FileDialogHandler& CurrentFileDialog() {
    static FileDialogHandler handler = QtOpenFileName;
    return handler;
}

}  // namespace

BoxResult ShowMessageBox(const MessageBoxRequest& request) {
    return CurrentMessageBox()(request);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    // The old handler is moved out and the slot is refilled at once, so the next ShowMessageBox
    // never finds it empty.
    auto previous = std::move(CurrentMessageBox());
    CurrentMessageBox() = handler ? std::move(handler) : QtMessageBox;
    return previous;
}

void WarningBox(const QString& text) {
    ShowMessageBox({QStringLiteral("Atenção"), text, BoxIcon::Warning, BoxButtons::Ok});
}

QString GetOpenFileName(const OpenFileRequest& request) {
    return CurrentFileDialog()(request);
}

FileDialogHandler SetFileDialogHandler(FileDialogHandler handler) {
    auto previous = std::move(CurrentFileDialog());
    CurrentFileDialog() = handler ? std::move(handler) : QtOpenFileName;
    return previous;
}

}  // namespace ui
