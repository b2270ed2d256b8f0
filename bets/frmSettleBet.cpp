/*
 * Shows the modal window that announces a settled bet and asks what to do with it. The window is
 * kept between bets: construction fixes fonts, widths and left edges, while Ask fills in one bet's
 * model, has the tops and height worked out for its rows, and blocks in exec(). Showing the window
 * runs Form_Activate, which applies the contrast colours and picks the default button; a button
 * click then copies the boxes, operator and units into answer_ and ends exec(), and Ask returns
 * that copy. Between these steps state travels in the operator and unit tags and in the "Tag" and
 * "OnlyTakeBack" properties of the controls, so these must be set before the layout and the show
 * that read them.
 */
#include "bets/frmSettleBet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <cmath>

#include "autoplay/handling.h"
#include "base/helpers.h"
#include "base/numbers.h"
#include "bets/settle_window.h"
#include "bets/state.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/window_helpers_qt.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/window_buttons_qt.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "table/window/table_window_qt.h"
#include "ui/dialog_drawing_qt.h"
#include "ui/language.h"
#include "ui/shown_windows_qt.h"

namespace marlowen {
namespace {

constexpr int kGap = kSettleGap;
// The designed left edges of the pane and of buttons 5 and 6 (288 and 240 twips).
constexpr int kPaneLeft = 19;
constexpr int kBoxRowLeft = 16;

// Sizes are turned into pixels at a fixed 96 per inch, so the layout does not follow the screen's
// own DPI: 12 points give 16 pixels. The floor of 1 is there because Qt refuses a pixel size of 0
// or less.
QFont Arial(double points, bool bold) {
    QFont f("Arial");
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    f.setBold(bold);
    return f;
}

// Both roles are set so that one helper serves labels, which draw with WindowText, and edit boxes,
// which draw with Text.
void SetTextColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// A child widget does not paint its Window colour by itself; without autoFillBackground the new
// palette would not show.
void SetBackColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The first size from `start` down to 4 in half points at which `fits` holds; bold
// above 7. The last size tried stays when none fits.
QFont FitArial(double start, bool bold_allowed, const std::function<bool(const QFont&)>& fits) {
    QFont f;
    // From 8 the tries are 8 bold, 7.5 bold, 7 plain, 6.5 plain and so on to 4. A start below 4
    // tries nothing and gives the default font.
    for (double size = start; size >= 4; size -= 0.5) {
        f = Arial(size, bold_allowed && size > 7);
        if (fits(f)) break;
    }
    return f;
}

const QColor kBlue(0, 0, 255);

QColor RowColor(std::int32_t code) {
    switch (code) {
        case 1:
            return QColor(192, 0, 0);
        case 2:
            return QColor(0, 0, 0);
        default:
            return kBlue;
    }
}

}  // namespace

frmSettleBet::frmSettleBet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("frmSettleBet");
    setModal(true);
    // A close from the window manager leaves the bet as it stands (Same Bet), or takes it
    // down where that is the only answer.
    platform::KeepOffMinimiseAndMaximise(
        this, [this] { return cmdHandle[1]->isEnabled() ? cmdHandle[1] : cmdHandle[0]; });
    lblTitle = new QLabel("WINNER", this);
    lblTitle->setAlignment(Qt::AlignCenter);
    lblTitle->setAttribute(Qt::WA_TranslucentBackground);
    picSettleBet = new QWidget(this);
    picSettleBet->setObjectName("picSettleBet");
    for (int i = 0; i < 5; ++i) {
        lblBet[i] = new QLabel(picSettleBet);
        lblBet[i]->setAlignment(Qt::AlignCenter);
        lblBet[i]->setWordWrap(true);
        lblAmount[i] = new QLabel(picSettleBet);
        lblAmount[i]->setAlignment(Qt::AlignCenter);
        lblAmount[i]->setWordWrap(true);
        // The labels have no click handling of their own; the filter lets eventFilter see presses
        // on them.
        lblBet[i]->installEventFilter(this);
        lblAmount[i]->installEventFilter(this);
        if (i >= 2) {
            lblBet[i]->hide();
            lblAmount[i]->hide();
        }
    }
    // A "1" in Tag marks a row at which the pane may end; LayoutSettleBetDialog looks for the
    // lowest such row.
    lblBet[1]->setProperty("Tag", "1");
    for (int i = 0; i < 7; ++i) {
        cmdHandle[i] = new QPushButton(this);
        cmdHandle[i]->setObjectName(QString("cmdHandle%1").arg(i));
        // Buttons in a QDialog are auto-default unless told otherwise, and the focused one would
        // then take Enter over from the default that Form_Activate sets.
        cmdHandle[i]->setAutoDefault(false);
        cmdHandle[i]->installEventFilter(this);
        connect(cmdHandle[i], &QPushButton::clicked, this, [this, i] { cmdHandle_Click(i); });
    }
    cmdMathOperator = new QPushButton("+", this);
    cmdMathOperator->setAutoDefault(false);
    cmdMathOperator->installEventFilter(this);
    connect(cmdMathOperator, &QPushButton::clicked, this, [this] { cmdMathOperator_Click(); });
    // The boxes and unit buttons are indexed 5 and 6 to match the cmdHandle button of the same
    // row; this loop creates no others.
    for (int i = 5; i <= 6; ++i) {
        txtModifyAmount[i] = new QLineEdit(this);
        txtModifyAmount[i]->setObjectName(QString("txtModifyAmount%1").arg(i));
        txtModifyAmount[i]->installEventFilter(this);
        connect(txtModifyAmount[i], &QLineEdit::textChanged, this,
                [this, i] { txtModifyAmount_Change(i); });
        cmdUnits[i] = new QPushButton("$", this);
        cmdUnits[i]->setObjectName(QString("cmdUnits%1").arg(i));
        cmdUnits[i]->setAutoDefault(false);
        cmdUnits[i]->installEventFilter(this);
        connect(cmdUnits[i], &QPushButton::clicked, this, [this, i] { cmdUnits_Click(i); });
    }
    // Form_Load touches every control, so it has to come after all of them are created.
    Form_Load();
    RegisterForm();
}

