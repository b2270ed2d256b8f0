#pragma once
// The game model's shared state owned by the game subsystem: players and seats,
// bankrolls, bets and their working states, checkstacks, permissions and paths.
// Every subsystem reads and writes these in place; they are declared here once.
// Flags are bool in memory; files and online messages keep their stored -1/0.
#include <cstdint>
#include <string>
#include <vector>

#include "base/constants.h"
#include "base/money.h"

namespace marlowen {

// --- program
extern std::string AppPath;  // program folder with a trailing "/"
extern bool GameChanged;     // something the game file holds has changed

// --- seats and the hand
extern std::string PlayerName[kSeats];  // "" a free seat; seat 0 is "House"
extern std::int32_t PlayerCount;        // seated players
extern std::int32_t CurrentPlayer;      // seat whose bets clicks and keys change
extern std::int32_t Shooter;            // seat holding the dice, 0 none
extern std::int32_t PointNumber;        // 4, 5, 6, 8, 9, 10; 0 while the puck is off

// --- files of a seat
extern std::string SessionsLogPath[kSeats];

// --- bankroll figures of a seat
extern Money Invested[kSeats];  // starting bankroll plus net ATM withdrawals
extern Money BankrollSum[kSeats];
extern Money BankrollAtRoll[kSeats];  // bankroll when the last roll began
extern Money PrevBankroll[kSeats];
extern Money LastAvailableBankroll[kSeats];
extern Money TotalOnTable[kSeats];  // bets plus commissions held up front
// Per scope (Scope(period, seat)).
extern Money BeginBankroll[kScopes];
extern Money Bankroll[kScopes];  // scope = seat (period 0) is the current bankroll
extern Money HighBankroll[kScopes];
extern Money LowBankroll[kScopes];

// --- bankroll settings of a player (index seat - 1)
extern Money BankrollInitAmount[kPlayers];
extern std::int32_t BankrollInitType[kPlayers];  // 0 "Start bankroll with:"
extern bool AllowNegativeBankroll[kPlayers];

// --- bets of a seat (slot 1..107 kinds, 200..299 checkstacks)
extern Money Bets[kSeats][kBetSlots];
extern Money BetsAtRoll[kSeats][kBetSlots];
extern Money PrevBets[kSeats][kBetSlots];
extern Money EstablishedAmount[kSeats][kKindSlots];
extern Money LayVigHeld[kSeats][6];  // by point index - 1
extern Money BuyVigHeld[kSeats][6];
extern Money ComeTravelAmount[kSeats][6];

// --- working states: -1 called OFF, 0 not working, 1 working, 2 called ON
extern std::int32_t WorkOnComeOut[kSeats][kKindSlots];  // seat 0: the house standard
extern std::int32_t BetWorkingState[kSeats][kKindSlots];
extern std::int32_t PrevBetWorkingState[kSeats][kKindSlots];

// --- checkstacks
extern std::string CheckStackName[kSeats][kCheckStacks];
extern std::int32_t RailStackMap[kSeats][5];  // rows 1..4: the slot shown at each rail spot

// --- permissions of a seat
extern bool AllowNewSession[kSeats];
extern bool AllowFileActions[kSeats];
extern bool AllowActForOthers[kSeats];

// --- checks
extern Money CheckValue[6];  // 1..5: the rail denominations; CheckValue[1] is the unit

// --- the hand and the table rules the roll engine reads
extern std::int32_t HandShooter;  // seat whose hand is running; its scopes get the hand's figures
extern std::int32_t PreviousShooter;    // HandShooter of the hand that ended last
extern std::int32_t BarNumber;          // come-out total barred for the don't bets, 2 or 12
extern std::int32_t ShooterBetRule;     // 0 none, 1 a line bet, 2 any bet required to shoot
extern std::int32_t BankrollLimitSeat;  // non-zero while that seat's bankroll broke the limit
extern std::int32_t RngFallback;  // bit 1: "mt19937ar.dll" missing, bit 2: "twistmt.dll" missing
extern std::int32_t SpeedCalibration;  // empty loop passes in 10 ms, measured at start-up

// --- sound
extern std::int32_t VoiceIndex;        // 0 no stickperson voice chosen
extern std::string StickmanSound[21];  // 2..12 totals, 13 pass, 14 miss, 15 barred, 16 hard way
extern std::string RollHistoryPath;    // the roll history, one RollByte with its flag per roll

// --- the dice of the last roll
extern std::int32_t Die1;
extern std::int32_t Die2;
extern std::int32_t DiceTotal;

// --- sounds. The lists hold the count as text in element 0 and the file names from 1.
extern bool SoundOff;                         // all game sounds off
extern std::vector<std::string> CheckSounds;  // ".chp" files found at start-up
extern std::int32_t CheckSoundIndex;          // 0 none, 1..n a file, above n a random one
extern std::vector<std::string> WinSounds;    // ".win" files
extern std::int32_t WinSoundIndex;
extern std::string SoundFilePath;  // the sound being played

extern std::int32_t BankrollPageSeat;  // seat on the configuration's bankroll page, 0 none

// --- settings of the game model, defaults in SetDefaultGame
extern std::int32_t FontSize;               // the windows' basic font size: 9, 11 or 13
extern bool SnapMouse;                      // dialogs pull the pointer onto their default button
extern bool UseCentsSymbol;                 // amounts below a dollar shown with the cents sign
extern Money AtmAmount;                     // the amount the ATM offers first
extern std::int32_t GraphsPerPage;          // bankroll graphs that fit on a printed page
extern std::vector<std::string> VoiceSets;  // element 0 the count as text, 1..n the set names
extern std::int32_t CornerBetOption;  // 0 none, 1 Big 6 and Big 8, 2 Midway, 3 Over 7 and Under 7
extern std::int32_t LayoutVariant;    // 1..6, the centre group the table shows
extern bool PreserveCheckstacks;      // New Session choices: keep the checkstacks
extern bool PreservePrevSessions;     // keep the statistics of earlier sessions
extern bool PreserveSessionsLogs;     // keep each player's sessions log going
extern bool PreserveAutoBets;         // keep the players' scripts
extern bool PreserveDiceRollFile;     // keep the open dice roll file
extern std::int32_t NewRollFileMode;  // 0 rewind and play back, 1 continue as it is
extern bool ClearLogOnNewSession;     // "Clear log when new sessions start"

// --- files and fonts the windows use
extern std::string GameFilePath;   // the current game file, "" untitled
extern std::string HelpFilePath;   // the help the Help buttons open
extern std::string TableFontName;  // the private table font's family, or "Arial"
extern std::int32_t TwipsPerPixelX;
extern std::int32_t TwipsPerPixelY;
extern std::int32_t KeyNavPointBet;
extern std::int32_t KeyNavPointColumn;
extern std::int32_t KeyNavBuyBet;
extern std::vector<std::string> DiceSounds;
extern std::int32_t DiceSoundIndex;  // 0 none
extern bool StartupDone;             // set from the moment the table window is shown

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetGameState();

}  // namespace marlowen
