// What the Auto-Play window shows and stores, without the window: the comparison of the
// selected seats, the stores with their follow-ups, the player list by role and the texts.
#include "autoplay/window.h"

#include "autoplay/state.h"
#include "bets/bets_fixture.h"
#include "game/bet_kinds.h"
#include "online/messages.h"
#include "ui/language.h"

namespace marlowen::testing {
namespace {

class AutoPlayWindowData : public BetsTest {
  protected:
    // The base class sets the table up first and the extra players are added to it. PlayerCount is
    // kept apart from the names, so it is raised by hand. AutoPlaySeats holds one bit for each
    // seat, with seat n at bit n: seat 1 alone is 1 << 1, or 2.
    void SetUp() override {
        BetsTest::SetUp();
        PlayerName[5] = "Bob";
        PlayerName[6] = "Cy";
        PlayerCount = 4;
        AutoPlaySeats = 1 << 1;
    }
};

TEST_F(AutoPlayWindowData, TheFirstSeatIsShownAndEveryDifferenceMarked) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> seats;
        // Plain function pointers accept only lambdas without captures, so every case has to work
        // through the global table state and the view it is handed.
        void (*arrange)();
        void (*check)(const AutoPlayView&);
    };
    // clang-format off
    const Case cases[] = {
        {"one seat", {2}, [] { WinningBetHandling[2] = 4; LayBias[2] = 2; },
         [](const AutoPlayView& v) {
             // The reference is the seat whose values are shown, the first of the list.
             EXPECT_EQ(v.reference, 2);
             EXPECT_FALSE(v.winning.mixed); EXPECT_EQ(v.winning.value, 4);
             EXPECT_FALSE(v.biases[0].mixed); EXPECT_EQ(v.biases[0].value, 2);
             EXPECT_FALSE(v.come_out_mixed);
         }},
        {"agreeing seats", {1, 2}, [] {},
         [](const AutoPlayView& v) {
             for (const auto& f : v.flags) EXPECT_FALSE(f.mixed);
             EXPECT_FALSE(v.winning.mixed); EXPECT_FALSE(v.losing.mixed);
             EXPECT_FALSE(v.amounts[0].mixed); EXPECT_FALSE(v.come_out_mixed);
         }},
        {"a differing lay bias", {1, 2}, [] { LayBias[2] = 1; },
         [](const AutoPlayView& v) {
             EXPECT_TRUE(v.biases[0].mixed); EXPECT_FALSE(v.biases[1].mixed);
             EXPECT_FALSE(v.winning.mixed);
         }},
        {"winning choices 3, 3 and 5", {1, 2, 5},
         [] { WinningBetHandling[1] = 3; WinningBetHandling[2] = 3; WinningBetHandling[5] = 5; },
         [](const AutoPlayView& v) {
             EXPECT_TRUE(v.winning.mixed);
             // The alert marks each choice that some selected seat holds: 3, 3 and 5 mark entries
             // 3 and 5, and the repeated 3 adds nothing.
             const std::array<bool, 8> alert = {false, false, false, true, false, true, false, false};
             EXPECT_EQ(v.winning.alert, alert);
         }},
        {"differing Same Bet amounts", {1, 2},
         [] { AdjustAmount[1][4] = M(5); AdjustAmount[2][4] = M(2.5); },
         [](const AutoPlayView& v) {
             // Entry 0 of the view's amounts stands for column 4 of AdjustAmount. Seat 1 comes
             // first, so its 5 is shown and the 2.5 of seat 2 only makes the entry mixed.
             EXPECT_TRUE(v.amounts[0].mixed); EXPECT_EQ(v.amounts[0].value, M(5));
             EXPECT_FALSE(v.amounts[2].mixed);
         }},
        {"one come-out choice apart", {1, 2},
         [] { WorkOnComeOut[1][K(BetKind::Field)] = 1; WorkOnComeOut[2][K(BetKind::Field)] = 0; },
         [](const AutoPlayView& v) {
             EXPECT_TRUE(v.come_out_mixed);
             EXPECT_FALSE(v.winning.mixed);
         }},
        {"Auto-Pass apart", {2, 1}, [] { AutoPassDice[1] = true; },
         [](const AutoPlayView& v) {
             // The order of the list decides, not the seat number: with {2, 1} seat 2 is the
             // reference, so its unset flag is shown although seat 1 has it set.
             EXPECT_EQ(v.reference, 2);
             EXPECT_TRUE(v.flags[3].mixed); EXPECT_FALSE(v.flags[3].value);
         }},
        {"a selection the list does not hold", {}, [] { WinningBetHandling[0] = 6; },
         [](const AutoPlayView& v) { EXPECT_EQ(v.reference, 0); EXPECT_EQ(v.winning.value, 6); }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh table. The LayBias of 2 left on seat 2 by the first case would
        // otherwise make the agreeing seats differ. Bob's name is put back after the reset.
        ResetTable();
        PlayerName[5] = "Bob";
        c.arrange();
        // The flag says that somebody is selected, whatever the list holds. With an empty list the
        // view falls back to slot 0, which is how the last case reads its 6.
        const AutoPlayView view = FigureAutoPlayView(c.seats, true);
        EXPECT_TRUE(view.enabled);
        c.check(view);
    }
}

TEST_F(AutoPlayWindowData, NoSelectionShowsNothing) {
    // The flag wins over the list: seat 1 is passed, but the view is disabled. Its come-out
    // entries are then empty, so a caller must look at enabled before indexing them.
    const AutoPlayView view = FigureAutoPlayView({1}, false);
    EXPECT_FALSE(view.enabled);
    EXPECT_TRUE(view.come_out_yes.empty());
}

TEST_F(AutoPlayWindowData, TheComeOutListLeavesOutThePointAndLineBets) {
    const auto& kinds = ComeOutListKinds();
    ASSERT_EQ(kinds.size(), 69U);
    EXPECT_EQ(kinds.front(), K(BetKind::Lay4));
    EXPECT_EQ(kinds.back(), 87);
    // Three runs of six kinds are left out of 1 to 87, which gives the count above: 87 - 18 = 69.
    for (std::int32_t k : kinds) {
        EXPECT_FALSE(k >= 7 && k <= 12) << k;
        EXPECT_FALSE(k >= 19 && k <= 24) << k;
        EXPECT_FALSE(k >= 43 && k <= 48) << k;
    }
}

TEST_F(AutoPlayWindowData, TheLabelCountsTheSelection) {
    struct Case {
        std::int32_t seated, selected;
        const char* text;
        bool list;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, "No players present", false}, {5, 0, "No players selected", true},
        {5, 1, "1 player selected", true},   {5, 3, "3 players selected", true},
        {5, 5, "All players selected", true}, {1, 1, "1 player selected", true},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The number seated is read from the global, while the number selected is passed in. The
        // singular text goes before "All": 5 of 5 gives "All players selected", but 1 of 1 gives
        // "1 player selected". With nobody seated the list is hidden as well.
        PlayerCount = c.seated;
        const SelectedPlayersLabel label = SelectedPlayersLabelFor(c.selected);
        EXPECT_EQ(label.text, c.text);
        EXPECT_EQ(label.list_visible, c.list);
    }
}

