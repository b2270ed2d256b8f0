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
#include "dice/state.h"
#include "game/errors.h"
#include "game/helpers.h"
#include "game/state.h"
#include "game/window_helpers_qt.h"
#include "platform/clock.h"
#include "platform/qt/qt_platform.h"
#include "table/window/frmCrapTable.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/message_keys.h"
#include "ui/reload.h"

namespace marlowen {
namespace {

QPointer<frmMsg> current;

// The captions of OK, Yes, No, Cancel, Help and Hide in each interface language.
const char* const kCaptions[6][6] = {
    {"&OK", "&Yes", "&No", "&Cancel", "&Help", "Hide"},
    {"&OK", "&Sí", "&No", "&Cancelar", "&Ayuda", "Ocultar"},
    {"&OK", "&Ja", "&Nein", "&Abbrechen", "&Hilfe", "Ausblenden"},
    {"&OK", "&Oui", "&Pas", "&Annuler", "&Aide", "Cacher"},
    {"&Tamam", "&Evet", "&No", "&Iptal", "&Yardim", "Gizle"},
    {"&OK", "&Sì", "&No", "&Annulla", "&Aiuto", "Nascondi"},
};

const char* IconPicture(std::int32_t flags) {
    if ((flags & 0x300) == 0x300) return "icon_info.png";
    if (flags & MsgStyle::IconOk) return "icon_ok.png";
    if (flags & MsgStyle::IconStop) return "icon_stop.png";
    if (flags & MsgStyle::IconQuestion) return "icon_qmark.png";
    if (flags & MsgStyle::IconAlert) return "icon_alert.png";
    return nullptr;
}

// The die strips of the table window, or loaded here when it is not there (tests).
struct DieStrips {
    QImage red, blue, mask;
};
const DieStrips& Strips() {
    static DieStrips own;
    if (frmCrapTable* t = frmCrapTable::Instance(); t && !t->picRotatingDiceMask.isNull()) {
        static DieStrips from_table;
        from_table = {t->picRotatingDice, t->picRotatingDiceBlue, t->picRotatingDiceMask};
        return from_table;
    }
    if (own.mask.isNull())
        own = {platform::LoadPicture("rotating_dice.png"), platform::LoadPicture("rotating_dice_blue.png"),
               platform::LoadPicture("rotating_dice_mask.png")};
    return own;
}

// Text measures as the window's font gives them.
int TextWidth(const QFont& f, const QString& s) { return QFontMetrics(f).horizontalAdvance(s); }
int TextHeight(const QFont& f) { return QFontMetrics(f).height(); }

}  // namespace

std::function<int(const QString&, const QString&)> frmMsg::SystemQuestion =
    [](const QString& text, const QString& title) {
        return QMessageBox::question(nullptr, title, text, QMessageBox::Yes | QMessageBox::No) ==
                       QMessageBox::Yes
                   ? MsgResultCode::Yes
                   : MsgResultCode::No;
    };

frmMsg* frmMsg::Current() { return current; }

frmMsg::frmMsg(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmMsg");
    setWindowTitle("Message");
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
    picDisplay->setEnabled(false);
    picDisplay->hide();
    picDice = new QLabel(this);
    picDice->setGeometry(16, 16, 32, 32);
    picDice->setPixmap(QPixmap::fromImage(platform::LoadPicture("still_die.png")));
    TimerMsg = new QTimer(this);
    TimerMsg->setInterval(80);
    connect(TimerMsg, &QTimer::timeout, this, &frmMsg::TimerMsg_Timer);
}

frmMsg::~frmMsg() {
    if (!unloaded_) {
        MsgBoxLoaded = false;
        if (current == this) current = nullptr;
    }
}

void frmMsg::SetLanguageCaptions() {
    if (UiLanguage < 0 || UiLanguage > 5) return;
    for (int k = 0; k < 5; ++k) cmdButton[k]->setText(QString::fromUtf8(kCaptions[UiLanguage][k]));
    chkHide->setText(QString::fromUtf8(kCaptions[UiLanguage][5]));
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
    for (QPushButton* b : cmdButton) button_width_ = std::max(button_width_, TextWidth(f, b->text() + "XX"));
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
        w->setAutoFillBackground(true);
    }
    // Step 6.
    MsgBoxLoaded = true;
    RegisterForm();
}

QString frmMsg::InputText(int k) const {
    if (k == 0 && (request_.style_flags & MsgStyle::LongInput)) return txtLong->toPlainText();
    return txtInput[k]->text();
}

