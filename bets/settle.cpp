#include "bets/settle.h"

#include <algorithm>
#include <iterator>
#include <new>
#include <type_traits>

#include "autoplay/handling.h"
#include "autoplay/state.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "bets/change.h"
#include "bets/internal.h"
#include "bets/odds.h"
#include "bets/payoff.h"
#include "bets/settle_dialog.h"
#include "bets/state.h"
#include "dice/roll_steps.h"
#include "dice/state.h"
#include "game/bet_copies.h"
#include "game/bet_kinds.h"
#include "game/events_log.h"
#include "game/state.h"
#include "platform/help_topics.h"
#include "stats/bets/hand_kinds.h"
#include "stats/bets/state.h"
#include "stats/rolls/state.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

using namespace bets_detail;

namespace {

void UpdateStats(Money (&slots)[7], Money value, std::int32_t roll_count) {
    slots[1] += Money::Units(1);
    slots[2] += value;
    if (value > slots[3]) slots[3] = value;
    if (value > Money() && (slots[4].IsZero() || value < slots[4])) slots[4] = value;
    slots[5] = Money::Units(roll_count);
    slots[6] = value;
}

void SetRow(int r, std::string caption, Money amount, std::int32_t color = 0, bool last = false) {
    SettleDialogRow& row = SettleDialog.Rows[r];
    row.Caption = std::move(caption);
    row.Amount = Dollars(amount);
    row.Color = color;
    row.Visible = true;
    row.AmountVisible = true;
    row.Last = last;
}

// How far a side bet paid by its progress has come, as the winner dialog tells it;
// `one` is empty for every other kind.
struct Progress {
    std::int32_t count = 0;
    const char* one = nullptr;
    const char* many = nullptr;
};
Progress ProgressOf(std::int32_t kind) {
    switch (static_cast<BetKind>(kind)) {
        case BetKind::Fire:
            return {FirePoints, " point made)", " points made)"};
        case BetKind::HotRoller:
            return {HotRollerPoints, " point made)", " points made)"};
        case BetKind::SharpShooter:
            return {ShooterPoints, " point won)", " points won)"};
        case BetKind::RideTheLine:
            return {RideTheLineWins, " pass made)", " passes made)"};
        default:
            return {};
    }
}

// The win rows of the winner dialog for the bet being settled.
void WriteWinRows(std::int32_t seat, std::int32_t kind) {
    const Money bet = Bets[seat][kind];
    ResetSettleDialog();
    SettleDialog.Title = PlayerName[seat] + " " + LowerCase(LanguageText(35));
    SettleDialog.HelpId = help::kWonBets;
    MsgText = BetName[kind];
    SetRow(0, LanguageText(41) + ":", bet);
    int r = 1;
    if (const Progress progress = ProgressOf(kind); progress.one != nullptr) {
        const std::int32_t count = progress.count;
        const char* one = progress.one;
        const char* many = progress.many;
        SettleDialogRow& row = SettleDialog.Rows[1];
        std::string caption(1, '(');
        caption += std::to_string(count);
        caption += count == 1 ? one : many;
        row.Caption = std::move(caption);
        row.Amount.clear();
        row.AmountVisible = false;
        row.Color = 2;
        row.Visible = true;
        r = 2;
    }
    const std::string xy = PayoffRowText(Payoff[0]);
    SetRow(r, LanguageText(49) + xy + ":", RawPayoff, 0, true);
    const bool rounded = SettleAmount != RawPayoff;
    if (rounded) SetRow(r + 1, "Net payoff (rounded): ", SettleAmount, 0, true);

    const std::int32_t parts = EqualParts(kind);
    if (parts > 0) {
        static const char* const kPart[] = {"", "", "1/2", "", "1/4", "1/5"};
        static const char* const kRest[] = {"", "", "1/2", "", "3/4", "4/5"};
        const Money share = MulDiv(bet, Money::Units(1), Money::Units(parts)).value_or(Money());
        const Money rest =
            MulDiv(bet, Money::Units(parts - 1), Money::Units(parts)).value_or(Money());
        for (int i = 1; i <= 4; ++i) SettleDialog.Rows[i].Last = false;
        SetRow(1, std::string(kPart[parts]) + " of bet:", share);
        SetRow(2, "Payoff at " + xy + ":", RawPayoff + rest);
        SetRow(3, std::string("Less ") + kRest[parts] + " of bet:", -rest, 1);
        SetRow(4, rounded ? "Net payoff (rounded): " : "Net payoff: ", SettleAmount, 0, true);
    } else if (IsLayBet(kind) || IsBuyBet(kind)) {
        const Money V =
            IsLayBet(kind) ? LayVigHeld[seat][PointSlot(kind)] : BuyVigHeld[seat][PointSlot(kind)];
        const Money rate = IsLayBet(kind) ? LayVigRate : BuyVigRate;
        SettleDialog.Rows[1].Amount = Dollars(RawPayoff + V);
        SettleDialog.Rows[1].Last = false;
        SetRow(2, VigCaption(rate), -V, 1);
        SetRow(3, rounded ? "Net payoff (rounded): " : "Net payoff: ", SettleAmount, 0, true);
    }
}

void LogDecision(std::int32_t seat, std::int32_t kind) {
    if (LogSectionHeader.empty()) {
        LogSectionHeader = LogBetsWon && LogBetsLost ? "    Wins/losses:"
                           : LogBetsWon              ? "    Wins:"
                                                     : "    Losses:";
        AppendEventsLog(LogSectionHeader);
    }
    if (LogBetsWon && SettleAmount > Money()) {
        EventsLogLine =
            "      " + PlayerName[seat] + " won $" + Plain(SettleAmount) + " on " + BetName[kind];
        AppendEventsLog(EventsLogLine);
    } else if (LogBetsLost && SettleAmount < Money()) {
        EventsLogLine =
            "      " + PlayerName[seat] + " lost $" + Plain(-SettleAmount) + " on " + BetName[kind];
        AppendEventsLog(EventsLogLine);
    }
}

// Whether a decided bet may only come down (no pressing in the winner dialog).
bool PressingBlocked(std::int32_t seat, std::int32_t kind) {
    switch (FamilyOf(kind)) {
        case BetFamily::DontComePoint:
        case BetFamily::DontComeOdds:
        case BetFamily::LineOdds:
            return true;
        case BetFamily::ComePoint:
            return !AllowPutBets;
        case BetFamily::ComeOdds:
            return Bets[seat][OddsBaseOf(kind)].IsZero();
        case BetFamily::ComeBox:
            return DiceTotal == 7;
        default:
            break;
    }
    switch (static_cast<BetKind>(kind)) {
        case BetKind::AllSmall:
            return (SmallTallMask & 0x7C) != 0;
        case BetKind::AllTall:
            return (SmallTallMask & 0x1F00) != 0;
        case BetKind::SevenPoint7:
        case BetKind::Point7:
            return PointNumber > 0;
        default:
            return false;
    }
}

void BlockPressing(std::int32_t seat, std::int32_t kind) {
    if (PressingBlocked(seat, kind)) SettlePressBlocked = true;
}

// The seats whose bankroll would leave the range of Money during the roll being settled
// (bit 1 << seat), and that roll's number: none of their bets of the roll are settled.
std::uint32_t g_refused_seats = 0;
std::int64_t g_refused_roll = -1;

bool SeatRefusedThisRoll(std::int32_t seat) {
    return g_refused_seats != 0 && RollInProgress && (g_refused_seats >> seat & 1u) != 0 &&
           g_refused_roll == TableRolls(kCurrentSession);
}

// The dry run of a roll's settlement: every bet's amount is figured as it would be settled
// and added to the seat's bankroll as it would stand, and nothing else changes.
std::int64_t g_dry_bankroll[kSeats] = {};
std::uint32_t g_dry_refused = 0;
// What the payoff figures and the kind being settled held before the dry run, put back
// after it.
Money g_kept_raw, g_kept_amount;
PayoffRow g_kept_row = {};
std::int32_t g_kept_kind = 0;

// One bet's amount in the dry run, added to the seat's bankroll as it would stand.
[[gnu::noinline]] void DryRunAdd(std::int32_t seat) {
    if ((g_dry_refused >> seat & 1u) != 0) return;
    std::int64_t sum = 0;
    if (__builtin_add_overflow(g_dry_bankroll[seat], SettleAmount.Raw(), &sum))
        g_dry_refused |= 1u << seat;
    else
        g_dry_bankroll[seat] = sum;
}

// Rare, and kept out of SettleBet's frame: the message is built only here.
// `whole_roll`: found by the dry run, before any bet of the roll was settled.
[[gnu::cold, gnu::noinline]] void RefuseSeatThisRoll(std::int32_t seat, bool whole_roll) {
    if (RollInProgress) {
        if (g_refused_roll != TableRolls(kCurrentSession)) g_refused_seats = 0;
        g_refused_seats |= 1u << seat;
        g_refused_roll = TableRolls(kCurrentSession);
        roll::StepFailed("the bankroll of " + PlayerName[seat] +
                             " cannot hold the result of a bet, so " +
                             (whole_roll ? "none of the player's bets were settled on this roll"
                                         : "that bet and the player's other bets still to be "
                                           "settled on this roll were left as they were"),
                         kErrOverflow);  // stops the series; the user is told once
        return;
    }
    const std::string text = "the bankroll of " + PlayerName[seat] +
                             " cannot hold the result of a bet, so that bet was left as it was";
    RecordError(text, kErrOverflow, "SettleBet");
    MsgText = text + ".";
    MsgTitle = "Settlement";
    MsgHelpId = 0;
    MsgStyleFlags = MsgStyle::ButtonOk + MsgStyle::IconStop;
    ShowMessage(1);
}

}  // namespace

