// The statistics windows, offscreen on one core, over the figures of a full table: eight
// seats playing workload B (tests/dice/play_table.h) for 1,000,000 rolls. Each painter
// with all kinds and players chosen, and opening a window. Then Hyper-Drive of B with
// every kind of window open at once (target at least 0.8 of B with none, share_of_B), and
// with each one alone (its own cost; target at least 0.95): Summary, Hands, Bet Results,
// Bet Trends, Roll Totals with chi-square shown, Roll Frequencies, the rolls strip,
// Bankroll, CheckStacks, Sessions Log, Events Log, Bet Possibilities, Dice Roll Files and
// the Dice Rolls window with its roll counter. And a soak: 20,000,000 rolls of scripted
// seats with every kind of window open, the program's heap and resident memory after each
// million (target: flat).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QThread>
#include <fstream>
#include <string>
#include <utility>

#include "app/window_registry_qt.h"
#include "autobet/scripted_workload.h"  // tests/autobet: the scripted workloads
#include "bench/stats_fixture.h"
#include "betposs/frmBetPossibilities.h"
#include "dice/frmRYON.h"
#include "rollfiles/frmDiceRollFiles.h"
#include "stats/bankroll/frmBankroll.h"
#include "stats/bankroll/frmCheckStacks.h"
#include "stats/bankroll/state.h"
#include "stats/bets/frmBetResults.h"
#include "stats/bets/frmBetTrends.h"
#include "stats/rolls/frmRollFreqs.h"
#include "stats/rolls/frmRollTotals.h"
#include "stats/rolls/frmRolls.h"
#include "stats/rolls/roll_totals.h"
#include "stats/summary/frmHands.h"
#include "stats/summary/frmSummary.h"
#include "stats/summary/state.h"
#include "table/draw/table_view_qt.h"
#include "table/window/frmCrapTable.h"
#include "table/window/frmProp.h"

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
    Close(w);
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
    Close(w);
}
void BM_OpenSummaryWindow(benchmark::State& state) {
    PlayedTable();
    for (auto _ : state) {
        auto* w = Opened<frmSummary>();
        state.PauseTiming();
        Close(w);
        state.ResumeTiming();
    }
}

// Every window as the user opens it, over the table of the run.
template <class W>
QWidget* Shown(W* w, int width, int height) {
    w->resize(width, height);
    w->show();
    QApplication::processEvents();
    return w;
}
QWidget* BetResults() {
    auto* w = Opened<frmBetResults>();
    w->lstBets->selectAll();
    w->lstBets_MouseUp();
    return w;
}
QWidget* RollTotals() {
    RollTotalsItems |= kItemChiSquare;
    return Opened<frmRollTotals>();
}
QWidget* RollsStrip() {
    ShowWindowByName("frmRolls", false);
    frmRolls* strip = frmRolls::Instance();
    strip->Form_Resize();
    // Two rows of 60 cells.
    return Shown(strip, strip->RollsCellHeight + 60 * strip->RollsCellWidth,
                 2 * strip->RollsCellHeight);
}
QWidget* Bankroll() {
    BankrollSeat = 1;
    ShowWindowByName("frmBankroll", false, true);
    return Shown(frmBankroll::OpenWindows().back(), 1000, 700);
}
QWidget* CheckStacks() {
    ShowWindowByName("frmCheckStacks", false, true);
    return Shown(frmCheckStacks::OpenWindows().back(), 500, 700);
}
QWidget* SessionsLog() {
    ShowWindowByName("frmSessions", false);
    return Shown(frmSessions::Instance(), 1000, 640);
}
QWidget* EventsLog() {
    ShowWindowByName("frmEventsLog", false);
    return Shown(frmEventsLog::Instance(), 640, 480);
}
QWidget* BetPossibilities() {
    auto* w = new frmBetPossibilities;
    w->show();
    QApplication::processEvents();
    const QSize extra = w->size() - w->client->size();
    Shown(w, 620 + extra.width(), 500 + extra.height());
    w->lblPlayer_DblClick();
    return w;
}
QWidget* DiceRollFiles() {
    ShowWindowByName("frmDiceRollFiles", false);
    return Shown(frmDiceRollFiles::Instance(), 1000, 800);
}
QWidget* RollCounter() {
    frmRYON* w = frmRYON::Show();
    w->mnuRollCounter->setChecked(true);
    w->Form_Resize();
    QApplication::processEvents();
    return w;
}

