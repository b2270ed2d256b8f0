#pragma once
// The roll engine's run state and generator choice.
#include <cstdint>
#include <string>

namespace marlowen {

extern std::int32_t RngKind;            // the current generator, 1..8
extern std::int32_t RngFallback;        // bit 1: mt19937ar missing, bit 2: twistmt missing
extern std::int32_t SpeedCalibration;   // passes of a counting loop per 10 ms
extern bool HyperDrive;                 // a Hyper-Drive run is going on
extern bool AutoRoll;                   // an Auto-Roll run is going on
extern std::string HyperDriveStopMessage;  // why the last Hyper-Drive run stopped, "" none
extern std::int32_t RecorderState;      // dice roll file: 0 idle, 1 recording, 2 playback
extern std::string DiceRollFilePath;    // the open dice roll file, "" none

// Makes `kind` the current generator after checking its library; 0 when it could.
std::int32_t SelectRandomGenerator(std::int32_t kind);
// Seeds the current generator (from the clock when PendingAmount is 0 and no prompt).
void SeedRng(std::int32_t prompt);
// Starts or stops Auto-Roll (and a running Hyper-Drive with it).
void ToggleAutoRoll();

}  // namespace marlowen
