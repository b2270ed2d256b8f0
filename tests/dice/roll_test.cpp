// Whole rolls through RollDice on a playing table: the hand and the shooter, the
// roll counters, the events-log lines, the guards and the stops of a series.
#include "dice/roll.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "base/errors.h"
#include "dice/roll_files.h"
#include "dice/roll_steps.h"
#include "dice_fixture.h"
#include "game/window_calls.h"
#include "play_table.h"
#include "stats/bets/state.h"
#include "support/test_support.h"

namespace marlowen::testing {
namespace {

namespace fs = std::filesystem;
using play::Units;

class RollTest : public ::testing::Test {
  protected:
    void SetUp() override {
        play::HouseTable(ProgramFolder());
        RngKind = 3;
        CongruentialState = 4242;
        dir_ = fs::temp_directory_path() / ("marlowen_roll_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        EventsLogPath = (dir_ / "events.txt").string();
        fs::remove(EventsLogPath);
    }
    void TearDown() override {
        Windows().DoEvents = nullptr;
        roll::CloseRollFiles();
        fs::remove_all(dir_);
    }

    void Roll(int d1, int d2) {
        ManualRollPending = true;
        ManualDie1 = d1;
        ManualDie2 = d2;
        RollDice();
    }
    // The events-log lines written since the log was last read.
    std::vector<std::string> LogLines() {
        std::vector<std::string> lines;
        FlushEventsLog();
        std::ifstream in(EventsLogPath, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        in.close();
        fs::remove(EventsLogPath);
        return lines;
    }
    void LogEverything() {
        EventsLogOn = LogRolls = LogBetChanges = LogCheckStackChanges = LogShooterChanges = true;
        LogPassesMisses = LogBankrollChanges = true;
    }

    fs::path dir_;
};

TEST_F(RollTest, PassLineFromComeOutToPointMade) {
    play::SeatPlayer(1, "Ann", Units(1000));
    play::Bet(1, BetKind::PassLine, Units(10));
    Roll(2, 4);  // point 6
    EXPECT_EQ(PointNumber, 6);
    EXPECT_EQ(RollPoint, 0);
    EXPECT_EQ(HandsByTotal[0][6][1], 1);
    EXPECT_EQ(HandComeOutRolls, 1);
    Roll(5, 5);
    EXPECT_EQ(PointNumber, 6);
    Roll(3, 3);  // point made
    EXPECT_EQ(PointNumber, 0);
    EXPECT_EQ(LastDecidedPoint, 6);
    EXPECT_EQ(HandsByTotal[0][6][2], 1);
    EXPECT_EQ(HandsByTotal[1][6][2], 1);  // the shooter's scope too
    EXPECT_EQ(HandPasses, 1);
    EXPECT_EQ(Bankroll[1], Units(1010));
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], 3);
    EXPECT_FALSE(RollInProgress);
}

TEST_F(RollTest, ComeOutCrapsWithTheBar) {
    play::SeatPlayer(1, "Ann", Units(1000));
    play::Bet(1, BetKind::DontPass, Units(10));
    BarNumber = 12;
    Roll(6, 6);  // barred: a miss in the hand, Don't Pass stands
    EXPECT_EQ(HandMisses, 1);
    EXPECT_EQ(HandsByTotal[0][12][3], 1);
    EXPECT_EQ(HandsByTotal[0][12][1], 1);
    EXPECT_EQ(Bets[1][K(BetKind::DontPass)], Units(10));
    EXPECT_EQ(Bankroll[1], Units(1000));
    BarNumber = 2;
    Roll(6, 6);  // now it wins
    EXPECT_EQ(Bankroll[1], Units(1010));
}

TEST_F(RollTest, ShooterRotationAcrossSevenOuts) {
    LogEverything();
    play::SeatPlayer(1, "Ann", Units(1000));
    play::SeatPlayer(3, "Bob", Units(1000));
    play::SeatPlayer(5, "Cy", Units(1000));
    // The dice go down the seats, wrapping from 1 to 8: 1 -> 5 -> 3 -> 1.
    const int expected[] = {5, 3, 1, 5};
    for (int next : expected) {
        Roll(2, 2);
        Roll(4, 3);
        EXPECT_EQ(Shooter, next);
        EXPECT_EQ(HandShooter, next);
        EXPECT_EQ(RollStats[0][0], 0);  // the hand ended
    }
    auto lines = LogLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "----New shooter (Bob) coming out----------"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "    Miss (seven-out)"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "    Point established"), lines.end());
    // Naturals and points made do not end the hand.
    Roll(3, 4);
    Roll(2, 4);
    Roll(3, 3);
    EXPECT_EQ(Shooter, 5);
    EXPECT_EQ(RollStats[0][0], 3);
    EXPECT_EQ(HandPasses, 2);
}

