#include "table/window/frmCrapTable.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QWindowStateChangeEvent>

#include "autobet/runtime/state.h"
#include "base/helpers.h"
#include "bets/operations.h"
#include "dice/roll.h"
#include "dice/roll_files.h"
#include "dice/state.h"
#include "files/state.h"
#include "game/frmNew.h"
#include "game/program_copy.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "platform/help_topics.h"
#include "platform/qt/help_qt.h"
#include "platform/qt/qt_platform.h"
#include "stats/rolls/state.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/colors.h"
#include "table/draw/draw.h"
#include "table/draw/hotspots.h"
#include "table/draw/pictures.h"
#include "table/draw/state.h"
#include "table/draw/table_view_qt.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/placement.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/window/frmProp.h"
#include "table/window/game_commands.h"
#include "table/window/hot_buttons_qt.h"
#include "table/window/info_tip_qt.h"
#include "table/window/menus_qt.h"
#include "table/window/play_state.h"
#include "table/window/status_boxes_qt.h"
#include "table/window/table_commands.h"
#include "table/window/table_keys.h"
#include "table/window/table_play.h"
#include "table/window/table_shutdown.h"
#include "table/window/table_state.h"
#include "table/window/view_commands.h"
#include "ui/frmAbout.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/shown_windows_qt.h"

