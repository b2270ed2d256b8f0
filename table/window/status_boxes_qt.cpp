/*
 * An event filter owned by the table window turns Qt's mouse, focus and key events on the eight
 * status boxes and the online status box into calls of the toolkit-free rules in status_boxes.h. A
 * press records the hold, a move asks those rules whether a drag starts, and the release finds the
 * widget under the pointer and routes the drop to it. Seat 0 stands for the online status box
 * throughout. The remaining functions set two window calls and draw the marching frame into the
 * current player's box picture.
 */
#include "table/window/status_boxes_qt.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include "game/state.h"
#include "game/window_calls.h"
#include "platform/help_topics.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/surface_qt.h"
#include "table/draw/draw.h"
#include "table/draw/state.h"
#include "table/draw/status.h"
#include "table/draw/table_view_qt.h"
#include "table/geometry/state.h"
#include "table/window/frmCrapTable.h"
#include "table/window/menus_qt.h"
#include "table/window/play_state.h"
#include "table/window/status_boxes.h"
#include "table/window/table_keys.h"
#include "table/window/table_play.h"
#include "table/window/table_state.h"
#include "ui/frmColorPal.h"
#include "ui/message.h"

namespace marlowen {

namespace {

class StatusBoxEvents final : public QObject {
  public:
    // The table is the filter's QObject parent, so Qt deletes the filter with it. Mouse tracking
    // is needed for moves without a button held, which set the help context.
    explicit StatusBoxEvents(frmCrapTable& table) : QObject(&table), table_(table) {
        for (int seat = 1; seat <= 8; ++seat) {
            QWidget* box = table.picTable->picStatus(seat);
            box->setProperty("Index", seat);
            box->setMouseTracking(true);
            box->setFocusPolicy(Qt::ClickFocus);
            box->installEventFilter(this);
        }
        table.picOnlineStatusBox->setMouseTracking(true);
        table.picOnlineStatusBox->setFocusPolicy(Qt::ClickFocus);
        table.picOnlineStatusBox->installEventFilter(this);
    }

  protected:
    // True consumes the event, so the widget's own handler does not see it; false lets it go on.
    // Focus events go on, because Qt's own focus handling still has to run.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Nothing while the table window is being taken down.
        if (frmCrapTable::Instance() != &table_) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (w == nullptr) return false;
        const bool online = w == table_.picOnlineStatusBox;
        const int seat = online ? 0 : w->property("Index").toInt();
        // A widget without the Index property reads as 0, which would otherwise be taken for the
        // online status box.
        if (!online && seat == 0) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                Press(w, seat, static_cast<QMouseEvent*>(event));
                return true;
            case QEvent::MouseMove:
                Move(w, seat, static_cast<QMouseEvent*>(event));
                return true;
            case QEvent::MouseButtonRelease:
                // Qt keeps sending the mouse to the widget that took the press, so w here is the
                // box being dragged, not the one under the pointer.
                if (dragged_ == w) Drop(static_cast<QMouseEvent*>(event));
                return true;
            case QEvent::FocusIn:
                if (!online && TableClickMode > 0) {
                    TableClickMode = 0;
                    RedrawTable();
                }
                return false;
            case QEvent::FocusOut:
                DragInProgress = false;
                return false;
            case QEvent::KeyPress:
                return table_.KeyPressed(static_cast<QKeyEvent*>(event));
            default:
                return false;
        }
    }

  private:
    void Press(QWidget* w, int seat, QMouseEvent* m) {
        const int button = m->button() == Qt::RightButton    ? 2
                           : m->button() == Qt::LeftButton   ? 1
                           : m->button() == Qt::MiddleButton ? 4
                                                             : 0;
        const QPointF at = m->position();
        if (seat == 0) {
            OnlineStatusMouseDown(at.x(), at.y());
            return;
        }
        const bool popup =
            StatusBoxMouseDown(seat, button, platform::ShiftMaskOf(m->modifiers()), at.x(), at.y());
        table_.SyncWidgets();
        if (popup && table_.menus) {
            if (QMenu* players = table_.menus->Menu("mnuPlayers"))
                players->popup(m->globalPosition().toPoint());
        }
        // The click has already given the box the focus, so it is passed on to the table picture.
        // While the key-in box is visible this step is left out.
        if (!TableEntryBox.Visible) table_.picTable->setFocus();
        (void)w;
    }

