/*
 * Holds the storage of the betting state that the rest of the program reads and writes directly
 * through the extern declarations. The variables have static storage, so plain numbers and flags
 * without an initialiser start at zero or false. ResetBetsState clears the seat choices, the
 * payoff tables and the results of the last bet change and settlement.
 */
#include "bets/state.h"

#include "base/zero_fill.h"
#include "bets/settle.h"

namespace marlowen {

std::int32_t SettleWinChoice[kSeats];
std::int32_t SettleLossChoice[kSeats];
std::int32_t AdjustOperator[kSeats][8];
Money AdjustAmount[kSeats][8];
Money AdjustUnits[kSeats][8];

PayoffRow Payoff[kKindSlots];
// One row more than the highest combination, so 1 to 21 index it directly without subtracting 1.
PayoffRow FieldPayoff[22];
PayoffRow SevenPoint7Payoff[3];
PayoffRow MidwayPayoff[6];
PayoffRow HotRollerPayoff[8];
PayoffRow SharpShooterPayoff[12];
PayoffRow RideTheLinePayoff[13];
PayoffRow FirePayoff[7];

Money MinPlacardBet;
Money MinPlacardPropBet;
Money MaxPlacardBet;
Money MaxPropBetPayoff;
Money MaxOddsBet;
Money OddsAllowed410;
Money OddsAllowed59;
Money OddsAllowed68;
std::int32_t OddsMethod;
Money OddsMultiple;
bool AllowPutBets;
bool AllowPennyPayoffs = false;

// A fraction, not a percent: the Bets page multiplies it by 100 for its box, so 0.05 shows as 5.
Money BuyVigRate;  // 0.05
Money LayVigRate;
bool ChargeAllBuyBets;
bool ChargeAllLayBets;
std::int32_t BuyVigRounding = 0;
std::int32_t LayVigRounding = 0;

Money AppliedAmount;
Money MinAllowedAmount;
Money MaxAllowedAmount;
Money BuyVigAmount;
Money LayVigAmount;
bool MovingComeBet = false;

std::int32_t SettleBetKind = 0;
Money SettleAmount;
Money RawPayoff;
bool SettlePressBlocked = false;
Money BetUnit;

// About 300 KB (15001 rows of five 4-byte numbers), too large to be a comfortable local variable.
std::int32_t ChipDropLog[kChipDropRows][5];
std::int32_t ChipDropCount;
bool AutoArrangeChecks;

bool ReturnAbandonedBets;
bool HopBetsAsDice;

// Everything above back to its value at start-up.
void ResetBetsState() {
    // The refusal is kept by the settle code, so it is cleared through that code's own function.
    ClearSettleRefusal();
    ZeroFill(SettleWinChoice);
    ZeroFill(SettleLossChoice);
    ZeroFill(AdjustOperator);
    ZeroFill(AdjustAmount);
    ZeroFill(AdjustUnits);
    ZeroFill(Payoff);
    ZeroFill(FieldPayoff);
    ZeroFill(SevenPoint7Payoff);
    ZeroFill(MidwayPayoff);
    ZeroFill(HotRollerPayoff);
    ZeroFill(SharpShooterPayoff);
    ZeroFill(RideTheLinePayoff);
    ZeroFill(FirePayoff);
    ZeroFill(OddsMultiple);
    AllowPennyPayoffs = false;
    BuyVigRounding = 0;
    LayVigRounding = 0;
    ZeroFill(AppliedAmount);
    ZeroFill(MinAllowedAmount);
    ZeroFill(MaxAllowedAmount);
    ZeroFill(BuyVigAmount);
    ZeroFill(LayVigAmount);
    MovingComeBet = false;
    SettleBetKind = 0;
    ZeroFill(SettleAmount);
    ZeroFill(RawPayoff);
    SettlePressBlocked = false;
    ZeroFill(BetUnit);
    ZeroFill(ChipDropLog);
}

}  // namespace marlowen
