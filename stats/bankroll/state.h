#pragma once
// Every seat's bankroll after each of the last rolls, for the bankroll graph.
#include <cstdint>

#include "base/constants.h"
#include "base/money.h"

namespace marlowen {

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

extern std::int32_t LastAutoPrintRoll;    // session roll count at the last automatic print
extern std::int32_t BankrollWindowCount;  // open bankroll graph windows
extern std::int32_t BankrollSeat;         // seat the bankroll graph follows
extern std::int32_t CheckStacksSeat;      // seat the checkstacks window shows

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetBankrollStatsState();

}  // namespace marlowen
