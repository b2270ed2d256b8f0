/*
 * Shows the two dice in a resizable tool window and hands presses and keys on to the table. A
 * resize runs Form_Resize, which takes the faces from Die1 and Die2, has them sized and drawn to
 * fit, and repaints the two child pictures. The DiceWindow globals keep place, size and open state
 * between openings: Form_Deactivate and closeEvent write them, Form_Load reads them back.
 */
#include "dice/frmDice.h"

#include <QCloseEvent>
#include <QPainter>

#include "dice/state.h"
#include "game/state.h"
#include "game/window_helpers_qt.h"
#include "platform/clock.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/surface_qt.h"
#include "table/draw/draw.h"
#include "table/draw/state.h"
#include "table/sprites/pictures.h"
#include "table/window/table_window_qt.h"
#include "ui/dialog_drawing_qt.h"
#include "ui/shown_windows_qt.h"

namespace marlowen {

DicePicture::DicePicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DicePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image);
}

frmDice::frmDice(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowCloseButtonHint) {
    setObjectName("frmDice");
    setWindowTitle("Dice");
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    // The index is the die's number, so picDice[0] stays null. These places are only a start;
    // LayoutDiceWindow sets them anew.
    for (int i = 1; i <= 2; ++i) {
        picDice[i] = new DicePicture(this);
        picDice[i]->setGeometry(i == 1 ? 8 : 96, 8, 80, 80);
        picDice[i]->setMouseTracking(true);
        picDice[i]->installEventFilter(this);
    }
    // Registered first: the set-up below finds the window by its class.
    RegisterForm();
    Form_Load();
}

frmDice::~frmDice() {
    UnregisterForm();
}

frmDice* frmDice::Existing() {
    return OpenWindowOf<frmDice>();
}

frmDice* frmDice::Show() {
    frmDice* w = Existing();
    if (!w) w = new frmDice(TableWindow());
    w->show();
    w->raise();
    return w;
}

void frmDice::Form_Load() {
    PlaceForm(this, 0, this, DiceWindowLeft, DiceWindowTop, DiceWindowWidth, DiceWindowHeight);
    // A reload may leave the size of an open window unchanged and so bring no resizeEvent, hence
    // the direct call.
    if (DiceWindowOpen)
        Form_Resize();
    else
        DiceWindowOpen = true;
}

void frmDice::Form_Resize() {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColorFromRgbValue(TableColor[0]));
    setPalette(pal);
    setAutoFillBackground(true);
    update();
    LayoutDiceWindow(Die1, Die2);
}

void frmDice::LayoutDiceWindow(int face1, int face2) {
    platform::QtSurface die1(1, 1), die2(1, 1);
    // A face below 1 is drawn as 1: faces 0 and 5 appear as 1 and 5.
    const DiceWindowPlaces p = LayoutDiceWindowPictures(
        die1, die2, width(), height(), face1 < 1 ? 1 : face1, face2 < 1 ? 1 : face2);
    picDice[1]->setGeometry(p.left1, p.top1, p.width, p.height);
    picDice[2]->setGeometry(p.left2, p.top2, p.width, p.height);
    picDice[1]->image = die1.Image();
    picDice[2]->image = die2.Image();
    // repaint() paints at once, where update() would wait for the event loop.
    picDice[1]->repaint();
    picDice[2]->repaint();
}

void frmDice::Form_Deactivate() {
    const QRectF r = OuterTwips(*this);
    const auto l = static_cast<std::int32_t>(r.left()), t = static_cast<std::int32_t>(r.top()),
               w = static_cast<std::int32_t>(r.width()), h = static_cast<std::int32_t>(r.height());
    DiceWindowLeft = l;
    DiceWindowTop = t;
    DiceWindowWidth = w;
    DiceWindowHeight = h;
}

void frmDice::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmDice::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The same event also comes when the window gains activation; only the loss saves its place.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) Form_Deactivate();
}

void frmDice::closeEvent(QCloseEvent* event) {
    // The dice go back to the table.
    DiceAction = 0;
    PlaceShooterMarker();
    Form_Deactivate();
    DiceWindowOpen = false;
    // With WA_DeleteOnClose the object is deleted only after this event. Leaving the list now
    // keeps Existing() from returning a closing window; the destructor then calls UnregisterForm a
    // second time.
    UnregisterForm();
    event->accept();
}

void frmDice::keyPressEvent(QKeyEvent* event) {
    ForwardKeyToTable(*event);
}

void frmDice::mousePressEvent(QMouseEvent* event) {
    PressOnTable(event->button(), event->modifiers());
}

void frmDice::mouseMoveEvent(QMouseEvent* event) {
    AutoRollWaitStart = timeGetTime();
    QWidget::mouseMoveEvent(event);
}

bool frmDice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picDice[1] || watched == picDice[2]) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(event);
            PressOnTable(m->button(), m->modifiers());
            // Taken here: passed on, the press would be ignored by the picture, reach
            // mousePressEvent of the window and act twice.
            return true;
        }
        if (event->type() == QEvent::MouseMove) AutoRollWaitStart = timeGetTime();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace marlowen