namespace marlowen {
namespace {

// The drag pictures: a blue rounded label with the words Move Table over a white arrow
// for a pan, a grey check under a black arrow for a bet in the hand.
void DrawArrow(QPainter& p, QColor fill, QColor edge) {
    QPainterPath arrow;
    arrow.moveTo(0, 0);
    arrow.lineTo(0, 17);
    arrow.lineTo(4, 13);
    arrow.lineTo(7, 20);
    arrow.lineTo(9, 19);
    arrow.lineTo(6, 12);
    arrow.lineTo(12, 12);
    arrow.closeSubpath();
    p.setPen(edge);
    p.setBrush(fill);
    p.drawPath(arrow);
}
QCursor PanCursor() {
    QPixmap pm(96, 44);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 200));
    p.drawRoundedRect(QRectF(8, 16, 86, 24), 8, 8);
    p.setPen(Qt::white);
    p.setFont(platform::WindowFont("Arial", 9, true));
    p.drawText(QRectF(8, 16, 86, 24), Qt::AlignCenter, "Move Table");
    DrawArrow(p, Qt::white, Qt::black);
    return QCursor(pm, 0, 0);
}
QCursor BetCursor() {
    QPixmap pm(40, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(QColor(160, 160, 160));
    p.drawEllipse(QRectF(10, 14, 24, 24));
    p.setPen(QPen(Qt::white, 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(14, 18, 16, 16));
    DrawArrow(p, Qt::black, Qt::white);
    return QCursor(pm, 0, 0);
}

// Tab and Shift+Tab step through the players at the table rather than the focus chain.
bool IsTabKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

}  // namespace

// --- the window

frmCrapTable* frmCrapTable::Instance() {
    return OpenWindowOf<frmCrapTable>();
}

frmCrapTable::frmCrapTable() {
    // One table window is open: a new one takes the place of an older one, which stays
    // out of reach until it is taken down. Registered first: the set-up below reaches
    // the new window as the table window.
    if (frmCrapTable* older = Instance()) older->UnregisterForm();
    RegisterForm();
    setObjectName("frmCrapTable");
    setWindowTitle("Marlowen");
    setFont(platform::WindowFont("Arial", 9, true));
    picRotatingDice = platform::LoadPicture("rotating_dice.png");
    picRotatingDiceBlue = platform::LoadPicture("rotating_dice_blue.png");
    picRotatingDiceMask = platform::LoadPicture("rotating_dice_mask.png");
    // The tool picture has the window's font, regular, until FitFontSize sizes it from the
    // basic font size, which the defaults set only after this window is made.
    picToolsFont = font();
    picToolsFont.setBold(false);

    // The drawn table fills the client area and follows its size; its mouse and keys,
    // and those of the key-in box on it, are the table window's.
    picTable = new TableView(this);
    picTable->setObjectName("picTable");
    picTable->setMouseTracking(true);
    picTable->setFocusPolicy(Qt::StrongFocus);
    picTable->installEventFilter(this);
    setCentralWidget(picTable);
    txtEnterBet = picTable->txtEnterBet();
    txtEnterBet->setMouseTracking(true);
    txtEnterBet->installEventFilter(this);
    if (TableEntryBox.Tag.empty()) TableEntryBox.Tag = "43";  // the design's Pass Line
    connect(txtEnterBet, &QLineEdit::textChanged, this, [this] { txtEnterBet_Change(); });
    // Form_Load: the online status box fits " Place your bets " in the table font.
    picOnlineStatusBox = new QLabel(picTable);
    picOnlineStatusBox->setObjectName("picOnlineStatus");
    picOnlineStatusBox->hide();
    {
        const QFontMetrics fm(
            platform::WindowFont(QString::fromStdString(TableFontName), 30, true));
        const int w = fm.horizontalAdvance(" Place your bets ");
        picOnlineStatusUnits = QSize(w, fm.height() + 8);
        picOnlineStatus = QImage(picOnlineStatusUnits, QImage::Format_RGB32);
        picOnlineStatus.fill(QColor(230, 230, 230));
        picOnlineStatusBox->resize(picOnlineStatusUnits);
    }

    tmrResize.setInterval(200);
    tmrResize.setSingleShot(true);
    connect(&tmrResize, &QTimer::timeout, this, [this] { tmrResize_Timer(); });
    tmrInfoTip.setInterval(50);

    BuildMenus();
    InstallStatusBoxes(*this);
    InstallInfoTip(*this);
    InstallHotButtons(*this);
    resize(1000, 700);
}

frmCrapTable::~frmCrapTable() {
    UnregisterForm();
}

void frmCrapTable::BuildMenus() {
    menus = new TableMenus(*this);
    mnuGame = menus->Menu("mnuGame");
    mnuAction = menus->Menu("mnuAction");
    mnuPlayers = menus->Menu("mnuPlayers");
    mnuStatistics = menus->Menu("mnuStatistics");
    mnuHelp = menus->Menu("mnuHelp");
    mnuNew = menus->Item("mnuNew");
    mnuExit = menus->Item("mnuExit");
    mnuAbout = menus->Item("mnuAboutCraps");
    mnuRollDice = menus->Item("mnuRollDice");
    mnuAutoSize = menus->Item("mnuAutoSize");
    mnuKeyInBetAmounts = menus->Item("mnuKeyInBetAmounts");
    mnuDisplayBetAmounts = menus->Item("mnuDisplayBetAmounts");
    mnuFlashBets = menus->Item("mnuFlashBets");
    mnuRollYourOwnNumbers = menus->Item("mnuRollYourOwnNumbers");
}

void frmCrapTable::SetMainMenuLanguage() {
    menus->SetMainMenuLanguage();
}

void frmCrapTable::HideTip() {
    if (picTip) picTip->hide();
}

void frmCrapTable::RefreshOnlineStatus() {
    picOnlineStatusBox->setPixmap(QPixmap::fromImage(picOnlineStatus));
    picOnlineStatusBox->show();
}

void frmCrapTable::HideOnlineStatus() {
    picOnlineStatusBox->hide();
}

void frmCrapTable::mnuAbout_Click() {
    frmAbout about;
    about.exec();
}

// --- BetWindow

BetEntryBox& frmCrapTable::EntryBox() {
    return TableEntryBox;
}

bool frmCrapTable::EntryBoxEnabled() const {
    return txtEnterBet->isEnabled();
}

void frmCrapTable::FocusEntryBox() {
    SyncWidgets();
    if (!txtEnterBet->isVisible() || !txtEnterBet->isEnabled()) return;
    txtEnterBet->setFocus();
    txtEnterBet_GotFocus();
}

void frmCrapTable::txtEnterBet_GotFocus() {
    txtEnterBet->selectAll();
}

void frmCrapTable::PositionEntryBox() {
    PositionBetEntryBox();
    if (TableEntryBox.Visible)
        help_context_ =
            static_cast<std::int32_t>(std::strtol(TableEntryBox.Tag.c_str(), nullptr, 10));
    SyncWidgets();
}

const platform::Surface* frmCrapTable::HitMap() const {
    return marlowen::picTableHotspots;
}

void frmCrapTable::BeginPan() {
    drag_ = Drag::kPan;
    QApplication::setOverrideCursor(PanCursor());
}

void frmCrapTable::BeginBetDrag() {
    drag_ = Drag::kBet;
    QApplication::setOverrideCursor(BetCursor());
}

// The end of the in-program drag: over the table window the drop is the table
// picture's (the boxes floating on it pass it on); outside it the pan is dropped and a
// bet in the hand stays taken down.
void frmCrapTable::EndDrag(const QPoint& global) {
    drag_ = Drag::kNone;
    QApplication::restoreOverrideCursor();
    QWidget* under = QApplication::widgetAt(global);
    const bool over_table = under && (under == picTable || picTable->isAncestorOf(under));
    if (over_table) {
        const QPoint at = picTable->mapFromGlobal(global);
        TableMouseMove(*this, 0, 0, at.x(), at.y());
        TableDragDrop(*this, DropSource::kTable, 0, at.x(), at.y());
    } else {
        TableDragStartX = TableDragStartY = 0;
        DraggedBetAmount = Money();
        RedrawTable();
    }
    SyncWidgets();
}

// --- public members

void frmCrapTable::Form_KeyDown(std::int32_t& key, std::int32_t shift) {
    TableFormKeyDown(key, shift);
    SyncWidgets();
}

void frmCrapTable::picTable_MouseDown(std::int32_t button, std::int32_t shift, double x, double y) {
    LayoutMouseDown(*this, button, shift, x, y);
    SyncWidgets();
}

bool frmCrapTable::event(QEvent* event) {
    if (IsTabKey(event)) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        // The windows a game file reopened came up before the table window: they stay in
        // front of it once it shows.
        QTimer::singleShot(0, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != this && w->isVisible() && !w->isMinimized()) w->raise();
        });
    }
    return QMainWindow::event(event);
}

