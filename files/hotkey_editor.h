#pragma once
// The hot-keys editor's commands on the table HotKeys, apart from its window: the
// selection by mouse and keys, placing a new entry, the clipboards, cut, copy, paste,
// delete, select all, showing and hiding buttons, and moving rows by drag and drop.
// Every change to the table is saved and read back at once (SaveHotkeys, LoadHotKeys)
// and the table window's hot buttons follow (ShowHotButtons).
#include <cstdint>
#include <functional>
#include <string>

#include "files/state.h"

namespace marlowen {

// Shift states of a press, as the window gives them.
enum HotKeyShift : std::int32_t { kNoShift = 0, kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };

// Puts a text on the system clipboard; false when the clipboard failed, with the system's
// error number (520 cannot empty, 521 cannot open) in `error`.
using ClipboardWriter = std::function<bool(const std::string& text, int& error)>;

// The state of one editor window (0 each time the window is made).
struct HotKeyEditor {
    std::int32_t AnchorRow = 0;     // start of a Shift range, 0 none yet
    std::int32_t CutAboveDrop = 0;  // rows the last cut took from above HotKeyPressedRow
    std::int32_t ClipCount = 0;     // rows of HotKeyClipboard that Paste inserts

    // A press in the list on row p (a left press, or Space/Enter on the focus row).
    void Press(std::int32_t p, std::int32_t shift);
    // Placing mode's press: every row deselected, then the new entry before row `row`.
    // False (nothing added) while no hot-keys file is in use.
    bool InsertHotKey(std::int32_t row, const std::string& key_item, const std::string& file,
                      const std::string& description, bool show_button);
    // The clipboard commands; each returns false when the system clipboard failed (the
    // error recorded, and the table as it was).
    bool Copy(const ClipboardWriter& clipboard);
    bool Cut(const ClipboardWriter& clipboard);
    // False when no hot-keys file is in use (the message is the caller's).
    bool Paste();
    void Delete();
    void SelectAll();
    // Show (true) or hide the hot buttons of the selected rows; false when none is selected.
    bool ShowButtons(bool show);
    // A drop of the dragged (selected) rows before row `drop_row`.
    bool Drop(std::int32_t drop_row, const ClipboardWriter& clipboard);
};

// The clipboard's line for a row: key, three blanks, Text in 256, three blanks,
// Description in 100, carriage return and line feed.
std::string HotKeyClipboardLine(const HotKeyRecord& record);
// The key picker's 52 items: " Ctrl A" .. " Ctrl Z", " Shift A" .. " Shift Z".
std::string HotKeyPickerItem(int index);
// The picker item that shows a key (0-based), -1 none.
int HotKeyPickerIndex(const std::string& key);
// Moves of the focus box by key (Up, Down, Page Up, Page Down) with the view's rows.
std::int32_t FocusRowAfterKey(int key, std::int32_t focus, std::int32_t large_change);
enum FocusKey : int { kFocusUp, kFocusDown, kFocusPageUp, kFocusPageDown };
// The window's caption for the hot-keys file in use.
std::string HotKeysCaption();
// Saves and reads back the table, and the hot buttons follow.
void SaveAndReloadHotKeys();

}  // namespace marlowen
