#pragma once
// The windows of the dice engine as the engine reaches them: the Dice Rolls pad, the
// two-dice window and the throw animation. The windows answer them through their window calls
// (game/window_calls.h).
#include <cstdint>
#include <string>

namespace marlowen {

void DrawRYONButtons();  // frmRYON.DrawButtons
void SetRYONHyperDriveCaption(const std::string& caption);
void SetRYONLockoutCaption(const std::string& caption);
void DiceAnimation();
void LayoutDiceWindow(std::int32_t die1, std::int32_t die2);
void ShowRecorderIcon();

}  // namespace marlowen
