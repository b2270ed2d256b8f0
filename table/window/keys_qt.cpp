// The keyboard of the table: the one dispatcher that every window showing the table
// hands its keys to, its key tables, the chip ring and seat stepping, and the hot-key
// runs; the keys and characters the key-in bet box keeps for itself.
#include <Qt>
#include <cctype>
#include <string>

#include "autobet/compiler/code.h"
#include "autobet/compiler/compile.h"
#include "autobet/runtime/run_all.h"
#include "autobet/runtime/state.h"
#include "autoplay/handling.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "bets/operations.h"
#include "dice/roll.h"
#include "dice/roll_files.h"
#include "dice/state.h"
#include "files/state.h"
#include "game/bankroll_limits.h"
#include "game/state.h"
#include "game/table_choices.h"
#include "game/window_calls.h"
#include "platform/clock.h"
#include "stats/summary/refresh.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/draw.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/window/bet_window.h"
#include "table/window/centre_bets.h"
#include "table/window/frmMove.h"
#include "table/window/hot_buttons.h"
#include "table/window/key_nav.h"
#include "table/window/play_state.h"
#include "table/window/script_services.h"
#include "table/window/table_commands.h"
#include "table/window/table_keys.h"
#include "table/window/table_play.h"
#include "table/window/table_state.h"
#include "table/window/view_commands.h"
#include "ui/message.h"

