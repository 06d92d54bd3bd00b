#include "untPrincipal.h"

#include <QCloseEvent>
#include <QDate>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include "dataset/Query.h"
#include "ui/Forms.h"
#include "ui/Locale.h"
#include "ui_untPrincipal.h"
#include "untDM.h"
#include "untLogin.h"
#include "untXmlImportar.h"

int acesso = 0;
TfrmPrincipal* frmPrincipal = nullptr;

namespace {

// The rest of the end date's last minute: the period ends at the last instant the database stores.
constexpr rtl::TDateTime kRestoDoUltimoMinuto = 59.9999 / 86400.0;

// The columns of the purchase grid; a title here is set on the column, the others are the
// fields' display labels. The fields also say which values are money.
std::vector<ui::GridColumn> ColunasCompra() {
    return {
        {"COMDATAEMISSAONFE"},
        {"COMDOCUMENTO", {}, 64},
        {"COMCHAVENFE", {}, 64},
        {"PESDOCUMENTO", QStringLiteral("Documento"), 64},
        {"PESNOME", {}, 64},
        {"COMNATOPERNFE", {}, 64},
        {"COMMODELONFE"},
        {"COMSERIENFE"},
        {"COMDATASAIDANFE", {}, 64},
        {"COMTIPONFE", {}, 64},
        {"COMDESTINDOC", {}, 64},
        {"COMDESTINNOME", {}, 64},
        {"COMBASECALCULOICMS"},
        {"COMVALORICMS"},
        {"COMBASECALCULOICMSST", {}, 64},
        {"COMVALORICMSST", {}, 64},
        {"COMVALORPROD", {}, 64},
        {"COMFRETE"},
        {"COMSEGURO", {}, 64},
        {"COMDESCONTO", {}, 64},
        {"COMVALORIPI"},
        {"COMVALORPIS"},
        {"COMVALORCOFINS", {}, 64},
        {"COMVALOROUTROIMP", {}, 64},
        {"COMVALORNF"},
        {"FORCODIGO", {}, 64},
        {"FPGCODIGO"},
    };
}

}  // namespace

void PesquisarCompras(dataset::Query& qrCompra, rtl::TDateTime dataIni, rtl::TDateTime dataFim,
                      const std::u16string& fornecedor) {
    qrCompra.Close();
    qrCompra.ParamByName("xDataIni").SetAsDateTime(dataIni);
    qrCompra.ParamByName("xDataFim").SetAsDateTime(dataFim);
    qrCompra.ParamByName("xNomePessoa").SetAsString(u"%" + fornecedor + u"%");
    qrCompra.Open();
}

TfrmPrincipal::TfrmPrincipal(QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TfrmPrincipal>()) {
    ui->setupUi(this);
    if (const QScreen* desktop = screen())  // where it stands when restored
        move(desktop->availableGeometry().center() - rect().center());
    ui->btnSair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    ui->btnImportar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ui->btnPesquisar->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    for (auto* button : {ui->btnSair, ui->btnImportar}) button->setIconSize(QSize(32, 32));
    ui->staPrincipal->setPanelWidths({300, 50});
    ui->gridCompra->setColumns(ColunasCompra());
    ui->gridCompra->setDataSource(&DM->dsCompra);
    ui->btnPesquisar->setFocus();  // first in the tab order: focused when the window activates
    ui::ConnectClick(ui->btnPesquisar, this, &TfrmPrincipal::btnPesquisarClick);
    ui::ConnectClick(ui->btnImportar, this, &TfrmPrincipal::btnImportarClick);
    ui::ConnectClick(ui->btnSair, this, &TfrmPrincipal::btnSairClick);
}

TfrmPrincipal::~TfrmPrincipal() = default;

void TfrmPrincipal::FormShow() {
    acesso = 0;
    ui::ShowModal(*ui::CreateForm(frmLogin));
    if (acesso != 1) {
        close();
        return;
    }
    ui->staPrincipal->panel(0).setText(
        QStringLiteral("Usuário: ") +
        QString::fromStdU16String(DM->qrUsuario.FieldByName("NOME").AsString()));
    const QDate hoje = QDate::currentDate();
    ui->edtDataIni->setDate(hoje.addDays(-7));
    ui->edtDataFim->setDate(hoje);
    ui->edtFornecedor->clear();
    btnPesquisarClick();
}

// Both dates are read before the query closes: a refused date leaves the list, and the open query
// that the import appends to, as they were.
void TfrmPrincipal::btnPesquisarClick() {
    const rtl::TDateTime dataIni = ui::StrToDateTime(
        ui->edtDataIni->text() + QStringLiteral(" 00:00"), ui->edtDataIni->locale());
    const rtl::TDateTime dataFim =
        ui::StrToDateTime(ui->edtDataFim->text() + QStringLiteral(" 23:59"),
                          ui->edtDataFim->locale()) +
        kRestoDoUltimoMinuto;
    PesquisarCompras(DM->qrCompra, dataIni, dataFim, ui->edtFornecedor->text().toStdU16String());
}

void TfrmPrincipal::btnImportarClick() {
    if (QWidget* aberta = ui::FindForm(QStringLiteral("frmXmlImportar"))) {
        aberta->raise();
        aberta->activateWindow();
        return;
    }
    ui::ShowModal(*ui::CreateForm(frmXmlImportar));
}

void TfrmPrincipal::btnSairClick() {
    close();
}

void TfrmPrincipal::FormClose() {
    DM->qrCompra.Close();
    ui::Release(*this);
}

// The login runs once the window is on the screen: its show handler starts after the first show.
void TfrmPrincipal::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    QTimer::singleShot(0, this, [this] { ui::RunHandler([this] { FormShow(); }); });
}

void TfrmPrincipal::closeEvent(QCloseEvent* event) {
    ui::RunHandler([this] { FormClose(); });
    QMainWindow::closeEvent(event);
}
