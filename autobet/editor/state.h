#pragma once
// State of the script editor.
#include <cstdint>
#include <string>
#include <vector>

namespace marlowen {

// --- the script editor's text and options
extern std::vector<std::string> EditLines;
extern std::vector<std::int32_t> EditLineKinds;
extern std::vector<std::int32_t> EditLineBands;
extern bool AutoIndent;
extern bool AutoBetWindowOpen;  // while the script editor window is loaded
extern bool EditorHighlight;
extern bool ShowSyntaxLists;
extern std::int32_t FindDirection;  // 1 down
extern bool ShowSteps;              // "Show &steps during play": runs stop after every step
// The editor's selection: columns from 0, lines from 1.
extern std::int32_t SelStartX, SelStartY, SelEndX, SelEndY;
// Paste from file has OpenAutoBets insert the file at the caret.
extern bool PasteMode;
// The values of the editor's scroll bars: the first line shown (from 1) and the first
// column shown. The editor keeps them current; the script store saves and sets them.
extern std::int32_t EditVScroll, EditHScroll;

extern std::int32_t EditorSeat;  // the seat whose script the editor shows
// The script editor window's caption ("Auto-Bet" alone: the script has no file).
void SetAutoBetEditorCaption(const std::string& caption);

// Puts the script editor's variables back to their start-up values.
void ResetAutoBetEditorState();
}  // namespace marlowen
