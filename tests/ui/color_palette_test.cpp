// The colour editor's targets, apply step, defaults, copying, selection and palette.
#include "ui/color_palette.h"

#include <gtest/gtest.h>

#include <map>

#include "autobet/editor/state.h"
#include "dice/state.h"
#include "game/state.h"
#include "odds/state.h"
#include "rollfiles/state.h"
#include "stats/logs/state.h"
#include "stats/rolls/state.h"
#include "support/test_support.h"
#include "table/draw/colors.h"
#include "table/draw/state.h"
#include "ui/message.h"
#include "ui/state.h"

namespace marlowen {
namespace {

using testing::Boxes;

// A target window with a few colour members and a log of the operations it was asked to run.
class FixtureTarget final : public ColorTarget {
  public:
    FixtureTarget(std::string caption, std::int32_t form_num,
                  std::map<std::string, std::int32_t> initial)
        : caption_(std::move(caption)), form_num_(form_num), members(std::move(initial)) {}
    std::string Caption() const override { return caption_; }
    std::int32_t FormNum() const override { return form_num_; }
    bool ReadColor(const std::string& m, std::int32_t& c) const override {
        auto it = members.find(m);
        if (it == members.end()) return false;
        c = it->second;
        return true;
    }
    bool WriteColor(const std::string& m, std::int32_t c) override {
        if (!members.count(m)) return false;
        members[m] = c;
        return true;
    }
    bool Run(const std::string& op) override {
        ran.push_back(op);
        return true;
    }

    std::string caption_;
    std::int32_t form_num_;
    std::map<std::string, std::int32_t> members;
    std::vector<std::string> ran;
};

FixtureTarget BankrollGraph() {
    return {"Bankroll",
            0,
            {{"BRGbackColor", 1},
             {"BRGplotColor", 2},
             {"picBankrollGraph.ForeColor", 2},
             {"RefColor1", 3},
             {"RefColor2", 4},
             {"RefColor3", 5},
             {"RefColor4", 6},
             {"lblRollsDif.ForeColor", 0},
             {"lblBankrollDif.ForeColor", 0},
             {"picBankrollGraph.BackColor", 1}}};
}

class ColorPaletteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int k = 0; k < 36; ++k) {
            RYONButtonColor[k] = 100 + k;
            RollFileColors[0][k] = 200 + k;
        }
        RollTotalsBarColor.assign(3, {});
        for (int k = 0; k < 36; ++k) RollTotalsBarColor[2][static_cast<std::size_t>(k)] = 300 + k;
        for (int s = 0; s < 9; ++s) SeatColor[s] = 10 * s;
        for (int k = 0; k < 7; ++k) RollsColor[k] = k;
        GameChanged = false;
    }
    ColorPalette Editor(std::int32_t kind, ColorTarget* target = nullptr) {
        return ColorPalette(
            kind, [target] { return target; }, [this] { ++repaints; });
    }
    int repaints = 0;
};

