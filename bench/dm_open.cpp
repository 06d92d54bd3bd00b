// Cost of opening qrCompraItem ("select ... from CompraItem", every row of the table) as the
// purchase import does before appending, over an empty table and over one that holds a million
// rows: opening reads the first row only, so the cost must not grow with the table.
#include <benchmark/benchmark.h>

#include <string>

#include "support/TempDatabase.h"
#include "untDM.h"

namespace {

void OpenCompraItem(benchmark::State& state) {
    const test_support::TempDatabase database(ARDENTIA_SCHEMA_SQL);
    if (state.range(0) > 0) {
        database.Execute(
            "EXECUTE BLOCK AS DECLARE i INTEGER = 0; BEGIN WHILE (i < " +
            std::to_string(state.range(0)) +
            ") DO BEGIN i = i + 1; INSERT INTO CompraItem (COICODIGO, COIITEM, COIDESCRICAO, "
            "COIQUANTIDADE, COITOTAL, COMCODIGO) VALUES (:i, 1, 'Item', 1, 10, :i / 3 + 1); END "
            "END");
    }
    TDM dm("/nonexistent");
    database.Configure(dm.BcoDados);
    dm.BcoDados.Connect();
    auto& item = dm.qrCompraItem;
    for (auto _ : state) {
        item.Close();
        item.Open();
        benchmark::DoNotOptimize(item.Eof());
    }
    state.counters["rows"] = static_cast<double>(state.range(0));
}

// Fixed iterations: each run builds its own database, so it must run once per size.
BENCHMARK(OpenCompraItem)
    ->Arg(0)
    ->Arg(1'000'000)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
