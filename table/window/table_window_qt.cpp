// What the other windows ask of the table window, each through the one table window open.
#include "table/window/table_window_qt.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/qt/screen_pixels_qt.h"
#include "table/draw/table_view_qt.h"
#include "table/window/frmCrapTable.h"

namespace marlowen {

QMainWindow* TableWindow() {
    return frmCrapTable::Instance();
}

void FocusTableWindow() {
    if (frmCrapTable* table = frmCrapTable::Instance()) table->activateWindow();
}

// The caller's event is const and delivery changes an event's accepted flag, so a copy is sent.
// sendEvent returns only after the table has handled it, which lets the copy live on the stack.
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
    // Buttons other than right and left count as 4, the middle button. Right with Shift and Ctrl
    // held becomes button 2 with mask 1 + 2 = 3.
    const std::int32_t b = button == Qt::RightButton ? 2 : button == Qt::LeftButton ? 1 : 4;
    std::int32_t shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= 1;
    if (modifiers & Qt::ControlModifier) shift |= 2;
    if (modifiers & Qt::AltModifier) shift |= 4;
    // The press came from another window and has no place on the table, so the point is (0, 0).
    table->picTable_MouseDown(b, shift, 0, 0);
}

void RepaintTableNow() {
    // repaint() paints before it returns, where update() would wait for the event loop.
    if (frmCrapTable* table = frmCrapTable::Instance())
        if (table->picTable) table->picTable->repaint();
}

void SettleTableWindow() {
    // Runs the timer's handler directly instead of starting the timer and waiting.
    if (frmCrapTable* table = frmCrapTable::Instance()) table->tmrResize_Timer();
}

void SetTableMenuLanguage() {
    if (frmCrapTable* table = frmCrapTable::Instance()) table->SetMainMenuLanguage();
}

void PaintTableOnlineStatus(const std::function<void(QImage&)>& paint) {
    frmCrapTable* table = frmCrapTable::Instance();
    if (!table || table->picOnlineStatus.isNull()) return;
    // Made afresh at the ratio of the screen the table is on, so its words are as sharp as
    // the menus; the painter works in the window's pixels.
    const double k = platform::ScreenPixelRatio(table->picTable);
    // The picture is remade from its size in window units only when the screen's ratio has
    // changed; otherwise paint works over what the picture already holds.
    if (platform::PictureRatio(table->picOnlineStatus) != k)
        table->picOnlineStatus = platform::ScreenPixelImage(table->picOnlineStatusUnits, k);
    paint(table->picOnlineStatus);
    table->RefreshOnlineStatus();
}

void HideTableOnlineStatus() {
    if (frmCrapTable* table = frmCrapTable::Instance()) table->HideOnlineStatus();
}

void SetTableToolsFont(const QFont& font) {
    if (frmCrapTable* table = frmCrapTable::Instance()) table->picToolsFont = font;
}

TableDieStrips TableRotatingDice() {
    frmCrapTable* table = frmCrapTable::Instance();
    if (!table) return {};
    // The order must match the fields of TableDieStrips: red, blue, mask. QImage shares its pixels
    // until one copy is written to, so returning them is cheap.
    return {table->picRotatingDice, table->picRotatingDiceBlue, table->picRotatingDiceMask};
}

}  // namespace marlowen
