// What the roll windows cost to repaint, offscreen on one thread: a whole Roll Totals
// window at its designed size with the 36 combinations and chi-square (frame and
// figures), its figures alone as after each roll, a Roll Frequencies window's figures
// and gap grid, and the rolls strip's 120 cells over a history of 10,000,000 rolls.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <random>

#include "game/defaults.h"
#include "game/model.h"
#include "game/state.h"
#include "platform/qt/qt_platform.h"
#include "stats/rolls/frmRollFreqs.h"
#include "stats/rolls/frmRollTotals.h"
#include "stats/rolls/frmRolls.h"
#include "stats/rolls/roll_totals.h"
#include "stats/rolls/state.h"

namespace {

using namespace marlowen;

// Fills the counts with 100,000 made-up rolls straight into the arrays, without the roll engine.
// The fixed seed gives each benchmark the same figures to draw.
void FillCounts() {
    ResetGameModel();
    SetDefaultGame();
    std::mt19937 rng(20261216);
    for (int i = 0; i < 100000; ++i) {
        const int a = static_cast<int>(rng() % 6) + 1, b = static_cast<int>(rng() % 6) + 1;
        // The first and third characters of a row's label are its dice, compared in order: 3 and 5
        // count for a label with 3 first and 5 third, not for the reverse.
        for (const RollTotalsRow& r : RollTotalsRows(2))
            if (r.label[0] - '0' == a && r.label[2] - '0' == b) ++RollStats[18][r.event];
        // Dice of 3 and 5 add one to entry 8, their total, and one to entry 0, which counts all
        // the rolls.
        ++RollStats[18][a + b];
        ++RollStats[18][0];
        // The gap is drawn on its own, not worked out from the rolls; it runs from 1 to 200, so
        // entry 0 is left alone.
        ++EventGaps[7][1 + static_cast<int>(rng() % 200)];
    }
}

// The options are set before the window is built, so its first paint already uses them. That paint
// is over when this returns; the caller deletes the window.
frmRollTotals* TotalsWindow() {
    FillCounts();
    RollTotalsItems |= kItemChiSquare;
    RollTotalsDisplay = 2;
    auto* w = new frmRollTotals;
    w->show();
    QApplication::processEvents();
    return w;
}

void BM_RollTotalsFullRedraw(benchmark::State& state) {
    frmRollTotals* w = TotalsWindow();
    for (auto _ : state) {
        w->DrawRollGraph();
        // Handing the pixels to the benchmark library keeps the compiler from treating the drawing
        // as unused.
        benchmark::DoNotOptimize(w->Buffer().constBits());
    }
    delete w;
}

void BM_ShowRollTotals(benchmark::State& state) {
    frmRollTotals* w = TotalsWindow();
    for (auto _ : state) {
        w->ShowRollTotals();
        benchmark::DoNotOptimize(w->Buffer().constBits());
    }
    delete w;
}

void BM_ShowRollFreqs(benchmark::State& state) {
    FillCounts();
    // Chosen before the window is built, so the first paint and the timed ones show the same
    // event.
    RollFreqsEvent = 33;  // Any 7
    auto* w = new frmRollFreqs;
    w->show();
    QApplication::processEvents();
    for (auto _ : state) {
        w->ShowRollFreqs();
        benchmark::DoNotOptimize(w->Grid().constBits());
    }
    delete w;
}

void BM_RollsStripPaint(benchmark::State& state) {
    ResetGameModel();
    SetDefaultGame();
    const auto dir =
        std::filesystem::temp_directory_path() / ("marlowen_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    RollHistoryPath = (dir / "current roll history.rol").string();
    {
        std::vector<char> bytes(10'000'000);
        std::mt19937 rng(7);
        // The dice sit in steps of 4 and 32, and a value from 0 to 2 goes in the two low bits: 3,
        // 5 and 2 give 12 + 160 + 2 = 174. The largest, 218, fits a byte.
        for (char& b : bytes)
            b = static_cast<char>(4 * (rng() % 6 + 1) + 32 * (rng() % 6 + 1) + rng() % 3);
        std::ofstream(RollHistoryPath, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    auto* strip = new frmRolls(nullptr);
    strip->show();
    strip->Form_Resize();
    // Two rows of 60 cells.
    strip->resize(strip->RollsCellHeight + 60 * strip->RollsCellWidth, 2 * strip->RollsCellHeight);
    QApplication::processEvents();
    // Read after the events are processed, so it reports the grid in use. Two rows of 60 make 120;
    // with another figure the times are not comparable.
    state.counters["cells"] = static_cast<double>(RollsRows * RollsColumns);
    for (auto _ : state) {
        strip->Form_Paint();
        benchmark::DoNotOptimize(strip->Picture().constBits());
    }
    delete strip;
    std::filesystem::remove_all(dir);
}

// These lines only register the functions. They run from main, once the application object that
// widgets need exists.
BENCHMARK(BM_RollTotalsFullRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowRollTotals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowRollFreqs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RollsStripPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    marlowen::platform::MapWindowsFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
