/*
 * Shows a dice roll file as a scrolling grid of cells beside a panel of counts, recorder keys,
 * roll entry buttons and print settings. The settings live in shared program variables; the window
 * reads them, writes changes back and marks the game as changed. The constructor builds the menus
 * and controls without most of their texts, and Form_Load then fills in captions, fonts and
 * colours and places the window. Form_Resize derives columns and rows from the room there is, and
 * picDiceRolls_Paint draws the grid into an off-screen picture that the grid view merely copies.
 * Closing stores the window's place before it unloads.
 */
#include "rollfiles/frmDiceRollFiles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "autobet/runtime/state.h"
#include "autoplay/handling.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "dice/roll_file_commands.h"
#include "dice/roll_files.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "game/window_place_qt.h"
#include "platform/help_topics.h"
#include "platform/printer.h"
#include "platform/qt/bar_scrolling_qt.h"
#include "platform/qt/printer_qt.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/surface_qt.h"
#include "rollfiles/grid.h"
#include "rollfiles/messages.h"
#include "rollfiles/printout.h"
#include "rollfiles/roll_files_text_qt.h"
#include "rollfiles/state.h"
#include "table/draw/state.h"
#include "table/sprites/pictures.h"
#include "table/sprites/state.h"
#include "ui/file_request.h"
#include "ui/frmColorPal.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/message_layout.h"
#include "ui/shown_windows_qt.h"

namespace marlowen {

namespace {

// Unpacks a colour number that holds red in the lowest byte, then green, then blue: 0xFF8000 gives
// red 0, green 128, blue 255. Passing such a number straight to QColor would swap red and blue.
QColor Vb(std::int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

using roll_files_window::Q;
using roll_files_window::Text;

// The button colours of the window's design, by dice total.
QColor DesignButtonColour(int total) {
    // Totals equally far from 7 share a colour, as 4 and 10 do. The callers pass the sum of two
    // dice, 2 to 12, so the default case is the 7.
    switch (total) {
        case 2:
        case 12:
            return QColor(0, 255, 0);
        case 3:
        case 11:
            return QColor(255, 0, 255);
        case 4:
        case 10:
            return QColor(255, 255, 0);
        case 5:
        case 9:
            return QColor(128, 128, 255);
        case 6:
        case 8:
            return QColor(0, 255, 255);
        default:
            return QColor(255, 0, 0);
    }
}

}  // namespace

// --- the grid picture, the recorder keys and the side arrows --------------------------

class RollGridView final : public QWidget {
  public:
    // With the opaque attribute Qt no longer clears the background before a paint, so paintEvent
    // must cover the whole widget itself. That is why it fills with black first: the picture may
    // be smaller than the widget, or still empty.
    RollGridView(frmDiceRollFiles* window, QWidget* parent) : QWidget(parent), w_(window) {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    // The finished grid, handed over by picDiceRolls_Paint. Painting the widget only copies it, so
    // uncovering the window reads no rolls; a change of rolls or settings shows once
    // picDiceRolls_Paint has run again.
    QImage picture;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::black);
        p.drawImage(0, 0, picture);
    }
    void mousePressEvent(QMouseEvent* e) override {
        setFocus();
        w_->picDiceRolls_MouseDown(e->position(), e->button(), e->modifiers());
    }
    // Each key that gets here goes to the window's handler, and the event is not passed on to the
    // parent widgets. The window's eventFilter has already seen the key by then and taken those it
    // wants.
    void keyPressEvent(QKeyEvent* e) override {
        w_->picDiceRolls_KeyDown(e->key(), e->modifiers());
    }

  private:
    frmDiceRollFiles* w_;
};

// A key that draws its own face. It holds no recorder state: SetLanguageCaptions gives it the
// caption and DrawRecorderKeys the lit flag, and presses go to the window with the key's index.
// Setting the caption does not repaint it; DrawRecorderKeys does, later in Form_Load.
class RecorderKey final : public QWidget {
  public:
    RecorderKey(frmDiceRollFiles* window, int index, QWidget* parent)
        : QWidget(parent), w_(window), index_(index) {
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::PointingHandCursor);
    }
    QString caption;  // with its "&"
    bool lit = false;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient face(0, 0, 0, height());
        face.setColorAt(0, QColor(90, 90, 96));
        face.setColorAt(1, QColor(30, 30, 34));
        p.fillRect(rect(), face);
        p.setPen(QColor(150, 150, 150));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        const QColor ink = lit ? QColor(0, 255, 0) : Qt::white;
        // Position of the access mark, or -1 without one. The mark is cut from the text and the
        // letter after it underlined by hand: "Pl&ay" gives amp 2, the text "Play" and a line
        // under the "a".
        const int amp = static_cast<int>(caption.indexOf('&'));
        QString text = caption;
        if (amp >= 0) text.remove(amp, 1);
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        const QFontMetrics fm(f);
        const int left = (width() - fm.horizontalAdvance(text)) / 2;
        const int top = (height() - fm.height()) / 2 - 1;
        p.setPen(ink);
        p.drawText(left, top + fm.ascent(), text);
        // After the mark is removed, amp is the index of the marked letter. A caption that ends in
        // "&" has no such letter, and the size test then leaves the line out.
        if (amp >= 0 && amp < text.size()) {
            const int x = left + fm.horizontalAdvance(text.left(amp));
            const int y = top + fm.height() - 1;
            p.drawLine(x, y, x + fm.horizontalAdvance(text.mid(amp, 1)), y);
        }
        if (hasFocus()) {
            p.setPen(QPen(ink, 1, Qt::DotLine));
            p.drawRect(2, 2, width() - 5, height() - 5);
        }
    }
    void mousePressEvent(QMouseEvent*) override { w_->picRecorder_MouseDown(index_); }
    // Space, Return and Enter act like a click. Other keys go to the base class, which leaves them
    // unhandled, so that they travel on to the parent widgets.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            w_->picRecorder_MouseDown(index_);
        else
            QWidget::keyPressEvent(e);
    }
    void focusInEvent(QFocusEvent*) override { update(); }
    // Losing the focus reaches back into the window and touches the three keys, not just this one,
    // so the window's picRecorder array must still be whole whenever a key can lose the focus.
    void focusOutEvent(QFocusEvent*) override { w_->DrawRecorderKeys(); }

  private:
    frmDiceRollFiles* w_;
    int index_;
};

// A narrow strip with a triangle that opens or closes the side panel. The direction affects the
// drawing only, since both kinds call ToggleSidePanel; Form_Resize decides which one is visible.
// The colours are set by Form_Load, which also asks for the repaint.
class SideArrow final : public QWidget {
  public:
    SideArrow(frmDiceRollFiles* window, bool right, QWidget* parent)
        : QWidget(parent), w_(window), right_(right) {
        setFocusPolicy(Qt::StrongFocus);
        setFixedSize(13, 65);
        setCursor(Qt::PointingHandCursor);
    }
    QColor back = Qt::white, ink = Qt::black;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), back);
        const int m = height() / 2;
        QPolygon tri;
        // At the fixed height of 65 the middle m is 32, so the right arrow has its corners at (2,
        // 23) and (2, 41) and its tip at (11, 32). The left arrow is its mirror image.
        if (right_)
            tri << QPoint(2, m - 9) << QPoint(width() - 2, m) << QPoint(2, m + 9);
        else
            tri << QPoint(width() - 2, m - 9) << QPoint(2, m) << QPoint(width() - 2, m + 9);
        p.setBrush(ink);
        p.setPen(Qt::NoPen);
        p.drawPolygon(tri);
    }
    void mousePressEvent(QMouseEvent*) override { w_->ToggleSidePanel(); }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return)
            w_->ToggleSidePanel();
        else
            QWidget::keyPressEvent(e);
    }

  private:
    frmDiceRollFiles* w_;
    bool right_;
};

// --- construction -----------------------------------------------------------------------

frmDiceRollFiles::frmDiceRollFiles(QWidget* owner)
    : QMainWindow(owner, Qt::Window), build_(std::make_unique<platform::QtSurface>(1, 1)) {
    setObjectName("frmDiceRollFiles");
    // Closing the window also destroys it, so a pointer to it must not be kept past the close.
    // closeEvent unloads first and the destructor then calls Form_Unload a second time, which does
    // nothing.
    setAttribute(Qt::WA_DeleteOnClose);
    // Registered first: what the set-up below reaches finds the window by its class.
    RegisterForm();
    // The order matters: Form_Load writes captions, fonts and check marks into the menus and
    // controls, so both builders must have run before it.
    BuildMenus();
    BuildControls();
    // The filter lets the window's own keys work whichever child has the focus. findChildren
    // returns the widgets that exist at this moment, so a control created later needs the filter
    // installed separately, or it sees its keys before the window does.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    Form_Load();
}

