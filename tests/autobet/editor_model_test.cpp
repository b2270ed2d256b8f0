// The script editor's text model, headless: typing, the editing keys, selections,
// undo, the clipboard, bands and the drawing's rewrites.
#include "autobet/editor/editor_model.h"

#include <gtest/gtest.h>

#include "autobet/editor/state.h"
#include "autobet/editor_fixture.h"
#include "autobet/runtime/state.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

using TextLines = std::vector<std::string>;
namespace Key = EditorKey;

TEST_F(EditorTest, TypingInsertsAtTheCaretOneUndoStepACharacter) {
    Type("bet");
    EXPECT_EQ(Lines(), TextLines{"bet"});
    EXPECT_EQ(SelEndX, 3);
    EXPECT_TRUE(ScriptChanged[1]);
    EXPECT_FALSE(ScriptsCompiled);
    EXPECT_EQ(m.UndoPosition(), 4);
    // Only the blank to "z" is taken: braces, the tilde and accented letters are not.
    m.KeyPress(U'{');
    m.KeyPress(U'~');
    m.KeyPress(U'\u00e9');
    m.KeyPress(U'\u4e2d');
    EXPECT_EQ(Lines(), TextLines{"bet"});
    // Typing over a selection replaces it in one step.
    Select(1, 0, 1, 3);
    const auto before = m.UndoPosition();
    Type("X");
    EXPECT_EQ(Lines(), TextLines{"X"});
    EXPECT_EQ(m.UndoPosition(), before + 1);
}

TEST_F(EditorTest, EnterSplitsAndIndentsLikeTheLineAbove) {
    SetLines({"   bet 5 on place6"});
    Caret(1, 12);  // just before "place6", a blank before the caret
    m.KeyDown(Key::Enter, 0);
    EXPECT_EQ(Lines(), (TextLines{"   bet 5 on", "   place6"}));
    EXPECT_EQ(SelEndY, 2);
    EXPECT_EQ(SelEndX, 3);
    EXPECT_EQ(SelStartX, 3);
    // Enter over a selection deletes it first, in the same undo step.
    Select(2, 3, 2, 9);
    const auto before = m.UndoPosition();
    m.KeyDown(Key::Enter, 0);
    // The split line is normalised, and a line of blanks alone normalises to nothing.
    EXPECT_EQ(Lines(), (TextLines{"   bet 5 on", "", ""}));
    EXPECT_EQ(m.UndoPosition(), before + 1);
}

TEST_F(EditorTest, TabIndentsAndOutdentsInStepsOfThree) {
    struct Case {
        std::string line;
        std::int32_t col;
        std::int32_t shift;
        std::string after;
        std::int32_t caret;
    };
    const Case cases[] = {
        {"abcdefgh", 4, 0, "abcd  efgh", 6},   // to the next stop
        {"abcdefgh", 6, 0, "abcdef   gh", 9},  // at a stop: three
        {"   abcd", 7, 3, "   abcd", 7},       // no blank before the caret: nothing
        {"xxxx  yz", 6, 3, "xxxxyz", 4},       // two blanks before column 6
        {"x      y", 7, 3, "x     y", 6},      // column 7: one
    };
    for (const Case& c : cases) {
        SetLines({c.line});
        Caret(1, c.col);
        m.KeyDown(Key::Tab, c.shift);
        EXPECT_EQ(Lines(), TextLines{c.after}) << c.line << " at " << c.col;
        EXPECT_EQ(SelEndX, c.caret) << c.line;
        EXPECT_EQ(SelStartX, SelEndX);
    }
    // Several lines move to the next (previous) multiple of three.
    SetLines({"a", "    b", "      c"});
    Select(1, 0, 3, 2);
    m.KeyDown(Key::Tab, 0);
    EXPECT_EQ(Lines(), (TextLines{"   a", "      b", "         c"}));
    SetLines({"a", "    b", "      c"});
    Select(3, 2, 1, 0);  // backwards
    m.KeyDown(Key::Tab, 3);
    EXPECT_EQ(Lines(), (TextLines{"a", "   b", "   c"}));
    EXPECT_EQ(SelEndX, 0);
    EXPECT_EQ(SelStartX, 4);  // the whole lines, in the selection's direction
    EXPECT_TRUE(ScriptChanged[1]);
}

