// The statistics windows, offscreen on one core, over the figures of a full table: eight
// seats playing workload B (tests/dice/play_table.h) for 1,000,000 rolls. Each painter
// with all kinds and players chosen, opening a window, and Hyper-Drive of B with one
// window of each kind open against none (share_of_B, the target at least 0.8).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>

#include "bench/stats_fixture.h"
#include "stats/bets/frmBetResults.h"
#include "stats/bets/frmBetTrends.h"
#include "stats/summary/frmHands.h"
#include "stats/summary/frmSummary.h"
#include "stats/summary/state.h"

namespace {

using namespace marlowen;
using namespace marlowen::bench;

// A table that has played a million rolls, once for the whole run.
void PlayedTable() {
    static bool played = false;
    if (played) return;
    SetTable();
    MakeBets();
    RunSeries(1000000);
    played = true;
}

template <class W>
W* Opened() {
    auto* w = new W;
    w->resize(900, 700);
    w->show();
    QApplication::processEvents();
    if (w->lstPlayer) w->lstPlayer->selectAll();
    return w;
}

void Painter(benchmark::State& state, StatsWindowFrame* w) {
    PlayedTable();
    if (w->lstPlayer) w->lblPlayer_DblClick();
    for (auto _ : state) w->RefreshMember();
    w->close();
    QApplication::processEvents();
}

void BM_ShowSummary(benchmark::State& state) {
    PlayedTable();
    Painter(state, Opened<frmSummary>());
}
void BM_ShowHands(benchmark::State& state) {
    PlayedTable();
    Painter(state, Opened<frmHands>());
}
void BM_ShowBetResults(benchmark::State& state) {
    PlayedTable();
    auto* w = Opened<frmBetResults>();
    w->lstBets->selectAll();
    w->lstBets_MouseUp();
    Painter(state, w);
}
void BM_ShowBetTrends(benchmark::State& state) {
    PlayedTable();
    auto* w = Opened<frmBetTrends>();
    QImage image(w->picBetTrends->size(), QImage::Format_RGB32);
    for (auto _ : state) w->picBetTrends->render(&image);
    w->close();
    QApplication::processEvents();
}
void BM_OpenSummaryWindow(benchmark::State& state) {
    PlayedTable();
    for (auto _ : state) {
        auto* w = Opened<frmSummary>();
        state.PauseTiming();
        w->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_HyperDriveB(benchmark::State& state) {
    MeasureHyperDrive(state, nullptr);
}
void BM_HyperDriveBFourWindows(benchmark::State& state) {
    MeasureHyperDrive(state, [] {
        return std::vector<QWidget*>{Opened<frmSummary>(), Opened<frmHands>(),
                                     Opened<frmBetResults>(), Opened<frmBetTrends>()};
    });
}

BENCHMARK(BM_ShowSummary)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowHands)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowBetResults)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowBetTrends)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenSummaryWindow)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_HyperDriveB)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_HyperDriveBFourWindows)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return marlowen::bench::RunOffscreen(argc, argv);
}
