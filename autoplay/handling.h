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
void AskAutoStop();
void AskAutoRollDelay();

}  // namespace marlowen
