#pragma once
// Auto-play's handling of odds returned unworked, and the run guards and pace prompts.
#include <cstdint>

namespace marlowen {

// An odds bet decided while not working: the odds come back to the player, and the
// seat's choices decide what becomes of them.
void HandleWinningBet(std::int32_t seat);

void AskStopHyperDrive();
void AskStopAutoRoll();
void AskStopAutoBetting();
// The run guard of a command that a run in progress would upset: true, after asking to
// stop it, while Hyper-Drive runs, with `auto_roll` while Auto-Roll runs, or while a
// script runs; false when none does. The stop questions say why.
bool RunGuard(bool auto_roll);
void AskAutoStop();
void AskAutoRollDelay();

}  // namespace marlowen
