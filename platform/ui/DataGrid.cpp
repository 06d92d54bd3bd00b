#include "ui/DataGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include "dataset/Query.h"
#include "ui/Application.h"
#include "ui/DataSourceModel.h"
#include "ui/MessageBox.h"

namespace ui {
namespace {

// The rows whose values size a column without a designed width: the visible ones first, then
// the next ones up to this many, so that a large result costs no more than a screenful or two.
constexpr int kMeasuredRows = 100;

// Column titles that light up under the mouse, whichever the style draws for a hovered title.
class ColumnTitles : public QHeaderView {
  public:
    explicit ColumnTitles(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
        setAttribute(Qt::WA_Hover);  // the header follows the mouse only when asked to
    }

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        painter->save();  // the base leaves an empty clip behind when the painter had none
        QHeaderView::paintSection(painter, rect, logicalIndex);
        painter->restore();
        QStyleOptionHeader option;
        initStyleOptionForIndex(&option, logicalIndex);
        if (!(option.state & QStyle::State_MouseOver)) return;
        QColor light = palette().color(QPalette::Highlight);
        light.setAlpha(48);
        painter->fillRect(rect, light);
    }
};

}  // namespace

DataGrid::DataGrid(QWidget* parent)
    : QTableView(parent), model_(std::make_unique<DataSourceModel>()) {
    setHorizontalHeader(new ColumnTitles(this));
    setModel(model_.get());
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(true);
    setAlternatingRowColors(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);  // a selected row would embolden every title
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setFixedWidth(fontMetrics().height());
    verticalHeader()->setResizeContentsPrecision(kMeasuredRows);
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
    const auto& columns = model_->columns();
    for (int column = 0; column < model_->columnCount(); ++column) {
        const int designed = column < static_cast<int>(columns.size()) ? columns[column].width : 0;
        setColumnWidth(column, designed > 0 ? designed
                                            : std::max(horizontalHeader()->sectionSizeHint(column),
                                                       sizeHintForColumn(column)));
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
