#pragma once
// The Statistics menu's twelve window openers. Nine kinds of statistics window may be
// open several times: the command brings every open one back into view, or opens a new
// one when none is open or Shift is held. The sessions log and the events log exist
// once. Ctrl shows the window owned by the table window (Tag "-1"); the roll strip is
// always owned, and Ctrl moves it to float within the game window.
#include <cstdint>
#include <string>

namespace marlowen {

// The windows themselves are reached by form name through the window calls
// (ToolWindowCount, ShowAllToolWindows, ShowNewToolWindow, SetRollsLocation).

// The window each Statistics item opens, by item name ("mnuSummary" -> "frmSummary").
std::string OpenerWindowName(const std::string& item);
// Whether an item opens several instances.
bool OpenerIsMultiInstance(const std::string& item);

// The command of a Statistics item with the keys now held: bit 1 Shift, bit 2 Ctrl,
// each read on its own.
void OpenStatisticsWindow(const std::string& item, std::int32_t shift);

void mnuSessionsLog_Click();
void mnuEventsLog_Click();
void mnuSummary_Click();
void mnuHands_Click();
void mnuBankroll_Click();
void mnuRolls_Click();
void mnuRollTotals_Click();
void mnuRollFreqs_Click();
void mnuBetResults_Click();
void mnuBetTrends_Click();
void mnuBetPossibilities_Click();
void mnuCheckStacks_Click();

}  // namespace marlowen