void frmMsg::Layout() {
    const std::int32_t flags = request_.style_flags;
    const int tpx = TwipsPerPixelX > 0 ? TwipsPerPixelX : 15;
    const int tpy = TwipsPerPixelY > 0 ? TwipsPerPixelY : 15;
    const QFont f = font();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Step 4. The frame above and round the inner area; none before the window is shown.
    const int frame_height = isVisible() ? (frameGeometry().height() - height()) * tpy : 0;
    // Step 5. The buttons the style names.
    int n = 0;
    for (int k = 0; k < 5; ++k) {
        const bool shown = flags & (1 << k);
        cmdButton[k]->setVisible(shown);
        n += shown;
    }
    // Step 6. The text at its natural width, each line as long as it is.
    lblMsg->setWordWrap(false);
    lblMsg->setAlignment((flags & MsgStyle::CenteredText) ? Qt::AlignHCenter | Qt::AlignTop
                                                           : Qt::AlignLeft | Qt::AlignTop);
    const QString text = QString::fromStdString(request_.text).replace('\r', '\n');
    lblMsg->setText(text);
    int natural = 0;
    for (const QString& line : text.split('\n')) natural = std::max(natural, TextWidth(f, line));
    // Step 7. The text area is wide enough for the buttons, the input box and the list.
    int area = natural;
    area = std::max(area, (button_width_ + 7) * n);
    area = std::max(area, 1200 / tpx);
    if (flags & MsgStyle::PrinterCombo) area = std::max(area, cmbUser->width());
    // Step 8. Wider than 35 "X" widths wraps.
    const int wrap = 35 * TextWidth(f, "X");
    bool wrapped = false;
    if (wrap < area) {
        area = wrap;
        wrapped = true;
    }
    lblMsg->setWordWrap(wrapped);
    const int lines = text.count('\n') + 1;
    const int label_height = wrapped ? lblMsg->heightForWidth(area) : lines * TextHeight(f);
    lblMsg->setGeometry(64, 16, area, label_height);
    // Step 9.
    double w_twips = area * double(tpx) + 1300;
    // Step 10. The icon, drawn through its mask on the background.
    if (const char* icon = IconPicture(flags)) {
        QImage face(40, 40, QImage::Format_RGB32);
        face.fill(platform::ColorFromRgbValue(TableColor[47]));
        const QImage src = platform::LoadPicture(icon);
        platform::BitBltAnd(face, 0, 0, 40, 40, src, 0, 0);
        platform::BitBltXor(face, 0, 0, 40, 40, src, 40, 0);
        picDisplay->resize(40, 40);
        picDisplay->setPixmap(QPixmap::fromImage(face));
        picDisplay->show();
        w_twips += (40 + 15) * double(tpx);
    } else {
        picDisplay->hide();
    }
    // Step 11. The input boxes' sizes.
    txtInput[0]->hide();
    txtInput[1]->hide();
    txtLong->hide();
    QWidget* box1 = txtInput[0];
    int box1_width = 100, box1_height = 24;
    if (flags & MsgStyle::LongInput) {
        box1 = txtLong;
        box1_width = wrap;
        box1_height = 100;
        w_twips = box1_width * double(tpx) + 1300;
    } else if (flags & MsgStyle::WideInput) {
        box1_width = 200;
        txtInput[0]->setMaxLength(100);
    } else {
        txtInput[0]->setMaxLength(19);
    }
    box1->resize(box1_width, box1_height);
    // Step 12. The input row below the text.
    int input_height = 0;
    const int row_top = lblMsg->y() + lblMsg->height() + 10;
    if (flags & MsgStyle::LongInput) {
        box1->move(lblMsg->pos());
        box1->show();
        input_height = box1_height;
    } else if ((flags & 0xC0) == 0xC0) {
        w_twips = std::max(w_twips, (box1_width * 2 + 4) * double(tpx));
        txtInput[0]->move(static_cast<int>(w_twips / (tpx * 3) - box1_width / 2.0), row_top);
        txtInput[1]->move(static_cast<int>(2 * w_twips / (tpx * 3) - box1_width / 2.0), row_top);
        txtInput[0]->show();
        txtInput[1]->show();
        input_height = box1_height;
    } else if (flags & MsgStyle::InputBox) {
        w_twips = std::max(w_twips, box1_width * double(tpx));
        txtInput[0]->move(static_cast<int>(w_twips / (tpx * 2) - box1_width / 2.0), row_top);
        txtInput[0]->show();
        input_height = box1_height;
    }
    const int client_width = static_cast<int>(std::lround(w_twips / tpx));
    // Step 13.
    picDisplay->move(client_width - picDisplay->width() - 15, 16);
    // Step 14. The printer list above the text.
    cmbUser->hide();
    if (flags & MsgStyle::PrinterCombo) {
        cmbUser->clear();
        const QStringList printers = platform::PrinterNames();
        cmbUser->addItems(printers);
        cmbUser->setCurrentIndex(printers.indexOf(platform::CurrentPrinterName()));
        cmbUser->move(static_cast<int>(w_twips / (tpx * 2) - cmbUser->width() / 2.0), 20);
        cmbUser->show();
        lblMsg->move(lblMsg->x(), cmbUser->y() + cmbUser->height() + 20);
    }
    text_left_ = lblMsg->x();
    // Step 15. The buttons in a centred row.
    int row_left = static_cast<int>(w_twips) / (tpx * 2) - ((button_width_ + 7) * n) / 2;
    const int button_top = lblMsg->y() + lblMsg->height() + input_height + 25;
    for (QPushButton* b : cmdButton) {
        b->move(b->x(), button_top);
        if (b->isVisibleTo(this)) {
            b->move(row_left + 4, button_top);
            row_left += button_width_ + 7;
        }
    }
    // Step 16. The Hide box level with the bottom of the buttons.
    chkHide->setVisible(flags & 0xF0000);
    chkHide->move(16, button_top + cmdButton[0]->height() - 14);
    // Step 17. The height.
    const int bottom = n == 0 ? lblMsg->y() + lblMsg->height() + input_height + 15
                              : button_top + cmdButton[0]->height() + 15;
    window_width_twips_ = static_cast<int>(w_twips);
    window_height_twips_ = bottom * tpy + frame_height;
    resize(client_width, bottom);
}

