#pragma once
// The hot-keys table and its window, as other subsystems reach them.
#include <cstdint>

namespace marlowen {

// Reads the hot-keys file HotKeysFilePath and rebuilds the table window's hot buttons.
void LoadHotKeys();
void ReloadHotKeysWindow();  // frmHotKeys.Form_Load
// The ButtonColor of hot-key record `record` (1-based).
void SetHotKeyButtonColor(std::int32_t record, std::int32_t colour);

}  // namespace marlowen
