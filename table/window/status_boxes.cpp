/*
 * Handles the players' status boxes and the online status box: their size and alignment commands,
 * selecting a seat by click, dragging, and the moving dashed frame. A mouse press stores the grab
 * point, a later move or drop is measured against it, and the drop functions return a DropPlace
 * instead of moving anything themselves. StatusBoxAlign links the menu and the mouse, since
 * dragging a box far enough clears the alignment that the menu set. Size and alignment changes lay
 * out an auto-sized table again before the boxes are arranged.
 */
#include "table/window/status_boxes.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "base/helpers.h"
#include "bets/operations.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/draw.h"
#include "table/geometry/placement.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/window/play_state.h"
#include "table/window/table_play.h"
#include "table/window/table_state.h"
#include "ui/message.h"
#include "ui/state.h"

namespace marlowen {

namespace {

constexpr StatusBoxDims kSizes[5] = {{135, 62}, {187, 89}, {245, 116}, {297, 140}, {386, 182}};

// More than 3 in either direction counts as far. With a grab at 10, a pointer at 13 is still near
// and one at 14 is far.
bool FarFromGrab(double x, double y) {
    return std::abs(x - DragGrabX) > 3 || std::abs(y - DragGrabY) > 3;
}

}  // namespace

StatusBoxDims StatusBoxSizeOf(std::int32_t index) {
    // An index outside 0 to 4 gets the middle size instead of reading past the table.
    return index >= 0 && index <= 4 ? kSizes[index] : kSizes[2];
}

bool StatusViewChecked(std::int32_t index) {
    // Alignments 94 to 98 stand for menu items 0 to 4, so 96 checks item 2. With 0, no item is
    // checked.
    return StatusBoxAlign >= 94 && StatusBoxAlign <= 98 && index == StatusBoxAlign - 94;
}

bool StatusboxSizeChecked(std::int32_t index) {
    return index == StatusBoxSize;
}

void mnuStatusboxSize_Click(std::int32_t index) {
    if (index < 0 || index > 4) return;
    // The three size values change together and before the calls below, which are not passed the
    // new size.
    StatusBoxSize = index;
    StatusBoxHeight = kSizes[index].height;
    StatusBoxWidth = kSizes[index].width;
    Windows().ResizeStatusPictures();
    if (TableAutoSize) {
        AutoSizeTable();
        DrawTable();
    }
    DrawPlayerStatus();
    ArrangeStatusBoxes();
}

void mnuStatusView_Click(std::int32_t index) {
    if (index < 0 || index >= 5) return;
    // Choosing the checked item switches it off. With StatusBoxAlign at 95, item 1 sets it to 0,
    // while item 3 sets it to 97.
    const bool now_checked = !StatusViewChecked(index);
    if (now_checked) {
        StatusBoxAlign = index + 94;
        if (TableAutoSize) {
            AutoSizeTable();
            DrawTable();
        }
        ArrangeStatusBoxes();
        GameChanged = true;
    } else {
        // The boxes stay where they are; an auto-sized table takes the room they leave,
        // as it will when the game is opened again.
        StatusBoxAlign = 0;
        if (TableAutoSize) {
            AutoSizeTable();
            DrawTable();
            GameChanged = true;
        }
    }
}

void mnuStatusBoxColor_Click() {
    // Either role case also needs HostColorScheme. When it holds, the command ends with a message
    // and leaves ColorPalTarget alone.
    const bool host_imposes =
        OnlineRole > 0 && HostColorScheme &&
        ((OnlineRole == 3 && ClientHosting != -1) || (OnlineRole == 1 && ClientHosting != 0));
    if (host_imposes) {
        MsgText = std::string(
                      "You're currently connected to an online game and your host has "
                      "elected ") +
                  "to set the color scheme.";
        MsgTitle = "Online connection";
        MsgHelpId = help::kOnline;
        MsgStyleFlags = 513;
        ShowMessage(10, TableWindowOwner());
        return;
    }
    ColorPalTarget = 6;
    Windows().ShowStatusColourPalette();
}

bool StatusBoxMouseDown(std::int32_t index, std::int32_t button, std::int32_t, double x, double y) {
    if (TableEntryBox.Visible) {
        // The typed bet is settled while the old player is still current. If it leaves a message,
        // the press stops here, with neither the player nor the grab point changed.
        KeyInBet(TableEntryBox);
        if (!MsgText.empty()) return false;
    }
    if (index >= 1 && index <= 8 && !PlayerName[index].empty() && index != CurrentPlayer) {
        // Text that is not a number reads as 0, which falls below the rail stack range and leaves
        // the tag alone.
        const auto tag =
            static_cast<std::int32_t>(std::strtol(TableEntryBox.Tag.c_str(), nullptr, 10));
        // Row 4 is what remains when none of rows 1 to 3 matches the tag.
        std::int32_t row = 4;
        if (tag > 199 && CurrentPlayer >= 1 && CurrentPlayer <= 8)
            for (std::int32_t r = 1; r <= 3; ++r)
                if (RailStackMap[CurrentPlayer][r] == tag) {
                    row = r;
                    break;
                }
        // The row had to be found under the old player first. If the tag was that player's row 3
        // stack, it now becomes the new player's row 3 stack, so the entry box keeps the same
        // position on the rail.
        CurrentPlayer = index;
        if (tag > 199) TableEntryBox.Tag = std::to_string(RailStackMap[CurrentPlayer][row]);
    }
    // Stored even when the seat stays the same, because a drag may start from any press.
    DragGrabX = RoundEven(x);
    DragGrabY = RoundEven(y);
    if (ChipSelection == 0) ChipSelection = 1;
    RedrawTable();
    // True only for button 2; a press stopped by the pending bet has already returned false.
    return button == 2;
}

bool StatusBoxMouseMove(std::int32_t button, double x, double y) {
    // Small movements within the threshold do not start a drag, so a slightly unsteady click stays
    // a click.
    if (button != 1 || !FarFromGrab(x, y)) return false;
    DragInProgress = true;
    return true;
}

void OnlineStatusMouseDown(double x, double y) {
    DragGrabX = RoundEven(x);
    DragGrabY = RoundEven(y);
}

DropPlace StatusBoxDragDrop(DropSource source, double box_left, double box_top, double x,
                            double y) {
    DropPlace place;
    if (source == DropSource::kStatusBox) {
        // A drop near the grab point keeps the alignment, although the small move is still
        // returned.
        if (FarFromGrab(x, y)) StatusBoxAlign = 0;
        place.move = true;
        // x is measured inside the box, so the grab offset is taken off. A box at 100 held at 12
        // and dropped at 40 goes to 128.
        place.left = box_left + x - DragGrabX;
        place.top = box_top + y - DragGrabY;
        DragInProgress = false;
        return place;
    }
    // Anything else dropped here is meant for the table, so the point inside the box is converted
    // by adding the box's own corner.
    place.to_table = true;
    place.left = box_left + x;
    place.top = box_top + y;
    return place;
}

DropPlace OnlineStatusDragDrop(DropSource source, double box_left, double box_top, double x,
                               double y) {
    DropPlace place;
    if (source == DropSource::kOnlineStatus) {
        place.move = true;
        // Same arithmetic as for the players' boxes, but StatusBoxAlign is not touched.
        place.left = x + box_left - DragGrabX;
        place.top = y + box_top - DragGrabY;
    } else {
        place.to_table = true;
        place.left = box_left + x;
        place.top = box_top + y;
    }
    DragInProgress = false;
    return place;
}

// Builds the four edges from pairs of 20-long dashes, one true and one false, repeating every 40.
// Each step of p shifts them by 10: on the top edge the true dashes start at -40, 0, 40 for p = 1
// and at -30, 10, 50 for p = 2. Dashes can begin before 0 or run past the far end, so the drawing
// has to tolerate that. For p from 0 to 5 the first dash starts at or before 0, leaving no gap at
// the corner.
std::vector<FrameDash> MarchingFrame(std::int32_t w, std::int32_t h, std::int32_t p) {
    std::vector<FrameDash> dashes;
    for (std::int32_t a = 10 * p - 50; a <= w; a += 40) {
        dashes.push_back({a, 0, a + 20, 1, true});
        dashes.push_back({a + 20, 0, a + 40, 1, false});
    }
    for (std::int32_t a = 10 * p - 50; a <= h; a += 40) {
        dashes.push_back({w - 1, a, w - 2, a + 20, true});
        dashes.push_back({w - 1, a + 20, w - 2, a + 40, false});
    }
    // The start now falls as p grows, so the bottom runs left and the left side runs up. Together
    // with the top and right edges, the dashes travel clockwise.
    for (std::int32_t a = -10 * p; a <= w; a += 40) {
        dashes.push_back({a, h - 1, a + 20, h - 2, true});
        dashes.push_back({a + 20, h - 1, a + 40, h - 2, false});
    }
    for (std::int32_t a = -10 * p; a <= h; a += 40) {
        dashes.push_back({0, a, 1, a + 20, true});
        dashes.push_back({0, a + 20, 1, a + 40, false});
    }
    return dashes;
}

bool MarchingFrameShown() {
    return PlayerCount >= 2 && CurrentPlayer >= 1 && CurrentPlayer <= 8;
}

}  // namespace marlowen
