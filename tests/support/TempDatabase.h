#pragma once
// A fresh Firebird database for one test: created on construction (optionally with a schema
// script applied), dropped on destruction. Embedded by default, in a new temporary folder;
// a server location puts it on the server instead.
#include <optional>
#include <string>

namespace dataset {
class Connection;
}

namespace test_support {

struct DatabaseLocation {
    std::string host;  // empty: the embedded engine
    int port = 0;
    std::string user = "SYSDBA";
    std::string password;
    std::string folder;  // empty: a new temporary folder (removed afterwards)
};

// The server named by ARDENTIA_FB_HOST, _PORT, _USER, _PASSWORD and _DIR; none when
// ARDENTIA_FB_HOST is unset.
std::optional<DatabaseLocation> ServerFromEnvironment();

// The client library link beside the running test executable.
std::string ClientLibraryPath();

class TempDatabase {
  public:
    // schemaFile: a script of statements, each ending with ";" at the end of a line.
    explicit TempDatabase(const std::string& schemaFile = "", DatabaseLocation location = {});
    ~TempDatabase();
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;

    // The database file's path (on the server's machine for a server database).
    const std::string& Path() const { return path_; }
    // The name the client attaches to: the path, or "host/port:path".
    std::string ConnectString() const;
    // Sets host, port, database, user, password and library location of a connection.
    void Configure(dataset::Connection& connection) const;

    // Runs a script (as the schema file) or one statement, each statement committed at once.
    void RunScript(const std::string& text) const;
    void Execute(const std::string& sql) const;

  private:
    DatabaseLocation location_;
    std::string folder_;  // the temporary folder this object made, if any
    std::string path_;
};

}  // namespace test_support
