// Append, edit, post, cancel and delete of a query's rows through its update statements.
#include "dataset/Connection.h"
#include "dataset/DataSource.h"
#include "dataset/DatabaseError.h"
#include "dataset/Query.h"
#include "dataset/ResultCursor.h"
#include "dataset/SqlParams.h"
#include "dataset/UpdateSQL.h"
#include "dataset/ValueConvert.h"

namespace dataset {

// Throws before any state changes, so an Append, Edit or Delete on a query without an update
// object leaves the rows and the current row as they were.
void Query::CheckCanModify() const {
    if (updateObject_ == nullptr)
        throw EDatabaseError(name_ + ": Cannot modify a read-only dataset");
}

// Settles a pending change before a move or a new change. A row with changes is posted, which can
// throw and leave the row in its state. A row left untouched is cancelled, which for an append
// drops the placeholder row.
void Query::CheckBrowseMode() {
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
    if (modified_)
        Post();
    else
        Cancel();
}

void Query::Append() {
    CheckActive();
    CheckCanModify();
    CheckBrowseMode();
    // Remembered so that Cancel can return to the row that was current before the append. It is -1
    // when the dataset was empty.
    beforeAppend_ = current_;
    // The placeholder stays last while in Insert state, because FetchUpTo inserts newly read rows
    // before it and shifts current_ along.
    rows_.emplace_back(fields_.size());
    buffer_.assign(fields_.size(), Value{});
    current_ = static_cast<int>(rows_.size()) - 1;
    state_ = DataSetState::Insert;
    modified_ = false;
    bof_ = eof_ = false;
    Notify(&DataSource::NotifyDataSetChanged);
    Notify(&DataSource::NotifyEditingChanged);
}

void Query::Edit() {
    CheckActive();
    if (state_ == DataSetState::Edit || state_ == DataSetState::Insert) return;
    CheckCanModify();
    // Editing an empty dataset starts an append instead.
    if (rows_.empty()) return Append();
    // The edit works on an unpacked copy. rows_ keeps the row as read, so that ":OLD_" parameters
    // and Cancel still see those values.
    buffer_ = rows_[current_].Unpack();
    state_ = DataSetState::Edit;
    modified_ = false;
    Notify(&DataSource::NotifyEditingChanged);
}

void Query::SetCurrentValue(int field, Value value) {
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert)
        throw EDatabaseError(name_ + ": Dataset not in edit or insert mode");
    buffer_.at(field) = std::move(value);
    modified_ = true;
    const Field* changed = fields_[field].get();
    // Loops over a copy, so a handler that adds or removes a data source does not disturb the
    // iteration.
    std::vector<DataSource*> sources = sources_;
    for (DataSource* source : sources) source->NotifyRecordChanged(changed);
}

// Runs an update statement: ":COL" takes the field's value in the row being written, ":OLD_COL"
// its value as read. The values are bound, never written into the text.
void Query::RunUpdate(const SqlLines& statement, const char* kind) {
    if (statement.Count() == 0)
        throw EDatabaseError(name_ + ": The update object has no " + kind + " statement");
    ParsedSql parsed = ParseSqlParams(statement.Text());
    std::vector<Value> stored;
    // In Browse state, which is only reached here by Delete, the values come from the stored row.
    // Otherwise they come from the edit buffer.
    if (state_ == DataSetState::Browse) stored = rows_[current_].Unpack();
    const std::vector<Value>& current = state_ == DataSetState::Browse ? stored : buffer_;
    std::vector<fb::Value> values;
    for (const auto& name : parsed.names) {
        const Field* old = OldField(name);
        // A name that is neither OLD_ plus a field name nor a field name throws from FieldByName
        // before anything runs.
        const Field* field = old ? old : &FieldByName(name);
        // ":OLD_X" reads rows_[current_], which Post replaces only after this statement succeeds.
        // For an appended row, that is the placeholder Append added.
        const Value value = old ? rows_[current_].Get(field->Index()) : current[field->Index()];
        values.push_back(ToClient(field->DataType(), value));
    }
    connection_->Execute(parsed.positional, values);
    // The open cursor could now return the row written: the rest is read anew when needed.
    cursor_.reset();
}

void Query::Post() {
    CheckActive();
    if (state_ != DataSetState::Edit && state_ != DataSetState::Insert) return;
    // Marks the held rows as depending on the explicit transaction before writing, so that a
    // rollback reopens the query.
    NoteWrite();
    if (BeforePost) BeforePost(*this);
    if (state_ == DataSetState::Insert)
        RunUpdate(updateObject_->InsertSQL(), "insert");
    else
        RunUpdate(updateObject_->ModifySQL(), "modify");
    // The stored row is replaced only once the statement has succeeded. If RunUpdate throws, the
    // buffer and state remain, and the row can be corrected and posted again.
    rows_[current_] = PackedRow(buffer_);
    buffer_.clear();
    state_ = DataSetState::Browse;
    modified_ = false;
    Notify(&DataSource::NotifyDataSetChanged);
    Notify(&DataSource::NotifyEditingChanged);
}

void Query::Cancel() {
    if (state_ == DataSetState::Insert) {
        rows_.erase(rows_.begin() + current_);
        // Returns to the row that was current before the append, kept within range. For example,
        // beforeAppend_ 2 with five rows left gives 2. beforeAppend_ -1 with rows read in the
        // meantime gives 0.
        current_ = rows_.empty() ? -1 : std::clamp(beforeAppend_, 0, int(rows_.size()) - 1);
        eof_ = bof_ = rows_.empty();
    } else if (state_ != DataSetState::Edit) {
        return;
    }
    buffer_.clear();
    state_ = DataSetState::Browse;
    modified_ = false;
    Notify(&DataSource::NotifyDataSetChanged);
    Notify(&DataSource::NotifyEditingChanged);
}

void Query::Delete() {
    CheckActive();
    // An appended row that was never posted is simply dropped, and no statement runs.
    if (state_ == DataSetState::Insert) return Cancel();
    if (rows_.empty())
        throw EDatabaseError(name_ + ": Cannot perform this operation on an empty dataset");
    CheckCanModify();
    // Any pending edit is posted or cancelled first, so the delete statement uses the stored
    // values.
    CheckBrowseMode();
    NoteWrite();
    RunUpdate(updateObject_->DeleteSQL(), "delete");
    rows_.erase(rows_.begin() + current_);
    // If no row follows, current_ falls back to the new last row. For example, deleting index 4 of
    // five fully read rows leaves current_ at 3.
    FetchUpTo(current_ + 1);  // the next row becomes current, read if it was not yet
    if (current_ >= static_cast<int>(rows_.size())) current_ = static_cast<int>(rows_.size()) - 1;
    eof_ = rows_.empty();
    bof_ = rows_.empty();
    Notify(&DataSource::NotifyDataSetChanged);
}

}  // namespace dataset
