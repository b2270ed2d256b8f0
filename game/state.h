#pragma once
// The game model's shared state owned by the game subsystem: players and seats,
// bankrolls, bets and their working states, checkstacks, permissions and paths.
// Every subsystem reads and writes these in place; they are declared here once.
// Flags are bool in memory; files and online messages keep their stored -1/0.
#include <cstdint>
#include <string>
#include <vector>

#include "game/constants.h"
#include "game/money.h"

namespace marlowen {

// --- program
extern std::string AppPath;    // program folder with a trailing "/"
extern bool GameChanged;       // something the game file holds has changed

// --- seats and the hand
extern std::string PlayerName[kSeats];  // "" a free seat; seat 0 is "House"
extern std::int32_t PlayerCount;        // seated players
extern std::int32_t CurrentPlayer;      // seat whose bets clicks and keys change
extern std::int32_t Shooter;            // seat holding the dice, 0 none
extern std::int32_t PointNumber;        // 4, 5, 6, 8, 9, 10; 0 while the puck is off

// --- files of a seat
extern std::string SessionsLogPath[kSeats];

// --- bankroll figures of a seat
extern Money Invested[kSeats];               // starting bankroll plus net ATM withdrawals
extern Money BankrollSum[kSeats];
extern Money BankrollAtRoll[kSeats];         // bankroll when the last roll began
extern Money PrevBankroll[kSeats];
extern Money LastAvailableBankroll[kSeats];
extern Money TotalOnTable[kSeats];           // bets plus commissions held up front
// Per scope (9 * period + seat).
extern Money BeginBankroll[kScopes];
extern Money Bankroll[kScopes];              // scope = seat (period 0) is the current bankroll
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
extern Money LayVigHeld[kSeats][6];   // by point index - 1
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


// --- start-up measures and lists (filled once by Main, not held by game files)
extern std::string HelpFilePath;        // AppPath + "marlowen.chm"
extern std::string TableFontName;       // the private font's family, else "Arial"
extern std::int32_t TwipsPerPixelX;
extern std::int32_t TwipsPerPixelY;
extern double TableCos;
extern double TableSin;
extern std::int32_t KeyNavPointBet;
extern std::int32_t KeyNavPointColumn;
extern std::int32_t KeyNavBuyBet;
// Sound lists: element 0 the count as decimal text, 1..n the entries in alphabetical order.
extern std::vector<std::string> VoiceSets;
extern std::vector<std::string> DiceSounds;
extern std::vector<std::string> WinSounds;
extern std::vector<std::string> CheckSounds;
extern std::int32_t VoiceIndex;       // 0 none
extern std::int32_t DiceSoundIndex;
extern std::int32_t WinSoundIndex;
extern std::int32_t CheckSoundIndex;
extern bool StartupDone;              // set from the moment the table window is shown

// --- window settings
extern std::int32_t FontSize;              // the windows' basic font size: 9, 11 or 13
extern std::int32_t TableColor[49];        // the palette; 46 and 47 the two form backgrounds
extern std::int32_t FormBack1TextColor;
extern std::int32_t FormBack2TextColor;
extern std::int32_t NegativeAmountColor;
extern bool SnapMouse;                     // dialogs pull the pointer onto their default button
extern bool SoundOff;

// --- New Session choices: -1 ticked, 0 not
extern std::int32_t PreserveCheckstacks;
extern std::int32_t PreservePrevSessions;
extern std::int32_t PreserveSessionsLogs;
extern std::int32_t PreserveAutoBets;
extern std::int32_t PreserveDiceRollFile;
extern std::int32_t NewRollFileMode;       // 0 rewind and playback, 1 continue as is

// --- buy-in limits of an online table
extern Money MinBuyIn;
extern Money MaxBuyIn;

}  // namespace marlowen
