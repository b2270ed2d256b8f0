#include "bets/change.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <string_view>
#include <utility>

#include "autoplay/state.h"
#include "bets/internal.h"
#include "bets/odds.h"
#include "bets/payoff.h"
#include "bets/state.h"
#include "bets/working.h"
#include "dice/state.h"
#include "game/bet_copies.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "online/senders.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "stats/rolls/state.h"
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

enum class Outcome { Pass, Refuse, Hold, Restore };

// What a contract rule sees of the change asked for; N is the new total B + A.
struct RuleInput {
    std::int32_t seat;
    std::int32_t bet;
    Money B, A, E, N;
    bool point;
};

// The bets a rule covers: one kind, or every kind of a family.
struct RuleKinds {
    BetKind kind;
    BetFamily family;
    constexpr bool Has(std::int32_t k) const {
        return kind != BetKind::None ? k == K(kind) : InFamily(k, family);
    }
};
constexpr RuleKinds Only(BetKind k) {
    return {k, BetFamily{}};
}
constexpr RuleKinds Each(BetFamily f) {
    return {BetKind::None, f};
}

// The conditions of the rules, by name: one switch tests them, so that the rules of a kind
// are tested inline (ChangeBet runs for every chip).
enum class When : std::uint8_t {
    Raised,
    Lowered,
    AtContract,
    NoPoint,
    NoBaseBet,
    NoBaseBetOrNoPoint,
    LoweredOnPoint,
    RaisedOnPoint,
    PutOnPoint,
    AtContractOnPoint,
    ShortOnPoint,
    RaisedWhileSmallMarked,
    RaisedWhileTallMarked,
    RaisedWhileAnyMarked,
    RaisedWhileCounting,
    RaisedInHand,
    RaisedBeforeSeven,
    RaisedInHandNotSevenOut,
    RaisedWhileHitsMarked,
    LoweredNotMoving,
    PutNotMoving,
    RaisedNotMoving,
};

// One contract rule: the first row that covers the bet and whose condition holds decides.
// In the text {bet} is the bet's name, {base} the name of the bet its odds ride on and
// {put} the hint about put bets; no text, no notice.
struct ContractRule {
    RuleKinds kinds;
    When when;
    Outcome outcome;
    const char* text;
    std::int32_t help;
};

// The conditions of the rules.
bool HandHasRolled() {
    return RollStats[Scope(kCurrentHand, 0)][0] > 0;
}
bool SessionHasRolled() {
    return RollStats[Scope(kCurrentSession, 0)][0] > 0;
}
bool Raised(const RuleInput& in) {
    return in.N > in.E;
}
bool Lowered(const RuleInput& in) {
    return in.N < in.E;
}
bool AtContract(const RuleInput& in) {
    return in.B == in.E;
}
bool NoPoint(const RuleInput& in) {
    return !in.point;
}
bool NoBaseBet(const RuleInput& in) {
    return Bets[in.seat][OddsBaseOf(in.bet)] <= Money();
}
bool NoBaseBetOrNoPoint(const RuleInput& in) {
    return NoBaseBet(in) || !in.point;
}
bool LoweredOnPoint(const RuleInput& in) {
    return in.point && Lowered(in);
}
bool RaisedOnPoint(const RuleInput& in) {
    return in.point && Raised(in);
}
bool PutOnPoint(const RuleInput& in) {
    return in.point && !AllowPutBets;
}
bool AtContractOnPoint(const RuleInput& in) {
    return in.point && AtContract(in);
}
bool ShortOnPoint(const RuleInput& in) {
    return in.point && in.B < in.E;
}
constexpr std::int32_t kSmallMarks = 0x7C;   // totals 2..6
constexpr std::int32_t kTallMarks = 0x1F00;  // totals 8..12
bool RaisedWhileSmallMarked(const RuleInput& in) {
    return (SmallTallMask & kSmallMarks) != 0 && Raised(in);
}
bool RaisedWhileTallMarked(const RuleInput& in) {
    return (SmallTallMask & kTallMarks) != 0 && Raised(in);
}
bool RaisedWhileAnyMarked(const RuleInput& in) {
    return SmallTallMask > 0 && Raised(in);
}
bool RaisedWhileCounting(const RuleInput& in) {
    return FourRollsCount > 0 && Raised(in);
}
bool RaisedInHand(const RuleInput& in) {
    return HandHasRolled() && Raised(in);
}
// Hot Roller is made only at the start of the session or after a seven.
bool RaisedBeforeSeven(const RuleInput& in) {
    return SessionHasRolled() && DiceTotal != 7 && Raised(in);
}
// A seven-out ends the hand: the next one has not started yet.
bool RaisedInHandNotSevenOut(const RuleInput& in) {
    return HandHasRolled() && !(DiceTotal == 7 && in.point) && Raised(in);
}
bool RaisedWhileHitsMarked(const RuleInput& in) {
    return RepeaterCount[NumberOf(in.bet)] > 0 && Raised(in);
}
// A Come bet that MoveBet carries to its number passes the number rules untested.
bool LoweredNotMoving(const RuleInput& in) {
    return !MovingComeBet && Lowered(in);
}
bool PutNotMoving(const RuleInput&) {
    return !MovingComeBet && !AllowPutBets;
}
bool RaisedNotMoving(const RuleInput& in) {
    return !MovingComeBet && Raised(in);
}

[[gnu::always_inline]] inline bool Holds(When when, const RuleInput& in) {
    switch (when) {
        case When::Raised:
            return Raised(in);
        case When::Lowered:
            return Lowered(in);
        case When::AtContract:
            return AtContract(in);
        case When::NoPoint:
            return NoPoint(in);
        case When::NoBaseBet:
            return NoBaseBet(in);
        case When::NoBaseBetOrNoPoint:
            return NoBaseBetOrNoPoint(in);
        case When::LoweredOnPoint:
            return LoweredOnPoint(in);
        case When::RaisedOnPoint:
            return RaisedOnPoint(in);
        case When::PutOnPoint:
            return PutOnPoint(in);
        case When::AtContractOnPoint:
            return AtContractOnPoint(in);
        case When::ShortOnPoint:
            return ShortOnPoint(in);
        case When::RaisedWhileSmallMarked:
            return RaisedWhileSmallMarked(in);
        case When::RaisedWhileTallMarked:
            return RaisedWhileTallMarked(in);
        case When::RaisedWhileAnyMarked:
            return RaisedWhileAnyMarked(in);
        case When::RaisedWhileCounting:
            return RaisedWhileCounting(in);
        case When::RaisedInHand:
            return RaisedInHand(in);
        case When::RaisedBeforeSeven:
            return RaisedBeforeSeven(in);
        case When::RaisedInHandNotSevenOut:
            return RaisedInHandNotSevenOut(in);
        case When::RaisedWhileHitsMarked:
            return RaisedWhileHitsMarked(in);
        case When::LoweredNotMoving:
            return LoweredNotMoving(in);
        case When::PutNotMoving:
            return PutNotMoving(in);
        case When::RaisedNotMoving:
            return RaisedNotMoving(in);
    }
    return false;
}

using enum Outcome;
using BetKind::AllSmall, BetKind::AllTall, BetKind::Come, BetKind::DontCome, BetKind::DontPass,
    BetKind::DontPassOdds, BetKind::Fire, BetKind::FourRollsNo7, BetKind::HotRoller,
    BetKind::MakeAll, BetKind::PassLine, BetKind::PassLineOdds, BetKind::Point7,
    BetKind::RideTheLine, BetKind::SevenPoint7, BetKind::SharpShooter;
constexpr RuleKinds kComeNumbers = Each(BetFamily::ComePoint);