// Covers a window that is deleted without having been closed. After a normal close, unloaded_ is
// already set and the call returns at once.
frmDiceRollFiles::~frmDiceRollFiles() {
    Form_Unload();
    // A focused recorder key repaints the keys when it loses the focus: let it lose it
    // now, while the window is whole, not while its children are being deleted.
    if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f)) f->clearFocus();
}

frmDiceRollFiles* frmDiceRollFiles::Instance() {
    return OpenWindowOf<frmDiceRollFiles>();
}

QFont frmDiceRollFiles::WindowFont() const {
    // A font size of zero or less counts as not set, and 9 points are used instead. The same
    // fallback is applied wherever this window needs the base size, and the font menu compares
    // with it.
    QFont f("Arial");
    f.setPointSizeF(FontSize > 0 ? FontSize : 9);
    return f;
}

QFont frmDiceRollFiles::GridFont() const {
    // The bold setting changes the family too: bold uses the table's font, or Arial when none is
    // named, and plain is Arial throughout. The size never goes below 4 points, even if the stored
    // value does. Row height and cell widths are measured from this font, so a change needs
    // Form_Resize and not just a repaint.
    const bool bold = (RollFileDisplay & RollDisplay::BoldFont) != 0;
    QFont f(bold ? Q(TableFontName.empty() ? "Arial" : TableFontName) : QString("Arial"));
    f.setBold(bold);
    f.setPointSizeF(std::max(RollFileFontSize, 4));
    return f;
}

void frmDiceRollFiles::BuildMenus() {
    QMenuBar* bar = menuBar();
    // Creates an action without text, stores it in the member passed by reference and connects its
    // slot. The text comes later from SetLanguageCaptions or is set right after the call. A
    // shortcut is given window context, so it works wherever the focus is within this window.
    auto add = [this](QMenu* menu, QAction*& action, auto&& slot, QKeySequence key = {}) {
        action = menu->addAction(QString());
        if (!key.isEmpty()) {
            action->setShortcut(key);
            action->setShortcutContext(Qt::WindowShortcut);
        }
        connect(action, &QAction::triggered, this, slot);
    };
    mnuFile = bar->addMenu(QString());
    connect(mnuFile, &QMenu::aboutToShow, this, [this] {
        // The signal arrives before the menu is on the screen, when there is nothing to close yet.
        // The close is therefore put off to the next turn of the event loop, and the menu's items
        // are left as they were.
        if (RunGuard()) return QTimer::singleShot(0, mnuFile, &QMenu::close);
        mnuClose->setEnabled(!DiceRollFilePath.empty());
    });
    add(mnuFile, mnuNewOpen, [this] { mnuNewOpen_Click(); });
    add(mnuFile, mnuPopup, [this] { mnuPopup_Click(); });
    add(mnuFile, mnuClose, [this] { mnuClose_Click(); });

    mnuEdit = bar->addMenu(QString());
    connect(mnuEdit, &QMenu::aboutToShow, this, [this] { mnuEdit_Click(); });
    add(
        mnuEdit, mnuCut, [this] { mnuCut_Click(); }, QKeySequence("Ctrl+X"));
    add(
        mnuEdit, mnuCopy, [this] { mnuCopy_Click(); }, QKeySequence("Ctrl+C"));
    add(
        mnuEdit, mnuPaste, [this] { mnuPaste_Click(); }, QKeySequence("Ctrl+V"));
    add(
        mnuEdit, mnuDelete, [this] { mnuDelete_Click(); }, QKeySequence(Qt::Key_Delete));
    add(
        mnuEdit, mnuSelectAll, [this] { mnuSelectAll_Click(); }, QKeySequence("Ctrl+A"));
    mnuEdit->addSeparator();
    add(mnuEdit, mnuInsert, [this] { mnuInsert_Click(); });
    add(mnuEdit, mnuReplace, [this] { mnuReplace_Click(); });
    add(mnuEdit, mnuScramble, [this] { mnuScramble_Click(); });
    mnuEdit->addSeparator();
    mnuCopyTo = mnuEdit->addMenu(QString());
    add(mnuCopyTo, mnuCopyToRollFile, [this] { mnuCopyToRollFile_Click(); });
    add(mnuCopyTo, mnuCopyToTextFile, [this] { mnuCopyToTextFile_Click(); });
    mnuPasteFrom = mnuEdit->addMenu(QString());
    add(mnuPasteFrom, mnuPasteFromRollFile, [this] { mnuPasteFromRollFile_Click(); });
    add(mnuPasteFrom, mnuPasteFromTextFile, [this] { mnuPasteFromTextFile_Click(); });

    mnuDisplay = bar->addMenu(QString());
    connect(mnuDisplay, &QMenu::aboutToShow, this, [this] {
        // Every auto-scroll mark is cleared, and the mode in force checked.
        for (QAction* a : mnuAutoScroll) a->setChecked(false);
        // The clamp keeps a stored value from outside 0 to 4 within the array of five actions: 7
        // would check the last one.
        mnuAutoScroll[static_cast<std::size_t>(std::clamp(RollFileAutoScroll, 0, 4))]->setChecked(
            true);
    });
    add(mnuDisplay, mnuDisplayRollNums, [this] { mnuDisplayToggle(RollDisplay::RollNumbers); });
    add(mnuDisplay, mnuDisplayIndividualDice,
        [this] { mnuDisplayToggle(RollDisplay::IndividualDice); });
    add(mnuDisplay, mnuDisplayDiceTotal, [this] { mnuDisplayToggle(RollDisplay::DiceTotals); });
    add(mnuDisplay, mnuShowDiceAsNumbers, [this] { mnuDisplayToggle(RollDisplay::DiceAsNumbers); });
    add(mnuDisplay, mnuHideNextRolls, [this] { mnuHideNextRolls_Click(); });
    for (QAction* a : {mnuDisplayRollNums, mnuDisplayIndividualDice, mnuDisplayDiceTotal,
                       mnuShowDiceAsNumbers, mnuHideNextRolls})
        a->setCheckable(true);
    mnuRollListFont = mnuDisplay->addMenu(QString());
    add(mnuRollListFont, mnuFontBold, [this] { mnuFontBold_Click(); });
    mnuFontBold->setCheckable(true);
    for (int i = 0; i < 3; ++i) {
        add(mnuRollListFont, mnuFontSize[static_cast<std::size_t>(i)],
            [this, i] { mnuFontSize_Click(i); });
        mnuFontSize[static_cast<std::size_t>(i)]->setCheckable(true);
    }
    mnuAutoScr = mnuDisplay->addMenu(QString());
    for (int i = 0; i < 5; ++i) {
        add(mnuAutoScr, mnuAutoScroll[static_cast<std::size_t>(i)],
            [this, i] { mnuAutoScroll_Click(i); });
        mnuAutoScroll[static_cast<std::size_t>(i)]->setCheckable(true);
    }
    // SetLanguageCaptions names the first four modes from the caption table, so the fifth gets its
    // fixed text here.
    mnuAutoScroll[4]->setText("Bottom &right");
    add(mnuDisplay, mnuColors, [this] { mnuColors_Click(); });

    // The highlight menu is kept but never shown on the menu bar.
    mnuHighlight = new QMenu(this);
    connect(mnuHighlight, &QMenu::aboutToShow, this, [this] { mnuHighlight_Click(); });
    add(mnuHighlight, mnuClearAll, [this] {
        // The highlight table is indexed by the pips of each die, 1 to 6, so index 0 is left
        // alone. A pair is on at -1 and off at 0, and SetHiLite runs after the change.
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b) RollFileHighlight[a][b] = 0;
        SetHiLite();
    });
    add(mnuHighlight, mnuHighliteAll, [this] {
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b) RollFileHighlight[a][b] = -1;
        SetHiLite();
    });
    mnuDiceTotal = mnuHighlight->addMenu(QString());
    for (int i = 0; i < 11; ++i) {
        const int total = i + 2;
        // A reference to the array slot, so that add fills the member itself. The slot lambda
        // captures the index i and looks the action up when it runs, instead of holding on to this
        // local reference.
        QAction*& a = mnuAll[static_cast<std::size_t>(i)];
        add(mnuDiceTotal, a, [this, i, total] {
            QAction* item = mnuAll[static_cast<std::size_t>(i)];
            item->setChecked(!item->isChecked());
            for (int d1 = 1; d1 <= 6; ++d1)
                for (int d2 = 1; d2 <= 6; ++d2)
                    if (d1 + d2 == total) RollFileHighlight[d1][d2] = item->isChecked() ? -1 : 0;
            SetHiLite();
        });
        // Totals of two digits have the access mark before the second digit: 11 becomes "1&1",
        // which reads as 11 with the last 1 underlined.
        a->setText(total < 10 ? QString("&%1").arg(total) : QString("1&%1").arg(total - 10));
        a->setCheckable(true);
    }
    for (int k = 1; k <= 6; ++k) {
        QMenu* die = mnuHighlight->addMenu(QString("&%1").arg(k));
        mnuDie1[static_cast<std::size_t>(k - 1)] = die;
        for (int e = 1; e <= 6; ++e) {
            // The two indexes count differently: the first die from 0, the second by its pips from
            // 1, so slot 0 of each row is not filled. First die 3 with second die 5 is
            // mnuPip[2][5] and sets RollFileHighlight[3][5], while 5 with 3 is a separate entry.
            QAction*& a = mnuPip[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(e)];
            add(die, a, [this, k, e] {
                QAction* item =
                    mnuPip[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(e)];
                item->setChecked(!item->isChecked());
                RollFileHighlight[k][e] = item->isChecked() ? -1 : 0;
                SetHiLite();
            });
            a->setText(QString("&%1").arg(e));
            a->setCheckable(true);
        }
    }

    QMenu* help = bar->addMenu(QString());
    // The menu's own action stands for its title on the bar, so setting the text of mnuHelp later
    // renames the menu.
    mnuHelp = help->menuAction();
    add(help, mnuHelpItem, [this] { platform::ShowHelpTopic(this, help::kPrinting); });
}

