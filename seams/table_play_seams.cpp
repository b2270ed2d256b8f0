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

}  // namespace marlowen

#include "ui/message.h"

namespace marlowen {

__attribute__((weak)) void QuerySaveProbabilities() {
    MsgResult = MsgResultCode::Ok;
}
__attribute__((weak)) void QuerySaveSession() {
    MsgResult = MsgResultCode::Ok;
}
__attribute__((weak)) void SaveGame(const std::string&) {}
__attribute__((weak)) void SaveHotkeys() {}

}  // namespace marlowen
