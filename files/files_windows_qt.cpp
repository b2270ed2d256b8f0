// The game files' and hot-keys' window calls, as the program answers them.
#include "files/files_windows_qt.h"

#include <QWidget>

#include "files/frmHotKeys.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "table/window/frmCrapTable.h"
#include "table/window/play_state.h"
#include "ui/dialog_drawing_qt.h"
#include "ui/forms_qt.h"

namespace marlowen {

void InstallFilesWindows(WindowCalls& calls) {
    calls.ReloadHotKeysWindow = [] {
        if (frmHotKeys* w = frmHotKeys::Instance()) w->Form_Load();
    };
    calls.SetHotKeyButtonColor = [](std::int32_t record, std::int32_t colour) {
        if (record >= 1 && record < static_cast<std::int32_t>(HotKeys.size()))
            HotKeys[static_cast<std::size_t>(record)].ButtonColor = colour;
    };
    // The saved layout reopens the windows that exist so far.
    calls.ReopenWindow = [](const std::string& form, std::int32_t state) {
        if (form == "frmHotKeys") ShowHotKeysWindow(state > 0);
    };
    calls.UnloadWindowsButTable = [] {
        for (FormEntry* f : OpenForms()) {
            if (f->FormName() == "frmCrapTable") continue;
            QWidget* w = f->Widget();
            f->UnregisterForm();
            if (w) w->close();
        }
    };
    calls.StoreTableWindowPlace = [] {
        frmCrapTable* table = frmCrapTable::Instance();
        if (!table || table->isMinimized() || table->isMaximized()) return;
        const QRectF place = OuterTwips(*table);
        TableWindowLeft = static_cast<std::int32_t>(place.left());
        TableWindowTop = static_cast<std::int32_t>(place.top());
        TableWindowWidth = static_cast<std::int32_t>(place.width());
        TableWindowHeight = static_cast<std::int32_t>(place.height());
    };
    calls.PlaceTableWindowFromGame = [] {
        if (frmCrapTable* table = frmCrapTable::Instance())
            PlaceForm(table, 0, table, TableWindowLeft, TableWindowTop, TableWindowWidth,
                      TableWindowHeight);
    };
    calls.FillWorkAreaWithTable = [] {
        if (frmCrapTable* table = frmCrapTable::Instance()) PlaceForm(table, 3, table, 0, 0, 0, 0);
    };
}

}  // namespace marlowen
