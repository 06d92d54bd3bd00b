#pragma once
// The application's message boxes and file dialog. Each goes through one replaceable function,
// so that tests can stand in for the user; by default the Qt dialogs are shown.
#include <QString>
#include <functional>

class QWidget;

namespace ui {

enum class BoxIcon { Warning, Stop, Question };
enum class BoxButtons { Ok, OkCancel };
enum class BoxResult { Ok, Cancel };

struct MessageBoxRequest {
    QString caption;
    QString text;
    BoxIcon icon = BoxIcon::Warning;
    BoxButtons buttons = BoxButtons::Ok;
};

using MessageBoxHandler = std::function<BoxResult(const MessageBoxRequest&)>;

// Shows a modal box over the active window and returns the button the user chose.
BoxResult ShowMessageBox(const MessageBoxRequest& request);
// Replaces the box shown by ShowMessageBox; an empty handler restores the Qt box. Returns the
// handler that was in place.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// The warning box: caption "Atenção", one OK button, the exclamation icon.
void WarningBox(const QString& text);

struct OpenFileRequest {
    QString caption;
    QString directory;
    QString filter;
};

using FileDialogHandler = std::function<QString(const OpenFileRequest&)>;

// The file-open dialog: the chosen path, or an empty text when the user cancelled.
QString GetOpenFileName(const OpenFileRequest& request);
// Replaces the dialog; an empty handler restores the Qt one. Returns the handler in place.
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);

}  // namespace ui