namespace marlowen {

namespace {

// Virtual-key codes the table's rules use.
enum Vk : std::int32_t {
    kVkBack = 8,
    kVkTab = 9,
    kVkReturn = 13,
    kVkShift = 16,
    kVkControl = 17,
    kVkMenu = 18,
    kVkEscape = 27,
    kVkSpace = 32,
    kVkEnd = 35,
    kVkHome = 36,
    kVkInsert = 45,
    kVkDelete = 46,
    kVk0 = 48,
    kVkNumpad0 = 96,
    kVkMultiply = 106,
    kVkAdd = 107,
    kVkSubtract = 109,
    kVkDecimal = 110,
    kVkDivide = 111,
    kVkF1 = 112,
    kVkF2 = 113,
    kVkF3,
    kVkF4,
    kVkF5,
    kVkF6,
    kVkF7,
    kVkF8,
    kVkF9,
    kVkF10,
    kVkF11,
    kVkF12,
    kVkMinus = 189,
    kVkPeriod = 190,
};

// Qt's keys by virtual-key code. The main keyboard's shifted digits come as their
// symbols (US layout); they are the digit keys here, as they are to the rules.
// clang-format off
constexpr struct { int qt; std::int32_t vk; } kKeys[] = {
    {Qt::Key_Backspace, kVkBack},   {Qt::Key_Tab, kVkTab},         {Qt::Key_Backtab, kVkTab},
    {Qt::Key_Return, kVkReturn},    {Qt::Key_Enter, kVkReturn},    {Qt::Key_Shift, kVkShift},
    {Qt::Key_Control, kVkControl},  {Qt::Key_Alt, kVkMenu},        {Qt::Key_Escape, kVkEscape},
    {Qt::Key_Space, kVkSpace},      {Qt::Key_End, kVkEnd},         {Qt::Key_Home, kVkHome},
    {Qt::Key_Left, kVkLeft},        {Qt::Key_Up, kVkUp},           {Qt::Key_Right, kVkRight},
    {Qt::Key_Down, kVkDown},        {Qt::Key_Insert, kVkInsert},   {Qt::Key_Delete, kVkDelete},
    {Qt::Key_Minus, kVkMinus},      {Qt::Key_Underscore, kVkMinus},
    {Qt::Key_Period, kVkPeriod},    {Qt::Key_Greater, kVkPeriod},
    {Qt::Key_ParenRight, kVk0},     {Qt::Key_Exclam, kVk0 + 1},    {Qt::Key_At, kVk0 + 2},
    {Qt::Key_NumberSign, kVk0 + 3}, {Qt::Key_Dollar, kVk0 + 4},    {Qt::Key_Percent, kVk0 + 5},
    {Qt::Key_AsciiCircum, kVk0 + 6}, {Qt::Key_Ampersand, kVk0 + 7}, {Qt::Key_Asterisk, kVk0 + 8},
    {Qt::Key_ParenLeft, kVk0 + 9},
};
// Searched before kKeys when Qt sets the keypad modifier, because the same Qt key means something
// else on the main keyboard: the asterisk is 106 here but the digit 8, code 56, there. A keypad
// key missing here, such as Enter, is looked up in kKeys.
constexpr struct { int qt; std::int32_t vk; } kKeypadKeys[] = {
    {Qt::Key_Asterisk, kVkMultiply}, {Qt::Key_Plus, kVkAdd},     {Qt::Key_Minus, kVkSubtract},
    {Qt::Key_Period, kVkDecimal},    {Qt::Key_Comma, kVkDecimal}, {Qt::Key_Slash, kVkDivide},
};
// clang-format on

void RedrawAfterKey() {
    RedrawTable();
}

// Step 6 and the Up and Down keys: the next seated player, with a key-in box that sits
// on a rail check stack moved to the same rail row of the new bettor.
void StepBettor(bool up) {
    BetEntryBox& box = TableEntryBox;
    const auto tag = static_cast<std::int32_t>(std::strtol(box.Tag.c_str(), nullptr, 10));
    // Row 4 stands when rows 1 to 3 of the present bettor do not hold the tag. The loop counts
    // down without a break, so the lowest matching row wins.
    std::int32_t row = 4;
    if (tag > 199 && CurrentPlayer >= 1 && CurrentPlayer <= 8) {
        for (std::int32_t r = 3; r >= 1; --r)
            if (RailStackMap[CurrentPlayer][r] == tag) row = r;
    }
    // The row had to be found with the old seat; from here CurrentPlayer is the new one, and the
    // same row of its map gives the new tag.
    CurrentPlayer = StepSeat(CurrentPlayer, up);
    if (tag > 199) box.Tag = std::to_string(RailStackMap[CurrentPlayer][row]);
}

// With both tool windows visible the focus goes from the table to frmRYON, then to frmMove, then
// back to the table. A hidden one is passed over, and any other active window leads back to the
// table.
void CycleToolFocus() {
    WindowCalls& n = Windows();
    if (!n.ActiveWindowName.Filled()) return;
    const std::string active = n.ActiveWindowName();
    if (active != "frmCrapTable") {
        n.FocusWindow(active == "frmRYON" && n.WindowVisible("frmMove") ? "frmMove"
                                                                        : "frmCrapTable");
    } else if (n.WindowVisible("frmRYON")) {
        n.FocusWindow("frmRYON");
    } else if (n.WindowVisible("frmMove")) {
        n.FocusWindow("frmMove");
    }
}

// Table 1: keys that depend on the modifiers. True when the key was one of them.
bool ShiftKeys(std::int32_t key, std::int32_t shift) {
    // The shift value is a sum of bits: 1 Shift, 2 Ctrl, 4 Alt. The tests want exact values, so
    // Ctrl+Shift, which is 3, matches nothing here. This table must be asked before FunctionKeys,
    // which ignores the modifiers and would take Shift+Delete for a plain Delete.
    if (shift == 4) return true;  // Alt alone: nothing
    if (shift == 1) {
        switch (key) {
            case kVkDelete:
                mnuRemoveAllBets_Click();
                return true;
            case kVkF6:
                mnuCallAllBetsOn_Click();
                return true;
            case kVkF7:
                mnuCallAllBetsOff_Click();
                return true;
            default:
                break;
        }
    }
    // Shift+3 arrives as code 51 and saves view 3; Ctrl+3 restores it. Keypad digits have codes
    // from 96 and do not match.
    if ((shift == 1 || shift == 2) && key >= kVk0 && key <= kVk0 + 9) {
        const std::int32_t view = key - kVk0;
        if (shift == 1)
            mnuSaveView_Click(view);
        else
            mnuRestoreView_Click(view);
        return true;
    }
    return false;
}

// Table 2: the function keys and Delete, whatever the modifiers.
bool FunctionKeys(std::int32_t key) {
    switch (key) {
        case kVkF2:
            mnuRollDice_Click();
            return true;
        case kVkF3:
            mnuAutoPlay_Click();
            return true;
        case kVkF4:
            mnuAutobet_Click();
            return true;
        case kVkF5:
            mnuBuyPlaceBet_Click(true);
            return true;
        case kVkF6:
            mnuCallBetOn_Click(true);
            return true;
        case kVkF7:
            mnuCallBetOff_Click(true);
            return true;
        case kVkF8:
            mnuDiceRollFiles_Click();
            return true;
        case kVkF9:
            mnuKeyInBetAmounts_Click();
            return true;
        case kVkF11:
            mnuDisplayBetAmounts_Click();
            return true;
        case kVkF12:
            mnuRollYourOwnNumbers_Click();
            return true;
        case kVkDelete:
            mnuRemoveBet_Click(true);
            return true;
        default:
            return false;
    }
}

// Table 3: plain letters.
bool LetterKeys(std::int32_t key) {
    switch (key) {
        case kVkSpace:
            mnuFlashBets_Click();
            return true;
        case 'C':
            RotateCenterBets(1);
            return true;
        case 'P':
            mnuPassDice_Click();
            return true;
        case 'W':
            mnuDisplayCenterBetsWindow_Click();
            return true;
        case 'Z':
            mnuTableMove_Click();
            return true;
        default:
            return false;
    }
}

// Step 11: true when a hot-key matched (run or refused).
bool HotKeys(std::int32_t key, std::int32_t shift) {
    if (HotKeyRunning || (shift != 1 && shift != 2) || key < 'A') return false;
    const char ch = static_cast<char>(key);
    // The stored key tells the modifier by its case: a lower-case letter is meant for Shift, a
    // capital for Ctrl. With B pressed, code 66, Shift looks for "b" and Ctrl for "B".
    const char wanted =
        shift == 1 ? static_cast<char>(std::tolower(static_cast<unsigned char>(ch))) : ch;
    for (std::int32_t i = 1; i <= HotKeyCount; ++i) {
        const std::string k = HotKeyKey(i);
        if (k.empty() || k[0] != wanted) continue;
        // A roll or an Auto-Roll under way runs its own scripts; a hot-key's program put in
        // their place would leave the outer run on another program's jump positions.
        if (AutoRoll) {
            AskStopAutoRoll();
            return true;
        }
        if (RollInProgress) return true;
        RunHotKeyScript(i);
        return true;
    }
    return false;
}

void MoveEntryBoxByArrow(std::int32_t& key) {
    key = TurnArrowKey(key, TableAngle);
    const auto tag = static_cast<std::int32_t>(std::strtol(TableEntryBox.Tag.c_str(), nullptr, 10));
    const std::int32_t to = NavigateEntryBox(tag, key);
    if (to != tag) TableEntryBox.Tag = std::to_string(to);
    BetWindow* table = TableBetWindow();
    if (table) table->PositionEntryBox();
    if (TableEntryBox.Visible) {
        if (table) table->FocusEntryBox();
    } else if (BetWindow* prop = PropBetWindow(); prop && prop->EntryBox().Visible) {
        prop->FocusEntryBox();
    }
}

// The order of the steps decides what a key means. Guards come first and may swallow the key; then
// a pending click is dropped and a typed amount applied, so that a command finds the bets up to
// date; then come Tab, the key tables and the hot-keys, and last the arrows and digits, whose
// meaning depends on which box is showing.
void FormKeyDown(std::int32_t& key, std::int32_t shift) {
    // 1. run guards
    if (RunGuard(false)) return;
    if (BankrollLimitSeat != 0) {
        StopAtBankrollLimit(BankrollLimitSeat);
        return;
    }
    // RunGuard(false) does not ask about Auto-Roll, so keys still work while it runs. Each one
    // restarts the wait, even a bare Shift, since this comes before the modifier test.
    if (AutoRoll) AutoRollWaitStart = timeGetTime();
    // A modifier pressed on its own goes no further; otherwise reaching for Shift+F6 would already
    // drop the pending click and apply a half-typed amount.
    if (key == kVkShift || key == kVkControl || key == kVkMenu) return;
    if (TableClickMode > 0) {
        TableClickMode = 0;
        RedrawTable();
    }
    if (TableEntryBox.Visible) {
        KeyInBet(TableEntryBox);
        // A message left by KeyInBet ends the handling, so the key's own command does not run
        // after an amount that raised one.
        if (!MsgText.empty()) return;
    } else if (BetWindow* prop = PropBetWindow(); prop && prop->EntryBox().Visible) {
        KeyInBet(prop->EntryBox());
        if (!MsgText.empty()) return;
    }
    // Tab ends here even when it does nothing, for instance with a single player. Shift+Tab steps
    // to higher seat numbers and Tab to lower ones.
    if (key == kVkTab) {
        if (shift == 2) {
            CycleToolFocus();
        } else if (PlayerCount > 1 && (shift == 0 || shift == 1)) {
            StepBettor(shift == 1);
            RedrawAfterKey();
        }
        return;
    }
    if (ShiftKeys(key, shift) || FunctionKeys(key)) return;
    if (key == kVkEscape && RecorderState != 0) {
        AskRewindRollFile();
        return;
    }
    if (shift == 0 && LetterKeys(key)) return;
    if (HotKeys(key, shift)) return;
    const std::string active =
        Windows().ActiveWindowName.Filled() ? Windows().ActiveWindowName() : "frmCrapTable";
    if (active == "frmRYON") return;
    // With no box on the table, Left and Right walk the chip ring, Up and Down step the bettor,
    // and 1 to 5 pick a chip directly: code 51 selects 3. A box showing in the active frmProp
    // stops these meanings.
    if (!TableEntryBox.Visible) {
        BetWindow* prop = PropBetWindow();
        if (active == "frmProp" && prop && prop->EntryBox().Visible) return;
        if (key == kVkLeft || key == kVkRight) {
            // From nothing chosen, Left leads nowhere: the selection stays what it may be.
            const std::int32_t next = NextChipSelection(ChipSelection, key == kVkRight);
            if (ChipSelectionValid(next)) ChipSelection = next;
            RedrawAfterKey();
        } else if ((key == kVkUp || key == kVkDown) && PlayerCount >= 2) {
            StepBettor(key == kVkUp);
            RedrawAfterKey();
        } else if (key >= kVk0 + 1 && key <= kVk0 + 5) {
            ChipSelection = key - kVk0;
            RedrawAfterKey();
        }
        return;
    }
    // Reached with the table's box showing, where the arrows move the box and not the chip
    // selection.
    if (key >= kVkLeft && key <= kVkDown) MoveEntryBoxByArrow(key);
}

}  // namespace

// Sets the modifier bits, then tries the keypad, the digits and letters, the function keys and
// last kKeys. The keypad has to come first because it shares Qt keys with the main keyboard:
// keypad 7 becomes 96 + 7 = 103, the main 7 is 55. A key found nowhere returns with the code of a
// new TableKey.
TableKey VirtualKeyOf(int qt_key, int qt_modifiers) {
    TableKey k;
    if (qt_modifiers & Qt::ShiftModifier) k.shift |= 1;
    if (qt_modifiers & Qt::ControlModifier) k.shift |= 2;
    if (qt_modifiers & Qt::AltModifier) k.shift |= 4;
    if (qt_modifiers & Qt::KeypadModifier) {
        if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) {
            k.code = kVkNumpad0 + (qt_key - Qt::Key_0);
            return k;
        }
        for (const auto& entry : kKeypadKeys)
            if (entry.qt == qt_key) {
                k.code = entry.vk;
                return k;
            }
    }
    if ((qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) ||
        (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z)) {
        k.code = qt_key;  // the same codes as Qt's
        return k;
    }
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12) {
        // Relies on the function-key codes having no gap: F5 is 112 + 4 = 116, which is kVkF5.
        k.code = kVkF1 + (qt_key - Qt::Key_F1);
        return k;
    }
    for (const auto& entry : kKeys)
        if (entry.qt == qt_key) {
            k.code = entry.vk;
            return k;
        }
    return k;
}

