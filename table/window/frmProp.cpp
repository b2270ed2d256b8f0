/*
 * Runs the separate window for the centre bets: a picture that the drawing code fills, with an
 * amount box and a tip laid over it. InstallCenterBetsWindowCalls lends the engine this window's
 * surfaces and widget operations, while mouse and key events travel the other way into the
 * routines shared with the table window. The amount box exists twice, as entry_ for the play code
 * and as txtEnterBet on the screen, and PositionEntryBox brings the two together. Place, size,
 * scroll positions and open state are kept in shared Prop variables, which Form_Load reads and
 * deactivation writes. MakeCenterBetsWindow constructs and loads the window; unloading takes
 * effect once.
 */
#include "table/window/frmProp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>

#include "autobet/runtime/state.h"
#include "autoplay/handling.h"
#include "base/helpers.h"
#include "bets/operations.h"
#include "dice/state.h"
#include "game/bankroll_limits.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "game/window_place_qt.h"
#include "platform/clock.h"
#include "platform/qt/help_qt.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/screen_pixels_qt.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/centre_form.h"
#include "table/draw/state.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/placement.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/window/centre_bets.h"
#include "table/window/frmCrapTable.h"
#include "table/window/info_tip.h"
#include "table/window/info_tip_qt.h"
#include "table/window/play_state.h"
#include "table/window/table_keys.h"
#include "table/window/table_play.h"
#include "table/window/window_common_qt.h"
#include "ui/shown_windows_qt.h"

namespace marlowen {

namespace {

using table_common::TagOf;

// picTable: the visible centre-bets picture, painted as the redraw left it.
class CentrePicture final : public QWidget {
  public:
    // Keeps a reference to the surface, not a copy, so a plain update() shows whatever was drawn
    // last.
    CentrePicture(QWidget* parent, const platform::QtSurface& picture)
        : QWidget(parent), picture_(picture) {
        setObjectName("picTable");
        // Moves with no button held have to arrive too, because they drive the tip and the spot
        // under the pointer.
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Drawn at the table's pixels, as the table window's picture is.
        platform::DrawScreenPixelImage(p, picture_.Image(), TableDrawScale);
    }