TEST_F(AutoPlayWindowData, ThePlayerListFollowsTheTablesRole) {
    PlayerName[1] = "";
    PlayerName[5] = "";
    PlayerName[6] = "";
    PlayerName[2] = "Ann";
    PlayerName[5] = "Bob";
    // With no online role set here, the named seats are listed in ascending order.
    EXPECT_EQ(AutoPlayListSeats(), (std::vector<std::int32_t>{2, 5}));
    // In role 3 the list is the own seat alone, and it needs no name: seat 4 has none here. An own
    // seat of 0 leaves the list empty.
    OnlineRole = 3;
    OwnSeat = 4;
    EXPECT_EQ(AutoPlayListSeats(), (std::vector<std::int32_t>{4}));
    OwnSeat = 0;
    EXPECT_TRUE(AutoPlayListSeats().empty());
    // In role 1 a name is not enough. Seats 1, 3 and 6 are named, but 1 and 6 have sockets 7 and 9
    // and drop out, while seat 3 with -1 stays.
    OnlineRole = 1;
    PlayerName[2] = PlayerName[5] = "";
    PlayerName[1] = PlayerName[3] = PlayerName[6] = "P";
    OnlineClients[1].Socket = 7;
    OnlineClients[3].Socket = -1;
    OnlineClients[6].Socket = 9;
    EXPECT_EQ(AutoPlayListSeats(), (std::vector<std::int32_t>{3}));
}

