/*
 * Shows the engine's hot button elements as child widgets of the table picture and hands their
 * mouse and key events back to the engine. A HotButtonPanel, owned by the table window, makes the
 * widgets, filters their events and carries a drag from its first move to its drop. Captions and
 * bevels go through WidgetCanvas into a picture held by each widget, and a paint event later
 * copies that picture to the screen. Sync runs before painting, since it makes missing widgets and
 * sizes their pictures. The window calls look the panel up through the current table window when
 * they run.
 */
#include "table/window/hot_buttons_qt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <memory>
#include <vector>

#include "files/frmHotKeys.h"
#include "files/state.h"
#include "game/window_calls.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/screen_pixels_qt.h"
#include "platform/qt/surface_qt.h"
#include "table/draw/table_view_qt.h"
#include "table/draw/text.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/window/frmCrapTable.h"
#include "table/window/hot_buttons.h"
#include "table/window/menus_qt.h"
#include "table/window/play_state.h"
#include "table/window/status_boxes.h"
#include "table/window/table_keys.h"
#include "ui/frmColorPal.h"

namespace marlowen {

namespace {

// The lowest byte is red, then green, then blue: 0xFF8000 gives red 0, green 128 and blue 255.
QColor ToQColor(std::int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// The caption's font: bold Arial of `points`, its pixels as the screen at 96 dots per
// inch gives them (so half points may fall on the same pixel size).
QFont CaptionFont(double points) {
    QFont f("Arial");
    // 9 points make 12 pixels, while 8 and 8.5 points both round to 11. The floor of 1 is there
    // because Qt takes only a positive pixel size.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    f.setBold(true);
    return f;
}

// One hot button: a single dark border round its drawing area.
class HotButtonWidget final : public QWidget {
  public:
    HotButtonWidget(QWidget* parent, int index) : QWidget(parent), index_(index), picture_(1, 1) {
        setObjectName("picHotButton");
        setProperty("Index", index);
        // Qt no longer clears the background before a paint event, so paintEvent has to cover the
        // widget with its border and picture.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        // A click gives the button the focus, which is what brings KeyPress and later FocusOut to
        // the panel's event filter.
        setFocusPolicy(Qt::ClickFocus);
        hide();
    }
    int Index() const { return index_; }
    platform::QtSurface& Picture() { return picture_; }
    // The drawing area follows the outer size, at the table's pixels; a new size erases it.
    void Fit(int width, int height) {
        if (this->width() != width || this->height() != height) resize(width, height);
        // One border pixel on each side comes off first, so a 60 by 30 widget has a 58 by 28
        // drawing area before scaling; the minimum of 1 keeps the picture from becoming empty.
        const int w = platform::ScreenPixels(std::max(1, width - 2), TableDrawScale),
                  h = platform::ScreenPixels(std::max(1, height - 2), TableDrawScale);
        // Tested apart from the outer size, because a change of TableDrawScale alone also asks for
        // a new picture. An unchanged picture keeps what was painted on it.
        if (picture_.Width() != w || picture_.Height() != h) picture_.Resize(w, h);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QColor(64, 64, 64));
        p.drawRect(0, 0, width() - 1, height() - 1);
        platform::DrawScreenPixelImage(p, picture_.Image(), TableDrawScale, QPointF(1, 1));
    }

  private:
    int index_;
    platform::QtSurface picture_;
};

// The hot buttons of a table window, one panel to each, owned by the window.
class HotButtonPanel final : public QObject {
  public:
    explicit HotButtonPanel(frmCrapTable& table) : QObject(&table), table_(table) {}

    frmCrapTable& Table() const { return table_; }
    // Null for 0, for a negative number and for a button that Sync has not made yet; the canvas
    // methods skip such a button.
    HotButtonWidget* Widget(std::int32_t k) const {
        return k >= 1 && k < static_cast<std::int32_t>(widgets_.size()) ? widgets_[k] : nullptr;
    }