  private:
    const platform::QtSurface& picture_;
};

// Falls back to 15 while the screen's value is not set. The double result keeps the twips
// arithmetic from truncating.
double Tpp(std::int32_t twips_per_pixel) {
    return twips_per_pixel > 0 ? twips_per_pixel : 15;
}

}  // namespace

frmProp::frmProp(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("frmProp");
    setWindowTitle("Center bets");
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(platform::WindowFont("Arial", 9, true));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    table_.SetSmoothing(true);
    picTable = new CentrePicture(this, table_);
    picTable->move(0, 0);
    picTable->installEventFilter(this);
    // A child of the picture, so its position is in picture pixels and it travels with the
    // picture.
    txtEnterBet = new QLineEdit(picTable);
    txtEnterBet->setObjectName("txtEnterBet");
    txtEnterBet->hide();
    txtEnterBet->installEventFilter(this);
    txtEnterBet->setAlignment(Qt::AlignCenter);
    // textEdited reports the user's changes but not setText, so the text written by
    // PositionEntryBox does not come back through here.
    connect(txtEnterBet, &QLineEdit::textEdited, this, [this](const QString& text) {
        entry_.Text = text.toStdString();
        ColorAmountTextBox(txtEnterBet);
    });
    entry_.Tag = "59";
    picTip = new TipPicture(this);
    hsb = new QScrollBar(Qt::Horizontal, this);
    vsb = new QScrollBar(Qt::Vertical, this);
    hsb->hide();
    vsb->hide();
    // A change repaints only what can show it: the hidden bar never does, the window does.
    connect(hsb, &QScrollBar::valueChanged, this, [this] {
        if (hsb->isVisible()) picTable->update();
    });
    connect(vsb, &QScrollBar::valueChanged, this, [this] {
        if (isVisible()) picTable->update();
    });
    // Sets just the interval of 50 ms; the timer is started through the EnablePropTipTimer call.
    // Each tick hands RunInfoTip the picture's present offset and this window's own box.
    tmrInfoTip.setInterval(50);
    connect(&tmrInfoTip, &QTimer::timeout, this, [this] {
        InfoTipWindow w;
        w.table_window = false;
        w.entry_box = &entry_;
        w.prop_picture_left = picTable->x();
        w.prop_picture_top = picTable->y();
        RunInfoTip(*picTip, w);
    });
    RegisterForm();
}

// After a close, Form_Unload returns at once here. For a window destroyed without one, this call
// still clears PropWindowOpen and stops the tip timer.
frmProp::~frmProp() {
    Form_Unload();
    UnregisterForm();
}

void frmProp::Form_Load() {
    // 1.-2. the first opening fits the client area to the six groups
    const double tx = Tpp(TwipsPerPixelX), ty = Tpp(TwipsPerPixelY);
    const double scale = WindowView().scale;
    // A size of zero or less means none is stored. Outer minus client width leaves the frame, to
    // which the scaled picture width is added: with a 16 pixel frame, scale 1 and 15 twips per
    // pixel, 240 + 12630 = 12870 twips.
    if (PropWindowWidth <= 0)
        PropWindowWidth = OuterWidthTwips(this) - width() * tx + 842 * scale * tx;
    if (PropWindowHeight <= 0)
        PropWindowHeight = OuterHeightTwips(this) - height() * ty + 360 * scale * ty;
    PlaceForm(this, 0, nullptr, PropWindowLeft, PropWindowTop, PropWindowWidth, PropWindowHeight);
    KeepClearOfTableMenu(this);
    // 3.-5. The window is open before it is drawn, so the table's redraw reaches it.
    PropWindowOpen = true;
    DrawCenterForm();
    // 5. The stored positions come back inside the bars' ranges.
    SetScrollMaxima();
    // The ranges have to be set first, since they depend on the drawn picture's size. A stored 900
    // with a maximum of 842 comes back as 842.
    hsb->setValue(std::clamp(PropHScroll, hsb->minimum(), hsb->maximum()));
    vsb->setValue(std::clamp(PropVScroll, vsb->minimum(), vsb->maximum()));
    if (frmCrapTable* t = frmCrapTable::Instance()) t->SyncWidgets();
    RedrawTable();
}

void frmProp::SetScrollMaxima() {
    hsb->setMaximum(std::max(0, PictureWidth()));
    vsb->setMaximum(std::max(0, PictureHeight()));
}

int frmProp::PictureWidth() const {
    return RoundEven(ToWindowPixels(table_.Width()));
}

int frmProp::PictureHeight() const {
    return RoundEven(ToWindowPixels(table_.Height()));
}

void frmProp::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The bars must exist before their ranges can be set, and the flag keeps a resize raised from
    // within from running this again.
    if (resizing_ || !hsb) return;
    resizing_ = true;
    SetScrollMaxima();
    resizing_ = false;
}

void frmProp::txtEnterBet_GotFocus() {
    txtEnterBet->selectAll();
}

bool frmProp::EntryBoxEnabled() const {
    return txtEnterBet->isEnabled();
}

// Positioning comes first because it also shows or hides the widget according to entry_.Visible,
// which the test below relies on. Selecting the text lets the first typed digit replace the old
// amount.
void frmProp::FocusEntryBox() {
    PositionEntryBox();
    if (!txtEnterBet->isVisible() || !txtEnterBet->isEnabled()) return;
    txtEnterBet->setFocus();
    txtEnterBet_GotFocus();
}

void frmProp::PositionEntryBox() {
    // An empty tag falls back to 59, the same bet the constructor sets.
    const std::int32_t tag = entry_.Tag.empty() ? 59 : TagOf(entry_);
    const BetEntryBoxMetrics m = BetEntryBoxSize();
    const BetEntryPlace place = PlaceBetEntryBox(false, tag, m.width, m.height);
    entry_.Text = place.text;
    // The box's point is the bet's chip spot in table units, where its bets log checks.
    const std::int32_t s = CurrentPlayer >= 0 && CurrentPlayer < kSeats ? CurrentPlayer : 0;
    if (tag >= 0 && tag < kBetSlots) {
        entry_.Left = ChipPosX[s][tag];
        entry_.Top = ChipPosY[s][tag];
    }
    // Centred on the bet at the box's own height, taller than the nominal one.
    const double centre = place.top + RoundEven(0.5 * m.height);
    // The real box may be taller than the nominal one. With a top of 100, a nominal height of 20
    // and a widget of 26, the centre is 110 and the box starts at 97, three pixels higher but on
    // the same middle.
    txtEnterBet->move(RoundEven(place.left), RoundEven(centre - 0.5 * txtEnterBet->height()));
    const QString text = QString::fromStdString(place.text);
    // Writing the same text again would move the caret and drop the selection, so setText is
    // skipped when nothing changed.
    if (txtEnterBet->text() != text) txtEnterBet->setText(text);
    ColorAmountTextBox(txtEnterBet);
    txtEnterBet->setVisible(entry_.Visible);
    // F1 then opens the help for the bet the visible box stands on.
    if (entry_.Visible) help_context_ = tag;
}

