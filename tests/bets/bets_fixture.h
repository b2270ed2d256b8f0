#pragma once
// A table in its default state for the bets tests: checks 1, 5, 25, 100, 500, the
// default payoffs and limits, vig 5% charged up front, no point, two seated players
// with 1,000 each. Automatic adjustment is OFF unless a test says otherwise (a newly
// seated player has it on, mode 2, place bias "increase").
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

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
#include "game/model.h"
#include "game/state.h"
#include "online/state.h"
#include "stats/bets/state.h"
#include "stats/rolls/state.h"
#include "support/bet_kinds.h"
#include "support/house_rules.h"
#include "support/money.h"
#include "support/test_support.h"
#include "table/draw/bet_drawing.h"
#include "table/window/table_state.h"
#include "ui/message.h"

namespace marlowen {
inline void PrintTo(const Money& m, std::ostream* os) {
    *os << m.ToDouble();
}
}  // namespace marlowen

namespace marlowen::testing {

class BetsTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetTable(); }

    // The model as at start-up, then this fixture's table.
    static void ResetTable() {
        ResetGameModel();
        FillBetNames();
        const double checks[] = {0, 1, 5, 25, 100, 500};
        for (int i = 0; i < 6; ++i) CheckValue[i] = M(checks[i]);
        SetTestHouseRules();
        for (int s = 0; s < kSeats; ++s) {
            for (int k = 0; k < kKindSlots; ++k) {
                WorkOnComeOut[s][k] = WorkOnComeOut[0][k];
                BetWorkingState[s][k] = WorkOnComeOut[0][k];
            }
            WinningBetHandling[s] = 1;
            LosingBetHandling[s] = 1;
        }
        PlayerName[0] = "House";
        PlayerName[1] = "Joe";
        PlayerName[2] = "Ann";
        Bankroll[1] = Bankroll[2] = M(1000);
        CurrentPlayer = 1;
        LogBetsWon = LogBetsLost = false;
        // The table window's state still lives in its stand-ins, outside the model.
        ChipSelection = 1;
        TableClickMode = 0;
        DraggedBetAmount = Money();
        TableEntryBox = BetEntryBox{};
        ArrangeChecksNow = false;
        DisplayBetAmounts = false;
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