    // The widgets follow the elements. Surplus widgets are hidden, never deleted: a
    // rebuild may come from a menu opened inside one of their own handlers.
    void Sync() {
        const std::int32_t n = HotButtonCount();
        // Slot 0 holds a null so that the index in widgets_ equals the button's number, which
        // starts at 1. Loops over the widgets therefore begin at 1.
        if (widgets_.empty()) widgets_.push_back(nullptr);
        while (static_cast<std::int32_t>(widgets_.size()) <= n) {
            // The size before the push is the new button's number: with n = 3 and only the null
            // slot there, buttons 1, 2 and 3 are made. The table picture is the parent and deletes
            // them.
            auto* w = new HotButtonWidget(table_.picTable, static_cast<int>(widgets_.size()));
            w->installEventFilter(this);
            widgets_.push_back(w);
        }
        const int width = RoundEven(HotButtonWidth), height = HotButtonHeight();
        for (std::size_t k = 1; k < widgets_.size(); ++k) {
            HotButtonWidget* w = widgets_[k];
            const auto i = static_cast<std::int32_t>(k);
            if (i > n) {
                w->hide();
                continue;
            }
            const HotButton& e = picHotButton[k];
            w->Fit(width, height);
            w->move(RoundEven(e.Left), RoundEven(e.Top));
            w->setToolTip(e.Tag > 0 ? QString::fromUtf8("Script: ") +
                                          QString::fromStdString(HotKeyScriptPath(e.Tag))
                                    : QString());
            w->setVisible(e.Visible);
        }
    }

    void Repaint() {
        for (std::size_t k = 1; k < widgets_.size(); ++k) widgets_[k]->update();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* w = dynamic_cast<HotButtonWidget*>(watched);
        // Only the panel of the current table window speaks to the engine; for an older window,
        // false lets Qt go on with the event as usual.
        if (w == nullptr || frmCrapTable::Instance() != &table_) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                Press(w, static_cast<QMouseEvent*>(event));
                return true;
            case QEvent::MouseMove:
                Move(w, static_cast<QMouseEvent*>(event));
                return true;
            case QEvent::MouseButtonRelease:
                Release(w, static_cast<QMouseEvent*>(event));
                return true;
            case QEvent::FocusOut:
                picHotButton_LostFocus();
                return false;
            case QEvent::KeyPress:
                return table_.KeyPressed(static_cast<QKeyEvent*>(event));
            default:
                return false;
        }
    }

  private:
    static std::int32_t ButtonOf(Qt::MouseButton b) {
        return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0;
    }

    void Press(HotButtonWidget* w, QMouseEvent* m) {
        w->raise();
        const QPointF at = m->position();
        if (!picHotButton_MouseDown(w->Index(), ButtonOf(m->button()), at.x(), at.y())) return;
        // exec returns only when the menu is closed, and a choice in it may have changed the
        // buttons, so the widgets are synced afterwards.
        if (QMenu* menu = table_.menus ? table_.menus->Menu("mnuHotButton") : nullptr)
            menu->exec(m->globalPosition().toPoint());
        table_.SyncWidgets();
    }

    void Move(HotButtonWidget* w, QMouseEvent* m) {
        // Once the engine has answered true, the drag is the panel's own and further moves are not
        // reported until the release.
        if (dragged_ != 0) return;
        const QPointF at = m->position();
        if (picHotButton_MouseMove(w->Index(), platform::ButtonMaskOf(m->buttons()), at.x(),
                                   at.y())) {
            dragged_ = w->Index();
            QApplication::setOverrideCursor(Qt::ClosedHandCursor);
        }
    }

    void Release(HotButtonWidget* w, QMouseEvent* m) {
        if (dragged_ != 0) {
            Drop(m->globalPosition().toPoint());
        } else {
            picHotButton_MouseUp(w->Index());
        }
        table_.SyncWidgets();
    }

