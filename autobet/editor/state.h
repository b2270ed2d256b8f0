#pragma once
// State of the script editor.
#include <cstdint>
#include <string>
#include <vector>

#include "autobet/runtime/state.h"  // EditorSeat

namespace marlowen {

// --- the script editor's text and options
// The working copy of the edited seat's script: lines from 1 (element 0 is never
// shown), one nesting depth and one colour band per line.
extern std::vector<std::string> EditLines;
extern std::vector<std::int32_t> EditLineKinds;
extern std::vector<std::int32_t> EditLineBands;
// The number of working lines (element 0 of the arrays does not count).
inline std::int32_t EditLineCount() {
    return EditLines.empty() ? 0 : static_cast<std::int32_t>(EditLines.size()) - 1;
}
extern bool AutoIndent;
extern bool AutoBetWindowOpen;  // while the script editor window is loaded
extern bool EditorHighlight;
extern bool ShowSyntaxLists;
extern std::int32_t FindDirection;  // 1 down
extern bool FindMatchCase;          // "&Match case" of the find dialog
extern bool ShowSteps;              // "Show &steps during play": runs stop after every step
extern bool ShowLineNumbers;
extern bool EditorItalic;
extern bool EditorBold;
extern std::int32_t EditorFontSize;  // points of the script font; 0 until the editor loads
// The editor's selection: columns from 0, lines from 1.
extern std::int32_t SelStartX, SelStartY, SelEndX, SelEndY;
// Paste from file has OpenAutoBets insert the file at the caret.
extern bool PasteMode;

// --- the editor window's remembered place (twips; a size of 0 or less: never placed)
extern float AutoBetWindowLeft;
extern float AutoBetWindowTop;
extern float AutoBetWindowWidth;
extern float AutoBetWindowHeight;
extern std::int32_t AutoBetWindowOwned;  // -1 shown owned by the table window

// --- the find dialog's histories while it is closed: the entries, then the last text
extern std::vector<std::string> FindHistory;
extern std::vector<std::string> ReplaceHistory;
// The values of the editor's scroll bars: the first line shown (from 1) and the first
// column shown. The editor keeps them current; the script store saves and sets them.
extern std::int32_t EditVScroll, EditHScroll;

// The script editor window's caption ("Auto-Bet" alone: the script has no file).
void SetAutoBetEditorCaption(const std::string& caption);
// Shows the script editor window, owned by the table window when `owned`.
void ShowAutoBetEditor(bool owned);

// Puts the script editor's variables back to their start-up values.
void ResetAutoBetEditorState();
}  // namespace marlowen