bool frmCrapTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picTable) return TableEvent(event);
    if (watched == txtEnterBet) return EnterBetEvent(event);
    return QMainWindow::eventFilter(watched, event);
}

// picTable's mouse and keys (picTable_MouseMove, _MouseDown, _KeyDown) and the end of
// the in-program drag.
bool frmCrapTable::TableEvent(QEvent* event) {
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
            picTable->setFocus();
            picTable_MouseDown(button, platform::ShiftMaskOf(m->modifiers()), m->position().x(),
                               m->position().y());
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (drag_ == Drag::kNone) return false;
            EndDrag(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        case QEvent::Leave:
            // Off the picture (onto the menus, a dialog, another window) no spot lies under
            // the pointer: the tip goes and is not rebuilt from the spot it left.
            TipHotspot = 0;
            HideTip();
            EnableInfoTipTimer(false);
            return false;
        case QEvent::KeyPress:
            return KeyPressed(static_cast<QKeyEvent*>(event));
        default:
            return false;
    }
}

// txtEnterBet: the keys of an amount stay in the box (through the character filter);
// every other key goes to the dispatcher and is swallowed; F1 is the window's help.
bool frmCrapTable::EnterBetEvent(QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        TableMouseMove(*this, 0, 0, txtEnterBet->x() + txtEnterBet->width() / 2.0,
                       txtEnterBet->y() + txtEnterBet->height() / 2.0);
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(event);
    const TableKey key = VirtualKeyOf(k->key(), static_cast<int>(k->modifiers()));
    if (key.code == 112) return false;
    if (key.code != 0 && EntryBoxKeepsKey(key.code, key.shift)) {
        const QString text = k->text();
        if (text.size() != 1 || text[0].unicode() == 8) return false;
        const std::string now = txtEnterBet->text().toStdString();
        const int caret = txtEnterBet->hasSelectedText() ? txtEnterBet->selectionStart()
                                                         : txtEnterBet->cursorPosition();
        const int selected = txtEnterBet->hasSelectedText()
                                 ? static_cast<int>(txtEnterBet->selectedText().size())
                                 : 0;
        const auto tag =
            static_cast<std::int32_t>(std::strtol(TableEntryBox.Tag.c_str(), nullptr, 10));
        return FilterEntryBoxChar(text[0].unicode(), now.c_str(), caret, selected, tag) == 0;
    }
    std::int32_t code = key.code;
    if (code != 0) Form_KeyDown(code, key.shift);
    return true;
}

void frmCrapTable::keyPressEvent(QKeyEvent* event) {
    if (!KeyPressed(event)) QMainWindow::keyPressEvent(event);
}

void frmCrapTable::SyncWidgets() {
    menus->Sync();
    txtEnterBet->setVisible(TableEntryBox.Visible);
    const QString text = QString::fromStdString(TableEntryBox.Text);
    if (txtEnterBet->text() != text) {
        const bool had_focus = txtEnterBet->hasFocus();
        txtEnterBet->setText(text);
        if (had_focus) txtEnterBet->selectAll();
    }
    picTable->update();
}

// --- lifecycle

