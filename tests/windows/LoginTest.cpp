/*
 * Drives the login dialog frmLogin against users added to the test database. It checks the
 * dialog's designed look, its centring, password attempts, Cancel and Escape, the Enter key, empty
 * and null passwords, shared passwords, exact comparison, the length limit, database errors and
 * freeing after close. Each test creates the form through ui::CreateForm and holds it in a
 * QPointer, which becomes null once the dialog is deleted. Outcomes are read from the globals
 * acesso and contador, from DM->qrUsuario and from the fixture's recorded message boxes.
 */
#include <QFontInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "WindowFixture.h"
#include "dataset/Query.h"

namespace {

class LoginTest : public WindowTest {
  protected:
    // The users are added before the form is created and shown.
    void SetUp() override {
        WindowTest::SetUp();
        AddUser("001", "Administrador", "demo");
        AddUser("002", "Maria Souza", "maria1");
        ui::CreateForm(frmLogin);
        dialog_ = frmLogin;
        dialog_->show();
    }

    // Controls are looked up by object name on each call, so the lookup follows whichever dialog
    // dialog_ currently holds.
    QLineEdit& Senha() const { return *dialog_->findChild<QLineEdit*>("edtSenha"); }
    QPushButton& Button(const char* name) const { return *dialog_->findChild<QPushButton*>(name); }

    // Types a password over the last one and presses "&Entrar".
    void Attempt(const QString& password) {
        Senha().setText(password);
        Button("btnEntrar").click();
    }
    // A deleted dialog and a hidden one both count as closed.
    bool Closed() const { return !dialog_ || !dialog_->isVisible(); }
    QString LoggedInName() const {
        return QString::fromStdU16String(DM->qrUsuario.FieldByName("NOME").AsString());
    }

