/*
 * A left grid lists cost centres from the window's own query, and a right grid shows the data
 * module's shared temp table. Double-clicks or the arrow buttons move a row across. The left query
 * leaves out every level already in the temp table, so both queries are reopened after each move
 * and a level can be chosen only once. FormShow empties the temp table and lists everything, the
 * search narrows the list by description, and FormClose closes both queries and releases the form.
 */
#include "untCentroCustoSelecao.h"

#include <QHeaderView>
#include <QLineEdit>

#include "ui/Forms.h"
#include "ui/Glyph.h"
#include "ui_untCentroCustoSelecao.h"
#include "untDM.h"

TfrmCentroCustoSelecao* frmCentroCustoSelecao = nullptr;

namespace {

// The columns a chosen cost centre copies from the list.
constexpr const char* kColunas[] = {"CCUCODIGO", "CCUDESCRICAO", "CCUNIVEL"};

// Builds the query's text and fields once, in the constructor. ccuNivel >= 1 leaves out lower
// levels, and the subselect hides the levels already in TempCentroCusto. :xDescricao is bound
// before each open.
void Desenhar(dataset::Query& query) {
    for (const char* linha :
         {"select ccuCodigo, ccuDescricao, ccuNivel", "from CentroCusto", "where ccuNivel >= 1",
          "  and ccuNivel not in", "         (  select ccuNivel",
          "            from TempCentroCusto )", "  and ccuDescricao like :xDescricao",
          "order by ccuNivel, ccuDescricao"})
        query.SQL().Add(linha);
    query.AddField({"CCUCODIGO", dataset::FieldType::Integer, 0, true, u"Código"});
    query.AddField({"CCUNIVEL", dataset::FieldType::Integer, 0, true, u"Nível"});
    query.AddField({"CCUDESCRICAO", dataset::FieldType::String, 100, false, u"Descrição"});
}

// Only level and description are shown; the code column is defined but has no grid column.
void MostrarLista(ui::DataGrid& grid, dataset::DataSource& source, int larguraDescricao) {
    grid.horizontalHeader()->setFont(QFont(QStringLiteral("Tahoma"), 12));
    grid.setColumns({{"CCUNIVEL"}, {"CCUDESCRICAO", {}, larguraDescricao}});
    grid.setDataSource(&source);
}

}  // namespace

TfrmCentroCustoSelecao::TfrmCentroCustoSelecao(QWidget* parent)
    : ui::ModalForm(parent),
      qrCentroCusto(DM->BcoDados, "qrCentroCusto"),
      ui(std::make_unique<Ui::TfrmCentroCustoSelecao>()) {
    Desenhar(qrCentroCusto);
    ui->setupUi(this);
    ui->btnPesquisar->setIcon(ui::Glyph(*this, "edit-find", QStyle::SP_FileDialogContentsView));
    ui->btnCentroCustoAdd->setIcon(ui::Glyph(*this, "go-next", QStyle::SP_ArrowRight));
    ui->btnCentroCustoDel->setIcon(ui::Glyph(*this, "go-previous", QStyle::SP_ArrowLeft));
    ui->btnFechar->setIcon(ui::Glyph(*this, "window-close", QStyle::SP_DialogCloseButton));
    for (auto* button : {ui->btnCentroCustoAdd, ui->btnCentroCustoDel})
        button->setIconSize(QSize(32, 32));

    MostrarLista(*ui->gridCentroCusto, dsCentroCusto, 510);
    MostrarLista(*ui->gridTempCentroCusto, DM->dsTempCentroCusto, 425);

    ui::ConnectClick(ui->btnPesquisar, this, &TfrmCentroCustoSelecao::btnPesquisarClick);
    // Enter in the search text runs its search; the window has no default button.
    connect(ui->edtDescricao, &QLineEdit::returnPressed, this,
            [this] { ui::RunHandler([this] { btnPesquisarClick(); }); });
    ui::ConnectClick(ui->btnFechar, this, &TfrmCentroCustoSelecao::btnFecharClick);
    SetCancelButton(ui->btnFechar);
    ui::ConnectClick(ui->btnCentroCustoAdd, this, &TfrmCentroCustoSelecao::gridCentroCustoDblClick);
    ui::ConnectClick(ui->btnCentroCustoDel, this,
                     &TfrmCentroCustoSelecao::gridTempCentroCustoDblClick);
    connect(ui->gridCentroCusto, &QAbstractItemView::doubleClicked, this,
            [this] { ui::RunHandler([this] { gridCentroCustoDblClick(); }); });
    connect(ui->gridTempCentroCusto, &QAbstractItemView::doubleClicked, this,
            [this] { ui::RunHandler([this] { gridTempCentroCustoDblClick(); }); });
}

// The grids let go of the data sources before the window's own query and source end.
TfrmCentroCustoSelecao::~TfrmCentroCustoSelecao() {
    ui->gridCentroCusto->setDataSource(nullptr);
    ui->gridTempCentroCusto->setDataSource(nullptr);
}

// Deletes rows until the temp table is empty, so each opening starts with no choice. The left list
// then opens with the pattern "%", matching every description.
void TfrmCentroCustoSelecao::FormShow() {
    dataset::Query& escolhidos = DM->qrTempCentroCusto;
    escolhidos.Close();
    escolhidos.Open();
    escolhidos.First();
    while (!escolhidos.IsEmpty()) escolhidos.Delete();
    qrCentroCusto.Close();
    qrCentroCusto.ParamByName("xDescricao").SetAsString(u"%");
    qrCentroCusto.Open();
}

void TfrmCentroCustoSelecao::FormClose() {
    qrCentroCusto.Close();
    DM->qrTempCentroCusto.Close();
    ui::Release(*this);
}

// An empty list (a search without match, every level chosen) has nothing to add.
void TfrmCentroCustoSelecao::gridCentroCustoDblClick() {
    if (qrCentroCusto.IsEmpty()) return;
    dataset::Query& escolhidos = DM->qrTempCentroCusto;
    escolhidos.Append();
    // Copies code, description and level by name. After the post, Reabrir reloads both lists so
    // that the chosen level drops out of the left one.
    for (const char* coluna : kColunas)
        escolhidos.FieldByName(coluna).SetValue(qrCentroCusto.FieldByName(coluna).GetValue());
    escolhidos.Post();
    Reabrir();
}

void TfrmCentroCustoSelecao::gridTempCentroCustoDblClick() {
    // Deletes the row at the right grid's cursor; reopening the left list brings that level back.
    DM->qrTempCentroCusto.Delete();
    Reabrir();
}

void TfrmCentroCustoSelecao::btnPesquisarClick() {
    qrCentroCusto.Close();
    // The typed text is wrapped in "%" on both sides: "ofi" matches any description containing
    // "ofi".
    qrCentroCusto.ParamByName("xDescricao")
        .SetAsString(u"%" + ui->edtDescricao->text().toStdU16String() + u"%");
    qrCentroCusto.Open();
}

void TfrmCentroCustoSelecao::btnFecharClick() {
    close();
}

void TfrmCentroCustoSelecao::Reabrir() {
    DM->qrTempCentroCusto.Close();
    DM->qrTempCentroCusto.Open();
    qrCentroCusto.Close();
    qrCentroCusto.Open();
}
