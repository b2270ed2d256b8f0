// The events-log report written before each throw: what changed at the table since
// the last one, found by comparing the live state with the copies the roll keeps.
#include <string>

#include "autobet/runtime/state.h"
#include "dice/roll_steps.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/events_log.h"
#include "game/state.h"
#include "stats/bets/state.h"
#include "stats/rolls/state.h"

namespace marlowen::roll {
namespace {

constexpr const char* kScriptsHeader = "    AutoBets:";
constexpr const char* kBankrollHeader = "    Bankroll:";
constexpr const char* kBetsHeader = "    Bets:";
constexpr const char* kCheckStacksHeader = "    CheckStacks:";

void Append(const std::string& line) {
    if (!AppendEventsLog(line)) StepFailed("The events log could not be written", 75);
}

// A detail line under `header`, which is written once, before the first of its lines.
void Detail(const char* header, const std::string& line) {
    if (LogSectionHeader != header) {
        LogSectionHeader = header;
        Append(header);
    }
    Append(line);
}

// The six leading spaces nest a seat's line under the section headers, which start with four.
std::string Name(int seat) {
    return "      " + PlayerName[seat];
}
std::string Amount(Money m) {
    return PlainAmount(m);
}

// Compares each seat's active flag with its copy, so a script swapped for another while the flag
// stays on gives no line. This section has no log option of its own; the other three return early
// when theirs is off.
void ScriptLines() {
    LogSectionHeader.clear();
    for (int seat = 1; seat <= 8; ++seat) {
        if (AutoBetActive[seat] == PrevAutoBetActive[seat]) continue;
        if (!AutoBetActive[seat]) {
            Detail(kScriptsHeader, Name(seat) + " deactivated script");
        } else if (AutoBetFilePath[seat].empty()) {
            Detail(kScriptsHeader, Name(seat) + " activated untitled script");
        } else {
            Detail(kScriptsHeader,
                   Name(seat) + " activated script (" + AutoBetFilePath[seat] + ")");
        }
    }
}

void BankrollLines() {
    // Forgetting the last header makes Detail write this section's header again before its first
    // line; a section with no changes then leaves no header in the log.
    LogSectionHeader.clear();
    if (!LogBankrollChanges) return;
    for (int seat = 1; seat <= 8; ++seat) {
        // Any difference from the copy is worded as an ATM movement: 500 before and 700 now logs a
        // withdrawal of 200. The subtraction is turned round for a decrease, so the amount shown
        // is positive.
        const Money now = Bankroll[seat], before = PrevBankroll[seat];
        if (now > before) {
            EventsLogLine = Name(seat) + " increased to $" + Amount(now) + " ($" +
                            Amount(now - before) + " ATM withdrawal)";
            Detail(kBankrollHeader, EventsLogLine);
        } else if (before > now) {
            EventsLogLine = Name(seat) + " decreased to $" + Amount(now) + " ($" +
                            Amount(before - now) + " ATM deposit)";
            Detail(kBankrollHeader, EventsLogLine);
        }
    }
}

// The point number the previous roll made the box bets travel to, 0 for none.
int TravelPoint() {
    const int t = DiceTotal;
    return (t >= 4 && t <= 10 && t != 7) ? t : 0;
}

void BetLines() {
    LogSectionHeader.clear();
    if (!LogBetChanges) return;
    const Money session_rolls = Money::Units(TableRolls(kCurrentSession));
    const int p = TravelPoint();
    // Box numbers skip 7, so p / 7 (0 for 4 to 6, 1 for 8 to 10) closes the gap: 6 gives kinds 9
    // and 21, 8 gives 10 and 22. With no point the value is -1, which no k matches.
    const int dont_come_p = p ? p + 3 - p / 7 : -1;
    const int come_p = p ? p + 15 - p / 7 : -1;
    const int come = K(BetKind::Come), dont_come = K(BetKind::DontCome);
    for (int seat = 1; seat <= 8; ++seat) {
        const Money r_come = BetsAtRoll[seat][come], r_dont_come = BetsAtRoll[seat][dont_come];
        for (int k = 1; k <= kBetKinds; ++k) {
            const Money b = Bets[seat][k], r = BetsAtRoll[seat][k];
            // Nothing to say about an empty spot, unless a Don't Come bet travelled there.
            if (b.IsZero() && r.IsZero() && !(k == dont_come_p && r_dont_come > Money())) continue;
            // Entry 5 equal to the session's roll count marks the spot as lost on the latest roll.
            // A bet there now is then logged as newly made, not as a change, and an empty spot is
            // not logged as removed.
            const bool lost = BetLostStats[Scope(kCurrentSession, seat)][k][5] == session_rolls;
            const std::string& name = BetName[k];
            if (!b.IsZero()) {
                EventsLogLine.clear();
                // A bet that was in the Come or Don't Come box at the roll is taken to have left
                // it, so money there now is logged as a new bet even when the amount is the same.
                if ((k == come || k == dont_come) && r > Money()) {
                    EventsLogLine = Name(seat) + " bet $" + Amount(b) + " on " + name;
                } else if (k == dont_come_p && r_dont_come > Money()) {
                    // The box is measured against the bet that travelled in, not against its own
                    // earlier amount. With 10 in Don't Come and a 6 rolled, 10 in the box logs
                    // nothing and 4 logs a decrease to 4.
                    if (b < r_dont_come)
                        EventsLogLine = Name(seat) + " decreased " + name + " to $" + Amount(b);
                } else if (k == come_p && r_come > Money()) {
                    if (b > r_come)
                        EventsLogLine = Name(seat) + " increased " + name + " to $" + Amount(b);
                } else if (r.IsZero() || lost) {
                    EventsLogLine = Name(seat) + " bet $" + Amount(b) + " on " + name;
                } else if (b > r) {
                    EventsLogLine = Name(seat) + " increased " + name + " to $" + Amount(b);
                } else if (r > b) {
                    EventsLogLine = Name(seat) + " decreased " + name + " to $" + Amount(b);
                }
                // The line is still empty when the amount is unchanged or the move alone explains
                // it.
                if (!EventsLogLine.empty()) Detail(kBetsHeader, EventsLogLine);
            } else if (!lost && !((k == come && r_come > Money()) ||
                                  (k == dont_come && r_dont_come > Money()))) {
                if (r > Money()) {
                    Detail(kBetsHeader, Name(seat) + " removed $" + Amount(r) + " bet on " + name);
                } else if (k == dont_come_p && r_dont_come > Money()) {
                    Detail(kBetsHeader,
                           Name(seat) + " removed $" + Amount(r_dont_come) + " bet on " + name);
                }
            }
            if (b > Money()) {
                const std::int32_t s = BetWorkingState[seat][k],
                                   prev = PrevBetWorkingState[seat][k];
                // A spot empty at the roll has no earlier state worth comparing, so its state is
                // logged only if it is called off (-1) or on (2). Otherwise any change counts: -1
                // before and 1 now logs "working normally again".
                const bool report = r.IsZero() ? (s == -1 || s == 2) : s != prev;
                if (report) {
                    if (s == -1) {
                        Detail(kBetsHeader, Name(seat) + " called OFF " + name + " bet");
                    } else if (s == 2) {
                        Detail(kBetsHeader, Name(seat) + " called ON " + name + " bet");
                    } else {
                        Detail(kBetsHeader,
                               Name(seat) + " called " + name + " bet working normally again");
                    }
                }
            }
        }
    }
}

void CheckStackLines() {
    LogSectionHeader.clear();
    if (!LogCheckStackChanges) return;
    for (int seat = 1; seat <= 8; ++seat) {
        // Check stacks share the bet arrays, in the slots from kCheckStackBase up to kBetSlots;
        // the number logged is the offset from that base, starting at 0.
        for (int slot = kCheckStackBase; slot < kBetSlots; ++slot) {
            const Money now = Bets[seat][slot], before = BetsAtRoll[seat][slot];
            if (now == before) continue;
            EventsLogLine = Name(seat) +
                            (now > before ? " increased CheckStack" : " decreased CheckStack") +
                            std::to_string(slot - kCheckStackBase) + " to " + Amount(now);
            Detail(kCheckStacksHeader, EventsLogLine);
        }
    }
}

}  // namespace

// The order of the calls is the order of the sections in the log. The copies are read here but not
// brought up to date, so a second call before they are refreshed would log the same changes again.
void WriteChangeReport() {
    if (!EventsLogOn) return;
    ScriptLines();
    BankrollLines();
    BetLines();
    CheckStackLines();
    LogSectionHeader.clear();
}

}  // namespace marlowen::roll
