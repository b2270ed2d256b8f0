// The statistics periods: the end of a hand, and the texts of the statistics windows.
#include "stats/summary/periods.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/numbers.h"
#include "bets/settle.h"
#include "game/bet_kinds.h"
#include "game/model.h"
#include "game/state.h"
#include "stats/bets/hand_kinds.h"
#include "stats/bets/state.h"
#include "stats/rolls/roll_events.h"
#include "stats/rolls/state.h"
#include "stats/summary/scope_tables.h"
#include "stats/summary/state.h"

namespace marlowen {
namespace {

TEST(FormatRounded, Examples) {
    // clang-format off
    struct Case { double value; int decimals; const char* text; };
    const Case cases[] = {
        {999.5, 0, "1,000"}, {0.5, 0, "1"},      {-0.5, 0, "0"},      {-0.6, 0, "-1"},
        {2.5, 2, "2.5"},     {3, 2, "3"},        {0, 2, "0"},         {0.004, 2, "<0.01"},
        {0.004, 3, "0.004"}, {0.0004, 3, "<0.001"}, {-0.004, 2, "0"}, {-0.006, 2, "-0.01"},
        {123.456, 1, "123.5"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(FormatRounded(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

TEST(ConvertNonPrintingCharacters, ReplacesControlCharactersOnly) {
    EXPECT_EQ(ConvertNonPrintingCharacters(""), "");
    EXPECT_EQ(ConvertNonPrintingCharacters("Ann~ 1"), "Ann~ 1");
    EXPECT_EQ(ConvertNonPrintingCharacters("a\tb\r\n\x7F"), std::string("a\0b\0\0\0", 6));
    // Letters beyond ASCII stay whole, byte for byte.
    const std::string names =
        "\xC3\x96"
        "deme Ren\xC3\xA9";
    EXPECT_EQ(ConvertNonPrintingCharacters(names), names);
}

class PeriodsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGameModel();
        PlayerName[0] = "House";
    }
};

TEST_F(PeriodsTest, EndHandMovesTheHandAndRestartsItsBankrollFigures) {
    PlayerName[2] = "Ann";
    RollStats[2][0] = 7;
    RollStats[3][5] = 4;  // an empty seat's roll counts move too
    HandsByTotal[0][6][1] = 2;
    BetWonStats[2][K(BetKind::PassLine)][2] = Money::Units(30);
    BetWonStats[3][K(BetKind::PassLine)][2] = Money::Units(5);  // empty seat: its bet figures stay
    BetWonStats[2][K(BetKind::PassLine)][0] = Money::Units(9);  // slot 0 is not touched
    Bankroll[2] = Money::Units(1100);
    HighBankroll[2] = Money::Units(1200);
    HandPasses = 3;
    EndHandStats();
    EXPECT_EQ(RollStats[Scope(kLastHand, 2)][0], 7);
    EXPECT_EQ(RollStats[2][0], 0);
    EXPECT_EQ(RollStats[Scope(kLastHand, 3)][5], 4);
    EXPECT_EQ(HandsByTotal[Scope(kLastHand, 0)][6][1], 2);
    EXPECT_EQ(BetWonStats[Scope(kLastHand, 2)][K(BetKind::PassLine)][2], Money::Units(30));
    EXPECT_TRUE(BetWonStats[2][K(BetKind::PassLine)][2].IsZero());
    EXPECT_EQ(BetWonStats[3][K(BetKind::PassLine)][2], Money::Units(5));
    EXPECT_EQ(BetWonStats[2][K(BetKind::PassLine)][0], Money::Units(9));
    EXPECT_EQ(HighBankroll[Scope(kLastHand, 2)], Money::Units(1200));
    EXPECT_EQ(HighBankroll[2], Money::Units(1100));
    EXPECT_EQ(Bankroll[Scope(kLastHand, 2)], Money::Units(1100));
    EXPECT_EQ(HandPasses, 0);
    // A second hand replaces the last hand, it does not add to it.
    RollStats[2][0] = 2;
    EndHandStats();
    EXPECT_EQ(RollStats[Scope(kLastHand, 2)][0], 2);
}

// Once a hand end has moved every kind, the next ones move only the kinds decided in
// that hand or the one before; the figures must come out as a move of every kind would
// leave them.
TEST_F(PeriodsTest, EndHandMovesTheKindsDecidedThisHandAndLast) {
    PlayerName[2] = "Ann";
    const int pass = K(BetKind::PassLine), field = K(BetKind::Field);
    const int last = Scope(kLastHand, 2), last_empty = Scope(kLastHand, 3);
    EndHandStats();
    RecordBetDecision(2, pass, Money::Units(10), Money::Units(10));
    RecordBetDecision(3, field, Money::Units(5), Money::Units(-5));  // an empty seat
    EndHandStats();
    EXPECT_EQ(BetWonStats[last][pass][2], Money::Units(10));
    EXPECT_TRUE(BetWonStats[2][pass][2].IsZero());
    EXPECT_EQ(BetLostStats[3][field][2], Money::Units(5));  // an empty seat's figures stay
    // The next hand decides only the Field: the last hand's Pass Line figures go.
    RecordBetDecision(2, field, Money::Units(5), Money::Units(5));
    EndHandStats();
    EXPECT_TRUE(BetWonStats[last][pass][2].IsZero());
    EXPECT_TRUE(BetDecidedStats[last][pass][1].IsZero());
    EXPECT_EQ(BetWonStats[last][field][2], Money::Units(5));
    EXPECT_TRUE(BetWonStats[2][field][2].IsZero());
    // The empty seat takes a player: its figures of the hands it sat out move then.
    PlayerName[3] = "Bob";
    EndHandStats();
    EXPECT_EQ(BetLostStats[last_empty][field][2], Money::Units(5));
    EXPECT_TRUE(BetLostStats[3][field][2].IsZero());
    EXPECT_TRUE(BetWonStats[last][field][2].IsZero());
}

// Every table's bytes, every scope.
std::vector<unsigned char> AllTables() {
    std::vector<unsigned char> bytes;
    for (const ScopeTable& t : ScopeTables()) {
        const auto* p = static_cast<const unsigned char*>(t.whole);
        bytes.insert(bytes.end(), p, p + t.whole_bytes);
    }
    return bytes;
}

// The end of a hand goes a table at a time over the seats whose rows roll over; it must
// leave every table as moving each seat's rows through the table's own copy, zero and
// restart does, whoever is seated (the house named or not).
TEST_F(PeriodsTest, EndHandMovesEveryTableAsSeatBySeat) {
    const std::vector<int> seatings[] = {{}, {0}, {3}, {0, 1, 2, 5, 8}, {2, 4, 6, 7}};
    for (const std::vector<int>& named : seatings) {
        auto start = [&] {
            ResetGameModel();
            for (int seat : named) PlayerName[seat] = "P" + std::to_string(seat);
            int n = 0;
            for (const ScopeTable& t : ScopeTables()) {
                auto* p = static_cast<unsigned char*>(t.whole);
                for (std::size_t i = 0; i < t.whole_bytes; ++i)
                    p[i] = static_cast<unsigned char>(i * 131 + static_cast<std::size_t>(++n));
            }
            ForgetHandKinds();  // figures set anywhere
        };
        start();
        for (const ScopeTable& t : HandEndScopeTables()) {
            if (t.hand_end == HandEnd::kKeep) continue;
            for (int seat = 0; seat < kSeats; ++seat) {
                const bool over = t.hand_end_seats == HandEndSeats::kAll ||
                                  !PlayerName[seat].empty() ||
                                  (seat == 0 && t.hand_end_seats == HandEndSeats::kHouseOrNamed);
                if (!over) continue;
                t.copy(Scope(kCurrentHand, seat), Scope(kLastHand, seat));
                if (t.hand_end == HandEnd::kMove)
                    t.zero(Scope(kCurrentHand, seat));
                else
                    t.restart(Scope(kCurrentHand, seat));
            }
        }
        const std::vector<unsigned char> seat_by_seat = AllTables();
        start();
        EndHandStats();
        EXPECT_TRUE(AllTables() == seat_by_seat) << named.size() << " seated";
    }
}

TEST_F(PeriodsTest, HandCreditText) {
    PlayerName[1] = "Ann";
    PlayerName[2] = "Bob";
    Shooter = HandShooter = 1;
    EXPECT_EQ(HandCreditText(0), "");
    Shooter = 2;
    EXPECT_EQ(HandCreditText(0),
              "The dice were passed during the current hand.\r\rAlthough Bob is presently shooting "
              "the dice, the "
              "current hand is being credited to Ann who started the hand.");
    HandShooter = 0;
    EXPECT_NE(HandCreditText(0).find(
                  "another player who started the hand but is no longer at the table."),
              std::string::npos);
    RollsSeen[Scope(kLastHand, 0)] = 0;
    EXPECT_EQ(HandCreditText(1), "");
    RollsSeen[Scope(kLastHand, 0)] = 5;
    EXPECT_EQ(HandCreditText(1),
              "The last hand was shot by a player who is no longer at the table.");
    EXPECT_EQ(HandCreditText(2), "");
}

TEST_F(PeriodsTest, CountRollEventBoundsAndShooterScopes) {
    HandShooter = 4;
    RollsSinceEvent[90] = 1;
    EXPECT_TRUE(CountRollEvent(90));
    EXPECT_EQ(RollStats[Scope(kAllSessions, 4)][90], 1);
    EXPECT_EQ(EventGaps[90][1], 1);
    EXPECT_FALSE(CountRollEvent(91));
    EXPECT_FALSE(CountRollEvent(-1));
    RollsSinceEvent[7] = 199;
    EXPECT_TRUE(CountRollEvent(7));
    EXPECT_EQ(EventGaps[7][199], 1);
    RollStats[0][3] = 2147483647;
    EXPECT_FALSE(CountRollEvent(3));  // would overflow: nothing changes
    EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][3], 0);
}

}  // namespace
}  // namespace marlowen
