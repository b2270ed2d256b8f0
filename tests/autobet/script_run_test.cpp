// A script that reads variables and calls functions, compiled and run through the run
// loop after a roll, as the table runs it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "autobet/compiler/code.h"
#include "autobet/compiler/compile_all.h"
#include "autobet/editor/state.h"
#include "autobet/runtime/run_all.h"
#include "autobet/runtime/runtime_calls.h"
#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "bets/working.h"
#include "compiler_fixture.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/seats.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"

namespace marlowen::testing {
namespace {

namespace Tk = AutoBetTokenKind;

class ScriptRun : public CompilerTest {
  protected:
    void SetUp() override {
        CompilerTest::SetUp();
        PlayerName[1] = "Ann";
        PlayerCount = 1;
        CurrentPlayer = 1;
        HyperDrive = true;                               // no banner, no steps, no pause at the end
        Bets[1][K(BetKind::Place6)] = Money::Units(12);  // Place 6
        Bets[1][K(BetKind::Place8)] = Money::Units(8);   // Place 8
        BetWorkingState[1][K(BetKind::Place6)] = WorkingState::Working;
        Die1 = 3;
        Die2 = 4;
        DiceTotal = 7;
        LastError.clear();  // a fault an earlier test provoked on purpose
    }
    void TearDown() override { HyperDrive = false; }

    void Run(const std::vector<std::string>& lines) {
        SetScript(1, lines);
        AutoBetActive[0] = AutoBetActive[1] = true;
        ScriptsCompiled = false;
        CompileALLAutobets(0);
        ASSERT_TRUE(ScriptsCompiled) << MsgText;
        strings = ProgramStrings.size();
        LastError.clear();
        RunAllAutoBets();
    }
    std::size_t strings = 0;
};

TEST_F(ScriptRun, VariablesAndFunctionsDecideAnAction) {
    const std::vector<std::string> script = {
        "if place6 = 12 then",
        "  if Place(6) + 1 = 13 then",
        "    if Left$(\"abcdef\", 2) & Str$(dice total) = \"ab7\" then",
        "      if Count(3, 0, 5) = 2 then",
        "        if Sum(place bets) = 20 then",
        "          if Die(1) * 10 + die2 = 34 then",
        "            call off place6",
        "          endif",
        "        endif",
        "      endif",
        "    endif",
        "  endif",
        "endif",
    };
    Run(script);
    EXPECT_EQ(LastError, "");
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], WorkingState::CalledOff);
    EXPECT_EQ(ProgramStrings.size(), strings);  // the run's texts are gone
    // One figure different: nothing happens.
    BetWorkingState[1][K(BetKind::Place6)] = WorkingState::Working;
    Bets[1][K(BetKind::Place8)] = Money::Units(9);
    Run(script);
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], WorkingState::Working);
}

TEST_F(ScriptRun, AFailingReadDropsOnlyItsStatement) {
    Run({
        "if Sqr(-1) = 1 then",
        "  call off place8",
        "endif",
        "if Hop(3.4) = 0 then",
        "  call off place6",
        "endif",
    });
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place8)], 0);  // the failed condition counts as false
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], WorkingState::CalledOff);
}

TEST_F(ScriptRun, ReferencesWithArgumentsReadTheirVariables) {
    RollStats[Scope(kCurrentSession, 0)][0] = 10;
    RollStats[Scope(kCurrentSession, 0)][7] = 3;
    BankrollSum[1] = Money::Units(1100);
    RollsSeen[Scope(kCurrentSession, 1)] = 10;
    Bets[1][203] = Money::Units(15);
    Run({
        "if # of rolls(7) = 3 then",
        "  if average bankroll(0) = 100 then",
        "    if cs(3) = 15 then",
        "      if highest(place bets) = place6 then",
        "        call off place6",
        "      endif",
        "    endif",
        "  endif",
        "endif",
    });
    EXPECT_EQ(LastError, "");
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], WorkingState::CalledOff);
}

