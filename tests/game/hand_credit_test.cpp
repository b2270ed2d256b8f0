// Every roll and every hand the table counts is also the count of the player who shot
// it: players seated through the program's own seating at an empty table, players who
// leave (mid-hand too), go broke or play on into a new session.
#include <random>
#include <string>

#include "base/errors.h"
#include "bets/change.h"
#include "dice/roll.h"
#include "game/bet_kinds.h"
#include "game/reset.h"
#include "support/house_rules.h"
#include "table_fixture.h"

namespace marlowen::testing {
namespace {

// A period's counts: the rolls shot and the hands begun.
struct Tally {
    std::int64_t rolls[kStatPeriods] = {};
    std::int64_t hands[kStatPeriods] = {};
};

Tally Of(int seat) {
    Tally t;
    for (int p = 0; p < kStatPeriods; ++p) {
        t.rolls[p] = RollStats[Scope(p, seat)][0];
        t.hands[p] = HandCount[Scope(p, seat)];
    }
    return t;
}

class HandCredit : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        SetTestHouseRules();
        RngKind = 3;  // the built-in generator, from a fixed state
        CongruentialState = 1;
        NotifyFlags = 0;
        AutoRollDelay = Money();
    }

    // The table's count in every period is the seated players' plus what left the
    // table without a player to hold it (`gone`).
    static void ExpectCredited(const Tally& gone, const std::string& when) {
        const Tally table = Of(0);
        for (int p = 0; p < kStatPeriods; ++p) {
            Tally sum = gone;
            for (int seat = 1; seat <= 8; ++seat) {
                if (PlayerName[seat].empty()) continue;
                sum.rolls[p] += Of(seat).rolls[p];
                sum.hands[p] += Of(seat).hands[p];
            }
            EXPECT_EQ(sum.rolls[p], table.rolls[p]) << when << ", period " << p << ": rolls";
            EXPECT_EQ(sum.hands[p], table.hands[p]) << when << ", period " << p << ": hands";
        }
    }

    static void Join(int seat, const std::string& name, Money buy_in) {
        PlayerName[seat] = name;
        SeatPlayer(seat, buy_in);
    }
};

// Two players sit down at an empty table, one after the other, and the dice roll:
// the first hand is the first player's, who then hands the dice on.
TEST_F(HandCredit, TheFirstHandAtAnEmptyTableIsTheFirstPlayersOwn) {
    Join(2, "Ann", Money::Units(500));
    Join(6, "Bob", Money::Units(500));
    EXPECT_EQ(Shooter, 2);
    EXPECT_EQ(HandShooter, 2);
    // Up to the first roll of the third hand.
    for (int roll = 1; HandCount[Scope(kCurrentSession, 0)] < 3; ++roll) {
        ASSERT_LT(roll, 1000);
        RollDice();
        ExpectCredited({}, "roll " + std::to_string(roll));
    }
    EXPECT_EQ(HandCount[Scope(kCurrentSession, 2)], 2) << "Ann's first hand and her third";
    EXPECT_EQ(HandCount[Scope(kCurrentSession, 6)], 1) << "Bob's hand came second";
}

// Random play: joins, leaves, broke players and new sessions between the rolls.
TEST_F(HandCredit, PlayersRollsAndHandsAddUpToTheTablesInEveryPeriod) {
    std::mt19937 random(20261216);
    auto chance = [&](int percent) {
        return std::uniform_int_distribution<int>(1, 100)(random) <= percent;
    };
    Tally gone;             // the counts of players who left, moved on as the table's are
    bool orphaned = false;  // the hand's shooter left during the hand
    int joined = 0, hands = 0;
    for (int step = 0; step < 1500; ++step) {
        const std::string when = "step " + std::to_string(step);
        const int seat = std::uniform_int_distribution<int>(1, 8)(random);
        if (PlayerName[seat].empty()) {
            if (chance(15)) {
                // A broke-to-be buy-in now and then: the player bets it all away.
                const Money buy_in = chance(30) ? Money::Units(5) : Money::Units(2000);
                Join(seat, "P" + std::to_string(++joined), buy_in);
            }
        } else if (chance(4)) {
            if (seat == HandShooter && RollStats[0][0] > 0) orphaned = true;
            const Tally leaving = Of(seat);
            for (int p = 0; p < kStatPeriods; ++p) {
                gone.rolls[p] += leaving.rolls[p];
                gone.hands[p] += leaving.hands[p];
            }
            RemovePlayer(seat, "test");
        } else if (chance(1)) {
            // Game > New: the periods move on as the table's do.
            const bool keep = chance(50);
            if (keep) {
                if (RollStats[Scope(kCurrentHand, 0)][0] > 0) {
                    gone.rolls[kLastHand] = gone.rolls[kCurrentHand];
                    gone.hands[kLastHand] = gone.hands[kCurrentHand];
                }
                if (RollStats[Scope(kCurrentSession, 0)][0] > 0) {
                    gone.rolls[kLastSession] = gone.rolls[kCurrentSession];
                    gone.hands[kLastSession] = gone.hands[kCurrentSession];
                }
                gone.rolls[kCurrentHand] = gone.hands[kCurrentHand] = 0;
                gone.rolls[kCurrentSession] = gone.hands[kCurrentSession] = 0;
            } else {
                gone = {};
            }
            orphaned = false;
            ResetTable(keep, true, true, 0);
        }
        ExpectCredited(gone, when + ", before the roll");
        if (PlayerCount == 0) continue;
        for (int s = 1; s <= 8; ++s) {
            if (PlayerName[s].empty()) continue;
            PendingAmount = Money::Units(5);
            ChangeBet(s, K(chance(50) ? BetKind::Field : BetKind::PassLine));
        }
        const bool nobodys = HandShooter == 0;
        ASSERT_TRUE(!nobodys || orphaned) << when << ": a roll is about to be nobody's";
        const std::int32_t rolls = RollStats[Scope(kAllSessions, 0)][0];
        RollDice();
        ASSERT_EQ(RollStats[Scope(kAllSessions, 0)][0], rolls + 1) << when << LastError;
        if (nobodys)
            for (int p : {kCurrentHand, kCurrentSession, kAllSessions}) ++gone.rolls[p];
        if (RollStats[Scope(kCurrentHand, 0)][0] == 1) ++hands;
        if (RollStats[Scope(kCurrentHand, 0)][0] == 0) {  // the roll ended the hand
            gone.rolls[kLastHand] = gone.rolls[kCurrentHand];
            gone.hands[kLastHand] = gone.hands[kCurrentHand];
            gone.rolls[kCurrentHand] = gone.hands[kCurrentHand] = 0;
            orphaned = false;
        }
        ExpectCredited(gone, when + ", after the roll");
        if (HasFailure()) return;
    }
    EXPECT_GT(hands, 100) << "the play reached many hands";
}

}  // namespace
}  // namespace marlowen::testing
