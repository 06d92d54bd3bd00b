// A process killed at any point of an import leaves the whole purchase or none of it, and the
// database opens normally afterwards.
#include <filesystem>
#include <fstream>

#include "ChildImport.h"
#include "ImportFixture.h"
#include "LargeInvoice.h"

namespace import_test {
namespace {

constexpr int items = 990, instalments = 12, costCentres = 2;

enum class Stored { None, Whole, Either };

struct KillPoint {
    const char* name;
    const char* line;  // the log line after which the process is killed; null: after its end
    Stored stored;     // what the database holds then (a kill at the last line races the commit)
};

const KillPoint killPoints[] = {
    {"AtTheStart", "Importação iniciada.", Stored::None},
    {"AtTheIssuer", "Fornecedor: 11.222.333/0001-81", Stored::None},
    {"AmongTheItems", "Item da NFe 500", Stored::None},
    {"AtThePayables", "Contas a Pagar: 4567", Stored::Either},
    {"AfterTheEnd", nullptr, Stored::Whole},
};

class KillTest : public ::testing::TestWithParam<KillPoint> {
  protected:
    void SetUp() override {
        invoice_ = std::filesystem::path(database_.Path()).replace_extension(".xml").string();
        std::ofstream(invoice_, std::ios::binary)
            << LargeInvoice(ARDENTIA_FIXTURES, items, instalments);
        for (const char* sql : {"insert into TempCentroCusto values (10, 'Centro 10', 1)",
                                "insert into TempCentroCusto values (20, 'Centro 20', 2)",
                                "insert into CentroCusto values (10, 'Centro 10', 1)",
                                "insert into CentroCusto values (20, 'Centro 20', 2)"})
            database_.Execute(sql);
    }
    void TearDown() override { std::filesystem::remove(invoice_); }

    // Counts of the import's tables, read by a data module that opens the database anew.
    std::vector<int64_t> Counts() {
        TDM dm("/nonexistent");
        database_.Configure(dm.BcoDados);
        dm.BcoDados.Connect();
        std::vector<int64_t> counts;
        for (const char* table :
             {"Compra", "CompraItem", "ContasP", "PagarCentroCusto", "pessoa", "fornecedores"})
            counts.push_back(CountRows(dm.BcoDados, table));
        return counts;
    }

    test_support::TempDatabase database_{ARDENTIA_SCHEMA_SQL};
    std::string invoice_;
};

const std::vector<int64_t> none{0, 0, 0, 0, 0, 0};
const std::vector<int64_t> whole{1, items, instalments, instalments* costCentres, 1, 1};

TEST_P(KillTest, LeavesTheWholePurchaseOrNoneOfIt) {
    const KillPoint& point = GetParam();
    {
        ChildImport child({database_.Path(), invoice_});
        ASSERT_TRUE(child.ReadUntil("ready"));
        child.Send("go");
        if (point.line) {
            ASSERT_TRUE(child.ReadUntil(point.line));
            child.Kill();
        } else {
            ASSERT_EQ(child.Finish(), "end: Done");
        }
    }
    const std::vector<int64_t> counts = Counts();
    EXPECT_TRUE(counts == none || counts == whole) << ::testing::PrintToString(counts);
    if (point.stored != Stored::Either) {
        EXPECT_EQ(counts, point.stored == Stored::None ? none : whole);
    }

    // The next run works on the same file: it completes what is missing or refuses the copy.
    ChildImport again({database_.Path(), invoice_});
    ASSERT_TRUE(again.ReadUntil("ready"));
    again.Send("go");
    EXPECT_EQ(
        again.Finish(),
        counts == whole
            ? "end: Refused: Arquivo XML já foi importado, NÃO é possível importar novamente..."
            : "end: Done");
    EXPECT_EQ(Counts(), whole);
}

INSTANTIATE_TEST_SUITE_P(Points, KillTest, ::testing::ValuesIn(killPoints),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace import_test
