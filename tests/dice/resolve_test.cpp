// Roll resolution against the rules by bet kind: for every roll and every state of
// the point, what each of the 107 kinds gets (win, odds win, loss, odds loss, or
// nothing), read off the rules table and compared with the calls the roll makes.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "bets/state.h"
#include "dice/roll_steps.h"
#include "dice_fixture.h"
#include "game/bet_kinds.h"

namespace marlowen::testing {
namespace {

// Runs one roll at a time through the counters, the hand logic and the settlement, and checks
// which result each bet kind is given. Two recording functions take the place of the settlement
// calls, so results land in g_calls and bet moves in g_moves. Resolve() reduces the results to
// seat 1's by kind, and Expected() works out the same code from the rules: 1 or -1 for a win or
// loss, 2 or -2 mostly for the odds. The tests after the sweep load counters and masks by hand
// where a side bet depends on earlier rolls.
struct Call {
    int position, result, kind;
};
std::vector<Call> g_calls;
std::vector<Call> g_moves;  // seat, from, to
void RecordSettle(std::int32_t p, std::int32_t r, std::int32_t k) {
    g_calls.push_back({p, r, k});
}
void RecordMove(std::int32_t s, std::int32_t f, std::int32_t t) {
    g_moves.push_back({s, f, t});
}

void SetRow(PayoffRow& row, int won) {
    row[1] = Money::Units(won);
}

class ResolveTest : public DiceTest {
  protected:
    void SetUp() override {
        DiceTest::SetUp();
        saved_ = roll::g_settlement;
        roll::g_settlement = {&RecordSettle, &RecordMove};
        g_calls.clear();
        g_moves.clear();
        // The default rows of the counted side bets.
        for (int r = 0; r <= 3; ++r) SetRow(FirePayoff[r], -1);
        SetRow(FirePayoff[4], 24);
        SetRow(FirePayoff[5], 249);
        SetRow(FirePayoff[6], 999);
        // Row r takes hot[r - 1], so rows 1 and 2 lose and row 3 is the first to pay. The Hot
        // Roller test relies on this: one complete number loses, two win.
        const int hot[] = {-1, -1, 5, 10, 20, 50, 200};
        for (int r = 1; r <= 7; ++r) SetRow(HotRollerPayoff[r], hot[r - 1]);
    }
    void TearDown() override { roll::g_settlement = saved_; }

    // One roll's hand logic and settlement with the point in force at the throw.
    std::map<int, int> Resolve(int d1, int d2, int roll_point, int previous_point) {
        g_calls.clear();
        g_moves.clear();
        Die1 = d1;
        Die2 = d2;
        DiceTotal = d1 + d2;
        RollPoint = PointNumber = roll_point;
        PreviousRollPoint = previous_point;
        // The counters go first so that the roll being settled counts itself: a 6 that completes
        // All Small has to win on that same roll.
        roll::AdvanceSideBetCounters();
        roll::DecideHand();
        roll::SettleRoll();
        std::map<int, int> results;
        for (const Call& c : g_calls) {
            // Every seat gets its own calls, so without this filter the second seat would look
            // like a double settlement.
            if (c.position != 1) continue;
            EXPECT_EQ(results.count(c.kind), 0u) << "kind " << c.kind << " settled twice";
            results[c.kind] = c.result;
        }
        return results;
    }