frmSettleBet::~frmSettleBet() {
    UnregisterForm();
}

// A new window gets the table window as its parent, which owns it from then on; callers must not
// delete it.
frmSettleBet* frmSettleBet::Instance() {
    if (frmSettleBet* w = Existing()) return w;
    return new frmSettleBet(TableWindow());
}

frmSettleBet* frmSettleBet::Existing() {
    return OpenWindowOf<frmSettleBet>();
}

// Runs at load and again in each Ask, so a kept window follows a change of language. With a
// language outside 0..5 the title is still set, but buttons 5 and 6 keep the captions they had.
void frmSettleBet::SetLanguageCaptions() {
    setWindowTitle(QString::fromStdString(SettleWindowTitle(UiLanguage)));
    if (UiLanguage < 0 || UiLanguage > 5) return;
    for (int i = 5; i <= 6; ++i)
        cmdHandle[i]->setText(QString::fromStdString(SettleBoxRowCaption(UiLanguage, i)));
}

// Settles what does not depend on the bet. The order matters: heights come from the fonts, button
// widths from the button height, the pane and its columns from the button widths, and the placing
// on screen from the final width. Most tops are provisional until LayoutSettleBetDialog.
void frmSettleBet::Form_Load() {
    const int g = kGap;
    SetLanguageCaptions();
    // 2. Fonts and colours.
    const QFont window_font = Arial(FontSize, true);
    setFont(window_font);
    const QFont control_font = Arial(FontSize, false);
    for (QPushButton* b : cmdHandle) b->setFont(control_font);
    cmdMathOperator->setFont(Arial(FontSize, true));
    for (int i = 5; i <= 6; ++i) {
        txtModifyAmount[i]->setFont(control_font);
        cmdUnits[i]->setFont(control_font);
    }
    lblTitle->setFont(Arial(FontSize + 4, true));
    const QFont pane_font = Arial(FontSize + 2, false);
    picSettleBet->setFont(pane_font);
    for (int i = 0; i < 5; ++i) {
        lblBet[i]->setFont(Arial(FontSize + 2, true));
        lblAmount[i]->setFont(pane_font);
    }
    SetBackColor(this, platform::ColorFromRgbValue(TableColor[46]));
    const QColor pane_color = platform::ColorFromRgbValue(TableColor[47]);
    SetBackColor(picSettleBet, pane_color);
    SetTextColor(lblTitle, platform::ColorFromRgbValue(FormBack1TextColor));
    for (int i = 0; i < 5; ++i) {
        SetTextColor(lblBet[i], kBlue);
        SetTextColor(lblAmount[i], kBlue);
    }
    lblTitle->adjustSize();
    lblTitle->move(lblTitle->x(), g / 2);
    const int pane_top = lblTitle->height() + lblTitle->y() + g / 2;
    // 4. Heights.
    const QFontMetrics wm(window_font), pm(pane_font);
    // The height is that of the pane's full-size font and is fixed, so a row whose text is later
    // shrunk still takes the same space.
    for (int i = 0; i < 5; ++i) {
        lblBet[i]->setFixedHeight(pm.height());
        lblAmount[i]->setFixedHeight(pm.height());
    }
    const int button_height = static_cast<int>(std::lround(1.5 * wm.height()));
    for (QPushButton* b : cmdHandle) b->setFixedHeight(button_height);
    // 5. Widths.
    int w[7];
    // Widths are measured from this sample and not from the real captions, so they stay the same
    // in every language.
    w[0] = wm.horizontalAdvance("XXXTake Bet and WinningsXXX");
    // Buttons 0 to 4 widen by two gaps each, so w[4] is w[0] + 8g and the box rows' span is w[0] +
    // 10g.
    for (int i = 1; i <= 4; ++i) w[i] = w[i - 1] + 2 * g;
    const int span = w[4] + 2 * g;
    // The span is shared in thirds, with the rounding remainder going to the box: a span of 302
    // gives 100 to button 6, 100 to the units and 102 to the box.
    w[6] = span / 3;
    const int units_width = w[6];
    const int box_width = span - w[6] - units_width;
    const int op_width = button_height;
    // Button 5 gives up the operator's width, so that the two together are as wide as button 6 and
    // the boxes of both rows line up.
    w[5] = w[6] - op_width;
    for (int i = 0; i < 7; ++i) cmdHandle[i]->setFixedWidth(w[i]);
    cmdMathOperator->setFixedSize(op_width, button_height);
    for (int i = 5; i <= 6; ++i) {
        cmdUnits[i]->setFixedSize(units_width, button_height);
        txtModifyAmount[i]->setFixedSize(box_width, button_height);
    }
    // 6. The pane and its rows.
    const int pane_width = w[4] + 32;
    picSettleBet->setGeometry(kPaneLeft, pane_top, pane_width, picSettleBet->height());
    // The caption takes 60% of the usable width and the amount the rest, with a quarter gap at
    // each side. A pane of 400 with a gap of 16 would leave 392: 235 for the caption and 157 for
    // the amount.
    const int bet_width = static_cast<int>((pane_width - g / 2) * 0.6);
    for (int i = 0; i < 5; ++i) {
        lblBet[i]->setGeometry(g / 4, lblBet[i]->y(), bet_width, lblBet[i]->height());
        lblAmount[i]->setGeometry(g / 4 + bet_width, lblAmount[i]->y(),
                                  pane_width - g / 2 - bet_width, lblAmount[i]->height());
    }
    // 7. Rows 5 and 6 across.
    cmdHandle[5]->move(kBoxRowLeft, cmdHandle[5]->y());
    cmdHandle[6]->move(kBoxRowLeft, cmdHandle[6]->y());
    for (int i = 5; i <= 6; ++i) {
        // One pixel of overlap makes the borders of the button and the box meet in a single line.
        txtModifyAmount[i]->move(cmdHandle[6]->x() + cmdHandle[6]->width() - 1,
                                 txtModifyAmount[i]->y());
        cmdUnits[i]->move(txtModifyAmount[i]->x() + txtModifyAmount[i]->width(), cmdUnits[i]->y());
    }
    cmdMathOperator->move(cmdHandle[5]->x() + cmdHandle[5]->width(), cmdMathOperator->y());
    // QLabel has no signal for changed text, so whoever sets a row's text must call its _Change
    // method too, as here and in Ask. That call also gives the row its top.
    for (int i = 0; i < 5; ++i) {
        lblBet[i]->clear();
        lblAmount[i]->clear();
        lblBet_Change(i);
        lblAmount_Change(i);
    }
    // 9. Width, and buttons 0..4 centred.
    const int inner = w[4] + 79;
    // Buttons 0 to 4 are centred in this width; the widest, button 4, has 79 pixels to spare and
    // so starts at 39.
    setFixedWidth(inner);
    if (height() < 100) setFixedHeight(400);
    for (int i = 0; i <= 4; ++i)
        cmdHandle[i]->move(static_cast<int>((inner - w[i]) * 0.5), cmdHandle[i]->y());
    PlaceForm(this, 2, TableWindow(), 0, 0, OuterWidthTwips(this), OuterHeightTwips(this));
}