// The table window at the default size, with its centre bets window open over it.
QWidget* Table() {
    auto* table = new frmCrapTable;
    Shown(table, 1000, 700);
    MakeCenterBetsWindow(table);
    // The build that the window's first size asks for is made before the run, as a user's
    // table is built before he starts Hyper-Drive (bounded: the timer is 200 ms).
    QElapsedTimer waited;
    waited.start();
    while (table->picTable->BuildPending() && waited.elapsed() < 5000) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    QApplication::processEvents();
    return table;
}

using Opener = QWidget* (*)();
const std::pair<const char*, Opener> kWindows[] = {
    {"Summary", [] { return static_cast<QWidget*>(Opened<frmSummary>()); }},
    {"Hands", [] { return static_cast<QWidget*>(Opened<frmHands>()); }},
    {"BetResults", BetResults},
    {"BetTrends", [] { return static_cast<QWidget*>(Opened<frmBetTrends>()); }},
    {"RollTotalsChiSquare", RollTotals},
    {"RollFrequencies", [] { return static_cast<QWidget*>(Opened<frmRollFreqs>()); }},
    {"RollsStrip", RollsStrip},
    {"Bankroll", Bankroll},
    {"CheckStacks", CheckStacks},
    {"SessionsLog", SessionsLog},
    {"EventsLog", EventsLog},
    {"BetPossibilities", BetPossibilities},
    {"DiceRollFiles", DiceRollFiles},
    {"DiceRollsCounter", RollCounter},
    {"TableAndCentreBets", Table},
};

std::vector<QWidget*> OpenEveryKind() {
    std::vector<QWidget*> windows;
    for (const auto& [name, open] : kWindows) windows.push_back(open());
    return windows;
}

// On the wall clock, as the program paces its paints; .../processor_clock: on this run's
// processor time, the share a run keeps on a core of its own.
void BM_HyperDriveB(benchmark::State& state) {
    MeasureHyperDrive(state, nullptr);
}
void BM_HyperDriveBAllWindows(benchmark::State& state) {
    MeasureHyperDrive(state, OpenEveryKind);
}
void BM_HyperDriveBProcessorClock(benchmark::State& state) {
    MeasureHyperDrive(state, nullptr, PaintClock::kProcessor);
}
void BM_HyperDriveBAllWindowsProcessorClock(benchmark::State& state) {
    MeasureHyperDrive(state, OpenEveryKind, PaintClock::kProcessor);
}

// One paint of the windows as Hyper-Drive makes it every 50 ms (the statistics refresh's
// paint of every open window), over the table that played a million rolls: every kind
// open at once, then each one alone (BM_PaintAlone/<window>). On a core of its own a run
// then keeps 50 / (50 + the paint's milliseconds) of its rolls.
void PaintEvery50Ms(benchmark::State& state, const std::vector<Opener>& open) {
    PlayedTable();
    std::vector<QWidget*> windows;
    for (Opener o : open) windows.push_back(o());
    HyperDrive = true;
    for (auto _ : state) PaintStatisticsWindows();
    HyperDrive = false;
    for (QWidget* w : windows) Close(w);
}
void BM_PaintEveryWindow(benchmark::State& state) {
    std::vector<Opener> all;
    for (const auto& [name, open] : kWindows) all.push_back(open);
    PaintEvery50Ms(state, all);
}

// The table of B with the program's window calls and a clock held still, for runs whose
// rolls are all held back from the paints; what it changed is put back at its end.
class StillRun {
  public:
    StillRun() {
        platform::SetClock(&still_);
        SetTable();
        MakeBets();
        InstallRunWindowCalls(PaintClock::kProcessor);
    }
    ~StillRun() {
        Windows() = kept_;
        platform::SetClock(nullptr);
    }
    StillRun(const StillRun&) = delete;
    StillRun& operator=(const StillRun&) = delete;

  private:
    struct Still final : platform::Clock {
        std::uint32_t Milliseconds() override { return 1000; }
        double SecondsSinceMidnight() override { return 0; }
    } still_;
    const WindowCalls kept_ = Windows();
};

