#include "bets/odds.h"

#include <cmath>
#include <cstdlib>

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

bool IsOddsKind(std::int32_t k) {
    return (k >= 13 && k <= 18) || (k >= 25 && k <= 30) || k == 44 || k == 47;
}

// The payoff unit (column 0) that the adjustment of kind k works to.
Money AdjustUnitOf(std::int32_t k) {
    const bool point = IsPointNumber(PointNumber);
    switch (k) {
        case 43:
            return point ? Payoff[FamilyBet(BetFamily::ComePoint, PointNumber)][0] : Payoff[45][0];
        case 44:
            return point ? Payoff[FamilyBet(BetFamily::ComeOdds, PointNumber)][0] : Payoff[44][0];
        case 46:
            return point ? Payoff[FamilyBet(BetFamily::DontComePoint, PointNumber)][0]
                         : Payoff[48][0];
        case 47:
            return point ? Payoff[FamilyBet(BetFamily::DontComeOdds, PointNumber)][0]
                         : Payoff[47][0];
        default:
            return Payoff[k][0];
    }
}

// The seat's bias for the bet's family; -1 for kinds without one.
std::int32_t BiasOf(std::int32_t seat, std::int32_t k) {
    if (k >= 1 && k <= 6) return LayBias[seat];
    if (k >= 31 && k <= 36) return PlaceBias[seat];
    if (k == 44 || (k >= 25 && k <= 30)) return DoBias[seat];
    if (k == 47 || (k >= 13 && k <= 18)) return DontBias[seat];
    return -1;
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
    std::int32_t p = PointNumber;
    Money M;
    auto on = [&](int a, int b) { return (kind == 44 || kind == 47) && (p == a || p == b); };
    if (kind == 15 || kind == 16 || kind == 27 || kind == 28 || on(6, 8))
        M = OddsAllowed68;
    else if (kind == 14 || kind == 17 || kind == 26 || kind == 29 || on(5, 9))
        M = OddsAllowed59;
    else if (kind == 13 || kind == 18 || kind == 25 || kind == 30 || on(4, 10))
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

void MaxOdds(std::int32_t seat, std::int32_t kind) {
    const Money table_max = DownToUnit(MaxPlacardBet);
    MaxAllowedAmount = table_max;
    if (seat < 0 || seat >= kSeats || kind < 1 || kind > 107) return;
    const Money* B = Bets[seat];
    // The stake for a win of `win` on row k: win × Y ÷ X.
    auto to_stake = [](Money win, const PayoffRow& row) {
        auto v = bets_detail::MulDiv(win, row[3], row[1]);
        return v ? *v : Money::Max();
    };
    if (kind == 44) {
        FigureOddsLimit(44, B[43], Payoff[44][1], Payoff[44][3]);
    } else if (kind >= 25 && kind <= 30) {
        FigureOddsLimit(kind, B[kind - 6], Payoff[kind][1], Payoff[kind][3]);
    } else if (kind == 47) {
        FigureOddsLimit(47, B[46], Payoff[47][3], Payoff[47][1]);
        MaxAllowedAmount = to_stake(MaxAllowedAmount, Payoff[47]);
    } else if (kind >= 13 && kind <= 18) {
        FigureOddsLimit(kind, B[kind - 6], Payoff[kind][3], Payoff[kind][1]);
        MaxAllowedAmount = to_stake(MaxAllowedAmount, Payoff[kind]);
    } else if (kind >= 1 && kind <= 6) {
        MaxAllowedAmount = to_stake(table_max, Payoff[kind]);
    } else if (kind == 52) {
        double r = std::fmax(RowRatio(Payoff[62]), RowRatio(Payoff[60]));
        MaxAllowedAmount = PropLimit(r / 2 - 0.5, table_max);
    } else if (kind == 63) {
        double r = std::fmax(std::fmax(RowRatio(Payoff[57]), RowRatio(Payoff[58])),
                             std::fmax(RowRatio(Payoff[60]), RowRatio(Payoff[61])));
        MaxAllowedAmount = PropLimit(r / 4 - 0.75, table_max);
    } else if (kind == 87) {
        double r = 0;
        for (int k = 57; k <= 61; ++k) r = std::fmax(r, RowRatio(Payoff[k]));
        MaxAllowedAmount = PropLimit(r / 5 - 0.8, table_max);
    } else if (kind == 92) {
        MaxAllowedAmount = PropLimit(
            std::fmax(RowRatio(SevenPoint7Payoff[1]), RowRatio(SevenPoint7Payoff[2])), table_max);
    } else if (kind >= 94 && kind <= 97) {
        double r = 1;
        auto raise = [&r](const PayoffRow* rows, int from, int to) {
            for (int i = from; i <= to; ++i) r = std::fmax(r, RowRatio(rows[i]));
        };
        if (kind == 94)
            raise(FirePayoff, 0, 6);
        else if (kind == 95)
            raise(HotRollerPayoff, 1, 7);
        else if (kind == 96)
            raise(SharpShooterPayoff, 1, 11);
        else
            raise(RideTheLinePayoff, 1, 12);
        MaxAllowedAmount = PropLimit(r, table_max);
    } else if (kind >= 53) {
        MaxAllowedAmount = PropLimit(RowRatio(Payoff[kind]), table_max);
    }
    // The table maximum is a multiple of the unit already; only a figured limit needs it.
    if (MaxAllowedAmount != table_max) MaxAllowedAmount = DownToUnit(MaxAllowedAmount);
}

void AdjustOddsForPayoff(std::int32_t seat, std::int32_t kind) {
    if (seat < 0 || seat >= kSeats || kind < 1 || kind > 107) return;
    const Money B = Bets[seat][kind];
    const Money A = AppliedAmount;
    const Money E = EstablishedAmount[seat][kind];
    const Money Min = MinAllowedAmount;
    const Money Max = MaxAllowedAmount;
    // 1. a change that takes the bet down stands
    if (B + A <= Money()) return;
    std::int32_t mode = AutoAdjustMode[seat];
    const Money base_t = AdjustUnitOf(kind);
    if (base_t <= Money()) return;

    Money C = A;
    bool over = false;
    for (;;) {
        // 3.
        Money t = base_t;
        if (IsOddsKind(kind) && B + A == Max) mode = 1;
        // 4. a total that pays exactly stands
        if (IsMultiple(B + A, t)) return;
        // 5.
        std::int64_t x = FloorQuotient(B + A, t);
        Money Up = t * (x + 1) - B;
        Money Down = t * x - B;
        // 6. colour correction
        if (mode == 2) {
            for (int n = 5; n >= 2; --n) {
                if (CheckValue[n] <= Money() || CheckValue[1] <= Money()) continue;
                auto nt = bets_detail::MulDiv(t, CheckValue[n], CheckValue[1]);
                if (!nt || *nt <= Money()) continue;
                bool fits = !A.IsZero()
                                ? (IsMultiple(A, CheckValue[n]) && (A < Money() ? -A : A) >= *nt)
                                : B >= *nt;
                if (fits) {
                    t = *nt;
                    x = FloorQuotient(B + A, t);
                    Up = t * (x + 1) - B;
                    Down = t * x - B;
                    break;
                }
            }
        }
        // 7. the choice
        std::int32_t bias = BiasOf(seat, kind);
        if (bias == 1) {
            C = A < Money() ? Down : Up;
        } else if (bias == 2) {
            if (A > Money())
                C = Down <= Money() ? Up : Down;
            else if (A < Money())
                C = Up.IsZero() ? Down : Up;
            else
                C = Down;
        } else {
            const bool do_contract = kind == 43 || (kind >= 19 && kind <= 24);
            const bool dont_contract = kind == 46 || (kind >= 7 && kind <= 12);
            if (do_contract && B + Down < E) {
                C = Up;
            } else if (dont_contract && !E.IsZero() && B + Up > E) {
                C = Down;
            } else {
                bool chosen = false;
                if (!A.IsZero()) {
                    if (!Up.IsZero() && IsMultiple(B + Up, A)) {
                        C = Up;
                        chosen = true;
                    } else if (!Down.IsZero() && IsMultiple(B + Down, A)) {
                        C = Down;
                        chosen = true;
                    }
                }
                if (!chosen) {
                    if (Down <= Money() && A > Money())
                        C = Up;
                    else if (Up >= Money() && A < Money())
                        C = Down;
                    else {
                        Money du = Up - A, dd = Down - A;
                        if (du < Money()) du = -du;
                        if (dd < Money()) dd = -dd;
                        C = du <= dd ? Up : Down;
                    }
                }
            }
        }
        // 8. limits
        over = B + Up > Max;
        const bool under = B + Down < Min;
        if (over && under && A >= Money()) {
            if (mode == 2) {
                mode = 1;
                continue;  // again with minor correction
            }
            C = Max - B;
            if (C < Money()) C = Money();
            if (!HyperDrive) AppendText("Unable to auto-adjust bet for proper odds payoff.");
            AppliedAmount = C;
            return;
        }
        if (over && under) {
            C = -B;
            if (!HyperDrive) MsgText.clear();
            AppliedAmount = C;
            return;
        }
        if (under && C == Down) C = (A > Money() && !over) ? Up : -B;
        if (B + C > Max) C = Down;
        if (B + C < Min && C != -B) C = Up;
        break;
    }
    // 9. notices
    if (!HyperDrive) {
        if (MsgText.find("maximum") != std::string::npos || over)
            AppendText("The maximum bet for proper odds payoff is: $" + Commas(B + C));
        if (MsgText.find("minimum") != std::string::npos || (A < Money() && C.IsZero())) {
            if (C == -B)
                MsgText.clear();
            else
                AppendText("The minimum bet for proper odds payoff is: $" + Commas(B + C));
        }
    }
    AppliedAmount = C;
}

void ScaleBetLimits() {
    for (int k = 1; k <= kBetKinds; ++k) {
        auto v = CheckedMul(CheckValue[1], Payoff[k][3]);
        Payoff[k][0] = v ? *v : Money::Max();
    }
}

void FindBetUnit(std::int32_t seat, std::int32_t kind) {
    if (seat < 0 || seat >= kSeats || kind < 0 || kind >= kKindSlots) return;
    const Money bet = Bets[seat][kind];
    for (int n = 5; n >= 1; --n) {
        auto u = bets_detail::MulMoney(CheckValue[n], Payoff[kind][3]);
        BetUnit = u ? *u : Money::Max();
        if (bet > BetUnit && IsMultiple(bet, BetUnit)) return;
    }
}

}  // namespace marlowen
