// A bet kind read as a script variable: what is on the table now (figures 13 to 24)
// and how the bet has done by player and period (figures 1 to 12), for all decisions,
// wins, losses, the net and the net as a percentage of all decisions.
#include "autobet/runtime/readers.h"
#include "autobet/runtime/runtime_calls.h"
#include "bets/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "odds/advantage.h"
#include "stats/bets/bet_results.h"
#include "stats/bets/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"

namespace marlowen::readers {

namespace {

namespace Y = AutoBetFigure;

// A bet's figure as its readers number it: the Y qualifier less the base.
constexpr std::int32_t Of(std::int32_t y) {
    // Being constexpr lets the result serve as a case label, so the switches below compare
    // base-free figures throughout. Callers must pass the raw Y qualifier once; taking the base
    // off twice would select another figure.
    return y - Y::FirstOfBet;
}

// The X qualifier's choice of statistics.
enum class Side { Decided, Won, Lost, Net, NetPercent, None };

// Tendered, Wager and Decided share one side, so all three read the decided statistics and all
// three may ask for table figures. An unknown qualifier gives None, which BetVariable turns into
// 0.
Side SideOf(std::int32_t x) {
    switch (x) {
        case AutoBetWager::Tendered:
        case AutoBetWager::Wager:
        case AutoBetWager::Decided:
            return Side::Decided;
        case AutoBetWager::Won:
            return Side::Won;
        case AutoBetWager::Lost:
            return Side::Lost;
        case AutoBetWager::Net:
            return Side::Net;
        case AutoBetWager::NetPercent:
            return Side::NetPercent;
        default:
            return Side::None;
    }
}

// One bet kind's statistics of one scope, slots 1..6.
struct Stats {
    // A view into the global statistics, not a copy. Slot 0 is not read here: 1 is the count, 2
    // the amount, 5 the roll clock of the last decision and 6 its amount.
    const Money* slot;
    double operator[](int k) const { return slot[k].ToDouble(); }
};

struct Reader {
    int scope;
    std::int32_t period;
    Stats d, w, l;

