/*
 * Holds the script editor's shared variables, which other code reads and writes directly, and one
 * function that sets many of them back at once. Those defined without an initialiser start at
 * zero, false or empty, as globals do.
 */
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
bool FindMatchCase = false;
bool ShowSteps;
bool ShowLineNumbers = false;
bool EditorItalic = false;
bool EditorBold = false;
std::int32_t EditorFontSize = 0;
std::int32_t SelStartX, SelStartY, SelEndX, SelEndY;
bool PasteMode = false;
float AutoBetWindowLeft = 0;
float AutoBetWindowTop = 0;
float AutoBetWindowWidth = 0;
float AutoBetWindowHeight = 0;
bool AutoBetWindowOwned = false;
std::vector<std::string> FindHistory;
std::vector<std::string> ReplaceHistory;
std::int32_t EditVScroll, EditHScroll;

// Leaves the text lines with their kinds and bands, AutoIndent, EditorHighlight, ShowSyntaxLists
// and FindDirection as they are.
void ResetAutoBetEditorState() {
    AutoBetWindowOpen = false;
    FindMatchCase = false;
    ShowSteps = false;
    ShowLineNumbers = false;
    EditorItalic = false;
    EditorBold = false;
    EditorFontSize = 0;
    SelStartX = SelStartY = SelEndX = SelEndY = 0;
    PasteMode = false;
    AutoBetWindowLeft = AutoBetWindowTop = AutoBetWindowWidth = AutoBetWindowHeight = 0;
    AutoBetWindowOwned = false;
    FindHistory.clear();
    ReplaceHistory.clear();
    EditVScroll = 1;
    EditHScroll = 0;
}

}  // namespace marlowen
