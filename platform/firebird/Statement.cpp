/*
 * Prepares SQL against a transaction's attachment and runs it with positional parameters. The
 * constructor records whether the statement opens a cursor, keeps the described input metadata and
 * coerces the output once. Execute either drains a Cursor into the callback, or runs the statement
 * once and decodes at most one output row using the same coerced format.
 */
#include "firebird/Statement.h"

#include "firebird/Cursor.h"
#include "firebird/Messages.h"

namespace fb {

using Firebird::IMessageMetadata;
using Firebird::IStatement;
using Firebird::ThrowStatusWrapper;

Statement::Statement(Transaction& transaction, const std::string& sql)
    : attachment_(&transaction.GetAttachment()) {
    ClientLibrary& library = Library();
    handle_ = library.Call([&](ThrowStatusWrapper* status) {
        // Prepared in dialect 3, with the statement's metadata fetched along with the prepare.
        return attachment_->Handle()->prepare(status, transaction.Handle(), 0, sql.c_str(), 3,
                                              IStatement::PREPARE_PREFETCH_METADATA);
    });
    try {
        library.Call([&](ThrowStatusWrapper* status) {
            hasCursor_ = (handle_->getFlags(status) & IStatement::FLAG_HAS_CURSOR) != 0;
            input_ = Ref<IMessageMetadata>(handle_->getInputMetadata(status));
            paramCount_ = static_cast<int>(input_->getCount(status));
            Ref<IMessageMetadata> described(handle_->getOutputMetadata(status));
            output_ = messages::CoerceOutput(library, described.get());
        });
    } catch (...) {
        library.EndQuietly(handle_, [](IStatement* s, auto* status) { s->free(status); });
        throw;
    }
}

Statement::~Statement() {
    Library().EndQuietly(handle_, [](IStatement* s, auto* status) { s->free(status); });
}

std::vector<Row> Statement::Execute(Transaction& transaction, const std::vector<Value>& params) {
    std::vector<Row> rows;
    Execute(transaction, params, [&](Row&& row) { rows.push_back(std::move(row)); });
    return rows;
}

void Statement::Execute(Transaction& transaction, const std::vector<Value>& params,
                        const std::function<void(Row&&)>& onRow) {
    if (hasCursor_) {
        // The Cursor closes when this scope ends, even when onRow throws, so the statement can be
        // executed again.
        Cursor cursor(*this, transaction, params);
        while (auto row = cursor.Fetch()) onRow(std::move(*row));
        return;
    }
    auto input = messages::EncodeInput(transaction, input_.get(), params);
    std::vector<unsigned char> buffer(output_.length);
    // Without a cursor, output columns mean a single result row; with no columns, no output
    // message or buffer is passed to execute.
    bool hasOutput = !output_.columns.empty();
    Library().Call([&](ThrowStatusWrapper* status) {
        handle_->execute(status, transaction.Handle(), input.metadata.get(), input.buffer.data(),
                         hasOutput ? output_.metadata.get() : nullptr,
                         hasOutput ? buffer.data() : nullptr);
    });
    if (hasOutput) onRow(messages::DecodeRow(transaction, output_, buffer.data()));
}

}  // namespace fb
