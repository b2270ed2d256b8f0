// The script editor's find and replace.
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

// ---------------------------------------------------------------- find and replace

namespace {

std::size_t FindIn(const std::string& line, const std::string& text, std::size_t from,
                   bool match_case) {
    // With match case off, the offset is found in the lowered copies but used on the line itself,
    // so lowering must not move any character.
    if (from > line.size()) return std::string::npos;
    if (match_case) return line.find(text, from);
    return LowerCase(line).find(LowerCase(text), from);
}

}  // namespace

// No value means that nothing is selected on the one line. A selection over several lines gives
// the rest of its upper line from where the selection starts, since a search never crosses a line
// end.
std::optional<std::string> ScriptEditorModel::FindTextFromSelection() const {
    if (SelStartY == SelEndY) {
        const std::string s = SelectedText();
        if (s.empty()) return std::nullopt;
        return s;
    }
    const bool start_first = SelStartY < SelEndY;
    const std::int32_t y = start_first ? SelStartY : SelEndY;
    const std::int32_t x = std::min(start_first ? SelStartX : SelEndX, Len(y));
    if (y < 1 || y > EditLineCount()) return std::string();
    return EditLines[static_cast<std::size_t>(y)].substr(static_cast<std::size_t>(x));
}

// `column` counts from 1 and the selection from 0: a match of length 3 at column 5 selects 4 to 7.
void ScriptEditorModel::SelectMatch(std::int32_t line, std::int32_t column) {
    SelStartY = SelEndY = line;
    SelStartX = column - 1;
    SelEndX = SelStartX + Size(FindText);
    ScrollinView();
}

bool ScriptEditorModel::FindNext() {
    if (FindText.empty() || EditLineCount() < 1) return false;
    const std::int32_t count = EditLineCount();
    std::int32_t line = 0, column = 0;
    // A selection over several lines is searched from its upper end. On a single line the search
    // starts behind the selection, so repeating the command leaves the match just found.
    if (SelStartY != SelEndY) {
        const bool start_first = SelStartY < SelEndY;
        line = start_first ? SelStartY : SelEndY;
        column = (start_first ? SelStartX : SelEndX) + 1;
    } else {
        line = SelStartY;
        column = std::max(SelStartX, SelEndX) + 1;
    }
    line = std::clamp(line, 1, count);
    for (std::int32_t pass = 0; pass <= count; ++pass) {
        const std::size_t at = FindIn(
            Line(line), FindText, static_cast<std::size_t>(std::max(0, column - 1)), FindMatchCase);
        if (at != std::string::npos) {
            SelectMatch(line, static_cast<std::int32_t>(at) + 1);
            return true;
        }
        line = line >= count ? 1 : line + 1;
        column = 1;
    }
    Box(AutoBetMessage(11), AutoBetMessage(12), 620, MsgStyle::ButtonOk);
    return false;
}

bool ScriptEditorModel::FindPrevious() {
    if (FindText.empty() || EditLineCount() < 1) return false;
    const std::int32_t count = EditLineCount();
    std::int32_t line = 0, column = 0;
    // Mirrors FindNext: the lower end of a selection over several lines, or the left end of one on
    // a single line, so the current match is not found again.
    if (SelStartY != SelEndY) {
        const bool start_first = SelStartY < SelEndY;
        line = start_first ? SelEndY : SelStartY;
        column = start_first ? SelEndX : SelStartX;
    } else {
        line = SelStartY;
        column = std::min(SelStartX, SelEndX);
    }
    line = std::clamp(line, 1, count);
    column = std::min(column, Len(line));
    for (std::int32_t pass = 0; pass <= count; ++pass) {
        if (column == 0) {
            line = line <= 1 ? count : line - 1;
            column = Len(line);
        }
        if (Len(line) == 0) continue;
        // Only text before `column` is searched, so a match must end there or earlier. In "aXbX"
        // with column 3 the head is "aXb", and rfind gives offset 1.
        std::string head = Line(line).substr(0, static_cast<std::size_t>(column));
        std::string text = FindText;
        if (!FindMatchCase) {
            head = LowerCase(head);
            text = LowerCase(text);
        }
        const std::size_t at = head.rfind(text);
        if (at != std::string::npos) {
            SelectMatch(line, static_cast<std::int32_t>(at) + 1);
            return true;
        }
        column = 0;
    }
    Box(AutoBetMessage(11), AutoBetMessage(12), 620, MsgStyle::ButtonOk);
    return false;
}