void frmProp::BeginPan() {
    // The window has no rim to grab: nothing starts a pan here.
}

void frmProp::BeginBetDrag() {
    dragging_bet_ = true;
    // Pushes a cursor for the whole application; EndDrag has to take it off again exactly once.
    QApplication::setOverrideCursor(Qt::ClosedHandCursor);
}

void frmProp::EndDrag(const QPoint& global) {
    dragging_bet_ = false;
    QApplication::restoreOverrideCursor();
    QWidget* under = QApplication::widgetAt(global);
    // The amount box is a child of the picture, so letting go over it counts as a drop on the
    // picture.
    if (under && (under == picTable || picTable->isAncestorOf(under))) {
        const QPoint at = picTable->mapFromGlobal(global);
        // The move is replayed at the release point first, so that the drop works with the spot
        // lying there and not with an earlier one.
        TableMouseMove(*this, 0, 0, at.x(), at.y());
        TableDragDrop(*this, DropSource::kTable, 0, at.x(), at.y());
    } else {
        // Let go anywhere else, the amount in the hand is cleared and the table redrawn without
        // it.
        DraggedBetAmount = Money();
        RedrawTable();
    }
    if (frmCrapTable* t = frmCrapTable::Instance()) t->SyncWidgets();
}

// --- lifecycle

void frmProp::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange) return;
    if (isActiveWindow())
        Form_Activate();
    else
        Form_Deactivate();
}

// Matters just in key-in mode. The amount box moves to whichever window is in use: the table's is
// hidden and synced before this one is shown.
void frmProp::Form_Activate() {
    if (!KeyInBetAmounts || unloaded_) return;
    QCoreApplication::processEvents();
    TableEntryBox.Visible = false;
    if (frmCrapTable* t = frmCrapTable::Instance()) t->SyncWidgets();
    entry_.Visible = true;
    PositionEntryBox();
    if (txtEnterBet->isEnabled()) FocusEntryBox();
}

void frmProp::Form_Deactivate() {
    // The scroll positions are kept in every case; they alone do not change the game.
    PropHScroll = hsb->value();
    PropVScroll = vsb->value();
    // A minimised window's geometry is not the place the user chose, so the stored one is left as
    // it is.
    if (isMinimized()) return;
    const double tx = Tpp(TwipsPerPixelX), ty = Tpp(TwipsPerPixelY);
    const QRect g = frameGeometry();
    const double left = g.x() * tx, top = g.y() * ty;
    const double w = OuterWidthTwips(this), h = OuterHeightTwips(this);
    PropWindowLeft = left;
    PropWindowTop = top;
    PropWindowWidth = w;
    PropWindowHeight = h;
}

void frmProp::Form_Unload() {
    if (unloaded_) return;
    // Set first, because activating the table below can bring a deactivation or a loss of focus
    // here. EnterBetEvent then no longer applies the typed amount, and Form_Activate does nothing.
    unloaded_ = true;
    tmrInfoTip.stop();
    // A window that is not on the screen has no place worth keeping, so the stored values stay.
    if (isVisible()) Form_Deactivate();
    PropWindowOpen = false;
    if (frmCrapTable* t = frmCrapTable::Instance()) {
        t->SyncWidgets();
        t->activateWindow();
    }
}

void frmProp::closeEvent(QCloseEvent* event) {
    Form_Unload();
    UnregisterForm();
    event->accept();
}

// --- keys and mouse

void frmProp::Form_KeyDown(std::int32_t key, std::int32_t shift) {
    // The codes are virtual key codes: 112 is F1, and 37 to 40 are left, up, right and down.
    if (key == 112) {
        // As on the table: a bet under the pointer opens at its place on the bets page.
        platform::ShowTableHelp(this, help_context_);
        return;
    }
    // The arrows work within this window; any other key goes to the table's handling, or straight
    // to TableFormKeyDown when there is no table window. Both paths end in a sync and a repaint.
    if (key >= 37 && key <= 40) {
        CentreWindowArrowKey(*this, key);
    } else if (frmCrapTable* t = frmCrapTable::Instance()) {
        t->Form_KeyDown(key, shift);
    } else {
        TableFormKeyDown(key, shift);
    }
    if (frmCrapTable* t = frmCrapTable::Instance()) t->SyncWidgets();
    picTable->update();
}