TEST_F(RollTest, SameShooterAndDicePassedDuringTheHand) {
    LogEverything();
    play::SeatPlayer(2, "Ann", Units(1000));
    Roll(5, 5);
    Roll(6, 1);
    auto lines = LogLines();
    EXPECT_EQ(lines.back(), "----Same shooter (Ann) coming out----------");
    EXPECT_EQ(PreviousShooter, 2);

    play::SeatPlayer(4, "Bob", Units(1000));
    Roll(5, 5);
    Shooter = 4;  // the dice were passed during the hand
    Roll(6, 1);
    EXPECT_EQ(HandShooter, 4);
    EXPECT_EQ(PreviousShooter, 2);
    EXPECT_EQ(RollStats[Scope(kLastHand, 2)][0],
              2);  // the ended hand was credited to seat 2 (last-hand scope)
    lines = LogLines();
    EXPECT_EQ(lines.back(), "----New shooter (Bob) coming out----------");
}

TEST_F(RollTest, RollCountsEveryMatchingEvent) {
    // clang-format off
    struct Case { int d1, d2; std::vector<int> events; };
    const Case cases[] = {
        {1, 1, {0, 84, 78, 2, 21, 65, 66, 20, 69, 74}},
        {3, 3, {0, 80, 86, 14, 6, 17, 18, 67, 73}},
        {4, 3, {0, 81, 86, 44, 7, 47, 65, 76}},
        {3, 4, {0, 80, 87, 43, 7, 47, 65, 76}},
        {2, 5, {0, 79, 88, 41, 7, 46, 65, 76}},
        {1, 2, {0, 78, 85, 22, 3, 21, 65, 66, 20, 70, 74, 75}},
    };
    // clang-format on
    play::SeatPlayer(4, "Dee", Units(1000));
    for (const Case& c : cases) {
        ZeroFill(RollStats);
        PointNumber = 0;
        const std::int32_t ways = HotRollerWays;
        Roll(c.d1, c.d2);
        for (int e = 0; e < kRollEvents; ++e) {
            const bool want = std::find(c.events.begin(), c.events.end(), e) != c.events.end();
            for (int scope : {0, 18, 36, 4, 22, 40}) {
                EXPECT_EQ(RollStats[scope][e], want ? 1 : 0)
                    << c.d1 << "-" << c.d2 << " event " << e << " scope " << scope;
            }
            EXPECT_EQ(RollStats[Scope(kLastHand, 0)][e], 0);
        }
        if (c.d1 == 3 && c.d2 == 3) {
            EXPECT_EQ(HotRollerWays & 0x40, 0x40) << ways;
        }
    }
    EXPECT_EQ(RollsSeen[7], 6);  // every seat column, empty ones too
    EXPECT_EQ(RollsSeen[Scope(kAllSessions, 7)], 6);
}

TEST_F(RollTest, GapHistogram) {
    Roll(1, 1);
    Roll(1, 1);
    // The first is a gap of 1 from the clearing, the second one from the first.
    EXPECT_EQ(EventGaps[2][1], 2);
    for (int i = 0; i < 249; ++i) Roll(2, 3);
    Roll(1, 1);
    EXPECT_EQ(EventGaps[2][200], 1);
    EXPECT_EQ(EventGaps[2][0], 250);
    EXPECT_EQ(RollsSinceEvent[2], 0);
    EXPECT_EQ(RollsSinceEvent[0], 252);
}

