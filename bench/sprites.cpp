// What a zoom step costs the sprites: every check, lammer and ring strip, the bar dice
// and the centre dice of the group shown, built for a new table width; and the same with
// the spotlight's mask, which a new width also rebuilds. Offscreen, one thread.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>

#include "bets/state.h"
#include "game/model.h"
#include "game/state.h"
#include "platform/qt/qt_platform.h"
#include "platform/surface.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/state.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/sprites/pictures.h"
#include "table/sprites/state.h"

namespace {

using namespace marlowen;

void UseWidth(std::int32_t width) {
    TableWidth = width;
    TableAngle = 30;  // turned, so the dice take the turning path
    SetTableAngleTrig();
    SetTableScaleAndProducts();
    SetTableRadii();
}

void BuildForWidth(benchmark::State& state, bool spotlight) {
    ResetGameModel();
    const auto width = static_cast<std::int32_t>(state.range(0));
    CheckStyle = 3;  // the shaded set paints the most
    LayoutVariant = 1;
    HopBetsAsDice = true;
    for (int i = 1; i <= 5; ++i) CheckValue[i] = Money::Units(i * 5);
    auto build = platform::MakeSurface(width, width * 560 / 1248);
    EnsureSpritePictures();
    std::int32_t step = 0;
    for (auto _ : state) {
        // Two widths a pixel apart in turn: every pass is a new width.
        UseWidth(width - (step++ & 1));
        DrawChecksNDice();
        DrawBarDice(*build);
        if (spotlight) BuildSpotlightMask();
        benchmark::DoNotOptimize(picChecks->GetPixel(1, 1));
    }
}

void BM_StripsAndDice(benchmark::State& state) {
    BuildForWidth(state, false);
}
void BM_StripsDiceAndSpotlightMask(benchmark::State& state) {
    BuildForWidth(state, true);
}

BENCHMARK(BM_StripsAndDice)->Arg(1248)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StripsDiceAndSpotlightMask)->Arg(1248)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    marlowen::platform::MapWindowsFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
