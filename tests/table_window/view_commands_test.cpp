// The view commands of the table window: what each one redraws and whether the game
// counts as changed afterwards.
#include "table/window/view_commands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/state.h"
#include "support/test_support.h"
#include "support/window_recorder.h"
#include "table/geometry/state.h"
#include "table/window/table_state.h"
#include "ui/message.h"

namespace marlowen {
namespace {

// Gives each test the same 1000 x 600 window with an unturned table, Auto-size on and the game
// unchanged. Because the recorder is a member, its call list is new for each test.
class ViewCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TableClientWidth = 1000;
        TableClientHeight = 600;
        TableWidth = 1248;
        TableAngle = 0;
        TableOriginX = TableOriginY = 0;
        // Must follow the assignment of TableAngle, since it works from that value. Called
        // earlier, it would keep the angle left by a previous test.
        SetTableAngleTrig();
        TableAutoSize = true;
        BankrollLimitSeat = 0;
        GameChanged = false;
    }
    int Draws() const {
        return static_cast<int>(std::count(rec.calls.begin(), rec.calls.end(), "DrawTable"));
    }
    testing::WindowCallRecorder rec;
};

// The limits are 5000 for zooming in and 500 for zooming out. One pixel inside them, at 4999 or
// 501, a plain click still runs. Modifier 1 is Shift, 2 is Ctrl and 3 is both.
TEST_F(ViewCommandsTest, ZoomAtItsLimitsRunsOnlyWithAModifier) {
    // clang-format off
    struct { PaletteButton button; std::int32_t width, m; bool runs; } cases[] = {
        {PaletteButton::kZoomIn,  5000, 0, false}, {PaletteButton::kZoomIn,  5000, 1, true},
        {PaletteButton::kZoomIn,  5000, 2, true},  {PaletteButton::kZoomIn,  5000, 3, true},
        {PaletteButton::kZoomOut, 500,  0, false}, {PaletteButton::kZoomOut, 500,  1, true},
        {PaletteButton::kZoomOut, 500,  2, true},  {PaletteButton::kZoomOut, 500,  3, true},
        {PaletteButton::kZoomIn,  4999, 0, true},  {PaletteButton::kZoomOut, 501,  0, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Run again for each case because the previous one switched Auto-size off and may have
        // marked the game changed. It does not empty the recorder, so that is done separately, and
        // the case's width must be set after it.
        SetUp();
        rec.calls.clear();
        TableWidth = c.width;
        EXPECT_EQ(TablePaletteCommand(c.button, c.m), c.runs) << c.width << " m" << c.m;
        EXPECT_FALSE(TableAutoSize) << "any palette click switches Auto-size off";
        EXPECT_EQ(GameChanged, c.runs) << c.width << " m" << c.m;
        EXPECT_EQ(Draws(), c.runs ? 1 : 0) << c.width << " m" << c.m;
        if (!c.runs) {
            EXPECT_EQ(TableWidth, c.width);
        }
    }
}

TEST_F(ViewCommandsTest, ShiftFitsTheHeightAndCtrlTheWidthWhicheverZoom) {
    TablePaletteCommand(PaletteButton::kZoomIn, 1);
    const std::int32_t in_shift = TableWidth;
    // Moves the width away from the fitted value, so the match below can only come from a new fit
    // and not from a command that did nothing.
    TableWidth = 3000;
    TablePaletteCommand(PaletteButton::kZoomOut, 1);
    EXPECT_EQ(TableWidth, in_shift);
    TablePaletteCommand(PaletteButton::kZoomIn, 2);
    const std::int32_t in_ctrl = TableWidth;
    TableWidth = 700;
    TablePaletteCommand(PaletteButton::kZoomOut, 2);
    EXPECT_EQ(TableWidth, in_ctrl);
    EXPECT_NE(in_shift, in_ctrl) << "a 1000 x 600 window is not the table's shape";
}

// Twelve turns of 30 make 360. One direction has to wrap below 0 on its first step, from 0 to 330,
// and the other has to turn 360 into 0 on its last.
TEST_F(ViewCommandsTest, TwelveTurnsOfThirtyDegreesComeBackWithinTheCircle) {
    for (PaletteButton b : {PaletteButton::kTurnCounterClockwise, PaletteButton::kTurnClockwise}) {
        TableAngle = 0;
        SetTableAngleTrig();
        for (int i = 0; i < 12; ++i) {
            ASSERT_TRUE(TablePaletteCommand(b, 0));
            EXPECT_GE(TableAngle, 0);
            EXPECT_LE(TableAngle, 359);
        }
        EXPECT_EQ(TableAngle, 0);
    }
    // Two directions of twelve turns, with one redraw for each turn.
    EXPECT_EQ(Draws(), 24);
}

TEST_F(ViewCommandsTest, SavingAndRestoringViewsLeaveTheGameUnchanged) {
    // A stored width of 0 marks an empty slot. The saved views are global, so the slot is emptied
    // here rather than assumed to be empty.
    SavedView[6][kViewWidth] = 0;
    mnuRestoreView_Click(6);  // never saved
    EXPECT_TRUE(TableAutoSize);
    EXPECT_EQ(Draws(), 0);
    TableWidth = 2000;
    TableAngle = 90;
    TableOriginX = -40;
    mnuSaveView_Click(6);
    EXPECT_EQ(Draws(), 0) << "saving redraws nothing";
    // Width and angle are changed after saving, so the values checked below must come from the
    // slot.
    TableWidth = 1000;
    TableAngle = 0;
    mnuRestoreView_Click(6);
    EXPECT_EQ(TableWidth, 2000);
    EXPECT_EQ(TableAngle, 90);
    EXPECT_EQ(TableOriginX, -40);
    // Saving left Auto-size on. It is the restore that switches it off, along with the one redraw.
    EXPECT_FALSE(TableAutoSize);
    EXPECT_EQ(Draws(), 1);
    EXPECT_FALSE(GameChanged);
    TablePaletteCommand(PaletteButton::kPanLeft, 0);
    EXPECT_TRUE(GameChanged) << "one palette command marks the game";
}

// The fixture starts with Auto-size on, so the first click switches it off and the second switches
// it on again.
TEST_F(ViewCommandsTest, AutoSizeRefitsOnlyWhenSwitchedOn) {
    mnuAutoSize_Click();
    EXPECT_FALSE(TableAutoSize);
    EXPECT_EQ(Draws(), 0);
    TableWidth = 4000;
    mnuAutoSize_Click();
    EXPECT_TRUE(TableAutoSize);
    EXPECT_LT(TableWidth, 4000) << "refitted to the 1000 x 600 window";
    EXPECT_EQ(Draws(), 1);
}

// The refusal comes before anything else the palette does, so Auto-size stays on, unlike a zoom
// refused at its limit, which still switches it off. Saving and restoring a view do not check the
// limit, and the angle of 45 comes back.
TEST_F(ViewCommandsTest, ABrokenBankrollLimitBlocksThePaletteOnly) {
    BankrollLimitSeat = 1;
    testing::Boxes().Expect("bankroll limit", MsgResultCode::Ok);
    EXPECT_FALSE(TablePaletteCommand(PaletteButton::kPanUp, 0));
    EXPECT_TRUE(TableAutoSize);
    EXPECT_FALSE(GameChanged);
    TableAngle = 45;
    mnuSaveView_Click(2);
    TableAngle = 0;
    mnuRestoreView_Click(2);
    EXPECT_EQ(TableAngle, 45);
    // The seat is a global that outlives this test, so it is cleared for whatever runs next.
    BankrollLimitSeat = 0;
}

}  // namespace
}  // namespace marlowen
