#include "ui/Application.h"

#include <QFileInfo>
#include <QFont>

#include "ui/MessageBox.h"

namespace ui {

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QChar(u'.')) return message + u'.';
    return message;
}

QString ApplicationTitle(const QString& executablePath) {
    QString name = QFileInfo(executablePath).fileName();
    name = name.left(name.indexOf(u'.'));  // indexOf gives -1 without a dot: the whole name
    return name.left(1) + name.mid(1).toLower();
}

void ShowErrorBox(const std::exception& error) {
    ShowMessageBox({ApplicationTitle(QCoreApplication::applicationFilePath()),
                    ErrorBoxText(QString::fromUtf8(error.what())), BoxIcon::Stop, BoxButtons::Ok});
}

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorBox(error);
    }
}

void ShowWaitCursor(bool busy) {
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // The windows are laid out for Tahoma, a narrow face; where it is missing, a condensed sans
    // keeps the captions within their places.
    QFont::insertSubstitutions(
        QStringLiteral("Tahoma"),
        {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow")});
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowErrorBox(error);
        return true;
    }
}

}  // namespace ui