// Where no step is shown, a condition that compares a variable with a number is read from
// the program itself; shown, it is copied and reduced. Both must decide alike, through
// every comparison, the bet and game readings, ELSEIF and readings the short way leaves
// to the copy.
TEST_F(ScriptRun, ConditionsDecideAlikeShownOrNot) {
    struct Case {
        std::vector<std::string> lines;
        bool called_off;  // place6
    };
    auto when = [](const std::string& condition) {
        return std::vector<std::string>{"if " + condition + " then", "  call off place6", "endif"};
    };
    const std::vector<Case> cases = {
        {when("place6 = 12"), true},
        {when("place6 = 11"), false},
        {when("place6 <> 12"), false},
        {when("place8 <> 12"), true},
        {when("place6 < 13"), true},
        {when("place6 < 12"), false},
        {when("place6 > 11"), true},
        {when("place6 > 12"), false},
        {when("place6 <= 12"), true},
        {when("place8 <= 7"), false},
        {when("place6 >= 12"), true},
        {when("place6 >= 12.5"), false},
        {when("passline = 0"), true},
        {when("passline > 0"), false},
        {when("dice total = 7"), true},
        {when("dice total <> 7"), false},
        {when("die2 = 4"), true},
        {when("die1 > 3"), false},
        {when("place6 = 12 and place8 = 8"), true},
        {when("place6 = 12 and place8 = 9"), false},
        {when("place6 = 6 * 2"), true},
        {when("12 = place6"), true},
        {when("place6"), true},
        {{"if place6 = 0 then", "  call off place8", "elseif place8 = 8 then", "  call off place6",
          "endif"},
         true},
        {{"if place6 = 0 then", "elseif place8 = 9 then", "else", "  call off place6", "endif"},
         true},
        {{"if place6 = 12 then", "elseif place8 = 8 then", "  call off place6", "endif"}, false},
        {{"if place8 = 8 then", "  if place6 > 100 then", "  else", "    call off place6",
          "  endif", "endif"},
         true},
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(cases[k].lines[0]);
        for (const bool shown : {false, true}) {
            SCOPED_TRACE(shown ? "shown" : "not shown");
            HyperDrive = !shown;
            ShowSteps = shown;
            AutoBetWindowOpen = false;
            PaceTimer = -1;
            Windows().DoEvents = [] { PaceTimer = -1; };  // no end-of-run pause
            BetWorkingState[1][K(BetKind::Place6)] = WorkingState::Working;
            Run(cases[k].lines);
            Windows().DoEvents = std::function<void()>();
            ShowSteps = false;
            HyperDrive = true;
            EXPECT_EQ(LastError, "");
            EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)] == WorkingState::CalledOff,
                      cases[k].called_off);
        }
    }
}

