#pragma once
// The table the statistics window benchmarks play on, offscreen on one core: eight seats
// of workload B (tests/dice/play_table.h), the fast generator, no throttle, every message
// answered at once; Hyper-Drive runs measured against the same runs with no window open
// (share_of_B); and the main that starts the offscreen application.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "app/window_registry_qt.h"
#include "bench_support.h"
#include "dice/dice_windows_qt.h"
#include "dice/play_table.h"  // tests/dice: the workloads
#include "dice/rng.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/window_calls.h"
#include "platform/clock.h"
#include "platform/message_presenter.h"
#include "rollfiles/rollfiles_windows_qt.h"
#include "stats/bankroll/bankroll_windows_qt.h"
#include "stats/logs/frmEventsLog.h"
#include "stats/logs/frmSessions.h"
#include "stats/rolls/roll_windows_qt.h"
#include "stats/rolls/state.h"
#include "stats/summary/stats_frame_qt.h"
#include "table/draw/table_window_calls.h"
#include "table/window/frmCrapTable.h"
#include "table/window/frmProp.h"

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

// The processor time this thread has used: on a shared machine the time the run waits
// for a core is not the run's. (The windows still paint every 50 ms of the clock, so a
// busy machine, which gives the run fewer rolls between two paints, makes the windows'
// share look larger, never smaller.)
inline double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Closes a window and deletes it: with no event loop running, a window that deletes itself
// on close would otherwise stay, with its timers, into the next measurement.
inline void Close(QWidget* window) {
    const QPointer<QWidget> w(window);
    w->close();
    QApplication::processEvents();
    delete w.data();
    QApplication::processEvents();
}

// The program's millisecond clock run on this thread's processor time: the windows'
// 50 ms between two paints are then those of a core of the run's own, however busy the
// machine is, and a run's share of B is what it keeps on a free core.
class ProcessorClock final : public platform::Clock {
  public:
    std::uint32_t Milliseconds() override {
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(CpuSeconds() * 1000));
    }
    double SecondsSinceMidnight() override { return 0; }
};

// Which clock paces the paints of a run.
enum class PaintClock { kWall, kProcessor };

// The work around the runs' starts and stops on this thread's processor time, in seconds,
// summed while `timed` is set: the table's drawings (RedrawTable, its status boxes with it),
// the start's bare table and banner, and after the run the paint the throttle held back for
// the windows and the message turn that shows it.
struct RunEnds {
    bool timed = false;
    double table = 0, start = 0, held_back = 0, shown = 0;
};
inline RunEnds& TimedRunEnds() {
    static RunEnds ends;
    return ends;
}

// `call` timed into `into` of TimedRunEnds() while it is timing (a few calls a run).
template <class... A>
void TimeRunEnd(WindowCall<void(A...)>& call, double RunEnds::*into) {
    if (!call.Filled()) return;
    call = [kept = call, into](A... args) {
        RunEnds& ends = TimedRunEnds();
        const bool timed = ends.timed;
        const double start = timed ? CpuSeconds() : 0;
        kept(std::forward<A>(args)...);
        if (timed) ends.*into += CpuSeconds() - start;
    };
}

// The window calls of the windows the runs open, as the program installs them at start-up
// (every run has them, the one with no window too), with workload B's bets put up again
// at each turn of the message loop. The loop itself runs every 256th turn: often enough
// for the paint timers and the windows' paint events of a run, rarely enough to cost the
// run nothing. On the processor clock the turn delivers the windows' paint events but no
// timer: the timer that paints what is held back counts the wall clock's milliseconds,
// and on a core of the run's own the clocks' paints would come together.
inline void InstallRunWindowCalls(PaintClock clock) {
    WindowCalls calls;
    InstallStatisticsWindows(calls);
    InstallRollWindows(calls);
    InstallBankrollWindows(calls);
    InstallSessionsWindowCalls(calls);
    InstallEventsLogWindowCalls(calls);
    InstallDiceRollFilesWindow(calls);
    InstallDiceWindows(calls);
    // The table window and its centre bets window, as the program has them.
    InstallTableDrawing(calls);
    InstallTableViewCalls(calls);
    InstallTableWindow(calls);
    InstallCenterBetsWindowCalls(calls);
    if (clock == PaintClock::kProcessor)
        calls.DoEvents = [] {
            static unsigned turns = 0;
            MakeBets();
            if ((++turns & 255u) == 0) QCoreApplication::sendPostedEvents();
        };
    else
        calls.DoEvents = [] {
            static unsigned turns = 0;
            MakeBets();
            if ((++turns & 255u) == 0) QCoreApplication::processEvents();
        };
    TimeRunEnd(calls.RedrawTable, &RunEnds::table);
    TimeRunEnd(calls.ShowBareTable, &RunEnds::start);
    TimeRunEnd(calls.ShowTableBanner, &RunEnds::start);
    InstallWindowCalls(std::move(calls));
}

