#pragma once
// The table window: the drawn table filling the client area, the menus above it, the
// boxes floating on it, its timers, and the mouse, key and drag handling that turns a
// user's input into the game's operations. The decisions are in mouse_qt.cpp,
// keys_qt.cpp and commands_qt.cpp; this class is the frame they run in.
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>
#include <memory>

#include "platform/qt/surface_qt.h"
#include "table/window/bet_window.h"
#include "ui/forms_qt.h"

class QAction;
class QLabel;
class QMenu;

namespace marlowen {

class frmCrapTable;

// picTable: the table as the user sees it. Its paint shows the visible picture the
// drawing composes (PaintTablePicture); its mouse and key events are the table's.
class TablePicture final : public QWidget {
    Q_OBJECT
  public:
    explicit TablePicture(frmCrapTable* owner);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

  private:
    frmCrapTable* owner_;
};

// txtEnterBet: keeps the keys of an amount, hands every other key to the dispatcher.
class EnterBetBox final : public QLineEdit {
    Q_OBJECT
  public:
    explicit EnterBetBox(QWidget* parent);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

// What the table picture shows: by default the visible picture (picTable) as the
// drawing left it. The table drawing may put a painter of its own here.
using TablePainter = void (*)(QPainter& painter, const QRect& area);
void SetTablePainter(TablePainter painter);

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
    // Shows the online status box's picture again after it was painted.
    void RefreshOnlineStatus();

    // --- BetWindow
    const char* Name() const override { return "frmCrapTable"; }
    BetEntryBox& EntryBox() override;
    bool EntryBoxEnabled() const override;
    void FocusEntryBox() override;
    void PositionEntryBox() override;
    void BeginPan() override;
    void BeginBetDrag() override;
    const platform::Surface* HitMap() const override { return hotspots_.get(); }
    void SetHelpContext(std::int32_t topic) override { help_context_ = topic; }
    std::int32_t HelpContext() const override { return help_context_; }
    void* Owner() override { return this; }

    // Public members other windows call.
    void Form_KeyDown(std::int32_t& key, std::int32_t shift);
    void picTable_MouseDown(std::int32_t button, std::int32_t shift, double x, double y);
    void txtEnterBet_GotFocus();
    void tmrResize_Timer();
    // Brings the widgets in line with the state the play routines changed: the key-in
    // box, the menu checks, the caption of a pending action, the status boxes.
    void SyncWidgets();

    // Hidden pictures: the rotating die strips (16 frames of 47 x 41) and their mask.
    QImage picRotatingDice, picRotatingDiceBlue, picRotatingDiceMask;
    QImage picOnlineStatus;  // painted by ShowOnlineBetStatus
    QFont picToolsFont;      // the tool picture's font, as FitFontSize leaves it

    TablePicture* picTable = nullptr;
    EnterBetBox* txtEnterBet = nullptr;
    QLabel* picOnlineStatusBox = nullptr;
    QWidget* picStatus[9] = {};
    QTimer tmrResize, tmrInfoTip, tmrCheckRing;

    QMenu* mnuGame = nullptr;
    QMenu* mnuAction = nullptr;
    QMenu* mnuPlayers = nullptr;
    QMenu* mnuHelp = nullptr;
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

  private:
    friend class TablePicture;
    friend class EnterBetBox;
    void BuildMenus();
    void Form_Resize();
    void Form_Activate();
    void Form_Deactivate();
    void Form_Unload();
    void mnuNew_Click();
    void mnuAbout_Click();
    void FitPictures();
    void KeepOnlineStatusInside();
    void UpdateCaption();
    void txtEnterBet_Change();
    // The in-program drag: what is in the hand while the button is held.
    enum class Drag { kNone, kPan, kBet };
    void EndDrag(const QPoint& global);
    Drag drag_ = Drag::kNone;

    std::unique_ptr<platform::QtSurface> build_, hotspots_, visible_;
    std::int32_t help_context_ = 0;
    bool closing_ = false;
    std::string seated_;  // '+' for each occupied seat when the map was last painted
};

}  // namespace marlowen
