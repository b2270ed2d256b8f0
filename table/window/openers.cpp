#include "table/window/openers.h"

#include "bets/operations.h"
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

const Opener* Find(const std::string& item) {
    for (const Opener& o : kOpeners)
        if (item == o.item) return &o;
    return nullptr;
}

std::int32_t Modifiers() {
    auto& n = Neighbours();
    return n.modifiers ? n.modifiers() : 0;
}

void ShowNew(const std::string& name, bool owned) {
    if (OpenerCalls().show_new) OpenerCalls().show_new(name, owned);
}

void RollHistory(std::int32_t shift) {
    // 1.
    if (TableEntryBox.Visible) {
        KeyInBet(TableEntryBox);
        if (!MsgText.empty()) return;
    }
    // 2. - 4. (showing restores a minimised strip)
    if ((shift & 2) != 0) {
        RollsLocation = 1;
        if (RollsWindowOpen && OpenerCalls().rolls_location) OpenerCalls().rolls_location(1);
    }
    ShowNew("frmRolls", true);
}

}  // namespace

OpenerWindows& OpenerCalls() {
    static OpenerWindows calls;
    return calls;
}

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
    if (item == "mnuRolls") return RollHistory(shift);
    const bool ctrl = (shift & 2) != 0;
    if (!o->several) return ShowNew(o->window, ctrl);
    const std::int32_t open = OpenerCalls().count ? OpenerCalls().count(o->window) : 0;
    if (open != 0 && (shift & 1) == 0) {
        // Ctrl is read again for each window, as the user may let go of it meanwhile.
        if (OpenerCalls().show_all) OpenerCalls().show_all(o->window, (Modifiers() & 2) != 0);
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
