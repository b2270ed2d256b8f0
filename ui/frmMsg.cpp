#include "ui/frmMsg.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <exception>

#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/window_helpers_qt.h"
#include "platform/clock.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/window_buttons_qt.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "table/window/table_window_qt.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/message_keys.h"
#include "ui/message_layout.h"
#include "ui/reload.h"
#include "ui/shown_windows_qt.h"

namespace marlowen {
namespace {

const char* IconPicture(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Ok:
            return "icon_ok.png";
        case MessageIcon::Stop:
            return "icon_stop.png";
        case MessageIcon::Info:
            return "icon_info.png";
        case MessageIcon::Question:
            return "icon_qmark.png";
        case MessageIcon::Alert:
            return "icon_alert.png";
        case MessageIcon::None:
            break;
    }
    return nullptr;
}

QRect ToQRect(const PixelRect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

// The die strips of the table window, or loaded here when it is not there (tests).
const TableDieStrips& Strips() {
    static TableDieStrips own, from_table;
    from_table = TableRotatingDice();
    if (!from_table.mask.isNull()) return from_table;
    if (own.mask.isNull())
        own = {platform::LoadPicture("rotating_dice.png"),
               platform::LoadPicture("rotating_dice_blue.png"),
               platform::LoadPicture("rotating_dice_mask.png")};
    return own;
}

// Text measures as the window's font gives them.
int TextWidth(const QFont& f, const QString& s) {
    return QFontMetrics(f).horizontalAdvance(s);
}
int TextHeight(const QFont& f) {
    return QFontMetrics(f).height();
}

}  // namespace

std::function<int(const QString&, const QString&)> frmMsg::SystemQuestion =
    [](const QString& text, const QString& title) {
        return QMessageBox::question(nullptr, title, text, QMessageBox::Yes | QMessageBox::No) ==
                       QMessageBox::Yes
                   ? MsgResultCode::Yes
                   : MsgResultCode::No;
    };

frmMsg* frmMsg::Current() {
    return OpenWindowOf<frmMsg>();
}

frmMsg::frmMsg(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmMsg");
    setWindowTitle("Message");
    // A close from the window manager dismisses the box (closeEvent).
    platform::KeepOffMinimiseAndMaximise(this);
    setFont(platform::WindowFont("Arial", 9, true));
    lblMsg = new QLabel(this);
    lblMsg->setGeometry(64, 16, 10, 10);
    lblMsg->setTextFormat(Qt::PlainText);
    for (int k = 0; k < 2; ++k) {
        txtInput[k] = new QLineEdit(this);
        txtInput[k]->setGeometry(k == 0 ? 64 : 160, 32, 80, 24);
        txtInput[k]->setMaxLength(19);
        txtInput[k]->hide();
        txtInput[k]->installEventFilter(this);
    }
    txtLong = new QPlainTextEdit(this);
    txtLong->hide();
    txtLong->installEventFilter(this);
    static const char* const kDesign[5] = {"&OK", "&Yes", "&No", "&Cancel", "&Help"};
    for (int k = 0; k < 5; ++k) {
        cmdButton[k] = new QPushButton(kDesign[k], this);
        cmdButton[k]->setAutoDefault(false);
        cmdButton[k]->hide();
        cmdButton[k]->installEventFilter(this);
        connect(cmdButton[k], &QPushButton::clicked, this, [this, k] { cmdButton_Click(k); });
    }
    cmbUser = new QComboBox(this);
    cmbUser->setEditable(false);
    cmbUser->move(248, 32);
    cmbUser->hide();
    connect(cmbUser, &QComboBox::activated, this, [this](int index) {
        if (index >= 0) platform::SetCurrentPrinterName(cmbUser->itemText(index));
    });
    chkHide = new QCheckBox("Hide", this);
    chkHide->setGeometry(16, 143, 81, 18);
    chkHide->setFont(platform::WindowFont("Arial", 6, true));
    chkHide->hide();
    picDisplay = new QLabel(this);
    picDisplay->move(392, 16);
    picDisplay->setAttribute(
        Qt::WA_TransparentForMouseEvents);  // a click falls through to the window
    picDisplay->hide();
    picDice = new QLabel(this);
    picDice->setGeometry(16, 16, 32, 32);
    picDice->setPixmap(QPixmap::fromImage(platform::LoadPicture("still_die.png")));
    TimerMsg = new QTimer(this);
    TimerMsg->setInterval(80);
    connect(TimerMsg, &QTimer::timeout, this, &frmMsg::TimerMsg_Timer);
}

frmMsg::~frmMsg() {
    UnregisterForm();
}

void frmMsg::SetLanguageCaptions() {
    if (UiLanguage < 0 || UiLanguage > 5) return;
    for (int k = 0; k < 5; ++k)
        cmdButton[k]->setText(QString::fromUtf8(MessageCaption(UiLanguage, k)));
    chkHide->setText(QString::fromUtf8(MessageCaption(UiLanguage, kHideCaption)));
}

void frmMsg::Form_Load() {
    // Step 1. Captions in the interface language.
    SetLanguageCaptions();
    // Step 2. The window, the text and the input boxes take the basic font size.
    const QFont f = platform::WindowFont("Arial", FontSize, true);
    setFont(f);
    lblMsg->setFont(f);
    for (QWidget* w : {static_cast<QWidget*>(txtInput[0]), static_cast<QWidget*>(txtInput[1]),
                       static_cast<QWidget*>(txtLong)})
        w->setFont(f);
    // Step 3. One width for every button: the widest caption with "XX".
    button_width_ = 0;
    for (QPushButton* b : cmdButton)
        button_width_ = std::max(button_width_, TextWidth(f, b->text() + "XX"));
    for (QPushButton* b : cmdButton) {
        b->setFont(f);
        b->resize(button_width_, TextHeight(f) + 8);
    }
    // Step 4. The printer list.
    cmbUser->setFont(f);
    cmbUser->resize(TextWidth(f, "XXA long printer device nameXX"), cmbUser->sizeHint().height());
    // Step 5. Colours.
    const QColor back = platform::ColorFromRgbValue(TableColor[47]);
    const QColor text = platform::ColorFromRgbValue(FormBack2TextColor);
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(lblMsg),
                       static_cast<QWidget*>(chkHide)}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, back);
        if (w != this) pal.setColor(QPalette::WindowText, text);
        w->setPalette(pal);
        w->setBackgroundRole(QPalette::Window);  // a check box would fill with its face colour
        w->setAutoFillBackground(true);
    }
    MsgBoxLoaded = true;
    RegisterForm();
}

