// One seat's pipeline and the linker over every active seat: the program's shape,
// shifted positions and strings, the error box, guards against re-entry and faults,
// and how often a compile lets window events run.
#include "autobet/compiler/compile.h"
#include "autobet/compiler/compile_all.h"
#include "autobet/compiler/stages.h"
#include "autobet/editor/state.h"
#include "base/errors.h"
#include "compiler_fixture.h"
#include "dice/state.h"
#include "game/model.h"
#include "game/seats.h"
#include "game/window_calls.h"
#include "support/test_support.h"
#include "ui/language.h"

namespace marlowen::testing {
namespace {

namespace Tk = AutoBetTokenKind;

// The linker reads these flags as globals, which outlive a test, so they are put back before each
// one. AutoBetRunning matters most: while it is true a compile is refused.
class Linker : public CompilerTest {
  protected:
    void SetUp() override {
        CompilerTest::SetUp();
        ScriptsCompiled = false;
        AutoBetWindowOpen = false;
        AutoBetRunning = false;
        HyperDrive = false;
    }
    // The handlers set below capture locals of their test by reference, so one left in place would
    // later be called on variables that no longer exist.
    void TearDown() override { Windows().DoEvents = std::function<void()>(); }
};

// Returns the first faulty line, 0 for success; the rest of the range is dropped, and the message
// stays in MsgText.
std::int32_t CompileSeat(int seat) {
    std::int32_t first = 0, last = 0, first_column = 0, last_column = 0;
    CompileAutobets(seat, first, last, first_column, last_column);
    return first;
}

// The closing boundary names the line after the last one: no lines give 1:0, and three lines
// without code give 4:0.
TEST_F(Linker, EmptyScriptsCompileToTheTwoRecords) {
    SetScript(3, {});
    ASSERT_EQ(CompileSeat(3), 0);
    EXPECT_EQ(Texts(ScriptCode), "START3 @1:0");
    SetScript(3, {"", "  ", "' nothing"});
    ASSERT_EQ(CompileSeat(3), 0);
    EXPECT_EQ(Texts(ScriptCode), "START3 @4:0");
    EXPECT_EQ(GosubStack.size(), 21u);
}

TEST_F(Linker, NoActiveScriptGivesAnEmptyProgram) {
    SetScript(2, {"bet 5 on field"});
    // Old records are put in first, so the size of 1 below, the filler alone, shows that the
    // program was emptied. Seat 2 has a script but was never made active.
    AutoBetProgram.assign(3, {});
    CompileALLAutobets(0);
    EXPECT_TRUE(ScriptsCompiled);
    EXPECT_EQ(AutoBetProgram.size(), 1u);
    EXPECT_EQ(ProgramStrings.size(), 1u);
}

TEST_F(Linker, JoinsSeatsShiftingPositionsAndStrings) {
    SetScript(2, {"\"Top\" :", "show message \"two\" :", "goto \"top\""});
    SetScript(5, {"10 :", "show message \"five\" :", "gosub 10 :", "goto \"Again\" :",
                  "\"Again\" :", "return"});
    AutoBetActive[2] = AutoBetActive[5] = true;
    ASSERT_EQ(CompileSeat(2), 0);
    // Without their fillers, these are the amounts by which the code and strings of the next seat
    // must move.
    const std::size_t first_code = ScriptCode.size() - 1, first_strings = ScriptStrings.size() - 1;
    // 0, 9 and -1 all give the join of the active seats; 5, further down, gives that seat alone.
    for (std::int32_t seat : {0, 9, -1}) {
        CompileALLAutobets(seat);
        ASSERT_TRUE(ScriptsCompiled) << seat << ": " << MsgText;
        // Seat 2 has 10 records and 3 strings. Seat 5's jumps therefore go from 3 and 14 to 13 and
        // 24, and its string numbers from B4 and S1 to B7 and S4. The S after L14 is a record
        // position, not a string number. Seat 2's goto "top" finds "Top" at record 3, so case does
        // not matter.
        EXPECT_EQ(Texts(AutoBetProgram),
                  "START2 @1:0 B1 @2:0 A210 S2 @3:0 L14 S3 @4:0 "
                  "START5 @1:0 B7 @2:0 A210 S4 @3:0 L15 13 @4:0 L14 S24 @5:0 B6 @6:0 L13 @7:0")
            << seat;
        // clang-format off
        const struct { const char* text; double value; } strings[] = {
            {"Top", 3}, {"two", 0}, {"top", 0},                   // seat 2's
            {"five", 0}, {"Again", 0}, {"Again", 24}, {"10", 13},  // seat 5's, after them
        };
        // clang-format on
        ASSERT_EQ(ProgramStrings.size(), 1 + first_strings + 4);
        for (std::size_t i = 0; i < std::size(strings); ++i) {
            EXPECT_EQ(ProgramStrings[i + 1].text, strings[i].text) << i + 1;
            // A label's value is the record position where it stands in the joined program, so it
            // shifts with the code; the other strings keep 0.
            EXPECT_EQ(ProgramStrings[i + 1].value, strings[i].value) << i + 1;
        }
        EXPECT_EQ(AutoBetProgram[first_code + 1].kind, Tk::ScriptStart);
    }
    CompileALLAutobets(5);
    EXPECT_EQ(Texts(AutoBetProgram),
              "START5 @1:0 B4 @2:0 A210 S1 @3:0 L15 3 @4:0 L14 S14 @5:0 B3 @6:0 L13 @7:0");
}

TEST_F(Linker, AFailingSeatIsNamedAndStopsTheJoin) {
    PlayerName[1] = "Ann";
    PlayerName[3] = "Cy";
    SetScript(1, {"bet 5 on field"});
    SetScript(3, {"bet 5 on florp"});
    SetScript(5, {"bet 5 on seven"});
    AutoBetActive[1] = AutoBetActive[3] = AutoBetActive[5] = true;
    // Announced before the call, because the box opens and is answered inside CompileALLAutobets.
    Boxes().Expect("Cy's auto-bet script", MsgResultCode::Ok);
    CompileALLAutobets(0);
    EXPECT_FALSE(ScriptsCompiled);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    const auto& box = Boxes().Shown()[0];
    EXPECT_EQ(
        box.text,
        "Cy's auto-bet script contains an error which must be corrected before you can run it.\r\r"
        "Select Cy on the auto-bet screen and click the \"Check Script\" button to see the error.");
    EXPECT_EQ(box.title, "Auto-bet script error");
    EXPECT_EQ(box.style_flags, 513);
    EXPECT_EQ(box.mode, 1);
    // Seat 1's code stays in the program and seat 5's is not added. ScriptsCompiled, not the
    // program's size, tells whether the join was finished.
    EXPECT_EQ(Texts(AutoBetProgram), "START1 @1:0 A481 5 L57 T49 P1 H3 X1 Y34 @2:0");
}

TEST_F(Linker, AStageFaultIsReportedAtLineOne) {
    ScriptCode = {{}, {Tk::ScriptStart, 1}, {101, 0}, {Tk::Function, 100}};  // no closing boundary
    std::int32_t first = 0, last = 0, first_column = 0, last_column = 0;
    // The stage looks for the end of the statement and runs past the last record; the fault comes
    // back as an ordinary error result and not as an exception.
    CompileMisc(1, first, last, first_column, last_column);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(LastError, "Subscript out of range, Error #9\r occurred at: CompileMisc");
    EXPECT_EQ(MsgText, LastError);
}

TEST_F(Linker, ACompileOrRunInProgressRefusesAnother) {
    SetScript(1, {"bet 5 on field :", "bet 5 on seven :", "bet 5 on two"});
    SetScript(2, {"bet 5 on field"});
    AutoBetActive[2] = true;
    AutoBetWindowOpen = true;
    int turns = 0;
    std::int32_t inner = 0;
    std::string inner_message;
    Windows().DoEvents = ([&] {
        // The handler runs again at later statements, so the nested attempt is limited to the
        // first turn.
        if (turns++ > 0) return;
        EXPECT_TRUE(CompileInProgress());
        inner = CompileSeat(2);
        // Copied at once, because the next call may write its own text to MsgText.
        inner_message = MsgText;
        CompileALLAutobets(0);
    });
    ASSERT_EQ(CompileSeat(1), 0) << MsgText;
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(
        inner_message,
        "The auto-bet scripts are being checked or run. Please try again when they are done.");
    EXPECT_FALSE(ScriptsCompiled);
    // The start record holds the seat number; had the nested compile run, this would be 2.
    EXPECT_EQ(ScriptCode[1].value, 1);  // the outer compile's code is whole
    EXPECT_FALSE(CompileInProgress());

    // With the handler gone, the refusals below come from AutoBetRunning alone.
    Windows().DoEvents = std::function<void()>();
    AutoBetRunning = true;
    EXPECT_EQ(CompileSeat(1), 1);
    CompileALLAutobets(0);
    EXPECT_FALSE(ScriptsCompiled);
}

TEST_F(Linker, WindowEventsRunEveryStatementOnlyWithTheEditorOpen) {
    ScopedFakeClock clock;
    SetScript(1, {"bet 5 on field :", "bet 5 on seven :", "bet 5 on two"});
    int turns = 0;
    Windows().DoEvents = ([&] { ++turns; });
    AutoBetWindowOpen = true;
    ASSERT_EQ(CompileSeat(1), 0);
    EXPECT_EQ(turns, 4);  // the script-start statement and the three others
    turns = 0;
    AutoBetWindowOpen = false;  // headless: the clock has not moved 10 ms
    ASSERT_EQ(CompileSeat(1), 0);
    EXPECT_EQ(turns, 0);
    AutoBetWindowOpen = true;
    HyperDrive = true;
    Windows().DoEvents = ([&] {
        ++turns;
        clock.clock.Advance(4);
    });
    // The time moves before the compile starts: if the interval were counted from an earlier
    // compile, it would already be over and the handler would run.
    clock.clock.Advance(10);
    ASSERT_EQ(CompileSeat(1), 0);
    EXPECT_EQ(turns, 0);  // a compile starts its own 10 ms
}

TEST_F(Linker, AResetModelForgetsTheCompiledProgram) {
    SetScript(2, {"bet 5 on field"});
    AutoBetActive[2] = true;
    CompileALLAutobets(0);
    ASSERT_GT(AutoBetProgram.size(), 1u);
    // Set to a value other than 0, so that the reset has something to clear.
    StatementLength = 4;
    ResetGameModel();
    EXPECT_EQ(AutoBetProgram.size(), 1u);
    EXPECT_EQ(ScriptCode.size(), 1u);
    EXPECT_EQ(StatementLength, 0);
    EXPECT_FALSE(ScriptsCompiled);
}

TEST_F(Linker, PlayerNamesAreTestedByTheTokenizer) {
    // 0 means refused and -1 accepted. Digits alone, a script keyword and a name with a "-" are
    // refused.
    EXPECT_EQ(CheckPlayerName("12345"), 0);
    EXPECT_EQ(MsgText, LanguageText(7));
    EXPECT_EQ(CheckPlayerName("Loop"), 0);
    EXPECT_EQ(MsgText, "\"Loop\"" + LanguageText(8));
    EXPECT_EQ(CheckPlayerName("Joe-Bob"), 0);
    EXPECT_EQ(CheckPlayerName("Joe"), -1);
}

}  // namespace
}  // namespace marlowen::testing

namespace marlowen::testing {
namespace {

TEST_F(Linker, TheDisassemblerListsOneStatementALine) {
    SetScript(1, {"If Point = 0 Then", "show message \"x\" : EndIf"});
    ASSERT_EQ(CompileSeat(1), 0) << MsgText;
    // The leading number is the index of the statement's first record, and the boundary ends the
    // line. "L9=14" carries the record to jump to, the "L12" of EndIf at 14. In "@2:18" the column
    // is the one after the ":" in column 17.
    EXPECT_EQ(DisassembleCode(ScriptCode, ScriptStrings),
              "1: START1 @1:0\n"
              "3: L1 @1:2\n"
              "5: V5500 L50 0 @1:13\n"
              "9: L9=14 @2:0\n"
              "11: A210 S1\"x\" @2:18\n"
              "14: L12 @3:0\n");
}

}  // namespace
}  // namespace marlowen::testing
