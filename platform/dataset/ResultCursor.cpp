/*
 * Holds one fb::Cursor over a statement, plus the transaction it owns when it has one. End closes
 * the cursor first and then that transaction. It runs at the last row, on a fetch error and on
 * destruction; after it, Fetch gives no row.
 */
#include "dataset/ResultCursor.h"

#include "firebird/Cursor.h"

namespace dataset {

ResultCursor::ResultCursor(fb::Statement& statement, fb::Transaction& transaction,
                           std::unique_ptr<fb::Transaction> own,
                           const std::vector<fb::Value>& params)
    : statement_(&statement), explicit_(own == nullptr), own_(std::move(own)) {
    cursor_ = std::make_unique<fb::Cursor>(statement, transaction, params);
}

ResultCursor::~ResultCursor() {
    End();
}

void ResultCursor::End() {
    cursor_.reset();
    own_.reset();  // read only: ending it either way discards nothing
}

const std::vector<fb::Column>& ResultCursor::Columns() const {
    return statement_->Columns();
}

std::optional<fb::Row> ResultCursor::Fetch() {
    // Once ended, calls return no row rather than touching a closed cursor.
    if (!cursor_) return std::nullopt;
    std::optional<fb::Row> row;
    try {
        row = cursor_->Fetch();
    } catch (...) {
        End();
        throw;
    }
    if (!row) End();
    return row;
}

}  // namespace dataset