  private:
    roll::SettlementCalls saved_{};
};

// What the rules by bet kind say kind k gets; 0 for standing.
int Expected(int k, int d1, int d2, int rp, int pp, int bar, int point_after) {
    // rp is the point at the throw (0 on the come-out), pp the one before it, point_after the
    // point once the roll is done, and bar the craps total on which the don't bets stand.
    const int t = d1 + d2;
    const bool seven = t == 7;
    const auto pair_shows = [&](int a, int b) {
        return (d1 == a && d2 == b) || (d1 == b && d2 == a);
    };
    const auto one_of = [&](std::initializer_list<int> ts) {
        for (int x : ts)
            if (x == t) return true;
        return false;
    };
    const BetFamily family = FamilyOf(k);
    if (family == BetFamily::Lay) {
        int p = NumberOf(k);
        return seven ? 1 : t == p ? -1 : 0;
    }
    if (family == BetFamily::DontComePoint || family == BetFamily::DontComeOdds) {
        int p = NumberOf(k);
        // The size of the result tells the odds from the flat bet: on a 7 Don't Come 6 gets 1 and
        // its odds 2.
        int odds = IsOddsBet(k) ? 2 : 1;
        return seven ? odds : t == p ? -odds : 0;
    }
    if (family == BetFamily::ComePoint || family == BetFamily::ComeOdds) {
        int p = NumberOf(k);
        int odds = IsOddsBet(k) ? 2 : 1;
        return t == p ? odds : seven ? -odds : 0;
    }
    if (family == BetFamily::Place || family == BetFamily::Buy) {
        int p = NumberOf(k);
        return t == p ? 1 : seven ? -1 : 0;
    }
    switch (static_cast<BetKind>(k)) {
        case BetKind::PassLine:
            if (rp == 0) return one_of({7, 11}) ? 1 : one_of({2, 3, 12}) ? -1 : 0;
            return t == rp ? 1 : seven ? -1 : 0;
        case BetKind::PassLineOdds:
            return rp == 0 ? 0 : t == rp ? 2 : seven ? -2 : 0;
        case BetKind::Come:
            // A 7 with no point leaves Come standing, yet 11 and the craps totals decide it in
            // either state. Don't Come below loses on a 7 in both.
            return (seven && rp > 0) || t == 11 ? 1 : one_of({2, 3, 12}) ? -1 : 0;
        case BetKind::DontPass:
            if (rp == 0) {
                // With bar 12 a 2 or 3 wins and a 12 stands; with bar 2 it is the 3 or 12 that
                // wins.
                if (t == 3 || (t == 2 && bar == 12) || (t == 12 && bar == 2)) return 1;
                return one_of({7, 11}) ? -1 : 0;
            }
            return seven ? 1 : t == rp ? -1 : 0;
        case BetKind::DontPassOdds:
            return rp == 0 ? 0 : seven ? 2 : t == rp ? -2 : 0;
        case BetKind::DontCome:
            if (t == 3 || (t == 2 && bar == 12) || (t == 12 && bar == 2)) return 1;
            return one_of({7, 11}) ? -1 : 0;
        case BetKind::Field:
            return 1;
        case BetKind::Big6:
            return t == 6 ? 1 : seven ? -1 : 0;
        case BetKind::Big8:
            return t == 8 ? 1 : seven ? -1 : 0;
        case BetKind::CAndE:
        case BetKind::Horn:
            return one_of({2, 3, 11, 12}) ? 1 : -1;
        case BetKind::Hard4:
        case BetKind::Hard6:
        case BetKind::Hard8:
        case BetKind::Hard10: {
            int p = NumberOf(k);
            return t == p ? (d1 == d2 ? 1 : -1) : seven ? -1 : 0;
        }
        case BetKind::Two:
            return t == 2 ? 1 : -1;
        case BetKind::Three:
            return t == 3 ? 1 : -1;
        case BetKind::Seven:
            return t == 7 ? 1 : -1;
        case BetKind::Eleven:
            return t == 11 ? 1 : -1;
        case BetKind::Twelve:
            return t == 12 ? 1 : -1;
        case BetKind::Craps:
            return one_of({2, 3, 12}) ? 1 : -1;
        case BetKind::Midway:
            return one_of({6, 7, 8}) ? 1 : -1;
        case BetKind::Over7:
            return t >= 8 ? 1 : -1;
        case BetKind::Under7:
            return t <= 6 ? 1 : -1;
        case BetKind::LeftField:
            return t <= 4 ? 1 : -1;
        case BetKind::CenterField:
            return one_of({4, 9, 10}) ? 1 : -1;
        case BetKind::RightField:
            return t >= 10 ? 1 : -1;
        case BetKind::World:
            return one_of({2, 3, 7, 11, 12}) ? 1 : -1;
        case BetKind::AllSmall:
        case BetKind::AllTall:
        case BetKind::MakeAll:
        case BetKind::FourRollsNo7:
            // A win takes more than one roll, and the sweep sets the table up afresh for each
            // roll, so only a 7 decides here.
            return seven ? -1 : 0;
        case BetKind::SevenPoint7:
            // The bet runs over two rolls. A come-out 7 gives 1, and another total that sets no
            // point loses. With a point just set (pp is 0) a 7 gives 2, here a bigger win and not
            // odds, and anything else loses. After that nothing is left to decide.
            if (rp == 0) return seven ? 1 : point_after == 0 ? -1 : 0;
            if (pp == 0) return seven ? 2 : -1;
            return 0;
        case BetKind::Point7:
            if (rp == 0) return point_after == 0 ? -1 : 0;
            if (pp == 0) return seven ? 1 : -1;
            return 0;
        case BetKind::Fire:
            return seven && rp > 0 ? -1 : 0;  // no point made: the losing row
        case BetKind::HotRoller:
            return seven ? -1 : 0;  // no complete number: the losing row
        case BetKind::SharpShooter:
        case BetKind::RideTheLine:
            return seven && rp > 0 ? 1 : 0;
        default:
            break;
    }
    if (family == BetFamily::Hop) {
        // In the order of the BetKind hops, starting at Hop13, since the row is found by
        // subtraction. 1-1, 1-2, 5-6 and 6-6 are absent: they are the only ways to make 2, 3, 11
        // and 12, which have kinds of their own.
        static const int kPairs[17][2] = {{1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 2}, {2, 3},
                                          {2, 4}, {2, 5}, {2, 6}, {3, 3}, {3, 4}, {3, 5},
                                          {3, 6}, {4, 4}, {4, 5}, {4, 6}, {5, 5}};
        const int hop = k - K(BetKind::Hop13);
        return pair_shows(kPairs[hop][0], kPairs[hop][1]) ? 1 : -1;
    }
    if (family == BetFamily::Repeater) return seven ? -1 : 0;
    return 0;
}

TEST_F(ResolveTest, EveryKindOnEveryRollFollowsTheRules) {
    struct PointState {
        int rp, pp;
    };
    // Each point appears once. A previous point of 0 means the point was set by the last roll,
    // which the two-roll seven bets need; an equal one means it has stood longer.
    const PointState states[] = {{0, 0}, {4, 0}, {6, 6}, {9, 0}, {10, 10}, {8, 0}, {5, 5}};
    int checked = 0;
    for (int bar : {2, 12}) {
        BarNumber = bar;
        for (const PointState& st : states) {
            for (int d1 = 1; d1 <= 6; ++d1) {
                for (int d2 = 1; d2 <= 6; ++d2) {
                    // TearDown() comes first so that saved_ picks up the real settlement calls
                    // again and not the recorders.
                    TearDown();
                    SetUp();
                    BarNumber = bar;
                    auto results = Resolve(d1, d2, st.rp, st.pp);
                    for (int k = 1; k <= kBetKinds; ++k) {
                        const int want = Expected(k, d1, d2, st.rp, st.pp, bar, PointNumber);
                        const int got = results.count(k) ? results[k] : 0;
                        ASSERT_EQ(got, want)
                            << BetName[k] << " (kind " << k << ") on " << d1 << "-" << d2
                            << " point " << st.rp << " previous " << st.pp << " bar " << bar;
                        ++checked;
                    }
                }
            }
        }
    }
    EXPECT_EQ(checked, 2 * 7 * 36 * kBetKinds);
}

TEST_F(ResolveTest, SeatsAreSettledInPositionOrderAndBetsWithTheirOdds) {
    Resolve(3, 4, 6, 6);  // seven-out
    std::vector<Call> pass_line;
    for (const Call& c : g_calls) {
        if (c.kind == K(BetKind::PassLine) || c.kind == K(BetKind::PassLineOdds))
            pass_line.push_back(c);
    }
    ASSERT_EQ(pass_line.size(), 16u);
    for (int p = 1; p <= 8; ++p) {
        EXPECT_EQ(pass_line[2 * (p - 1)].position, p);
        EXPECT_EQ(pass_line[2 * (p - 1)].kind, K(BetKind::PassLine));
        EXPECT_EQ(pass_line[2 * (p - 1) + 1].kind, K(BetKind::PassLineOdds));
        EXPECT_EQ(pass_line[2 * (p - 1) + 1].result, -2);
    }
}

TEST_F(ResolveTest, BoxBetsTravelAfterTheNumberIsPaid) {
    Resolve(2, 4, 8, 8);
    // Eight Come moves, then eight Don't Come moves. The recorder reuses Call, so result holds the
    // kind moved from and kind the one moved to.
    ASSERT_EQ(g_moves.size(), 16u);
    for (int s = 1; s <= 8; ++s) {
        EXPECT_EQ(g_moves[s - 1].position, s);
        EXPECT_EQ(g_moves[s - 1].result, K(BetKind::Come));
        EXPECT_EQ(g_moves[s - 1].kind, K(BetKind::Come6));
        EXPECT_EQ(g_moves[8 + s - 1].result, K(BetKind::DontCome));
        EXPECT_EQ(g_moves[8 + s - 1].kind, K(BetKind::DontCome6));
    }
    Resolve(1, 1, 8, 8);
    EXPECT_TRUE(g_moves.empty());
}

TEST_F(ResolveTest, FireCountsDistinctPointsAndPaysAtTheSevenOut) {
    for (int p : {4, 5, 6}) Resolve(p == 4 ? 1 : 2, p - (p == 4 ? 1 : 2), p, 0);
    Resolve(2, 4, 6, 6);  // 6 again: no new point
    // Four points were made but the second 6 adds no bit, so Fire stands at 3 and the shooter's
    // count at 4.
    EXPECT_EQ(FirePoints, 3);
    EXPECT_EQ(FireMask, 1 | 2 | 4);
    EXPECT_EQ(ShooterPoints, 4);
    auto r = Resolve(3, 4, 8, 0);
    EXPECT_EQ(r[K(BetKind::Fire)], -1);
    EXPECT_EQ(FirePoints, 0);
    EXPECT_EQ(FireMask, 0);
    EXPECT_EQ(ShooterPoints, 0);
    for (int p : {4, 5, 6, 8}) Resolve(p == 4 ? 1 : 2, p - (p == 4 ? 1 : 2), p, 0);
    EXPECT_EQ(FirePoints, 4);
    r = Resolve(3, 4, 9, 0);
    EXPECT_EQ(r[K(BetKind::Fire)], 1);  // 24 to 1 by the default row
    EXPECT_EQ(FirePoints, 0);
    // A come-out 7 decides neither Fire nor the shooter's counts.
    RideTheLineWins = 2;
    r = Resolve(3, 4, 0, 0);
    EXPECT_EQ(r.count(K(BetKind::Fire)), 0u);
    EXPECT_EQ(r.count(K(BetKind::SharpShooter)), 0u);
    EXPECT_EQ(RideTheLineWins, 3);
}

TEST_F(ResolveTest, HotRollerWinsWithTwoCompleteNumbers) {
    // Bits 1 and 2 are 1-3 and 2-2, bits 4 and 8 are 1-4 and 2-3; a number is complete with both
    // its bits set.
    HotRollerWays = 3 | 12;  // every way of 4 and of 5
    auto r = Resolve(3, 4, 0, 0);
    EXPECT_EQ(r[K(BetKind::HotRoller)], 1);
    EXPECT_EQ(HotRollerWays, 0);
    HotRollerWays = 3;
    r = Resolve(3, 4, 0, 0);
    EXPECT_EQ(r[K(BetKind::HotRoller)], -1);
    EXPECT_EQ(HotRollerWays, 0);
}

TEST_F(ResolveTest, RepeaterCountsOnlyWhileHeldAndWinsAtItsTarget) {
    Resolve(2, 4, 0, 0);
    EXPECT_EQ(RepeaterCount[6], 0);  // nobody holds Repeater 6
    // Seat 3 holds the bet while the results read are seat 1's: the count belongs to the table,
    // and one holder is enough to keep it running.
    Bets[3][K(BetKind::Repeater6)] = Money::Units(5);
    RepeaterCount[6] = 5;
    auto r = Resolve(1, 5, 8, 8);
    EXPECT_EQ(r[K(BetKind::Repeater6)], 1);
    EXPECT_EQ(RepeaterCount[6], 0);
    RepeaterCount[6] = 3;
    r = Resolve(1, 6, 8, 8);
    EXPECT_EQ(RepeaterCount[6], 0);
    EXPECT_EQ(r[K(BetKind::Repeater6)], -1);
}

TEST_F(ResolveTest, AllSmallAndMakeAllComplete) {
    Bets[2][K(BetKind::MakeAll)] = Money::Units(5);
    // Total n has the bit 1 << n: 2 to 5 make 60, and the 6 adds 64 to give 124.
    SmallTallMask = 4 | 8 | 16 | 32;  // 2..5 rolled
    auto r = Resolve(3, 3, 8, 8);     // the 6 completes the small numbers
    EXPECT_EQ(r[K(BetKind::AllSmall)], 1);
    EXPECT_EQ(r.count(K(BetKind::MakeAll)), 0u);
    EXPECT_EQ(SmallTallMask, 124);             // kept for Make All
    SmallTallMask |= 256 | 512 | 1024 | 2048;  // 8..11
    r = Resolve(6, 6, 8, 8);
    // All Small wins a second time because its bits were kept for Make All.
    EXPECT_EQ(r[K(BetKind::AllSmall)], 1);
    EXPECT_EQ(r[K(BetKind::AllTall)], 1);
    EXPECT_EQ(r[K(BetKind::MakeAll)], 1);
    EXPECT_EQ(SmallTallMask, 0);
}

TEST_F(ResolveTest, FourRollsNoSevenWinsOnTheFourthCountedRoll) {
    Bets[1][K(BetKind::FourRollsNo7)] = Money::Units(5);
    // Resolve() does not reset the counters between calls, so the rolls add up; a 2-2 against
    // point 6 decides nothing by itself.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Resolve(2, 2, 6, 6).count(K(BetKind::FourRollsNo7)), 0u);
    EXPECT_EQ(Resolve(2, 2, 6, 6)[K(BetKind::FourRollsNo7)], 1);
    EXPECT_EQ(FourRollsCount, 0);
}

}  // namespace
}  // namespace marlowen::testing
