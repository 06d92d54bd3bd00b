/*
 * Runs the login dialog. Each OK press checks the typed password against the users table through
 * DM's qrUsuario. A match closes the dialog with acesso 1; the third miss or cancel closes it with
 * acesso 0. The global contador counts the misses and is reset in FormShow.
 */
#include "untLogin.h"

#include <QScreen>
#include <QShowEvent>
#include <QStyle>

#include "dataset/Query.h"
#include "ui/Forms.h"
#include "ui_untLogin.h"
#include "untDM.h"
#include "untPrincipal.h"

int contador = 0;
TfrmLogin* frmLogin = nullptr;

namespace {
constexpr int kLimiteTentativas = 3;
}

bool SenhaConfere(dataset::Query& qrUsuario, const std::u16string& senha) {
    qrUsuario.Close();
    qrUsuario.SQL().SetText("select * from usuarios where senha = :xSenha");
    qrUsuario.ParamByName("xSenha").SetAsString(senha);
    qrUsuario.Open();
    // Exactly one matching row passes; no match, or a password shared by two users, fails.
    return qrUsuario.RecordCount() == 1;
}

TfrmLogin::TfrmLogin(QWidget* parent)
    : ui::ModalForm(parent), ui(std::make_unique<Ui::TfrmLogin>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui->btnEntrar->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    ui->btnCancelar->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    ui::ConnectClick(ui->btnEntrar, this, &TfrmLogin::btnEntrarClick);
    ui::ConnectClick(ui->btnCancelar, this, &TfrmLogin::btnCancelarClick);
    SetCancelButton(ui->btnCancelar);
}

TfrmLogin::~TfrmLogin() = default;

void TfrmLogin::FormShow() {
    contador = 0;
}

void TfrmLogin::btnEntrarClick() {
    if (SenhaConfere(DM->qrUsuario, ui->edtSenha->text().toStdU16String())) {
        acesso = 1;
        close();
        return;
    }
    // The first and second misses leave the dialog open for another try; the third makes contador
    // 3 and closes it.
    if (++contador >= kLimiteTentativas) {
        acesso = 0;
        close();
    }
}

void TfrmLogin::btnCancelarClick() {
    acesso = 0;
    close();
}

void TfrmLogin::FormClose() {
    ui::Release(*this);
}

// Centred on the desktop, frame included as far as it is known yet. Qt's own placement of a dialog
// guesses the frame from the other windows and leaves it well above the centre.
void TfrmLogin::showEvent(QShowEvent* event) {
    // Only a show the program asked for is moved, not one the window system reports.
    if (const QScreen* desktop = screen(); desktop && !event->spontaneous()) {
        QRect frame = frameGeometry();
        frame.moveCenter(desktop->availableGeometry().center());
        move(frame.topLeft());
    }
    ui::ModalForm::showEvent(event);
}
