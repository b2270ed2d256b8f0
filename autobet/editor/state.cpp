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
bool PasteMode = false;
std::int32_t EditVScroll = 1, EditHScroll = 0;

void ResetAutoBetEditorState() {
    EditLines.clear();
    EditLineKinds.clear();
    EditLineBands.clear();
    AutoIndent = false;
    AutoBetWindowOpen = false;
    EditorHighlight = false;
    ShowSyntaxLists = false;
    FindDirection = 0;
    ShowSteps = false;
    SelStartX = SelStartY = SelEndX = SelEndY = 0;
    PasteMode = false;
    EditVScroll = 1;
    EditHScroll = 0;
}

}  // namespace marlowen