void frmDiceRollFiles::BuildControls() {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    client->setAutoFillBackground(true);
    picDiceRolls = new RollGridView(this, client);
    picDiceRolls->setObjectName("picDiceRolls");
    // The bar is a child of the grid and lies over its right edge. Form_Resize therefore counts
    // the bar's width as part of the grid, and the painting subtracts it when filling the empty
    // end of a row.
    vsbDiceRolls = new QScrollBar(Qt::Vertical, picDiceRolls);
    // The range is fixed and does not follow the size of the file, so the bar's value is a place
    // on a scale and not a roll number. TopWhileDragging turns it into the first roll to show.
    vsbDiceRolls->setRange(0, kRollScrollMax);
    connect(vsbDiceRolls, &QScrollBar::valueChanged, this, [this] { vsbDiceRolls_change(); });
    // While the thumb is dragged Qt emits this signal before valueChanged, so RollFileTopRoll and
    // scroll_tag_ are already set when vsbDiceRolls_change runs for the same movement.
    connect(vsbDiceRolls, &QScrollBar::sliderMoved, this, [this](int value) {
        RollFileTopRoll =
            TopWhileDragging(value, RollFileTotalRolls, RollFileRollsPerRow, RollFileVisibleRows);
        scroll_tag_ = value;
        picDiceRolls_Paint();
    });
    // Let go, the thumb comes to the place of the first roll shown: at the end that is
    // the last full page's, a little short of the bar's end.
    connect(vsbDiceRolls, &QScrollBar::sliderReleased, this, [this] {
        SetScrollValue(RollFileTopRoll);
        picDiceRolls_Paint();
    });
    // The grid's page keys move its cursor, and the grid scrolls with it.
    platform::ScrollWithBars(picDiceRolls, vsbDiceRolls, nullptr,
                             platform::PagingKeys::kHomeEndByBars);
    for (int i = 0; i < 4; ++i) {
        lblTitle[static_cast<std::size_t>(i)] = new QLabel(client);
        lblTitle[static_cast<std::size_t>(i)]->hide();
    }
    lblTitle[1]->setText("Die 1");
    lblTitle[2]->setText("Die 2");
    picSideArrow[0] = new SideArrow(this, true, client);
    picSideArrow[0]->hide();
    // The indexes carry meaning: arrow 1 points right and is visible while the panel is open,
    // arrow 2 points left and is visible while it is closed. Form_Resize and ToggleSidePanel rely
    // on this.
    picSideArrow[1] = new SideArrow(this, true, client);
    picSideArrow[1]->setObjectName("picSideArrow1");
    picSideArrow[2] = new SideArrow(this, false, client);
    picSideArrow[2]->setObjectName("picSideArrow2");

    frameRolls = new QGroupBox(client);
    lblTotalNum = new QLabel(frameRolls);
    lblTotalNumRolls = new QLabel("0", frameRolls);
    lblSelected = new QLabel(frameRolls);
    lblNumRollsSelected = new QLabel("0", frameRolls);
    lblLastRoll = new QLabel(frameRolls);
    lblLastRollNum = new QLabel("0", frameRolls);
    lblNextRoll = new QLabel(frameRolls);
    txtNextRollNum = new QLineEdit("0", frameRolls);
    txtNextRollNum->setObjectName("txtNextRollNum");
    txtNextRollNum->setValidator(nullptr);
    connect(txtNextRollNum, &QLineEdit::returnPressed, this, [this] { txtNextRollNum_Enter(); });
    // editingFinished comes both on Return and when the field loses the focus. After Return the
    // field still has the focus and its text is left alone; on leaving, a number typed without
    // Return is dropped and the next roll in force is shown again.
    connect(txtNextRollNum, &QLineEdit::editingFinished, this, [this] {
        if (!txtNextRollNum->hasFocus()) txtNextRollNum->setText(QString::number(RollFileNextRoll));
    });

    frameRecorder = new QGroupBox(client);
    for (int i = 0; i < 3; ++i) {
        // Though hidden, the button keeps its caption with the "&", and eventFilter reads the
        // key's access letter from there.
        cmdAltKeys[static_cast<std::size_t>(i)] = new QPushButton(frameRecorder);
        cmdAltKeys[static_cast<std::size_t>(i)]->hide();  // its key stands in front of it
        picRecorder[static_cast<std::size_t>(i)] = new RecorderKey(this, i, frameRecorder);
        picRecorder[static_cast<std::size_t>(i)]->setObjectName(QString("picRecorder%1").arg(i));
    }

    frameRecordRolls = new QGroupBox(client);
    for (int n = 0; n < 36; ++n) {
        auto* b = new QPushButton(frameRecordRolls);
        b->setObjectName(QString("cmdRollNumbers%1").arg(n));
        // The buttons can be reached with Tab, but a click does not move the focus to them, so
        // after entering a roll with the mouse the keyboard still works where it did before.
        b->setFocusPolicy(Qt::TabFocus);
        // Button n stands for die 1 = n / 6 + 1 and die 2 = n % 6 + 1. Button 8 is the roll 2 and
        // 3, total 1 + 2 + 2 = 5; button 0 is total 2 and button 35 total 12.
        const QColor c = DesignButtonColour(n / 6 + n % 6 + 2);
        b->setStyleSheet(
            QString("QPushButton{background:%1;border:1px solid #404040;padding:0}").arg(c.name()));
        connect(b, &QPushButton::clicked, this, [this, n] { cmdRollNumbers_Click(n); });
        cmdRollNumbers[static_cast<std::size_t>(n)] = b;
    }
    cmdRandomNum = new QPushButton(frameRecordRolls);
    connect(cmdRandomNum, &QPushButton::clicked, this, [this] { cmdRandomNum_Click(); });
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(frameRecordRolls);
        // clicked comes from the user and not from setChecked, so Form_Load can show the stored
        // mode without writing it back.
        connect(o, &QRadioButton::clicked, this, [i] { RollFileEntryMode = i; });
        optInsertRolls[static_cast<std::size_t>(i)] = o;
    }

    frameOutput = new QGroupBox(client);
    lblFormat = new QLabel(frameOutput);
    txtDiceRollOutputFormat = new QLineEdit(frameOutput);
    txtDiceRollOutputFormat->setMaxLength(60);
    // The format setting is never left blank: clearing the field brings back the standard format.
    // The setting changes at once, but the field is refilled in the next turn of the event loop,
    // so that its text is not replaced inside its own change signal. The refill comes through here
    // again with a text that is not blank, and so ends there.
    connect(txtDiceRollOutputFormat, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!t.trimmed().isEmpty()) {
            RollFileOutputFormat = t.toStdString();
        } else {
            RollFileOutputFormat = "Roll# (Die1.Die2) Total";
            QTimer::singleShot(
                0, this, [this] { txtDiceRollOutputFormat->setText(Q(RollFileOutputFormat)); });
        }
    });
    cmdPrint = new QPushButton(frameOutput);
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    lblFontSize = new QLabel(frameOutput);
    txtPrintFontSize = new QLineEdit("6", frameOutput);
    txtPrintFontSize->setMaxLength(2);
    txtPrintFontSize->setAlignment(Qt::AlignCenter);
    // Return raises both this signal and editingFinished, so txtPrintFontSize_Enter runs twice for
    // one key press and has to give the same result the second time.
    connect(txtPrintFontSize, &QLineEdit::returnPressed, this,
            [this] { txtPrintFontSize_Enter(); });
    connect(txtPrintFontSize, &QLineEdit::editingFinished, this,
            [this] { txtPrintFontSize_Enter(); });
    // The setting follows the typing only while the number lies between 6 and 20. On the way to
    // "12" the "1" is ignored and the earlier size stays in force, then 12 is taken.
    connect(txtPrintFontSize, &QLineEdit::textChanged, this, [](const QString& t) {
        bool ok = false;
        const int v = t.toInt(&ok);
        if (ok && v >= 6 && v <= 20) RollFilePrintFontSize = v;
    });

    cmdPopupFile = new QPushButton(client);
    cmdPopupFile->hide();
    connect(cmdPopupFile, &QPushButton::clicked, this, [this] { cmdPopupFile_Click(); });
}

