// The hot buttons without a window: the twelve arrangements, the snug commands, the
// caption's fit, the painting steps, the popup's commands, and what a move, a drop and
// a release on a button do.
#include "table/window/hot_buttons.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "autobet/compiler/code.h"
#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "bets/state.h"
#include "bets/working.h"
#include "dice/state.h"
#include "files/hotkeys.h"
#include "files/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "support/test_support.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/window/play_state.h"
#include "table/window/table_state.h"
#include "ui/message.h"
#include "ui/state.h"

namespace marlowen::testing {
namespace {

namespace fs = std::filesystem;

// The defaulted comparison lets whole vectors of places be checked with one EXPECT_EQ.
struct Place {
    std::int32_t left, top;
    bool operator==(const Place&) const = default;
};
// googletest finds this operator and prints places as "(110, 0)" when a check fails.
std::ostream& operator<<(std::ostream& os, const Place& p) {
    return os << "(" << p.left << ", " << p.top << ")";
}

// A round width keeps the expected places easy to work out by hand. The height is the one the
// arrangements below step by.
constexpr std::int32_t kW = 100, kH = 49;

// Runs the button code on globals alone, with no window. Make fills the records and builds the
// elements, a test calls a command, and the outcome is read from the records through Places() and
// from whether the hot-keys file appeared. An element's Tag is the number of the record it stands
// for, so element and record numbers differ as soon as a record has no button.
class HotButtons : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // Names of parameterised tests contain slashes, which would otherwise make subfolders.
        for (char& c : name) c = c == '/' ? '_' : c;
        folder_ = fs::temp_directory_path() /
                  ("marlowen_hot_buttons_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // Only the path is set and no file is made, so a file found here later was written by the
        // code under test.
        HotKeysFilePath = (folder_ / "Hot-keys.hky").string();
        HotButtonWidth = kW;
        TwipsPerPixelY = 15;
        // Five buttons of 100 fit a row with 20 left over, and exactly ten rows of 49 fit the
        // height.
        TableClientWidth = 520;
        TableClientHeight = 490;
    }
    void TearDown() override {
        // The tests install lambdas that hold references to their own locals, so the calls must be
        // emptied before another test can reach them.
        InstallWindowCalls({});
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // `n` hot-keys, record k with a shown button at `places[k - 1]` (or (0, 0)); the
    // records in `hidden` have none.
    void Make(int n, std::vector<Place> places = {}, std::vector<int> hidden = {}) {
        // One element more than there are hot-keys, since records count from 1.
        HotKeys.assign(static_cast<std::size_t>(n) + 1, HotKeyRecord{});
        HotKeyCount = n;
        for (int k = 1; k <= n; ++k) {
            HotKeyRecord& r = HotKeys[static_cast<std::size_t>(k)];
            r.Key = std::string(1, static_cast<char>('A' + k - 1));
            r.Text = "script" + std::to_string(k) + ".bet";
            r.Description = "Button " + std::to_string(k);
            r.ShowButton = std::count(hidden.begin(), hidden.end(), k) ? 0 : -1;
            if (k - 1 < static_cast<int>(places.size())) {
                r.ButtonLeft = places[static_cast<std::size_t>(k - 1)].left;
                r.ButtonTop = places[static_cast<std::size_t>(k - 1)].top;
            }
        }
        // Builds the elements from the records without writing the file. Tests that check
        // FileWritten() straight after Make depend on that.
        CreateHotButtons();
    }
    // The records' places, in element order.
    std::vector<Place> Places() const {
        std::vector<Place> out;
        for (std::int32_t k = 1; k <= HotButtonCount(); ++k) {
            const HotButton& e = picHotButton[static_cast<std::size_t>(k)];
            // With no shown button, element 1 remains with Tag 0. It stands for no record and has
            // no place to report.
            if (e.Tag == 0) continue;
            const HotKeyRecord& r = HotKeys[static_cast<std::size_t>(e.Tag)];
            out.push_back({r.ButtonLeft, r.ButtonTop});
        }
        return out;
    }
    // Tells only that the file exists, not when it was written. A test that has saved before, or
    // that loops over cases, must remove it before the command it checks.
    bool FileWritten() const { return fs::exists(HotKeysFilePath); }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

// --- arranging

TEST_F(HotButtons, TheTwelveArrangements) {
    // `index` is the arrangement: 1 to 6 are rows and 11 to 16 are columns. `n` buttons go into a
    // client area of `sw` by `sh`. With 520 across, a row of three centres at (520 - 300) / 2 =
    // 110. Seven fill a row of five from (520 - 500) / 2 = 10 and leave two for the next row.
    struct Case {
        const char* what;
        std::int32_t index, n, sw, sh;
        std::vector<Place> want;
    };
    // clang-format off
    const Case cases[] = {
        {"top left",                         1, 3, 520, 490, {{0, 0}, {100, 0}, {200, 0}}},
        {"top centre, 3 where 5 fit",        2, 3, 520, 490, {{110, 0}, {210, 0}, {310, 0}}},
        {"top centre, 7: the second row is not centred",
                                             2, 7, 520, 490, {{10, 0}, {110, 0}, {210, 0}, {310, 0}, {410, 0},
                                                              {10, 49}, {110, 49}}},
        {"top right, 7: the short row under the first's end",
                                             3, 7, 520, 490, {{20, 0}, {120, 0}, {220, 0}, {320, 0}, {420, 0},
                                                              {320, 49}, {420, 49}}},
        {"bottom left, 7: the next row above",
                                             4, 7, 520, 490, {{0, 441}, {100, 441}, {200, 441}, {300, 441},
                                                              {400, 441}, {0, 392}, {100, 392}}},
        {"bottom centre",                    5, 2, 520, 490, {{160, 441}, {260, 441}}},
        {"bottom right, 7",                  6, 7, 520, 490, {{20, 441}, {120, 441}, {220, 441}, {320, 441},
                                                              {420, 441}, {320, 392}, {420, 392}}},
        {"left top",                        11, 3, 520, 490, {{0, 0}, {0, 49}, {0, 98}}},
        {"left centre",                     12, 2, 520, 100, {{0, 1}, {0, 50}}},
        {"left bottom, 7 where 5 fit: both columns end at the bottom",
                                            13, 7, 520, 250, {{0, 5}, {0, 54}, {0, 103}, {0, 152}, {0, 201},
                                                              {100, 152}, {100, 201}}},
        {"right top",                       14, 3, 520, 490, {{420, 0}, {420, 49}, {420, 98}}},
        {"right centre, 7: halves to even, the next column to the left",
                                            15, 7, 520, 250, {{420, 2}, {420, 52}, {420, 100}, {420, 150},
                                                              {420, 198}, {320, 2}, {320, 52}}},
        {"right bottom",                    16, 2, 520, 490, {{420, 392}, {420, 441}}},
        {"a window narrower than a button: one a row",
                                             1, 3,  80, 490, {{0, 0}, {0, 49}, {0, 98}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(c.n);
        // Every case shares one folder, so the previous case's file would satisfy the check below.
        fs::remove(HotKeysFilePath);
        TableClientWidth = c.sw;
        TableClientHeight = c.sh;
        // In the right centre case five buttons take 245 of 250, which leaves 2.5 above them. The
        // exact tops 2.5, 51.5, 100.5, 149.5 and 198.5 round to even as 2, 52, 100, 150 and 198,
        // so the steps are alternately 50 and 48.
        AlignHotButtons(c.index);
        EXPECT_EQ(Places(), c.want);
        EXPECT_TRUE(FileWritten());
        // The elements must agree with the records. Their Left is rounded first, as it may hold a
        // fraction.
        for (std::int32_t k = 1; k <= c.n; ++k)
            EXPECT_EQ(RoundEven(picHotButton[static_cast<std::size_t>(k)].Left),
                      c.want[static_cast<std::size_t>(k - 1)].left);
    }
}

TEST_F(HotButtons, NoArrangementWithoutAShownButtonOrForAnUnknownIndex) {
    Make(2, {{7, 7}, {9, 9}});
    // 0 means no arrangement, and 7 lies between the rows and the columns. Neither may move a
    // button or write the file.
    AlignHotButtons(0);
    AlignHotButtons(7);
    EXPECT_EQ(Places(), (std::vector<Place>{{7, 7}, {9, 9}}));
    EXPECT_FALSE(FileWritten());

    // Both records exist but neither has a button, so only the blank element 1 is left and there
    // is nothing to arrange.
    Make(2, {}, {1, 2});
    EXPECT_EQ(picHotButton[1].Tag, 0);
    EXPECT_FALSE(picHotButton[1].Visible);
    AlignHotButtons(1);
    EXPECT_FALSE(FileWritten());
    // With no hot-key at all the command must also stop before it writes.
    HotKeyCount = 0;
    AlignHotButtons(1);
    EXPECT_FALSE(FileWritten());
}

TEST_F(HotButtons, LoadingMakesOneButtonAShownRecordAtItsPlace) {
    Make(3, {{11, 12}, {21, 22}, {31, 32}}, {2});
    SaveHotkeys();
    // Drops the elements made above, so those checked below come from the load.
    ResetHotButtons();
    // With no arrangement the saved places count. With 1, further down, the load arranges the
    // buttons over them.
    HotButtonAlign = 0;
    LoadHotKeys();
    ASSERT_EQ(HotButtonCount(), 2);
    EXPECT_EQ(picHotButton[1].Tag, 1);
    // Record 2 has no button, so the second element stands for record 3.
    EXPECT_EQ(picHotButton[2].Tag, 3);
    EXPECT_EQ(picHotButton[2].Left, 31);
    EXPECT_TRUE(picHotButton[2].Visible);
    HotButtonAlign = 1;
    LoadHotKeys();
    EXPECT_EQ(Places(), (std::vector<Place>{{0, 0}, {100, 0}}));
    HotKeysFilePath.clear();
    LoadHotKeys();
    // The count does not fall to 0: the blank element 1 remains, and its Tag tells that it is no
    // button.
    EXPECT_EQ(HotButtonCount(), 1);
    EXPECT_EQ(picHotButton[1].Tag, 0) << "no file: the buttons go";
}

// --- snugging

TEST_F(HotButtons, SnugAllGathersAtTheFirstButtonsEdge) {
    // The edge is that of the group, not of the table. For left and up the smallest left is 50 and
    // the smallest top is 100, so the corner button lands at (50, 100). For right and down the
    // largest values, 500 and 400, set the corner.
    struct Case {
        const char* what;
        void (*command)();
        std::vector<Place> from, want;
    };
    // clang-format off
    const Case cases[] = {
        {"left and up",    &mnuHotButtonSnugAllLU_Click, {{300, 100}, {50, 120}, {500, 400}},
                                                         {{150, 100}, {50, 100}, {50, 149}}},
        {"right and down", &mnuHotButtonSnugAllRD_Click, {{300, 100}, {50, 120}, {500, 400}},
                                                         {{500, 351}, {400, 400}, {500, 400}}},
        {"equal places keep their index order",
                           &mnuHotButtonSnugAllLU_Click, {{100, 100}, {100, 100}},
                                                         {{100, 100}, {200, 100}}},
        {"left and down: a lone button stays far from the edge",
                           &mnuHotButtonSnugAllLD_Click, {{250, 300}}, {{250, 300}}},
        {"right and up",   &mnuHotButtonSnugAllRU_Click, {{0, 0}, {300, 10}},
                                                         {{200, 0}, {300, 0}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(static_cast<int>(c.from.size()), c.from);
        fs::remove(HotKeysFilePath);
        // Starts from an arrangement to show that snugging by hand ends it. If it stayed set, the
        // next load would arrange the buttons again.
        HotButtonAlign = 3;
        c.command();
        // The places are in element order, not in the order the buttons stand on the table, so the
        // list also tells which button went where.
        EXPECT_EQ(Places(), c.want);
        EXPECT_EQ(HotButtonAlign, 0);
        EXPECT_TRUE(FileWritten());
    }
}

TEST_F(HotButtons, SnugOneGoesToTheNextButtonOrTheEdge) {
    // Only the first button moves. It stops at the table's edge or against the nearest button in
    // its way, and in the second case it also takes that button's place on the other axis.
    struct Case {
        const char* what;
        void (*command)();
        std::vector<Place> from;  // the button pressed last is the first
        Place want;
    };
    // clang-format off
    const Case cases[] = {
        {"left, nothing in the way",   &mnuHotButtonSnugLeft_Click,  {{200, 200}, {450, 0}}, {0, 200}},
        {"right, nothing in the way",  &mnuHotButtonSnugRight_Click, {{200, 200}, {450, 0}}, {420, 200}},
        {"up, nothing in the way",     &mnuHotButtonSnugUp_Click,    {{200, 200}, {450, 0}}, {200, 0}},
        {"down, nothing in the way",   &mnuHotButtonSnugDown_Click,  {{200, 200}, {450, 0}}, {200, 441}},
        {"left: lines up with the one it meets",
                                       &mnuHotButtonSnugLeft_Click,  {{300, 200}, {100, 220}}, {200, 220}},
        {"down: sits on the one below, lined up",
                                       &mnuHotButtonSnugDown_Click,  {{200, 100}, {250, 300}}, {250, 251}},
        {"left: of two as far, the one nearer across",
                                       &mnuHotButtonSnugLeft_Click,  {{300, 200}, {100, 230}, {100, 180}}, {200, 180}},
        {"left: as far and as near across, the lower index",
                                       &mnuHotButtonSnugLeft_Click,  {{300, 200}, {100, 230}, {100, 170}}, {200, 230}},
        {"left counts a button level with it",
                                       &mnuHotButtonSnugLeft_Click,  {{200, 100}, {200, 120}}, {300, 120}},
        {"up does not count one level with it",
                                       &mnuHotButtonSnugUp_Click,    {{200, 100}, {220, 100}}, {200, 0}},
        {"up takes an overlap met with equality on its left side",
                                       &mnuHotButtonSnugUp_Click,    {{200, 300}, {300, 50}}, {300, 99}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Make(static_cast<int>(c.from.size()), c.from);
        fs::remove(HotKeysFilePath);
        // The command takes its button from here, as it would after a press.
        LastHotButton = 1;
        HotButtonAlign = 14;
        // Left from (300, 200) with a button at (100, 220): that one ends at 100 + 100 = 200 and
        // overlaps in height, so the result is (200, 220). Down onto (250, 300) gives 300 - 49 =
        // 251, and up against (300, 50) gives 50 + 49 = 99. Between neighbours equally far away
        // the smaller offset across wins: tops 230 and 180 are 30 and 20 from 200, so 180 is
        // taken.
        c.command();
        EXPECT_EQ(Places()[0], c.want);
        EXPECT_EQ(HotButtonAlign, 0);
        EXPECT_TRUE(FileWritten());
    }
}

// --- the caption

// Bold Arial stand-in: every character is half a point wide; a line is 1.5 points high.
CaptionMetrics HalfPointCharacters() {
    CaptionMetrics m;
    m.width = [](const std::string& text, double points) {
        int chars = 0;
        // Counts characters, not bytes: in UTF-8 every byte after a character's first has 10 as
        // its top bits and is skipped.
        for (unsigned char c : text) chars += (c & 0xC0) != 0x80;
        // The fraction is cut off: 9 characters at 13 points are 58.5, so 58.
        return static_cast<std::int32_t>(chars * points / 2);
    };
    // Cut off likewise: 19 at 13 points, 13 at 9 points and 12 at 8 points.
    m.line_height = [](double points) { return static_cast<std::int32_t>(points * 1.5); };
    return m;
}

TEST_F(HotButtons, CaptionShrinksThenBreaksIntoThreeLinesAtMost) {
    // `points` is the size the caption ends with and `top` the height its first line starts at.
    // One or two lines leave 0.45 of the free height above them, so two lines at 8 points start at
    // (49 - 24) * 0.45 = 11.25. Three lines start at a fixed 0.07 of the height, and so does an
    // empty caption, which keeps 13 points.
    struct Case {
        const char* what;
        std::string caption;
        double points;
        std::vector<std::string> lines;
        double top;
    };
    // Two bytes for one letter, spelled out so that the test does not depend on the encoding of
    // the source.
    const std::string e_acute = "\xC3\xA9";
    std::string accented;
    // 24 letters in 48 bytes. At 8 points they are 96 wide and must break after 22 letters, which
    // is byte 44. A cut counted in bytes would fall elsewhere.
    for (int i = 0; i < 24; ++i) accented += e_acute;
    // clang-format off
    const Case cases[] = {
        {"fits at 13 points",                 "Pass Line", 13, {"Pass Line"}, (49 - 19) * 0.45},
        {"shrinks in half points",            "Come bets on numbers", 9, {"Come bets on numbers"},
                                                                          (49 - 13) * 0.45},
        {"first two words too wide: breaks after the first",
                                              "abcdefghijklmno pqrstuvwxy zabcd", 8,
                                              {"abcdefghijklmno", "pqrstuvwxy zabcd"}, (49 - 24) * 0.45},
        {"no blank: cut where it stops fitting",
                                              "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", 8,
                                              {"ABCDEFGHIJKLMNOPQRSTUV", "WXYZ1234"}, (49 - 24) * 0.45},
        {"backing off ends at four characters",
                                              "ab cdefghijklmnopqrstuvwxyz0123456789", 8,
                                              {"ab c", "defghijklmnopqrstuvwxy", "z0123456789"}, 49 * 0.07},
        {"more than three lines loses its end", std::string(80, 'x'), 8,
                                              {std::string(22, 'x'), std::string(22, 'x'), std::string(22, 'x')},
                                                                          49 * 0.07},
        {"empty",                             "", 13, {}, 49 * 0.07},
        {"a letter is one character, whatever its bytes", accented, 8,
                                              {accented.substr(0, 44), accented.substr(44)}, (49 - 24) * 0.45},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Twenty characters are 95 wide at 9.5 points and 90 at 9, where they fit. At 8 points,
        // where the shrinking stops, 22 characters take 88 and fit while 23 take 92 and do not.
        // Hence the cuts after 22, and of 80 characters in a row three lines keep 66.
        const CaptionLayout got = LayOutHotButtonCaption(c.caption, kW, kH, HalfPointCharacters());
        EXPECT_EQ(got.points, c.points);
        EXPECT_EQ(got.lines, c.lines);
        EXPECT_DOUBLE_EQ(got.top, c.top);
        // Each line is centred by itself: "Pass Line" is 58 wide and starts at (100 - 58) * 0.5 =
        // 21.
        for (std::size_t i = 0; i < got.lines.size(); ++i)
            EXPECT_DOUBLE_EQ(got.lefts[i],
                             (kW - HalfPointCharacters().width(got.lines[i], c.points)) * 0.5);
    }
}

// Turns each painting call into a line of text, so one comparison checks the calls, their order
// and their arguments.
class RecordingCanvas final : public HotButtonCanvas {
  public:
    void SetColors(std::int32_t k, std::int32_t back, std::int32_t fore) override {
        calls.push_back("colours " + std::to_string(k) + " " + std::to_string(back) + " " +
                        std::to_string(fore));
    }
    // Not recorded, as asking for measures paints nothing. The fixed metrics make the layout the
    // same on any machine.
    CaptionMetrics Metrics() override { return HalfPointCharacters(); }
    // The position and size are left out of the record, since the caption test covers them.
    void Print(std::int32_t k, double, double, const std::string& text, double) override {
        calls.push_back("print " + std::to_string(k) + " " + text);
    }
    void Bevel(std::int32_t k) override { calls.push_back("bevel " + std::to_string(k)); }
    std::vector<std::string> calls;
};

TEST_F(HotButtons, PaintingGivesEachShownButtonItsColoursCaptionAndBevel) {
    RecordingCanvas none;
    PaintHotButtons(none);
    EXPECT_TRUE(none.calls.empty()) << "no hot-key";
    // The canvas is called with element numbers, so record 3 is painted as number 2.
    Make(3, {}, {2});
    HotKeys[1].ButtonColor = 0x800000;  // dark blue: white text
    HotKeys[3].ButtonColor = 0x00FFFF;  // yellow: black text
    // The blanks at both ends must be gone when the caption is printed.
    HotKeys[3].Description = "  Field  ";
    RecordingCanvas canvas;
    PaintHotButtons(canvas);
    // The colours appear in decimal: 0x800000 is 8388608, 0x00FFFF is 65535 and white, 0xFFFFFF,
    // is 16777215. For each button the colours come first and the bevel last.
    EXPECT_EQ(canvas.calls,
              (std::vector<std::string>{"colours 1 8388608 16777215", "print 1 Button 1", "bevel 1",
                                        "colours 2 65535 0", "print 2 Field", "bevel 2"}));
    // The text colour chosen while painting is also kept in the element.
    EXPECT_EQ(picHotButton[1].ForeColor, 0xFFFFFF);
    Make(1, {}, {1});
    RecordingCanvas hidden;
    PaintHotButtons(hidden);
    EXPECT_TRUE(hidden.calls.empty()) << "element 1 with Tag 0 is not painted";
}

// --- the popup menu

TEST_F(HotButtons, PopupChecksFollowTheArrangementAndTheWidth) {
    // clang-format off
    const struct { std::int32_t align; int row, col; } cases[] = {
        {0, 0, 0}, {3, 3, 0}, {13, 0, 3}, {99, 0, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Rows are stored as they are and columns with 10 added, so 3 checks row 3 and 13 checks
        // column 3. 0 and 99 belong to no item and must check none.
        HotButtonAlign = c.align;
        for (int i = 1; i <= 6; ++i) {
            EXPECT_EQ(HotButtonRowChecked(i), i == c.row) << c.align << " row " << i;
            EXPECT_EQ(HotButtonColChecked(i), i == c.col) << c.align << " column " << i;
        }
    }
    HotButtonWidth = 104;  // the design width before any game file
    EXPECT_FALSE(HotButtonLargeChecked());
    HotButtonWidth = 130;
    EXPECT_TRUE(HotButtonLargeChecked());
}

TEST_F(HotButtons, ChoosingTheCheckedArrangementFreesTheButtonsWhereTheyStand) {
    Make(2, {{5, 6}, {7, 8}});
    HotButtonAlign = 0;
    // Column 2 is stored as 12.
    mnuHotButtonAlignCol_Click(2);
    EXPECT_EQ(HotButtonAlign, 12);
    const std::vector<Place> arranged = Places();
    // The first choice wrote the file. Without this the check below could not show that the second
    // one writes nothing.
    fs::remove(HotKeysFilePath);
    // Choosing the checked item again only clears the arrangement: no button moves and nothing is
    // saved.
    mnuHotButtonAlignCol_Click(2);
    EXPECT_EQ(HotButtonAlign, 0);
    EXPECT_EQ(Places(), arranged);
    EXPECT_FALSE(FileWritten());
}

TEST_F(HotButtons, SizeAndHideRebuildTheButtons) {
    Make(2, {{40, 50}, {140, 50}});
    HotButtonAlign = 0;
    // This is the small width already, so the first command has no size to change.
    HotButtonWidth = 90;
    int presented = 0;
    // Counts how often the elements are handed to the window. The test asks only that it happens,
    // not how many times.
    Windows().SyncHotButtons = [&] { ++presented; };
    mnuHotButtonSmall_Click();
    EXPECT_TRUE(FileWritten()) << "already small: rewritten and read back all the same";
    EXPECT_GT(presented, 0);
    EXPECT_EQ(HotButtonWidth, 90);
    mnuHotButtonLarge_Click();
    EXPECT_EQ(HotButtonWidth, 130);
    // With no arrangement set, the larger buttons keep their top left corners through the rebuild.
    EXPECT_EQ(Places(), (std::vector<Place>{{40, 50}, {140, 50}}));

    bool repainted = false;
    Windows().RepaintHotKeysList = [&] { repainted = true; };
    // The hot-keys window counts as open here, so its list has to follow the change.
    HotKeysWindowOpen = true;
    LastHotButton = 1;
    // Hiding takes the button away and keeps the record. The remaining record 2 moves up to
    // element 1.
    mnuHotButttonHide_Click();
    EXPECT_EQ(HotKeys[1].ShowButton, 0);
    EXPECT_EQ(HotKeyCount, 2) << "the hot-key stays";
    ASSERT_EQ(HotButtonCount(), 1);
    EXPECT_EQ(picHotButton[1].Tag, 2);
    EXPECT_TRUE(repainted);
    // The same command now meets record 2, since element 1 stands for it. After that no button is
    // left and element 1 is blank.
    mnuHotButttonHide_Click();
    EXPECT_EQ(picHotButton[1].Tag, 0);
    EXPECT_FALSE(picHotButton[1].Visible);
}

TEST_F(HotButtons, ColourOpensThePaletteForTheHotButtons) {
    int opened = 0;
    Windows().ShowHotButtonPalette = [&] { ++opened; };
    // Starts with another target, so the 8 below can only come from the command.
    ColorPalTarget = 6;
    mnuHotButtonColor_Click();
    EXPECT_EQ(ColorPalTarget, 8);
    EXPECT_EQ(opened, 1);
}

// --- moves and drops

TEST_F(HotButtons, ADragStartsBeyondThreePixelsWithTheLeftButtonAlone) {
    // clang-format off
    const struct { std::int32_t buttons; double x, y; bool drag; } cases[] = {
        {1, 13, 13, false}, {1, 14, 10, true}, {1, 10, 6, true}, {3, 20, 20, false}, {2, 20, 20, false},
    };
    // clang-format on
    Make(1);
    // `buttons` is a set of bits: 1 is left, 2 is right and 3 is both. From the press at (10, 10),
    // a move to 13 is 3 pixels and no drag yet, while 14 and 6 are 4 pixels either way and start
    // one.
    for (const auto& c : cases) {
        // A case that started a drag leaves the flag set, so it is cleared before the next press.
        DragInProgress = false;
        EXPECT_FALSE(picHotButton_MouseDown(1, 1, 10, 10));
        EXPECT_EQ(picHotButton_MouseMove(1, c.buttons, c.x, c.y), c.drag) << c.x << "," << c.y;
        EXPECT_EQ(DragInProgress, c.drag);
    }
    // The result is true only for the press that asks for the popup. The grab point is kept in
    // whole pixels, so 10.6 becomes 11 and 3.5 becomes 4.
    EXPECT_TRUE(picHotButton_MouseDown(1, 2, 10.6, 3.5)) << "the right button opens the popup";
    EXPECT_EQ(LastHotButton, 1);
    EXPECT_EQ(DragGrabX, 11);
    EXPECT_EQ(DragGrabY, 4);
}

TEST_F(HotButtons, ADropPlacesTheDraggedButtonOrGoesOnToTheTable) {
    Make(2, {{100, 100}, {300, 300}});
    HotButtonAlign = 5;
    // The press stores the grab point (10, 10) that the drops below subtract.
    picHotButton_MouseDown(1, 1, 10, 10);
    // Set by hand, since no move is sent that would start the drag.
    DragInProgress = true;
    // The button stands at (100, 100), so a drop at (30, 25) inside it gives 100 + 30 - 10 = 120
    // and 100 + 25 - 10 = 115.
    DropPlace p = picHotButton_DragDrop(1, DropSource::kHotButton, 1, 30, 25);
    EXPECT_EQ(Places()[0], (Place{120, 115})) << "on itself: moved by the pointer's way";
    EXPECT_FALSE(p.to_table);
    EXPECT_EQ(HotButtonAlign, 0);
    EXPECT_FALSE(DragInProgress);
    EXPECT_TRUE(FileWritten());
    // The point counts from the corner of the button under the pointer, here (300, 300): 300 + 5 -
    // 10 = 295 both ways.
    p = picHotButton_DragDrop(2, DropSource::kHotButton, 1, 5, 5);
    EXPECT_EQ(Places()[0], (Place{295, 295})) << "over the other, its grab point under the pointer";
    // Anything but a hot button is passed on to the table. Its point is turned into table
    // coordinates, 300 + 5 and 300 + 7, with no grab point taken off.
    p = picHotButton_DragDrop(2, DropSource::kStatusBox, 3, 5, 7);
    EXPECT_TRUE(p.to_table);
    EXPECT_EQ(p.left, 305);
    EXPECT_EQ(p.top, 307);
    // A half is rounded to even, so 10.5 becomes 10.
    PlaceDroppedHotButton(2, 10.5, 20);
    EXPECT_EQ(Places()[1], (Place{10, 20}));
}

// --- the release

class HotButtonRelease : public HotButtons {
  protected:
    // Adds a seated player with a working Place 6 bet, which the good scripts call off. The base
    // part must run first, since it makes the folder that AppPath points to.
    void SetUp() override {
        HotButtons::SetUp();
        AppPath = folder_.string() + "/";
        Make(1);
        // The banner's short stay passes on the test's clock.
        Windows().DoEvents = [this] { clock_.clock.Advance(100); };
        PlayerName[1] = "Ann";
        PlayerCount = 1;
        CurrentPlayer = 1;
        Bets[1][K(BetKind::Place6)] = Money::Units(12);  // Place 6
        BetWorkingState[1][K(BetKind::Place6)] = WorkingState::Working;
    }
    void TearDown() override {
        InstallWindowCalls({});
        HotButtons::TearDown();
    }
    // Binary mode keeps the line ends exactly as the test gives them on every platform.
    void Script(const std::string& name, const std::string& text) {
        std::ofstream(Path(name), std::ios::binary) << text;
    }
    // No move comes between press and release, so the release counts as a click and not as the end
    // of a drag.
    void Click() {
        picHotButton_MouseDown(1, 1, 5, 5);
        picHotButton_MouseUp(1);
    }
    // True once the script has called the bet off. The state stays that way, so a test that runs
    // several scripts must set it back to Working in between.
    bool Ran() const { return BetWorkingState[1][K(BetKind::Place6)] == WorkingState::CalledOff; }

    ScopedFakeClock clock_;
};

TEST_F(HotButtonRelease, ABareNameIsAFileOfTheProgramFolder) {
    Script("calloff.bet", "call off place6\r\n");
    // The blanks around the name must not become part of the path.
    HotKeys[1].Text = "  calloff.bet  ";
    Click();
    EXPECT_TRUE(Ran()) << LastError;
    EXPECT_FALSE(HotKeyRunning);
    EXPECT_FALSE(ScriptsCompiled) << "the next roll joins the seats' scripts again";
    EXPECT_EQ(HotKeyScriptPath(1), AppPath + "calloff.bet");
    // This name already holds the folder, so AppPath must not be put in front of it.
    HotKeys[1].Text = Path("calloff.bet");
    EXPECT_EQ(HotKeyScriptPath(1), Path("calloff.bet")) << "a name with a folder is kept";
}

TEST_F(HotButtonRelease, TheReleaseThatEndsADragRunsNothing) {
    Script("calloff.bet", "call off place6\r\n");
    HotKeys[1].Text = "calloff.bet";
    picHotButton_MouseDown(1, 1, 5, 5);
    DragInProgress = true;  // the drag ended where no drop handler took it
    picHotButton_MouseUp(1);
    EXPECT_FALSE(Ran());
    // The release clears the flag itself. If it stayed set, the next click would be taken for the
    // end of a drag too.
    EXPECT_FALSE(DragInProgress);
    EXPECT_TRUE(Boxes().Shown().empty());
}

TEST_F(HotButtonRelease, NothingRunsWhileTheTableIsBusyAndTheUserIsToldWhy) {
    Script("calloff.bet", "call off place6\r\n");
    HotKeys[1].Text = "calloff.bet";
    // `flag` points to the global that makes the table busy, and `box` is a piece of the message
    // expected for it.
    struct Case {
        const char* what;
        bool* flag;
        const char* box;
    };
    const Case cases[] = {
        {"Hyper-Drive", &HyperDrive, ""},
        {"Auto-Roll", &AutoRoll, ""},
        {"a script runs", &AutoBetRunning, "script processing"},
        {"the dice roll", &RollInProgress, "The dice are rolling."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Boxes().Clear();
        *c.flag = true;
        Boxes().Expect(c.box, MsgResultCode::No);
        // One flag is up during the click and it is lowered straight after, so each case meets
        // only its own reason. The single box checked below shows that the user is told once.
        Click();
        *c.flag = false;
        EXPECT_EQ(Boxes().Shown().size(), 1u);
        EXPECT_EQ(Boxes().Remaining(), 0u);
        EXPECT_FALSE(Ran());
        EXPECT_FALSE(HotKeyRunning);
    }
}

TEST_F(HotButtonRelease, AMissingFileGivesTheNotFoundMessageAndTouchesNothing) {
    HotKeys[1].Text = "nowhere.bet";
    // Puts one instruction in the program, so that the size check below would notice if it were
    // cleared or replaced.
    AutoBetProgram = {AutoBetInstruction{}};
    Boxes().Expect("was not found", MsgResultCode::Ok);
    Click();
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    const auto& box = Boxes().Shown()[0];
    EXPECT_EQ(box.text,
              "The Auto-bet file assigned to that Hot-button was not found in the specified "
              "location.\r\rPlease check the path and file name on the Hot-key screen.");
    EXPECT_EQ(MsgTitle, "Hot-button");
    EXPECT_EQ(MsgHelpId, 1010);
    EXPECT_EQ(MsgStyleFlags, 1);
    EXPECT_EQ(AutoBetProgram.size(), 1u);
    // The error text names the routine where it arose, which tells this road from the one a key
    // press takes.
    EXPECT_NE(LastError.find(" occurred at: picHotButton_MouseUp"), std::string::npos);
    EXPECT_FALSE(HotKeyRunning);
}

TEST_F(HotButtonRelease, AFileThatCannotBeReadIsNotCalledMissing) {
    // An old record file with a line that cannot be converted: it is there, but unreadable.
    std::string bytes = "Marlowen AutoBets, Data Format 5.0";
    // Builds the record file by hand: a heading padded with blanks to 128 bytes, then zeros up to
    // 256. The one script line after it has the same shape, 128 bytes of text and 128 of zeros.
    bytes.resize(128, ' ');
    bytes.resize(256, '\0');
    std::string line = "x = highest of a and b";
    line.resize(128, ' ');
    line += std::string(128, '\0');
    bytes += line;
    Script("old.bet", bytes);
    HotKeys[1].Text = "old.bet";
    Boxes().Expect("could not be read", MsgResultCode::Ok);
    Click();
    EXPECT_EQ(Boxes().Remaining(), 0u);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    // The message gives the full path, not just the name typed in the record.
    EXPECT_NE(Boxes().Shown()[0].text.find(Path("old.bet")), std::string::npos);
    EXPECT_FALSE(Ran());
    EXPECT_FALSE(HotKeyRunning);
}

TEST_F(HotButtonRelease, ASyntaxErrorIsReportedAndTheProgramLeftAlone) {
    Script("bad.bet", "bet 5 on florp\r\n");
    HotKeys[1].Text = "bad.bet";
    // Two instructions stand in the program beforehand. A script that fails to compile must leave
    // both there.
    AutoBetProgram = {AutoBetInstruction{}, AutoBetInstruction{}};
    Boxes().Expect("syntax error", MsgResultCode::Ok);
    Click();
    EXPECT_EQ(Boxes().Remaining(), 0u);
    EXPECT_EQ(MsgTitle, "Auto-Bet Script Error");
    EXPECT_EQ(MsgStyleFlags, 0x201);
    EXPECT_EQ(AutoBetProgram.size(), 2u);
    EXPECT_FALSE(ScriptsCompiled);
    EXPECT_FALSE(HotKeyRunning);
}

// A script written with any editor runs from a hot-button and from a hot-key alike,
// whatever ends its lines.
TEST_F(HotButtonRelease, AScriptRunsWhateverEndsItsLines) {
    // The script's first line is a remark. If one of these line ends were not recognised, the
    // command would belong to the remark and the bet would stay working.
    for (const char* end : {"\n", "\r\n", "\r"}) {
        // Prints the line end in escaped form, since the raw characters would not show in the
        // output.
        SCOPED_TRACE(::testing::PrintToString(end));
        const std::string text = std::string("' the six rests") + end + "call off place6" + end;
        Script("lines.bet", text);
        HotKeys[1].Text = "lines.bet";
        for (const bool key : {false, true}) {
            Boxes().Clear();
            // Set back before each way of running, or the key's turn would pass on what the
            // button's click did.
            BetWorkingState[1][K(BetKind::Place6)] = WorkingState::Working;
            key ? RunHotKeyScript(1) : Click();
            EXPECT_TRUE(Boxes().Shown().empty()) << (key ? "key" : "button");
            EXPECT_TRUE(Ran()) << (key ? "key" : "button") << LastError;
        }
    }
}

// A hot-key pressed on the table takes the release's road in its own words: a missing
// file, an unreadable one and a file that runs each end differently.
TEST_F(HotButtonRelease, AHotKeysScriptTellsMissingFromUnreadable) {
    // The same hand-built record file as in the unreadable case above: it exists, but its line
    // cannot be converted.
    std::string old = "Marlowen AutoBets, Data Format 5.0";
    old.resize(128, ' ');
    old.resize(256, '\0');
    std::string line = "x = highest of a and b";
    line.resize(128, ' ');
    old += line + std::string(128, '\0');
    Script("old.bet", old);
    Script("calloff.bet", "call off place6\r\n");
    struct Case {
        const char* file;
        const char* box;  // "" none
        bool runs;
    };
    const Case cases[] = {
        {"nowhere.bet", "Hot-key was not found", false},
        {"old.bet", "Hot-key could not be read", false},
        {"calloff.bet", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Boxes().Clear();
        BetWorkingState[1][K(BetKind::Place6)] = WorkingState::Working;
        HotKeys[1].Text = c.file;
        // An expected box is announced only where one is due. For the script that runs, the count
        // below must stay at 0.
        if (*c.box) Boxes().Expect(c.box, MsgResultCode::Ok);
        // Runs record 1 as a key press would, without touching a button element.
        RunHotKeyScript(1);
        EXPECT_EQ(Boxes().Shown().size(), *c.box ? 1u : 0u);
        EXPECT_EQ(Boxes().Remaining(), 0u);
        if (*c.box) {
            EXPECT_EQ(MsgTitle, "Hot-key");
        }
        EXPECT_EQ(Ran(), c.runs);
        EXPECT_FALSE(HotKeyRunning);
        // The key's road reports its own routine in the error text, where the button's release
        // names picHotButton_MouseUp.
        if (std::string(c.file) == "nowhere.bet") {
            EXPECT_NE(LastError.find("occurred at: picTable_KeyDown"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace marlowen::testing
