/*
 * Shows the installer's message box, which takes its title, text and style from the shared Msg
 * variables and leaves the answer and two typed amounts there too. ShowMessage builds a box, has
 * Layout measure the text and arrange the controls, and then shows it, waiting for the user in
 * mode 1. The constructor makes all buttons and text boxes hidden, and Layout reveals those the
 * style asks for. Callers set the variables before ShowMessage and, in mode 1, read MsgResult
 * afterwards, because the box deletes itself on closing.
 */
#include "installer/frmMsg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <cmath>

#include "installer/setup_state.h"
#include "installer/setup_windows_qt.h"
#include "installer/window_helpers.h"
#include "platform/qt/window_buttons_qt.h"

namespace marlowen::setup {
namespace {

// Rounds to the nearest pixel, halves away from zero: 12.5 becomes 13.
int Px(double v) {
    return static_cast<int>(std::lround(v));
}

// The position in this list is the button's index everywhere: ButtonAnswer translates it, and the
// Esc handling counts on 2 being No and 3 Cancel.
const char* const kCaptions[5] = {"&OK", "&Yes", "&No", "&Cancel", "&Help"};
const char* const kIcons[3] = {"icon_ok.png", "icon_stop.png", "icon_qmark.png"};

}  // namespace

frmMsg::frmMsg() {
    setObjectName("frmMsg");
    setWindowTitle("Message");
    // A fixed frame with a title and no close box: a button answers the box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // A close from the window manager closes the box unanswered (closeEvent).
    platform::KeepOffMinimiseAndMaximise(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QPixmap::fromImage(SetupPicture("marlowen.png")));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(SetupFont(9));
    const int tx = TwipsPerPixelX, ty = TwipsPerPixelY;
    lblMsg = new QLabel("Message goes here.", this);
    lblMsg->setObjectName("lblMsg");
    lblMsg->setGeometry(960 / tx, 240 / ty, 4695 / tx, 225 / ty);
    for (int n = 0; n < 5; ++n) {
        cmdButton[n] = new QPushButton(kCaptions[n], this);
        cmdButton[n]->setObjectName(QString("cmdButton%1").arg(n));
        cmdButton[n]->setGeometry((960 + 960 * n) / tx, 840 / ty, 855 / tx, 375 / ty);
        // With auto-default off, moving the focus to another button does not change the default
        // that TakeDefault has chosen.
        cmdButton[n]->setAutoDefault(false);
        cmdButton[n]->hide();
        // n is captured by value, so each button reports its own index after the loop has ended.
        connect(cmdButton[n], &QPushButton::clicked, this, [this, n] { cmdButton_Click(n); });
    }
    for (int n = 0; n < 2; ++n) {
        txtInput[n] = new QLineEdit(this);
        txtInput[n]->setObjectName(QString("txtInput%1").arg(n));
        txtInput[n]->setGeometry((960 + 1560 * n) / tx, 480 / ty, 1215 / tx, 360 / ty);
        txtInput[n]->setMaxLength(19);
        txtInput[n]->hide();
    }
    picDisplay = new QLabel(this);
    picDisplay->setObjectName("picDisplay");
    picDisplay->setGeometry(5880 / tx, 360 / ty, 480 / tx, 480 / ty);
    picDisplay->hide();
    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->setPixmap(QPixmap::fromImage(SetupPicture("die_face.png")));
    Picture1->setGeometry(240 / tx, 360 / ty, 32, 32);
}

void frmMsg::Layout() {
    setWindowTitle(QString::fromStdString(MsgTitle));
    const QString text = ShownText(MsgText);
    const QFontMetricsF fm(lblMsg->font());
    MessageText measured;
    // The width wanted is that of the longest line before any wrapping; rounding it up afterwards
    // keeps a fraction of a pixel from cutting the last letter.
    for (const QString& line : text.split('\n'))
        measured.width = std::max(measured.width, fm.horizontalAdvance(line));
    measured.width = std::ceil(measured.width);
    measured.height = fm.lineSpacing() * static_cast<double>(text.count('\n') + 1);
    // Gives the layout the text's height at a width of its choice. It refers to fm and text of
    // this call, so it must not be kept beyond Layout.
    measured.wrapped_height = [&fm, &text](double width) {
        return fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, text).height();
    };
    const MessageLayout m =
        LayoutMessage(MsgStyleFlags, measured, TwipsPerPixelX, TwipsPerPixelY, 0, 0);
    lblMsg->setWordWrap(m.wrap);
    lblMsg->setText(text);
    lblMsg->setGeometry(Px(m.label_left), Px(m.label_top),
                        static_cast<int>(std::ceil(m.label_width)),
                        static_cast<int>(std::ceil(m.label_height)));
    if (m.icon >= 0) {
        picDisplay->setPixmap(QPixmap::fromImage(SetupPicture(kIcons[m.icon])));
        picDisplay->setGeometry(Px(m.icon_left), Px(m.icon_top), Px(m.icon_width),
                                Px(m.icon_height));
        picDisplay->show();
    } else {
        picDisplay->hide();
    }
    for (int n = 0; n < 5; ++n) {
        // A button that is not shown keeps its old x, as only shown ones take a left position from
        // the layout.
        cmdButton[n]->setVisible(m.button_shown[n]);
        cmdButton[n]->move(Px(m.button_shown[n] ? m.button_left[n] : cmdButton[n]->x()),
                           Px(m.button_top[n]));
    }
    for (int n = 0; n < 2; ++n) {
        txtInput[n]->setVisible(n < m.input_boxes);
        if (n < m.input_boxes) txtInput[n]->move(Px(m.input_left[n]), Px(m.input_top));
    }
    // The box's width and height come in twips, unlike the positions above, which are used as
    // pixels; 4500 at 15 twips a pixel makes 300.
    setFixedSize(Px(m.width / TwipsPerPixelX), Px(m.height / TwipsPerPixelY));
    PlaceWindow(*this, 1);
    // Lifts a waiting pointer the caller may have set, and does nothing when there is none.
    QApplication::restoreOverrideCursor();
}

