// The status boxes' sizes, placements, presses, drops and the marching frame; the
// window openers with Shift and Ctrl.
#include "table/window/status_boxes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/state.h"
#include "game/window_calls.h"
#include "online/state.h"
#include "stats/rolls/state.h"
#include "support/test_support.h"
#include "table/geometry/state.h"
#include "table/window/openers.h"
#include "table/window/play_state.h"
#include "table/window/table_play.h"
#include "table/window/table_state.h"
#include "ui/message.h"
#include "ui/state.h"

namespace marlowen::testing {
namespace {

// The sizes are picked in rising order, so the loop ends on item 4, and the out-of-range click at
// the end relies on that. Each pass also checks all five menu marks, so a mark left on the
// previous size would fail.
TEST(StatusBoxes, FiveSizesEachCheckingOnlyItself) {
    const StatusBoxDims expected[5] = {{135, 62}, {187, 89}, {245, 116}, {297, 140}, {386, 182}};
    TableAutoSize = false;
    for (std::int32_t i = 0; i < 5; ++i) {
        mnuStatusboxSize_Click(i);
        EXPECT_EQ(StatusBoxWidth, expected[i].width);
        EXPECT_EQ(StatusBoxHeight, expected[i].height);
        for (std::int32_t k = 0; k < 5; ++k) EXPECT_EQ(StatusboxSizeChecked(k), k == i);
    }
    // Item 7 has no row in the size table. The size must stay at 4, as the last pass of the loop
    // left it.
    mnuStatusboxSize_Click(7);
    EXPECT_EQ(StatusBoxSize, 4) << "only 0..4 reach the command";
}

// A placement is stored as 94 plus the menu index, so item 0 gives 94 and item 4 gives 98, while 0
// stands for a freely placed box.
TEST(StatusBoxes, PlacementsAndTheirCheckMarks) {
    TableAutoSize = false;
    GameChanged = false;
    mnuStatusView_Click(0);
    EXPECT_EQ(StatusBoxAlign, 94);
    EXPECT_TRUE(GameChanged);
    mnuStatusView_Click(4);
    EXPECT_EQ(StatusBoxAlign, 98);
    for (std::int32_t k = 0; k < 5; ++k) EXPECT_EQ(StatusViewChecked(k), k == 4);
    // The checked item again frees the placement, without marking the game changed.
    GameChanged = false;
    mnuStatusView_Click(4);
    EXPECT_EQ(StatusBoxAlign, 0);
    EXPECT_FALSE(GameChanged);
    for (std::int32_t k = 0; k < 5; ++k) EXPECT_FALSE(StatusViewChecked(k));
    // Both indexes lie just outside 0..4. With the offset applied they would store 99 and 93, so a
    // value still at 0 shows that they were ignored.
    mnuStatusView_Click(5);
    mnuStatusView_Click(-1);
    EXPECT_EQ(StatusBoxAlign, 0);
}

// The two clicks differ only in ClientHosting. The host's scheme therefore blocks a client that is
// not running the table, and the same flag does not block one that is.
TEST(StatusBoxes, ColourCommandRefusedUnderTheHostsScheme) {
    std::int32_t palettes = 0;
    Windows().ShowStatusColourPalette = [&] { ++palettes; };
    OnlineRole = 3;
    ClientHosting = 0;
    HostColorScheme = true;
    Boxes().Expect("your host has elected to set the color scheme.", MsgResultCode::Ok);
    mnuStatusBoxColor_Click();
    EXPECT_EQ(Boxes().Shown().back().mode, 10);
    EXPECT_EQ(palettes, 0);
    ClientHosting = -1;  // this client runs the table
    mnuStatusBoxColor_Click();
    EXPECT_EQ(palettes, 1);
    EXPECT_EQ(ColorPalTarget, 6);
    // The palette callback holds a reference to the local counter, so it has to be removed before
    // the test returns.
    InstallWindowCalls({});
}

// The entry box's Tag names a rail spot of the current player. 207 is row 2 of player 3, so
// selecting player 5 must turn it into that player's row 2, which is 203.
TEST(StatusBoxes, APressSelectsThePlayerAndFollowsTheRailRow) {
    PlayerName[3] = "Cy";
    PlayerName[5] = "Di";
    CurrentPlayer = 3;
    RailStackMap[3][2] = 207;
    RailStackMap[5][2] = 203;
    TableEntryBox.Tag = "207";
    ChipSelection = 0;
    // The press position is kept as the grab point in whole pixels, rounded to the nearest: 10.6
    // becomes 11 and 20.2 becomes 20. Later moves and drops measure from it.
    EXPECT_FALSE(StatusBoxMouseDown(5, 1, 0, 10.6, 20.2));
    EXPECT_EQ(CurrentPlayer, 5);
    EXPECT_EQ(TableEntryBox.Tag, "203") << "the box edits the same rail row of the new player";
    EXPECT_EQ(DragGrabX, 11);
    EXPECT_EQ(DragGrabY, 20);
    EXPECT_EQ(ChipSelection, 1);
    // The right button on a free seat's box only opens the menu.
    EXPECT_TRUE(StatusBoxMouseDown(7, 2, 0, 1, 1));
    EXPECT_EQ(CurrentPlayer, 5);
}

// The distance is taken per axis from the grab point. A move to (13, 7) is exactly 3 off on both
// axes and starts nothing, while (14, 10) is 4 off on one axis and is enough.
TEST(StatusBoxes, DragStartsBeyondThreePixelsWithTheLeftButtonAlone) {
    DragGrabX = 10;
    DragGrabY = 10;
    EXPECT_FALSE(StatusBoxMouseMove(1, 13, 7));
    // Button value 3 is left and right together. The pointer is 10 pixels away on both axes here,
    // so only the buttons can be the reason for refusing.
    EXPECT_FALSE(StatusBoxMouseMove(3, 20, 20)) << "two buttons";
    EXPECT_FALSE(DragInProgress);
    EXPECT_TRUE(StatusBoxMouseMove(1, 14, 10));
    EXPECT_TRUE(DragInProgress);
}

TEST(StatusBoxes, Drops) {
    StatusBoxAlign = 95;
    DragGrabX = 30;
    DragGrabY = 12;
    // Set by hand, as no move comes first, so that the check below can see the drop end the drag.
    DragInProgress = true;
    // Back within 3 pixels: moved by that little, the placement kept.
    DropPlace p = StatusBoxDragDrop(DropSource::kStatusBox, 100, 400, 32, 10);
    EXPECT_TRUE(p.move);
    // The new corner is the box's corner plus the pointer minus the grab point: 100 + 32 - 30 =
    // 102 across and 400 + 10 - 12 = 398 down.
    EXPECT_EQ(p.left, 102);
    EXPECT_EQ(p.top, 398);
    EXPECT_EQ(StatusBoxAlign, 95);
    EXPECT_FALSE(DragInProgress);
    // On another box: the grab point lands under the pointer; the placement is freed.
    p = StatusBoxDragDrop(DropSource::kStatusBox, 300, 400, 5, 50);
    // The same sum gives 300 + 5 - 30 = 275 and 400 + 50 - 12 = 438. Those are moves of 25 and 38
    // pixels, well past the 3 that keep a placement.
    EXPECT_EQ(p.left, 275);
    EXPECT_EQ(p.top, 438);
    EXPECT_EQ(StatusBoxAlign, 0);
    // Anything else dropped on a box is a drop on the table at the same point.
    p = StatusBoxDragDrop(DropSource::kHotButton, 300, 400, 5, 50);
    EXPECT_FALSE(p.move);
    EXPECT_TRUE(p.to_table);
    // The grab point plays no part for a table drop: 300 + 5 and 400 + 50.
    EXPECT_EQ(p.left, 305);
    EXPECT_EQ(p.top, 450);
    // The online status panel shares the boxes' grab point: 200 + 40 - 30 = 210 and 0 + 20 - 12 =
    // 8.
    p = OnlineStatusDragDrop(DropSource::kOnlineStatus, 200, 0, 40, 20);
    EXPECT_TRUE(p.move);
    EXPECT_EQ(p.left, 210);
    EXPECT_EQ(p.top, 8);
}

TEST(StatusBoxes, TheMarchingFrameRunsClockwiseTenPixelsATick) {
    const std::int32_t w = 100, h = 60;
    // White dashes lie 40 pixels apart and each phase moves them by 10, so four phases make a full
    // cycle and a fifth would look like the first.
    for (std::int32_t p = 1; p <= 4; ++p) {
        const auto dashes = MarchingFrame(w, h, p);
        ASSERT_FALSE(dashes.empty());
        // The first top dash starts at 10p - 50, white; then black 20 pixels on.
        EXPECT_EQ(dashes[0].x1, 10 * p - 50);
        EXPECT_TRUE(dashes[0].white);
        EXPECT_EQ(dashes[1].x1, 10 * p - 30);
        EXPECT_FALSE(dashes[1].white);
        for (const FrameDash& d : dashes) {
            // Across the edge, a dash goes from the border pixel to the next one inwards, so at
            // the bottom of a 60-high frame y runs from 59 to 58.
            const bool top = d.y1 == 0 && d.y2 == 1, bottom = d.y1 == h - 1 && d.y2 == h - 2;
            const bool right = d.x1 == w - 1 && d.x2 == w - 2, left = d.x1 == 0 && d.x2 == 1;
            EXPECT_TRUE(top || bottom || left || right);
            if (bottom) {
                // On the bottom edge x falls as the phase grows, the reverse of the top, which is
                // what makes the frame turn clockwise. C++ gives a negative remainder for a
                // negative x, hence the second modulo: x = -30 in phase 1 gives -20, then 20.
                EXPECT_EQ(((d.x1 + 10 * p) % 40 + 40) % 40, d.white ? 0 : 20);
            }
        }
    }
    // The frame needs more than one player and a selected one. Each condition is broken in turn
    // while the other holds.
    PlayerCount = 1;
    CurrentPlayer = 1;
    EXPECT_FALSE(MarchingFrameShown());
    PlayerCount = 2;
    EXPECT_TRUE(MarchingFrameShown());
    CurrentPlayer = 0;
    EXPECT_FALSE(MarchingFrameShown());
}

// Stands in for the program's windows with callbacks that log each request and count the windows
// opened, so an opener sees the result of its earlier clicks. GoogleTest builds a new fixture for
// each test, so the log, the counts and the keys start empty.
class OpenersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Indexing the map adds a missing name with a count of 0, so a window not opened yet
        // counts as none open.
        Windows().ToolWindowCount = [this](const std::string& name) { return open[name]; };
        Windows().ShowAllToolWindows = [this](const std::string& name, bool owned) {
            calls.push_back("all " + name + (owned ? " owned" : ""));
        };
        Windows().ShowNewToolWindow = [this](const std::string& name, bool owned) {
            calls.push_back("new " + name + (owned ? " owned" : ""));
            ++open[name];
        };
        Windows().SetRollsLocation = [this](std::int32_t l) {
            calls.push_back("location " + std::to_string(l));
        };
        Windows().KeyModifiers = [this] { return keys; };
    }
    // The callbacks capture this fixture, so they must go before it is destroyed.
    void TearDown() override { InstallWindowCalls({}); }
    std::map<std::string, std::int32_t> open;
    std::vector<std::string> calls;
    // Modifier bits as the openers read them: 1 is Shift, 2 is Ctrl and 3 is both.
    std::int32_t keys = 0;
};

