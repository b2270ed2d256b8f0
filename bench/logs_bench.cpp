// The sessions log statistics over 100,000 sessions (target: under 0.5 s), and the
// events log of 1,000,000 lines: the first index build (under 2 s), a page read through
// the index (under 5 ms) and a search through the whole log (under 2 s). Then the memory
// the viewer takes to rebuild the index of a log of 20,000,000 lines and to search it
// (its peak above what the program held before, in MiB: it must not grow with the log).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "bench_support.h"
#include "game/events_log.h"
#include "game/model.h"
#include "game/state.h"
#include "logs_fixture.h"
#include "stats/logs/events_viewer.h"
#include "stats/logs/sessions_log.h"
#include "stats/logs/sessions_stats.h"

namespace marlowen {
namespace {

namespace fs = std::filesystem;

std::string Folder() {
    static const std::string folder = bench::ScratchFolder("marlowen_logs_bench_");
    return folder;
}

std::string SessionsLog(std::int32_t n) {
    const std::string path = Folder() + "bench.slg";
    std::ofstream(path, std::ios::binary) << bench::SessionsLogBytes(n);
    return path;
}

void BM_SessionsStatistics(benchmark::State& state) {
    ResetGameModel();
    SessionsBarWidth = 5;
    SessionsRunInput in;
    in.path = SessionsLog(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        const SessionsRunResult r = RunSessionsStatistics(in, true);
        benchmark::DoNotOptimize(r.median);
    }
}
BENCHMARK(BM_SessionsStatistics)->Arg(100000)->Unit(benchmark::kMillisecond);

void EventsLog(std::int64_t lines) {
    AppPath = Folder();
    EventsLogPath = AppPath + "Events Log.txt";
    std::ofstream out(EventsLogPath, std::ios::binary);
    bench::WriteRollLines(out, lines);
    out << "the very last line\r\n";
}

void BM_EventsLogFirstIndex(benchmark::State& state) {
    ResetGameModel();
    EventsLog(state.range(0) - 1);
    for (auto _ : state) benchmark::DoNotOptimize(BuildEventsLogIndex());
}
BENCHMARK(BM_EventsLogFirstIndex)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EventsLogPage(benchmark::State& state) {
    ResetGameModel();
    EventsLog(999999);
    BuildEventsLogIndex();
    std::int64_t top = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadEventsLogLines(top, 60));
        top = (top * 7919 + 1) % 1000000 + 1;
    }
}
BENCHMARK(BM_EventsLogPage)->Unit(benchmark::kMicrosecond);

void BM_EventsLogFind(benchmark::State& state) {
    ResetGameModel();
    EventsLog(999999);
    BuildEventsLogIndex();
    for (auto _ : state) benchmark::DoNotOptimize(FindInEventsLog("VERY LAST", 1, 1, 1000000));
}
BENCHMARK(BM_EventsLogFind)->Unit(benchmark::kMillisecond)->Iterations(3);

// A figure of /proc/self/status ("VmRSS:", "VmHWM:"), in KiB.
long StatusKiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (word == key) {
            long kib = 0;
            status >> kib;
            return kib;
        }
    return 0;
}

// The peak memory `work` takes above what the process held before it, in MiB: the
// process's peak is set back to what it holds now first.
double PeakAboveMiB(void (*work)()) {
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = StatusKiB("VmRSS:");
    work();
    return static_cast<double>(StatusKiB("VmHWM:") - before) / 1024.0;
}

// A log of `lines` short lines, the last one holding a text no other holds.
void ShortLinesLog(std::int64_t lines) {
    AppPath = Folder();
    EventsLogPath = AppPath + "Events Log.txt";
    std::ofstream out(EventsLogPath, std::ios::binary);
    for (std::int64_t k = 1; k < lines; ++k) out << "Roll " << k % 100 << "\r\n";
    out << "the very last line\r\n";
}

constexpr std::int64_t kLongLogLines = 20000000;

void BM_EventsLogIndexMemory(benchmark::State& state) {
    ResetGameModel();
    ShortLinesLog(kLongLogLines);
    double peak = 0;
    for (auto _ : state) peak = PeakAboveMiB([] { BuildEventsLogIndex(); });
    state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_EventsLogIndexMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// The longest the rebuild of that log leaves its progress bar standing: between two
// turns of its progress, or from the last one to its end (the index written and on the
// disk), in ms.
void BM_EventsLogIndexLongestWait(benchmark::State& state) {
    ResetGameModel();
    ShortLinesLog(state.range(0));
    using Clock = std::chrono::steady_clock;
    double longest = 0;
    for (auto _ : state) {
        Clock::time_point last = Clock::now();
        auto turn = [&] {
            const Clock::time_point now = Clock::now();
            longest =
                std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        };
        BuildEventsLogIndex([&](double) {
            turn();
            return true;
        });
        turn();
    }
    state.counters["longest_wait_ms"] = longest;
}
BENCHMARK(BM_EventsLogIndexLongestWait)
    ->Arg(kLongLogLines)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_EventsLogFindMemory(benchmark::State& state) {
    ResetGameModel();
    ShortLinesLog(kLongLogLines);
    BuildEventsLogIndex();
    double peak = 0;
    for (auto _ : state)
        peak = PeakAboveMiB([] { FindInEventsLog("no such text", 1, 1, kLongLogLines); });
    state.counters["peak_MiB"] = peak;
    std::error_code e;
    fs::remove(EventsLogPath, e);
    fs::remove(EventsLogIndexPath(), e);
}
BENCHMARK(BM_EventsLogFindMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace marlowen
