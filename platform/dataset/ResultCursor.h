#pragma once
// A select of the connection read row by row. It runs in the connection's explicit transaction,
// or in a read-only read-committed transaction of its own that ends as soon as the last row has
// been read or the cursor is destroyed. It must be destroyed before its connection disconnects.
#include <memory>
#include <optional>
#include <vector>

#include "firebird/Value.h"

namespace fb {
class Cursor;
class Statement;
class Transaction;
}  // namespace fb

namespace dataset {

class ResultCursor {
  public:
    // transaction: the connection's explicit one, or `own`, the cursor's own.
    ResultCursor(fb::Statement& statement, fb::Transaction& transaction,
                 std::unique_ptr<fb::Transaction> own, const std::vector<fb::Value>& params);
    ~ResultCursor();
    ResultCursor(const ResultCursor&) = delete;
    ResultCursor& operator=(const ResultCursor&) = delete;

    const std::vector<fb::Column>& Columns() const;
    // The next row; none at the end.
    std::optional<fb::Row> Fetch();
    // Runs in the connection's explicit transaction (and must end before it does).
    bool InExplicitTransaction() const { return explicit_; }

  private:
    void End();

    fb::Statement* statement_;
    bool explicit_;
    std::unique_ptr<fb::Transaction> own_;
    std::unique_ptr<fb::Cursor> cursor_;  // declared after own_: closed before it ends
};

}  // namespace dataset
