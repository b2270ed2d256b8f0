// The statistics windows, offscreen on one core, over the figures of a full table: eight
// seats playing workload B (tests/dice/play_table.h) for 1,000,000 rolls. Each painter
// with all kinds and players chosen, opening a window, and Hyper-Drive of B with one
// window of each kind open against none (share_of_B, the target at least 0.8).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QListWidget>
#include <chrono>
#include <climits>

#include "app/window_registry_qt.h"
#include "dice/play_table.h"  // tests/dice: the workloads
#include "dice/rng.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/window_calls.h"
#include "platform/message_presenter.h"
#include "stats/bets/frmBetResults.h"
#include "stats/bets/frmBetTrends.h"
#include "stats/rolls/state.h"
#include "stats/summary/frmHands.h"
#include "stats/summary/frmSummary.h"
#include "stats/summary/state.h"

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
    MakeBets();
    Windows().DoEvents = MakeBets;
}

void RunSeries(std::int64_t rolls) {
    AutoStopRolls = Money::Units(RollStats[18][0] + rolls);
    ToggleAutoRoll();
}

// A table that has played a million rolls, once for the whole run.
void PlayedTable() {
    static bool played = false;
    if (played) return;
    SetTable();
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

double g_rate_none = 0;

void HyperDrive(benchmark::State& state, bool windows) {
    SetTable();
    std::vector<QWidget*> open;
    if (windows) {
        WindowCalls calls;
        InstallStatisticsWindows(calls);
        Windows().RefreshStatisticsWindows = calls.RefreshStatisticsWindows;
        open = {Opened<frmSummary>(), Opened<frmHands>(), Opened<frmBetResults>(),
                Opened<frmBetTrends>()};
    }
    const std::int64_t per_series = 10000;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        RunSeries(per_series);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double rate = static_cast<double>(state.iterations() * per_series) / seconds;
    if (!windows) g_rate_none = rate;
    if (windows && g_rate_none > 0) state.counters["share_of_B"] = rate / g_rate_none;
    state.counters["rolls/s"] = rate;
    for (QWidget* w : open) w->close();
    QApplication::processEvents();
    Windows().RefreshStatisticsWindows = nullptr;
    Windows().DoEvents = nullptr;
}
void BM_HyperDriveB(benchmark::State& state) {
    HyperDrive(state, false);
}
void BM_HyperDriveBFourWindows(benchmark::State& state) {
    HyperDrive(state, true);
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
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