TEST_F(EditorTest, BackspaceDeletesBeforeTheCaretAndJoinsLines) {
    SetLines({"ab", "cd"});
    Caret(2, 0);
    m.KeyDown(Key::Back, 0);
    EXPECT_EQ(Lines(), TextLines{"abcd"});
    EXPECT_EQ(SelEndX, 2);
    m.KeyDown(Key::Back, 0);
    EXPECT_EQ(Lines(), TextLines{"acd"});
    // At the very start nothing moves and nothing is recorded.
    Caret(1, 0);
    const auto before = m.UndoPosition();
    m.KeyDown(Key::Back, 0);
    EXPECT_EQ(Lines(), TextLines{"acd"});
    EXPECT_EQ(m.UndoPosition(), before);
    // Shift+Backspace moves the end one left, then deletes the whole selection.
    SetLines({"abcdef"});
    Select(1, 1, 1, 4);
    m.KeyDown(Key::Back, EditorShift::Shift);
    EXPECT_EQ(Lines(), TextLines{"adef"});
}

TEST_F(EditorTest, ColumnsBeyondTheLineEndAreKeptUntilUsed) {
    SetLines({std::string(40, 'a'), "0123456789"});
    Caret(1, 30);
    m.KeyDown(Key::PageDown, 0);
    EXPECT_EQ(SelEndY, 2);
    EXPECT_EQ(SelEndX, 30);  // Page Down keeps the column
    Type("Z");
    EXPECT_EQ(Lines()[1], "0123456789Z");
    // A selection whose anchor lies beyond its line's end copies as from the end.
    SetLines({"abc", "defgh"});
    Select(1, 9, 2, 2);
    m.Copy();
    EXPECT_EQ(clip.text, "\r\nde");
    m.Delete();
    EXPECT_EQ(Lines(), TextLines{"abcfgh"});
    // Shift+Down from the middle, then Left: back at the start.
    SetLines({"abcdef", "ghijkl"});
    Caret(1, 3);
    m.KeyDown(Key::Down, EditorShift::Shift);
    m.KeyDown(Key::Left, 0);
    EXPECT_EQ(SelEndY, 1);
    EXPECT_EQ(SelEndX, 3);
    EXPECT_EQ(SelStartY, 1);
    // Down on a last line with text adds one empty line, once.
    Caret(2, 2);
    m.KeyDown(Key::Down, 0);
    m.KeyDown(Key::Down, 0);
    EXPECT_EQ(EditLineCount(), 3);
    EXPECT_EQ(SelEndY, 3);
    // Right at the end of the last line and Left at 1,0 do nothing.
    m.KeyDown(Key::Right, 0);
    EXPECT_EQ(SelEndY, 3);
    Caret(1, 0);
    m.KeyDown(Key::Left, 0);
    EXPECT_EQ(SelEndY, 1);
    EXPECT_EQ(SelEndX, 0);
}

TEST_F(EditorTest, UndoAndRedoWalkTheHistory) {
    Type("abc");
    m.Undo();
    m.Undo();
    EXPECT_EQ(Lines(), TextLines{"a"});
    m.Redo();
    EXPECT_EQ(Lines(), TextLines{"ab"});
    m.Undo();
    m.Undo();
    m.Undo();  // the fourth does nothing
    EXPECT_EQ(Lines(), TextLines{""});
    EXPECT_FALSE(m.EditMenu().undo);
    m.Redo();
    Type("x");  // drops the undone steps; the caret stayed at the old start
    EXPECT_EQ(Lines(), TextLines{"xa"});
    EXPECT_FALSE(m.EditMenu().redo);
    EXPECT_TRUE(m.EditMenu().undo);
    // Undo marks the script changed and the program stale.
    ScriptChanged[1] = false;
    ScriptsCompiled = true;
    m.Undo();
    EXPECT_TRUE(ScriptChanged[1]);
    EXPECT_FALSE(ScriptsCompiled);
}

TEST_F(EditorTest, TheUndoHistoryIsBoundedAndDropsTheOldest) {
    for (std::size_t i = 0; i < kMaxUndoSteps + 50; ++i) Type("a");
    EXPECT_EQ(static_cast<std::size_t>(m.UndoCount()), kMaxUndoSteps);
    EXPECT_EQ(m.UndoPosition(), m.UndoCount());
    for (std::size_t i = 0; i < kMaxUndoSteps + 50; ++i) m.Undo();
    // The oldest reachable step is 50 characters in; each remaining step is one character.
    EXPECT_EQ(Lines()[0].size(), 51u);
    // By memory: a long script keeps fewer steps than the count allows.
    SetLines(TextLines(2000, std::string(100, 'x')));
    m.SaveUndo(-1);
    for (int i = 0; i < 200; ++i) Type("b");
    EXPECT_LT(m.UndoCount(), 200);
    EXPECT_GE(m.UndoCount(), 2);
}

