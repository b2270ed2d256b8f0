#pragma once
// The script editor's own texts: its thirteen numbered messages, the captions of its
// menus and buttons, and those of the find dialog, each in the six interface languages.
#include <cstdint>
#include <string>
#include <vector>

namespace marlowen {

// Text n (1..13) in UiLanguage; 3 and 4 name SelStartY (and SelEndY). "" for a number
// outside 1..13 or a language outside 0..5.
std::string AutoBetMessage(std::int32_t n);

// One caption of the editor window: the control's name and its text in each language.
struct EditorCaption {
    const char* control;
    const char* text[6];
};
// The 41 captions of the editor's menus and buttons, in menu order.
const std::vector<EditorCaption>& AutoBetCaptions();
// The caption of a control in a language ("" when the control has none).
std::string AutoBetCaption(const std::string& control, std::int32_t language);

// The find dialog's captions ("Caption" is the window title).
std::string FindReplaceCaption(const std::string& control, std::int32_t language);

}  // namespace marlowen