bool SettlementDryRun = false;

void ClearSettleRefusal() {
    g_refused_seats = 0;
    g_refused_roll = -1;
}

// A roll's results leave a bankroll at or below half the range of amounts in range
// unless together they win more than the other half: a dry run is made only for the
// bankrolls above it, and costs the ordinary table nothing but eight comparisons.
bool SettlementMayOverflow() {
    // A bankroll of zero or above has bit 62 set exactly when it lies above half the
    // range; a negative one is masked out.
    std::int64_t high = 0;
    for (int seat = 1; seat <= 8; ++seat) {
        const std::int64_t b = Bankroll[seat].Raw();
        high |= b & ~(b >> 63);
    }
    return (high >> 62) != 0;
}

void BeginSettlementDryRun() {
    SettlementDryRun = true;
    g_kept_kind = SettleBetKind;
    g_kept_raw = RawPayoff;
    g_kept_amount = SettleAmount;
    std::copy(std::begin(Payoff[0]), std::end(Payoff[0]), g_kept_row);
    g_dry_refused = 0;
    for (int seat = 1; seat <= 8; ++seat) g_dry_bankroll[seat] = Bankroll[seat].Raw();
}

void EndSettlementDryRun() {
    SettlementDryRun = false;
    SettleBetKind = g_kept_kind;
    RawPayoff = g_kept_raw;
    SettleAmount = g_kept_amount;
    std::copy(std::begin(g_kept_row), std::end(g_kept_row), Payoff[0]);
    for (int seat = 1; seat <= 8; ++seat)
        if ((g_dry_refused >> seat & 1u) != 0) RefuseSeatThisRoll(seat, true);
}

