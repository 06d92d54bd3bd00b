#pragma once
// A table model over a data source: the rows of its query and the grid's columns. Follows every
// change the query reports through the data source.
#include <QAbstractTableModel>
#include <vector>

#include "dataset/DataSource.h"
#include "ui/DataGrid.h"

namespace dataset {
class Query;
}

namespace ui {

class DataSourceModel : public QAbstractTableModel, private dataset::DataSourceObserver {
    Q_OBJECT
  public:
    explicit DataSourceModel(QObject* parent = nullptr);

    void setDataSource(dataset::DataSource* source);
    dataset::DataSource* dataSource() const { return ObservedSource(); }
    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const { return columns_; }

    // The open query of the data source, or null.
    dataset::Query* activeQuery() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  signals:
    // The query's current row moved or the rows were replaced.
    void currentRecordChanged();

  private:
    void ActiveChanged() override;
    void DataSetChanged() override;
    void DataSetScrolled() override;
    void RecordChanged(const dataset::Field* field) override;

    void Reset();
    QString DisplayText(int row, int column) const;

    std::vector<GridColumn> columns_;
    std::vector<GridColumn> shown_;  // the columns, or every field when none are given
    std::vector<int> fieldIndex_;    // of each shown column; -1 when the query lacks the field
    int rows_ = 0;
};

}  // namespace ui
