// The outcome table. Every bet family is one entry of kFamilies: the kinds it covers, the
// gate a bet passes before it counts, and the rule that says, for each of the 21
// outcomes, whether the next roll decides the bet there and what it wins or loses. The
// rules follow the settlement of a roll, so a row shows what that roll would pay.
#include "betposs/outcomes.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <optional>

#include "base/errors.h"
#include "base/numbers.h"
#include "bets/state.h"
#include "dice/state.h"
#include "game/state.h"
#include "odds/rounding.h"
#include "odds/state.h"
#include "table/geometry/colours.h"

namespace marlowen {

namespace {

constexpr OutcomeDice kDice[kDiceOutcomes + 1] = {
    {0, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 2}, {1, 4}, {2, 3}, {1, 5}, {2, 4}, {3, 3}, {1, 6},
    {2, 5}, {3, 4}, {2, 6}, {3, 5}, {4, 4}, {3, 6}, {4, 5}, {4, 6}, {5, 5}, {5, 6}, {6, 6}};

// A set of outcomes, bit o for outcome o.
using Outcomes = std::uint32_t;

constexpr Outcomes OfTotal(int total) {
    Outcomes set = 0;
    for (int o = 1; o <= kDiceOutcomes; ++o)
        if (kDice[o].low + kDice[o].high == total) set |= 1u << o;
    return set;
}
constexpr Outcomes OfTotals(std::initializer_list<int> totals) {
    Outcomes set = 0;
    for (int t : totals) set |= OfTotal(t);
    return set;
}
constexpr Outcomes kAll = ((1u << (kDiceOutcomes + 1)) - 1) & ~1u;
constexpr Outcomes kSevens = OfTotal(7);
constexpr Outcomes One(int outcome) {
    return 1u << outcome;
}

// The number each point-family kind stands on: kinds 1..42 in six families of six.
constexpr int kPoints[6] = {4, 5, 6, 8, 9, 10};
int PointOfKind(int kind) {
    return kPoints[(kind - 1) % 6];
}
// The slot of a point number among 4, 5, 6, 8, 9, 10; -1 for another total.
int SlotOfPoint(int point) {
    for (int i = 0; i < 6; ++i)
        if (kPoints[i] == point) return i;
    return -1;
}

// One seat's pass: the actions a rule takes, adding into the shared rows.
struct Pass {
    BetPossibilityFigures& f;
    int seat;

