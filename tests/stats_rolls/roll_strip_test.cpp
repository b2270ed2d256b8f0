// The rolls strip without its window: where each roll of the history sits for every
// corner and direction in both scroll types, marks and underlines, cell texts and sizes,
// reading the newest rolls and saving the history as a roll file.
#include "stats/rolls/roll_strip.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/test_support.h"

namespace marlowen {
namespace {

namespace fs = std::filesystem;

// The strip of seven rolls drawn as text: a digit per roll (1 the oldest), "M" the
// marker, "." an empty place; cells and marker 10 pixels square, lines of 5, 2 lines.
std::vector<std::string> Picture(std::int32_t corner, std::int32_t direction, bool whole) {
    // Directions 1 and 2 lay the lines out across and the others lay them out down. Along a line
    // the picture is 60 pixels, five cells of 10 and the marker; across the lines it is 20.
    const bool rows = direction <= 2;
    StripQuery q;
    q.corner = corner;
    q.direction = direction;
    q.rows = rows ? 2 : 5;
    q.columns = rows ? 5 : 2;
    q.rolls = 7;
    q.whole_lines = whole;
    q.cw = q.ch = 10;
    q.width = rows ? 60 : 20;
    q.height = rows ? 20 : 60;
    const StripPlan plan = PlanStrip(q);
    std::vector<std::string> pic(static_cast<std::size_t>(q.height / 10),
                                 std::string(static_cast<std::size_t>(q.width / 10), '.'));
    // The marker goes in before the rolls, so the check for an empty place below also catches a
    // roll drawn over it.
    pic[static_cast<std::size_t>(plan.y0 / 10)][static_cast<std::size_t>(plan.x0 / 10)] = 'M';
    for (const StripCell& c : plan.cells) {
        if (c.record == 0) continue;
        // at() throws when a cell lies past the edge of the picture, so a misplaced roll fails the
        // test instead of writing out of bounds.
        char& at =
            pic.at(static_cast<std::size_t>(c.y / 10)).at(static_cast<std::size_t>(c.x / 10));
        EXPECT_EQ(at, '.') << "two rolls in one place";
        // One character is enough because the seven records are numbered 1 to 7; a history of ten
        // or more would need another notation.
        at = static_cast<char>('0' + c.record);
    }
    // The marker points the way older rolls move.
    const auto& t = plan.triangle;
    // t[2] is the tip and t[0] a corner of its base. Pixel y grows downward, so a tip with the
    // smaller second value points up.
    switch (direction) {
        case 1:
            EXPECT_LT(t[2].first, t[0].first);
            break;
        case 2:
            EXPECT_GT(t[2].first, t[0].first);
            break;
        case 3:
            EXPECT_LT(t[2].second, t[0].second);
            break;
        default:
            EXPECT_GT(t[2].second, t[0].second);
            break;
    }
    return pic;
}

TEST(RollsStripOrder, EveryCornerAndDirectionInBothScrollTypes) {
    using P = std::vector<std::string>;
    // Corners 0 to 3 put the marker at top right, top left, bottom right and bottom left;
    // directions 1 to 4 run left, right, up and down. In the first row, "every" starts with roll 7
    // beside the marker, runs back to 3 and wraps 2 and 1 to the next line. "whole" breaks lines
    // after each fifth roll counted from the oldest: 1 to 5 fill one line, and 6 and 7 start the
    // newest line at its far end.
    struct Case {
        std::int32_t corner, direction;
        P every, whole;
    } cases[] = {
        {0, 1, {"34567M", "...12."}, {"67...M", "12345."}},
        {1, 2, {"M76543", ".21..."}, {"M...76", ".54321"}},
        {2, 1, {"...12.", "34567M"}, {"12345.", "67...M"}},
        {3, 2, {".21...", "M76543"}, {".54321", "M...76"}},
        {0, 4, {".M", "27", "16", ".5", ".4", ".3"}, {".M", "5.", "4.", "3.", "27", "16"}},
        {1, 4, {"M.", "72", "61", "5.", "4.", "3."}, {"M.", ".5", ".4", ".3", "72", "61"}},
        {2, 3, {".3", ".4", ".5", "16", "27", ".M"}, {"16", "27", "3.", "4.", "5.", ".M"}},
        {3, 3, {"3.", "4.", "5.", "61", "72", "M."}, {"61", "72", ".3", ".4", ".5", "M."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "corner " << c.corner << " direction " << c.direction);
        EXPECT_EQ(Picture(c.corner, c.direction, false), c.every);
        EXPECT_EQ(Picture(c.corner, c.direction, true), c.whole);
    }
}

TEST(RollsStripOrder, LineLengthsAndStrangePairs) {
    StripQuery q;
    q.columns = 5;
    q.cw = q.ch = 10;
    q.width = 60;
    q.height = 10;
    // One roll: beside the marker, or (whole lines) at the far end of the line.
    q.rolls = 1;
    // The marker takes x 50 to 60, so the cell beside it starts at 40.
    EXPECT_EQ(PlanStrip(q).cells.front().x, 40);
    q.whole_lines = true;
    EXPECT_EQ(PlanStrip(q).cells.front().x, 0);
    // A multiple of the line length: the newest beside the marker in both types.
    q.rolls = 10;
    // whole_lines is still set here. Ten rolls in lines of five leave no remainder, which has to
    // mean a full newest line and not an empty one.
    EXPECT_EQ(PlanStrip(q).cells.front().x, 40);
    // Records count from 1 at the oldest roll, so the newest has the number of rolls; cells starts
    // with the newest.
    EXPECT_EQ(PlanStrip(q).cells.front().record, 10);
    // A pair no menu item offers is drawn as the default.
    for (auto [corner, direction] : {std::pair{0, 2}, {1, 1}, {2, 4}, {3, 1}, {7, 9}, {-1, 0}})
        EXPECT_EQ(StripOrientation(corner, direction), (std::pair{0, 1}));
    q.corner = 5;
    q.direction = 0;
    // The default pair puts the marker at the right end, 60 - 10 = 50.
    EXPECT_EQ(PlanStrip(q).x0, 50);
    // An empty history leaves every cell empty.
    q.rolls = 0;
    for (const StripCell& c : PlanStrip(q).cells) EXPECT_EQ(c.record, 0);
}

TEST(RollsStripCells, MarksUnderlinesAndTexts) {
    // The flag alone does not settle the mark: flag 1 gives 3 on a total of 7 and 2 on a total of
    // 10. A roll with an impossible die gets no mark (-1), even with its flag set. The pairs 1.1
    // and 6.6 are not underlined, unlike 2.2 and 4.4.
    struct Case {
        int die1, die2, flag;
        std::int32_t mark;
        bool underlined_totals_only;
        const char *both, *dice, *totals;
    } cases[] = {
        {3, 4, 1, 3, false, "(3.4) 7", "3.4", "7"},    // seven-out
        {6, 4, 1, 2, false, "(6.4) 10", "6.4", "10"},  // point made
        {2, 2, 2, 1, true, "(2.2) 4", "2.2", "4"},     // point set, hard 4
        {4, 4, 0, -1, true, "(4.4) 8", "4.4", "8"},   {6, 6, 0, -1, false, "(6.6) 12", "6.6", "12"},
        {1, 1, 0, -1, false, "(1.1) 2", "1.1", "2"},  {5, 6, 0, -1, false, "(5.6) 11", "5.6", "11"},
        {0, 4, 1, -1, false, "?", "?", "?"},  // a damaged byte
        {7, 2, 2, -1, false, "?", "?", "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.die1 << "." << c.die2);
        // A history byte holds the flag in its two low bits, then three bits for each die. 3.4
        // with flag 1 is 12 + 128 + 1 = 141. Three bits can also hold 0 and 7, which are no faces,
        // so a byte has to be checked before its dice are used.
        const StripRoll r =
            ReadStripRoll(static_cast<std::uint8_t>(4 * c.die1 + 32 * c.die2 + c.flag));
        EXPECT_EQ(r.valid, c.die1 >= 1 && c.die1 <= 6 && c.die2 >= 1 && c.die2 <= 6);
        EXPECT_EQ(StripMarkRole(r), c.mark);
        EXPECT_EQ(StripUnderlined(r, kRollsTotals), c.underlined_totals_only);
        // Once the dice are part of the text, no total is underlined, hard or not.
        EXPECT_FALSE(StripUnderlined(r, kRollsTotals | kRollsDice));
        EXPECT_EQ(StripCellText(r, kRollsDice | kRollsTotals), c.both);
        EXPECT_EQ(StripCellText(r, kRollsDice), c.dice);
        EXPECT_EQ(StripCellText(r, kRollsTotals), c.totals);
    }
    // With neither dice nor totals shown a valid roll reads "-", yet a hard one such as 3.3 keeps
    // its underline.
    EXPECT_EQ(StripCellText(ReadStripRoll(4 * 3 + 32 * 3), 0), "-");
    EXPECT_TRUE(StripUnderlined(ReadStripRoll(4 * 3 + 32 * 3), 0));
}

TEST(RollsStripCells, SizesByDisplayFlags) {
    auto width = [](const std::string& text) { return static_cast<std::int32_t>(text.size()) * 7; };
    // Roll numbers widen the cells that show dice (60 to 77, 42 to 49) but not those with totals
    // alone. With neither dice nor totals, the width is the 20 passed in.
    struct Case {
        std::int32_t flags, cw;
    } cases[] = {
        {kRollsDice | kRollsTotals, 60},
        {kRollsDice | kRollsTotals | kRollsNumbers, 77},
        {kRollsDice, 42},
        {kRollsDice | kRollsNumbers, 49},
        {kRollsTotals, 28},
        {kRollsTotals | kRollsNumbers, 28},
        {0, 20},
        {kRollsNumbers, 20},
    };
    for (const Case& c : cases) EXPECT_EQ(StripCellWidth(c.flags, 20, width), c.cw) << c.flags;
    // The result is rows, then columns. Ten columns of 60 would leave only 10 of the 610 pixels
    // for the marker, so nine fit. In direction 4 the marker takes its room from the height
    // instead, and a window too small for anything still gets one cell.
    EXPECT_EQ(StripGrid(1, 610, 40, 60, 20), (std::pair{2, 9}));
    EXPECT_EQ(StripGrid(4, 100, 45, 60, 20), (std::pair{1, 1}));
    EXPECT_EQ(StripGrid(1, 5, 5, 60, 20), (std::pair{1, 1}));
    // The marker adds 20 along the direction of the lines: to the width in direction 1 (86 against
    // 66), to the height in direction 3 (46 against 26).
    EXPECT_EQ(StripMinSize(1, 60, 20, 4, 4), (std::pair{86, 26}));
    EXPECT_EQ(StripMinSize(3, 60, 20, 4, 4), (std::pair{66, 46}));
}

class RollHistoryFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        // Tests within one process share the path, so TearDown has to empty it before the next
        // SetUp.
        dir_ = fs::temp_directory_path() / ("marlowen_strip_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        history_ = (dir_ / "current roll history.rol").string();
        // The unnamed stream closes at the end of the statement, so the five bytes are on disk
        // before a test reads them. The 5 must match the size of bytes_.
        std::ofstream(history_, std::ios::binary).write(reinterpret_cast<const char*>(bytes_), 5);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::vector<char> Bytes(const std::string& path) {
        const std::string text = marlowen::testing::ReadFileText(path);
        return {text.begin(), text.end()};
    }
    fs::path dir_;
    std::string history_;
    // Stored oldest first, as in the history file. 13 + 64 is 4 * 3 + 32 * 2 + 1, the roll 3.2
    // with flag 1.
    const std::uint8_t bytes_[5] = {4 + 32, 13 + 64, 4 * 3 + 32 * 4 + 1, 4 * 6 + 32 * 6 + 2,
                                    4 * 2 + 32 * 5};
};

TEST_F(RollHistoryFile, TheNewestRollsComeFirstAndOnlyAsManyAsAsked) {
    std::vector<std::uint8_t> tail;
    // The return value is the length of the whole history, not the number of rolls read: 5, though
    // only three are asked for.
    EXPECT_EQ(ReadRollHistoryTail(history_, 3, tail), 5);
    EXPECT_EQ(tail, (std::vector<std::uint8_t>{bytes_[4], bytes_[3], bytes_[2]}));
    EXPECT_EQ(ReadRollHistoryTail(history_, 50, tail), 5);
    EXPECT_EQ(tail.size(), 5u);
    // tail still holds five rolls here; a missing file has to clear it as well as return 0.
    EXPECT_EQ(ReadRollHistoryTail((dir_ / "none.rol").string(), 50, tail), 0);
    EXPECT_TRUE(tail.empty());
}

TEST_F(RollHistoryFile, SavedAsARollFileByteForByte) {
    std::string error;
    const std::string copy = (dir_ / "copy.rol").string();
    // The old text is longer than the five bytes of the history, so any of it left behind would
    // show in the comparison.
    std::ofstream(copy) << "an older file that is replaced";
    ASSERT_EQ(SaveRollHistoryAs(history_, copy, error), RollHistoryCopy::kSaved) << error;
    EXPECT_EQ(Bytes(copy), Bytes(history_));
    // No history yet: an empty roll file.
    fs::remove(history_);
    ASSERT_EQ(SaveRollHistoryAs(history_, copy, error), RollHistoryCopy::kSaved) << error;
    EXPECT_TRUE(Bytes(copy).empty());
}

TEST_F(RollHistoryFile, NeverOverItselfAndAFailureIsTold) {
    std::string error;
    const std::vector<char> before = Bytes(history_);
    EXPECT_EQ(SaveRollHistoryAs(history_, history_, error), RollHistoryCopy::kSameFile);
    EXPECT_FALSE(error.empty());
    // The same file under another name.
    const std::string link = (dir_ / "link.rol").string();
    fs::create_symlink(history_, link);
    EXPECT_EQ(SaveRollHistoryAs(history_, link, error), RollHistoryCopy::kSameFile);
    const std::string other = (dir_ / "other name.rol").string();
    // A hard link has a path of its own that resolves to nothing else, so comparing resolved paths
    // would miss it; the files themselves have to be compared.
    fs::create_hard_link(history_, other);
    EXPECT_EQ(SaveRollHistoryAs(history_, other, error), RollHistoryCopy::kSameFile);
    // Opening the target for writing would empty the history before it was read, so the refusal
    // has to come first.
    EXPECT_EQ(Bytes(history_), before);
    // Cleared so that the text checked below can only come from this failure, not from the
    // refusals above.
    error.clear();
    EXPECT_EQ(SaveRollHistoryAs(history_, (dir_ / "no folder" / "x.rol").string(), error),
              RollHistoryCopy::kFailed);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Bytes(history_), before);
}

}  // namespace
}  // namespace marlowen