TEST_F(EditorTest, PasteSplitsAtCarriageReturnsAndDropsTheRest) {
    SetLines({"xyz"});
    Caret(1, 2);
    clip.text = "a\r\nb";
    m.Paste();
    EXPECT_EQ(Lines(), (TextLines{"xya", "bz"}));
    EXPECT_EQ(SelEndY, 2);
    EXPECT_EQ(SelEndX, 1);
    SetLines({""});
    Caret(1, 0);
    clip.text = "a\tb\nc";  // tabs and lone line feeds are dropped
    m.Paste();
    EXPECT_EQ(Lines(), TextLines{"abc"});
    // Rich text with \line: split there, control words and nested groups gone.
    SetLines({""});
    Caret(1, 0);
    clip.rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard If x\\line Then\\par}";
    m.Paste();
    EXPECT_EQ(Lines(), (TextLines{"If x", " Then"}));  // the blank after \\line stays
    // A character script files cannot hold becomes "?", with one notice; accented
    // letters of the code page are dropped as before.
    SetLines({""});
    Caret(1, 0);
    clip.rtf.clear();
    clip.text = "a\u4e2db\u00e9c\u4e2d";
    Boxes().Expect("pasted as \"?\"", MsgResultCode::Ok);
    m.Paste();
    EXPECT_EQ(Lines(), TextLines{"a?bc?"});
    // While the scripts run, Paste asks first and does nothing on No.
    AutoBetRunning = true;
    Boxes().Expect("can't edit a script", MsgResultCode::No);
    m.Paste();
    EXPECT_EQ(Lines(), TextLines{"a?bc?"});
    EXPECT_TRUE(AutoBetRunning);
}

TEST_F(EditorTest, DeleteJoinsRemovesEmptyLinesAndSelectAllClears) {
    SetLines({"ab", "", "cd"});
    Caret(1, 2);
    m.Delete();  // at the end: joins the next line
    EXPECT_EQ(Lines(), (TextLines{"ab", "cd"}));
    SetLines({"ab", "", "cd"});
    Caret(2, 0);
    m.Delete();  // an empty line that is not the last goes
    EXPECT_EQ(Lines(), (TextLines{"ab", "cd"}));
    const auto before = m.UndoPosition();
    Caret(2, 2);
    m.Delete();  // the very end: nothing, but a snapshot
    EXPECT_EQ(m.UndoPosition(), before + 1);
    SetLines({"one", "two  "});
    m.SelectAll();
    m.Delete();
    EXPECT_EQ(Lines(), TextLines{"  "});
}

TEST_F(EditorTest, BandsAlternateByTopLevelGroup) {
    SetLines({"If a Then", "x = 1", "EndIf", "Do", "Loop", "y = 2", "If b Then z = 1"});
    EditLineKinds = {0, 1, 1, 1, 1, 1, 0, 1};
    m.ColorArrangeLines();
    EXPECT_EQ(EditLineBands, (std::vector<std::int32_t>{0, 1, 1, 1, 2, 2, 1, 2}));
    // A one-line If at depth 1 right after a block does not start a band of its own.
    SetLines({"Do", "Loop", "If b Then z = 1"});
    EditLineKinds = {0, 1, 1, 1};
    m.ColorArrangeLines();
    EXPECT_EQ(EditLineBands, (std::vector<std::int32_t>{0, 1, 1, 1}));
}

TEST_F(EditorTest, LinesAreNormalisedAndColouredAsTheyAreDrawn) {
    SetLines({"if  dice total = 7   then", "show message \"if then\" 'if comment", "x"});
    Caret(1, 3);
    EditorLineDisplay d = m.DisplayLine(1);  // the caret's line is left as typed
    EXPECT_TRUE(d.caret_line);
    EXPECT_EQ(Lines()[0], "if  dice total = 7   then");
    // ... and coloured as it stands: its keywords blue at their own columns.
    ASSERT_FALSE(d.spans.empty());
    EXPECT_EQ(d.spans.front().text, "if");
    EXPECT_EQ(d.spans.front().ink, EditorInk::Keyword);
    EXPECT_EQ(d.spans.back().text, "then");
    EXPECT_EQ(d.spans.back().column, 21);
    EXPECT_EQ(d.spans.back().ink, EditorInk::Keyword);
    EXPECT_EQ(d.text, "if  dice total = 7   then");
    Caret(3, 0);
    d = m.DisplayLine(1);
    EXPECT_EQ(Lines()[0], "If dice total = 7 Then");
    ASSERT_FALSE(d.spans.empty());
    EXPECT_EQ(d.spans.front().text, "If");
    EXPECT_EQ(d.spans.front().ink, EditorInk::Keyword);
    EXPECT_EQ(d.spans.back().text, "Then");
    EXPECT_EQ(d.spans.back().ink, EditorInk::Keyword);
    d = m.DisplayLine(2);
    EXPECT_NE(Lines()[1].find("\"if then\""), std::string::npos);  // quoted: untouched
    ASSERT_FALSE(d.spans.empty());
    EXPECT_EQ(d.spans.back().ink, EditorInk::Comment);
    EXPECT_EQ(d.spans.back().text, "'if comment");
    // The drawing's rewrites are not edits.
    EXPECT_FALSE(ScriptChanged[1]);
}

