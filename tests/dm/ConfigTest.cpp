// The creation handler: config.ini read, settings applied, connection made, every error shown in
// the warning box with its exact text.
#include <gtest/gtest.h>

#include <optional>

#include "DmFixture.h"
#include "rtl/Text.h"

namespace {

// Replaces every occurrence and resumes the search after the inserted text, so a replacement that
// contains the searched text is not replaced again: Replace(Valid, "porta=0", "porta=30x0") makes
// one change and stops.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// One row of the table below: what config.ini holds, whether the client library link is made, the
// exact warning expected, and whether the connection settings end up applied, with which port.
struct ConfigCase {
    const char* name;
    std::optional<std::string> config;  // "$DB" stands for the database path; none: no file
    bool clientLibrary;
    std::string warning;  // "$EXE" stands for the executable folder; empty: none
    bool settingsApplied;
    int port;

    friend void PrintTo(const ConfigCase& c, std::ostream* os) { *os << c.name; }
};

const std::string Valid = "[Servidor]\nhost=\nporta=0\ndatabase=$DB\nuser=SYSDBA\npassword=\n";

// Missing file and missing section expect the same warning and no settings applied. The quoted
// case spells the section in capitals, pads a key with spaces and quotes its values, yet still
// connects. The last case applies port 3050 but fails on the absent library.
const ConfigCase configCases[] = {
    {"missing file", std::nullopt, true, "'Erro ao ler o valor' is not a valid integer value",
     false, 0},
    {"missing section", "[Outro]\nhost=\nporta=0\ndatabase=$DB\n", true,
     "'Erro ao ler o valor' is not a valid integer value", false, 0},
    {"letters in porta", Replace(Valid, "porta=0", "porta=30x0"), true,
     "'30x0' is not a valid integer value", false, 0},
    {"quoted values", "[SERVIDOR]\n Host = \"\" \nporta='0'\ndatabase=\"$DB\"\nuser='SYSDBA'\n",
     true, "", true, 0},
    {"porta 0", Valid, true, "", true, 0},
    {"missing client library", Replace(Valid, "porta=0", "porta=3050"), false,
     "None of the dynamic libraries can be found or is not loadable: $EXE/libfbclient.so !\n"
     "Use TZConnection.LibraryLocation if the location is invalid.",
     true, 3050},
};

class ConfigTest : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(ConfigTest, AppliesTheSettingsOrShowsWhyNot) {
    const ConfigCase& c = GetParam();
    const test_support::TempDatabase database(ARDENTIA_SCHEMA_SQL);
    const ExecutableFolder folder;
    if (c.clientLibrary) folder.LinkClientLibrary();
    if (c.config) folder.WriteConfig(Replace(*c.config, "$DB", database.Path()));

    // Must be built before CreateDM, because the warnings are shown while the data module is being
    // created.
    RecordedWarnings warnings;
    const auto dm = CreateDM(folder.Path());

    if (c.warning.empty()) {
        // The streamed text is evaluated only when the expectation fails, so front() is reached
        // only when at least one text exists.
        EXPECT_TRUE(warnings.texts.empty()) << rtl::Utf16ToUtf8(warnings.texts.front());
    } else {
        ASSERT_EQ(warnings.texts.size(), 1u);
        EXPECT_EQ(rtl::Utf16ToUtf8(warnings.texts[0]), Replace(c.warning, "$EXE", folder.Path()));
    }
    const auto& connection = dm->BcoDados;
    // Connected exactly when no warning is expected, so the missing-library case has its settings
    // applied but stays disconnected.
    EXPECT_EQ(connection.Connected(), c.warning.empty());
    if (c.settingsApplied) {
        EXPECT_EQ(connection.HostName(), "");
        EXPECT_EQ(connection.Port(), c.port);
        EXPECT_EQ(connection.Database(), database.Path());
        EXPECT_EQ(connection.User(), "SYSDBA");
        // The library location points into the executable folder even when no link was made there.
        EXPECT_EQ(connection.LibraryLocation(), folder.Path() + "/libfbclient.so");
    } else {
        // Nothing applied: the build's initial values stay.
        EXPECT_EQ(connection.Port(), ARDENTIA_INITIAL_PORT);
        EXPECT_EQ(connection.User(), ARDENTIA_INITIAL_USER);
        EXPECT_EQ(connection.Password(), ARDENTIA_INITIAL_PASSWORD);
        EXPECT_EQ(connection.LibraryLocation(), "");
    }
}

// Test names may hold only letters, digits and underscores, so spaces become underscores: "letters
// in porta" runs as letters_in_porta.
INSTANTIATE_TEST_SUITE_P(Cases, ConfigTest, ::testing::ValuesIn(configCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (ch == ' ') ch = '_';
    return name;
});

TEST(DataModuleCreate, ShowsTheDatabaseClientsTextForADatabaseThatDoesNotExist) {
    const ExecutableFolder folder;
    folder.LinkClientLibrary();
    folder.WriteConfig(Replace(Valid, "$DB", folder.Path() + "/absent.fdb"));
    RecordedWarnings warnings;
    const TDM* dmWhenShown = nullptr;
    // Replaces the hook that warnings installed, still recording into its texts and noting DM at
    // that moment. The destructor of warnings later restores the hook from before it, so this one
    // ends with the test.
    SetWarningBoxHook([&](const std::u16string& text) {
        warnings.texts.push_back(text);
        dmWhenShown = DM;
    });

    const auto dm = CreateDM(folder.Path());

    ASSERT_EQ(warnings.texts.size(), 1u);
    EXPECT_NE(rtl::Utf16ToUtf8(warnings.texts[0]).find("absent.fdb"), std::string::npos)
        << rtl::Utf16ToUtf8(warnings.texts[0]);
    EXPECT_EQ(dmWhenShown, dm.get()) << "DM is assigned before the creation handler runs";
    EXPECT_FALSE(dm->BcoDados.Connected());
    // The database setting is applied even though the connection failed.
    EXPECT_EQ(dm->BcoDados.Database(), folder.Path() + "/absent.fdb");
}

}  // namespace