void ScriptEditorModel::AddHistory(std::vector<std::string>& list, const std::string& text) {
    // New entries go to the front. A text already in the list keeps its place, so using it again
    // does not move it up.
    if (std::find(list.begin(), list.end(), text) == list.end()) list.insert(list.begin(), text);
}

void ScriptEditorModel::FindNextCommand() {
    if (FindText.empty()) return;
    AddHistory(FindList, FindText);
    if (FindDirection == 1)
        FindNext();
    else
        FindPrevious();
}

void ScriptEditorModel::Replace() {
    if (AutoBetRunning && !AskStopRun("You can't edit a script while auto-betting is active.\r\r" +
                                      LanguageText(145)))
        return;
    if (FindText.empty() || EditLineCount() < 1) return;
    const bool start_first = SelStartY < SelEndY || (SelStartY == SelEndY && SelStartX <= SelEndX);
    const std::int32_t line = std::clamp(start_first ? SelStartY : SelEndY, 1, EditLineCount());
    // Counts from 1 like the column of SelectMatch, and is clamped in case the selection reaches
    // beyond the line.
    const std::int32_t col = std::min(start_first ? SelStartX : SelEndX, Len(line)) + 1;
    std::string selected;
    if (SelStartY == SelEndY)
        selected = SelectedText();
    else
        selected = Line(line).substr(static_cast<std::size_t>(col - 1));
    // Text is replaced only when the selection already is the search text. Otherwise the command
    // just moves to the next match, which a second call can then replace.
    if (LowerCase(selected) == LowerCase(FindText)) {
        std::string& l = Line(line);
        l = l.substr(0, static_cast<std::size_t>(col - 1)) + ReplaceText +
            l.substr(std::min(l.size(), static_cast<std::size_t>(col - 1) + FindText.size()));
        AddHistory(FindList, FindText);
        AddHistory(ReplaceList, ReplaceText);
        Edited();
        SelStartY = SelEndY = line;
        // The caret goes to the far side of the new text in the search direction, so the search
        // that follows cannot match inside it. Replacing "5" at offset 2 by "55" leaves the caret
        // at 4 going forward and at 2 going back.
        SelStartX = SelEndX = FindDirection == 1 ? col - 1 + Size(ReplaceText) : col - 1;
        SetHsbScriptMax();
        SaveUndo(0);
        Repaint();
    }
    FindNextCommand();
}

std::int32_t ScriptEditorModel::ReplaceAll() {
    if (AutoBetRunning && !AskStopRun("You can't edit a script while auto-betting is active.\r\r"
                                      "Do you want to interrupt auto-betting?"))
        return 0;
    if (FindText.empty()) return 0;
    std::int32_t made = 0;
    for (std::int32_t n = 1; n <= EditLineCount(); ++n) {
        std::size_t from = 0;
        while (true) {
            std::string& l = Line(n);
            const std::size_t at = FindIn(l, FindText, from, FindMatchCase);
            if (at == std::string::npos) break;
            l = l.substr(0, at) + ReplaceText + l.substr(at + FindText.size());
            // Continues behind the inserted text, so replacing "a" by "aa" comes to an end. Text
            // that a replacement forms with what follows is not matched again: "aaa" with "aa"
            // replaced by "a" becomes "aa", one replacement.
            from = at + ReplaceText.size();
            SelStartY = SelEndY = n;
            SelStartX = SelEndX = static_cast<std::int32_t>(from);
            ++made;
        }
    }
    if (made > 0) {
        AddHistory(FindList, FindText);
        AddHistory(ReplaceList, ReplaceText);
        Edited();
        SetHsbScriptMax();
    }
    Box("All text has been searched.\r\r" + std::to_string(made) +
            (made == 1 ? " replacement was made." : " replacements were made."),
        "Search Results", 620, MsgStyle::ButtonOk);
    // Taken once after the loop, so a single undo brings back all the lines.
    SaveUndo(0);
    Repaint();
    return made;
}

}  // namespace marlowen
