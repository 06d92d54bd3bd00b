#pragma once
// The database connection. Empty host: the embedded engine opens the database file itself;
// otherwise the server at host (port 0: the client's default). Text travels as UTF8.
// Without an explicit transaction every statement runs in its own read-committed transaction,
// committed at once; StartTransaction groups statements until Commit or Rollback. A lock held
// by another connection is waited for at most LockTimeoutSeconds, then the statement fails.
// Queries register here (and must go before their connection does): they are told before an
// explicit transaction ends and after a rollback, and their cursors are closed before the
// connection is.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "firebird/Value.h"

namespace fb {
class Attachment;
class Transaction;
class Statement;
}  // namespace fb

namespace dataset {

class Query;
class ResultCursor;

// A statement's result: its columns and every row.
struct ResultSet {
    std::vector<fb::Column> columns;
    std::vector<fb::Row> rows;
};

class Connection {
  public:
    static constexpr int LockTimeoutSeconds = 10;

    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const std::string& HostName() const { return hostName_; }
    void SetHostName(std::string value) { hostName_ = std::move(value); }
    int Port() const { return port_; }
    void SetPort(int value) { port_ = value; }
    const std::string& Database() const { return database_; }
    void SetDatabase(std::string value) { database_ = std::move(value); }
    const std::string& User() const { return user_; }
    void SetUser(std::string value) { user_ = std::move(value); }
    const std::string& Password() const { return password_; }
    void SetPassword(std::string value) { password_ = std::move(value); }
    // The client library file; empty: the system's default names.
    const std::string& LibraryLocation() const { return libraryLocation_; }
    void SetLibraryLocation(std::string value) { libraryLocation_ = std::move(value); }

    // Errors: the client library message (None of the dynamic libraries ...) or the database
    // client's own text. A failed connect leaves the connection disconnected.
    void Connect();
    // Closes every query's cursor, then rolls back an explicit transaction still open.
    void Disconnect();
    bool Connected() const;

    void StartTransaction();
    // Cursors open in the transaction are closed first. After a rollback every open query that
    // read or wrote in the transaction is reopened, so that none shows a row that is not there.
    void Commit();
    void Rollback();
    bool InTransaction() const;

    // Runs one statement with positional ("?") parameters, connecting first when needed.
    // A select returns every row; other statements return no columns. Prepared statements are
    // kept for reuse until the connection is closed.
    ResultSet Execute(const std::string& sql, const std::vector<fb::Value>& params);
    // Opens a select to be read row by row, connecting first when needed: in the explicit
    // transaction when one is active, otherwise in a read-only transaction of the cursor's own.
    std::unique_ptr<ResultCursor> OpenCursor(const std::string& sql,
                                             const std::vector<fb::Value>& params);

    // Called with true before a statement runs and with false after it (a wait cursor).
    std::function<void(bool busy)> OnBusy;

  private:
    friend class Query;
    void Register(Query* query) { queries_.push_back(query); }
    void Unregister(Query* query) { std::erase(queries_, query); }
    void EndTransaction(bool commit);
    // A cached statement of this text without an open cursor, prepared when there is none.
    fb::Statement& Prepared(fb::Transaction& transaction, const std::string& sql);

    std::string hostName_, database_, user_, password_, libraryLocation_;
    int port_ = 0;
    std::unique_ptr<fb::Attachment> attachment_;
    std::unique_ptr<fb::Transaction> transaction_;  // the explicit one
    // Several of one text when cursors on it are open at the same time.
    std::multimap<std::string, std::unique_ptr<fb::Statement>> statements_;
    std::vector<Query*> queries_;
};

}  // namespace dataset