// Shrinks the label's font until its text fits on one line within `share` of the pane's width less
// half a gap, then places the row. A pane of 400, a share of 0.4 and a gap of 16 would give 152
// pixels, and the text must be narrower than that.
void frmSettleBet::FitRowLabel(QLabel* label, int index, double share) {
    const int g = kGap;
    const double room = picSettleBet->width() * share - g / 2;
    const QString text = label->text();
    const QFont f = FitArial(FontSize + 2, true, [&](const QFont& font) {
        return QFontMetrics(font).horizontalAdvance(text) < room;
    });
    label->setFont(f);
    // The line height is taken from the window's font, not from the label's fitted one, so row
    // tops do not shift when a text shrinks.
    const int blank = QFontMetrics(font()).height();
    label->move(label->x(), SettleRowTop(index, blank, label->height()));
}

void frmSettleBet::lblBet_Change(int index) {
    FitRowLabel(lblBet[index], index, 0.6);
}

void frmSettleBet::lblAmount_Change(int index) {
    FitRowLabel(lblAmount[index], index, 0.4);
}

// Box 5 is coloured by its amount and the operator together, so a new operator needs its change
// handler run even though the text is the same.
void frmSettleBet::cmdMathOperator_Click() {
    operator_tag_ = NextSettleOperator(operator_tag_);
    cmdMathOperator->setText(QString::fromStdString(SettleOperatorCaption(operator_tag_)));
    txtModifyAmount_Change(5);
}

