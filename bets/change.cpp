#include "bets/change.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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

bool change_shortcuts = true;

// What the steps ask of a kind, one byte a kind: which rule tables have rows for it,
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
// The bits of a table bet, 0 for a checkstack slot.
std::uint8_t KindBits(std::int32_t bet) {
    return ValidBetKind(bet) ? kQuickBits[static_cast<std::size_t>(bet)] : 0;
}

// The seat and the bet kind the caller has checked, told to the compiler so that the
// procedures inlined below need not check them again (in CallOf 145 fewer instructions a
// roll of B, in TakeDownJustSettled 92).
[[gnu::always_inline]] inline void Checked(std::int32_t seat, std::int32_t bet) {
    if (!ValidSeat(seat) || !ValidBetKind(bet)) __builtin_unreachable();
}

// The table minimum of a bet on the unit.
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

// ---------------------------------------------------------------------------------------
// The steps of a change. ChangeBet's full path runs every one of them; Hyper-Drive's short
// ways run the same steps with what their caller has already found fixed when compiled
// (Given), so that a step it covers is passed over. On a short way (`quiet`) a step that
// would do more than pass (a rounding, a contract rule that decides, a contract above the
// limit, a bankroll shortage, an amount beyond what the program can hold) gives the call
// back before any bet changes, having written only figures that the longer ways write
// again, the same, before they read them; on the full path the step decides the call.

// Whether the caller knows a fact of the kind, or the step reads it from the kind's bits.
enum class Known : std::uint8_t { Ask, No, Yes };

// What a way takes as given, fixed when compiled: each step passes over what it covers.
struct Given {
    // Hyper-Drive's short way: no notice is built and a step that would decide gives the
    // call back (false from Steps).
    bool quiet = false;
    // gate::Plain: no vig, the table minimum, no automatic adjustment at the seat.
    bool plain = false;
    // The whole bet comes down: B > 0, R <= -B. Its new total 0 is below no minimum.
    bool down = false;
    // An amount put on: B >= 0, R > 0.
    bool up = false;
    // MaxOdds figures the kind's maximum; the kind has rules in the table for the change
    // that may decide it.
    Known own_limit = Known::Ask;
    Known rules = Known::Ask;
    // The caller has noted the slot changed since the last copies (the settlement of the
    // bet), and noting it again would change nothing.
    bool noted = false;
    // The caller has the table minimum and maximum in hand (Call::table_min, table_max).
    bool limits_in_hand = false;
    // The caller has seen that the table maximum is not below zero.
    bool max_not_negative = false;
    // gate::NothingToFinish: no Repeater, no online table.
    bool nothing_to_finish = false;
};

// The ways, one row each: who takes it (the gate's tests, below, choose), and what it takes
// as given on top of the way it builds on.
//
//   way           taken by                                     takes as given
//   kFull         ChangeBet with the gate shut; a short way's  nothing
//                 call given back
//   kQuick        ChangeBet in Hyper-Drive, any other change   quiet (a seat 1..8, a table bet)
//   kPlainDown    ChangeBet, TakeDownWhole: Plain, B > 0,      kQuick + plain, down
//                 R <= -B
//   kPlainUp      ChangeBet: Plain, B >= 0, R > 0              kQuick + plain, up
//   kSettledDown  TakeDownSettled: kPlainDown with E = 0       kPlainDown + no rules, noted,
//                                                              limits in hand
//   kPlannedDown  TakeDownSettledAs, TakeDownJustSettled: the  kSettledDown + maximum not
//                 kind's plan (SettledTakeDownOf), Plain seat  below zero, nothing to finish
//   kMoveDown     MoveWholeShort: a come box's bet down        kPlainDown + no own limit, no
//                                                              rules, limits in hand, nothing
//                                                              to finish
//   kMoveUp       MoveWholeShort: put on its number            kPlainUp + no own limit, limits
//                                                              in hand, nothing to finish
constexpr Given kFull{};
constexpr Given kQuick{.quiet = true};
constexpr Given kPlainDown{.quiet = true, .plain = true, .down = true};
constexpr Given kPlainUp{.quiet = true, .plain = true, .up = true};
constexpr Given kSettledDown{.quiet = true,
                             .plain = true,
                             .down = true,
                             .rules = Known::No,
                             .noted = true,
                             .limits_in_hand = true};
constexpr Given kPlannedDown{.quiet = true,
                             .plain = true,
                             .down = true,
                             .rules = Known::No,
                             .noted = true,
                             .limits_in_hand = true,
                             .max_not_negative = true,
                             .nothing_to_finish = true};
