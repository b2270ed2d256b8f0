#pragma once
// A table of its own for each seats test: an empty rail, offline, a program folder in
// a temporary directory (so player names can be tested as file names and the events
// log can be read back), and the settings the seats read at their defaults.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "autobet/runtime/state.h"
#include "autoplay/state.h"
#include "betposs/selection.h"
#include "bets/state.h"
#include "dice/state.h"
#include "game/events_log.h"
#include "game/model.h"
#include "game/seats.h"
#include "game/state.h"
#include "online/state.h"
#include "stats/bankroll/state.h"
#include "stats/bets/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"
#include "support/money.h"
#include "support/test_support.h"
#include "ui/message.h"

namespace marlowen::testing {

class TableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("marlowen_seats_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        ResetGameModel();
        AppPath = dir_.string() + "/";
        EventsLogPath = AppPath + "Events Log.txt";
        RollHistoryPath = AppPath + "current roll history.rol";
        for (int kind = 1; kind <= kBetKinds; ++kind)
            WorkOnComeOut[0][kind] = kind % 3 == 0 ? 0 : 1;
        for (int seat = 1; seat < kSeats; ++seat) ClearSeat(seat);
    }
    void TearDown() override {
        EventsLogOn = false;
        std::filesystem::remove_all(dir_);
    }

    // Seats a player directly, as a game file would, with a bankroll that is also the
    // player's starting amount for a new session.
    void Sit(int seat, const std::string& name, Money bankroll = Money::Units(1000)) {
        PlayerName[seat] = name;
        ++PlayerCount;
        CheckBuyIn(seat, bankroll);
        BankrollInitAmount[seat - 1] = bankroll;
    }

    std::string EventsLogText() const {
        FlushEventsLog();
        return marlowen::testing::ReadFileText(EventsLogPath);
    }

    std::filesystem::path dir_;
};

}  // namespace marlowen::testing
