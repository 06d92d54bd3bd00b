/*
 * The open button loads an XML file into the fiscal component and shows its summary, and the
 * cost-centre button runs the selection window. The import button hands ImportPurchase the loaded
 * document, the chosen account and the two text panes, then shows its message in a warning box.
 * The global leuXml works as the loaded flag. It is set to 1 only after a file yields at least one
 * document, cleared on show and at the start of each pick, and checked by the import guards.
 */
#include "untXmlImportar.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

#include "FiscalNFe.h"
#include "FiscalNFeExceptions.h"
#include "PurchaseImport.h"
#include "ResumoNFe.h"
#include "dataset/Query.h"
#include "dataset/ValueConvert.h"
#include "ui/Forms.h"
#include "ui/Glyph.h"
#include "ui/MessageBox.h"
#include "ui_untXmlImportar.h"
#include "untCentroCustoSelecao.h"
#include "untDM.h"

int leuXml = 0;
TfrmXmlImportar* frmXmlImportar = nullptr;

namespace {

// Upper and lower case: file names on this system tell them apart.
const QString kFiltroXml = QStringLiteral("Arquivos XML (*.XML *.xml);;Todos os Arquivos (*)");

// The import's log goes to the right pane, the bill number to the summary on the left.
class PaneOutput final : public ImportOutput {
  public:
    PaneOutput(QPlainTextEdit& log, QPlainTextEdit& summary) : log_(log), summary_(summary) {}
    void ClearLog() override { log_.clear(); }
    void Log(const std::u16string& line) override {
        log_.appendPlainText(QString::fromStdU16String(line));
    }
    void Summary(const std::u16string& line) override {
        summary_.appendPlainText(QString::fromStdU16String(line));
    }

  private:
    QPlainTextEdit& log_;
    QPlainTextEdit& summary_;
};

}  // namespace

TfrmXmlImportar::TfrmXmlImportar(QWidget* parent)
    : ui::ModalForm(parent),
      ui(std::make_unique<Ui::TfrmXmlImportar>()),
      FiscalNFe(std::make_unique<nfe::TFiscalNFe>()) {
    ui->setupUi(this);
    ui->btnSair->setIcon(ui::Glyph(*this, "application-exit", QStyle::SP_DialogCloseButton));
    ui->btnPesquisar->setIcon(ui::Glyph(*this, "document-open", QStyle::SP_DialogOpenButton));
    ui->btnImportar->setIcon(ui::Glyph(*this, "document-save", QStyle::SP_DialogSaveButton));
    ui->btnCentroCusto->setIcon(
        ui::Glyph(*this, "view-list-details", QStyle::SP_FileDialogDetailedView));
    ui->btnSair->setIconSize(QSize(32, 32));
    for (auto* button : {ui->btnPesquisar, ui->btnImportar, ui->btnCentroCusto})
        button->setIconSize(QSize(24, 24));

    // The account combo lists DESCRI and keys on PLCON from the data module's account query, which
    // FormShow reopens.
    ui->dbPlanoContas->setKeyField("PLCON");
    ui->dbPlanoContas->setListField("DESCRI");
    ui->dbPlanoContas->setListSource(&DM->dsContaCorrente);
    ui->gridTempCentroCusto->setColumns({{"CCUNIVEL"}, {"CCUDESCRICAO", {}, 455}});
    ui->gridTempCentroCusto->setDataSource(&DM->dsTempCentroCusto);

    ui::ConnectClick(ui->btnSair, this, &TfrmXmlImportar::btnSairClick);
    ui::ConnectClick(ui->btnCentroCusto, this, &TfrmXmlImportar::btnCentroCustoClick);
    ui::ConnectClick(ui->btnPesquisar, this, &TfrmXmlImportar::btnPesquisarClick);
    ui::ConnectClick(ui->btnImportar, this, &TfrmXmlImportar::btnImportarClick);
}

TfrmXmlImportar::~TfrmXmlImportar() = default;

// Clearing the loaded flag means the import is refused until a file is picked while the window is
// showing.
void TfrmXmlImportar::FormShow() {
    DM->qrContaCorrente.Close();
    DM->qrContaCorrente.Open();
    DM->qrTempCentroCusto.Close();
    DM->qrTempCentroCusto.Open();
    leuXml = 0;
}

void TfrmXmlImportar::FormClose() {
    DM->qrContaCorrente.Close();
    ui::Release(*this);
}

void TfrmXmlImportar::btnSairClick() {
    close();
}

// The selection window empties and fills the temp table; reopening it here refreshes this window's
// grid with the choice.
void TfrmXmlImportar::btnCentroCustoClick() {
    ui::ShowModal(*ui::CreateForm(frmCentroCustoSelecao));
    DM->qrTempCentroCusto.Close();
    DM->qrTempCentroCusto.Open();
}

void TfrmXmlImportar::btnPesquisarClick() {
    // Cleared first, so a cancelled pick or a failed load leaves the import refused instead of
    // importing an earlier document.
    leuXml = 0;
    ui->memoDados->clear();
    const QString arquivo =
        ui::GetOpenFileName({QStringLiteral("Selecione a NFE"),
                             QCoreApplication::applicationDirPath() + u'/', kFiltroXml});
    if (arquivo.isEmpty()) return;

    ui->edtArquivoXML->setText(arquivo);
    ui->memoDados->clear();
    nfe::TNotasFiscais& notas = FiscalNFe->NotasFiscais();
    notas.Clear();
    notas.LoadFromFile(arquivo.toStdU16String());
    // Without a document there is no summary to show and nothing to import.
    if (notas.Count() == 0)
        throw nfe::EFiscalNFeException(
            ("Nenhuma NF-e encontrada no arquivo \"" + arquivo + "\".").toStdString());

    leuXml = 1;
    ui->memoDados->clear();
    // Shows a summary of the first document only, the same one the import reads.
    ui->memoDados->setPlainText(ResumoNFe(notas.Items(0).NFe(), QLocale()).join(u'\n'));
}

// The import commits or rolls back before it returns, so no transaction waits on the box; an
// error reaches the error box.
void TfrmXmlImportar::btnImportarClick() {
    // A null key becomes an absent account, which the import refuses; any other key is converted
    // to text for PLCON. The combo's shown text becomes the payables' history.
    const dataset::Value& key = ui->dbPlanoContas->keyValue();
    ImportAccount account{dataset::IsNull(key) ? std::nullopt
                                               : std::optional(dataset::ValueAsString(
                                                     dataset::FieldType::String, key)),
                          ui->dbPlanoContas->currentText().toStdU16String()};
    PaneOutput output(*ui->memStatus, *ui->memoDados);
    const ImportResult result =
        ImportPurchase(*DM, leuXml, FiscalNFe->NotasFiscais(), account, output);
    ui::WarningBox(QString::fromStdU16String(result.message));
}
