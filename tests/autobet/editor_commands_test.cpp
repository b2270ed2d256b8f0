// The script editor's commands, headless: Check Script's selection of the error,
// find and replace, players and activation, files, the printout, the texts and lists.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "autobet/editor/editor_texts.h"
#include "autobet/editor/syntax_lists.h"
#include "autobet/editor_fixture.h"
#include "base/errors.h"
#include "dice/state.h"
#include "online/state.h"
#include "platform/printer.h"
#include "platform/safe_save.h"
#include "stats_logs/read_only_folder.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"
#include "ui/language.h"

namespace marlowen::testing {
namespace {

using TextLines = std::vector<std::string>;

// A compile that reports a fixed range with a fixed text, and counts its calls.
struct FixtureCompile {
    // Aggregate order matters: both lines come first, then both columns. The range test lists its
    // values as line, column, line, column and reorders them when it fills this struct.
    std::int32_t first_line = 0, last_line = 0, first_col = 0, last_col = 0;
    int calls = 0;
    // The lambda keeps a pointer to this fixture, so the fixture has to be alive whenever
    // CheckScript calls m.compile. A test that makes several fixtures must install each one before
    // its check.
    void Install(ScriptEditorModel& m) {
        m.compile = [this](std::int32_t, std::int32_t& a, std::int32_t& b, std::int32_t& c,
                           std::int32_t& d) {
            ++calls;
            a = first_line;
            b = last_line;
            c = first_col;
            d = last_col;
            MsgText = "Improper assignment or expression.";
            MsgHelpId = 0;
        };
    }
};

// Lines count from 1 and columns from 0, and an end column is the position after the last selected
// character. Each case feeds a raw compiler range to CheckScript and compares the selection it
// leaves in the SelStart and SelEnd globals, which the title of the box must agree with.
TEST_F(EditorTest, CheckScriptSelectsTheErrorsCodeOnly) {
    struct Case {
        const char* what;
        TextLines lines;
        std::int32_t fl, fc, ll, lc;  // the compiler's range
        std::int32_t sy, sx, ey, ex;  // the selection shown
        const char* title;
    };
    // In the first case three blanks are skipped and "bet 5 on place6" has 15 characters, so the
    // selection runs from 3 to 18, although the reported end, 30, lies past the line's 26
    // characters. In the third, the quoted text ends at column 19 and only " :" is dropped. In the
    // fourth, both line numbers fall back to 2 and the end becomes column 5, the length of "b =
    // 2".
    const Case cases[] = {
        {"leading blanks, a trailing comment, colon and blanks",
         {"   bet 5 on place6 : 'note"},
         1,
         0,
         1,
         30,
         1,
         3,
         1,
         18,
         "Auto-bet script error in line 1"},
        {"blank and comment lines below pull the end up",
         {"x = 1", "bet 5 on place6", "", "' comment"},
         2,
         0,
         4,
         9,
         2,
         0,
         2,
         15,
         "Auto-bet script error in line 2"},
        {"an apostrophe in quotes is no comment",
         {"show message \"it's\" :"},
         1,
         0,
         1,
         21,
         1,
         0,
         1,
         19,
         "Auto-bet script error in line 1"},
        {"a start beyond the script is clamped to its last line",
         {"a = 1", "b = 2"},
         5,
         0,
         6,
         0,
         2,
         0,
         2,
         5,
         "Auto-bet script error in line 2"},
        {"two lines",
         {"If x", "Then y"},
         1,
         0,
         2,
         6,
         1,
         0,
         2,
         6,
         "Auto-bet script error in lines 1 thru 2"},
    };
    for (const Case& c : cases) {
        SetLines(c.lines);
        FixtureCompile fixture{c.fl, c.ll, c.fc, c.lc};
        fixture.Install(m);
        // Set to true before each check, because a flag that was already false could not show that
        // an error leaves it alone. A successful check clears it.
        ScriptsCompiled = true;
        // Drops the boxes of the previous case, so that exactly one box can be demanded below and
        // index 0 is the box of this case.
        Boxes().Clear();
        Boxes().Expect("Improper assignment", MsgResultCode::Ok);
        m.CheckScript();
        EXPECT_EQ(SelStartY, c.sy) << c.what;
        EXPECT_EQ(SelStartX, c.sx) << c.what;
        EXPECT_EQ(SelEndY, c.ey) << c.what;
        EXPECT_EQ(SelEndX, c.ex) << c.what;
        ASSERT_EQ(Boxes().Shown().size(), 1u);
        EXPECT_EQ(Boxes().Shown()[0].title, c.title) << c.what;
        EXPECT_EQ(Boxes().Shown()[0].style_flags, MsgStyle::ButtonOk | MsgStyle::IconStop);
        EXPECT_TRUE(ScriptsCompiled) << "an error leaves the flag";
    }
}

TEST_F(EditorTest, CheckScriptOnEmptyAndCorrectScriptsAndDuringARun) {
    FixtureCompile fixture;
    fixture.Install(m);
    SetLines({"  ", ""});
    ScriptsCompiled = true;
    // Baseline for both halves of the test: the check of the empty script must add no undo step,
    // the successful one exactly one.
    const auto undo = m.UndoPosition();
    Boxes().Expect("presently your script is empty", MsgResultCode::Ok);
    m.CheckScript();
    EXPECT_EQ(fixture.calls, 0);
    EXPECT_TRUE(ScriptsCompiled);
    EXPECT_EQ(m.UndoPosition(), undo);
    // A correct script: message 2 with the OK picture; the program is to be joined again.
    SetLines({"Bet 10 on PassLine"});
    Boxes().Expect("Your script is properly structured.", MsgResultCode::Ok);
    m.CheckScript();
    EXPECT_EQ(fixture.calls, 1);
    EXPECT_EQ(Boxes().Shown().back().help_id, 640);
    EXPECT_EQ(Boxes().Shown().back().style_flags, MsgStyle::ButtonOk | MsgStyle::IconOk);
    EXPECT_FALSE(ScriptsCompiled);
    EXPECT_EQ(m.UndoPosition(), undo + 1);
    // While the scripts run the check is refused: the compile would rebuild the arrays
    // (the GOSUB stack among them) the running program uses.
    AutoBetRunning = true;
    Boxes().Expect("can't be checked while auto-betting", MsgResultCode::Ok);
    m.CheckScript();
    // Still 1 from the correct script: the refusal comes before the compile is called, not after
    // it.
    EXPECT_EQ(fixture.calls, 1);
    EXPECT_TRUE(AutoBetRunning);
}

// No fixture is installed here, so m.compile stays as the model set it up and the ranges come from
// a real compile of the lines.
TEST_F(EditorTest, CheckScriptThroughTheCompiler) {
    SetLines({"If Point = 0 Then", "   Bet 10 on PassLine", "EndIf"});
    Boxes().Expect("properly structured", MsgResultCode::Ok);
    m.CheckScript();
    SetLines({"   add 5 from place4", "", "' the end"});
    Boxes().Expect("Improper assignment or expression.", MsgResultCode::Ok);
    m.CheckScript();
    // The statement starts after three blanks and "add 5 from place4" is 17 characters long, which
    // gives columns 3 to 20. The empty line and the comment below it are not part of the
    // selection.
    EXPECT_EQ(SelStartY, 1);
    EXPECT_EQ(SelStartX, 3);
    EXPECT_EQ(SelEndY, 1);
    EXPECT_EQ(SelEndX, 20);
    EXPECT_EQ(Boxes().Shown().back().title, "Auto-bet script error in line 1");
}

// Lines typed as a user types them (Enter splits and normalises, the view rewrites every
// line but the caret's as it draws) reach the compiler unchanged in meaning. A line
// break alone does not end a statement: two bets on two lines without a ":" are one
// statement, refused as a whole; with the ":" they are two.
TEST_F(EditorTest, TypedLinesReachTheCompiler) {
    // Starts from one empty line and puts Enter before every line but the first. Going through
    // KeyDown and KeyPress instead of SetLines brings in the indenting and normalising that a
    // user's typing would cause.
    auto type_lines = [&](const std::vector<std::string>& typed) {
        SetLines({""});
        // SetLines leaves the selection globals alone, so the caret has to be put into the new
        // text by hand; otherwise it could still stand on a line of the previous script.
        Caret(1, 0);
        for (std::size_t i = 0; i < typed.size(); ++i) {
            if (i > 0) m.KeyDown(EditorKey::Enter, 0);
            // The indent Enter carried over is taken back to the line's own.
            while (SelEndX > 0) m.KeyDown(EditorKey::Back, 0);
            Type(typed[i]);
            // Draws all lines after each typed one, since drawing may rewrite the lines the caret
            // has left. A rewrite that changed the meaning would then show up in the check that
            // follows.
            for (std::int32_t n = 1; n <= EditLineCount(); ++n) m.DisplayLine(n);
        }
    };
    type_lines({"Bet 10 on PassLine", "Bet 5 on Field"});
    EXPECT_EQ(Lines(), (TextLines{"Bet 10 on PassLine", "Bet 5 on Field"}));
    Boxes().Expect("Improper assignment or expression.", MsgResultCode::Ok);
    m.CheckScript();
    EXPECT_EQ(Boxes().Shown().back().title, "Auto-bet script error in lines 1 thru 2");
    EXPECT_EQ(SelStartY, 1);
    EXPECT_EQ(SelStartX, 0);
    EXPECT_EQ(SelEndY, 2);
    EXPECT_EQ(SelEndX, 14);

    // The ":" is needed between two plain statements, but not before a block keyword: "Bet 5 on
    // Field" is followed directly by Else, and "cs1 > 3 Then" by ExitDo. EndIf and End If are both
    // accepted, as are empty and comment lines between statements.
    const std::vector<std::vector<std::string>> clean = {
        {"Bet 10 on PassLine :", "Bet 5 on Field"},
        {"Bet 10 on PassLine : Bet 5 on Field"},
        {"If Point = 0 Then", "   Bet 10 on PassLine :", "   Bet 5 on Field", "Else",
         "   If Point = 4 Or Point = 10 Then", "      Bet 10 on Place6 :", "      Bet 10 on Place8",
         "   EndIf", "End If"},
        {"' a comment", "cs1 = 1 :", "", "Do", "   cs1 = cs1 + 1 :", "   If cs1 > 3 Then",
         "      ExitDo", "   EndIf", "Loop"},
    };
    for (const auto& script : clean) {
        type_lines(script);
        Boxes().Expect("properly structured", MsgResultCode::Ok);
        m.CheckScript();
        // Compares the whole text, where the expected box was given only a part of it, and prints
        // the script's first line with MsgText when a script is refused.
        EXPECT_EQ(Boxes().Shown().back().text, "Your script is properly structured.")
            << script[0] << ": " << MsgText;
    }
}

// The first search accepts a match right at the caret, while each later one goes on from the
// current selection. The selection is therefore the only search position, and the order of the
// calls decides every expected line.
TEST_F(EditorTest, FindWrapsAndHonoursCase) {
    SetLines({"Bet 5 on place6", "", "bet 6 on place8", "x"});
    m.FindText = "bet";
    Caret(1, 0);
    ASSERT_TRUE(m.FindNext());
    EXPECT_EQ(SelStartY, 1);
    EXPECT_EQ(SelStartX, 0);
    EXPECT_EQ(SelEndX, 3);
    ASSERT_TRUE(m.FindNext());
    EXPECT_EQ(SelStartY, 3);
    ASSERT_TRUE(m.FindNext());  // after the last line, line 1 again
    EXPECT_EQ(SelStartY, 1);
    FindMatchCase = true;
    ASSERT_TRUE(m.FindNext());
    EXPECT_EQ(SelStartY, 3);
    ASSERT_TRUE(m.FindNext());  // the only one: found again
    EXPECT_EQ(SelStartY, 3);
    m.FindText = "BET";
    Boxes().Expect("All text has been searched.", MsgResultCode::Ok);
    EXPECT_FALSE(m.FindNext());
    EXPECT_EQ(Boxes().Shown().back().title, "Search Results");
    EXPECT_EQ(SelStartY, 3);  // the selection stays
    // Backwards from the start of line 1: the end of the last line, over empty lines.
    FindMatchCase = false;
    m.FindText = "on";
    Caret(1, 0);
    ASSERT_TRUE(m.FindPrevious());
    EXPECT_EQ(SelStartY, 3);
    EXPECT_EQ(SelStartX, 6);
    ASSERT_TRUE(m.FindPrevious());
    EXPECT_EQ(SelStartY, 1);
}

TEST_F(EditorTest, ReplaceAndReplaceAll) {
    SetLines({"a b a", "aa"});
    m.FindText = "a";
    // The replacement contains the find text on purpose. Only the four original letters may be
    // replaced, two on each line; if inserted text were searched again, the count would grow and
    // the loop might not end.
    m.ReplaceText = "aa";
    ScriptChanged[1] = false;
    Boxes().Expect("All text has been searched.\r\r4 replacements were made.", MsgResultCode::Ok);
    EXPECT_EQ(m.ReplaceAll(), 4);
    EXPECT_EQ(Lines(), (TextLines{"aa b aa", "aaaa"}));
    EXPECT_TRUE(ScriptChanged[1]);
    // Replacing also records the find text in the list of earlier searches, once, although it was
    // found four times.
    EXPECT_EQ(m.FindList, TextLines{"a"});
    // Nothing found: reported, nothing marked.
    ScriptChanged[1] = false;
    m.FindText = "zz";
    Boxes().Expect("0 replacements were made.", MsgResultCode::Ok);
    EXPECT_EQ(m.ReplaceAll(), 0);
    EXPECT_FALSE(ScriptChanged[1]);
    // The singular wording is checked with "b", which occurs once in the text the first
    // replacement left behind.
    Boxes().Expect("1 replacement was made.", MsgResultCode::Ok);
    m.FindText = "b";
    m.ReplaceAll();
    // Replace: a selection equal to the find text (any case) is replaced, then the next
    // occurrence is selected.
    SetLines({"Bet x bet"});
    m.FindText = "bet";
    m.ReplaceText = "Place";
    FindDirection = 1;
    // Match case is on, yet the selected "Bet" is still replaced for "bet": the setting governs
    // the search for the next occurrence, not the comparison with the selection. After "Place x "
    // that occurrence starts at column 8 and ends at 11.
    FindMatchCase = true;
    Select(1, 0, 1, 3);
    m.Replace();
    EXPECT_EQ(Lines(), TextLines{"Place x bet"});
    EXPECT_EQ(SelStartX, 8);
    EXPECT_EQ(SelEndX, 11);
    // A selection that differs changes nothing and selects the next one.
    Select(1, 0, 1, 2);
    m.Replace();
    EXPECT_EQ(Lines(), TextLines{"Place x bet"});
    EXPECT_EQ(SelStartX, 8);
}

// LoadSeat first puts the working copy, with its selection and view, away for the seat being left
// and then loads the new seat. Going to seat 2 and back shows that nothing is lost on the way.
TEST_F(EditorTest, SwitchingPlayersKeepsEachSeatsScriptAndView) {
    PlayerName[2] = "Bob";
    // Element 0 is a placeholder, since script lines are indexed from 1. This seat therefore has
    // one line, not two.
    SeatScript[2] = {"", "bet 5 on field"};
    SetLines({"a", "b"});
    // A backward selection, with its start below its end. It has to come back in this direction
    // and not sorted, because the end is where the caret stands.
    Select(2, 1, 1, 0);
    m.VValue = 1;
    ScriptChanged[1] = true;
    m.LoadSeat(2);
    EXPECT_EQ(EditorSeat, 2);
    EXPECT_EQ(Lines(), TextLines{"bet 5 on field"});
    // A loaded seat starts with a history of one entry, its state as loaded, so Undo can't bring
    // back lines of the seat shown before.
    EXPECT_EQ(m.UndoCount(), 1);
    m.LoadSeat(1);
    EXPECT_EQ(Lines(), (TextLines{"a", "b"}));
    EXPECT_EQ(SelStartY, 2);
    EXPECT_EQ(SelStartX, 1);
    EXPECT_EQ(SelEndY, 1);
    EXPECT_TRUE(ScriptChanged[1]);
    // A seat with no lines shows one empty line.
    PlayerName[3] = "Cy";
    m.LoadSeat(3);
    EXPECT_EQ(EditLineCount(), 1);
}

TEST_F(EditorTest, ActivationConsultsTheOnlinePermission) {
    PlayerName[2] = "Bob";
    // The store offers to run a freshly activated script once; not now.
    Boxes().Expect("initialize Ann's auto-bet script now", MsgResultCode::No);
    m.ToggleActive();
    EXPECT_TRUE(AutoBetActive[1]);
    // Element 0 follows the seats as a whole: it becomes true with the first active seat and false
    // again once no seat is active.
    EXPECT_TRUE(AutoBetActive[0]);
    EXPECT_FALSE(ScriptsCompiled);
    m.DeactivateAll({1, 2});
    EXPECT_FALSE(AutoBetActive[1]);
    EXPECT_FALSE(AutoBetActive[0]);
    // An online client without the host's permission: the button and both commands
    // refuse alike, with the self-closing notice.
    OnlineRole = 3;
    AutoBetAllowed = false;
    // One notice for each of the three refused commands below. TearDown fails if a command stays
    // silent and leaves its box unused.
    for (int i = 0; i < 3; ++i) Boxes().Expect("your host is not allowing you", MsgResultCode::Ok);
    m.ToggleActive();
    m.ActivateAll({1, 2});
    // Written directly, past the commands, so that there is something for DeactivateAll to change.
    // Without an active seat a refused call would look the same as one that was carried out.
    AutoBetActive[2] = AutoBetActive[0] = true;
    m.DeactivateAll({1, 2});
    EXPECT_FALSE(AutoBetActive[1]);
    EXPECT_TRUE(AutoBetActive[2]);
    EXPECT_EQ(Boxes().Shown().back().mode, 10);
    AutoBetAllowed = true;
    Boxes().Expect("initialize all auto-bet scripts now", MsgResultCode::No);
    m.ActivateAll({1, 2});
    EXPECT_TRUE(AutoBetActive[1]);
    // While the scripts run, No leaves everything as it was.
    AutoBetRunning = true;
    Boxes().Expect("can't activate or deactivate scripts", MsgResultCode::No);
    m.DeactivateAll({1, 2});
    EXPECT_TRUE(AutoBetActive[1]);
}

// Command 0 makes the text one size smaller, 1 goes back to the windows' FontSize and 2 makes it
// one larger. The second call of command 0 shows that 2 is the lowest size: it stays there instead
// of dropping to 1.
TEST_F(EditorTest, OptionsAndFontSizes) {
    FontSize = 11;
    EditorFontSize = 3;
    EXPECT_EQ(m.FontSizeCommand(0), 0);
    EXPECT_EQ(EditorFontSize, 2);
    m.FontSizeCommand(0);
    EXPECT_EQ(EditorFontSize, 2);
    EXPECT_EQ(m.FontSizeCommand(1), 1);
    EXPECT_EQ(EditorFontSize, 11);
    EXPECT_EQ(m.FontSizeCommand(2), 2);
    EXPECT_EQ(EditorFontSize, 12);
}

TEST_F(EditorTest, AFailedSaveKeepsTheScriptMarkedChanged) {
    // The folder in this path is not created, so the file can't be opened for writing and Save has
    // to fail.
    AutoBetFilePath[1] =
        (std::filesystem::temp_directory_path() / "no such folder" / "x.bet").string();
    Type("bet");
    ASSERT_TRUE(ScriptChanged[1]);
    Boxes().Expect("could not be saved", MsgResultCode::Ok);
    EXPECT_FALSE(m.Save());
    EXPECT_TRUE(ScriptChanged[1]);
    EXPECT_NE(LastError.find("Form Auto-Bet Menu Save"), std::string::npos);
}

// The box of a failed save says why, in the words every other writer uses.
TEST_F(EditorTest, AFailedSaveSaysWhy) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("marlowen_editor_save_" + std::to_string(::getpid()));
    using Fault = std::function<std::shared_ptr<void>()>;
    // clang-format off
    const struct Case {
        const char* name;
        Fault fault;
        const char* why;
    } cases[] = {
        {"read-only folder", [&] { return std::make_shared<ReadOnlyFolder>(folder); },
         "Permission denied"},
        {"full disk", [] { return std::make_shared<FileSizeLimit>(2); }, "Disk full"},
    };
    // clang-format on
    SetLines({"bet 5 on field"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        AutoBetFilePath[1] = (folder / "x.bet").string();
        ScriptChanged[1] = true;
        Boxes().Clear();
        Boxes().Expect("could not be saved", MsgResultCode::Ok);
        {
            // Held only for the Save and released at the end of this block, before the folder is
            // removed by the next pass or by the last line of the test.
            const std::shared_ptr<void> fault = c.fault();
            EXPECT_FALSE(m.Save());
        }
        ASSERT_EQ(Boxes().Shown().size(), 1u);
        EXPECT_EQ(Boxes().Shown()[0].text,
                  "The script could not be saved to " + AutoBetFilePath[1] + ".\r\r" + c.why);
        EXPECT_TRUE(ScriptChanged[1]);
    }
    fs::remove_all(folder);
}

// Cancel keeps the text and ends the command, while No goes on without saving. After No the seat
// has one empty line, is not marked changed and starts a new undo history.
TEST_F(EditorTest, NewClearsTheSeatAndAsksAboutUnsavedText) {
    SetLines({"bet 5 on field", "x"});
    ScriptChanged[1] = true;
    Boxes().Expect("has not been saved", MsgResultCode::Cancel);
    m.New();
    EXPECT_EQ(EditLineCount(), 2);
    Boxes().Expect("has not been saved", MsgResultCode::No);
    m.New();
    EXPECT_EQ(Lines(), TextLines{""});
    EXPECT_FALSE(ScriptChanged[1]);
    EXPECT_EQ(m.UndoCount(), 1);
}

TEST_F(EditorTest, CopyToFileWritesTheSelectionAsScriptLines) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("marlowen_editor_copy_" + std::to_string(::getpid()) + ".bet");
    m.view.choose_file = [&](const std::string& purpose) -> std::optional<std::string> {
        EXPECT_EQ(purpose, "Copy auto-bets to file");
        return path.string();
    };
    SetLines({"abcdefg", "line two", "0123456789"});
    Select(3, 5, 1, 2);
    m.CopyTo();
    const std::string bytes = marlowen::testing::ReadFileText(path);
    EXPECT_EQ(bytes, "cdefg\r\nline two\r\n01234\r\n");
    std::filesystem::remove(path);
}

// A printer that records what is printed, in twips, with fixed measures.
class RecordingPrinter final : public platform::Printer {
  public:
    // Texts go to printed in the order of the Print calls; rules, frames and page breaks go to
    // lines. Tests index into printed, so an extra Print in the header shifts every later
    // position.
    std::vector<std::string> printed, lines;
    bool begun = false, ended = false, aborted = false, fail_after_header = false;
    double size = 9;
    bool BeginDocument() override { return begun = true; }
    void SetFont(const std::string&, double points) override { size = points; }
    double TextWidth(const std::string& t) override {
        // Each character is 100 twips wide whatever the font, so "abc" measures 300 and positions
        // don't depend on the machine's fonts.
        return 100.0 * static_cast<double>(t.size());
    }
    // A point is 20 twips, so 9 points make a line of 180 and a page height of 2000 holds 11 such
    // lines.
    double TextHeight(const std::string&) override { return size * 20; }
    void Print(const std::string& text, bool end_line) override {
        printed.push_back(text);
        // The first six calls succeed and the seventh sets the flag, which nothing resets. The
        // failure thus comes in the middle of an open document, not at its beginning.
        if (fail_after_header && printed.size() > 6) failed_ = true;
        // Moves the position as the model expects of a printer: back to the left and down by a
        // line, or right by the width of the text just printed.
        if (end_line) {
            CurrentX = 0;
            CurrentY += TextHeight(text);
        } else {
            CurrentX += TextWidth(text);
        }
    }
    void Line(double, double y1, double, double) override {
        lines.push_back("rule " + std::to_string(static_cast<int>(y1)));
    }
    void Box(double x1, double, double x2, double) override {
        lines.push_back("box " + std::to_string(static_cast<int>(x1)) + "-" +
                        std::to_string(static_cast<int>(x2)));
    }
    void NewPage() override {
        CurrentX = CurrentY = 0;
        lines.push_back("page");
    }
    bool EndDocument() override { return ended = true; }
    void AbortDocument() override { aborted = true; }
    bool Failed() const override { return failed_; }
    double PageWidth() const override { return 11000; }
    double PageHeight() const override { return 2000; }

