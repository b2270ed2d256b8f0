// Script variables read from the game model: modifiers, players and periods, the
// game and table variables, the average bankroll, and the arithmetic operators.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "autobet/runtime/runtime_calls.h"
#include "autoplay/state.h"
#include "bets/state.h"
#include "dice/state.h"
#include "game/state.h"
#include "script_values_fixture.h"
#include "stats/bankroll/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"
#include "support/money.h"
#include "table/window/table_state.h"

namespace marlowen::testing {
namespace {

using Variables = ScriptValues;

TEST_F(Variables, EachFamilyUsesItsModifiersAndLeavesTheRest) {
    Die1 = 3;
    Die2 = 4;
    DiceTotal = 7;
    // FirstCheckstack + 5 with player 1 reads this cell.
    Bets[1][205] = M(12.5);
    struct Case {
        std::vector<I> records;
        std::int32_t count;
        double value;
    } cases[] = {
        {{Var(V::DiceTotal), Num(99), Num(98)}, 0, 7},
        {{Var(V::FirstCheckstack + 5), P(1), Num(99)}, 1, 12.5},
        {{Var(K(BetKind::Place6)), P(1), H(3), X(0), Y(34), Num(99)}, 4, 0},
        {{Var(V::DiceCombo), Num(99)}, 0, 3.4},
    };
    // The 99 after each reference is a sentinel that belongs to no variable. With a count of 1 the
    // variable is in slot 1, its player in slot 2 and the sentinel in slot 3, which is count + 2;
    // a reader that took one record too many would show in the count.
    for (const auto& c : cases) {
        const Answer a = Variable(c.records);
        EXPECT_EQ(a.count, c.count) << c.records[0].value;
        EXPECT_EQ(a.record.kind, Tk::Number);
        EXPECT_DOUBLE_EQ(a.record.value, c.value);
        EXPECT_EQ(StatementBuffer[static_cast<std::size_t>(c.count) + 2].value, 99);
    }
    // A code with a half reads the even neighbour.
    EXPECT_DOUBLE_EQ(Value({Var(5510.5)}), 7);    // 5510 dice total
    EXPECT_DOUBLE_EQ(Value({Var(5512.5)}), 3);    // 5512 die1
    EXPECT_DOUBLE_EQ(Value({Var(5513.5)}), 3.4);  // 5514 dice permutation
}

TEST_F(Variables, PlayersResolveWhenTheStatementRuns) {
    // Each cell names its own period and seat: 103 is the last hand of seat 3, 205 the current
    // session of seat 5. A wrong lookup therefore shows which cell was read.
    for (int s = 0; s <= 8; ++s) Bankroll[Scope(kLastHand, s)] = M(100 + s);
    for (int s = 0; s <= 8; ++s) Bankroll[Scope(kCurrentSession, s)] = M(200 + s);
    Shooter = 0;
    PreviousShooter = 5;
    HandShooter = 6;
    CurrentPlayer = 7;
    RunningScriptSeat = 2;
    // Players 0 to 8 are seats, with 0 the whole table, while 10 to 14 stand for whoever holds a
    // role at that moment: the shooter, the previous shooter, the hand's shooter, the current
    // player and the seat whose script runs. 15 reads the whole table.
    struct Case {
        double player, period, want;
    } cases[] = {
        {3, 2, 103},   // player 3, last hand: Bankroll[12]
        {10, 3, 200},  // "shooter" with no shooter: the whole table
        {11, 3, 205}, {12, 3, 206}, {13, 3, 207}, {14, 3, 202}, {15, 3, 200},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Value({Var(V::Bankroll), P(c.player), H(c.period)}), c.want) << c.player;
    Shooter = 4;
    // The same records gave 200 while there was no shooter; the role is looked up at each read, so
    // they now give seat 4.
    EXPECT_DOUBLE_EQ(Value({Var(V::Bankroll), P(10), H(3)}), 204);
    // Out of the arrays: a fault, the record left alone.
    for (const auto& bad : {std::vector<I>{Var(V::Bankroll), P(9), H(3)},
                            {Var(V::Bankroll), P(1), H(6)},
                            {Var(V::Bankroll), P(1), H(0)},
                            {Var(V::AvailableBankroll), P(-1)}}) {
        // Player 9 is past the last seat yet below the role codes, and periods 0 and 6 and player
        // -1 fall outside as well. The kind must still be Variable, which shows that no number was
        // written before the check.
        const Answer a = Variable(bad);
        EXPECT_EQ(a.error, E::Recorded);
        EXPECT_EQ(a.record.kind, Tk::Variable);
        EXPECT_NE(LastError.find("occurred at: Auto-bet AssignVariable"), std::string::npos);
    }
    // A reference short of its modifiers is a fault too, not a read past the statement.
    EXPECT_EQ(Variable({Var(V::Bankroll), P(1)}).error, E::Recorded);
}

TEST_F(Variables, PlayerSettingsAndFlags) {
    WinningBetHandling[2] = 0;
    LosingBetHandling[2] = 6;
    AutoTakeFullOdds[2] = true;
    AutoPassDice[2] = false;
    AutoBetActive[2] = true;
    CompRate = Money::Units(30);
    Bankroll[2] = M(500);
    TotalOnTable[2] = M(44);
    LastAvailableBankroll[2] = M(470);
    CheckStackName[2][7] = "rainy day";
    // Handling choices are stored from zero and read one higher, so 0 gives 1 and 6 gives 7. Flags
    // read as -1 for true and 0 for false. The available bankroll is the bankroll less the money
    // on the table: 500 - 44 = 456.
    struct Case {
        double code, want;
    } cases[] = {{670, 1}, {671, 7}, {700, -1}, {703, 0}, {710, -1}, {651, 456}, {655, 470}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Value({Var(c.code), P(2)}), c.want) << c.code;
    // The rate is held as a percentage and read as a fraction: 30 gives 0.3.
    EXPECT_DOUBLE_EQ(Value({Var(V::CompRate)}), 0.3);
    const Answer name = Variable({Var(V::FirstCheckstackName + 7), P(2)});
    EXPECT_EQ(name.count, 1);
    EXPECT_EQ(name.record.kind, Tk::String);
    // A negative value can't be an index into ProgramStrings, so a stack's name stays distinct
    // from the texts that Str adds.
    EXPECT_EQ(name.record.value, -2807);
}

TEST_F(Variables, DiceAndHandQuestions) {
    // point_at_roll is the point the dice were thrown against and point_now the point after them.
    // Both are needed, since a 7 wins with no point before it and loses against one.
    auto set = [](int d1, int d2, int point_at_roll, int point_now, int session_rolls) {
        Die1 = d1;
        Die2 = d2;
        DiceTotal = d1 + d2;
        RollPoint = point_at_roll;
        PointNumber = point_now;
        RollStats[Scope(kCurrentSession, 0)][0] = session_rolls;
    };
    set(3, 4, 0, 0, 0);  // before the first roll of the session
    // The dice show 7, but with no roll in the session they don't count, so all three questions
    // answer false.
    EXPECT_EQ(Value({Var(V::ShooterPasses)}), 0);
    EXPECT_EQ(Value({Var(V::ShooterMisses)}), 0);
    EXPECT_EQ(Value({Var(V::LastRollComeOut)}), 0);
    set(3, 4, 0, 0, 1);  // a come-out seven
    EXPECT_EQ(Value({Var(V::ShooterPasses)}), -1);
    EXPECT_EQ(Value({Var(V::SevenOut)}), 0);  // not a seven-out
    EXPECT_EQ(Value({Var(V::LastRollComeOut)}), -1);
    EXPECT_DOUBLE_EQ(Value({Var(V::DiceCombo)}), 3.4);
    EXPECT_DOUBLE_EQ(Value({Var(V::DicePermutation)}), 3.4);
    set(4, 3, 6, 0, 9);  // seven-out on a point of 6
    // The first die stands before the decimal point and the second after it: 4 and 3 give 4.3.
    EXPECT_DOUBLE_EQ(Value({Var(V::DiceCombo)}), 4.3);
    EXPECT_EQ(Value({Var(V::SevenOut)}), -1);
    EXPECT_EQ(Value({Var(V::ShooterMisses)}), -1);
    EXPECT_EQ(Value({Var(V::ShooterPasses)}), 0);
    EXPECT_EQ(Value({Var(V::PointDecided)}), -1);  // point decided
    EXPECT_EQ(Value({Var(V::RollPoint)}), 6);
    set(2, 4, 6, 0, 10);  // point made
    // 2 + 4 equals the point of 6 that the roll was thrown against.
    EXPECT_EQ(Value({Var(V::ShooterPasses)}), -1);
    set(1, 1, 0, 0, 11);
    EXPECT_EQ(Value({Var(V::ShooterMisses)}), -1);  // come-out craps
    // RollPoint is still 0 from the call above, so a point of 8 now means that the last roll set
    // it, and the next roll is no come-out.
    PointNumber = 8;
    EXPECT_EQ(Value({Var(V::PointEstablished)}), -1);
    EXPECT_EQ(Value({Var(V::NextRollComeOut)}), 0);
}

TEST_F(Variables, DiceRollFileNeedsAnOpenFile) {
    DiceRollFilePath.clear();
    // An empty path has an error code of its own, unlike a path whose file can't be read, which
    // ends in Recorded below.
    for (double code : {5005, 5006, 5007})
        EXPECT_EQ(Variable({Var(code)}).error, E::RollFileNotOpen);
    // The process id keeps test runs at the same time from sharing one file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("marlowen_vars_test_" + std::to_string(::getpid()) + ".rol");
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // One byte is one roll, so these five bytes make a length of 5.
        std::fwrite("\1\2\3\4\5", 1, 5, f);
        std::fclose(f);
    }
    DiceRollFilePath = path.string();
    RollFileNextRoll = 5;
    EXPECT_EQ(Value({Var(V::RollFileLength)}), 5);
    EXPECT_EQ(Value({Var(V::RollFileNextRoll)}), 5);
    EXPECT_EQ(Value({Var(V::RollFileEndReached)}), 0);
    // Rolls count from 1: roll 5 of 5 is still to come, and only 6 is past the end.
    RollFileNextRoll = 6;
    EXPECT_EQ(Value({Var(V::RollFileEndReached)}), -1);
    std::filesystem::remove(path);
    EXPECT_EQ(Variable({Var(V::RollFileLength)}).error, E::Recorded);  // gone from under us
    // SetUp doesn't reset this path, so it would carry over into the next test.
    DiceRollFilePath.clear();
}

TEST_F(Variables, SelectedCheck) {
    CheckValue[3] = M(25);
    CurrentPlayer = 2;
    // A rail selection takes two steps: the map turns the row into column 203, and the player's
    // amount in that column, 75, is the answer. A selection of 3 reads CheckValue directly.
    RailStackMap[2][2] = 203;
    Bets[2][203] = M(75);
    ChipSelection = 3;
    EXPECT_EQ(Value({Var(V::SelectedCheck)}), 25);
    ChipSelection = 8;  // rail row 2
    EXPECT_EQ(Value({Var(V::SelectedCheck)}), 75);
    ChipSelection = 992;  // the ON lammer
    EXPECT_EQ(Variable({Var(V::SelectedCheck)}).error, E::Recorded);
}

TEST_F(Variables, ClockAndChanceNeverGoNegative) {
    const double t1 = Value({Var(V::Timer)});
    const double t2 = Value({Var(V::DateTime)});
    EXPECT_GE(t1, 0);
    EXPECT_GE(t2, t1);
    EXPECT_EQ(t1, std::floor(t1));
    // The draws can't be predicted, so only the range is checked: 0 may occur, 1 may not.
    for (int i = 0; i < 200; ++i) {
        const double r = Value({Var(V::Rnd)});
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 1);
    }
}

