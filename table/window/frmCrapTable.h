#pragma once
// The table window: the drawn table filling the client area (TableView, which shows the
// pictures the drawing composes), the menus above it, the boxes floating on it, its
// timers, and the mouse, key and drag handling that turns a user's input into the game's
// operations. The decisions are in mouse_qt.cpp, keys_qt.cpp and commands_qt.cpp; this
// class is the frame they run in.
#include <QImage>
#include <QMainWindow>
#include <QTimer>

#include "table/window/bet_window.h"
#include "ui/forms_qt.h"

class QAction;
class QLineEdit;
class QLabel;
class QMenu;

namespace marlowen {

class TableMenus;
class TableView;
class TipPicture;
struct WindowCalls;

// Fills the engine's calls of the table window itself: the message boxes' owner, the
// caption, minimised, the Auto-size mark, the online status box's place and the key-in
// boxes hidden. The program's start-up does it.
void InstallTableWindow(WindowCalls& calls);

class frmCrapTable final : public QMainWindow, public FormEntry, public BetWindow {
    Q_OBJECT
  public:
    frmCrapTable();
    ~frmCrapTable() override;
    // The one table window, or nullptr before it is made.
    static frmCrapTable* Instance();

    QString FormName() const override { return "frmCrapTable"; }
    QWidget* Widget() override { return this; }

    // The menu captions in the interface language.
    void SetMainMenuLanguage();
    // Form_Resize: notes a changed place or size of the window, restarts tmrResize.
    void RecordPlace() { Form_Resize(); }
    void mnuAbout_Click();
    void HideTip() override;
    // Shows the online status box's picture again after it was painted.
    void RefreshOnlineStatus();
    // Takes the online status box off the table when no betting round is on.
    void HideOnlineStatus();
    // Puts the online status box at the top centre of the table.
    void CenterOnlineStatus();

    // --- BetWindow
    const char* Name() const override { return "frmCrapTable"; }
    BetEntryBox& EntryBox() override;
    bool EntryBoxEnabled() const override;
    void FocusEntryBox() override;
    void PositionEntryBox() override;
    void BeginPan() override;
    void BeginBetDrag() override;
    const platform::Surface* HitMap() const override;
    void SetHelpContext(std::int32_t topic) override { help_context_ = topic; }
    std::int32_t HelpContext() const override { return help_context_; }
    // The message box takes its owner back as a QWidget.
    void* Owner() override { return static_cast<QWidget*>(this); }

    // Public members other windows call.
    void Form_KeyDown(std::int32_t& key, std::int32_t shift);
    // A key pressed on the table window or one of its boxes, handed to Form_KeyDown;
    // false for a key the table does not know (left to the widget).
    bool KeyPressed(const QKeyEvent* k);
    void picTable_MouseDown(std::int32_t button, std::int32_t shift, double x, double y);
    void txtEnterBet_GotFocus();
    void tmrResize_Timer();
    // Brings the widgets in line with the state the play routines changed: the key-in
    // box, the menu checks, the caption of a pending action, the status boxes.
    void SyncWidgets();

    // Hidden pictures: the rotating die strips (16 frames of 47 x 41) and their mask.
    QImage picRotatingDice, picRotatingDiceBlue, picRotatingDiceMask;
    QImage picOnlineStatus;      // painted by ShowOnlineBetStatus, at the screen's pixels
    QSize picOnlineStatusUnits;  // its size in the window's own pixels
    QFont picToolsFont;          // the tool picture's font, as FitFontSize leaves it

    TableView* picTable = nullptr;
    QLineEdit* txtEnterBet = nullptr;  // the table view's
    QLabel* picOnlineStatusBox = nullptr;
    TipPicture* picTip = nullptr;
    TableMenus* menus = nullptr;  // the menu bar's items by name
    QTimer tmrResize, tmrInfoTip;

    QMenu* mnuGame = nullptr;
    QMenu* mnuAction = nullptr;
    QMenu* mnuPlayers = nullptr;
    QMenu* mnuHelp = nullptr;
    QMenu* mnuStatistics = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuAbout = nullptr;
    QAction* mnuRollDice = nullptr;
    QAction* mnuAutoSize = nullptr;
    QAction* mnuKeyInBetAmounts = nullptr;
    QAction* mnuDisplayBetAmounts = nullptr;
    QAction* mnuFlashBets = nullptr;
    QAction* mnuRollYourOwnNumbers = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The table picture's and the key-in box's mouse and keys.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool TableEvent(QEvent* event);
    bool EnterBetEvent(QEvent* event);
    void BuildMenus();
    void Form_Resize();
    void Form_Activate();
    void Form_Deactivate();
    void Form_Unload();
    void KeepOnlineStatusInside();
    void UpdateCaption();
    void txtEnterBet_Change();
    // The in-program drag: what is in the hand while the button is held.
    enum class Drag { kNone, kPan, kBet };
    void EndDrag(const QPoint& global);
    Drag drag_ = Drag::kNone;

    std::int32_t help_context_ = 0;
    bool closing_ = false;
};

}  // namespace marlowen
