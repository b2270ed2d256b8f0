#include "game/state.h"

namespace marlowen {

std::string AppPath;
bool GameChanged = false;

std::string PlayerName[kSeats];
std::int32_t PlayerCount = 0;
std::int32_t CurrentPlayer = 0;
std::int32_t Shooter = 0;
std::int32_t PointNumber = 0;

std::string SessionsLogPath[kSeats];

Money Invested[kSeats];
Money BankrollSum[kSeats];
Money BankrollAtRoll[kSeats];
Money PrevBankroll[kSeats];
Money LastAvailableBankroll[kSeats];
Money TotalOnTable[kSeats];
Money BeginBankroll[kScopes];
Money Bankroll[kScopes];
Money HighBankroll[kScopes];
Money LowBankroll[kScopes];

Money BankrollInitAmount[kPlayers];
std::int32_t BankrollInitType[kPlayers];
bool AllowNegativeBankroll[kPlayers];

Money Bets[kSeats][kBetSlots];
Money BetsAtRoll[kSeats][kBetSlots];
Money PrevBets[kSeats][kBetSlots];
Money EstablishedAmount[kSeats][kKindSlots];
Money LayVigHeld[kSeats][6];
Money BuyVigHeld[kSeats][6];
Money ComeTravelAmount[kSeats][6];

std::int32_t WorkOnComeOut[kSeats][kKindSlots];
std::int32_t BetWorkingState[kSeats][kKindSlots];
std::int32_t PrevBetWorkingState[kSeats][kKindSlots];

std::string CheckStackName[kSeats][kCheckStacks];
std::int32_t RailStackMap[kSeats][5];

bool AllowNewSession[kSeats];
bool AllowFileActions[kSeats];
bool AllowActForOthers[kSeats];

Money CheckValue[6];


std::string HelpFilePath;
std::string TableFontName = "Arial";
std::int32_t TwipsPerPixelX = 15;
std::int32_t TwipsPerPixelY = 15;
double TableCos = 1;
double TableSin = 0;
std::int32_t KeyNavPointBet = 31;
std::int32_t KeyNavPointColumn = 1;
std::int32_t KeyNavBuyBet = 1;
std::vector<std::string> VoiceSets{"0"};
std::vector<std::string> DiceSounds{"0"};
std::vector<std::string> WinSounds{"0"};
std::vector<std::string> CheckSounds{"0"};
std::int32_t VoiceIndex = 0;
std::int32_t DiceSoundIndex = 0;
std::int32_t WinSoundIndex = 0;
std::int32_t CheckSoundIndex = 0;
bool StartupDone = false;

std::int32_t FontSize = 9;
std::int32_t TableColor[49] = {};
std::int32_t FormBack1TextColor = 0;
std::int32_t FormBack2TextColor = 0;
std::int32_t NegativeAmountColor = 0x0000FF;
bool SnapMouse = false;
bool SoundOff = false;

std::int32_t PreserveCheckstacks = 0;
std::int32_t PreservePrevSessions = -1;
std::int32_t PreserveSessionsLogs = -1;
std::int32_t PreserveAutoBets = -1;
std::int32_t PreserveDiceRollFile = -1;
std::int32_t NewRollFileMode = 0;

Money MinBuyIn;
Money MaxBuyIn;

}  // namespace marlowen

namespace marlowen {
// The two form backgrounds start light grey, so a box shown before the defaults are
// set (the start-up error question) can still be read.
[[maybe_unused]] static const bool kFormBackgrounds = (TableColor[46] = TableColor[47] = 0xDDDDDD, true);
}  // namespace marlowen
