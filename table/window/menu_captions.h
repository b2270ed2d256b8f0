#pragma once
// The captions of the table window's menu bar in the six interface languages
// (UiLanguage 0 English, 1 Spanish, 2 German, 3 French, 4 Turkish, 5 Italian). An "&"
// marks the access key; a tab separates the key hint the shortcut column shows. Items
// of a control array are named with their index, "mnuStatusView(1)".
#include <cstdint>
#include <string>
#include <vector>

namespace marlowen {

struct MenuCaptionRow {
    const char* item;
    const char* text[6];
};

// The 63 captioned single items, in the order of the menu tree.
const std::vector<MenuCaptionRow>& MenuCaptionRows();
// The caption of `item` in `language`; "" for an item the table does not caption (the
// fixed items, separators, the hot-button menu) or a language outside 0..5.
std::string MenuCaption(const std::string& item, std::int32_t language);
// A table view item: the language's view word with its "&", the digit, a tab, and
// "Shift+" (save) or "Ctrl+" (restore) with the digit again.
std::string ViewCaption(bool save, std::int32_t digit, std::int32_t language);

}  // namespace marlowen
