// The Roll Totals page on a recording printer (a character 100 twips wide, a line 20
// twips a point): the graph's width by the number of columns, the row figures and the
// chi-square sums, the dice faces' two graphs, printing without colour.
#include "stats/rolls/roll_totals_print.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/numbers.h"
#include "game/defaults.h"
#include "game/model.h"
#include "platform/printer.h"
#include "stats/rolls/chi_square.h"
#include "stats/rolls/state.h"
#include "support/recording_printer.h"

namespace marlowen {
namespace {

using Op = testing::RecordingPrinter::Op;

constexpr double kMargin = 1500;  // "N 0006.6  " and 500
constexpr double kLine = 180;     // 9 points

class RollTotalsPrint : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGameModel();
        page.player_caption = "No players selected";
        page.period = "Current session";
        page.shown = {true, false, true, true, true, false};
        page.total = 100;
        page.total_text = "100";
        page.bar_highest = 60;
        page.colour_number = 9;
    }
    void AddRow(std::int32_t event, const char* label, double prob, double rolls) {
        page.rows.push_back({event, label, 0x0000FF, prob, rolls, rolls});
    }
    void Print() {
        ASSERT_TRUE(printer.BeginDocument());
        PrintRollTotals(printer, page);
    }
    // The frames of the graph, top to bottom: the outlines from its left edge after the
    // players' box.
    std::vector<const Op*> GraphOutlines() const {
        std::vector<const Op*> out;
        for (const Op& op : printer.ops)
            if (op.kind == "outline" && op.x == kMargin) out.push_back(&op);
        if (!out.empty()) out.erase(out.begin());
        return out;
    }
    // The texts of the row whose label is `label`, left to right after the label.
    std::vector<const Op*> RowTexts(const std::string& label) const {
        const Op* row = printer.FindText(label);
        std::vector<const Op*> out;
        if (row == nullptr) return out;
        for (const Op& op : printer.ops)
            if (op.kind == "text" && op.y == row->y && op.x > kMargin) out.push_back(&op);
        return out;
    }
    RollTotalsPage page;
    testing::RecordingPrinter printer;
};

TEST_F(RollTotalsPrint, TheGraphNarrowsAsColumnsAreAdded) {
    struct Case {
        std::array<bool, kColumns> shown;
        double graph;
    };
    const Case cases[] = {
        {{false, false, false, true, false, false}, 3360},
        {{true, false, true, true, true, false}, 3360},
        {{true, true, true, true, true, false}, 2800},
        {{true, true, true, true, true, true}, 2200},
    };
    for (const Case& c : cases) {
        printer = {};
        page.rows.clear();
        page.shown = c.shown;
        AddRow(2, "2", 100.0 / 36, 3);
        Print();
        const auto outlines = GraphOutlines();
        ASSERT_FALSE(outlines.empty());
        EXPECT_EQ(outlines.back()->x2 - kMargin, c.graph);
        // The total stands under "# of rolls", centred on its column.
        int n = 0;
        for (bool s : c.shown) n += s;
        const double table = kMargin + c.graph + 500;
        const double column = std::nearbyint((11000 - 2 * kMargin - c.graph - 500) / n);
        int index = 0;
        for (int k = 0; k < kColRolls; ++k) index += c.shown[static_cast<std::size_t>(k)];
        const Op* total = printer.FindText("100");
        ASSERT_NE(total, nullptr);
        EXPECT_DOUBLE_EQ(total->x + 150, table + (index + 0.5) * column);
    }
}

