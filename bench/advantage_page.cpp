// One paint of the configuration window's Advantage page (21 rows, each figured afresh)
// at the large font, offscreen. Target on one core: under 15 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "config/frmConfigure.h"
#include "config/odds_pages_qt.h"
#include "config/state.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/model.h"
#include "game/state.h"

namespace {

using namespace marlowen;

void BM_AdvantagePagePaint(benchmark::State& state) {
    ResetGameModel();
    FillBetNames();
    SetDefaultGame();
    FontSize = 13;
    ConfigurePage = 9;
    frmConfigure w;
    QWidget* page = w.Advantage().page;
    QImage image(page->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        w.Odds()->PaintAdvantage(p);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_AdvantagePagePaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
