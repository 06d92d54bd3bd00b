// The purchase import of a generated invoice (990 items, 12 instalments, 3 chosen cost centres)
// through the routine, into an empty database and into a large one (1,000,000 items, payables
// and links; 100,000 purchases and persons; 90,000 suppliers, whose codes still fit the payables'
// five-character CODFOR), with forced writes on as databases are created.
// Beside it, the raw cost: the same rows inserted with prepared statements in one transaction.
// Goals: the import at most twice the raw cost, and no slower in the large database than 20 %
// over the empty one. Every iteration imports a new invoice of a new issuer.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

#include "FiscalNFe.h"
#include "PurchaseImport.h"
#include "import/LargeInvoice.h"
#include "import/LoginState.h"
#include "rtl/Text.h"
#include "support/TempDatabase.h"
#include "untDM.h"

namespace {

constexpr int items = 990, instalments = 12, costCentres = 3;

// One statement each, run on the engine's side.
const char* const largeContents[] = {
    "EXECUTE BLOCK AS DECLARE i INTEGER = 0; BEGIN WHILE (i < 100000) DO BEGIN i = i + 1; "
    "INSERT INTO pessoa (PESDOCUMENTO, PESNOME, FORCODIGO) VALUES (LPAD(:i, 14, '0'), "
    "'Pessoa ' || :i, 0); "
    "IF (i <= 90000) THEN INSERT INTO fornecedores (CODIGO, CGC, RAZAO) "
    "VALUES (:i, LPAD(:i, 14, '0'), 'Fornecedor ' || :i); "
    "INSERT INTO Compra (COMCODIGO, COMCHAVENFE, PESDOCUMENTO, FPGCODIGO, COMDATAEMISSAONFE) "
    "VALUES (:i, 'NFe' || LPAD(:i, 44, '0'), LPAD(:i, 14, '0'), 0, "
    "DATEADD(:i / 100 DAY TO TIMESTAMP '2020-01-01')); END END",
    "EXECUTE BLOCK AS DECLARE i INTEGER = 0; BEGIN WHILE (i < 1000000) DO BEGIN i = i + 1; "
    "INSERT INTO CompraItem (COICODIGO, COIITEM, COIDESCRICAO, COMCODIGO) "
    "VALUES (:i, MOD(:i, 10) + 1, 'Item', :i / 10 + 1); "
    "INSERT INTO ContasP (CODIGO, PC, NOMFOR, DEBIT) VALUES (:i, '0', 'Fornecedor', 10); "
    "INSERT INTO PagarCentroCusto (PCCCODIGO, PAGCODIGO, CCUCODIGO) "
    "VALUES (:i, :i, MOD(:i, 50) + 1); END END",
    "EXECUTE BLOCK AS DECLARE i INTEGER = 0; BEGIN WHILE (i < 50) DO BEGIN i = i + 1; "
    "INSERT INTO CentroCusto (CCUCODIGO, CCUDESCRICAO, CCUNIVEL) "
    "VALUES (:i, 'Centro ' || :i, MOD(:i, 5)); END END",
    "SET GENERATOR GEN_ContasP_ID TO 1000000",
};

std::unique_ptr<test_support::TempDatabase> NewDatabase(bool large) {
    auto database = std::make_unique<test_support::TempDatabase>(ARDENTIA_SCHEMA_SQL);
    if (large) {
        for (const char* sql : largeContents) database->Execute(sql);
    } else {
        database->Execute(
            "EXECUTE BLOCK AS DECLARE i INTEGER = 0; BEGIN WHILE (i < 50) DO BEGIN i = i + 1; "
            "INSERT INTO CentroCusto (CCUCODIGO, CCUDESCRICAO, CCUNIVEL) "
            "VALUES (:i, 'Centro ' || :i, MOD(:i, 5)); END END");
    }
    // The chosen cost centres: three of level 1 and above.
    database->Execute(
        "INSERT INTO TempCentroCusto SELECT FIRST 3 CCUCODIGO, CCUDESCRICAO, CCUNIVEL "
        "FROM CentroCusto WHERE CCUNIVEL >= 1 ORDER BY CCUCODIGO");
    return database;
}

// The large database is made once for every benchmark that uses it (it takes a while).
test_support::TempDatabase& Database(bool large, std::unique_ptr<test_support::TempDatabase>& own) {
    static std::unique_ptr<test_support::TempDatabase> shared;
    auto& database = large ? shared : own;
    if (!database) database = NewDatabase(large);
    return *database;
}

// A new issuer and access key for each import.
std::string Digits(int serial, int width) {
    std::string text = std::to_string(900000 + serial);
    return std::string(width - text.size(), '9') + text;
}

class NoOutput : public ImportOutput {
  public:
    void ClearLog() override {}
    void Log(const std::u16string&) override {}
    void Summary(const std::u16string&) override {}
};

void Import(benchmark::State& state) {
    std::unique_ptr<test_support::TempDatabase> own;
    const auto& database = Database(state.range(0) != 0, own);
    TDM dm("/nonexistent");
    database.Configure(dm.BcoDados);
    dm.BcoDados.Connect();
    import_test::OpenAsAfterLogin(dm);
    nfe::TFiscalNFe component;
    std::istringstream bytes(import_test::LargeInvoice(ARDENTIA_FIXTURES, items, instalments));
    component.NotasFiscais().LoadFromStream(bytes);
    nfe::TNFe& invoice = component.NotasFiscais().Items(0).NFe();
    NoOutput output;

    static int serial = 0;
    for (auto _ : state) {
        ++serial;
        invoice.Emit.CNPJCPF = rtl::Utf8ToUtf16(Digits(serial, 14));
        invoice.infNFe.ID = rtl::Utf8ToUtf16("NFe" + Digits(serial, 44));
        const ImportResult result =
            ImportPurchase(dm, 1, component.NotasFiscais(), import_test::chosenAccount, output);
        if (result.end != ImportEnd::Done) state.SkipWithError("the import did not end as done");
    }
    state.counters["items"] = items;
}

// The same rows as one import (the items and payables with the columns the import fills), with
// statements prepared once and keys counted on the client.
void RawInserts(benchmark::State& state) {
    std::unique_ptr<test_support::TempDatabase> own;
    const auto& database = Database(state.range(0) != 0, own);
    dataset::Connection connection;
    database.Configure(connection);
    connection.Connect();
    auto next = [&](const char* select) {
        return std::get<int64_t>(connection.Execute(select, {}).rows.at(0).at(0)) + 1;
    };
    int64_t compra = next("select coalesce(max(comCodigo), 0) from Compra");
    int64_t item = next("select coalesce(max(coiCodigo), 0) from CompraItem");
    int64_t supplier = next("select coalesce(max(Codigo), 0) from Fornecedores");
    int64_t link = next("select coalesce(max(pccCodigo), 0) from PagarCentroCusto");
    int64_t payable = next("select gen_id(GEN_ContasP_ID, 0) from RDB$DATABASE");

    static int serial = 500000;
    for (auto _ : state) {
        ++serial;
        const std::string document = Digits(serial, 14);
        connection.StartTransaction();
        connection.Execute("insert into pessoa (PESDOCUMENTO, PESNOME, FORCODIGO) values (?, ?, 0)",
                           {document, std::string("Fornecedor")});
        connection.Execute("insert into fornecedores (CODIGO, CGC, RAZAO) values (?, ?, ?)",
                           {supplier, document, std::string("Fornecedor")});
        connection.Execute("update pessoa set FORCODIGO = ? where PESDOCUMENTO = ?",
                           {supplier++, document});
        connection.Execute(
            "insert into Compra (COMCODIGO, COMCHAVENFE, PESDOCUMENTO, FPGCODIGO) values (?, ?, ?, "
            "0)",
            {compra, "NFe" + Digits(serial, 44), document});
        for (int i = 1; i <= items; ++i)
            connection.Execute(
                "insert into CompraItem (COICODIGO, COIITEM, COICODBAR, COICODPRODUTO, "
                "COIDESCRICAO, COICFOP, COIUNIDADE, COIVALORUNIT, COIQUANTIDADE, COIDESCONTO, "
                "COITOTAL, COIICMS_CST, COIICMS_CSOSN, COIBASECALCULOICMS, COIVALORICMS, "
                "COIPIS_CST, COIBASECALCULOPIS, COIVALORPIS, COICOFINS_CST, "
                "COIBASECALCULOCOFINS, COIVALORCOFINS, COMCODIGO) "
                "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {item++,
                 int64_t{i},
                 std::string("7891000100103"),
                 std::string("CH-002"),
                 std::string("Chapa de aço galvanizado 2 mm"),
                 std::string("5101"),
                 std::string("KG"),
                 10.1,
                 2.5,
                 1.25,
                 25.25,
                 std::string("00"),
                 std::string(),
                 18.0,
                 4.55,
                 std::string("01"),
                 1.65,
                 0.42,
                 std::string("01"),
                 7.6,
                 1.92,
                 compra});
        for (int j = 1; j <= instalments; ++j) {
            connection.Execute(
                "insert into ContasP (CODIGO, CODFOR, NOMFOR, TITUL, DEBIT, DTLAN, DATAD, HIST, "
                "PLCON, NUMD, PRED, PC, PLCONH, NSEQ, NPAR, PARC) "
                "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '0', 'NORMAL', ?, ?, ?)",
                {++payable, std::to_string(supplier - 1), std::string("Fornecedor"),
                 std::string("Fornecedor"), 13.76, fb::Timestamp{46000.5}, fb::Timestamp{45457},
                 std::string("Compras de matéria-prima"), std::string("2.1.3"), std::string("4567"),
                 fb::Timestamp{45500}, int64_t{j}, int64_t{instalments},
                 std::to_string(j) + "/" + std::to_string(instalments)});
            for (int c = 1; c <= costCentres; ++c)
                connection.Execute(
                    "insert into PagarCentroCusto (PCCCODIGO, PAGCODIGO, CCUCODIGO) values (?, ?, "
                    "?)",
                    {link++, payable, int64_t{c}});
        }
        ++compra;
        connection.Commit();
    }
    connection.Execute("set generator GEN_ContasP_ID to " + std::to_string(payable), {});
    state.counters["items"] = items;
}

// Fixed iterations: the imports add to the databases, which must stay comparable between runs.
BENCHMARK(RawInserts)->Arg(0)->Arg(1)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Import)->Arg(0)->Arg(1)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
