// CalcPayoff takes short ways for the bets every roll decides: a loss from the bet's own
// row is the stake, a plain row is one 64-bit product, and only the kinds that can be
// paid from another row look for one. Each short way must leave what the payoff's steps
// taken in full leave. Random rows (plain, zero, negative and too large to multiply in
// 64 bits), stakes, dice, points, side-bet counters, vig held and payoff units, every
// kind and every result: the amounts, the work row and the fault on record compared
// with the steps below, written out one by one.
#include <optional>
#include <random>

#include "base/errors.h"
#include "bets/internal.h"
#include "bets_fixture.h"

namespace marlowen::testing {
namespace {

using bets_detail::MulDiv;

constexpr Money Units(std::int64_t n) {
    return Money::Units(n);
}

// The row a bet is paid from when it is not its own: the Field by its table, the line
// bets by their point, the split bets by the number, the side bets by their progress.
const PayoffRow* RowUsed(int kind, int result) {
    if (kind == K(BetKind::Field)) {
        static constexpr int kCombination[7][7] = {
            {0, 0, 0, 0, 0, 0, 0},      {0, 1, 2, 3, 5, 7, 10},    {0, 2, 4, 6, 8, 11, 13},
            {0, 3, 6, 9, 12, 14, 16},   {0, 5, 8, 12, 15, 17, 18}, {0, 7, 11, 14, 17, 19, 20},
            {0, 10, 13, 16, 18, 20, 21}};
        const bool dice = Die1 >= 1 && Die1 <= 6 && Die2 >= 1 && Die2 <= 6;
        return dice ? &FieldPayoff[kCombination[Die1][Die2]] : nullptr;
    }
    if (result < 1) return nullptr;
    const int p = RollPoint;
    const bool point = p == 4 || p == 5 || p == 6 || p == 8 || p == 9 || p == 10;
    const int t = DiceTotal;
    switch (static_cast<BetKind>(kind)) {
        case BetKind::PassLine:
            return point ? &Payoff[FamilyBet(BetFamily::ComePoint, p)] : nullptr;
        case BetKind::PassLineOdds:
            return point ? &Payoff[FamilyBet(BetFamily::ComeOdds, p)] : nullptr;
        case BetKind::DontPass:
            return point ? &Payoff[FamilyBet(BetFamily::DontComePoint, p)] : nullptr;
        case BetKind::DontPassOdds:
            return point ? &Payoff[FamilyBet(BetFamily::DontComeOdds, p)] : nullptr;
        case BetKind::Midway:
            if (t == 6) return &MidwayPayoff[Die1 == 3 ? 1 : 2];
            if (t == 7) return &MidwayPayoff[3];
            if (t == 8) return &MidwayPayoff[Die1 == 4 ? 5 : 4];
            return nullptr;
        case BetKind::SevenPoint7:
            return result <= 2 ? &SevenPoint7Payoff[result] : nullptr;
        case BetKind::Fire:
            return FirePoints >= 0 && FirePoints <= 6 ? &FirePayoff[FirePoints] : nullptr;
        case BetKind::HotRoller:
            return HotRollerPoints >= 0 && HotRollerPoints <= 6
                       ? &HotRollerPayoff[HotRollerPoints + 1]
                       : nullptr;
        case BetKind::SharpShooter:
            return ShooterPoints >= 0 ? &SharpShooterPayoff[std::min(ShooterPoints, 10) + 1]
                                      : nullptr;
        case BetKind::RideTheLine:
            return RideTheLineWins >= 0 ? &RideTheLinePayoff[std::min(RideTheLineWins, 11) + 1]
                                        : nullptr;
        case BetKind::CAndE:
            return &Payoff[K(t == 11 ? BetKind::Eleven : BetKind::Craps)];
        case BetKind::Horn:
        case BetKind::World: {
            BetKind n = t == 2 ? BetKind::Two : t == 3 ? BetKind::Three : BetKind::Twelve;
            if (t == 11) n = BetKind::Eleven;
            if (t == 7 && kind == K(BetKind::World)) n = BetKind::Seven;
            return &Payoff[K(n)];
        }
        default:
            return nullptr;
    }
}

struct Outcome {
    Money returned, raw, settled, x, odds_flag, y;
    bool fault;
    bool operator==(const Outcome&) const = default;
};
void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "returned " << o.returned.ToDouble() << ", raw " << o.raw.ToDouble() << ", settled "
        << o.settled.ToDouble() << ", work row " << o.x.ToDouble() << " " << o.odds_flag.ToDouble()
        << " " << o.y.ToDouble() << (o.fault ? ", fault on record" : "");
}

// The steps in full: the work row, the amount by the row used, the vig held, the
// flooring; nothing paid and a fault when an amount cannot be figured.
Outcome ByTheSteps(int seat, int kind, int result, Money A) {
    PayoffRow work{};
    work[1] = result >= 1 ? Payoff[kind][1] : Units(-1);
    work[2] = Payoff[kind][2];
    work[3] = result >= 1 ? Payoff[kind][3] : Units(1);
    std::optional<Money> raw;
    if (const PayoffRow* use = RowUsed(kind, result)) {
        const bool figured = MulDiv(A, work[1], work[3]).has_value();
        for (int i = 1; i <= 3; ++i) work[i] = (*use)[i];
        const int n = EqualParts(kind);
        if (n == 0) {
            raw = MulDiv(A, work[1], work[3]);
        } else {
            const auto x = CheckedSub(work[1], work[3] * (n - 1));
            const auto y = CheckedMul(work[3], n);
            raw = x && y ? MulDiv(A, *x, *y) : std::nullopt;
        }
        if (!figured) raw.reset();
    } else {
        raw = MulDiv(A, work[1], work[3]);
        // less the vig held; an amount that leaves the range cannot be figured either
        if (raw && IsLayBet(kind) && (*raw > Money() || ChargeAllLayBets))
            raw = CheckedSub(*raw, LayVigHeld[seat][PointSlot(kind)]);
        if (raw && IsBuyBet(kind) && (*raw > Money() || ChargeAllBuyBets))
            raw = CheckedSub(*raw, BuyVigHeld[seat][PointSlot(kind)]);
    }
    if (!raw) return {Money(), Money(), Money(), work[1], work[2], work[3], true};
    const Money unit = AllowPennyPayoffs ? Money::FromRaw(100) : CheckValue[1];
    Money settled = *raw;
    if (unit > Money() && raw->Raw() % unit.Raw() != 0) {
        // floored: the quotient at four decimals, then its whole part towards minus infinity
        if (const auto q = MulDiv(*raw, Units(1), unit)) {
            std::int64_t whole = q->Raw() / Money::kScale;
            if (q->Raw() % Money::kScale != 0 && q->Raw() < 0) whole -= 1;
            if (const auto s = CheckedMul(unit, whole)) settled = *s;
        }
    }
    return {settled, *raw, settled, work[1], work[2], work[3], false};
}

Outcome ByCalcPayoff(int seat, int kind, int result, Money A) {
    LastError.clear();
    const Money returned = CalcPayoff(seat, kind, result, A);
    return {returned,     RawPayoff,    SettleAmount,      Payoff[0][1],
            Payoff[0][2], Payoff[0][3], !LastError.empty()};
}

template <typename T, std::size_t N>
T Pick(std::mt19937& rng, const T (&from)[N]) {
    return from[rng() % N];
}

TEST_F(BetsTest, PayoffShortWaysLeaveWhatItsStepsLeave) {
    std::mt19937 rng(1215);
    const Money big = Money::FromRaw(std::int64_t{1} << 52);
    const Money xs[] = {Units(1),  Units(7),  Units(-1), Units(2), M(1.5),   Money(),
                        Units(30), Units(-3), big,       -big,     M(0.0001)};
    const Money ys[] = {Units(1), Units(5), Units(6), Units(2), M(0.3), Money(), Units(-2)};
    const Money stakes[] = {Units(5),     Units(10),    Units(12),  M(2.5),
                            M(0.37),      Units(1),     Units(-10), Money(),
                            Money::Max(), Money::Min(), big,        Units(999999)};
    const Money units[] = {Units(1), Units(5), M(0.25), Money(), Units(-1)};
    const int points[] = {0, 4, 5, 6, 8, 9, 10, 7, 3};
    const int counters[] = {-1, 0, 1, 3, 6, 7, 10, 12};
    auto random_row = [&](PayoffRow& row) {
        row[1] = Pick(rng, xs);
        row[2] = rng() % 2 ? Units(-1) : Money();
        row[3] = Pick(rng, ys);
    };
    auto plain_row = [&](PayoffRow& row) {
        row[1] = Units(static_cast<std::int64_t>(rng() % 40) - 1);
        row[2] = Units(-1);
        row[3] = Units(1 + static_cast<std::int64_t>(rng() % 6));
    };
    int faults = 0, floored = 0, paid = 0;
    for (int step = 0; step < 60000; ++step) {
        // New tables now and then: mostly plain, as a house sets them, or rows that are not.
        if (step % 32 == 0) {
            const bool odd_rows = rng() % 4 == 0;
            auto row = [&](PayoffRow& r) { odd_rows ? random_row(r) : plain_row(r); };
            for (int k = 1; k <= kBetKinds; ++k) row(Payoff[k]);
            for (int c = 1; c <= 21; ++c) row(FieldPayoff[c]);
            for (PayoffRow& r : MidwayPayoff) plain_row(r);
            for (PayoffRow& r : FirePayoff) plain_row(r);
        }
        Die1 = 1 + static_cast<int>(rng() % 6);
        Die2 = 1 + static_cast<int>(rng() % 6);
        DiceTotal = Die1 + Die2;
        RollPoint = Pick(rng, points);
        FirePoints = Pick(rng, counters);
        HotRollerPoints = Pick(rng, counters);
        ShooterPoints = Pick(rng, counters);
        RideTheLineWins = Pick(rng, counters);
        AllowPennyPayoffs = rng() % 5 == 0;
        CheckValue[1] = Pick(rng, units);
        ChargeAllLayBets = rng() % 2 == 0;
        ChargeAllBuyBets = rng() % 2 == 0;
        const int seat = static_cast<int>(rng() % 9);
        for (int i = 0; i < 6; ++i) {
            LayVigHeld[seat][i] = Units(static_cast<std::int64_t>(rng() % 3));
            BuyVigHeld[seat][i] = M(0.25 * static_cast<double>(rng() % 3));
        }
        const int kind = 1 + static_cast<int>(rng() % kBetKinds);
        const int result = Pick(rng, {-2, -1, 0, 1, 2, 3});
        const Money A =
            rng() % 3 == 0 ? Pick(rng, stakes) : M(0.25 * static_cast<double>(rng() % 400));
        const Outcome expected = ByTheSteps(seat, kind, result, A);
        ASSERT_EQ(ByCalcPayoff(seat, kind, result, A), expected)
            << BetName[kind] << " result " << result << " stake " << A.ToDouble() << " dice "
            << Die1 << Die2 << " point " << RollPoint << " step " << step;
        faults += expected.fault ? 1 : 0;
        floored += expected.raw != expected.settled ? 1 : 0;
        paid += expected.settled > Money() ? 1 : 0;
    }
    // The cases reach every way out, or their agreement says little.
    EXPECT_GT(faults, 500);
    EXPECT_GT(floored, 500);
    EXPECT_GT(paid, 10000);
}

// A loss of a Lay bet with the vig charged up front, on a stake so large that the stake
// and the vig together leave the range of amounts: nothing is taken, and the fault is on
// record (the sum must not wrap round into a win).
TEST_F(BetsTest, VigThatTakesALossOutOfRangeIsAFaultNotAWin) {
    ChargeAllLayBets = true;
    LayVigHeld[1][0] = Units(1);
    LastError.clear();
    EXPECT_EQ(CalcPayoff(1, K(BetKind::Lay4), -1, Money::Max()), Money());
    EXPECT_EQ(SettleAmount, Money());
    EXPECT_EQ(RawPayoff, Money());
    EXPECT_FALSE(LastError.empty());
}

}  // namespace
}  // namespace marlowen::testing
