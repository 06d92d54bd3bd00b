// A stop signal closes the windows as the user closing them would, from the login's modal loop
// as well as from a logged-in main window.
#include <signal.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "WindowFixture.h"
#include "dataset/Query.h"
#include "ui/StopSignals.h"

namespace {

using testing_ui::ModalActions;

class StopSignalWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        AddUser("001", "Administrador", "demo");
        // Signals are blocked before the watcher is constructed. The tests rely on a raised signal
        // being turned by the watcher into a close, not ending the process.
        ui::StopSignalWatcher::BlockSignals();
        watcher_ = std::make_unique<ui::StopSignalWatcher>();
    }

    void Start(std::vector<ModalActions::Action> login) {
        stand_in_ = std::make_unique<ModalActions>(std::move(login));
        ui::CreateForm(frmPrincipal);
        window_ = frmPrincipal;
        window_->showMaximized();
    }
    // The window counts as closed whether it was deleted, which makes the QPointer null, or only
    // hidden.
    bool MainWindowClosed() const { return !window_ || !window_->isVisible(); }

    std::unique_ptr<ui::StopSignalWatcher> watcher_;
    std::unique_ptr<ModalActions> stand_in_;
    QPointer<TfrmPrincipal> window_;
};

TEST_F(StopSignalWindowTest, DuringTheLoginClosesTheDialogAndTheMainWindow) {
    QPointer<QWidget> dialog;
    Start({[&](QWidget& modal) {
        dialog = &modal;
        // Raised from inside the login's modal loop while the dialog is showing.
        raise(SIGINT);
    }});
    ASSERT_TRUE(WaitUntil([&] { return stand_in_->done() && MainWindowClosed(); }));
    // The dialog may be deleted or only hidden, so either state passes.
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_EQ(acesso, 0);
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(StopSignalWindowTest, AfterALoginClosesTheMainWindowWithItsCloseHandler) {
    Start({[](QWidget& modal) {
        modal.findChild<QLineEdit*>("edtSenha")->setText("demo");
        modal.findChild<QPushButton*>("btnEntrar")->click();
    }});
    // An open purchase query marks that the first search after the login has run.
    ASSERT_TRUE(WaitUntil([&] { return stand_in_->done() && DM->qrCompra.Active(); }));

    raise(SIGTERM);
    ASSERT_TRUE(WaitUntil([&] { return MainWindowClosed(); }));
    EXPECT_FALSE(DM->qrCompra.Active());  // the close handler ran
    EXPECT_TRUE(boxes_.boxes().empty());
}

}  // namespace