// Hyper-Drive of workload B in runs of 100,000 rolls (a user's run) with the windows
// `open` opens (none when it is empty), each run followed by what the message loop does
// after a stop: the paint held back during the run, then the windows' paint events. No
// roll history is kept, as in the headless workload B (the rolls strip paints only at a
// stop). Rolls per second of processor time. With windows, each run with them is paired
// with a run of B with none next to it (before it and after it in turn), on the same
// clock, and share_of_B is the median of the pairs' shares (the windows' rate over that of
// their pair): a drift of the machine during the benchmark then moves both sides alike
// instead of showing as a window's cost. The windows are opened for their own run and closed after
// it (neither timed), so the run with none has no window at all. On the wall clock (the program's)
// a busy machine gives the run fewer rolls between two paints, so the windows' share looks larger
// there; the processor clock gives the share on a core of the run's own. The counters stop_*_ms
// and start_ms are the work around a run with the windows (RunEnds), on the processor clock.
inline void MeasureHyperDrive(benchmark::State& state,
                              const std::function<std::vector<QWidget*>()>& open,
                              PaintClock clock = PaintClock::kWall) {
    static ProcessorClock processor;
    if (clock == PaintClock::kProcessor) platform::SetClock(&processor);
    const WindowCalls kept = Windows();
    SetTable();
    MakeBets();
    InstallRunWindowCalls(clock);
    QApplication::processEvents();
    const std::int64_t per_series = 100000;
    RunEnds& ends = TimedRunEnds();
    ends = RunEnds{};
    auto timed_series = [&] {
        const double start = CpuSeconds();
        RunSeries(per_series);
        const double run = CpuSeconds();
        FlushStatisticsPaint();
        const double painted = CpuSeconds();
        QApplication::processEvents();
        const double end = CpuSeconds();
        if (ends.timed) {
            ends.held_back += painted - run;
            ends.shown += end - painted;
        }
        return end - start;
    };
    double seconds = 0, seconds_none = 0;
    std::vector<double> ratios;  // each pair's share
    for (auto _ : state) {
        if (!open) {
            const double s = timed_series();
            seconds += s;
            state.SetIterationTime(s);
            continue;
        }
        // Every other pair runs the windows first: a steady drift then weighs on both.
        const bool none_first = (ratios.size() & 1) == 0;
        double none = 0;
        if (none_first) none = timed_series();
        const std::vector<QWidget*> windows = open();
        QApplication::processEvents();
        ends.timed = true;
        const double s = timed_series();
        ends.timed = false;
        seconds += s;
        state.SetIterationTime(s);
        for (QWidget* w : windows) Close(w);
        if (!none_first) none = timed_series();
        seconds_none += none;
        ratios.push_back(none / s);
    }
    const auto rolls = static_cast<double>(state.iterations() * per_series);
    state.counters["rolls/s"] = rolls / seconds;
    if (open) {
        state.counters["rolls/s_none"] = rolls / seconds_none;
        // The middle pair's share: a burst of load on the machine during one run moves
        // its pair's share, not the figure.
        std::sort(ratios.begin(), ratios.end());
        const std::size_t m = ratios.size() / 2;
        state.counters["share_of_B"] =
            ratios.size() % 2 == 1 ? ratios[m] : (ratios[m - 1] + ratios[m]) / 2;
        // The start's and stop's work a run with the windows, in ms.
        const auto per_run = [&](double total) {
            return 1000 * total / static_cast<double>(state.iterations());
        };
        state.counters["stop_table_ms"] = per_run(ends.table);
        state.counters["stop_held_back_paint_ms"] = per_run(ends.held_back);
        state.counters["stop_shown_ms"] = per_run(ends.shown);
        state.counters["start_ms"] = per_run(ends.start);
    }
    Windows() = kept;
    platform::SetClock(nullptr);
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