void frmMsg::ShowRequest(const platform::MessageRequest& request) {
    // Step 1. A box still open closes first, without an answer of its own.
    if (current) current->Unload(false);
    // Step 2.
    QWidget* owner = static_cast<QWidget*>(request.owner);
    if (owner) owner->setFocus();
    // Step 3. A fresh window.
    auto* box = new frmMsg(owner);
    current = box;
    box->request_ = request;
    box->Form_Load();
    box->setWindowTitle(QString::fromStdString(request.title));
    box->txtInput[0]->setText(QString::fromStdString(request.input));
    box->txtLong->setPlainText(QString::fromStdString(request.input));
    box->txtInput[1]->setText(QString::fromStdString(request.input2));
    // Steps 4 to 17.
    box->Layout();
    // Step 18. Centred on the active window, or on the table window.
    QWidget* reference = QApplication::activeWindow();
    if (!reference || reference->objectName() == "frmRYON" || reference->objectName() == "frmMove")
        reference = frmCrapTable::Instance();
    PlaceForm(box, 2, reference, 0, 0, box->window_width_twips_, box->window_height_twips_);
    box->setFixedSize(box->size());
    // Step 19.
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    // Step 20.
    if (request.mode > 1) {
        box->LingerSeconds = request.mode;
        box->show();
    } else if (request.mode == 0) {
        box->show();
    } else {
        QPointer<frmMsg> guard(box);
        box->setWindowModality(Qt::ApplicationModal);
        box->exec();
        if (guard && !guard->unloaded_) guard->Unload(false);
    }
}

int frmMsg::DefaultButtonIndex() const {
    switch (request_.style_flags & MsgStyle::DefaultButtonMask) {
    case 0x1000: return 1;
    case 0x2000: return 2;
    case 0x3000: return 3;
    case 0x4000: return 4;
    case 0: return (request_.style_flags & MsgStyle::ButtonOk) ? 0 : -1;
    default: return -1;
    }
}

void frmMsg::Form_Activate() {
    // Step 1. The blue die on a strongly red background.
    const int back = TableColor[47], red = back & 0xFF, green = (back >> 8) & 0xFF;
    UseBlueDice = red >= 100 && red - green >= 100;
    // Step 2.
    if (!TimerMsg->isActive()) TimerMsg->start();
    // Step 3. The default button takes the focus; without one, input box 1 may.
    const int mask = request_.style_flags & MsgStyle::DefaultButtonMask;
    const int k = DefaultButtonIndex();
    for (QPushButton* b : cmdButton) b->setDefault(false);
    if (k >= 0) {
        cmdButton[k]->setDefault(true);
        cmdButton[k]->setFocus();
    } else if (mask == 0) {
        return;  // no OK button and no default named: nothing takes the focus
    }
    // Step 4.
    QWidget* box1 = (request_.style_flags & MsgStyle::LongInput) ? static_cast<QWidget*>(txtLong)
                                                                  : static_cast<QWidget*>(txtInput[0]);
    if (box1->isVisibleTo(this)) box1->setFocus();
}

void frmMsg::TimerMsg_Timer() {
    // Steps 1 to 4. The rotating die in the margin left of the text.
    picDice->hide();
    const DieStrips& s = Strips();
    die_frame_ = QImage(47, 41, QImage::Format_RGB32);
    die_frame_.fill(platform::ColorFromRgbValue(TableColor[47]));
    platform::BitBltAnd(die_frame_, 0, 0, 47, 41, s.mask, DiceFrame * 47, 0);
    platform::BitBltXor(die_frame_, 0, 0, 47, 41, UseBlueDice ? s.blue : s.red, DiceFrame * 47, 0);
    update(0, 0, std::max(text_left_, 47), 64);
    // Step 5.
    DiceFrame = DiceFrame >= 15 ? 0 : DiceFrame + 1;
    // Step 6. Ticks, not wall time, count towards closing.
    if (LingerSeconds > 0) {
        LingerElapsed += TimerMsg->interval();
        if (LingerElapsed / 1000 >= LingerSeconds) Unload(false);
    }
}

