#pragma once
// A read-only data grid over a data source: one row per record of its query, the columns given
// by field name with their titles and widths (a column without one fits its title and the values of
// the rows in view), titles that light up under the mouse, values shown as their fields say (money
// in the locale's currency format, date-times in its date and time format); whole-row selection;
// the current row follows the query's. Ctrl+Delete asks "Delete record?" and deletes the current
// record through the query.
#include <QTableView>
#include <memory>
#include <string>
#include <vector>

namespace dataset {
class DataSource;
}

namespace ui {

class DataSourceModel;

struct GridColumn {
    std::string fieldName;
    QString title = {};  // empty: the field's display label
    int width = 0;       // 0: as wide as the title and the values need
};

class DataGrid : public QTableView {
    Q_OBJECT
  public:
    explicit DataGrid(QWidget* parent = nullptr);
    ~DataGrid() override;

    // Binds the grid; a null source leaves it empty.
    void setDataSource(dataset::DataSource* source);
    dataset::DataSource* dataSource() const;
    // The columns; without any, every field of the query is shown.
    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    void DeleteCurrentRecord();
    void ApplyWidths();
    void FollowCurrentRecord();

    std::unique_ptr<DataSourceModel> model_;
};

}  // namespace ui
