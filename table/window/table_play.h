#pragma once
// What the table's mouse, keys and commands ask of the windows around them: the timers,
// the centre-bet arrangement, the boxes that float on the table, and the windows of
// other subsystems, all through the window calls; headless (tests) they do nothing but
// what is said.
#include <cstdint>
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

// The table window and, while it is open, the centre-bets window, as the key and
// command routines reach them (window calls; nullptr without the window).
BetWindow* TableBetWindow();
BetWindow* PropBetWindow();

}  // namespace marlowen
