// The checkstacks as the windows edit and report them: plain values, stored edits, the
// undo history and the report forms.
#include "stats/bankroll/checkstacks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/errors.h"
#include "game/state.h"
#include "support/money.h"

namespace marlowen {
namespace {

using testing::M;

// Reads in binary so that the \r\n line ends are compared byte for byte. A fixture that cannot be
// opened yields an empty string, which makes the comparison with a report fail.
std::string FixtureBytes(const std::string& name) {
    std::ifstream in(std::string(MARLOWEN_TESTS_DIR) + "/stats_bankroll/fixtures/" + name,
                     std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A fixed time keeps the report text equal to the fixtures on every run. In std::tm the year
// counts from 1900 and the month from 0, so 124 is 2024 and 2 is March.
std::tm ReportTime() {
    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 2;
    t.tm_mday = 22;
    t.tm_hour = 14;
    t.tm_min = 5;
    t.tm_sec = 9;
    return t;
}

// Gives Ann one named value (7, "Tips") and one negative value without a name (8). They are
// written straight into the game state, and GameChanged is cleared last, so a test sees just the
// changes it makes itself.
class CheckStacksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayerName[1] = "Ann";
        PlayerCount = 1;
        GameFilePath = "/home/ann/games/My Game.crp";
        Bets[1][CheckStackSlot(7)] = Money::Units(25);
        CheckStackName[1][7] = "Tips";
        Bets[1][CheckStackSlot(8)] = M(-1.5);
        GameChanged = false;
    }
};

TEST(PlainCheckStackValue, ShortestText) {
    // clang-format off
    struct Case { double value; const char* text; };
    const Case cases[] = {{12.5, "12.5"}, {3, "3"}, {0, "0"}, {-0.25, "-0.25"}, {1.2345, "1.2345"},
                          {-1234567.0001, "-1234567.0001"}, {0.1, "0.1"}};
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(PlainCheckStackValue(M(c.value)), c.text) << c.value;
    // The lowest amount has no positive counterpart in 64 bits, so text built by negating the
    // value first would overflow.
    EXPECT_EQ(PlainCheckStackValue(Money::Min()), "-922337203685477.5808");
}

TEST_F(CheckStacksTest, GridShowsAValueByItsNameAndTheZeroOption) {
    CheckStackName[1][3] = "   ";
    CheckStackName[1][4] = "Rent";
    // clang-format off
    struct Case { int n; bool show_zero; bool shown; };
    // A value other than zero shows with or without a name (7, 8). A zero shows if it has a name
    // (4) or the zero option is on (2); a name of spaces counts as none (3).
    const Case cases[] = {{7, false, true}, {8, false, true}, {2, false, false}, {2, true, true},
                          {3, false, false}, {4, false, true}};
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(CheckStackValueShown(1, c.n, c.show_zero), c.shown) << c.n;
    // Being a rail stack depends on the seat's map, not on the checkstack's number or value.
    RailStackMap[1][1] = CheckStackSlot(7);
    EXPECT_TRUE(IsRailCheckStack(1, 7));
    EXPECT_FALSE(IsRailCheckStack(1, 8));
}

TEST_F(CheckStacksTest, AStoredEditMarksTheGameChanged) {
    // Storing the value already there returns false and leaves the game unchanged, so it asks for
    // no save.
    EXPECT_FALSE(StoreCheckStackValue(1, 7, Money::Units(25)));
    EXPECT_FALSE(GameChanged);
    EXPECT_TRUE(StoreCheckStackValue(1, 7, Money::Units(30)));
    EXPECT_TRUE(GameChanged);
    GameChanged = false;
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the
    // "de" of "deme" would become part of \x96.
    EXPECT_TRUE(StoreCheckStackName(1, 9,
                                    "\xC3\x96"
                                    "deme"));
    EXPECT_TRUE(GameChanged);
    // Checkstack 100 is one past the last, and seat 9 is refused in the next line; both return
    // false.
    EXPECT_FALSE(StoreCheckStackValue(1, 100, Money::Units(1)));
    EXPECT_FALSE(StoreCheckStackName(9, 1, "x"));
}

TEST_F(CheckStacksTest, UndoAndRedoWalkTheSnapshots) {
    CheckStackHistory h;
    // Init takes the starting snapshot. With that one alone there is nothing to step to in either
    // direction.
    h.Init(1);
    EXPECT_FALSE(h.CanUndo());
    EXPECT_FALSE(h.CanRedo());
    // Typing "25" over a value of 4: two snapshots, 2 and then 25.
    Bets[1][CheckStackSlot(5)] = Money::Units(4);
    // Init again, now that the value is 4: Undo can return only to a recorded state, so the 4 must
    // be in the first snapshot.
    h.Init(1);
    StoreCheckStackValue(1, 5, Money::Units(2));
    // Save comes after the store, since a snapshot holds the state that an edit led to. The
    // history is now 4, 2, 25 once the second one is saved.
    h.Save(1);
    StoreCheckStackValue(1, 5, Money::Units(25));
    h.Save(1);
    EXPECT_TRUE(h.Undo(1));
    EXPECT_TRUE(h.Undo(1));
    EXPECT_EQ(Bets[1][CheckStackSlot(5)], Money::Units(4));
    // At the oldest snapshot Undo returns false, which also ends loops that undo until nothing is
    // left.
    EXPECT_FALSE(h.Undo(1));
    EXPECT_TRUE(h.Redo(1));
    EXPECT_EQ(Bets[1][CheckStackSlot(5)], Money::Units(2));
    // A new edit after an Undo drops the redo tail.
    StoreCheckStackName(1, 5, "Bus");
    // The position is at the 2, so saving drops the 25 and appends 2 with "Bus": three snapshots
    // again, with nothing ahead to redo.
    h.Save(1);
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(h.Size(), 3u);
    EXPECT_FALSE(h.Redo(1));
    // Undo restores every value and name of the snapshot, also one changed elsewhere.
    Bets[1][CheckStackSlot(60)] = Money::Units(99);
    EXPECT_TRUE(h.Undo(1));
    EXPECT_EQ(Bets[1][CheckStackSlot(60)], Money());
    EXPECT_EQ(CheckStackName[1][5], "");
    EXPECT_EQ(CheckStackName[1][7], "Tips");
}

TEST_F(CheckStacksTest, TheHistoryKeepsItsNewestFiveHundred) {
    CheckStackHistory h;
    h.Init(1);
    // With the one from Init this makes 601 snapshots, so the oldest 101 have to go, those for 0
    // to 100.
    for (int i = 1; i <= 600; ++i) {
        StoreCheckStackValue(1, 0, Money::Units(i));
        h.Save(1);
    }
    EXPECT_EQ(h.Size(), CheckStackHistory::kMaxSnapshots);
    // The position counts from 1, so at the newest snapshot it equals the size.
    EXPECT_EQ(h.Position(), CheckStackHistory::kMaxSnapshots);
    int undone = 0;
    while (h.Undo(1)) ++undone;
    // 500 snapshots have 499 steps between them, from 600 down to 101.
    EXPECT_EQ(undone, 499);
    EXPECT_EQ(Bets[1][CheckStackSlot(0)], Money::Units(101));  // the oldest kept
}

TEST_F(CheckStacksTest, ReportsMatchTheirFixtures) {
    // clang-format off
    struct Case { CheckStackFormat format; const char* fixture; };
    const Case cases[] = {{CheckStackFormat::kTable, "checkstacks_6_8.txt"},
                          {CheckStackFormat::kTsvFile, "checkstacks_6_8_tsv.txt"},
                          {CheckStackFormat::kTsvClipboard, "checkstacks_6_8_clipboard.txt"}};
    // clang-format on
    for (const Case& c : cases) {
        // The range 6 to 8 takes in an empty checkstack, a named value and a negative one without
        // a name. The final argument names the caller for error reports.
        const auto report = CheckStackReport(c.format, 1, 6, 8, false, ReportTime(), "x");
        ASSERT_TRUE(report) << c.fixture;
        EXPECT_EQ(*report, FixtureBytes(c.fixture)) << c.fixture;
    }
}

TEST_F(CheckStacksTest, ReportRangesAndZeroValues) {
    GameFilePath.clear();
    const auto all = CheckStackReport(CheckStackFormat::kTable, 1, 0, 99, true, ReportTime(), "x");
    ASSERT_TRUE(all);
    std::size_t lines = 0;
    // The search resumes two characters on, past the pair just found; otherwise it would find the
    // same one forever.
    for (std::size_t at = all->find("\r\n"); at != std::string::npos;
         at = all->find("\r\n", at + 2))
        ++lines;
    // Each of the 100 checkstacks takes two lines in the table, and the other 8 lines are there
    // whatever the range.
    EXPECT_EQ(lines, 8u + 200u);
    EXPECT_NE(all->find("Game file:  untitled\r\n"), std::string::npos);
    EXPECT_NE(all->find(" 0  | 0                    | \r\n"), std::string::npos);
    // First above last: the header and headings alone.
    const auto none =
        CheckStackReport(CheckStackFormat::kTsvFile, 1, 9, 3, false, ReportTime(), "x");
    ASSERT_TRUE(none);
    // The expected ending is 16 characters long, so any row after the headings would shift it and
    // fail the comparison.
    EXPECT_EQ(none->substr(none->size() - 16), "\r\n#\tValue\tName\r\n");
    // A bound outside 0..99 reports nothing and says where.
    for (auto [first, last] : {std::pair{-1, 5}, std::pair{95, 100}}) {
        // Cleared in each round, so the second range cannot pass on the message left by the first.
        LastError.clear();
        EXPECT_FALSE(CheckStackReport(CheckStackFormat::kTable, 1, first, last, false, ReportTime(),
                                      "frmCheckStacks mnuPrint_Click"));
        // The caller's name has to reach the error text, as it tells which command asked for the
        // range.
        EXPECT_NE(LastError.find("frmCheckStacks mnuPrint_Click"), std::string::npos);
    }
}

TEST_F(CheckStacksTest, AReportFileIsReplacedWholeOrNotAtAll) {
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("checkstacks-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "report.txt").string();
    EXPECT_EQ(WriteCheckStackReport(path, "one\r\n"), "");
    // The second write must replace the first: appending would leave "one" in front of "two".
    EXPECT_EQ(WriteCheckStackReport(path, "two\r\n"), "");
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), "two\r\n");
    // The folder is missing, so the write fails. The result is then a message, where the empty
    // string above meant success, and LastError is set as well.
    EXPECT_NE(WriteCheckStackReport((dir / "missing" / "r.txt").string(), "x"), "");
    EXPECT_FALSE(LastError.empty());
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace marlowen
