#pragma once
// The table window's Action and Players commands, and the key-in mode switch. The menu
// items, the keyboard dispatcher and other windows call the same procedures. A
// single-bet command `from_keyboard` (its own key is down) acts at once on the bet
// under the pointer; from the menu it arms the action the next click carries out.
#include <cstdint>

#include "autoplay/handling.h"  // RunGuard, which the commands ask first

namespace marlowen {

void mnuRollDice_Click();
void mnuPassDice_Click();
void mnuBuyPlaceBet_Click(bool from_keyboard = false);
void mnuCallBetOn_Click(bool from_keyboard = false);
void mnuCallBetOff_Click(bool from_keyboard = false);
void mnuCallAllBetsOn_Click();
void mnuCallAllBetsOff_Click();
void mnuRemoveBet_Click(bool from_keyboard = false);
void mnuRemoveAllBets_Click();
void mnuFlashBets_Click();
void mnuDisplayBetAmounts_Click();
void mnuRollYourOwnNumbers_Click();
void mnuAutoPlay_Click();
void mnuAutobet_Click();
void mnuDiceRollFiles_Click();
void mnuKeyInBetAmounts_Click();
void mnuPlayerAdd_Click();
void mnuPlayerDelete_Click();
void mnuPlayerMove_Click();
void mnuPlayerRename_Click();

}  // namespace marlowen
