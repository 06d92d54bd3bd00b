#pragma once
// The open result set of a prepared statement, read one row at a time. A statement has at most
// one open cursor; it is closed at its end, on a fetch error, or when destroyed, and must go
// before its statement and transaction do.
#include <optional>
#include <vector>

#include "firebird/Statement.h"

namespace fb {

class Cursor {
  public:
    Cursor(Statement& statement, Transaction& transaction, const std::vector<Value>& params);
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // The next row; none once the result is exhausted (the cursor is then closed).
    std::optional<Row> Fetch();
    bool IsOpen() const { return handle_ != nullptr; }

  private:
    void Close();

    Statement* statement_;
    Transaction* transaction_;
    Firebird::IResultSet* handle_ = nullptr;
    std::vector<unsigned char> buffer_;
};

}  // namespace fb
