#pragma once
// A query over the connection: SQL text as numbered lines with named ":params", a list of
// fields, the rows of the result read as they are needed and kept in memory, a current row, and
// append / edit / post / cancel / delete through an UpdateSQL. Mirrors the dataset component the
// data module is written against.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dataset/Field.h"
#include "dataset/PackedRow.h"
#include "dataset/Param.h"
#include "dataset/SqlLines.h"
#include "dataset/Value.h"
#include "firebird/Value.h"

namespace dataset {

class Connection;
class DataSource;
class ResultCursor;
class UpdateSQL;

enum class DataSetState { Inactive, Browse, Edit, Insert };

class Query {
  public:
    Query(Connection& connection, std::string name);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    const std::string& Name() const { return name_; }
    Connection& GetConnection() const { return *connection_; }

    // Changing a line or the whole text closes the query, re-reads the parameters and keeps the
    // value and type of each parameter whose name is still present.
    SqlLines& SQL() { return sql_; }
    const SqlLines& SQL() const { return sql_; }

    int ParamCount() const { return static_cast<int>(params_.size()); }
    Param& Params(int i) { return params_.at(i); }
    // Names match without regard to case; "Parameter 'x' not found" otherwise.
    Param& ParamByName(std::string_view name);
    Param* FindParam(std::string_view name);

    // Persistent fields, declared while closed; when they exist, Open checks that each is in the
    // result ("<query>: Field 'X' not found") with a compatible type, and keeps only them.
    void AddField(FieldDef def);
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    Field& Fields(int i) { return *fields_.at(i); }
    // "<query>: Field 'X' not found" when missing; FindField gives nullptr instead.
    Field& FieldByName(std::string_view name);
    Field* FindField(std::string_view name);

    // Not owned; null makes the query read-only.
    void SetUpdateObject(UpdateSQL* updateObject) { updateObject_ = updateObject; }
    UpdateSQL* UpdateObject() const { return updateObject_; }

    // Runs just before a posted row is written (the row's values can still be set).
    std::function<void(Query&)> BeforePost;

    // Connects first when needed; reads the first row only, which is current. Reading moves on
    // as rows are asked for; RecordCount, Last, Locate and SetRecNo past the rows read read the
    // rest. A query that has written while rows remained unread reads the rest from a new cursor,
    // skipping the rows it holds (matched by the key of its update statements).
    void Open();
    // Discards a pending edit or append.
    void Close();
    bool Active() const { return state_ != DataSetState::Inactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    DataSetState State() const { return state_; }
    // Runs a statement that returns no rows, with the current parameters.
    void ExecSQL();

    // Every row, an appended row not yet posted included.
    int RecordCount() const;
    // No rows (a closed query has none).
    bool IsEmpty() const;
    // 1-based number of the current row; 0 when there is none.
    int RecNo() const;
    void SetRecNo(int recNo);
    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    // Makes the first row whose field equals value current; false (and no move) when none does.
    bool Locate(std::string_view fieldName, const Value& value);

    // Append adds a row at the end in Insert state; Edit puts the current row in Edit state.
    // Post runs BeforePost, then the insert or modify statement; on an error the row stays in
    // its state. Cancel drops the pending change. Delete runs the delete statement and removes
    // the current row ("<query>: Cannot perform this operation on an empty dataset" when none).
    // Moving to another row posts a pending change first.
    void Append();
    void Edit();
    void Post();
    void Cancel();
    void Delete();

    // For views: the value of field `field` in row `row` (0-based, < RecordCount()).
    Value ValueAt(int row, int field) const;

    // Used by Field and DataSource.
    Value CurrentValue(int field) const;
    Value CurrentOldValue(int field) const;
    void SetCurrentValue(int field, Value value);
    void AddDataSource(DataSource* source);
    void RemoveDataSource(DataSource* source);

  private:
    friend class Connection;
    // The connection drops the cursor before a transaction ends (explicitOnly: only a cursor in
    // the explicit transaction) and before it disconnects; reading on then reads anew.
    void DropCursor(bool explicitOnly);
    // After the explicit transaction ended; a rollback reopens a query that read or wrote in it.
    void TransactionEnded(bool committed);
    void NoteWrite();

    // Reading (QueryReading.cpp).
    void OpenCursor() const;
    // Reads on until `count` rows are held (an appended row included) or none remain.
    void FetchUpTo(size_t count) const;
    void FetchAll() const;
    PackedRow Pack(const fb::Row& row) const;
    std::vector<Value> KeyOf(const PackedRow& row) const;
    void ReadAnew() const;
    // The field an ":OLD_X" parameter names; null for any other parameter.
    const Field* OldField(std::string_view param) const;

    void SqlChanged();
    void CheckActive() const;
    void CheckInactive() const;
    void CheckCanModify() const;
    // A pending edit or append is posted when something changed, cancelled otherwise.
    void CheckBrowseMode();
    void BindFields(const std::vector<fb::Column>& columns, std::vector<int>& columnOfField);
    std::vector<fb::Value> ParamValues(const std::vector<std::string>& names) const;
    void RunUpdate(const SqlLines& statement, const char* kind);
    void Scrolled();
    void Notify(void (DataSource::*event)());

    std::string name_;
    Connection* connection_;
    SqlLines sql_;
    std::vector<Param> params_;
    std::vector<std::unique_ptr<Field>> fields_;
    bool persistentFields_ = false;
    UpdateSQL* updateObject_ = nullptr;
    DataSetState state_ = DataSetState::Inactive;
    mutable std::vector<PackedRow> rows_;  // as read or as last posted
    std::vector<Value> buffer_;            // the row being edited or appended
    bool modified_ = false;
    mutable int current_ = -1;
    int beforeAppend_ = -1;
    bool eof_ = true, bof_ = true;
    std::vector<DataSource*> sources_;

    // The result as opened: its statement, parameter values and where each field's column is.
    std::string openSql_;
    std::vector<fb::Value> openParams_;
    std::vector<int> columnOfField_;
    mutable std::unique_ptr<ResultCursor> cursor_;
    mutable bool unread_ = false;  // rows of the result may remain unread
    // Reading anew: the keys of the rows held, each skipped once when the new cursor meets it.
    mutable std::map<std::vector<Value>, int> held_;
    mutable std::vector<int> keyFields_;
    // The rows held depend on the explicit transaction (read or written in it).
    mutable bool inTransaction_ = false;
};

}  // namespace dataset