std::string PayoffRowText(const PayoffRow& row) {
    if (!row[2].IsZero()) return Plain(row[1]) + " to " + Plain(row[3]);
    return Plain(row[1] + row[3]) + " for " + Plain(row[3]);
}

namespace {
// The seats in the settlement order, from index 1.
constexpr std::int32_t kSettleOrder[9] = {0, 1, 8, 2, 7, 3, 6, 4, 5};
}  // namespace

std::int32_t SettleOrder(std::int32_t position) {
    return position >= 1 && position <= 8 ? kSettleOrder[position] : 0;
}

namespace {

// A decision of `value` above zero added to a figures row of the hand, session or all
// sessions, which anything may have written: the same steps as UpdateStats.
inline void AddToRow(Money (&slots)[7], Money value, Money roll) {
    const std::int64_t v = value.Raw(), largest = slots[3].Raw(), smallest = slots[4].Raw();
    slots[1] += Money::Units(1);
    slots[2] += value;
    slots[3] = Money::FromRaw(v > largest ? v : largest);
    // Without a branch: whether the row has a smallest yet is a coin toss for the
    // branch predictor early in a hand.
    const bool take = (smallest == 0) | (v < smallest);
    slots[4] = Money::FromRaw(take ? v : smallest);
    slots[5] = roll;
    slots[6] = value;
}

// The same for a pending row, which only the decisions write, each above zero, from a row
// of zeros: its largest and smallest are zero or above, and the smallest is taken with
// zero (none yet) standing above every amount.
inline void AddToPendingRow(Money (&slots)[7], Money value, Money roll, Money all_roll) {
    const auto v = static_cast<std::uint64_t>(value.Raw());
    const auto largest = static_cast<std::uint64_t>(slots[3].Raw());
    const auto smallest = static_cast<std::uint64_t>(slots[4].Raw()) - 1;
    slots[0] = all_roll;
    slots[1] += Money::Units(1);
    slots[2] += value;
    slots[3] = Money::FromRaw(static_cast<std::int64_t>(v > largest ? v : largest));
    slots[4] = Money::FromRaw(static_cast<std::int64_t>((v - 1 < smallest ? v - 1 : smallest) + 1));
    slots[5] = roll;
    slots[6] = value;
}

// A decision recorded in the hand, session and all-sessions rows at once, after the
// seat's decisions pending, which came first.
[[gnu::noinline, gnu::cold]] void RecordInEveryRow(std::int32_t seat, std::int32_t kind,
                                                   Money wager, Money result, bool come,
                                                   int point_slot) {
    using namespace bet_figures;
    if (unfolded) FoldBetFiguresOf(seat);
    const std::int32_t session_rolls = RollStats[Scope(kCurrentSession, 0)][0];
    const std::int32_t all_rolls = RollStats[Scope(kAllSessions, 0)][0];
    const Money loss = -result;
    const bool a_win = result > Money();
    for (int s :
         {Scope(kCurrentHand, seat), Scope(kCurrentSession, seat), Scope(kAllSessions, seat)}) {
        const std::int32_t rolls = s >= Scope(kAllSessions, 0) ? all_rolls : session_rolls;
        UpdateStats(decided[s][kind], wager, rolls);
        if (a_win)
            UpdateStats(bet_figures::won[s][kind], result, rolls);
        else
            UpdateStats(lost[s][kind], loss, rolls);
        if (come) come_travel[s][point_slot] += ComeTravelAmount[seat][point_slot];
    }
}

}  // namespace