// With none open a click makes a window, and with one open it shows those there. Shift forces
// another, and Ctrl alone shows the two now open as owned. Shift with Ctrl on the bankroll item
// makes an owned one.
TEST_F(OpenersTest, SeveralInstancesWithShiftOwnedWithCtrl) {
    mnuSummary_Click();
    mnuSummary_Click();
    keys = 1;
    mnuSummary_Click();
    keys = 2;
    mnuSummary_Click();
    keys = 3;
    mnuBankroll_Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"new frmSummary", "all frmSummary", "new frmSummary",
                                               "all frmSummary owned", "new frmBankroll owned"}));
    EXPECT_EQ(open["frmSummary"], 2);
}

// These items ask for a new window on every click, even when the fake already counts one, and
// Shift changes nothing. Ctrl still makes the window owned.
TEST_F(OpenersTest, SingleWindowsIgnoreShift) {
    keys = 1;
    mnuSessionsLog_Click();
    mnuSessionsLog_Click();
    keys = 2;
    mnuEventsLog_Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"new frmSessions", "new frmSessions",
                                               "new frmEventsLog owned"}));
}

// The first click has no key held and still asks for an owned window. With the strip already open,
// the location goes back to 1 before the window is shown.
TEST_F(OpenersTest, TheRollStripIsAlwaysOwned) {
    mnuRolls_Click();
    RollsWindowOpen = true;
    RollsLocation = 4;
    keys = 2;
    mnuRolls_Click();
    // The fake only logs the location, so the variable itself must have been set by the command.
    EXPECT_EQ(RollsLocation, 1);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"new frmRolls owned", "location 1", "new frmRolls owned"}));
}

TEST_F(OpenersTest, ItemsAndWindows) {
    EXPECT_EQ(OpenerWindowName("mnuBetPossibilities"), "frmBetPossibilities");
    EXPECT_TRUE(OpenerIsMultiInstance("mnuCheckStacks"));
    EXPECT_FALSE(OpenerIsMultiInstance("mnuRolls"));
    // An unknown item gives an empty name.
    EXPECT_EQ(OpenerWindowName("mnuNothing"), "");
}

}  // namespace
}  // namespace marlowen::testing
