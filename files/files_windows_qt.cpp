// The game files' and hot-keys' window calls, as the program answers them.
#include "files/files_windows_qt.h"

#include <QWidget>

#include "files/frmHotKeys.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "stats/summary/stats_frame_qt.h"
#include "table/window/play_state.h"
#include "table/window/table_window_qt.h"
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
    // The saved layout reopens the windows the program has, each by the one procedure
    // that shows a window by name. An open flag above 0 shows the window owned by the
    // table window, below 0 free; a statistics kind keeps its count there, -1 for an
    // owned window. A pinned window (the two dice pads, the move palette, the centre
    // bets) is always shown owned by the table window.
    calls.ReopenWindow = [](const std::string& form, std::int32_t state) {
        if (state == 0) return;
        if (IsStatisticsForm(form)) return Windows().ShowNewToolWindow(form, state < 0);
        Windows().ShowToolWindow(form, state > 0);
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
        QMainWindow* table = TableWindow();
        if (!table) return;
        TableWindowState = table->isMinimized() ? 1 : table->isMaximized() ? 2 : 0;
        // A minimised or maximised window keeps the normal place it will come back to.
        if (TableWindowState != 0) return;
        const QRectF place = OuterTwips(*table);
        TableWindowLeft = static_cast<std::int32_t>(place.left());
        TableWindowTop = static_cast<std::int32_t>(place.top());
        TableWindowWidth = static_cast<std::int32_t>(place.width());
        TableWindowHeight = static_cast<std::int32_t>(place.height());
    };
    calls.PlaceTableWindowFromGame = [] {
        QMainWindow* table = TableWindow();
        if (!table) return;
        if (table->isMaximized() && TableWindowState != 2)
            table->setWindowState(table->windowState() & ~Qt::WindowMaximized);
        PlaceForm(table, 0, table, TableWindowLeft, TableWindowTop, TableWindowWidth,
                  TableWindowHeight);
        if (TableWindowState == 2)
            table->setWindowState(table->windowState() | Qt::WindowMaximized);
    };
    calls.FillWorkAreaWithTable = [] {
        if (QMainWindow* table = TableWindow()) PlaceForm(table, 3, table, 0, 0, 0, 0);
    };
}

}  // namespace marlowen