// The paint cycle of the windows `open` opens as Hyper-Drive makes it, on the table of B:
// 12,500 rolls held back (what a run makes in about 50 ms) or 25,000, then the painters and
// the windows' own paint events after them. The rolls are not timed. Every kind open at
// once (BM_PaintCycleEveryWindow/<rolls>) and each alone (BM_PaintCycleAlone/<window>, a
// fixed count of cycles: the untimed rolls would take minutes for a cheap window).
void PaintCycle(benchmark::State& state, const std::vector<Opener>& open) {
    const StillRun run;  // no paint during the rolls: they are held back
    std::vector<QWidget*> windows;
    for (Opener o : open) windows.push_back(o());
    QApplication::processEvents();
    const std::int64_t rolls = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        RunSeries(rolls);
        state.ResumeTiming();
        FlushStatisticsPaint();
        QCoreApplication::sendPostedEvents();
    }
    for (QWidget* w : windows) Close(w);
}

void BM_PaintCycleEveryWindow(benchmark::State& state) {
    std::vector<Opener> all;
    for (const auto& [name, open] : kWindows) all.push_back(open);
    PaintCycle(state, all);
}

// The rolls between two paint cycles, the clock held still as in BM_PaintCycleEveryWindow:
// 12,500 (what a run makes in about 50 ms) or 50,000 rolls of B timed, after a paint cycle
// of the windows open (untimed), so the rolls run as they do after each paint of a run.
// With every kind open against none: what the open windows cost each roll (their window
// calls, events, timers) and what a paint leaves cold for the rolls after it. The stop
// at the end of the rolls (its paint of every window) is timed with them: the difference
// of the two lengths is the rolls' own.
void RollsBetweenPaints(benchmark::State& state, bool every_kind) {
    const StillRun run;  // no paint during the rolls: they are held back
    std::vector<QWidget*> windows;
    if (every_kind) windows = OpenEveryKind();
    QApplication::processEvents();
    const std::int64_t rolls = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        FlushStatisticsPaint();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
        RunSeries(rolls);
    }
    state.counters["rolls/s"] = benchmark::Counter(static_cast<double>(rolls),
                                                   benchmark::Counter::kIsIterationInvariantRate);
    for (QWidget* w : windows) Close(w);
}
void BM_RollsBetweenPaintsNoWindow(benchmark::State& state) {
    RollsBetweenPaints(state, false);
}
void BM_RollsBetweenPaintsEveryWindow(benchmark::State& state) {
    RollsBetweenPaints(state, true);
}

// The bytes the program's heap holds in use (not what the allocator keeps free) and its
// resident memory.
double HeapBytes() {
    return static_cast<double>(mallinfo2().uordblks);
}
double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Every seat back to at least 5,000,000 in every period, 4,000,000 at a time: B loses
// about a dollar a roll a seat, and a run that met the negative bankroll limit would stop.
void KeepSeatsInMoney() {
    for (int seat = 1; seat <= 8; ++seat)
        while (marlowen::Bankroll[seat] < Money::Units(5000000))
            for (int period = 0; period < kStatPeriods; ++period)
                marlowen::Bankroll[Scope(period, seat)] += Money::Units(4000000);
}

