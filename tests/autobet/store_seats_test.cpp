// The per-seat store: pasting a file at the editor's caret, loading into a seat shown
// or not shown in the editor, clearing, the editor's state going back to its seat, and
// the first run of activated scripts.
#include "autobet/compiler/compile_all.h"
#include "autobet/runtime/runtime_calls.h"
#include "dice/state.h"
#include "store_fixture.h"
#include "support/test_support.h"
#include "support/window_recorder.h"

namespace marlowen::testing {
namespace {

// The editor is only a set of globals here, so these tests fill them directly and need no real
// window.
class SeatStore : public StoreTest {
  protected:
    // The editor open on `seat` with these lines and the caret at (line, column).
    void EditorShows(std::int32_t seat, const Lines& lines, std::int32_t line,
                     std::int32_t column) {
        EditorSeat = seat;
        AutoBetWindowOpen = true;
        EditLines = Numbered(lines);
        // The kinds and bands get values other than 0 so that a later reset to 0 can be told from
        // lists that were never touched.
        EditLineKinds.assign(EditLines.size(), 2);
        EditLineBands.assign(EditLines.size(), 3);
        // Start and end of the selection are the same, which makes it a bare caret with nothing
        // selected.
        SelStartY = SelEndY = line;
        SelStartX = SelEndX = column;
    }
    // What the editor's "Paste from file" does around the store.
    bool Paste(const std::string& path) {
        // The cases put their lines only into the editor. This call copies them to the seat, and
        // without it the paste would meet whatever the seat held before.
        SaveAutoBetEditorState();
        // The same OpenAutoBets replaces the script or inserts into it depending on this flag. It
        // is switched off before the result is returned, so a failed paste does not turn the next
        // load into a paste.
        PasteMode = true;
        const bool ok = OpenAutoBets(EditorSeat, path);
        PasteMode = false;
        return ok;
    }
};

TEST_F(SeatStore, PasteAtTheCaret) {
    struct Case {
        const char* what;
        Lines script;
        std::int32_t line, column;
        std::string file;
        Lines want;
        std::int32_t caret_line, caret_column;
    } cases[] = {
        {"three lines into the middle of a line",
         {"above", "abcdef", "below"},
         2,
         3,
         "X\r\nYY\r\nZ\r\n",
         {"above", "abcX", "YY", "Zdef", "below"},
         4,
         1},
        {"one line at column 0: the line count stays",
         {"abcdef"},
         1,
         0,
         "one\r\n",
         {"oneabcdef"},
         1,
         3},
        {"at the end of the last line", {"a", "bc"}, 2, 2, "x\r\ny\r\n", {"a", "bcx", "y"}, 3, 1},
        {"a caret column past the end of its line takes the whole line",
         {"ab"},
         1,
         9,
         "x\r\n",
         {"abx"},
         1,
         3},
        {"columns count characters, not bytes",
         {"\xC3\xA9t\xC3\xA9"},
         1,
         1,
         "x\r\n",
         {"\xC3\xA9xt\xC3\xA9"},
         1,
         2},
        {"a file that gives no line changes nothing", {"abc"}, 1, 1, "", {"abc"}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new recorder for each case keeps the calls of earlier cases out of the list compared
        // below.
        WindowCallRecorder windows;
        EditorShows(4, c.script, c.line, c.column);
        AutoBetFilePath[4] = "mine.bet";
        ASSERT_TRUE(Paste(File("paste.bet", c.file)));
        EXPECT_EQ(Unnumbered(SeatScript[4]), c.want);
        // The seat and the editor must hold the same lines after a paste, since the editor is
        // showing this seat.
        EXPECT_EQ(EditLines, SeatScript[4]);
        EXPECT_EQ(SelStartY, c.caret_line);
        EXPECT_EQ(SelEndY, c.caret_line);
        EXPECT_EQ(SelStartX, c.caret_column);
        EXPECT_EQ(SelEndX, c.caret_column);
        // A paste never changes the seat's file.
        EXPECT_EQ(AutoBetFilePath[4], "mine.bet");
        // Every list has to grow with the lines, in the seat and in the editor alike, or a line
        // would lose its kind or band.
        EXPECT_EQ(SeatLineKinds[4].size(), SeatScript[4].size());
        EXPECT_EQ(SeatLineBands[4].size(), SeatScript[4].size());
        EXPECT_EQ(EditLineKinds.size(), EditLines.size());
        // The list holds the redraw and no caption call, because the seat's file name has not
        // changed. The empty file is left out, as there is nothing new to show.
        if (!c.file.empty()) {
            // One undo step of the current history, not a new history.
            EXPECT_EQ(windows.calls, std::vector<std::string>{"ShowAutoBetEditorScript"});
            EXPECT_EQ(EditHScroll, 0);
        }
    }
}

// The pasted lines still get the wording pairs and the pass that comments out unsupported
// statements. The tail "def" is joined to the converted last line and so ends up behind its
// apostrophe.
TEST_F(SeatStore, PastingAnOldFileConvertsOnlyThePastedLines) {
    // The line above the block ends in "and" and the block starts with "then": the
    // rule that mends such pairs does not reach above the block.
    EditorShows(2, {"x = 1 and", "abcdef"}, 2, 3);
    const std::string path =
        File("old.bet", OldFile({{0, "then bet 5 on pass line"}, {0, "close file"}}));
    ASSERT_TRUE(Paste(path));
    EXPECT_EQ(Unnumbered(SeatScript[2]),
              (Lines{"x = 1 and", "abcthen bet 5 on PassLine", "'Close filedef"}));
}

// Seat 5 is loaded while the editor shows seat 1, then seat 1 itself is loaded from the same file.
// The first load may touch only the seat's own globals; the second has to reach the editor too.
TEST_F(SeatStore, LoadingResetsTheSeatWhetherOrNotTheEditorShowsIt) {
    WindowCallRecorder windows;
    EditorShows(1, {"editor's"}, 1, 3);
    // Each value differs from the one a load sets, so a field that the reset forgot would show.
    ScriptVScroll[5] = 9;
    ScriptSelStartY[5] = ScriptSelEndY[5] = 4;
    ScriptSelStartX[5] = ScriptSelEndX[5] = 2;
    ScriptHScroll[5] = 3;
    AutoBetOutputPath[5] = "out.txt";
    ScriptChanged[5] = true;
    const std::string path = File("five.bet", "a\r\nb\r\n");
    ASSERT_TRUE(OpenAutoBets(5, path));
    EXPECT_EQ(SeatScript[5], Numbered({"a", "b"}));
    // Two lines and the unused element 0 make three entries.
    EXPECT_EQ(SeatLineKinds[5], (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(SeatLineBands[5], (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(AutoBetFilePath[5], path);
    EXPECT_EQ(AutoBetOutputPath[5], "");
    EXPECT_FALSE(ScriptChanged[5]);
    // The order is vertical scroll, horizontal scroll, then the columns and the lines of the
    // selection. Lines count from 1 and columns from 0, so the top left corner reads 1, 0, 0, 0,
    // 1, 1.
    EXPECT_EQ((std::vector<std::int32_t>{ScriptVScroll[5], ScriptHScroll[5], ScriptSelStartX[5],
                                         ScriptSelEndX[5], ScriptSelStartY[5], ScriptSelEndY[5]}),
              (std::vector<std::int32_t>{1, 0, 0, 0, 1, 1}));
    // The editor shows seat 1 and is left alone.
    EXPECT_EQ(EditLines, Numbered({"editor's"}));
    EXPECT_EQ(SelStartX, 3);
    EXPECT_TRUE(windows.calls.empty());

    // Loaded into the seat it shows, the editor follows, with a new undo history.
    EditVScroll = 8;
    EditHScroll = 4;
    // The path is the same as before, so the only difference from the first load is that the
    // editor shows the seat.
    ASSERT_TRUE(OpenAutoBets(1, path));
    EXPECT_EQ(EditLines, Numbered({"a", "b"}));
    EXPECT_EQ(EditLineKinds, (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ((std::vector<std::int32_t>{EditVScroll, EditHScroll, SelStartX, SelEndX, SelStartY,
                                         SelEndY}),
              (std::vector<std::int32_t>{1, 0, 0, 0, 1, 1}));
    // Nothing was recorded up to the second load, so these two calls are its own, and comparing
    // the lists also fixes their order.
    EXPECT_EQ(windows.calls,
              (std::vector<std::string>{"SetAutoBetEditorCaption", "ShowAutoBetEditorScript"}));
}

// The caption shows the file's name without its folder, and an ampersand in the name stays single.
TEST_F(SeatStore, TheEditorsCaptionNamesTheFile) {
    std::string caption;
    std::int32_t undo = -5;
    Windows().SetAutoBetEditorCaption = [&](const std::string& c) { caption = c; };
    Windows().ShowAutoBetEditorScript = [&](std::int32_t u) { undo = u; };
    EditorShows(3, {""}, 1, 0);
    ASSERT_TRUE(OpenAutoBets(3, File("Press & Pray.bet", "x\r\n")));
    EXPECT_EQ(caption, "Auto-Bet (Press & Pray.bet)");
    EXPECT_NE(undo, 0);  // a new undo history
    // The two handlers hold references to this test's local variables, so they have to be replaced
    // before the test returns.
    InstallWindowCalls({});
}

// Each seat gets a path of its own, so a change to any of them would show, including that of seat
// 0, into which the script is loaded.
TEST_F(SeatStore, AHotKeyScriptLeavesEveryFilePathAlone) {
    for (int s = 0; s < kSeats; ++s) AutoBetFilePath[s] = "seat" + std::to_string(s) + ".bet";
    HotKeyRunning = true;
    const bool ok = OpenAutoBets(0, File("hot.bet", "bet 5 on field\r\n"));
    // The flag is cleared before the result is checked, because a failing ASSERT leaves the test
    // at once and would carry the flag into later tests.
    HotKeyRunning = false;
    ASSERT_TRUE(ok);
    EXPECT_EQ(SeatScript[0], Numbered({"bet 5 on field"}));
    for (int s = 0; s < kSeats; ++s)
        EXPECT_EQ(AutoBetFilePath[s], "seat" + std::to_string(s) + ".bet");
}

// A cleared seat has no lines at all, while the editor that shows it keeps one empty line for the
// caret to stand on. The caption also goes back to its form without a file name.
TEST_F(SeatStore, ClearingTheEditorsSeat) {
    std::string caption;
    std::int32_t undo = 0;
    Windows().SetAutoBetEditorCaption = [&](const std::string& c) { caption = c; };
    Windows().ShowAutoBetEditorScript = [&](std::int32_t u) { undo = u; };
    EditorShows(6, {"a", "b"}, 2, 1);
    EditVScroll = 2;
    SeatScript[6] = Numbered({"a", "b"});
    SeatLineKinds[6] = SeatLineBands[6] = {0, 1, 1};
    AutoBetFilePath[6] = AutoBetOutputPath[6] = "x";
    ScriptChanged[6] = true;
    ClearAutoBetScript(6);
    EXPECT_TRUE(SeatScript[6].empty());
    EXPECT_TRUE(SeatLineKinds[6].empty());
    EXPECT_TRUE(SeatLineBands[6].empty());
    EXPECT_EQ(AutoBetFilePath[6], "");
    EXPECT_EQ(AutoBetOutputPath[6], "");
    EXPECT_FALSE(ScriptChanged[6]);
    // One empty line takes two elements, which is why the editor's kinds and bands below have two
    // zeros each.
    EXPECT_EQ(EditLines, Numbered({""}));
    EXPECT_EQ(EditLineKinds, (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(EditLineBands, (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ((std::vector<std::int32_t>{EditVScroll, EditHScroll, SelStartX, SelEndX, SelStartY,
                                         SelEndY}),
              (std::vector<std::int32_t>{1, 0, 0, 0, 1, 1}));
    EXPECT_EQ(caption, "Auto-Bet");
    // The value starts at 0, so this fails as well if the editor is never redrawn.
    EXPECT_NE(undo, 0);
    InstallWindowCalls({});
}

// The editor shows seat 1 throughout, so clearing seat 2 must leave its lines alone and cause no
// window call.
TEST_F(SeatStore, ClearingAnotherSeatOrSeatZero) {
    WindowCallRecorder windows;
    EditorShows(1, {"editor's"}, 1, 2);
    SeatScript[2] = Numbered({"two"});
    SeatLineKinds[2] = SeatLineBands[2] = {0, 0};
    ClearAutoBetScript(2);
    EXPECT_TRUE(SeatScript[2].empty());
    EXPECT_EQ(EditLines, Numbered({"editor's"}));
    EXPECT_TRUE(windows.calls.empty());

    // Seat 0 keeps its lines; its file and view are emptied.
    SeatScript[0] = Numbered({"hot"});
    SeatLineKinds[0] = SeatLineBands[0] = {0, 0};
    AutoBetFilePath[0] = "hot.bet";
    ScriptVScroll[0] = 5;
    ClearAutoBetScript(0);
    EXPECT_EQ(SeatScript[0], Numbered({"hot"}));
    EXPECT_EQ(AutoBetFilePath[0], "");
    EXPECT_EQ(ScriptVScroll[0], 1);
}

// Three lines need four entries in each list. The kinds come with two and are filled up with
// zeros; the bands come with five and lose the last.
TEST_F(SeatStore, TheEditorsStateGoesBackToItsSeatWithEvenLists) {
    EditorShows(3, {"a", "b", "c"}, 2, 1);
    EditLineKinds = {0, 1};  // shorter than the lines, as a check may leave it
    EditLineBands = {0, 1, 2, 3, 4};
    EditVScroll = 2;
    EditHScroll = 5;
    SelEndX = 3;
    SelEndY = 3;
    SaveAutoBetEditorState();
    EXPECT_EQ(SeatScript[3], EditLines);
    EXPECT_EQ(SeatLineKinds[3], (std::vector<std::int32_t>{0, 1, 0, 0}));
    EXPECT_EQ(SeatLineBands[3], (std::vector<std::int32_t>{0, 1, 2, 3}));
    EXPECT_EQ((std::vector<std::int32_t>{ScriptVScroll[3], ScriptHScroll[3], ScriptSelStartX[3],
                                         ScriptSelEndX[3], ScriptSelStartY[3], ScriptSelEndY[3]}),
              (std::vector<std::int32_t>{2, 5, 1, 3, 2, 3}));

    // With no seat shown, only the view is kept, in seat 0's entries.
    SeatScript[0] = Numbered({"hot"});
    SeatLineKinds[0] = SeatLineBands[0] = {0, 0};
    // The editor still holds its three lines at this point, and they must not overwrite the script
    // kept in seat 0.
    EditorSeat = 0;
    SaveAutoBetEditorState();
    EXPECT_EQ(SeatScript[0], Numbered({"hot"}));
    EXPECT_EQ(ScriptHScroll[0], 5);
    EXPECT_EQ(ScriptSelEndY[0], 3);
}

class Initializing : public SeatStore {
  protected:
    // The base class runs first and sets up the folder; the player, the active seats and the
    // window handler are added on top.
    void SetUp() override {
        SeatStore::SetUp();
        PlayerName[4] = "Ann";
        AutoBetActive[4] = AutoBetActive[0] = true;
        HyperDrive = true;  // no banner or pause at the end of the run
        Windows().DoEvents = [this] { ++turns; };
    }
    // The DoEvents handler holds a pointer to this fixture, which ends with the test, so it is
    // replaced here even when the test has failed.
    void TearDown() override {
        InstallWindowCalls({});
        HyperDrive = false;
        SeatStore::TearDown();
    }
    // GoogleTest builds a new fixture object for each test, so the count starts at 0 every time.
    int turns = 0;
};

// The answer has to be queued before the call, because InitializeAutoBets asks its question and
// goes on within the same call.
TEST_F(Initializing, TheQuestionNamesThePlayer) {
    Boxes().Expect("Would you like to initialize Ann's auto-bet script now?", MsgResultCode::No);
    InitializeAutoBets(4);
    // This stops the test if no box was shown, since the next line takes the first one.
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    const auto& box = Boxes().Shown()[0];
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // text begins and leaves the rest open.
    EXPECT_EQ(box.text.rfind("Ann's auto-bet script has been activated.\r\r"
                             "You have an opportunity now to run Ann's script for one cycle "
                             "BEFORE the dice roll in order to check and set any initial "
                             "conditions.  This is called initializing. \r\r",
                             0),
              0u);
    // It names the control the editor has: the Inactive/Active button.
    EXPECT_NE(box.text.find("If you're not ready yet, then just set the Inactive/Active button "
                            "to Inactive and back to Active later"),
              std::string::npos);
    EXPECT_EQ(box.text.find("checkbox"), std::string::npos);
    EXPECT_EQ(box.title, "Auto-Bet");
    EXPECT_EQ(turns, 1);  // the window system gets its turn whatever the answer
    EXPECT_FALSE(ScriptsCompiled);
}

// Seat 0 as the argument stands for all seats and changes the wording from one player's name to
// all players. The script in seat 4 would compile, so it is the answer No that keeps
// ScriptsCompiled false.
TEST_F(Initializing, AllSeatsAnsweredNoChangesNothing) {
    SeatScript[4] = Numbered({"bet 5 on field"});
    SeatLineKinds[4] = SeatLineBands[4] = {0, 0};
    Boxes().Expect("Would you like to initialize all auto-bet scripts now?", MsgResultCode::No);
    InitializeAutoBets(0);
    EXPECT_TRUE(Boxes().Shown()[0].text.rfind("All players' auto-bet scripts have been", 0) == 0);
    EXPECT_FALSE(ScriptsCompiled);
    EXPECT_FALSE(InitializingScripts);
}

// Yes to the question leads to the compile, and the compile's failure ends the matter: a second
// box appears and the initializing flag is not left on.
TEST_F(Initializing, AScriptWithAnErrorDoesNotRun) {
    SeatScript[4] = Numbered({"if then else what"});
    SeatLineKinds[4] = SeatLineBands[4] = {0, 0};
    Boxes().Expect("initialize", MsgResultCode::Yes);
    Boxes().Expect("", MsgResultCode::Ok);  // the compile's error box
    InitializeAutoBets(4);
    EXPECT_FALSE(ScriptsCompiled);
    EXPECT_FALSE(InitializingScripts);
    // No answer left over means that both boxes were really shown, the question and the error.
    EXPECT_EQ(Boxes().Remaining(), 0u);
}

// The flag is on only while the scripts run, so checking it after the call is not enough; it has
// to be sampled from inside the run.
TEST_F(Initializing, YesCompilesAndRunsOnceWithTheFlagSet) {
    SeatScript[4] = Numbered({"Bet 10 on PassLine :", "Bet 5 on Field"});
    SeatLineKinds[4] = SeatLineBands[4] = {0, 0, 0};
    bool flag_during_run = false;
    // This handler replaces the one from SetUp and therefore has to count the turns itself. It
    // takes its sample only while AutoBetRunning is set, which leaves out the turn after the run.
    Windows().DoEvents = [&] {
        ++turns;
        if (AutoBetRunning) flag_during_run = InitializingScripts;
    };
    Boxes().Expect("initialize", MsgResultCode::Yes);
    InitializeAutoBets(4);
    EXPECT_TRUE(ScriptsCompiled);
    EXPECT_TRUE(flag_during_run);
    EXPECT_FALSE(InitializingScripts);
    EXPECT_GT(turns, 1);  // the run's statements, then the final turn
}

}  // namespace
}  // namespace marlowen::testing
