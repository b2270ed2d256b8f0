// Stand-ins until the hot-keys, the probability files, the script editor, the sessions
// log and online play exist.
#include "ui/neighbours.h"

namespace marlowen {

__attribute__((weak)) std::string ProbabilityFilePath;
__attribute__((weak)) std::int32_t OpenProbabilityFile(const std::string&) { return -1; }

__attribute__((weak)) std::string HotKeysFilePath;
__attribute__((weak)) std::int32_t HotKeyCount = 0;
__attribute__((weak)) void LoadHotKeys() {}
__attribute__((weak)) void ReloadHotKeysWindow() {}
__attribute__((weak)) void SetHotKeyButtonColor(std::int32_t, std::int32_t) {}

__attribute__((weak)) std::int32_t EditorSeat = 1;
__attribute__((weak)) void SetAutoBetEditorCaption(const std::string&) {}

__attribute__((weak)) std::int32_t SessionsSeat = 1;
__attribute__((weak)) void SetSessionsWindowCaption(const std::string&) {}
__attribute__((weak)) void UpdateSessionsLog(bool) {}

__attribute__((weak)) std::int32_t OnlineRole = 0;
__attribute__((weak)) bool HostColorScheme = false;
__attribute__((weak)) bool ClientHosting = false;
__attribute__((weak)) bool OnlineWindowOpen = false;
__attribute__((weak)) void PaintOnlineChat() {}
__attribute__((weak)) void SendColorScheme(std::int32_t) {}

}  // namespace marlowen
