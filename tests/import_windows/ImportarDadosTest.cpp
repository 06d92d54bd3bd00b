// "&Importar Dados" as a user reaches it: logged in, the import window opened from the main
// window, a file, an account and two cost centres chosen, the import run, and the purchase then
// in the main window's grid. By each road a user may take there.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "ImportWindowFixture.h"
#include "ui/DateEdit.h"
#include "ui/LookupComboBox.h"

namespace {

using testing_ui::ModalActions;

enum class Road {
    Plain,
    RefusedDateFirst,      // a search refused for its date before the import window opens
    MinimisedAndRestored,  // the import window, after the file was read and the account chosen
    EnterInTheAccounts,    // Enter in the account lookup after the choice
};

class ImportarDadosTest : public ImportWindowTest, public ::testing::WithParamInterface<Road> {
  protected:
    int64_t Count(const std::string& sql) {
        return std::get<int64_t>(DM->BcoDados.Execute(sql, {}).rows.at(0).at(0));
    }

    // Makes the row with this description current in the selection window's left grid and
    // double-clicks it.
    static void Add(ui::DataGrid& grid, const std::string& description) {
        const std::vector<std::string> names = Column(grid, 1);
        const auto row = std::find(names.begin(), names.end(), description) - names.begin();
        ASSERT_LT(row, static_cast<long>(names.size())) << description;
        grid.setCurrentIndex(grid.model()->index(static_cast<int>(row), 1));
        emit grid.doubleClicked(grid.currentIndex());
    }
};

TEST_P(ImportarDadosTest, AnInvoiceImportedThroughTheWindowsIsStoredLoggedAndListed) {
    const Road road = GetParam();
    AddUser("001", "Administrador", "demo");
    files_.Answer(Fixture("import-nfe-completa.xml"));
    QStringList log;
    ModalActions user({
        [](QWidget& login) {
            login.findChild<QLineEdit*>("edtSenha")->setText("demo");
            login.findChild<QPushButton*>("btnEntrar")->click();
        },
        [&](QWidget& window) {
            Child<QPushButton>(window, "btnPesquisar").click();
            auto& contas = Child<ui::LookupComboBox>(window, "dbPlanoContas");
            contas.setCurrentIndex(1);
            emit contas.activated(1);  // "Fretes e carretos"
            if (road == Road::MinimisedAndRestored) {
                ASSERT_TRUE(testing_ui::MinimiseAndRestore(window));
            }
            if (road == Road::EnterInTheAccounts) {
                QApplication::setActiveWindow(&window);
                ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
                contas.setFocus();
                QTest::keyClick(&contas, Qt::Key_Return);
            }
            // A timer does not fire inside its own handler: the nested window needs its own.
            ModalActions selection({[](QWidget& selection) {
                auto& offered = Child<ui::DataGrid>(selection, "gridCentroCusto");
                Add(offered, "Indústria");
                Add(offered, "Vendas");
                Child<QPushButton>(selection, "btnFechar").click();
            }});
            Child<QPushButton>(window, "btnCentroCusto").click();
            ASSERT_TRUE(selection.done());
            Child<QPushButton>(window, "btnImportar").click();
            log = Child<QPlainTextEdit>(window, "memStatus").toPlainText().split(u'\n');
            Child<QToolButton>(window, "btnSair").click();
        },
    });
    ui::CreateForm(frmPrincipal);
    frmPrincipal->showMaximized();
    ASSERT_TRUE(WaitUntil([] { return acesso == 1 && DM->qrCompra.Active(); }));
    auto& grid = Child<ui::DataGrid>(*frmPrincipal, "gridCompra");
    ASSERT_EQ(grid.model()->rowCount(), 0);
    if (road == Road::RefusedDateFirst) {
        Child<ui::DateEdit>(*frmPrincipal, "edtDataIni").setText("31/02/2026");
        Child<QPushButton>(*frmPrincipal, "btnPesquisar").click();
        ASSERT_EQ(boxes_.boxes().size(), 1u);
    }

    Child<QToolButton>(*frmPrincipal, "btnImportar").click();  // returns once the window closed
    ASSERT_TRUE(user.done());

    EXPECT_EQ(log, (QStringList{"Importação iniciada.", "Pessoa adicionada.", " ",
                                "Pessoa: 11222333000181", "Fornecedor adicionado.", " ",
                                "Fornecedor: 11.222.333/0001-81", " ", "Compra (Chave NFe): 4567",
                                "Código da Compra: (1)", " ", "Itens da NFe", "Item da NFe 1",
                                "Item da NFe 2", "Item da NFe 3", " ", "Contas a Pagar: 4567"}));
    ASSERT_FALSE(boxes_.boxes().empty());
    EXPECT_EQ(boxes_.boxes().back().caption, "Atenção");
    EXPECT_EQ(boxes_.boxes().back().text, "Importação do XML exceutada...");

    EXPECT_EQ(Count("select count(*) from Compra"), 1);
    EXPECT_EQ(Count("select count(*) from CompraItem where comCodigo = 1"), 3);
    EXPECT_EQ(Count("select count(*) from ContasP where PLCON = '21402' and "
                    "HIST = 'Fretes e carretos' and NUMD = '4567'"),
              3);
    // Every payable linked to both chosen centres.
    EXPECT_EQ(Count("select count(*) from PagarCentroCusto p join ContasP c on c.Codigo = "
                    "p.pagCodigo where p.ccuCodigo in (2, 5)"),
              6);

    // The new purchase stands in the main window's grid until the next search.
    ASSERT_EQ(grid.model()->rowCount(), 1);
    EXPECT_TRUE(Column(grid, 1).at(0) == "4567") << Column(grid, 1).at(0);
}

std::string RoadName(const ::testing::TestParamInfo<Road>& info) {
    constexpr const char* names[] = {"Plain", "RefusedDateFirst", "MinimisedAndRestored",
                                     "EnterInTheAccounts"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Roads, ImportarDadosTest,
                         ::testing::Values(Road::Plain, Road::RefusedDateFirst,
                                           Road::MinimisedAndRestored, Road::EnterInTheAccounts),
                         RoadName);

}  // namespace
