#pragma once
// Per-bet results by scope, and each seat's bet trends.
//
// The bet figures of the session and all-sessions scopes are brought up to date late. A
// decision goes into the seat's current-hand row and into the seat's pending row, which
// gathers the decisions since the last fold; the first reader or writer of the tables
// after that folds the pending rows into the session and all-sessions rows, one addition
// a kind instead of two updates a decision. Every reader and writer but the decision and
// the end of a hand goes through the names below (BetDecidedStats, BetWonStats,
// BetLostStats, ComeTravelHandle), which fold first; so nothing can read a session or
// all-sessions figure that is not up to date, nor write one before the decisions that
// came first are in it.
#include <cstdint>
#include <string>

#include "base/constants.h"
#include "base/money.h"
#include "game/window_state.h"

namespace marlowen {

namespace bet_figures {
// The tables themselves; [scope][kind][slot], slots 1..6: decisions, total, largest,
// smallest above zero, the roll count at the last one, the last one.
extern Money decided[kScopes][kKindSlots][7];
extern Money won[kScopes][kKindSlots][7];
extern Money lost[kScopes][kKindSlots][7];
extern Money come_travel[kScopes][6];

// The decisions since the last fold, by seat, kind and table (0 decided, 1 won, 2 lost),
// in the slots of a figures row from zero (slot 5 the session's roll count) with slot 0
// the all-sessions roll count at the last one. Zero outside the kinds of pending_kinds.
extern Money pending[kSeats][kKindSlots][3][7];
extern std::uint64_t pending_kinds[kSeats][2];  // bits 1..107
extern Money pending_come_travel[kSeats][6];
// Some seat has pending rows: the next reader folds.
extern bool unfolded;

// Off, every decision goes into all three rows at once (the tests compare the two ways).
inline bool hold_back = true;
}  // namespace bet_figures

// Adds the pending rows to the session and all-sessions rows and zeroes them.
void FoldBetFigures();
// The same for one seat's rows, the others left as they are.
void FoldBetFiguresOf(int seat);

namespace bet_figures {
// The way in for every reader and writer of the tables but the decision and the end of
// a hand.
template <typename Table>
inline Table& Folded(Table& table) {
    if (unfolded) FoldBetFigures();
    return table;
}
}  // namespace bet_figures

// Names kept as the arrays they were, so that a reader cannot reach a table but through
// the fold.
#define BetDecidedStats (::marlowen::bet_figures::Folded(::marlowen::bet_figures::decided))
#define BetWonStats (::marlowen::bet_figures::Folded(::marlowen::bet_figures::won))
#define BetLostStats (::marlowen::bet_figures::Folded(::marlowen::bet_figures::lost))
#define ComeTravelHandle (::marlowen::bet_figures::Folded(::marlowen::bet_figures::come_travel))

extern std::int32_t BetTrend[kSeats][kKindSlots][2];

extern std::int32_t BetResultsSeats;  // seat set (sum of 2^seat) of the Bet Results windows
extern std::int32_t BetTrendsSeat;    // seat the Bet Trends window shows

// --- the bet results window
extern std::int32_t BetResultsPeriod;  // a statistics period

// --- what the Bet Results and Bet Trends windows remember of the window of their kind
// that lost the focus last
extern StatsWindowState BetResultsWindows;
// One character a row of the bet list, "S" chosen and "0" not; empty until a window was
// deactivated or a game file held one (which pads it with blanks to 256).
extern std::string BetResultsSelection;
extern StatsWindowState BetTrendsWindows;  // the bar of its own scrolls: vscroll only

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetBetStatsState();

}  // namespace marlowen
