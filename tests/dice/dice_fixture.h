#pragma once
// A clean table for the roll engine's tests: every piece of state the roll touches
// back to zero, the program folder where the generator libraries were built.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>

#include "autobet/runtime/state.h"
#include "autoplay/state.h"
#include "bets/state.h"
#include "dice/rng.h"
#include "dice/state.h"
#include "game/events_log.h"
#include "game/state.h"
#include "odds/state.h"
#include "online/state.h"
#include "stats/bankroll/state.h"
#include "stats/bets/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"
#include "support/test_support.h"

namespace marlowen::testing {

inline std::string ProgramFolder() {
    char buffer[PATH_MAX] = {};
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    std::string path(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    return path.substr(0, path.rfind('/') + 1);
}

template <typename T>
void Zero(T& table) {
    std::memset(static_cast<void*>(&table), 0, sizeof table);
}

// Everything a roll reads or writes, as at a new table with nobody seated.
inline void ClearTable() {
    AppPath = ProgramFolder();
    UnloadRngLibraries();
    for (auto& name : PlayerName) name.clear();
    PlayerName[0] = "House";
    PlayerCount = 0;
    Shooter = HandShooter = PreviousShooter = 0;
    PointNumber = RollPoint = PreviousRollPoint = LastDecidedPoint = 0;
    Die1 = Die2 = DiceTotal = 0;
    BarNumber = 12;
    ShooterBetRule = 0;
    BankrollLimitSeat = 0;
    RngFallback = 0;
    RngKind = 3;
    CongruentialState = 1;
    SpeedCalibration = 0;
    ProbabilityActive = false;
    SetDefaultDiceProbabilities();
    AutoRoll = HyperDrive = RollInProgress = false;
    HyperDriveThrottle = 12;
    RollStopReason.clear();
    AutoStopRolls = Money();
    AutoRollDelay = Money();
    ManualRollPending = PopUpRollActive = false;
    RecorderState = kRecorderOff;
    RollHistoryPath.clear();
    EventsLogOn = false;
    OnlineRole = 0;
    Zero(Bets);
    Zero(BetsAtRoll);
    Zero(PrevBets);
    Zero(EstablishedAmount);
    Zero(Bankroll);
    Zero(BankrollAtRoll);
    Zero(PrevBankroll);
    Zero(TotalOnTable);
    Zero(HighBankroll);
    Zero(LowBankroll);
    Zero(BankrollSum);
    Zero(BetWorkingState);
    Zero(PrevBetWorkingState);
    Zero(WorkOnComeOut);
    Zero(RollStats);
    Zero(EventGaps);
    Zero(RollsSinceEvent);
    Zero(HandsByTotal);
    Zero(HandCount);
    Zero(RollsSeen);
    Zero(MostRollsInHand);
    Zero(MostComeOutRollsInHand);
    Zero(MostPassesInHand);
    Zero(MostMissesInHand);
    Zero(BetLostStats);
    Zero(BankrollRing);
    BankrollRingPos = 0;
    HandComeOutRolls = HandPasses = HandMisses = 0;
    FireMask = FirePoints = HotRollerWays = HotRollerPoints = SmallTallMask = 0;
    FourRollsCount = ShooterPoints = RideTheLineWins = 0;
    Zero(RepeaterCount);
    for (bool& a : AutoBetActive) a = false;
    for (bool& a : PrevAutoBetActive) a = false;
    for (int s = 0; s < kSeats; ++s) {
        AutoTakeFullOdds[s] = AutoLayFullOdds[s] = AutoDownPlaceBets[s] = false;
        AutoPassDice[s] = false;
    }
}

// Seats a player with a bankroll.
inline void Seat(int seat, const std::string& name, Money bankroll) {
    PlayerName[seat] = name;
    Bankroll[seat] = Bankroll[Scope(kCurrentSession, seat)] = Bankroll[Scope(kAllSessions, seat)] =
        bankroll;
    HighBankroll[seat] = LowBankroll[seat] = bankroll;
    ++PlayerCount;
    if (Shooter == 0) Shooter = HandShooter = seat;
}

class DiceTest : public ::testing::Test {
  protected:
    void SetUp() override { ClearTable(); }
};

}  // namespace marlowen::testing