constexpr Given kMoveDown{.quiet = true,
                          .plain = true,
                          .down = true,
                          .own_limit = Known::No,
                          .rules = Known::No,
                          .limits_in_hand = true,
                          .nothing_to_finish = true};
constexpr Given kMoveUp{.quiet = true,
                        .plain = true,
                        .up = true,
                        .own_limit = Known::No,
                        .limits_in_hand = true,
                        .nothing_to_finish = true};

// A way with the kind's own limit and its rules for the change fixed when compiled.
constexpr Given With(Given g, bool own_limit, bool rules) {
    g.own_limit = own_limit ? Known::Yes : Known::No;
    g.rules = rules ? Known::Yes : Known::No;
    return g;
}

// ---------------------------------------------------------------------------------------
// The gate: the tests that choose a way, each written once.
namespace gate {
// Hyper-Drive with the short ways on.
[[gnu::always_inline]] inline bool Open() {
    return HyperDrive && change_shortcuts;
}
// Open, for a seat 1..8 and a table bet.
[[gnu::always_inline]] inline bool OpenFor(std::int32_t seat, std::int32_t bet) {
    return Open() && ValidSeat(seat) && ValidBetKind(bet);
}
// The kind's part of a plain change: no vig, the table minimum, at least even money.
[[gnu::always_inline]] inline bool PlainKind(std::int32_t bet, std::uint8_t bits) {
    return (bits & (quick_bits::kVig | quick_bits::kPlainMinimum)) == quick_bits::kPlainMinimum &&
           !(Payoff[bet][1] < Payoff[bet][3]);
}
// The seat's part: no automatic adjustment.
[[gnu::always_inline]] inline bool PlainSeat(std::int32_t seat) {
    return AutoAdjustMode[seat] <= 0;
}
[[gnu::always_inline]] inline bool Plain(std::int32_t seat, std::int32_t bet, std::uint8_t bits) {
    return PlainKind(bet, bits) && PlainSeat(seat);
}
// A table on which a change may have a peer to tell (TellsPeer).
[[gnu::always_inline]] inline bool Online() {
    return OnlineRole == 1 || OnlineRole == 3;
}
// A change of a kind without vig that Finish has nothing to do for: no Repeater, and no
// peer to tell.
[[gnu::always_inline]] inline bool NothingToFinish(std::uint8_t bits) {
    return (bits & quick_bits::kRepeater) == 0 && !Online();
}
}  // namespace gate

struct Nothing {};

// One call of ChangeBet as its steps see it. B the bet, R the change asked for, A the
// change that will be made, T = B + R the total asked for; `total` the seat's money on the
// table as the tests read it, `nt` total + A (not held where `wraps`).
template <Given G>
struct Call {
    static_assert(G.quiet || (!G.plain && !G.down && !G.up && !G.noted && !G.limits_in_hand),
                  "the full path finds everything itself");
    std::int32_t seat;
    std::int32_t bet;
    std::uint8_t bits;
    Money B, R;
    Money total;
    Money table_max{}, table_min{};  // limits_in_hand
    Money A{}, T{};
    std::int64_t nt = 0;
    bool wraps = false;
    // The minimum or maximum text, kept for the bankroll notice.
    [[no_unique_address]] std::conditional_t<G.quiet, Nothing, std::string> limit_note{};
};

Money UnitOf() {
    return CheckValue[1] > Money() ? CheckValue[1] : Money::Units(1);
}

// Whether `a` is a whole number of units. On the whole dollar the test is a multiplication,
// no division (and for an amount above zero an unsigned one).
template <bool above_zero>
[[gnu::always_inline]] inline bool OnUnit(Money a, Money unit) {
    if (unit.Raw() != Money::kScale) return a.Raw() % unit.Raw() == 0;
    if constexpr (above_zero) return static_cast<std::uint64_t>(a.Raw()) % Money::kScale == 0;
    return a.Raw() % Money::kScale == 0;
}

// Rounding away from zero to the unit. False when the result cannot be held.
bool RoundToUnit(Money& A) {
    const Money unit = UnitOf();
    if (OnUnit<false>(A, unit)) return true;
    if (A > Money()) {
        auto up = Add(FloorToUnit(A, unit), unit);
        if (!up) return false;
        A = *up;
    } else {
        A = FloorToUnit(A, unit);
    }
    return true;
}

