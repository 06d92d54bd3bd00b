#pragma once
// Qt's own texts (the file dialog's labels and buttons, its messages, the edits' menus) in the
// user's language, as the system's dialogs speak it. The windows' texts are their own and stay
// as designed.
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace ui {

// Installs Qt's translations for the locale's language for as long as the returned translator
// lives. Without a translation for that language Qt's texts stay in English.
std::unique_ptr<QTranslator> InstallQtTranslations(const QLocale& locale);

}  // namespace ui