void frmMsg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    platform::DrawFormBorder3D(this);
    if (!die_frame_.isNull()) {
        QPainter p(this);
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
    // Step 1. The answer.
    step([&] {
        static const std::int32_t kResults[5] = {1, 6, 7, 2, 1};
        MsgResult = kResults[index];
        if (index == 4) platform::ShowHelpTopic(this, request_.help_id);
    });
    // Step 2.
    LingerElapsed = 0;
    const std::string title = request_.title;
    if (title == "Open browser") {
        // Step 3. The link stays in MsgInput; only a web link goes to the desktop.
        step([&] { RunMsgKeyFollowUp(title); });
    } else {
        // Step 4. The input boxes back into the request block.
        step([&] {
            MsgInput = InputText(0).trimmed().toStdString();
            MsgInput2 = InputText(1).trimmed().toStdString();
            PendingAmount = CurrencyConversion(InputText(0).toStdString());
            MsgInputAmount2 = CurrencyConversion(InputText(1).toStdString());
            if (cmbUser->isVisibleTo(this))
                PendingAmount = Money::Units(cmbUser->currentIndex() + 1);
        });
        // Step 5. The follow-up of a titled question; a refused entry keeps the box open.
        FollowUp follow = FollowUp::Done;
        step([&] { follow = RunMsgKeyFollowUp(title); });
        if (follow == FollowUp::KeepOpen) {
            txtInput[0]->clear();
            txtInput[0]->setFocus();
            return;
        }
    }
    // Step 6. The Hide box switches a class of notices off.
    step([&] {
        if (!chkHide->isVisibleTo(this) || !chkHide->isChecked()) return;
        if (flags & MsgStyle::HideActionsNotAllowed) NotifyFlags &= ~1;
        if (flags & MsgStyle::HideBettingLimits) NotifyFlags &= ~2;
        if (flags & MsgStyle::HideCharges) NotifyFlags &= ~4;
        if (flags & MsgStyle::HideAutoBetMessages) NotifyFlags &= HyperDrive ? ~16 : ~(8 | 16);
        ReloadOpenForms();
    });
    // Step 7.
    Unload(true);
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
        MsgResult = SystemQuestion(QString::fromStdString(PlayerName[seat]) + "'s script processing.\n\n" +
                                       QString::fromStdString(LanguageText(145)),
                                   "Auto-Bet Active");
        if (MsgResult != MsgResultCode::Yes) return;
        AutoBetRunning = false;
        if (AutoRoll) ToggleAutoRoll();
    } else {
        return;
    }
    // Step 4. A script's own box goes once the run is questioned.
    if (title.startsWith("Auto-Bet (")) Unload(true);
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
            const int caret = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
            const int max_length = box->maxLength() >= 32767 ? 0 : box->maxLength();
            const auto decimals = static_cast<std::int16_t>((request_.style_flags & MsgStyle::DecimalsMask) / 0x100000);
            NumericKeyFilter(box->text().toStdString(), caret, box->selectedText().size(), max_length, ch,
                             decimals, !(request_.style_flags & MsgStyle::NoMinus));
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
        return;  // bound to no button
    case Qt::Key_A:
        if (event->modifiers() == Qt::ControlModifier) {
            if (QApplication::focusWidget() == txtInput[0] || QApplication::focusWidget() == txtInput[1])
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

void frmMsg::Unload(bool keep_answer) {
    if (unloaded_) return;
    unloaded_ = true;
    if (!keep_answer) {
        // Replaced, or closed by its timer: the answer is Cancel, or No without Cancel,
        // never whatever the previous box left.
        const std::int32_t f = request_.style_flags;
        MsgResult = (f & MsgStyle::ButtonCancel) || !(f & MsgStyle::ButtonNo) ? MsgResultCode::Cancel
                                                                              : MsgResultCode::No;
    }
    TimerMsg->stop();
    PaceTimer = Timer() - 0.6;
    MsgBoxLoaded = false;
    if (current == this) current = nullptr;
    UnregisterForm();
    if (isModal() && result() == 0 && isVisible()) done(0);
    hide();
    deleteLater();
}

void frmMsg::closeEvent(QCloseEvent* event) {
    if (!unloaded_) Unload(false);
    event->accept();
}

void frmMsg::reject() {
    // Escape and the window manager's close reach here; the box closes only by its
    // buttons, its timer or the next request.
}

}  // namespace marlowen