// The default button takes the focus, and the pointer, when the box shows and each time
// it becomes active again; a repaint leaves the focus where the user put it.
void frmMsg::TakeDefault() {
    // The buttons' visibility counts only once the box itself is visible, so this has to run from
    // the show or activation event and not from Layout.
    const auto index = DefaultButton(MsgStyleFlags, cmdButton[0]->isVisible());
    if (index && cmdButton[*index]->isVisible()) {
        QPushButton* b = cmdButton[*index];
        b->setDefault(true);
        b->setFocus();
        if (SnapMouse != 0) QCursor::setPos(b->mapToGlobal(b->rect().center()));
    }
    // Coming last, the text box wins the focus while the button stays the default for Enter. The
    // selected text is replaced by the first key typed.
    if (txtInput[0]->isVisible()) {
        txtInput[0]->setFocus();
        txtInput[0]->selectAll();
    }
}

void frmMsg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    TakeDefault();
}

void frmMsg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) TakeDefault();
}

void frmMsg::ReadAmounts() {
    MsgInputAmount = CurrencyConversion(txtInput[0]->text().toStdString());
    MsgInputAmount2 = CurrencyConversion(txtInput[1]->text().toStdString());
}

void frmMsg::cmdButton_Click(int index) {
    // The answer is stored before close, which starts the box's end.
    MsgResult = ButtonAnswer(index);
    ReadAmounts();
    close();
}

void frmMsg::closeEvent(QCloseEvent* event) {
    // A close without a button still stores the amounts but leaves MsgResult alone, so a caller
    // that must notice this sets it to 0 beforehand, as CopyGameFiles does.
    ReadAmounts();
    QDialog::closeEvent(event);
    done(0);
}

void frmMsg::keyPressEvent(QKeyEvent* event) {
    // Esc answers as the box's way out: Cancel, else No, else a lone OK.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        for (int n : {3, 2})
            if (cmdButton[n]->isVisible()) return cmdButton_Click(n);
        if (cmdButton[0]->isVisible() && !cmdButton[1]->isVisible()) return cmdButton_Click(0);
        // With no clear way out, Esc is swallowed here, since QDialog would close the box on it.
        return;
    }
    QDialog::keyPressEvent(event);
}

void ShowMessage(int mode) {
    auto* box = new frmMsg;
    box->Layout();
    if (mode == 1) {
        RunModal(*box);
    } else {
        // In the other modes the call returns at once, before the user can have answered.
        box->show();
    }
}

}  // namespace marlowen::setup
