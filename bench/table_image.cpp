// The table image: DrawTable at the default width (the fit of the table window's first
// size, 1000 x 700) and at the widest, 5000; RedrawTable with eight seats holding five
// bets each (all stacked as checks) and their status boxes, at the default width; the
// status boxes alone, and the Hyper-Drive banner over the bare table. Targets on one
// core: DrawTable under 40 ms and under 600 ms, RedrawTable under 4 ms. Drawn offscreen.
// The ...Scaled/<percent> runs draw the same at a scaled screen's pixels (150: 1.5, 200: 2).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <cstdlib>

#include "bets/payoff.h"
#include "bets/state.h"
#include "game/bet_kinds.h"
#include "game/model.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "table/draw/draw.h"
#include "table/draw/pictures.h"
#include "table/draw/stacks.h"
#include "table/draw/state.h"
#include "table/draw/status.h"
#include "table/draw/table_window_calls.h"
#include "table/geometry/chips.h"
#include "table/geometry/positions.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"

namespace {

using namespace marlowen;

constexpr int kBetsHeld[] = {43, 44, 33, 49, 55};

void SetUpTable(std::int32_t client_w, std::int32_t client_h, std::int32_t width,
                double scale = 1) {
    ResetGameModel();
    TableDrawScale = scale;
    InstallTableDrawing(Windows());
    FillBetNames();
    const int checks[] = {0, 1, 5, 25, 100, 500};
    for (int i = 0; i < 6; ++i) CheckValue[i] = Money::Units(checks[i]);
    SetDefaultPayoffs();
    SetDefaultTableColors();
    CornerBetOption = 1;
    LayoutVariant = 1;
    PlayerCount = 8;
    for (int seat = 1; seat <= 8; ++seat) {
        PlayerName[seat] = "Player " + std::to_string(seat);
        for (int row = 1; row <= 4; ++row) RailStackMap[seat][row] = 200 + row;
    }
    SetCornerBetPositions();
    InitBetPositions();
    BuildBetOrderTable();
    for (int seat = 1; seat <= 8; ++seat) SetCheckStackPositions(seat);
    ChipDropCount = 0;
    for (int seat = 1; seat <= 8; ++seat)
        for (int k : kBetsHeld) {
            Bets[seat][k] = Money::Units(135 + 5 * seat);
            DrawBet(seat, k);
        }
    CreateTablePictures(static_cast<std::int32_t>(std::ceil(client_w * scale)),
                        static_cast<std::int32_t>(std::ceil(client_h * scale)));
    CreateStatusPictures(StatusBoxWidth, StatusBoxHeight);
    TableClientWidth = client_w;
    TableClientHeight = client_h;
    TableAngle = 0;
    SetTableAngleTrig();
    TableWidth = width;
    if (width == 0) AutoSizeTable();
    SetTableScaleAndProducts();
    if (width != 0) CenterTable(0);
}

void BM_DrawTableDefault(benchmark::State& state) {
    SetUpTable(1000, 650, 0);
    for (auto _ : state) DrawTable();
    state.counters["TableWidth"] = TableWidth;
}
BENCHMARK(BM_DrawTableDefault)->Unit(benchmark::kMillisecond);

void BM_DrawTable5000(benchmark::State& state) {
    SetUpTable(5100, 2400, 5000);
    for (auto _ : state) DrawTable();
}
BENCHMARK(BM_DrawTable5000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RedrawTableEightSeats(benchmark::State& state) {
    SetUpTable(1000, 650, 0);
    DrawTable();
    for (auto _ : state) RedrawTable();
    state.counters["checks"] = ChipDropCount;
}
BENCHMARK(BM_RedrawTableEightSeats)->Unit(benchmark::kMicrosecond);

void BM_DrawTableDefaultScaled(benchmark::State& state) {
    SetUpTable(1000, 650, 0, state.range(0) / 100.0);
    for (auto _ : state) DrawTable();
    state.counters["TableWidth"] = TableWidth;
}
BENCHMARK(BM_DrawTableDefaultScaled)->Arg(150)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_RedrawTableEightSeatsScaled(benchmark::State& state) {
    SetUpTable(1000, 650, 0, state.range(0) / 100.0);
    DrawTable();
    for (auto _ : state) RedrawTable();
    state.counters["checks"] = ChipDropCount;
}
BENCHMARK(BM_RedrawTableEightSeatsScaled)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

// The eight seats' status boxes drawn again, as every stop of a run draws them: at 1
// (100), 1.5 and 2.
void BM_StatusBoxesScaled(benchmark::State& state) {
    SetUpTable(1000, 650, 0, state.range(0) / 100.0);
    DrawTable();
    for (auto _ : state) DrawPlayerStatus();
}
BENCHMARK(BM_StatusBoxesScaled)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

// The Hyper-Drive banner over the bare table, as every start of a run draws it.
void BM_BannerScaled(benchmark::State& state) {
    SetUpTable(1000, 650, 0, state.range(0) / 100.0);
    DrawTable();
    for (auto _ : state) {
        ShowBareTable();
        ShowTableBanner("Hyper-Drive Active");
    }
}
BENCHMARK(BM_BannerScaled)->Arg(100)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
