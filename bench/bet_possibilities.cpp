// The bet possibilities, on one core: the figures for eight seats holding five bets each
// (target under 10 us), a full repaint of a window with a 620 x 500 client area offscreen
// (target under 2 ms), and Hyper-Drive of workload B with one window open beside none
// (share_of_B).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/stats_fixture.h"
#include "betposs/frmBetPossibilities.h"
#include "betposs/outcomes.h"

namespace {

using namespace marlowen;
using namespace marlowen::bench;

// Eight seats with five bets each, a point on: Pass Line with odds, Place 6 and 8, Field.
void FiveBetsEach() {
    SetTable();
    PointNumber = 6;
    for (int seat = 1; seat <= 8; ++seat) {
        for (auto [k, amount] : {std::pair{43, 10}, {44, 20}, {33, 12}, {34, 12}, {49, 5}}) {
            Bets[seat][k] = Money::Units(amount);
            BetWorkingState[seat][k] = 1;
        }
    }
}

void BM_FiguresEightSeatsFiveBets(benchmark::State& state) {
    FiveBetsEach();
    const std::vector<std::int32_t> seats = {1, 2, 3, 4, 5, 6, 7, 8};
    for (auto _ : state) benchmark::DoNotOptimize(FigureBetPossibilities(seats));
}

frmBetPossibilities* Opened() {
    auto* w = new frmBetPossibilities;
    w->show();
    QApplication::processEvents();
    const QSize extra = w->size() - w->client->size();
    w->resize(620 + extra.width(), 500 + extra.height());
    QApplication::processEvents();
    w->lblPlayer_DblClick();
    return w;
}

void BM_RepaintWindow620x500(benchmark::State& state) {
    FiveBetsEach();
    frmBetPossibilities* w = Opened();
    for (auto _ : state) {
        w->ShowBetPossibilities();
        QApplication::processEvents();
    }
    Close(w);
}

void BM_HyperDriveB(benchmark::State& state) {
    MeasureHyperDrive(state, nullptr);
}
void BM_HyperDriveBOneWindow(benchmark::State& state) {
    MeasureHyperDrive(state, [] { return std::vector<QWidget*>{Opened()}; });
}

BENCHMARK(BM_FiguresEightSeatsFiveBets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintWindow620x500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HyperDriveB)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseManualTime();
BENCHMARK(BM_HyperDriveBOneWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    return marlowen::bench::RunOffscreen(argc, argv);
}