// Moves the row to its next unit. The caption also depends on SettleBetKind, which must therefore
// hold the kind of the bet in hand before Ask is called.
void frmSettleBet::cmdUnits_Click(int index) {
    if (index != 5 && index != 6) return;
    units_tag_[index] = NextSettleUnit(index, units_tag_[index]);
    const QString caption =
        QString::fromStdString(SettleUnitCaption(units_tag_[index], SettleBetKind));
    QPushButton* b = cmdUnits[index];
    b->setText(caption);
    b->setFont(FitArial(FontSize, true, [&](const QFont& f) {
        return QFontMetrics(f).horizontalAdvance(caption) < b->width();
    }));
}

// Refits the font and recolours the box whenever its text changes, whether typed or set by Ask.
// The 15 pixels keep room for the box's frame and margins beside the text.
void frmSettleBet::txtModifyAmount_Change(int index) {
    if (index != 5 && index != 6) return;
    QLineEdit* box = txtModifyAmount[index];
    const QString text = box->text();
    box->setFont(FitArial(FontSize, true, [&](const QFont& f) {
        return QFontMetrics(f).horizontalAdvance(text) + 15 < box->width();
    }));
    const double value = LeadingNumber(text.toStdString());
    SetTextColor(box, platform::ColorFromRgbValue(SettleBoxColor(index, value, operator_tag_)));
}

