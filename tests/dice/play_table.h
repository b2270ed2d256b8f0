#pragma once
// A playing table for whole rolls: the house rules and payoffs, players seated with a
// bankroll, every seat taking its winnings and keeping its bets up by itself, and the
// roll history and events log pointed where the caller says. Shared by the roll
// engine's tests and the Hyper-Drive benchmark.
#include <iterator>
#include <random>
#include <string>

#include "autobet/runtime/state.h"
#include "autoplay/state.h"
#include "base/zero_fill.h"
#include "bets/change.h"
#include "bets/odds.h"
#include "bets/operations.h"
#include "bets/payoff.h"
#include "bets/settle_dialog.h"
#include "bets/state.h"
#include "bets/working.h"
#include "dice/rng.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/events_log.h"
#include "game/model.h"
#include "game/state.h"
#include "odds/state.h"
#include "online/state.h"
#include "stats/bankroll/state.h"
#include "stats/bets/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"
#include "support/house_rules.h"
#include "ui/message.h"

namespace marlowen::play {

inline Money Units(double v) {
    return *Money::FromDouble(v);
}

// The house table with nobody seated: the model as at start-up, the house rules,
// every seat taking its winnings; `app_path` is the folder of the generator libraries.
inline void HouseTable(const std::string& app_path) {
    AppPath = app_path;  // first: the defaults' paths lead into it
    ResetGameModel();
    UnloadRngLibraries();
    FillBetNames();
    const double checks[] = {0, 1, 5, 25, 100, 500};
    for (int i = 0; i < 6; ++i) CheckValue[i] = Units(checks[i]);
    marlowen::testing::SetTestHouseRules();
    for (int s = 0; s < kSeats; ++s) {
        for (int k = 0; k < kKindSlots; ++k) {
            WorkOnComeOut[s][k] = WorkOnComeOut[0][k];
            BetWorkingState[s][k] = WorkOnComeOut[0][k];
        }
        WinningBetHandling[s] = 1;  // take the bet and winnings
        LosingBetHandling[s] = 1;
    }
    PlayerName[0] = "House";
    NotifyFlags = 0;
    AutoRollDelay = Money();
    SetDefaultDiceProbabilities();
    SetSettleDecider(nullptr);
    ResetSettleDialog();
}

// Seats a player; the first seated takes the dice.
inline void SeatPlayer(int seat, const std::string& name, Money bankroll) {
    PlayerName[seat] = name;
    for (int period = 0; period < kStatPeriods; ++period) Bankroll[Scope(period, seat)] = bankroll;
    BeginBankroll[seat] = BeginBankroll[Scope(kCurrentSession, seat)] =
        BeginBankroll[Scope(kAllSessions, seat)] = bankroll;
    HighBankroll[seat] = HighBankroll[Scope(kCurrentSession, seat)] =
        HighBankroll[Scope(kAllSessions, seat)] = bankroll;
    LowBankroll[seat] = LowBankroll[Scope(kCurrentSession, seat)] =
        LowBankroll[Scope(kAllSessions, seat)] = bankroll;
    Invested[seat] = bankroll;
    PrevBankroll[seat] = bankroll;
    ++PlayerCount;
    if (Shooter == 0) Shooter = HandShooter = seat;
}

// A bet as a click would make it: the change through ChangeBet.
inline Money Bet(int seat, BetKind kind, Money amount) {
    PendingAmount = amount;
    ChangeBet(seat, K(kind));
    return AppliedAmount;
}

// Raises (or lowers) a bet to `amount` if it is not already there.
inline void KeepBet(int seat, BetKind kind, Money amount) {
    const Money now = Bets[seat][K(kind)];
    if (now != amount) Bet(seat, kind, amount - now);
}

// Every seat's money: bankroll (bets on the table included).
inline Money TableMoney() {
    Money sum;
    for (int s = 1; s <= 8; ++s) sum += Bankroll[s];
    return sum;
}

// The betting of the Hyper-Drive workloads, made between rolls as a player's clicks
// would make them. Line: Pass Line 10 with 2x odds. Full: the line bets, Place 6 and
// Place 8 at 12, Field 5 every roll, Come 10 every roll while a point is on.
enum class Workload { kLine, kFull };

inline void MakeWorkloadBets(int seat, Workload workload) {
    constexpr Money k5 = Money::Units(5), k10 = Money::Units(10), k12 = Money::Units(12),
                    k20 = Money::Units(20);
    if (PointNumber == 0) {
        KeepBet(seat, BetKind::PassLine, k10);
    } else if (Bets[seat][K(BetKind::PassLine)] > Money()) {
        KeepBet(seat, BetKind::PassLineOdds, k20);
    }
    if (workload == Workload::kLine) return;
    KeepBet(seat, BetKind::Place6, k12);
    KeepBet(seat, BetKind::Place8, k12);
    KeepBet(seat, BetKind::Field, k5);
    if (PointNumber != 0) KeepBet(seat, BetKind::Come, k10);
}

// A few random changes to a seat's bets, as clicks make them: any bet kind or checkstack
// raised, lowered or taken down, bets removed and moved, called on and off, Place and Buy
// converted.
inline void RandomBetChanges(int seat, std::mt19937& rng, int changes) {
    const double amounts[] = {1, 5, 10, 25, -5, -10, -1000};
    for (int n = 0; n < changes; ++n) {
        const int kind = static_cast<int>(rng() % kBetKinds) + 1;
        const int other = static_cast<int>(rng() % kBetKinds) + 1;
        switch (rng() % 8) {
            case 0:
                PendingAmount = Units(amounts[rng() % 4]);
                ChangeBet(seat, CheckStackSlot(1 + static_cast<int>(rng() % 5)));
                break;
            case 1:
                RemoveBetAt(seat, kind);
                break;
            case 2:
                MoveBet(seat, kind, other);
                break;
            case 3:
                CallBetOnOff(seat, kind, rng() % 2 != 0 ? kCallOn : kCallOff);
                break;
            case 4:
                ConvertPlaceBuy(seat, kind, static_cast<std::int16_t>(rng() % 2 * 2));
                break;
            default:
                PendingAmount = Units(amounts[rng() % std::size(amounts)]);
                ChangeBet(seat, kind);
                break;
        }
    }
}

// The Field pays 2 to 1 on 2 and on 12.
inline void FieldPaysDoubleOnTwoAndTwelve() {
    for (int c : {1, 21}) {
        FieldPayoff[c][1] = Units(2);
        FieldPayoff[c][3] = Units(1);
    }
}

}  // namespace marlowen::play
