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
PayoffRow FieldPayoff[22];
PayoffRow SevenPoint7Payoff[3];
PayoffRow MidwayPayoff[6];
PayoffRow HotRollerPayoff[8];
PayoffRow SharpShooterPayoff[12];
PayoffRow RideTheLinePayoff[13];
PayoffRow FirePayoff[7];

Money MinPlacardBet = Money::Units(5);
Money MinPlacardPropBet = Money::Units(1);
Money MaxPlacardBet = Money::Units(1000);
Money MaxPropBetPayoff = Money::Units(5000);
Money MaxOddsBet = Money::Units(3000);
Money OddsAllowed410 = Money::Units(3);
Money OddsAllowed59 = Money::Units(4);
Money OddsAllowed68 = Money::Units(5);
std::int32_t OddsMethod = 0;
Money OddsMultiple;
bool AllowPutBets = false;
bool AllowPennyPayoffs = false;

Money BuyVigRate = Money::FromRaw(500);  // 0.05
Money LayVigRate = Money::FromRaw(500);
bool ChargeAllBuyBets = true;
bool ChargeAllLayBets = true;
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

std::int32_t ChipDropLog[kChipDropRows][5];
std::int32_t ChipDropCount = 0;
bool AutoArrangeChecks = true;

bool ReturnAbandonedBets = false;
bool HopBetsAsDice = true;

// Everything above back to its value at start-up.
void ResetBetsState() {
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
    MinPlacardBet = Money::Units(5);
    MinPlacardPropBet = Money::Units(1);
    MaxPlacardBet = Money::Units(1000);
    MaxPropBetPayoff = Money::Units(5000);
    MaxOddsBet = Money::Units(3000);
    OddsAllowed410 = Money::Units(3);
    OddsAllowed59 = Money::Units(4);
    OddsAllowed68 = Money::Units(5);
    OddsMethod = 0;
    ZeroFill(OddsMultiple);
    AllowPutBets = false;
    AllowPennyPayoffs = false;
    BuyVigRate = Money::FromRaw(500);
    LayVigRate = Money::FromRaw(500);
    ChargeAllBuyBets = true;
    ChargeAllLayBets = true;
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
    ChipDropCount = 0;
    AutoArrangeChecks = true;
    ReturnAbandonedBets = false;
    HopBetsAsDice = true;
}

}  // namespace marlowen