// A standard exception from a command is recorded and goes no further. HotKeyRunning has to be
// cleared then, because HotKeys turns down every key while it is set.
void TableFormKeyDown(std::int32_t& key, std::int32_t shift) {
    try {
        FormKeyDown(key, shift);
    } catch (const std::exception& e) {
        RecordError(e.what(), kErrInvalidCall, "picTable_KeyDown");
        HotKeyRunning = false;
    }
}

// Right runs the main ring 1, 2, 3, 4, 5, 10, 9, 8, 7 and back to 1; Left runs it backwards. 89,
// 91 and 90 form a ring of their own. 990, 991 and 992 are a chain that leads out into the main
// ring, at 1 by Right and at 7 by Left. The result may be a selection that is not valid, so
// FormKeyDown checks it before use.
std::int32_t NextChipSelection(std::int32_t v, bool right) {
    switch (v) {
        case 1:
            return right ? 2 : 7;
        case 5:
            return right ? 10 : 4;
        case 7:
            return right ? 1 : 8;
        case 10:
            return right ? 9 : 5;
        case 89:
            return right ? 91 : 90;
        case 90:
            return right ? 89 : 91;
        case 91:
            return right ? 90 : 89;
        case 990:
            return right ? 1 : 991;
        case 991:
            return right ? 990 : 992;
        case 992:
            return right ? 991 : 7;
        default:
            if (v <= 5) return right ? v + 1 : v - 1;
            return right ? v - 1 : v + 1;
    }
}