TEST_F(RollTest, HandCountOpensOnTheFirstRollOfAHand) {
    play::SeatPlayer(3, "Cy", Units(1000));
    Roll(2, 2);
    Roll(5, 5);
    EXPECT_EQ(HandCount[0], 1);
    EXPECT_EQ(HandCount[Scope(kCurrentSession, 0)], 1);
    EXPECT_EQ(HandCount[Scope(kAllSessions, 3)], 1);
    Roll(3, 4);  // seven-out: the hand moves to the last hand
    EXPECT_EQ(HandCount[Scope(kLastHand, 0)], 1);
    EXPECT_EQ(RollStats[Scope(kLastHand, 0)][0], 3);
    Roll(3, 4);
    EXPECT_EQ(HandCount[0], 1);
    EXPECT_EQ(HandCount[Scope(kCurrentSession, 0)], 2);
    EXPECT_EQ(MostRollsInHand[Scope(kCurrentSession, 0)], 3);
}

TEST_F(RollTest, RollLineAndBankrollLines) {
    LogEverything();
    play::SeatPlayer(1, "Ann", Units(1000));
    play::Bet(1, BetKind::PassLine, Units(10));
    LogLines();
    Roll(1, 6);
    auto lines = LogLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "    Bets:");
    EXPECT_EQ(lines[1], "      Ann bet $10 on Pass Line");
    EXPECT_EQ(lines[2], " Roll #1:  7 (1.6) from manual roll pad");
    // The bankroll section follows the settlement, the win line of the bet among it.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "    Pass (natural)"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "      Ann increased to $1010 ($10 gain)"),
              lines.end());

    RngKind = 4;
    ProbabilityActive = true;
    ProbabilityFilePath.clear();
    RollDice();
    lines = LogLines();
    auto roll_line = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind(" Roll #2:", 0) == 0;
    });
    ASSERT_NE(roll_line, lines.end());
    EXPECT_NE(roll_line->find(" from RNG #4 using untitled probability matrix"), std::string::npos)
        << *roll_line;
}

// Each seat's bankroll goes into its sum and moves its high and low of the three scopes
// (the current hand, session and all sessions)
// up or down, and only its own: every seat of the rail with a bankroll of its own, some
// above their highs, some below their lows, some in between.
TEST_F(RollTest, EverySeatKeepsItsOwnSumHighsAndLows) {
    for (int seat = 1; seat <= 8; ++seat) {
        Bankroll[seat] = Units(100 * seat);
        BankrollSum[seat] = Units(seat);
        for (int period : {kCurrentHand, kCurrentSession, kAllSessions}) {
            const int c = Scope(period, seat);
            // Seats 1, 4 and 7 set highs, 2, 5 and 8 lows; the scopes differ too.
            HighBankroll[c] = Units(100 * seat + (seat % 3 == 1 ? -1 - period : 50 + period));
            LowBankroll[c] = Units(100 * seat + (seat % 3 == 2 ? 1 + period : -50 - period));
        }
    }
    Roll(2, 3);
    for (int seat = 1; seat <= 8; ++seat) {
        SCOPED_TRACE(seat);
        const Money b = Units(100 * seat);
        EXPECT_EQ(BankrollSum[seat], b + Units(seat));
        for (int period : {kCurrentHand, kCurrentSession, kAllSessions}) {
            const int c = Scope(period, seat);
            EXPECT_EQ(HighBankroll[c], seat % 3 == 1 ? b : b + Units(50 + period));
            EXPECT_EQ(LowBankroll[c], seat % 3 == 2 ? b : b - Units(50 + period));
        }
    }
}

