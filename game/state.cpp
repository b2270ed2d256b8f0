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

std::int32_t HandShooter = 0;
std::int32_t PreviousShooter = 0;
std::int32_t BarNumber = 12;
std::int32_t ShooterBetRule = 0;
std::int32_t BankrollLimitSeat = 0;
std::int32_t RngFallback = 0;
std::int32_t SpeedCalibration = 0;

std::int32_t VoiceIndex = 0;
std::string StickmanSound[21];
std::string RollHistoryPath;
std::int32_t Die1 = 0;
std::int32_t Die2 = 0;
std::int32_t DiceTotal = 0;

bool SoundOff = false;
std::vector<std::string> CheckSounds{"0"};
std::int32_t CheckSoundIndex = 0;
std::vector<std::string> WinSounds{"0"};
std::int32_t WinSoundIndex = 0;
std::string SoundFilePath;

std::int32_t FontSize = 11;
bool SnapMouse = true;
bool UseCentsSymbol = true;
Money AtmAmount = Money::Units(500);
std::int32_t GraphsPerPage = 1;
std::vector<std::string> VoiceSets = {"0"};
std::int32_t CornerBetOption = 1;
std::int32_t LayoutVariant = 1;
bool PreserveCheckstacks = false;
bool PreservePrevSessions = true;
bool PreserveSessionsLogs = true;
bool PreserveAutoBets = true;
bool PreserveDiceRollFile = true;
std::int32_t NewRollFileMode = 0;
bool ClearLogOnNewSession = false;

std::string GameFilePath;
std::string HelpFilePath;
std::string TableFontName = "Arial";

}  // namespace marlowen