namespace {

// What a decision of `kind` asks of the rows beyond the seat: the vig a Lay or Buy bet
// adds to its wager, the come bet's travel on its number. Only bets of the point families
// carry either: one look at the kind's row for those, none for the others.
enum DecisionFamily : std::uint8_t {
    kPlainDecision = 0,
    kLayDecision,
    kBuyDecision,
    kComeDecision
};
struct DecisionKind {
    std::uint8_t family = kPlainDecision;
    int point_slot = 0;
};
constexpr DecisionKind DecisionKindOf(std::int32_t kind) {
    if (!IsPointFamilyBet(kind)) return {};
    switch (FamilyOf(kind)) {
        case BetFamily::Lay:
            return {kLayDecision, PointSlot(kind)};
        case BetFamily::Buy:
            return {kBuyDecision, PointSlot(kind)};
        case BetFamily::ComePoint:
            return {kComeDecision, PointSlot(kind)};
        default:
            return {};
    }
}

// The session's and all sessions' roll counts as a decision's rows take them.
inline Money SessionRolls() {
    return Money::Units(RollStats[Scope(kCurrentSession, 0)][0]);
}
inline Money AllRolls() {
    return Money::Units(RollStats[Scope(kAllSessions, 0)][0]);
}

// The word and the bit of a kind 1..kBetKinds in the kinds a seat decided this hand
// (hand_kinds::current) and in its kinds pending (bet_figures::pending_kinds).
struct KindBit {
    unsigned word = 0;
    std::uint64_t bit = 0;
};
constexpr KindBit KindBitOf(std::int32_t kind) {
    const auto k = static_cast<unsigned>(kind);
    return {k / 64, std::uint64_t{1} << (k % 64)};
}

// RecordBetDecision of a valid seat and kind, with the kind's rows, its bit and the roll
// counts in hand.
[[gnu::always_inline]] inline void RecordDecision(std::int32_t seat, std::int32_t kind,
                                                  DecisionKind of, KindBit kind_bit, Money wager,
                                                  Money result, Money roll, Money all_roll) {
    const bool come = of.family == kComeDecision;
    const int point_slot = of.point_slot;
    if (of.family != kPlainDecision && of.family != kComeDecision) {
        if (of.family == kLayDecision && ChargeAllLayBets) wager += LayVigHeld[seat][point_slot];
        if (of.family == kBuyDecision && ChargeAllBuyBets) wager += BuyVigHeld[seat][point_slot];
    }
    hand_kinds::current[seat][kind_bit.word] |= kind_bit.bit;  // NoteHandKind
    // The seat's hand, session and all-sessions figures; the roll count is the table's
    // for the session (the hand's figures take it too) or for all sessions. A wager of
    // zero or less, whose largest and smallest the fold could not take from a pending
    // row, goes into all three rows at once.
    if (!bet_figures::hold_back || wager <= Money()) {
        RecordInEveryRow(seat, kind, wager, result, come, point_slot);
        return;
    }
    // The hand's row and the seat's pending row, which the next reader folds into the
    // session and all-sessions rows.
    using namespace bet_figures;
    pending_kinds[seat][kind_bit.word] |= kind_bit.bit;
    unfolded = true;
    const bool a_win = result > Money();
    const Money value = a_win ? result : -result;
    const int hand = Scope(kCurrentHand, seat);
    Money(&pend)[3][7] = pending[seat][kind];
    Money(&hand_result)[7] = a_win ? bet_figures::won[hand][kind] : lost[hand][kind];
    Money(&pend_result)[7] = a_win ? pend[1] : pend[2];
    AddToPendingRow(pend[0], wager, roll, all_roll);
    AddToPendingRow(pend_result, value, roll, all_roll);
    AddToRow(decided[hand][kind], wager, roll);
    AddToRow(hand_result, value, roll);
    if (come) {
        const Money amount = ComeTravelAmount[seat][point_slot];
        come_travel[hand][point_slot] += amount;
        pending_come_travel[seat][point_slot] += amount;
    }
}

}  // namespace