TEST_F(RollTest, HistoryBytes) {
    // clang-format off
    struct Case { int point, d1, d2; std::uint8_t byte; };
    const Case cases[] = {{4, 2, 2, 73}, {0, 3, 3, 110}, {0, 1, 6, 196}, {6, 1, 6, 4 + 192 + 1}, {5, 1, 1, 36}};
    // clang-format on
    for (const Case& c : cases) {
        PointNumber = c.point;
        Die1 = c.d1;
        Die2 = c.d2;
        DiceTotal = c.d1 + c.d2;
        EXPECT_EQ(roll::HistoryByte(), c.byte);
    }
    PointNumber = 0;
    RollHistoryPath = (dir_ / "history.rol").string();
    Roll(2, 2);
    Roll(2, 2);
    roll::CloseRollFiles();
    std::string bytes = marlowen::testing::ReadFileText(RollHistoryPath);
    ASSERT_EQ(bytes.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 4 * 2 + 32 * 2 + 2);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 4 * 2 + 32 * 2 + 1);
}

TEST_F(RollTest, GuardsRefuseTheRoll) {
    ShooterBetRule = 1;
    play::SeatPlayer(1, "Ann", Units(1000));
    Boxes().Expect("Ann must make a Pass Line bet or a Don't Pass bet.", MsgResultCode::Ok);
    RollDice();
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].title, "Line Bet Required");
    EXPECT_EQ(Boxes().Shown()[0].mode, 10);
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], 0);
    EXPECT_FALSE(RollInProgress);

    ShooterBetRule = 0;
    RollStats[Scope(kCurrentSession, 0)][0] = 1999999999;
    RollDice();
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], 2000000000);
    Boxes().Expect("the maximum limit of 2,000,000,000 rolls has been reached.", MsgResultCode::Ok);
    RollDice();
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], 2000000000);
}

TEST_F(RollTest, GuardInHyperDriveStopsTheSeriesWithOneBox) {
    ShooterBetRule = 1;
    play::SeatPlayer(1, "Ann", Units(1000));
    play::SeatPlayer(2, "Bob", Units(1000));
    HyperDriveThrottle = 0;
    Boxes().Expect("Shooter has no line bet.", MsgResultCode::Ok);
    ToggleAutoRoll();
    EXPECT_EQ(Boxes().Shown().back().title, "Hyper-Drive Stopped");
    EXPECT_FALSE(AutoRoll);
    EXPECT_FALSE(HyperDrive);
    EXPECT_FALSE(RollInProgress);
    EXPECT_TRUE(RollStopReason.empty());
}

TEST_F(RollTest, AutoStopEndsAHyperDriveSeries) {
    play::SeatPlayer(1, "Ann", Units(1000));
    HyperDriveThrottle = 0;
    AutoStopRolls = Units(100);
    Boxes().Expect("Stopped by Auto-Stop.", MsgResultCode::Ok);
    ToggleAutoRoll();
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], 100);
    EXPECT_EQ(BankrollRingPos, 100);
    EXPECT_FALSE(AutoRoll);
}

TEST_F(RollTest, AutoRollWaitsAndStopsAtAutoStop) {
    ScopedFakeClock clock;
    play::SeatPlayer(1, "Ann", Units(1000));
    HyperDriveThrottle = 12;
    AutoRollDelay = Units(2);
    AutoStopRolls = Units(3);
    int turns = 0;
    Windows().DoEvents = [&] {
        ++turns;
        clock.clock.Advance(500);
    };
    Boxes().Expect("Stopped by Auto-Stop", MsgResultCode::Ok);
    ToggleAutoRoll();
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], 3);
    // Four half-second turns of waiting after each of the first two rolls, and the one
    // turn after the third that finds the series stopped.
    EXPECT_EQ(turns, 9);
    EXPECT_EQ(Boxes().Shown().back().title, "Auto-Roll Stopped");
    EXPECT_EQ(Boxes().Shown().back().text, "Stopped by Auto-Stop");
}

// The Hyper-Drive box gives its stop reason, the sentence with its full stop.
TEST_F(RollTest, TheHyperDriveAutoStopBoxGivesTheStopReason) {
    play::SeatPlayer(1, "Ann", Units(1000));
    HyperDriveThrottle = 0;
    AutoStopRolls = Units(10);
    Boxes().Expect("Stopped by Auto-Stop.", MsgResultCode::Ok);
    ToggleAutoRoll();
    ASSERT_FALSE(Boxes().Shown().empty());
    EXPECT_EQ(Boxes().Shown().back().title, "Hyper-Drive Stopped");
    EXPECT_NE(Boxes().Shown().back().text.find("Stopped by Auto-Stop."), std::string::npos);
}