// Needs the row Tags, the row positions and OnlyTakeBack, so Ask calls it after setting all of
// them. When taking down is the only answer, buttons 1 to 6 are disabled; Form_Activate and the
// window's close handling read that from button 1.
void frmSettleBet::LayoutSettleBetDialog() {
    const bool only_down = cmdHandle[1]->property("OnlyTakeBack").toBool();
    for (int i = 1; i <= 6; ++i) {
        cmdHandle[i]->setEnabled(!only_down);
        cmdHandle[i]->setVisible(!only_down);
    }
    cmdMathOperator->setEnabled(!only_down);
    for (int i = 5; i <= 6; ++i) {
        cmdUnits[i]->setEnabled(!only_down);
        txtModifyAmount[i]->setEnabled(!only_down);
    }
    // 2. The pane ends below the last filled row.
    int n = 1;
    // Searches upwards, so the lowest tagged row wins: tags on rows 1 and 3 give 3. Row 1 is the
    // least, whatever the tags.
    for (int r = 4; r >= 1; --r)
        if (lblBet[r]->property("Tag").toString() == "1") {
            n = r;
            break;
        }
    const SettleButtonPlaces p =
        PlaceSettleButtons(picSettleBet->y(), lblBet[n]->y(), lblBet[n]->height(), lblBet[0]->y(),
                           cmdHandle[5]->height(), only_down);
    picSettleBet->resize(picSettleBet->width(), p.pane_height);
    for (int i = 0; i < 7; ++i) cmdHandle[i]->move(cmdHandle[i]->x(), p.button_top[i]);
    for (int i = 5; i <= 6; ++i) {
        txtModifyAmount[i]->move(txtModifyAmount[i]->x(), p.button_top[i]);
        cmdUnits[i]->move(cmdUnits[i]->x(), p.button_top[i]);
    }
    cmdMathOperator->move(cmdMathOperator->x(), p.button_top[5]);
    setFixedHeight(p.client_height);
}