template <Given G>
[[gnu::always_inline]] inline bool OwnLimit(std::uint8_t bits) {
    if constexpr (G.own_limit != Known::Ask) return G.own_limit == Known::Yes;
    return (bits & quick_bits::kOwnLimit) != 0;
}
template <Given G>
[[gnu::always_inline]] inline bool HasVig(std::uint8_t bits) {
    if constexpr (G.plain) return false;
    return (bits & quick_bits::kVig) != 0;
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

// The Buy (or Lay) vig the seat holds up front on the bet; 0 for other kinds.
[[gnu::always_inline]] inline Money HeldUpFront(std::int32_t seat, std::int32_t bet, bool buy) {
    if (buy) return IsBuyBet(bet) && ChargeAllBuyBets ? BuyVigHeld[seat][PointSlot(bet)] : Money();
    return IsLayBet(bet) && ChargeAllLayBets ? LayVigHeld[seat][PointSlot(bet)] : Money();
}

// The seat's automatic adjustment to a total that pays exactly.
void AutoAdjust(std::int32_t seat, std::int32_t bet, Money& A) {
    AppliedAmount = A;
    if (AutoAdjustMode[seat] > 0) {
        AdjustOddsForPayoff(seat, bet);
        A = AppliedAmount;
    }
}

// Whether the peer is told of a change at `seat`: the host of a seat played here, or a
// client of its own seat (never off a table gate::Online holds for).
[[gnu::always_inline]] inline bool TellsPeer(std::int32_t seat) {
    return (OnlineRole == 1 && OnlineClients[seat].Socket == -1) ||
           (OnlineRole == 3 && seat == OwnSeat);
}

// What the change does past the bet and the total: the vig follows the bet, a Repeater's
// hits are forgotten, the peer is told.
template <bool vig>
[[gnu::always_inline]] inline void Finish(std::int32_t seat, std::int32_t bet, std::uint8_t bits) {
    if (vig && (bits & quick_bits::kVig) != 0)
        FollowVig(seat, bet);
    else if ((bits & quick_bits::kRepeater) != 0)
        ForgetUnbetRepeater(bet);
    if (TellsPeer(seat)) SendBet(seat, bet);
}
// The finish of a kind without vig, apart: the shortest ways call it only for the kinds and
// tables that need it, and need no frame for it.
[[gnu::noinline]] void FinishPlainChange(std::int32_t seat, std::int32_t bet, std::uint8_t bits) {
    Finish<false>(seat, bet, bits);
}

// Step 10: change A goes onto table bet `bet`, B before it; `nt` the seat's new total
// (total + A), not held where `wraps`.
template <Given G>
[[gnu::always_inline]] inline void ApplyStep(std::int32_t seat, std::int32_t bet, std::uint8_t bits,
                                             Money B, Money A, std::int64_t nt, bool wraps) {
    std::int64_t nb = 0;
    if (wraps || __builtin_add_overflow(B.Raw(), A.Raw(), &nb)) return TooLarge(seat, bet);
    AppliedAmount = A;
    Bets[seat][bet] = Money::FromRaw(nb);
    if constexpr (!G.noted) NoteBetChanged(seat, bet);
    TotalOnTable[seat] = Money::FromRaw(nt);
    if (G.down || nb == 0) SetBetWorkingState(seat, bet);
    if constexpr (G.nothing_to_finish) {
    } else if constexpr (G.plain) {
        if (!gate::NothingToFinish(bits)) FinishPlainChange(seat, bet, bits);
    } else {
        Finish<true>(seat, bet, bits);
    }
    if constexpr (!G.quiet)
        if (!HyperDrive) ShowAllBetResults();
}

// Step 10 for a change the full path decided on the way (AppliedAmount), from the bet and
// the total as they stand.
void Apply(std::int32_t seat, std::int32_t bet) {
    const Money A = AppliedAmount;
    std::int64_t nt = 0;
    const bool wraps = __builtin_add_overflow(TotalOnTable[seat].Raw(), A.Raw(), &nt);
    ApplyStep<kFull>(seat, bet, KindBits(bet), Bets[seat][bet], A, nt, wraps);
}

// A checkstack slot takes the change with no total and no table rule.
void ApplyToStack(std::int32_t seat, std::int32_t slot) {
    auto nb = Add(Bets[seat][slot], AppliedAmount);
    if (!nb) return TooLarge(seat, slot);
    Bets[seat][slot] = *nb;
    NoteBetChanged(seat, slot);
    if (!HyperDrive) {
        ShowAllBetResults();
        ShowAllCheckStacks();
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
    ApplyToStack(seat, slot);
}

// Steps 2 and 3: the change to be made, rounded away from zero to the unit, and a removal
// never taking more than the bet; the requested total checked once so that later sums
// cannot wrap.
template <Given G>
[[gnu::always_inline]] inline bool AmountStep(Call<G>& c) {
    if constexpr (G.down) {
        // -B whatever its rounding; B > 0 > R, so the total cannot wrap.
        c.A = -c.B;
        c.T = c.B + c.R;
        return true;
    } else if constexpr (G.quiet) {
        // On a short way the change is R on the unit, or the whole bet down.
        if (!G.up && c.B < Money()) return false;
        c.A = -c.B;
        if (G.up || c.R > Money()) {
            if (!OnUnit<true>(c.R, UnitOf())) return false;
            c.A = c.R;
        } else if (c.R > -c.B) {
            return false;
        }
        std::int64_t t = 0;
        if (__builtin_add_overflow(c.B.Raw(), c.R.Raw(), &t)) return false;
        c.T = Money::FromRaw(t);
        return true;
    } else {
        c.A = c.R;
        if (!RoundToUnit(c.A)) return TooLarge(c.seat, c.bet), false;
        if (c.A < -c.B) c.A = -c.B;
        auto requested_total = Add(c.B, c.R);
        if (!requested_total || !Add(c.B, c.A)) return TooLarge(c.seat, c.bet), false;
        c.T = *requested_total;
        return true;
    }
}

// What lets a whole bet's take-down pass over the rules for E <= 0: the whole bet coming
// down (B > 0, new total 0) meets each condition of the table only with E above zero.
constexpr bool PassesWithoutEstablished(When when) {
    return when == When::AtContract || when == When::Lowered || when == When::AtContractOnPoint ||
           when == When::LoweredOnPoint;
}
static_assert(std::all_of(std::begin(kLowerRules), std::end(kLowerRules),
                          [](const ContractRule& rule) {
                              return PassesWithoutEstablished(rule.when);
                          }));

// Step 4: the contract rules of the table for the sign of A (a raise, a lowering, no
// change). On the full path they build the notice and decide: refused, held, or restored.
template <Given G>
[[gnu::always_inline]] inline bool RulesStep(Call<G>& c) {
    if constexpr (G.rules == Known::No) return true;
    const bool raise = G.up || (!G.down && c.A > Money());
    const bool lower = G.down || (!G.up && c.A < Money());
    if constexpr (G.rules == Known::Ask) {
        const std::uint8_t table = raise   ? quick_bits::kRaiseRules
                                   : lower ? quick_bits::kLowerRules
                                           : quick_bits::kRecheckRules;
        if ((c.bits & table) == 0) return true;
    }
    const Money E = EstablishedAmount[c.seat][c.bet];
    if (G.down && !(E > Money())) return true;
    const RuleInput in{c.seat, c.bet, c.B, c.A, E, c.B + c.A, PointNumber > 0};
    if constexpr (G.quiet) {
        if (raise) return QuietRaiseRules(in) == Outcome::Pass;
        return QuietContractRules(lower ? kLowerRanges : kRecheckRanges, in) == Outcome::Pass;
    } else {
        switch (ContractRules(in)) {
            case Outcome::Refuse:
                AppliedAmount = Money();
                return false;
            case Outcome::Hold:
                AppliedAmount = E - c.B;
                if (!AppliedAmount.IsZero()) Apply(c.seat, c.bet);
                return false;
            case Outcome::Restore:
                c.A = E - c.B;
                if (!c.A.IsZero()) return true;
                AppliedAmount = c.A;
                return false;
            case Outcome::Pass:
                break;
        }
        return true;
    }
}

// Step 5: the table minimum into MinAllowedAmount; a total below it is raised to it or
// taken down.
template <Given G>
[[gnu::always_inline]] inline void MinimumStep(Call<G>& c) {
    if constexpr (!G.quiet)
        if (!HyperDrive) MsgText.clear();
    Money min;
    if constexpr (G.limits_in_hand)
        min = c.table_min;
    else if constexpr (G.plain)
        min = MinPlacardBet;
    else
        min = TableMinimumOf(c.bet, UnitOf());
    MinAllowedAmount = min;
    if constexpr (!G.down) {
        if ((G.up || c.T > Money()) && c.T < min) {
            if (G.up || c.A > Money()) {
                if constexpr (!G.quiet)
                    if (!HyperDrive)
                        MsgText = "The minimum " + BetName[c.bet] + " bet is $" + Commas(min);
                c.A = min - c.B;
            } else {
                c.A = -c.B;
            }
        }
    }
    if constexpr (!G.quiet)
        if (!HyperDrive) c.limit_note = MsgText;
}

// Step 6: the table maximum, or the kind's own from MaxOdds. False when a contract bet
// made under a higher limit keeps its amount (on the full path the call is then done).
template <Given G>
[[gnu::always_inline]] inline bool MaximumStep(Call<G>& c) {
    const bool own = OwnLimit<G>(c.bits);
    if (own)
        MaxOdds(c.seat, c.bet);
    else
        MaxAllowedAmount = G.limits_in_hand ? c.table_max : PlacardMaximum();
    const Money max = MaxAllowedAmount;
    if constexpr (G.down) {
        // Nothing comes down to a total above a maximum not below zero.
        return (!own && G.max_not_negative) || !(max < c.T);
    } else {
        if (c.T <= max) return true;
        if constexpr (!G.quiet)
            if (!HyperDrive) MsgText = "The maximum " + BetName[c.bet] + " bet is $" + Commas(max);
        const Money E = EstablishedAmount[c.seat][c.bet];
        if (IsDoContract(c.bet) && E > max) {
            if constexpr (!G.quiet) {
                AppliedAmount = E - c.B;
                if (!HyperDrive && Notify(0)) {
                    MsgText += kCR2 + "However, because it's a contract bet and was " +
                               "established at $" + Plain(E) +
                               " when a higher limit was allowed, " +
                               "it must remain unchanged until it resolves.";
                    MsgTitle = PlayerName[c.seat];
                    MsgHelpId = help::kPointBets;
                    MsgStyleFlags = kRuleStyle;
                    ShowMessage(1);
                }
                Apply(c.seat, c.bet);
            }
            return false;
        }
        if (c.A > max - c.B) c.A = max - c.B;
        if constexpr (!G.quiet)
            if (!HyperDrive) c.limit_note = MsgText;
        return true;
    }
}

// Step 7: the seat's automatic adjustment to a total that pays exactly.
template <Given G>
[[gnu::always_inline]] inline void AdjustStep(Call<G>& c) {
    if constexpr (!G.plain) AutoAdjust(c.seat, c.bet, c.A);
}

// The largest change the available bankroll pays for, one unit at a time down from what
// is free (found by halving, which gives the same step since the need grows with the bet).
// `taken_down` when the bet cannot stay at all.
Money AffordableChange(const Call<kFull>& c, Money old_buy, Money old_lay, bool& taken_down) {
    const Money bankroll = Bankroll[c.seat];
    const Money a0 = bankroll - TotalOnTable[c.seat];
    const Money unit = UnitOf();
    auto fits = [&](Money a) {
        auto n = NeedFor(c.seat, c.bet, c.B, a, old_buy, old_lay);
        return n && *n <= bankroll;
    };
    taken_down = false;
    if (a0 < -c.B) {
        // The seat's other money on the table already exceeds its bankroll: the bet cannot
        // go below nothing, so it comes down entirely.
        taken_down = c.B > Money();
        return -c.B;
    }
    if (fits(a0)) return a0;
    // The smallest k with a0 - k * unit fitting, bounded by the bet.
    std::int64_t lo = 1;
    std::int64_t hi = (a0 + c.B).Raw() / unit.Raw() + 1;  // at hi the bet is below nothing
    while (lo < hi) {
        std::int64_t mid = lo + (hi - lo) / 2;
        if (fits(a0 - unit * mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    Money a = a0 - unit * lo;
    if (a < -c.B) {
        a = -c.B;
        taken_down = c.B > Money();
    }
    return a;
}

std::string ComesDownText(std::int32_t bet) {
    return "You don't have enough bankroll remaining to keep your " + BetName[bet] + " bet:" + kCR +
           "your other bets already exceed your bankroll, so it comes down.";
}

// The bankroll notice after a shortage.
void BankrollNotice(const Call<kFull>& c, bool taken_down, bool below_min) {
    const Money total = c.B + c.A;
    std::string t = MsgText;
    if (!t.empty()) t += kCR2;
    if (taken_down) {
        t += ComesDownText(c.bet);
        t += kCR2;
        t += "Your options are: ";
        t += kCR;
    } else {
        t += "You don't have enough bankroll remaining to bet the ";
        t += (total < MinAllowedAmount || below_min) ? "minimum on the "
                                                     : "full amount requested on the ";
        t += BetName[c.bet] + "." + kCR2 + "Your options are: " + kCR;
    }
    if (TotalOnTable[c.seat] - c.B > Money())
        t += std::string("      - Bet less on other bets.") + kCR;
    t += std::string("      - Make a withdrawal from the ATM.") + kCR +
         "      - Allow negative bankroll.";
    MsgText = t;
    MsgTitle = PlayerName[c.seat];
    MsgHelpId = help::kBetting;
    MsgStyleFlags = kLimitStyle;
    ShowMessage(1);
}

// A shortage on the full path: the change is cut to what the bankroll pays for and applied
// (step 9 is skipped).
void CutToBankroll(Call<kFull>& c, Money old_buy, Money old_lay) {
    const std::int32_t seat = c.seat, bet = c.bet;
    bool taken_down = false;
    c.A = AffordableChange(c, old_buy, old_lay, taken_down);
    UpFrontVig(bet, c.B + c.A);
    MaxAllowedAmount = c.B + c.A;
    if (!HyperDrive) MsgText = c.limit_note;
    if (AutoAdjustMode[seat] > 0 && c.B + c.A > Money()) AutoAdjust(seat, bet, c.A);
    const bool below_min = c.B + c.A > Money() && c.B + c.A < MinAllowedAmount;
    if (below_min) {
        if (!HyperDrive)
            MsgText = "The minimum " + BetName[bet] + " bet is $" + Commas(MinAllowedAmount);
        c.A = -c.B;
    }
    if (!HyperDrive && Notify(1))
        BankrollNotice(c, taken_down, below_min);
    else if (!HyperDrive && taken_down)
        MsgText = ComesDownText(bet);
    AppliedAmount = c.A;
    Apply(seat, bet);
}

// Step 8: the seat's available bankroll pays for the new total, vig held up front included,
// unless the seat bets at its own risk. On the full path a shortage cuts the change.
template <Given G>
[[gnu::always_inline]] inline bool BankrollStep(Call<G>& c) {
    c.wraps = __builtin_add_overflow(c.total.Raw(), c.A.Raw(), &c.nt);
    if constexpr (G.quiet)
        if (c.wraps) return false;
    if (AllowNegativeBankroll[c.seat - 1]) return true;
    if (HasVig<G>(c.bits)) {
        const Money old_buy = HeldUpFront(c.seat, c.bet, true);
        const Money old_lay = HeldUpFront(c.seat, c.bet, false);
        const auto need = NeedFor(c.seat, c.bet, c.B, c.A, old_buy, old_lay);
        if (need && *need <= Bankroll[c.seat]) return true;
        if constexpr (!G.quiet) {
            if (!need) return TooLarge(c.seat, c.bet), false;
            CutToBankroll(c, old_buy, old_lay);
        }
        return false;
    }
    // What NeedFor leaves for a kind without vig: the need is the new total.
    BuyVigAmount = LayVigAmount = Money();
    if (!c.wraps && c.nt <= Bankroll[c.seat].Raw()) return true;
    if constexpr (!G.quiet) {
        if (c.wraps) return TooLarge(c.seat, c.bet), false;
        CutToBankroll(c, Money(), Money());
    }
    return false;
}

// Step 9: the limit notice, with the line that says what happens.
void LimitNotice(const Call<kFull>& c) {
    if (HyperDrive || MsgText.empty() || !Notify(1)) return;
    if (MsgText.find("Unable") == std::string::npos) {
        MsgText += kCR;
        if (c.A.IsZero())
            MsgText += "which is already bet.";
        else if (AutoAdjustMode[c.seat] > 0 && c.B + c.A != MinAllowedAmount &&
                 c.B + c.A != MaxAllowedAmount)
            MsgText += "which will be bet and auto-adjusted to $" + Commas(c.B + c.A);
        else
            MsgText += "which will be bet.";
    }
    MsgTitle = PlayerName[c.seat];
    MsgHelpId = help::kBetting;
    MsgStyleFlags = kLimitStyle;
    ShowMessage(1);
}

// Steps 2 to 8, which decide the change. False when a step gave the call back or decided
// it; true when the change is to be made (Make).
template <Given G>
[[gnu::always_inline]] inline bool Check(Call<G>& c) {
    if (!AmountStep(c) || !RulesStep(c)) return false;
    MinimumStep(c);
    if (!MaximumStep(c)) return false;
    AdjustStep(c);
    return BankrollStep(c);
}

// Steps 9 and 10: the change is made.
template <Given G>
[[gnu::always_inline]] inline void Make(const Call<G>& c) {
    if constexpr (!G.quiet) {
        AppliedAmount = c.A;
        LimitNotice(c);
    }
    ApplyStep<G>(c.seat, c.bet, c.bits, c.B, c.A, c.nt, c.wraps);
}

// The steps in their order. False when a short way gave the call back, with no bet
// changed; true when the call is done.
template <Given G>
[[gnu::always_inline]] inline bool Steps(Call<G>& c) {
    if (!Check(c)) return !G.quiet;
    Make(c);
    return true;
}

template <Given G>
[[gnu::always_inline]] inline Call<G> CallOf(std::int32_t seat, std::int32_t bet, std::uint8_t bits,
                                             Money B, Money R) {
    if constexpr (G.quiet) Checked(seat, bet);
    return {seat, bet, bits, B, R, TotalOnTable[seat]};
}

// Steps 2 to 10 of the full path, apart from ChangeBet: the short ways pay nothing for
// the registers and the frame they need. The change starts as the one asked for (step 1
// left it in AppliedAmount too, which a short way that gave the call back may have moved).
[[gnu::noinline]] void FullChange(std::int32_t seat, std::int32_t bet) {
    Call<kFull> c = CallOf<kFull>(seat, bet, KindBits(bet), Bets[seat][bet], PendingAmount);
    Steps(c);
}

// Hyper-Drive's general short way, else the full path.
[[gnu::noinline]] void ChangeTheLongerWay(std::int32_t seat, std::int32_t bet) {
    Call<kQuick> c = CallOf<kQuick>(seat, bet, KindBits(bet), Bets[seat][bet], PendingAmount);
    if (!Steps(c)) FullChange(seat, bet);
}

// A shortest way in line, else the longer ways. `table_max` and `table_min`: the limits,
// where G has them in hand.
template <Given G>
[[gnu::always_inline]] inline void Shortest(std::int32_t seat, std::int32_t bet, std::uint8_t bits,
                                            Money B, Money R, Money table_max = Money(),
                                            Money table_min = Money()) {
    Call<G> c = CallOf<G>(seat, bet, bits, B, R);
    c.table_max = table_max;
    c.table_min = table_min;
    if (!Steps(c)) ChangeTheLongerWay(seat, bet);
}
// The same as a procedure of its own (ChangeBet's shortest ways): with no call on the way,
// a kind without rules for the change needs few registers and no frame.
template <Given G>
[[gnu::noinline]] void ShortestApart(std::int32_t seat, std::int32_t bet, std::uint8_t bits,
                                     Money B, Money R) {
    Shortest<G>(seat, bet, bits, B, R);
}

// ShortestApart of way G with the kind's own limit and its rules for the change
// (`rules_bit` of its bits) fixed when compiled.
template <Given G>
[[gnu::always_inline]] inline void ShortestApartFor(std::uint8_t rules_bit, std::int32_t seat,
                                                    std::int32_t bet, std::uint8_t bits, Money B,
                                                    Money R) {
    const bool own = (bits & quick_bits::kOwnLimit) != 0, rules = (bits & rules_bit) != 0;
    if (rules)
        return own ? ShortestApart<With(G, true, true)>(seat, bet, bits, B, R)
                   : ShortestApart<With(G, false, true)>(seat, bet, bits, B, R);
    return own ? ShortestApart<With(G, true, false)>(seat, bet, bits, B, R)
               : ShortestApart<With(G, false, false)>(seat, bet, bits, B, R);
}

// A settled bet taken down whole by way G (kSettledDown or kPlannedDown), in line: the
// settlement that calls it has its frame already.
template <Given G>
[[gnu::always_inline]] inline void TakeDownSettledBy(std::int32_t seat, std::int32_t bet,
                                                     std::uint8_t bits, Money B,
                                                     const SettledTakeDown& take_down) {
    PendingAmount = AppliedAmount = -B;
    if ((bits & quick_bits::kOwnLimit) != 0)
        return Shortest<With(G, true, false)>(seat, bet, bits, B, -B, take_down.table_max,
                                              take_down.table_min);
    Shortest<With(G, false, false)>(seat, bet, bits, B, -B, take_down.table_max,
                                    take_down.table_min);
}

}  // namespace

void UseChangeShortcuts(bool on) {
    change_shortcuts = on;
}

void TakeDownSettled(std::int32_t seat, std::int32_t bet) {
    if (gate::OpenFor(seat, bet) && EstablishedAmount[seat][bet].IsZero()) {
        const Money B = Bets[seat][bet];
        const std::uint8_t bits = kQuickBits[static_cast<std::size_t>(bet)];
        // In line: the settlement that calls this has its frame already.
        if (B > Money() && gate::Plain(seat, bet, bits))
            return TakeDownSettledBy<kSettledDown>(seat, bet, bits, B,
                                                   {0, false, PlacardMaximum(), MinPlacardBet});
    }
    TakeDownWhole(seat, bet);
}

// Bit 7 a kind gate::PlainKind takes whose take-down in Hyper-Drive has nothing to finish,
// bits 0..6 its quick bits.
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
    // kPlannedDown takes as given, which no settlement of the step changes.
    const bool plain = gate::Open() && gate::PlainKind(bet, bits) && gate::NothingToFinish(bits) &&
                       ((bits & quick_bits::kOwnLimit) != 0 || of.table_max >= Money());
    if (plain) of.bits = static_cast<std::uint8_t>(bits | kPlainSettled);
    of.quick = plain && OnlineRole <= 0;
    return of;
}

void TakeDownSettledAs(std::int32_t seat, std::int32_t bet, const SettledTakeDown& take_down) {
    const std::uint8_t of = take_down.bits;
    // TakeDownSettled's tests of the seat and gate::PlainSeat: the kind's are `of`.
    if ((of & kPlainSettled) != 0 && ValidSeat(seat) && ValidBetKind(bet) &&
        EstablishedAmount[seat][bet].IsZero() && gate::PlainSeat(seat)) {
        const Money B = Bets[seat][bet];
        if (B > Money())
            return TakeDownSettledBy<kPlannedDown>(
                seat, bet, static_cast<std::uint8_t>(of & ~kPlainSettled), B, take_down);
    }
    TakeDownSettled(seat, bet);
}

void TakeDownJustSettled(std::int32_t seat, std::int32_t bet, Money amount,
                         const SettledTakeDown& take_down) {
    Checked(seat, bet);
    // TakeDownSettledAs with the kind's tests answered by `quick`, the seat's by the
    // settlement: only the automatic adjustment is the seat's own.
    if (!gate::PlainSeat(seat)) return TakeDownSettled(seat, bet);
    TakeDownSettledBy<kPlannedDown>(
        seat, bet, static_cast<std::uint8_t>(take_down.bits & ~kPlainSettled), amount, take_down);
}

void TakeDownWhole(std::int32_t seat, std::int32_t bet) {
    if (gate::OpenFor(seat, bet)) {
        const Money B = Bets[seat][bet];
        const std::uint8_t bits = kQuickBits[static_cast<std::size_t>(bet)];
        if (B > Money() && gate::Plain(seat, bet, bits)) {
            // Step 1 of ChangeBet, then its shortest way for a bet taken down whole.
            PendingAmount = AppliedAmount = -B;
            return ShortestApartFor<kPlainDown>(quick_bits::kLowerRules, seat, bet, bits, B, -B);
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
    if (!((from == K(BetKind::Come) && IsComeNumber(to)) ||
          (from == K(BetKind::DontCome) && IsDontComeNumber(to))) ||
        !gate::OpenFor(seat, from))
        return false;
    // What kMoveDown and kMoveUp take as given: neither change calls the finish (a
    // Repeater, an online table) nor figures a limit of its own, and the take-down reads
    // no rule.
    const std::uint8_t from_bits = kQuickBits[static_cast<std::size_t>(from)],
                       to_bits = kQuickBits[static_cast<std::size_t>(to)];
    if (!gate::NothingToFinish(from_bits | to_bits) ||
        ((from_bits | to_bits) & q::kOwnLimit) != 0 || (from_bits & q::kLowerRules) != 0)
        return false;
    const Money B = Bets[seat][from], B2 = Bets[seat][to];
    if (!(B > Money()) || B2 < Money() || !gate::Plain(seat, from, from_bits) ||
        !gate::Plain(seat, to, to_bits))
        return false;
    // Both changes are checked before either is made, the put-on on the total the take-down
    // leaves, and its rules with MovingComeBet set, as they read it; a refusal puts it back.
    Call<kMoveDown> down = CallOf<kMoveDown>(seat, from, from_bits, B, -B);
    down.table_max = PlacardMaximum();
    down.table_min = MinPlacardBet;
    if (!Check(down)) return false;
    Call<kMoveUp> up = CallOf<kMoveUp>(seat, to, to_bits, B2, B);
    up.total = Money::FromRaw(down.nt);
    up.table_max = down.table_max;
    up.table_min = down.table_min;
    const bool moving = MovingComeBet;
    MovingComeBet = true;
    std::int64_t nb = 0;
    if (!Check(up) || __builtin_add_overflow(B2.Raw(), up.A.Raw(), &nb)) {
        MovingComeBet = moving;
        return false;
    }
    // Both are made, as the two calls make them one after the other (MovingComeBet left
    // set, as the caller's odds follow-up reads it).
    Make(down);
    PendingAmount = B;
    Make(up);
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
    if (!gate::Open()) return FullChange(seat, bet);
    const std::uint8_t bits = kQuickBits[static_cast<std::size_t>(bet)];
    if (gate::Plain(seat, bet, bits)) {
        const Money B = Bets[seat][bet], R = PendingAmount;
        if (B > Money() && R <= -B)
            return ShortestApartFor<kPlainDown>(quick_bits::kLowerRules, seat, bet, bits, B, R);
        if (B >= Money() && R > Money())
            return ShortestApartFor<kPlainUp>(quick_bits::kRaiseRules, seat, bet, bits, B, R);
    }
    ChangeTheLongerWay(seat, bet);
}

}  // namespace marlowen
