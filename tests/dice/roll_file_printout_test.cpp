// The dice roll file printout on a recording printer: the page header, entries by the
// output template, the listing-order line, renumbering, colours of highlighted rolls,
// the page estimate and a template too wide for one column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rollfiles/printout.h"
#include "support/recording_printer.h"

namespace marlowen::testing {
namespace {

// Feeds known dice rolls through the roll printout into a printer that records its drawing
// operations, then checks the texts, colours, pictures and page counts it holds. The fixture
// refills the shared roll table before each test, and the jobs read from that table through a
// callback. MeasureRollPrintout runs first, because PrintRollEntries takes the layout it fills in.
std::vector<int> g_rolls;  // roll n is g_rolls[n - 1]

RollPrintJob Job(const std::string& format, std::int64_t first, std::int64_t last) {
    RollPrintJob job;
    job.format = format;
    job.font_size = 10;
    job.first = first;
    job.last = last;
    job.file_name = "test.rol";
    job.date_time = "16 Dec 2026, 10:15:00";
    job.dice_as_numbers = true;
    // Roll numbers start at 1. The lookup has no bounds check, so a job's last roll must stay
    // within the 500 the fixture creates.
    job.read = [](std::int64_t n) { return g_rolls[static_cast<std::size_t>(n - 1)]; };
    return job;
}

// The texts printed after the header, joined.
std::string Entries(const RecordingPrinter& p) {
    std::string out;
    bool body = false;
    for (const auto& op : p.ops) {
        // The header ends at the first outline, so texts before it are skipped. An empty text is
        // shown as "|", which makes the end of each entry visible in the expected strings.
        if (op.kind == "outline") body = true;
        if (body && op.kind == "text") out += op.text.empty() ? "|" : op.text;
    }
    return out;
}

class RollPrintoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The table is global and would otherwise keep the rolls of the test before.
        g_rolls.clear();
        // A byte is 4 * die 1 + 32 * die 2. Die 1 changes fastest: i = 0 gives 36 (1.1), i = 1
        // gives 40 (2.1), and i = 6 gives 68 (1.2). The pattern repeats after 36 rolls.
        for (int i = 0; i < 500; ++i) g_rolls.push_back(4 * (i % 6 + 1) + 32 * ((i / 6) % 6 + 1));
    }
    RecordingPrinter printer;
};

TEST_F(RollPrintoutTest, HeaderAndEntriesByTheTemplate) {
    RollPrintJob job = Job("Roll# (Die1.Die2) Total", 1, 2);
    RollPrintLayout layout;
    ASSERT_TRUE(MeasureRollPrintout(printer, job, layout));
    ASSERT_TRUE(PrintRollEntries(printer, job, layout));
    const auto* title = printer.FindText("Marlowen Dice Roll File");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->points, 15);
    EXPECT_NE(printer.FindText("Roll file:  test.rol"), nullptr);
    EXPECT_NE(printer.FindText("16 Dec 2026, 10:15:00"), nullptr);
    EXPECT_EQ(printer.FindText("Listed top-down from left to right"), nullptr);
    EXPECT_EQ(Entries(printer), "    1 (1.1) 2|    2 (2.1) 3|");
    // The roll number prints in grey, the rest in black.
    for (const auto& op : printer.ops)
        if (op.kind == "text" && op.text == "2" && op.points == 10 && op.color != 0) {
            EXPECT_EQ(op.color, 128 + 128 * 256 + 128 * 65536);
        }
    EXPECT_EQ(layout.pages, 1);
}

TEST_F(RollPrintoutTest, OrderRenumberingAndListingLine) {
    RollPrintJob job = Job("DIE1 die2", 4, 5);
    job.row_order = true;
    RollPrintLayout layout;
    ASSERT_TRUE(MeasureRollPrintout(printer, job, layout));
    ASSERT_TRUE(PrintRollEntries(printer, job, layout));
    EXPECT_NE(printer.FindText("Listed left to right from top to bottom"), nullptr);
    // A fresh recorder keeps the first job's entries out of the second comparison.
    RecordingPrinter again;
    RollPrintJob numbered = Job("Roll#=Total", 4, 5);
    numbered.renumber = true;
    ASSERT_TRUE(MeasureRollPrintout(again, numbered, layout));
    ASSERT_TRUE(PrintRollEntries(again, numbered, layout));
    // Rolls 4 and 5 are 4.1 and 5.1, so their totals are 5 and 6, while renumbering starts the
    // range at 1.
    EXPECT_EQ(Entries(again), "    1=5|    2=6|");
}

TEST_F(RollPrintoutTest, HighlightedRollsPrintInTheirColourOnlyWithColourOn) {
    std::int32_t highlight[7][7] = {};
    std::int32_t colors[2][36] = {};
    // Roll 1 is 1.1, so this marks the one roll printed below, and its colour is expected from
    // colors[0][0].
    highlight[1][1] = -1;
    colors[0][0] = 0x00FF00;
    for (bool colour : {false, true}) {
        RecordingPrinter p;
        RollPrintJob job = Job("Die1.Die2", 1, 1);
        job.colour = colour;
        job.highlight = highlight;
        job.colors = colors;
        RollPrintLayout layout;
        ASSERT_TRUE(MeasureRollPrintout(p, job, layout));
        ASSERT_TRUE(PrintRollEntries(p, job, layout));
        // The dot is literal template text, so this shows that the highlight colours more than the
        // die digits.
        const auto* dot = p.FindText(".");
        ASSERT_NE(dot, nullptr);
        EXPECT_EQ(dot->color, colour ? 0x00FF00 : 0);
    }
    // Die faces instead of digits: one picture a die.
    RecordingPrinter faces;
    RollPrintJob job = Job("Die1 Die2", 1, 3);
    job.dice_as_numbers = false;
    RollPrintLayout layout;
    ASSERT_TRUE(MeasureRollPrintout(faces, job, layout));
    ASSERT_TRUE(PrintRollEntries(faces, job, layout));
    // Three rolls of two dice give six pictures.
    EXPECT_EQ(faces.Count("picture"), 6);
}

TEST_F(RollPrintoutTest, PagesAsEstimatedAndATooWideTemplateRefused) {
    RollPrintJob job = Job("Roll# (Die1.Die2) Total", 1, 500);
    RollPrintLayout layout;
    ASSERT_TRUE(MeasureRollPrintout(printer, job, layout));
    ASSERT_TRUE(PrintRollEntries(printer, job, layout));
    EXPECT_GE(layout.pages, 2);
    // A page operation is expected only between pages, hence one fewer than the page count.
    EXPECT_EQ(printer.Count("page") + 1, layout.pages);  // no empty last page
    RecordingPrinter wide;
    RollPrintJob too_wide = Job("Total" + std::string(58, 'x'), 1, 5);
    too_wide.font_size = 20;
    wide.page_width = 3000;
    EXPECT_FALSE(MeasureRollPrintout(wide, too_wide, layout));
}

}  // namespace
}  // namespace marlowen::testing
