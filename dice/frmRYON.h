#pragma once
// The Dice Rolls window: a pad of roll buttons (the 11 totals, the 36 combinations as a
// triangle or a box, or each die's faces) with, above it, the roll counter, the Auto-Roll /
// Hyper-Drive button and its throttle, a Random Roll button and, online, the lockout
// button. A click on the pad rolls the dice chosen.
#include <QImage>
#include <QWidget>
#include <chrono>

#include "dice/ryon_pad.h"
#include "stats/bankroll/throttle_bar_qt.h"
#include "ui/forms_qt.h"

class QAction;
class QMenu;
class QPushButton;

namespace marlowen {

class frmRYON final : public QWidget, public FormEntry {
    Q_OBJECT
  public:
    explicit frmRYON(QWidget* owner = nullptr);
    ~frmRYON() override;
    static frmRYON* Existing();
    // Shows the window (owned by the table window), making it on first use.
    static frmRYON* Show();

    QString FormName() const override { return "frmRYON"; }
    QWidget* Widget() override { return this; }
    void ReloadMember() override { Form_Load(); }

    void Form_Load();
    void Form_Resize();
    void DrawButtons();
    void RollCounter();
    // A press on the client area at (x, y) with button 1 left, 2 right.
    void Form_MouseDown(int button, double x, double y);

    QPushButton* cmdHyperDrive;
    ThrottleBar* hsbThrottle;
    QPushButton* cmdRandomRoll;
    QPushButton* cmdLockout;
    QMenu* mnuDisplay;
    QAction* mnuHide;
    QAction* mnuRYONDisplay[4];
    QAction* mnuRollCounter;
    QAction* mnuHyperDriveButton;
    QAction* mnuRandomButton;
    QAction* mnuShowDiceAsNumbers;
    QAction* mnuFontBold;
    QAction* mnuSetAutoRollTimeDelay;
    QAction* mnuSetAutoStop;
    QAction* mnuButtonColor;

    std::int32_t CounterHeight = 0;
    std::int32_t ButtonRows = 0;
    std::int32_t PickedDie1 = 0, PickedDie2 = 0;
    RyonGeometry Pad;  // display, arrangement, top and cell size

    // The window's persistent picture, which its repaints show.
    const QImage& Picture() const { return picture_; }

    void cmdHyperDrive_Click();
    void cmdRandomRoll_Click();
    void cmdLockout_Click();
    void hsbThrottle_Change(int value);
    void mnuRYONDisplay_Click(int index);
    void Form_Deactivate();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void SetLanguageCaptions();
    bool ApplyTypedBet(bool centre_box_too);
    void ShowPopupMenu();
    void PaintCell(const RyonCellPlace& place, bool numbers, const QFont& font);
    bool in_resize_ = false;
    QImage picture_;
    // When the counter was last painted during the present Hyper-Drive run.
    bool counter_painted_ = false;
    std::chrono::steady_clock::time_point counter_painted_at_;
    // The Roll Counter item's tick as its toggles leave it: a Hyper-Drive roll reads this,
    // not the menu's action. The rolls since the counter's clock was last read.
    bool counter_shown_ = false;
    unsigned rolls_unclocked_ = 0;
};

}  // namespace marlowen
