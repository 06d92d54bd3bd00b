/*
 * Tests how ini::IniFile reads values. Each test writes its content to a temporary file named with
 * the process id, opens it, and reads keys with ReadString. Every read passes the marker default
 * Missing, so a value that is absent is told apart from one that is present but empty. TearDown
 * removes the file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ini/IniFile.h"

namespace {

constexpr const char* Missing = "Erro ao ler o valor";

class IniFileTest : public ::testing::Test {
  protected:
    // The process id in the name keeps test processes running at the same time from sharing one
    // file.
    std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                  ("ini_test_" + std::to_string(::getpid()) + ".ini");

    ini::IniFile Write(const std::string& content) {
        // Binary mode keeps "\r\n" as written. The temporary stream is flushed and closed at the
        // end of the statement, before IniFile opens the file.
        std::ofstream(path_, std::ios::binary) << content;
        return ini::IniFile(path_.string());
    }
    void TearDown() override { std::filesystem::remove(path_); }
};

TEST_F(IniFileTest, MissingFileGivesTheDefault) {
    // The ".absent" suffix names a file that is never written.
    const ini::IniFile file((path_.string() + ".absent"));
    EXPECT_EQ(file.ReadString("Servidor", "host", Missing), Missing);
}

TEST_F(IniFileTest, ReadsValuesTheWayThePrivateProfileReaderDoes) {
    // The content starts with a UTF-8 byte order mark, mixes CRLF and LF line ends, and has a
    // second "host" in the same section. The first "host" must win.
    const auto file = Write(
        "\xEF\xBB\xBF; a comment\r\n"
        "[Outra]\r\n"
        "host=wrong\r\n"
        "  [ servidor ]  \r\n"
        "HOST =  db.example  \r\n"
        "porta=\"3050\"\r\n"
        "database='/var/db/x.fdb'\r\n"
        "user=\"SYSDBA'\r\n"
        "password=\r\n"
        "empty=\"\"\r\n"
        "inner=a \"b\" c\n"
        "host=second\n"
        "noequals\n");
    const struct {
        const char* key;
        const char* expected;
    } cases[] = {
        {"host", "db.example"},  // case of section and key ignored, blanks dropped, first wins
        {"Porta", "3050"},       // double quotes removed
        {"database", "/var/db/x.fdb"},  // single quotes removed
        {"user", "\"SYSDBA'"},          // unmatched quotes kept
        {"password", ""},               // present but empty: no default
        {"empty", ""},
        {"inner", "a \"b\" c"},
        {"noequals", Missing},
        {"absent", Missing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(file.ReadString("Servidor", c.key, Missing), c.expected) << c.key;
    // An unknown section gives the default, as an unknown key does.
    EXPECT_EQ(file.ReadString("Nenhuma", "host", Missing), Missing);
    // The section "Outra" matches in any case, and its "host" stays separate from the one in
    // "servidor".
    EXPECT_EQ(file.ReadString("outra", "host", Missing), "wrong");
}

TEST_F(IniFileTest, CutsLongValuesAtTheCharacterLimit) {
    const std::string longAscii(3000, 'x');
    std::string longWide;
    // Each "ç" is two bytes, so a limit counted in bytes would cut this value at half the
    // characters.
    for (int i = 0; i < 3000; ++i) longWide += "\xC3\xA7";  // "ç", two bytes each
    const auto file = Write("[s]\nascii=" + longAscii + "\nwide=" + longWide +
                            "\nexact=" + std::string(2047, 'y') + "\n");
    EXPECT_EQ(file.ReadString("s", "ascii", ""), std::string(2047, 'x'));
    // The limit is 2047 characters: 2047 "ç" are 4094 bytes, all of them kept.
    EXPECT_EQ(file.ReadString("s", "wide", ""), longWide.substr(0, 2 * 2047));
    // A value of exactly 2047 characters is kept whole.
    EXPECT_EQ(file.ReadString("s", "exact", ""), std::string(2047, 'y'));
}

}  // namespace
