/*
 * Shows nine painted buttons in a 3 by 3 grid and turns each click into a view command for the
 * table, together with the Shift and Ctrl keys held at that moment. One index serves as button
 * number, PaletteButton value, grid cell and place in the name list, so their orders depend on one
 * another. Keys pressed here, on a button or on the window itself, are handed to the table's key
 * handling, except F1. The place and open state live in shared variables: Form_Load reads the
 * place, and deactivating or unloading writes it back. A new palette has to go through Form_Load
 * before it is shown.
 */
#include "table/window/frmMove.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "dice/state.h"
#include "game/state.h"
#include "game/window_helpers_qt.h"
#include "game/window_place_qt.h"
#include "platform/clock.h"
#include "platform/help_topics.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/window_buttons_qt.h"
#include "table/window/frmCrapTable.h"
#include "table/window/table_keys.h"
#include "table/window/table_state.h"
#include "table/window/view_commands.h"
#include "ui/forms_qt.h"
#include "ui/shown_windows_qt.h"

namespace marlowen {

namespace {

constexpr int kHelpTopic = help::kMoveTable;
constexpr int kButtonTwips = 372;
const QColor kBackColor(233, 230, 237);
const QColor kInk(48, 40, 96);

// Must stay in the order of PaletteButton's values, because the constructor casts the index to
// that type. Index 5, cmdMoveRight, lands in row 5 / 3 = 1, column 5 % 3 = 2.
constexpr const char* kButtonNames[9] = {
    "cmdZoomIn",    "cmdMoveUp",    "cmdZoomOut",  "cmdMoveLeft", "cmdCenter",
    "cmdMoveRight", "cmdRotateCCW", "cmdMoveDown", "cmdRotateCW",
};

// The keyboard's modifiers at this moment (a click carries none): 1 Shift, 2 Ctrl.
std::int32_t ModifiersNow() {
    // Asks for the keyboard's present state rather than the state stored with the last event.
    // Shift and Ctrl together give 3.
    const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0);
}

// An arrow from the centre of a unit square pointing at `angle` degrees (0 right, 90 up).
void DrawArrow(QPainter& p, double s, double angle) {
    p.save();
    p.translate(s / 2, s / 2);
    // Painter angles run clockwise on the screen because y grows downwards, so the sign is turned:
    // 90 then points up.
    p.rotate(-angle);
    QPainterPath path;
    // The outline is laid out around the origin pointing right, in fractions of the side, so one
    // shape serves all four directions and every size.
    path.moveTo(0.40 * s, 0);
    path.lineTo(0.05 * s, -0.30 * s);
    path.lineTo(0.05 * s, -0.12 * s);
    path.lineTo(-0.38 * s, -0.12 * s);
    path.lineTo(-0.38 * s, 0.12 * s);
    path.lineTo(0.05 * s, 0.12 * s);
    path.lineTo(0.05 * s, 0.30 * s);
    path.closeSubpath();
    p.fillPath(path, kInk);
    p.restore();
}

// The handle is drawn first. It starts 0.72 r along both axes, about 1.02 r from the centre and so
// right at the rim, and the white lens painted afterwards covers its rounded inner end.
void DrawMagnifier(QPainter& p, double s, bool plus) {
    const QPointF c(0.42 * s, 0.42 * s);
    const double r = 0.27 * s;
    p.setPen(QPen(kInk, 0.09 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() + r * 0.72, c.y() + r * 0.72), QPointF(0.88 * s, 0.88 * s));
    p.setPen(QPen(kInk, 0.06 * s));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(kInk, 0.07 * s, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(c.x() - r * 0.55, c.y()), QPointF(c.x() + r * 0.55, c.y()));
    if (plus) p.drawLine(QPointF(c.x(), c.y() - r * 0.55), QPointF(c.x(), c.y() + r * 0.55));
}

// Three quarters of a circle ending in an arrow head, turning the way the button turns.
void DrawTurn(QPainter& p, double s, bool counter_clockwise) {
    p.save();
    if (!counter_clockwise) {
        // The clockwise picture is the other one mirrored: shifting by s and scaling x by -1 sends
        // x to s - x, so a point at 0.2 s appears at 0.8 s.
        p.translate(s, 0);
        p.scale(-1, 1);
    }
    const double r = 0.30 * s;
    const QRectF box(s / 2 - r, s / 2 - r, 2 * r, 2 * r);
    p.setPen(QPen(kInk, 0.09 * s, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // From the bottom round by the right to the left: a turn against the clock.
    p.drawArc(box, -90 * 16, 270 * 16);
    // The head at the end of the arc (left, pointing down).
    const QPointF tip(s / 2 - r, s / 2 + 0.20 * s);
    // With s = 100 the arc ends at (20, 50). The head runs from a base at y = 48, between x = 4
    // and 36, to its tip at (20, 70), so it covers the arc's blunt end.
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip.x() - 0.16 * s, tip.y() - 0.22 * s);
    head.lineTo(tip.x() + 0.16 * s, tip.y() - 0.22 * s);
    head.closeSubpath();
    p.fillPath(head, kInk);
    p.restore();
}

void DrawCentreMark(QPainter& p, double s) {
    const QPointF c(s / 2, s / 2);
    p.setPen(QPen(kInk, 0.06 * s));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 0.26 * s, 0.26 * s);
    p.drawLine(QPointF(0.10 * s, c.y()), QPointF(0.90 * s, c.y()));
    p.drawLine(QPointF(c.x(), 0.10 * s), QPointF(c.x(), 0.90 * s));
    p.setBrush(kInk);
    p.drawEllipse(c, 0.07 * s, 0.07 * s);
}

frmCrapTable* Table() {
    return frmCrapTable::Instance();
}

}  // namespace

