#pragma once
// The table the statistics window benchmarks play on, offscreen on one core: eight seats
// of workload B (tests/dice/play_table.h), the fast generator, no throttle, every message
// answered at once; Hyper-Drive series measured against the same run with no window open
// (share_of_B); and the main that starts the offscreen application.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "app/window_registry_qt.h"
#include "bench_support.h"
#include "dice/play_table.h"  // tests/dice: the workloads
#include "dice/rng.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/window_calls.h"
#include "platform/message_presenter.h"
#include "stats/rolls/state.h"

namespace marlowen::bench {

inline void MakeBets() {
    for (int seat = 1; seat <= 8; ++seat) play::MakeWorkloadBets(seat, play::Workload::kFull);
}

// The house table with eight seats and no bets yet; each turn of the message loop during
// a run puts workload B's bets up again.
inline void SetTable() {
    platform::SetMessagePresenter(&SilentPresenter());
    play::HouseTable(ProgramFolder());
    play::FieldPaysDoubleOnTwoAndTwelve();
    for (int seat = 1; seat <= 8; ++seat)
        play::SeatPlayer(seat, "Player " + std::to_string(seat), Money::Units(1000000));
    SelectRandomGenerator(1);
    SeedRng(-1);
    HyperDriveThrottle = 0;
    Windows().DoEvents = MakeBets;
}

// Rolls `rolls` more in Hyper-Drive.
inline void RunSeries(std::int64_t rolls) {
    AutoStopRolls = Money::Units(RollStats[18][0] + rolls);
    ToggleAutoRoll();
}

// Hyper-Drive of workload B in series of 10,000 rolls with the windows `open` opens
// (none when it is empty) repainted by the program's statistics refresh. The run with
// no window sets the rate the others report their share of.
inline void MeasureHyperDrive(benchmark::State& state,
                              const std::function<std::vector<QWidget*>()>& open) {
    static double rate_none = 0;
    SetTable();
    MakeBets();
    std::vector<QWidget*> windows;
    if (open) {
        WindowCalls calls;
        InstallStatisticsWindows(calls);
        Windows().RefreshStatisticsWindows = calls.RefreshStatisticsWindows;
        windows = open();
    }
    const std::int64_t per_series = 10000;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        RunSeries(per_series);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double rate = static_cast<double>(state.iterations() * per_series) / seconds;
    if (!open) rate_none = rate;
    if (open && rate_none > 0) state.counters["share_of_B"] = rate / rate_none;
    state.counters["rolls/s"] = rate;
    for (QWidget* w : windows) w->close();
    QApplication::processEvents();
    Windows().RefreshStatisticsWindows = nullptr;
    Windows().DoEvents = nullptr;
}

// The benchmarks' main: an offscreen application unless a platform is chosen.
inline int RunOffscreen(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace marlowen::bench
