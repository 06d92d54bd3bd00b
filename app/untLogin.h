#pragma once
// The login dialog: the password alone identifies the user. The outcome travels through the
// global `acesso` of untPrincipal; after a login `DM->qrUsuario` stays open on the user's row.
#include <memory>
#include <string>

#include "ui/ModalForm.h"

namespace Ui {
class TfrmLogin;
}
namespace dataset {
class Query;
}

// Checks a password: reopens the query on the users whose password is exactly the typed text
// (bound as a parameter) and tells whether exactly one user has it.
bool SenhaConfere(dataset::Query& qrUsuario, const std::u16string& senha);

class TfrmLogin : public ui::ModalForm {
    Q_OBJECT
  public:
    explicit TfrmLogin(QWidget* parent = nullptr);
    ~TfrmLogin() override;

    void FormShow() override;
    void btnEntrarClick();
    void btnCancelarClick();
    void FormClose() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    std::unique_ptr<Ui::TfrmLogin> ui;
};

// Refused passwords since the dialog was shown; three end it.
extern int contador;
extern TfrmLogin* frmLogin;
