// Hyper-Drive throughput. Each workload seats its players with 1,000,000, seeds the
// generator with a fixed seed and runs RollDice in Hyper-Drive at throttle 0, with the
// bets made before the roll they ride on through ChangeBet, as a click makes them,
// during the message-loop turn that Hyper-Drive gives after every roll.
//
//   A  one seat: Pass Line 10 with 2x odds, made again after each decision
//   B  eight seats: Pass Line 10 + 2x odds, Place 6 and 8 at 12, Field 5 every roll,
//      Come 10 every roll while a point is on; the Field pays 2:1 on 2 and 12
//   C  B with the events log on
//   S  B with every seat's bets placed by its own auto-bet script (the same bets and
//      the same money to the cent; tests/autobet/scripted_play_test.cpp checks it)
//   L  S with a 50-statement script per seat (the bets of S, and conditions that never
//      hold)
// The scripted workloads also report their rate as a share of B's in the same run.
//   bare  B's dice and bets settled by a loop of its own, nothing else (the floor)
//
// `hyperdrive --rolls-file=FILE [--workload=A|B|C]` instead plays the dice of a dice
// roll file once through workload B (or the one named) and prints every seat's final
// bankroll and money on the table, so that two programs fed the same dice can be
// compared to the cent. `hyperdrive --check-rolls=N [--workload=B|S]` runs N rolls of B
// (or S) with every seat's money checked against the bare loop's on every roll, and
// prints the digests of the figures and of the copies: a change to the engine must leave
// them as they were. `hyperdrive --rolls=N [--workload=A|B|C|S|L]` runs N rolls of a
// workload and nothing else, for counting instructions: under `valgrind --tool=callgrind
// --toggle-collect='marlowen::ToggleAutoRoll()'` the count divided by N is a roll's cost.
//
// The program links the engine alone, no window library: what it measures, memory
// included, is the headless engine. The windows' share of a run is measured by
// stats_windows (offscreen).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "autobet/scripted_workload.h"  // tests/autobet: the scripted workloads
#include "base/errors.h"
#include "bench_support.h"
#include "dice/play_table.h"  // tests/dice: the workloads
#include "dice/rng.h"
#include "dice/roll.h"
#include "dice/roll_files.h"
#include "dice/roll_steps.h"
#include "dice/state.h"
#include "dice/table_digest.h"
#include "game/events_log.h"
#include "game/window_calls.h"
#include "platform/message_presenter.h"

