// The payoff lists' cells and their editor, headless: what a cell shows, the form keys,
// the commit arithmetic with the tied lines, the key rules, and the moves of the
// selection around headings, page ends and the Field list.
#include "config/payoff_editor.h"

#include <gtest/gtest.h>

#include "base/helpers.h"
#include "bets/payoff.h"
#include "bets/state.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"

namespace marlowen {
namespace {

// Builds a whole-unit amount, so the tables below can hold plain integers and compare them with
// Money fields.
Money U(std::int64_t v) {
    return Money::Units(v);
}
// Fills a payoff record the way the editor reads it: [1] the amount, [2] the form code (-1 for
// "to", 0 for "for"), [3] the stake. Element 0 is left alone.
void Set(Money* row, std::int64_t x, std::int64_t f, std::int64_t y) {
    row[1] = U(x);
    row[2] = U(f);
    row[3] = U(y);
}

// The payoff records are globals that these tests overwrite, so the defaults are put back before
// each test. Without that, a result would depend on which test ran earlier.
class PayoffEditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FillBetNames();
        SetDefaultPayoffs();
        rows = MakePayoffRows();
    }
    // Maps a column and a list line to a payoff record. The functions under test take it as an
    // argument, while the figures themselves stay in the global tables.
    PayoffRowTable rows;
};

// Line numbers in the bet list, counted from 1. Cases below also use literal lines such as 85, 133
// and 143, so a line added to or removed from the list shifts both these constants and those
// literals.
constexpr int kPlace6Line = 33, kPassLine = 43, kDontPassLine = 44, kFireFirst = 127,
              kHotRollerFirst = 94, kPoint7Line = 83, kSevenPoint7Heading = 84;

// Columns 1 to 3 address the bet list and 4 to 6 the Field list, so the same line number means
// different records on the two sides.
TEST_F(PayoffEditorTest, LinesShowTheirRecords) {
    EXPECT_EQ(PayoffRecord(rows, 1, kDontPassLine), Payoff[K(BetKind::DontPass)]);
    EXPECT_EQ(PayoffRecord(rows, 1, kFireFirst), FirePayoff[0]);
    EXPECT_EQ(PayoffRecord(rows, 3, 133), FirePayoff[6]);
    EXPECT_EQ(PayoffRecord(rows, 2, kHotRollerFirst), HotRollerPayoff[1]);
    EXPECT_EQ(PayoffRecord(rows, 1, 143), Payoff[K(BetKind::Repeater12)]);
    EXPECT_EQ(PayoffRecord(rows, 5, 21), FieldPayoff[21]);
    // A heading has no record, so callers must be ready for a null pointer.
    EXPECT_EQ(PayoffRecord(rows, 1, kSevenPoint7Heading), nullptr);
    EXPECT_EQ(TiedPayoffKind(rows, 1, kPassLine), 45);
    EXPECT_EQ(TiedPayoffKind(rows, 3, kDontPassLine), 48);
    // Column 4 belongs to the Field list, where nothing is tied, so the answer is 0 even for a
    // line number that is tied in the bet list.
    EXPECT_EQ(TiedPayoffKind(rows, 4, kPassLine), 0);
}

// With "for" the amount shown includes the stake: a stored 30 with stake 1 reads "31 for 1". With
// "to" the stored amount is shown as it is.
TEST_F(PayoffEditorTest, CellsAsDrawnAndLoaded) {
    struct Case {
        std::int64_t x, f, y;
        const char *amount, *form, *stake;
        std::int32_t amount_color, form_color;
    };
    // Colours are packed with red in the lowest byte and blue in the third, so 255 is pure red and
    // 255 * 65536 pure blue.
    const std::int32_t red = 255, blue = 255 * 65536, magenta = 255 + 255 * 65536;
    const Case cases[] = {
        {30, 0, 1, "31", "for", "1", blue, magenta}, {-1, -1, 1, "-1", "to", "1", red, 0},
        {0, 0, 5, "5", "for", "5", blue, magenta},   {0, -1, 5, "0", "to", "5", 0, 0},
        {1000, -1, 1, "1,000", "to", "1", blue, 0},
    };
    for (const Case& c : cases) {
        Money* row = Payoff[K(BetKind::Place6)];
        Set(row, c.x, c.f, c.y);
        const PayoffCells cells = ShowPayoffCells(row);
        EXPECT_EQ(cells.amount, c.amount);
        EXPECT_EQ(cells.form, c.form);
        EXPECT_EQ(cells.stake, c.stake);
        // The colour follows the figure shown, not the one stored: 0 for 5 shows 5 and is blue,
        // while 0 to 5 shows 0 and is black. A negative figure is red.
        EXPECT_EQ(cells.amount_color, c.amount_color) << c.amount;
        EXPECT_EQ(cells.form_color, c.form_color);
        EXPECT_EQ(cells.stake_color, blue);
        // The editor shows the same figures as plain text.
        EXPECT_EQ(LoadPayoffCell(rows, 2, kPlace6Line).text, c.form);
        EXPECT_EQ(LoadPayoffCell(rows, 1, kPlace6Line).color, c.amount_color);
    }
    // The drawn cell groups thousands ("1,000"), but the editor's text has no separator.
    Set(Payoff[K(BetKind::Place6)], 1234, -1, 1);
    EXPECT_EQ(LoadPayoffCell(rows, 1, kPlace6Line).text, "1234");
}

