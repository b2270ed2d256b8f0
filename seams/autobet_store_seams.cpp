// Stand-ins until the script store exists: no script file opens or is written, and no
// freshly activated script is run at once (the next roll runs it).
#include "autobet/editor/script_store.h"
#include "base/errors.h"

namespace marlowen {

__attribute__((weak)) bool OpenAutoBets(std::int32_t, const std::string&) {
    return false;
}
__attribute__((weak)) bool SaveAutoBetScript(std::int32_t) {
    RecordError("Script files are not available", kErrPermissionDenied, "SaveAutoBetScript");
    return false;
}
__attribute__((weak)) void InitializeAutoBets(std::int32_t) {}

}  // namespace marlowen
