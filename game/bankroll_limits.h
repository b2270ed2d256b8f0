#pragma once
// A bankroll beyond plus or minus 9,999,999 stops play.
#include <cstdint>
namespace marlowen {
// Tells the user the seat's bankroll broke a limit and stops the runs.
void StopAtBankrollLimit(std::int32_t seat);
}  // namespace marlowen
