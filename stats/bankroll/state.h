#pragma once
// Every seat's bankroll after each of the last rolls, for the bankroll graph.
#include <cstdint>

#include "base/constants.h"
#include "base/money.h"
#include "game/window_state.h"

namespace marlowen {

// The ring's positions of rolls, 1..1050 (0 is not used).
inline constexpr std::int32_t kRingRolls = kRingSize - 1;

extern Money BankrollRing[kSeats][kRingSize];
extern Money BankrollAverageRing[kSeats][kRingSize];
extern std::int32_t BankrollRingPos;

// --- the bankroll graph's settings
extern Money BankrollGraphScale;
extern Money BankrollGraphBaseScale;
extern Money BankrollGraphOrigin;
extern std::int32_t BankrollGraphAdjust;     // 3 auto-shift with snap-back scale
extern std::int32_t BankrollGraphThickness;  // 2 medium
extern std::int32_t BankrollGraphStyle;      // 1 striped
extern bool BankrollGraphGridLines;
extern std::int32_t BankrollGraphRefRolls1;
extern std::int32_t BankrollGraphRefRolls2;
extern std::int32_t BankrollGraphAverageRolls;
extern bool BankrollGraphShowAverage;
extern std::int32_t BankrollGraphBackColor;
extern std::int32_t BankrollGraphPlotColor;
extern std::int32_t BankrollGraphRefColor1;
extern std::int32_t BankrollGraphRefColor2;
extern std::int32_t BankrollGraphRefColor3;
extern std::int32_t BankrollGraphRefColor4;

extern std::int32_t BankrollGraphPlotType;  // 0 page, 1 scroll
extern bool BankrollGraphRefLines;
extern bool BankrollGraphAutoPrint;  // the game file keeps it, its reader turns it off

// --- the bankroll windows: what they keep of the one deactivated last (the count of
// open windows, the place, the owned flag, the layout size and scroll positions)
extern StatsWindowState BankrollWindows;
extern std::int32_t GraphsOnPage;  // graphs sent to the printed page still open

// --- the checkstacks windows: the same for the one deactivated last (the grid scrolls
// with its own bar: vscroll is its first row shown; no layout size)
extern StatsWindowState CheckStacksWindows;
extern std::int32_t CheckStacksShowZero;      // -1 zero values shown
extern std::int32_t CheckStacksProportional;  // 1 Arial, 0 Courier New
extern std::int32_t CheckStacksFontSize;      // points; below 1 the windows' font size
extern std::int32_t CheckStacksItalic;
extern std::int32_t CheckStacksBold;
extern std::int32_t CheckStacksEditorRow;  // the editor's row, carried to the next window

extern std::int32_t LastAutoPrintRoll;  // session roll count at the last automatic print
extern std::int32_t BankrollSeat;       // seat the bankroll graph follows
extern std::int32_t CheckStacksSeat;    // seat the checkstacks window shows

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetBankrollStatsState();

}  // namespace marlowen
