#pragma once
// The figures of one Bet Results window: the chosen players' chosen bet kinds taken
// together, by period (the Resolved grid), and the money on those bets now and at the
// last throw (the Tendered panel).
#include <array>
#include <cstdint>
#include <vector>

#include "base/figure_cells.h"

namespace marlowen {

struct BetResultsFigures {
    // The Resolved grid's rows 1..12 (index 0 holds the headings, which the window owns).
    // Row 12's Wagers, Wins and Losses cells keep the window's "---".
    std::array<FigureCell, 13> wagers, wins, losses, net, net_pct;
    std::array<FigureCell, 5> tendered;  // rows 1..4: current #, $, prior roll #, $
};

// Figures `f` for the period, the seats of the selected player rows (in list order) and
// the chosen bet kinds (`kinds[k]` for k = 1..107).
void ShowBetResults(std::int32_t period, const std::vector<std::int32_t>& seats,
                    const std::vector<bool>& kinds, BetResultsFigures& f);

// The expected result of one decision of `kind` per unit staked (FigureAdvantage's second
// figure), kept per kind while the payoffs, the dice and the rules it is figured from stay
// as they were; figured again when any of them changes.
double ExpectedPerDecision(std::int32_t kind);

}  // namespace marlowen