void frmProp::keyPressEvent(QKeyEvent* event) {
    const TableKey k = VirtualKeyOf(event->key(), static_cast<int>(event->modifiers()));
    if (k.code == 0) return QWidget::keyPressEvent(event);
    Form_KeyDown(k.code, k.shift);
}

// A press on the window outside its picture.
void frmProp::mousePressEvent(QMouseEvent* event) {
    // Button numbers are 1 for left and 2 for right; others give 0 and are left to Qt.
    const int button = event->button() == Qt::RightButton  ? 2
                       : event->button() == Qt::LeftButton ? 1
                                                           : 0;
    if (button == 0) return QWidget::mousePressEvent(event);
    // These are window coordinates. They agree with the picture's because the constructor puts the
    // picture at (0, 0).
    LayoutMouseDown(*this, button, platform::ShiftMaskOf(event->modifiers()), event->position().x(),
                    event->position().y());
    if (frmCrapTable* t = frmCrapTable::Instance()) t->SyncWidgets();
}

bool frmProp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picTable) return PictureEvent(event);
    if (watched == txtEnterBet) return EnterBetEvent(event);
    return QWidget::eventFilter(watched, event);
}

bool frmProp::PictureEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(event);
            TableMouseMove(*this, 0, platform::ShiftMaskOf(m->modifiers()), m->position().x(),
                           m->position().y());
            return false;
        }
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(event);
            const int button = m->button() == Qt::RightButton  ? 2
                               : m->button() == Qt::LeftButton ? 1
                                                               : 0;
            if (button == 0) return false;
            // With the amount box hidden the picture takes the focus, so that keys reach its
            // filter. A visible box keeps the focus, and with it the amount being typed.
            if (!txtEnterBet->isVisible()) picTable->setFocus();
            LayoutMouseDown(*this, button, platform::ShiftMaskOf(m->modifiers()), m->position().x(),
                            m->position().y());
            if (frmCrapTable* t = frmCrapTable::Instance()) t->SyncWidgets();
            // Consumed here; otherwise the press could pass on to mousePressEvent and be handled a
            // second time.
            return true;
        }
        case QEvent::MouseButtonRelease:
            // Qt sends the release to the widget that took the press, so a drag that ends outside
            // the picture is still finished here.
            if (!dragging_bet_) return false;
            EndDrag(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        case QEvent::Leave:
            // Off the picture no spot lies under the pointer: no tip.
            TipHotspot = 0;
            picTip->hide();
            tmrInfoTip.stop();
            return false;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(event);
            const TableKey key = VirtualKeyOf(k->key(), static_cast<int>(k->modifiers()));
            if (key.code == 0) return false;
            Form_KeyDown(key.code, key.shift);
            // Consumed, so that the same key does not reach keyPressEvent and run twice.
            return true;
        }
        default:
            return false;
    }
}

