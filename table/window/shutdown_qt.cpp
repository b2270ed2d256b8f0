// The ordered shut-down of the table window.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "autobet/runtime/state.h"
#include "autoplay/handling.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "dice/roll_file_commands.h"
#include "dice/state.h"
#include "files/state.h"
#include "game/file_numbers.h"
#include "game/program_copy.h"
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

// The saves of the close that failed, named in one box with why: the user chooses
// whether to end the program anyway. False when every save went well.
struct FailedSave {
    const char* what;  // "The game", "the hot-keys"
    std::string path, why;
};
bool KeepRunningAfterFailedSaves(const std::vector<FailedSave>& failed) {
    if (failed.empty()) return false;
    MsgText = failed[0].what;
    for (std::size_t k = 1; k < failed.size(); ++k)
        MsgText += std::string(" and ") + failed[k].what;
    MsgText += " could not be saved to:\r";
    // The reason once when the files share it, else each file with its own.
    const bool one_reason = std::all_of(
        failed.begin(), failed.end(), [&](const FailedSave& f) { return f.why == failed[0].why; });
    for (const FailedSave& f : failed) MsgText += "\r" + f.path + (one_reason ? "" : ": " + f.why);
    if (one_reason) MsgText += "\r\r" + failed[0].why;
    // An end the system asked for goes on: what could not be saved is told where the
    // program was started from.
    if (EndingUnasked) {
        std::replace(MsgText.begin(), MsgText.end(), '\r', '\n');
        std::fprintf(stderr, "Marlowen: %s\n", MsgText.c_str());
        return false;
    }
    MsgText += "\r\rExit anyway?";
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
    // An end the system asked for is never refused: a run started since it began stops, and
    // an online window that stays or a Cancel leaves the table to close all the same.
    const bool may_refuse = !EndingUnasked;
    if (!may_refuse)
        Guarded([] { StopRuns(); });
    else if (RunGuard(true))
        return true;
    if (OnlineWindowOpen) {
        Guarded([&] { Windows().UnloadWindow("frmOnline"); });
        if (OnlineWindowOpen && may_refuse) return true;
    }
    Guarded([&] { Windows().FocusWindow("frmCrapTable"); });
    for (std::int32_t seat = 1; seat <= 8; ++seat) {
        MsgResult = MsgResultCode::Ok;
        Guarded([&] { QuerySaveAutoBets(seat); });
        if (MsgResult == MsgResultCode::Cancel && may_refuse) return true;
    }
    MsgResult = MsgResultCode::Ok;
    Guarded([] { QuerySaveProbabilities(); });
    if (MsgResult == MsgResultCode::Cancel && may_refuse) return true;
    MsgResult = MsgResultCode::Ok;
    Guarded([] { QuerySaveSession(); });
    if (MsgResult == MsgResultCode::Cancel && may_refuse) return true;
    // Both saves run; what either could not save is told in one question.
    std::vector<FailedSave> failed;
    const std::string game = DefaultGamePath();
    std::string why;
    bool saved = true;
    Guarded([&] { saved = CloseSaves().game(game, &why); });
    if (!saved) failed.push_back({"The game", game, why});
    if (saved && EndingUnasked) UnaskedEndSaved |= kSavedGame;
    why.clear();
    saved = true;
    const std::string hot_keys = HotKeysFilePath;  // a refused file lets its path go
    Guarded([&] { saved = CloseSaves().hotkeys(&why); });
    if (!saved) failed.push_back({failed.empty() ? "The hot-keys" : "the hot-keys", hot_keys, why});
    if (saved && EndingUnasked) UnaskedEndSaved |= kSavedHotKeys;
    if (KeepRunningAfterFailedSaves(failed)) return true;
    Guarded([] { EndAutoPrint(); });
    Guarded([] {
        const std::string copy = RollCopyFilePath();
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