// At 15 twips per pixel 372 twips are 24.8, rounded to 25 pixels; at 12 they are 31. The fallback
// of 15 keeps the division valid while the screen's value is not set.
int frmMove::ButtonPixels() {
    const int tpp = TwipsPerPixelX > 0 ? TwipsPerPixelX : 15;
    return static_cast<int>(std::lround(static_cast<double>(kButtonTwips) / tpp));
}

QPixmap frmMove::ButtonPicture(PaletteButton b, int size) {
    QPixmap pm(size, size);
    // A new pixmap's contents are undefined, so it is cleared before anything is painted; the
    // transparent ground lets the button's colour show through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    switch (b) {
        case PaletteButton::kZoomIn:
            DrawMagnifier(p, s, true);
            break;
        case PaletteButton::kZoomOut:
            DrawMagnifier(p, s, false);
            break;
        case PaletteButton::kPanUp:
            DrawArrow(p, s, 90);
            break;
        case PaletteButton::kPanDown:
            DrawArrow(p, s, 270);
            break;
        case PaletteButton::kPanLeft:
            DrawArrow(p, s, 180);
            break;
        case PaletteButton::kPanRight:
            DrawArrow(p, s, 0);
            break;
        case PaletteButton::kCentre:
            DrawCentreMark(p, s);
            break;
        case PaletteButton::kTurnCounterClockwise:
            DrawTurn(p, s, true);
            break;
        case PaletteButton::kTurnClockwise:
            DrawTurn(p, s, false);
            break;
    }
    return pm;
}

frmMove::frmMove(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName("frmMove");
    platform::KeepOffMinimiseAndMaximise(this);
    setWindowTitle("Table");
    // Closing the window also deletes it, so a pointer to the palette must not be kept beyond a
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBackColor);
    pal.setColor(QPalette::Button, kBackColor);
    setPalette(pal);
    setAutoFillBackground(true);
    QFont font("Arial", 9);
    font.setBold(true);
    setFont(font);

    const int b = ButtonPixels();
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int i = 0; i < 9; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(kButtonNames[i]);
        button->setFixedSize(b, b);
        // The picture is 6 pixels smaller than its button, leaving a rim of 3 on each side: 19
        // pixels in a button of 25.
        button->setIcon(ButtonPicture(static_cast<PaletteButton>(i), b - 6));
        button->setIconSize(QSize(b - 6, b - 6));
        button->setAutoFillBackground(true);
        // Without tracking, moves arrive only while a mouse button is held, and the event filter
        // would miss a pointer merely passing over.
        button->setMouseTracking(true);
        button->installEventFilter(this);
        connect(button, &QToolButton::clicked, this,
                [this, i] { Click(static_cast<PaletteButton>(i)); });
        grid->addWidget(button, i / 3, i % 3);
        buttons_[static_cast<std::size_t>(i)] = button;
    }
    // Runs after the grid is filled, since it sets the layout's margins and fixes the window's
    // size.
    Form_Resize();
    RegisterForm();
}

// After a close, closeEvent has already unregistered the window; this call covers one destroyed
// without a close, for example along with its owner.
frmMove::~frmMove() {
    UnregisterForm();
}

frmMove* TablePalette() {
    return OpenWindowOf<frmMove>();
}

// Called once on a new palette, before it is shown. It takes the remembered place and then moves
// the window where that would cover the table's menu or the Dice Rolls window; dice_rolls stays
// null when that window is not open.
void frmMove::Form_Load() {
    PlaceForm(this, 0, parentWidget(), MoveWindowLeft, MoveWindowTop, OuterWidthTwips(this),
              OuterHeightTwips(this));
    // Clear of the Dice Rolls window, whose first place is the palette's too.
    const QWidget* dice_rolls = nullptr;
    for (FormEntry* f : OpenForms())
        if (f->FormName() == "frmRYON") dice_rolls = f->Widget();
    KeepClearOfTableMenu(this, dice_rolls);
    // Set before the sync, so that the table's widgets are brought in line with the palette
    // already counted as open.
    MoveWindowOpen = true;
    if (frmCrapTable* t = Table()) t->SyncWidgets();
}

