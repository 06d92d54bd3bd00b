/*
 * Creates a Firebird database for each test and removes it afterwards. By default it sits on the
 * embedded engine inside a temporary folder this code makes; with a server location from the
 * ARDENTIA_FB_* variables it goes on that server instead. The constructor creates the file through
 * the client library beside the executable, then passes an optional schema script to RunScript,
 * which splits it into statements and commits each one separately. ConnectString and Configure
 * both derive from the same location and path, so a test's own statements and the connection under
 * test reach the same file. The destructor drops the database, then deletes any folder this object
 * made.
 */
#include "support/TempDatabase.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "dataset/Connection.h"
#include "firebird/Attachment.h"
#include "firebird/Statement.h"

namespace test_support {

namespace {

// An unset variable reads as an empty string, so callers test for emptiness rather than for null.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The process id, a per-process counter and a random number together keep names apart across
// parallel test processes and across several databases in one process. The counter is atomic, so
// constructors running at the same time never take the same number.
std::string UniqueName() {
    static std::atomic<int> counter{0};
    std::random_device random;
    return "test-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
           std::to_string(random()) + ".fdb";
}

// Statements end with ";" at the end of a line; lines starting with "--" are comments.
std::vector<std::string> SplitScript(const std::string& text) {
    std::vector<std::string> statements;
    std::istringstream lines(text);
    std::string line, current;
    while (std::getline(lines, line)) {
        // Trailing blanks and carriage returns are cut first, so a ";" followed by spaces or a
        // CRLF line end still ends a statement.
        size_t end = line.find_last_not_of(" \t\r");
        std::string trimmed = end == std::string::npos ? "" : line.substr(0, end + 1);
        size_t start = trimmed.find_first_not_of(" \t");
        // A line whose first non-blank characters are "--" is skipped whole, even in the middle of
        // a statement. A "--" after code on the same line is kept as SQL.
        if (start != std::string::npos && trimmed.compare(start, 2, "--") == 0) continue;
        // Only a ";" that ends a line splits. For example, "create table T (" followed by "  X
        // int);" gives the single statement "create table T (\n  X int)" with the ";" removed. A
        // ";" inside a line stays part of the statement.
        if (!trimmed.empty() && trimmed.back() == ';') {
            current += trimmed.substr(0, trimmed.size() - 1);
            // Statements made only of blanks, such as a lone ";" line, are dropped.
            if (current.find_first_not_of(" \t\n") != std::string::npos)
                statements.push_back(current);
            current.clear();
        } else {
            current += trimmed + "\n";
        }
    }
    // Text after the last line-ending ";" still becomes a statement.
    if (current.find_first_not_of(" \t\n") != std::string::npos) statements.push_back(current);
    return statements;
}

// Every attachment goes through the client library found next to the test executable, the same one
// that Configure hands to connections.
fb::ClientLibrary& Library() {
    return fb::ClientLibrary::Load(ClientLibraryPath());
}

}  // namespace

std::optional<DatabaseLocation> ServerFromEnvironment() {
    // Without a host the whole location is absent, and the port, user, password and folder
    // variables are not read.
    if (Env("ARDENTIA_FB_HOST").empty()) return std::nullopt;
    DatabaseLocation location;
    location.host = Env("ARDENTIA_FB_HOST");
    // atoi gives 0 for an unset or non-numeric port, which ConnectString treats as "no port".
    location.port = std::atoi(Env("ARDENTIA_FB_PORT").c_str());
    // An empty ARDENTIA_FB_USER keeps the default user from DatabaseLocation.
    if (!Env("ARDENTIA_FB_USER").empty()) location.user = Env("ARDENTIA_FB_USER");
    location.password = Env("ARDENTIA_FB_PASSWORD");
    location.folder = Env("ARDENTIA_FB_DIR");
    return location;
}

std::string ClientLibraryPath() {
    // /proc/self/exe is resolved to the real executable, so the library is looked up beside the
    // binary even when it is started through a symlink.
    return (std::filesystem::canonical("/proc/self/exe").parent_path() / "libfbclient.so").string();
}

TempDatabase::TempDatabase(const std::string& schemaFile, DatabaseLocation location)
    : location_(std::move(location)) {
    std::string folder = location_.folder;
    // mkdtemp creates the folder and replaces the XXXXXX with a unique suffix in place. folder_ is
    // set only here, so the destructor removes only folders this object made and never a folder
    // given by the caller.
    if (folder.empty()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ardentia-db-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        folder = folder_ = pattern;
    }
    path_ = (std::filesystem::path(folder) / UniqueName()).string();
    // The attachment from Create is detached at once, because RunScript and the destructor each
    // attach on their own.
    fb::Attachment::Create(Library(), ConnectString(), {location_.user, location_.password})
        ->Detach();
    if (!schemaFile.empty()) {
        std::ifstream file(schemaFile);
        if (!file) throw std::runtime_error("Cannot read " + schemaFile);
        std::stringstream text;
        text << file.rdbuf();
        RunScript(text.str());
    }
}

TempDatabase::~TempDatabase() {
    try {
        // Dropping needs its own attachment. The exception is caught so that the destructor does
        // not throw.
        fb::Attachment::Attach(Library(), ConnectString(), {location_.user, location_.password})
            ->Drop();
    } catch (const std::exception&) {
        // Still in use by a test that failed; the temporary folder goes anyway.
    }
    if (!folder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

std::string TempDatabase::ConnectString() const {
    // For the embedded engine the plain path is used. For example, host "db", port 3050 and path
    // "/d/x.fdb" give "db/3050:/d/x.fdb", and port 0 gives "db:/d/x.fdb".
    if (location_.host.empty()) return path_;
    std::string host = location_.host;
    if (location_.port != 0) host += "/" + std::to_string(location_.port);
    return host + ":" + path_;
}

void TempDatabase::Configure(dataset::Connection& connection) const {
    connection.SetHostName(location_.host);
    connection.SetPort(location_.port);
    connection.SetDatabase(path_);
    connection.SetUser(location_.user);
    connection.SetPassword(location_.password);
    connection.SetLibraryLocation(ClientLibraryPath());
}

void TempDatabase::RunScript(const std::string& text) const {
    auto attachment =
        fb::Attachment::Attach(Library(), ConnectString(), {location_.user, location_.password});
    for (const auto& sql : SplitScript(text)) {
        // Each statement runs and commits in its own transaction before the next one starts, so a
        // table created earlier in a script is visible to the statements that follow it.
        fb::Transaction transaction(*attachment, 10);
        fb::Statement(transaction, sql).Execute(transaction, {});
        transaction.Commit();
    }
    attachment->Detach();
}

void TempDatabase::Execute(const std::string& sql) const {
    // The appended ";" ends the final line, so a one-line statement comes out of SplitScript as
    // exactly one statement.
    RunScript(sql + ";");
}

}  // namespace test_support
