#pragma once
// The centre-bets window "Center bets": the six groups of centre bets side by side at the
// table's scale, a second playing surface with its own hit-test picture and key-in box.
// Presses go to the table's click routine with this window as the target; keys other
// than the arrows go to the table's dispatcher.
#include <QTimer>
#include <QWidget>

#include "platform/qt/surface_qt.h"
#include "table/window/bet_window.h"
#include "ui/forms_qt.h"

class QLineEdit;
class QScrollBar;

namespace marlowen {

class TipPicture;
struct WindowCalls;
void InstallCenterBetsWindowCalls(WindowCalls& calls);

class frmProp final : public QWidget, public FormEntry, public BetWindow {
    Q_OBJECT
  public:
    explicit frmProp(QWidget* owner);
    ~frmProp() override;

    QString FormName() const override { return "frmProp"; }
    QWidget* Widget() override { return this; }
    void ReloadMember() override { Form_Load(); }

    void Form_Load();
    void txtEnterBet_GotFocus();

    // --- BetWindow
    const char* Name() const override { return "frmProp"; }
    BetEntryBox& EntryBox() override { return entry_; }
    bool EntryBoxEnabled() const override;
    void FocusEntryBox() override;
    void PositionEntryBox() override;
    void BeginPan() override;
    void BeginBetDrag() override;
    const platform::Surface* HitMap() const override { return &hotspots_; }
    void SetHelpContext(std::int32_t topic) override { help_context_ = topic; }
    std::int32_t HelpContext() const override { return help_context_; }
    void* Owner() override { return static_cast<QWidget*>(this); }

    QWidget* picTable = nullptr;
    QLineEdit* txtEnterBet = nullptr;
    TipPicture* picTip = nullptr;
    // Never shown: they keep the scroll positions the game file stores, their maxima the
    // picture's size in pixels.
    QScrollBar* hsb = nullptr;
    QScrollBar* vsb = nullptr;
    QTimer tmrInfoTip;  // 50 ms, run by the pointer's moves over picTable
    // The visible picture as last presented.
    const QImage& Picture() const { return table_.Image(); }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    friend void InstallCenterBetsWindowCalls(WindowCalls& calls);
    void Form_Activate();
    void Form_Deactivate();
    void Form_Unload();
    void Form_KeyDown(std::int32_t key, std::int32_t shift);
    bool PictureEvent(QEvent* event);
    bool EnterBetEvent(QEvent* event);
    void EndDrag(const QPoint& global);
    void SetScrollMaxima();
    // The picture's size in the window's pixels.
    int PictureWidth() const;
    int PictureHeight() const;

    platform::QtSurface build_{1, 1}, table_{1, 1}, hotspots_{1, 1};
    BetEntryBox entry_;
    std::int32_t help_context_ = 0;
    bool dragging_bet_ = false;
    bool applying_ = false;
    bool unloaded_ = false;
    bool resizing_ = false;
};

// The centre-bets window while it is loaded, else nullptr.
frmProp* CenterBetsWindow();
// The centre-bets window by its tool-window factory: the loaded one, else a new one
// owned by `owner`, loaded.
frmProp* MakeCenterBetsWindow(QWidget* owner);
// The window calls of the centre-bets window: its bets, pictures, key-in box and tip,
// each reaching the window that is open when it is made.
void InstallCenterBetsWindowCalls(WindowCalls& calls);

}  // namespace marlowen