// Changing the form keeps the figure the player sees and moves the stored amount by the stake.
// With stake 6, "7 to 6" stores 7 and "7 for 6" stores 7 - 6 = 1; going back adds the 6 again.
TEST_F(PayoffEditorTest, FormKeys) {
    struct Case {
        int column, line;
        std::int64_t x, f;
        char key;
        bool changed;
        std::int64_t x_after, f_after;
        const char* text;
    };
    const Case cases[] = {
        {2, kPlace6Line, 7, -1, ' ', true, 1, 0, "for"},  // 7 to 6 -> 7 for 6
        {2, kPlace6Line, 1, 0, ' ', true, 7, -1, "to"},   // and back
        {2, kPlace6Line, 7, -1, 't', false, 7, -1, ""},   // already "to"
        {5, 3, 4, 0, 'F', false, 4, 0, ""},               // already "for", Field list
        {5, 3, 7, -1, 'f', true, 1, 0, "for"},
        {2, kPlace6Line, 7, -1, '\b', false, 7, -1, ""},  // Backspace refused
        {2, kPlace6Line, 7, -1, '5', false, 7, -1, ""},
    };
    for (const Case& c : cases) {
        Money* row = PayoffRecord(rows, c.column, c.line);
        Set(row, c.x, c.f, 6);
        // Starts empty so that a refused key can be seen to leave the caller's text untouched.
        std::string text;
        EXPECT_EQ(PayoffFormKey(rows, c.column, c.line, c.key, text), c.changed) << c.key;
        EXPECT_EQ(row[1], U(c.x_after)) << c.key;
        EXPECT_EQ(row[2], U(c.f_after)) << c.key;
        EXPECT_EQ(text, c.text);
    }
    // The tied kind takes the form and the amount.
    Set(Payoff[K(BetKind::PassLine)], 1, -1, 1);
    // Both kinds start at 1 to 1. After the switch the stored amount is 1 - 1 = 0, which still
    // shows as 1, and the form code is 0, so both checks below expect zero money.
    Set(Payoff[K(BetKind::Come)], 1, -1, 1);
    std::string text;
    ASSERT_TRUE(PayoffFormKey(rows, 2, kPassLine, ' ', text));
    EXPECT_EQ(Payoff[K(BetKind::Come)][2], Money());
    EXPECT_EQ(Payoff[K(BetKind::Come)][1], Money());
}