// Making or raising a bet (A > 0). Kinds without a row pass.
constexpr ContractRule kRaiseRules[] = {
    {Only(PassLine), When::LoweredOnPoint, Hold,
     "You may not decrease or remove a {bet} bet while a point is established.", 250},
    {Only(PassLine), When::PutOnPoint, Hold,
     "You may not make or increase a Pass Line bet while a point is established.{put}", 510},
    {Only(Come), When::NoPoint, Refuse,
     "You may not make a Come bet \runtil a point is established.", 45},
    {Only(DontPass), When::RaisedOnPoint, Hold,
     "You may not make or increase a Don't Pass bet while a point is established.", 46},
    {Only(DontCome), When::NoPoint, Refuse,
     "You may not make a Don't Come bet until a point is established.", 48},
    {Only(PassLineOdds), When::NoBaseBetOrNoPoint, Refuse,
     "You may not make a Pass Line Odds bet unless you also have a Pass Line bet and a point "
     "is established.",
     43},
    {Only(DontPassOdds), When::NoBaseBetOrNoPoint, Refuse,
     "You may not make a Don't Pass Odds bet unless you also have a Don't Pass bet and a point "
     "is established.",
     46},
    {Only(AllSmall), When::RaisedWhileSmallMarked, Hold,
     "You may not make or increase an {bet} bet while any small numbers are marked.", 510},
    {Only(AllTall), When::RaisedWhileTallMarked, Hold,
     "You may not make or increase an {bet} bet while any tall numbers are marked.", 510},
    {Only(MakeAll), When::RaisedWhileAnyMarked, Hold,
     "You may not make or increase a {bet} bet while any numbers are marked.", 510},
    {Only(FourRollsNo7), When::RaisedWhileCounting, Hold,
     "You may not make or increase a {bet} bet if the count is in progress.", 510},
    {Only(SevenPoint7), When::LoweredOnPoint, Hold,
     "You may not decrease or remove a {bet} bet while a point is established.", 250},
    {Only(SevenPoint7), When::RaisedOnPoint, Hold,
     "You may not make or increase a {bet} bet unless the shooter is on a come-out roll.", 510},
    {Only(Point7), When::RaisedOnPoint, Hold,
     "You may not make or increase a {bet} bet unless the shooter is on a come-out roll.", 510},
    {Only(Fire), When::RaisedInHand, Hold,
     "You may not make or increase a {bet} bet after the shooter has started a hand.", 510},
    {Only(HotRoller), When::RaisedBeforeSeven, Hold,
     "You may not make or increase a {bet} bet until the next seven rolls.", 45},
    {Only(SharpShooter), When::RaisedInHandNotSevenOut, Hold,
     "You may not make or increase a {bet} bet after the shooter has started a hand.", 510},
    {Only(RideTheLine), When::RaisedInHandNotSevenOut, Hold,
     "You may not make or increase a {bet} bet after the shooter has started a hand.", 510},
    {kComeNumbers, When::LoweredNotMoving, Hold,
     "You may not decrease or remove a Come bet which is established on a point.", 250},
    {kComeNumbers, When::PutNotMoving, Hold,
     "You may not make or increase a Come bet directly on a point number.{put}", 510},
    {Each(BetFamily::ComeOdds), When::NoBaseBet, Refuse,
     "You may not make a {bet} bet until you've established a {base} bet.", 45},
    {Each(BetFamily::DontComeOdds), When::NoBaseBet, Refuse,
     "You may not make a {bet} bet until you've established a {base} bet.", 48},
    {Each(BetFamily::DontComePoint), When::RaisedNotMoving, Hold,
     "You may not make or increase a Don't Come bet directly on a point number.", 48},
    {Each(BetFamily::Repeater), When::RaisedWhileHitsMarked, Hold,
     "You may not make or increase a {bet} bet while any hits are marked.", 510},
};

// Lowering or removing a bet (A < 0). Only the Pass Line rules wait for a point.
constexpr ContractRule kLowerRules[] = {
    {Only(PassLine), When::AtContractOnPoint, Refuse,
     "You may not decrease or remove a Pass Line bet while a point is established.", 250},
    {Only(PassLine), When::LoweredOnPoint, Hold, nullptr, 0},
    {kComeNumbers, When::AtContract, Refuse,
     "You may not decrease or remove a Come bet which is established on a point.", 250},
    {kComeNumbers, When::Lowered, Hold, nullptr, 0},
    {Only(SevenPoint7), When::AtContract, Refuse,
     "You may not decrease or remove a {bet} bet which is established on a point.", 250},
    {Only(SevenPoint7), When::Lowered, Hold, nullptr, 0},
};

// No change (A = 0): a contract bet standing below its contract amount while a point is
// on is restored.
constexpr ContractRule kRecheckRules[] = {
    {Only(PassLine), When::ShortOnPoint, Restore,
     "You may not decrease or remove your Pass Line bet while a point is established.", 250},
    {kComeNumbers, When::ShortOnPoint, Restore,
     "You may not decrease or remove a Come bet which is established on a point.", 250},
    {Only(SevenPoint7), When::ShortOnPoint, Restore,
     "You may not decrease or remove a {bet} bet which is established on a point.", 250},
};

// A rule's text with its fields filled in.
std::string RuleText(const char* text, std::int32_t bet) {
    std::string out;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c != '{') {
            out += *c;
            continue;
        }
        const std::string_view rest(c);
        if (rest.starts_with("{bet}")) {
            out += BetName[bet];
            c += 4;
        } else if (rest.starts_with("{base}")) {
            out += BetName[OddsBaseOf(bet)];
            c += 5;
        } else if (rest.starts_with("{put}")) {
            out += kCR2;
            out += kPutHint;
            c += 4;
        } else {
            out += *c;
        }
    }
    return out;
}

// The rows of one table that cover each kind: they sit together, so a kind's rules are
// found without walking the table (ChangeBet runs for every chip, Hyper-Drive too).
struct RuleSpan {
    std::uint8_t first = 0, count = 0;
};
using RuleIndex = std::array<RuleSpan, kBetKinds + 1>;
template <std::size_t N>
constexpr RuleIndex IndexRules(const ContractRule (&rules)[N]) {
    RuleIndex index{};
    for (int k = 1; k <= kBetKinds; ++k) {
        RuleSpan& span = index[static_cast<std::size_t>(k)];
        for (std::size_t r = 0; r < N; ++r) {
            if (!rules[r].kinds.Has(k)) continue;
            if (span.count == 0) span.first = static_cast<std::uint8_t>(r);
            ++span.count;
        }
    }
    return index;
}
template <std::size_t N>
constexpr bool RulesOfAKindTogether(const ContractRule (&rules)[N]) {
    const RuleIndex index = IndexRules(rules);
    for (int k = 1; k <= kBetKinds; ++k) {
        const RuleSpan span = index[static_cast<std::size_t>(k)];
        for (std::size_t r = 0; r < N; ++r)
            if (rules[r].kinds.Has(k) != (r >= span.first && r < span.first + span.count))
                return false;
    }
    return true;
}
static_assert(RulesOfAKindTogether(kRaiseRules));
static_assert(RulesOfAKindTogether(kLowerRules));
static_assert(RulesOfAKindTogether(kRecheckRules));
constexpr RuleIndex kRaiseIndex = IndexRules(kRaiseRules);
constexpr RuleIndex kLowerIndex = IndexRules(kLowerRules);
constexpr RuleIndex kRecheckIndex = IndexRules(kRecheckRules);

