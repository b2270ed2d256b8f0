// The sessions log statistics over 100,000 sessions (target: under 0.5 s), and the
// events log of 1,000,000 lines: the first index build (under 2 s), a page read through
// the index (under 5 ms) and a search through the whole log (under 2 s).
#include <benchmark/benchmark.h>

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

}  // namespace
}  // namespace marlowen
