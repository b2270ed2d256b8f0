// The house advantage of every bet kind, as the Advantage page and its report figure it,
// with fair and with percentage dice; and one edit of the percentage-dice table.
// Targets: all 107 kinds under 0.5 ms, one edit under 50 microseconds.
#include <benchmark/benchmark.h>

#include "bets/payoff.h"
#include "dice/rng.h"
#include "game/bet_kinds.h"
#include "game/model.h"
#include "odds/advantage.h"
#include "odds/probability_editor.h"
#include "odds/state.h"

namespace marlowen {
namespace {

void Table(bool percentage) {
    ResetGameModel();
    SetDefaultPayoffs();
    SetDefaultDiceProbabilities();
    if (percentage) ComputeAxisDice(25, 0, 10, 2);
    ProbabilityActive = percentage;
}

void BM_FigureAdvantageAllKinds(benchmark::State& state) {
    Table(state.range(0) != 0);
    for (auto _ : state) {
        for (int kind = 1; kind <= kBetKinds; ++kind) {
            double er = 0, ed = 0, rolls = 0, sr = 0, sd = 0;
            FigureAdvantage(kind, er, ed, rolls, sr, sd);
            benchmark::DoNotOptimize(ed);
        }
    }
}
BENCHMARK(BM_FigureAdvantageAllKinds)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SetProbabilityCell(benchmark::State& state) {
    Table(false);
    double x = 15000;
    for (auto _ : state) {
        // A combination under a locked total and face, which walks every branch's sums.
        SetProbabilityCell(1, 6, 18000, -1, 36);
        SetProbabilityCell(7, 12, 20000, -1, 36);
        SetProbabilityCell(3, 6, x, -1, 36);
        x = x == 15000 ? 14000 : 15000;
        UnlockAllCells();
    }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_SetProbabilityCell)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace marlowen
