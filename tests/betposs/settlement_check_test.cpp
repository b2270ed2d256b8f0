// The outcome table promises what the next roll does. For a table of bets, on the come-out
// and at a point, every outcome is rolled for real on a fresh copy of the same table: the
// seat's bankroll must move by the net of that outcome's row, and a bet the row counts as
// decided must be decided by the roll.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../dice/dice_fixture.h"
#include "../dice/play_table.h"
#include "betposs/outcomes.h"
#include "dice/roll_steps.h"

namespace marlowen::testing {
namespace {

namespace fs = std::filesystem;
using play::Units;

struct Scenario {
    const char* name;
    std::function<void()> table;  // seats, bets and the rolls before the one checked
};

void Roll(int d1, int d2) {
    ManualRollPending = true;
    ManualDie1 = d1;
    ManualDie2 = d2;
    RollDice();
}

// Every bet kind a player can put up at once, at a small stake the limits allow.
void ManyBets(int seat, bool come_out) {
    auto bet = [seat](BetKind k, double amount) { play::Bet(seat, k, Units(amount)); };
    if (come_out) {
        bet(BetKind::PassLine, 10);
        bet(BetKind::DontPass, 10);
        for (BetKind k :
             {BetKind::AllSmall, BetKind::AllTall, BetKind::MakeAll, BetKind::FourRollsNo7,
              BetKind::SevenPoint7, BetKind::Point7, BetKind::Fire, BetKind::HotRoller,
              BetKind::SharpShooter, BetKind::RideTheLine, BetKind::Repeater6})
            bet(k, 5);
    } else {
        bet(BetKind::PassLineOdds, 20);
        bet(BetKind::DontPassOdds, 30);
        bet(BetKind::Come, 10);
        bet(BetKind::DontCome, 10);
    }
    bet(BetKind::Field, 5);
    bet(BetKind::Place6, 12);
    bet(BetKind::Place5, 6);
    bet(BetKind::Buy10, 20);
    bet(BetKind::Lay4, 40);
    bet(BetKind::Hard6, 5);
    bet(BetKind::Hard10, 1);
    bet(BetKind::Big8, 6);
    bet(BetKind::Seven, 5);
    bet(BetKind::Craps, 1);
    bet(BetKind::Horn, 4);
    bet(BetKind::CAndE, 2);
    bet(BetKind::World, 5);
    bet(BetKind::Midway, 3);
    bet(BetKind::Over7, 2);
    bet(BetKind::Under7, 2);
    bet(BetKind::LeftField, 1);
    bet(BetKind::CenterField, 1);
    bet(BetKind::RightField, 1);
    bet(BetKind::Hop23, 3);
    bet(BetKind::Two, 1);
    bet(BetKind::Eleven, 2);
}

class SettlementCheckTest : public ::testing::TestWithParam<Scenario> {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlowen_betposs_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        roll::CloseRollFiles();
        fs::remove_all(dir_);
    }
    void Fresh() {
        play::HouseTable(ProgramFolder());
        RngKind = 3;
        EventsLogPath = (dir_ / "events.txt").string();
        play::SeatPlayer(1, "Ann", Units(100000));
        play::SeatPlayer(2, "Bob", Units(100000));
        GetParam().table();
    }
    fs::path dir_;
};

TEST_P(SettlementCheckTest, EveryOutcomeNetsWhatTheRollSettles) {
    int decided_somewhere = 0;
    for (int o = 1; o <= kDiceOutcomes; ++o) {
        Fresh();
        const BetPossibilityFigures f = FigureBetPossibilities({1, 2});
        const Money before = Bankroll[1] + Bankroll[2];
        const OutcomeDice d = DiceOfOutcome(o);
        Roll(d.high, d.low);
        const Money moved = Bankroll[1] + Bankroll[2] - before;
        EXPECT_EQ(moved.ToDouble(), f.row[o].Net().ToDouble())
            << GetParam().name << " on " << OutcomeLabel(o) << ": wager "
            << f.row[o].wager.ToDouble() << " win " << f.row[o].win.ToDouble() << " lose "
            << f.row[o].lose.ToDouble();
        if (f.row[o].wager > Money()) ++decided_somewhere;
    }
    EXPECT_GT(decided_somewhere, 0) << "no bet reached the table";
}

const Scenario kScenarios[] = {
    {"ComeOut",
     [] {
         ManyBets(1, true);
         ManyBets(2, true);
     }},
    {"ComeOutBarTwo",
     [] {
         BarNumber = 2;
         ManyBets(1, true);
     }},
    {"PointFour",
     [] {
         ManyBets(1, true);
         Roll(2, 2);
         ManyBets(1, false);
     }},
    {"PointNineAfterTallTotals",
     [] {
         ManyBets(1, true);
         Roll(4, 5);
         for (auto [a, b] :
              {std::pair{4, 4}, {5, 5}, {5, 6}, {2, 2}, {1, 2}, {1, 1}, {2, 3}, {3, 3}})
             Roll(a, b);
         ManyBets(1, false);
     }},
    {"PennyPayoffs",
     [] {
         AllowPennyPayoffs = true;
         ChargeAllBuyBets = ChargeAllLayBets = false;
         ManyBets(1, true);
         Roll(3, 3);
         ManyBets(1, false);
     }},
    {"PointsMadeForTheShooterBets",
     [] {
         ManyBets(1, true);
         for (auto [a, b] : {std::pair{2, 2}, {1, 3}, {2, 3}, {1, 4}, {3, 3}, {2, 4}, {4, 4}})
             Roll(a, b);
         ManyBets(1, false);
     }},
};

INSTANTIATE_TEST_SUITE_P(Tables, SettlementCheckTest, ::testing::ValuesIn(kScenarios),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace marlowen::testing
