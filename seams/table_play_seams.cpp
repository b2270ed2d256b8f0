// Stand-ins until the hot-keys table, the script store and the script editor exist: no hot-key
// matches and no script file opens.
#include "table/window/script_services.h"

namespace marlowen {

__attribute__((weak)) std::string HotKeyKey(std::int32_t) {
    return "";
}
__attribute__((weak)) std::string HotKeyText(std::int32_t) {
    return "";
}
__attribute__((weak)) bool OpenAutoBets(std::int32_t, const std::string&) {
    return false;
}
__attribute__((weak)) void ReloadAutoBetEditorPlayer() {}

}  // namespace marlowen

#include "base/errors.h"

namespace marlowen {

__attribute__((weak)) void SaveGame(const std::string&) {}
__attribute__((weak)) void SaveHotkeys() {}
__attribute__((weak)) bool OpenGame(const std::string&) {
    return false;
}
__attribute__((weak)) bool SaveAutoBetScript(std::int32_t) {
    LastError = "Auto-bet scripts cannot be written in this version";
    return false;
}

}  // namespace marlowen