namespace {

using namespace marlowen;
namespace fs = std::filesystem;

// No user to answer the boxes: the Hyper-Drive stop box is the only one expected.
using bench::ProgramFolder;
using bench::RunSeries;
bench::Silent& g_silent = bench::SilentPresenter();

long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int g_seats = 1;
play::Workload g_workload = play::Workload::kLine;
double g_rate_b = 0;  // rolls per second of B in this run, once measured

bool Scripted(char workload) {
    return workload == 'S' || workload == 'L';
}

void MakeBets() {
    for (int seat = 1; seat <= g_seats; ++seat) play::MakeWorkloadBets(seat, g_workload);
}

Money g_stake = Money::Units(1000000);  // each seat's bankroll at the start

// Workload C's events log in the temporary folder and its index beside the program,
// removed between series and when the program ends, however it ends.
void RemoveEventsLog() {
    FlushEventsLog();  // nothing held comes back after the removal
    std::error_code ec;
    fs::remove(EventsLogPath, ec);
    fs::remove(EventsLogIndexPath(), ec);
}

void SetTable(char workload) {
    LastError.clear();  // an earlier workload's failure is not this one's
    play::HouseTable(ProgramFolder());
    play::FieldPaysDoubleOnTwoAndTwelve();
    g_seats = workload == 'A' ? 1 : 8;
    g_workload = workload == 'A' ? play::Workload::kLine : play::Workload::kFull;
    for (int seat = 1; seat <= g_seats; ++seat) {
        play::SeatPlayer(seat, "Player " + std::to_string(seat), g_stake);
    }
    if (workload == 'C') {
        EventsLogOn = LogRolls = LogBetChanges = LogBetsWon = LogBetsLost = true;
        LogBankrollChanges = LogPassesMisses = LogShooterChanges = LogCheckStackChanges = true;
        EventsLogPath = (fs::temp_directory_path() /
                         ("marlowen_bench_events_" + std::to_string(getpid()) + ".txt"))
                            .string();
        RemoveEventsLog();
        static const bool registered = std::atexit(RemoveEventsLog) == 0;
        (void)registered;
    }
    SelectRandomGenerator(1);
    PendingAmount = Money::Units(20261215);
    SeedRng(-1);
    HyperDriveThrottle = 0;
    if (Scripted(workload)) {
        play::GiveSeatsScript(
            g_seats, workload == 'S' ? play::WorkloadScript() : play::LongWorkloadScript());
        Windows().DoEvents = nullptr;
        // Without the script variables and bet actions the scripts place nothing, and a
        // rate of rolls without bets would say nothing: the workload reports an error.
        if (!play::RunScriptsOnce() || Bets[1][K(BetKind::PassLine)] != Money::Units(10))
            RecordError("The workload's scripts did not place their bets", 5, "SetTable");
        return;
    }
    MakeBets();
    Windows().DoEvents = MakeBets;
}

void Workload(benchmark::State& state, char workload) {
    platform::SetMessagePresenter(&g_silent);
    SetTable(workload);
    const std::int64_t per_series = 10000;
    const long memory_before = PeakMemoryKiB();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (RollStats[18][0] > 1000000000) SetTable(workload);
        RunSeries(per_series);
        // The events log of C grows without end; keep the file small between series.
        if (workload == 'C') {
            FlushEventsLog();  // the series' last lines are part of its cost
            state.PauseTiming();
            RemoveEventsLog();
            state.ResumeTiming();
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double rate = static_cast<double>(state.iterations() * per_series) / seconds;
    if (workload == 'B') g_rate_b = rate;
    if (Scripted(workload) && g_rate_b > 0) state.counters["share_of_B"] = rate / g_rate_b;
    state.SetItemsProcessed(state.iterations() * per_series);
    state.counters["rolls/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * per_series), benchmark::Counter::kIsRate);
    state.counters["peak_KiB"] = static_cast<double>(PeakMemoryKiB());
    state.counters["peak_growth_KiB"] = static_cast<double>(PeakMemoryKiB() - memory_before);
    Windows().DoEvents = nullptr;
    if (workload == 'C') {
        EventsLogOn = false;
        RemoveEventsLog();
    }
    if (!LastError.empty()) state.SkipWithError(LastError.c_str());
}

void BM_HyperDriveA(benchmark::State& state) {
    Workload(state, 'A');
}
void BM_HyperDriveB(benchmark::State& state) {
    Workload(state, 'B');
}
void BM_HyperDriveC(benchmark::State& state) {
    Workload(state, 'C');
}
void BM_HyperDriveScriptedB(benchmark::State& state) {
    Workload(state, 'S');
}
void BM_HyperDriveScriptedB50(benchmark::State& state) {
    Workload(state, 'L');
}
BENCHMARK(BM_HyperDriveA)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_HyperDriveB)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_HyperDriveC)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_HyperDriveScriptedB)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_HyperDriveScriptedB50)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The bare loop: the same dice as workload B (generator #1, the same seed), drawn one
// roll at a time, and workload B's bets settled by a few lines of their own (line and
// 2x odds, Place 6 and 8 at 12, the Field at 5 paying 2:1 on 2 and 12, Come 10 while a
// point is on), with no statistics, no snapshots and no report. It is the floor the
// Hyper-Drive figures are compared with in the same run.
struct BareSeat {
    std::int64_t bankroll = 1000000 * 100;  // cents
    std::int64_t line = 0, odds = 0, place6 = 0, place8 = 0, field = 0;
    std::int64_t come[13] = {};  // come bets travelled to their point, by total
    std::int64_t come_box = 0;
};

std::int64_t OddsWin(int point, std::int64_t odds) {
    switch (point) {
        case 4:
        case 10:
            return odds * 2;
        case 5:
        case 9:
            return odds * 3 / 2;
        default:
            return odds * 6 / 5;
    }
}

// One roll of the bare loop with the dice already drawn.
void BareSettle(BareSeat (&seats)[8], int& point, int total) {
    for (BareSeat& s : seats) {
        // The bets, as workload B makes them before each roll.
        if (point == 0) {
            if (s.line == 0) s.line = 1000, s.bankroll -= 1000;
        } else if (s.line > 0 && s.odds == 0) {
            s.odds = 2000, s.bankroll -= 2000;
        }
        if (s.place6 == 0) s.place6 = 1200, s.bankroll -= 1200;
        if (s.place8 == 0) s.place8 = 1200, s.bankroll -= 1200;
        if (s.field == 0) s.field = 500, s.bankroll -= 500;
        if (point != 0 && s.come_box == 0) s.come_box = 1000, s.bankroll -= 1000;
        // The Field, every roll.
        if (total == 2 || total == 12) {
            s.bankroll += s.field * 3;
        } else if (total == 3 || total == 4 || total == 9 || total == 10 || total == 11) {
            s.bankroll += s.field * 2;
        }
        s.field = 0;
        // Place bets work while a point is on.
        if (point != 0) {
            if (total == 6) s.bankroll += s.place6 * 7 / 6;
            if (total == 8) s.bankroll += s.place8 * 7 / 6;
            if (total == 7) s.place6 = s.place8 = 0;
        }
        // Come bets on their numbers, then the one in the box.
        if (total == 7) {
            for (std::int64_t& c : s.come) c = 0;
        } else if (s.come[total] > 0) {
            s.bankroll += s.come[total] * 2;
            s.come[total] = 0;
        }
        if (s.come_box > 0) {
            if (total == 7 || total == 11) {
                s.bankroll += s.come_box * 2;
                s.come_box = 0;
            } else if (total == 2 || total == 3 || total == 12) {
                s.come_box = 0;
            } else {
                s.come[total] += s.come_box;
                s.come_box = 0;
            }
        }
        // The line and its odds.
        if (point == 0) {
            if (total == 7 || total == 11) s.bankroll += s.line * 2, s.line = 0;
            if (total == 2 || total == 3 || total == 12) s.line = 0;
        } else if (total == point) {
            s.bankroll += s.line * 2 + s.odds + OddsWin(point, s.odds);
            s.line = s.odds = 0;
        } else if (total == 7) {
            s.line = s.odds = 0;
        }
    }
    if (point == 0) {
        if (total >= 4 && total <= 10 && total != 7) point = total;
    } else if (total == point || total == 7) {
        point = 0;
    }
}

void BareRoll(BareSeat (&seats)[8], int& point) {
    DrawGeneratorDice();
    BareSettle(seats, point, Die1 + Die2);
}

void BM_BareLoop(benchmark::State& state) {
    SetTable('B');
    Windows().DoEvents = nullptr;
    BareSeat seats[8];
    int point = 0;
    const std::int64_t per_series = 10000;
    for (auto _ : state) {
        for (std::int64_t i = 0; i < per_series; ++i) BareRoll(seats, point);
        benchmark::DoNotOptimize(seats);
    }
    state.SetItemsProcessed(state.iterations() * per_series);
    state.counters["rolls/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * per_series), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareLoop)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The console report, then each workload's rolls per second against the bare loop's in
// the same run.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With repetitions, the spread's aggregates (standard deviation, coefficient
            // of variation) carry the counter too: only the runs and their median are rates.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            auto it = run.counters.find("rolls/s");
            if (it != run.counters.end()) rates_.emplace_back(run.benchmark_name(), it->second);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        double bare = 0;
        for (const auto& [name, rate] : rates_)
            if (name.find("BareLoop") != std::string::npos) bare = rate;
        if (bare <= 0) return;
        std::printf("\n%u cores; bare loop %.0f rolls/s\n", std::thread::hardware_concurrency(),
                    bare);
        for (const auto& [name, rate] : rates_) {
            if (name.find("BareLoop") != std::string::npos) continue;
            std::printf("%-24s %12.0f rolls/s  %6.2f %% of the bare loop\n", name.c_str(), rate,
                        100.0 * rate / bare);
        }
    }

  private:
    std::vector<std::pair<std::string, double>> rates_;
};

// Plays a dice roll file through a workload and prints the seats' money.
int PlayRollFile(const std::string& path, char workload) {
    platform::SetMessagePresenter(&g_silent);
    SetTable(workload);
    if (!OpenDiceRollFile(path)) {
        std::fprintf(stderr, "%s\n", LastError.c_str());
        return 1;
    }
    RecorderState = kRecorderPlayback;
    RollFileNextRoll = 1;
    AutoStopRolls = Money();
    ToggleAutoRoll();  // runs to the end of the file
    Windows().DoEvents = nullptr;
    std::printf("rolls %d\n", RollStats[18][0]);
    for (int seat = 1; seat <= g_seats; ++seat) {
        std::printf("seat %d bankroll %s on_table %s\n", seat,
                    roll::PlainAmount(Bankroll[seat]).c_str(),
                    roll::PlainAmount(TotalOnTable[seat]).c_str());
    }
    return LastError.empty() ? 0 : 2;
}

// Runs workload B (or S) for `rolls` rolls and checks after every roll that each seat's
// money (bets on the table included) is what the bare loop's own settling of the same
// dice gives, to the cent. Prints the digests of the figures and the copies, so that two builds can
// be compared over a long run.
int CheckRolls(std::int64_t rolls, char workload) {
    platform::SetMessagePresenter(&g_silent);
    // Enough for the seats to keep every bet up through ten million rolls (the bare loop
    // knows no shortage of bankroll), below the table's limit of $9,999,999.
    g_stake = Money::Units(9000000);
    SetTable(workload);
    if (g_seats != 8) {
        std::fprintf(stderr, "--check-rolls takes workload B or S\n");
        return 1;
    }
    static BareSeat seats[8];
    static int point = 0;
    static std::int64_t checked = 0;
    static bool broken = false;
    static void (*bets)() = nullptr;
    bets = Scripted(workload) ? nullptr : MakeBets;
    for (BareSeat& seat : seats) seat.bankroll = g_stake.Raw() / (Money::kScale / 100);
    auto check = [] {
        // Scripts give the window its turn during their run too: one check a roll.
        if (broken || RollStats[18][0] == checked) return;
        BareSettle(seats, point, Die1 + Die2);
        ++checked;
        for (int seat = 1; seat <= 8; ++seat) {
            const BareSeat& s = seats[seat - 1];
            std::int64_t cents =
                s.bankroll + s.line + s.odds + s.place6 + s.place8 + s.field + s.come_box;
            for (std::int64_t c : s.come) cents += c;
            if (Bankroll[seat].Raw() != cents * (Money::kScale / 100)) {
                std::printf("roll %lld seat %d: bankroll %s, the bare loop %lld cents\n",
                            static_cast<long long>(checked), seat,
                            roll::PlainAmount(Bankroll[seat]).c_str(),
                            static_cast<long long>(cents));
                broken = true;
                return;
            }
        }
        if (bets != nullptr) bets();
    };
    Windows().DoEvents = check;
    const std::int64_t per_series = 100000;
    for (std::int64_t done = 0; done < rolls && !broken && LastError.empty();) {
        const std::int64_t n = std::min(per_series, rolls - done);
        RunSeries(n);
        done += n;
    }
    Windows().DoEvents = nullptr;
    std::printf("rolls %lld checked %lld\n", static_cast<long long>(RollStats[18][0]),
                static_cast<long long>(checked));
    std::printf("figures %llu copies %llu\n",
                static_cast<unsigned long long>(testing::FiguresDigest()),
                static_cast<unsigned long long>(testing::CopiesDigest()));
    for (int seat = 1; seat <= 8; ++seat) {
        std::printf("seat %d bankroll %s on_table %s\n", seat,
                    roll::PlainAmount(Bankroll[seat]).c_str(),
                    roll::PlainAmount(TotalOnTable[seat]).c_str());
    }
    if (!LastError.empty()) std::fprintf(stderr, "%s\n", LastError.c_str());
    if (RollStats[18][0] < rolls && !broken) std::fprintf(stderr, "%s\n", RollStopReason.c_str());
    return RollStats[18][0] < rolls || broken || !LastError.empty() ? 2 : 0;
}

// Runs `rolls` rolls of a workload in series of 10,000 (the benchmark's), then the rolls made.
int RunRolls(std::int64_t rolls, char workload) {
    platform::SetMessagePresenter(&g_silent);
    SetTable(workload);
    for (std::int64_t done = 0; done < rolls && LastError.empty();) {
        const std::int64_t n = std::min<std::int64_t>(10000, rolls - done);
        RunSeries(n);
        done += n;
    }
    Windows().DoEvents = nullptr;
    std::printf("rolls %lld\n", static_cast<long long>(RollStats[18][0]));
    if (!LastError.empty()) std::fprintf(stderr, "%s\n", LastError.c_str());
    return LastError.empty() ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string rolls_file;
    char workload = 'B';
    std::int64_t check_rolls = 0, run_rolls = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rolls-file=", 13) == 0) rolls_file = argv[i] + 13;
        if (std::strncmp(argv[i], "--workload=", 11) == 0) workload = argv[i][11];
        if (std::strncmp(argv[i], "--check-rolls=", 14) == 0)
            check_rolls = std::strtoll(argv[i] + 14, nullptr, 10);
        if (std::strncmp(argv[i], "--rolls=", 8) == 0)
            run_rolls = std::strtoll(argv[i] + 8, nullptr, 10);
    }
    if (check_rolls > 0) return CheckRolls(check_rolls, workload);
    if (!rolls_file.empty()) return PlayRollFile(rolls_file, workload);
    if (run_rolls > 0) return RunRolls(run_rolls, workload);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
