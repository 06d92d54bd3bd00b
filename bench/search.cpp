// The purchase search of the main window over a database of 100,000 purchases (100 a day, 50
// suppliers), for a one-week period with and without a supplier text; and the start-up up to
// the main window shown: the data module connecting, the window built and painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLocale>
#include <memory>

#include "dataset/Query.h"
#include "rtl/DateTime.h"
#include "support/TempDatabase.h"
#include "ui/Application.h"
#include "untDM.h"
#include "untPrincipal.h"

namespace {

constexpr int kPurchases = 100000;
constexpr int kPerDay = 100;

// The emission days end today; the searched week lies in the middle of them.
const rtl::TDateTime kFirstDay = rtl::Date() - kPurchases / kPerDay;

test_support::TempDatabase& Database() {
    static const auto database = [] {
        auto db = std::make_unique<test_support::TempDatabase>(ARDENTIA_SCHEMA_SQL);
        db->Execute(
            "execute block as declare i integer = 0; begin "
            "while (i < 50) do begin "
            "insert into pessoa (PESDOCUMENTO, PESNOME) values "
            "(lpad(:i, 14, '0'), 'Fornecedor ' || :i || ' Comercio Ltda'); i = i + 1; end end");
        db->Execute(
            "execute block as declare i integer = 0; begin "
            "while (i < " +
            std::to_string(kPurchases) +
            ") do begin "
            "insert into Compra (COMCODIGO, COMDOCUMENTO, COMCHAVENFE, COMDATAEMISSAONFE, "
            "PESDOCUMENTO, COMVALORNF, COMVALORICMS, FPGCODIGO) values (:i + 1, :i, "
            "'NFe3500001234567800019555001' || lpad(:i, 19, '0'), "
            "dateadd(:i * 864 second to current_date - " +
            std::to_string(kPurchases / kPerDay) +
            "), lpad(mod(:i, 50), 14, '0'), 100 + mod(:i, 1000), 18, 0); i = i + 1; end end");
        return db;
    }();
    return *database;
}

std::unique_ptr<TDM> ConnectedDM() {
    auto dm = std::make_unique<TDM>();
    DM = dm.get();
    Database().Configure(dm->BcoDados);
    dm->BcoDados.Connect();
    return dm;
}

void BM_PurchaseSearchOfOneWeek(benchmark::State& state, const char16_t* supplier) {
    const auto dm = ConnectedDM();
    const rtl::TDateTime start = kFirstDay + 500;
    for (auto _ : state) {
        PesquisarCompras(dm->qrCompra, start, start + 7 + rtl::EncodeTime(23, 59, 59, 999),
                         supplier);
        benchmark::DoNotOptimize(dm->qrCompra.RecordCount());
    }
    state.counters["rows"] = dm->qrCompra.RecordCount();
}
BENCHMARK_CAPTURE(BM_PurchaseSearchOfOneWeek, every_supplier, u"")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PurchaseSearchOfOneWeek, supplier_text, u"dor 7 Com")
    ->Unit(benchmark::kMillisecond);

void BM_StartToMainWindowShown(benchmark::State& state) {
    Database();
    for (auto _ : state) {
        const auto dm = ConnectedDM();
        auto* window = new TfrmPrincipal;
        window->showMaximized();
        window->repaint();
        state.PauseTiming();
        delete window;  // before its first show handler, which would run the login
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToMainWindowShown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::Application application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
