// Stand-ins until the table window exists.
#include "table/window/table_window.h"
#include "ui/message.h"

namespace marlowen::frmCrapTable {

// Null stands for no window, so a caller has to test the pointer before using it.
__attribute__((weak)) void* Window() {
    return nullptr;
}
// Setting the result matters: a caller that reads MsgResult afterwards finds Ok, not an answer
// left over from an earlier message.
__attribute__((weak)) void QuerySaveAutoBets(std::int32_t) {
    MsgResult = MsgResultCode::Ok;
}
__attribute__((weak)) void ShowStatusBox(std::int32_t, bool) {}
__attribute__((weak)) void BringStatusBoxToFront(std::int32_t) {}
__attribute__((weak)) void PlaceStatusBoxAt(std::int32_t, std::int32_t) {}
__attribute__((weak)) void HideEnterBetBoxes() {}

}  // namespace marlowen::frmCrapTable