    // Rolls since the decision recorded in `s` slot 5.
    double RollsSince(const Stats& s) const {
        return static_cast<double>(DecisionRollsOf(StatPeriodOf(period)).clock) - s[5];
    }
    // True when the recorded clock equals the period's clock less since_end. With clock 120,
    // since_end 1 and a decision recorded at 119, 1 - 1 is 0 and the answer is yes; recorded at
    // 118 it is 2 - 1, so no.
    bool DecidedOnLastRoll(const Stats& s) const {
        const double since_end =
            static_cast<double>(DecisionRollsOf(StatPeriodOf(period)).since_end);
        return RollsSince(s) - since_end == 0;
    }
    // Decisions (slot 1) or amounts (slot 2) per simulated hour of the period.
    double Rate(const Stats& s, int slot) const {
        const double rp = TableRolls(StatPeriodOf(period));
        // Guards the division for a period without rolls. Otherwise an amount of 50 at 100 rolls
        // per hour over 200 rolls gives 5000 / 200 = 25 per hour.
        if (rp < 1) return 0;
        return Round4(s[slot] * RollsPerHour.ToDouble()) / rp;
    }
};

// Picks the slots for a statistics figure and combines them by side: a plain side reads its own
// record, Net subtracts lost from won, and NetPercent relates that difference to the decided
// record. Figures it does not know give 0.
double Figure(const Reader& r, Side side, std::int32_t kind, std::int32_t figure) {
    const Stats& d = r.d;
    const Stats& w = r.w;
    const Stats& l = r.l;
    // Net and NetPercent also land on the decided record here, but their branches below read w, l
    // and d directly instead of s.
    const Stats& s = side == Side::Won ? w : side == Side::Lost ? l : d;
    const bool plain = side == Side::Decided || side == Side::Won || side == Side::Lost;
    const bool net = side == Side::Net;
    auto percent_of = [](double part, double whole) {
        return whole > 0 ? 100 * part / whole : 0.0;
    };
    switch (figure) {
        case Of(Y::Count):
        case Of(Y::Amount):
        case Of(Y::High):
        case Of(Y::Low):
        case Of(Y::Last):
            // These figures double as slot numbers, so the enumeration and the layout of the
            // statistics must change together.
            if (plain) return s[figure];
            if (net) return w[figure] - l[figure];
            return percent_of(w[figure] - l[figure], d[figure]);
        case Of(Y::AverageAmount): {
            auto average = [](const Stats& t) { return t[1] > 0 ? t[2] / t[1] : 0.0; };
            if (plain) return average(s);
            const double net_average = average(w) - average(l);
            if (net) return net_average;
            // The net average as a percentage of the average decided bet, which is d[2] / d[1].
            // With 5 decisions totalling 60 and a net average of 5, it is 5 * 100 * 5 / 60, about
            // 41.67.
            return d[2] > 0 ? Round4(net_average) * 100 * d[1] / d[2] : 0;
        }
        case Of(Y::RollsSinceLast):
            if (!plain) return 0;
            // An empty slot 6 means nothing of this side has been recorded. The error code tells
            // the script why it got 0, since the returned value alone would look like a count of
            // rolls.
            if (s[6] <= 0) {
                AutoBetErrorCode = side == Side::Won    ? AutoBetError::NoWins
                                   : side == Side::Lost ? AutoBetError::NoLosses
                                                        : AutoBetError::NoResolvedWagers;
                return 0;
            }
            return r.RollsSince(s);
        case Of(Y::LastRollCount):
        case Of(Y::LastRoll): {
            if (plain) {
                if (!(s[6] > 0 && r.DecidedOnLastRoll(s))) return 0;
                return figure == Of(Y::LastRollCount) ? 1 : s[6];
            }
            if (d[6] <= 0) return 0;
            // The count figure becomes +1 or -1 for Net and +100 or -100 for NetPercent. For the
            // amount, a win of 30 on a last decided amount of 60 gives 30 or 50 percent; the check
            // on d[6] above keeps that division from a zero divisor.
            const double scale = net ? 1 : 100;
            if (r.DecidedOnLastRoll(w))
                return figure == Of(Y::LastRollCount) ? scale : (net ? w[6] : 100 * w[6] / d[6]);
            if (r.DecidedOnLastRoll(l))
                return figure == Of(Y::LastRollCount) ? -scale : (net ? -l[6] : -100 * l[6] / d[6]);
            return 0;
        }
        case Of(Y::CountPerHour):
        case Of(Y::AmountPerHour): {
            // Turns the figure into slot 1 or 2, which holds as long as CountPerHour and
            // AmountPerHour directly follow LastRoll in the enumeration.
            const int slot = figure - Of(Y::LastRoll);
            if (plain) return r.Rate(s, slot);
            const double won = Round4(r.Rate(w, slot)), lost = Round4(r.Rate(l, slot));
            if (net || d[1] <= 0) return won - lost;
            const double decided = Round4(r.Rate(d, slot));
            // The net rate against the decided rate: 12 won and 15 lost per hour with 30 decided
            // gives -10. A decided rate that rounds to zero yields 0 instead of a division.
            return decided != 0 ? 100 * (won - lost) / decided : 0;
        }
        case Of(Y::ExpectedValue): {
            if (plain) return 0;
            double er = 0, e = 0, rolls = 0, sr = 0, sd = 0;
            // Of the values filled in, just e is used. At e = -0.014 and 1000 decided, Net gives
            // -14 and NetPercent -1.4.
            FigureAdvantage(kind, er, e, rolls, sr, sd);
            return net ? d[2] * e : e * 100;
        }
        default:
            return 0;
    }
}

// Kinds for which TableFigure refuses the payoff figures and sets a VariableRatio error instead. A
// new bet kind without one fixed ratio belongs in this list.
bool VariablePayoff(std::int32_t kind) {
    switch (kind) {
        case K(BetKind::Field):
        case K(BetKind::Midway):
        case K(BetKind::SevenPoint7):
        case K(BetKind::Fire):
        case K(BetKind::HotRoller):
        case K(BetKind::SharpShooter):
        case K(BetKind::RideTheLine):
            return true;
        default:
            return false;
    }
}

// The figures from Y::CurrentCount on: the table as it stands.
double TableFigure(int seat, std::int32_t kind, std::int32_t figure) {
    const std::int32_t working = BetWorkingState[seat][kind];
    // The payoff figures are vetted before the switch reads the Payoff table. The offset from
    // PayoffRatio selects the matching error code, so both enumerations must keep the same order.
    if (figure >= Of(Y::PayoffRatio) && figure <= Of(Y::PayoffDenominator)) {
        if ((kind == K(BetKind::PassLineOdds) || kind == K(BetKind::DontPassOdds)) &&
            PointNumber == 0) {
            AutoBetErrorCode = AutoBetError::OddsRatioUnknown + (figure - Of(Y::PayoffRatio));
            return 0;
        }
        if (VariablePayoff(kind)) {
            AutoBetErrorCode = AutoBetError::VariableRatio + (figure - Of(Y::PayoffRatio));
            return 0;
        }
    }
    switch (figure) {
        case Of(Y::CurrentCount):
        case Of(Y::Current):
        case Of(Y::PriorRollCount):
        case Of(Y::Prior):
            return BetOnTable(seat, kind, figure);
        case Of(Y::Working):
            // Flags are returned as -1 for true. The state is signed: above 0 is working, above 1
            // also called on, below 0 called off, so a state of 2 answers true to both Working and
            // CalledOn.
            return working > 0 ? -1 : 0;
        case Of(Y::CalledOn):
            return working > 1 ? -1 : 0;
        case Of(Y::CalledOff):
            return working < 0 ? -1 : 0;
        case Of(Y::Vig):
            // The held vig is indexed from the first kind of its group, which requires the lay and
            // buy kinds to be consecutive. Other kinds have no vig and set an error code.
            if (kind >= K(BetKind::Lay4) && kind <= K(BetKind::Lay10))
                return LayVigHeld[seat][kind - K(BetKind::Lay4)].ToDouble();
            if (kind >= K(BetKind::Buy4) && kind <= K(BetKind::Buy10))
                return BuyVigHeld[seat][kind - K(BetKind::Buy4)].ToDouble();
            AutoBetErrorCode = AutoBetError::VigNotLayOrBuy;
            return 0;
        case Of(Y::PayoffRatio):
            // A zero divisor stops with a numbered runtime error rather than handing the script an
            // infinity.
            if (Payoff[kind][3].IsZero()) throw Fault(11, "Division by zero");
            return Ratio(Payoff[kind][1], Payoff[kind][3]);
        case Of(Y::PayoffNumerator):
            return Payoff[kind][1].ToDouble();
        case Of(Y::PayoffDenominator):
            return Payoff[kind][3].ToDouble();
        case Of(Y::WorkOnComeOut):
            return WorkOnComeOut[seat][kind];
        default:
            return 0;
    }
}

}  // namespace

// Table figures depend on the seat alone, while statistics use the scope worked out from seat and
// period.
double BetVariable(std::int32_t kind, std::int32_t seat, std::int32_t period, std::int32_t x,
                   std::int32_t y) {
    const int scope = ScopeOf(seat, period);
    const std::int32_t figure = Of(y);
    const Side side = SideOf(x);
    if (side == Side::None) return 0;
    // The table figures must form one unbroken range from CurrentCount to WorkOnComeOut. They have
    // no won, lost or net side, so those qualifiers give 0.
    if (figure >= Of(Y::CurrentCount) && figure <= Of(Y::WorkOnComeOut))
        return side == Side::Decided ? TableFigure(seat, kind, figure) : 0;
    const Reader r{scope, period, Stats{BetDecidedStats[scope][kind]},
                   Stats{BetWonStats[scope][kind]}, Stats{BetLostStats[scope][kind]}};
    return Figure(r, side, kind, figure);
}

}  // namespace marlowen::readers