    // The end of a button's drag, on whatever is under the pointer: a hot button, a
    // status box or the online status box hand it on; the table picture places it. A
    // drop outside the table window leaves the drag flag for the next release.
    void Drop(const QPoint& global) {
        // The number is kept in a local and the member cleared first, so that a move arriving
        // while a drop handler runs finds no drag in progress. The one cursor override set in Move
        // is taken back once.
        const std::int32_t source = dragged_;
        dragged_ = 0;
        QApplication::restoreOverrideCursor();
        // Null when no widget of the program is there; the tests below then fail and place keeps
        // its initial value.
        QWidget* under = QApplication::widgetAt(global);
        TableView* picture = table_.picTable;
        DropPlace place;
        if (auto* target = dynamic_cast<HotButtonWidget*>(under)) {
            const QPoint at = target->mapFromGlobal(global);
            place = picHotButton_DragDrop(target->Index(), DropSource::kHotButton, source, at.x(),
                                          at.y());
        } else if (under && under == table_.picOnlineStatusBox) {
            const QPoint at = under->mapFromGlobal(global);
            place = OnlineStatusDragDrop(DropSource::kHotButton, under->x(), under->y(), at.x(),
                                         at.y());
        } else if (under && (under == picture || picture->isAncestorOf(under))) {
            for (int s = 1; s <= 8; ++s)
                if (under == picture->picStatus(s)) {
                    const QPoint at = under->mapFromGlobal(global);
                    place = StatusBoxDragDrop(DropSource::kHotButton, under->x(), under->y(),
                                              at.x(), at.y());
                }
            if (!place.to_table) {
                const QPoint at = picture->mapFromGlobal(global);
                place.to_table = true;
                place.left = at.x();
                place.top = at.y();
            }
        }
        if (place.to_table)
            TableDragDrop(table_, DropSource::kHotButton, source, place.left, place.top);
    }

    frmCrapTable& table_;
    std::vector<HotButtonWidget*> widgets_;
    std::int32_t dragged_ = 0;  // the button being dragged, 0 none
};

// ShowHotButtons paints on the widgets' drawing areas.
class WidgetCanvas final : public HotButtonCanvas {
  public:
    explicit WidgetCanvas(HotButtonPanel& p) : panel_(p) {}
    void SetColors(std::int32_t k, std::int32_t back, std::int32_t fore) override {
        if (HotButtonWidget* w = panel_.Widget(k)) {
            w->Picture().SetBackColor(static_cast<platform::Colour>(back));
            w->Picture().SetForeColor(static_cast<platform::Colour>(fore));
            // Print has no colour argument and uses the fore colour set last, so SetColors has to
            // come before Print for each button.
            fore_ = fore;
        }
    }
    // Text is measured in unscaled window pixels, the same units in which Print takes x and y, so
    // the layout does not depend on TableDrawScale.
    CaptionMetrics Metrics() override {
        CaptionMetrics m;
        m.width = [](const std::string& text, double points) {
            return QFontMetrics(CaptionFont(points))
                .horizontalAdvance(QString::fromStdString(text));
        };
        m.line_height = [](double points) { return QFontMetrics(CaptionFont(points)).height(); };
        return m;
    }
    void Print(std::int32_t k, double x, double y, const std::string& text,
               double points) override {
        HotButtonWidget* w = panel_.Widget(k);
        if (w == nullptr) return;
        QPainter p(&w->Picture().Image());
        p.setRenderHint(QPainter::TextAntialiasing);
        // The caption's place and size are the window's; the picture is at the table's pixels.
        if (TableDrawScale != 1) p.scale(TableDrawScale, TableDrawScale);
        const QFont f = CaptionFont(points);
        p.setFont(f);
        p.setPen(ToQColor(fore_));
        // drawText wants the baseline while y is the top of the line, so the font's ascent is
        // added.
        p.drawText(QPointF(x, y + QFontMetrics(f).ascent()), QString::fromStdString(text));
    }
    void Bevel(std::int32_t k) override {
        HotButtonWidget* w = panel_.Widget(k);
        if (w == nullptr) return;
        platform::QtSurface& s = w->Picture();
        // The bevel is placed in the picture's own pixels, unlike Print with its scaled painter,
        // so distances are scaled here: at a scale of 2 the offsets 2 and 4 become 4 and 8.
        const auto at = [](int window_pixels) { return RoundEven(window_pixels * TableDrawScale); };
        DrawBevelBox(s, 1, at(2), at(2), s.Width() - at(4), at(2), s.Height() - at(4));
    }