// The rows of each kind as a range of its table, found without arithmetic on the way.
struct RuleRange {
    const ContractRule* begin = nullptr;
    const ContractRule* end = nullptr;
};
using RuleRanges = std::array<RuleRange, kBetKinds + 1>;
template <std::size_t N>
constexpr RuleRanges RangesOf(const ContractRule (&rules)[N], const RuleIndex& index) {
    RuleRanges ranges{};
    for (std::size_t k = 0; k < ranges.size(); ++k)
        ranges[k] = {rules + index[k].first, rules + index[k].first + index[k].count};
    return ranges;
}
constexpr RuleRanges kRaiseRanges = RangesOf(kRaiseRules, kRaiseIndex);
constexpr RuleRanges kLowerRanges = RangesOf(kLowerRules, kLowerIndex);
constexpr RuleRanges kRecheckRanges = RangesOf(kRecheckRules, kRecheckIndex);

// The contract rules of one table (the one for the sign of A). Builds the notice (outside
// Hyper-Drive) and says what to do.
[[gnu::always_inline]] inline Outcome ContractRulesOf(const RuleRanges& table,
                                                      const RuleInput& in) {
    const RuleRange range = table[static_cast<std::size_t>(in.bet)];
    for (const ContractRule* rule = range.begin; rule != range.end; ++rule) {
        if (!Holds(rule->when, in)) continue;
        if (rule->text != nullptr && !HyperDrive)
            RuleNotice(in.seat, RuleText(rule->text, in.bet), rule->help);
        return rule->outcome;
    }
    return Pass;
}

// The contract rules of craps.
[[gnu::always_inline]] inline Outcome ContractRules(const RuleInput& in) {
    const bool raise = in.A > Money(), lower = in.A < Money();
    return ContractRulesOf(raise ? kRaiseRanges : lower ? kLowerRanges : kRecheckRanges, in);
}

// The notice for an amount beyond what the program can hold.
void TooLarge(std::int32_t seat, std::int32_t bet) {
    AppliedAmount = Money();
    if (HyperDrive) return;
    MsgText = "The " + BetName[bet] + " bet cannot be changed by that amount:" + kCR +
              "the result would be larger than the program can hold.";
    MsgTitle = PlayerName[seat];
    MsgHelpId = help::kBetting;
    MsgStyleFlags = kLimitStyle;
    if (Notify(1)) ShowMessage(1);
}

// The vig of the bet at `total` when it is charged up front, into BuyVigAmount / LayVigAmount.
void UpFrontVig(std::int32_t bet, Money total) {
    // BuyVig and LayVig leave 0 for every other kind, as set here.
    BuyVigAmount = Money();
    if (ChargeAllBuyBets && IsBuyBet(bet)) BuyVig(bet, total);
    LayVigAmount = Money();
    if (ChargeAllLayBets && IsLayBet(bet)) LayVig(bet, total);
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

// The vig of a Buy or Lay bet follows its new amount; the notice tells the player.
void FollowVig(std::int32_t seat, std::int32_t bet) {
    const bool buy = IsBuyBet(bet);
    Money& held = buy ? BuyVigHeld[seat][PointSlot(bet)] : LayVigHeld[seat][PointSlot(bet)];
    const bool charged = buy ? ChargeAllBuyBets : ChargeAllLayBets;
    const Money old_vig = held;
    if (buy) {
        BuyVig(bet, Bets[seat][bet]);
        held = BuyVigAmount;
    } else {
        LayVig(bet, Bets[seat][bet]);
        held = LayVigAmount;
    }
    if (charged) TotalOnTable[seat] += held - old_vig;
    if (!HyperDrive && held != old_vig && Notify(2))
        VigNotice(seat, bet, old_vig, held, charged, buy ? 225 : 1);
}

// A Repeater's hits are forgotten once nobody bets it.
void ForgetUnbetRepeater(std::int32_t bet) {
    bool any = false;
    for (int s = 1; s <= 8 && !any; ++s) any = Bets[s][bet] > Money();
    if (!any) RepeaterCount[NumberOf(bet)] = 0;
}

// Step 10: the change goes onto the bet.
void Apply(std::int32_t seat, std::int32_t bet) {
    Money& slot = Bets[seat][bet];
    const Money A = AppliedAmount;
    const bool table_bet = ValidBetKind(bet);
    auto nb = Add(slot, A);
    std::optional<Money> nt = table_bet ? Add(TotalOnTable[seat], A) : std::optional(Money());
    if (!nb || !nt) {
        TooLarge(seat, bet);
        return;
    }
    slot = *nb;
    NoteBetChanged(seat, bet);
    if (table_bet) {
        TotalOnTable[seat] = *nt;
        if (slot.IsZero()) SetBetWorkingState(seat, bet);
        if (IsBuyBet(bet) || IsLayBet(bet))
            FollowVig(seat, bet);
        else if (IsRepeater(bet))
            ForgetUnbetRepeater(bet);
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
                MsgText = "The maximum CheckStack #" + std::to_string(slot - kCheckStackBase) +
                          " value is:" + kCR + "$" + Commas(kStackLimit);
        }
        AppliedAmount = A;
    }
    if (!HyperDrive && !MsgText.empty() && Notify(1)) {
        const bool same = AppliedAmount.IsZero();
        MsgText += kCR;
        MsgText += same ? "which is already stacked." : "which is being stacked.";
        MsgTitle = PlayerName[seat];
        MsgHelpId = help::kBetting;
        MsgStyleFlags = same ? kStackStopStyle : kStackAlertStyle;
        ShowMessage(1);
    }
    Apply(seat, slot);
}

// One call of ChangeBet as its steps see it. B the bet, R the change asked for, E the
// contract amount, A the change that will be made, T = B + R the total asked for.
struct Request {
    std::int32_t seat;
    std::int32_t bet;
    Money unit;
    Money B, R, E, A, T;
    std::string limit_note;  // the minimum or maximum text, kept for the bankroll notice
};

// Step 2: rounding away from zero to the unit. False when the result cannot be held.
bool RoundToUnit(Request& q) {
    // A whole-dollar unit as a constant divisor: a multiply instead of a division.
    const std::int64_t off_unit =
        q.unit.Raw() == Money::kScale ? q.A.Raw() % Money::kScale : q.A.Raw() % q.unit.Raw();
    if (off_unit == 0) return true;
    if (q.A > Money()) {
        auto up = Add(FloorToUnit(q.A, q.unit), q.unit);
        if (!up) return false;
        q.A = *up;
    } else {
        q.A = FloorToUnit(q.A, q.unit);
    }
    return true;
}

// Step 4: the contract rules. False when they decided the call (refused, held, or
// restored to nothing to do).
bool ApplyContractRules(Request& q) {
    const RuleInput in{q.seat, q.bet, q.B, q.A, q.E, q.B + q.A, PointNumber > 0};
    switch (ContractRules(in)) {
        case Outcome::Refuse:
            AppliedAmount = Money();
            return false;
        case Outcome::Hold:
            AppliedAmount = q.E - q.B;
            if (!AppliedAmount.IsZero()) Apply(q.seat, q.bet);
            return false;
        case Outcome::Restore:
            q.A = q.E - q.B;
            if (!q.A.IsZero()) return true;
            AppliedAmount = q.A;
            return false;
        case Outcome::Pass:
            break;
    }
    return true;
}

// Step 5: the table minimum into MinAllowedAmount; a total below it is raised to it or
// taken down.
[[gnu::always_inline]] inline Money TableMinimumOf(std::int32_t bet, Money unit) {
    if (UsesPropMinimum(bet)) return MinPlacardPropBet;
    // A bet paying less than even money needs enough to win the minimum.
    const PayoffRow& row = Payoff[bet];
    if (row[1] < row[3] && row[1] > Money() && !AllowPennyPayoffs) {
        auto m = MulDiv(MinPlacardBet, row[3], row[1]);
        return m ? CeilToUnit(*m, unit) : Money::Max();
    }
    return MinPlacardBet;
}