// Where no step is shown the statements run from their decoded form (in Hyper-Drive one
// after another, "IF <condition> THEN" at once); shown, each is copied and reduced. All
// three ways must leave the same bets, through every jump, the bet actions the decoded
// form takes and those it leaves to the copy.
TEST_F(ScriptRun, StatementsActAlikeEveryWay) {
    struct Case {
        std::vector<std::string> lines;
        double pass_line, field, place6;  // seat 1's bets after the run
    };
    std::vector<std::string> many;  // past the window's turns, at every offset
    for (int i = 1; i <= 40; ++i) {
        many.push_back("If Field = " + std::to_string(i - 1) + " Then Bet " + std::to_string(i) +
                       " on Field");
        many.push_back("EndIf");
    }
    const std::vector<Case> cases = {
        {{"Bet 10 on PassLine"}, 10, 0, 12},
        {{"Bet 0 on Place6"}, 0, 0, 0},
        {{"Bet 7.5 on Field"}, 0, 8, 12},  // rounded to the table's unit
        {{"If Place6 = 12 Then Bet 5 on Field", "Else", "  Bet 6 on Field", "EndIf"}, 0, 5, 12},
        {{"If Place6 <> 12 Then Bet 5 on Field", "Else", "  Bet 6 on Field", "EndIf"}, 0, 6, 12},
        {{"If Place6 = 11 Then Bet 5 on Field", "ElseIf Place8 = 8 Then Bet 6 on Field", "EndIf"},
         0,
         6,
         12},
        {{"If Dice Total = 7 Then Bet 4 on Field", "EndIf", "If Die1 > 3 Then Bet 2 on PassLine",
          "EndIf"},
         0,
         4,
         12},
        {{"If Place6 = 12 And Place8 = 8 Then Bet 3 on Field", "EndIf"}, 0, 3, 12},
        {{"Do", "  Bet 3 on Field", "  If Field = 3 Then", "    ExitDo", "  EndIf", "Loop",
          "Bet 1 on PassLine"},
         1,
         3,
         12},
        {{"gosub 10 :", "Bet 2 on PassLine", "goto \"done\" :", "10 :", "Bet 3 on Field", "return",
          "\"done\" :"},
         2,
         3,
         12},
        {many, 0, 40, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        for (const int way : {0, 1, 2}) {  // Hyper-Drive, no steps, steps shown
            SCOPED_TRACE(way);
            HyperDrive = way == 0;
            ShowSteps = way == 2;
            AutoBetWindowOpen = false;
            PaceTimer = -1;
            Windows().DoEvents = [] { PaceTimer = -1; };  // no end-of-run pause
            Bankroll[1] = Money::Units(1000);
            Bets[1][K(BetKind::PassLine)] = Money();
            Bets[1][K(BetKind::Field)] = Money();
            Bets[1][K(BetKind::Place6)] = Money::Units(12);
            Run(c.lines);
            Windows().DoEvents = std::function<void()>();
            ShowSteps = false;
            HyperDrive = true;
            EXPECT_EQ(LastError, "");
            EXPECT_EQ(Bets[1][K(BetKind::PassLine)].ToDouble(), c.pass_line);
            EXPECT_EQ(Bets[1][K(BetKind::Field)].ToDouble(), c.field);
            EXPECT_EQ(Bets[1][K(BetKind::Place6)].ToDouble(), c.place6);
        }
    }
}

// A bet action refused for its seat (nobody sits there now) changes nothing, and the run
// goes on past it, every way the statements run.
TEST_F(ScriptRun, ARefusedBetActionIsPassed) {
    const std::vector<std::string> script = {"Bet 10 on PassLine :", "Call Off Place6"};
    for (const int way : {0, 1, 2}) {  // Hyper-Drive, no steps, steps shown
        SCOPED_TRACE(way);
        SetScript(1, script);
        AutoBetActive[0] = AutoBetActive[1] = true;
        ScriptsCompiled = false;
        CompileALLAutobets(0);
        ASSERT_TRUE(ScriptsCompiled) << MsgText;
        PlayerName[1].clear();
        Bankroll[1] = Money::Units(1000);  // the bet is refused for its seat alone
        BetWorkingState[1][K(BetKind::Place6)] = WorkingState::Working;
        HyperDrive = way == 0;
        ShowSteps = way == 2;
        AutoBetWindowOpen = false;
        PaceTimer = -1;
        Windows().DoEvents = [] { PaceTimer = -1; };  // no end-of-run pause
        RunAllAutoBets();
        Windows().DoEvents = std::function<void()>();
        ShowSteps = false;
        HyperDrive = true;
        PlayerName[1] = "Ann";
        EXPECT_EQ(LastError, "");
        EXPECT_EQ(Bets[1][K(BetKind::PassLine)], Money());
        EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], WorkingState::CalledOff);
    }
}

// The game figures a condition reads straight from where the game keeps them are the
// figures the variable reader gives.
TEST_F(ScriptRun, GameFiguresReadStraightAreTheReadersOwn) {
    namespace V = AutoBetVariable;
    PointNumber = 6;
    LastDecidedPoint = 9;
    RollPoint = 4;
    Die1 = 2;
    Die2 = 5;
    DiceTotal = 7;
    for (const std::int32_t code : {V::Point, V::LastPoint, V::RollPoint, V::DiceTotal, V::Die1,
                                    V::Die2, V::DiceCombo, V::Shooter, V::RollsPerHour}) {
        SCOPED_TRACE(code);
        const AutoBetInstruction reference{Tk::Variable, static_cast<double>(code)};
        const QuietReading reading = DecodeQuietReading(&reference, 0);
        ASSERT_EQ(reading.code, code);
        double value = -1;
        ASSERT_TRUE(ReadQuietly(reading, value));
        const std::int32_t* source = GameVariableSource(code);
        const bool kept = code != V::DiceCombo && code != V::Shooter && code != V::RollsPerHour;
        ASSERT_EQ(source != nullptr, kept);
        if (kept) {
            EXPECT_EQ(static_cast<double>(*source), value);
        }
    }
}

