#pragma once
// The bankroll and checkstacks windows as the engine reaches them: their window calls,
// the throttle shared with the dice-rolls window,
// and the printed page the bankroll graphs collect on.
#include <cstdint>

#include "stats/bankroll/graph.h"
#include "stats/bankroll/print_graph.h"

namespace marlowen {

struct WindowCalls;

void InstallBankrollWindows(WindowCalls& calls);
// A bankroll window's throttle moved: the Hyper-Drive throttle, every other throttle
// bar (each shown, no handler run again, so the chain ends after one pass) and the run.
void BankrollThrottleChange(std::int32_t value);
// One graph onto the printed page still open (a new one when none is), sent when full.
void PrintBankrollGraphPage(BankrollGraph& g, bool as_displayed);
// The page still open sent to the printer; `unasked` when nobody asked for it just then
// (the end of automatic printing).
void FinishGraphPage(bool unasked);
// The printer colours of positive and negative figures.
GraphPrintColours ReportColours();

}  // namespace marlowen
