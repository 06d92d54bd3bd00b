/*
 * Exercises ui::DataGrid bound to the data module's purchase query. It checks that rows and
 * headers show in the locale's formats, that the current row follows the query in both directions,
 * that Ctrl+Delete asks before it deletes, that unsized columns fit their contents, that the title
 * under the mouse is highlighted, and that a closed query leaves the grid empty. The fixture
 * inserts one supplier and three purchases dated yesterday, gives the grid six columns, binds it
 * to dsCompra and opens the query through PesquisarCompras.
 */
#include <QHeaderView>
#include <QTest>

#include "WindowFixture.h"
#include "dataset/Query.h"
#include "ui/DataGrid.h"

namespace {

// The grid over the data module's purchase query, open on three purchases of yesterday.
class DataGridTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The supplier is inserted first, because every purchase refers to its document '11'.
        Exec("insert into pessoa (PESDOCUMENTO, PESNOME) values ('11', 'Aços Paulista Ltda')");
        for (int code = 1; code <= 3; ++code)
            Exec(
                "insert into Compra (COMCODIGO, COMDATAEMISSAONFE, PESDOCUMENTO, COMVALORNF, "
                "COMBASECALCULOICMS, COMSERIENFE, FPGCODIGO) values (?, ?, '11', ?, ?, ?, 0)",
                {int64_t(code), Stamp(-1, code == 1 ? "00:00:00" : "14:30:00"), 1234.5 * code,
                 1234.5 * code, int64_t(1000 + code)});
        // Only PESNOME gets a designed title and width. The other columns take the field's label,
        // or its name, and a fitted width.
        grid_->setColumns({{"COMCODIGO"},
                           {"COMDATAEMISSAONFE"},
                           {"PESNOME", "Nome", 90},
                           {"COMVALORNF"},
                           {"COMSERIENFE"},
                           {"COMBASECALCULOICMS"}});
        grid_->setDataSource(&DM->dsCompra);
        grid_->show();
        // The range, from a week back to tomorrow, covers yesterday's stamps.
        PesquisarCompras(DM->qrCompra, rtl::Date() - 7, rtl::Date() + 1, u"");
    }

    QString Cell(int row, int column) const {
        // Non-breaking spaces that some locale formats use are turned into plain spaces, so the
        // expected strings can be written plainly.
        return grid_->model()->index(row, column).data().toString().replace(QChar(0xA0), ' ');
    }
    int CurrentCode() const { return DM->qrCompra.FieldByName("COMCODIGO").AsInteger(); }

    ui::DataGrid* grid_ = new ui::DataGrid;  // a window, freed with the others
};

TEST_F(DataGridTest, ShowsTheQuerysRowsInTheLocalesFormats) {
    ASSERT_EQ(grid_->model()->rowCount(), 3);
    const QString yesterday =
        QLocale().toString(QDate::currentDate().addDays(-1), QLocale::ShortFormat);
    EXPECT_EQ(Cell(0, 1), yesterday);  // midnight: the date alone
    EXPECT_EQ(Cell(1, 1), yesterday + " 14:30");
    EXPECT_EQ(Cell(1, 2), QString::fromUtf16(u"Aços Paulista Ltda"));
    // Row 1 is purchase 2, so its value is 2 × 1234.5, shown as currency.
    EXPECT_EQ(Cell(1, 3), "R$ 2.469,00");
    EXPECT_EQ(Cell(2, 4), "1003");  // numbers without group separators
    // Row 2's base is 3 × 1234.5 and is shown as a plain decimal number without a currency sign.
    EXPECT_EQ(Cell(2, 5), "3703,5");
    EXPECT_EQ(grid_->model()->headerData(0, Qt::Horizontal).toString(), "COMCODIGO");
    EXPECT_EQ(grid_->model()->headerData(1, Qt::Horizontal).toString(),
              QString::fromUtf16(u"Emissão NFe"));  // the field's display label
    EXPECT_EQ(grid_->model()->headerData(2, Qt::Horizontal).toString(), "Nome");
    EXPECT_EQ(grid_->columnWidth(2), 90);
}

