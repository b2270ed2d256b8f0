// The game file's window procedures, forwarded to the windows.
#include "files/windows.h"

#include "game/window_calls.h"

namespace marlowen {

void UnloadWindowsButTable() {
    Windows().UnloadWindowsButTable();
}
void ReopenWindow(const std::string& form, std::int32_t state) {
    Windows().ReopenWindow(form, state);
}

void StoreTableWindowPlace() {
    Windows().StoreTableWindowPlace();
}
void PlaceTableWindowFromGame() {
    Windows().PlaceTableWindowFromGame();
}

}  // namespace marlowen
