// Cost of posting one purchase item through qrCompraItem (next-key query plus insert, committed
// at once) into an empty table and into one that already holds a million rows: the next key is
// read from a descending index, so the cost per post must not grow with the table.
// Forced writes are switched off for the measurement: with them every commit waits for the disk,
// a cost per commit that does not depend on the table and that drowns the engine's own work.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "support/TempDatabase.h"
#include "untDM.h"

namespace {

// Fills CompraItem with `rows` rows in one statement on the server side.
void Preload(const test_support::TempDatabase& database, int rows) {
    database.Execute(
        "EXECUTE BLOCK AS DECLARE i INTEGER = 0; BEGIN WHILE (i < " + std::to_string(rows) +
        ") DO BEGIN i = i + 1; INSERT INTO CompraItem (COICODIGO, COIITEM, COIDESCRICAO, "
        "COIQUANTIDADE, COITOTAL, COMCODIGO) VALUES (:i, 1, 'Item', 1, 10, :i / 3 + 1); END END");
}

void PostCompraItem(benchmark::State& state) {
    const test_support::TempDatabase database(ARDENTIA_SCHEMA_SQL);
    if (state.range(0) > 0) Preload(database, static_cast<int>(state.range(0)));
    const std::string asyncWrites = "gfix -write async -user SYSDBA '" + database.Path() + "'";
    if (std::system(asyncWrites.c_str()) != 0) state.SkipWithError("gfix failed");

    TDM dm("/nonexistent");
    database.Configure(dm.BcoDados);
    dm.BcoDados.Connect();
    auto& item = dm.qrCompraItem;
    item.Open();  // as the import does: the whole table, before the inserts

    int number = 0;
    for (auto _ : state) {
        item.Append();
        item.FieldByName("COIITEM").SetAsInteger(++number);
        item.FieldByName("COIDESCRICAO").SetAsString(u"Parafuso sextavado 1/4 x 2");
        item.FieldByName("COIQUANTIDADE").SetAsFloat(12);
        item.FieldByName("COITOTAL").SetAsFloat(30.5);
        item.FieldByName("COMCODIGO").SetAsInteger(1);
        item.Post();
    }
    state.counters["rows_before"] = static_cast<double>(state.range(0));
    if (item.FieldByName("COICODIGO").AsInteger() != state.range(0) + number)
        state.SkipWithError("keys were not assigned in sequence");
}

// Fixed iterations: each run builds its own database, so it must run once per size.
BENCHMARK(PostCompraItem)
    ->Arg(0)
    ->Arg(1'000'000)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