// The settlement's reset of a come bet's travel takes the kinds of DecisionKindOf.
static_assert([] {
    for (int k = 1; k <= kBetKinds; ++k)
        if (IsComeNumber(k) != (DecisionKindOf(k).family == kComeDecision)) return false;
    return true;
}());

void RecordBetDecision(std::int32_t seat, std::int32_t kind, Money wager, Money result) {
    if (result.IsZero() || !ValidSeat(seat) || !ValidBetKind(kind)) return;
    RecordDecision(seat, kind, DecisionKindOf(kind), KindBitOf(kind), wager, result, SessionRolls(),
                   AllRolls());
}

void ForfeitBet(std::int32_t seat, std::int32_t kind) {
    if (!ValidSeat(seat) || !ValidBetKind(kind)) return;
    const Money bet = Bets[seat][kind];
    std::int64_t left = 0;
    if (bet <= Money() || __builtin_sub_overflow(Bankroll[seat].Raw(), bet.Raw(), &left)) return;
    RecordBetDecision(seat, kind, bet, -bet);
    const DecisionKind of = DecisionKindOf(kind);
    if (of.family == kComeDecision) ComeTravelAmount[seat][of.point_slot] = Money();
    const Money nb = Money::FromRaw(left);
    Bankroll[seat] = Bankroll[Scope(kCurrentSession, seat)] = Bankroll[Scope(kAllSessions, seat)] =
        nb;
    Bets[seat][kind] = EstablishedAmount[seat][kind] = Money();
    TotalOnTable[seat] -= bet;
    NoteBetChanged(seat, kind);
}

void SettleBet(std::int32_t position, std::int32_t result, std::int32_t kind) {
    const std::int32_t seat = SettleOrder(position);
    if (seat == 0 || !ValidBetKind(kind)) return;
    SettleSeatBet(seat, result, kind);
}

namespace {

// What settling a kind with a result asks of every seat alike. A plan holds while the
// payoff tables, the dice, the point, the checks, the penny payoffs and the roll counts
// stay as they were when it was made: nothing a seat's settlement changes when its bet is
// taken down by Hyper-Drive's handling or left as it was.
// A plan also holds while no dry run begins or ends, the events log's lines of decisions
// stay as they were and no seat is refused: `plain` answers for those.
struct SettlePlan {
    PayoffPlan payoff;
    DecisionKind decision;
    KindBit kind_bit;
    // No dry run, no events-log line of a decision, no seat refused, the figures held
    // back: a settlement asks none of these again.
    bool plain = false;
    SettledTakeDown take_down;  // SettledTakeDownOf(kind)
    Money roll, all_roll;       // the session's and all sessions' roll counts
};

// Room for a plan that is not zeroed first (a plan zeroed first: 74 more instructions a
// roll of B): Plan writes every member of the plan before anything reads one. A plan is an
// aggregate, so the room's bytes hold one from their start.
static_assert(std::is_aggregate_v<SettlePlan> && std::is_trivially_copyable_v<SettlePlan> &&
              std::is_trivially_destructible_v<SettlePlan>);
class PlanRoom {
  public:
    SettlePlan& operator*() { return *std::launder(reinterpret_cast<SettlePlan*>(bytes_)); }

