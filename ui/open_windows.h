#pragma once
// The engine's reach into the open windows: the broadcast after a change, and the few
// things it does to every open window of a kind. Without windows they do nothing.
#include <cstdint>

namespace marlowen {

// Derived colours, payoff units, hot buttons, then the set-up of every open window.
void ReloadOpenForms();

// Exchanges the two seats in the player choices of every open frmBetResults, frmHands,
// frmSummary and frmRollTotals window (seat bits) and frmCheckStacks and frmBetTrends
// window (single seat).
void ExchangeSeatsInOpenWindows(std::int32_t from, std::int32_t to);
// Fills every open Hands, Roll Totals and Summary window again.
void RefillOpenHandWindows();
// Rescales every open bankroll graph window (ResetBankrollGraph).
void ResetOpenBankrollGraphs(bool center_graph);
// Repaints the events-log window so it shows lines just appended.
void RefreshEventsLogWindow();
// Whether the configuration window is the active window.
bool ConfigureWindowIsActive();

}  // namespace marlowen
