// Two clients on the server import the same invoice at the same moment: one purchase is stored
// and the other import ends with the duplicate refusal, having kept nothing.
#include <filesystem>
#include <fstream>

#include "ChildImport.h"
#include "ImportFixture.h"
#include "LargeInvoice.h"

namespace import_test {
namespace {

constexpr int rounds = 6, items = 60, instalments = 3;
const std::string refusal =
    "end: Refused: Arquivo XML já foi importado, NÃO é possível importar novamente...";

TEST(TwoClientsTest, ImportingTheSameInvoiceAtOnceStoresOnePurchase) {
    const auto server = test_support::ServerFromEnvironment();
    if (!server) GTEST_SKIP() << "ARDENTIA_FB_HOST is not set";
    const std::string invoice = (std::filesystem::temp_directory_path() /
                                 ("two-clients-" + std::to_string(getpid()) + ".xml"))
                                    .string();
    std::ofstream(invoice, std::ios::binary) << LargeInvoice(ARDENTIA_FIXTURES, items, instalments);

    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const test_support::TempDatabase database(ARDENTIA_SCHEMA_SQL, *server);
        // Every other round the issuer is known, so the race is on the purchase alone.
        if (round % 2 == 1) {
            database.Execute(
                "insert into fornecedores (CODIGO, CGC, RAZAO) values "
                "(1, '11222333000181', 'Guardado')");
            database.Execute(
                "insert into pessoa (PESDOCUMENTO, PESNOME, FORCODIGO) values "
                "('11222333000181', 'Guardado', 1)");
        }
        ChildImport first({database.Path(), invoice, "server"});
        ChildImport second({database.Path(), invoice, "server"});
        ASSERT_TRUE(first.ReadUntil("ready"));
        ASSERT_TRUE(second.ReadUntil("ready"));
        first.Send("go");
        second.Send("go");
        std::vector<std::string> ends{first.Finish(), second.Finish()};
        std::sort(ends.begin(), ends.end());
        EXPECT_EQ(ends, (std::vector<std::string>{"end: Done", refusal}));

        TDM dm("/nonexistent");
        database.Configure(dm.BcoDados);
        for (const auto& [table, rows] : {std::pair{"Compra", 1},
                                          {"CompraItem", items},
                                          {"ContasP", instalments},
                                          {"pessoa", 1},
                                          {"fornecedores", 1}})
            EXPECT_EQ(CountRows(dm.BcoDados, table), rows) << table;
    }
    std::filesystem::remove(invoice);
}

}  // namespace
}  // namespace import_test
