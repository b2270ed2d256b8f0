// Passing the dice round the rail.
#include <string>

#include "game/bet_kinds.h"
#include "table_fixture.h"

namespace marlowen::testing {
namespace {

// Tests set the table's globals directly, call PassDice with a mode, and read the outcome from
// Shooter, HandShooter, the events log and the boxes shown.
class PassTheDice : public TableTest {
  protected:
    // Seats players named P<seat> and gives the dice to `shooter` before any roll.
    void Table(std::initializer_list<int> seats, int shooter) {
        for (int s : seats) Sit(s, "P" + std::to_string(s));
        // Before the first roll the dice and the hand belong to the same player, so both start out
        // alike.
        Shooter = HandShooter = shooter;
    }
    // The tail may be any piece of the box text; one caller passes words from its middle.
    void ExpectRefusal(const std::string& tail) { Boxes().Expect(tail, MsgResultCode::Ok); }
    void CheckRefusalBox(const std::string& text) {
        const auto& box = Boxes().Shown().at(0);
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.title, "Pass the Dice");
        EXPECT_EQ(box.style_flags, 513);
        EXPECT_EQ(box.help_id, 205);
    }
};

TEST_F(PassTheDice, GoesDownTheRailSkippingPlayersWhoPass) {
    EventsLogOn = true;
    Table({3, 2, 6}, 3);
    AutoPassDice[2] = true;
    PassDice(1);  // seats 2, 1, 8, 7, 6 are tried
    EXPECT_EQ(Shooter, 6);
    EXPECT_EQ(HandShooter, 6);  // before the first roll the hand goes with the dice
    EXPECT_EQ(EventsLogText(), "    The dice were passed to P6\r\n");
    PassDice(1);  // from 6: 5, 4, 3
    EXPECT_EQ(Shooter, 3);
}

// Both modes move the dice as mode 1 does, but write nothing to the log even though it is on.
TEST_F(PassTheDice, ModesZeroAndTwoLogNothing) {
    EventsLogOn = true;
    Table({1, 8}, 1);
    PassDice(0);  // wraps from seat 1 to seat 8
    EXPECT_EQ(Shooter, 8);
    PassDice(2);
    EXPECT_EQ(Shooter, 1);
    EXPECT_EQ(EventsLogText(), "");
}

// With the point on 6 and Put bets off, a player without a line bet cannot make one now, so under
// rule 1 seat 5 may not shoot.
TEST_F(PassTheDice, ALineBetRuleKeepsPlayersWithoutOneFromShooting) {
    Table({3, 5}, 3);
    PointNumber = 6;
    ShooterBetRule = 1;
    AllowPutBets = false;
    const std::string text =
        std::string("Unable to pass the dice at this time.\r\r") +
        "There's one other player who wants to shoot but can't because a line bet "
        "is required and Put bets are not allowed.\r\rPlease wait for a come-out roll "
        "or check the 'Allow Put bets' option on the 'Bets tab' of the configuration "
        "screen.";
    ExpectRefusal("one other player who wants to shoot");
    PassDice(1);
    CheckRefusalBox(text);
    EXPECT_EQ(Shooter, 3);
    // Mode 0 is held back by the same rule, but no box is expected for it.
    PassDice(0);
    EXPECT_EQ(Shooter, 3);
    PassDice(2);  // a departing shooter hands the dice on all the same
    EXPECT_EQ(Shooter, 5);
    // A Don't Pass bet, or Put bets allowed, let the player shoot.
    Shooter = 3;
    Bets[5][K(BetKind::DontPass)] = Money::Units(5);
    PassDice(1);
    EXPECT_EQ(Shooter, 5);
}

TEST_F(PassTheDice, RefusalsSayWhyNobodyTakesTheDice) {
    // clang-format off
    struct { std::initializer_list<int> seats; std::initializer_list<int> passing; int cannot; std::string tail; } cases[] = {
        {{3, 5},    {5},    0, "P5 doesn't want to shoot."},
        {{3, 5, 7}, {5, 7}, 0, "None of the other players want to shoot."},
        {{3, 5, 7}, {},     2, "There are 2 other players who want to shoot but can't because"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Runs again for each row to start from a fresh table. The AutoPassDice flags of the
        // second row would otherwise spoil the third, where nobody passes.
        SetUp();
        Table(c.seats, 3);
        for (int s : c.passing) AutoPassDice[s] = true;
        // The count is just used as a switch for the line bet rule; the 2 in the text comes from
        // seats 5 and 7, the shooter not included.
        if (c.cannot) {
            PointNumber = 8;
            ShooterBetRule = 1;
            AllowPutBets = false;
        }
        ExpectRefusal(c.tail);
        PassDice(1);
        EXPECT_EQ(Shooter, 3);
        // Shooter staying at 3 does not show that the player was told why; an expected box still
        // waiting here would mean that none appeared.
        EXPECT_EQ(Boxes().Remaining(), 0u) << c.tail;
        Boxes().Clear();
    }
}

// The two texts differ by whether the table is empty or the shooter sits there alone.
TEST_F(PassTheDice, WithNoOtherPlayerThereIsNobodyToPassTo) {
    ExpectRefusal("There are no players at the table.");
    PassDice(1);
    CheckRefusalBox("Unable to pass the dice.\r\rThere are no players at the table.");
    EXPECT_EQ(Shooter, 0);
    Table({4}, 4);
    Boxes().Clear();
    ExpectRefusal("There are no other players at the table.");
    PassDice(1);
    EXPECT_EQ(Shooter, 4);
    HyperDrive = true;  // under Hyper-Drive the refusal is silent
    PassDice(1);
    EXPECT_EQ(Shooter, 4);
}

// With Shooter at 0 the search starts at 8, which is taken, so seat 3 is not reached.
TEST_F(PassTheDice, WithoutAShooterEverySeatIsTriedFromSeatEightDown) {
    Table({3, 8}, 0);
    PassDice(1);
    EXPECT_EQ(Shooter, 8);
}

TEST_F(PassTheDice, DuringAHandTheDiceCanComeBackToTheHandsShooter) {
    Table({3, 2}, 3);
    // Rolls in the hand are what separates the two: from now on a pass moves Shooter, while
    // HandShooter stays with seat 3, who began the hand.
    RollStats[0][0] = 5;  // the hand has rolls
    Boxes().Expect(
        "P3 is passing the dice to P2 who may finish the current hand and then roll his/her own "
        "hand.",
        MsgResultCode::Ok);
    PassDice(1);
    EXPECT_EQ(Shooter, 2);
    EXPECT_EQ(HandShooter, 3);
    EXPECT_EQ(Boxes().Shown().at(0).style_flags, 1);
    Boxes().Expect("P2 is passing the dice back to P3 who originally started this hand.",
                   MsgResultCode::Ok);
    PassDice(1);
    EXPECT_EQ(Shooter, 3);
    PassDice(0);  // the roll engine's pass tells nobody
    EXPECT_EQ(Shooter, 2);
}

}  // namespace
}  // namespace marlowen::testing
