// The run loop over hand-made programs: control flow, the GOSUB stack, OR'ed
// condition lines, damaged jumps, re-entry, strings dropped after a run; comparisons;
// reduction passes that need no script values.
#include "autobet/runtime/interp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "autobet/compiler/code.h"
#include "autobet/editor/state.h"
#include "autobet/instruction_builders.h"
#include "autobet/runtime/kind_bits.h"
#include "autobet/runtime/run_all.h"
#include "autobet/runtime/runtime_calls.h"
#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "dice/state.h"
#include "game/window_calls.h"

namespace marlowen::testing {
namespace {

namespace Tk = AutoBetTokenKind;
using I = AutoBetInstruction;

class Interp : public ::testing::Test {
  protected:
    void SetUp() override {
        HyperDrive = false;  // the window's turn after every statement; no steps shown
        ShowSteps = false;
        AutoBetRunning = false;
        AutoBetErrorCode = 0;
        ProgramStrings.assign(1, {});
        GosubStack.assign(21, 0);
        StatementBuffer.assign(201, {});
        seen.clear();
        Windows().DoEvents = [this] {
            // After each statement: note which statement ran (its end position).
            seen.push_back(ProgramCounter);
            EndPauseOver();
        };
    }
    // The end-of-run pause waits 0.3 s from the start of the run: over at once.
    static void EndPauseOver() { PaceTimer = -1; }
    void TearDown() override {
        Windows().DoEvents = std::function<void()>();
        HyperDrive = false;
    }
    void Program(std::vector<I> records) {
        AutoBetProgram = {I{}};
        AutoBetProgram.insert(AutoBetProgram.end(), records.begin(), records.end());
    }
    std::vector<std::int32_t> seen;
};

TEST(CompareValuesTest, Table) {
    const std::int32_t S = Tk::String;
    ProgramStrings = {{}, {"10 units", 0}, {"abc", 0}, {"abd", 0}, {"ABC", 0}, {"7", 0}, {"12", 0}};
    struct Case {
        std::int32_t lk;
        double lv;
        std::int32_t op;
        std::int32_t rk;
        double rv;
        std::int32_t want;
    } cases[] = {
        {Tk::Number, 5, 50, Tk::Number, 5, -1},
        {Tk::Number, 5, 52, Tk::Number, 7, -1},
        {Tk::Number, 5, 54, Tk::Number, 5, -1},
        {Tk::Number, 5, 53, Tk::Number, 5, 0},
        {Tk::Number, 10, 50, S, 1, -1},
        {S, 2, 52, S, 3, -1},
        {S, 4, 50, S, 2, 0},
        {Tk::Number, 0, 70, Tk::Number, -1, 0},
        {Tk::Number, 0, 70, Tk::Number, 0, -1},
        {Tk::Number, 2.5, 71, Tk::Number, 3, 2},
        {S, 2, 71, Tk::Number, 1, 0},
        {S, 5, 53, S, 6, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareValues(c.lk, c.lv, c.op, c.rk, c.rv), c.want)
            << c.lk << " " << c.lv << " " << c.op << " " << c.rv;
    EXPECT_EQ(CompareNumbers(S, 5, 53, S, 6), 0);  // 7 > 12 is false as numbers
    ProgramStrings.assign(1, {});
}

TEST(ReduceTest, ComparisonsListsNotAndLogicWithoutValues) {
    // 3 = any (1, 2, 3): the list leaves nothing behind.
    StatementBuffer = {I{},    Num(3), Op(50), I{Tk::AnyAll, 2}, Num(1),
                       Op(75), Num(2), Op(75), Num(3),           I{Tk::ListEnd, 0}};
    StatementLength = 9;
    GroupStart = 0;
    GroupEnd = 10;
    AutoBetErrorCode = 0;
    ReduceGroup();
    EXPECT_EQ(StatementLength, 1);
    EXPECT_EQ(StatementBuffer[1].kind, Tk::Number);
    // Without the list services the stand-in answers 0; the shape is what counts here.
    StatementBuffer = {I{}, Op(70), Num(5)};
    StatementLength = 2;
    GroupStart = 0;
    GroupEnd = 3;
    ReduceGroup();
    ASSERT_EQ(StatementLength, 1);
    EXPECT_EQ(StatementBuffer[1].value, -6);  // not 5
    StatementBuffer = {I{}, Num(5), Op(53), Num(3)};
    StatementLength = 3;
    GroupStart = 0;
    GroupEnd = 4;
    ReduceGroup();
    ASSERT_EQ(StatementLength, 1);
    EXPECT_EQ(StatementBuffer[1].value, -1);
}

TEST(ReduceTest, AStatementReducedFromItsCopiedBitsMatchesTheGroupReduction) {
    // The run reduces a statement without brackets from the kind bits gathered as it
    // was copied; whatever those bits make it try, the outcome is the group reduction's.
    const I fn_abs{Tk::Function, 102};
    const I point{Tk::Variable, 5500};
    struct Case {
        std::vector<I> records;
        double want;  // the one value left; NaN: only both ways alike
    };
    const double any = std::nan("");
    const Case cases[] = {
        {{Num(3), Op(Tk::Plus), Num(4), Op(Tk::Times), Num(2)}, 11},
        {{fn_abs, Num(-5), Op(Tk::Plus), Num(1)}, 6},
        {{Num(1), Op(Tk::Plus), fn_abs}, any},  // a function with no argument left over
        {{point, Op(Tk::Equal), Num(0)}, -1},
        {{point, Num(1), Op(Tk::Thru), Num(2)}, any},  // a "thru" that starts no range
        {{Op(Tk::Not), Num(5), Op(Tk::And), Num(3)}, 2},
        {{I{Tk::TargetVariable, 5500}}, any},
        {{Num(1), Op(Tk::Divide), Num(0)}, any},  // an error, the same both ways
    };
    for (const Case& c : cases) {
        auto reduce = [&](bool from_bits) {
            StatementBuffer.assign(201, {});
            std::copy(c.records.begin(), c.records.end(), StatementBuffer.begin() + 1);
            StatementLength = static_cast<std::int32_t>(c.records.size());
            AutoBetErrorCode = 0;
            if (from_bits) {
                std::uint64_t kinds = 0;
                for (const I& r : c.records) kinds |= kindbits::Of(r.kind);
                ReduceStatement(kinds);
            } else {
                GroupStart = 0;
                GroupEnd = StatementLength + 1;
                ReduceGroup();
            }
            std::vector<std::pair<std::int32_t, double>> left;
            for (std::int32_t i = 1; i <= StatementLength; ++i)
                left.emplace_back(StatementBuffer[static_cast<std::size_t>(i)].kind,
                                  StatementBuffer[static_cast<std::size_t>(i)].value);
            return std::tuple(left, AutoBetErrorCode, GroupEnd);
        };
        const auto group = reduce(false);
        EXPECT_EQ(reduce(true), group) << c.records.size() << " records";
        if (!std::isnan(c.want)) {
            ASSERT_EQ(std::get<0>(group).size(), 1u);
            EXPECT_EQ(std::get<0>(group)[0].second, c.want);
        }
    }
    AutoBetErrorCode = 0;
}

TEST_F(Interp, IfWithTwoConditionLinesIsOredAndFalseThenSkips) {
    // 1 start, 2 end, 3 IF, 4 end, 5 cond true, 6 end, 7 cond false, 8 end,
    // 9 THEN->15, 10 end, 11 GOTO-less marker statement, 12 end, 13..14, 15 ENDIF, 16 end
    Program({I{Tk::ScriptStart, 1}, End(1), Op(Tk::If), End(2), Num(0), End(3), Num(-1), End(4),
             I{Tk::Then, 13}, End(5), I{Tk::Label, 0}, End(6), I{Tk::EndIf, 0}, End(7)});
    RunAllAutoBets();
    // The THEN was true (second line true): the label statement ran (end at 12).
    EXPECT_NE(std::find(seen.begin(), seen.end(), 12), seen.end());
    // Now both lines false: THEN jumps to the ENDIF and the label is skipped.
    AutoBetProgram.Set(7, Num(0));
    seen.clear();
    RunAllAutoBets();
    EXPECT_EQ(std::find(seen.begin(), seen.end(), 12), seen.end());
    EXPECT_FALSE(AutoBetRunning);
}

TEST_F(Interp, TheRunFollowsAProgramWrittenWithoutCompilingInEveryWay) {
    // The run finds statements through an index of the program; each way of writing the
    // program must leave no stale index behind. The first program ends its statements at
    // 2, 4 and 6; every later one at 4 and 6, which a stale index would not see.
    const std::vector<I> first = {I{Tk::Label, 0}, End(1),          I{Tk::Label, 0},
                                  End(2),          I{Tk::Label, 0}, End(3)};
    const std::vector<I> later = {I{Tk::Label, 0}, Num(1), Num(2), End(1), I{Tk::Label, 0}, End(2)};
    const std::vector<std::int32_t> first_ends = {2, 4, 6}, later_ends = {4, 6};
    struct Road {
        const char* name;
        std::function<void()> write;  // writes `later` over `first`
    };
    const Road roads[] = {
        {"a whole vector, as the hot-key road",
         [&] {
             std::vector<I> code = {I{}};
             code.insert(code.end(), later.begin(), later.end());
             AutoBetProgram = code;
         }},
        {"a list of records",
         [&] {
             AutoBetProgram = {I{},    I{Tk::Label, 0}, Num(1), Num(2),
                               End(1), I{Tk::Label, 0}, End(2)};
         }},
        {"emptied and joined, as the linker",
         [&] {
             AutoBetProgram.assign(1, {});
             AutoBetProgram.insert(AutoBetProgram.end(), later.begin(), later.end());
         }},
        {"one record", [&] { AutoBetProgram.Set(2, Num(1)); }},
        {"the model's reset, then joined",
         [&] {
             ResetCompiledCode();
             StatementBuffer.assign(201, {});
             AutoBetProgram.insert(AutoBetProgram.end(), later.begin(), later.end());
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        Program(first);
        seen.clear();
        RunAllAutoBets();
        ASSERT_EQ(seen, first_ends);
        road.write();
        seen.clear();
        RunAllAutoBets();
        EXPECT_EQ(seen, later_ends);
    }
    // A program written while the run waits between statements is followed from there on.
    Program(first);
    seen.clear();
    Windows().DoEvents = [this] {
        seen.push_back(ProgramCounter);
        EndPauseOver();
        if (seen.size() == 1)
            AutoBetProgram = {
                I{},   I{Tk::Label, 0}, End(1), I{Tk::Label, 0}, I{Tk::Label, 0}, I{Tk::Label, 0},
                End(2)};
    };
    RunAllAutoBets();
    EXPECT_EQ(seen, (std::vector<std::int32_t>{2, 6}));
}

TEST_F(Interp, TwentyFiveNestedGosubsGrowTheStackAndReturnInOrder) {
    // Main: GOSUB L1, GOTO the end. Level k: label, GOSUB level k + 1 (not the last),
    // RETURN.
    std::vector<I> p = {I{Tk::ScriptStart, 1}, End(1)};
    auto pos = [&] { return static_cast<double>(p.size() + 1); };  // next record
    std::vector<std::size_t> gosub_targets, goto_end;
    p.push_back(Op(Tk::GoSub));
    gosub_targets.push_back(p.size());
    p.push_back(Num(0));
    p.push_back(End(2));
    p.push_back(Op(Tk::GoTo));
    goto_end.push_back(p.size());
    p.push_back(Num(0));
    p.push_back(End(3));
    for (int k = 1; k <= 25; ++k) {
        p[gosub_targets.back()].value = pos();
        p.push_back(I{Tk::Label, 0});
        p.push_back(End(4));
        if (k < 25) {
            p.push_back(Op(Tk::GoSub));
            gosub_targets.push_back(p.size());
            p.push_back(Num(0));
            p.push_back(End(5));
        }
        p.push_back(Op(Tk::Return));
        p.push_back(End(6));
    }
    p[goto_end.back()].value = pos();
    p.push_back(I{Tk::Label, 0});
    p.push_back(End(7));
    Program(p);
    std::int32_t max_depth = 0;
    int statements = 0;
    Windows().DoEvents = [&] {
        ++statements;
        max_depth = std::max(max_depth, GosubStack[0]);
        EndPauseOver();
    };
    RunAllAutoBets();
    EXPECT_EQ(GosubStack[0], 0);
    EXPECT_EQ(statements, 1 + 2 + 25 * 3 - 1 + 1);  // start, main two, the levels, end
    EXPECT_EQ(max_depth, 25);
    EXPECT_EQ(GosubStack.size(), 41u);
}

TEST_F(Interp, ReturnWithoutGosubDoesNothing) {
    Program({I{Tk::ScriptStart, 1}, End(1), Op(Tk::Return), End(2), Num(1), End(3)});
    RunAllAutoBets();
    EXPECT_EQ(seen, (std::vector<std::int32_t>{2, 4, 6}));
}

TEST_F(Interp, DamagedJumpEndsTheRunWithAnError) {
    Program({I{Tk::ScriptStart, 1}, End(1), Op(Tk::GoTo), Num(999), End(2), Num(1), End(3)});
    LastError.clear();
    RunAllAutoBets();
    EXPECT_NE(LastError.find("occurred at: RunAutoBet"), std::string::npos);
    EXPECT_EQ(seen.size(), 1u);  // only the script start ran
    EXPECT_FALSE(AutoBetRunning);
}

TEST_F(Interp, EndlessLoopInHyperDriveStopsWhenTheUserStops) {
    HyperDrive = true;  // the window's turn only every 64 statements
    // 3 DO, 5 LOOP -> 3
    Program({I{Tk::ScriptStart, 1}, End(1), Op(Tk::Do), End(2), I{Tk::Loop, 3}, End(3)});
    int turns = 0;
    Windows().DoEvents = [&] {
        if (++turns == 3) AutoBetRunning = false;
    };
    RunAllAutoBets();
    EXPECT_EQ(turns, 3);
    EXPECT_FALSE(AutoBetRunning);
}

TEST_F(Interp, InHyperDriveTheWindowGetsATurnEvery64StatementsAndAfterTheLast) {
    HyperDrive = true;
    std::vector<I> p = {I{Tk::ScriptStart, 1}, End(1)};
    for (int k = 0; k < 129; ++k) {
        p.push_back(Num(1));
        p.push_back(End(k + 2));
    }
    Program(p);  // 130 statements; statement n ends at position 2n
    RunAllAutoBets();
    EXPECT_EQ(seen, (std::vector<std::int32_t>{128, 256, 260}));
    EXPECT_FALSE(AutoBetRunning);
}

TEST_F(Interp, ControlStatementsRunAlikeWithAndWithoutTheSteps) {
    // Where no step is shown, the run takes control statements straight from the
    // program; with the steps on, from the statement's copy. Both ways must go to the
    // same places, with the same GOSUB stack and the same errors. The steps here have
    // no window to show in, so the run does not wait for them.
    const std::vector<I> flow = {
        I{Tk::ScriptStart, 1},
        End(1),  // 1
        Op(Tk::If),
        End(2),  // 3
        Num(0),
        End(3),  // 5 false
        I{Tk::Then, 11},
        End(4),  // 7 -> the ELSEIF
        I{Tk::Label, 0},
        End(5),  // 9 skipped
        I{Tk::ElseIf, 23},
        End(6),  // 11
        Num(1),
        End(7),  // 13 true
        I{Tk::Then, 19},
        End(8),  // 15
        I{Tk::Label, 0},
        End(9),  // 17 runs
        I{Tk::Else, 23},
        End(10),  // 19 -> the ENDIF
        I{Tk::Label, 0},
        End(11),  // 21 skipped
        Op(Tk::EndIf),
        End(12),  // 23
        Op(Tk::Do),
        End(13),  // 25
        Op(Tk::GoSub),
        Num(38),
        End(14),  // 27 -> the sub at 39
        I{Tk::Loop, 31},
        End(15),  // 30
        I{Tk::ExitDo, 33},
        End(16),  // 32
        Op(Tk::GoTo),
        Num(42),
        End(17),  // 34 -> 43
        I{Tk::Label, 0},
        End(18),  // 37 skipped
        I{Tk::Label, 0},
        End(19),  // 39 the sub
        Op(Tk::Return),
        End(20),  // 41 back to 30
        Op(Tk::Return),
        End(21),  // 43 no GOSUB: nothing
    };
    const std::vector<std::int32_t> flow_ends = {2,  4,  6,  11, 12, 14, 16, 18, 23,
                                                 24, 26, 38, 40, 29, 31, 33, 42, 44};
    const std::vector<std::vector<I>> damaged = {
        {I{Tk::ScriptStart, 1}, End(1), Op(Tk::GoTo), End(2), Num(1), End(3)},
        {I{Tk::ScriptStart, 1}, End(1), Op(Tk::GoSub), End(2), Num(1), End(3)},
        {I{Tk::ScriptStart, 1}, End(1), Op(Tk::If), End(2), Num(0), End(3), I{Tk::Then, 0}, End(4)},
        {I{Tk::ScriptStart, 1}, End(1), I{Tk::Else, 99}, End(2)},
        {I{Tk::ScriptStart, 1}, End(1), I{Tk::Loop, -3}, End(2)},
    };
    struct Ran {
        std::vector<std::int32_t> seen;
        std::string error;
        std::int32_t depth;
    };
    auto run = [&](const std::vector<I>& program, bool steps) {
        ShowSteps = steps;
        AutoBetWindowOpen = false;
        Program(program);
        seen.clear();
        LastError.clear();
        RunAllAutoBets();
        ShowSteps = false;
        return Ran{seen, LastError, GosubStack[0]};
    };
    const Ran quiet = run(flow, false);
    EXPECT_EQ(quiet.seen, flow_ends);
    EXPECT_TRUE(quiet.error.empty());
    EXPECT_EQ(quiet.depth, 0);
    const Ran shown = run(flow, true);
    EXPECT_EQ(shown.seen, quiet.seen);
    EXPECT_EQ(shown.error, quiet.error);
    EXPECT_EQ(shown.depth, quiet.depth);
    for (std::size_t k = 0; k < damaged.size(); ++k) {
        SCOPED_TRACE(k);
        const Ran a = run(damaged[k], false);
        const Ran b = run(damaged[k], true);
        EXPECT_NE(a.error.find("occurred at: RunAutoBet"), std::string::npos);
        EXPECT_EQ(a.error, b.error);
        EXPECT_EQ(a.seen, b.seen);
    }
}

TEST_F(Interp, RefusesToStartInsideARun) {
    Program({I{Tk::ScriptStart, 1}, End(1), Num(1), End(2)});
    int inner = 0;
    Windows().DoEvents = [&] {
        EndPauseOver();
        if (inner++ == 0) {
            seen.clear();
            RunAllAutoBets();  // refused: nothing runs, the outer run goes on
            EXPECT_TRUE(seen.empty());
            EXPECT_TRUE(AutoBetRunning);
        }
    };
    RunAllAutoBets();
    EXPECT_EQ(inner, 2);
}

TEST_F(Interp, StringsMadeDuringARunAreDropped) {
    ProgramStrings = {{}, {"a", 0}};
    Program(
        {I{Tk::ScriptStart, 1}, End(1), I{Tk::String, 1}, Op(Tk::Join), I{Tk::String, 1}, End(2)});
    RunAllAutoBets();
    EXPECT_EQ(ProgramStrings.size(), 2u);
}

TEST_F(Interp, EndOfRunPauseWaitsWithTheWindowRunning) {
    HyperDrive = false;
    Program({I{Tk::ScriptStart, 1}, End(1)});
    int turns = 0;
    Windows().DoEvents = [&] {
        ++turns;
        PaceTimer -= 0.6;  // as closing the message box does
    };
    RunAllAutoBets();
    EXPECT_GE(turns, 1);
    EXPECT_FALSE(AutoBetRunning);
}

}  // namespace
}  // namespace marlowen::testing