  private:
    alignas(SettlePlan) unsigned char bytes_[sizeof(SettlePlan)];
};

void Plan(SettlePlan& plan, std::int32_t kind, std::int32_t result) {
    PlanPayoff(plan.payoff, kind, result);
    const bool valid = ValidBetKind(kind);
    plan.decision = valid ? DecisionKindOf(kind) : DecisionKind{};
    plan.kind_bit = valid ? KindBitOf(kind) : KindBit{};
    plan.plain = !SettlementDryRun && !(EventsLogOn && (LogBetsWon || LogBetsLost)) &&
                 g_refused_seats == 0 && bet_figures::hold_back;
    plan.take_down = SettledTakeDownOf(kind);
    plan.roll = SessionRolls();
    plan.all_roll = AllRolls();
}

// SettleSeatBet by a plan of a seat 1..8 and a bet kind holding a bet. Answers whether the
// plan still holds for the next seat: true after a bet settled and taken down by
// Hyper-Drive's handling, or left as it was; false after any other way (a handling
// choice, odds coming back, a refused seat).
[[gnu::always_inline]] inline bool SettleSeatAsPlanned(std::int32_t seat, const SettlePlan& plan) {
    const std::int32_t kind = plan.payoff.kind, result = plan.payoff.result;
    if (!plan.plain && SeatRefusedThisRoll(seat)) return true;
    const Money bet = Bets[seat][kind];
    SettleBetKind = kind;
    // 4. a bet that is off is neither won nor lost; odds come back to the player
    if (BetWorkingState[seat][kind] <= 0) {
        if ((result == 2 || result == -2) && !SettlementDryRun) {
            HandleWinningBet(seat);
            return false;
        }
        return true;
    }
    PayoffAsPlanned(seat, plan.payoff, bet);
    if (SettleAmount.IsZero()) return true;
    if (!plan.plain && SettlementDryRun) {
        DryRunAdd(seat);
        return true;
    }
    // A bankroll that cannot hold the result: the bet is left as it stands, with no
    // money made or lost on it, and the seat settles nothing more this roll. The dry run
    // before the roll's settlement has refused such a seat already, so its earlier bets
    // of the roll stand unsettled too; this is what is left for a result that a bet
    // settled earlier in the roll changed (its handling changed a later bet).
    std::int64_t sum = 0;
    if (__builtin_add_overflow(Bankroll[seat].Raw(), SettleAmount.Raw(), &sum)) {
        RefuseSeatThisRoll(seat, false);
        return false;
    }
    const Money nb = Money::FromRaw(sum);
    RecordDecision(seat, kind, plan.decision, plan.kind_bit, bet, SettleAmount, plan.roll,
                   plan.all_roll);
    if (plan.decision.family == kComeDecision)
        ComeTravelAmount[seat][plan.decision.point_slot] = Money();
    if (!plan.plain && EventsLogOn && (LogBetsWon || LogBetsLost)) LogDecision(seat, kind);
    // The seat's bankroll and its session and all-sessions scopes, addressed from the
    // seat's own entry so that each is one store.
    Money* const bankroll = &Bankroll[seat];
    bankroll[0] = nb;
    bankroll[Scope(kCurrentSession, 0)] = nb;
    bankroll[Scope(kAllSessions, 0)] = nb;
    EstablishedAmount[seat][kind] = Money();
    NoteBetChangedAt(seat, plan.kind_bit.word, plan.kind_bit.bit);  // the trend below too
    std::int32_t& streak = BetTrend[seat][kind][1];
    const bool lost = SettleAmount < Money();
    streak = lost ? (streak > 0 ? -1 : streak - 1) : (streak < 0 ? 1 : streak + 1);
    // A take-down that no blocked pressing changes leaves pressing unblocked: whether it
    // is blocked is asked only for the other choices. It changes nothing a plan is made
    // from.
    if (plan.take_down.quick) {
        // TakeDecidedBetDown with the kind's answers in hand: in Hyper-Drive, no seat
        // played elsewhere, a kind holding no vig; the seat's choice takes the bet down.
        const std::int32_t choice = lost ? LosingBetHandling[seat] : WinningBetHandling[seat];
        if (choice == 0 || choice == 1) {
            TakeDownJustSettled(seat, kind, bet, plan.take_down);
            SettlePressBlocked = false;
            return true;
        }
    } else if (TakeDecidedBetDown(seat, lost, plan.take_down)) {
        return true;
    }
    BlockPressing(seat, kind);
    if (lost) {
        ApplyLosingBetChoice(seat);
        return false;
    }
    if (!HyperDrive && WinningBetHandling[seat] == 0) WriteWinRows(seat, kind);
    ApplyWinningBetChoice(seat);  // with the bet's pressing unit where the choice needs it
    return false;
}

// What SettleAsPlanned did: the seats it took, and whether the plan holds past the last.
struct SeatsTaken {
    int count;
    bool holds;
};

// SettleSeatAsPlanned at each of `count` seats holding the plan's kind, one after another,
// while the plan holds: a step settles its seats in one call. Seats outside 1..8 and
// empty slots are passed over.
// noclone: a copy for one seat beside this one takes the payoff and the take-down out of
// line in both (546 more instructions a roll of B).
[[gnu::noclone]] SeatsTaken SettleAsPlanned(const std::int32_t* seats, int count,
                                            const SettlePlan& plan) {
    const std::int32_t kind = plan.payoff.kind;
    if (!ValidBetKind(kind)) return {count, true};
    for (int i = 0; i < count; ++i) {
        const std::int32_t seat = seats[i];
        // Seats 1..8 and a bet kind holding a bet: checked here, the procedures below
        // need not check them again.
        if (!ValidSeat(seat) || Bets[seat][kind] <= Money()) continue;
        if (!SettleSeatAsPlanned(seat, plan)) return {i + 1, false};
    }
    return {count, true};
}

}  // namespace