  private:
    HotButtonPanel& panel_;
    std::int32_t fore_ = 0;
};

// The hot buttons of the table window in use, or nullptr: an older table window deleted
// after a newer one was made never stands in for the newer one.
HotButtonPanel* Panel() {
    frmCrapTable* table = frmCrapTable::Instance();
    if (table == nullptr) return nullptr;
    for (QObject* child : table->children())
        if (auto* panel = dynamic_cast<HotButtonPanel*>(child)) return panel;
    return nullptr;
}

}  // namespace

void InstallHotButtons(frmCrapTable& table) {
    // The constructor makes the table the parent; that is what deletes the panel and what lets
    // Panel find it among the children.
    auto* p = new HotButtonPanel(table);
    // Buttons loaded before the window was made are shown and painted now.
    p->Sync();
    WidgetCanvas canvas(*p);
    PaintHotButtons(canvas);
}

void InstallHotButtonCalls(WindowCalls& calls) {
    calls.SyncHotButtons = [] {
        if (HotButtonPanel* panel = Panel()) panel->Sync();
    };
    calls.TablePictureSize = [](std::int32_t& width, std::int32_t& height) {
        const HotButtonPanel* panel = Panel();
        if (panel == nullptr) return;
        width = panel->Table().picTable->width();
        height = panel->Table().picTable->height();
    };
    calls.ShowHotButtonPalette = [] {
        if (const HotButtonPanel* panel = Panel())
            frmColorPal::Open(8, &panel->Table(), &panel->Table());
    };
    calls.RepaintHotKeysList = [] {
        if (frmHotKeys* w = frmHotKeys::Instance()) w->RepaintList();
    };
    calls.ShowHotButtons = [] {
        HotButtonPanel* panel = Panel();
        if (panel == nullptr) return;
        // A new button needs its widget first, and a resize erases the picture, so the sync comes
        // before the painting. Painting fills only the pictures; Repaint then asks Qt to show
        // them.
        panel->Sync();
        WidgetCanvas canvas(*panel);
        PaintHotButtons(canvas);
        panel->Repaint();
    };
    calls.HotButtonBackColor = [](std::int32_t k) -> std::int32_t {
        // Minus 1 marks a number out of range, as 0 is a colour of its own, black.
        if (k < 1 || k > HotButtonCount()) return -1;
        return picHotButton[static_cast<std::size_t>(k)].BackColor;
    };
    calls.HotButtonRecord = [](std::int32_t k) -> std::int32_t {
        if (k < 1 || k > HotButtonCount()) return 0;
        return picHotButton[static_cast<std::size_t>(k)].Tag;
    };
    calls.SetHotButtonColors = [](std::int32_t k, std::int32_t back, std::int32_t fore) {
        if (k < 1 || k > HotButtonCount()) return;
        HotButton& e = picHotButton[static_cast<std::size_t>(k)];
        e.BackColor = back;
        e.ForeColor = fore;
        // The element has its colours by now, even with no table window open. Widget may still be
        // null for a valid number when the widgets have not been synced since the count grew.
        const HotButtonPanel* panel = Panel();
        if (panel == nullptr) return;
        if (HotButtonWidget* w = panel->Widget(k)) {
            w->Picture().SetBackColor(static_cast<platform::Colour>(back));
            w->update();
        }
    };
}

}  // namespace marlowen
