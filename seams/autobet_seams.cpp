// Stand-in until the script store exists: the edited seat's script is the editor's
// working copy, stored back before anything reads the seat's lines.
#include "autobet/editor/state.h"
#include "autobet/runtime/run_all.h"
#include "autobet/runtime/state.h"

namespace marlowen {

__attribute__((weak)) void SaveAutoBetEditorState() {
    if (EditorSeat < 1 || EditorSeat >= kSeats) return;
    SeatScript[EditorSeat] = EditLines;
    SeatLineKinds[EditorSeat] = EditLineKinds;
    SeatLineBands[EditorSeat] = EditLineBands;
}

}  // namespace marlowen
