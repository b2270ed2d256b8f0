// The bet possibilities, on one core: the figures for eight seats holding five bets each
// (target under 10 us), a full repaint of a window with a 620 x 500 client area offscreen
// (target under 2 ms), and Hyper-Drive of workload B with one window open beside none
// (share_of_B).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <climits>

#include "app/window_registry_qt.h"
#include "betposs/frmBetPossibilities.h"
#include "betposs/outcomes.h"
#include "dice/play_table.h"  // tests/dice: the workloads
#include "dice/rng.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/window_calls.h"
#include "platform/message_presenter.h"
#include "stats/rolls/state.h"

namespace {

using namespace marlowen;

class Silent final : public platform::MessagePresenter {
  public:
    platform::MessageAnswer Present(const platform::MessageRequest&) override {
        return {true, 1, {}, {}};
    }
};
Silent g_silent;

std::string ProgramFolder() {
    char buffer[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    std::string path(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    return path.substr(0, path.rfind('/') + 1);
}

void MakeBets() {
    for (int seat = 1; seat <= 8; ++seat) play::MakeWorkloadBets(seat, play::Workload::kFull);
}

void SetTable() {
    platform::SetMessagePresenter(&g_silent);
    play::HouseTable(ProgramFolder());
    play::FieldPaysDoubleOnTwoAndTwelve();
    for (int seat = 1; seat <= 8; ++seat)
        play::SeatPlayer(seat, "Player " + std::to_string(seat), Money::Units(1000000));
    SelectRandomGenerator(1);
    SeedRng(-1);
    HyperDriveThrottle = 0;
    Windows().DoEvents = MakeBets;
}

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
    w->close();
    QApplication::processEvents();
}

double g_rate_none = 0;

void RunSeries(std::int64_t rolls) {
    AutoStopRolls = Money::Units(RollStats[18][0] + rolls);
    ToggleAutoRoll();
}

void HyperDrive(benchmark::State& state, bool window) {
    SetTable();
    MakeBets();
    QWidget* open = nullptr;
    if (window) {
        WindowCalls calls;
        InstallStatisticsWindows(calls);
        Windows().RefreshStatisticsWindows = calls.RefreshStatisticsWindows;
        open = Opened();
    }
    const std::int64_t per_series = 10000;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        RunSeries(per_series);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double rate = static_cast<double>(state.iterations() * per_series) / seconds;
    if (!window) g_rate_none = rate;
    if (window && g_rate_none > 0) state.counters["share_of_B"] = rate / g_rate_none;
    state.counters["rolls/s"] = rate;
    if (open) open->close();
    QApplication::processEvents();
    Windows().RefreshStatisticsWindows = nullptr;
    Windows().DoEvents = nullptr;
}
void BM_HyperDriveB(benchmark::State& state) {
    HyperDrive(state, false);
}
void BM_HyperDriveBOneWindow(benchmark::State& state) {
    HyperDrive(state, true);
}

BENCHMARK(BM_FiguresEightSeatsFiveBets)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintWindow620x500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HyperDriveB)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_HyperDriveBOneWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
