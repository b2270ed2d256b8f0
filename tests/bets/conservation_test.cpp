// Money conservation over many random bets and outcomes: a seat's bankroll moves only
// by what settlement pays or takes, exactly as the payoff rows say; the money on the
// table is always its bets plus the vig held up front; no bet goes below nothing.
#include <random>
#include <vector>

#include "bets/operations.h"
#include "bets/settle.h"
#include "bets_fixture.h"

namespace marlowen::testing {
namespace {

class Conservation : public BetsTest, public ::testing::WithParamInterface<int> {};

// The dice combination order of the Field table.
int Combination(int d1, int d2) {
    int lo = std::min(d1, d2), hi = std::max(d1, d2), n = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = a; b <= 6; ++b)
            if (a + b < lo + hi || (a + b == lo + hi && a < lo)) ++n;
    return n + 1;
}

// What a bet of whole dollars should settle for, figured independently in doubles.
double Reference(int seat, int kind, int code, double amount) {
    const PayoffRow* row = &Payoff[kind];
    if (kind == K(BetKind::Field)) row = &FieldPayoff[Combination(Die1, Die2)];
    double x = code >= 1 || kind == K(BetKind::Field) ? (*row)[1].ToDouble() : -1;
    double y = code >= 1 || kind == K(BetKind::Field) ? (*row)[3].ToDouble() : 1;
    double raw = amount * x / y;
    if (IsLayBet(kind) && (raw > 0 || ChargeAllLayBets))
        raw -= LayVigHeld[seat][PointSlot(kind)].ToDouble();
    if (IsBuyBet(kind) && (raw > 0 || ChargeAllBuyBets))
        raw -= BuyVigHeld[seat][PointSlot(kind)].ToDouble();
    return std::floor(raw + 1e-9);
}

int PositionOf(int seat) {
    for (int p = 1; p <= 8; ++p)
        if (SettleOrder(p) == seat) return p;
    return 0;
}

void ExpectTableMoneyAddsUp(int seat) {
    Money sum;
    for (int k = 1; k <= kBetKinds; ++k) {
        ASSERT_GE(Bets[seat][k], Money()) << BetName[k];
        ASSERT_FALSE(Bets[seat][k].HasFraction()) << BetName[k];
        sum += Bets[seat][k];
    }
    for (int i = 0; i < 6; ++i) {
        if (ChargeAllBuyBets) sum += BuyVigHeld[seat][i];
        if (ChargeAllLayBets) sum += LayVigHeld[seat][i];
    }
    ASSERT_EQ(TotalOnTable[seat], sum) << "seat " << seat;
}

// Parameter: bit 0 vig on winning bets only, bit 1 Hyper-Drive, bit 2 penny payoffs off
// and vig rounded up; every run uses automatic adjustment in random modes.
TEST_P(Conservation, BankrollsMoveOnlyBySettledAmounts) {
    const int variant = GetParam();
    ChargeAllBuyBets = ChargeAllLayBets = (variant & 1) == 0;
    HyperDrive = (variant & 2) != 0;
    BuyVigRounding = LayVigRounding = (variant & 4) ? 2 : 0;
    NotifyFlags = 0;
    AllowPutBets = true;
    PlayerName[3] = "Cy";
    Bankroll[3] = M(500);
    AllowNegativeBankroll[2] = true;  // seat 3 is never cut by its bankroll
    std::mt19937 rng(20261215u + static_cast<unsigned>(variant));
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    // Lay, Place, Buy, Field, Big 6 and 8, the hard ways.
    std::vector<int> kinds;
    for (int k = 1; k <= kBetKinds; ++k) {
        const BetFamily f = FamilyOf(k);
        if (f == BetFamily::Lay || f == BetFamily::Place || f == BetFamily::Buy ||
            f == BetFamily::Big || f == BetFamily::Hardway || k == K(BetKind::Field))
            kinds.push_back(k);
    }
    Money expected[kSeats];
    for (int s = 1; s <= 3; ++s) expected[s] = Bankroll[s];
    int settled = 0;
    for (int step = 0; step < 4000; ++step) {
        const int seat = pick(1, 3);
        const int kind =
            kinds[static_cast<std::size_t>(pick(0, static_cast<int>(kinds.size()) - 1))];
        AutoAdjustMode[seat] = pick(0, 2);
        PlaceBias[seat] = pick(0, 2);
        LayBias[seat] = pick(0, 2);
        if (pick(0, 2) == 0) {
            PendingAmount = M(pick(-40, 120) + pick(0, 3) * 0.25);
            PlaceBet(seat, kind, 0, 0);
        } else {
            if (Bets[seat][kind].IsZero()) continue;
            Die1 = pick(1, 6);
            Die2 = pick(1, 6);
            DiceTotal = Die1 + Die2;
            BetWorkingState[seat][kind] = pick(0, 4) == 0 ? 0 : 1;
            const int code = kind == K(BetKind::Field) ? 1 : (pick(0, 1) ? 1 : -1);
            WinningBetHandling[seat] = pick(1, 7);
            LosingBetHandling[seat] = pick(1, 7);
            AdjustOperator[seat][4] = AdjustOperator[seat][5] = pick(0, 3);
            AdjustAmount[seat][4] = AdjustAmount[seat][5] = M(pick(0, 200));
            AdjustUnits[seat][4] = AdjustUnits[seat][5] = M(pick(0, 1));
            AdjustAmount[seat][6] = AdjustAmount[seat][7] = M(pick(0, 60));
            BetsAtRoll[seat][kind] = Bets[seat][kind];
            const bool works = BetWorkingState[seat][kind] > 0;
            const double want =
                works ? Reference(seat, kind, code, Bets[seat][kind].ToDouble()) : 0;
            SettleBet(PositionOf(seat), code, kind);
            expected[seat] += M(want);
            if (works && want != 0) ++settled;
        }
        for (int s = 1; s <= 3; ++s) {
            ASSERT_EQ(Bankroll[s], expected[s]) << "step " << step << " seat " << s;
            ExpectTableMoneyAddsUp(s);
            if (HasFatalFailure()) return;
            if (s != 3) {
                ASSERT_LE(TotalOnTable[s] - Bankroll[s], M(0)) << "step " << step;
            }
        }
    }
    EXPECT_GT(settled, 500);
}

INSTANTIATE_TEST_SUITE_P(Settings, Conservation, ::testing::Values(0, 1, 2, 3, 4, 7));

}  // namespace
}  // namespace marlowen::testing