// --- load, captions, layout --------------------------------------------------------------

void frmDiceRollFiles::SetLanguageCaptions() {
    const std::int32_t lang = UiLanguage;
    // Looks a caption up by the control's name and the current language. Controls in an array are
    // asked for with their index in brackets, as in "mnuFontSize(0)"; the name built for that
    // lasts until the end of the statement, long enough for the call.
    auto cap = [lang](const char* name) { return Q(DiceRollFilesCaption(name, lang)); };
    mnuFile->setTitle(cap("mnuFile"));
    mnuNewOpen->setText(cap("mnuNewOpen"));
    mnuPopup->setText(cap("mnuPopup"));
    mnuClose->setText(cap("mnuClose"));
    mnuEdit->setTitle(cap("mnuEdit"));
    mnuCut->setText(cap("mnuCut"));
    mnuCopy->setText(cap("mnuCopy"));
    mnuPaste->setText(cap("mnuPaste"));
    mnuDelete->setText(cap("mnuDelete"));
    mnuSelectAll->setText(cap("mnuSelectAll"));
    // Outside language 0 the menu item borrows the caption of the matching radio button, with dots
    // after it.
    mnuInsert->setText(lang == 0 ? "&Insert ..." : cap("optInsertRolls(0)") + " ...");
    mnuReplace->setText(lang == 0 ? "&Replace ..." : cap("optInsertRolls(1)") + " ...");
    mnuScramble->setText("Scra&mble ...");
    mnuCopyTo->setTitle(cap("mnuCopyTo"));
    mnuCopyToRollFile->setText(cap("mnuCopyToRollFile"));
    mnuCopyToTextFile->setText(cap("mnuCopyToTextFile"));
    mnuPasteFrom->setTitle(cap("mnuPasteFrom"));
    mnuPasteFromRollFile->setText(cap("mnuPasteFromRollFile"));
    mnuPasteFromTextFile->setText(cap("mnuPasteFromTextFile"));
    mnuDisplay->setTitle(cap("mnuDisplay"));
    mnuDisplayRollNums->setText(cap("mnuDisplayRollNums"));
    mnuDisplayIndividualDice->setText(cap("mnuDisplayIndividualDice"));
    mnuDisplayDiceTotal->setText(cap("mnuDisplayDiceTotal"));
    mnuShowDiceAsNumbers->setText("&Show dice as numbers");
    mnuHideNextRolls->setText(cap("mnuHideNextRolls"));
    mnuRollListFont->setTitle(cap("mnuRollListFont"));
    mnuFontBold->setText("&Bold");
    for (int i = 0; i < 3; ++i)
        mnuFontSize[static_cast<std::size_t>(i)]->setText(
            cap(("mnuFontSize(" + std::to_string(i) + ")").c_str()));
    mnuAutoScr->setTitle(cap("mnuAutoScr"));
    for (int i = 0; i < 4; ++i)
        mnuAutoScroll[static_cast<std::size_t>(i)]->setText(
            cap(("mnuAutoScroll(" + std::to_string(i) + ")").c_str()));
    mnuHighlight->setTitle(cap("mnuHighlight"));
    mnuColors->setText(cap("mnuColors"));
    mnuClearAll->setText(cap("mnuClearAll"));
    mnuHighliteAll->setText(cap("mnuHighliteAll"));
    mnuDiceTotal->setTitle(cap("mnuDiceTotal"));
    mnuHelp->setText(cap("mnuHelp"));
    mnuHelpItem->setText(Q(Text(12)) + " ...");
    lblTitle[0]->setText(cap("lblTitle(0)"));
    frameRolls->setTitle(cap("frameRolls"));
    lblTotalNum->setText(cap("lblTotalNum"));
    lblSelected->setText(cap("lblSelected"));
    lblLastRoll->setText(cap("lblLastRoll"));
    lblNextRoll->setText(cap("lblNextRoll"));
    frameRecorder->setTitle(cap("frameRecorder"));
    // The same caption goes to the hidden button and to the drawn key. If they differed, the
    // letter underlined on the key would not be the one eventFilter answers to.
    for (int i = 0; i < 3; ++i) {
        const QString c = cap(("cmdAltKeys(" + std::to_string(i) + ")").c_str());
        cmdAltKeys[static_cast<std::size_t>(i)]->setText(c);
        picRecorder[static_cast<std::size_t>(i)]->caption = c;
    }
    frameRecordRolls->setTitle(cap("frameRecordRolls"));
    cmdRandomNum->setText(cap("cmdRandomNum"));
    optInsertRolls[0]->setText(cap("optInsertRolls(0)"));
    optInsertRolls[1]->setText(cap("optInsertRolls(1)"));
    frameOutput->setTitle(cap("frameOutput"));
    lblFormat->setText(cap("lblFormat"));
    cmdPrint->setText(cap("cmdPrint"));
    lblFontSize->setText(cap("lblFontSize"));
    // Sets the plain title. Form_Load adds the file's name right afterwards when a file is open,
    // so any other caller has to do that too, or the name vanishes from the title.
    setWindowTitle(Q(Text(12)));
}

void frmDiceRollFiles::Form_Load() {
    // While this flag is set, Form_Resize and picDiceRolls_Paint return at once, so the changes of
    // fonts, texts and sizes below cause no layout from half-filled controls.
    loading_ = true;
    // Read before the flag is set to true further down. PlaceWindow uses it to tell a first
    // opening from a window that is loaded again while open, which keeps its place.
    const bool was_open = DiceRollFilesWindowOpen;
    SetLanguageCaptions();
    KeepRollFilePositionsInFile();
    if (!DiceRollFilePath.empty())
        setWindowTitle(Q(Text(12) + " (" + FileNameFromPath(DiceRollFilePath) + ")"));
    lblTotalNumRolls->setText(QString::number(RollFileTotalRolls));
    ShowSelected();
    // Any stored mode other than 0 is shown as the second button.
    optInsertRolls[static_cast<std::size_t>(RollFileEntryMode == 0 ? 0 : 1)]->setChecked(true);
    if (RollFileOutputFormat.empty()) RollFileOutputFormat = "Roll# (Die1.Die2) Total";
    txtDiceRollOutputFormat->setText(Q(RollFileOutputFormat));
    if (RollFileFontSize <= 0) RollFileFontSize = FontSize > 0 ? FontSize : 9;
    // Index 3 is none of the three menu items, so the size stays as it is and only the check marks
    // are brought up to date.
    mnuFontSize_Click(3);
    mnuDisplayRollNums->setChecked(RollFileDisplay & RollDisplay::RollNumbers);
    mnuDisplayIndividualDice->setChecked(RollFileDisplay & RollDisplay::IndividualDice);
    mnuDisplayDiceTotal->setChecked(RollFileDisplay & RollDisplay::DiceTotals);
    mnuShowDiceAsNumbers->setChecked(RollFileDisplay & RollDisplay::DiceAsNumbers);
    mnuHideNextRolls->setChecked(RollFileHideNext);
    SetHiLite();
    // A stored print size outside 6 to 20 is replaced by the number in the field, forced into the
    // range; a text that is no number counts as 0 and so gives 6. A valid stored size is written
    // to the field instead.
    if (RollFilePrintFontSize < 6 || RollFilePrintFontSize > 20)
        RollFilePrintFontSize = std::clamp(txtPrintFontSize->text().toInt(), 6, 20);
    else
        txtPrintFontSize->setText(QString::number(RollFilePrintFontSize));
    // Colours: the windows' background with its contrasting text.
    const QColor back = Vb(TableColor[46]), ink = Vb(FormBack1TextColor);
    QPalette pal = centralWidget()->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, ink);
    centralWidget()->setPalette(pal);
    for (int i = 1; i <= 2; ++i) {
        SideArrow* a = picSideArrow[static_cast<std::size_t>(i)];
        const bool light = FormBack1Luminance > 128;
        a->back = back;
        a->ink = light ? QColor(Qt::black) : QColor(Qt::white);
        a->update();
    }
    const QFont wf = WindowFont();
    // The grid is left out because it is drawn with GridFont. The recorder keys are included here
    // and get a font one point larger just below, so the two steps cannot change places.
    for (QWidget* w : centralWidget()->findChildren<QWidget*>())
        if (w != picDiceRolls) w->setFont(wf);
    QFont keys = wf;
    keys.setPointSizeF(wf.pointSizeF() + 1);
    for (RecorderKey* k : picRecorder) k->setFont(keys);
    mnuFontBold->setChecked(RollFileDisplay & RollDisplay::BoldFont);
    // This comes first because SetRollButtonColors starts from the widths it gives to the counts
    // frame and the random roll button. Both need the captions and fonts already in place, and
    // PlaceWindow below needs the frame heights they produce.
    LayOutSidePanel();
    SetRollButtonColors();
    if (!PopUpRollFilePath.empty()) {
        cmdPopupFile->setText(Q(Text(1) + "\n\n" + PopUpRollFilePath));
        cmdPopupFile->setVisible(RollFileDisplay & RollDisplay::SidePanel);
    }
    DrawRecorderKeys();
    PlaceWindow(was_open);
    // Laid out again in another font size, the open window takes the room its side panel
    // now needs, as it did when it opened.
    if (laid_out_font_size_ != 0 && laid_out_font_size_ != FontSize && isVisible()) HoldSidePanel();
    // Stored after the comparison above, which needs the previous size. Zero there means there was
    // no earlier layout, so a first load does not grow the window.
    laid_out_font_size_ = FontSize;
    DiceRollFilesWindowOpen = true;
    GameChanged = true;
    // Cleared just before the call, since Form_Resize would otherwise return without laying out or
    // painting anything.
    loading_ = false;
    Form_Resize();
}