void frmCrapTable::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmCrapTable::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    Form_Resize();
}

void frmCrapTable::Form_Resize() {
    // A window's place and open state are no change of the game: the exit writes them to
    // default.crp whatever the user answers, so moving, opening or closing a window does
    // not make New, Open and Exit ask to save.
    tmrResize.stop();
    tmrResize.start();
}

void frmCrapTable::KeepOnlineStatusInside() {
    QLabel* box = picOnlineStatusBox;
    const int tw = picTable->width(), th = picTable->height();
    int left = std::min(std::max(box->x(), 0), std::max(0, tw - box->width()));
    const int top = std::min(std::max(box->y(), 0), std::max(0, th - box->height()));
    const int centred = (tw - box->width()) / 2;
    if (top == 0 && (std::abs(left - centred) < 100 || box->property("Tag") == "centered")) {
        left = centred;
        box->setProperty("Tag", "centered");
    }
    box->move(left, top);
}

void frmCrapTable::UpdateCaption() {
    const std::string file = FileNameFromPath(GameFilePath);
    if (isMinimized())
        setWindowTitle(HyperDrive ? QString::fromStdString("Marlowen " + LanguageText(114))
                                  : "Marlowen");
    else if (GameFilePath.empty() || IsDefaultGameFile(GameFilePath))
        setWindowTitle("Marlowen");
    else
        setWindowTitle(QString::fromStdString("Marlowen (" + file + ")"));
}

void frmCrapTable::tmrResize_Timer() {
    tmrResize.stop();
    // The hot buttons follow the window once it has settled, not on every resize event:
    // their arrangement rewrites the hot-keys file.
    if (StartupDone) AlignHotButtons(HotButtonAlign);
    if (!isMinimized()) {
        KeepOnlineStatusInside();
        UpdateCaption();
        if (!RollStopReason.empty()) {
            MsgText = RollStopReason;
            MsgTitle = "Hyper-Drive Stopped";
            MsgHelpId = help::kAutoRolling;
            MsgStyleFlags = MsgStyle::ButtonOk;
            ShowMessage(1, nullptr);
        }
        if (RollStopReason == "Stopped due to end of Dice Roll File reached.") AskRewindRollFile();
        RollStopReason.clear();
    }
    // The table view fits, builds and arranges the table on its own 200 ms after the
    // resize (TableView::ResizeTable).
    if (isMinimized()) UpdateCaption();
}

void frmCrapTable::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            Form_Activate();
        else
            Form_Deactivate();
    } else if (event->type() == QEvent::WindowStateChange) {
        Form_Resize();
    }
}

void frmCrapTable::Form_Activate() {
    if (!KeyInBetAmounts) {
        if (!focusWidget() || focusWidget() == this) picTable->setFocus();
        return;
    }
    QCoreApplication::processEvents();
    if (BetWindow* prop = PropBetWindow()) {
        prop->EntryBox().Visible = false;
        prop->PositionEntryBox();
    }
    TableEntryBox.Visible = true;
    PositionEntryBox();
    if (txtEnterBet->isEnabled()) FocusEntryBox();
}

void frmCrapTable::Form_Deactivate() {
    // A menu opening takes the activation on some desktops; the pending action stays
    // for the Players menu's own handling then.
    if (QApplication::activePopupWidget()) return;
    if (TableClickMode > 0) {
        TableClickMode = 0;
        RedrawTable();
        picTable->update();
    }
}

void frmCrapTable::txtEnterBet_Change() {
    TableEntryBox.Text = txtEnterBet->text().toStdString();
    // The largest font from the check's size down at which the amount fits the box.
    const std::int32_t radius = WindowCheckRadius();  // the box is the window's own
    double size = radius >= 6 ? radius - 2 : 4;
    QFont f = platform::WindowFont("Arial", 9, false);
    for (;; size -= 0.5) {
        f.setPointSizeF(size);
        f.setBold(size > 7);
        if (QFontMetrics(f).horizontalAdvance(txtEnterBet->text()) + 12 < txtEnterBet->width() ||
            size <= 4)
            break;
    }
    txtEnterBet->setFont(f);
    ColorAmountTextBox(txtEnterBet);
}

void frmCrapTable::closeEvent(QCloseEvent* event) {
    if (closing_) return event->accept();
    if (TableQueryUnload()) {
        event->ignore();
        SyncWidgets();
        return;
    }
    event->accept();
    closing_ = true;
    Form_Unload();
}

