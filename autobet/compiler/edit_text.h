#pragma once
// The script editor's working copy and the editor's settings that the compiler, the
// script run and the script store read. Defined and reset with the editor's state
// (autobet/editor/state.cpp).
#include <cstdint>
#include <string>
#include <vector>

namespace marlowen {

extern std::int32_t EditorSeat;  // the seat whose script the editor shows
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
extern bool ShowSteps;          // "Show &steps during play": runs stop after every step
// The editor's selection: columns from 0, lines from 1.
extern std::int32_t SelStartX, SelStartY, SelEndX, SelEndY;
// Paste from file has OpenAutoBets insert the file at the caret.
extern bool PasteMode;
// The values of the editor's scroll bars: the first line shown (from 1) and the first
// column shown. The editor keeps them current; the script store saves and sets them.
extern std::int32_t EditVScroll, EditHScroll;

}  // namespace marlowen
