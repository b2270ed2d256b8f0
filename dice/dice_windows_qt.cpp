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
#include "table/draw/table_window_calls.h"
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
    QWidget* picture = table->table_view() ? static_cast<QWidget*>(table->table_view()) : table;
    const QPointF at(0, 0);
    QMouseEvent press(QEvent::MouseButtonPress, at, picture->mapToGlobal(at), button, button,
                      modifiers);
    QCoreApplication::sendEvent(picture, &press);
}

void InstallDiceWindows(WindowCalls& c) {
    // The dice on the table.
    c.RestoreUnderDice = [] { EraseTableDice(); };
    c.SaveUnderDice = [] { SaveDiceBackground(); };
    c.DrawTableDice = [](std::int32_t face1, std::int32_t face2) {
        if (picTable == nullptr) return;
        DrawDie(*picTable, Die2X, Die2Y, face2, 2);
        DrawDie(*picTable, Die1X, Die1Y, face1, 1);
        if (TableWindow().present) TableWindow().present();
        QCoreApplication::sendPostedEvents();
        if (frmCrapTable* table = frmCrapTable::Instance())
            if (table->table_view()) table->table_view()->repaint();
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
