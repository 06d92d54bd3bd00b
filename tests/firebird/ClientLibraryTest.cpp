/*
 * Checks loading the database client library. A path with no file and a file that is not a library
 * both fail with the same connection message naming the path, and loading the same path twice
 * returns one shared object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "firebird/ClientLibrary.h"
#include "support/TempDatabase.h"

namespace {

// Returns the thrown message, or "(loaded)" when Load succeeds, so either outcome compares as
// text.
std::string LoadError(const std::string& path) {
    try {
        fb::ClientLibrary::Load(path);
    } catch (const fb::Error& e) {
        return e.what();
    }
    return "(loaded)";
}

TEST(ClientLibrary, MissingOrUnloadableLibraryGivesTheConnectionMessage) {
    auto notLibrary = std::filesystem::temp_directory_path() / "ardentia-not-a-library.so";
    std::ofstream(notLibrary) << "plain text";
    for (const std::string& path :
         {std::string("/nonexistent/folder/libfbclient.so"), notLibrary.string()}) {
        EXPECT_EQ(LoadError(path),
                  "None of the dynamic libraries can be found or is not loadable: " + path +
                      " !\nUse TZConnection.LibraryLocation if the location is invalid.");
    }
    std::filesystem::remove(notLibrary);
}

TEST(ClientLibrary, TheLinkBesideTheExecutableLoadsOnce) {
    auto& first = fb::ClientLibrary::Load(test_support::ClientLibraryPath());
    auto& second = fb::ClientLibrary::Load(test_support::ClientLibraryPath());
    EXPECT_EQ(&first, &second);
    EXPECT_NE(first.Master(), nullptr);
}

}  // namespace
