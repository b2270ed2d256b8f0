// Bet operations: placing with the chip log, full odds, key-in, moving Come bets,
// re-applying and removing. Automatic adjustment off unless a case says.
#include "bets/operations.h"

#include <algorithm>
#include <vector>

#include "bets_fixture.h"
#include "game/events_log.h"
#include "table/draw/bet_drawing.h"

namespace marlowen::testing {
namespace {

using Operations = BetsTest;

TEST_F(Operations, HandDroppedChipsAreLoggedOnlyWhereChecksAreNotArranged) {
    AutoArrangeChecks = false;
    ChipSelection = 2;  // the 5 check
    PendingAmount = M(5);
    PlaceBet(1, K(BetKind::Field), 400, 300);
    ASSERT_EQ(ChipDropCount, 1);
    const std::int32_t expected[5] = {1, 49, 2, 400, 300};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(ChipDropLog[1][c], expected[c]);
    EXPECT_TRUE(GameChanged);
    // Place bets are always drawn arranged: stacked at their spot (a 5 and a 1), not
    // dropped where the click was.
    PendingAmount = M(6);
    PlaceBet(1, K(BetKind::Place6), 100, 100);
    EXPECT_EQ(Bets[1][K(BetKind::Place6)], M(6));
    ASSERT_EQ(ChipDropCount, 3);
    std::vector<std::int32_t> pictures;
    for (int r = 1; r <= ChipDropCount; ++r)
        if (ChipDropLog[r][1] == K(BetKind::Place6)) {
            pictures.push_back(ChipDropLog[r][2]);
            EXPECT_NE(ChipDropLog[r][3], 100);
        }
    EXPECT_EQ(pictures, (std::vector<std::int32_t>{2, 1}));
}

TEST_F(Operations, TheLogFillsUpAndCompacts) {
    AutoArrangeChecks = false;
    std::fill(&ChipDropLog[0][0], &ChipDropLog[0][0] + kChipDropRows * 5, 0);
    ChipDropCount = kChipDropFullAt;
    PendingAmount = M(5);
    PlaceBet(1, K(BetKind::Field), 1, 1);
    EXPECT_EQ(ChipDropCount, kChipDropFullAt + 1);
    EXPECT_TRUE(AutoArrangeChecks);
    PendingAmount = M(5);
    PlaceBet(1, K(BetKind::Field), 1, 1);
    // Arranged now: the Field's 10 is re-stacked as two 5s and the log is compacted.
    EXPECT_EQ(ChipDropCount, 2);
    // A full log never writes past its last row.
    ChipDropCount = kChipDropRows - 1;
    LogChipDrop(1, K(BetKind::Field), 2, 2);
    EXPECT_EQ(ChipDropCount, kChipDropRows - 1);

    ChipDropCount = 5;
    for (int r = 1; r <= 5; ++r) {
        ChipDropLog[r][0] = 1;
        ChipDropLog[r][1] = r == 2 || r == 4 ? 0 : 49;
        ChipDropLog[r][3] = r;
    }
    CompactChipDropLog();
    EXPECT_EQ(ChipDropCount, 3);
    EXPECT_EQ(ChipDropLog[1][3], 1);
    EXPECT_EQ(ChipDropLog[2][3], 3);
    EXPECT_EQ(ChipDropLog[3][3], 5);
}

TEST_F(Operations, SetBetToMaximumAndFullOdds) {
    PointNumber = 6;
    SetLineOddsPayoffs();
    // Without a Pass Line the odds come down and stay down, silently.
    Bets[1][K(BetKind::PassLineOdds)] = M(10);
    TotalOnTable[1] = M(10);
    const std::int32_t flags = NotifyFlags;
    SetBetToMaximum(1, K(BetKind::PassLineOdds));
    EXPECT_EQ(Bets[1][K(BetKind::PassLineOdds)], M(0));
    EXPECT_EQ(BoxesShown(), 0u);
    EXPECT_EQ(NotifyFlags, flags);  // the silent call puts the user's notices back
    // With a Pass Line of 10 on the 6 the maximum is 50, cut to the bankroll.
    Bets[1][K(BetKind::PassLine)] = M(10);
    EstablishedAmount[1][K(BetKind::PassLine)] = M(10);
    TotalOnTable[1] = M(10);
    SetBetToMaximum(1, K(BetKind::PassLineOdds));
    EXPECT_EQ(Bets[1][K(BetKind::PassLineOdds)], M(50));
    Bankroll[1] = M(40);
    SetBetToMaximum(1, K(BetKind::PassLineOdds));
    EXPECT_EQ(Bets[1][K(BetKind::PassLineOdds)], M(30));
    // TakeFullOdds also serves the Come numbers.
    Bankroll[1] = M(1000);
    Bets[1][K(BetKind::Come8)] = M(5);
    TotalOnTable[1] += M(5);
    TakeFullOdds(1);
    EXPECT_EQ(Bets[1][K(BetKind::PassLineOdds)], M(50));
    EXPECT_EQ(Bets[1][K(BetKind::Come8Odds)], M(25));
}

TEST_F(Operations, LineBetChangesFollowUpTheirOdds) {
    PointNumber = 6;
    SetLineOddsPayoffs();
    AllowPutBets = true;
    NotifyFlags = 0;
    Put(1, BetKind::PassLine, 10);
    EstablishedAmount[1][K(BetKind::PassLine)] = M(10);
    Put(1, BetKind::PassLineOdds, 50);
    // Raising the Pass Line (put bets allowed) with full odds raises the odds too.
    AutoTakeFullOdds[1] = true;
    PendingAmount = M(10);
    PlaceBet(1, K(BetKind::PassLine), 0, 0);
    EXPECT_EQ(Bets[1][K(BetKind::PassLineOdds)], M(100));
    // Lowering back to the contract cuts odds that no longer fit.
    AutoTakeFullOdds[1] = false;
    PendingAmount = M(-10);
    PlaceBet(1, K(BetKind::PassLine), 0, 0);
    EXPECT_EQ(Bets[1][K(BetKind::PassLine)], M(10));
    EXPECT_EQ(Bets[1][K(BetKind::PassLineOdds)], M(50));
}

TEST_F(Operations, MoveBetCarriesAComeBetToItsNumber) {
    PointNumber = 5;
    NotifyFlags = 0;
    Put(1, BetKind::Come, 10);
    Put(1, BetKind::Place6, 12);
    Put(1, BetKind::Buy6, 12);
    AutoDownPlaceBets[1] = true;
    EventsLogOn = true;
    LogBetChanges = true;
    MoveBet(1, K(BetKind::Come), K(BetKind::Come6));
    EXPECT_EQ(Bets[1][K(BetKind::Come)], M(0));
    EXPECT_EQ(Bets[1][K(BetKind::Come6)], M(10));
    EXPECT_EQ(EstablishedAmount[1][K(BetKind::Come6)], M(10));
    EXPECT_EQ(TravelAmount(1, BetKind::Come6), M(10));
    EXPECT_EQ(Bets[1][K(BetKind::Place6)], M(0));
    EXPECT_EQ(Bets[1][K(BetKind::Buy6)], M(0));
    EXPECT_EQ(TotalOnTable[1], M(10));
    EXPECT_EQ(EventsLogLine, "    Joe's Come bet moved to Come 6");
    EXPECT_FALSE(MovingComeBet);
    EXPECT_FALSE(SoundOff);
}

// A Come bet made under a lower minimum meets the table's new minimum on its number as any
// bet put there does: raised to the minimum when the bankroll pays for it, else handed
// back whole; notices shown as the player's settings ask, none in Hyper-Drive, where the
// short way and the long way agree.
TEST_F(Operations, AComeBetBelowARaisedMinimumIsRaisedOrHandedBackOnItsNumber) {
    struct Case {
        bool hyper, shortcuts;
        double bankroll;
        double on_number;    // what stands on Come 6 afterwards
        const char* notice;  // nullptr: no box
    };
    // clang-format off
    const Case cases[] = {
        {false, true,  1000, 10, "The minimum Come 6 bet is $10\rwhich will be bet."},
        {false, true,  5,    0,  "The minimum Come 6 bet is $10\r\rYou don't have enough bankroll remaining to bet the minimum on the Come 6."},
        {true,  true,  1000, 10, nullptr},
        {true,  true,  5,    0,  nullptr},
        {true,  false, 1000, 10, nullptr},
        {true,  false, 5,    0,  nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hyper) + std::to_string(c.shortcuts) +
                     std::to_string(c.bankroll));
        ResetTable();
        PointNumber = 5;
        MinPlacardBet = M(5);
        Bankroll[1] = M(c.bankroll);
        Put(1, BetKind::Come, 5);
        MinPlacardBet = M(10);
        NotifyFlags = 7;
        HyperDrive = c.hyper;
        UseChangeShortcuts(c.shortcuts);
        if (c.notice) Boxes().Expect(c.notice, MsgResultCode::Ok);
        MoveBet(1, K(BetKind::Come), K(BetKind::Come6));
        HyperDrive = false;
        UseChangeShortcuts(true);
        EXPECT_EQ(Bets[1][K(BetKind::Come)], M(0));
        EXPECT_EQ(Bets[1][K(BetKind::Come6)], M(c.on_number));
        EXPECT_EQ(TotalOnTable[1], M(c.on_number));
        EXPECT_EQ(Bankroll[1], M(c.bankroll));
        EXPECT_EQ(Boxes().Remaining(), 0u);
    }
}

TEST_F(Operations, KeyInBet) {
    NotifyFlags = 0;
    Put(1, BetKind::Field, 10);
    // Built whole: filled field by field, GCC -O2 warns falsely of an uninitialised read.
    BetEntryBox box{"49", "10"};
    MsgText = "old";
    KeyInBet(box);
    EXPECT_EQ(MsgText, "");
    EXPECT_EQ(Bets[1][K(BetKind::Field)], M(10));
    box.Text = "25";
    KeyInBet(box);
    EXPECT_EQ(Bets[1][K(BetKind::Field)], M(25));
    EXPECT_EQ(TotalOnTable[1], M(25));
    box.Text = "abc";  // not a number: the bet comes down
    KeyInBet(box);
    EXPECT_EQ(Bets[1][K(BetKind::Field)], M(0));
    EXPECT_EQ(box.Text, "0");
    // A contract bet keyed lower is restored to its contract.
    PointNumber = 6;
    Put(1, BetKind::PassLine, 10);
    EstablishedAmount[1][K(BetKind::PassLine)] = M(10);
    box.Tag = "43";
    box.Text = "5";
    KeyInBet(box);
    EXPECT_EQ(Bets[1][K(BetKind::PassLine)], M(10));
    EXPECT_EQ(box.Text, "10");
}

TEST_F(Operations, KeyInOnALockedOutClientKeepsTheBet) {
    NotifyFlags = 0;
    Put(1, BetKind::Field, 10);
    OnlineRole = 3;
    OnlineState = 5;
    OwnSeat = 1;
    BetEntryBox box{"49", "25", 0, 0, true};
    KeyInBet(box);
    EXPECT_EQ(Bets[1][K(BetKind::Field)], M(10));
    EXPECT_EQ(TotalOnTable[1], M(10));
    EXPECT_EQ(box.Text, "10");
}

TEST_F(Operations, ReapplyAndRemove) {
    NotifyFlags = 0;
    Put(1, BetKind::Place6, 25);
    Put(1, BetKind::Field, 7);
    AutoAdjustMode[1] = 1;
    ReapplyBets(1);
    EXPECT_EQ(Bets[1][K(BetKind::Place6)], M(24));  // adjusted to whole units of 6
    EXPECT_EQ(Bets[1][K(BetKind::Field)], M(7));    // one-to-one pays anything
    EXPECT_EQ(BoxesShown(), 0u);
    NotifyFlags = 0x1F;
    TableClickMode = 2;
    RemoveBetAt(1, K(BetKind::Hard8));  // nothing there: nothing at all
    EXPECT_EQ(TableClickMode, 2);
    RemoveBetAt(1, K(BetKind::Field));
    EXPECT_EQ(Bets[1][K(BetKind::Field)], M(0));
    EXPECT_EQ(TableClickMode, 0);
    // A contract bet is not taken down.
    PointNumber = 4;
    Bets[1][K(BetKind::PassLine)] = EstablishedAmount[1][K(BetKind::PassLine)] = M(10);
    TotalOnTable[1] += M(10);
    Boxes().Expect("You may not decrease or remove a Pass Line bet", 1);
    RemoveBetAt(1, K(BetKind::PassLine));
    EXPECT_EQ(Bets[1][K(BetKind::PassLine)], M(10));
}

TEST_F(Operations, ALockedOutClientPlacesNothing) {
    OnlineRole = 3;
    OnlineState = 5;
    TableClickMode = 1;
    PendingAmount = M(5);
    PlaceBet(1, K(BetKind::Field), 0, 0);
    EXPECT_EQ(Bets[1][K(BetKind::Field)], M(0));
    EXPECT_EQ(TableClickMode, 1);
}

}  // namespace
}  // namespace marlowen::testing
