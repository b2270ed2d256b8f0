#pragma once
// State of the bets subsystem: the manual settle choices of each seat.
#include <cstdint>
#include <string>

#include "base/constants.h"
#include "base/money.h"

namespace marlowen {

extern std::int32_t SettleWinChoice[kSeats];
extern std::int32_t SettleLossChoice[kSeats];
extern std::int32_t AdjustOperator[kSeats][8];
extern Money AdjustAmount[kSeats][8];
extern Money AdjustUnits[kSeats][8];

// --- payoff tables. A row is four amounts: [0] the payoff unit of the bet kind, [1] the
// amount won X, [2] the form flag (non-zero "X to Y", 0 "X+Y for Y"), [3] the stake Y.
// A negative X means the stake is lost.
using PayoffRow = Money[4];
extern PayoffRow Payoff[kKindSlots];      // by bet kind 1..107; row 0 the last payoff used
extern PayoffRow FieldPayoff[22];         // by dice combination 1..21
extern PayoffRow SevenPoint7Payoff[3];    // 1 first stage, 2 second stage
extern PayoffRow MidwayPayoff[6];         // 1 hard 6, 2 easy 6, 3 seven, 4 easy 8, 5 hard 8
extern PayoffRow HotRollerPayoff[8];      // HotRollerPoints + 1
extern PayoffRow SharpShooterPayoff[12];  // ShooterPoints + 1, at most 11
extern PayoffRow RideTheLinePayoff[13];   // RideTheLineWins + 1, at most 12
extern PayoffRow FirePayoff[7];           // FirePoints 0..6

// --- table limits and rules
extern Money MinPlacardBet;      // table minimum
extern Money MinPlacardPropBet;  // proposition minimum (C and E and every kind after it)
extern Money MaxPlacardBet;      // table maximum
extern Money MaxPropBetPayoff;   // largest payoff of a proposition bet
extern Money MaxOddsBet;         // largest odds amount
extern Money OddsAllowed410;     // odds multiples on the points 4/10, 5/9, 6/8
extern Money OddsAllowed59;
extern Money OddsAllowed68;
extern std::int32_t OddsMethod;  // 0 auto select, 1..5 (see MaxOdds)
extern Money OddsMultiple;       // the multiple the last odds limit used
extern bool AllowPutBets;
extern bool AllowPennyPayoffs;  // payoffs and vig in pennies instead of the smallest check

// --- commissions. VigRounding: 0 normal (halves down), 1 down, 2 up.
extern Money BuyVigRate;
extern Money LayVigRate;
extern bool ChargeAllBuyBets;  // vig held up front on every Buy bet (else on wins only)
extern bool ChargeAllLayBets;
extern std::int32_t BuyVigRounding;
extern std::int32_t LayVigRounding;

// --- the bet-change request and its results (PendingAmount is in ui/message.h)
extern Money AppliedAmount;     // the change ChangeBet made, 0 when refused
extern Money MinAllowedAmount;  // smallest total allowed on the bet last tested
extern Money MaxAllowedAmount;  // largest total allowed on the bet last tested
extern Money BuyVigAmount;      // result of the last BuyVig
extern Money LayVigAmount;      // result of the last LayVig
extern bool MovingComeBet;      // a Come / Don't Come bet is travelling to its number

// --- the bet being settled
extern std::int32_t SettleBetKind;
extern Money SettleAmount;       // signed result floored to the chip unit
extern Money RawPayoff;          // the same before flooring
extern bool SettlePressBlocked;  // the decided bet may only come down
extern Money BetUnit;            // its pressing unit

// --- chips dropped by hand on the layout: rows 1..ChipDropCount of
// seat, bet (0 a cleared row), denomination 1..5, x, y in table units.
inline constexpr int kChipDropRows = 15001;
inline constexpr int kChipDropFullAt = 14900;
extern std::int32_t ChipDropLog[kChipDropRows][5];
extern std::int32_t ChipDropCount;
extern bool AutoArrangeChecks;  // draw every bet as a neat stack (the log is not used)

// --- table rules of the layout
extern bool ReturnAbandonedBets;  // "Return abandoned contract bets" at a new session
extern bool HopBetsAsDice;        // hop bets labelled with dice rather than numbers

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetBetsState();

}  // namespace marlowen
