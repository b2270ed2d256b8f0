#include "stats/bankroll/state.h"

#include "base/zero_fill.h"

namespace marlowen {

Money BankrollRing[kSeats][kRingSize];
Money BankrollAverageRing[kSeats][kRingSize];
std::int32_t BankrollRingPos = 0;

Money BankrollGraphScale = Money::Units(1);
Money BankrollGraphBaseScale = Money::Units(1);
Money BankrollGraphOrigin = Money::Units(150);
std::int32_t BankrollGraphAdjust = 3;
std::int32_t BankrollGraphThickness = 2;
std::int32_t BankrollGraphStyle = 1;
bool BankrollGraphGridLines = true;
std::int32_t BankrollGraphRefRolls1 = 174;
std::int32_t BankrollGraphRefRolls2 = 349;
std::int32_t BankrollGraphAverageRolls = 120;
bool BankrollGraphShowAverage = true;
std::int32_t BankrollGraphBackColor = 0;
std::int32_t BankrollGraphPlotColor = 0xFF00;
std::int32_t BankrollGraphRefColor1 = 0xFF;
std::int32_t BankrollGraphRefColor2 = 0xFFFF;
std::int32_t BankrollGraphRefColor3 = 0x808000;
std::int32_t BankrollGraphRefColor4 = 0x800080;

std::int32_t LastAutoPrintRoll = 0;
std::int32_t BankrollWindowCount = 0;
std::int32_t BankrollSeat = 0;
std::int32_t CheckStacksSeat = 0;

// Everything above back to its value at start-up.
void ResetBankrollStatsState() {
    ZeroFill(BankrollRing);
    ZeroFill(BankrollAverageRing);
    BankrollRingPos = 0;
    BankrollGraphScale = Money::Units(1);
    BankrollGraphBaseScale = Money::Units(1);
    BankrollGraphOrigin = Money::Units(150);
    BankrollGraphAdjust = 3;
    BankrollGraphThickness = 2;
    BankrollGraphStyle = 1;
    BankrollGraphGridLines = true;
    BankrollGraphRefRolls1 = 174;
    BankrollGraphRefRolls2 = 349;
    BankrollGraphAverageRolls = 120;
    BankrollGraphShowAverage = true;
    BankrollGraphBackColor = 0;
    BankrollGraphPlotColor = 0xFF00;
    BankrollGraphRefColor1 = 0xFF;
    BankrollGraphRefColor2 = 0xFFFF;
    BankrollGraphRefColor3 = 0x808000;
    BankrollGraphRefColor4 = 0x800080;
    LastAutoPrintRoll = 0;
    BankrollWindowCount = 0;
    BankrollSeat = 0;
    CheckStacksSeat = 0;
}

}  // namespace marlowen