// Lays out the inside of the four side frames from the window font; the frames take
// one width, that of the counts frame.
void frmDiceRollFiles::LayOutSidePanel() {
    const QFontMetrics fm(WindowFont());
    const int h = fm.height(), m = 12;
    auto tw = [&fm](const QString& t) { return fm.horizontalAdvance(t); };
    // Ten digits are enough for the largest count a roll file can have, 2147483647.
    const int num_w = tw("9999999999");
    // The two captions of the first column share one width, enough for either.
    const int sel_w = std::max(tw(lblSelected->text() + "X"), tw(lblTotalNum->text() + "X"));
    lblTotalNum->setGeometry(m, h * 3 / 2, sel_w, h);
    lblSelected->setGeometry(m, lblTotalNum->geometry().bottom() + 5, sel_w, h);
    lblNumRollsSelected->setGeometry(lblSelected->geometry().right() + 5, lblSelected->y(), num_w,
                                     h);
    lblTotalNumRolls->setGeometry(lblNumRollsSelected->x(), lblTotalNum->y(), num_w, h);
    const int last_w = tw(lblLastRoll->text() + "X"), next_w = tw(lblNextRoll->text() + "X");
    const int x2 = lblTotalNumRolls->geometry().right() + 5;
    lblLastRoll->setGeometry(x2, lblTotalNum->y(), last_w, h);
    lblNextRoll->setGeometry(x2, lblLastRoll->geometry().bottom() + 5, next_w, h);
    // Both numbers of the second column start after the wider of the two captions, so they line up
    // in any language.
    lblLastRollNum->setGeometry(x2 + std::max(last_w, next_w), lblLastRoll->y(), num_w, h);
    txtNextRollNum->setGeometry(lblLastRollNum->x() - 2, lblNextRoll->y(), num_w, h + 4);
    const int frame_w = txtNextRollNum->geometry().right() + m;
    frameRolls->resize(frame_w, h + lblSelected->geometry().bottom() + 4);

    // The keys are placed one pixel closer than their width, so that neighbours share a border
    // line. With a frame 324 wide each key is 100 wide, and they start at 12, 111 and 210.
    const int key_w = (frame_w - 2 * m) / 3, key_h = 30;
    for (int i = 0; i < 3; ++i) {
        const QRect r(m + i * (key_w - 1), h * 3 / 2, key_w, key_h);
        picRecorder[static_cast<std::size_t>(i)]->setGeometry(r);
        cmdAltKeys[static_cast<std::size_t>(i)]->setGeometry(r);
    }
    frameRecorder->resize(frame_w, h + h * 3 / 2 + key_h);

    const int opt_w =
        std::max(tw(optInsertRolls[0]->text() + "XXX"),
                 std::max(tw(optInsertRolls[1]->text() + "XXX"), tw(cmdRandomNum->text() + "XX")));
    cmdRandomNum->setGeometry(frame_w - opt_w - m, h * 3 / 2, opt_w, h + 8);
    // Only the widths of these two frames are set here. Their heights depend on the size of the
    // roll buttons, which SetRollButtonColors works out.
    frameRecordRolls->resize(frame_w, frameRecordRolls->height());
    frameOutput->resize(frame_w, frameOutput->height());
    (void)opt_w;
}

void frmDiceRollFiles::SetRollButtonColors() {
    const QFontMetrics fm(WindowFont());
    const int h = fm.height(), m = 12;
    const bool numbers = (RollFileDisplay & RollDisplay::DiceAsNumbers) != 0;
    const QFont gf = GridFont();
    const QFontMetrics gfm(gf);
    int s = std::max(fm.height() - 4, 7);
    int bw = 0, bh = 0;
    if (numbers) {
        bw = gfm.horizontalAdvance("X6.6X");
        bh = gfm.height() + 6;
    } else {
        // DrawSmallDie takes the size by reference and can change it. A trial die on a scratch
        // surface yields the size to build the buttons around; if it leaves zero or less, the
        // wished size stands.
        std::int32_t probe = s;
        platform::QtSurface scratch(2 * s + 3, s + 3);
        DrawSmallDie(scratch, 1, 1, 1, probe, platform::kWhite, platform::kBlack);
        s = probe > 0 ? probe : s;
        bw = 2 * s + 7;
        bh = s + 6;
    }
    const int top0 = h * 3 / 2;
    for (int n = 0; n < 36; ++n) {
        QPushButton* b = cmdRollNumbers[static_cast<std::size_t>(n)];
        const int row = n / 6, col = n % 6;
        // Rows are die 1 and columns die 2. Rows are set one pixel closer than the button height,
        // so their borders overlap, while columns have a gap of two pixels.
        b->setGeometry(m + col * (bw + 2), top0 + row * (bh - 1), bw, bh);
        const int d1 = n / 6 + 1, d2 = n % 6 + 1;
        const QColor face = Vb(RollFileColors[0][n]), pip = Vb(RollFileColors[1][n]);
        QImage pic;
        if (numbers) {
            pic = QImage(bw - 4, bh - 4, QImage::Format_RGB32);
            pic.fill(face);
            QPainter p(&pic);
            p.setFont(gf);
            p.setPen(pip);
            p.drawText(pic.rect(), Qt::AlignCenter, QString("%1.%2").arg(d1).arg(d2));
        } else {
            // Two dice with a border of one pixel around and between them: at s = 13 the picture
            // is 29 by 16, the first die at x = 1 and the second at x = 15. The button is 33 by 19
            // and leaves room for its own border.
            platform::QtSurface surface(2 * s + 3, s + 3);
            surface.Image().fill(DesignButtonColour(d1 + d2));
            std::int32_t size = s;
            DrawSmallDie(surface, d1, 1, 1, size, RollFileColors[0][n], RollFileColors[1][n]);
            // The first call may have altered the size through its reference, so it is set back
            // for the second die.
            size = s;
            DrawSmallDie(surface, d2, s + 2, 1, size, RollFileColors[0][n], RollFileColors[1][n]);
            pic = surface.Image();
        }
        b->setIcon(QIcon(QPixmap::fromImage(pic)));
        b->setIconSize(pic.size());
    }
    const QRect last = cmdRollNumbers[35]->geometry();
    const int frame_w = frameRolls->width();
    const int opt_w = cmdRandomNum->width();
    // The options stand at the right margin, but at least 8 pixels clear of the roll buttons. In a
    // frame 300 wide with options 90 wide they would start at 198; if the buttons end at 215 they
    // start at 223 instead, and the panel widens to 325.
    const int opt_left = std::max(frame_w - opt_w - m, last.right() + 8);
    const int frame_w2 = std::max(frame_w, opt_left + opt_w + m);
    // The panel's parts keep one width. These two were sized earlier and are widened here; the
    // others get the new width below.
    if (frame_w2 != frame_w) {
        frameRolls->resize(frame_w2, frameRolls->height());
        frameRecorder->resize(frame_w2, frameRecorder->height());
    }
    const int frame_h = h + last.bottom() + 4;
    frameRecordRolls->resize(frame_w2, frame_h);
    cmdRandomNum->move(opt_left, top0);
    // The two options are stacked upwards from the bottom of the frame, so its height has to be
    // known before they are placed.
    optInsertRolls[1]->setGeometry(opt_left, frame_h - h - (h + 4), opt_w, h + 4);
    optInsertRolls[0]->setGeometry(opt_left, optInsertRolls[1]->y() - (h + 4) - 5, opt_w, h + 4);

    lblFormat->setGeometry(m, h * 3 / 2, fm.horizontalAdvance(lblFormat->text() + "XX"), h);
    txtDiceRollOutputFormat->setGeometry(m, lblFormat->geometry().bottom() + 5, last.right() - m,
                                         h + 6);
    cmdPrint->setGeometry(frame_w2 - opt_w - m, h * 3 / 2, opt_w, h + 8);
    txtPrintFontSize->setGeometry(frame_w2 - fm.horizontalAdvance("9999") - m,
                                  cmdPrint->geometry().bottom() + 5, fm.horizontalAdvance("9999"),
                                  h + 6);
    const int lw = fm.horizontalAdvance(lblFontSize->text());
    lblFontSize->setGeometry(txtPrintFontSize->x() - lw - 3, txtPrintFontSize->y() + 3, lw, h);
    frameOutput->resize(frame_w2, h + txtDiceRollOutputFormat->geometry().bottom() + 8);
    cmdPopupFile->resize(frame_w2, 5 * h);
}

