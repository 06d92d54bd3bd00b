// Start-up and end of the run.
#include <QLocale>
#include <memory>

#include "rtl/FormatSettings.h"
#include "ui/Application.h"
#include "ui/Forms.h"
#include "ui/Locale.h"
#include "ui/MessageBox.h"
#include "ui/QtTranslations.h"
#include "ui/StopSignals.h"
#include "untDM.h"
#include "untPrincipal.h"

int main(int argc, char** argv) {
    // SIGTERM and SIGINT wait for the message loop; blocked before any thread starts.
    ui::StopSignalWatcher::BlockSignals();

    // 1. The application object, with the user's regional settings and language.
    ui::Application application(argc, argv);
    QLocale::setDefault(ui::UserLocale());
    const auto qtTexts = ui::InstallQtTranslations(QLocale());
    rtl::LoadFormatSettingsFromLocale();
    SetWarningBoxHook(
        [](const std::u16string& text) { ui::WarningBox(QString::fromStdU16String(text)); });

    // 2. The main window owns the task-bar button: every top-level Qt window has its own.

    // 3. The data module before any window: the windows bind to its data sources when built.
    const std::unique_ptr<TDM> dataModule = CreateDM();
    DM->BcoDados.OnBusy = ui::ShowWaitCursor;
    const ui::StopSignalWatcher stopSignals;

    // 4. The main window, the first window of the run.
    ui::CreateForm(frmPrincipal);

    // 5. The message loop, until the main window has closed; its first show runs the login.
    frmPrincipal->showMaximized();
    const int exitCode = application.exec();

    // 6. The end of the run: the windows, then the data module (which disconnects).
    ui::FreeForms();
    return exitCode;
}
