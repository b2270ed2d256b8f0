#pragma once
// The steps of one roll, in the order RollDice runs them. Each works on the shared
// state; they are separate so that each can be followed, and tested, on its own.
#include <cstdint>
#include <string>

#include "base/money.h"

namespace marlowen::roll {

// What the dice sources gave.
enum class DiceOutcome { kRolled, kStopped, kNoGenerator };

// Step 5: the events-log report of what changed since the last roll.
void WriteChangeReport();
// Step 7: the dice from the first source that applies, and the roll line.
DiceOutcome TakeDice();
// Step 8: the dice to the online peers, bets open again.
void AnnounceOnline();
// Step 9: the total, the dice roll file when recording, the roll history.
void RecordRoll();
// Step 10: animation and the stickperson's call (not in Hyper-Drive).
void ShowThrow();
// Step 11: the roll statistics counters and the Hot Roller way of the roll.
void CountRollStatistics();
// Step 12: the counters of the multi-roll side bets.
void AdvanceSideBetCounters();
// Step 13: pass, miss or new point, with the hand statistics.
void DecideHand();
// Step 14: every bet kind of every seat through SettleBet, box bets to their numbers.
void SettleRoll();
// Step 16: seven-out and new point.
void FinishHand();
// Step 18: the new-hand and new-shooter line.
void WriteShooterLine();

// The end of a Hyper-Drive series: DrawBet for every bet kind and checkstack of seats
// 1..8 in turn, leaving out the calls that would not change the chip-drop log.
void DrawEverySeatsBets();

// The two bet operations the resolution drives, SettleBet and MoveBet unless a test
// watches the calls.
struct SettlementCalls {
    void (*settle)(std::int32_t position, std::int32_t result, std::int32_t kind);
    void (*move)(std::int32_t seat, std::int32_t from, std::int32_t to);
};
extern SettlementCalls g_settlement;

// The roll history byte of the roll just made, with its flag (PointNumber before the
// hand logic moves it).
std::uint8_t HistoryByte();

// A step that failed: records the error and marks the roll, so that the series stops
// and the user is told once at the end of the pass.
void StepFailed(const std::string& description, int number);
// A roll that could not be written to the dice roll file or the roll history: the roll
// is played and counted all the same, and the user is told so.
void RecordingFailed(const std::string& description, int number);
// The first failure of the pass; `roll_kept` true when it was a recording's.
bool TakeStepFailure(std::string& description, bool& roll_kept);
bool TakeStepFailure(std::string& description);

// An amount as the events log writes it: plain decimals, no thousands separators,
// no trailing zeros (1250, 12.5, 0.25).
std::string PlainAmount(Money amount);

// Keeps the two roll files open between rolls; flushes what was written.
void FlushRollFiles();
void CloseRollFiles();

}  // namespace marlowen::roll