// Fills the window from the model, waits for the answer and returns it. Every control is set anew
// on each call, since the window still holds the previous bet's contents.
SettleDialogAnswer frmSettleBet::Ask(const SettleDialogModel& model) {
    lblTitle->setText(QString::fromStdString(model.Title));
    lblTitle->adjustSize();
    for (int i = 0; i < 5; ++i) {
        const SettleDialogRow& row = model.Rows[i];
        const QColor c = RowColor(row.Color);
        lblBet[i]->setText(QString::fromStdString(row.Caption));
        lblBet_Change(i);
        lblAmount[i]->setText(QString::fromStdString(row.Amount));
        lblAmount_Change(i);
        // These colours last only on a light pane: on a dark one Form_Activate, run later by the
        // show, replaces them.
        SetTextColor(lblBet[i], c);
        SetTextColor(lblAmount[i], c);
        // Rows 0 and 1 show whatever their Visible says; the amount needs AmountVisible in every
        // row.
        const bool shown = i < 2 || row.Visible;
        lblBet[i]->setVisible(shown);
        lblAmount[i]->setVisible(shown && row.AmountVisible);
        lblBet[i]->setProperty("Tag", row.Last || i == 1 ? "1" : "");
        // Must follow lblBet_Change, which would put the larger fitted font back.
        if (i == 1 && row.Color == 2) lblBet[i]->setFont(Arial(FontSize, true));
    }
    for (int i = 0; i <= 4; ++i)
        cmdHandle[i]->setText(QString::fromStdString(model.ButtonCaption[i]));
    SetLanguageCaptions();
    txtModifyAmount[5]->setText(QString::fromStdString(model.ModifyAmount[0]));
    txtModifyAmount[6]->setText(QString::fromStdString(model.ModifyAmount[1]));
    // The tag is put one before the wanted value and the click handler steps it on, so caption and
    // colour are refreshed as by a real click. This relies on NextSettleOperator going from n - 1
    // to n. The units below work the same way.
    operator_tag_ = model.Operator - 1;
    cmdMathOperator_Click();
    for (int i = 5; i <= 6; ++i) {
        units_tag_[i] = model.Units[i - 5] - 1;
        cmdUnits_Click(i);
    }
    cmdHandle[1]->setProperty("OnlyTakeBack", model.OnlyTakeBack);
    HelpContext = model.HelpId;
    DefaultChoice = model.DefaultButton;
    LayoutSettleBetDialog();
    // Form_Activate reads the seat back from this property when exec() shows the window, so it has
    // to be set before then.
    cmdHandle[0]->setProperty("Tag", QString::number(model.Seat));
    answered_ = false;
    // Cleared first, so that a window ended without a button click returns a default answer and
    // not the last bet's.
    answer_ = {};
    exec();
    // Lowered again so that a later close, with no question open, is taken by closeEvent as the
    // program's unloading.
    answered_ = false;
    // The table repaints before the answer's action runs.
    QCoreApplication::processEvents();
    for (int i = 1; i <= 6; ++i) {
        cmdHandle[i]->setEnabled(true);
        cmdHandle[i]->setVisible(true);
    }
    return answer_;
}

// Takes both boxes, both units and the operator whichever button was pressed; the caller picks out
// what the button needs. The answer is read from answer_ and not from exec(), whose result for
// button 0 would equal that of a rejected dialog.
void frmSettleBet::cmdHandle_Click(int index) {
    answer_.Button = index;
    answer_.ModifyAmount[0] = LeadingNumber(txtModifyAmount[5]->text().toStdString());
    answer_.ModifyAmount[1] = LeadingNumber(txtModifyAmount[6]->text().toStdString());
    answer_.Operator = operator_tag_;
    answer_.Units[0] = units_tag_[5];
    answer_.Units[1] = units_tag_[6];
    answered_ = true;
    done(index);
}

void frmSettleBet::closeEvent(QCloseEvent* event) {
    // The base class goes first because it may hide the dialog, and the test below asks whether it
    // is still visible.
    QDialog::closeEvent(event);
    // Closed by the program's unloading (not by an answer): the window is forgotten.
    if (!answered_ && !isVisible()) {
        UnregisterForm();
        // Deletion is put off to the event loop because the window is still handling its own event
        // here.
        deleteLater();
    }
}

void frmSettleBet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmSettleBet::Form_Activate() {
    // 1. A dark pane gets the contrasting text colour on every row.
    if (FormBack2Luminance < 170) {
        const QColor c = platform::ColorFromRgbValue(FormBack2TextColor);
        for (int i = 0; i < 5; ++i) {
            SetTextColor(lblBet[i], c);
            SetTextColor(lblAmount[i], c);
        }
    }
    // Centred on each show, as the title's width changes with its text.
    lblTitle->move((width() - lblTitle->width()) / 2, lblTitle->y());
    // 3. The bankroll already shows the settlement.
    DrawPlayerStatus();
    SettleSeat = cmdHandle[0]->property("Tag").toInt();
    if (!isVisible()) return;
    // Button 0 is the one answer left when button 1 is disabled. The range check after it also
    // guards the index into cmdHandle below, so any value outside 0..6 falls back to 0.
    if (!cmdHandle[1]->isEnabled()) DefaultChoice = 0;
    if (DefaultChoice < 0 || DefaultChoice > 6) DefaultChoice = 0;
    for (int i = 0; i < 7; ++i) cmdHandle[i]->setDefault(i == DefaultChoice);
    QPushButton* b = cmdHandle[DefaultChoice];
    b->setFocus();
    // The pointer position is in screen coordinates, so the button's centre is mapped first; the
    // buttons must already have their final places.
    if (SnapMouse) QCursor::setPos(b->mapToGlobal(QPoint(b->width() / 2, b->height() / 2)));
}

