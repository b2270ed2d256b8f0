#include "bets/payoff.h"

#include <array>
#include <cassert>
#include <limits>

#include "base/errors.h"
#include "bets/internal.h"
#include "bets/settle.h"
#include "bets/state.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"

namespace marlowen {

using bets_detail::DivHalfEven64;
using bets_detail::IsPointNumber;
using bets_detail::MulDiv;

namespace {

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

// Floor division of 128-bit integers (den > 0).
__int128 FloorDiv(__int128 num, __int128 den) {
    __int128 q = num / den;
    if ((num % den) != 0 && num < 0) q -= 1;
    return q;
}

// num / den (raw ten-thousandths, den > 0) rounded to a multiple of `unit` by the vig's
// rounding: 2 up, 1 down, anything else to the nearest with an exact half going down.
// Nothing when the result leaves the range of Money.
std::optional<Money> RoundVig(__int128 num, __int128 den, Money unit, std::int32_t rounding) {
    __int128 u = unit.Raw();
    if (u <= 0) return std::nullopt;
    __int128 step_den = den * u;
    __int128 result;
    if (num % step_den == 0) {
        result = num / den;
    } else {
        __int128 add = rounding == 2 ? 1000 : rounding == 1 ? 0 : 499;
        result = FloorDiv(num * 1000 + add * step_den, step_den * 1000) * u;
    }
    if (result > kInt64Max || result < kInt64Min) return std::nullopt;
    return Money::FromRaw(static_cast<std::int64_t>(result));
}

bool MulOverflows(__int128 a, __int128 b, __int128* out) {
    return __builtin_mul_overflow(a, b, out);
}

void CopyRow(PayoffRow& to, const PayoffRow& from) {
    to[1] = from[1];
    to[2] = from[2];
    to[3] = from[3];
}

void SetRow(PayoffRow& row, std::int64_t x, std::int64_t y = 1, bool to_form = true) {
    row[1] = Money::Units(x);
    row[2] = to_form ? Money::Units(-1) : Money();
    row[3] = Money::Units(y);
}

// The Field table's combination 1..21 of two dice.
std::int32_t DiceCombination(std::int32_t d1, std::int32_t d2) {
    static constexpr std::int8_t kCombination[7][7] = {
        {0, 0, 0, 0, 0, 0, 0},      {0, 1, 2, 3, 5, 7, 10},    {0, 2, 4, 6, 8, 11, 13},
        {0, 3, 6, 9, 12, 14, 16},   {0, 5, 8, 12, 15, 17, 18}, {0, 7, 11, 14, 17, 19, 20},
        {0, 10, 13, 16, 18, 20, 21}};
    if (d1 < 1 || d1 > 6 || d2 < 1 || d2 > 6) return 0;
    return kCombination[d1][d2];
}

}  // namespace

Money PayoffUnit() {
    return AllowPennyPayoffs ? Money::FromRaw(100) : CheckValue[1];
}

namespace {

// A × X ÷ Y of a row; nothing when Y is 0 or the result leaves the range of amounts.
std::optional<Money> RowAmount(Money A, const PayoffRow& row) {
    return MulDiv(A, row[1], row[3]);
}

// Whether RowAmount(A, row) has a value, without its division when that is plain.
bool Figurable(Money A, const PayoffRow& row) {
    std::int64_t p = 0;
    if (row[3].Raw() > 0 && !__builtin_mul_overflow(A.Raw(), row[1].Raw(), &p)) return true;
    return bets_detail::MulDivWide(A, row[1], row[3]).has_value();
}

// Step 1: the work row (Payoff row 0): the bet's own row for a win, lose-the-stake for
// a loss.
void LoadWorkRow(std::int32_t kind, std::int32_t result) {
    PayoffRow& work = Payoff[0];
    if (result >= 1) {
        CopyRow(work, Payoff[kind]);
    } else {
        work[1] = Money::Units(-1);
        work[2] = Payoff[kind][2];
        work[3] = Money::Units(1);
    }
}

// Step 3: the vig held on a Buy or Lay bet comes off a win, and off a loss too when it
// was charged up front. Nothing when that leaves the range of amounts.
std::optional<Money> LessHeldVig(std::int32_t seat, std::int32_t kind, Money raw) {
    if (IsLayBet(kind)) {
        if (raw > Money() || ChargeAllLayBets)
            return CheckedSub(raw, LayVigHeld[seat][PointSlot(kind)]);
    } else if (IsBuyBet(kind)) {
        if (raw > Money() || ChargeAllBuyBets)
            return CheckedSub(raw, BuyVigHeld[seat][PointSlot(kind)]);
    }
    return raw;
}

// The row of a one-roll bet that splits over several numbers: the number the dice show.
const PayoffRow* SplitRow(std::int32_t kind) {
    switch (static_cast<BetKind>(kind)) {
        case BetKind::CAndE:
            return &Payoff[DiceTotal == 11 ? K(BetKind::Eleven) : K(BetKind::Craps)];
        case BetKind::Horn:
            return &Payoff[DiceTotal == 2    ? K(BetKind::Two)
                           : DiceTotal == 3  ? K(BetKind::Three)
                           : DiceTotal == 11 ? K(BetKind::Eleven)
                                             : K(BetKind::Twelve)];
        case BetKind::World:
            return &Payoff[DiceTotal == 2    ? K(BetKind::Two)
                           : DiceTotal == 3  ? K(BetKind::Three)
                           : DiceTotal == 7  ? K(BetKind::Seven)
                           : DiceTotal == 11 ? K(BetKind::Eleven)
                                             : K(BetKind::Twelve)];
        default:
            return nullptr;
    }
}

// Step 4: a bet paid from another row than its own: the Field by the dice, the line bets
// by their point, the split bets by the number, the side bets by their progress.
// Nothing when the bet's own row stands. Every kind this may answer for is one of
// kPaidByOtherRows below (which CalcPayoff asserts).
const PayoffRow* RowOfTheRoll(std::int32_t kind, std::int32_t result) {
    if (kind == K(BetKind::Field)) {
        std::int32_t c = DiceCombination(Die1, Die2);
        return c >= 1 ? &FieldPayoff[c] : nullptr;
    }
    if (result < 1) return nullptr;
    const bool point = IsPointNumber(RollPoint);
    switch (static_cast<BetKind>(kind)) {
        case BetKind::PassLine:
            return point ? &Payoff[FamilyBet(BetFamily::ComePoint, RollPoint)] : nullptr;
        case BetKind::PassLineOdds:
            return point ? &Payoff[FamilyBet(BetFamily::ComeOdds, RollPoint)] : nullptr;
        case BetKind::DontPass:
            return point ? &Payoff[FamilyBet(BetFamily::DontComePoint, RollPoint)] : nullptr;
        case BetKind::DontPassOdds:
            return point ? &Payoff[FamilyBet(BetFamily::DontComeOdds, RollPoint)] : nullptr;
        case BetKind::Midway:
            if (DiceTotal == 6) return &MidwayPayoff[Die1 == 3 ? 1 : 2];
            if (DiceTotal == 7) return &MidwayPayoff[3];
            if (DiceTotal == 8) return &MidwayPayoff[Die1 == 4 ? 5 : 4];
            return nullptr;
        case BetKind::SevenPoint7:
            return result == 1 || result == 2 ? &SevenPoint7Payoff[result] : nullptr;
        case BetKind::Fire:
            return FirePoints >= 0 && FirePoints <= 6 ? &FirePayoff[FirePoints] : nullptr;
        case BetKind::HotRoller:
            return HotRollerPoints >= 0 && HotRollerPoints <= 6
                       ? &HotRollerPayoff[HotRollerPoints + 1]
                       : nullptr;
        case BetKind::SharpShooter:
            return ShooterPoints >= 0
                       ? &SharpShooterPayoff[ShooterPoints >= 10 ? 11 : ShooterPoints + 1]
                       : nullptr;
        case BetKind::RideTheLine:
            return RideTheLineWins >= 0
                       ? &RideTheLinePayoff[RideTheLineWins >= 11 ? 12 : RideTheLineWins + 1]
                       : nullptr;
        default:
            return SplitRow(kind);
    }
}

// The amount of a bet split into `parts` equal parts, one of which the row pays and the
// rest lose: A/n × X/Y − (n−1)A/n, i.e. A × (X − (n−1)Y) ÷ (nY), held to four decimals.
std::optional<Money> SplitAmount(Money A, const PayoffRow& row, std::int32_t parts) {
    auto xm = CheckedSub(row[1], row[3] * (parts - 1));
    auto yn = CheckedMul(row[3], parts);
    if (!xm || !yn) return std::nullopt;
    return MulDiv(A, *xm, *yn);
}

// Step 5, the part for an amount that is not a whole number of units: floored, the
// quotient held to four decimals first.
[[gnu::noinline]] Money FloorPart(Money raw, Money unit) {
    auto q = MulDiv(raw, Money::Units(1), unit);  // raw ÷ unit at four decimals
    if (!q) return raw;
    std::int64_t whole = q->Raw() / Money::kScale;
    if (q->Raw() % Money::kScale != 0 && q->Raw() < 0) whole -= 1;
    auto s = CheckedMul(unit, whole);
    return s ? *s : raw;
}

// Step 5: floored to the payoff unit.
// `unit`: PayoffUnit(), which a caller may have in hand.
inline Money FloorToPayoffUnit(Money raw, Money unit = PayoffUnit()) {
    if (unit <= Money()) return raw;
    if (raw.Raw() % unit.Raw() == 0) return raw;  // a whole number of units already
    return FloorPart(raw, unit);
}

// A payoff that cannot be figured (a zero stake in a row, or a payoff beyond the range
// of amounts): nothing is paid or taken, and the fault is on record. Kept off the path
// every bet takes, so that path needs no frame for the message.
[[gnu::cold, gnu::noinline]] Money Unfigurable(std::int32_t kind) {
    RecordError("Payoff of " + BetName[kind] + " cannot be figured", kErrOverflow, "CalcPayoff");
    return SettleAmount;
}

// The raw amount on record and the settled amount, floored to the unit (step 5).
inline Money Settled(Money raw) {
    RawPayoff = raw;
    SettleAmount = FloorToPayoffUnit(raw);
    return SettleAmount;
}

// Step 3 of a Buy or Lay bet, and the amount settled.
[[gnu::noinline]] Money LessVigSettled(std::int32_t seat, std::int32_t kind, Money raw) {
    const std::optional<Money> net = LessHeldVig(seat, kind, raw);
    if (!net) return Unfigurable(kind);
    return Settled(*net);
}

// Steps 2 and 3 of a bet paid from its own work row, for the rows whose product
// leaves 64 bits or whose Y is not positive.
[[gnu::noinline]] Money OwnRowWide(std::int32_t seat, std::int32_t kind, Money A) {
    const std::optional<Money> raw = RowAmount(A, Payoff[0]);
    if (!raw) return Unfigurable(kind);
    return LessVigSettled(seat, kind, *raw);
}

// Step 4 when the work row or the row used is not plain (Y not positive, or a product
// that leaves 64 bits), or the bet splits into equal parts. `x`, `y`: the work row's X
// and Y, which Payoff row 0 no longer holds.
[[gnu::noinline]] Money OtherRowWide(std::int32_t kind, Money A, Money x, Money y) {
    PayoffRow work{};
    work[1] = x;
    work[3] = y;
    const bool figured = Figurable(A, work);
    const std::int32_t parts = EqualParts(kind);
    const std::optional<Money> paid =
        parts == 0 ? RowAmount(A, Payoff[0]) : SplitAmount(A, Payoff[0], parts);
    if (!figured || !paid) return Unfigurable(kind);
    return Settled(*paid);
}

// Whether the 64-bit product A × X has room and Y is positive: then A × X ÷ Y is plain.
inline bool Plain64(Money A, Money x, Money y, std::int64_t* product) {
    return y.Raw() > 0 && !__builtin_mul_overflow(A.Raw(), x.Raw(), product);
}

// Step 4: a bet paid from another row than its own; the amount by the work row (steps 2
// and 3) only has to be one that can be figured.
Money OtherRow(std::int32_t kind, std::int32_t result, Money A, const PayoffRow& use) {
    LoadWorkRow(kind, result);
    PayoffRow& work = Payoff[0];
    const Money x = work[1], y = work[3];
    CopyRow(work, use);
    std::int64_t p = 0;
    if (EqualParts(kind) == 0 && Plain64(A, x, y, &p) && Plain64(A, work[1], work[3], &p))
        return Settled(Money::FromRaw(DivHalfEven64(p, work[3].Raw())));
    return OtherRowWide(kind, A, x, y);
}

// The kinds that may be paid from another row than their own (RowOfTheRoll).
constexpr std::array<bool, kBetKinds + 1> KindsPaidByOtherRows() {
    std::array<bool, kBetKinds + 1> other{};
    for (BetKind k : {BetKind::Field, BetKind::PassLine, BetKind::PassLineOdds, BetKind::DontPass,
                      BetKind::DontPassOdds, BetKind::Midway, BetKind::SevenPoint7, BetKind::Fire,
                      BetKind::HotRoller, BetKind::SharpShooter, BetKind::RideTheLine,
                      BetKind::CAndE, BetKind::Horn, BetKind::World})
        other[static_cast<std::size_t>(K(k))] = true;
    return other;
}
constexpr std::array<bool, kBetKinds + 1> kPaidByOtherRows = KindsPaidByOtherRows();

}  // namespace

// Every bet decided on every roll comes here, most from their own row: that path is kept
// to a few loads, one product and the flooring, with the rest in the functions above.
Money CalcPayoff(std::int32_t seat, std::int32_t kind, std::int32_t result, Money amount) {
    RawPayoff = Money();
    SettleAmount = Money();
    if (!ValidBetKind(kind) || seat < 0 || seat >= kSeats) return SettleAmount;
    const Money A = amount;
    if (kPaidByOtherRows[static_cast<std::size_t>(kind)]) {
        if (const PayoffRow* use = RowOfTheRoll(kind, result))
            return OtherRow(kind, result, A, *use);
    }
    assert(RowOfTheRoll(kind, result) == nullptr);  // a kind missing from kPaidByOtherRows
    // Step 1. The work row.
    LoadWorkRow(kind, result);
    const PayoffRow& work = Payoff[0];
    // Step 2. The raw amount: a loss (−1 to 1) is the stake itself, exactly.
    Money raw;
    if (result < 1) {
        if (A == Money::Min()) return Unfigurable(kind);
        raw = -A;
    } else {
        std::int64_t p = 0;
        if (work[3].Raw() <= 0 || __builtin_mul_overflow(A.Raw(), work[1].Raw(), &p))
            return OwnRowWide(seat, kind, A);
        raw = Money::FromRaw(DivHalfEven64(p, work[3].Raw()));
    }
    // Step 3. The vig held.
    const BetFamily family = FamilyOf(kind);
    if (family == BetFamily::Lay || family == BetFamily::Buy)
        return LessVigSettled(seat, kind, raw);
    return Settled(raw);
}

namespace {

// The ways of a plan besides CalcPayoff's own.
enum PlannedWay : std::uint8_t { kAsCalcPayoff = 0, kOwnRowLoss, kOwnRowWin, kOtherRowWin };

// Step 5 with the plan's unit, as Settled leaves it.
inline Money SettledIn(Money raw, Money unit) {
    RawPayoff = raw;
    SettleAmount = FloorToPayoffUnit(raw, unit);
    return SettleAmount;
}

// What a planned payoff left, against CalcPayoff's own way (the test builds, for every
// payoff made by a plan).
[[maybe_unused]] bool SameAsCalcPayoff(std::int32_t seat, const PayoffPlan& plan, Money amount) {
    const Money raw = RawPayoff, settled = SettleAmount;
    const PayoffRow work = {Payoff[0][0], Payoff[0][1], Payoff[0][2], Payoff[0][3]};
    CalcPayoff(seat, plan.kind, plan.result, amount);
    return RawPayoff == raw && SettleAmount == settled && Payoff[0][1] == work[1] &&
           Payoff[0][2] == work[2] && Payoff[0][3] == work[3];
}

}  // namespace

void PlanPayoff(PayoffPlan& plan, std::int32_t kind, std::int32_t result) {
    plan = {};
    plan.kind = kind;
    plan.result = result;
    plan.unit = PayoffUnit();
    if (!ValidBetKind(kind)) return;
    const PayoffRow& own = Payoff[kind];
    const auto take = [&plan](const PayoffRow& row, std::uint8_t way) {
        plan.row[0] = row[1];
        plan.row[1] = row[2];
        plan.row[2] = row[3];
        plan.x = row[1];
        plan.y = row[3];
        plan.way = way;
        if (plan.y > Money() && plan.x.Raw() % plan.y.Raw() == 0)
            plan.times = plan.x.Raw() / plan.y.Raw();
    };
    if (kPaidByOtherRows[static_cast<std::size_t>(kind)]) {
        if (const PayoffRow* use = RowOfTheRoll(kind, result)) {
            // OtherRow's plain case: no equal parts, both rows' Y above zero.
            const Money x = result >= 1 ? own[1] : Money::Units(-1);
            const Money y = result >= 1 ? own[3] : Money::Units(1);
            if (EqualParts(kind) != 0 || y <= Money() || (*use)[3] <= Money()) return;
            take(*use, kOtherRowWin);
            plan.check = x;
            return;
        }
    }
    const BetFamily family = FamilyOf(kind);
    if (family == BetFamily::Lay || family == BetFamily::Buy) return;
    if (result < 1) {
        plan.way = kOwnRowLoss;
        plan.row[0] = Money::Units(-1);
        plan.row[1] = own[2];
        plan.row[2] = Money::Units(1);
        return;
    }
    if (own[3] <= Money()) return;
    take(own, kOwnRowWin);
    return;
}

Money PayoffAsPlanned(std::int32_t seat, const PayoffPlan& plan, Money amount) {
    const std::int64_t A = amount.Raw();
    PayoffRow& work = Payoff[0];
    if (seat < 0 || seat >= kSeats) return CalcPayoff(seat, plan.kind, plan.result, amount);
    switch (plan.way) {
        case kOwnRowLoss:
            if (amount == Money::Min()) break;
            work[1] = plan.row[0];
            work[2] = plan.row[1];
            work[3] = plan.row[2];
            SettledIn(-amount, plan.unit);
            assert(SameAsCalcPayoff(seat, plan, amount));
            return SettleAmount;
        case kOwnRowWin:
        case kOtherRowWin: {
            std::int64_t p = 0;
            if (plan.way == kOtherRowWin && __builtin_mul_overflow(A, plan.check.Raw(), &p)) break;
            if (__builtin_mul_overflow(A, plan.x.Raw(), &p)) break;
            work[1] = plan.row[0];
            work[2] = plan.row[1];
            work[3] = plan.row[2];
            // With y dividing x the quotient is exact: the product of the amount and x / y.
            const std::int64_t raw =
                plan.times != 0 ? A * plan.times : DivHalfEven64(p, plan.y.Raw());
            SettledIn(Money::FromRaw(raw), plan.unit);
            assert(SameAsCalcPayoff(seat, plan, amount));
            return SettleAmount;
        }
        default:
            break;
    }
    return CalcPayoff(seat, plan.kind, plan.result, amount);
}

void BuyVig(std::int32_t kind, Money amount) {
    BuyVigAmount = Money();
    if (BuyVigRate.IsZero() || amount.IsZero() || !IsBuyBet(kind)) return;
    __int128 num = 0;
    if (MulOverflows(amount.Raw(), BuyVigRate.Raw(), &num)) {
        RecordError("Buy vig out of range", kErrOverflow, "BuyVig");
        return;
    }
    Money unit = PayoffUnit();
    auto v = RoundVig(num, Money::kScale, unit, BuyVigRounding);
    if (!v) {
        RecordError("Buy vig out of range", kErrOverflow, "BuyVig");
        return;
    }
    BuyVigAmount = *v > Money() ? *v : unit;
}

void LayVig(std::int32_t kind, Money amount) {
    LayVigAmount = Money();
    if (amount.IsZero() || LayVigRate.IsZero() || !IsLayBet(kind)) return;
    const PayoffRow& row = Payoff[kind];
    if (row[3].IsZero()) return;
    // The vig is figured on the lay's win, amount × X ÷ Y, unrounded.
    __int128 num = 0;
    __int128 den = static_cast<__int128>(row[3].Raw()) * Money::kScale;
    if (MulOverflows(amount.Raw(), row[1].Raw(), &num) ||
        MulOverflows(num, LayVigRate.Raw(), &num)) {
        RecordError("Lay vig out of range", kErrOverflow, "LayVig");
        return;
    }
    if (den < 0) {
        num = -num;
        den = -den;
    }
    if (num < 0) return;
    Money unit = PayoffUnit();
    auto v = RoundVig(num, den, unit, LayVigRounding);
    if (!v) {
        RecordError("Lay vig out of range", kErrOverflow, "LayVig");
        return;
    }
    LayVigAmount = *v > Money() ? *v : unit;
}

void SetDefaultPayoffs() {
    for (int k = 1; k <= kBetKinds; ++k) SetRow(Payoff[k], 1);
    auto set_pair = [](BetKind a, BetKind b, std::int64_t x, std::int64_t y) {
        SetRow(Payoff[K(a)], x, y);
        SetRow(Payoff[K(b)], x, y);
    };
    set_pair(BetKind::Lay4, BetKind::Lay10, 1, 2);
    set_pair(BetKind::Lay5, BetKind::Lay9, 2, 3);
    set_pair(BetKind::Lay6, BetKind::Lay8, 5, 6);
    set_pair(BetKind::DontCome4Odds, BetKind::DontCome10Odds, 1, 2);
    set_pair(BetKind::DontCome5Odds, BetKind::DontCome9Odds, 2, 3);
    set_pair(BetKind::DontCome6Odds, BetKind::DontCome8Odds, 5, 6);
    set_pair(BetKind::Come4Odds, BetKind::Come10Odds, 2, 1);
    set_pair(BetKind::Come5Odds, BetKind::Come9Odds, 3, 2);
    set_pair(BetKind::Come6Odds, BetKind::Come8Odds, 6, 5);
    set_pair(BetKind::Place4, BetKind::Place10, 9, 5);
    set_pair(BetKind::Place5, BetKind::Place9, 7, 5);
    set_pair(BetKind::Place6, BetKind::Place8, 7, 6);
    set_pair(BetKind::Buy4, BetKind::Buy10, 2, 1);
    set_pair(BetKind::Buy5, BetKind::Buy9, 3, 2);
    set_pair(BetKind::Buy6, BetKind::Buy8, 6, 5);
    SetRow(Payoff[K(BetKind::CAndE)], 1, 2);
    set_pair(BetKind::Hard4, BetKind::Hard10, 7, 1);
    set_pair(BetKind::Hard6, BetKind::Hard8, 9, 1);
    set_pair(BetKind::Two, BetKind::Twelve, 30, 1);
    set_pair(BetKind::Three, BetKind::Eleven, 15, 1);
    SetRow(Payoff[K(BetKind::Seven)], 4);
    SetRow(Payoff[K(BetKind::Craps)], 7);
    SetRow(Payoff[K(BetKind::Horn)], 1, 4);
    for (int k = K(BetKind::Hop13); k <= K(BetKind::Hop55); ++k) SetRow(Payoff[k], 15);
    for (BetKind k : {BetKind::Hop22, BetKind::Hop33, BetKind::Hop44, BetKind::Hop55})
        SetRow(Payoff[K(k)], 30);
    set_pair(BetKind::LeftField, BetKind::RightField, 4, 1);
    SetRow(Payoff[K(BetKind::CenterField)], 2);
    SetRow(Payoff[K(BetKind::World)], 1, 5);
    set_pair(BetKind::AllSmall, BetKind::AllTall, 34, 1);
    SetRow(Payoff[K(BetKind::MakeAll)], 175);
    SetRow(Payoff[K(BetKind::Point7)], 7);
    set_pair(BetKind::Repeater2, BetKind::Repeater12, 39, 1);
    set_pair(BetKind::Repeater3, BetKind::Repeater11, 49, 1);
    set_pair(BetKind::Repeater4, BetKind::Repeater10, 64, 1);
    set_pair(BetKind::Repeater5, BetKind::Repeater9, 79, 1);
    set_pair(BetKind::Repeater6, BetKind::Repeater8, 89, 1);
    for (int k = K(BetKind::Repeater2); k <= K(BetKind::Repeater12); ++k) Payoff[k][2] = Money();

    if (PointNumber > 0) SetLineOddsPayoffs();

    for (int c = 1; c <= 21; ++c) SetRow(FieldPayoff[c], 1);
    for (int c = 5; c <= 15; ++c) FieldPayoff[c][1] = Money::Units(-1);
    FieldPayoff[1][1] = Money::Units(2);
    FieldPayoff[21][1] = Money::Units(2);

    SetRow(SevenPoint7Payoff[1], 2);
    SetRow(SevenPoint7Payoff[2], 3);
    static constexpr std::int64_t kMidway[] = {0, 2, 1, 1, 1, 2};
    for (int r = 1; r <= 5; ++r) SetRow(MidwayPayoff[r], kMidway[r]);
    static constexpr std::int64_t kHotRoller[] = {0, -1, -1, 5, 10, 20, 50, 200};
    for (int r = 1; r <= 7; ++r) SetRow(HotRollerPayoff[r], kHotRoller[r]);
    static constexpr std::int64_t kSharpShooter[] = {0, -1, -1, -1, 5, 9, 19, 29, 49, 99, 199, 299};
    for (int r = 1; r <= 11; ++r) SetRow(SharpShooterPayoff[r], kSharpShooter[r]);
    static constexpr std::int64_t kRideTheLine[] = {0, -1, -1, -1, 1, 2, 3, 6, 10, 20, 30, 40, 100};
    for (int r = 1; r <= 12; ++r) SetRow(RideTheLinePayoff[r], kRideTheLine[r]);
    static constexpr std::int64_t kFire[] = {-1, -1, -1, -1, 24, 249, 999};
    for (int r = 0; r <= 6; ++r) SetRow(FirePayoff[r], kFire[r]);
}

void SetLineOddsPayoffs() {
    std::int32_t p = PointNumber;
    if (!IsPointNumber(p)) return;
    CopyRow(Payoff[K(BetKind::DontPassOdds)], Payoff[FamilyBet(BetFamily::DontComeOdds, p)]);
    CopyRow(Payoff[K(BetKind::PassLineOdds)], Payoff[FamilyBet(BetFamily::ComeOdds, p)]);
}

}  // namespace marlowen
