// The inputs the loading fuzzer found faults with, run again through the same loads: each must
// end in documents or in a reading error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "NfeLoadRoad.h"

namespace {

std::string Bytes(const std::filesystem::path& arquivo) {
    std::ifstream in(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FuzzRegressionTest, EveryFoundInputEndsInDocumentsOrAReadingError) {
    const std::filesystem::path pasta =
        std::filesystem::path(ARDENTIA_FIXTURES) / "fuzz-regressions";
    const std::string temporario =
        (std::filesystem::temp_directory_path() /
         ("nfe_load_regression_" +
          std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".xml"))
            .string();
    int casos = 0;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta)) {
        if (!entrada.is_regular_file() || entrada.path().filename() == "README.md") continue;
        SCOPED_TRACE(entrada.path().filename().string());
        EXPECT_NO_THROW(fuzz::CarregarEntrada(Bytes(entrada.path()), temporario));
        ++casos;
    }
    std::filesystem::remove(temporario);
    RecordProperty("cases", casos);
}

}  // namespace
