#include "ui/DataGrid.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "dataset/Query.h"
#include "ui/Application.h"
#include "ui/DataSourceModel.h"
#include "ui/MessageBox.h"

namespace ui {

DataGrid::DataGrid(QWidget* parent)
    : QTableView(parent), model_(std::make_unique<DataSourceModel>()) {
    setModel(model_.get());
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(true);
    setAlternatingRowColors(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setFixedWidth(fontMetrics().height());
    connect(model_.get(), &QAbstractItemModel::modelReset, this, &DataGrid::ApplyWidths);
    connect(model_.get(), &DataSourceModel::currentRecordChanged, this,
            &DataGrid::FollowCurrentRecord);
}

DataGrid::~DataGrid() {
    setModel(nullptr);
}

void DataGrid::setDataSource(dataset::DataSource* source) {
    model_->setDataSource(source);
}

dataset::DataSource* DataGrid::dataSource() const {
    return model_->dataSource();
}

void DataGrid::setColumns(std::vector<GridColumn> columns) {
    model_->setColumns(std::move(columns));
}

const std::vector<GridColumn>& DataGrid::columns() const {
    return model_->columns();
}

void DataGrid::ApplyWidths() {
    const int digit = fontMetrics().horizontalAdvance(u'0');
    const QFontMetrics title(horizontalHeader()->font());
    for (int column = 0; column < model_->columnCount(); ++column) {
        const auto& columns = model_->columns();
        int width = column < static_cast<int>(columns.size()) ? columns[column].width : 0;
        if (width == 0) {
            const QString caption =
                model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
            width =
                std::max(model_->displayWidth(column) * digit, title.horizontalAdvance(caption)) +
                4;
        }
        setColumnWidth(column, width);
    }
}

void DataGrid::FollowCurrentRecord() {
    dataset::Query* query = model_->activeQuery();
    const int row = query ? query->RecNo() - 1 : -1;
    if (row < 0) return clearSelection();
    if (currentIndex().row() != row)
        setCurrentIndex(model_->index(row, std::max(currentIndex().column(), 0)));
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    dataset::Query* query = model_->activeQuery();
    if (query && current.isValid() && query->RecNo() != current.row() + 1)
        RunHandler([&] { query->SetRecNo(current.row() + 1); });
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ControlModifier) {
        RunHandler([this] { DeleteCurrentRecord(); });
        return;
    }
    QTableView::keyPressEvent(event);
}

void DataGrid::DeleteCurrentRecord() {
    dataset::Query* query = model_->activeQuery();
    if (!query || query->IsEmpty()) return;
    if (ShowMessageBox({QStringLiteral("Confirm"), QStringLiteral("Delete record?"),
                        BoxIcon::Question, BoxButtons::OkCancel}) == BoxResult::Ok)
        query->Delete();
}

}  // namespace ui