  private:
    bool failed_ = false;
};

TEST_F(EditorTest, ThePrintoutHasHeadersRulesAndPages) {
    SetLines({"If x Then", "y", "EndIf", "z"});
    EditLineBands = {0, 1, 1, 1, 2};
    ShowLineNumbers = false;
    // A fixed date lets the header be compared as a whole string.
    m.print_date = [] { return std::string("15-Dec-26, 10:00:00"); };
    RecordingPrinter p;
    Boxes().Expect("Confirm ready to print?", MsgResultCode::Yes);
    bool busy = false;
    m.view.hourglass = [&](bool on) { busy = on; };
    m.Print(p);
    EXPECT_TRUE(p.ended);
    EXPECT_FALSE(busy);
    ASSERT_GE(p.printed.size(), 7u);
    EXPECT_EQ(p.printed[1], "Marlowen Auto-Bets");
    EXPECT_EQ(p.printed[2], "1");
    EXPECT_EQ(p.printed[3], "15-Dec-26, 10:00:00");
    EXPECT_EQ(p.printed[4], "Auto-bet file:  untitled");
    EXPECT_EQ(p.printed[7], "  If x Then");
    // A rule above the first line (band 1) and above "z" (band 2); frames at x 100.
    EXPECT_EQ(std::count_if(p.lines.begin(), p.lines.end(),
                            [](const std::string& l) { return l.rfind("rule", 0) == 0; }),
              2);
    EXPECT_NE(std::find(p.lines.begin(), p.lines.end(), "box 100-100"), p.lines.end());
}

TEST_F(EditorTest, AFailedPrintoutClosesTheJobAndRestoresThePointer) {
    SetLines({"a", "b"});
    RecordingPrinter p;
    p.fail_after_header = true;
    bool busy = false;
    m.view.hourglass = [&](bool on) { busy = on; };
    Boxes().Expect("Confirm ready to print?", MsgResultCode::Yes);
    // The order of the two boxes matters: the question is answered first, and the failure is
    // reported only after printing has begun.
    Boxes().Expect("could not be printed", MsgResultCode::Ok);
    m.Print(p);
    EXPECT_TRUE(p.aborted);
    EXPECT_FALSE(p.ended);
    EXPECT_FALSE(busy);
    EXPECT_NE(LastError.find("Form Auto-Bet Menu Print"), std::string::npos);
}

// AutoBetMessage takes the line numbers from SelStartY and SelEndY, not from arguments, so they
// must be set before the call. A number without a text and a language outside the table both give
// an empty string.
TEST(EditorTexts, MessagesNameTheLinesInEachLanguage) {
    SelStartY = 3;
    SelEndY = 7;
    UiLanguage = 0;
    EXPECT_EQ(AutoBetMessage(3), "Auto-bet script error in line 3");
    EXPECT_EQ(AutoBetMessage(4), "Auto-bet script error in lines 3 thru 7");
    EXPECT_EQ(AutoBetMessage(8),
              "You can't edit a script while auto-betting is processing.\r\rDo you want to stop "
              "auto-betting?");
    UiLanguage = 4;
    EXPECT_EQ(AutoBetMessage(3), "3. satirda otomatik bahis komut dosyasi hatasi");
    EXPECT_EQ(AutoBetMessage(4), "3. ve 7. satirlarda otomatik bahis komut dosyasi hatasi");
    EXPECT_EQ(AutoBetMessage(1).rfind("Bu özellik", 0), 0u);
    UiLanguage = 2;
    EXPECT_EQ(AutoBetMessage(12), "Suchergebnisse");
    EXPECT_EQ(AutoBetMessage(14), "");
    UiLanguage = 9;
    EXPECT_EQ(AutoBetMessage(1), "");
    // UiLanguage is global and this test has no fixture to reset it, so it is put back here for
    // the tests that run after it.
    UiLanguage = 0;
}

TEST(EditorTexts, CaptionsInSixLanguages) {
    EXPECT_EQ(AutoBetCaptions().size(), 41u);
    for (const EditorCaption& c : AutoBetCaptions())
        for (int l = 0; l < kLanguageCount; ++l) EXPECT_NE(std::string(c.text[l]), "") << c.control;
    EXPECT_EQ(AutoBetCaption("mnuOptions", 4), "&Seçenekleri");
    EXPECT_EQ(AutoBetCaption("cmdCheckScript", 4), "Kodu &Dogrula");
    EXPECT_EQ(AutoBetCaption("mnuSaveAs", 0), "Save &As ...");
    // The tab separates the caption from the shortcut shown at the right of the menu, and "&"
    // marks the access key. Both are part of the translated text and must be kept in every
    // language.
    EXPECT_EQ(AutoBetCaption("mnuFontSize2", 1), "Más &grande\tCtrl +");
    EXPECT_EQ(FindReplaceCaption("cmdHelp", 5), "&Aiuto");
    EXPECT_EQ(FindReplaceCaption("optDirection1", 2), "N&ieder");
}

// Checks each list by its length, its first entry and the exact width of its dash separators. The
// positions checked further down depend on every entry before them, so adding or moving one breaks
// them.
TEST(SyntaxLists, EntriesAsThePickersOfferThem) {
    struct Expect {
        SyntaxList list;
        std::size_t count;
        const char* first;
        std::size_t separator;
    };
    const Expect lists[] = {{SyntaxList::Logic, 19, "If ", 47},
                            {SyntaxList::Variables, 260, "Initializing script ", 61},
                            {SyntaxList::Modifiers, 77, "playerX ", 46},
                            {SyntaxList::Functions, 32, "Highest( ) ", 47},
                            {SyntaxList::Actions, 47, "Bet X on Y ", 61}};
    for (const Expect& e : lists) {
        const TextLines entries = SyntaxListEntries(e.list);
        EXPECT_EQ(entries.size(), e.count) << e.first;
        EXPECT_EQ(entries.front(), e.first);
        for (const std::string& s : entries)
            if (s.rfind("-", 0) == 0) {
                EXPECT_EQ(s, std::string(e.separator, '-')) << e.first;
            }
    }
    const TextLines v = SyntaxListEntries(SyntaxList::Variables);
    EXPECT_EQ(v[108], "Lay4 ");
    EXPECT_EQ(v[205], "Two ");
    EXPECT_EQ(v[210], "Craps ");
    EXPECT_EQ(v[242], "Hop13");
    EXPECT_EQ(v[258], "Hop55");
    EXPECT_EQ(v[259], "Hop( ) ");
    EXPECT_EQ(std::count(v.begin(), v.end(), "Lay7 "), 0);
    const TextLines mods = SyntaxListEntries(SyntaxList::Modifiers);
    // Repeated entries are intended: the same modifier appears under several groups, so the list
    // must not be stripped of duplicates.
    EXPECT_EQ(std::count(mods.begin(), mods.end(), "total <def> "), 3);
    EXPECT_EQ(std::count(mods.begin(), mods.end(), "2 thru 12 "), 2);
    // The label drops the "<def>" mark but keeps the trailing blank. The indented "        Bets"
    // is a heading and can't be chosen.
    EXPECT_EQ(SyntaxEntryLabel(SyntaxList::Modifiers, "autobettor <def> "), "autobettor ");
    EXPECT_FALSE(SyntaxEntryChoosable(SyntaxList::Modifiers, "        Bets"));
    EXPECT_EQ(SyntaxListEntries(SyntaxList::Actions)[23], "Play sound \"filename.wav\" ");
    // Each part between slashes becomes a line of its own, with a line holding one blank between
    // them as the place to fill in.
    EXPECT_EQ(SyntaxArmingText(SyntaxList::Logic, "If/Then/Else/EndIf"),
              "If\r\n \r\nThen\r\n \r\nElse\r\n \r\nEndIf\r\n");
}

}  // namespace
}  // namespace marlowen::testing