QString frmMsg::InputText(int k) const {
    if (k == 0 && (request_.style_flags & MsgStyle::LongInput)) return txtLong->toPlainText();
    return txtInput[k]->text();
}

void frmMsg::Layout() {
    const std::int32_t flags = request_.style_flags;
    const QFont f = font();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The text at its natural size, each line as long as it is.
    const QString text = QString::fromStdString(request_.text).replace('\r', '\n');
    lblMsg->setText(text);
    lblMsg->setAlignment((flags & MsgStyle::CenteredText) ? Qt::AlignHCenter | Qt::AlignTop
                                                          : Qt::AlignLeft | Qt::AlignTop);
    MessageMetrics m;
    m.button_width = button_width_;
    m.button_height = cmdButton[0]->height();
    m.x_width = TextWidth(f, "X");
    for (const QString& line : text.split('\n'))
        m.label_width = std::max(m.label_width, TextWidth(f, line));
    // The label spaces its lines by the font's line spacing, not its height: its own
    // measure of the unwrapped text is the height that shows the last line whole.
    lblMsg->setWordWrap(false);
    m.label_height = lblMsg->sizeHint().height();
    m.wrapped_label_height = [this](std::int32_t width) {
        lblMsg->setWordWrap(true);
        return lblMsg->heightForWidth(width);
    };
    m.list_width = cmbUser->width();
    m.list_height = cmbUser->height();
    m.twips_per_pixel_x = TwipsPerPixelX > 0 ? TwipsPerPixelX : 15;
    m.twips_per_pixel_y = TwipsPerPixelY > 0 ? TwipsPerPixelY : 15;
    // The frame the box's outer size counts, as placing it counts it (before its first
    // showing, the frame the window system gave the program's last window).
    const QMargins frame = WindowFrame(this);
    m.frame_width = (frame.left() + frame.right()) * m.twips_per_pixel_x;
    m.frame_height = (frame.top() + frame.bottom()) * m.twips_per_pixel_y;
    const MessageLayout out = ComputeMessageLayout(flags, m);

    lblMsg->setWordWrap(out.label_wraps);
    lblMsg->setGeometry(ToQRect(out.label));
    text_left_ = out.label.left;
    // The icon, drawn through its mask on the background.
    if (const char* icon = IconPicture(out.icon)) {
        QImage face(40, 40, QImage::Format_RGB32);
        face.fill(platform::ColorFromRgbValue(TableColor[47]));
        const QImage src = platform::LoadPicture(icon);
        platform::BitBltAnd(face, 0, 0, 40, 40, src, 0, 0);
        platform::BitBltXor(face, 0, 0, 40, 40, src, 40, 0);
        picDisplay->setPixmap(QPixmap::fromImage(face));
        picDisplay->setGeometry(ToQRect(out.icon_rect));
        picDisplay->show();
    } else {
        picDisplay->hide();
    }
    // The input boxes; the long form of box 1 lies over the text.
    const bool long_input = flags & MsgStyle::LongInput;
    txtLong->setVisible(long_input && out.input_shown[0]);
    txtInput[0]->setVisible(!long_input && out.input_shown[0]);
    txtInput[1]->setVisible(out.input_shown[1]);
    (long_input ? static_cast<QWidget*>(txtLong) : txtInput[0])->setGeometry(ToQRect(out.input[0]));
    txtInput[1]->setGeometry(ToQRect(out.input[1]));
    txtInput[0]->setMaxLength(out.input_max_length[0] > 0 ? out.input_max_length[0] : 32767);
    txtInput[1]->setMaxLength(out.input_max_length[1] > 0 ? out.input_max_length[1] : 32767);
    // The printer list, filled from the system with the current printer chosen.
    cmbUser->setVisible(out.list_shown);
    if (out.list_shown) {
        cmbUser->clear();
        const QStringList printers = platform::PrinterNames();
        cmbUser->addItems(printers);
        cmbUser->setCurrentIndex(printers.indexOf(platform::CurrentPrinterName()));
        cmbUser->setGeometry(ToQRect(out.list));
    }
    for (int k = 0; k < 5; ++k) {
        cmdButton[k]->setVisible(out.button_shown[k]);
        cmdButton[k]->setGeometry(ToQRect(out.buttons[k]));
    }
    chkHide->setVisible(out.hide_shown);
    chkHide->setGeometry(ToQRect(out.hide));
    window_width_twips_ = out.width_twips;
    window_height_twips_ = out.height_twips;
    resize((out.width_twips - m.frame_width) / m.twips_per_pixel_x,
           (out.height_twips - m.frame_height) / m.twips_per_pixel_y);
}

