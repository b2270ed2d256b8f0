/*
 * Holds the single copy of the game model's shared variables. Other code reads and writes them in
 * place, so a plain write is neither checked nor announced. Those defined without a value begin as
 * zero, false or empty. ResetGameState then gives the ones it names their working start, mostly
 * zero; the sound lists, TableFontName, GraphsPerPage and the KeyNav values get something else,
 * which they hold only once it has run.
 */
#include "game/state.h"

#include "base/zero_fill.h"
#include "game/bet_copies.h"

namespace marlowen {

std::string AppPath;
bool GameChanged = false;

std::string PlayerName[kSeats];
std::int32_t PlayerCount;
std::int32_t CurrentPlayer;
std::int32_t Shooter;
std::int32_t PointNumber;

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

std::int32_t HandShooter;
std::int32_t PreviousShooter;
std::int32_t BarNumber;
std::int32_t ShooterBetRule;
std::int32_t BankrollLimitSeat = 0;
std::int32_t RngFallback = 0;
std::int32_t SpeedCalibration = 0;

std::int32_t VoiceIndex = 0;
// SetStickmanSounds fills elements 1 to 18; 0, 19 and 20 stay empty.
std::string StickmanSound[21];
std::string RollHistoryPath;
std::int32_t Die1;
std::int32_t Die2;
std::int32_t DiceTotal;

bool SoundOff;
std::vector<std::string> CheckSounds;
std::int32_t CheckSoundIndex = 0;
std::vector<std::string> WinSounds;
std::int32_t WinSoundIndex = 0;
std::string SoundFilePath;

std::int32_t BankrollPageSeat = 0;

std::int32_t FontSize;
bool SnapMouse;
bool UseCentsSymbol;
Money AtmAmount;
std::int32_t GraphsPerPage;
std::vector<std::string> VoiceSets;
std::int32_t CornerBetOption;
std::int32_t LayoutVariant;
bool PreserveCheckstacks;
bool PreservePrevSessions;
bool PreserveSessionsLogs;
bool PreserveAutoBets;
bool PreserveDiceRollFile;
std::int32_t NewRollFileMode;
bool ClearLogOnNewSession;

std::string GameFilePath;
std::string HelpFilePath;
std::string TableFontName;
// 15 twips per pixel is 96 pixels to the inch (1440 / 15); both values stand unless the screen's
// own figures replace them.
std::int32_t TwipsPerPixelX = 15;
std::int32_t TwipsPerPixelY = 15;
std::int32_t KeyNavPointBet;
std::int32_t KeyNavPointColumn;
std::int32_t KeyNavBuyBet;
std::vector<std::string> DiceSounds;
std::int32_t DiceSoundIndex = 0;
bool StartupDone = false;

// Everything above back to its value at start-up.
void ResetGameState() {
    GameChanged = false;
    ZeroFill(PlayerName);
    ZeroFill(SessionsLogPath);
    ZeroFill(Invested);
    ZeroFill(BankrollSum);
    ZeroFill(BankrollAtRoll);
    ZeroFill(PrevBankroll);
    ZeroFill(LastAvailableBankroll);
    ZeroFill(TotalOnTable);
    ZeroFill(BeginBankroll);
    ZeroFill(Bankroll);
    ZeroFill(HighBankroll);
    ZeroFill(LowBankroll);
    ZeroFill(BankrollInitAmount);
    ZeroFill(BankrollInitType);
    ZeroFill(AllowNegativeBankroll);
    ZeroFill(Bets);
    // Comes after the clearing, so the notice goes out with the zeroed bets already in place.
    NoteAllBetsChanged();
    ZeroFill(BetsAtRoll);
    ZeroFill(PrevBets);
    ZeroFill(EstablishedAmount);
    ZeroFill(LayVigHeld);
    ZeroFill(BuyVigHeld);
    ZeroFill(ComeTravelAmount);
    // Zero is a real state in these three tables: not working, as distinct from -1, called OFF.
    // After the reset no bet carries a player's call.
    ZeroFill(WorkOnComeOut);
    ZeroFill(BetWorkingState);
    ZeroFill(PrevBetWorkingState);
    ZeroFill(CheckStackName);
    ZeroFill(RailStackMap);
    ZeroFill(AllowNewSession);
    ZeroFill(AllowFileActions);
    ZeroFill(AllowActForOthers);
    ZeroFill(CheckValue);
    BankrollLimitSeat = 0;
    RngFallback = 0;
    SpeedCalibration = 0;
    // The index and the paths built from it are cleared together, so no path of the old voice
    // outlives the choice.
    VoiceIndex = 0;
    ZeroFill(StickmanSound);
    ZeroFill(RollHistoryPath);
    // A lone "0" is the empty list: a count in element 0 and no names after it, so size minus one
    // gives 0 entries.
    CheckSounds = {"0"};
    CheckSoundIndex = 0;
    WinSounds = {"0"};
    WinSoundIndex = 0;
    ZeroFill(SoundFilePath);
    BankrollPageSeat = 0;
    // One graph a page is also what PrinterExists leaves when there is no printer.
    GraphsPerPage = 1;
    VoiceSets = {"0"};
    ZeroFill(GameFilePath);
    TableFontName = "Arial";
    KeyNavPointBet = 31;
    KeyNavPointColumn = 1;
    KeyNavBuyBet = 1;
    DiceSounds = {"0"};
    DiceSoundIndex = 0;
}

}  // namespace marlowen