    void Move(QWidget* w, int seat, QMouseEvent* m) {
        if (seat != 0 && !TableEntryBox.Visible) table_.SetHelpContext(help::kPlayers);
        // One drag at a time: once begun it lasts until the release clears dragged_.
        if (dragged_ != nullptr) return;
        const QPointF at = m->position();
        // The held buttons are passed, since a Qt move event names no button of its own.
        if (StatusBoxMouseMove(platform::ButtonMaskOf(m->buttons()), at.x(), at.y())) {
            dragged_ = w;
            dragged_seat_ = seat;
            if (seat == 0) w->setProperty("Tag", QString());
            // Qt stacks override cursors, so this one needs the single restore in Drop.
            QApplication::setOverrideCursor(Qt::ClosedHandCursor);
        }
    }

    // The drop under the pointer: on a status box, on the online status box, or on the
    // table picture (which every other place of the table window is part of).
    void Drop(QMouseEvent* m) {
        QWidget* source = dragged_;
        const int source_seat = dragged_seat_;
        dragged_ = nullptr;
        QApplication::restoreOverrideCursor();
        const DropSource kind =
            source_seat == 0 ? DropSource::kOnlineStatus : DropSource::kStatusBox;
        const QPoint global = m->globalPosition().toPoint();
        // The dragged box stays in place until the drop is worked out, so a short drag can find
        // the source box itself here. Outside the program's windows the result is null.
        QWidget* under = QApplication::widgetAt(global);
        TableView* picture = table_.picTable;
        int target_seat = 0;
        for (int s = 1; s <= 8; ++s)
            if (under == picture->picStatus(s)) target_seat = s;
        DropPlace place;
        if (target_seat != 0) {
            QWidget* box = picture->picStatus(target_seat);
            const QPoint at = box->mapFromGlobal(global);
            place = StatusBoxDragDrop(kind, box->x(), box->y(), at.x(), at.y());
        } else if (under == table_.picOnlineStatusBox) {
            QWidget* box = table_.picOnlineStatusBox;
            const QPoint at = box->mapFromGlobal(global);
            place = OnlineStatusDragDrop(kind, box->x(), box->y(), at.x(), at.y());
            // Only a drop on the online status box that moves something starts the resize timer.
            if (place.move) table_.tmrResize.start();
        } else if (under == picture || (under && picture->isAncestorOf(under))) {
            const QPoint at = picture->mapFromGlobal(global);
            TableDragDrop(table_, kind, source_seat, at.x(), at.y());
        } else {
            // No drop routine runs in this case, so the flag is cleared here.
            DragInProgress = false;
        }
        if (place.move) source->move(RoundEven(place.left), RoundEven(place.top));
        // Here left and top are a point on the table picture, not a new corner for the box, and
        // the drop is handled as if made on the picture there.
        if (place.to_table) TableDragDrop(table_, kind, source_seat, place.left, place.top);
        table_.SyncWidgets();
    }

    frmCrapTable& table_;
    QWidget* dragged_ = nullptr;
    int dragged_seat_ = 0;
};

}  // namespace

void InstallStatusBoxes(frmCrapTable& table) {
    // No pointer is kept: the table owns the filter through the QObject parent.
    new StatusBoxEvents(table);
}

void InstallStatusBoxCalls(WindowCalls& calls) {
    // The size is read when the call is made, not when it is installed, so a size command must set
    // both values first.
    calls.ResizeStatusPictures = [] { CreateStatusPictures(StatusBoxWidth, StatusBoxHeight); };
    calls.ShowStatusColourPalette = [] {
        if (frmCrapTable* t = frmCrapTable::Instance()) frmColorPal::Open(6, t, t);
    };
}

void MarchStatusFrame() {
    if (!MarchingFrameShown()) return;
    platform::Surface* box = picStatus[CurrentPlayer];
    if (box == nullptr) return;
    const std::int32_t w = box->Width(), h = box->Height();
    for (const FrameDash& d : MarchingFrame(w, h, CheckRingPhase)) {
        const platform::Colour c = d.white ? platform::kWhite : platform::kBlack;
        // A dash may name its corners in either order, so they are sorted first: x1 = 30 and x2 =
        // 20 give lines from 20 to 30.
        const std::int32_t x1 = std::min(d.x1, d.x2), x2 = std::max(d.x1, d.x2);
        const std::int32_t y1 = std::min(d.y1, d.y2), y2 = std::max(d.y1, d.y2);
        box->Line(x1, y1, x2, y1, c);
        box->Line(x1, y2, x2, y2, c);
        box->Line(x1, y1, x1, y2, c);
        box->Line(x2, y1, x2, y2, c);
    }
    // The dashes go into the picture only; presenting once after the loop shows them together.
    Windows().PresentStatusBoxes();
}

}  // namespace marlowen
