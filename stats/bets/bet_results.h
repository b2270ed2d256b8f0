#pragma once
// The figures of one Bet Results window: the chosen players' chosen bet kinds taken
// together, by period (the Resolved grid), and the money on those bets now and at the
// last throw (the Tendered panel).
#include <array>
#include <cstdint>
#include <vector>

#include "base/constants.h"
#include "base/figure_cells.h"
#include "stats/rolls/state.h"

namespace marlowen {

struct BetResultsFigures {
    // The Resolved grid's rows 1..12 (index 0 holds the headings, which the window owns).
    // Row 12's Wagers, Wins and Losses cells keep the window's "---".
    std::array<FigureCell, 13> wagers, wins, losses, net, net_pct;
    std::array<FigureCell, 5> tendered;  // rows 1..4: current #, $, prior roll #, $
};

// How far back a bet figure's last decision lies in a period. Slot 5 of a figures row
// holds the roll count at the row's last decision; `clock` less it is the rolls since that
// decision, and a decision `since_end` rolls back was on the period's last roll (the last
// hand's and the last session's rolls are followed by the current ones).
struct DecisionRolls {
    std::int64_t clock = 0;
    std::int64_t since_end = 0;
};
inline DecisionRolls DecisionRollsOf(int period) {
    const std::int64_t current_hand = TableRolls(kCurrentHand);
    const std::int64_t session = TableRolls(kCurrentSession);
    switch (period) {
        case kLastHand:
            // A session that began within the last hand measures from the last session.
            if (TableRolls(kLastHand) + current_hand > session)
                return {session + TableRolls(kLastSession), current_hand};
            return {session, current_hand};
        case kLastSession:
            return {TableRolls(kLastSession) + session, session};
        case kAllSessions:
            return {TableRolls(kAllSessions), 0};
        default:
            return {session, 0};
    }
}

// Figures `f` for the period, the seats of the selected player rows (in list order) and
// the chosen bet kinds (`kinds[k]` for k = 1..107).
void ShowBetResults(std::int32_t period, const std::vector<std::int32_t>& seats,
                    const std::vector<bool>& kinds, BetResultsFigures& f);

// The expected result of one decision of `kind` per unit staked (FigureAdvantage's second
// figure), kept per kind while the payoffs, the dice and the rules it is figured from stay
// as they were; figured again when any of them changes.
double ExpectedPerDecision(std::int32_t kind);

}  // namespace marlowen