void TableMinimum(Request& q) {
    if (!HyperDrive) MsgText.clear();
    MinAllowedAmount = TableMinimumOf(q.bet, q.unit);
    if (q.T > Money() && q.T < MinAllowedAmount) {
        if (q.A > Money()) {
            if (!HyperDrive)
                MsgText = "The minimum " + BetName[q.bet] + " bet is $" + Commas(MinAllowedAmount);
            q.A = MinAllowedAmount - q.B;
        } else {
            q.A = -q.B;
        }
    }
    if (!HyperDrive) q.limit_note = MsgText;
}

// Step 6: the table maximum from MaxOdds. False when a contract bet made under a higher
// limit keeps its amount (the call is then done).
bool TableMaximum(Request& q) {
    MaxOdds(q.seat, q.bet);
    if (q.T <= MaxAllowedAmount) return true;
    if (!HyperDrive)
        MsgText = "The maximum " + BetName[q.bet] + " bet is $" + Commas(MaxAllowedAmount);
    if (IsDoContract(q.bet) && q.E > MaxAllowedAmount) {
        AppliedAmount = q.E - q.B;
        if (!HyperDrive && Notify(0)) {
            MsgText += kCR2 + "However, because it's a contract bet and was " + "established at $" +
                       Plain(q.E) + " when a higher limit was allowed, " +
                       "it must remain unchanged until it resolves.";
            MsgTitle = PlayerName[q.seat];
            MsgHelpId = help::kPointBets;
            MsgStyleFlags = kRuleStyle;
            ShowMessage(1);
        }
        Apply(q.seat, q.bet);
        return false;
    }
    if (q.A > MaxAllowedAmount - q.B) q.A = MaxAllowedAmount - q.B;
    if (!HyperDrive) q.limit_note = MsgText;
    return true;
}

// Step 7 (and again after a shortage): the seat's automatic adjustment to a total that
// pays exactly.
void AutoAdjust(Request& q) {
    AppliedAmount = q.A;
    if (AutoAdjustMode[q.seat] > 0) {
        AdjustOddsForPayoff(q.seat, q.bet);
        q.A = AppliedAmount;
    }
}

// The money the seat would have on the table with change `a`, the vig held up front
// included; nothing when it leaves the range of amounts.
inline std::optional<Money> NeedFor(std::int32_t seat, std::int32_t bet, Money B, Money a,
                                    Money old_buy, Money old_lay) {
    UpFrontVig(bet, B + a);
    auto n = Add(TotalOnTable[seat], a);
    if (n) n = Add(*n, BuyVigAmount - old_buy);
    if (n) n = Add(*n, LayVigAmount - old_lay);
    return n;
}

