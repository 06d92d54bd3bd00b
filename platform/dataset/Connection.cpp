#include "dataset/Connection.h"

#include "dataset/DatabaseError.h"
#include "firebird/Statement.h"

namespace dataset {

namespace {

// More distinct texts than this and the prepared statements are all freed and prepared anew.
constexpr size_t statementCacheLimit = 200;

std::string ConnectString(const std::string& host, int port, const std::string& database) {
    if (host.empty()) return database;
    return port != 0 ? host + "/" + std::to_string(port) + ":" + database : host + ":" + database;
}

class BusyScope {
  public:
    explicit BusyScope(const std::function<void(bool)>& onBusy) : onBusy_(onBusy) {
        if (onBusy_) onBusy_(true);
    }
    ~BusyScope() {
        if (onBusy_) onBusy_(false);
    }

  private:
    const std::function<void(bool)>& onBusy_;
};

}  // namespace

Connection::Connection() = default;

Connection::~Connection() {
    Disconnect();
}

void Connection::Connect() {
    if (attachment_) return;
    fb::ClientLibrary& library = fb::ClientLibrary::Load(libraryLocation_);
    BusyScope busy(OnBusy);
    attachment_ = fb::Attachment::Attach(library, ConnectString(hostName_, port_, database_),
                                         {user_, password_});
}

void Connection::Disconnect() {
    statements_.clear();
    transaction_.reset();
    attachment_.reset();
}

bool Connection::Connected() const {
    return attachment_ != nullptr;
}

void Connection::StartTransaction() {
    if (transaction_) throw EDatabaseError("A transaction is already active");
    Connect();
    transaction_ = std::make_unique<fb::Transaction>(*attachment_, LockTimeoutSeconds);
}

void Connection::Commit() {
    if (!transaction_) throw EDatabaseError("No transaction is active");
    transaction_->Commit();
    transaction_.reset();
}

void Connection::Rollback() {
    if (!transaction_) throw EDatabaseError("No transaction is active");
    transaction_->Rollback();
    transaction_.reset();
}

bool Connection::InTransaction() const {
    return transaction_ != nullptr;
}

fb::Statement& Connection::Prepared(fb::Transaction& transaction, const std::string& sql) {
    auto& statement = statements_[sql];
    if (!statement) {
        if (statements_.size() > statementCacheLimit) {
            statements_.clear();
            return Prepared(transaction, sql);
        }
        try {
            statement = std::make_unique<fb::Statement>(transaction, sql);
        } catch (...) {
            statements_.erase(sql);
            throw;
        }
    }
    return *statement;
}

ResultSet Connection::Execute(const std::string& sql, const std::vector<fb::Value>& params) {
    ResultSet result;
    Execute(
        sql, params, [&](const std::vector<fb::Column>& columns) { result.columns = columns; },
        [&](fb::Row&& row) { result.rows.push_back(std::move(row)); });
    return result;
}

void Connection::Execute(const std::string& sql, const std::vector<fb::Value>& params,
                         const std::function<void(const std::vector<fb::Column>&)>& onColumns,
                         const std::function<void(fb::Row&&)>& onRow) {
    Connect();
    BusyScope busy(OnBusy);
    auto run = [&](fb::Transaction& transaction) {
        fb::Statement& statement = Prepared(transaction, sql);
        onColumns(statement.Columns());
        statement.Execute(transaction, params, onRow);
    };
    if (transaction_) return run(*transaction_);
    fb::Transaction transaction(*attachment_, LockTimeoutSeconds);
    run(transaction);
    transaction.Commit();
}

}  // namespace dataset