// The client area holds the nine buttons, whatever asks for another size; it is as wide
// as its title needs where that is wider, the buttons centred in it.
void frmMove::Form_Resize() {
    // setFixedSize below can raise another resize event, which leads back here; the flag ends that
    // recursion.
    if (resizing_) return;
    resizing_ = true;
    const int b = ButtonPixels();
    // The width of the frame's borders is taken off, so that the title's need is compared with the
    // buttons in client pixels.
    const int title = TitleBarWidth(windowTitle()) - (frameGeometry().width() - width());
    const int width = std::max(3 * b, title);
    const int left = (width - 3 * b) / 2;
    // An odd remainder goes to the right margin. With b = 25 and a title needing 90, the margins
    // are 7 and 8, and 7 + 75 + 8 = 90.
    if (layout()) layout()->setContentsMargins(left, 0, width - 3 * b - left, 0);
    setFixedSize(width, 3 * b);
    resizing_ = false;
}

void frmMove::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

// Stores the frame's corner in twips, the unit Form_Load passes on to PlaceForm: 100 pixels at 15
// twips become 1500.
void frmMove::Form_Deactivate() {
    const QRect frame = frameGeometry();
    const std::int32_t left = frame.left() * TwipsPerPixelX;
    const std::int32_t top = frame.top() * TwipsPerPixelY;
    MoveWindowLeft = left;
    MoveWindowTop = top;
}

void frmMove::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() && !unloaded_)
        Form_Deactivate();
}

void frmMove::Form_Unload() {
    if (unloaded_) return;
    // Set before the table window is activated below, because the palette's loss of activation
    // would otherwise run Form_Deactivate again through changeEvent.
    unloaded_ = true;
    Form_Deactivate();
    MoveWindowOpen = false;
    if (frmCrapTable* t = Table()) {
        t->SyncWidgets();
        t->activateWindow();
    }
}

void frmMove::closeEvent(QCloseEvent* event) {
    Form_Unload();
    // Unregistered here already, because deletion on close is deferred and the object outlives
    // this event for a moment.
    UnregisterForm();
    event->accept();
}

// Answers true for F1 alone. The table's Form_KeyDown takes the code by reference and may change
// it, hence the local copy; without a table window the key goes straight to TableFormKeyDown.
bool frmMove::Form_KeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        platform::ShowHelpTopic(this, kHelpTopic);
        return true;
    }
    const TableKey key = VirtualKeyOf(event->key(), static_cast<int>(event->modifiers()));
    if (key.code == 0) return false;
    std::int32_t code = key.code;
    if (frmCrapTable* t = Table())
        t->Form_KeyDown(code, key.shift);
    else
        TableFormKeyDown(code, key.shift);
    // The key goes on to the focused button as well.
    return false;
}

void frmMove::keyPressEvent(QKeyEvent* event) {
    // A key that a button let pass has reached the dispatcher already, through the
    // button's filter: once is enough (Z would open the palette again).
    const bool from_button =
        std::find(buttons_.begin(), buttons_.end(), focusWidget()) != buttons_.end();
    // With no focused widget the search above looks for null, which is not among the nine
    // pointers, so the key counts as the window's own and is dispatched here.
    if (from_button || !Form_KeyDown(event)) QWidget::keyPressEvent(event);
}

bool frmMove::eventFilter(QObject* watched, QEvent* event) {
    // Moving the pointer over a button counts as activity and sets the start of the auto-roll wait
    // to now. The event itself still goes on to the button.
    if (event->type() == QEvent::MouseMove) AutoRollWaitStart = timeGetTime();
    if (event->type() == QEvent::KeyPress) return Form_KeyDown(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

// The modifiers are read here because the clicked signal does not carry them. The sync follows the
// command, so the table's widgets reflect its result.
void frmMove::Click(PaletteButton b) {
    TablePaletteCommand(b, ModifiersNow());
    if (frmCrapTable* t = Table()) t->SyncWidgets();
}

// Hiding goes through close(), so the place is saved and the window deleted; the next showing
// builds a new one. A palette that is already open is not loaded again, just brought to the front,
// and so keeps its present place.
void ShowTablePalette(bool show) {
    frmMove* palette = TablePalette();
    if (!show) {
        if (palette) palette->close();
        return;
    }
    if (!palette) {
        palette = new frmMove(Table());
        palette->Form_Load();
    }
    palette->show();
    palette->raise();
    palette->activateWindow();
}

void mnuTableMove_Click() {
    ShowTablePalette(!TablePaletteOpen());
}

}  // namespace marlowen
