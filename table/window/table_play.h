#pragma once
// What the table's mouse, keys and commands ask of the windows around them: the timers,
// the centre-bet arrangement, the boxes that float on the table, and the windows of
// other subsystems. The table window fills these in; headless (tests) they do nothing
// but what is said.
#include <cstdint>
#include <functional>
#include <string>

#include "table/geometry/view.h"
#include "table/window/bet_window.h"

namespace marlowen {

// The "&Auto-size/center" mark (TableAutoSize) with its menu check.
void SetTableAutoSize(bool on);
// tmrInfoTip on or off; the centre-bets window's tip hidden.
void EnableInfoTipTimer(bool on);
void HidePropTip();
// The next (+1) or previous (-1) centre group on the table (LayoutVariant), redrawn.
void RotateCenterBets(std::int32_t direction);
// A press on the centre-bets window's arrangement block at its pixel x.
void SwapCenterBetPlaces(double x);
// The table point of a press on the centre-bets window (its bets are all centre bets).
PixelPoint CenterWindowTablePoint(std::int32_t code, double x, double y);
// Arranges the hot buttons by HotButtonAlign (0 free, 1..6 rows, 11..16 columns).
void AlignHotButtons(std::int32_t align);
// A status box, hot button or the online status box dropped at (left, top).
void MoveDroppedControl(DropSource source, std::int32_t index, double left, double top);

// The windows of the table window's neighbourhood, by what the table needs of them.
struct TableNeighbours {
    // The active window's name ("frmCrapTable", "frmRYON", "frmMove", "frmProp", ...).
    std::function<std::string()> active_window;
    std::function<bool(const std::string&)> window_visible;
    std::function<void(const std::string&)> focus_window;
    // Shows a tool window modeless (owned by the table window when `owned`), restoring
    // it first when it is minimised; unloads it when `unload`.
    std::function<void(const std::string&, bool owned)> show_window;
    std::function<void(const std::string&)> unload_window;
    // picStatus(seat) takes the focus.
    std::function<void(std::int32_t)> focus_status_box;
    // The keyboard's modifiers now: 1 Shift, 2 Ctrl, 4 Alt.
    std::function<std::int32_t()> modifiers;
    // Moves a dropped status box, hot button or online status box.
    std::function<void(DropSource, std::int32_t index, double left, double top)> move_control;
};
TableNeighbours& Neighbours();

// The table window and, while it is open, the centre-bets window, as the key and
// command routines reach them. The table window sets them when it is made.
BetWindow* TableBetWindow();
BetWindow* PropBetWindow();
void SetTableBetWindow(BetWindow* window);
void SetPropBetWindow(BetWindow* window);

}  // namespace marlowen