    QPointer<TfrmLogin> dialog_;
};

TEST_F(LoginTest, IsTheDesignedDialog) {
    EXPECT_EQ(dialog_->objectName(), "frmLogin");
    EXPECT_EQ(dialog_->windowTitle(), "Acesso ao sistema");
    // The minimum and maximum sizes equal the size, so the dialog cannot be resized.
    EXPECT_EQ(dialog_->size(), QSize(404, 191));
    EXPECT_EQ(dialog_->minimumSize(), QSize(404, 191));
    EXPECT_EQ(dialog_->maximumSize(), QSize(404, 191));
    // The dialog keeps a title bar but has no close, system-menu or minimise and maximise buttons.
    EXPECT_FALSE(dialog_->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(dialog_->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(dialog_->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_TRUE(dialog_->windowFlags() & Qt::WindowTitleHint);

    const struct {
        const char* name;
        QString text;
        QRect geometry;
        int pixelSize;
    } controls[] = {
        {"lblFornecedor", "Senha:", {48, 36, 49, 19}, 16},
        {"edtSenha", "", {105, 29, 248, 31}, 19},
        {"btnEntrar", "&Entrar", {223, 105, 150, 50}, 11},
        {"btnCancelar", "&Cancelar", {24, 105, 150, 50}, 11},
    };
    for (const auto& c : controls) {
        const QWidget* control = dialog_->findChild<QWidget*>(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->property("text").toString(), c.text) << c.name;
        EXPECT_EQ(control->geometry(), c.geometry) << c.name;
        EXPECT_EQ(control->font().family(), "Tahoma") << c.name;
        // QFontInfo gives the pixel size of the font actually resolved, not just the one
        // requested.
        EXPECT_EQ(QFontInfo(control->font()).pixelSize(), c.pixelSize) << c.name;
    }
    EXPECT_EQ(Senha().echoMode(), QLineEdit::Password);
    // Six characters at most, which the seventh-character test relies on.
    EXPECT_EQ(Senha().maxLength(), 6);
    EXPECT_TRUE(Button("btnEntrar").isDefault());
    EXPECT_FALSE(Button("btnCancelar").isDefault());

    // Tab order: the password, "&Entrar", "&Cancelar".
    EXPECT_EQ(Senha().nextInFocusChain(), &Button("btnEntrar"));
    EXPECT_EQ(Button("btnEntrar").nextInFocusChain(), &Button("btnCancelar"));
}

// Wherever the active window stands, and whatever the window manager's frame.
TEST_F(LoginTest, StandsCentredOnTheDesktop) {
    // The first dialog is closed and a new one is created while another window is active, so the
    // check covers a dialog that does not follow the active window. frameGeometry includes the
    // window manager's frame.
    dialog_->close();
    QWidget active;
    active.setGeometry(20, 30, 300, 200);
    active.show();
    QApplication::setActiveWindow(&active);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&active));
    ui::CreateForm(frmLogin);
    dialog_ = frmLogin;
    dialog_->show();

    EXPECT_EQ(dialog_->frameGeometry().center(), dialog_->screen()->availableGeometry().center());
}

TEST_F(LoginTest, ACorrectPasswordAtTheFirstAttemptLogsTheUserIn) {
    Attempt("maria1");
    // acesso is 1 after a successful login.
    EXPECT_EQ(acesso, 1);
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(DM->qrUsuario.Active());
    EXPECT_EQ(LoggedInName(), "Maria Souza");
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(LoginTest, TwoRefusedPasswordsLeaveTheDialogOpenForAThird) {
    Attempt("errada");
    EXPECT_FALSE(Closed());
    EXPECT_EQ(contador, 1);
    Attempt("demo1");
    EXPECT_FALSE(Closed());
    EXPECT_EQ(contador, 2);
    // The refused password stays in the field.
    EXPECT_EQ(Senha().text(), "demo1");  // kept for another attempt
    Attempt("demo");
    EXPECT_TRUE(Closed());
    EXPECT_EQ(acesso, 1);
    EXPECT_EQ(LoggedInName(), "Administrador");
    EXPECT_TRUE(boxes_.boxes().empty());  // a refused password shows nothing
}

TEST_F(LoginTest, TheThirdRefusedPasswordEndsTheDialogWithoutAccess) {
    // acesso is preset to 1, so the test sees it set back to 0 rather than left at its starting
    // value.
    acesso = 1;
    for (const char* wrong : {"a", "b", "c"}) {
        EXPECT_FALSE(Closed());
        Attempt(wrong);
    }
    EXPECT_TRUE(Closed());
    EXPECT_EQ(acesso, 0);
    EXPECT_EQ(contador, 3);
}

TEST_F(LoginTest, CancelAndEscapeEndTheDialogWithoutAccess) {
    acesso = 1;
    Button("btnCancelar").click();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(acesso, 0);

    ui::CreateForm(frmLogin);
    dialog_ = frmLogin;
    dialog_->show();
    acesso = 1;
    Senha().setText("demo");
    QTest::keyClick(&Senha(), Qt::Key_Escape);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(acesso, 0);
}

// Enter in the password field presses Entrar. With Cancelar focused, Enter cancels. Moving focus
// on from Cancelar makes Enter press Entrar again.
TEST_F(LoginTest, EnterPressesTheFocusedButtonAndOtherwiseEntrar) {
    const struct {
        std::vector<const char*> focus;  // in turn; Enter on the last
        int acesso;
    } cases[] = {
        {{"edtSenha"}, 1},
        {{"btnEntrar"}, 1},
        {{"btnCancelar"}, 0},
        {{"btnCancelar", "edtSenha"}, 1},
        {{"btnCancelar", "btnEntrar"}, 1},
    };
    for (const auto& c : cases) {
        ui::CreateForm(frmLogin);
        dialog_ = frmLogin;
        dialog_->show();
        // The dialog is made the active window so the key presses reach the focused widget.
        QApplication::setActiveWindow(dialog_);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_));
        Senha().setText("demo");
        // 5 is a value that neither outcome sets, so a dialog that left acesso untouched would
        // show.
        acesso = 5;
        QWidget* focused = nullptr;
        for (const char* name : c.focus) {
            focused = dialog_->findChild<QWidget*>(name);
            focused->setFocus();
        }
        QTest::keyClick(focused, Qt::Key_Return);
        EXPECT_EQ(acesso, c.acesso) << c.focus.back();
        EXPECT_TRUE(Closed()) << c.focus.back();
    }
}

TEST_F(LoginTest, AnEmptyPasswordMatchesAnEmptyButNeverANullPassword) {
    // A user whose password is null is not matched by empty text. The attempt is refused and
    // counted.
    AddUser("003", "Sem senha", std::nullopt);
    Attempt("");
    EXPECT_FALSE(Closed());
    EXPECT_EQ(contador, 1);

    AddUser("004", "Senha vazia", "");
    Attempt("");
    EXPECT_TRUE(Closed());
    EXPECT_EQ(acesso, 1);
    EXPECT_EQ(LoggedInName(), "Senha vazia");
}

TEST_F(LoginTest, TwoUsersSharingThePasswordAreARefusal) {
    // "maria1" now matches two users, which counts as a refusal.
    AddUser("003", "Carlos Lima", "maria1");
    Attempt("maria1");
    EXPECT_FALSE(Closed());
    EXPECT_EQ(contador, 1);
}

TEST_F(LoginTest, APasswordIsComparedExactlyAsTyped) {
    AddUser("003", "Aspas", "a'b");
    // Quotes are compared as plain characters, so SQL-like text matches nothing, and "'a'b'"
    // differs from "a'b".
    Attempt("' or '1'='1");  // text, not SQL
    EXPECT_EQ(contador, 1);
    Attempt("'a'b'");
    EXPECT_EQ(contador, 2);
    Attempt("a'b");
    EXPECT_EQ(acesso, 1);
    EXPECT_EQ(LoggedInName(), "Aspas");
}

TEST_F(LoginTest, ASeventhCharacterIsRefusedAndEveryCharacterShowsAsABar) {
    Senha().setFocus();
    // Seven characters are typed and the length limit drops the seventh. displayText shows one "|"
    // for each character kept.
    QTest::keyClicks(&Senha(), "maria12");
    EXPECT_EQ(Senha().text(), "maria1");
    EXPECT_EQ(Senha().displayText(), "||||||");
}

TEST_F(LoginTest, ADatabaseErrorIsShownAndTheDialogStaysWithoutCountingIt) {
    // The connection is dropped and pointed at a missing file, so the next check fails to connect.
    // The test expects a Stop box naming the file, with neither counter changed.
    DM->BcoDados.Disconnect();
    DM->BcoDados.SetDatabase(database_.Path() + ".missing");  // each check tries to connect
    acesso = 5;
    Attempt("demo");
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    EXPECT_EQ(boxes_.boxes()[0].icon, ui::BoxIcon::Stop);
    EXPECT_TRUE(boxes_.boxes()[0].text.contains(".missing"))
        << boxes_.boxes()[0].text.toStdString();
    EXPECT_FALSE(Closed());
    EXPECT_EQ(contador, 0);
    EXPECT_EQ(acesso, 5);
}

TEST_F(LoginTest, TheDialogIsFreedAfterItCloses) {
    Attempt("demo");
    // Delivering the deferred deletions lets the dialog delete itself after closing, and the
    // QPointer then becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog_.isNull());
}

}  // namespace
