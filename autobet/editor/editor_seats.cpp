// The script editor's Check Script, and the seats whose scripts it shows and activates.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>

#include "autobet/compiler/compile.h"
#include "autobet/compiler/normalize.h"
#include "autobet/editor/editor_detail.h"
#include "autobet/editor/editor_model.h"
#include "autobet/editor/editor_texts.h"
#include "autobet/editor/state.h"
#include "autobet/runtime/state.h"
#include "autobet/store/store.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "base/text_codec.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/state.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "platform/printer.h"
#include "platform/safe_save.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

using namespace editor_detail;

// ---------------------------------------------------------------- Check Script

void ScriptEditorModel::CheckScript() {
    if (view.background_click) view.background_click();
    // The compile rebuilds the working arrays (the GOSUB stack among them) that a
    // running program uses, so there is no check while the scripts run.
    if (AutoBetRunning) {
        Box("The script can't be checked while auto-betting is processing.", LanguageText(121),
            kHelpAutoBet, MsgStyle::ButtonOk | MsgStyle::IconStop);
        return;
    }
    bool any = false;
    // Lines count from 1, and the loop stops at the first one that holds more than blanks. A
    // script made only of blank lines gets message 1 and never reaches the compile.
    for (std::int32_t n = 1; n <= EditLineCount() && !any; ++n) any = !TrimBlanks(Line(n)).empty();
    if (!any) {
        Box(AutoBetMessage(1), LanguageText(156), 556, MsgStyle::ButtonOk);
        if (view.focus_script) view.focus_script();
        return;
    }
    // The compile is handed a seat number and no text, so the working copy goes into its seat
    // first.
    SaveAutoBetEditorState();
    std::int32_t first_line = 0, last_line = 0, first_col = 0, last_col = 0;
    compile(EditorSeat, first_line, last_line, first_col, last_col);
    // A first_line of 0 means that no error was found.
    if (first_line == 0) {
        SetHsbScriptMax();
        ColorArrangeLines();
        Repaint();
        Box(AutoBetMessage(2), LanguageText(156), kHelpAutoBet,
            MsgStyle::ButtonOk | MsgStyle::IconOk);
        ScriptsCompiled = false;
        SaveUndo(0);
        if (view.focus_script) view.focus_script();
        return;
    }
    // Kept here because the calls below, do_events above all, can run code that puts up other
    // messages and overwrites these globals. They are put back just before ShowMessage.
    const std::string text = MsgText;
    const std::int32_t help = MsgHelpId;
    const std::int32_t count = EditLineCount();
    SelStartY = first_line;
    SelStartX = first_col;
    SelEndY = last_line;
    SelEndX = last_col;
    if (SelStartY < 1) SelStartY = 1;
    if (SelStartY > count) {
        SelStartY = count;
        SelEndX = 0;
    }
    if (SelStartX < 0) SelStartX = 0;
    // Moves the start past leading spaces: with three spaces before the first word, column 0
    // becomes column 3. The length test ends the loop on a line of spaces alone.
    while (SelStartX < Len(SelStartY) &&
           Line(SelStartY)[static_cast<std::size_t>(SelStartX)] == ' ')
        ++SelStartX;
    if (SelEndY < 1) {
        SelEndY = SelStartY;
    } else if (SelEndY > count) {
        SelEndY = count;
        SelEndX = Len(count);
    }
    // The end is pulled back over blank lines, comment lines and a trailing comment.
    const std::int32_t compiled_end_y = SelEndY, compiled_end_x = SelEndX;
    // p counts characters from 1 while SelEndX counts columns from 0, so SelEndX is also the
    // number of characters in front of the end. Each step to the line above takes that line's
    // whole length and starts the scan again at its first character.
    std::int32_t p = 1;
    bool in_string = false;
    auto up_one = [&] {
        --SelEndY;
        SelEndX = Len(SelEndY);
        p = 1;
    };
    for (int guard = 0; guard < 1000000; ++guard) {
        const std::string& line = Line(SelEndY);
        if (TrimBlanks(line).empty() || SelEndX < 1) {
            if (SelEndY > SelStartY) {
                up_one();
                continue;
            }
            SelEndX = Size(line);
            break;
        }
        if (p > Size(line)) break;
        const char c = line[static_cast<std::size_t>(p - 1)];
        // Quotes are tracked so that an apostrophe inside a literal isn't taken for the start of a
        // comment.
        if (c == '"') {
            in_string = !in_string;
        } else if (c == '\'' && !in_string) {
            if (TrimBlanks(line.substr(0, static_cast<std::size_t>(p - 1))).empty()) {
                if (SelEndY > SelStartY) {
                    up_one();
                    continue;
                }
            } else {
                // In "roll 'x" the apostrophe is at p = 6, so the end becomes column 4, right
                // after "roll". On the line where the compiled stretch ended this happens only if
                // the comment starts before that end; on a line reached by going up it always
                // does.
                if (SelEndY != compiled_end_y || p < compiled_end_x) SelEndX = p > 2 ? p - 2 : p;
                break;
            }
        } else if (p >= SelEndX) {
            break;
        }
        ++p;
    }
    // Trailing blanks and colons are not part of the stretch.
    while (true) {
        // "bet : " with its end at column 6 is cut back to column 3. When nothing is left of a
        // line the end moves to the line above, but never above the start line.
        if (SelEndX < 1) {
            if (SelEndY > SelStartY) {
                --SelEndY;
                SelEndX = Len(SelEndY);
                continue;
            }
            break;
        }
        // An end beyond the line's length would index outside the string below.
        if (SelEndX > Len(SelEndY)) break;
        const char c = Line(SelEndY)[static_cast<std::size_t>(SelEndX - 1)];
        if (c != ' ' && c != ':') break;
        --SelEndX;
    }
    ScrollinView();
    SaveUndo(0);
    if (view.focus_script) view.focus_script();
    if (view.do_events) view.do_events();
    MsgText = text;
    MsgHelpId = help;
    MsgTitle = AutoBetMessage(SelEndY == SelStartY ? 3 : 4);
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop;
    ShowMessage(1, nullptr);
}