// Index 0 makes the grid's font smaller, 1 returns it to the base size and 2 makes it larger; any
// other index just refreshes the marks. With a base of 9, index 0 turns 9 into 8 and checks the
// first item. At 4 or below index 0 changes nothing, and a press without effect neither marks the
// game nor lays out again.
void frmDiceRollFiles::mnuFontSize_Click(int index) {
    const std::int32_t before = RollFileFontSize;
    if (index == 0 && RollFileFontSize > 4) --RollFileFontSize;
    if (index == 1) RollFileFontSize = FontSize > 0 ? FontSize : 9;
    if (index == 2) ++RollFileFontSize;
    const std::int32_t base = FontSize > 0 ? FontSize : 9;
    mnuFontSize[0]->setChecked(RollFileFontSize < base);
    mnuFontSize[1]->setChecked(RollFileFontSize == base);
    mnuFontSize[2]->setChecked(RollFileFontSize > base);
    if (index <= 2 && RollFileFontSize != before) {
        GameChanged = true;
        Form_Resize();
    }
}

void frmDiceRollFiles::Form_Resize() {
    // A minimized window has no useful size, and loading_ holds the layout back until Form_Load is
    // done. layout_busy_ stops the resize further down from starting a second layout inside this
    // one through resizeEvent.
    if (isMinimized() || layout_busy_ || loading_) return;
    layout_busy_ = true;
    // The controls' own holder: the client, or the scrolled content that holds them where
    // the window is smaller than the screen lets it be.
    QWidget* client = frameRolls->parentWidget() ? frameRolls->parentWidget() : centralWidget();
    const int inner_w = client->width(), inner_h = client->height();
    const QFont gf = GridFont();
    const QFontMetrics gfm(gf), wfm(WindowFont());
    const int M = 8, S = vsbDiceRolls->sizeHint().width(), A = picSideArrow[1]->width();
    const int F = frameRolls->width();
    const bool panel = (RollFileDisplay & RollDisplay::SidePanel) != 0;
    // The extra pixel over the font height separates the rows. Painting, hit areas and the count
    // of visible rows depend on this value, so it has to be set before any of them is used.
    row_height_ = gfm.height() + 1;
    for (QGroupBox* f : {frameRolls, frameRecorder, frameRecordRolls, frameOutput})
        f->setVisible(panel);
    cmdPopupFile->setVisible(panel && !PopUpRollFilePath.empty());
    picSideArrow[1]->setVisible(panel);
    picSideArrow[2]->setVisible(!panel);
    int w = panel ? S + M + F + M + A + 4 : S + M + A + 4;
    numbers_width_ =
        std::max(gfm.horizontalAdvance("9999999999"), wfm.horizontalAdvance("  Roll # "));
    const bool numbers = (RollFileDisplay & RollDisplay::RollNumbers) != 0;
    const int grid_top = wfm.height() + 10;
    for (QLabel* l : lblTitle) l->hide();
    lblTitle[0]->setGeometry(M, grid_top - wfm.height() - 4, numbers_width_, wfm.height());
    if (numbers) {
        w += numbers_width_;
        lblTitle[0]->show();
    }
    const bool dice = (RollFileDisplay & RollDisplay::IndividualDice) != 0;
    const bool sums = (RollFileDisplay & RollDisplay::DiceTotals) != 0;
    QString title;
    if (dice && sums) {
        cell_width_ = gfm.horizontalAdvance("8(8.8) 888");
        title = " (Die1.Die2) Total";
    } else if (dice) {
        cell_width_ = static_cast<int>(std::nearbyint(2.5 * row_height_));
        title = " Die1.Die2";
    } else if (sums) {
        cell_width_ = static_cast<int>(std::nearbyint(1.4 * row_height_));
        title = " Total";
    } else {
        // With neither dice nor totals shown the cells become squares. The width stays above zero,
        // as the column count divides by it.
        cell_width_ = row_height_;
    }
    w += cell_width_;
    // The cells' title starts above the first cell and must end before the side panel (or
    // the right margin): in some languages the panel is wide enough that one cell alone
    // leaves the title running under it.
    const int title_room = M + (numbers ? numbers_width_ : 0) + (panel ? F + M : M);
    w = std::max(w, title_room + wfm.horizontalAdvance(title) + 20);
    // Kept before w is stretched to the client's width: this is the narrowest layout with one
    // column, and it becomes the window's minimum width below.
    const int least_w = w;
    if (inner_w > w) w = inner_w;
    const QString cells_title = title;
    int panel_left = 0, grid_w = 0;
    // A count of columns lengthens the title; the width grows until that title fits too
    // (a few rounds at most: each round adds at most a digit to the count).
    for (int round = 0; round < 8; ++round) {
        panel_left = w - F - M;
        grid_w = panel ? panel_left - M - A - 4 : w - M - A - 4;
        const int room = grid_w - S - (numbers ? numbers_width_ : 0);
        // As many whole columns as fit, and at least one. With 500 pixels of room and cells 60
        // wide there are 8 columns, and since that is more than 3 the title also names the count.
        RollFileRollsPerRow = std::max(room / std::max(cell_width_, 1), 1);
        title = cells_title;
        if (RollFileRollsPerRow > 3)
            title += QString(" (%1%2)").arg(RollFileRollsPerRow).arg(Q(Text(24)));
        const int needed = title_room + wfm.horizontalAdvance(title) + 20;
        if (needed <= w) break;
        w = needed;
    }
    // The grid is cut back to whole columns. A bar 17 wide, 8 cells of 60 and a number column of
    // 80 give 17 + 480 + 2 + 80 = 579, and the side arrow then moves up against that edge.
    grid_w = S + cell_width_ * RollFileRollsPerRow + 2 + (numbers ? numbers_width_ : 0);
    int y = grid_top - FontSize - 2;
    for (QWidget* f : {static_cast<QWidget*>(frameRolls), static_cast<QWidget*>(frameRecorder),
                       static_cast<QWidget*>(frameRecordRolls), static_cast<QWidget*>(frameOutput),
                       static_cast<QWidget*>(cmdPopupFile)}) {
        f->move(panel_left, y);
        y += f->height() + wfm.height();
    }
    lblTitle[3]->setText(title);
    lblTitle[3]->setGeometry(M + (numbers ? numbers_width_ : 0), lblTitle[0]->y(),
                             wfm.horizontalAdvance(title) + 20, wfm.height());
    lblTitle[3]->show();
    // A client narrower than the layout needs makes the window grow to it, and the window
    // manager is told how narrow the window may go.
    // (Before the first show the client has not been laid out yet and its width says
    // nothing; the window is then laid out again when shown.)
    const int frame_w = isVisible() ? width() - inner_w : 0;
    setMinimumWidth(least_w + frame_w);
    if (isVisible() && w > inner_w) resize(w + frame_w, height());
    for (int i = 1; i <= 2; ++i)
        picSideArrow[static_cast<std::size_t>(i)]->move(M + grid_w + 2, grid_top);
    // At least one row and a pixel, so that the visible row count below cannot become zero in a
    // very low window.
    int grid_h = std::max(inner_h - grid_top - M, row_height_ + 1);
    picDiceRolls->setGeometry(M, grid_top, grid_w, grid_h);
    build_->Resize(grid_w, grid_h);
    vsbDiceRolls->setGeometry(grid_w - S, 0, S, grid_h);
    RollFileVisibleRows = grid_h / row_height_;
    // A page step leaves one row of the old page in view: 20 visible rows of 8 rolls move by 19 *
    // 8 = 152. With fewer than two rows it moves by one row, since the formula would give zero.
    RollFileScrollLargeChange = RollFileVisibleRows < 2
                                    ? RollFileRollsPerRow
                                    : (RollFileVisibleRows - 1) * RollFileRollsPerRow;
    for (int i = 1; i <= 2; ++i) {
        SideArrow* a = picSideArrow[static_cast<std::size_t>(i)];
        a->move(a->x(), grid_top + (grid_h - a->height()) / 2);
    }
    // Has to come before the last two calls, because picDiceRolls_Paint draws nothing while the
    // flag is set.
    layout_busy_ = false;
    SetScrollValue(RollFileTopRoll);
    picDiceRolls_Paint();
}