TEST_F(RollTest, BankrollCapStopsPlay) {
    play::SeatPlayer(1, "Ann", Units(9999999));
    RollDice();
    EXPECT_EQ(BankrollLimitSeat, 0);
    Bankroll[1] = Money::Units(9999999) + Money::FromRaw(1);
    Boxes().Expect("broke the max bankroll limit", MsgResultCode::Ok);
    RollDice();
    EXPECT_EQ(BankrollLimitSeat, 1);
    const std::int32_t rolls = RollStats[Scope(kCurrentSession, 0)][0];
    Boxes().Expect("broke the max bankroll limit", MsgResultCode::Ok);
    RollDice();  // refused at the entry, the limit announced again
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], rolls);
}

// A Hyper-Drive series stopped at a bankroll limit tells it once, in its own stop box,
// and its reason goes with it: nothing is left for a box after the run. Only a table
// window minimised at the stop keeps the reason, to tell it when it is restored.
TEST_F(RollTest, AStopAtTheBankrollLimitIsToldByItsOwnRunAlone) {
    for (const bool minimised : {false, true}) {
        SCOPED_TRACE(minimised ? "table window minimised" : "table window shown");
        play::SeatPlayer(1, "Ann", Units(1000));
        BankrollLimitSeat = 0;
        Bankroll[1] = -(Money::Units(9999999) + Money::FromRaw(1));
        HyperDriveThrottle = 0;
        Windows().TableWindowMinimised = [minimised] { return minimised; };
        const std::size_t before = Boxes().Shown().size();
        Boxes().Expect("Stopped by exceeding the negative bankroll limit", MsgResultCode::Ok);
        ToggleAutoRoll();
        Windows().TableWindowMinimised = nullptr;
        ASSERT_EQ(Boxes().Shown().size(), before + 1);
        EXPECT_EQ(Boxes().Shown().back().title, "Hyper-Drive Stopped");
        EXPECT_FALSE(AutoRoll);
        EXPECT_FALSE(HyperDrive);
        EXPECT_EQ(BankrollLimitSeat, 1);
        EXPECT_EQ(RollStopReason.empty(), !minimised) << RollStopReason;
    }
}

// A seat's bets of a roll are settled all together or not at all: when its bankroll
// cannot hold one of the roll's results, none of them moves money, changes a bet or
// counts as decided, wherever that bet comes in the order; the other seats settle as
// usual and the user is told once. One 3-4 on the come-out roll per case: the Field
// loses before the Seven and the Pass Line win.
struct TopOfRangeCase {
    const char* name;
    Money headroom;          // Money::Max() less each seat's bankroll
    std::vector<int> seats;  // seats near the top, each with the bets below
    bool pass_line, seven, field;
    bool settled;  // whether those seats' bets are settled
};

class RollTopOfRangeTest : public RollTest, public ::testing::WithParamInterface<TopOfRangeCase> {};