// ---------------------------------------------------------------- players and activation

std::string ScriptEditorModel::Caption() const {
    const std::string base = LanguageText(156);
    if (EditorSeat < 1 || EditorSeat >= kSeats || AutoBetFilePath[EditorSeat].empty()) return base;
    return base + " (" + FileNameFromPath(AutoBetFilePath[EditorSeat]) + ")";
}

void ScriptEditorModel::SetCaption(const std::string& text) {
    if (view.caption)
        view.caption(text);
    else
        SetAutoBetEditorCaption(text);
}

void ScriptEditorModel::LoadWorkingCopyFromSeat() {
    const std::int32_t seat = EditorSeat;
    if (seat < 1 || seat >= kSeats) {
        // Entry 0 holds no line, so two entries make one empty line.
        EditLines.assign(2, std::string());
        EditLineKinds.assign(2, 0);
        EditLineBands.assign(2, 0);
        return;
    }
    EditLines = SeatScript[seat];
    EditLineKinds = SeatLineKinds[seat];
    EditLineBands = SeatLineBands[seat];
    if (EditLineCount() < 1) {
        EditLines.assign(2, std::string());
        EditLineKinds.assign(2, 0);
        EditLineBands.assign(2, 0);
    }
    // The three arrays run in parallel by line number; missing kinds and bands become 0 and
    // surplus ones are dropped.
    EditLineKinds.resize(EditLines.size(), 0);
    EditLineBands.resize(EditLines.size(), 0);
}

// The old seat's text, scroll position and selection are stored while EditorSeat still names that
// seat; only then does the number change. Starting a new undo history keeps Undo from bringing one
// player's text into another player's script.
void ScriptEditorModel::LoadSeat(std::int32_t seat, bool store_current) {
    if (store_current && EditorSeat > 0 && EditorSeat < kSeats) {
        SaveAutoBetEditorState();
        ScriptVScroll[EditorSeat] = VValue;
        ScriptHScroll[EditorSeat] = HValue;
        ScriptSelStartX[EditorSeat] = SelStartX;
        ScriptSelEndX[EditorSeat] = SelEndX;
        ScriptSelStartY[EditorSeat] = SelStartY;
        ScriptSelEndY[EditorSeat] = SelEndY;
    }
    EditorSeat = seat;
    if (view.active_button) view.active_button();
    LoadWorkingCopyFromSeat();
    SaveUndo(-1);
    SetCaption(Caption());
    VMax = std::max(1, EditLineCount());
    SetHsbScriptMax();
    if (seat >= 1 && seat < kSeats) {
        // VMax and HMax must already describe the new text here: a stored top line of 40 becomes
        // 12 when the script has only 12 lines.
        VValue = std::clamp(ScriptVScroll[seat], 1, VMax);
        HValue = std::clamp(ScriptHScroll[seat], 0, std::max(0, HMax));
        SelStartX = std::max(0, ScriptSelStartX[seat]);
        SelEndX = std::max(0, ScriptSelEndX[seat]);
        SelStartY = std::clamp(ScriptSelStartY[seat], 1, EditLineCount());
        SelEndY = std::clamp(ScriptSelEndY[seat], 1, EditLineCount());
    }
    if (view.scroll_bars) view.scroll_bars();
    Repaint();
}

