// Stand-ins until the bets subsystem's procedures exist.
#include "autoplay/handling.h"
#include "bets/change.h"
#include "bets/odds.h"
#include "bets/operations.h"
#include "bets/payoff.h"
#include "bets/settle.h"
#include "bets/settle_dialog.h"
#include "bets/working.h"
#include "odds/rounding.h"

namespace marlowen {

__attribute__((weak)) void SettleBet(std::int32_t, std::int32_t, std::int32_t) {}
__attribute__((weak)) std::int32_t SettleOrder(std::int32_t position) { return position; }
__attribute__((weak)) void RecordBetDecision(std::int32_t, std::int32_t, Money, Money) {}
__attribute__((weak)) Money PayoffUnit() { return Money::Units(1); }
__attribute__((weak)) Money CalcPayoff(std::int32_t, std::int32_t, std::int32_t, Money) { return {}; }
__attribute__((weak)) void BuyVig(std::int32_t, Money) {}
__attribute__((weak)) void LayVig(std::int32_t, Money) {}
__attribute__((weak)) void SetDefaultPayoffs() {}
__attribute__((weak)) void SetLineOddsPayoffs() {}
__attribute__((weak)) void MaxOdds(std::int32_t, std::int32_t) {}
__attribute__((weak)) void FigureOddsLimit(std::int32_t, Money, Money, Money) {}
__attribute__((weak)) Money RoundUpToUnit(Money a, Money) { return a; }
__attribute__((weak)) void AdjustOddsForPayoff(std::int32_t, std::int32_t) {}
__attribute__((weak)) void ScaleBetLimits() {}
__attribute__((weak)) void FindBetUnit(std::int32_t, std::int32_t) {}
__attribute__((weak)) void ChangeBet(std::int32_t, std::int32_t) {}
__attribute__((weak)) void PlaceBet(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
__attribute__((weak)) void LogChipDrop(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
__attribute__((weak)) void CompactChipDropLog() {}
__attribute__((weak)) void SetBetToMaximum(std::int32_t, std::int32_t) {}
__attribute__((weak)) void LayFullOdds(std::int32_t) {}
__attribute__((weak)) void TakeFullOdds(std::int32_t) {}
__attribute__((weak)) void KeyInBet(BetEntryBox&) {}
__attribute__((weak)) void MoveBet(std::int32_t, std::int32_t, std::int32_t) {}
__attribute__((weak)) void ReapplyBets(std::int32_t) {}
__attribute__((weak)) void RemoveBetAt(std::int32_t, std::int32_t) {}
__attribute__((weak)) void SetBetWorkingState(std::int32_t, std::int32_t) {}
__attribute__((weak)) void SetComeOutWorkingDefault(std::int32_t) {}
__attribute__((weak)) void CallBetOnOff(std::int32_t, std::int32_t, std::int32_t) {}
__attribute__((weak)) void ConvertPlaceBuy(std::int32_t, std::int32_t, std::int16_t) {}
__attribute__((weak)) void HandleWinningBet(std::int32_t) {}
__attribute__((weak)) void AskStopHyperDrive() {}
__attribute__((weak)) void AskStopAutoRoll() {}
__attribute__((weak)) void AskStopAutoBetting() {}
__attribute__((weak)) void AskAutoStop() {}
__attribute__((weak)) void AskAutoRollDelay() {}
__attribute__((weak)) double RoundToChipUnit(double a) { return a; }
__attribute__((weak)) double RoundToMultiple(double v, double, double) { return v; }

}  // namespace marlowen