void frmMsg::ShowRequest(const platform::MessageRequest& request) {
    // Step 1. A box still open goes; ShowMessage has already answered for it.
    if (frmMsg* open = Current()) open->Unload(CloseReason::Replaced);
    QWidget* owner = static_cast<QWidget*>(request.owner);
    if (owner) owner->setFocus();
    // Step 3. A fresh window.
    auto* box = new frmMsg(owner);
    box->request_ = request;
    box->Form_Load();
    box->setWindowTitle(QString::fromStdString(request.title));
    box->txtInput[0]->setText(QString::fromStdString(request.input));
    box->txtLong->setPlainText(QString::fromStdString(request.input));
    box->txtInput[1]->setText(QString::fromStdString(request.input2));
    box->Layout();
    // Step 18. Centred on the active window, or on the table window.
    QWidget* reference = QApplication::activeWindow();
    if (!reference || reference->objectName() == "frmRYON" || reference->objectName() == "frmMove")
        reference = TableWindow();
    PlaceForm(box, 2, reference, 0, 0, box->window_width_twips_, box->window_height_twips_);
    box->setFixedSize(box->size());
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    if (request.linger_seconds > 1) {
        box->Linger.seconds = request.linger_seconds;
        box->show();
    } else if (request.mode == 0) {
        box->show();
    } else {
        // ShowMessage tells a caller whose box was replaced from one that was answered.
        QPointer<frmMsg> guard(box);
        box->setWindowModality(Qt::ApplicationModal);
        box->exec();
        if (guard && !guard->unloaded_) guard->Unload(CloseReason::Dismissed);
    }
}

int frmMsg::DefaultButtonIndex() const {
    return MessageFocusFor(request_.style_flags).default_button;
}