TEST_F(AutoPlayWindowData, AutoDownTakesThePlaceBetsOnComeNumbersAndThePoint) {
    // A Come bet already travelled to the 6.
    Bets[1][K(BetKind::Come6)] = M(10);
    // The Come bet was written straight into Bets, so the total on the table is raised by hand to
    // match.
    TotalOnTable[1] += M(10);
    Put(1, BetKind::Place5, 10);
    Put(1, BetKind::Place6, 12);
    Put(1, BetKind::Place8, 12);
    Put(1, BetKind::PassLine, 10);
    PointNumber = 8;
    // Storing the flag also acts on the table at once. Place 6 goes because a Come bet stands on
    // the 6, Place 8 because 8 is the point, and Place 5 stays because neither applies.
    StoreAutoPlayFlag(AutoPlayFlag::DownPlaceBets, {1}, true);
    EXPECT_TRUE(AutoDownPlaceBets[1]);
    EXPECT_EQ(Bets[1][K(BetKind::Place5)], M(10));
    EXPECT_TRUE(Bets[1][K(BetKind::Place6)].IsZero());
    EXPECT_TRUE(Bets[1][K(BetKind::Place8)].IsZero());
    // Unticking stores and takes nothing down.
    Put(1, BetKind::Place6, 12);
    // Makes sure the bet is really back, so that the last check tells about the unticking and not
    // about a bet that was never placed.
    ASSERT_EQ(Bets[1][K(BetKind::Place6)], M(12));
    StoreAutoPlayFlag(AutoPlayFlag::DownPlaceBets, {1}, false);
    EXPECT_FALSE(AutoDownPlaceBets[1]);
    EXPECT_EQ(Bets[1][K(BetKind::Place6)], M(12));
}

TEST_F(AutoPlayWindowData, StoresReachEverySelectedSeatAndNoOther) {
    StoreAutoPlayChoice(AutoPlayGroup::Winning, {1, 2}, 5);
    EXPECT_EQ(WinningBetHandling[1], 5);
    EXPECT_EQ(WinningBetHandling[2], 5);
    EXPECT_EQ(WinningBetHandling[5], 1);
    // The result tells whether any seat changed: the first store returns true and the same store
    // again returns false.
    EXPECT_TRUE(StoreAutoPlayBias(AutoPlayBias::Dont, {1, 2}, 2));
    EXPECT_FALSE(StoreAutoPlayBias(AutoPlayBias::Dont, {1, 2}, 2));
    // The index passed is the column plus 5: 10 reaches column 5, 9 reaches column 4 and 12
    // reaches column 7.
    StoreAdjustOperator(10, {2}, 3);
    StoreAdjustUnits(9, {2}, Money::Units(1));
    StoreAdjustAmount(12, {2}, M(7.25));
    EXPECT_EQ(AdjustOperator[2][5], 3);
    EXPECT_EQ(AdjustUnits[2][4], Money::Units(1));
    EXPECT_EQ(AdjustAmount[2][7], M(7.25));
    EXPECT_EQ(AdjustAmount[1][7], Money());
    // The settle dialog's columns 0..3 are never written.
    StoreAdjustAmount(8, {2}, M(1));
    // Index 11 would be column 6, which has an amount but takes no operator, so the store is
    // ignored.
    StoreAdjustOperator(11, {2}, 1);
    EXPECT_EQ(AdjustAmount[2][3], Money());
    EXPECT_EQ(AdjustOperator[2][6], 0);
    // The cycles of the two buttons.
    EXPECT_EQ(NextOperatorCode(3), 0);
    // The operator codes go round from 0 to 3 and back to 0; the units code goes from 1 back to 0.
    EXPECT_EQ(NextOperatorCode(0), 1);
    EXPECT_EQ(NextUnitsCode(1), 0);
    EXPECT_STREQ(OperatorCaption(2), "x");
    // A code past the last operator gives a null pointer, so the result must be tested before it
    // is made into a string.
    EXPECT_EQ(OperatorCaption(4), nullptr);
}

