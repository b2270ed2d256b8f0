#pragma once
// A clean table for the roll engine's tests: every piece of state the roll touches
// back to zero, the program folder where the generator libraries were built.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>

#include "autobet/runtime/state.h"
#include "autoplay/state.h"
#include "base/errors.h"
#include "bets/state.h"
#include "dice/rng.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/events_log.h"
#include "game/model.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "odds/state.h"
#include "online/state.h"
#include "stats/bankroll/state.h"
#include "stats/bets/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"
#include "support/test_support.h"
#include "ui/message.h"

namespace marlowen::testing {

inline std::string ProgramFolder() {
    char buffer[PATH_MAX] = {};
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    std::string path(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    return path.substr(0, path.rfind('/') + 1);
}

// The model as at start-up, with nobody seated, generator #3 (the congruential one,
// from state 1) and the program folder where the generator libraries were built.
inline void ClearTable() {
    AppPath = ProgramFolder();  // first: the defaults' paths lead into it
    ResetGameModel();
    UnloadRngLibraries();
    PlayerName[0] = "House";
    RngKind = 3;
    CongruentialState = 1;
    SetDefaultDiceProbabilities();
    AutoRollDelay = Money();
    ShooterBetRule = 0;  // anyone may shoot, unless a test asks for a line bet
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

// One Hyper-Drive series at throttle 0, `between_rolls` taking the window's turn after
// every roll, stopped by the Auto-Stop after `rolls` rolls; the turn is taken back after.
inline void RunHyperDriveSeries(std::int32_t rolls, std::function<void()> between_rolls) {
    Windows().DoEvents = std::move(between_rolls);
    HyperDriveThrottle = 0;
    AutoStopRolls = Money::Units(rolls);
    LastError.clear();
    Boxes().Expect("Stopped by Auto-Stop.", MsgResultCode::Ok);
    ToggleAutoRoll();
    Windows().DoEvents = nullptr;
    EXPECT_TRUE(LastError.empty()) << LastError;
}

}  // namespace marlowen::testing