// The stored place is in twips, and 15 twips to the pixel are assumed when the scale is not known:
// 800 pixels are stored as 12000.
void frmDiceRollFiles::PlaceWindow(bool was_open) {
    const double tx = TwipsPerPixelX > 0 ? TwipsPerPixelX : 15;
    const double ty = TwipsPerPixelY > 0 ? TwipsPerPixelY : 15;
    if (DiceRollFilesWindowWidth <= 0 || DiceRollFilesWindowHeight <= 0) {
        // No size stored: just wide enough for the side panel beside a narrow grid, and
        // as high as the panel down to the output frame.
        const int wide = 8 + 200 + 8 + frameRolls->width() + 8 + 20;
        // The window is resized first and measured afterwards, so the stored size is that of the
        // outer window as OuterPlace reports it.
        resize(wide, SidePanelHeight() + menuBar()->sizeHint().height());
        const QRect outer = OuterPlace(this);
        DiceRollFilesWindowWidth = static_cast<float>(outer.width() * tx);
        DiceRollFilesWindowHeight = static_cast<float>(outer.height() * ty);
        DiceRollFilesWindowLeft = 0;
        DiceRollFilesWindowTop = 0;
    }
    // A window that was already open is not moved, so loading it again for a new language or font
    // leaves it where the user put it.
    if (!was_open) {
        PlaceForm(this, 0, nullptr, DiceRollFilesWindowLeft, DiceRollFilesWindowTop,
                  DiceRollFilesWindowWidth, DiceRollFilesWindowHeight);
        // The first place (the screen's corner) and a stored one alike: clear of the
        // table's menu bar, so a click meant for Game reaches it.
        KeepClearOfTableMenu(this);
    }
}

int frmDiceRollFiles::SidePanelHeight() const {
    const QFontMetrics wfm(WindowFont());
    // Adds up the same stack that Form_Resize lays out, each frame followed by a gap of one line
    // of text. A change to the spacing there has to be made here as well. The button for the popup
    // file is not counted.
    int high = wfm.height() + 10;  // the grid's top
    for (const QGroupBox* f : {frameRolls, frameRecorder, frameRecordRolls, frameOutput})
        high += f->height() + wfm.height();
    return high;
}

// Grows the window when the open side panel no longer fits its height and never shrinks it. A
// panel of 620 pixels in a client of 560 makes the window 60 pixels higher. Minimized and
// maximized windows are left alone.
void frmDiceRollFiles::HoldSidePanel() {
    if (!(RollFileDisplay & RollDisplay::SidePanel) || isMinimized() || isMaximized()) return;
    const int grow = SidePanelHeight() - centralWidget()->height();
    if (grow <= 0) return;
    // Placed as every window is, so that the taller window stays within the screen.
    const QRect outer = OuterPlace(this);
    const double tx = TwipsPerPixelX > 0 ? TwipsPerPixelX : 15;
    const double ty = TwipsPerPixelY > 0 ? TwipsPerPixelY : 15;
    PlaceForm(this, 0, nullptr, outer.left() * tx, outer.top() * ty, outer.width() * tx,
              (outer.height() + grow) * ty);
}

// --- painting ---------------------------------------------------------------------------

const QImage& frmDiceRollFiles::GridPicture() const {
    // This is the working picture itself and not a copy; the next paint or layout changes what the
    // caller sees through the reference.
    return build_->Image();
}

// With roll 101 at the top and 8 rolls a row, roll 118 has offset 17 and so lies in row 2, column
// 1, counted from 0. Rolls before the top give an empty rectangle. Rolls below the visible rows
// still give one, outside the picture, so the caller has to check for that.
QRect frmDiceRollFiles::CellRect(std::int32_t roll) const {
    const std::int32_t offset = roll - RollFileTopRoll;
    const std::int32_t r = std::max(RollFileRollsPerRow, 1);
    if (offset < 0) return {};
    const int row = offset / r, col = offset % r;
    const int x0 = (RollFileDisplay & RollDisplay::RollNumbers) ? numbers_width_ : 0;
    return QRect(x0 + col * cell_width_, row * row_height_, cell_width_, row_height_ - 1);
}

void frmDiceRollFiles::picDiceRolls_Paint() {
    // Row height and cell width may be half changed during a layout or not yet set during loading.
    // Both paths end in Form_Resize, which paints.
    if (layout_busy_ || loading_) return;
    QImage& img = build_->Image();
    img.fill(Qt::black);
    QPainter p(&img);
    const QFont gf = GridFont();
    p.setFont(gf);
    const QFontMetrics fm(gf);
    const std::int32_t T = RollFileTotalRolls, R = std::max(RollFileRollsPerRow, 1);
    const int RH = row_height_, CW = cell_width_;
    const bool numbers = (RollFileDisplay & RollDisplay::RollNumbers) != 0;
    const int X0 = numbers ? numbers_width_ : 0;
    const int inner_w = img.width() - vsbDiceRolls->width() - 1;
    // Rounds to the nearest count, and the loop below draws one row more, so that a row cut off at
    // the lower edge is drawn too. A height of 405 with rows of 20 gives 20, and rows 0 to 20 are
    // drawn.
    const int rows = static_cast<int>(std::nearbyint(static_cast<double>(img.height()) / RH));
    RollGridState g;
    g.total = T;
    g.next = RollFileNextRoll;
    g.anchor = RollFileAnchor;
    g.display = RollFileDisplay;
    g.hide_next = RollFileHideNext;
    g.colors = RollFileColors;
    const bool sums = (RollFileDisplay & RollDisplay::DiceTotals) != 0;
    const bool dice = (RollFileDisplay & RollDisplay::IndividualDice) != 0;
    // The rows shown are read in one go: the grid never reads more than it shows.
    const std::int64_t first = std::max<std::int64_t>(RollFileTopRoll, 1);
    // One row more than the count, to match the loop below.
    const std::size_t want = static_cast<std::size_t>(rows + 1) * static_cast<std::size_t>(R);
    std::vector<std::uint8_t> bytes;
    // The read stops at the end of the file: with 1000 rolls and 985 at the top, 16 rolls are
    // asked for however many cells there are. An empty file or a top beyond the end reads nothing.
    if (T > 0 && first <= T)
        roll::ReadDiceRollRange(
            first, std::min<std::size_t>(want, static_cast<std::size_t>(T - first + 1)), bytes);
    std::vector<std::pair<QPoint, RollCellLook>> faces;
    // A die takes three quarters of the row height but leaves at least 4 pixels free: 15 in a row
    // of 20, and 8 instead of 9 in a row of 12.
    const int s0 = std::min(static_cast<int>(std::nearbyint(0.75 * RH)), RH - 4);
    for (int i = 0; i <= rows; ++i) {
        const int top = i * RH, bottom = (i + 1) * RH - 2;
        if (numbers) p.fillRect(QRect(0, top, X0 - 1, bottom - top + 1), QColor(15, 68, 255));
        for (int j = 0; j < R; ++j) {
            // Computed in 64 bits, since near the largest roll number the cells after the last
            // roll would overflow 32 bits. Numbers beyond that limit get an empty look before they
            // are narrowed.
            const std::int64_t r =
                static_cast<std::int64_t>(RollFileTopRoll) + static_cast<std::int64_t>(i) * R + j;
            const int left = X0 + j * CW;
            const std::size_t k = static_cast<std::size_t>(r - first);
            // A cell for which no byte was read, because it lies past the end or the read came
            // back short, is passed on as -1 and never indexes the vector.
            const int byte = r >= first && k < bytes.size() ? bytes[k] : -1;
            const RollCellLook look = r > 2147483647
                                          ? RollCellLook{}
                                          : LookOfRollCell(static_cast<std::int32_t>(r), byte, g);
            // The first cell without a roll ends its row: the rest is filled with grey in one
            // piece. The rows below are still visited and turn grey from their first cell. As the
            // number is drawn after this test, such rows carry none.
            if (!look.roll) {
                p.fillRect(QRect(left, top, inner_w - left, bottom - top + 1),
                           QColor(210, 210, 210));
                break;
            }
            if (j == 0 && numbers) {
                p.setPen(Qt::white);
                p.drawText(6, top + fm.ascent(), QString::number(r));
            }
            p.fillRect(QRect(left, top, CW, bottom - top + 1), Vb(look.fill));
            p.setPen(Vb(look.text_rgb));
            if (look.faces) {
                // Beside a total the dice start a tenth of the way into the cell; alone they are
                // centred as a pair. A cell of 50 with dice of 15 leaves 20, so they start 10 from
                // its left edge.
                const int x = static_cast<int>(
                    std::nearbyint(sums ? left + 0.1 * CW : left + (CW - 2.0 * s0) / 2));
                const int y = static_cast<int>(std::nearbyint((RH - s0) / 2.0 + i * RH));
                faces.push_back({QPoint(x, y), look});
                if (sums) {
                    const QString t = QString::number(look.die1 + look.die2);
                    std::int32_t s1 = s0;
                    const int g2 = s1 >= 40 ? 2 : s1 >= 7 ? 1 : 0;
                    // Rounds the size down to four gaps plus three equal parts. A size of 15 has a
                    // gap of 1, so 4 + 3 * 3 = 13, and the total is centred 39 pixels from the
                    // start of the first die.
                    s1 = 4 * g2 + 3 * ((s1 - 4 * g2) / 3);
                    p.drawText(x + 3 * s1 - fm.horizontalAdvance(t) / 2, top + fm.ascent(), t);
                }
            } else {
                const QString t = Q(look.text);
                p.drawText(left + (CW - fm.horizontalAdvance(t)) / 2, top + fm.ascent(), t);
            }
        }
    }
    // The painter must let go of the image before DrawSmallDie draws on the surface that owns it.
    // That is why the dice were collected during the loop and are drawn in a second pass, over the
    // cell backgrounds.
    p.end();
    (void)dice;
    for (const auto& [at, look] : faces) {
        // After the first call s holds whatever size DrawSmallDie left there, and the second die
        // is placed one pixel beyond it. The copy s2 keeps s unchanged by the second call.
        std::int32_t s = s0;
        const auto body = static_cast<platform::Colour>(RollFileColors[0][look.combination]);
        const auto pips = static_cast<platform::Colour>(RollFileColors[1][look.combination]);
        DrawSmallDie(*build_, look.die1, at.x(), at.y(), s, body, pips);
        std::int32_t s2 = s;
        DrawSmallDie(*build_, look.die2, at.x() + s + 1, at.y(), s2, body, pips);
    }
    // The view receives the picture only when it is complete. QImage shares its pixels until one
    // side writes, so the next paint separates the two and the view keeps the old picture until
    // then.
    picDiceRolls->picture = img;
    picDiceRolls->update();
}