void frmMsg::Form_Activate() {
    // Step 1. The blue die on a strongly red background.
    const int back = TableColor[47], red = back & 0xFF, green = (back >> 8) & 0xFF;
    UseBlueDice = red >= 100 && red - green >= 100;
    if (!TimerMsg->isActive()) TimerMsg->start();
    // Steps 3 and 4. The default button takes the focus, then input box 1 may.
    const MessageFocus focus = MessageFocusFor(request_.style_flags);
    for (QPushButton* b : cmdButton) b->setDefault(false);
    if (focus.default_button >= 0) {
        cmdButton[focus.default_button]->setDefault(true);
        cmdButton[focus.default_button]->setFocus();
    }
    QWidget* box1 = (request_.style_flags & MsgStyle::LongInput)
                        ? static_cast<QWidget*>(txtLong)
                        : static_cast<QWidget*>(txtInput[0]);
    if (focus.input_takes_focus && box1->isVisibleTo(this)) box1->setFocus();
}

void frmMsg::TimerMsg_Timer() {
    // Steps 1 to 4. The rotating die in the margin left of the text.
    picDice->hide();
    const TableDieStrips& s = Strips();
    die_frame_ = QImage(47, 41, QImage::Format_RGB32);
    die_frame_.fill(platform::ColorFromRgbValue(TableColor[47]));
    platform::BitBltAnd(die_frame_, 0, 0, 47, 41, s.mask, DiceFrame * 47, 0);
    platform::BitBltXor(die_frame_, 0, 0, 47, 41, UseBlueDice ? s.blue : s.red, DiceFrame * 47, 0);
    update(0, 0, std::max(text_left_, 47), 64);
    DiceFrame = DiceFrame >= 15 ? 0 : DiceFrame + 1;
    // Step 6. Ticks, not wall time, count towards closing.
    if (Linger.Tick()) Unload(CloseReason::Dismissed);
}

void frmMsg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter p(this);
    platform::DrawFormBorder3D(p, *this);
    if (!die_frame_.isNull()) {
        const int x = static_cast<int>(std::nearbyint((text_left_ - 47) / 2.0));
        p.drawImage(x, 20, die_frame_);
    }
}

void frmMsg::cmdButton_Click(int index) {
    auto step = [](auto&& body) {
        try {
            body();
        } catch (const std::exception& e) {
            RecordError(e.what(), kErrInvalidCall, "Form Msg Command Button");
        }
    };
    const std::int32_t flags = request_.style_flags;
    // Steps 1 and 4. The answer and the input boxes back into the request block (a box
    // titled "Open browser" reads nothing back); Help shows its topic and answers as OK.
    step([&] {
        const int printer = cmbUser->isVisibleTo(this) ? cmbUser->currentIndex() + 1 : 0;
        AnswerMessageBox(MsgResultForButton(index), InputText(0).toStdString(),
                         InputText(1).toStdString(), printer);
        if (index == 4) platform::ShowHelpTopic(this, request_.help_id);
    });
    Linger.elapsed_ms = 0;
    // Step 5. The follow-up of a titled question; a refused entry keeps the box open.
    FollowUp follow = FollowUp::Done;
    step([&] { follow = RunMsgKeyFollowUp(request_.title); });
    if (follow == FollowUp::KeepOpen) {
        txtInput[0]->clear();
        txtInput[0]->setFocus();
        return;
    }
    // Step 6. The Hide box switches a class of notices off.
    step([&] {
        if (!chkHide->isVisibleTo(this) || !chkHide->isChecked()) return;
        ApplyHideBox(flags, HyperDrive);
        ReloadOpenForms();
    });
    Unload(CloseReason::Answered);
}

void frmMsg::Form_MouseDown() {
    const QString title = windowTitle();
    if (HyperDrive) {
        const QString active = QString::fromStdString(LanguageText(114));
        if (title != active) {
            MsgResult = SystemQuestion("Do you want to stop Hyper-Drive?", active);
            if (MsgResult == MsgResultCode::Yes) ToggleAutoRoll();
        }
    } else if (AutoRoll) {
        if (title != "Auto-Roll Active") {
            MsgResult = SystemQuestion("Do you want to stop Auto-Rolling?", "Auto-Roll Active");
            if (MsgResult == MsgResultCode::Yes) ToggleAutoRoll();
        }
    } else if (AutoBetRunning && title != "Auto-Bet Active") {
        const int seat = RunningScriptSeat >= 0 && RunningScriptSeat < 9 ? RunningScriptSeat : 0;
        MsgResult =
            SystemQuestion(QString::fromStdString(PlayerName[seat]) + "'s script processing.\n\n" +
                               QString::fromStdString(LanguageText(145)),
                           "Auto-Bet Active");
        if (MsgResult != MsgResultCode::Yes) return;
        AutoBetRunning = false;
        if (AutoRoll) ToggleAutoRoll();
    } else {
        return;
    }
    // Step 4. A script's own box goes once the run is questioned.
    if (title.startsWith("Auto-Bet (")) Unload(CloseReason::Answered);  // keeps the stop answer
}

