/*
 * Checks the settings held in the game's global variables against numbered rules and, after they
 * pass, carries the new settings over to the players, the statistics, the table picture and the
 * online peers. CheckSettings runs CheckLimits and then CheckPayoffs; the first broken rule comes
 * back as a SettingsFault, and an empty optional means that they passed. The order of the rules
 * matters, because later ones divide by amounts that earlier ones have found to be above zero. The
 * checks leave the settings as they are, while AskComeOutStandard and HandOverConfiguration write
 * game state and belong after a successful check.
 */
#include "config/validation.h"

#include <cmath>
#include <iterator>

#include "autobet/runtime/state.h"
#include "base/constants.h"
#include "base/numbers.h"
#include "bets/odds.h"
#include "bets/state.h"
#include "config/configure_text.h"
#include "config/payoff_rows.h"
#include "config/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "game/stickman.h"
#include "game/window_calls.h"
#include "online/frm_online.h"
#include "online/senders.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "stats/rolls/state.h"
#include "table/draw/draw.h"
#include "table/draw/stacks.h"
#include "ui/message.h"

namespace marlowen {

namespace {

constexpr std::int32_t kStop = MsgStyle::ButtonOk | MsgStyle::IconStop;  // 513
constexpr std::int32_t kStopHelp = kStop | MsgStyle::ButtonHelp;         // 529
constexpr std::int32_t kPayoffsPage = 7;

// Builds a fault without showing it. MsgText holds the inserted value while ConfigureText makes
// the message and is then put back, so a check leaves the shared message text as it found it. The
// tail goes after the finished message.
SettingsFault Fault(std::int32_t rule, std::int32_t message, std::string inserted, std::string tail,
                    std::int32_t style, std::int32_t page,
                    SettingsBox control = SettingsBox::None) {
    const std::string saved = MsgText;
    MsgText = inserted;
    SettingsFault f;
    f.rule = rule;
    f.message = message;
    f.text = ConfigureText(message) + tail;
    MsgText = saved;
    // The move comes last, since the inserted value is copied into MsgText above.
    f.inserted = std::move(inserted);
    f.style = style;
    f.page = page;
    f.control = control;
    return f;
}

// A fault at a row of the bet box, scrolled so the row is on top (or as far as it goes).
SettingsFault RowFault(SettingsFault f, std::int32_t row, std::int32_t scroll) {
    f.payoff_row = row;
    f.scroll = scroll;
    return f;
}

// Rows near the end of the list cannot reach the top of the box, so they get the largest scroll
// value; row 20 gives 20, while row 143 gives kPayoffsScrollMax.
std::int32_t TopRowScroll(std::int32_t row) {
    return row > kPayoffsScrollMax ? kPayoffsScrollMax : row;
}

// The comparison is exact, with no tolerance: 25 / 5 gives 5 and passes, 12 / 5 gives 2.4 and does
// not.
bool Whole(double x) {
    return x == std::trunc(x);
}

// Rules 2 and 3: a minimum of at least the smallest check and a multiple of it.
std::optional<SettingsFault> MinimumRule(std::int32_t rule, Money minimum, std::int32_t less,
                                         std::int32_t multiple, SettingsBox control) {
    // The smallest check is the divisor below, so rule 1 must have found it above zero first. With
    // a check of 5, a minimum of 3 is too small, 12 is refused with the hint "5,  10,  15 ...",
    // and 15 passes.
    const Money cv = CheckValue[1];
    if (minimum < cv) return Fault(rule, less, {}, ValueText(cv), kStop, 6, control);
    if (!Whole(Ratio(minimum, cv)))
        return Fault(rule, multiple, {},
                     ValueText(cv) + ",  " + ValueText(cv * 2) + ",  " + ValueText(cv * 3) + " ...",
                     kStop, 6, control);
    return std::nullopt;
}

// Ties a range of table elements to the rows that show them: element e stands in row first_row + e
// - first. The subtraction lets a table that starts at element 0 share the code with those that
// start at 1.
struct StageTable {
    const PayoffRow* rows;
    int first, last;  // elements checked
    int first_row;    // PayoffRows row of the first element
    std::int32_t scroll;
    std::int32_t kind;  // BetName of the message
};

// Rule 10 for one table: no loss beyond the stake, and at least one entry that pays.
std::optional<SettingsFault> StageRule(const StageTable& t) {
    const std::string name = BetName[t.kind];
    bool pays = false;
    for (int e = t.first; e <= t.last; ++e) {
        // Column 1 is the payoff and column 3 the stake. A payoff may be negative down to the
        // whole stake: -1 on a stake of 1 passes, -2 on a stake of 1 is refused.
        const Money x = t.rows[e][1], y = t.rows[e][3];
        if (x + y < Money())
            return RowFault(Fault(10, 16, name, {}, kStopHelp, kPayoffsPage),
                            t.first_row + e - t.first, t.scroll);
        if (x > Money()) pays = true;
    }
    // No single entry is to blame here, so the fault points at the table's first row.
    if (!pays)
        return RowFault(Fault(10, 17, name, {}, kStopHelp, kPayoffsPage), t.first_row, t.scroll);
    return std::nullopt;
}

// A row's name in the messages: its label for the line bets by number, else the bet's.
std::string RowName(const PayoffRowRecord& row, int r) {
    const bool labelled = (r >= 7 && r <= 12) || (r >= 19 && r <= 24) || r == 43 || r == 44;
    return labelled ? row.Label : BetName[row.BetKind];
}

// Every payoff row of every table, in the order the checks walk them, with where it is
// shown: bet box row (0 none) or Field combination.
template <class F>
bool ForEachPayoffRow(const PayoffRowTable& rows, F&& f) {
    // Entry 0 reads the bet kind's own line in Payoff; a higher entry picks an element of that
    // kind's small table. FirePayoff counts from 0, so its entry 1 is element 0.
    for (int r = 1; r < kPayoffRowCount; ++r) {
        const PayoffRowRecord& row = PayoffRowAt(rows, r);
        const int k = row.BetKind, e = row.Entry;
        const PayoffRow* p = nullptr;
        if (e == 0 && !IsSmallPayoffTable(k))
            p = &Payoff[k];
        else if (e > 0 && k == 92)
            p = &SevenPoint7Payoff[e];
        else if (e > 0 && k == 81)
            p = &MidwayPayoff[e];
        else if (e > 0 && k == 95)
            p = &HotRollerPayoff[e];
        else if (e > 0 && k == 96)
            p = &SharpShooterPayoff[e];
        else if (e > 0 && k == 97)
            p = &RideTheLinePayoff[e];
        else if (e > 0 && k == 94)
            p = &FirePayoff[e - 1];
        // A row that matches no table leaves p null and is passed over. A false from the callback
        // ends the walk at once and is handed on to the caller.
        if (p && !f(*p, r, 0)) return false;
    }
    for (int c = 1; c <= 21; ++c)
        if (!f(FieldPayoff[c], 0, c)) return false;
    return true;
}

// The text is given directly instead of coming from ConfigureText, so the message number stays 0.
SettingsFault HostFault(std::string text, std::int32_t page) {
    SettingsFault f;
    f.rule = 13;
    f.text = std::move(text);
    f.style = kStop;
    f.page = page;
    return f;
}

// What no control produces, refused for a configuration that came from elsewhere.
std::optional<SettingsFault> HostOnlyRules(const PayoffRowTable& rows) {
    std::optional<SettingsFault> fault;
    // The callback returns false at the first bad stake, which keeps the fault from being
    // overwritten by a later one.
    ForEachPayoffRow(rows, [&](const PayoffRow& p, int r, int c) {
        if (p[3] > Money()) return true;
        fault = HostFault("The stake of a payoff must be greater than zero.", kPayoffsPage);
        fault->payoff_row = r;
        // Row 0 marks a Field combination, which has no place in the bet box and so needs no
        // scroll.
        fault->scroll = r ? TopRowScroll(r) : 0;
        fault->field_combination = c;
        return false;
    });
    if (fault) return fault;
    const bool lists_ok = OddsMethod >= 0 && OddsMethod <= 5 &&
                          (BarNumber == 2 || BarNumber == 12) && ShooterBetRule >= 0 &&
                          ShooterBetRule <= 2 && CornerBetOption >= 0 && CornerBetOption <= 3 &&
                          LayVigRounding >= 0 && LayVigRounding <= 2 && BuyVigRounding >= 0 &&
                          BuyVigRounding <= 2;
    if (!lists_ok) return HostFault("A table rule holds a choice outside its list.", 6);
    const Money z;
    // Zero is accepted for each of these amounts; only a value below zero is refused.
    const bool amounts_ok = MinPlacardBet >= z && MinPlacardPropBet >= z && MaxPlacardBet >= z &&
                            MaxPropBetPayoff >= z && MaxOddsBet >= z && OddsAllowed410 >= z &&
                            OddsAllowed59 >= z && OddsAllowed68 >= z && LayVigRate >= z &&
                            BuyVigRate >= z;
    if (!amounts_ok) return HostFault("A table limit or rate is negative.", 6);
    return std::nullopt;
}

// Rule 12's amount: its text when whole, else with two decimals.
std::string AmountText(Money amount) {
    // A fraction is padded here, unlike in ValueText: 2.5 becomes "2.50", while 5 stays "5".
    return amount.HasFraction() ? FormatPattern(amount, "0.00") : ValueText(amount);
}

}  // namespace

std::string ValueText(Money amount) {
    const std::int64_t raw = amount.Raw();
    const bool negative = raw < 0;
    // The magnitude as unsigned, so the most negative amount has one too.
    const std::uint64_t m =
        negative ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    // The sign is written separately because the whole part of a small negative amount is 0 and
    // would lose it: -0.05 must start with "-0".
    std::string text = (negative ? "-" : "") + std::to_string(m / Money::kScale);
    std::uint64_t fraction = m % Money::kScale;
    if (fraction != 0) {
        // Adding the scale puts a 1 in front, which keeps the leading zeros until substr drops it.
        // If the scale were 10000, a fraction of 500 would become "10500", then "0500", then "05".
        // This needs the scale to be a power of ten, and the nonzero fraction guarantees that the
        // loop below meets a digit to stop at.
        std::string digits = std::to_string(fraction + Money::kScale).substr(1);
        while (digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    return text;
}

std::optional<SettingsFault> CheckLimits() {
    // Rule 1: the denominations, from the left.
    for (int j = 1; j <= 5; ++j) {
        // Relies on the five Denomination values of SettingsBox being consecutive, so that j = 3
        // gives Denomination3.
        const auto box =
            static_cast<SettingsBox>(static_cast<int>(SettingsBox::Denomination1) + j - 1);
        // A denomination at or below zero is refused (the message says "greater than zero").
        if (CheckValue[j] <= Money()) return Fault(1, 4, {}, {}, kStop, 0, box);
        // Equal neighbours pass; only a step down is refused.
        if (j >= 2 && CheckValue[j] < CheckValue[j - 1])
            return Fault(1, 5, {}, {}, kStopHelp, 0, box);
        // The divisor was found to be above zero when j was 1. With a first check of 2, a check of
        // 5 gives 2.5 and is refused, while 6 gives 3 and passes.
        if (j >= 2 && !Whole(Ratio(CheckValue[j], CheckValue[1])))
            return Fault(1, 6, {}, {}, kStopHelp, 0, box);
    }
    if (auto f = MinimumRule(2, MinPlacardBet, 8, 9, SettingsBox::MinBet)) return f;
    if (auto f = MinimumRule(3, MinPlacardPropBet, 10, 11, SettingsBox::MinPropBet)) return f;
    // A maximum equal to the minimum is allowed.
    if (MaxPlacardBet < MinPlacardBet) return Fault(4, 12, {}, {}, kStop, 6, SettingsBox::MaxBet);
    return std::nullopt;
}

std::optional<SettingsFault> CheckPayoffs(bool with_prop_bets) {
    const PayoffRowTable rows = MakePayoffRows();
    // Rule 7: every bet row's payoff, the Repeater rows 134 to 143 included.
    for (int r = 1; r < kPayoffRowCount; ++r) {
        const PayoffRowRecord& row = PayoffRowAt(rows, r);
        // Rows of single entries and of the small tables are left out, since their amounts are not
        // in the Payoff line tested below.
        if (row.Entry != 0 || IsSmallPayoffTable(row.BetKind)) continue;
        if (Payoff[row.BetKind][1] > Money()) continue;
        return RowFault(Fault(7, 14, RowName(row, r), {}, kStopHelp, kPayoffsPage), r,
                        TopRowScroll(r));
    }
    // Rules 8 and 9: the two small tables that must pay on every entry.
    for (int e = 1; e <= 2; ++e)
        if (SevenPoint7Payoff[e][1] <= Money())
            return RowFault(Fault(8, 15, BetName[92], {}, kStopHelp, kPayoffsPage), 84 + e, 84);
    // Entries 1 to 5 are rows 88 to 92. Scroll 87 keeps the row above the first entry on top
    // whichever entry fails; the pair before uses 84 for rows 85 and 86 in the same way.
    for (int e = 1; e <= 5; ++e)
        if (MidwayPayoff[e][1] <= Money())
            return RowFault(Fault(9, 15, BetName[81], {}, kStopHelp, kPayoffsPage), 87 + e, 87);
    // Rule 10: the multi-stage tables.
    const StageTable stages[] = {{HotRollerPayoff, 1, 7, 94, 93, 95},
                                 {SharpShooterPayoff, 1, 11, 102, 101, 96},
                                 {RideTheLinePayoff, 1, 12, 114, 113, 97},
                                 {FirePayoff, 0, 6, 127, kPayoffsScrollMax, 94}};
    for (const StageTable& t : stages)
        if (auto f = StageRule(t)) return f;
    // Rule 11: the Field combinations, selected in the Field box without scrolling.
    bool field_pays = false;
    for (int c = 1; c <= 21; ++c) {
        // The same test as in StageRule: a combination may lose its stake but no more.
        if (FieldPayoff[c][1] + FieldPayoff[c][3] < Money()) {
            SettingsFault f = Fault(11, 16, BetName[49], {}, kStopHelp, kPayoffsPage);
            f.field_combination = c;
            return f;
        }
        if (FieldPayoff[c][1] > Money()) field_pays = true;
    }
    if (!field_pays) {
        SettingsFault f = Fault(11, 17, BetName[49], {}, kStopHelp, kPayoffsPage);
        // With no paying combination at all, the first one is selected so that the box still shows
        // a place to start.
        f.field_combination = 1;
        return f;
    }
    // What no control produces; checked before rule 12 divides by the stakes.
    if (auto f = HostOnlyRules(rows)) return f;
    // Rule 12, on closing only: each proposition bet must be able to take the minimum.
    if (with_prop_bets) {
        for (std::int32_t k = 53; k <= kBetKinds; ++k) {
            // MaxOdds must run for this kind before MaxAllowedAmount is read, or the comparison
            // would use the amount of an earlier bet.
            MaxOdds(0, k);
            if (MaxAllowedAmount >= MinPlacardPropBet) continue;
            const std::string name = BetName[k];
            // ConfigureText(20) is made here with the bet's name in MsgText; Fault later sets the
            // name again for message 19. The fault names no payoff row, so nothing is selected in
            // the bet box.
            const std::string saved = MsgText;
            MsgText = name;
            const std::string tail =
                AmountText(MaxAllowedAmount) + ".\r\r" + ConfigureText(20) + name;
            MsgText = saved;
            SettingsFault f = Fault(12, 19, name, tail, kStopHelp, kPayoffsPage);
            return f;
        }
    }
    return std::nullopt;
}

std::optional<SettingsFault> CheckSettings(bool with_prop_bets) {
    // Payoffs are not looked at while a limit is broken, which also keeps rule 12 from comparing
    // against an unchecked minimum.
    if (auto f = CheckLimits()) return f;
    return CheckPayoffs(with_prop_bets);
}

void AskComeOutStandard() {
    if (PlayerCount > 0) {
        for (int k = 1; k <= 87; ++k) {
            // One difference is enough to ask; the break at the end of this block keeps further
            // differences from repeating the question.
            if (WorkOnComeOut[0][k] == SavedHouseWorkOnComeOut[k]) continue;
            const auto ask = [](std::string text) {
                MsgText = std::move(text);
                MsgTitle = ConfigureText(21);
                MsgHelpId = help::kConfigure;
                MsgStyleFlags = MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion |
                                MsgStyle::DefaultYes;
                ShowMessage(1);
                return MsgResult == MsgResultCode::Yes;
            };
            if (ask(ConfigureText(22))) {
                for (int seat = 1; seat <= kPlayers; ++seat) {
                    if (PlayerName[seat].empty()) continue;
                    // The name must be in MsgText before ConfigureText(23) is called. That call is
                    // evaluated before ask replaces MsgText with the finished question.
                    MsgText = PlayerName[seat];
                    if (!ask(ConfigureText(23))) continue;
                    // The whole standard is copied, not just the entries that changed.
                    for (int m = 1; m <= 87; ++m) WorkOnComeOut[seat][m] = WorkOnComeOut[0][m];
                }
            }
            break;
        }
    }
    // Renewed after a No as well, and with nobody seated, so the same difference is not asked
    // about at the next close.
    for (int k = 1; k <= 87; ++k) SavedHouseWorkOnComeOut[k] = WorkOnComeOut[0][k];
}

// Only decides what to send and in which order; HandOverConfiguration does the sending. Role 1
// without a positive OnlineState, and roles other than 1 and 3, give an empty list.
std::vector<OnlineSend> ConfigurationSends() {
    using S = OnlineSend;
    std::vector<S> sends;
    if (OnlineRole == 1 && OnlineState > 0) {
        sends = {{S::Configuration, -1}, {S::AllBankrolls, -1}};
        if (HostColorScheme) sends.push_back({S::ColorScheme, -1});
        sends.push_back({S::TableToLobby, 0});
    } else if (OnlineRole == 3 && ClientHosting != 0) {
        sends = {{S::Configuration, 0}};
        if (HostColorScheme) sends.push_back({S::ColorScheme, 0});
    } else if (OnlineRole == 3) {
        sends = {{S::Bankroll, 0, OwnSeat}};
    }
    return sends;
}

void HandOverConfiguration(std::int32_t notify_flags) {
    // High and low bankrolls of the current hand, session and all sessions.
    const bool no_roll_yet = RollStats[Scope(kCurrentSession, 0)][0] == 0;
    for (int seat = 1; seat <= kPlayers; ++seat) {
        for (int period : {kCurrentHand, kCurrentSession, kAllSessions}) {
            const int s = Scope(period, seat);
            const Money b = Bankroll[seat];
            // Before the session's first roll, high and low both start at the present bankroll.
            // Afterwards they only widen: with a low of 300 and a high of 500, a bankroll of 550
            // raises the high and leaves the low alone.
            if (no_roll_yet) {
                HighBankroll[s] = LowBankroll[s] = b;
            } else {
                if (b > HighBankroll[s]) HighBankroll[s] = b;
                if (b < LowBankroll[s]) LowBankroll[s] = b;
            }
        }
    }
    // The Field bet's stake: the one all paying combinations share, 1 when they differ.
    std::optional<Money> stake;
    bool differ = false;
    for (int c = 1; c <= 21; ++c) {
        // A combination with a payoff of zero has no say in the common stake.
        if (FieldPayoff[c][1].IsZero()) continue;
        if (!stake)
            stake = FieldPayoff[c][3];
        else if (*stake != FieldPayoff[c][3])
            differ = true;
    }
    // Stakes of 5 and 5 give 5, stakes of 1 and 2 give 1, and no nonzero payoff gives 0.
    Payoff[49][3] = !stake ? Money() : differ ? Money::Units(1) : *stake;
    // Every standing bet drawn again with the denominations and check set now chosen.
    for (int seat = 1; seat <= kPlayers; ++seat) {
        for (int k = 1; k <= kBetKinds; ++k)
            if (Bets[seat][k] > Money()) DrawBet(seat, k);
        // Slots from kCheckStackBase on are tested for being nonzero, so a negative amount is
        // redrawn too, unlike in the loop over bet kinds.
        for (int slot = kCheckStackBase; slot < kBetSlots; ++slot)
            if (!Bets[seat][slot].IsZero()) DrawBet(seat, slot);
    }
    NotifyFlags = notify_flags;
    SetStickmanSounds();
    for (const OnlineSend& send : ConfigurationSends()) {
        switch (send.what) {
            case OnlineSend::Configuration:
                SendConfiguration(send.socket);
                break;
            case OnlineSend::AllBankrolls:
                SendAllBankrolls(send.socket);
                break;
            case OnlineSend::ColorScheme:
                SendColorScheme(send.socket);
                break;
            case OnlineSend::TableToLobby:
                SendTable2Central();
                break;
            case OnlineSend::Bankroll:
                SendBankroll(send.socket, send.seat);
                break;
        }
    }
    DrawTable();
    // Makes the scripts count as not compiled, so they are compiled again under the new settings.
    ScriptsCompiled = false;
    GameChanged = true;
}

}  // namespace marlowen
