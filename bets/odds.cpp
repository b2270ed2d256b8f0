#include "bets/odds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <utility>

#include "autoplay/state.h"
#include "bets/internal.h"
#include "bets/state.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "ui/message.h"

namespace marlowen {

using bets_detail::Commas;
using bets_detail::IsPointNumber;
using bets_detail::kCR;

namespace {

Money Unit() {
    return CheckValue[1];
}

// Rounding down to the chip unit: an exact multiple stays, else the whole part of the
// quotient times the unit.
Money DownToUnit(Money amount) {
    Money unit = Unit();
    if (unit <= Money()) return amount;
    return TruncateToUnit(amount, unit);
}

double RowRatio(const PayoffRow& row) {
    if (row[3].IsZero()) return 0;
    return row[1].ToDouble() / row[3].ToDouble();
}

// `payoff` ÷ `divisor`, taken to four decimals; the table maximum when the bet can never
// pay more than its stake (divisor not above 0), and the largest amount on overflow.
Money PropLimit(double divisor, Money table_max) {
    if (!(divisor > 0)) return table_max;
    auto v = bets_detail::FromDouble(MaxPropBetPayoff.ToDouble() / divisor);
    return v ? *v : Money::Max();
}

// The payoff unit (column 0) that the adjustment of kind k works to: the line bets pay
// as the come bets of their point do.
Money AdjustUnitOf(std::int32_t k) {
    const bool point = IsPointNumber(PointNumber);
    switch (static_cast<BetKind>(k)) {
        case BetKind::PassLine:
            return Payoff[point ? FamilyBet(BetFamily::ComePoint, PointNumber) : K(BetKind::Come)]
                         [0];
        case BetKind::PassLineOdds:
            return Payoff[point ? FamilyBet(BetFamily::ComeOdds, PointNumber) : k][0];
        case BetKind::DontPass:
            return Payoff[point ? FamilyBet(BetFamily::DontComePoint, PointNumber)
                                : K(BetKind::DontCome)][0];
        case BetKind::DontPassOdds:
            return Payoff[point ? FamilyBet(BetFamily::DontComeOdds, PointNumber) : k][0];
        default:
            return Payoff[k][0];
    }
}

// The seat's bias for the bet's family; -1 for kinds without one.
std::int32_t BiasOf(std::int32_t seat, std::int32_t k) {
    if (IsLayBet(k)) return LayBias[seat];
    if (IsPlaceBet(k)) return PlaceBias[seat];
    if (IsOddsBet(k)) return SideOf(k) == BetSide::Do ? DoBias[seat] : DontBias[seat];
    return -1;
}

// The payoff table of a side bet paid by its progress (Fire, Hot Roller, Sharp Shooter,
// Ride The Line), and the rows of it in use; nothing for every other kind.
const PayoffRow* ProgressRows(std::int32_t k) {
    switch (static_cast<BetKind>(k)) {
        case BetKind::Fire:
            return FirePayoff;
        case BetKind::HotRoller:
            return HotRollerPayoff;
        case BetKind::SharpShooter:
            return SharpShooterPayoff;
        case BetKind::RideTheLine:
            return RideTheLinePayoff;
        default:
            return nullptr;
    }
}
std::pair<int, int> ProgressRange(std::int32_t k) {
    switch (static_cast<BetKind>(k)) {
        case BetKind::Fire:
            return {0, 6};
        case BetKind::HotRoller:
            return {1, 7};
        case BetKind::SharpShooter:
            return {1, 11};
        default:
            return {1, 12};
    }
}

bool IsMultiple(Money amount, Money unit) {
    return !unit.IsZero() && amount.Raw() % unit.Raw() == 0;
}

// Whole part (floor) of a ÷ b for a positive b.
std::int64_t FloorQuotient(Money a, Money b) {
    std::int64_t q = a.Raw() / b.Raw();
    if (a.Raw() % b.Raw() != 0 && (a.Raw() < 0) != (b.Raw() < 0)) q -= 1;
    return q;
}

void AppendText(const std::string& text) {
    if (!MsgText.empty()) {
        MsgText += kCR;
        MsgText += kCR;
    }
    MsgText += text;
}

}  // namespace

Money RoundUpToUnit(Money amount, Money unit) {
    if (unit <= Money()) return amount;
    // amount / unit not above 0.5 gives 0
    if (static_cast<__int128>(amount.Raw()) * 2 <= unit.Raw()) return Money();
    return CeilToUnit(amount, unit);
}

void FigureOddsLimit(std::int32_t kind, Money flat_bet, Money numerator, Money denominator) {
    const Money unit = Unit();
    // The line odds take the multiple of the point, the come odds that of their number.
    const std::int32_t p = InFamily(kind, BetFamily::LineOdds) ? PointNumber
                           : IsOddsBet(kind)                   ? NumberOf(kind)
                                                               : 0;
    Money M;
    if (p == 6 || p == 8)
        M = OddsAllowed68;
    else if (p == 5 || p == 9)
        M = OddsAllowed59;
    else if (p == 4 || p == 10)
        M = OddsAllowed410;
    OddsMultiple = M;

    const Money F = flat_bet;
    const Money c = bets_detail::MulMoney(unit, denominator).value_or(Money::Max());
    const Money D = bets_detail::MulMoney(M, F).value_or(Money::Max());
    MaxAllowedAmount = D;
    const Money P = bets_detail::MulDiv(D, numerator, denominator).value_or(Money::Max());
    const Money next_multiple =
        bets_detail::MulMoney(M + Money::Units(1), F).value_or(Money::Max());  // (M + 1) × F

    std::int32_t method = OddsMethod;
    if (method == 0) {
        if (M.HasFraction())
            method = 1;
        else if (M == Money::Units(1))
            method = 4;
        else if (M == Money::Units(3))
            method = 5;
        else
            method = 3;
    }
    switch (method) {
        case 2:
            if (c > Money()) {
                Money m = c * FloorQuotient(D, c);
                if (m + c <= next_multiple && m < D) m += c;
                MaxAllowedAmount = m.IsZero() ? D : m;
            }
            break;
        case 3:
            if (!IsMultiple(P, unit) && c > Money()) {
                MaxAllowedAmount = c * FloorQuotient(D, c) + c;
                Money pushed = bets_detail::MulMoney(M, F + unit).value_or(Money::Max());
                if (pushed <= next_multiple) MaxAllowedAmount = pushed;
            }
            break;
        case 4:
            for (int n = 1; n <= 5; ++n) {
                if (CheckValue[n] <= Money()) continue;
                Money N = Money::Units(FloorQuotient(D, CheckValue[n]));
                Money cand = bets_detail::MulMoney(RoundUpToUnit(N, denominator), CheckValue[n])
                                 .value_or(Money::Max());
                if (cand > MaxAllowedAmount) MaxAllowedAmount = cand;
            }
            break;
        case 5:
            for (int n = 1; n <= 5; ++n) {
                if (CheckValue[n] <= Money()) continue;
                Money N = Money::Units(FloorQuotient(F, CheckValue[n]));
                auto cand = bets_detail::MulMoney(RoundUpToUnit(N, denominator), CheckValue[n]);
                if (cand) cand = bets_detail::MulMoney(*cand, M);
                Money v = cand.value_or(Money::Max());
                if (v > MaxAllowedAmount) MaxAllowedAmount = v;
            }
            break;
        default:
            break;
    }
    Money cap = DownToUnit(MaxOddsBet);
    if (MaxAllowedAmount > cap) MaxAllowedAmount = cap;
    MaxAllowedAmount = DownToUnit(MaxAllowedAmount);
}

namespace {

// The odds kinds in a row of their own (0..13), -1 for the other kinds.
constexpr int kOddsKinds = 14;
constexpr std::array<std::int8_t, kBetKinds + 1> kOddsIndex = [] {
    std::array<std::int8_t, kBetKinds + 1> index{};
    std::int8_t next = 0;
    for (int k = 0; k <= kBetKinds; ++k)
        index[static_cast<std::size_t>(k)] = IsOddsBet(k) ? next++ : static_cast<std::int8_t>(-1);
    return index;
}();
static_assert(std::count_if(kOddsIndex.begin(), kOddsIndex.end(),
                            [](std::int8_t i) { return i >= 0; }) == kOddsKinds);

// How MaxOdds finds the limit of each kind, in one look: the table maximum, a limit of the
// kind's own figured every time, or the odds kind's row (0..13) of kept limits.
constexpr std::int8_t kTableMaximum = -1, kFiguredEveryTime = -2;
constexpr std::array<std::int8_t, kBetKinds + 1> kLimitWay = [] {
    std::array<std::int8_t, kBetKinds + 1> way{};
    for (std::size_t k = 0; k <= kBetKinds; ++k)
        way[k] = !odds_detail::kFiguresOwnLimit[k] ? kTableMaximum
                 : kOddsIndex[k] >= 0              ? kOddsIndex[k]
                                                   : kFiguredEveryTime;
    return way;
}();
static_assert(std::count_if(kLimitWay.begin(), kLimitWay.end(),
                            [](std::int8_t i) { return i >= 0; }) == kOddsKinds,
              "every odds kind figures a limit of its own");

// Everything an odds limit is figured from: the flat bet, the multiple of the point, the
// kind's payoff row, the method, the rail's checks, the odds maximum and the placard
// maximum (the table maximum follows from it and the first check). The limit is kept with them and
// used again only while every one of them is unchanged, so no writer of the rules, the payoffs, the
// checks or the point has to say so. What every kind shares (the checks, the maxima, the method)
// is kept once for all the limits: when it differs from what is in force as a limit is figured,
// every kept limit is forgotten, so a kept limit is asked only its flat bet, multiple and row.
struct OddsTableInputs {
    Money checks[5];
    Money odds_max, placard_max;
    std::int32_t method;
};
struct KnownOddsLimit {
    Money flat, multiple, pays, stake, limit;
    bool known = false;
};
// The limit is the seat's only through its flat bet: the seats share the limits of a kind,
// a few a kind for the flat bets and points of a table as bets are settled and made again.
struct KnownOddsLimits {
    KnownOddsLimit ways[8];
    std::size_t next = 0;
};
KnownOddsLimits known_odds_limits[kOddsKinds];
OddsTableInputs odds_table_inputs{};  // what every known way was figured from
bool odds_limits_kept = true;

// The multiple of the odds on the point of kind `kind` (the line odds ride on the point).
[[gnu::always_inline]] inline Money MultipleOf(std::int32_t kind) {
    const std::int32_t p = InFamily(kind, BetFamily::LineOdds) ? PointNumber : NumberOf(kind);
    if (p == 6 || p == 8) return OddsAllowed68;
    if (p == 5 || p == 9) return OddsAllowed59;
    if (p == 4 || p == 10) return OddsAllowed410;
    return Money();
}

// The inputs every kind shares are those the kept limits were figured from: the checks as one
// block, then the rest.
static_assert(sizeof(Money) == sizeof(std::int64_t) && std::is_trivially_copyable_v<Money>);
[[gnu::always_inline]] inline bool SameTableInputs() {
    const OddsTableInputs& f = odds_table_inputs;
    return std::memcmp(f.checks, &CheckValue[1], sizeof f.checks) == 0 &&
           f.odds_max == MaxOddsBet && f.placard_max == MaxPlacardBet && f.method == OddsMethod;
}

// A kept limit of an odds kind, into MaxAllowedAmount and OddsMultiple as FigureOwnLimit
// leaves them; false when none is kept. Inline in MaxOdds: most calls end here.
[[gnu::always_inline]] inline bool KeptOddsLimit(std::int32_t seat, std::int32_t kind,
                                                 std::int8_t odds_index) {
    if (!odds_limits_kept) return false;
    if (!SameTableInputs()) return false;
    const Money flat = Bets[seat][OddsBaseOf(kind)], multiple = MultipleOf(kind);
    const PayoffRow& row = Payoff[kind];
    for (const KnownOddsLimit& k : known_odds_limits[odds_index].ways) {
        if (k.known && k.flat == flat && k.multiple == multiple && k.pays == row[1] &&
            k.stake == row[3]) {
            // FigureOddsLimit leaves the multiple it used, as it would have.
            OddsMultiple = multiple;
            MaxAllowedAmount = k.limit;
            return true;
        }
    }
    return false;
}

// Where FigureOwnLimit keeps the limit it figures of odds kind `odds_index`: the limits figured
// from other shared inputs are forgotten first.
KnownOddsLimit& WayToKeep(int odds_index) {
    if (!SameTableInputs()) {
        for (KnownOddsLimits& limits : known_odds_limits)
            for (KnownOddsLimit& way : limits.ways) way.known = false;
        std::memcpy(static_cast<void*>(odds_table_inputs.checks), &CheckValue[1],
                    sizeof odds_table_inputs.checks);
        odds_table_inputs.odds_max = MaxOddsBet;
        odds_table_inputs.placard_max = MaxPlacardBet;
        odds_table_inputs.method = OddsMethod;
    }
    KnownOddsLimits& limits = known_odds_limits[odds_index];
    KnownOddsLimit& way = limits.ways[limits.next];
    limits.next = (limits.next + 1) % std::size(limits.ways);
    return way;
}

// The limit of a kind that figures its own, into MaxAllowedAmount; apart from MaxOdds so
// that the kinds stopping at the table maximum pay for none of it. An odds kind's limit is
// kept for KeptOddsLimit.
[[gnu::noinline]] void FigureOwnLimit(std::int32_t seat, std::int32_t kind, Money table_max) {
    const Money* B = Bets[seat];
    const PayoffRow& row = Payoff[kind];
    const std::int8_t odds_index = kOddsIndex[static_cast<std::size_t>(kind)];
    KnownOddsLimit* known = nullptr;
    if (odds_index >= 0 && odds_limits_kept) {
        known = &WayToKeep(odds_index);
        known->flat = B[OddsBaseOf(kind)];
        known->multiple = MultipleOf(kind);
        known->pays = row[1];
        known->stake = row[3];
        known->known = false;
    }
    // The stake for a win of `win` on row k: win × Y ÷ X.
    auto to_stake = [](Money win, const PayoffRow& r) {
        auto v = bets_detail::MulDiv(win, r[3], r[1]);
        return v ? *v : Money::Max();
    };
    auto ratio = [](BetKind k) { return RowRatio(Payoff[K(k)]); };
    const BetKindInfo& info = KindInfo(kind);
    const BetFamily family = info.family;
    if (info.rides_on != BetKind::None && info.side == BetSide::Do) {
        // Odds on the do side: a multiple of the flat bet.
        FigureOddsLimit(kind, B[K(info.rides_on)], row[1], row[3]);
    } else if (info.rides_on != BetKind::None) {
        // Laid odds: the multiple limits the win, the stake follows from it.
        FigureOddsLimit(kind, B[K(info.rides_on)], row[3], row[1]);
        MaxAllowedAmount = to_stake(MaxAllowedAmount, row);
    } else if (family == BetFamily::Lay) {
        MaxAllowedAmount = to_stake(table_max, row);
    } else if (kind == K(BetKind::CAndE)) {
        double r = std::fmax(ratio(BetKind::Craps), ratio(BetKind::Eleven));
        MaxAllowedAmount = PropLimit(r / 2 - 0.5, table_max);
    } else if (kind == K(BetKind::Horn)) {
        double r = std::fmax(std::fmax(ratio(BetKind::Two), ratio(BetKind::Three)),
                             std::fmax(ratio(BetKind::Eleven), ratio(BetKind::Twelve)));
        MaxAllowedAmount = PropLimit(r / 4 - 0.75, table_max);
    } else if (kind == K(BetKind::World)) {
        double r = 0;
        for (BetKind k :
             {BetKind::Two, BetKind::Three, BetKind::Seven, BetKind::Eleven, BetKind::Twelve})
            r = std::fmax(r, ratio(k));
        MaxAllowedAmount = PropLimit(r / 5 - 0.8, table_max);
    } else if (kind == K(BetKind::SevenPoint7)) {
        MaxAllowedAmount = PropLimit(
            std::fmax(RowRatio(SevenPoint7Payoff[1]), RowRatio(SevenPoint7Payoff[2])), table_max);
    } else if (const PayoffRow* rows = ProgressRows(kind)) {
        // The counted side bets: the best stage of their own table, at least even money.
        double r = 1;
        const auto [from, to] = ProgressRange(kind);
        for (int i = from; i <= to; ++i) r = std::fmax(r, RowRatio(rows[i]));
        MaxAllowedAmount = PropLimit(r, table_max);
    } else if ((info.flags & bet_kind_flags::kProp) != 0) {
        MaxAllowedAmount = PropLimit(RowRatio(row), table_max);
    }
    // The table maximum is a multiple of the unit already; only a figured limit needs it.
    if (MaxAllowedAmount != table_max) MaxAllowedAmount = DownToUnit(MaxAllowedAmount);
    if (known) {
        known->limit = MaxAllowedAmount;
        known->known = true;
    }
}

}  // namespace

void KeepOddsLimits(bool on) {
    odds_limits_kept = on;
}

void MaxOdds(std::int32_t seat, std::int32_t kind) {
    // A kept limit replaces the table maximum that would stand first: it is not figured.
    const std::int8_t way = seat >= 0 && seat < kSeats && ValidBetKind(kind)
                                ? kLimitWay[static_cast<std::size_t>(kind)]
                                : kTableMaximum;
    if (way >= 0 && KeptOddsLimit(seat, kind, way)) return;
    const Money table_max = PlacardMaximum();
    MaxAllowedAmount = table_max;
    if (way != kTableMaximum) FigureOwnLimit(seat, kind, table_max);
}

namespace {

// One run of AdjustOddsForPayoff. Up and Down are the changes that take the bet to the
// payable totals just above and just below B + A, in steps of t.
struct Adjustment {
    std::int32_t seat;
    std::int32_t kind;
    Money B, A, E, Min, Max;
    std::int32_t mode;
    Money t, Up, Down;
    bool over = false;  // the total above is beyond the maximum
};

// Step 5: the payable totals around B + A for payoff unit t.
void Bracket(Adjustment& j, Money t) {
    j.t = t;
    const std::int64_t x = FloorQuotient(j.B + j.A, t);
    j.Up = t * (x + 1) - j.B;
    j.Down = t * x - j.B;
}

// Step 6: colour correction, mode 2. The unit grows to the largest check colour that the
// change (or, with no change, the bet) is made of.
void ColourCorrection(Adjustment& j) {
    for (int n = 5; n >= 2; --n) {
        if (CheckValue[n] <= Money() || CheckValue[1] <= Money()) continue;
        auto nt = bets_detail::MulDiv(j.t, CheckValue[n], CheckValue[1]);
        if (!nt || *nt <= Money()) continue;
        const Money a = j.A;
        const bool fits = !a.IsZero()
                              ? (IsMultiple(a, CheckValue[n]) && (a < Money() ? -a : a) >= *nt)
                              : j.B >= *nt;
        if (fits) {
            Bracket(j, *nt);
            return;
        }
    }
}

// With no bias: a contract bet keeps its contract, a change that the new total is a
// multiple of wins, else the nearer total in the direction of the change.
Money ChooseWithoutBias(const Adjustment& j) {
    const Money B = j.B, A = j.A, Up = j.Up, Down = j.Down;
    if (IsDoContract(j.kind) && B + Down < j.E) return Up;
    if (IsDontContract(j.kind) && !j.E.IsZero() && B + Up > j.E) return Down;
    if (!A.IsZero()) {
        if (!Up.IsZero() && IsMultiple(B + Up, A)) return Up;
        if (!Down.IsZero() && IsMultiple(B + Down, A)) return Down;
    }
    if (Down <= Money() && A > Money()) return Up;
    if (Up >= Money() && A < Money()) return Down;
    Money du = Up - A, dd = Down - A;
    if (du < Money()) du = -du;
    if (dd < Money()) dd = -dd;
    return du <= dd ? Up : Down;
}

// Step 7: the choice between Up and Down by the seat's bias for the family: 1 increase,
// 2 decrease, else none.
Money Choose(const Adjustment& j) {
    const std::int32_t bias = BiasOf(j.seat, j.kind);
    if (bias == 1) return j.A < Money() ? j.Down : j.Up;
    if (bias == 2) {
        if (j.A > Money()) return j.Down <= Money() ? j.Up : j.Down;
        if (j.A < Money()) return j.Up.IsZero() ? j.Down : j.Up;
        return j.Down;
    }
    return ChooseWithoutBias(j);
}

enum class Limited { Kept, Retry, Final };

// Step 8: the choice within the minimum and the maximum. Retry: again with minor
// correction; Final: C is the answer and no notice follows.
Limited KeepWithinLimits(Adjustment& j, Money& C) {
    const Money B = j.B;
    j.over = B + j.Up > j.Max;
    const bool under = B + j.Down < j.Min;
    if (j.over && under && j.A >= Money()) {
        if (j.mode == 2) {
            j.mode = 1;
            return Limited::Retry;
        }
        C = j.Max - B;
        if (C < Money()) C = Money();
        if (!HyperDrive) AppendText("Unable to auto-adjust bet for proper odds payoff.");
        return Limited::Final;
    }
    if (j.over && under) {
        C = -B;
        if (!HyperDrive) MsgText.clear();
        return Limited::Final;
    }
    if (under && C == j.Down) C = (j.A > Money() && !j.over) ? j.Up : -B;
    if (B + C > j.Max) C = j.Down;
    if (B + C < j.Min && C != -B) C = j.Up;
    return Limited::Kept;
}

// Step 9: the notices that tell the payable maximum or minimum.
void AdjustmentNotices(const Adjustment& j, Money C) {
    if (MsgText.find("maximum") != std::string::npos || j.over)
        AppendText("The maximum bet for proper odds payoff is: $" + Commas(j.B + C));
    if (MsgText.find("minimum") != std::string::npos || (j.A < Money() && C.IsZero())) {
        if (C == -j.B)
            MsgText.clear();
        else
            AppendText("The minimum bet for proper odds payoff is: $" + Commas(j.B + C));
    }
}

}  // namespace

void AdjustOddsForPayoff(std::int32_t seat, std::int32_t kind) {
    if (seat < 0 || seat >= kSeats || !ValidBetKind(kind)) return;
    Adjustment j{seat,
                 kind,
                 Bets[seat][kind],
                 AppliedAmount,
                 EstablishedAmount[seat][kind],
                 MinAllowedAmount,
                 MaxAllowedAmount,
                 AutoAdjustMode[seat],
                 Money(),
                 Money(),
                 Money()};
    // Step 1. A change that takes the bet down stands.
    if (j.B + j.A <= Money()) return;
    // Step 2. The payoff unit to work to.
    const Money base_t = AdjustUnitOf(kind);
    if (base_t <= Money()) return;
    for (;;) {
        // Step 3. Odds at their maximum get the minor correction only.
        if (IsOddsBet(kind) && j.B + j.A == j.Max) j.mode = 1;
        // Step 4. A total that pays exactly stands.
        if (IsMultiple(j.B + j.A, base_t)) return;
        // Step 5. The payable totals around it.
        Bracket(j, base_t);
        // Step 6. Colour correction.
        if (j.mode == 2) ColourCorrection(j);
        // Step 7. The choice.
        Money C = Choose(j);
        // Step 8. Limits.
        switch (KeepWithinLimits(j, C)) {
            case Limited::Retry:
                continue;
            case Limited::Final:
                AppliedAmount = C;
                return;
            case Limited::Kept:
                break;
        }
        // Step 9. Notices.
        if (!HyperDrive) AdjustmentNotices(j, C);
        AppliedAmount = C;
        return;
    }
}

void ScaleBetLimits() {
    for (int k = 1; k <= kBetKinds; ++k) {
        auto v = CheckedMul(CheckValue[1], Payoff[k][3]);
        Payoff[k][0] = v ? *v : Money::Max();
    }
}

namespace {

// The last unit found for each seat's bet, with what it was found from: the bet, the
// kind's unit multiplier and the rail denominations. Bets stay at one amount roll after
// roll, so the search (five products and up to five divisions) is rarely needed.
struct FoundUnit {
    Money bet;
    Money multiplier;
    Money unit;
    bool known = false;
};
FoundUnit found_units[kSeats][kKindSlots];
Money found_denominations[6];

Money SearchBetUnit(Money bet, std::int32_t kind) {
    Money unit;
    for (int n = 5; n >= 1; --n) {
        auto u = bets_detail::MulMoney(CheckValue[n], Payoff[kind][3]);
        unit = u ? *u : Money::Max();
        if (bet > unit && IsMultiple(bet, unit)) break;
    }
    return unit;
}

// Whether the rail denominations are still those the units were found from.
bool SameDenominations() {
    std::int64_t differ = 0;
    for (int n = 1; n <= 5; ++n) differ |= CheckValue[n].Raw() ^ found_denominations[n].Raw();
    return differ == 0;
}

// The unit searched for afresh (and every unit found before forgotten when the
// denominations changed). Kept out of FindBetUnit so that the common case stays short.
[[gnu::noinline]] Money FindBetUnitAfresh(std::int32_t seat, std::int32_t kind) {
    if (!SameDenominations()) {
        std::copy(CheckValue + 1, CheckValue + 6, found_denominations + 1);
        for (auto& row : found_units)
            for (FoundUnit& f : row) f.known = false;
    }
    const Money bet = Bets[seat][kind];
    FoundUnit& f = found_units[seat][kind];
    if (!f.known || f.bet != bet || f.multiplier != Payoff[kind][3]) {
        f = {bet, Payoff[kind][3], SearchBetUnit(bet, kind), true};
    }
    return f.unit;
}

}  // namespace

void FindBetUnit(std::int32_t seat, std::int32_t kind) {
    if (seat < 0 || seat >= kSeats || kind < 0 || kind >= kKindSlots) return;
    const FoundUnit& f = found_units[seat][kind];
    if (f.known && f.bet == Bets[seat][kind] && f.multiplier == Payoff[kind][3] &&
        SameDenominations()) {
        BetUnit = f.unit;
        return;
    }
    BetUnit = FindBetUnitAfresh(seat, kind);
}

}  // namespace marlowen