TEST_F(RollTotalsPrint, RowsShowTheirFiguresAndTheChiSquareCountsRowsWithAnExpectation) {
    page.shown = {true, true, true, true, false, true};
    AddRow(2, "2", 50, 60);  // expects 50: (60 - 50)^2 / 50 = 2
    AddRow(3, "3", 50, 45);  // 0.5
    AddRow(4, "4", 0, 7);    // no expectation: "0", no degree of freedom
    Print();
    const auto two = RowTexts("2");
    ASSERT_EQ(two.size(), 5u);
    EXPECT_EQ(two[0]->text, FormatRounded(50, 2));
    EXPECT_EQ(two[0]->color, 0x808080);  // the probable figures in grey
    EXPECT_EQ(two[1]->text, FormatRounded(50, 2));
    EXPECT_EQ(two[2]->color, 0x0000FF);  // the others in the row's colour
    EXPECT_EQ(two[4]->text, FormatRounded(2, 4));
    EXPECT_EQ(RowTexts("4").back()->text, "0");
    EXPECT_NE(printer.FindText(ChiSquarePText(Chi2Pval(2.5, 1))), nullptr);
    EXPECT_NE(printer.FindText("2.5"), nullptr);
    // The bars: grey probable above, the actual in the row's colour, on the scale of the
    // graph (2800 twips with five columns).
    const Op* label = printer.FindText("2");
    bool prob = false, actual = false;
    for (const Op& op : printer.ops) {
        if (op.kind != "fill" || op.x != kMargin) continue;
        if (op.y == label->y + 30 && op.y2 == label->y + 100)
            prob = op.x2 == kMargin + std::nearbyint(2800 * 50 / 60.0) && op.color == 0x808080;
        if (op.y == label->y + 100 && op.y2 == label->y + 170)
            actual = op.x2 == kMargin + 2800 && op.color == 0x0000FF;
    }
    EXPECT_TRUE(prob);
    EXPECT_TRUE(actual);
    // A row far off its expectation shows ">100"; the scale reads 0 to the top.
    printer = {};
    page.rows = {};
    AddRow(2, "2", 1, 12);
    Print();
    EXPECT_EQ(RowTexts("2").back()->text, ">100");
    for (const char* scale : {"0", "15", "30", "45", "60"})
        EXPECT_NE(printer.FindText(scale), nullptr) << scale;
}

TEST_F(RollTotalsPrint, DiceFacesPrintTwoGraphsAndTheDieOneSumUnderTheFirst) {
    page.mode = kRollTotalsFaces;
    page.shown = {true, false, true, true, true, true};
    for (bool chi_die1 : {true, false}) {
        printer = {};
        page.rows.clear();
        page.chi_die1 = chi_die1;
        for (int face = 1; face <= 6; ++face)
            AddRow(77 + face, std::to_string(face).c_str(), 100.0 / 6, face == 1 ? 30 : 14);
        for (int face = 1; face <= 6; ++face)
            AddRow(83 + face, std::to_string(face).c_str(), 100.0 / 6, 100.0 / 6);
        Print();
        const auto outlines = GraphOutlines();
        ASSERT_GE(outlines.size(), 2u);
        const Op* die1 = outlines[outlines.size() - 2];
        const Op* die2 = outlines.back();
        EXPECT_EQ(die1->y2 - die1->y, 1200);
        EXPECT_EQ(die2->y - die1->y, 1200 + (chi_die1 ? 4 : 2) * kLine);
        int sums = 0;
        for (const Op& op : printer.ops) sums += op.kind == "text" && op.text == "chi-square";
        EXPECT_EQ(sums, chi_die1 ? 2 : 1);
        EXPECT_NE(printer.FindText("D"), nullptr);
    }
}

TEST_F(RollTotalsPrint, WithoutColourEverythingIsBlackOnWhite) {
    page.colour_number = 0;
    page.players = {"Ann"};
    page.player_caption = "1 player selected";
    AddRow(7, "7", 100.0 / 6, 20);
    Print();
    for (const Op& op : printer.ops) {
        EXPECT_NE(op.color, 0xFFFFFF) << op.kind << " " << op.text;
        EXPECT_NE(op.color, 0xFF0000) << op.kind << " " << op.text;
        if (op.kind == "fill") {
            EXPECT_TRUE(op.color == 0 || op.color == 0x808080) << op.color;
        }
    }
    // The name under its caption, a rule between them.
    const Op* caption = printer.FindText("1 player selected");
    const Op* name = printer.FindText("Ann");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->y, caption->y + kLine);
    bool rule = false;
    for (const Op& op : printer.ops)
        rule |= op.kind == "line" && op.y == name->y && op.y2 == name->y && op.x == kMargin;
    EXPECT_TRUE(rule);
}

}  // namespace
}  // namespace marlowen