TEST(PaletteBitmap, FollowsItsFormula) {
    // clang-format off
    struct Case { int x, y; std::int32_t want; };
    const Case cases[] = {
        {0,   0,   RgbValue(255, 255, 255)},  // band 0 is white in every column
        {5,   92,  RgbValue(255, 0, 0)},      // band 15: the pure hue
        {5,   189, RgbValue(0, 0, 0)},        // band 30: black
        {160, 92,  RgbValue(127, 127, 127)},  // the grey column
        {13,  31,  RgbValue(255, 213, 170)},  // band 5 of orange: white blended a third of the way
        {91,  123, RgbValue(0, 93, 170)},     // band 20 of (0, 140, 255): two thirds of the hue
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(PaletteBitmapPixel(c.x, c.y), c.want) << c.x << "," << c.y;
    // Stretched over a 216 x 187 picture, the far corner is the grey column's black.
    EXPECT_EQ(PalettePixelAt(215, 186, 216, 187), RgbValue(0, 0, 0));
    EXPECT_EQ(PalettePixelAt(0, 0, 216, 187), RgbValue(255, 255, 255));
}

TEST_F(ColorPaletteTest, ApplyWritesEachKindsTarget) {
    FixtureTarget totals("Roll Totals 2", 2, {{"RTBGColor", 7}});
    FixtureTarget bankroll = BankrollGraph();
    FixtureTarget betposs("Bet Possibilities", 0, {{"picBetPossibilitiesBuild.BackColor", 9}});
    const std::int32_t c = RgbValue(1, 2, 3);

    auto combination = [&](std::int32_t kind, ColorTarget* target) {
        ColorPalette e = Editor(kind, target);
        e.Load();
        e.ElementColor[4] = c;
        EXPECT_TRUE(e.ApplyColor());
    };
    combination(1, nullptr);
    EXPECT_EQ(RYONButtonColor[4], c);
    EXPECT_EQ(RYONButtonColor[5], 105);
    combination(10, nullptr);
    EXPECT_EQ(RollFileColors[0][4], c);
    EXPECT_EQ(RollFileColors[1][4], RgbValue(255, 255, 255));  // dark: white text
    EXPECT_EQ(RollFileColors[0][5], 205);
    combination(3, &totals);
    EXPECT_EQ(RollTotalsBarColor[2][4], c);
    EXPECT_EQ(RollTotalsBarColor[0][4], c);  // later windows start with these colours
    EXPECT_EQ(RollTotalsBarColor[2][5], 305);
    EXPECT_EQ(totals.ran.back(), "DrawRollGraph");

    ColorPalette bg = Editor(4, &totals);
    bg.Load();
    EXPECT_EQ(bg.CurrentColor, 7);
    bg.CurrentColor = c;
    EXPECT_TRUE(bg.ApplyColor());
    EXPECT_EQ(totals.members["RTBGColor"], c);

    ColorPalette graph = Editor(5, &bankroll);
    graph.Load();
    EXPECT_EQ(graph.ElementColor[1], 2);  // the plot colour is read from the picture's fore colour
    graph.ElementColor[1] = c;
    EXPECT_TRUE(graph.ApplyColor());
    EXPECT_EQ(bankroll.members["BRGplotColor"], c);
    EXPECT_EQ(bankroll.ran.back(), "ApplyGraphColors");

    ColorPalette seats = Editor(6);
    seats.Load();
    EXPECT_EQ(seats.ElementColor[0], 10);  // element 0 is seat 1
    seats.ElementColor[7] = c;
    EXPECT_TRUE(seats.ApplyColor());
    EXPECT_EQ(SeatColor[8], c);

    ColorPalette back = Editor(7, &betposs);
    back.Load();
    back.CurrentColor = c;
    EXPECT_TRUE(back.ApplyColor());
    EXPECT_EQ(betposs.members["picBetPossibilitiesBuild.BackColor"], c);
    EXPECT_EQ(betposs.ran.back(), "Refresh");

    ColorPalette strip = Editor(9);
    strip.Load();
    strip.ElementColor[3] = c;
    strip.ElementColor[4] = c;  // not an element of the strip
    EXPECT_TRUE(strip.ApplyColor());
    EXPECT_EQ(RollsColor[3], c);
    EXPECT_EQ(RollsColor[4], 4);

    EXPECT_TRUE(GameChanged);
    EXPECT_GT(repaints, 0);
}

TEST_F(ColorPaletteTest, AClosedTargetEndsTheEditingWithoutWriting) {
    FixtureTarget totals("Roll Totals 2", 2, {});
    ColorTarget* alive = &totals;
    ColorPalette e(
        3, [&alive] { return alive; }, [] {});
    e.Load();
    e.ElementColor[0] = 1;
    alive = nullptr;  // the window closed while the editor stayed open
    EXPECT_TRUE(e.TargetGone());
    EXPECT_FALSE(e.ApplyColor());
    EXPECT_FALSE(e.ClickPalette(RgbValue(9, 9, 9)));
    EXPECT_EQ(RollTotalsBarColor[2][0], 300);
    EXPECT_FALSE(GameChanged);
}

TEST_F(ColorPaletteTest, DefaultChangesOnlySelectedElements) {
    ColorPalette e = Editor(1);
    e.Load();
    EXPECT_TRUE(e.LoadDefaults());  // nothing selected: no colour changes, still applied
    EXPECT_EQ(RYONButtonColor[0], 100);
    EXPECT_TRUE(GameChanged);
    e.ElementSelected[0] = e.ElementSelected[6] = true;
    EXPECT_TRUE(e.LoadDefaults());
    EXPECT_EQ(RYONButtonColor[0], ColorForIndex(0));
    EXPECT_EQ(RYONButtonColor[6], ColorForIndex(6));
    EXPECT_EQ(RYONButtonColor[1], 101);
    EXPECT_EQ(e.Slider[0], 0xFF & ColorForIndex(6));  // the sliders show the last default

    // The bankroll graph: the difference labels take their contrast colour and the graph
    // is redrawn even with nothing selected.
    FixtureTarget bankroll = BankrollGraph();
    ColorPalette g = Editor(5, &bankroll);
    g.Load();
    EXPECT_TRUE(g.LoadDefaults());
    EXPECT_EQ(bankroll.members["lblRollsDif.ForeColor"], RgbValue(255, 255, 255));
    EXPECT_EQ(bankroll.ran.front(), "DrawBRGraph");
    g.ElementSelected[0] = true;
    EXPECT_TRUE(g.LoadDefaults());
    EXPECT_EQ(bankroll.members["picBankrollGraph.BackColor"], 0);
    EXPECT_EQ(bankroll.members["BRGbackColor"], 0);
}

TEST_F(ColorPaletteTest, MouseSelectsAndAltCopies) {
    ColorPalette e = Editor(1);
    e.Load();
    const int k34 = 6 * 2 + 3;  // the cell "3.4"
    e.ClickElement(0, false, false, false);
    EXPECT_TRUE(e.ElementSelected[0]);
    e.ClickElement(k34, true, false, false);  // Shift: every cell of total 7, the rest cleared
    int selected = 0;
    for (int k = 0; k < 36; ++k) selected += e.ElementSelected[static_cast<std::size_t>(k)];
    EXPECT_EQ(selected, 6);
    EXPECT_FALSE(e.ElementSelected[0]);
    e.ClickElement(0, true, true, false);  // Ctrl+Shift keeps the sevens, adds the twos
    EXPECT_TRUE(e.ElementSelected[0] && e.ElementSelected[k34]);

    e.ClickElement(35, false, false, true);  // Alt: the 6.6 colour onto the selection
    EXPECT_EQ(RYONButtonColor[0], 135);
    EXPECT_EQ(RYONButtonColor[5], 135);  // 1.6 is a seven
    EXPECT_EQ(RYONButtonColor[35], 135);
    EXPECT_FALSE(e.ElementSelected[35]);  // the selection does not change

    e.ClickElement(16777215, false, false, false);  // beside the cells: selection cleared
    for (bool s : e.ElementSelected) EXPECT_FALSE(s);
    EXPECT_TRUE(e.ClickPalette(RgbValue(1, 1, 1)));  // nothing selected: only the swatch
    EXPECT_EQ(e.CurrentColor, RgbValue(1, 1, 1));
    EXPECT_EQ(RYONButtonColor[1], 101);
}

TEST_F(ColorPaletteTest, CtrlMovesTheThreeSlidersTogether) {
    ColorPalette e = Editor(9);
    e.Load();
    e.SetSlidersFromColor(RgbValue(240, 100, 10));
    e.ElementSelected[2] = true;
    EXPECT_TRUE(e.SliderChanged(1, 130, true));
    EXPECT_EQ(e.Slider[0], 255);
    EXPECT_EQ(e.Slider[1], 130);
    EXPECT_EQ(e.Slider[2], 40);
    EXPECT_EQ(RollsColor[2], RgbValue(255, 130, 40));
    EXPECT_EQ(e.LabelCaption, "Red 255    Green 130    Blue 40");
    EXPECT_TRUE(e.SliderChanged(2, 30, true));  // works from the new values
    EXPECT_EQ(e.Slider[0], 245);
    EXPECT_EQ(e.Slider[1], 120);
}

TEST_F(ColorPaletteTest, CopyFromStopsAtTheFirstYesAndCopyToAsksEveryQuestion) {
    FixtureTarget first("Roll Totals 1", 1, {});
    FixtureTarget second("Roll Totals 2", 2, {});
    ColorPalette e = Editor(2);
    e.Load();
    Boxes().Expect("dice roll pad?", 7);
    Boxes().Expect("Roll Totals 1 screen?", 7);
    Boxes().Expect("Roll Totals 2 screen?", 6);
    EXPECT_TRUE(e.CopyFrom({&first, &second}));
    EXPECT_EQ(RollFileColors[0][0], 300);
    EXPECT_EQ(Boxes().Shown().back().style_flags, 9222);

    // From the bars of window 2 itself: it is never offered, nor the defaults column.
    ColorPalette bars = Editor(3, &second);
    bars.Load();
    Boxes().Expect("dice roll pad?", 6);
    Boxes().Expect("Dice Roll Files screen?", 6);
    Boxes().Expect("Roll Totals 1 screen?", 6);
    bars.CopyTo({&first, &second});
    EXPECT_EQ(RYONButtonColor[0], 300);
    EXPECT_EQ(RollTotalsBarColor[1][0], 300);
    EXPECT_EQ(first.ran.back(), "DrawRollGraph");

    // With no Roll Totals window open, the defaults column is offered.
    Boxes().Expect("Dice Roll Files screen?", 7);  // the pad is not offered to itself
    Boxes().Expect("Roll Totals screen?", 6);
    ColorPalette pad = Editor(1);
    pad.Load();
    pad.ElementColor[0] = 42;
    pad.CopyTo({});
    EXPECT_EQ(RollTotalsBarColor[0][0], 42);
}

TEST(ColorPaletteLayout, CombinationsFormATriangleByTotal) {
    const int L = 16, T = 300, m = 16;
    auto at = [&](int k) { return ElementRect(1, k, 248, 600, L, T, m, 25); };
    CellRect c11 = at(0), c16 = at(5), c61 = at(30), c66 = at(35), c34 = at(15);
    EXPECT_EQ(c11.x, L);
    EXPECT_EQ(c11.y, T);
    EXPECT_EQ(c11.w, (248 - 2 * L - 40) / 6);
    EXPECT_EQ(c11.h, (600 - T - m - 80) / 11);
    EXPECT_EQ(c16.y, c61.y);                // the sevens share a row
    EXPECT_EQ(c16.x, L + 5 * (c11.w + 8));  // six cells across
    EXPECT_EQ(c61.x, L);
    EXPECT_EQ(c34.y, c16.y);
    EXPECT_EQ(c66.x, L);
    EXPECT_EQ(c66.y, T + 10 * (c11.h + 8));
    CellRect row3 = ElementRect(9, 3, 248, 600, L, T, m, 25);
    EXPECT_EQ(row3.h, 25);
    EXPECT_EQ(row3.y, T + 3 * 33);
}

}  // namespace
}  // namespace marlowen