// Hyper-Drive is asked about first: with both running, one press raises just that question.
void frmSettleBet::Form_MouseDown() {
    if (HyperDrive)
        AskStopHyperDrive();
    else if (AutoRoll)
        AskStopAutoRoll();
}

void frmSettleBet::mousePressEvent(QMouseEvent* event) {
    Form_MouseDown();
    QDialog::mousePressEvent(event);
}

void frmSettleBet::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_F1:
            platform::ShowHelpTopic(this, HelpContext);
            return;
        case Qt::Key_F2:
            Form_MouseDown();
            return;
        // Escape never reaches QDialog, which would reject the dialog and close it without an
        // answer.
        case Qt::Key_Escape:
            if (AutoRoll) AskStopAutoRoll();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

bool frmSettleBet::eventFilter(QObject* watched, QEvent* event) {
    const bool box = watched == txtModifyAmount[5] || watched == txtModifyAmount[6];
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // The window sees these keys before its controls.
            if (key->key() == Qt::Key_F1 || key->key() == Qt::Key_F2 ||
                key->key() == Qt::Key_Escape) {
                // Handled here and then swallowed, so the focused control does not act on the same
                // key again.
                keyPressEvent(key);
                return true;
            }
            // Keys without printable text, such as Backspace and the arrows, skip the filter and
            // go on to the box.
            if (box && !key->text().isEmpty() && key->text().front().isPrint()) {
                auto* edit = static_cast<QLineEdit*>(watched);
                std::uint16_t ch = key->text().front().unicode();
                NumericBox state;
                state.text = edit->text().toStdString();
                // Typed text replaces a selection, so the filter is given the start of the
                // selection as the caret.
                state.caret =
                    edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
                state.selection_length = static_cast<std::int32_t>(edit->selectedText().size());
                NumericKeyFilter(state, ch, 2, false);
                // The filter refuses a character by setting it to 0; swallowing the event keeps it
                // out of the box.
                if (ch == 0) return true;
            }
            break;
        }
        case QEvent::FocusIn:
            if (box) {
                auto* edit = static_cast<QLineEdit*>(watched);
                // Queued so that it runs after a mouse press that gave the focus; that press would
                // otherwise set the caret and drop the selection.
                QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
            }
            break;
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            bool label = false;
            for (int i = 0; i < 5; ++i)
                label = label || watched == lblBet[i] || watched == lblAmount[i];
            if (label) {
                Form_MouseDown();
                break;
            }
            for (QPushButton* b : cmdHandle)
                if (watched == b && mouse->button() == Qt::RightButton) {
                    Form_MouseDown();
                    return true;
                }
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

void frmSettleBet::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    // The frame is painted on the dialog around the pane, whose geometry() is already in the
    // dialog's coordinates.
    DrawBevelFrame(painter, true, 4, picSettleBet->geometry());
    DrawFormBorder3D(painter, *this);
}

// Blocks until the window is answered or closed, and events are handled meanwhile, so callers must
// expect shared game state to be able to change during the call.
SettleDialogAnswer AskSettleWindow(const SettleDialogModel& model) {
    return frmSettleBet::Instance()->Ask(model);
}

}  // namespace marlowen
