// The Advantage and Probability pages headless: row labels and cell texts, the grid's
// hit test and arrow moves, the cell editor's commit, the probability File menu with
// scripted answers, and the three reports on a printer that records what it is given.
#include "config/odds_pages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>

#include "base/errors.h"
#include "bets/state.h"
#include "config/odds_reports.h"
#include "config/probability_commands.h"
#include "config/state.h"
#include "dice/rng.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "odds/probability_editor.h"
#include "odds/probability_file.h"
#include "odds/state.h"
#include "stats/summary/state.h"
#include "support/test_support.h"
#include "table/draw/state.h"
#include "ui/file_request.h"
#include "ui/message.h"

namespace marlowen {
namespace {

using testing::Boxes;

// The pages' functions are driven here through global state, with no window behind them. Each test
// starts from the default game, with no scripted boxes and no window hooks, and then sets the few
// globals it depends on.
class OddsPagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FillBetNames();
        SetDefaultGame();
        Boxes().Clear();
        InstallWindowCalls({});
    }
    // Hooks are dropped again at the end because a derived fixture installs one that captures
    // itself and must not be called after it is gone.
    void TearDown() override { InstallWindowCalls({}); }
};

TEST_F(OddsPagesTest, RowLabelsFollowTheKinds) {
    // The sample takes the ends of several six-number blocks, where a shift by one would show: 7
    // is the 4 and 12 the 10 of DP/DC, and 13 starts the next block. Kinds 43 to 49 have names of
    // their own and are listed one by one.
    const std::map<int, std::string> labels = {{1, "Lay 4"},
                                               {7, "DP/DC 4"},
                                               {12, "DP/DC 10"},
                                               {13, "DP/DC 4 Odds"},
                                               {18, "DP/DC 10 Odds"},
                                               {19, "Pass/Come 4"},
                                               {25, "Pass/Come 4 Odds"},
                                               {30, "Pass/Come 10 Odds"},
                                               {31, "Place 4"},
                                               {42, "Buy 10"},
                                               {43, "Passline/Come"},
                                               {44, "Passline/Come Odds"},
                                               {45, "Passline/Come (c.o.)"},
                                               {46, "Don't Pass/Come"},
                                               {47, "Don't Pass/Come Odds"},
                                               {48, "Don't Pass/Come (c.o.)"},
                                               {49, "Field"},
                                               {95, "Hot Roller"},
                                               {107, "Repeater 12"}};
    for (const auto& [kind, label] : labels)
        EXPECT_EQ(AdvantageRowLabel(kind, true), label) << kind;
    // The mark needs both the active probability table and the window's flag, and Fire shows that
    // not every kind gets it.
    ProbabilityActive = true;
    EXPECT_EQ(AdvantageRowLabel(95, true), "Hot Roller *");
    EXPECT_EQ(AdvantageRowLabel(95, false), "Hot Roller");  // the report carries no mark
    EXPECT_EQ(AdvantageRowLabel(94, true), "Fire");
}