void frmCrapTable::Form_Unload() {
    EnableCheckRingTimer(false);
    tmrInfoTip.stop();
    tmrResize.stop();
    TableUnloadFiles();
    // The closing table stays the table window until it is taken down: the windows
    // closing now still reach it.
    UnloadAllForms(this);
}

// --- what the engine asks of the table window

void InstallTableWindow(WindowCalls& calls) {
    InstallHotButtonCalls(calls);
    InstallStatusBoxCalls(calls);
    InstallInfoTipCalls(calls);
    calls.TableBetWindow = []() -> BetWindow* { return frmCrapTable::Instance(); };
    calls.RestoreTableWindow = [] {
        if (frmCrapTable* t = frmCrapTable::Instance(); t && t->isMinimized()) t->showNormal();
    };
    calls.RecordTableWindowPlace = [] {
        if (frmCrapTable* t = frmCrapTable::Instance()) t->RecordPlace();
    };

    // The table window's neighbourhood.
    calls.ActiveWindowName = [] {
        QWidget* w = QApplication::activeWindow();
        return w ? w->objectName().toStdString() : std::string();
    };
    calls.WindowVisible = [](const std::string& name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().toStdString() == name && w->isVisible()) return true;
        return false;
    };
    calls.FocusWindow = [](const std::string& name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().toStdString() == name) {
                w->activateWindow();
                w->setFocus();
            }
    };
    calls.FocusStatusBox = [](std::int32_t seat) {
        frmCrapTable* t = frmCrapTable::Instance();
        if (t == nullptr) return;
        QWidget* box = t->picTable->picStatus(seat);
        if (box && box->isVisible())
            box->setFocus();
        else
            t->picTable->setFocus();
    };
    calls.KeyModifiers = [] { return platform::ShiftMaskOf(QApplication::keyboardModifiers()); };
    calls.MoveDroppedWidget = [](std::int32_t source, std::int32_t index, double left, double top) {
        frmCrapTable* t = frmCrapTable::Instance();
        if (t == nullptr) return;
        const auto from = static_cast<DropSource>(source);
        QWidget* w = from == DropSource::kStatusBox      ? t->picTable->picStatus(index)
                     : from == DropSource::kOnlineStatus ? t->picOnlineStatusBox
                                                         : nullptr;
        if (w) w->move(RoundEven(left), RoundEven(top));
        if (from == DropSource::kOnlineStatus) t->tmrResize.start();
    };
    calls.QuerySaveAutoBets = [](std::int32_t seat) { TableQuerySaveAutoBets(seat); };
    calls.TableWindowOwner = []() -> void* {
        BetWindow* w = Windows().TableBetWindow();
        return w ? w->Owner() : nullptr;
    };
    calls.TableWindowMinimised = [] {
        frmCrapTable* t = frmCrapTable::Instance();
        return t && t->isMinimized();
    };
    calls.SetTableWindowCaption = [](const std::string& caption) {
        if (frmCrapTable* t = frmCrapTable::Instance())
            t->setWindowTitle(QString::fromStdString(caption));
    };
    // The game defaults turn Auto-size on and put the online status box back at the top
    // centre of the table.
    calls.CheckAutoSize = [] {
        SetTableAutoSize(true);
        if (frmCrapTable* t = frmCrapTable::Instance()) t->SyncWidgets();
    };
    calls.CenterOnlineStatus = [] {
        if (frmCrapTable* t = frmCrapTable::Instance()) t->CenterOnlineStatus();
    };
    calls.HideEnterBetBoxes = [] {
        TableEntryBox.Visible = false;
        if (BetWindow* prop = PropBetWindow()) {
            prop->EntryBox().Visible = false;
            prop->PositionEntryBox();
        }
        if (BetWindow* w = TableBetWindow()) w->PositionEntryBox();
    };
}

void frmCrapTable::CenterOnlineStatus() {
    picOnlineStatusBox->move(0, 0);
    picOnlineStatusBox->setProperty("Tag", "centered");
    KeepOnlineStatusInside();
}

bool frmCrapTable::KeyPressed(const QKeyEvent* k) {
    const TableKey key = VirtualKeyOf(k->key(), static_cast<int>(k->modifiers()));
    if (key.code == 0) return false;
    // F1: the help of the spot the pointer is over (or of the entry box's bet).
    if (key.code == 112 && key.shift == 0) {
        platform::ShowTableHelp(this, help_context_);
        return true;
    }
    std::int32_t code = key.code;
    Form_KeyDown(code, key.shift);
    return true;
}

}  // namespace marlowen