void SettleSeatBet(std::int32_t seat, std::int32_t result, std::int32_t kind) {
    PlanRoom room;
    SettlePlan& plan = *room;
    Plan(plan, kind, result);
    SettleAsPlanned(&seat, 1, plan);
}

void SettleAtEverySeat(std::int32_t result, std::int32_t kind) {
    if (!ValidBetKind(kind)) return;
    PlanRoom room;
    SettlePlan& plan = *room;
    int position = 1;
    for (;;) {
        // A plan for the next seat holding the bet, kept for the seats after it while it
        // holds.
        while (position <= 8 && Bets[kSettleOrder[position]][kind] <= Money()) ++position;
        if (position > 8) return;
        Plan(plan, kind, result);
        const SeatsTaken taken = SettleAsPlanned(&kSettleOrder[position], 9 - position, plan);
        if (taken.holds) return;
        position += taken.count;
    }
}

void SettlePairAtEverySeat(std::int32_t r1, std::int32_t k1, std::int32_t r2, std::int32_t k2) {
    if (!ValidBetKind(k1) || !ValidBetKind(k2)) return;
    PlanRoom room1, room2;
    SettlePlan &plan1 = *room1, &plan2 = *room2;
    bool planned1 = false, planned2 = false;
    for (int position = 1; position <= 8; ++position) {
        // A plan that stops holding stops the other's too.
        if (Bets[kSettleOrder[position]][k1] > Money()) {
            // The first kind at this seat and at the seats after it up to the next one
            // holding the second kind, in one call: no seat between holds a second kind
            // to be settled before the next seat's first. A settlement whose plan holds
            // only takes its own bet down, so none comes to hold one meanwhile.
            int last = position;
            while (last < 8 && Bets[kSettleOrder[last]][k2] <= Money()) ++last;
            if (!planned1) Plan(plan1, k1, r1);
            const SeatsTaken taken =
                SettleAsPlanned(&kSettleOrder[position], last - position + 1, plan1);
            planned1 = taken.holds;
            planned2 = planned2 && planned1;
            position += taken.count - 1;  // the seat settled last: its second kind next
        }
        if (Bets[kSettleOrder[position]][k2] > Money()) {
            if (!planned2) Plan(plan2, k2, r2);
            planned2 = SettleAsPlanned(&kSettleOrder[position], 1, plan2).holds;
            planned1 = planned1 && planned2;
        }
    }
}

}  // namespace marlowen
