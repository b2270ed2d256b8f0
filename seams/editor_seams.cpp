// Stand-ins until the script editor exists.
#include "autobet/editor/state.h"

namespace marlowen {

// A weak definition gives way at link time to an ordinary one of the same name.
__attribute__((weak)) std::vector<std::string> EditLines;
__attribute__((weak)) std::vector<std::int32_t> EditLineKinds;
__attribute__((weak)) std::vector<std::int32_t> EditLineBands;
__attribute__((weak)) bool AutoIndent;
__attribute__((weak)) bool AutoBetWindowOpen;
__attribute__((weak)) bool EditorHighlight;
__attribute__((weak)) bool ShowSyntaxLists;
__attribute__((weak)) std::int32_t FindDirection;

__attribute__((weak)) std::int32_t EditorSeat = 1;
__attribute__((weak)) void SetAutoBetEditorCaption(const std::string&) {}

}  // namespace marlowen
