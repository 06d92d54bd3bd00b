#pragma once
// The main window: the login on its first show, then the purchase search over DM->qrCompra.
// Closing it ends the run.
#include <QMainWindow>
#include <memory>
#include <string>

#include "rtl/DateTime.h"

namespace Ui {
class TfrmPrincipal;
}
namespace dataset {
class Query;
}

// The purchase search: reopens the query on the purchases emitted from dataIni to dataFim (both
// included) whose person's name contains the supplier text ("%" and "_" act as wildcards).
void PesquisarCompras(dataset::Query& qrCompra, rtl::TDateTime dataIni, rtl::TDateTime dataFim,
                      const std::u16string& fornecedor);

class TfrmPrincipal : public QMainWindow {
    Q_OBJECT
  public:
    explicit TfrmPrincipal(QWidget* parent = nullptr);
    ~TfrmPrincipal() override;

    void FormShow();
    void btnPesquisarClick();
    void btnImportarClick();
    void btnSairClick();
    void FormClose();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    std::unique_ptr<Ui::TfrmPrincipal> ui;
    bool shown_ = false;
};

// 1 after a successful login.
extern int acesso;
extern TfrmPrincipal* frmPrincipal;
