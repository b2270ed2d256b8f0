/*
 * Turns a click on a statistics menu item into calls that show a tool window. Each click handler
 * reads the modifier keys once and passes them with its item name to OpenStatisticsWindow, which
 * looks the item up in a fixed table and picks between raising the windows already open and asking
 * for another. The roll item leaves that path early for RollHistory, which first settles a pending
 * bet entry. The windows are reached by form name through Windows().
 */
#include "table/window/openers.h"

#include "bets/operations.h"
#include "game/window_calls.h"
#include "stats/rolls/state.h"
#include "table/window/table_play.h"
#include "table/window/table_state.h"
#include "ui/message.h"

namespace marlowen {

namespace {

struct Opener {
    const char* item;
    const char* window;
    bool several;
};

// The item strings must match those the click handlers pass, since an unmatched item opens
// nothing. The last field must agree with the single-window names tested in InstallToolWindows.
constexpr Opener kOpeners[] = {
    {"mnuSessionsLog", "frmSessions", false},
    {"mnuEventsLog", "frmEventsLog", false},
    {"mnuSummary", "frmSummary", true},
    {"mnuHands", "frmHands", true},
    {"mnuBankroll", "frmBankroll", true},
    {"mnuRolls", "frmRolls", false},
    {"mnuRollTotals", "frmRollTotals", true},
    {"mnuRollFreqs", "frmRollFreqs", true},
    {"mnuBetResults", "frmBetResults", true},
    {"mnuBetTrends", "frmBetTrends", true},
    {"mnuBetPossibilities", "frmBetPossibilities", true},
    {"mnuCheckStacks", "frmCheckStacks", true},
};

// Compares the text exactly and gives nullptr for an unknown item, which the callers turn into an
// empty name, false or no action.
const Opener* Find(const std::string& item) {
    for (const Opener& o : kOpeners)
        if (item == o.item) return &o;
    return nullptr;
}

std::int32_t Modifiers() {
    return Windows().KeyModifiers();
}

void ShowNew(const std::string& name, bool owned) {
    Windows().ShowNewToolWindow(name, owned);
}

void RollHistory(std::int32_t shift) {
    if (TableEntryBox.Visible) {
        // A bet still being typed is taken in first; if that leaves a message in MsgText, the roll
        // window is not opened.
        KeyInBet(TableEntryBox);
        if (!MsgText.empty()) return;
    }
    // 2. - 4. (showing restores a minimised strip)
    if ((shift & 2) != 0) {
        // The location is stored even with no roll window open; an open one is also told to move.
        RollsLocation = 1;
        if (RollsWindowOpen) Windows().SetRollsLocation(1);
    }
    ShowNew("frmRolls", true);
}

}  // namespace

std::string OpenerWindowName(const std::string& item) {
    const Opener* o = Find(item);
    return o ? o->window : "";
}

bool OpenerIsMultiInstance(const std::string& item) {
    const Opener* o = Find(item);
    return o && o->several;
}

void OpenStatisticsWindow(const std::string& item, std::int32_t shift) {
    const Opener* o = Find(item);
    if (o == nullptr) return;
    // This must come before the general path, where Ctrl would decide ownership instead of
    // location.
    if (item == "mnuRolls") return RollHistory(shift);
    const bool ctrl = (shift & 2) != 0;
    if (!o->several) return ShowNew(o->window, ctrl);
    const std::int32_t open = Windows().ToolWindowCount(o->window);
    // With two windows open, shift 0 or 2 brings both back, while 1 or 3 falls through and opens a
    // third.
    if (open != 0 && (shift & 1) == 0) {
        // Ctrl is read again for each window, as the user may let go of it meanwhile.
        Windows().ShowAllToolWindows(o->window, (Modifiers() & 2) != 0);
        return;
    }
    ShowNew(o->window, ctrl);
}

void mnuSessionsLog_Click() {
    OpenStatisticsWindow("mnuSessionsLog", Modifiers());
}
void mnuEventsLog_Click() {
    OpenStatisticsWindow("mnuEventsLog", Modifiers());
}
void mnuSummary_Click() {
    OpenStatisticsWindow("mnuSummary", Modifiers());
}
void mnuHands_Click() {
    OpenStatisticsWindow("mnuHands", Modifiers());
}
void mnuBankroll_Click() {
    OpenStatisticsWindow("mnuBankroll", Modifiers());
}
void mnuRolls_Click() {
    OpenStatisticsWindow("mnuRolls", Modifiers());
}
void mnuRollTotals_Click() {
    OpenStatisticsWindow("mnuRollTotals", Modifiers());
}
void mnuRollFreqs_Click() {
    OpenStatisticsWindow("mnuRollFreqs", Modifiers());
}
void mnuBetResults_Click() {
    OpenStatisticsWindow("mnuBetResults", Modifiers());
}
void mnuBetTrends_Click() {
    OpenStatisticsWindow("mnuBetTrends", Modifiers());
}
void mnuBetPossibilities_Click() {
    OpenStatisticsWindow("mnuBetPossibilities", Modifiers());
}
void mnuCheckStacks_Click() {
    OpenStatisticsWindow("mnuCheckStacks", Modifiers());
}

}  // namespace marlowen
