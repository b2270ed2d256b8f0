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

// A save that failed is told, once, and the user chooses whether to end the program
// anyway. False when the save went well.
bool KeepRunningAfterFailedSave(bool saved, const std::string& what, const std::string& why) {
    if (saved) return false;
    MsgText = what + "\r\r" + why + "\r\rExit anyway?";
    MsgTitle = "Marlowen";
    MsgHelpId = 0;
    MsgStyleFlags = 0x2806;  // Yes and No, alert icon, No the default
    ShowMessage(1, TableWindowOwner());
    return MsgResult != MsgResultCode::Yes;
}

}  // namespace

TableCloseSaves& CloseSaves() {
    static TableCloseSaves saves{static_cast<bool (*)(const std::string&, std::string*)>(&SaveGame),
                                 static_cast<bool (*)(std::string*)>(&SaveHotkeys)};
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
    const std::string game = AppPath + "default.crp";
    std::string why;
    bool saved = true;
    Guarded([&] { saved = CloseSaves().game(game, &why); });
    if (KeepRunningAfterFailedSave(saved, "The game could not be saved to:\r\r" + game, why))
        return true;
    why.clear();
    saved = true;
    Guarded([&] { saved = CloseSaves().hotkeys(&why); });
    if (KeepRunningAfterFailedSave(saved, "The hot-keys could not be saved.", why)) return true;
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
