// The dice engine's windows as the engine reaches them, and the hand-over of keys and
// presses from the dice windows to the table window.
#include "dice/dice_windows_qt.h"

#include <QApplication>
#include <QPointingDevice>

#include "dice/frmDice.h"
#include "dice/frmRYON.h"
#include "dice/state.h"
#include "game/window_calls.h"
#include "platform/surface.h"
#include "table/draw/pictures.h"
#include "table/draw/redraw.h"
#include "table/draw/state.h"
#include "table/draw/table_view_qt.h"
#include "table/window/frmCrapTable.h"

namespace marlowen {

void ForwardKeyToTable(const QKeyEvent& event) {
    frmCrapTable* table = frmCrapTable::Instance();
    if (!table) return;
    QKeyEvent copy(event.type(), event.key(), event.modifiers(), event.text(), event.isAutoRepeat(),
                   static_cast<quint16>(event.count()));
    QCoreApplication::sendEvent(table, &copy);
}

void PressOnTable(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    frmCrapTable* table = frmCrapTable::Instance();
    if (!table) return;
    const std::int32_t b = button == Qt::RightButton ? 2 : button == Qt::LeftButton ? 1 : 4;
    std::int32_t shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= 1;
    if (modifiers & Qt::ControlModifier) shift |= 2;
    if (modifiers & Qt::AltModifier) shift |= 4;
    table->picTable_MouseDown(b, shift, 0, 0);
}

void InstallDiceWindows(WindowCalls& c) {
    // The dice on the table.
    c.RestoreUnderDice = [] { EraseTableDice(); };
    c.SaveUnderDice = [] { SaveDiceBackground(); };
    c.DrawTableDice = [](std::int32_t face1, std::int32_t face2) {
        if (picTable == nullptr) return;
        DrawDie(*picTable, Die2X, Die2Y, face2, 2);
        DrawDie(*picTable, Die1X, Die1Y, face1, 1);
        Windows().RefreshTablePicture();
        QCoreApplication::sendPostedEvents();
        if (frmCrapTable* table = frmCrapTable::Instance())
            if (table->picTable) table->picTable->repaint();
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
