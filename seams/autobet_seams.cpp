// Stand-ins until the auto-bet interpreter and script store exist: there is nothing
// to run, and the editor's working copy is the seat's script already.
#include "autobet/runtime/run_all.h"
#include "autobet/runtime/state.h"

namespace marlowen {

__attribute__((weak)) void SaveAutoBetEditorState() {}

}  // namespace marlowen
