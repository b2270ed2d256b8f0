// Stand-ins until the script store and the script editor exist (the script file reader's
// stand-in is in files_seams.cpp).
#include "table/window/script_services.h"

namespace marlowen {

__attribute__((weak)) void ReloadAutoBetEditorPlayer() {}

}  // namespace marlowen

#include "ui/message.h"

namespace marlowen {

__attribute__((weak)) void QuerySaveProbabilities() {
    MsgResult = MsgResultCode::Ok;
}
__attribute__((weak)) void QuerySaveSession() {
    MsgResult = MsgResultCode::Ok;
}

}  // namespace marlowen