TEST_F(DataGridTest, TheCurrentRowFollowsTheQueryBothWays) {
    grid_->setCurrentIndex(grid_->model()->index(2, 0));
    // RecNo counts from 1, so grid row 2 is record 3.
    EXPECT_EQ(DM->qrCompra.RecNo(), 3);
    DM->qrCompra.First();
    EXPECT_EQ(grid_->currentIndex().row(), 0);
    // Moving the query moves the selection too, not only the current index.
    EXPECT_TRUE(grid_->selectionModel()->isRowSelected(0, {}));
}

TEST_F(DataGridTest, CtrlDeleteAsksAndDeletesTheCurrentPurchase) {
    grid_->setCurrentIndex(grid_->model()->index(1, 0));
    ASSERT_EQ(CurrentCode(), 2);
    {
        // The recorder answers Cancel only inside this block. Leaving the block restores the
        // previous handler, which answers the next Ctrl+Delete.
        testing_ui::MessageBoxRecorder cancel(ui::BoxResult::Cancel);
        QTest::keyClick(grid_, Qt::Key_Delete, Qt::ControlModifier);
        ASSERT_EQ(cancel.boxes().size(), 1u);
        EXPECT_EQ(cancel.boxes()[0].text, "Delete record?");
        EXPECT_EQ(cancel.boxes()[0].buttons, ui::BoxButtons::OkCancel);
    }
    EXPECT_EQ(grid_->model()->rowCount(), 3);

    QTest::keyClick(grid_, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(grid_->model()->rowCount(), 2);
    // The count shows that the purchase was deleted in the database, not only hidden from the
    // grid.
    const auto left = DM->BcoDados.Execute("select count(*) from Compra where COMCODIGO = 2", {});
    EXPECT_EQ(std::get<int64_t>(left.rows.at(0).at(0)), 0);

    QTest::keyClick(grid_, Qt::Key_Delete);  // Delete alone deletes nothing
    EXPECT_EQ(grid_->model()->rowCount(), 2);
}

TEST_F(DataGridTest, ColumnsWithoutADesignedWidthFitTheirTitleAndValues) {
    // A seven-digit value widens the value column. This purchase has no series.
    Exec(
        "insert into Compra (COMCODIGO, COMDATAEMISSAONFE, PESDOCUMENTO, COMVALORNF, "
        "COMBASECALCULOICMS, FPGCODIGO) values (4, ?, '11', 5190123.45, 5190123.45, 0)",
        {Stamp(-1, "15:00:00")});
    PesquisarCompras(DM->qrCompra, rtl::Date() - 7, rtl::Date() + 1, u"");
    ASSERT_EQ(Cell(3, 3), "R$ 5.190.123,45");
    // sizeHintForColumn is protected in QTableView but public in QAbstractItemView, hence the
    // base-class reference.
    const QAbstractItemView& view = *grid_;  // the measure of a column's cells
    for (int column = 0; column < grid_->model()->columnCount(); ++column) {
        if (column == 2) {
            EXPECT_EQ(grid_->columnWidth(column), 90);  // designed
            continue;
        }
        // Every unsized column is at least as wide as its title and as its widest cell.
        EXPECT_GE(grid_->columnWidth(column), grid_->horizontalHeader()->sectionSizeHint(column))
            << column;
        EXPECT_GE(grid_->columnWidth(column), view.sizeHintForColumn(column)) << column;
    }
}

TEST_F(DataGridTest, TheTitleUnderTheMouseIsHighlighted) {
    QHeaderView* titles = grid_->horizontalHeader();
    const auto section = [titles](int column) {
        return QRect(titles->sectionViewportPosition(column), 0, titles->sectionSize(column),
                     titles->height());
    };
    // Only the pixels of the second title are grabbed.
    const auto look = [&] { return titles->viewport()->grab(section(1)).toImage(); };
    QTest::mouseMove(titles->viewport(), section(0).center());
    const QImage plain = look();
    QTest::mouseMove(titles->viewport(), section(1).center());
    // Hovering over the second title changes its look, and moving away restores exactly the
    // earlier image.
    EXPECT_NE(look(), plain);
    QTest::mouseMove(titles->viewport(), section(0).center());
    EXPECT_EQ(look(), plain);
}

TEST_F(DataGridTest, AClosedQueryLeavesTheGridEmpty) {
    DM->qrCompra.Close();
    EXPECT_EQ(grid_->model()->rowCount(), 0);
    // The six designed columns remain without any rows.
    EXPECT_EQ(grid_->model()->columnCount(), 6);
}

}  // namespace
