/*
 * Drives the cost-centre selection window through its widgets as a user would: opening, adding by
 * double click on the left grid, removing by the delete button or a double click on the right
 * grid, searching by description, keys, minimising and closing. Open creates the form into the
 * global frmCentroCustoSelecao and keeps a guarded pointer to it; Offered and Chosen read the
 * description column of the left and right grids. Each test checks the grids, the chosen rows
 * compared through ChosenInTable, and that no message box appeared unless expected.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "ImportWindowFixture.h"
#include "dataset/Query.h"

namespace {

using Names = std::vector<std::string>;

class CentroCustoSelecaoTest : public ImportWindowTest {
  protected:
    void SetUp() override {
        ImportWindowTest::SetUp();
        // Each test starts with the chosen-centre query open, as the import window leaves it
        // before this window opens.
        DM->qrTempCentroCusto.Open();  // as the import window leaves it
    }

    // window_ is a QPointer, so it turns null once the form is freed.
    TfrmCentroCustoSelecao& Open() {
        ui::CreateForm(frmCentroCustoSelecao);
        window_ = frmCentroCustoSelecao;
        window_->show();
        return *frmCentroCustoSelecao;
    }
    ui::DataGrid& Left() const { return Child<ui::DataGrid>(*window_, "gridCentroCusto"); }
    ui::DataGrid& Right() const { return Child<ui::DataGrid>(*window_, "gridTempCentroCusto"); }
    // Column 1 holds the description, column 0 the level.
    Names Offered() const { return Column(Left(), 1); }
    Names Chosen() const { return Column(Right(), 1); }

    // Makes the row with this description current in a grid, as a click on it does.
    void Select(ui::DataGrid& grid, const std::string& description) {
        // Fails the test, and returns, when no row has this description.
        const Names names = Column(grid, 1);
        const auto row = std::find(names.begin(), names.end(), description) - names.begin();
        ASSERT_LT(row, static_cast<long>(names.size())) << description;
        grid.setCurrentIndex(grid.model()->index(static_cast<int>(row), 1));
    }
    void Add(const std::string& description) {
        Select(Left(), description);
        // Emits the grid's own doubleClicked signal with its current index, the path a user's
        // double click takes.
        emit Left().doubleClicked(Left().currentIndex());
    }
    void Remove(const std::string& description) {
        Select(Right(), description);
        Child<QToolButton>(*window_, "btnCentroCustoDel").click();
    }
    void Search(const QString& text) {
        Child<QLineEdit>(*window_, "edtDescricao").setText(text);
        Child<QPushButton>(*window_, "btnPesquisar").click();
    }

    QPointer<TfrmCentroCustoSelecao> window_;
};

// Of the three rows chosen beforehand only the level-0 one survives opening.
TEST_F(CentroCustoSelecaoTest, OpeningDiscardsThePreviousChoiceAndOffersEveryPickableCentre) {
    AddChosen(1, "Empresa", 0);
    AddChosen(4, "Produção", 2);
    AddChosen(2, "Indústria", 1);
    TfrmCentroCustoSelecao& window = Open();

    EXPECT_EQ(window.windowTitle(), "Escolha do Centro de Custo");
    EXPECT_TRUE(Chosen().empty());
    // Rows of level 0 are not the dataset's: they stay in the table.
    EXPECT_EQ(ChosenInTable(), Names{"Empresa"});
    // Level 0 never; by level, then description.
    EXPECT_EQ(Offered(), (Names{"Administração", "Indústria", "Produção", "Vendas", "Expedição"}));
    EXPECT_EQ(Column(Left(), 0), (Names{"1", "1", "2", "2", "3"}));
    EXPECT_EQ(Left().model()->headerData(0, Qt::Horizontal).toString(), "Nível");
    EXPECT_EQ(Left().model()->headerData(1, Qt::Horizontal).toString(), "Descrição");
    EXPECT_EQ(Left().columnWidth(1), 510);
    EXPECT_EQ(Right().columnWidth(1), 425);
    EXPECT_EQ(window.qrCentroCusto.SQL().Count(), 8);
}

TEST_F(CentroCustoSelecaoTest, OneCentrePerLevel) {
    Open();
    // Choosing Vendas (level 2) takes both level-2 centres off the left list, since a level allows
    // one choice.
    Add("Vendas");
    EXPECT_EQ(Chosen(), Names{"Vendas"});
    EXPECT_EQ(Offered(), (Names{"Administração", "Indústria", "Expedição"}));
    Add("Expedição");
    EXPECT_EQ(Chosen(), (Names{"Vendas", "Expedição"}));
    EXPECT_EQ(Column(Right(), 0), (Names{"2", "3"}));
    EXPECT_EQ(Offered(), (Names{"Administração", "Indústria"}));
    EXPECT_EQ(ChosenInTable(), (Names{"Vendas", "Expedição"}));

    // Removing Vendas offers the whole of level 2 again, and no message box is shown.
    Remove("Vendas");
    EXPECT_EQ(Chosen(), Names{"Expedição"});
    EXPECT_EQ(Offered(), (Names{"Administração", "Indústria", "Produção", "Vendas"}));
    EXPECT_EQ(ChosenInTable(), Names{"Expedição"});
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(CentroCustoSelecaoTest, DoubleClickOnTheRightRemoves) {
    Open();
    Add("Indústria");
    Select(Right(), "Indústria");
    emit Right().doubleClicked(Right().currentIndex());
    EXPECT_TRUE(Chosen().empty());
    EXPECT_TRUE(ChosenInTable().empty());
}

TEST_F(CentroCustoSelecaoTest, SearchFindsAWordAnywhereAndKeepsItsPatternAfterAnAdd) {
    Open();
    // "ção" matches inside the description, not only at its start.
    Search("ção");
    EXPECT_EQ(Offered(), (Names{"Administração", "Produção", "Expedição"}));
    Add("Produção");
    EXPECT_EQ(Offered(), (Names{"Administração", "Expedição"}));
    Search("");
    // Clearing the pattern brings back levels 1 and 3 only, level 2 being taken by Produção.
    EXPECT_EQ(Offered(), (Names{"Administração", "Indústria", "Expedição"}));
}

TEST_F(CentroCustoSelecaoTest, AddingFromAnEmptyListDoesNothing) {
    Open();
    Search("nenhum");
    EXPECT_TRUE(Offered().empty());
    // The add button on an empty left list adds nothing and raises no message.
    Child<QToolButton>(*window_, "btnCentroCustoAdd").click();
    EXPECT_TRUE(Chosen().empty());
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(CentroCustoSelecaoTest, RemovingFromAnEmptyListEndsWithTheDatasetError) {
    Open();
    // The delete button on an empty right list shows the dataset's own error in one message box.
    Child<QToolButton>(*window_, "btnCentroCustoDel").click();
    ASSERT_EQ(boxes_.boxes().size(), 1u);
    EXPECT_EQ(boxes_.boxes()[0].text,
              "qrTempCentroCusto: Cannot perform this operation on an empty dataset.");
}

// Minimised and restored, the window keeps the choice made in it.
TEST_F(CentroCustoSelecaoTest, MinimisingAndRestoringKeepsTheChoice) {
    TfrmCentroCustoSelecao& window = Open();
    Search("ção");
    Add("Produção");
    ASSERT_TRUE(testing_ui::MinimiseAndRestore(window));
    EXPECT_EQ(Chosen(), Names{"Produção"});
    EXPECT_EQ(ChosenInTable(), Names{"Produção"});
    // The search pattern is still applied after restoring, so Produção's level stays hidden.
    EXPECT_EQ(Offered(), (Names{"Administração", "Expedição"}));  // with the pattern it had
}

// Enter runs the search from the search text and presses the focused button; elsewhere it
// presses nothing.
TEST_F(CentroCustoSelecaoTest, EnterSearchesFromTheSearchTextAndPressesOnlyTheFocusedButton) {
    TfrmCentroCustoSelecao& window = Open();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto& descricao = Child<QLineEdit>(window, "edtDescricao");
    descricao.setFocus();
    descricao.setText("ção");
    QTest::keyClick(&descricao, Qt::Key_Return);
    EXPECT_EQ(Offered(), (Names{"Administração", "Produção", "Expedição"}));

    // The text changes but Enter on either grid runs no search, so the "ção" result stays and the
    // window stays open.
    descricao.setText("Vendas");
    for (auto* grid : {&Left(), &Right()}) {
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
    }
    EXPECT_EQ(Offered(), (Names{"Administração", "Produção", "Expedição"}));
    EXPECT_TRUE(window.isVisible());

    auto& fechar = Child<QPushButton>(window, "btnFechar");
    fechar.setFocus();
    // Enter on the focused Fechar button closes the window.
    QTest::keyClick(&fechar, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(boxes_.boxes().empty());
}

TEST_F(CentroCustoSelecaoTest, TheArrowsTakeNoFocus) {
    TfrmCentroCustoSelecao& window = Open();
    for (const char* arrow : {"btnCentroCustoAdd", "btnCentroCustoDel"})
        EXPECT_EQ(Child<QToolButton>(window, arrow).focusPolicy(), Qt::NoFocus) << arrow;
}

// "&Fechar" and Escape close the window: both lists' queries close and the window is freed.
TEST_F(CentroCustoSelecaoTest, EscapeClosesAsFechar) {
    // Runs both close paths in turn, each on a freshly opened window.
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "Fechar");
        TfrmCentroCustoSelecao& window = Open();
        Add("Indústria");
        if (escape)
            QTest::keyClick(&window, Qt::Key_Escape);
        else
            Child<QPushButton>(window, "btnFechar").click();
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(window.qrCentroCusto.Active());
        EXPECT_FALSE(DM->qrTempCentroCusto.Active());
        // Frees the released window, after which window_ is null; the chosen centre stays in the
        // table.
        FreeReleased();
        EXPECT_TRUE(window_.isNull());
        EXPECT_EQ(ChosenInTable(), Names{"Indústria"});
    }
}

}  // namespace