void frmDiceRollFiles::ToggleSidePanel() {
    RollFileDisplay ^= RollDisplay::SidePanel;
    GameChanged = true;
    Form_Resize();
    // Form_Resize has just hidden the arrow that was pressed, so the focus moves to the one now
    // visible, and the same key can switch the panel back.
    picSideArrow[(RollFileDisplay & RollDisplay::SidePanel) ? 1 : 2]->setFocus();
}

// --- the recorder keys -----------------------------------------------------------------

void frmDiceRollFiles::DrawRecorderKeys() {
    for (int i = 0; i < 3; ++i) {
        RecorderKey* k = picRecorder[static_cast<std::size_t>(i)];
        // At most one key is lit; a RecorderState outside 0 to 2 lights none.
        k->lit = i == RecorderState;
        k->update();
    }
}

// Clicks, the keys' own keyboard handling and the Alt letters all come through here. The keys are
// redrawn even when the change was refused, but the grid is repainted only when SetRecorderByKey
// reports success. The last key also takes the focus when a file is open but empty.
void frmDiceRollFiles::picRecorder_MouseDown(int index) {
    if (RunGuard()) return;
    const bool set = SetRecorderByKey(index);
    DrawRecorderKeys();
    if (set || (index == 2 && !DiceRollFilePath.empty() && RollFileTotalRolls == 0))
        picRecorder[static_cast<std::size_t>(index)]->setFocus();
    if (set) picDiceRolls_Paint();
}

// --- window events ----------------------------------------------------------------------

void frmDiceRollFiles::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

bool frmDiceRollFiles::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // Drops flags such as the keypad's, so that the exact comparisons below still match Ctrl
        // with a key of the number pad.
        const Qt::KeyboardModifiers mods =
            k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (k->key() == Qt::Key_F8 && mods != Qt::ControlModifier && mods != Qt::AltModifier) {
            // The close waits for the next turn of the event loop, so the window is not unloaded
            // while one of its children is still in the middle of delivering this key.
            QTimer::singleShot(0, this, &QWidget::close);
            return true;
        }
        if (mods == Qt::ControlModifier) {
            if (k->key() == Qt::Key_Minus) mnuFontSize_Click(0);
            if (k->key() == Qt::Key_0) mnuFontSize_Click(1);
            if (k->key() == Qt::Key_Equal || k->key() == Qt::Key_Plus) mnuFontSize_Click(2);
        }
        // Alt+Left opens the panel and Alt+Right closes it. Unlike ToggleSidePanel these set a
        // fixed state, so pressing one twice changes nothing more.
        if (mods == Qt::AltModifier) {
            if (k->key() == Qt::Key_Left || k->key() == Qt::Key_Right) {
                if (k->key() == Qt::Key_Left)
                    RollFileDisplay |= RollDisplay::SidePanel;
                else
                    RollFileDisplay &= ~RollDisplay::SidePanel;
                Form_Resize();
                return true;
            }
            // O, R and P in every language, and the access letters of the key captions.
            for (int i = 0; i < 3; ++i) {
                const QString c = cmdAltKeys[static_cast<std::size_t>(i)]->text();
                const int amp = static_cast<int>(c.indexOf('&'));
                // The letter after the "&" in upper case, or a null character when there is no
                // mark or nothing follows it: "A&bc" gives B. The keys are tried in order and the
                // first match wins, by its fixed letter or its access letter.
                const QChar letter =
                    amp >= 0 && amp + 1 < c.size() ? c[amp + 1].toUpper() : QChar();
                const int fixed = i == 0 ? Qt::Key_O : i == 1 ? Qt::Key_R : Qt::Key_P;
                if (k->key() == fixed || (!letter.isNull() && k->text().toUpper() == letter)) {
                    picRecorder_MouseDown(i);
                    return true;
                }
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmDiceRollFiles::keyPressEvent(QKeyEvent* event) {
    // The filter is installed on the children and not on the window itself, so keys that reach the
    // window directly are put through the same function by hand.
    if (eventFilter(this, event)) return;
    QMainWindow::keyPressEvent(event);
}

void frmDiceRollFiles::Form_Deactivate() {
    // The place of a minimized or hidden window is not the one to restore, so the stored one
    // stays.
    if (isMinimized() || !isVisible()) return;
    const QRect r = OuterPlace(this);
    const double tx = TwipsPerPixelX > 0 ? TwipsPerPixelX : 15;
    const double ty = TwipsPerPixelY > 0 ? TwipsPerPixelY : 15;
    const auto top = static_cast<float>(r.top() * ty), left = static_cast<float>(r.left() * tx);
    const auto h = static_cast<float>(r.height() * ty), w = static_cast<float>(r.width() * tx);
    // Comparing floats exactly works here because an unmoved window repeats the same calculation
    // from the same whole pixels. Merely switching to another window then does not mark the game
    // as changed.
    if (top != DiceRollFilesWindowTop || left != DiceRollFilesWindowLeft ||
        h != DiceRollFilesWindowHeight || w != DiceRollFilesWindowWidth)
        GameChanged = true;
    DiceRollFilesWindowTop = top;
    DiceRollFilesWindowLeft = left;
    DiceRollFilesWindowHeight = h;
    DiceRollFilesWindowWidth = w;
    DiceRollFilesWindowOwned = ShownOwned(this);
}

void frmDiceRollFiles::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Runs when the window stops being the active one. Once it has been unloaded, a late change of
    // activation no longer touches the stored place.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && !unloaded_)
        Form_Deactivate();
}

void frmDiceRollFiles::Form_Unload() {
    // Both closeEvent and the destructor come here, and the flag lets the work be done once. It is
    // set before the other steps, so that a call coming back in from one of them returns at once.
    if (unloaded_) return;
    unloaded_ = true;
    UpdateDiceRollFile();
    DiceRollFilesWindowOpen = false;
    GameChanged = true;
    UnregisterForm();
}

void frmDiceRollFiles::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The last and next roll, the selected count and the grid's place, as every paint
    // of the window brings them up to date.
    UpdateRollFilePosition();
}

void frmDiceRollFiles::closeEvent(QCloseEvent* event) {
    // The place is stored first, while the window is still visible, because Form_Deactivate
    // ignores a hidden one. The event is accepted in every case, so a close cannot be refused at
    // this point.
    Form_Deactivate();
    Form_Unload();
    event->accept();
}

}  // namespace marlowen
