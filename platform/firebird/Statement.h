#pragma once
// A prepared statement with positional ("?") input parameters. It can be executed many times,
// in any transaction of its attachment; a statement with a cursor returns all its rows, or is
// read row by row through a Cursor.
#include <functional>
#include <string>
#include <vector>

#include "firebird/Messages.h"
#include "firebird/Ref.h"
#include "firebird/Transaction.h"
#include "firebird/Value.h"

namespace fb {

class Statement {
  public:
    Statement(Transaction& transaction, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int ParamCount() const { return paramCount_; }
    const std::vector<Column>& Columns() const { return output_.columns; }
    // A Cursor over this statement is open: it can be executed again only after that closes.
    bool HasOpenCursor() const { return cursorOpen_; }

    // params: one value per "?"; each is converted by the engine to the parameter's type.
    // Each row of the result goes to `onRow` as it is fetched.
    void Execute(Transaction& transaction, const std::vector<Value>& params,
                 const std::function<void(Row&&)>& onRow);
    // Every row of the result at once.
    std::vector<Row> Execute(Transaction& transaction, const std::vector<Value>& params);

  private:
    friend class Cursor;
    ClientLibrary& Library() const { return attachment_->Library(); }

    Attachment* attachment_;
    Firebird::IStatement* handle_ = nullptr;
    Ref<Firebird::IMessageMetadata> input_;  // as described
    messages::OutputFormat output_;          // as the client reads it
    int paramCount_ = 0;
    bool hasCursor_ = false;
    bool cursorOpen_ = false;
};

}  // namespace fb