// A commit works on the figures as shown. In "for" form 9 for 5 is stored as 4; a new stake of 4
// keeps the 9, so 9 - 4 = 5 is stored. A typed amount of 12 for 5 stores 12 - 5 = 7. In "to" form
// amount and stake are independent. Text that is not a number counts as 0 for an amount, giving 0
// - 5 = -5, but is refused for a stake.
TEST_F(PayoffEditorTest, CommitArithmetic) {
    struct Case {
        const char* what;
        int column;
        std::int64_t x, f, y;
        const char* typed;
        bool changed;
        double x_after;
        std::int64_t y_after;
        const char* shown;  // the editor's text afterwards
    };
    const Case cases[] = {
        {"stake on 9 for 5", 3, 4, 0, 5, "4", true, 5, 4, "4"},
        {"stake 0 refused", 3, 4, 0, 5, "0", false, 4, 5, "5"},
        {"stake not a number refused", 6, 4, 0, 5, "", false, 4, 5, "5"},
        {"amount in for form", 1, 1, 0, 5, "12", true, 7, 5, "12"},
        {"amount in to form", 4, 1, -1, 5, "-3.5", true, -3.5, 5, "-3.5"},
        {"amount not a number", 1, 9, 0, 5, "", true, -5, 5, ""},
        {"stake in to form", 3, 7, -1, 6, "5", true, 7, 5, "5"},
        {"form cell", 2, 7, -1, 6, "to", false, 7, 6, "to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Columns 4 to 6 need a line of the Field list, which is much shorter than the bet list.
        const int line = c.column >= 4 ? 7 : kPlace6Line;
        Money* row = PayoffRecord(rows, c.column, line);
        Set(row, c.x, c.f, c.y);
        // The text is passed in and out: a refused stake comes back as the old one, so "0" becomes
        // "5".
        std::string text = c.typed;
        EXPECT_EQ(CommitPayoffCell(rows, c.column, line, text), c.changed);
        EXPECT_EQ(row[1], *Money::FromDouble(c.x_after));
        EXPECT_EQ(row[3], U(c.y_after));
        EXPECT_EQ(text, c.shown);
        // A second commit of the same text changes nothing.
        const Money x1 = row[1], y1 = row[3];
        // The "for" arithmetic must start from the current record each time; subtracting the stake
        // from the stored amount again would make the value drift with repeated commits.
        CommitPayoffCell(rows, c.column, line, text);
        EXPECT_EQ(row[1], x1);
        EXPECT_EQ(row[3], y1);
    }
}

// Don't Pass shows 4 + 5 = 9, so a stake of 4 leaves 5 stored. The tied Don't Come line receives
// both changed figures, but its own form code is not copied by a stake commit.
TEST_F(PayoffEditorTest, TiedLinesFollowEveryCommit) {
    Set(Payoff[K(BetKind::DontPass)], 4, 0, 5);
    Set(Payoff[K(BetKind::DontCome)], 1, -1, 1);
    std::string stake = "4";
    ASSERT_TRUE(CommitPayoffCell(rows, 3, kDontPassLine, stake));
    EXPECT_EQ(Payoff[K(BetKind::DontCome)][1], U(5));
    EXPECT_EQ(Payoff[K(BetKind::DontCome)][3], U(4));
    EXPECT_EQ(Payoff[K(BetKind::DontCome)][2], U(-1));  // the other column stays
    std::string amount = "3";
    ASSERT_TRUE(CommitPayoffCell(rows, 1, kPassLine, amount));
    EXPECT_EQ(Payoff[K(BetKind::PassLine)][1], U(3));
    EXPECT_EQ(Payoff[K(BetKind::Come)][1], U(3));
}

// Amounts take two decimals and stakes none. A minus sign is accepted in only some amount cells:
// Fire and Place 6 refuse it, the Field amount, Hot Roller and Repeater 12 accept it.
TEST_F(PayoffEditorTest, KeyRulesByCell) {
    struct Case {
        int column, line;
        std::int16_t decimals;
        bool minus;
    };
    const Case cases[] = {{1, kHotRollerFirst, 2, true},
                          {1, 143, 2, true},
                          {1, kFireFirst, 2, false},
                          {1, kPlace6Line, 2, false},
                          {4, 5, 2, true},
                          {3, kHotRollerFirst, 0, false},
                          {6, 5, 0, false}};
    for (const Case& c : cases) {
        const PayoffKeyRule r = PayoffCellKeyRule(rows, c.column, c.line);
        EXPECT_EQ(r.decimals, c.decimals) << c.column << "/" << c.line;
        EXPECT_EQ(r.minus, c.minus) << c.column << "/" << c.line;
    }
    // The editor's five characters through the shared filter.
    const auto passes = [](const char* text, char key, PayoffKeyRule r) {
        NumericBox box;
        box.text = text;
        // The caret sits at the end, so the key is tried as an addition to the text.
        box.caret = static_cast<std::int32_t>(box.text.size());
        box.max_length = kPayoffEditorLength;
        // The filter receives the key by reference and sets it to 0 to refuse it. The cast through
        // unsigned char keeps a negative char from turning into a large key code.
        std::uint16_t k = static_cast<unsigned char>(key);
        NumericKeyFilter(box, k, r.decimals, r.minus);
        return k != 0;
    };
    EXPECT_FALSE(passes("12345", '6', {2, false}));
    EXPECT_FALSE(passes("12", '.', {0, false}));
    EXPECT_FALSE(passes("1.2", '.', {2, false}));
    EXPECT_FALSE(passes("1.25", '3', {2, false}));
    // The length limit must not block Backspace, or a full box could not be corrected.
    EXPECT_TRUE(passes("12345", '\b', {2, false}));
}

TEST_F(PayoffEditorTest, MovesOfTheSelection) {
    using K = PayoffKey;
    struct Case {
        const char* what;
        PayoffSelection from;
        K key;
        // Empty means the move is refused. That differs from the bet list's ends, where the same
        // selection comes back as a value.
        std::optional<PayoffSelection> to;
    };
    // {column, edit_row, line, scroll}
    const Case cases[] = {
        {"page down scrolls the target to the bottom",
         {1, 5, 14, 10},
         K::PageDown,
         PayoffSelection{1, 21, 34, 14}},
        {"page up near the start takes line 1",
         {1, 21, 34, 14},
         K::PageUp,
         PayoffSelection{1, 1, 1, 1}},
        {"page down near the end takes the last line",
         {3, 1, 110, 110},
         K::PageDown,
         PayoffSelection{3, 21, 143, 123}},
        {"down over a heading", {1, 21, kPoint7Line, 63}, K::Down, PayoffSelection{1, 21, 85, 65}},
        {"up over a heading", {1, 3, 85, 83}, K::Up, PayoffSelection{1, 1, kPoint7Line, 83}},
        {"up on line 1 stays", {2, 1, 1, 1}, K::Up, PayoffSelection{2, 1, 1, 1}},
        {"down on the last line stays",
         {1, 21, 143, 123},
         K::Down,
         PayoffSelection{1, 21, 143, 123}},
        {"right from the stake to the Field amount",
         {3, 4, 4, 1},
         K::Right,
         PayoffSelection{4, 4, 4, 1}},
        {"left from the Field onto a heading stays", {4, 2, 2, 83}, K::Left, std::nullopt},
        {"left from the Field back to the bet list",
         {4, 3, 3, 83},
         K::Left,
         PayoffSelection{3, 3, 85, 83}},
        {"right from column 6", {6, 1, 1, 1}, K::Right, std::nullopt},
        {"left from column 1", {1, 1, 1, 1}, K::Left, std::nullopt},
        {"Field up from the top", {5, 1, 1, 7}, K::Up, std::nullopt},
        {"Field down from the bottom", {5, 21, 21, 7}, K::Down, std::nullopt},
        {"Field page down", {4, 3, 3, 7}, K::PageDown, PayoffSelection{4, 21, 21, 7}},
        {"Field page up", {4, 3, 3, 7}, K::PageUp, PayoffSelection{4, 1, 1, 7}},
        {"Field down", {6, 3, 3, 7}, K::Down, PayoffSelection{6, 4, 4, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto got = MovePayoffSelection(rows, c.from, c.key);
        // Must stop the test on a mismatch, since the comparisons below read the expected value
        // whenever a result was returned.
        ASSERT_EQ(got.has_value(), c.to.has_value());
        if (got) {
            EXPECT_EQ(got->column, c.to->column);
            EXPECT_EQ(got->edit_row, c.to->edit_row);
            EXPECT_EQ(got->line, c.to->line);
            EXPECT_EQ(got->scroll, c.to->scroll);
        }
    }
}

TEST_F(PayoffEditorTest, ClicksAndScrolling) {
    const PayoffSelection at{2, 2, 65, 64};
    // A heading selects nothing; the caption column counts as the amount.
    EXPECT_FALSE(SelectPayoffCell(rows, at, 1, kSevenPoint7Heading - 64).has_value());
    EXPECT_EQ(SelectPayoffCell(rows, at, 1, 0), (PayoffSelection{1, 1, 64, 64}));
    EXPECT_EQ(SelectPayoffCell(rows, at, 6, 20), (PayoffSelection{6, 21, 21, 64}));
    // The bet-list editor keeps its line while the list scrolls; a Field editor stays.
    const PayoffSelection down = ScrollPayoffs(at, 69);
    EXPECT_EQ(down.edit_row, -3);
    EXPECT_EQ(ScrollPayoffs(down, 64).edit_row, 2);
    EXPECT_EQ(ScrollPayoffs(PayoffSelection{5, 4, 4, 1}, 6).edit_row, 4);
}

}  // namespace
}  // namespace marlowen
