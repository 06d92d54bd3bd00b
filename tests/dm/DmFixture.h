#pragma once
// A data module connected, through its own config.ini, to a fresh embedded database that holds
// the application's schema; warning boxes are recorded instead of shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "rtl/Text.h"
#include "support/TempDatabase.h"
#include "untDM.h"

// A folder that stands for the executable's: config.ini and the client library link go here.
class ExecutableFolder {
  public:
    ExecutableFolder() {
        static int serial = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("dm-exe-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(path_);
    }
    ~ExecutableFolder() { std::filesystem::remove_all(path_); }
    ExecutableFolder(const ExecutableFolder&) = delete;
    ExecutableFolder& operator=(const ExecutableFolder&) = delete;

    std::string Path() const { return path_.string(); }
    void LinkClientLibrary() const {
        std::filesystem::create_symlink(FBCLIENT_LIBRARY, path_ / "libfbclient.so");
    }
    void WriteConfig(const std::string& content) const {
        std::ofstream(path_ / "config.ini", std::ios::binary) << content;
    }

  private:
    std::filesystem::path path_;
};

// Records what the warning box would show.
class RecordedWarnings {
  public:
    RecordedWarnings()
        : previous_(
              SetWarningBoxHook([this](const std::u16string& text) { texts.push_back(text); })) {}
    ~RecordedWarnings() { SetWarningBoxHook(previous_); }
    std::vector<std::u16string> texts;

  private:
    WarningBoxHook previous_;
};

class DmFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_.LinkClientLibrary();
        folder_.WriteConfig("[Servidor]\nhost=\nporta=0\ndatabase=" + database_.Path() +
                            "\nuser=SYSDBA\npassword=\n");
        dm_ = CreateDM(folder_.Path());
        ASSERT_TRUE(warnings_.texts.empty()) << rtl::Utf16ToUtf8(warnings_.texts.front());
        ASSERT_TRUE(dm_->BcoDados.Connected());
    }

    // Runs SQL on the data module's connection (committed at once).
    void Exec(const std::string& sql) { dm_->BcoDados.Execute(sql, {}); }
    int64_t Scalar(const std::string& sql) {
        const auto result = dm_->BcoDados.Execute(sql, {});
        return std::get<int64_t>(result.rows.at(0).at(0));
    }

    test_support::TempDatabase database_{ARDENTIA_SCHEMA_SQL};
    ExecutableFolder folder_;
    RecordedWarnings warnings_;
    std::unique_ptr<TDM> dm_;
};
