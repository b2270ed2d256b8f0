#pragma once
// What the table window does with the players' status boxes itself: their five sizes
// and five placements, the colour command, a press on a box, the drag of a box (or of
// the online status box) and its drop, and the marching frame the check-ring timer
// draws round the current player's box. The windows' part is status_boxes_qt.cpp.
#include <cstdint>
#include <vector>

#include "table/window/bet_window.h"

namespace marlowen {

// The outer size of a box of size index 0..4 (the size menu's item).
struct StatusBoxDims {
    std::int32_t width;
    std::int32_t height;
};
StatusBoxDims StatusBoxSizeOf(std::int32_t index);

// What the commands need of the window (the pictures made for a new box size, the
// colour palette shown for the seat colours) are window calls.

// The check marks follow StatusBoxAlign and StatusBoxSize: the placement item of
// StatusBoxAlign - 94 (none while the boxes stand where the user put them) and the size
// item of StatusBoxSize.
bool StatusViewChecked(std::int32_t index);
bool StatusboxSizeChecked(std::int32_t index);

// The size command (the game-file reader applies the stored size through it too).
void mnuStatusboxSize_Click(std::int32_t index);
// The placement command: choosing the checked item again frees the placement.
void mnuStatusView_Click(std::int32_t index);
void mnuStatusBoxColor_Click();

// A press on picStatus(index) at its pixel (x, y). True when the Players menu opens as
// its context menu (the right button) - after the press was carried out.
bool StatusBoxMouseDown(std::int32_t index, std::int32_t button, std::int32_t shift, double x,
                        double y);
// A move over a box or the online status box: true when its drag starts now (the left
// button alone, more than 3 pixels from where it was taken hold of).
bool StatusBoxMouseMove(std::int32_t button, double x, double y);
// The online status box takes hold on a press: the grab point only.
void OnlineStatusMouseDown(double x, double y);

// Where a dropped control goes.
struct DropPlace {
    bool move = false;  // the dragged status box or online status box moves to (left, top)
    double left = 0;
    double top = 0;
    bool to_table = false;  // passed on to the table picture at (left, top)
};
// A drop on picStatus(index) at its pixel (x, y), whose box stands at (box_left,
// box_top) on the table picture.
DropPlace StatusBoxDragDrop(DropSource source, double box_left, double box_top, double x, double y);
// A drop on the online status box standing at (box_left, box_top).
DropPlace OnlineStatusDragDrop(DropSource source, double box_left, double box_top, double x,
                               double y);

// One dash of the marching frame: a rectangle outline between two corners.
struct FrameDash {
    std::int32_t x1, y1, x2, y2;
    bool white;
};
// The frame of a box whose inner size is w x h at check-ring phase p (1..4); it
// advances 10 pixels a tick and runs clockwise.
std::vector<FrameDash> MarchingFrame(std::int32_t w, std::int32_t h, std::int32_t p);
// Whether the tick draws the frame: two or more players and one of them selected.
bool MarchingFrameShown();

}  // namespace marlowen
