/*
 * A query holds SQL text, named parameters, fields and the rows read so far, and moves a current
 * row over them. Changing the SQL closes it and rebuilds the parameters. Open binds the parameters
 * positionally, opens a cursor, binds fields to the columns and reads the first row. Later rows
 * are fetched only when navigation, counting or lookups need them. Each change goes to the
 * registered data sources.
 */
#include "dataset/Query.h"

#include "dataset/Connection.h"
#include "dataset/DataSource.h"
#include "dataset/DatabaseError.h"
#include "dataset/ResultCursor.h"
#include "dataset/SqlParams.h"
#include "dataset/ValueConvert.h"

namespace dataset {

Query::Query(Connection& connection, std::string name)
    : name_(std::move(name)), connection_(&connection), sql_([this] { SqlChanged(); }) {
    connection.Register(this);
}

Query::~Query() {
    // The cursor goes before unregistering, and each data source drops its pointer so it never
    // reaches back into this object.
    cursor_.reset();
    connection_->Unregister(this);
    for (DataSource* source : sources_) source->DataSetDestroyed();
}

void Query::Notify(void (DataSource::*event)()) {
    std::vector<DataSource*> sources = sources_;
    for (DataSource* source : sources) (source->*event)();
}

void Query::SqlChanged() {
    Close();
    std::vector<Param> params;
    // One Param per distinct name, and a name still in the new text keeps its earlier type and
    // value.
    for (const auto& name : DistinctNames(ParseSqlParams(sql_.Text()).names)) {
        if (Param* kept = FindParam(name))
            params.push_back(*kept);
        else
            params.emplace_back(name);
    }
    params_ = std::move(params);
}

Param* Query::FindParam(std::string_view name) {
    for (auto& param : params_) {
        if (SameName(param.Name(), name)) return &param;
    }
    return nullptr;
}

Param& Query::ParamByName(std::string_view name) {
    if (Param* param = FindParam(name)) return *param;
    throw EDatabaseError("Parameter '" + std::string(name) + "' not found");
}

void Query::AddField(FieldDef def) {
    CheckInactive();
    // The first persistent field discards the fields that were made from the last result's
    // columns.
    if (!persistentFields_) fields_.clear();
    persistentFields_ = true;
    fields_.push_back(std::make_unique<Field>(*this, FieldCount(), std::move(def)));
}

Field* Query::FindField(std::string_view name) {
    for (auto& field : fields_) {
        if (SameName(field->FieldName(), name)) return field.get();
    }
    return nullptr;
}

Field& Query::FieldByName(std::string_view name) {
    if (Field* field = FindField(name)) return *field;
    throw EDatabaseError(name_ + ": Field '" + std::string(name) + "' not found");
}

void Query::CheckActive() const {
    if (!Active())
        throw EDatabaseError(name_ + ": Cannot perform this operation on a closed dataset");
}

void Query::CheckInactive() const {
    if (Active())
        throw EDatabaseError(name_ + ": Cannot perform this operation on an open dataset");
}

std::vector<fb::Value> Query::ParamValues(const std::vector<std::string>& names) const {
    std::vector<fb::Value> values;
    for (const auto& name : names) {
        auto param = std::find_if(params_.begin(), params_.end(),
                                  [&](const Param& p) { return SameName(p.Name(), name); });
        // One value per occurrence, in order: "a = :x or b = :x" sends x twice. A name without a
        // Param goes as null.
        values.push_back(param == params_.end() ? fb::Value{}
                                                : ToClient(param->DataType(), param->GetValue()));
    }
    return values;
}

// Persistent fields must all be in the result; otherwise one field per column is made, reusing
// the fields of the last open when the columns are the same.
void Query::BindFields(const std::vector<fb::Column>& columns, std::vector<int>& columnOfField) {
    auto columnNamed = [&](const std::string& name) {
        for (size_t c = 0; c < columns.size(); ++c) {
            if (SameName(columns[c].name, name)) return static_cast<int>(c);
        }
        return -1;
    };
    if (persistentFields_) {
        for (auto& field : fields_) {
            int c = columnNamed(field->FieldName());
            if (c < 0)
                throw EDatabaseError(name_ + ": Field '" + field->FieldName() + "' not found");
            if (!Compatible(field->DataType(), columns[c].type))
                throw EDatabaseError(name_ + ": Type mismatch for field '" + field->FieldName() +
                                     "', expecting: " + FieldTypeName(field->DataType()) +
                                     " actual: " + FieldTypeName(FieldTypeOf(columns[c].type)));
            columnOfField.push_back(c);
        }
        return;
    }
    std::vector<FieldDef> defs;
    for (const auto& column : columns) {
        std::string name = column.name;
        // Repeated column names get a numbered suffix. Columns ID, ID, ID become ID, ID_1 and
        // ID_2, because the third tries ID_1 and then ID_2.
        for (int n = 1; std::any_of(defs.begin(), defs.end(),
                                    [&](const FieldDef& d) { return SameName(d.name, name); });
             ++n)
            name = column.name + "_" + std::to_string(n);
        // A column that rejects null becomes a required field; only text columns carry a size.
        defs.push_back({name, FieldTypeOf(column.type),
                        column.type == fb::ColumnType::Text ? column.size : 0, !column.nullable});
        columnOfField.push_back(static_cast<int>(defs.size()) - 1);
    }
    bool same =
        defs.size() == fields_.size() &&
        std::equal(defs.begin(), defs.end(), fields_.begin(), [](auto& d, auto& f) {
            return d.name == f->FieldName() && d.type == f->DataType() && d.size == f->Size();
        });
    // The same names, types and sizes as the last open keep the existing Field objects, so
    // pointers to them survive a reopen.
    if (same) return;
    fields_.clear();
    for (auto& def : defs)
        fields_.push_back(std::make_unique<Field>(*this, FieldCount(), std::move(def)));
}

void Query::Open() {
    if (Active()) return;
    ParsedSql parsed = ParseSqlParams(sql_.Text());
    openSql_ = std::move(parsed.positional);
    // Parameter values are captured here; changing them later affects only the next Open.
    openParams_ = ParamValues(parsed.names);
    try {
        OpenCursor();
        columnOfField_.clear();
        BindFields(cursor_->Columns(), columnOfField_);
        unread_ = true;
        FetchUpTo(1);
    } catch (...) {
        cursor_.reset();
        rows_.clear();
        unread_ = inTransaction_ = false;
        throw;
    }
    state_ = DataSetState::Browse;
    // On an empty result current_ is -1, so RecNo() gives 0 and both bof and eof are true.
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    Notify(&DataSource::NotifyActiveChanged);
}

void Query::Close() {
    if (!Active()) return;
    state_ = DataSetState::Inactive;
    cursor_.reset();
    unread_ = inTransaction_ = false;
    held_.clear();
    rows_.clear();
    buffer_.clear();
    modified_ = false;
    current_ = -1;
    bof_ = eof_ = true;
    Notify(&DataSource::NotifyActiveChanged);
}

void Query::ExecSQL() {
    ParsedSql parsed = ParseSqlParams(sql_.Text());
    // Runs apart from any open cursor and leaves the query's rows and state untouched.
    connection_->Execute(parsed.positional, ParamValues(parsed.names));
}

int Query::RecordCount() const {
    CheckActive();
    // Reads every remaining row first, so the count covers the whole result.
    FetchAll();
    return static_cast<int>(rows_.size());
}

bool Query::IsEmpty() const {
    // Fetches at most one row, and unlike RecordCount does not check that the query is open.
    FetchUpTo(1);
    return rows_.empty();
}

int Query::RecNo() const {
    return current_ + 1;
}

void Query::Scrolled() {
    Notify(&DataSource::NotifyDataSetScrolled);
}

void Query::SetRecNo(int recNo) {
    CheckActive();
    CheckBrowseMode();
    FetchUpTo(std::max(recNo, 1));
    if (rows_.empty()) return;
    // Out-of-range numbers are clamped to the rows that exist: with 10 rows, SetRecNo(50) goes to
    // row 10 and SetRecNo(0) to row 1.
    current_ = std::clamp(recNo, 1, static_cast<int>(rows_.size())) - 1;
    bof_ = eof_ = false;
    Scrolled();
}

void Query::First() {
    CheckActive();
    CheckBrowseMode();
    FetchUpTo(1);
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    Scrolled();
}

void Query::Next() {
    CheckActive();
    CheckBrowseMode();
    // Reads the row after the current one if it exists; at the last row the position stays and
    // only eof is set.
    FetchUpTo(current_ + 2);
    if (current_ + 1 < static_cast<int>(rows_.size())) {
        ++current_;
        bof_ = eof_ = false;
    } else {
        eof_ = true;
    }
    Scrolled();
}

void Query::Prior() {
    CheckActive();
    CheckBrowseMode();
    if (current_ > 0) {
        --current_;
        bof_ = eof_ = false;
    } else {
        bof_ = true;
    }
    Scrolled();
}

void Query::Last() {
    CheckActive();
    CheckBrowseMode();
    FetchAll();
    current_ = static_cast<int>(rows_.size()) - 1;
    bof_ = rows_.empty();
    eof_ = true;
    Scrolled();
}

bool Query::Locate(std::string_view fieldName, const Value& value) {
    CheckActive();
    CheckBrowseMode();
    Field& field = FieldByName(fieldName);
    // The searched value's type comes from what it holds: text is String, int64_t is LargeInt and
    // anything else is Float. It is then converted to the field's type so it compares equal to
    // stored values.
    FieldType source = std::holds_alternative<std::u16string>(value) ? FieldType::String
                       : std::holds_alternative<int64_t>(value)      ? FieldType::LargeInt
                                                                     : FieldType::Float;
    Value wanted = ConvertValue(field.DataType(), 0, source, value);
    for (size_t r = 0;; ++r) {
        // Fetches one row at a time, so reading stops at the first match.
        FetchUpTo(r + 1);
        if (r >= rows_.size()) return false;
        if (rows_[r].Get(field.Index()) == wanted) {
            current_ = static_cast<int>(r);
            bof_ = eof_ = false;
            Scrolled();
            return true;
        }
    }
}

Value Query::ValueAt(int row, int field) const {
    bool editing = state_ == DataSetState::Edit || state_ == DataSetState::Insert;
    // The row being edited reads from the edit buffer; any other row comes from the stored rows,
    // fetched first if needed.
    if (editing && row == current_) return buffer_.at(field);
    if (row >= 0) FetchUpTo(static_cast<size_t>(row) + 1);
    return rows_.at(row).Get(field);
}

Value Query::CurrentValue(int field) const {
    if (current_ < 0) return {};
    return ValueAt(current_, field);
}

Value Query::CurrentOldValue(int field) const {
    if (current_ < 0) return {};
    // Reads the stored row, skipping the edit buffer.
    return rows_.at(current_).Get(field);
}

void Query::AddDataSource(DataSource* source) {
    sources_.push_back(source);
}

void Query::RemoveDataSource(DataSource* source) {
    std::erase(sources_, source);
}

}  // namespace dataset