TEST_P(RollTopOfRangeTest, SettlesTheSeatsRollWholeOrNotAtAll) {
    const TopOfRangeCase& c = GetParam();
    const char* names[] = {"", "Ann", "Bob", "Cy"};
    for (int seat = 1; seat <= 3; ++seat) play::SeatPlayer(seat, names[seat], Units(1000));
    const Money near_top = Money::Max() - c.headroom;
    for (int seat : c.seats) {
        if (c.pass_line) play::Bet(seat, BetKind::PassLine, Units(10));
        if (c.seven) play::Bet(seat, BetKind::Seven, Units(5));
        if (c.field) play::Bet(seat, BetKind::Field, Units(5));
        Bankroll[seat] = Bankroll[Scope(kCurrentSession, seat)] =
            Bankroll[Scope(kAllSessions, seat)] = near_top;
    }
    play::Bet(3, BetKind::PassLine, Units(10));
    play::Bet(3, BetKind::Field, Units(5));
    Boxes().Expect("broke the max bankroll limit", MsgResultCode::Ok);
    if (!c.settled) Boxes().Expect("cannot hold the result of a bet", MsgResultCode::Ok);
    Roll(3, 4);
    // The seat with ordinary bankroll: Pass Line +10, Field -5.
    EXPECT_EQ(Bankroll[3], Units(1005));
    EXPECT_EQ(BetDecidedStats[Scope(kCurrentSession, 3)][K(BetKind::Field)][1], Units(1));
    const Money net = (c.pass_line ? Units(10) : Money()) + (c.seven ? Units(20) : Money()) -
                      (c.field ? Units(5) : Money());
    for (int seat : c.seats) {
        SCOPED_TRACE(names[seat]);
        EXPECT_EQ(Bankroll[seat], c.settled ? near_top + net : near_top);
        EXPECT_EQ(Bankroll[Scope(kAllSessions, seat)], Bankroll[seat]);
        for (BetKind kind : {BetKind::PassLine, BetKind::Seven, BetKind::Field}) {
            const bool held = (kind == BetKind::PassLine && c.pass_line) ||
                              (kind == BetKind::Seven && c.seven) ||
                              (kind == BetKind::Field && c.field);
            if (!held) continue;
            // Refused: still on the table and not decided; settled: decided once.
            EXPECT_EQ(BetDecidedStats[Scope(kCurrentSession, seat)][K(kind)][1],
                      c.settled ? Units(1) : Money());
            if (!c.settled) {
                EXPECT_EQ(Bets[seat][K(kind)], kind == BetKind::PassLine ? Units(10) : Units(5));
            }
        }
    }
    if (c.settled) {
        ASSERT_EQ(Boxes().Shown().size(), 1u);
        return;
    }
    EXPECT_NE(LastError.find("cannot hold the result"), std::string::npos);
    ASSERT_EQ(Boxes().Shown().size(), 2u);
    EXPECT_EQ(Boxes().Shown()[1].title, "Roll Dice");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RollTopOfRangeTest,
    ::testing::Values(
        // The first result of the seat's roll does not fit.
        TopOfRangeCase{"PassLineFirst", Units(5), {1}, true, true, false, false},
        // The Field's loss fits, the Seven's win after it does not: neither is taken.
        TopOfRangeCase{"FieldThenSeven", Units(10), {1}, false, true, true, false},
        // Two seats refused on the same roll, each whole.
        TopOfRangeCase{"TwoSeats", Units(10), {1, 2}, false, true, true, false},
        // The roll ends exactly at the top of the range: all of it is settled.
        TopOfRangeCase{"EndsAtTheTop", Units(15), {1}, false, true, true, true}),
    [](const ::testing::TestParamInfo<TopOfRangeCase>& case_info) { return case_info.param.name; });

TEST_F(RollTest, BankrollRingWrapsAfter1050Rolls) {
    HyperDriveThrottle = 0;
    AutoStopRolls = Units(1051);
    Boxes().Expect("Stopped by Auto-Stop.", MsgResultCode::Ok);
    ToggleAutoRoll();
    EXPECT_EQ(BankrollRingPos, 1);
}

TEST_F(RollTest, DiceFromOutsideMustBeDice) {
    play::SeatPlayer(1, "Ann", Units(1000));
    Boxes().Expect("out of limits", MsgResultCode::Ok);
    Roll(7, 3);
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], 0);
    EXPECT_FALSE(ManualRollPending);
    OnlineRole = 3;
    ClientHosting = 0;
    Die1 = 0;
    Die2 = 4;
    Boxes().Expect("out of limits", MsgResultCode::Ok);
    RollDice();
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], 0);
    OnlineRole = 0;
}

TEST_F(RollTest, NoGeneratorMakesNoRoll) {
    RngKind = 0;
    RollDice();
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], 0);
    EXPECT_FALSE(RollInProgress);
}

