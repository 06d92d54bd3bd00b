/*
 * Presents the observed data source's query as a flat table for Qt views. Reset rebuilds the shown
 * columns, their field indices and the row count whenever the source, the columns, the query's
 * open state or its data change. Scrolling and record edits signal only the header or one row.
 * Cells are read from the query on each data call, so the model keeps no copies of values.
 */
#include "ui/DataSourceModel.h"

#include "dataset/Query.h"
#include "ui/Locale.h"

namespace ui {

DataSourceModel::DataSourceModel(QObject* parent) : QAbstractTableModel(parent) {}

void DataSourceModel::setDataSource(dataset::DataSource* source) {
    Observe(source);
    Reset();
}

void DataSourceModel::setColumns(std::vector<GridColumn> columns) {
    columns_ = std::move(columns);
    Reset();
}

dataset::Query* DataSourceModel::activeQuery() const {
    dataset::Query* query = ObservedQuery();
    return query && query->Active() ? query : nullptr;
}

void DataSourceModel::Reset() {
    beginResetModel();
    // columns_ keeps the given list untouched and shown_ is rebuilt each time, so an empty list
    // keeps meaning every field.
    shown_ = columns_;
    fieldIndex_.clear();
    // The columns are built from the query even while it is closed; only the row count needs it
    // open.
    dataset::Query* query = ObservedQuery();
    if (query && shown_.empty())
        for (int i = 0; i < query->FieldCount(); ++i)
            shown_.push_back({query->Fields(i).FieldName()});
    for (const GridColumn& column : shown_) {
        const dataset::Field* field = query ? query->FindField(column.fieldName) : nullptr;
        // A column whose name the query lacks gets -1, which gives an empty cell and the raw field
        // name as its title.
        fieldIndex_.push_back(field ? field->Index() : -1);
    }
    rows_ = activeQuery() ? activeQuery()->RecordCount() : 0;
    endResetModel();
    // Emitted after the reset so the grid reselects the query's current row among the new rows.
    emit currentRecordChanged();
}

int DataSourceModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int DataSourceModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QString DataSourceModel::DisplayText(int row, int column) const {
    const int fieldIndex = fieldIndex_[column];
    dataset::Query* query = activeQuery();
    if (!query || fieldIndex < 0) return {};
    const dataset::Value& value = query->ValueAt(row, fieldIndex);
    const QLocale locale;
    QLocale plain = locale;  // numbers as typed, without group separators
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    if (const auto* text = std::get_if<std::u16string>(&value))
        return QString::fromStdU16String(*text);
    // 12345 shows as 12345, with no group separator.
    if (const auto* number = std::get_if<int64_t>(&value))
        return plain.toString(qlonglong(*number));
    if (const auto* real = std::get_if<double>(&value)) {
        const dataset::Field& field = query->Fields(fieldIndex);
        // A date-time field holds its value as a double, so the field's type, not the value's,
        // chooses the date format.
        if (field.DataType() == dataset::FieldType::DateTime) return DateTimeToStr(*real, locale);
        if (field.Currency()) return locale.toCurrencyString(*real);
        // Up to 15 significant digits, so 0.1 shows as 0.1 rather than its longer binary
        // expansion.
        return plain.toString(*real, 'g', 15);
    }
    return {};
}

QVariant DataSourceModel::data(const QModelIndex& index, int role) const {
    // Rows at or past rows_ give nothing, even when the query has gained records since the last
    // reset.
    if (!index.isValid() || index.row() >= rows_) return {};
    if (role == Qt::DisplayRole) return DisplayText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) {
        dataset::Query* query = activeQuery();
        const int fieldIndex = fieldIndex_[index.column()];
        if (!query || fieldIndex < 0) return {};
        const auto type = query->Fields(fieldIndex).DataType();
        const bool number = type == dataset::FieldType::Integer ||
                            type == dataset::FieldType::LargeInt ||
                            type == dataset::FieldType::Float;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    return {};
}

QVariant DataSourceModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        dataset::Query* query = activeQuery();
        // Only the query's current record gets an arrow; every other row title is left blank.
        if (role == Qt::DisplayRole && query && query->RecNo() == section + 1)
            return QStringLiteral("\u25B6");
        return {};
    }
    if (section < 0 || section >= columnCount()) return {};
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole) return {};
    const GridColumn& column = shown_[section];
    if (!column.title.isEmpty()) return column.title;
    dataset::Query* query = ObservedQuery();
    if (query && fieldIndex_[section] >= 0)
        return QString::fromStdU16String(query->Fields(fieldIndex_[section]).DisplayLabel());
    return QString::fromStdString(column.fieldName);
}

void DataSourceModel::ActiveChanged() {
    Reset();
}

void DataSourceModel::DataSetChanged() {
    Reset();
}

void DataSourceModel::DataSetScrolled() {
    // Scrolling moves the arrow, so every row title is refreshed while the cells stay as they are.
    if (rows_ > 0) emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
    emit currentRecordChanged();
}

void DataSourceModel::RecordChanged(const dataset::Field*) {
    dataset::Query* query = activeQuery();
    const int row = query ? query->RecNo() - 1 : -1;
    // Only the current record's row is refreshed, across all shown columns, whichever field
    // changed.
    if (row >= 0 && row < rows_) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

}  // namespace ui
