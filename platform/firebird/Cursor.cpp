/*
 * Opens a result set for a prepared statement and hands out its rows, decoded through the
 * statement's coerced output format. One buffer of that format's length is reused for every fetch,
 * since DecodeRow copies each value out of it. The statement's cursorOpen_ flag is set once the
 * open succeeds and cleared by Close, which Fetch calls at the end of data or on any error.
 */
#include "firebird/Cursor.h"

namespace fb {

using Firebird::IResultSet;
using Firebird::ThrowStatusWrapper;

Cursor::Cursor(Statement& statement, Transaction& transaction, const std::vector<Value>& params)
    : statement_(&statement), transaction_(&transaction), buffer_(statement.output_.length) {
    if (statement.cursorOpen_) throw Error("The statement already has an open cursor");
    if (!statement.hasCursor_) throw Error("The statement returns no result set");
    auto input = messages::EncodeInput(transaction, statement.input_.get(), params);
    handle_ = statement.Library().Call([&](ThrowStatusWrapper* status) {
        return statement.handle_->openCursor(status, transaction.Handle(), input.metadata.get(),
                                             input.buffer.data(), statement.output_.metadata.get(),
                                             0);
    });
    // Set only after openCursor succeeds, so a failed open leaves the statement free for another
    // cursor.
    statement.cursorOpen_ = true;
}

Cursor::~Cursor() {
    Close();
}

void Cursor::Close() {
    if (handle_ == nullptr) return;
    statement_->Library().EndQuietly(handle_,
                                     [](IResultSet* r, auto* status) { r->close(status); });
    statement_->cursorOpen_ = false;
}

std::optional<Row> Cursor::Fetch() {
    if (handle_ == nullptr) return std::nullopt;
    try {
        int result = statement_->Library().Call(
            [&](ThrowStatusWrapper* status) { return handle_->fetchNext(status, buffer_.data()); });
        if (result == Firebird::IStatus::RESULT_OK)
            return messages::DecodeRow(*transaction_, statement_->output_, buffer_.data());
    } catch (...) {
        Close();
        throw;
    }
    Close();
    return std::nullopt;
}

}  // namespace fb
