// The ordered shut-down of the table window.
#include <filesystem>
#include <string>

#include "autobet/runtime/state.h"
#include "autoplay/handling.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "dice/state.h"
#include "game/file_numbers.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "online/state.h"
#include "stats/bankroll/auto_print.h"
#include "table/window/play_state.h"
#include "table/window/script_services.h"
#include "table/window/table_play.h"
#include "table/window/table_shutdown.h"
#include "ui/message.h"

namespace marlowen {

namespace {

constexpr const char* kWhere = "frmCrapTable Form_QueryUnload";

// Runs one step; an error is recorded and the next step runs.
template <typename Step>
void Guarded(Step&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        RecordError(e.what(), kErrInvalidCall, kWhere);
    }
}

// A save that failed is told, and the user chooses whether to end the program anyway.
bool KeepRunningAfterFailedSave(const std::string& what) {
    if (LastError.empty()) return false;
    MsgText = what + " could not be saved:\r" + LastError + "\r\rExit anyway?";
    MsgTitle = "Marlowen";
    MsgHelpId = 0;
    MsgStyleFlags = 0x2806;  // Yes and No, alert icon, No the default
    ShowMessage(1, TableWindowOwner());
    return MsgResult != MsgResultCode::Yes;
}

}  // namespace

TableCloseSaves& CloseSaves() {
    static TableCloseSaves saves{&SaveGame, &SaveHotkeys};
    return saves;
}

bool TableQueryUnload() {
    if (Closing) return false;
    if (RunGuard(true)) return true;
    if (OnlineWindowOpen) {
        Guarded([&] { Windows().UnloadWindow("frmOnline"); });
        if (OnlineWindowOpen) return true;
    }
    Guarded([&] { Windows().FocusWindow("frmCrapTable"); });
    for (std::int32_t seat = 1; seat <= 8; ++seat) {
        MsgResult = MsgResultCode::Ok;
        Guarded([&] { QuerySaveAutoBets(seat); });
        if (MsgResult == MsgResultCode::Cancel) return true;
    }
    MsgResult = MsgResultCode::Ok;
    Guarded([] { QuerySaveProbabilities(); });
    if (MsgResult == MsgResultCode::Cancel) return true;
    MsgResult = MsgResultCode::Ok;
    Guarded([] { QuerySaveSession(); });
    if (MsgResult == MsgResultCode::Cancel) return true;
    LastError.clear();
    Guarded([] { CloseSaves().game(AppPath + "default.crp"); });
    if (KeepRunningAfterFailedSave("The game")) return true;
    LastError.clear();
    Guarded([] { CloseSaves().hotkeys(); });
    if (KeepRunningAfterFailedSave("The hot-keys")) return true;
    Guarded([] { EndAutoPrint(); });
    Guarded([] {
        const std::string copy = AppPath + "rollcopyfile.rol";
        if (FileExists(copy)) {
            CloseFileNumber(2);
            std::error_code ignored;
            std::filesystem::remove(copy, ignored);
        }
    });
    return false;
}

void TableUnloadFiles() {
    CloseAllFileNumbers();
}

}  // namespace marlowen
