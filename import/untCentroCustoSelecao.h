#pragma once
// The cost-centre selection window: lists the pickable cost centres whose level is not chosen
// yet and writes the choice, at most one per level, into TempCentroCusto. Opening it discards
// the previous choice. Opened modally by the import window; frees itself when closed.
#include <memory>

#include "dataset/DataSource.h"
#include "dataset/Query.h"
#include "ui/ModalForm.h"

namespace Ui {
class TfrmCentroCustoSelecao;
}

class TfrmCentroCustoSelecao : public ui::ModalForm {
    Q_OBJECT
  public:
    explicit TfrmCentroCustoSelecao(QWidget* parent = nullptr);
    ~TfrmCentroCustoSelecao() override;

    void FormShow() override;
    void FormClose() override;
    void gridCentroCustoDblClick();
    void gridTempCentroCustoDblClick();
    void btnPesquisarClick();
    void btnFecharClick();

    // The pickable cost centres of the levels not chosen yet, whose description matches
    // :xDescricao; on the data module's connection.
    dataset::Query qrCentroCusto;
    dataset::DataSource dsCentroCusto{&qrCentroCusto};

  private:
    // Both lists read anew, the left one with the pattern it had.
    void Reabrir();

    std::unique_ptr<Ui::TfrmCentroCustoSelecao> ui;
};

extern TfrmCentroCustoSelecao* frmCentroCustoSelecao;
