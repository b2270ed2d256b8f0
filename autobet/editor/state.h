#pragma once
// State of the script editor.
#include <cstdint>
#include <string>
#include <vector>

#include "autobet/compiler/edit_text.h"
#include "autobet/runtime/state.h"
#include "game/window_calls.h"  // the editor window's caption and showing

namespace marlowen {

// --- the script editor's options (its text: autobet/compiler/edit_text.h)
extern bool EditorHighlight;
extern bool ShowSyntaxLists;
extern std::int32_t FindDirection;  // 1 down
extern bool FindMatchCase;          // "&Match case" of the find dialog
extern bool ShowLineNumbers;
extern bool EditorItalic;
extern bool EditorBold;
extern std::int32_t EditorFontSize;  // points of the script font; 0 until the editor loads

// --- the editor window's remembered place (twips; a size of 0 or less: never placed)
extern float AutoBetWindowLeft;
extern float AutoBetWindowTop;
extern float AutoBetWindowWidth;
extern float AutoBetWindowHeight;
extern bool AutoBetWindowOwned;  // shown owned by the table window

// --- the find dialog's histories while it is closed: the entries, then the last text
extern std::vector<std::string> FindHistory;
extern std::vector<std::string> ReplaceHistory;

// Puts the script editor's variables back to their start-up values.
void ResetAutoBetEditorState();
}  // namespace marlowen
