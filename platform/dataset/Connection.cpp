/*
 * The class manages one database attachment through the fb client wrapper. Connect attaches only
 * when needed. Explicit transactions are started and ended here, and Execute and OpenCursor run
 * SQL inside the active transaction or in one of their own. Prepared statements are cached by SQL
 * text and reused when they have no open cursor. Registered queries drop their cursors before a
 * transaction ends or the connection closes, and are told afterwards whether it committed.
 */
#include "dataset/Connection.h"

#include <exception>

#include "dataset/BusyScope.h"
#include "dataset/DatabaseError.h"
#include "dataset/Query.h"
#include "dataset/ResultCursor.h"
#include "firebird/Statement.h"

namespace dataset {

namespace {

// More prepared statements than this and those without an open cursor are freed.
constexpr size_t statementCacheLimit = 200;

// With host "srv", port 5000 and database "/d/x.fdb", the result is "srv/5000:/d/x.fdb". Port 0
// gives "srv:/d/x.fdb". An empty host returns the database alone.
std::string ConnectString(const std::string& host, int port, const std::string& database) {
    if (host.empty()) return database;
    return port != 0 ? host + "/" + std::to_string(port) + ":" + database : host + ":" + database;
}

}  // namespace

Connection::Connection() = default;

Connection::~Connection() {
    Disconnect();
}

void Connection::Connect() {
    // If already attached this is a no-op, so Execute and OpenCursor can call it on every use.
    if (attachment_) return;
    fb::ClientLibrary& library = fb::ClientLibrary::Load(libraryLocation_);
    BusyScope busy(OnBusy);
    attachment_ = fb::Attachment::Attach(library, ConnectString(hostName_, port_, database_),
                                         {user_, password_});
}

void Connection::Disconnect() {
    // Cursors are dropped first, then statements, then the transaction, then the attachment. This
    // order means nothing is released after the object it depends on.
    for (Query* query : queries_) query->DropCursor(false);
    statements_.clear();
    transaction_.reset();
    attachment_.reset();
}

bool Connection::Connected() const {
    return attachment_ != nullptr;
}

void Connection::StartTransaction() {
    // Only one explicit transaction may be active at a time.
    if (transaction_) throw EDatabaseError("A transaction is already active");
    Connect();
    transaction_ = std::make_unique<fb::Transaction>(*attachment_, LockTimeoutSeconds);
}

void Connection::Commit() {
    EndTransaction(true);
}

void Connection::Rollback() {
    EndTransaction(false);
}

// The queries are all told even when one of them fails to reopen; the first error is raised.
void Connection::EndTransaction(bool commit) {
    if (!transaction_) throw EDatabaseError("No transaction is active");
    // Open cursors are dropped before the commit or rollback.
    for (Query* query : queries_) query->DropCursor(true);
    if (commit)
        transaction_->Commit();
    else
        transaction_->Rollback();
    transaction_.reset();
    std::exception_ptr failure;
    // The loop walks a copy of queries_, so it is unaffected if a notified query changes the list.
    for (Query* query : std::vector<Query*>(queries_)) {
        try {
            query->TransactionEnded(commit);
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

bool Connection::InTransaction() const {
    return transaction_ != nullptr;
}

fb::Statement& Connection::Prepared(fb::Transaction& transaction, const std::string& sql) {
    // The first cached statement for this SQL with no open cursor is reused. Several entries can
    // share one SQL text, because a statement whose cursor is open cannot be handed out again.
    auto [begin, end] = statements_.equal_range(sql);
    for (auto it = begin; it != end; ++it) {
        if (!it->second->HasOpenCursor()) return *it->second;
    }
    // At the limit, every statement without an open cursor is freed. Statements that still have a
    // cursor stay, so the cache can stay above the limit.
    if (statements_.size() >= statementCacheLimit)
        std::erase_if(statements_,
                      [](const auto& entry) { return !entry.second->HasOpenCursor(); });
    auto statement = std::make_unique<fb::Statement>(transaction, sql);
    return *statements_.emplace(sql, std::move(statement))->second;
}

ResultSet Connection::Execute(const std::string& sql, const std::vector<fb::Value>& params) {
    Connect();
    BusyScope busy(OnBusy);
    ResultSet result;
    auto run = [&](fb::Transaction& transaction) {
        fb::Statement& statement = Prepared(transaction, sql);
        result.columns = statement.Columns();
        result.rows = statement.Execute(transaction, params);
    };
    // Inside an explicit transaction the call uses it, and commit is left to the caller.
    if (transaction_) {
        run(*transaction_);
        return result;
    }
    // Otherwise a transaction made for this call alone is committed after the rows are fetched. If
    // run throws, Commit is not reached.
    fb::Transaction transaction(*attachment_, LockTimeoutSeconds);
    run(transaction);
    transaction.Commit();
    return result;
}

std::unique_ptr<ResultCursor> Connection::OpenCursor(const std::string& sql,
                                                     const std::vector<fb::Value>& params) {
    Connect();
    BusyScope busy(OnBusy);
    std::unique_ptr<fb::Transaction> own;
    // Without an active transaction the cursor gets its own read-only transaction. Ownership moves
    // into the ResultCursor along with the statement.
    if (!transaction_)
        own = std::make_unique<fb::Transaction>(*attachment_, LockTimeoutSeconds,
                                                fb::Transaction::Mode::ReadOnly);
    fb::Transaction& transaction = own ? *own : *transaction_;
    fb::Statement& statement = Prepared(transaction, sql);
    return std::make_unique<ResultCursor>(statement, transaction, std::move(own), params);
}

}  // namespace dataset
