#include "dice/state.h"

namespace marlowen {

std::int32_t RngKind = 5;
std::int32_t RngFallback = 0;
std::int32_t SpeedCalibration = 0;
bool HyperDrive = false;
bool AutoRoll = false;
std::string HyperDriveStopMessage;
std::int32_t RecorderState = 0;
std::string DiceRollFilePath;

}  // namespace marlowen
