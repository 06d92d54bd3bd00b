#pragma once
// The import window: the choice and load of an NF-e file with its summary, the account and cost
// centres of the import, and the purchase import with its log. Opened modally by the main window;
// frees itself when closed.
#include <memory>

#include "ui/ModalForm.h"

namespace Ui {
class TfrmXmlImportar;
}
namespace nfe {
class TFiscalNFe;
}

class TfrmXmlImportar : public ui::ModalForm {
    Q_OBJECT
  public:
    explicit TfrmXmlImportar(QWidget* parent = nullptr);
    ~TfrmXmlImportar() override;

    void FormShow() override;
    void FormClose() override;
    void btnSairClick();
    void btnCentroCustoClick();
    void btnPesquisarClick();
    void btnImportarClick();

  private:
    std::unique_ptr<Ui::TfrmXmlImportar> ui;
    // Holds the documents of the last loaded file; item 0 is the one shown and imported.
    std::unique_ptr<nfe::TFiscalNFe> FiscalNFe;
};

// 1 once a file has been loaded in the import window, 0 otherwise.
extern int leuXml;
extern TfrmXmlImportar* frmXmlImportar;