namespace {

// True means refused and the message already shown, so the callers just return, before they have
// changed any seat.
bool RefusedOnline() {
    if (OnlineRole != 3 || AutoBetAllowed) return false;
    MsgText = OwnOnlineName + ",\r\r" +
              "You're currently connected to an online game and your host is not allowing you " +
              "to run auto-bets.\r\r" +
              "If you wish to run auto-bets, then you need to ask your host to change your status.";
    MsgTitle = "Online connection";
    MsgHelpId = help::kOnline;
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop;
    ShowMessage(10, nullptr);
    return true;
}

// Entry 0 is no seat; it tells whether at least one seat is active.
void RecountActive() {
    AutoBetActive[0] = false;
    for (std::int32_t s = 1; s < kSeats; ++s)
        if (AutoBetActive[s]) AutoBetActive[0] = true;
}

}  // namespace

// EnsureLine comes first because std::clamp needs an upper bound that isn't below its lower one,
// so the line count must be at least 1.
void ScriptEditorModel::ShowScriptFromStore(std::int32_t undo) {
    EnsureLine();
    VMax = std::max(1, EditLineCount());
    SetHsbScriptMax();
    VValue = std::clamp(EditVScroll, 1, VMax);
    HValue = std::clamp(EditHScroll, 0, std::max(0, HMax));
    SelStartY = std::clamp(SelStartY, 1, EditLineCount());
    SelEndY = std::clamp(SelEndY, 1, EditLineCount());
    SelStartX = std::max(0, SelStartX);
    SelEndX = std::max(0, SelEndX);
    if (view.scroll_bars) view.scroll_bars();
    Repaint();
    if (ShowLineNumbers && view.repaint_numbers) view.repaint_numbers();
    SaveUndo(undo);
}

void ScriptEditorModel::ToggleActive() {
    if (EditorSeat < 1 || EditorSeat >= kSeats) return;
    if (RefusedOnline()) return;
    AutoBetActive[EditorSeat] = !AutoBetActive[EditorSeat];
    if (view.active_button) view.active_button();
    RecountActive();
    GameChanged = true;
    if (AutoBetActive[EditorSeat]) InitializeAutoBets(EditorSeat);
    ScriptsCompiled = false;
}

void ScriptEditorModel::ActivateAll(const std::vector<std::int32_t>& seats) {
    if (AutoBetRunning && !AskStopRun(AutoBetMessage(6))) return;
    if (RefusedOnline()) return;
    for (std::int32_t seat : seats) {
        if (seat < 1 || seat >= kSeats) continue;
        AutoBetActive[seat] = AutoBetActive[0] = true;
        if (seat == EditorSeat && view.active_button) view.active_button();
    }
    ScriptsCompiled = false;
    if (AutoBetActive[0]) InitializeAutoBets(0);
    GameChanged = true;
}

void ScriptEditorModel::DeactivateAll(const std::vector<std::int32_t>& seats) {
    if (AutoBetRunning && !AskStopRun(AutoBetMessage(6))) return;
    if (RefusedOnline()) return;
    for (std::int32_t seat : seats) {
        if (seat < 1 || seat >= kSeats) continue;
        AutoBetActive[seat] = false;
        if (seat == EditorSeat && view.active_button) view.active_button();
    }
    AutoBetActive[0] = false;
    // Seats that weren't in the list may still be active: with 1, 2 and 3 active and only 1 and 2
    // given, entry 0 ends up true.
    RecountActive();
    ScriptsCompiled = false;
    GameChanged = true;
}

// Shrinking stops at 2, and index 3 changes nothing and only asks for the checked item. With
// FontSize 10, one step up from 10 gives 11 and returns 2; two steps down from there give 9 and
// return 0.
std::int32_t ScriptEditorModel::FontSizeCommand(std::int32_t index) {
    if (index == 0 && EditorFontSize > 2) --EditorFontSize;
    if (index == 1) EditorFontSize = FontSize;
    if (index == 2) ++EditorFontSize;
    if (EditorFontSize < FontSize) return 0;
    return EditorFontSize == FontSize ? 1 : 2;
}

}  // namespace marlowen
