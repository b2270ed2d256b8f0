#include "autobet/editor/state.h"

namespace marlowen {

std::vector<std::string> EditLines;
std::vector<std::int32_t> EditLineKinds;
std::vector<std::int32_t> EditLineBands;
bool AutoIndent;
bool AutoBetWindowOpen = false;
bool EditorHighlight;
bool ShowSyntaxLists;
std::int32_t FindDirection;
bool ShowSteps;
std::int32_t SelStartX, SelStartY, SelEndX, SelEndY;

}  // namespace marlowen