TEST_F(RollTest, BothLibrariesMissingUseGeneratorFour) {
    RngFallback = 3;
    RngKind = 7;
    RollDice();
    EXPECT_EQ(RngKind, 4);
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], 1);
}

TEST_F(RollTest, PopUpRollFile) {
    ScopedFakeClock clock;
    PopUpRollActive = true;
    PopUpRollFilePath = (dir_ / "popup.txt").string();
    std::ofstream(PopUpRollFilePath) << "7, 3 x5";
    RollDice();
    EXPECT_EQ(Die1, 3);
    EXPECT_EQ(Die2, 5);
    EXPECT_FALSE(fs::exists(PopUpRollFilePath));

    std::ofstream(PopUpRollFilePath) << "4";
    Boxes().Expect("check the pop-up file", MsgResultCode::Ok);
    RollDice();
    EXPECT_TRUE(fs::exists(PopUpRollFilePath));
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], 1);

    // No file: a single roll waits half a second from the start of the call.
    fs::remove(PopUpRollFilePath);
    Windows().DoEvents = [&] { clock.clock.Advance(100); };
    RollDice();
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], 1);
    EXPECT_FALSE(RollInProgress);
}

TEST_F(RollTest, PlaybackToTheEndAsksToRewind) {
    const std::string path = (dir_ / "three.rol").string();
    {
        std::ofstream out(path, std::ios::binary);
        out.put(static_cast<char>(RollByte(1, 2)))
            .put(static_cast<char>(RollByte(6, 6, 1)))
            .put(static_cast<char>(RollByte(3, 4)));
    }
    ASSERT_TRUE(OpenDiceRollFile(path));
    RecorderState = kRecorderPlayback;
    RollFileNextRoll = 1;
    HyperDriveThrottle = 0;
    Boxes().Expect("Stopped due to end of Dice Roll File reached.", MsgResultCode::Ok);
    Boxes().Expect("Playback stopped.\rRewind for playback?", MsgResultCode::Cancel);
    ToggleAutoRoll();
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], 3);
    EXPECT_EQ(Die1, 3);
    EXPECT_EQ(Die2, 4);
    EXPECT_EQ(RollFileNextRoll, 4);
    EXPECT_EQ(RecorderState, kRecorderPlayback);
    EXPECT_TRUE(RollStopReason.empty());
}

TEST_F(RollTest, BadByteInPlaybackStopsAndSwitchesTheRecorderOff) {
    const std::string path = (dir_ / "bad.rol").string();
    std::ofstream(path, std::ios::binary).put(static_cast<char>(248));
    ASSERT_TRUE(OpenDiceRollFile(path));
    RecorderState = kRecorderPlayback;
    RollFileNextRoll = 1;
    Boxes().Expect("Playback of this Dice Roll File has stopped", MsgResultCode::Ok);
    RollDice();
    EXPECT_EQ(RecorderState, kRecorderOff);
    EXPECT_EQ(RollFileNextRoll, 1);
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], 0);
}

TEST_F(RollTest, RecordingWritesEveryRoll) {
    const std::string path = (dir_ / "rec.rol").string();
    ASSERT_TRUE(OpenDiceRollFile(path));
    RecorderState = kRecorderRecording;
    RollFileNextRoll = 1;
    Roll(2, 5);
    Roll(6, 1);
    roll::CloseRollFiles();
    std::string bytes = marlowen::testing::ReadFileText(path);
    ASSERT_EQ(bytes.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), RollByte(2, 5));
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), RollByte(6, 1));
    EXPECT_EQ(RollFileNextRoll, 3);
    EXPECT_EQ(RollFileAnchor, 3);
    EXPECT_EQ(RollFileTotalRolls, 2);
}

