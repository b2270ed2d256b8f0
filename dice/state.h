#pragma once
// State of the roll engine that other subsystems read: the run flags, the point in
// force at the throw, and the table-wide counters of the multi-roll side bets.
#include <cstdint>
#include <string>

namespace marlowen {

extern bool HyperDrive;        // a Hyper-Drive series runs
extern bool AutoRoll;          // Auto-Roll runs (also under Hyper-Drive)
extern bool RollInProgress;    // RollDice is running
extern std::string RollStopReason;

extern std::int32_t RollPoint;          // the point in force when the dice were thrown
extern std::int32_t PreviousRollPoint;
extern std::int32_t LastDecidedPoint;

// Side-bet counters, one value for the whole table.
extern std::int32_t FireMask;
extern std::int32_t FirePoints;
extern std::int32_t HotRollerWays;
extern std::int32_t HotRollerPoints;
extern std::int32_t SmallTallMask;     // bit 2^total of the totals marked since the last seven
extern std::int32_t FourRollsCount;
extern std::int32_t ShooterPoints;
extern std::int32_t RideTheLineWins;
extern std::int32_t RepeaterCount[13];  // hits of total 2..12 since the last seven

}  // namespace marlowen