    // Visits the outcomes of `set` (bit 0 and bits past the last outcome are never set).
    template <class Visit>
    static void Each(Outcomes set, Visit visit) {
        for (set &= kAll; set != 0; set &= set - 1) visit(std::countr_zero(set));
    }
    void Decide(Outcomes set, Money stake) {
        Each(set, [&](int o) { f.row[o].wager += stake; });
    }
    void Lose(Outcomes set, Money amount) {
        Each(set, [&](int o) { f.row[o].lose -= amount; });
    }
    void Win(Outcomes set, Money amount) {
        Each(set, [&](int o) { f.row[o].win += amount; });
    }
    // The stake decided and won on `wins` with `won`, decided and lost on `losses`.
    void Standard(Outcomes wins, Money won, Outcomes losses, Money stake) {
        Decide(wins | losses, stake);
        Win(wins, won);
        Lose(losses, stake);
    }
};

// stake x X / Y of a payoff row, floored to the chip unit; nothing (and the fault on
// record) when the row cannot be figured.
std::optional<Money> ChipAmount(double amount) {
    if (!std::isfinite(amount)) {
        RecordError("Division by zero", 11, "ShowBetPossibilities");
        return std::nullopt;
    }
    const std::optional<Money> m = Money::FromDouble(RoundToChipUnit(amount));
    if (!m) RecordError("Overflow", kErrOverflow, "ShowBetPossibilities");
    return m;
}
// The amounts one figuring has worked out, by stake and payoff row: the Field's pay
// table repeats its rows and seats often hold the same stakes, and the chip rounding is
// the dearest step of a row. Emptied at the start of each figuring, so that a change of
// the chip unit or the rows is always seen.
struct AmountMemo {
    struct Entry {
        std::int64_t stake, x, y;
        Money amount;
    };
    std::array<Entry, 64> entries{};
    std::size_t used = 0;
};
AmountMemo& Memo() {
    static AmountMemo memo;
    return memo;
}

std::optional<Money> RowAmountFigured(Money stake, const PayoffRow& row) {
    const std::optional<Money> product = CheckedMul(stake, row[1]);
    if (!product || row[3].IsZero()) {
        RecordError(row[3].IsZero() ? "Division by zero" : "Overflow",
                    row[3].IsZero() ? 11 : kErrOverflow, "ShowBetPossibilities");
        return std::nullopt;
    }
    return ChipAmount(product->ToDouble() / row[3].ToDouble());
}
std::optional<Money> RowAmount(Money stake, const PayoffRow& row) {
    AmountMemo& memo = Memo();
    const std::int64_t x = row[1].Raw(), y = row[3].Raw();
    for (std::size_t i = 0; i < memo.used; ++i) {
        const AmountMemo::Entry& e = memo.entries[i];
        if (e.stake == stake.Raw() && e.x == x && e.y == y) return e.amount;
    }
    // A row that cannot be figured is not kept: each asking records its fault.
    const std::optional<Money> amount = RowAmountFigured(stake, row);
    if (amount && memo.used < memo.entries.size())
        memo.entries[memo.used++] = {stake.Raw(), x, y, *amount};
    return amount;
}

// A bet that wins `row` on `wins` and loses its stake on `losses`.
void OnRow(Pass& p, Money stake, Outcomes wins, const PayoffRow& row, Outcomes losses) {
    const std::optional<Money> won = RowAmount(stake, row);
    if (!won) {
        p.Decide(losses, stake);
        p.Lose(losses, stake);
        return;
    }
    p.Standard(wins, *won, losses, stake);
}

// --- the rules, one per family; `kind` is the kind of the bet, `b` its stake.
using Rule = void (*)(Pass& p, int kind, Money b);

// The 21 bets that name one outcome each. A roll decides every working one: the bet on
// the rolled outcome wins and the others lose, also where that outcome's own bet is off.
constexpr int kNumberBet[kDiceOutcomes + 1] = {0,  57, 58, 64, 68, 65, 69, 66, 70, 73, 67,
                                               71, 74, 72, 75, 77, 76, 78, 79, 80, 60, 61};
void NumberBets(Pass& p, int, Money) {
    Money total;
    for (int o = 1; o <= kDiceOutcomes; ++o)
        if (BetWorkingState[p.seat][kNumberBet[o]] > 0) total += Bets[p.seat][kNumberBet[o]];
    if (total.IsZero()) return;  // no working number bet: nothing to add
    for (int o = 1; o <= kDiceOutcomes; ++o) {
        const int k = kNumberBet[o];
        const bool own = BetWorkingState[p.seat][k] > 0;
        Money lost = total;
        if (own && !Bets[p.seat][k].IsZero()) {
            const std::optional<Money> won = RowAmount(Bets[p.seat][k], Payoff[k]);
            if (won) p.Win(One(o), *won);
            lost -= Bets[p.seat][k];
        }
        p.Decide(One(o), total);
        p.Lose(One(o), lost);
    }
}

int Bar() {
    return BarNumber == 2 ? 2 : 12;
}
// The come-box bets and the line bets on the come-out.
void ComeBox(Pass& p, int kind, Money b) {
    OnRow(p, b, OfTotals({7, 11}), Payoff[kind], OfTotals({2, 3, 12}));
}
void DontComeBox(Pass& p, int kind, Money b) {
    OnRow(p, b, OfTotals({3, Bar() == 12 ? 2 : 12}), Payoff[kind], OfTotals({7, 11}));
}
// Don't Come numbers and their odds: a seven wins, the number loses.
void AgainstNumber(Pass& p, int kind, Money b) {
    OnRow(p, b, kSevens, Payoff[kind], OfTotal(PointOfKind(kind)));
}
// Come numbers, their odds and the place bets: the number wins, a seven loses.
void ForNumber(Pass& p, int kind, Money b) {
    OnRow(p, b, OfTotal(PointOfKind(kind)), Payoff[kind], kSevens);
}

// Lay and Buy: the commission held comes off a win; taken up front it is part of the
// stake decided and lost.
void WithVig(Pass& p, Money b, Money vig, bool up_front, Outcomes wins, const PayoffRow& row,
             Outcomes losses) {
    const Money counted = up_front ? b + vig : b;
    p.Decide(wins | losses, counted);
    p.Lose(losses, counted);
    const std::optional<Money> product = CheckedMul(b, row[1]);
    if (!product || row[3].IsZero()) {
        RecordError("Division by zero", 11, "ShowBetPossibilities");
        return;
    }
    const std::optional<Money> raw = Money::FromDouble(product->ToDouble() / row[3].ToDouble());
    if (!raw) return;
    const std::optional<Money> won = ChipAmount((*raw - vig).ToDouble());
    if (won) p.Win(wins, *won);
}
void Lay(Pass& p, int kind, Money b) {
    WithVig(p, b, LayVigHeld[p.seat][kind - 1], ChargeAllLayBets, kSevens, Payoff[kind],
            OfTotal(PointOfKind(kind)));
}
void Buy(Pass& p, int kind, Money b) {
    WithVig(p, b, BuyVigHeld[p.seat][kind - 37], ChargeAllBuyBets, OfTotal(PointOfKind(kind)),
            Payoff[kind], kSevens);
}

// The Field by its pay table, row by outcome: a row paying nothing is no decision.
void Field(Pass& p, int, Money b) {
    for (int o = 1; o <= kDiceOutcomes; ++o) {
        const std::optional<Money> a = RowAmount(b, FieldPayoff[o]);
        if (!a || a->IsZero()) continue;
        p.Decide(One(o), b);
        if (*a > Money())
            p.Win(One(o), *a);
        else
            p.Lose(One(o), -*a);
    }
}

// The line bets. On the come-out the flat bets act as the come-box bets on their own
// rows and the odds rest; while a point is on every line bet is paid on the row of the
// point, as the settlement pays them.
void PassLine(Pass& p, int kind, Money b) {
    const int slot = SlotOfPoint(PointNumber);
    if (slot < 0) return ComeBox(p, kind, b);
    OnRow(p, b, OfTotal(PointNumber), Payoff[19 + slot], kSevens);
}
void PassLineOdds(Pass& p, int, Money b) {
    const int slot = SlotOfPoint(PointNumber);
    if (slot >= 0) OnRow(p, b, OfTotal(PointNumber), Payoff[25 + slot], kSevens);
}
void DontPass(Pass& p, int kind, Money b) {
    const int slot = SlotOfPoint(PointNumber);
    if (slot < 0) return DontComeBox(p, kind, b);
    OnRow(p, b, kSevens, Payoff[7 + slot], OfTotal(PointNumber));
}
void DontPassOdds(Pass& p, int, Money b) {
    const int slot = SlotOfPoint(PointNumber);
    if (slot >= 0) OnRow(p, b, kSevens, Payoff[13 + slot], OfTotal(PointNumber));
}

// One-roll bets on their own row: decided by every roll.
Outcomes WinsOf(int kind) {
    switch (kind) {
        case 59:
            return kSevens;
        case 62:
            return OfTotals({2, 3, 12});
        case 82:
            return OfTotals({8, 9, 10, 11, 12});
        case 83:
            return OfTotals({2, 3, 4, 5, 6});
        case 84:
            return OfTotals({2, 3, 4});
        case 85:
            return OfTotals({4, 9, 10});
        case 86:
            return OfTotals({10, 11, 12});
        default:
            return 0;
    }
}
void OneRoll(Pass& p, int kind, Money b) {
    const Outcomes wins = WinsOf(kind);
    OnRow(p, b, wins, Payoff[kind], kAll & ~wins);
}
void Midway(Pass& p, int, Money b) {
    // outcome: the Midway table's row (1 hard six, 2 easy six, 3 seven, 4 easy eight,
    // 5 hard eight)
    constexpr int kRow[kDiceOutcomes + 1] = {0, 0, 0, 0, 0, 0, 0, 2, 2, 1, 3,
                                             3, 3, 4, 4, 5, 0, 0, 0, 0, 0, 0};
    p.Decide(kAll, b);
    for (int o = 1; o <= kDiceOutcomes; ++o) {
        if (kRow[o] == 0) {
            p.Lose(One(o), b);
            continue;
        }
        const std::optional<Money> won = RowAmount(b, MidwayPayoff[kRow[o]]);
        if (won) p.Win(One(o), *won);
    }
}

// Split bets: equal parts on several numbers; the part on the rolled number is paid and
// the others lose, the net floored once to the chip unit as the settlement floors it. The
// row shows the losing parts as the loss and the settled net plus them as the win.
void Split(Pass& p, int kind, Money b) {
    struct Part {
        int total;
        int row;
    };
    std::vector<Part> parts;
    if (kind == 63) parts = {{2, 57}, {3, 58}, {11, 60}, {12, 61}};
    if (kind == 52) parts = {{2, 62}, {3, 62}, {12, 62}, {11, 60}};
    if (kind == 87) parts = {{2, 57}, {3, 58}, {7, 59}, {11, 60}, {12, 61}};
    const int n = kind == 52 ? 2 : static_cast<int>(parts.size());
    p.Decide(kAll, b);
    Outcomes paid = 0;
    const std::optional<Money> losing = CheckedScale(b, static_cast<double>(n - 1) / n);
    for (const Part& part : parts) {
        const Outcomes set = OfTotal(part.total);
        paid |= set;
        const PayoffRow& row = Payoff[part.row];
        if (row[3].IsZero() || !losing) {
            RecordError("Division by zero", 11, "ShowBetPossibilities");
            continue;
        }
        // b x (X - (n-1) Y) / (n Y): the paid part less the others.
        const double net = b.ToDouble() * (row[1].ToDouble() - (n - 1) * row[3].ToDouble()) /
                           (n * row[3].ToDouble());
        const std::optional<Money> settled = ChipAmount(net);
        if (!settled) continue;
        p.Lose(set, *losing);
        p.Win(set, *settled + *losing);
    }
    p.Lose(kAll & ~paid, b);
}

// Hard ways, Big 6, Big 8: a seven and the easy ways lose, the named ways win.
void Hardway(Pass& p, int kind, Money b) {
    const int total = (kind - 53) * 2 + 4;  // 53 hard 4 .. 56 hard 10
    const int half = total / 2;
    const Outcomes hard = One(OutcomeOfDice(half, half));
    OnRow(p, b, hard, Payoff[kind], kSevens | (OfTotal(total) & ~hard));
}
void Big(Pass& p, int kind, Money b) {
    OnRow(p, b, OfTotal(kind == 50 ? 6 : 8), Payoff[kind], kSevens);
}

// The bets that collect a set of totals before a seven: a seven loses; when one total
// is missing, its outcomes win.
void CollectTotals(Pass& p, int kind, Money b, std::initializer_list<int> totals) {
    p.Decide(kSevens, b);
    p.Lose(kSevens, b);
    int rolled = 0, missing = 0;
    for (int t : totals) {
        if (SmallTallMask & (1 << t))
            ++rolled;
        else if (missing == 0)
            missing = t;
    }
    if (rolled + 1 != static_cast<int>(totals.size())) return;
    const std::optional<Money> won = RowAmount(b, Payoff[kind]);
    p.Decide(OfTotal(missing), b);
    if (won) p.Win(OfTotal(missing), *won);
}
void AllSmall(Pass& p, int kind, Money b) {
    CollectTotals(p, kind, b, {2, 3, 4, 5, 6});
}
void AllTall(Pass& p, int kind, Money b) {
    CollectTotals(p, kind, b, {8, 9, 10, 11, 12});
}
void MakeAll(Pass& p, int kind, Money b) {
    CollectTotals(p, kind, b, {2, 3, 4, 5, 6, 8, 9, 10, 11, 12});
}
void FourRolls(Pass& p, int kind, Money b) {
    p.Decide(kSevens, b);
    p.Lose(kSevens, b);
    if (FourRollsCount != 3) return;
    const std::optional<Money> won = RowAmount(b, Payoff[kind]);
    p.Decide(kAll & ~kSevens, b);
    if (won) p.Win(kAll & ~kSevens, *won);
}
void SevenPoint7(Pass& p, int, Money b) {
    if (PointNumber == 0)
        OnRow(p, b, kSevens, SevenPoint7Payoff[1], OfTotals({2, 3, 11, 12}));
    else
        OnRow(p, b, kSevens, SevenPoint7Payoff[2], kAll & ~kSevens);
}
void Point7(Pass& p, int kind, Money b) {
    if (PointNumber == 0)
        OnRow(p, b, 0, Payoff[kind], OfTotals({2, 3, 7, 11, 12}));
    else
        OnRow(p, b, kSevens, Payoff[kind], kAll & ~kSevens);
}

// The shooter's side bets, paid at a seven from the ladder row of the count reached. A
// row that pays is a win, also when the amount floors to nothing: the roll then takes
// nothing, as the settlement takes nothing.
void Ladder(Pass& p, int kind, Money b) {
    const PayoffRow* row = nullptr;
    switch (kind) {
        case 94:
            if (FirePoints >= 0 && FirePoints <= 6) row = &FirePayoff[FirePoints];
            break;
        case 95:
            if (HotRollerPoints >= 0 && HotRollerPoints <= 6)
                row = &HotRollerPayoff[HotRollerPoints + 1];
            break;
        case 96:
            if (ShooterPoints >= 0)
                row = &SharpShooterPayoff[ShooterPoints >= 10 ? 11 : ShooterPoints + 1];
            break;
        default:
            if (RideTheLineWins >= 0)
                row = &RideTheLinePayoff[RideTheLineWins >= 11 ? 12 : RideTheLineWins + 1];
            break;
    }
    if (row == nullptr) return;
    if ((*row)[1] > Money()) {
        const std::optional<Money> won = RowAmount(b, *row);
        if (!won) return;
        p.Decide(kSevens, b);
        p.Win(kSevens, *won);
    } else {
        p.Decide(kSevens, b);
        p.Lose(kSevens, b);
    }
}

// The Repeater bets: a seven loses them; the roll that brings their total's count to its
// target (twice for 2 and 12 up to six times for 6 and 8) wins them.
void Repeater(Pass& p, int kind, Money b) {
    const int total = kind <= 102 ? kind - 96 : kind - 95;  // 98 Repeater 2 .. 107 Repeater 12
    const int target = total < 7 ? total : 14 - total;
    const std::int32_t count = RepeaterCount[total];
    if (count + 1 == target)
        OnRow(p, b, OfTotal(total), Payoff[kind], kSevens);
    else
        OnRow(p, b, 0, Payoff[kind], kSevens);
}

// When a family's bet counts.
enum class Gate : std::uint8_t {
    kAlways,        // the stake counts whatever its working state (come box, line flats)
    kWorking,       // working or called ON
    kWorkingPoint,  // working, and a point is on
    kSeat,          // the rule looks after the seat's bets itself
};

struct Family {
    int first;
    int last;
    Gate gate;
    Rule rule;
};

// Every bet family of the table, in the order of a seat's pass.
constexpr Family kFamilies[] = {
    {57, 57, Gate::kSeat, NumberBets},  // Two, Three, the hops, Eleven, Twelve
    {48, 48, Gate::kAlways, DontComeBox},
    {45, 45, Gate::kAlways, ComeBox},
    {7, 18, Gate::kWorking, AgainstNumber},  // Don't Come 4 .. Don't Come 10 Odds
    {1, 6, Gate::kWorking, Lay},
    {19, 36, Gate::kWorking, ForNumber},  // Come 4 .. Come 10 Odds, Place 4 .. Place 10
    {37, 42, Gate::kWorking, Buy},
    {49, 49, Gate::kWorking, Field},
    {43, 43, Gate::kAlways, PassLine},
    {44, 44, Gate::kWorking, PassLineOdds},
    {46, 46, Gate::kAlways, DontPass},
    {47, 47, Gate::kWorking, DontPassOdds},
    {59, 59, Gate::kWorking, OneRoll},  // Seven
    {62, 62, Gate::kWorking, OneRoll},  // Craps
    {53, 56, Gate::kWorking, Hardway},
    {63, 63, Gate::kWorking, Split},  // Horn
    {52, 52, Gate::kWorking, Split},  // C and E
    {81, 81, Gate::kWorking, Midway},
    {82, 86, Gate::kWorking, OneRoll},  // Over 7, Under 7, Left, Center, Right Field
    {50, 51, Gate::kWorking, Big},
    {87, 87, Gate::kWorking, Split},  // World
    {88, 88, Gate::kWorking, AllSmall},
    {89, 89, Gate::kWorking, AllTall},
    {90, 90, Gate::kWorking, MakeAll},
    {91, 91, Gate::kWorking, FourRolls},
    {92, 92, Gate::kWorking, SevenPoint7},
    {93, 93, Gate::kWorking, Point7},
    {94, 94, Gate::kWorkingPoint, Ladder},  // Fire
    {95, 95, Gate::kWorking, Ladder},       // Hot Roller
    {96, 97, Gate::kWorkingPoint, Ladder},  // Sharp Shooter, Ride The Line
    {98, 107, Gate::kWorking, Repeater},
};

bool Counts(Gate gate, int seat, int kind) {
    switch (gate) {
        case Gate::kAlways:
        case Gate::kSeat:
            return true;
        case Gate::kWorking:
            return BetWorkingState[seat][kind] > 0;
        case Gate::kWorkingPoint:
            return BetWorkingState[seat][kind] > 0 && PointNumber > 0;
    }
    return false;
}

}  // namespace

OutcomeDice DiceOfOutcome(int outcome) {
    return outcome >= 1 && outcome <= kDiceOutcomes ? kDice[outcome] : OutcomeDice{};
}

int OutcomeOfDice(int die1, int die2) {
    if (die1 < 1 || die1 > 6 || die2 < 1 || die2 > 6) return 0;
    const int low = std::min(die1, die2), high = std::max(die1, die2);
    for (int o = 1; o <= kDiceOutcomes; ++o)
        if (kDice[o].low == low && kDice[o].high == high) return o;
    return 0;
}

std::string OutcomeLabel(int outcome) {
    const OutcomeDice d = DiceOfOutcome(outcome);
    return std::to_string(d.low) + "." + std::to_string(d.high);
}

double BetPossibilityFigures::EvPerRollPercent() const {
    return total_working > 0 ? 100 * expected_net / total_working : 0;
}
double BetPossibilityFigures::EvPerDecisionPercent() const {
    return expected_wager > 0 ? 100 * expected_net / expected_wager : 0;
}

OutcomeOdds OutcomeProbabilities() {
    OutcomeOdds odds;
    double* p = odds.p;
    for (int o = 1; o <= kDiceOutcomes; ++o) {
        const OutcomeDice d = kDice[o];
        if (!ProbabilityActive) {
            p[o] = d.Double() ? 1.0 / 36 : 2.0 / 36;
            continue;
        }
        // The weight of the ordered pair (a, b): row total - 1, the pairs of the total
        // from the smallest first die on, from column 2.
        auto cell = [](int a, int b) {
            const int total = a + b;
            const int first = std::max(1, total - 6);
            return ProbabilityTable[1][2 + a - first][total - 1];
        };
        const std::int64_t units = d.Double()
                                       ? cell(d.low, d.high)
                                       : std::int64_t{cell(d.low, d.high)} + cell(d.high, d.low);
        p[o] = static_cast<double>(units) / 100000;
    }
    return odds;
}

BetPossibilityFigures FigureBetPossibilities(const std::vector<std::int32_t>& seats) {
    Memo().used = 0;
    BetPossibilityFigures f;
    Money working;
    for (std::int32_t seat : seats) {
        if (seat < 1 || seat > 8) continue;
        Pass pass{f, seat};
        // A stake of nothing adds nothing to any row: only the bets on the table are
        // figured (the number bets' rule looks after its own 21 kinds).
        for (const Family& family : kFamilies)
            for (int k = family.first; k <= family.last; ++k)
                if ((family.gate == Gate::kSeat || !Bets[seat][k].IsZero()) &&
                    Counts(family.gate, seat, k))
                    family.rule(pass, k, Bets[seat][k]);
        for (int k = 1; k <= 107; ++k) {
            if (BetWorkingState[seat][k] <= 0) continue;
            working += Bets[seat][k];
            if (k <= 6 && ChargeAllLayBets) working += LayVigHeld[seat][k - 1];
            if (k >= 37 && k <= 42 && ChargeAllBuyBets) working += BuyVigHeld[seat][k - 37];
        }
    }
    const auto p = OutcomeProbabilities();
    for (int o = 1; o <= kDiceOutcomes; ++o) {
        OutcomeRow& r = f.row[o];
        r.probability = p[o];
        f.expected_net += r.Net().ToDouble() * p[o];
        f.expected_wager += r.wager.ToDouble() * p[o];
    }
    f.total_working = working.ToDouble();
    return f;
}

std::string PlainDecimal(Money amount) {
    const std::int64_t raw = amount.Raw();
    const std::uint64_t size =
        raw < 0 ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    std::string text = (raw < 0 ? "-" : "") + std::to_string(size / Money::kScale);
    std::uint64_t fraction = size % Money::kScale;
    if (fraction != 0) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04llu", static_cast<unsigned long long>(fraction));
        std::string f = digits;
        while (!f.empty() && f.back() == '0') f.pop_back();
        text += "." + f;
    }
    return text;
}

std::string ProbabilityText(double p) {
    return FormatRounded(p, 3);
}

std::string ExpectedValueText(double value) {
    return FormatPattern(value, "#,0.0000;-#,0.0000;0");
}

FigureTextColours FigureColoursOn(std::int32_t background) {
    FigureTextColours c;
    c.grid = ContrastTextColor(background);
    const std::int32_t l = Luminance(static_cast<std::uint32_t>(background));
    if (l > 200) {
        c.positive = 0xFF0000;  // blue
        c.negative = 0x0000FF;  // red
    } else if (l >= 20) {
        c.positive = c.negative = c.grid;
    } else {
        c.positive = 70 + 256 * 230 + 65536 * 255;
        c.negative = 0x0000FF;
    }
    return c;
}

}  // namespace marlowen
