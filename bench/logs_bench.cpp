// The sessions log statistics over 100,000 sessions (target: under 0.5 s), and the
// events log of 1,000,000 lines: the first index build (under 2 s), a page read through
// the index (under 5 ms) and a search through the whole log (under 2 s).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "game/events_log.h"
#include "game/model.h"
#include "game/state.h"
#include "stats/logs/events_viewer.h"
#include "stats/logs/sessions_log.h"
#include "stats/logs/sessions_stats.h"

namespace marlowen {
namespace {

namespace fs = std::filesystem;

std::string Folder() {
    static const std::string folder = [] {
        const fs::path p =
            fs::temp_directory_path() / ("marlowen_logs_bench_" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p.string() + "/";
    }();
    return folder;
}

std::string SessionsLog(std::int32_t n) {
    const std::string path = Folder() + "bench.slg";
    std::string bytes = SessionsHeaderBytes(n);
    std::mt19937 random(20261216);
    std::normal_distribution<double> net(0, 250);
    for (std::int32_t i = 0; i < n; ++i) {
        SessionRecord r{};
        r[0] = Money::Units(100 + i % 50);
        r[5] = Money::Units(1000);
        r[8] = *Money::FromDouble(std::round(net(random) * 100) / 100);
        bytes += SessionRecordBytes(r);
    }
    std::ofstream(path, std::ios::binary) << bytes;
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
    for (std::int64_t k = 1; k <= lines; ++k)
        out << "Roll #" << k << "  3 + 4 = 7   Ann won $10 on the Pass Line\r\n";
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