// On a full disk the roll whose byte cannot be written stops the series at once and
// the user is told once; the recorder counts no roll the file does not hold. The roll
// itself was played: it is settled and counted, and the box says so.
TEST_F(RollTest, FullDiskStopsTheSeriesAtTheFirstLostRoll) {
    play::SeatPlayer(1, "Ann", Units(1000));
    RollHistoryPath = "/dev/full";
    HyperDriveThrottle = 0;
    AutoStopRolls = Units(3000);
    Boxes().Expect(
        "The roll was played and counted, but it could not be recorded: The roll "
        "history could not be written (Disk full).",
        MsgResultCode::Ok);
    ToggleAutoRoll();
    EXPECT_EQ(RollStats[18][0], 1);
    EXPECT_FALSE(AutoRoll);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].title, "Hyper-Drive Stopped");
    EXPECT_NE(LastError.find("Disk full"), std::string::npos) << LastError;
    roll::CloseRollFiles();
    RollHistoryPath.clear();

    ASSERT_TRUE(OpenDiceRollFile("/dev/full"));
    RecorderState = kRecorderRecording;
    RollFileNextRoll = RollFileAnchor = 1;
    Boxes().Expect(
        "The roll was played and counted, but it could not be recorded: The dice "
        "roll file could not be written (Disk full).",
        MsgResultCode::Ok);
    Roll(2, 5);
    EXPECT_EQ(RollStats[18][0], 2) << "the roll the box calls played";
    EXPECT_EQ(RollFileNextRoll, 1);
    EXPECT_EQ(RollFileTotalRolls, 0);
    RecorderState = kRecorderOff;
}

TEST_F(RollTest, NewPointTakesFullOddsAndDownsPlaceBets) {
    play::SeatPlayer(1, "Ann", Units(1000));
    AutoTakeFullOdds[1] = true;
    AutoDownPlaceBets[1] = true;
    play::Bet(1, BetKind::PassLine, Units(10));
    play::Bet(1, BetKind::Place8, Units(12));
    Roll(4, 4);
    EXPECT_EQ(PointNumber, 8);
    EXPECT_EQ(Bets[1][K(BetKind::PassLineOdds)], Units(50));  // 5x on the 8
    EXPECT_TRUE(Bets[1][K(BetKind::Place8)].IsZero());
    EXPECT_EQ(BetWorkingState[1][K(BetKind::PassLineOdds)], 1);
}

TEST_F(RollTest, WorkingStatesFollowThePointButCallsStay) {
    play::SeatPlayer(1, "Ann", Units(1000));
    BetWorkingState[1][K(BetKind::Place6)] = -1;
    BetWorkingState[1][K(BetKind::Place5)] = 2;
    Roll(2, 2);
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place8)], 1);
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], -1);
    Roll(1, 3);  // point made: the come-out choices come back
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place8)], WorkOnComeOut[1][K(BetKind::Place8)]);
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], -1);
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place5)], 2);
}

}  // namespace
}  // namespace marlowen::testing

namespace marlowen::testing {
namespace {

TEST_F(RollTest, StartWhileAScriptRunsAsksAndStartsNothing) {
    PlayerName[3] = "Cy";
    AutoBetRunning = true;
    RunningScriptSeat = 3;
    Boxes().Expect("Cy's script processing.\r\rDo you want to stop auto-betting?",
                   MsgResultCode::Yes);
    ToggleAutoRoll();
    EXPECT_FALSE(AutoBetRunning);
    EXPECT_FALSE(AutoRoll);
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], 0);

    RollInProgress = true;  // a single roll waiting for its pop-up file
    ToggleAutoRoll();
    EXPECT_FALSE(AutoRoll);
    RollInProgress = false;
}

TEST_F(RollTest, StoppingPlainAutoRollShowsNoBox) {
    AutoRoll = true;
    HyperDrive = false;
    RollStopReason = "anything";
    ToggleAutoRoll();
    EXPECT_FALSE(AutoRoll);
    EXPECT_TRUE(Boxes().Shown().empty());
    // A Hyper-Drive stopped by the user with no stop text: no box either.
    AutoRoll = HyperDrive = true;
    RollStopReason.clear();
    ToggleAutoRoll();
    EXPECT_FALSE(HyperDrive);
    EXPECT_TRUE(Boxes().Shown().empty());
}

}  // namespace
}  // namespace marlowen::testing