TEST_F(AutoPlayWindowData, AnAmountTextIsTakenOnlyWhenMoneyHoldsIt) {
    struct Case {
        const char* text;
        bool taken;
        double amount;
    };
    // clang-format off
    const Case cases[] = {
        {"", true, 0}, {"abc", true, 0}, {"2.5", true, 2.5}, {"12.34xyz", true, 12.34},
        {"99999999999999.99", true, 99999999999999.99}, {"1e300", false, 0}, {"9e18", false, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Starts at -1, which no case yields, to show that a refused text leaves the caller's
        // amount untouched.
        Money m = M(-1);
        EXPECT_EQ(AdjustAmountFromText(c.text, m), c.taken) << c.text;
        if (c.taken) {
            EXPECT_EQ(m, M(c.amount)) << c.text;
        } else {
            EXPECT_EQ(m, M(-1)) << c.text;
        }
    }
}

TEST_F(AutoPlayWindowData, TheComeOutChoicesAndTheirDoubleClick) {
    const std::int32_t field = K(BetKind::Field), hard6 = K(BetKind::Hard6);
    WorkOnComeOut[0][field] = 0;
    WorkOnComeOut[1][field] = 1;
    WorkOnComeOut[2][field] = 0;
    WorkOnComeOut[1][hard6] = 0;
    WorkOnComeOut[2][hard6] = 1;
    // Decided by the first seat: Field off and Hard 6 on, for both.
    ToggleComeOutChoice(1, {1, 2}, {field, hard6});
    // Seat 1's choices are flipped and the result is written to both seats: its Field goes from 1
    // to 0 and its Hard 6 from 0 to 1. Flipping each seat by itself would only swap the two and
    // leave them apart.
    EXPECT_EQ(WorkOnComeOut[1][field], 0);
    EXPECT_EQ(WorkOnComeOut[2][field], 0);
    EXPECT_EQ(WorkOnComeOut[1][hard6], 1);
    EXPECT_EQ(WorkOnComeOut[2][hard6], 1);
    StoreComeOutChoice(ComeOutChoice::Yes, {2}, {field});
    EXPECT_EQ(WorkOnComeOut[2][field], 1);
    // Default brings seat 2 from 1 back to 0, the value given to slot 0 at the top of the test.
    StoreComeOutChoice(ComeOutChoice::Default, {1, 2}, {field});
    EXPECT_EQ(WorkOnComeOut[1][field], 0);
    EXPECT_EQ(WorkOnComeOut[2][field], 0);
    // Only a stored 1 reads as yes.
    WorkOnComeOut[1][field] = 2;
    // The come-out entries run parallel to ComeOutListKinds, so the position of Field in that list
    // is also its index in the view.
    EXPECT_FALSE(FigureAutoPlayView({1}, true).come_out_yes[static_cast<std::size_t>(
        std::find(ComeOutListKinds().begin(), ComeOutListKinds().end(), field) -
        ComeOutListKinds().begin())]);
}

TEST_F(AutoPlayWindowData, TheMessagesToThePeers) {
    AutoPassDice[3] = true;
    // The seat is followed directly by the flag, written as -1 for true and 0 for false: "3-1" is
    // seat 3 on and "40" is seat 4 off.
    EXPECT_EQ(AutoPassMessage(3), Msg(OnlineMsg::AutoPassDice, "3-1"));
    EXPECT_EQ(AutoPassMessage(4), Msg(OnlineMsg::AutoPassDice, "40"));
    // Only the first and the last kind sent are set, so a string shifted by one place would fail
    // the checks on both ends.
    for (int k = 1; k < kKindSlots; ++k) WorkOnComeOut[2][k] = k == 1 || k == 87 ? 1 : 0;
    WorkOnComeOut[2][K(BetKind::AllSmall)] = 1;  // beyond the 87 kinds sent
    const std::string msg = WorkComeOutMessage(2);
    // Four characters of message code, the seat digit, a tab, 87 choices and a closing tab make
    // 94. Kind k stands at index 5 + k, so kind 1 is at 6 and kind 87 at 92.
    ASSERT_EQ(msg.size(), 4U + 1 + 1 + 87 + 1);
    EXPECT_EQ(msg.substr(0, 6), Msg(OnlineMsg::ConfigComeOutWorking, "2\t"));
    EXPECT_EQ(msg[6], '1');
    EXPECT_EQ(msg[6 + 86], '1');
    EXPECT_EQ(msg.substr(7, 85), std::string(85, '0'));
    EXPECT_EQ(msg.back(), '\t');
    // Starts at a value that neither role gives, so the checks show that the call wrote the
    // socket.
    std::int32_t socket = 5;
    OnlineRole = 0;
    EXPECT_FALSE(AutoPlaySendSocket(socket));
    OnlineRole = 1;
    EXPECT_TRUE(AutoPlaySendSocket(socket));
    EXPECT_EQ(socket, -1);
    OnlineRole = 3;
    EXPECT_TRUE(AutoPlaySendSocket(socket));
    EXPECT_EQ(socket, 0);
}

TEST_F(AutoPlayWindowData, CaptionsByLanguage) {
    AutoPlayCaptions c;
    // The same object is filled again for each language, so each call has to replace the captions
    // left by the one before.
    ASSERT_TRUE(AutoPlayCaptionsFor(4, c));
    EXPECT_EQ(c.flags[3], "Zarlari otomatik olarak geçir");
    EXPECT_EQ(c.help, "Yardim");
    EXPECT_EQ(c.no, "&" + LanguageText(4, 34));
    ASSERT_TRUE(AutoPlayCaptionsFor(2, c));
    // Language 2 keeps this caption in English while Yes and No are German.
    EXPECT_EQ(c.flags[0], "&Take Full Odds");
    EXPECT_EQ(c.yes, "&Ja");
    EXPECT_EQ(c.no, "&Nein");
    ASSERT_TRUE(AutoPlayCaptionsFor(3, c));
    EXPECT_EQ(c.title, "Jeu Automatique");
    // The leading space belongs to the caption and must not be trimmed.
    EXPECT_EQ(c.losing[1].front(), ' ');
    ASSERT_TRUE(AutoPlayCaptionsFor(0, c));
    EXPECT_EQ(c.win_header, "Handle Winning &Bets");
    EXPECT_EQ(c.yes, "&Yes");
    // An unknown language is reported by the result, so callers must test it before using the
    // captions.
    EXPECT_FALSE(AutoPlayCaptionsFor(6, c));
    // The entry text takes its language from the global, unlike the captions above, which are
    // given a number.
    UiLanguage = 2;
    EXPECT_EQ(ComeOutEntryText(K(BetKind::Field), true), BetName[K(BetKind::Field)] + " - Ja");
}

}  // namespace
}  // namespace marlowen::testing