// The largest change the available bankroll pays for, one unit at a time down from what
// is free (found by halving, which gives the same step since the need grows with the bet).
// `taken_down` when the bet cannot stay at all.
Money AffordableChange(const Request& q, Money old_buy, Money old_lay, bool& taken_down) {
    const Money bankroll = Bankroll[q.seat];
    const Money a0 = bankroll - TotalOnTable[q.seat];
    auto fits = [&](Money a) {
        auto n = NeedFor(q.seat, q.bet, q.B, a, old_buy, old_lay);
        return n && *n <= bankroll;
    };
    taken_down = false;
    if (a0 < -q.B) {
        // The seat's other money on the table already exceeds its bankroll: the bet cannot
        // go below nothing, so it comes down entirely.
        taken_down = q.B > Money();
        return -q.B;
    }
    if (fits(a0)) return a0;
    // The smallest k with a0 - k * unit fitting, bounded by the bet.
    std::int64_t lo = 1;
    std::int64_t hi = (a0 + q.B).Raw() / q.unit.Raw() + 1;  // at hi the bet is below nothing
    while (lo < hi) {
        std::int64_t mid = lo + (hi - lo) / 2;
        if (fits(a0 - q.unit * mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    Money a = a0 - q.unit * lo;
    if (a < -q.B) {
        a = -q.B;
        taken_down = q.B > Money();
    }
    return a;
}

std::string ComesDownText(std::int32_t bet) {
    return "You don't have enough bankroll remaining to keep your " + BetName[bet] + " bet:" + kCR +
           "your other bets already exceed your bankroll, so it comes down.";
}

// The bankroll notice after a shortage.
void BankrollNotice(const Request& q, bool taken_down, bool below_min) {
    const Money total = q.B + q.A;
    std::string t = MsgText;
    if (!t.empty()) t += kCR2;
    if (taken_down) {
        t += ComesDownText(q.bet);
        t += kCR2;
        t += "Your options are: ";
        t += kCR;
    } else {
        t += "You don't have enough bankroll remaining to bet the ";
        t += (total < MinAllowedAmount || below_min) ? "minimum on the "
                                                     : "full amount requested on the ";
        t += BetName[q.bet] + "." + kCR2 + "Your options are: " + kCR;
    }
    if (TotalOnTable[q.seat] - q.B > Money())
        t += std::string("      - Bet less on other bets.") + kCR;
    t += std::string("      - Make a withdrawal from the ATM.") + kCR +
         "      - Allow negative bankroll.";
    MsgText = t;
    MsgTitle = PlayerName[q.seat];
    MsgHelpId = help::kBetting;
    MsgStyleFlags = kLimitStyle;
    ShowMessage(1);
}

enum class Bankrolled { Fits, Cut, TooLarge };

// The Buy (or Lay) vig the seat holds up front on the bet; 0 for other kinds.
[[gnu::always_inline]] inline Money HeldUpFront(std::int32_t seat, std::int32_t bet, bool buy) {
    if (buy) return IsBuyBet(bet) && ChargeAllBuyBets ? BuyVigHeld[seat][PointSlot(bet)] : Money();
    return IsLayBet(bet) && ChargeAllLayBets ? LayVigHeld[seat][PointSlot(bet)] : Money();
}

// Step 8: the seat's available bankroll, vig held up front included. A shortage cuts the
// change to what the bankroll pays for and applies it (step 9 is skipped).
Bankrolled BankrollTest(Request& q) {
    if (AllowNegativeBankroll[q.seat - 1]) return Bankrolled::Fits;
    const std::int32_t seat = q.seat, bet = q.bet;
    const Money old_buy = HeldUpFront(seat, bet, true);
    const Money old_lay = HeldUpFront(seat, bet, false);
    auto first = NeedFor(seat, bet, q.B, q.A, old_buy, old_lay);
    if (!first) return Bankrolled::TooLarge;
    if (*first <= Bankroll[seat]) return Bankrolled::Fits;

    bool taken_down = false;
    q.A = AffordableChange(q, old_buy, old_lay, taken_down);
    UpFrontVig(bet, q.B + q.A);
    MaxAllowedAmount = q.B + q.A;
    if (!HyperDrive) MsgText = q.limit_note;
    if (AutoAdjustMode[seat] > 0 && q.B + q.A > Money()) AutoAdjust(q);
    const bool below_min = q.B + q.A > Money() && q.B + q.A < MinAllowedAmount;
    if (below_min) {
        if (!HyperDrive)
            MsgText = "The minimum " + BetName[bet] + " bet is $" + Commas(MinAllowedAmount);
        q.A = -q.B;
    }
    if (!HyperDrive && Notify(1))
        BankrollNotice(q, taken_down, below_min);
    else if (!HyperDrive && taken_down)
        MsgText = ComesDownText(bet);
    AppliedAmount = q.A;
    Apply(seat, bet);
    return Bankrolled::Cut;
}

// Step 9: the limit notice, with the line that says what happens.
void LimitNotice(const Request& q) {
    if (HyperDrive || MsgText.empty() || !Notify(1)) return;
    if (MsgText.find("Unable") == std::string::npos) {
        MsgText += kCR;
        if (q.A.IsZero())
            MsgText += "which is already bet.";
        else if (AutoAdjustMode[q.seat] > 0 && q.B + q.A != MinAllowedAmount &&
                 q.B + q.A != MaxAllowedAmount)
            MsgText += "which will be bet and auto-adjusted to $" + Commas(q.B + q.A);
        else
            MsgText += "which will be bet.";
    }
    MsgTitle = PlayerName[q.seat];
    MsgHelpId = help::kBetting;
    MsgStyleFlags = kLimitStyle;
    ShowMessage(1);
}

bool change_shortcuts = true;

// What the short way asks of a kind, one byte a kind: which rule tables have rows for it,
// whether its minimum is the table minimum unless it pays less than even money, whether
// MaxOdds figures a limit of its own, whether it holds vig, whether it is a Repeater.
namespace quick_bits {
constexpr std::uint8_t kRaiseRules = 1, kLowerRules = 2, kRecheckRules = 4, kPlainMinimum = 8,
                       kOwnLimit = 16, kVig = 32, kRepeater = 64;
}
constexpr std::array<std::uint8_t, kBetKinds + 1> kQuickBits = [] {
    std::array<std::uint8_t, kBetKinds + 1> bits{};
    for (int k = 1; k <= kBetKinds; ++k) {
        const auto i = static_cast<std::size_t>(k);
        int b = 0;
        if (kRaiseIndex[i].count != 0) b |= quick_bits::kRaiseRules;
        if (kLowerIndex[i].count != 0) b |= quick_bits::kLowerRules;
        if (kRecheckIndex[i].count != 0) b |= quick_bits::kRecheckRules;
        if (!UsesPropMinimum(k)) b |= quick_bits::kPlainMinimum;
        if (odds_detail::kFiguresOwnLimit[i]) b |= quick_bits::kOwnLimit;
        if (IsBuyBet(k) || IsLayBet(k)) b |= quick_bits::kVig;
        if (IsRepeater(k)) b |= quick_bits::kRepeater;
        bits[i] = static_cast<std::uint8_t>(b);
    }
    return bits;
}();

// Hyper-Drive's way through ChangeBet for the calls a run makes over and over: a bet taken
// down whole, and an amount on the unit put on a bet. It takes the steps of the full path
// in their order and writes what they write. Where a step would do more than pass (a
// rounding, a contract rule that decides, a contract above the limit, a bankroll shortage,
// an amount beyond what the program can hold) it gives the call back (false) before any
// bet changes, having written only figures that the full path writes again, the same,
// before it reads them.
bool QuickChange(std::int32_t seat, std::int32_t bet) {
    const std::uint8_t bits = kQuickBits[static_cast<std::size_t>(bet)];
    Money& slot = Bets[seat][bet];
    const Money B = slot, R = PendingAmount;
    if (B < Money()) return false;
    const Money unit = CheckValue[1] > Money() ? CheckValue[1] : Money::Units(1);
    // Steps 2 and 3: a removal of the whole bet or more leaves -B whatever its rounding.
    Money A = -B;
    std::uint8_t rules = quick_bits::kLowerRules;
    const RuleRanges* table = &kLowerRanges;
    if (R > Money()) {
        // R is above 0: on the whole unit the test is a multiplication, no division.
        const bool on_unit = unit.Raw() == Money::kScale
                                 ? static_cast<std::uint64_t>(R.Raw()) % Money::kScale == 0
                                 : R.Raw() % unit.Raw() == 0;
        if (!on_unit) return false;
        A = R;
        rules = quick_bits::kRaiseRules;
        table = &kRaiseRanges;
    } else if (R > -B) {
        return false;
    } else if (B.IsZero()) {
        rules = quick_bits::kRecheckRules;
        table = &kRecheckRanges;
    }
    std::int64_t requested_total = 0;
    if (__builtin_add_overflow(B.Raw(), R.Raw(), &requested_total)) return false;
    const Money T = Money::FromRaw(requested_total);
    // Step 4: no rule decides (Hyper-Drive builds no notice); most kinds have none.
    // The established amount is read only where a rule or the contract limit looks at it.
    if ((bits & rules) != 0 &&
        ContractRulesOf(*table, {seat, bet, B, A, EstablishedAmount[seat][bet], B + A,
                                 PointNumber > 0}) != Outcome::Pass)
        return false;
    if ((bits & quick_bits::kPlainMinimum) != 0 && !(Payoff[bet][1] < Payoff[bet][3]))
        MinAllowedAmount = MinPlacardBet;
    else
        MinAllowedAmount = TableMinimumOf(bet, unit);
    if (T > Money() && T < MinAllowedAmount) A = A > Money() ? MinAllowedAmount - B : -B;
    if ((bits & quick_bits::kOwnLimit) != 0)
        MaxOdds(seat, bet);
    else
        MaxAllowedAmount = PlacardMaximum();
    if (T > MaxAllowedAmount) {
        if (IsDoContract(bet) && EstablishedAmount[seat][bet] > MaxAllowedAmount) return false;
        if (A > MaxAllowedAmount - B) A = MaxAllowedAmount - B;
    }
    AppliedAmount = A;
    if (AutoAdjustMode[seat] > 0) {
        AdjustOddsForPayoff(seat, bet);
        A = AppliedAmount;
    }
    // Step 8: the bankroll pays for it.
    if (!AllowNegativeBankroll[seat - 1]) {
        if ((bits & quick_bits::kVig) != 0) {
            const auto need = NeedFor(seat, bet, B, A, HeldUpFront(seat, bet, true),
                                      HeldUpFront(seat, bet, false));
            if (!need || *need > Bankroll[seat]) return false;
        } else {
            // What NeedFor leaves for a kind without vig.
            BuyVigAmount = LayVigAmount = Money();
            std::int64_t need = 0;
            if (__builtin_add_overflow(TotalOnTable[seat].Raw(), A.Raw(), &need) ||
                need > Bankroll[seat].Raw())
                return false;
        }
    }
    // Steps 9 and 10, as Apply makes them for a table bet in Hyper-Drive.
    AppliedAmount = A;
    std::int64_t nb = 0, nt = 0;
    if (__builtin_add_overflow(B.Raw(), A.Raw(), &nb) ||
        __builtin_add_overflow(TotalOnTable[seat].Raw(), A.Raw(), &nt)) {
        TooLarge(seat, bet);
        return true;
    }
    slot = Money::FromRaw(nb);
    NoteBetChanged(seat, bet);
    TotalOnTable[seat] = Money::FromRaw(nt);
    if (slot.IsZero()) SetBetWorkingState(seat, bet);
    if ((bits & quick_bits::kVig) != 0)
        FollowVig(seat, bet);
    else if ((bits & quick_bits::kRepeater) != 0)
        ForgetUnbetRepeater(bet);
    if ((OnlineRole == 1 && OnlineClients[seat].Socket == -1) ||
        (OnlineRole == 3 && seat == OwnSeat))
        SendBet(seat, bet);
    return true;
}

}  // namespace

void UseChangeShortcuts(bool on) {
    change_shortcuts = on;
}

namespace {

// Steps 2 to 10 of the full path, apart from ChangeBet: the short way pays nothing for
// the registers and the frame they need. The change starts as the one asked for (step 1
// left it in AppliedAmount too, which a short way that gave the call back may have moved).
[[gnu::noinline]] void FullChange(std::int32_t seat, std::int32_t bet) {
    Request q{seat,
              bet,
              CheckValue[1] > Money() ? CheckValue[1] : Money::Units(1),
              Bets[seat][bet],
              PendingAmount,
              EstablishedAmount[seat][bet],
              PendingAmount,
              Money(),
              {}};
    // Step 2. Rounding to the unit.
    if (!RoundToUnit(q)) return TooLarge(seat, bet);
    // Step 3. A removal never takes more than the bet.
    if (q.A < -q.B) q.A = -q.B;
    // The requested total, checked once so that later sums cannot wrap.
    auto requested_total = Add(q.B, q.R);
    if (!requested_total || !Add(q.B, q.A)) return TooLarge(seat, bet);
    q.T = *requested_total;
    // Step 4. Contract rules.
    if (!ApplyContractRules(q)) return;
    // Step 5. Table minimum.
    TableMinimum(q);
    // Step 6. Table maximum.
    if (!TableMaximum(q)) return;
    // Step 7. Automatic adjustment.
    AutoAdjust(q);
    // Step 8. Bankroll.
    switch (BankrollTest(q)) {
        case Bankrolled::TooLarge:
            return TooLarge(seat, bet);
        case Bankrolled::Cut:
            return;
        case Bankrolled::Fits:
            break;
    }
    // Step 9. Limit notice.
    AppliedAmount = q.A;
    LimitNotice(q);
    // Step 10. Apply.
    Apply(seat, bet);
}

// The general short way, else the full path.
[[gnu::noinline]] void ChangeTheLongerWay(std::int32_t seat, std::int32_t bet) {
    if (QuickChange(seat, bet)) return;
    FullChange(seat, bet);
}

// The contract rules as Hyper-Drive meets them: no notice is ever built.
[[gnu::always_inline]] inline Outcome QuietContractRules(const RuleRanges& table,
                                                         const RuleInput& in) {
    const RuleRange range = table[static_cast<std::size_t>(in.bet)];
    for (const ContractRule* rule = range.begin; rule != range.end; ++rule)
        if (Holds(rule->when, in)) return rule->outcome;
    return Pass;
}

// The raise rules of one kind with their conditions known when compiled: the rows are
// tested in their order, as QuietContractRules tests them, without the walk of the table.
template <std::int32_t kind, std::size_t... I>
[[gnu::always_inline]] inline Outcome RaiseRulesOfKind(const RuleInput& in,
                                                       std::index_sequence<I...>) {
    constexpr std::size_t first = kRaiseIndex[static_cast<std::size_t>(kind)].first;
    Outcome outcome = Pass;
    (void)((Holds(kRaiseRules[first + I].when, in) &&
            (outcome = kRaiseRules[first + I].outcome, true)) ||
           ...);
    return outcome;
}
template <std::int32_t kind>
[[gnu::always_inline]] inline Outcome RaiseRulesOfKind(const RuleInput& in) {
    constexpr std::size_t count = kRaiseIndex[static_cast<std::size_t>(kind)].count;
    return RaiseRulesOfKind<kind>(in, std::make_index_sequence<count>{});
}

// The raise rules as Hyper-Drive meets them; the kinds a run puts on over and over (the
// line and come bets, their odds, a come bet carried to its number) with the conditions
// in line, any other kind from the table.
[[gnu::always_inline]] inline Outcome QuietRaiseRules(const RuleInput& in) {
    constexpr auto come = [](std::int32_t point) { return FamilyBet(BetFamily::ComePoint, point); };
    switch (in.bet) {
        case K(PassLine):
            return RaiseRulesOfKind<K(PassLine)>(in);
        case K(PassLineOdds):
            return RaiseRulesOfKind<K(PassLineOdds)>(in);
        case K(Come):
            return RaiseRulesOfKind<K(Come)>(in);
        case come(4):
            return RaiseRulesOfKind<come(4)>(in);
        case come(5):
            return RaiseRulesOfKind<come(5)>(in);
        case come(6):
            return RaiseRulesOfKind<come(6)>(in);
        case come(8):
            return RaiseRulesOfKind<come(8)>(in);
        case come(9):
            return RaiseRulesOfKind<come(9)>(in);
        case come(10):
            return RaiseRulesOfKind<come(10)>(in);
        default:
            return QuietContractRules(kRaiseRanges, in);
    }
}

// What Apply does for a table bet past the bet and the total, for the kinds and tables
// that need it: a Repeater's hits forgotten, the peer told.
[[gnu::noinline]] void FinishPlainChange(std::int32_t seat, std::int32_t bet, std::uint8_t bits) {
    if ((bits & quick_bits::kRepeater) != 0) ForgetUnbetRepeater(bet);
    if ((OnlineRole == 1 && OnlineClients[seat].Socket == -1) ||
        (OnlineRole == 3 && seat == OwnSeat))
        SendBet(seat, bet);
}

// The seat and the bet kind ChangeBet has checked, told to the compiler so that the
// procedures inlined below need not check them again.
[[gnu::always_inline]] inline void Checked(std::int32_t seat, std::int32_t bet) {
    if (!ValidSeat(seat) || !ValidBetKind(bet)) __builtin_unreachable();
}

// The shortest ways, for the two calls a run makes over and over on a kind without vig
// whose minimum is the table minimum, at a seat without automatic adjustment. They take
// QuickChange's steps for just these and make no call on the way; where a step would do
// more than pass they give the call to the longer ways before any bet changes, having
// written only figures that those write again, the same, before they read them.
// `own_limit`: MaxOdds figures the kind's maximum; `rules`: the kind has contract rules for
// the change (without them the ways need few registers and no frame).

// A bet taken down whole (B > 0, R <= -B): the change is -B whatever the unit, the new
// total is below no minimum and needs no adjustment.
// A bet with no established amount above zero passes every rule of the table: its
// settlement and a bet never established leave it so.
// `noted`: the caller has noted the slot changed since the last copies (the settlement of
// the bet), and noting it again would change nothing.
// `planned`: the caller has seen that the kind is no Repeater, the table not online and,
// for a kind without a limit of its own, `table_max` not below zero, and has the table
// minimum in hand (`table_min`).
template <bool own_limit, bool rules, bool noted, bool planned = false>
// `table_max`: PlacardMaximum(), which the caller may have in hand.
[[gnu::always_inline]] inline void PlainTakeDownSteps(std::int32_t seat, std::int32_t bet,
                                                      std::uint8_t bits, Money B, Money R,
                                                      Money table_max = PlacardMaximum(),
                                                      Money table_min = Money()) {
    Checked(seat, bet);
    if (rules) {
        const Money E = EstablishedAmount[seat][bet];
        if (E > Money() && QuietContractRules(kLowerRanges, {seat, bet, B, -B, E, Money(),
                                                             PointNumber > 0}) != Outcome::Pass)
            return ChangeTheLongerWay(seat, bet);
    }
    // Steps 5 and 6: the figures are written; only a maximum below the total asked for
    // (B + R <= 0) does more.
    MinAllowedAmount = planned ? table_min : MinPlacardBet;
    if constexpr (own_limit)
        MaxOdds(seat, bet);
    else
        MaxAllowedAmount = table_max;
    if ((own_limit || !planned) && MaxAllowedAmount < B + R) return ChangeTheLongerWay(seat, bet);
    // Step 7 adjusts nothing at this seat. Step 8: without vig the need is the total.
    std::int64_t nt = 0;
    const bool wraps = __builtin_sub_overflow(TotalOnTable[seat].Raw(), B.Raw(), &nt);
    if (!AllowNegativeBankroll[seat - 1]) {
        BuyVigAmount = LayVigAmount = Money();
        if (wraps || nt > Bankroll[seat].Raw()) return ChangeTheLongerWay(seat, bet);
    }
    // Steps 9 and 10, as Apply makes them.
    if (wraps) return TooLarge(seat, bet);
    AppliedAmount = -B;
    Bets[seat][bet] = Money();
    if (!noted) NoteBetChanged(seat, bet);
    TotalOnTable[seat] = Money::FromRaw(nt);
    SetBetWorkingState(seat, bet);
    if (!planned && ((bits & quick_bits::kRepeater) != 0 || OnlineRole == 1 || OnlineRole == 3))
        FinishPlainChange(seat, bet, bits);
}
template <bool own_limit, bool rules>
[[gnu::noinline]] void PlainTakeDown(std::int32_t seat, std::int32_t bet, std::uint8_t bits,
                                     Money B, Money R) {
    PlainTakeDownSteps<own_limit, rules, false>(seat, bet, bits, B, R);
}

// What lets PlainTakeDown pass over the rules for E <= 0: the whole bet coming down
// (B > 0, new total 0) meets each condition of the table only with E above zero.
constexpr bool PassesWithoutEstablished(When when) {
    return when == When::AtContract || when == When::Lowered || when == When::AtContractOnPoint ||
           when == When::LoweredOnPoint;
}
static_assert(std::all_of(std::begin(kLowerRules), std::end(kLowerRules),
                          [](const ContractRule& rule) {
                              return PassesWithoutEstablished(rule.when);
                          }));

// An amount on the unit put on a bet (B >= 0, R > 0).
template <bool own_limit, bool rules>
[[gnu::noinline]] void PlainPutOn(std::int32_t seat, std::int32_t bet, std::uint8_t bits, Money B,
                                  Money R) {
    Checked(seat, bet);
    // Steps 2 and 3: on the unit nothing is rounded (R is above 0: on the whole unit the
    // test is a multiplication, no division).
    const Money unit = CheckValue[1];
    if (unit.Raw() == Money::kScale || unit <= Money()
            ? static_cast<std::uint64_t>(R.Raw()) % Money::kScale != 0
            : R.Raw() % unit.Raw() != 0)
        return ChangeTheLongerWay(seat, bet);
    std::int64_t requested_total = 0;
    if (__builtin_add_overflow(B.Raw(), R.Raw(), &requested_total))
        return ChangeTheLongerWay(seat, bet);
    const Money T = Money::FromRaw(requested_total);
    if (rules && QuietRaiseRules({seat, bet, B, R, EstablishedAmount[seat][bet], T,
                                  PointNumber > 0}) != Outcome::Pass)
        return ChangeTheLongerWay(seat, bet);
    // Step 5: the table minimum (ChangeBet has seen that it is the kind's).
    Money A = R;
    const Money min = MinPlacardBet;
    MinAllowedAmount = min;
    if (T < min) A = min - B;
    if constexpr (own_limit)
        MaxOdds(seat, bet);
    else
        MaxAllowedAmount = PlacardMaximum();
    const Money max = MaxAllowedAmount;
    if (T > max) {
        if (IsDoContract(bet) && EstablishedAmount[seat][bet] > max)
            return ChangeTheLongerWay(seat, bet);
        if (A > max - B) A = max - B;
    }
    // Step 7 adjusts nothing at this seat. Step 8: without vig the need is the total.
    std::int64_t nt = 0;
    const bool wraps = __builtin_add_overflow(TotalOnTable[seat].Raw(), A.Raw(), &nt);
    if (!AllowNegativeBankroll[seat - 1]) {
        BuyVigAmount = LayVigAmount = Money();
        if (wraps || nt > Bankroll[seat].Raw()) return ChangeTheLongerWay(seat, bet);
    }
    // Steps 9 and 10, as Apply makes them.
    std::int64_t nb = 0;
    if (wraps || __builtin_add_overflow(B.Raw(), A.Raw(), &nb)) return TooLarge(seat, bet);
    AppliedAmount = A;
    Bets[seat][bet] = Money::FromRaw(nb);
    NoteBetChanged(seat, bet);
    TotalOnTable[seat] = Money::FromRaw(nt);
    if (nb == 0) SetBetWorkingState(seat, bet);
    if ((bits & quick_bits::kRepeater) != 0 || OnlineRole == 1 || OnlineRole == 3)
        FinishPlainChange(seat, bet, bits);
}

// Whether the shortest ways take a change of `bet` at `seat`: no vig, the table minimum,
// no automatic adjustment.
[[gnu::always_inline]] inline bool PlainKind(std::int32_t seat, std::int32_t bet,
                                             std::uint8_t bits) {
    return (bits & (quick_bits::kVig | quick_bits::kPlainMinimum)) == quick_bits::kPlainMinimum &&
           !(Payoff[bet][1] < Payoff[bet][3]) && AutoAdjustMode[seat] <= 0;
}

[[gnu::always_inline]] inline void TakeDownPlain(std::int32_t seat, std::int32_t bet,
                                                 std::uint8_t bits, Money B, Money R) {
    const bool own = (bits & quick_bits::kOwnLimit) != 0;
    if ((bits & quick_bits::kLowerRules) != 0)
        return own ? PlainTakeDown<true, true>(seat, bet, bits, B, R)
                   : PlainTakeDown<false, true>(seat, bet, bits, B, R);
    return own ? PlainTakeDown<true, false>(seat, bet, bits, B, R)
               : PlainTakeDown<false, false>(seat, bet, bits, B, R);
}

}  // namespace

void TakeDownSettled(std::int32_t seat, std::int32_t bet) {
    if (HyperDrive && change_shortcuts && ValidSeat(seat) && ValidBetKind(bet) &&
        EstablishedAmount[seat][bet].IsZero()) {
        const Money B = Bets[seat][bet];
        const std::uint8_t bits = kQuickBits[static_cast<std::size_t>(bet)];
        if (B > Money() && PlainKind(seat, bet, bits)) {
            // With no established amount the rules of the table pass (PlainTakeDown).
            PendingAmount = AppliedAmount = -B;
            // In line: the settlement that calls this has its frame already.
            return (bits & quick_bits::kOwnLimit) != 0
                       ? PlainTakeDownSteps<true, false, true>(seat, bet, bits, B, -B)
                       : PlainTakeDownSteps<false, false, true>(seat, bet, bits, B, -B);
        }
    }
    TakeDownWhole(seat, bet);
}

// Bit 7 a kind PlainKind takes whatever the seat and whose take-down in Hyper-Drive has
// nothing to finish, bits 0..6 its quick bits.
constexpr std::uint8_t kPlainSettled = 0x80;
static_assert([] {
    for (const std::uint8_t bits : kQuickBits)
        if ((bits & kPlainSettled) != 0) return false;
    return true;
}());

SettledTakeDown SettledTakeDownOf(std::int32_t bet) {
    SettledTakeDown of;
    of.table_max = PlacardMaximum();
    of.table_min = MinPlacardBet;
    if (!ValidBetKind(bet)) return of;
    const std::uint8_t bits = kQuickBits[static_cast<std::size_t>(bet)];
    // Hyper-Drive's shortest way with nothing to finish (no Repeater, no online table) and,
    // for a kind stopping at the table maximum, a maximum the take-down is not above: what
    // TakeDownSettled asks of the kind and the table, which no settlement of the step changes.
    const bool plain =
        HyperDrive && change_shortcuts &&
        (bits & (quick_bits::kVig | quick_bits::kPlainMinimum | quick_bits::kRepeater)) ==
            quick_bits::kPlainMinimum &&
        !(Payoff[bet][1] < Payoff[bet][3]) && OnlineRole != 1 && OnlineRole != 3 &&
        ((bits & quick_bits::kOwnLimit) != 0 || of.table_max >= Money());
    if (plain) of.bits = static_cast<std::uint8_t>(bits | kPlainSettled);
    of.quick = plain && OnlineRole <= 0;
    return of;
}

void TakeDownSettledAs(std::int32_t seat, std::int32_t bet, const SettledTakeDown& take_down) {
    const std::uint8_t of = take_down.bits;
    // TakeDownSettled's tests of the seat, PlainKind's of the seat: the kind's are `of`.
    if ((of & kPlainSettled) != 0 && ValidSeat(seat) && ValidBetKind(bet) &&
        EstablishedAmount[seat][bet].IsZero() && AutoAdjustMode[seat] <= 0) {
        const Money B = Bets[seat][bet];
        const auto bits = static_cast<std::uint8_t>(of & ~kPlainSettled);
        if (B > Money()) {
            PendingAmount = AppliedAmount = -B;
            return (bits & quick_bits::kOwnLimit) != 0
                       ? PlainTakeDownSteps<true, false, true, true>(
                             seat, bet, bits, B, -B, take_down.table_max, take_down.table_min)
                       : PlainTakeDownSteps<false, false, true, true>(
                             seat, bet, bits, B, -B, take_down.table_max, take_down.table_min);
        }
    }
    TakeDownSettled(seat, bet);
}

void TakeDownJustSettled(std::int32_t seat, std::int32_t bet, Money amount,
                         const SettledTakeDown& take_down) {
    Checked(seat, bet);
    // TakeDownSettledAs with the kind's tests answered by `quick`, the seat's by the
    // settlement: only the automatic adjustment is the seat's own.
    if (AutoAdjustMode[seat] > 0) return TakeDownSettled(seat, bet);
    const Money B = amount;
    const auto bits = static_cast<std::uint8_t>(take_down.bits & ~kPlainSettled);
    PendingAmount = AppliedAmount = -B;
    return (bits & quick_bits::kOwnLimit) != 0
               ? PlainTakeDownSteps<true, false, true>(seat, bet, bits, B, -B, take_down.table_max)
               : PlainTakeDownSteps<false, false, true>(seat, bet, bits, B, -B,
                                                        take_down.table_max);
}

void TakeDownWhole(std::int32_t seat, std::int32_t bet) {
    if (HyperDrive && change_shortcuts && ValidSeat(seat) && ValidBetKind(bet)) {
        const Money B = Bets[seat][bet];
        const std::uint8_t bits = kQuickBits[static_cast<std::size_t>(bet)];
        if (B > Money() && PlainKind(seat, bet, bits)) {
            // Step 1 of ChangeBet, then its shortest way for a bet taken down whole.
            PendingAmount = AppliedAmount = -B;
            return TakeDownPlain(seat, bet, bits, B, -B);
        }
    }
    // A seat or slot outside the tables: ChangeBet refuses it, with nothing read.
    const bool in_tables = seat >= 0 && seat < kSeats && bet >= 0 && bet < kBetSlots;
    PendingAmount = in_tables ? -Bets[seat][bet] : Money();
    ChangeBet(seat, bet);
}

bool MoveWholeShort(std::int32_t seat, std::int32_t from, std::int32_t to) {
    namespace q = quick_bits;
    // A bet in a come box carried to its number: the rules of the number read neither the
    // box's bet nor the seat's total, so they pass here as they pass after the take-down.
    if (!HyperDrive || !change_shortcuts || !ValidSeat(seat) ||
        !((from == K(BetKind::Come) && IsComeNumber(to)) ||
          (from == K(BetKind::DontCome) && IsDontComeNumber(to))))
        return false;
    // Neither change may call the finish (a Repeater, an online table) nor figure a limit of
    // its own, and the take-down reads no rule: what is tested below is then all they test.
    const std::uint8_t from_bits = kQuickBits[static_cast<std::size_t>(from)],
                       to_bits = kQuickBits[static_cast<std::size_t>(to)];
    if (((from_bits | to_bits) & (q::kRepeater | q::kOwnLimit)) != 0 ||
        (from_bits & q::kLowerRules) != 0 || OnlineRole == 1 || OnlineRole == 3)
        return false;
    const Money B = Bets[seat][from], B2 = Bets[seat][to];
    if (!(B > Money()) || B2 < Money() || !PlainKind(seat, from, from_bits) ||
        !PlainKind(seat, to, to_bits))
        return false;
    // The take-down (PlainTakeDownSteps with R = -B): below no minimum, above no maximum
    // unless the table maximum is below zero, and the seat's need is its new total.
    const Money table_max = PlacardMaximum();
    if (table_max < Money()) return false;
    const bool own_risk = AllowNegativeBankroll[seat - 1];
    std::int64_t after_down = 0;
    if (__builtin_sub_overflow(TotalOnTable[seat].Raw(), B.Raw(), &after_down)) return false;
    if (!own_risk && after_down > Bankroll[seat].Raw()) return false;
    // The put-on of B on `to` (PlainPutOn), the take-down made: B is on the unit, the raise
    // rules pass for a bet being moved, the table minimum and maximum as there.
    const Money unit = CheckValue[1];
    if (unit.Raw() == Money::kScale || unit <= Money()
            ? static_cast<std::uint64_t>(B.Raw()) % Money::kScale != 0
            : B.Raw() % unit.Raw() != 0)
        return false;
    std::int64_t requested_total = 0;
    if (__builtin_add_overflow(B2.Raw(), B.Raw(), &requested_total)) return false;
    const Money T = Money::FromRaw(requested_total), E2 = EstablishedAmount[seat][to];
    // The put-on's tests run with MovingComeBet set, as the raise rules read it; a refusal
    // puts it back.
    const bool moving = MovingComeBet;
    MovingComeBet = true;
    const auto refuse = [&] {
        MovingComeBet = moving;
        return false;
    };
    if ((to_bits & q::kRaiseRules) != 0 &&
        QuietRaiseRules({seat, to, B2, B, E2, T, PointNumber > 0}) != Outcome::Pass)
        return refuse();
    Money A = B;
    const Money min = MinPlacardBet;
    if (T < min) A = min - B2;
    if (T > table_max) {
        if (IsDoContract(to) && E2 > table_max) return refuse();
        if (A > table_max - B2) A = table_max - B2;
    }
    std::int64_t after_up = 0, nb = 0;
    if (__builtin_add_overflow(after_down, A.Raw(), &after_up) ||
        (!own_risk && after_up > Bankroll[seat].Raw()) ||
        __builtin_add_overflow(B2.Raw(), A.Raw(), &nb))
        return refuse();
    // Both are made, as the two calls make them one after the other.
    MinAllowedAmount = min;
    MaxAllowedAmount = table_max;
    if (!own_risk) BuyVigAmount = LayVigAmount = Money();
    Bets[seat][from] = Money();
    NoteBetChanged(seat, from);
    SetBetWorkingState(seat, from);
    PendingAmount = B;
    AppliedAmount = A;
    Bets[seat][to] = Money::FromRaw(nb);
    NoteBetChanged(seat, to);
    TotalOnTable[seat] = Money::FromRaw(after_up);
    if (nb == 0) SetBetWorkingState(seat, to);
    return true;
}

void ChangeBet(std::int32_t seat, std::int32_t bet) {
    // Step 1. Entry; a checkstack has its own rules.
    AppliedAmount = PendingAmount;
    if (!ValidSeat(seat) || !ValidBetSlot(bet)) {
        AppliedAmount = Money();
        return;
    }
    if (!ValidBetKind(bet)) {
        ChangeCheckStack(seat, bet);
        return;
    }
    if (!HyperDrive || !change_shortcuts) return FullChange(seat, bet);
    const std::uint8_t bits = kQuickBits[static_cast<std::size_t>(bet)];
    if (PlainKind(seat, bet, bits)) {
        const Money B = Bets[seat][bet], R = PendingAmount;
        if (B > Money() && R <= -B) return TakeDownPlain(seat, bet, bits, B, R);
        const bool own = (bits & quick_bits::kOwnLimit) != 0;
        if (B >= Money() && R > Money()) {
            if ((bits & quick_bits::kRaiseRules) != 0)
                return own ? PlainPutOn<true, true>(seat, bet, bits, B, R)
                           : PlainPutOn<false, true>(seat, bet, bits, B, R);
            return own ? PlainPutOn<true, false>(seat, bet, bits, B, R)
                       : PlainPutOn<false, false>(seat, bet, bits, B, R);
        }
    }
    ChangeTheLongerWay(seat, bet);
}

}  // namespace marlowen
