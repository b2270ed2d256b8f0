// Stand-ins until the script store exists: no script file is written (OpenAutoBets'
// stand-in is the table's), and no freshly activated script is run at once (the next
// roll runs it).
#include "autobet/editor/script_store.h"
#include "base/errors.h"

namespace marlowen {

__attribute__((weak)) bool SaveAutoBetScript(std::int32_t) {
    RecordError("Script files are not available", kErrPermissionDenied, "SaveAutoBetScript");
    return false;
}
__attribute__((weak)) void InitializeAutoBets(std::int32_t) {}

}  // namespace marlowen
