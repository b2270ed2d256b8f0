// The bankroll and checkstacks windows, offscreen on one core: ShowBankrollGraph after a
// roll in the Page plot (target under 0.2 ms) and in the Scroll plot (under 3 ms), a full
// redraw with the moving average (under 5 ms), LoadAverages over 525 rolls (under 10 ms),
// ShowCheckStacks (under 3 ms) and one auto-printed graph to a PDF file (under 50 ms);
// the paint after rolls that Hyper-Drive held back, and a page of them taken up.
// Ann's bankroll walks up and down by the session's rolls, as a Pass Line player's would.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <filesystem>

#include "game/model.h"
#include "game/state.h"
#include "platform/qt/printer_qt.h"
#include "platform/qt/qt_platform.h"
#include "stats/bankroll/average.h"
#include "stats/bankroll/bankroll_windows_qt.h"
#include "stats/bankroll/frmBankroll.h"
#include "stats/bankroll/frmCheckStacks.h"
#include "stats/bankroll/print_graph.h"
#include "stats/bankroll/state.h"
#include "stats_bankroll/ring_fixture.h"

namespace {

using namespace marlowen;

Money Walk(int r) {
    return Money::Units(1000 + ((r * 7919) % 61) - 30 + (r % 200) / 4);
}

void Roll() {
    const int r = RollStats[Scope(kCurrentSession, 0)][0] + 1;
    testing::RingRoll([r](int) { return Walk(r); });
}

void SetUpSession(int rolls) {
    ResetGameModel();
    testing::SeatForSession(1, "Ann", Money::Units(1000));
    for (int i = 0; i < rolls; ++i) Roll();
    BankrollSeat = 1;
}

frmBankroll* OpenGraph(int plot) {
    BankrollGraphPlotType = plot;
    auto* w = new frmBankroll;
    w->resize(1000, 700);
    w->show();
    QApplication::processEvents();
    return w;
}

void BM_ShowBankrollGraphPage(benchmark::State& state) {
    SetUpSession(10);
    frmBankroll* w = OpenGraph(kPagePlot);
    for (auto _ : state) {
        Roll();
        w->ShowBankrollGraph();
    }
    w->close();
}
BENCHMARK(BM_ShowBankrollGraphPage)->Unit(benchmark::kMicrosecond);

void BM_ShowBankrollGraphScroll(benchmark::State& state) {
    SetUpSession(600);
    frmBankroll* w = OpenGraph(kScrollPlot);
    for (auto _ : state) {
        Roll();
        w->ShowBankrollGraph();
    }
    w->close();
}
BENCHMARK(BM_ShowBankrollGraphScroll)->Unit(benchmark::kMicrosecond);

void BM_DrawBRGraphWithAverage(benchmark::State& state) {
    SetUpSession(520);
    frmBankroll* w = OpenGraph(kPagePlot);
    for (auto _ : state) w->DrawBRGraph();
    w->close();
}
BENCHMARK(BM_DrawBRGraphWithAverage)->Unit(benchmark::kMicrosecond);

// The paint Hyper-Drive makes after the rolls it held back since the last (50 ms of
// workload B are tens of thousands of rolls, each page's end having taken up its range
// where the range carries over pages, as the program's own call there does):
// the whole graph as its last redraw left it and a segment for each roll after it; then
// the taking up at a page's end, without drawing.
void BM_ShowBankrollGraphAfterHeldRolls(benchmark::State& state) {
    SetUpSession(10);
    frmBankroll* w = OpenGraph(kPagePlot);
    const auto held = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < held; ++i) {
            Roll();
            if ((BankrollRingPos == 525 || BankrollRingPos == 1050) && RangeCarriesOverPages(w->g))
                w->TakeUpRolls(false);
        }
        state.ResumeTiming();
        w->ShowBankrollGraph();
    }
    w->close();
}
BENCHMARK(BM_ShowBankrollGraphAfterHeldRolls)->Arg(100)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_TakeUpAPageOfRolls(benchmark::State& state) {
    SetUpSession(10);
    frmBankroll* w = OpenGraph(kPagePlot);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 525; ++i) Roll();
        state.ResumeTiming();
        w->TakeUpRolls(false);
    }
    w->close();
}
BENCHMARK(BM_TakeUpAPageOfRolls)->Unit(benchmark::kMicrosecond);

void BM_LoadAverages525(benchmark::State& state) {
    SetUpSession(525);
    for (auto _ : state) LoadAverageRing(1, 525);
}
BENCHMARK(BM_LoadAverages525)->Unit(benchmark::kMillisecond);

void BM_ShowCheckStacks(benchmark::State& state) {
    SetUpSession(0);
    for (int n = 0; n < 100; ++n) {
        Bets[1][CheckStackSlot(n)] = Money::Units(n * 3 - 50);
        CheckStackName[1][n] = "Stack " + std::to_string(n);
    }
    auto* w = new frmCheckStacks;
    w->resize(500, 700);
    w->show();
    QApplication::processEvents();
    for (auto _ : state) w->ShowCheckStacks();
    w->close();
}
BENCHMARK(BM_ShowCheckStacks)->Unit(benchmark::kMicrosecond);

void BM_AutoPrintOneGraphToPdf(benchmark::State& state) {
    SetUpSession(525);
    GraphsPerPage = 1;
    // Each page is a new PDF file; the one printed is removed outside the timing.
    if (platform::CurrentPrinterName() != platform::kPdfPrinterName) {
        state.SkipWithError("a real printer is set up: the pages would go to it");
        return;
    }
    platform::QtPrinter printer(QDir::tempPath().toStdString(), "marlowen-bench-bankroll");
    platform::ReplacePrinter(&printer);
    frmBankroll* w = OpenGraph(kPagePlot);
    for (auto _ : state) {
        w->PrintGraph(false);
        state.PauseTiming();
        std::filesystem::remove(printer.WrittenFile());
        state.ResumeTiming();
    }
    platform::ReplacePrinter(nullptr);
    w->close();
}
BENCHMARK(BM_AutoPrintOneGraphToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
