#include "dice/state.h"

namespace marlowen {

bool HyperDrive = false;
bool AutoRoll = false;
bool RollInProgress = false;
std::string RollStopReason;

std::int32_t RollPoint = 0;
std::int32_t PreviousRollPoint = 0;
std::int32_t LastDecidedPoint = 0;

std::int32_t FireMask = 0;
std::int32_t FirePoints = 0;
std::int32_t HotRollerWays = 0;
std::int32_t HotRollerPoints = 0;
std::int32_t SmallTallMask = 0;
std::int32_t FourRollsCount = 0;
std::int32_t ShooterPoints = 0;
std::int32_t RideTheLineWins = 0;
std::int32_t RepeaterCount[13];

}  // namespace marlowen
