#pragma once
// A table in its default state for the bets tests: checks 1, 5, 25, 100, 500, the
// default payoffs and limits, vig 5% charged up front, no point, two seated players
// with 1,000 each. Automatic adjustment is OFF unless a test says otherwise (a newly
// seated player has it on, mode 2, place bias "increase").
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <type_traits>

#include "autobet/runtime/state.h"
#include "autoplay/state.h"
#include "bets/change.h"
#include "bets/odds.h"
#include "bets/payoff.h"
#include "bets/settle_dialog.h"
#include "bets/state.h"
#include "bets/working.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/events_log.h"
#include "game/state.h"
#include "online/state.h"
#include "stats/bets/state.h"
#include "stats/rolls/state.h"
#include "support/bet_kinds.h"
#include "support/house_rules.h"
#include "support/test_support.h"
#include "table/window/table_state.h"
#include "ui/message.h"

namespace marlowen {
inline void PrintTo(const Money& m, std::ostream* os) {
    *os << m.ToDouble();
}
}  // namespace marlowen

namespace marlowen::testing {

inline Money M(double v) {
    return *Money::FromDouble(v);
}

template <typename T, std::size_t N>
void Zero(T (&a)[N]) {
    for (auto& x : a) {
        if constexpr (std::is_array_v<T>)
            Zero(x);
        else
            x = T{};
    }
}

class BetsTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetTable(); }

    static void ResetTable() {
        FillBetNames();
        const double checks[] = {0, 1, 5, 25, 100, 500};
        for (int i = 0; i < 6; ++i) CheckValue[i] = M(checks[i]);
        PointNumber = 0;
        RollPoint = 0;
        DiceTotal = 0;
        Die1 = Die2 = 0;
        Zero(Bets);
        Zero(BetsAtRoll);
        Zero(EstablishedAmount);
        Zero(LayVigHeld);
        Zero(BuyVigHeld);
        Zero(ComeTravelAmount);
        Zero(TotalOnTable);
        Zero(Bankroll);
        Zero(BetTrend);
        Zero(BetDecidedStats);
        Zero(BetWonStats);
        Zero(BetLostStats);
        Zero(ComeTravelHandle);
        Zero(RollStats);
        Zero(RepeaterCount);
        Zero(AdjustAmount);
        Zero(AdjustUnits);
        Zero(AdjustOperator);
        Zero(SettleWinChoice);
        Zero(SettleLossChoice);
        for (int s = 0; s < kPlayers; ++s) AllowNegativeBankroll[s] = false;
        SetTestHouseRules();
        for (int s = 0; s < kSeats; ++s) {
            PlayerName[s] = "";
            for (int k = 0; k < kKindSlots; ++k) {
                WorkOnComeOut[s][k] = WorkOnComeOut[0][k];
                BetWorkingState[s][k] = WorkOnComeOut[0][k];
            }
            AutoAdjustMode[s] = 0;
            LayBias[s] = PlaceBias[s] = DoBias[s] = DontBias[s] = 0;
            AutoTakeFullOdds[s] = AutoLayFullOdds[s] = AutoDownPlaceBets[s] = false;
            WinningBetHandling[s] = 1;
            LosingBetHandling[s] = 1;
        }
        PlayerName[0] = "House";
        PlayerName[1] = "Joe";
        PlayerName[2] = "Ann";
        Bankroll[1] = Bankroll[2] = M(1000);
        CurrentPlayer = 1;
        NotifyFlags = 0x1F;
        HyperDrive = AutoRoll = false;
        AutoBetRunning = false;
        MovingComeBet = false;
        OnlineRole = 0;
        OnlineState = 0;
        OwnSeat = 0;
        ChipDropCount = 0;
        AutoArrangeChecks = true;
        ChipSelection = 1;
        TableClickMode = 0;
        DraggedBetAmount = Money();
        TableEntryBox = BetEntryBox{};
        SettlePressBlocked = false;
        SettleBetKind = 0;
        SettleAmount = RawPayoff = Money();
        EventsLogOn = false;
        LogBetsWon = LogBetsLost = false;
        LogSectionHeader.clear();
        EventsLogLine.clear();
        MsgText.clear();
        SetSettleDecider(nullptr);
        ResetSettleDialog();
    }

    // Puts an amount straight on the table as the rules would have accepted it.
    static void Put(int seat, BetKind kind, double amount) { Put(seat, K(kind), amount); }
    static void Put(int seat, int slot, double amount) {
        PendingAmount = M(amount);
        const std::int32_t flags = NotifyFlags;
        NotifyFlags = 0;
        ChangeBetForTest(seat, slot);
        NotifyFlags = flags;
    }
    static void ChangeBetForTest(int seat, int kind) { ChangeBet(seat, kind); }

    // Every box shown answers OK; returns how many.
    static std::size_t BoxesShown() { return Boxes().Shown().size(); }
};

}  // namespace marlowen::testing
