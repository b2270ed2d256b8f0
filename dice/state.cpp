/*
 * Holds the storage of the dice engine's shared variables and the one procedure that sets their
 * start-up values. Several of those values are not zero, so they hold only once ResetDiceState has
 * run: before that HyperDriveThrottle is 0, which lies in the Hyper-Drive range, and
 * RollFileNextRoll is 0 although rolls count from 1.
 */
#include "dice/state.h"

#include "base/zero_fill.h"

namespace marlowen {

std::int32_t RollPoint;
std::int32_t PreviousRollPoint;
std::int32_t LastDecidedPoint = 0;
bool DiceShown = false;

bool RollInProgress = false;
std::string RollStopReason;
bool AutoRoll = false;
bool HyperDrive = false;
std::int32_t HyperDriveThrottle;
std::uint32_t AutoRollWaitStart = 0;

std::int32_t RngKind = 0;
bool UserSeed = false;
bool ReseedNewSessions;
std::int32_t LastSeed = 0;
std::int32_t CongruentialState = 0;

bool ManualRollPending = false;
std::int32_t ManualDie1 = 0;
std::int32_t ManualDie2 = 0;
bool PopUpRollActive = false;
std::string PopUpRollFilePath;

std::int32_t RecorderState = 0;
std::string DiceRollFilePath;
std::int32_t RollFileNextRoll;
std::int32_t RollFileLastRoll = 0;
std::int32_t RollFileAnchor = 0;
std::int32_t RollFileTotalRolls = 0;
std::int32_t RollFileTopRoll = 0;
std::int32_t RollFileRollsPerRow;
std::int32_t RollFileVisibleRows;
std::int32_t RollFileAutoScroll;
std::int32_t RollFileScrollLargeChange = 0;

std::int32_t FireMask;
std::int32_t FirePoints = 0;
std::int32_t HotRollerWays;
std::int32_t HotRollerPoints;
std::int32_t SmallTallMask;
std::int32_t FourRollsCount;
std::int32_t ShooterPoints;
std::int32_t RideTheLineWins;
// Indexed by the total itself, so elements 0 and 1 exist only to keep 2..12 in place.
std::int32_t RepeaterCount[13];

bool PrevAutoBetActive[9];

bool RYONWindowOpen = false;
bool DiceWindowOpen = false;
bool DiceRollFilesWindowOpen = false;

std::int32_t DiceAction;
// One colour for each ordered pair of dice: 3 and 5 use element 6 * 2 + 4 = 16.
std::int32_t RYONButtonColor[36];
std::int32_t RYONOptions;
std::int32_t RYONWindowLeft;
std::int32_t RYONWindowTop;
std::int32_t RYONWindowWidth;
std::int32_t RYONWindowHeight;
std::int32_t DiceWindowLeft;
std::int32_t DiceWindowTop;
std::int32_t DiceWindowWidth;
std::int32_t DiceWindowHeight;

// Everything above back to its value at start-up.
void ResetDiceState() {
    LastDecidedPoint = 0;
    DiceShown = false;
    RollInProgress = false;
    ZeroFill(RollStopReason);
    AutoRoll = false;
    HyperDrive = false;
    // 12 is plain Auto-Roll; 0 would select Hyper-Drive.
    HyperDriveThrottle = 12;
    AutoRollWaitStart = 0;
    RngKind = 0;
    UserSeed = false;
    LastSeed = 0;
    CongruentialState = 0;
    ManualRollPending = false;
    ManualDie1 = 0;
    ManualDie2 = 0;
    PopUpRollActive = false;
    // The value of kRecorderOff.
    RecorderState = 0;
    // Rolls are numbered from 1, so this names the first roll while the total below is still 0.
    RollFileNextRoll = 1;
    RollFileLastRoll = 0;
    RollFileAnchor = 0;
    RollFileTotalRolls = 0;
    RollFileTopRoll = 0;
    RollFileVisibleRows = 1;
    RollFileScrollLargeChange = 0;
    FirePoints = 0;
    ZeroFill(RepeaterCount);
    ZeroFill(PrevAutoBetActive);
    RYONWindowOpen = false;
    DiceWindowOpen = false;
    DiceRollFilesWindowOpen = false;
    ZeroFill(RYONButtonColor);
    // Twips, 1440 to the inch: 2 inches wide and 2.5 high.
    RYONWindowWidth = 2880;
    RYONWindowHeight = 3600;
    DiceWindowLeft = 90;
    DiceWindowTop = 810;
    DiceWindowWidth = 2880;
    DiceWindowHeight = 1800;
}

}  // namespace marlowen
