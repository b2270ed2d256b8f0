// Stand-ins until the windows they answer for exist: nothing to save.
#include "ui/message.h"

namespace marlowen {

__attribute__((weak)) void QuerySaveProbabilities() {
    MsgResult = MsgResultCode::Ok;
}
__attribute__((weak)) void QuerySaveSession() {
    MsgResult = MsgResultCode::Ok;
}

}  // namespace marlowen