// Walks the ring of eight seats and stops at the first with a name. With seats 2, 5 and 7 taken,
// up from 5 tries 6 and finds 7; down tries 4 and 3 and finds 2. A sole player is found again on
// the eighth step, and with nobody seated a start in 1 to 8 comes back unchanged.
std::int32_t StepSeat(std::int32_t from, bool up) {
    std::int32_t s = from;
    for (int i = 0; i < 8; ++i) {
        if (up)
            s = s >= 8 ? 1 : s + 1;
        else
            s = s <= 1 ? 8 : s - 1;
        if (!PlayerName[s].empty()) return s;
    }
    return s;
}

// Plain digits stay with the box, while Shift or Ctrl with a digit is let go, so that table views
// can be saved and restored with the box open. Backspace, both minus keys and the keypad's decimal
// key are kept with any modifier.
bool EntryBoxKeepsKey(std::int32_t key, std::int32_t shift) {
    if (key == kVkSubtract || key == kVkMinus || key == kVkBack || key == kVkDecimal) return true;
    if (shift != 0) return false;
    return (key >= kVk0 && key <= kVk0 + 9) || (key >= kVkNumpad0 && key <= kVkNumpad0 + 9) ||
           key == kVkPeriod;
}

std::uint16_t FilterEntryBoxChar(std::uint16_t ch, const char* text, std::int32_t caret,
                                 std::int32_t selection_length, std::int32_t tag) {
    if (RunGuard(false)) return 0;
    if (BankrollLimitSeat != 0) {
        StopAtBankrollLimit(BankrollLimitSeat);
        return 0;
    }
    if (AutoRoll) AutoRollWaitStart = timeGetTime();
    NumericBox box{text, caret, selection_length, 0};
    const bool stack = tag > 199;
    // Tags above 199 are rail check stacks and pass 4 and true to the filter; the others, 199
    // included, pass 2 and false.
    NumericKeyFilter(box, ch, stack ? 4 : 2, stack);
    return ch;
}

}  // namespace marlowen
