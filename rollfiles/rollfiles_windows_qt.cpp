#include "rollfiles/rollfiles_windows_qt.h"

#include <memory>

#include "dice/roll_file_commands.h"
#include "game/window_calls.h"
#include "rollfiles/frmDiceRollFiles.h"
#include "stats/rolls/roll_windows_qt.h"

namespace marlowen {

void InstallDiceRollFilesWindow(WindowCalls& calls) {
    // After each roll the grid follows the next roll; during Hyper-Drive it repaints at
    // most every 50 ms, and once more when the run stops.
    auto pacer = std::make_shared<PaintPacer>([] {
        if (frmDiceRollFiles* w = frmDiceRollFiles::Instance()) w->vsbDiceRolls_change();
    });
    calls.ScrollDiceRollFilesWindow = [pacer] { pacer->Request(); };
    calls.ShowRollFilePosition = [](std::int32_t last, std::int32_t next, std::int32_t selected) {
        if (frmDiceRollFiles* w = frmDiceRollFiles::Instance())
            w->ShowPosition(last, next, selected);
    };
    calls.ReloadDiceRollFilesWindow = [] {
        if (frmDiceRollFiles* w = frmDiceRollFiles::Instance()) w->Form_Load();
    };
    calls.HidePopupRollButton = [] {
        if (frmDiceRollFiles* w = frmDiceRollFiles::Instance()) w->HidePopupButton();
    };
    calls.DiceRollFilesCloseCommand = [] {
        if (frmDiceRollFiles* w = frmDiceRollFiles::Instance())
            w->mnuClose_Click();
        else
            CloseDiceRollFileCommand();
    };
    calls.DiceRollFilesRecolour = [] {
        if (frmDiceRollFiles* w = frmDiceRollFiles::Instance()) {
            w->SetRollButtonColors();
            w->picDiceRolls_Paint();
        }
    };
}

}  // namespace marlowen
