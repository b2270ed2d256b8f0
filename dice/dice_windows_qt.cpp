// The dice engine's windows as the engine reaches them.
#include "dice/dice_windows_qt.h"

#include <QApplication>

#include "dice/frmDice.h"
#include "dice/frmRYON.h"
#include "dice/state.h"
#include "game/window_calls.h"
#include "platform/surface.h"
#include "table/draw/pictures.h"
#include "table/draw/redraw.h"
#include "table/draw/state.h"
#include "table/draw/table_view_qt.h"
#include "table/window/table_window_qt.h"

namespace marlowen {

// Fills the engine's table of window calls. The Dice and Dice Rolls lambdas look their window up
// at each call, so a call made while it does not exist does nothing.
void InstallDiceWindows(WindowCalls& c) {
    // The dice on the table.
    c.RestoreUnderDice = [] { EraseTableDice(); };
    // The throw animation calls this after moving the dice and before drawing them; the restore
    // call runs before the move.
    c.SaveUnderDice = [] { SaveDiceBackground(); };
    c.DrawTableDice = [](std::int32_t face1, std::int32_t face2) {
        if (picTable == nullptr) return;
        // Die 2 is drawn first, so die 1 lies on top where they overlap.
        DrawDie(*picTable, Die2X, Die2Y, face2, 2);
        DrawDie(*picTable, Die1X, Die1Y, face1, 1);
        Windows().RefreshTablePicture();
        // The animation waits without returning to the event loop, so posted events are delivered
        // here and the repaint follows at once.
        QCoreApplication::sendPostedEvents();
        RepaintTableNow();
    };
    c.PlaceShooterMarker = [] { PlaceDiceAtShooter(); };
    // The Dice window.
    c.LayoutDiceWindow = [](std::int32_t a, std::int32_t b) {
        if (frmDice* w = frmDice::Existing()) w->LayoutDiceWindow(a, b);
    };
    // The Dice Rolls window.
    c.DrawRYONButtons = [] {
        if (frmRYON* w = frmRYON::Existing()) w->DrawButtons();
    };
    c.SetRYONHyperDriveCaption = [](const std::string& caption) {
        if (frmRYON* w = frmRYON::Existing())
            w->cmdHyperDrive->setText(QString::fromStdString(caption));
    };
    c.SetRYONLockoutCaption = [](const std::string& caption) {
        if (frmRYON* w = frmRYON::Existing())
            w->cmdLockout->setText(QString::fromStdString(caption));
    };
}

}  // namespace marlowen
