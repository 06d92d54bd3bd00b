// SIGTERM (a desktop session that logs out) and SIGINT (Ctrl+C in the terminal) end a run of the
// application as closing its main window does: exit status 0 and a database that opens again.
#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "firebird/Attachment.h"
#include "support/TempDatabase.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A copy of the application in a folder of its own, with the client library link and a
// config.ini naming the database on the embedded engine (the application reads config.ini
// beside its executable's real path).
class Installation {
  public:
    explicit Installation(const test_support::TempDatabase& database)
        : folder_(fs::path(database.Path()).parent_path() / "app") {
        fs::create_directory(folder_);
        fs::copy_file(ARDENTIA_EXECUTABLE, Executable());
        fs::create_symlink(fs::read_symlink(test_support::ClientLibraryPath()),
                           folder_ / "libfbclient.so");
        std::ofstream(folder_ / "config.ini")
            << "[Servidor]\nhost=\nporta=0\ndatabase=" << database.Path()
            << "\nuser=SYSDBA\npassword=x\n";
    }
    fs::path Executable() const { return folder_ / "Ardentia"; }

  private:
    fs::path folder_;
};

// A running copy of the application; killed if a test leaves it running.
class Running {
  public:
    explicit Running(const fs::path& executable) : pid_(fork()) {
        if (pid_ == 0) {
            execl(executable.c_str(), executable.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~Running() {
        if (!exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

    // Whether the process has the file open: the application holds its database once connected.
    bool HasOpen(const fs::path& file) const {
        std::error_code error;
        for (const auto& fd :
             fs::directory_iterator("/proc/" + std::to_string(pid_) + "/fd", error))
            if (fs::read_symlink(fd.path(), error) == file) return true;
        return false;
    }
    bool Exited() {
        if (!exited_) exited_ = waitpid(pid_, &status_, WNOHANG) == pid_;
        return exited_;
    }
    void Signal(int signal) const { kill(pid_, signal); }
    // The wait status once it has exited.
    int Status() const { return status_; }

  private:
    pid_t pid_;
    bool exited_ = false;
    int status_ = 0;
};

// Waits for the condition for at most `limit`; a loaded machine may be slow to start Qt.
template <class Condition>
bool WaitFor(Condition condition, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

class StopSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(StopSignalTest, EndsTheRunWithStatusZeroAndTheDatabaseIntact) {
    const test_support::TempDatabase database(ARDENTIA_SCHEMA_SQL);
    database.Execute("insert into usuarios (CODIGO, NOME, SENHA) values ('001', 'Ana', 'demo')");
    const Installation installation(database);

    Running run(installation.Executable());
    ASSERT_TRUE(WaitFor([&] { return run.HasOpen(database.Path()) || run.Exited(); }, 30s))
        << "the application did not connect";
    ASSERT_FALSE(run.Exited()) << "status " << run.Status();
    std::this_thread::sleep_for(1s);  // the login dialog comes up once the main window shows

    run.Signal(GetParam());
    ASSERT_TRUE(WaitFor([&] { return run.Exited(); }, 5s)) << "still running after the signal";
    EXPECT_TRUE(WIFEXITED(run.Status())) << "ended by signal " << WTERMSIG(run.Status());
    EXPECT_EQ(WEXITSTATUS(run.Status()), 0);

    database.Execute("update usuarios set NOME = 'Ana Lima' where CODIGO = '001'");
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