TEST_F(Variables, AverageBankroll) {
    const int seat = 3;
    // Ring entries 1..100 hold 1..100.
    for (int p = 1; p <= 100; ++p) BankrollRing[seat][p] = M(p);
    // The newest entry is at this position and the average walks back from it. Ten rolls are
    // entries 91 to 100, with a sum of 955.
    BankrollRingPos = 100;
    RollStats[Scope(kCurrentSession, 0)][0] = 100;
    RollsSeen[Scope(kCurrentSession, seat)] = 100;  // seated since the session began
    auto average = [&](double n, double player) {
        return Value({Var(V::AverageBankroll), Num(n), P(player)});
    };
    EXPECT_DOUBLE_EQ(average(10, seat), 95.5);   // 91..100
    EXPECT_DOUBLE_EQ(average(200, seat), 50.5);  // only the 100 that exist
    Shooter = seat;
    EXPECT_DOUBLE_EQ(average(10, 10), 95.5);  // 10 rolls of the shooter, not seat 10
    // More than 525 rolls in the session: the walk wraps and stops at 525.
    RollStats[Scope(kCurrentSession, 0)][0] = 2000;
    RollsSeen[Scope(kCurrentSession, seat)] = 2000;
    // From position 100 the walk takes the 100 old entries, passes the start of the ring and takes
    // 425 entries of 1000: 430050 / 525 = 819.142857, kept to four decimals.
    for (int p = 101; p <= 1050; ++p) BankrollRing[seat][p] = M(1000);
    EXPECT_DOUBLE_EQ(average(600, seat), 819.1429);  // (5050 + 425 * 1000) / 525
    // No rolls asked: the session sum over the rolls seen plus one.
    BankrollSum[seat] = M(1000);
    // 1000 / (9 + 1) = 100. The added one also keeps the divisor from being zero when no roll has
    // been seen, as in the next check.
    RollsSeen[Scope(kCurrentSession, seat)] = 9;
    EXPECT_DOUBLE_EQ(average(0, seat), 100);
    RollsSeen[Scope(kCurrentSession, seat)] = 0;
    EXPECT_DOUBLE_EQ(average(0, seat), 1000);
    const Answer a = Variable({Var(V::AverageBankroll), Num(5), P(seat), Num(77)});
    // The number of rolls and the player are the two modifiers; the 77 stays unread.
    EXPECT_EQ(a.count, 2);
}

