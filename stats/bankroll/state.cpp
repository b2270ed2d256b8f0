#include "stats/bankroll/state.h"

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

}  // namespace marlowen
