#pragma once
// The cost-centre selection window: lists the pickable cost centres whose level is not chosen
// yet and writes the choice, at most one per level, into TempCentroCusto. Opening it discards
// the previous choice. Opened modally by the import window; frees itself when closed.
#include <QDialog>
#include <memory>

#include "dataset/DataSource.h"
#include "dataset/Query.h"

namespace Ui {
class TfrmCentroCustoSelecao;
}

class TfrmCentroCustoSelecao : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmCentroCustoSelecao(QWidget* parent = nullptr);
    ~TfrmCentroCustoSelecao() override;

    void FormShow();
    void FormClose();
    void gridCentroCustoDblClick();
    void gridTempCentroCustoDblClick();
    void btnPesquisarClick();
    void btnFecharClick();

    // The pickable cost centres of the levels not chosen yet, whose description matches
    // :xDescricao; on the data module's connection.
    dataset::Query qrCentroCusto;
    dataset::DataSource dsCentroCusto{&qrCentroCusto};

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Both lists read anew, the left one with the pattern it had.
    void Reabrir();

    std::unique_ptr<Ui::TfrmCentroCustoSelecao> ui;
};

extern TfrmCentroCustoSelecao* frmCentroCustoSelecao;