TEST_F(Variables, StatisticsAndTableSettings) {
    RollsPerHour = Money::Units(120);
    RollStats[Scope(kCurrentSession, 0)][0] = 60;
    // 60 rolls at 120 an hour are half an hour.
    EXPECT_DOUBLE_EQ(Value({Var(V::SimulatedHours), P(0), H(3)}), 0.5);
    // The 5 and the 9 share one setting, so both variables must read it.
    OddsAllowed59 = M(4);
    BarNumber = 12;
    EXPECT_EQ(Value({Var(V::OddsAllowedFactor5)}), 4);
    EXPECT_EQ(Value({Var(V::OddsAllowedFactor9)}), 4);
    EXPECT_EQ(Value({Var(V::BarNumber)}), 12);
    HotKeyRunning = true;
    EXPECT_EQ(Value({Var(V::InitializingScript)}), -1);
    HotKeyRunning = false;
    EXPECT_EQ(Value({Var(V::InitializingScript)}), 0);
    // An unknown code gives 0 without an error, as Value checks both.
    EXPECT_EQ(Value({Var(4999), P(1), H(3), X(0), Y(0)}), 0);  // no such variable
}

// A plain TEST has no fixture, so it fills the string table and clears the error code itself.
TEST(ArithmeticTest, Operators) {
    ProgramStrings = {{}, {"12abc", 0}, {"abc", 0}};
    // A text counts as the number it begins with: "12abc" is 12 and "abc" is 0.
    const I text12{Tk::String, 1}, abc{Tk::String, 2};
    // By their results, 60 to 66 are power, times, divide, whole division, remainder, plus and
    // minus. Whole division and remainder first round both sides, halves to even: 2.5 becomes 2,
    // 3.5 becomes 4, and a divisor of 0.5 becomes 0, an error, while 0.6 becomes 1. Whole division
    // cuts toward zero, and the remainder takes the sign of the left side. Error 10000 marks a
    // result or operand out of range; an unknown operator, 99, leaves the left side alone.
    struct Case {
        I left;
        std::int32_t op;
        I right;
        double want;
        std::int32_t error;
    } cases[] = {
        {Num(7), 63, Num(2), 3, 0},
        {Num(7), 64, Num(2), 1, 0},
        {Num(7), 62, Num(2), 3.5, 0},
        {Num(-7), 63, Num(2), -3, 0},
        {Num(-7), 64, Num(2), -1, 0},
        {Num(7), 64, Num(-2), 1, 0},
        {Num(2.5), 63, Num(1), 2, 0},
        {Num(3.5), 63, Num(1), 4, 0},
        {Num(2), 60, Num(10), 1024, 0},
        {Num(6), 61, Num(7), 42, 0},
        {Num(5), 66, Num(7), -2, 0},
        {text12, 65, Num(1), 13, 0},
        {abc, 65, Num(1), 1, 0},
        {Num(5), 62, Num(0), 5, 9999},
        {Num(5), 63, Num(0.4), 5, 9999},
        {Num(5), 64, Num(0.5), 5, 9999},
        {Num(5), 64, Num(0.6), 0, 0},
        {Num(5), 99, Num(3), 5, 0},
        {Num(1e308), 61, Num(10), 1e308, 10000},
        {Num(-8), 60, Num(0.5), -8, 10000},
        {Num(3e9), 63, Num(2), 3e9, 10000},
    };
    for (const auto& c : cases) {
        AutoBetErrorCode = 0;
        // The operator writes its result into the left operand, so it gets a copy and c.left stays
        // for comparison.
        I left = c.left;
        ApplyArithmeticOperator(left, c.op, c.right);
        EXPECT_EQ(AutoBetErrorCode, c.error) << c.left.value << " " << c.op << " " << c.right.value;
        if (c.error == 0) {
            EXPECT_EQ(left.kind, Tk::Number);
            EXPECT_DOUBLE_EQ(left.value, c.want) << c.op;
        } else {
            EXPECT_EQ(left.kind, c.left.kind);  // left as it was
            EXPECT_EQ(left.value, c.left.value);
        }
    }
    // Later tests share these globals, so no error or test text may remain.
    AutoBetErrorCode = 0;
    ProgramStrings.assign(1, {});
}

}  // namespace
}  // namespace marlowen::testing
