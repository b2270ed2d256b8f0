#pragma once
// State of the dice roll engine: the roll in hand, the run flags of Auto-Roll and
// Hyper-Drive, the generators' settings, the dice sources and the recorder, and the
// table-wide progress of the multi-roll side bets.
#include <cstdint>
#include <string>

#include "base/money.h"
#include "game/events_log.h"

namespace marlowen {

// --- the roll
extern std::int32_t RollPoint;          // the point in force when this roll's dice were thrown
extern std::int32_t PreviousRollPoint;  // RollPoint of the roll before
extern std::int32_t LastDecidedPoint;   // the last point made or missed
extern bool DiceShown;                  // the drawing showed the dice at the shooter's place

// --- the run
extern bool RollInProgress;         // set for the whole RollDice call, a series included
extern std::string RollStopReason;  // why a series stopped; shown when Hyper-Drive stops
extern bool AutoRoll;
extern bool HyperDrive;                  // set together with AutoRoll
extern std::int32_t HyperDriveThrottle;  // 0..11 Hyper-Drive, 12 plain Auto-Roll
extern std::uint32_t AutoRollWaitStart;  // restarted by key and mouse input

// --- generators and seeding
extern std::int32_t RngKind;  // 0 none, 1..8
extern bool UserSeed;
extern bool ReseedNewSessions;
extern std::int32_t LastSeed;
extern std::int32_t CongruentialState;

// --- dice sources
extern bool ManualRollPending;
extern std::int32_t ManualDie1;
extern std::int32_t ManualDie2;
extern bool PopUpRollActive;
extern std::string PopUpRollFilePath;

// --- the dice roll file recorder
enum RecorderStateValue : std::int32_t {
    kRecorderOff = 0,
    kRecorderRecording = 1,
    kRecorderPlayback = 2
};
extern std::int32_t RecorderState;
extern std::string DiceRollFilePath;
extern std::int32_t RollFileNextRoll;  // 1-based: the next roll to play or record
extern std::int32_t RollFileLastRoll;
extern std::int32_t RollFileAnchor;  // the other end of the selection
extern std::int32_t
    RollFileTotalRolls;  // rolls in the open file, as the Dice Roll Files window shows
extern std::int32_t RollFileTopRoll;
extern std::int32_t RollFileRollsPerRow;
extern std::int32_t RollFileVisibleRows;
extern std::int32_t RollFileAutoScroll;  // 0 Off, 1 Top, 2 Mid, 3 Bottom, 4 Bottom right
extern std::int32_t RollFileScrollLargeChange;

// --- multi-roll side bets: one progress for the whole table
extern std::int32_t FireMask;  // points made: 4 1, 5 2, 6 4, 8 8, 9 16, 10 32
extern std::int32_t FirePoints;
extern std::int32_t HotRollerWays;  // 14 bits, one per way of rolling a point number
extern std::int32_t HotRollerPoints;
extern std::int32_t SmallTallMask;  // bit 2^t for totals rolled since the last 7
extern std::int32_t FourRollsCount;
extern std::int32_t ShooterPoints;
extern std::int32_t RideTheLineWins;
extern std::int32_t RepeaterCount[13];  // 2..12

// --- the events-log report
extern bool PrevAutoBetActive[9];  // the script switches after the last roll

// --- windows of the dice engine that the engine asks about
extern bool RYONWindowOpen;
extern bool DiceWindowOpen;
extern bool DiceRollFilesWindowOpen;

// --- dice shown and the manual dice pad
extern std::int32_t DiceAction;           // 0 a normal throw
extern std::int32_t RYONButtonColor[36];  // combination k = 6 * (die1 - 1) + (die2 - 1)
extern std::int32_t RYONOptions;          // 4: the 36 combinations in a box
extern std::int32_t RYONWindowLeft;       // twips
extern std::int32_t RYONWindowTop;        // twips
extern std::int32_t RYONWindowWidth;      // twips, the outer size
extern std::int32_t RYONWindowHeight;
extern std::int32_t DiceWindowLeft;  // the Dice window's outer place and size, twips
extern std::int32_t DiceWindowTop;
extern std::int32_t DiceWindowWidth;
extern std::int32_t DiceWindowHeight;

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetDiceState();

}  // namespace marlowen