// txtEnterBet: the characters of an amount (no minus sign, two decimals) stay in the box;
// every other key goes to the window's key handling; F1 passes on to the window.
bool frmProp::EnterBetEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseMove:
            // The box covers its bet, so a pointer anywhere on it is reported as lying at the
            // box's centre. Its x and y are already picture coordinates.
            TableMouseMove(*this, 0, 0, txtEnterBet->x() + txtEnterBet->width() / 2.0,
                           txtEnterBet->y() + txtEnterBet->height() / 2.0);
            return false;
        case QEvent::FocusOut:
            // txtEnterBet_LostFocus: the typed amount applied, once.
            if (!applying_ && !unloaded_ && entry_.Visible) {
                applying_ = true;
                KeyInBet(entry_);
                applying_ = false;
            }
            return false;
        case QEvent::KeyPress:
            break;
        default:
            return false;
    }
    auto* k = static_cast<QKeyEvent*>(event);
    const TableKey key = VirtualKeyOf(k->key(), static_cast<int>(k->modifiers()));
    if (key.code == 112) return false;
    if (key.code != 0 && EntryBoxKeepsKey(key.code, key.shift)) {
        const QString text = k->text();
        // Keys that produce no character, such as the cursor keys, are left to the box's own
        // editing.
        if (text.size() != 1) return false;
        if (RunGuard(false)) return true;
        if (BankrollLimitSeat != 0) {
            StopAtBankrollLimit(BankrollLimitSeat);
            return true;
        }
        if (AutoRoll) AutoRollWaitStart = timeGetTime();
        NumericBox box;
        box.text = txtEnterBet->text().toStdString();
        // With a selection, the caret is taken as its start, where the typed character will go.
        // With "12.50" fully selected the filter sees caret 0 and length 5, so it can judge the
        // text as it will be after the replacement.
        box.caret = txtEnterBet->hasSelectedText() ? txtEnterBet->selectionStart()
                                                   : txtEnterBet->cursorPosition();
        box.selection_length = txtEnterBet->hasSelectedText()
                                   ? static_cast<int>(txtEnterBet->selectedText().size())
                                   : 0;
        std::uint16_t ch = text[0].unicode();
        NumericKeyFilter(box, ch, 2, false);
        // The filter refuses a character by setting it to 0; the event is then swallowed and the
        // box stays as it was. An accepted one goes on to the box, which inserts it.
        return ch == 0;
    }
    if (key.code != 0) Form_KeyDown(key.code, key.shift);
    // Swallowed even when the key has no code, so nothing but amount keys and F1 gets past this
    // filter.
    return true;
}

frmProp* CenterBetsWindow() {
    return OpenWindowOf<frmProp>();
}

// Returns the open window if there is one, so there are never two through this path. A new one is
// loaded but not shown here; that is left to the caller.
frmProp* MakeCenterBetsWindow(QWidget* owner) {
    if (frmProp* open = CenterBetsWindow()) return open;
    auto* w = new frmProp(owner);
    w->Form_Load();
    return w;
}

void InstallCenterBetsWindowCalls(WindowCalls& c) {
    // The window the calls reach: the one loaded, until it is unloaded.
    static constexpr auto InUse = []() -> frmProp* {
        frmProp* w = CenterBetsWindow();
        return w != nullptr && !w->unloaded_ ? w : nullptr;
    };
    c.PropBetWindow = []() -> BetWindow* { return InUse(); };
    c.CentreFormPictures = [] {
        frmProp* w = InUse();
        // The pointers lead into the window itself and hold no longer than it does; with no window
        // in use the result is empty.
        return w ? CentrePictures{&w->build_, &w->table_, &w->hotspots_} : CentrePictures{};
    };
    c.PresentCentreForm = [] {
        if (frmProp* w = InUse()) {
            // The widget follows the surface's new size before the repaint, since a redraw at
            // another scale changes both dimensions.
            w->picTable->resize(w->PictureWidth(), w->PictureHeight());
            w->SetScrollMaxima();
            w->picTable->update();
        }
    };
    c.SizeCentreEntryBox = [](std::int32_t width, std::int32_t font_size, std::int32_t height) {
        frmProp* w = InUse();
        if (w == nullptr) return;
        // The table window's box's measures, with room for the text.
        const QFont font = platform::WindowFont("Arial", std::max(1, font_size), font_size > 7);
        w->txtEnterBet->setFont(font);
        // The height is the larger of two needs: a nominal 20 gives 26, but a font line of 24
        // pixels asks for 28 and wins.
        w->txtEnterBet->resize(width, std::max(height + 6, QFontMetrics(font).height() + 4));
    };
    c.PlaceCentreEntryBox = [] {
        frmProp* w = InUse();
        if (w == nullptr) return;
        w->PositionEntryBox();
        // Unlike FocusEntryBox, a box that is hidden or disabled has already been positioned by
        // now, and just the focus is withheld.
        if (w->txtEnterBet->isVisible() && w->txtEnterBet->isEnabled()) {
            w->txtEnterBet->setFocus();
            w->txtEnterBet_GotFocus();
        }
    };
    c.EnablePropTipTimer = [](bool on) {
        frmProp* w = InUse();
        if (w == nullptr) return;
        if (!on)
            w->tmrInfoTip.stop();
        else if (!w->tmrInfoTip.isActive())
            w->tmrInfoTip.start();
    };
    c.HidePropTip = [] {
        if (frmProp* w = InUse()) w->picTip->hide();
    };
}

}  // namespace marlowen
