#include "bets/change.h"

#include <cstdlib>

#include "autoplay/state.h"
#include "bets/internal.h"
#include "bets/odds.h"
#include "bets/payoff.h"
#include "bets/state.h"
#include "bets/working.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "online/senders.h"
#include "online/state.h"
#include "stats/rolls/state.h"
#include "table/window/table_state.h"
#include "ui/message.h"

namespace marlowen {

using namespace bets_detail;

namespace {

constexpr char kPutHint[] = "(Unless you check \"Allow Put Bets\" on the Configuration screen.)";
const std::string kCR2 = "\r\r";

// The largest checkstack value, the largest amount below 10^14.
constexpr Money kStackLimit = Money::FromRaw(999'999'999'999'999'999LL);

bool Notify(int bit) {
    return (NotifyFlags & (1 << bit)) != 0;
}

// A rule notice: the text stays in MsgText, the box shows when its class is wanted.
// Builds nothing under Hyper-Drive.
void RuleNotice(std::int32_t seat, const std::string& text, std::int32_t help) {
    if (HyperDrive) return;
    MsgText = text;
    MsgTitle = PlayerName[seat];
    MsgHelpId = help;
    MsgStyleFlags = kRuleStyle;
    if (Notify(0)) ShowMessage(1);
}

bool IsComeNumber(std::int32_t k) {
    return k >= 19 && k <= 24;
}
bool IsDontComeNumber(std::int32_t k) {
    return k >= 7 && k <= 12;
}

// The total of a Repeater kind 98..107.
std::int32_t RepeaterTotal(std::int32_t k) {
    return k <= 102 ? k - 96 : k - 95;
}

enum class Outcome { Pass, Refuse, Hold, Restore };

// The contract rules of craps. Builds the notice (outside Hyper-Drive) and says what to do.
Outcome ContractRules(std::int32_t seat, std::int32_t bet, Money B, Money A, Money E) {
    const Money N = B + A;
    const bool point = PointNumber > 0;
    const std::string& name = BetName[bet];
    auto rule = [&](Outcome o, const char* text1, const char* text2, std::int32_t help) {
        if (!HyperDrive) RuleNotice(seat, std::string(text1) + text2, help);
        return o;
    };
    const bool hand_rolled = RollStats[0][0] > 0;
    if (A > Money()) {
        switch (bet) {
            case 43:
                if (point && N < E) {
                    if (!HyperDrive)
                        RuleNotice(seat,
                                   "You may not decrease or remove a " + name + " bet " +
                                       "while a point is established.",
                                   250);
                    return Outcome::Hold;
                }
                if (point && !AllowPutBets) {
                    if (!HyperDrive)
                        RuleNotice(seat,
                                   std::string("You may not make or increase a Pass Line bet ") +
                                       "while a point is established." + kCR2 + kPutHint,
                                   510);
                    return Outcome::Hold;
                }
                return Outcome::Pass;
            case 45:
                if (!point)
                    return rule(Outcome::Refuse, "You may not make a Come bet \r",
                                "until a point is established.", 45);
                return Outcome::Pass;
            case 46:
                if (point && N > E)
                    return rule(Outcome::Hold, "You may not make or increase a Don't Pass bet ",
                                "while a point is established.", 46);
                return Outcome::Pass;
            case 48:
                if (!point)
                    return rule(Outcome::Refuse, "You may not make a Don't Come bet ",
                                "until a point is established.", 48);
                return Outcome::Pass;
            case 44:
                if (Bets[seat][43] <= Money() || !point)
                    return rule(Outcome::Refuse, "You may not make a Pass Line Odds bet unless ",
                                "you also have a Pass Line bet and a point is established.", 43);
                return Outcome::Pass;
            case 47:
                if (Bets[seat][46] <= Money() || !point)
                    return rule(Outcome::Refuse, "You may not make a Don't Pass Odds bet unless ",
                                "you also have a Don't Pass bet and a point is established.", 46);
                return Outcome::Pass;
            case 88:
                if ((SmallTallMask & 0x7C) != 0 && N > E) {
                    if (!HyperDrive)
                        RuleNotice(seat,
                                   "You may not make or increase an " + name + " bet " +
                                       "while any " + "small " + "numbers are marked.",
                                   510);
                    return Outcome::Hold;
                }
                return Outcome::Pass;
            case 89:
                if ((SmallTallMask & 0x1F00) != 0 && N > E) {
                    if (!HyperDrive)
                        RuleNotice(seat,
                                   "You may not make or increase an " + name + " bet " +
                                       "while any " + "tall " + "numbers are marked.",
                                   510);
                    return Outcome::Hold;
                }
                return Outcome::Pass;
            case 90:
                if (SmallTallMask > 0 && N > E) {
                    if (!HyperDrive)
                        RuleNotice(seat,
                                   "You may not make or increase a " + name + " bet " +
                                       "while any " + "numbers are marked.",
                                   510);
                    return Outcome::Hold;
                }
                return Outcome::Pass;
            case 91:
                if (FourRollsCount > 0 && N > E) {
                    if (!HyperDrive)
                        RuleNotice(seat,
                                   "You may not make or increase a " + name + " bet " +
                                       "if the count is in progress.",
                                   510);
                    return Outcome::Hold;
                }
                return Outcome::Pass;
            case 92:
                if (point && N < E) {
                    if (!HyperDrive)
                        RuleNotice(seat,
                                   "You may not decrease or remove a " + name + " bet " +
                                       "while a point is established.",
                                   250);
                    return Outcome::Hold;
                }
                [[fallthrough]];
            case 93:
                if (point && N > E) {
                    if (!HyperDrive)
                        RuleNotice(seat,
                                   "You may not make or increase a " + name +
                                       " bet unless the shooter is on a come-out roll.",
                                   510);
                    return Outcome::Hold;
                }
                return Outcome::Pass;
            case 94:
                if (hand_rolled && N > E) {
                    if (!HyperDrive)
                        RuleNotice(seat,
                                   "You may not make or increase a " + name +
                                       " bet after the shooter has started a hand.",
                                   510);
                    return Outcome::Hold;
                }
                return Outcome::Pass;
            case 95:
                if (RollStats[18][0] > 0 && DiceTotal != 7 && N > E) {
                    if (!HyperDrive)
                        RuleNotice(seat,
                                   "You may not make or increase a " + name + " bet " +
                                       "until the next seven rolls.",
                                   45);
                    return Outcome::Hold;
                }
                return Outcome::Pass;
            case 96:
            case 97:
                if (hand_rolled && !(DiceTotal == 7 && point) && N > E) {
                    if (!HyperDrive)
                        RuleNotice(seat,
                                   "You may not make or increase a " + name +
                                       " bet after the shooter has started a hand.",
                                   510);
                    return Outcome::Hold;
                }
                return Outcome::Pass;
            default:
                break;
        }
        if (IsComeNumber(bet) && !MovingComeBet) {
            if (N < E) {
                if (!HyperDrive)
                    RuleNotice(seat,
                               std::string("You may not decrease or remove a Come bet ") +
                                   "which is established on a point.",
                               250);
                return Outcome::Hold;
            }
            if (!AllowPutBets) {
                if (!HyperDrive)
                    RuleNotice(seat,
                               std::string("You may not make or increase a Come bet ") +
                                   "directly on a point number." + kCR2 + kPutHint,
                               510);
                return Outcome::Hold;
            }
            return Outcome::Pass;
        }
        if ((bet >= 25 && bet <= 30) || (bet >= 13 && bet <= 18)) {
            if (Bets[seat][bet - 6] <= Money()) {
                if (!HyperDrive)
                    RuleNotice(seat,
                               "You may not make a " + name + " bet " +
                                   "until you've established a " + BetName[bet - 6] + " bet.",
                               bet >= 25 ? 45 : 48);
                return Outcome::Refuse;
            }
            return Outcome::Pass;
        }
        if (IsDontComeNumber(bet) && !MovingComeBet && N > E) {
            if (!HyperDrive)
                RuleNotice(seat,
                           std::string("You may not make or increase a Don't Come bet ") +
                               "directly on a point number.",
                           48);
            return Outcome::Hold;
        }
        if (bet >= 98 && bet <= 107 && RepeaterCount[RepeaterTotal(bet)] > 0 && N > E) {
            if (!HyperDrive)
                RuleNotice(
                    seat,
                    "You may not make or increase a " + name + " bet while any hits are marked.",
                    510);
            return Outcome::Hold;
        }
        return Outcome::Pass;
    }
    if (A < Money()) {
        if (bet == 43 && point) {
            if (B == E) {
                if (!HyperDrive)
                    RuleNotice(seat,
                               std::string("You may not decrease or remove a Pass Line bet ") +
                                   "while a point is established.",
                               250);
                return Outcome::Refuse;
            }
            if (N < E) return Outcome::Hold;
        } else if (IsComeNumber(bet)) {
            if (B == E) {
                if (!HyperDrive)
                    RuleNotice(seat,
                               std::string("You may not decrease or remove a Come bet ") +
                                   "which is established on a point.",
                               250);
                return Outcome::Refuse;
            }
            if (N < E) return Outcome::Hold;
        } else if (bet == 92) {
            if (B == E) {
                if (!HyperDrive)
                    RuleNotice(seat,
                               "You may not decrease or remove a " + name + " bet " +
                                   "which is established on a point.",
                               250);
                return Outcome::Refuse;
            }
            if (N < E) return Outcome::Hold;
        }
        return Outcome::Pass;
    }
    // A = 0: a contract bet standing below its contract amount while a point is on.
    if (point && B < E && (bet == 43 || IsComeNumber(bet) || bet == 92)) {
        if (!HyperDrive) {
            if (bet == 43)
                RuleNotice(seat,
                           std::string("You may not decrease or remove your Pass Line bet ") +
                               "while a point is established.",
                           250);
            else if (bet == 92)
                RuleNotice(seat,
                           "You may not decrease or remove a " + name + " bet " +
                               "which is established on a point.",
                           250);
            else
                RuleNotice(seat,
                           std::string("You may not decrease or remove a Come bet ") +
                               "which is established on a point.",
                           250);
        }
        return Outcome::Restore;
    }
    return Outcome::Pass;
}

// The notice for an amount beyond what the program can hold.
void TooLarge(std::int32_t seat, std::int32_t bet) {
    AppliedAmount = Money();
    if (HyperDrive) return;
    MsgText = "The " + BetName[bet] + " bet cannot be changed by that amount:" + kCR +
              "the result would be larger than the program can hold.";
    MsgTitle = PlayerName[seat];
    MsgHelpId = 130;
    MsgStyleFlags = kLimitStyle;
    if (Notify(1)) ShowMessage(1);
}

// The vig of the bet at `total` when it is charged up front, into BuyVigAmount / LayVigAmount.
void UpFrontVig(std::int32_t bet, Money total) {
    BuyVigAmount = Money();
    if (ChargeAllBuyBets) BuyVig(bet, total);
    LayVigAmount = Money();
    if (ChargeAllLayBets) LayVig(bet, total);
}

void VigNotice(std::int32_t seat, std::int32_t bet, Money old_vig, Money new_vig, bool charged,
               std::int32_t help) {
    std::string t =
        (charged ? "Total vig charge $" : "If you win, the total vig charge will be $") +
        Commas(new_vig);
    if (old_vig > Money()) {
        if (new_vig.IsZero() && charged)
            t = "Vig charge returned $" + Commas(old_vig);
        else if (new_vig.IsZero()) {
        } else if (new_vig > old_vig)
            t = "Vig increased by $" + Commas(new_vig - old_vig) + kCR2 + t;
        else if (new_vig < old_vig)
            t = "Vig decreased by $" + Commas(old_vig - new_vig) + kCR2 + t;
    }
    if (new_vig > Money() || charged) {
        t = BetName[bet] + " bet " + kCR2 + t;
        MsgText = t;
        MsgTitle = PlayerName[seat];
        MsgHelpId = help;
        MsgStyleFlags = kVigStyle;
        ShowMessage(1);
    } else {
        MsgText = t;
    }
}

// Step 10: the change goes onto the bet.
void Apply(std::int32_t seat, std::int32_t bet) {
    Money& slot = Bets[seat][bet];
    const Money A = AppliedAmount;
    auto nb = Add(slot, A);
    std::optional<Money> nt =
        bet <= 107 ? Add(TotalOnTable[seat], A) : std::optional<Money>(Money());
    if (!nb || !nt) {
        TooLarge(seat, bet);
        return;
    }
    slot = *nb;
    const bool table_bet = bet <= 107;
    if (table_bet) {
        TotalOnTable[seat] = *nt;
        if (slot.IsZero()) SetBetWorkingState(seat, bet);
        if (IsBuy(bet)) {
            Money& held = BuyVigHeld[seat][bet - 37];
            const Money old_vig = held;
            BuyVig(bet, slot);
            held = BuyVigAmount;
            if (ChargeAllBuyBets) TotalOnTable[seat] += held - old_vig;
            if (!HyperDrive && held != old_vig && Notify(2))
                VigNotice(seat, bet, old_vig, held, ChargeAllBuyBets, 225);
        } else if (IsLay(bet)) {
            Money& held = LayVigHeld[seat][bet - 1];
            const Money old_vig = held;
            LayVig(bet, slot);
            held = LayVigAmount;
            if (ChargeAllLayBets) TotalOnTable[seat] += held - old_vig;
            if (!HyperDrive && held != old_vig && Notify(2))
                VigNotice(seat, bet, old_vig, held, ChargeAllLayBets, 1);
        } else if (bet >= 98) {
            bool any = false;
            for (int s = 1; s <= 8 && !any; ++s) any = Bets[s][bet] > Money();
            if (!any) RepeaterCount[RepeaterTotal(bet)] = 0;
        }
        if ((OnlineRole == 1 && OnlineClients[seat].Socket == -1) ||
            (OnlineRole == 3 && seat == OwnSeat))
            SendBet(seat, bet);
    }
    if (!HyperDrive) {
        ShowAllBetResults();
        if (!table_bet) ShowAllCheckStacks();
    }
}

void ChangeCheckStack(std::int32_t seat, std::int32_t slot) {
    if (!HyperDrive) MsgText.clear();
    MaxAllowedAmount = kStackLimit;
    const Money B = Bets[seat][slot];
    Money A = AppliedAmount;
    __int128 total = static_cast<__int128>(B.Raw()) + A.Raw();
    __int128 limit = kStackLimit.Raw();
    if (total > limit || total < -limit) {
        if (A < Money()) {
            A = -kStackLimit - B;
            if (!HyperDrive)
                MsgText = std::string("The minimum CheckStack value is:") + kCR + "$" +
                          Commas(-kStackLimit);
        } else {
            A = kStackLimit - B;
            if (!HyperDrive)
                MsgText = "The maximum CheckStack #" + std::to_string(slot - 200) +
                          " value is:" + kCR + "$" + Commas(kStackLimit);
        }
        AppliedAmount = A;
    }
    if (!HyperDrive && !MsgText.empty() && Notify(1)) {
        const bool same = AppliedAmount.IsZero();
        MsgText += kCR;
        MsgText += same ? "which is already stacked." : "which is being stacked.";
        MsgTitle = PlayerName[seat];
        MsgHelpId = 130;
        MsgStyleFlags = same ? kStackStopStyle : kStackAlertStyle;
        ShowMessage(1);
    }
    Apply(seat, slot);
}

}  // namespace

void ChangeBet(std::int32_t seat, std::int32_t bet) {
    // 1. entry
    AppliedAmount = PendingAmount;
    if (!ValidSeat(seat) || !((bet >= 1 && bet <= 107) || (bet >= 200 && bet <= 299))) {
        AppliedAmount = Money();
        return;
    }
    if (bet > 107) {
        ChangeCheckStack(seat, bet);
        return;
    }
    const Money unit = CheckValue[1] > Money() ? CheckValue[1] : Money::Units(1);
    const Money B = Bets[seat][bet];
    const Money R = PendingAmount;
    const Money E = EstablishedAmount[seat][bet];
    Money A = AppliedAmount;

    // 2. rounding away from zero to the unit
    // A whole-dollar unit as a constant divisor: a multiply instead of a division.
    const std::int64_t off_unit =
        unit.Raw() == Money::kScale ? A.Raw() % Money::kScale : A.Raw() % unit.Raw();
    if (off_unit != 0) {
        if (A > Money()) {
            auto up = Add(FloorToUnit(A, unit), unit);
            if (!up) return TooLarge(seat, bet);
            A = *up;
        } else {
            A = FloorToUnit(A, unit);
        }
    }
    // 3. a removal never takes more than the bet
    if (A < -B) A = -B;

    // The requested total, checked once so that later sums cannot wrap.
    auto requested_total = Add(B, R);
    auto rounded_total = Add(B, A);
    if (!requested_total || !rounded_total) return TooLarge(seat, bet);

    // 4. contract rules
    switch (ContractRules(seat, bet, B, A, E)) {
        case Outcome::Refuse:
            AppliedAmount = Money();
            return;
        case Outcome::Hold:
            AppliedAmount = E - B;
            if (AppliedAmount.IsZero()) return;
            Apply(seat, bet);
            return;
        case Outcome::Restore:
            A = E - B;
            if (A.IsZero()) {
                AppliedAmount = A;
                return;
            }
            break;
        case Outcome::Pass:
            break;
    }

    // 5. table minimum
    if (!HyperDrive) MsgText.clear();
    if (bet >= 52) {
        MinAllowedAmount = MinPlacardPropBet;
    } else {
        MinAllowedAmount = MinPlacardBet;
        const PayoffRow& row = Payoff[bet];
        if (row[1] < row[3] && row[1] > Money() && !AllowPennyPayoffs) {
            auto m = MulDiv(MinPlacardBet, row[3], row[1]);
            MinAllowedAmount = m ? CeilToUnit(*m, unit) : Money::Max();
        }
    }
    const Money T = *requested_total;
    if (T > Money() && T < MinAllowedAmount) {
        if (A > Money()) {
            if (!HyperDrive)
                MsgText = "The minimum " + BetName[bet] + " bet is $" + Commas(MinAllowedAmount);
            A = MinAllowedAmount - B;
        } else {
            A = -B;
        }
    }
    std::string limit_note;
    if (!HyperDrive) limit_note = MsgText;

    // 6. table maximum
    MaxOdds(seat, bet);
    if (T > MaxAllowedAmount) {
        if (!HyperDrive)
            MsgText = "The maximum " + BetName[bet] + " bet is $" + Commas(MaxAllowedAmount);
        if ((bet == 43 || IsComeNumber(bet)) && E > MaxAllowedAmount) {
            AppliedAmount = E - B;
            if (!HyperDrive && Notify(0)) {
                MsgText += kCR2 + "However, because it's a contract bet and was " +
                           "established at $" + Plain(E) + " when a higher limit was allowed, " +
                           "it must remain unchanged until it resolves.";
                MsgTitle = PlayerName[seat];
                MsgHelpId = 250;
                MsgStyleFlags = kRuleStyle;
                ShowMessage(1);
            }
            Apply(seat, bet);
            return;
        }
        if (A > MaxAllowedAmount - B) A = MaxAllowedAmount - B;
        if (!HyperDrive) limit_note = MsgText;
    }

    // 7. automatic adjustment
    AppliedAmount = A;
    if (AutoAdjustMode[seat] > 0) {
        AdjustOddsForPayoff(seat, bet);
        A = AppliedAmount;
    }

    // 8. bankroll
    if (!AllowNegativeBankroll[seat - 1]) {
        const Money old_buy = IsBuy(bet) && ChargeAllBuyBets ? BuyVigHeld[seat][bet - 37] : Money();
        const Money old_lay = IsLay(bet) && ChargeAllLayBets ? LayVigHeld[seat][bet - 1] : Money();
        auto need = [&](Money a) -> std::optional<Money> {
            UpFrontVig(bet, B + a);
            auto n = Add(TotalOnTable[seat], a);
            if (n) n = Add(*n, BuyVigAmount - old_buy);
            if (n) n = Add(*n, LayVigAmount - old_lay);
            return n;
        };
        auto first = need(A);
        if (!first) return TooLarge(seat, bet);
        if (*first > Bankroll[seat]) {
            // Shortage: what the available bankroll pays for, one unit at a time down
            // (found by halving, which gives the same step since the need grows with the bet).
            Money a0 = Bankroll[seat] - TotalOnTable[seat];
            bool taken_down = false;
            auto fits = [&](Money a) {
                auto n = need(a);
                return n && *n <= Bankroll[seat];
            };
            if (a0 < -B) {
                // The seat's other money on the table already exceeds its bankroll: the bet
                // cannot go below nothing, so it comes down entirely.
                A = -B;
                taken_down = B > Money();
            } else if (fits(a0)) {
                A = a0;
            } else {
                // Largest k steps ... smallest k with a0 - k*unit fitting, bounded by the bet.
                std::int64_t lo = 1;
                std::int64_t hi =
                    (a0 + B).Raw() / unit.Raw() + 1;  // at hi the bet is below nothing
                while (lo < hi) {
                    std::int64_t mid = lo + (hi - lo) / 2;
                    if (fits(a0 - unit * mid))
                        hi = mid;
                    else
                        lo = mid + 1;
                }
                A = a0 - unit * lo;
                if (A < -B) {
                    A = -B;
                    taken_down = B > Money();
                }
            }
            UpFrontVig(bet, B + A);
            MaxAllowedAmount = B + A;
            if (!HyperDrive) MsgText = limit_note;
            if (AutoAdjustMode[seat] > 0 && B + A > Money()) {
                AppliedAmount = A;
                AdjustOddsForPayoff(seat, bet);
                A = AppliedAmount;
            }
            const bool below_min = B + A > Money() && B + A < MinAllowedAmount;
            if (below_min) {
                if (!HyperDrive)
                    MsgText =
                        "The minimum " + BetName[bet] + " bet is $" + Commas(MinAllowedAmount);
                A = -B;
            }
            if (!HyperDrive && Notify(1)) {
                std::string t = MsgText;
                if (!t.empty()) t += kCR2;
                if (taken_down) {
                    t += "You don't have enough bankroll remaining to keep your " + BetName[bet] +
                         " bet:" + kCR +
                         "your other bets already exceed your bankroll, so it comes down.";
                    t += kCR2;
                    t += "Your options are: ";
                    t += kCR;
                } else {
                    t += "You don't have enough bankroll remaining to bet the ";
                    t += (B + A < MinAllowedAmount || below_min) ? "minimum on the "
                                                                 : "full amount requested on the ";
                    t += BetName[bet] + "." + kCR2 + "Your options are: " + kCR;
                }
                if (TotalOnTable[seat] - B > Money())
                    t += std::string("      - Bet less on other bets.") + kCR;
                t += std::string("      - Make a withdrawal from the ATM.") + kCR +
                     "      - Allow negative bankroll.";
                MsgText = t;
                MsgTitle = PlayerName[seat];
                MsgHelpId = 130;
                MsgStyleFlags = kLimitStyle;
                ShowMessage(1);
            } else if (!HyperDrive && taken_down && !Notify(1)) {
                MsgText = "You don't have enough bankroll remaining to keep your " + BetName[bet] +
                          " bet:" + kCR +
                          "your other bets already exceed your bankroll, so it comes down.";
            }
            AppliedAmount = A;
            Apply(seat, bet);
            return;
        }
    }

    // 9. limit notice
    AppliedAmount = A;
    if (!HyperDrive && !MsgText.empty() && Notify(1)) {
        if (MsgText.find("Unable") == std::string::npos) {
            MsgText += kCR;
            if (A.IsZero())
                MsgText += "which is already bet.";
            else if (AutoAdjustMode[seat] > 0 && B + A != MinAllowedAmount &&
                     B + A != MaxAllowedAmount)
                MsgText += "which will be bet and auto-adjusted to $" + Commas(B + A);
            else
                MsgText += "which will be bet.";
        }
        MsgTitle = PlayerName[seat];
        MsgHelpId = 130;
        MsgStyleFlags = kLimitStyle;
        ShowMessage(1);
    }
    // 10.
    Apply(seat, bet);
}

}  // namespace marlowen
