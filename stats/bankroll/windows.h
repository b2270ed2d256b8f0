#pragma once
// The open bankroll graph windows, reached by name.
#include <cstdint>
#include <string>

#include "stats/bankroll/state.h"  // BankrollWindows.count

namespace marlowen {

// PrintGraph(false) on every open bankroll graph whose automatic printing is on.
void AutoPrintBankrollGraphs();
// The caption of every open bankroll graph's Hyper-Drive button.
void SetBankrollHyperDriveCaptions(const std::string& caption);
// Every open bankroll graph's throttle bar takes the Hyper-Drive throttle's value.
void SetBankrollThrottles(std::int32_t value);

}  // namespace marlowen
