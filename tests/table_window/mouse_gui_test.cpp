// The table's mouse against the painted hit-test map: what the pointer reads for the
// bettor, and what a press, a drag and a drop do.
#include "bets/operations.h"
#include "game/bet_kinds.h"
#include "table_window/play_fixture.h"

namespace marlowen::testing {
namespace {

using MouseTest = PlayTest;

// The spot under the pointer is not always the bet it names: the reading also depends on the bets
// that stand and on the point. Area 33 reads 39 while a Buy 6 stands, and area 46 turns into 47
// once a point is on.
TEST_F(MouseTest, PointerNamesTheBetAClickShouldChange) {
    CurrentPlayer = 1;
    Put(1, 39, 30);  // Buy 6
    MoveTo(1, 33);   // over Place 6
    EXPECT_EQ(MouseHotspot, 39);

    Put(1, 46, 10);
    MoveTo(1, 46);
    EXPECT_EQ(MouseHotspot, 46) << "no point: the Don't Pass itself";
    PointNumber = 6;
    MoveTo(1, 46);
    EXPECT_EQ(MouseHotspot, 47) << "a point on: its odds";

    MoveTo(1, 15);  // Don't Come 6 odds, without the Don't Come 6 bet
    EXPECT_EQ(MouseHotspot, 9);

    // Rail spots are painted as 1000 times the seat plus a spot number. The bettor's own 1012 is
    // translated to the stack it shows, 202, while seat 2's spot stays 2012.
    const PixelPoint own_spot = Find(1000 * 1 + 12);
    TableMouseMove(window, 0, 0, own_spot.x, own_spot.y);
    EXPECT_EQ(MouseHotspot, 202);
    EXPECT_EQ(window.help, 996);
    const PixelPoint other_spot = Find(1000 * 2 + 12);
    TableMouseMove(window, 0, 0, other_spot.x, other_spot.y);
    EXPECT_EQ(MouseHotspot, 2012) << "another rail's spot stays a rail code";
}

// The modifiers are bits: 1 Shift, 2 Ctrl, 4 Alt, so 3 is Shift with Ctrl. Each click builds on
// the one before, and the Field goes $5, $10, $5, 0.
TEST_F(MouseTest, ClickAddsTakesOffAndTakesDown) {
    CurrentPlayer = 1;
    ChipSelection = 2;  // $5
    Click(1, 49);
    EXPECT_EQ(Bets[1][K(BetKind::Field)], M(5));
    Click(1, 49, 3);  // Shift+Ctrl counts as no modifier
    EXPECT_EQ(Bets[1][K(BetKind::Field)], M(10));
    Click(1, 49, 2);  // Ctrl takes one check off
    EXPECT_EQ(Bets[1][K(BetKind::Field)], M(5));
    Click(1, 49, 1);  // Shift takes the whole bet down
    EXPECT_TRUE(Bets[1][K(BetKind::Field)].IsZero());
    EXPECT_EQ(Bankroll[1], M(1000));
}

// The bettor at seat 3 cannot reach the Pass Line through the layout at seat 6's end, but a centre
// bet takes the click from either end.
TEST_F(MouseTest, EachEndOfTheTableServesItsOwnSide) {
    PlayerName[3] = "Cy";
    Bankroll[3] = M(1000);
    CurrentPlayer = 3;
    ChipSelection = 2;
    Click(6, 43);  // Pass Line at the right end
    EXPECT_TRUE(Bets[3][K(BetKind::PassLine)].IsZero());
    Click(3, 43);
    EXPECT_EQ(Bets[3][K(BetKind::PassLine)], M(5));
    Click(6, 55);  // Hard 8 lies in the centre band for every seat
    EXPECT_EQ(Bets[3][K(BetKind::Hard8)], M(5));
}

TEST_F(MouseTest, ChipLogHoldsTablePointsInTheCentreBandToo) {
    CurrentPlayer = 1;
    ChipSelection = 2;
    // Starting the log at zero makes rows 1 and 2 the two clicks below.
    ChipDropCount = 0;
    Click(1, 55);  // Hard 8, centre band
    Click(1, 49);  // the Field, the bettor's end
    ASSERT_EQ(ChipDropCount, 2);
    for (int row = 1; row <= 2; ++row) {
        // The bet is read from the row itself, so the check holds whichever click was logged
        // first. Columns 3 and 4 are compared with the chip's table position, within two units.
        const int bet = ChipDropLog[row][1];
        EXPECT_NEAR(ChipDropLog[row][3], ChipPosX[1][bet], 2) << "bet " << bet;
        EXPECT_NEAR(ChipDropLog[row][4], ChipPosY[1][bet], 2) << "bet " << bet;
    }
}

// With the lammer selected, Ctrl turns the Buy 6 into a Place 6 of the same $30, while a click
// without modifiers changes nothing.
TEST_F(MouseTest, BuyLammerConvertsOnlyAsTheModifiersSay) {
    CurrentPlayer = 1;
    Put(1, 39, 30);
    ChipSelection = kLammerBuy;
    Click(1, 33);  // reads as Buy 6
    EXPECT_EQ(Bets[1][K(BetKind::Buy6)], M(30)) << "a plain click leaves a Buy bet";
    // The answer is queued before the click because the box comes up while the click is being
    // handled.
    Boxes().Expect("Vig charge returned", MsgResultCode::Ok);
    Click(1, 33, 2);
    EXPECT_TRUE(Bets[1][K(BetKind::Buy6)].IsZero());
    EXPECT_EQ(Bets[1][K(BetKind::Place6)], M(30));
}

TEST_F(MouseTest, ShiftOnDontPassOddsWithoutOddsTakesTheDontPassDown) {
    CurrentPlayer = 1;
    Put(1, 46, 10);
    PointNumber = 6;
    // With the point on, this area reads as the odds, 47, and no odds are standing. Shift then
    // falls through to the Don't Pass bet itself.
    Click(1, 46, 1);
    EXPECT_TRUE(Bets[1][K(BetKind::DontPass)].IsZero());
}

// The Alt press lifts the bet off the table into DraggedBetAmount, and the drop must empty that
// again, whether it lands on a bet or on plain felt.
TEST_F(MouseTest, AltDragMovesABetOrReturnsItToTheBankroll) {
    CurrentPlayer = 1;
    Put(1, 49, 10);
    Click(1, 49, 4);
    EXPECT_EQ(window.bet_drags, 1);
    EXPECT_EQ(DraggedBetAmount, M(10));
    EXPECT_TRUE(Bets[1][K(BetKind::Field)].IsZero());
    // dropped on Place 8
    const PixelPoint place8 = Spot(1, 34);
    TableMouseMove(window, 0, 0, place8.x, place8.y);
    TableDragDrop(window, DropSource::kTable, 0, place8.x, place8.y);
    EXPECT_EQ(Bets[1][K(BetKind::Place8)], M(10));
    EXPECT_TRUE(DraggedBetAmount.IsZero());

    Put(1, 49, 10);
    Click(1, 49, 4);
    const PixelPoint felt = Find(996);
    TableMouseMove(window, 0, 0, felt.x, felt.y);
    TableDragDrop(window, DropSource::kTable, 0, felt.x, felt.y);
    EXPECT_TRUE(Bets[1][K(BetKind::Field)].IsZero());
    EXPECT_TRUE(DraggedBetAmount.IsZero());
}

// A refused drag must leave all three untouched: the bet keeps its $10, no amount is carried and
// the window starts no drag.
TEST_F(MouseTest, AltOnABetTheRulesKeepStartsNoDrag) {
    CurrentPlayer = 1;
    Put(1, 43, 10);
    PointNumber = 6;  // a Pass Line bet stays once its point is on
    EstablishedAmount[1][K(BetKind::PassLine)] = M(10);
    Boxes().Expect("", MsgResultCode::Ok);
    Click(1, 43, 4);
    EXPECT_EQ(Bets[1][K(BetKind::PassLine)], M(10));
    EXPECT_TRUE(DraggedBetAmount.IsZero());
    EXPECT_EQ(window.bet_drags, 0);
}

// The drop source decides what is being dropped. A stale bet amount is cleared, and the status box
// still gets its free placement, alignment 0.
TEST_F(MouseTest, LeftOverDraggedBetDoesNotSwallowABoxDrop) {
    DraggedBetAmount = M(10);  // a drag that ended outside every window
    TableDragDrop(window, DropSource::kStatusBox, 3, 200, 100);
    EXPECT_EQ(StatusBoxAlign, 0) << "the status box was placed freely";
    EXPECT_TRUE(DraggedBetAmount.IsZero());
}

// A press on plain felt starts a pan, and the drop shifts the origin by the distance from the
// press: 30 to the right adds 30 to TableOriginX.
TEST_F(MouseTest, PanDropMovesTheOriginAndSwitchesAutoSizeOff) {
    const PixelPoint felt = Find(996);
    ClickAt(felt);
    EXPECT_EQ(window.pans, 1);
    const std::int32_t ox = TableOriginX;
    TableDragDrop(window, DropSource::kTable, 0, felt.x, felt.y);
    EXPECT_TRUE(TableAutoSize) << "a drop where it began moves nothing";
    EXPECT_EQ(TableOriginX, ox);
    ClickAt(felt);
    TableDragDrop(window, DropSource::kTable, 0, felt.x + 30, felt.y);
    EXPECT_FALSE(TableAutoSize);
    EXPECT_EQ(TableOriginX, ox + 30);
}

// The rail spot stands for whatever stack RailStackMap holds in that row, here 207 in row 2, so
// the removal must go through the map. The pending mode serves one click and then returns to 0.
TEST_F(MouseTest, PendingRemoveOnARailSpotTakesTheStackItShows) {
    CurrentPlayer = 1;
    RailStackMap[1][2] = 207;
    PendingAmount = M(40);
    ChangeBet(1, 207);
    ASSERT_EQ(Bets[1][207], M(40));
    TableClickMode = 4;
    ClickAt(Find(1000 + 12));
    EXPECT_TRUE(Bets[1][207].IsZero());
    EXPECT_EQ(TableClickMode, 0);
}

// A press on another seat's rail disc changes the bettor and the chip together: code 5001 gives
// seat 5 and chip 1.
TEST_F(MouseTest, RailPressSelectsBettorAndReaimsAStackTag) {
    CurrentPlayer = 1;
    PlayerName[5] = "Eve";
    Bankroll[5] = M(100);
    // Seat 5's rows now hold 205 to 208. The tag 201 is not among them, so it becomes 208, the
    // entry of the fourth row.
    for (int row = 1; row <= 4; ++row) RailStackMap[5][row] = 204 + row;
    // Find looks in the painted map, so the map must be redrawn before seat 5's discs can be
    // found.
    DrawTableHotspots();  // the new player's rail discs
    TableEntryBox.Tag = "201";
    ClickAt(Find(5000 + 1));
    EXPECT_EQ(CurrentPlayer, 5);
    EXPECT_EQ(ChipSelection, 1);
    EXPECT_EQ(TableEntryBox.Tag, "208");

    // Now the rows hold 201 to 204, so the tag already names one of seat 5's stacks and stays.
    for (int row = 1; row <= 4; ++row) RailStackMap[5][row] = 200 + row;
    CurrentPlayer = 1;
    TableEntryBox.Tag = "201";
    ClickAt(Find(5000 + 1));
    EXPECT_EQ(TableEntryBox.Tag, "201");
}

// Answering No brings back the bettor but not the chip, which goes from 4 to 1.
TEST_F(MouseTest, FreeSeatAnsweredNoRestoresThePreviousBettor) {
    CurrentPlayer = 2;
    ChipSelection = 4;
    Boxes().Expect("Would you like to add a player here?", MsgResultCode::No);
    ClickAt(Find(7000));
    EXPECT_EQ(CurrentPlayer, 2);
    EXPECT_EQ(ChipSelection, 1);
}

TEST_F(MouseTest, RightPressDuringARollActsAsALeftPress) {
    CurrentPlayer = 1;
    ChipSelection = 2;
    RollInProgress = true;
    // The last argument is the mouse button, 2 for the right one, with no modifier held.
    Click(1, 49, 0, 2);
    RollInProgress = false;
    EXPECT_EQ(Bets[1][K(BetKind::Field)], M(5));
}

TEST_F(MouseTest, RunGuardsStopAClick) {
    CurrentPlayer = 1;
    HyperDrive = AutoRoll = true;
    // Both runs are on, yet one question is expected: the No ends the click before the Auto-Roll
    // guard or any bet is reached.
    Boxes().Expect("Do you want to stop the Hyper-Drive?", MsgResultCode::No);
    Click(1, 49);
    HyperDrive = AutoRoll = false;
    EXPECT_TRUE(Bets[1][K(BetKind::Field)].IsZero());
}

// CurrentPlayer 0 means nobody is betting, so the click ends in a message.
TEST_F(MouseTest, BetWithoutBettorAsksForOne) {
    CurrentPlayer = 0;
    Boxes().Expect("please select a player.", MsgResultCode::Ok);
    Click(1, 49);
}

}  // namespace
}  // namespace marlowen::testing
