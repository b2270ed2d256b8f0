/*
 * Holds the storage behind the bankroll graph, its printing and the checkstacks windows, with one
 * function to reset it. These are plain globals shared by whatever includes state.h, so a value
 * set through one window is what the next reader finds.
 */
#include "stats/bankroll/state.h"

#include "base/zero_fill.h"

namespace marlowen {

Money BankrollRing[kSeats][kRingSize];
Money BankrollAverageRing[kSeats][kRingSize];
std::int32_t BankrollRingPos;

Money BankrollGraphScale;
Money BankrollGraphBaseScale;
Money BankrollGraphOrigin;
std::int32_t BankrollGraphAdjust;
std::int32_t BankrollGraphThickness;
std::int32_t BankrollGraphStyle;
bool BankrollGraphGridLines;
std::int32_t BankrollGraphRefRolls1;
std::int32_t BankrollGraphRefRolls2;
std::int32_t BankrollGraphAverageRolls;
bool BankrollGraphShowAverage;
std::int32_t BankrollGraphBackColor;
std::int32_t BankrollGraphPlotColor;
std::int32_t BankrollGraphRefColor1;
std::int32_t BankrollGraphRefColor2;
std::int32_t BankrollGraphRefColor3;
std::int32_t BankrollGraphRefColor4;

// The start values from here down are written a second time in ResetBankrollStatsState; change
// both together.
std::int32_t BankrollGraphPlotType = 0;
bool BankrollGraphRefLines = false;
bool BankrollGraphAutoPrint = false;
StatsWindowState BankrollWindows;
std::int32_t GraphsOnPage = 0;
StatsWindowState CheckStacksWindows;
std::int32_t CheckStacksShowZero = 0;
std::int32_t CheckStacksProportional = 0;
std::int32_t CheckStacksFontSize = 0;
std::int32_t CheckStacksItalic = 0;
std::int32_t CheckStacksBold = 0;
std::int32_t CheckStacksEditorRow = 0;

std::int32_t LastAutoPrintRoll = 0;
std::int32_t BankrollSeat = 0;
std::int32_t CheckStacksSeat = 0;

// Everything above back to its value at start-up.
void ResetBankrollStatsState() {
    ZeroFill(BankrollRing);
    ZeroFill(BankrollAverageRing);
    BankrollGraphPlotType = 0;
    BankrollGraphRefLines = false;
    BankrollGraphAutoPrint = false;
    // Assigning {} puts each field back to its default, so a field added to StatsWindowState later
    // needs no line here.
    BankrollWindows = {};
    // This resets the count alone; a page still open at the printer is sent by EndGraphDocument.
    GraphsOnPage = 0;
    CheckStacksWindows = {};
    CheckStacksShowZero = CheckStacksProportional = 0;
    CheckStacksFontSize = CheckStacksItalic = CheckStacksBold = CheckStacksEditorRow = 0;
    LastAutoPrintRoll = 0;
    BankrollSeat = 0;
    CheckStacksSeat = 0;
}

}  // namespace marlowen
