#pragma once
// The application object: a QApplication whose event dispatch shows any error that escapes an
// event handler in the standard error box and lets the run go on.
#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

namespace ui {

// The error box's text: the message with a full stop appended when it is not empty and its last
// character's code is above that of ".".
QString ErrorBoxText(const QString& message);

// The application title: the executable's file name without folder, cut at its first dot, every
// character after the first in lower case.
QString ApplicationTitle(const QString& executablePath);

// The standard error box: the error's text, the application title as caption, one OK button and
// the stop icon.
void ShowErrorBox(const std::exception& error);

// Runs an event handler; an error that escapes it is shown in the standard error box, the rest of
// the handler is skipped and the caller goes on. Handlers called from Qt signals and our own event
// overrides run through this so that no exception crosses Qt's frames.
void RunHandler(const std::function<void()>& handler);

// The wait cursor while a database statement runs: on with true, off with false.
void ShowWaitCursor(bool busy);

class Application : public QApplication {
  public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace ui