// What the run derives from the program's records follows every write to them: before a
// run, and during one (the window's turn after the first statement).
TEST_F(ScriptRun, ARewrittenConditionIsDecidedAsWritten) {
    const std::vector<std::string> script = {"if place6 = 12 then", "  call off place6", "endif"};
    struct Rewrite {
        const char* what;
        std::function<bool(const AutoBetInstruction&)> finds;
        AutoBetInstruction record;
        bool called_off;
    };
    const std::vector<Rewrite> rewrites = {
        {"the number",
         [](const auto& r) { return r.kind == Tk::Number && r.value == 12; },
         {Tk::Number, 11},
         false},
        {"the comparison", [](const auto& r) { return r.kind == Tk::Equal; }, {Tk::Less, 0}, false},
        {"the comparison, still true",
         [](const auto& r) { return r.kind == Tk::Equal; },
         {Tk::GreaterOrEqual, 0},
         true},
        {"the variable",
         [](const auto& r) { return r.kind == Tk::Variable && r.value == 33; },
         {Tk::Variable, 34},
         false},
    };
    for (const Rewrite& rewrite : rewrites) {
        for (const bool during : {false, true}) {
            SCOPED_TRACE(std::string(rewrite.what) + (during ? ", during the run" : ""));
            HyperDrive = true;
            Run(script);
            ASSERT_EQ(BetWorkingState[1][K(BetKind::Place6)], WorkingState::CalledOff);
            BetWorkingState[1][K(BetKind::Place6)] = WorkingState::Working;
            std::size_t at = 0;
            for (std::size_t p = 1; p < AutoBetProgram.size() && at == 0; ++p)
                if (rewrite.finds(AutoBetProgram[p])) at = p;
            ASSERT_NE(at, 0u);
            bool written = false;  // outlives the run, which calls the window's turn
            if (during) {
                HyperDrive = false;  // the window's turn after every statement
                Windows().DoEvents = [&] {
                    PaceTimer = -1;
                    if (!written) AutoBetProgram.Set(at, rewrite.record);
                    written = true;
                };
            } else {
                AutoBetProgram.Set(at, rewrite.record);
            }
            RunAllAutoBets();
            Windows().DoEvents = std::function<void()>();
            HyperDrive = true;
            EXPECT_EQ(LastError, "");
            EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)] == WorkingState::CalledOff,
                      rewrite.called_off);
        }
    }
}

// A check-stack group names its owner once; every one of its hundred members is that
// seat's, however the owner is written.
TEST_F(ScriptRun, CheckStackGroupsReachEveryMemberOfTheirOwner) {
    PlayerName[2] = "Bo";
    PlayerCount = 2;
    AllowActForOthers[1] = true;
    for (const char* owner : {"player(2)", "player2", "player(1 + 1)"}) {
        for (int n = 0; n < kCheckStacks; ++n) Bets[2][200 + n] = Money{};
        Run({std::string("css ") + owner + " = 5"});
        EXPECT_EQ(LastError, "") << owner;
        for (int n = 0; n < kCheckStacks; ++n) {
            EXPECT_EQ(Bets[2][200 + n], Money::Units(5)) << owner << " stack " << n;
        }
        EXPECT_EQ(Bets[1][200], Money{}) << owner;
    }
}

// In a new game nobody has opened the Configure window yet; a seated player's script
// still takes money from the ATM and puts it back.
TEST_F(ScriptRun, AScriptsAtmMovesTheMoneyInANewGame) {
    ASSERT_EQ(BankrollPageSeat, 0);  // as a new game leaves it
    ASSERT_EQ(SeatPlayer(1, Money::Units(1000)), -1);
    Run({"ATM withdraw 500"});
    EXPECT_EQ(LastError, "");
    EXPECT_EQ(Bankroll[1], Money::Units(1500));
    EXPECT_EQ(Invested[1], Money::Units(1500));
    Run({"ATM deposit 200"});
    EXPECT_EQ(Bankroll[1], Money::Units(1300));
    EXPECT_EQ(Invested[1], Money::Units(1300));
}

}  // namespace
}  // namespace marlowen::testing