void frmMsg::SnapPointerTo(QPushButton* b) {
    if (!SnapMouse) return;
    QCursor::setPos(b->mapToGlobal(QPoint(b->width() / 2, b->height() / 2)));
}

bool frmMsg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The window sees every key before its controls.
        if (key->key() == Qt::Key_F1 || key->key() == Qt::Key_F2 || key->key() == Qt::Key_Escape ||
            (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier)) {
            keyPressEvent(key);
            return true;
        }
        const bool input = watched == txtInput[0] || watched == txtInput[1];
        if (input && (request_.style_flags & MsgStyle::NumericInput) && !key->text().isEmpty() &&
            key->text().front().isPrint()) {
            auto* box = static_cast<QLineEdit*>(watched);
            std::uint16_t ch = key->text().front().unicode();
            const int caret =
                box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
            const int max_length = box->maxLength() >= 32767 ? 0 : box->maxLength();
            const auto decimals = static_cast<std::int16_t>(
                (request_.style_flags & MsgStyle::DecimalsMask) / 0x100000);
            NumericBox state;
            state.text = box->text().toStdString();
            state.caret = caret;
            state.selection_length = static_cast<std::int32_t>(box->selectedText().size());
            state.max_length = max_length;
            NumericKeyFilter(state, ch, decimals, !(request_.style_flags & MsgStyle::NoMinus));
            if (ch == 0) return true;
        }
    } else if (event->type() == QEvent::FocusIn) {
        if (watched == txtInput[0] || watched == txtInput[1]) {
            auto* box = static_cast<QLineEdit*>(watched);
            QTimer::singleShot(0, box, &QLineEdit::selectAll);
        } else if (watched == txtLong) {
            QTimer::singleShot(0, txtLong, &QPlainTextEdit::selectAll);
        }
        for (QPushButton* b : cmdButton)
            if (watched == b) SnapPointerTo(b);
    } else if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        for (QPushButton* b : cmdButton)
            if (watched == b && mouse->button() == Qt::RightButton) {
                Form_MouseDown();
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void frmMsg::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_F1:
            platform::ShowHelpTopic(this, request_.help_id);
            return;
        case Qt::Key_F2:
            if (!event->isAutoRepeat()) Form_MouseDown();
            return;
        case Qt::Key_Escape:
            // Cancel where the box asks Yes, No or Cancel, OK where OK is its only answer.
            if (const std::int32_t b = EscapeButton(request_.style_flags);
                b >= 0 && cmdButton[b]->isVisibleTo(this) && cmdButton[b]->isEnabled())
                cmdButton[b]->click();
            return;
        case Qt::Key_A:
            if (event->modifiers() == Qt::ControlModifier) {
                if (QApplication::focusWidget() == txtInput[0] ||
                    QApplication::focusWidget() == txtInput[1])
                    static_cast<QLineEdit*>(QApplication::focusWidget())->selectAll();
                else if (QApplication::focusWidget() == txtLong)
                    txtLong->selectAll();
                return;
            }
            break;
        default:
            break;
    }
    QDialog::keyPressEvent(event);
}

void frmMsg::mousePressEvent(QMouseEvent* event) {
    Form_MouseDown();
    QDialog::mousePressEvent(event);
}

void frmMsg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmMsg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
    QDialog::changeEvent(event);
}

void frmMsg::ReloadMember() {
    Form_Load();
    Layout();
    setFixedSize(size());
}

void frmMsg::Unload(CloseReason why) {
    if (unloaded_) return;
    unloaded_ = true;
    // Closed by its timer or by the window system: the answer is Cancel, or No without
    // Cancel, never whatever an earlier box left. A replaced box was answered for already.
    if (why == CloseReason::Dismissed) DismissMessageBox();
    TimerMsg->stop();
    if (why != CloseReason::Replaced) MessageBoxUnloaded();
    UnregisterForm();
    if (isModal() && result() == 0 && isVisible()) done(0);
    hide();
    deleteLater();
}

void frmMsg::closeEvent(QCloseEvent* event) {
    if (!unloaded_) Unload(CloseReason::Dismissed);
    event->accept();
}

void frmMsg::reject() {
    // Escape and the window manager's close reach here; the box closes only by its
    // buttons, its timer or the next request.
}

}  // namespace marlowen