// A long run as a user makes it: eight seats with B's auto-bet scripts (S), every kind of
// window open, the message loop's turn at every call as the program gives it, the paints
// on the wall clock. A first million rolls fills what a run fills once (the windows'
// pictures, the fonts, the texts of the labels); then each iteration is a million rolls
// more. The memory after each is a point of the line fitted: heap_B_per_roll and
// rss_B_per_roll are its slopes (flat: a small fraction of a byte either way), heap_MiB
// and rss_MiB the memory at the end, ..._growth_KiB from the first point to the last.
void BM_SoakEveryWindow(benchmark::State& state) {
    const WindowCalls kept = Windows();
    SetTable();
    for (int seat = 1; seat <= 8; ++seat)
        play::SeatPlayer(seat, "Player " + std::to_string(seat), Money::Units(9000000));
    play::GiveSeatsScript(8, play::WorkloadScript());
    InstallRunWindowCalls(PaintClock::kWall);
    Windows().DoEvents = [] { QCoreApplication::processEvents(); };
    if (!play::RunScriptsOnce()) {
        state.SkipWithError("the workload's scripts did not compile");
        Windows() = kept;
        return;
    }
    const std::vector<QWidget*> windows = OpenEveryKind();
    QApplication::processEvents();
    const std::int64_t per_iteration = state.range(0);
    RunSeries(per_iteration);
    std::vector<double> rolls{0}, heap{HeapBytes()}, resident{ResidentBytes()};
    double seconds = 0;
    for (auto _ : state) {
        KeepSeatsInMoney();
        const std::int64_t before = RollStats[18][0];
        const double start = CpuSeconds();
        RunSeries(per_iteration);
        FlushStatisticsPaint();
        QApplication::processEvents();
        seconds += CpuSeconds() - start;
        if (RollStats[18][0] - before != per_iteration) {
            state.SkipWithError(("the run stopped early: " + RollStopReason).c_str());
            break;
        }
        rolls.push_back(rolls.back() + static_cast<double>(per_iteration));
        heap.push_back(HeapBytes());
        resident.push_back(ResidentBytes());
    }
    // Least squares: a paint's passing peak at one point weighs little against the line.
    const auto slope = [&](const std::vector<double>& y) {
        const double n = static_cast<double>(rolls.size());
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (std::size_t i = 0; i < rolls.size(); ++i) {
            sx += rolls[i];
            sy += y[i];
            sxx += rolls[i] * rolls[i];
            sxy += rolls[i] * y[i];
        }
        const double d = n * sxx - sx * sx;
        return d > 0 ? (n * sxy - sx * sy) / d : 0.0;
    };
    state.counters["rolls/s"] = rolls.back() / std::max(seconds, 1e-9);
    state.counters["heap_B_per_roll"] = slope(heap);
    state.counters["rss_B_per_roll"] = slope(resident);
    state.counters["heap_MiB"] = heap.back() / 1048576.0;
    state.counters["rss_MiB"] = resident.back() / 1048576.0;
    state.counters["heap_growth_KiB"] = (heap.back() - heap.front()) / 1024.0;
    state.counters["rss_growth_KiB"] = (resident.back() - resident.front()) / 1024.0;
    for (QWidget* w : windows) Close(w);
    Windows() = kept;
}

BENCHMARK(BM_ShowSummary)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowHands)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowBetResults)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowBetTrends)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenSummaryWindow)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PaintEveryWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintCycleEveryWindow)->Unit(benchmark::kMillisecond)->Arg(12500)->Arg(25000);
// A second of rolls before each is timed: the first seconds of the program ran up to twice
// as slow on the machine measured, which the first of these (12,500 with no window) took.
BENCHMARK(BM_RollsBetweenPaintsNoWindow)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(1.0)
    ->Arg(12500)
    ->Arg(50000);
BENCHMARK(BM_RollsBetweenPaintsEveryWindow)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(1.0)
    ->Arg(12500)
    ->Arg(50000);
BENCHMARK(BM_SoakEveryWindow)->Unit(benchmark::kSecond)->Arg(1000000)->Iterations(20);
BENCHMARK(BM_HyperDriveB)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseManualTime();
BENCHMARK(BM_HyperDriveBAllWindows)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseManualTime();
BENCHMARK(BM_HyperDriveBProcessorClock)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseManualTime();
BENCHMARK(BM_HyperDriveBAllWindowsProcessorClock)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseManualTime();

// B with one window alone, each kind in turn: BM_HyperDriveBAlone/<window>; and the
// paint of each alone.
const bool kAlone = [] {
    for (const auto& [name, open] : kWindows) {
        const Opener opener = open;
        benchmark::RegisterBenchmark(
            (std::string("BM_PaintAlone/") + name).c_str(),
            [opener](benchmark::State& state) { PaintEvery50Ms(state, {opener}); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(
            (std::string("BM_PaintCycleAlone/") + name).c_str(),
            [opener](benchmark::State& state) { PaintCycle(state, {opener}); })
            ->Unit(benchmark::kMicrosecond)
            ->Arg(12500)
            ->Iterations(40);
    }
    for (const PaintClock clock : {PaintClock::kWall, PaintClock::kProcessor}) {
        const std::string kind = clock == PaintClock::kWall ? "BM_HyperDriveBAlone/"
                                                            : "BM_HyperDriveBAloneProcessorClock/";
        for (const auto& [name, open] : kWindows) {
            const Opener opener = open;
            benchmark::RegisterBenchmark(
                (kind + name).c_str(),
                [opener, clock](benchmark::State& state) {
                    MeasureHyperDrive(
                        state, [opener] { return std::vector<QWidget*>{opener()}; }, clock);
                })
                ->Unit(benchmark::kMillisecond)
                ->MinTime(2.0)
                ->UseManualTime();
        }
    }
    return true;
}();

}  // namespace

int main(int argc, char** argv) {
    return marlowen::bench::RunOffscreen(argc, argv);
}