TEST_F(EditorTest, ClicksPlaceTheCaretAndArmedEntriesPaste) {
    SetLines({"abcdef", "gh"});
    m.CharWidth = 10;
    m.LineHeight = 20;
    m.MouseDown(1, 0, 35, 5);  // inside the fourth cell
    EXPECT_EQ(SelEndY, 1);
    EXPECT_EQ(SelEndX, 3);
    m.MouseDown(1, 0, 35, 90);  // below the end: an empty line is added
    EXPECT_EQ(EditLineCount(), 3);
    EXPECT_EQ(SelEndY, 3);
    // An armed entry goes in at the click; Ctrl keeps it armed, a plain click disarms.
    clip.SetText("Bet X on Y ");
    m.Armed = true;
    m.MouseDown(1, EditorShift::Ctrl, 0, 25);
    EXPECT_EQ(Lines()[1], "Bet X on Y gh");
    EXPECT_TRUE(m.Armed);
    m.MouseDown(1, 0, 0, 5);
    EXPECT_EQ(Lines()[0], "Bet X on Y abcdef");
    EXPECT_FALSE(m.Armed);
    // A double-click selects the word under the caret.
    SetLines({"a bet/x"});
    Caret(1, 3);
    m.DblClick();
    EXPECT_EQ(SelStartX, 2);
    EXPECT_EQ(SelEndX, 5);
}

// A drag past the area's left or top edge scrolls one column or line and ends the
// selection on the cell under the pointer, in the scrolled script: not at column 0 or at
// the top line shown.
TEST_F(EditorTest, ADragPastTheEdgeSelectsToTheCellUnderThePointer) {
    struct Case {
        const char* what;
        double x, y;         // the move's pointer
        std::int32_t end_y;  // the selection's end
        std::int32_t end_x;
        std::size_t copied;  // characters Copy puts on the clipboard
    };
    const Case cases[] = {
        // Scrolled from column 88 to 87: -5 px is in the cell of column 87.
        {"5 px left of the area", -5, 5, 6, 87, 21},
        // Two and a half cells to the left: column 85, after the scroll to 87.
        {"20 px left of the area", -20, 5, 6, 85, 23},
        // Scrolled from line 6 to 5: -40 px is two lines and a half above it.
        {"40 px above the area", 20 * 8 + 3, -40, 3, 108, 0},
        // Far above: a line of 0 or less becomes the top line shown.
        {"200 px above the area", 20 * 8 + 3, -200, 5, 108, 0},
    };
    std::vector<std::string> lines(8, std::string(200, 'a'));
    lines[5] = std::string(108, 'a') + std::string(92, 'b');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLines(lines);
        m.SetHsbScriptMax();
        m.CharWidth = 8;
        m.LineHeight = 16;
        m.VValue = 6;
        m.HValue = 88;
        m.MouseDown(1, 0, 20 * 8 + 3, 5);  // column 108 of line 6
        ASSERT_EQ(SelStartY, 6);
        ASSERT_EQ(SelStartX, 108);
        m.MouseMove(1, c.x, c.y, 640, 320);
        EXPECT_EQ(SelEndY, c.end_y);
        EXPECT_EQ(SelEndX, c.end_x);
        if (c.end_y == SelStartY) {
            m.Copy();
            EXPECT_EQ(clip.Text(), std::string(c.copied, 'a'));
        }
    }
}

TEST_F(EditorTest, InputIsRefusedWithNoPlayerOrWhileTheScriptsRun) {
    EditorSeat = 0;
    Boxes().Expect("No players are available", MsgResultCode::Ok);
    EXPECT_TRUE(m.RefuseInput(false));
    EditorSeat = 1;
    AutoBetRunning = true;
    Boxes().Expect("Do you want to stop auto-betting?", MsgResultCode::No);
    EXPECT_TRUE(m.RefuseInput(false));
    EXPECT_TRUE(AutoBetRunning);
    Boxes().Expect("Do you want to stop auto-betting?", MsgResultCode::Yes);
    EXPECT_TRUE(m.RefuseInput(false));  // a keystroke is used up either way
    EXPECT_FALSE(AutoBetRunning);
}

}  // namespace
}  // namespace marlowen::testing