TEST_F(OddsPagesTest, RowCellsInBothColumnSets) {
    struct Case {
        AdvantageFigures f;
        bool misc;
        std::array<std::string, 5> text;
        std::array<std::int32_t, 5> sign;
    };
    // clang-format off
    const Case cases[] = {
        {{-0.004141, -0.014141, 3.375758, 0.55, 0.999}, false,
         {"-0.41", "55.00", "-1.41", "99.90", "-49.69"}, {-1, 1, -1, 1, -1}},
        {{-0.00001, 0, 3, 0, 0}, false, {"-0.00", "0.00", "0.00", "0.00", "-0.12"}, {-1, 0, -1, 0, -1}},
        {{0, 0, 0, 0, 0}, false, {"0.00", "0.00", "0.00", "0.00", "0.00"}, {0, 0, 0, 0, 0}},
        {{0, 0, 3, 0, 0}, true, {"3.00", "0.33", "40.00", "0.67", "0:01:30.0"}, {1, 1, 1, 1, 1}},
        {{0, 0, 0, 0, 0}, true, {"0.00", "0.00", "0.00", "0.00", "0:00:00.0"}, {0, 0, 0, 0, 0}},
        {{0, 0, 600, 0, 0}, true, {"600.00", "0.00", "0.20", "0.00", "5:00:00.0"}, {1, 1, 1, 1, 1}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // At 120 rolls an hour the last cell of the first set is the first figure times 120 in
        // percent: -0.004141 gives -49.69. The third cell takes its sign from the first figure, so
        // it is -1 beside "0.00" in the second case. In the other set 3 rolls a decision give 1/3
        // = 0.33 a roll, 40 an hour, 0.67 a minute and 90 seconds. Signs come from unrounded
        // figures, and 0 rolls give zeros.
        const AdvantageCells cells = AdvantageRowCells(c.f, c.misc, 120);
        EXPECT_EQ(cells.text, c.text);
        EXPECT_EQ(cells.sign, c.sign);
    }
    EXPECT_EQ(DecisionTimeText(3, 120, true), "0:01:30.0");
    // 3.01 rolls at 120 an hour take 90.3 seconds. The report rounds to hundredths and drops a
    // last zero but keeps one decimal: 90.003 seconds end in "30.0", 90.09 in "30.09".
    EXPECT_EQ(DecisionTimeText(3.01, 120, true), "0:01:30.3");
    EXPECT_EQ(DecisionTimeText(3.0001, 120, true), "0:01:30.0");
    EXPECT_EQ(DecisionTimeText(3.003, 120, true), "0:01:30.09");
    // Seconds that round up to 60 carry into the minutes, and minutes into the hours; the
    // report's hundredths round on their own.
    struct Time {
        double seconds;
        bool report;
        const char* text;
    };
    // One roll at 3600 / seconds rolls an hour takes just that many seconds. 179.97 becomes 180.0
    // in tenths and carries to 0:03:00.0, while in hundredths it stays 2:59.97. 3599.96 carries
    // twice, through the minutes into the hours.
    for (const Time& c : {Time{179.97, false, "0:03:00.0"}, Time{179.97, true, "0:02:59.97"},
                          Time{179.998, true, "0:03:00.0"}, Time{179.94, false, "0:02:59.9"},
                          Time{3599.96, false, "1:00:00.0"}, Time{7199.999, true, "2:00:00.0"}})
        EXPECT_EQ(DecisionTimeText(1, 3600 / c.seconds, c.report), c.text) << c.seconds;
    EXPECT_EQ(AdvantageTitles(true)[1], "Decs/Roll");
}

TEST_F(OddsPagesTest, CellTextsByDisplayMode) {
    struct Case {
        std::int32_t mode, c, r;
        double n;
        std::string text;
        std::int32_t fore;
    };
    // clang-format off
    const Case cases[] = {
        {0, 2, 6, 36, "2.778", 9},   {0, 1, 6, 36, "16.667", 9}, {0, 4, 12, 36, "16.667", 9},
        {1, 2, 6, 36, "+0.000", 0},  {1, 1, 6, 36, "+0.000", 0},  {2, 2, 6, 36, "1.000", 9},
        {2, 1, 6, 36000, "6,000.120", 9}, {3, 1, 1, 36, "+0.000", 0}, {2, 2, 6, 0, "0.000", 0},
        {3, 1, 6, 0, "0.000", 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        ProbabilityDisplay = c.mode;
        RollsOutOfN = c.n;
        // Mode 0 shows percent, mode 1 the difference from fair dice in percent, mode 2 rolls out
        // of N and mode 3 the difference in rolls. The table's rounding shows through at large N:
        // 16667 thousandths of a percent of 36000 rolls is 6,000.120, not 6,000. With N = 0 modes
        // 2 and 3 give a plain "0.000" in colour 0.
        const CellText t = ProbabilityCellText(c.c, c.r);
        EXPECT_EQ(t.text, c.text) << c.mode << " " << c.c << "," << c.r;
        EXPECT_EQ(t.fore, c.fore) << c.mode << " " << c.c << "," << c.r;
        EXPECT_EQ(t.back, 15);
    }
    ProbabilityDisplay = 1;
    // Fair is 2778 for one of the 36 combinations, so 2000 shows as -0.778 in the negative colour
    // 12 and 3000 as +0.222. The lock changes the background from 15 to 14 and leaves the text
    // alone.
    ProbabilityTable[1][2][6] = 2000;
    ProbabilityTable[0][2][6] = kLockMark;
    const CellText low = ProbabilityCellText(2, 6);
    EXPECT_EQ(low.text, "-0.778");
    EXPECT_EQ(low.fore, 12);
    EXPECT_EQ(low.back, 14);
    ProbabilityTable[1][2][6] = 3000;
    EXPECT_EQ(ProbabilityCellText(2, 6).text, "+0.222");
}

// A grid with round measures: value boxes start at A = 20 + 10 = 30, columns 52 apart.
ProbabilityGrid TestGrid() {
    // Cells are spaced 2 beyond their size, so columns step by 52 and rows by 18. A value box is
    // 50 - 10 = 40 wide: column 2 runs from 82 to 122, and row 2 from 58 to 74.
    ProbabilityGrid g;
    g.left = 20;
    g.label_width = 10;
    g.column_width = 50;
    g.row_height = 16;
    g.rows_top = 40;
    g.die_rows_top = 300;
    return g;
}

TEST_F(OddsPagesTest, HitTestAtTheBorders) {
    const ProbabilityGrid g = TestGrid();
    struct Case {
        double x, y;
        std::int32_t c, r;
    };
    // clang-format off
    const Case cases[] = {
        {30, 50, 0, 0},   {31, 50, 1, 1},   {69.9, 50, 1, 1}, {70, 50, 0, 0},   // column 1: 30 < x < 70
        {82, 50, 0, 0},   {82.5, 50, 2, 1}, {31, 40, 0, 0},   {31, 41, 1, 1},   {31, 56, 0, 0},
        {31, 58.5, 1, 2}, {136, 41, 0, 0},  // column 3 of row 1: the total 2 has one combination
        {136, 51 + 18, 3, 2}, {31, 301, 0, 0}, // column 1 of a face row is no cell
        {83.5, 301, 2, 12}, {83.5, 319, 2, 13}, {343.5, 319, 7, 13}, {343.5, 316.5, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Borders belong to no cell: x = 30 and x = 70 miss column 1, 31 and 69.9 hit it. The gap
        // between rows misses too, as at y = 316.5, between row 12 ending at 316 and row 13
        // starting at 318. A miss returns column 0 and row 0.
        const CellHit hit = ProbabilityCellAt(g, c.x, c.y);
        EXPECT_EQ(hit.column, c.c) << c.x << "," << c.y;
        EXPECT_EQ(hit.row, c.r) << c.x << "," << c.y;
    }
    // A hit also returns the top left corner of the value box, not the point that was clicked.
    const CellHit hit = ProbabilityCellAt(g, 100, 60);
    EXPECT_EQ(hit.x, 82);
    EXPECT_EQ(hit.y, 58);
    for (std::int32_t r = 1; r <= 13; ++r)
        for (std::int32_t c = 1; c <= 7; ++c) {
            // The grid is not a full rectangle: a total has column 1 plus one column per
            // combination, and the face rows have columns 2 to 7. For each real cell, PointInCell
            // and the hit test must agree.
            if (!IsProbabilityCell(c, r)) continue;
            double x = 0, y = 0;
            PointInCell(g, c, r, x, y);
            const CellHit back = ProbabilityCellAt(g, x, y);
            EXPECT_EQ(back.column * 100 + back.row, c * 100 + r);
        }
}

TEST_F(OddsPagesTest, ArrowsWrapRoundRowsAndColumns) {
    struct Case {
        CellMove move;
        std::int32_t c, r, to_c, to_r;
    };
    // clang-format off
    const Case cases[] = {
        {CellMove::Up, 1, 1, 1, 11},    {CellMove::Down, 1, 11, 1, 1},  {CellMove::Left, 1, 6, 7, 6},
        {CellMove::Right, 7, 6, 1, 6},  {CellMove::Right, 2, 1, 1, 1},  {CellMove::Left, 1, 1, 2, 1},
        {CellMove::Down, 4, 13, 4, 3},  {CellMove::Up, 7, 12, 7, 6},    {CellMove::Up, 4, 3, 4, 13},
        {CellMove::Down, 4, 9, 4, 12},  {CellMove::Left, 2, 12, 7, 12}, {CellMove::Right, 7, 13, 2, 13},
        {CellMove::Down, 3, 12, 3, 13}, {CellMove::Up, 3, 5, 3, 4},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::int32_t col = c.c, row = c.r;
        // The move changes column and row in place and passes over places without a cell. Column 4
        // exists in rows 3 to 9 and in the two face rows, so Down from row 9 goes to 12 and Down
        // from 13 wraps to 3. Row 1 has two columns, so Right from column 2 returns to 1.
        NeighbourCell(c.move, col, row);
        EXPECT_EQ(col * 100 + row, c.to_c * 100 + c.to_r) << c.c << "," << c.r;
    }
}

TEST_F(OddsPagesTest, TheEditorCommitsByDisplayMode) {
    struct Case {
        std::int32_t mode;
        double n;
        std::int32_t c, r;
        std::string typed;
        std::int32_t stored;
    };
    // clang-format off
    const Case cases[] = {
        {0, 36, 1, 6, "5", 5000},     {2, 36, 1, 6, "1", 2778},     {1, 36, 2, 6, "0", 2778},
        {0, 36, 1, 6, "-3", 0},       {2, 100000, 1, 6, "1,234.500", 1234}, {0, 36, 1, 6, "", 0},
        {3, 36, 1, 6, "+1", 19444},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A commit locks its cell, and a locked cell refuses the next commit, so each case starts
        // from fair dice without locks.
        SetDefaultDiceProbabilities();
        UnlockAllCells();
        ProbabilityDisplay = c.mode;
        RollsOutOfN = c.n;
        SetCurrentCell(c.c, c.r);
        EXPECT_TRUE(CommitCellEditor(c.typed)) << c.typed;
        // In mode 2 one roll in 36 is stored as 2778. In mode 1 "0" means no difference from fair,
        // so 2778 again. "+1" in mode 3 gives 7/36 = 19444; adding the rounded 16667 and 2778
        // would give 19445. A negative result is held at 0, an empty editor counts as 0, and
        // 1234.5 is stored as 1234.
        EXPECT_EQ(ProbabilityTable[1][c.c][c.r], c.stored) << c.typed;
        EXPECT_EQ(ProbabilityTable[0][c.c][c.r], kLockMark);
    }
    // Thousands commas are skipped when reading, since the editor is filled with text such as
    // "6,000.120" and must be able to take it back.
    EXPECT_EQ(CellEditorNumber("1,234.500"), 1234.5);
    EXPECT_EQ(CellEditorNumber("abc"), 0);
    // A locked cell never commits; the lock turns over with L.
    SetCurrentCell(1, 6);
    // The last case above committed to this same cell and left it locked, which is the state
    // needed here.
    const std::int32_t kept = ProbabilityTable[1][1][6];
    ProbabilitiesChanged = false;
    EXPECT_FALSE(CommitCellEditor("50"));
    EXPECT_EQ(ProbabilityTable[1][1][6], kept);
    EXPECT_FALSE(ProbabilitiesChanged);
    ToggleCurrentCellLock();
    EXPECT_EQ(ProbabilityTable[0][1][6], 0);
    ToggleCurrentCellLock();
    EXPECT_EQ(ProbabilityTable[0][1][6], kLockMark);
    // Modes 2 and 3 with N = 0 are refused.
    UnlockAllCells();
    // With the locks just removed, the refusal below can come only from the zero N.
    ProbabilityDisplay = 2;
    RollsOutOfN = 0;
    EXPECT_FALSE(CommitCellEditor("3"));
}

// --- the File menu

class ProbabilityCommandsTest : public OddsPagesTest {
  protected:
    void SetUp() override {
        // The base has to run first, since it installs an empty set of window calls and would wipe
        // out the dialog hook set below.
        OddsPagesTest::SetUp();
        dir_ =
            std::filesystem::temp_directory_path() /
            ("marlowen_prb_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        std::filesystem::create_directories(dir_);
        AppPath = dir_.string() + "/";
        Windows().FileDialog = [this](const std::string& purpose, const std::string&,
                                      const std::vector<std::string>& types, std::int32_t) {
            dialogs.push_back(purpose + " " + (types.empty() ? "" : types[0]));
            ASSERT_FALSE(answers.empty()) << "an unexpected file dialog: " << purpose;
            const std::string answer = answers.front();
            answers.pop_front();
            // Cancel is set before the early returns, so a cancelled dialog and a file that fails
            // to open look the same to the command. Success is reported as Ok in MsgResult, with
            // the path in FileChosenPath.
            MsgResult = MsgResultCode::Cancel;
            if (answer.empty()) return;
            // The dialog itself reads an opened file.
            if (purpose == "Open probability file" && OpenProbabilityFile(answer) != -1) return;
            FileChosenPath = answer;
            MsgResult = MsgResultCode::Ok;
        };
        // The page's callbacks just record the last text or count the calls, so the tests can tell
        // which parts of the page a command touched.
        view.file_label = [this](const std::string& s) { label = s; };
        view.title = [this](const std::string& s) { title = s; };
        view.redraw = [this] { ++redraws; };
        view.place_editor = [this] { ++placed; };
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        OddsPagesTest::TearDown();
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    // Leaves the table with one edited, locked cell and the changed flag set. An ASSERT that fails
    // here leaves this helper only; the calling test goes on.
    void Edit() {
        SetDefaultDiceProbabilities();
        UnlockAllCells();
        ProbabilityDisplay = 0;
        SetProbabilityCell(1, 6, 20000, 0, 36);
        ASSERT_TRUE(ProbabilitiesChanged);
    }

    std::filesystem::path dir_;
    std::deque<std::string> answers;  // "" Cancel
    std::vector<std::string> dialogs;
    ProbabilityPageView view;
    // Neither command writes "unset", so finding it later means that the callback was not called.
    std::string label = "unset", title = "unset";
    int redraws = 0, placed = 0;
};

TEST_F(ProbabilityCommandsTest, NewAsksFirstAndKeepsTheCell) {
    // Yes on an untitled table opens Save As; Cancel there leaves everything.
    Edit();
    // Cell (3, 5) is not the one the page opens on, so finding it again after the reset shows that
    // New kept it.
    SetCurrentCell(3, 5);
    Boxes().Expect("have not been saved", MsgResultCode::Yes);
    answers = {""};
    ProbabilityNew(view);
    // The save dialog is the only one opened, although the command was New: the table had no file
    // name to save under.
    EXPECT_EQ(dialogs,
              std::vector<std::string>{"Save probability file as Probability files (*.prb)"});
    EXPECT_EQ(ProbabilityTable[1][1][6], 20000);
    EXPECT_EQ(ProbabilityTable[0][1][6], kLockMark);
    EXPECT_TRUE(ProbabilitiesChanged);
    EXPECT_EQ(label, "unset");
    EXPECT_EQ(Boxes().Shown().at(0).title, "Save Probabilities?");
    EXPECT_EQ(Boxes().Shown().at(0).help_id, 600);
    // No resets: fair dice, no locks, untitled, the cell kept; nothing written.
    Boxes().Expect("have not been saved", MsgResultCode::No);
    ProbabilityNew(view);
    EXPECT_EQ(ProbabilityTable[1][1][6], 16667);
    EXPECT_EQ(ProbabilityTable[0][1][6], 0);
    EXPECT_FALSE(ProbabilitiesChanged);
    EXPECT_EQ(label, "untitled");
    EXPECT_EQ(title, "Percentage Dice");
    EXPECT_EQ(CurrentCellColumn() * 100 + CurrentCellRow(), 305);
    // The count covers both runs, so the cancelled one redrew nothing.
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

// The name test looks at the end of the path and ignores case, so "mydefault.prb" counts as a
// default file as well, while "default.prb.bak" does not.
TEST_F(ProbabilityCommandsTest, SaveAsksForANameForUntitledAndDefaultFiles) {
    for (const char* path : {"", "C:\\Games\\DEFAULT.PRB", "mydefault.prb"})
        EXPECT_TRUE(SaveNeedsName(path)) << path;
    EXPECT_FALSE(SaveNeedsName("default.prb.bak"));
    Edit();
    // A default file already has a path, yet Save must not write over it; the dialog's answer
    // becomes the new path and label.
    ProbabilityFilePath = Path("default.prb");
    answers = {Path("mine.prb")};
    ProbabilitySave(view);
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(ProbabilityFilePath, Path("mine.prb"));
    EXPECT_EQ(label, Path("mine.prb"));
    EXPECT_FALSE(ProbabilitiesChanged);
    EXPECT_TRUE(std::filesystem::exists(Path("mine.prb")));
    // A named file is written in place without a question; the label stays.
    Edit();
    // Resetting the label makes a second call visible. The list of answers is empty by now, so a
    // further dialog would also fail the test.
    label = "unset";
    ProbabilitySave(view);
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(label, "unset");
    EXPECT_FALSE(ProbabilitiesChanged);
    EXPECT_TRUE(Boxes().Shown().empty());
}

TEST_F(ProbabilityCommandsTest, AFailedSaveSaysWhyAndStaysUnsaved) {
    Edit();
    // The folder does not exist, so the file cannot be written. The changed flag and the path must
    // both survive, or the user could lose the edit or the name to try again with.
    ProbabilityFilePath = Path("no such folder/p.prb");
    Boxes().Expect("could not be saved", MsgResultCode::Ok);
    ProbabilitySave(view);
    EXPECT_TRUE(ProbabilitiesChanged);
    EXPECT_EQ(ProbabilityFilePath, Path("no such folder/p.prb"));
    EXPECT_EQ(Boxes().Remaining(), 0u);
}

TEST_F(ProbabilityCommandsTest, OpenTitlesByKindAndCancelChangesNothing) {
    // Cancelled after No: the edit stays unsaved.
    Edit();
    Boxes().Expect("have not been saved", MsgResultCode::No);
    answers = {""};
    ProbabilityOpen(view);
    EXPECT_TRUE(ProbabilitiesChanged);
    EXPECT_EQ(ProbabilityTable[1][1][6], 20000);
    EXPECT_EQ(title, "unset");
    // A free-form table saved and opened again is titled "Free Form Dice", its cell placed.
    ASSERT_NE(ProbabilityTable[0][0][0], 0);
    // The cell is stored in the file together with the table, so a place other than the usual (1,
    // 6) is chosen before saving.
    SetCurrentCell(2, 4);
    ASSERT_TRUE(SaveProbabilityFile(Path("free.prb")));
    SetDefaultDiceProbabilities();
    // Cell and free-form mark are set to other values in memory, so that the title and cell
    // checked below can come only from the file.
    SetCurrentCell(1, 6);
    ProbabilityTable[0][0][0] = 0;
    answers = {Path("free.prb")};
    ProbabilityOpen(view);
    EXPECT_EQ(title, "Free Form Dice");
    EXPECT_EQ(label, Path("free.prb"));
    EXPECT_EQ(ProbabilityTable[1][1][6], 20000);
    EXPECT_EQ(CurrentCellColumn() * 100 + CurrentCellRow(), 204);
    // The editor is placed after a file has been read; the cancelled Open before did not add to
    // the count.
    EXPECT_EQ(placed, 1);
    EXPECT_FALSE(ProbabilitiesChanged);
    Boxes().Clear();
    // With no unsaved changes New goes ahead without a question.
    ProbabilityNew(view);
    EXPECT_EQ(title, "Percentage Dice");
}

// --- the reports

// Records texts with their place and colour, boxes and fills, with fixed measures.
class RecordingPrinter final : public platform::Printer {
  public:
    // Place, size and colour are those in force when the text was printed, before the position
    // moves on.
    struct Text {
        std::string text;
        double x, y, points;
        std::int32_t colour;
    };
    std::vector<Text> texts;
    std::vector<std::string> shapes;
    // The units are twips, 1440 to the inch, so 12240 is the 8.5 inches of letter paper. A test
    // can change the page size before it prints.
    double width = 12240, height = 15000, points = 9;
    std::int32_t colour = 0;
    bool begun = false, ended = false, aborted = false;
    int pages = 1;
    bool BeginDocument() override {
        begun = true;
        colour = 0;
        CurrentX = CurrentY = 0;
        return true;
    }
    void SetFont(const std::string&, double p) override { points = p; }
    // Each character is as wide as any other, 10 twips per point: 90 at size 9 and 150 at size 15.
    // Expected positions can thus be worked out by hand, without depending on the fonts installed.
    double TextWidth(const std::string& t) override {
        return points * 10 * static_cast<double>(t.size());
    }
    double TextHeight(const std::string&) override { return points * 20; }
    void Print(const std::string& text, bool end_line) override {
        texts.push_back({text, CurrentX, CurrentY, points, colour});
        // Ending the line returns to the left edge and moves down one text height; otherwise the
        // position moves right past the text, so that the next one follows on.
        if (end_line) {
            CurrentX = 0;
            CurrentY += TextHeight(text);
        } else {
            CurrentX += TextWidth(text);
        }
    }
    void Line(double, double, double, double) override {}
    void Box(double x1, double y1, double x2, double y2) override {
        shapes.push_back(Shape("box", x1, y1, x2, y2, colour));
        // A box moves the current position to its second corner, while a fill leaves it alone. A
        // report that prints without setting a position first depends on this.
        CurrentX = x2;
        CurrentY = y2;
    }
    void FillBox(double x1, double y1, double x2, double y2, std::int32_t rgb) override {
        shapes.push_back(Shape("fill", x1, y1, x2, y2, rgb));
    }
    void SetTextColor(std::int32_t rgb) override { colour = rgb; }
    void NewPage() override {
        // A new page puts the position back at the top left, and the "page" entry keeps the breaks
        // in order among the shapes.
        ++pages;
        CurrentX = CurrentY = 0;
        shapes.push_back("page");
    }
    // The single = is an assignment: it notes the end of the document and returns true as success.
    bool EndDocument() override { return ended = true; }
    void AbortDocument() override { aborted = true; }
    bool Failed() const override { return false; }
    double PageWidth() const override { return width; }
    double PageHeight() const override { return height; }

    static std::string Shape(const char* what, double x1, double y1, double x2, double y2,
                             std::int32_t c) {
        char buf[128];
        std::snprintf(buf, sizeof buf, "%s %g,%g %g,%g #%06x", what, x1, y1, x2, y2,
                      static_cast<unsigned>(c));
        return buf;
    }
    const Text* Find(const std::string& t, std::size_t nth = 0) const {
        // nth goes down only on a match, since && stops at unequal text; 0 gives the first match,
        // 1 the second, and null means there are too few.
        for (const Text& x : texts)
            if (x.text == t && nth-- == 0) return &x;
        return nullptr;
    }
    std::size_t Count(const std::string& prefix) const {
        std::size_t n = 0;
        // A search that may start only at position 0 tests for a prefix, and each match adds 1 to
        // the count.
        for (const std::string& s : shapes) n += s.rfind(prefix, 0) == 0;
        return n;
    }
};

// Red sits in the lowest byte and blue in the highest, the reverse of the usual web order.
constexpr std::int32_t kRed = 0x0000FF, kBlue = 0xFF0000;

TEST_F(OddsPagesTest, AdvantageReportLayoutAtLetterWidth) {
    PrintColorPositive = PrintColorNegative = PrintColorFor = 0;  // colour printing off
    RecordingPrinter p;
    // A page this tall holds the whole report, so the boxes counted below belong to a single page.
    p.height = 1e6;
    // The report functions return true when they fail, hence ASSERT_FALSE.
    ASSERT_FALSE(PrintAdvantageReport(p, "14-Dec-25, 09:30:00"));
    EXPECT_TRUE(p.ended);
    // w = (12240 - 2500) / 9 = 1082.2 -> 1082.
    ASSERT_NE(p.Find("EV/Dec"), nullptr);
    // The heading stands two columns right of EV/Roll: 1650 + 2 * 1082 = 3814.
    EXPECT_EQ(p.Find("EV/Dec")->x, 3814);
    EXPECT_EQ(p.Find("EV/Roll")->x, 1650);
    EXPECT_EQ(p.Find("Time/Dec")->x, 9 * 1082 + 1600);
    const RecordingPrinter::Text* title = p.Find("Marlowen Advantage");
    ASSERT_NE(title, nullptr);
    // The title is centred: 18 characters of 150 make 2700, which puts it at 4770.
    EXPECT_EQ(title->x, (12240 - 150 * 18) / 2);
    EXPECT_NE(p.Find("Game file:  untitled"), nullptr);
    EXPECT_NE(p.Find("Figured using true probabilities"), nullptr);
    const RecordingPrinter::Text* rate = p.Find("Sim roll rate/hour:  120.0");
    ASSERT_NE(rate, nullptr);
    // Aligned to the right with a margin of 100: 26 characters of 90 make 2340, so the text starts
    // at 9800.
    EXPECT_EQ(rate->x, 12240 - 90.0 * 26 - 100);
    // Pass Line's figures at their value x, all black without colour printing.
    const RecordingPrinter::Text* line = p.Find("Passline/Come (c.o.)");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->x, 200);
    EXPECT_NE(p.Find("Repeater 12"), nullptr);
    EXPECT_NE(p.Find("Hot Roller"), nullptr);
    for (const auto& t : p.texts) EXPECT_EQ(t.colour, 0) << t.text;
    // Band outline, the box round the 107 lines and the caption's box; no fill.
    EXPECT_EQ(p.Count("box"), 3u);
    EXPECT_EQ(p.Count("fill"), 0u);
    const RecordingPrinter::Text* caption = p.Find("These columns given in percent");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->x, 1700 + 2.5 * 1082 - 900);
}

TEST_F(OddsPagesTest, AdvantageReportColoursAndNewPages) {
    PrintColorPositive = 9;
    PrintColorNegative = 12;
    ProbabilityActive = true;
    RecordingPrinter p;
    // Even at 120 twips a line the 107 rows need 12,840, so a page of 8000 forces at least one
    // break.
    p.height = 8000;
    ASSERT_FALSE(PrintAdvantageReport(p, "d"));
    EXPECT_NE(p.Find("Probability file:  untitled"), nullptr);
    EXPECT_GT(p.pages, 1);
    // The heading band is filled blue on every page, its texts white.
    EXPECT_EQ(p.Count("fill"), static_cast<std::size_t>(p.pages));
    EXPECT_EQ(p.Find("Bet")->colour, 0xFFFFFF);
    // The second match is the heading repeated after the page break, which must get its white
    // colour again.
    EXPECT_EQ(p.Find("EV/Dec", 1)->colour, 0xFFFFFF);
    // Pass Line loses: its EV columns red; its standard deviation and rates blue.
    std::size_t at = 0;
    while (p.texts[at].text != "Passline/Come") ++at;
    // The cells follow their label in printing order, so the offsets from the label pick out
    // columns: + 1 is EV/Roll.
    EXPECT_EQ(p.texts[at + 1].colour, kRed);
    EXPECT_EQ(p.texts[at + 4].colour, kBlue);
    EXPECT_EQ(p.texts[at + 6].colour, kBlue);
    // No text may run over the bottom edge, counting 120 for its height and 1 for rounding.
    for (const auto& t : p.texts) EXPECT_LE(t.y + 120, 8000 + 1) << t.text;
}

TEST_F(OddsPagesTest, AFailingReportAbortsAndSaysSo) {
    // The zero roll rate makes the report fail after the document has been started, so the
    // handling of a half-printed document is reached.
    RollsPerHour = Money();
    RecordingPrinter printer;
    ReportHooks hooks;
    bool busy = false;
    hooks.hourglass = [&](bool on) { busy = on; };
    hooks.date = [] { return std::string("d"); };
    ConfigurePage = 9;
    // No to the question prints nothing.
    Boxes().Expect("", MsgResultCode::No);
    // The question comes before anything reaches the printer, so No leaves the document unopened.
    PrintAdvantageOrPayoffs(hooks, printer);
    EXPECT_FALSE(printer.begun);
    Boxes().Expect("", MsgResultCode::Yes);
    Boxes().Expect("An error has occurred which prevents printing.", MsgResultCode::Ok);
    PrintAdvantageOrPayoffs(hooks, printer);
    EXPECT_TRUE(printer.begun);
    // A failed report is aborted and not ended, so no partial printout comes out as if it were
    // finished.
    EXPECT_TRUE(printer.aborted);
    EXPECT_FALSE(printer.ended);
    EXPECT_FALSE(busy);
    EXPECT_EQ(Boxes().Shown().back().help_id, 210);
    EXPECT_NE(LastError.find("occurred at: frmConfigure mnuPrintAdvPay"), std::string::npos);
    EXPECT_EQ(Boxes().Remaining(), 0u);
}

TEST_F(OddsPagesTest, PayoffsReportRowsAndForms) {
    // Only the file name without its folder is expected in the report's heading.
    GameFilePath = "/games/night.crp";
    PrintColorPositive = 9;
    PrintColorNegative = 12;
    PrintColorFor = 13;
    Payoff[K(BetKind::Seven)][1] =
        Money::Units(9);  // Seven's "for" form: 9 won on 1 prints 10 for 1
    Payoff[K(BetKind::Seven)][2] = Money();
    Payoff[K(BetKind::Seven)][3] = Money::Units(1);
    // A column 2 of -1 prints the word "to", where a zero prints "for". The win of 1000 brings in
    // the thousands comma.
    FieldPayoff[21][1] = Money::Units(1000);
    FieldPayoff[21][2] = Money::Units(-1);
    FieldPayoff[21][3] = Money::Units(1);
    RecordingPrinter p;
    ASSERT_FALSE(PrintPayoffsReport(p, "d"));
    EXPECT_NE(p.Find("Game file:  night.crp"), nullptr);
    // Returns the text printed k places after the first one equal to the caption. An unknown
    // caption gives the text "missing", so the comparison fails with a readable value.
    const auto after = [&](const std::string& caption, int k) {
        for (std::size_t i = 0; i < p.texts.size(); ++i)
            if (p.texts[i].text == caption) return p.texts[i + static_cast<std::size_t>(k)];
        return RecordingPrinter::Text{"missing", 0, 0, 0, 0};
    };
    // The form "for" counts the stake in the amount paid, so the stored win of 9 and stake of 1
    // print as 10.
    EXPECT_EQ(after("Seven", 1).text, " 10 ");
    EXPECT_EQ(after("Seven", 2).text, "for");
    EXPECT_EQ(after("Seven", 2).colour, 0xFF00FF);
    EXPECT_EQ(after("Seven", 3).text, " 1 ");
    EXPECT_EQ(after("Seven", 1).x, 1600);
    // Column 2 starts with the 7 Point 7 block: its title alone, then its two lines.
    const RecordingPrinter::Text* block = p.Find("7 Point 7");
    ASSERT_NE(block, nullptr);
    // The second column starts 1500 left of the page's middle, and the title stands 100 inside it,
    // at 4720.
    EXPECT_EQ(block->x, 12240 / 2 - 1500 + 100);
    EXPECT_EQ(after("7 Point 7", 1).text, "      Comeout 7");
    EXPECT_EQ(after("12   (6.6)", 1).text, "1,000");
    EXPECT_EQ(after("12   (6.6)", 1).x, 12240 - 3100 + 1500);
    EXPECT_EQ(after("12   (6.6)", 2).text, "to");
    // Three filled bands, three frames.
    EXPECT_EQ(p.Count("fill"), 3u);
    EXPECT_EQ(p.Count("box"), 3u);
    // A losing line prints -1 red and its stake blue.
    bool losing = false;
    // A line prints its amount, the word and the stake in turn, so the stake is two places after
    // the -1. Stopping 3 early keeps the index inside the list.
    for (std::size_t i = 0; i + 3 < p.texts.size(); ++i)
        if (p.texts[i].text == "-1 " && p.texts[i].colour == kRed && p.texts[i + 2].colour == kBlue)
            losing = true;
    EXPECT_TRUE(losing);
}

TEST_F(OddsPagesTest, ProbabilityReportGridAndTexts) {
    PrintColorPositive = PrintColorNegative = 0;
    ProbabilityDisplay = 2;
    // RollsOutOfN works out the figures, while the text "1000" passed below is only printed. The
    // two differ on purpose: the caption says 1000 and the 7 still shows 6.000.
    RollsOutOfN = 36;
    ProbabilityFilePath = "C:\\Dice\\loaded.prb";
    RecordingPrinter p;
    ASSERT_FALSE(PrintProbabilityReport(p, "d", "1000", "Percentage Dice"));
    EXPECT_NE(p.Find("Probability file:  loaded.prb"), nullptr);
    const RecordingPrinter::Text* mode = p.Find("Shown as number of rolls out of 1000");
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->x, 520);  // L = (12240 - 11200) \ 2
    // T: two Arial 15 lines and five Arial 9 lines.
    const double top = 2 * 300 + 5 * 180;
    const RecordingPrinter::Text* seven = p.Find("7");
    ASSERT_NE(seven, nullptr);
    // The 7 is row 6, five steps of 420 below the first row: 1500 + 2100 + 41 = 3641.
    EXPECT_EQ(seven->y, top + 420 * 5 + 41);
    EXPECT_EQ(seven->x, 520 + 290 - 60);
    const RecordingPrinter::Text* kind = p.Find("Percentage Dice");
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->y, top + 4850);
    EXPECT_NE(p.Find("Die 1"), nullptr);
    // Die 2 is row 13, so twelve steps, and the face rows stand a further 660 below the totals.
    EXPECT_EQ(p.Find("Die 2")->y, top + 420 * 12 + 660 + 41);
    // Values: total 7 at column 1, cut until under 880 twips wide.
    const RecordingPrinter::Text* six = p.Find("6.000");
    ASSERT_NE(six, nullptr);
    EXPECT_EQ(six->x, 520 + 600 + 140);
    EXPECT_EQ(six->colour, 0);
    // 16.667 percent of 3,600,000 rolls is 600,012. At 100 twips a character nine characters would
    // take 900, over the limit of 880, so the text is cut to eight and ends in the point.
    RollsOutOfN = 3600000;
    RecordingPrinter q;
    ASSERT_FALSE(PrintProbabilityReport(q, "d", "3600000", "Percentage Dice"));
    EXPECT_NE(q.Find("600,012."), nullptr);  // "600,012.000" loses its end
    EXPECT_EQ(q.Count("fill"), 0u);
    // 11 heads, 11 total boxes, 36 + 12 labelled cells of two boxes each, 2 die heads.
    EXPECT_EQ(q.Count("box"), 11u + 11u + 2 * 48u + 2u);
}

}  // namespace
}  // namespace marlowen
