// Reading a query's result as it is needed. An open cursor is not stable: it also returns rows
// written after it was opened. So a query stops reading its cursor when it writes (and when the
// explicit transaction it reads in ends) and later reads the result anew, skipping the rows it
// already holds: every row is then shown exactly once.
#include "dataset/BusyScope.h"
#include "dataset/Connection.h"
#include "dataset/Query.h"
#include "dataset/ResultCursor.h"
#include "dataset/SqlParams.h"
#include "dataset/UpdateSQL.h"
#include "dataset/ValueConvert.h"

namespace dataset {

void Query::OpenCursor() const {
    cursor_ = connection_->OpenCursor(openSql_, openParams_);
    if (cursor_->InExplicitTransaction()) inTransaction_ = true;
}

PackedRow Query::Pack(const fb::Row& row) const {
    std::vector<Value> values;
    values.reserve(fields_.size());
    for (size_t f = 0; f < fields_.size(); ++f)
        values.push_back(FromClient(fields_[f]->DataType(), row[columnOfField_[f]]));
    return PackedRow(values);
}

const Field* Query::OldField(std::string_view param) const {
    if (param.size() <= 4 || !SameName(param.substr(0, 4), "OLD_")) return nullptr;
    for (const auto& field : fields_) {
        if (SameName(field->FieldName(), param.substr(4))) return field.get();
    }
    return nullptr;
}

std::vector<Value> Query::KeyOf(const PackedRow& row) const {
    std::vector<Value> key;
    for (int f : keyFields_) key.push_back(row.Get(f));
    return key;
}

// A row is known by the fields its update statements locate it by (":OLD_X"); by all its
// values when they name none.
void Query::ReadAnew() const {
    keyFields_.clear();
    if (updateObject_) {
        for (const SqlLines* statement :
             {&updateObject_->ModifySQL(), &updateObject_->DeleteSQL()}) {
            for (const auto& name : ParseSqlParams(statement->Text()).names) {
                const Field* field = OldField(name);
                if (field && std::find(keyFields_.begin(), keyFields_.end(), field->Index()) ==
                                 keyFields_.end())
                    keyFields_.push_back(field->Index());
            }
        }
    }
    if (keyFields_.empty()) {
        for (int f = 0; f < FieldCount(); ++f) keyFields_.push_back(f);
    }
    held_.clear();
    size_t pending = state_ == DataSetState::Insert ? 1 : 0;
    for (size_t r = 0; r + pending < rows_.size(); ++r) ++held_[KeyOf(rows_[r])];
    OpenCursor();
}

void Query::FetchUpTo(size_t count) const {
    // An appended row not yet posted stays last, after the rows read.
    const size_t pending = state_ == DataSetState::Insert ? 1 : 0;
    if (!unread_ || rows_.size() >= count) return;
    BusyScope busy(connection_->OnBusy);
    while (unread_ && rows_.size() < count) {
        if (!cursor_) ReadAnew();
        std::optional<fb::Row> row;
        try {
            row = cursor_->Fetch();
        } catch (...) {
            cursor_.reset();
            throw;
        }
        if (!row) {
            cursor_.reset();
            unread_ = false;
            held_.clear();
            break;
        }
        PackedRow packed = Pack(*row);
        if (!held_.empty()) {
            if (auto it = held_.find(KeyOf(packed)); it != held_.end()) {
                if (--it->second == 0) held_.erase(it);
                continue;
            }
        }
        rows_.insert(rows_.end() - static_cast<std::ptrdiff_t>(pending), std::move(packed));
        current_ += static_cast<int>(pending);
    }
}

void Query::FetchAll() const {
    FetchUpTo(SIZE_MAX);
}

void Query::DropCursor(bool explicitOnly) {
    if (cursor_ && (!explicitOnly || cursor_->InExplicitTransaction())) cursor_.reset();
}

void Query::TransactionEnded(bool committed) {
    const bool reopen = !committed && inTransaction_ && Active();
    inTransaction_ = false;
    if (!reopen) return;
    Close();
    Open();
}

void Query::NoteWrite() {
    if (connection_->InTransaction()) inTransaction_ = true;
}

}  // namespace dataset
