#pragma once
// The configuration window: ten pages under two rows of painted tabs, every control of
// every page loaded from the settings. There is no private copy and no Cancel: a control
// writes its setting the moment it changes; leaving a page validates, and closing
// validates and hands the changes over to the table and the online peers.
//
// Every control carries its design name as its object name ("txtMinPlacardBet",
// "txtDenomination(2)", "optTableColors(48)"), so a page's procedures reach it with
// Control<T>(name). A control whose own procedure the program does not have yet is
// disabled, never inert.
#include <QDialog>
#include <QImage>
#include <QPoint>
#include <array>
#include <functional>
#include <memory>

#include "config/configure_captions.h"
#include "config/payoff_rows.h"
#include "ui/forms_qt.h"

class QKeyEvent;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;

namespace marlowen {

namespace platform {
class QtSurface;
}

struct SettingsFault;
class OddsPages;

class frmConfigure final : public QDialog, public FormEntry {
    Q_OBJECT
  public:
    explicit frmConfigure(QWidget* owner = nullptr);
    ~frmConfigure() override;
    QString FormName() const override { return "frmConfigure"; }
    QWidget* Widget() override { return this; }

    // The control of a design name, or nullptr.
    template <class T = QWidget>
    T* Control(const QString& name) const {
        return findChild<T*>(name);
    }

    // Lays the window and every page out for FontSize; ends by showing ConfigurePage.
    void SetSizes();
    // The window's and its pages' back and text colours from the forms' backgrounds.
    void SetColors();
    // Runs the rules (the proposition bets only with `with_prop_bets`) and acts on the
    // first failure: page, scroll, cell, message, focus. True when every rule passed.
    bool ValidateSettings(bool with_prop_bets);
    // Makes ConfigurePage the visible page with its menus and repaints the tabs.
    void ShowPage();
    // The tab hit test: the page a click at client point (x, y) selects, or -1.
    int TabAt(int x, int y) const;

    // The layout measures, in pixels (SetSizes).
    int RowHeight = 0, TabHeight = 0, TabIndent = 19, FrameMargin = 10, FrameTop = 0,
        FrameBottom = 0, TabWidth = 0;
    double PayoffColumnX[4] = {};
    int PayoffEditorX[7] = {};
    int ProbGridTop = 0, ProbFaceRowsTop = 0, ProbCellHeight = 0, ProbCellWidth = 0,
        ProbLabelWidth = 0;
    int DiceSampleSize = 0, DiceSampleGap = 0;
    // Set while the window sets its own controls: handlers do nothing then.
    bool SuppressEvents = false;
    // Runs `f` with SuppressEvents set, so the controls it moves do not run their
    // handlers again.
    template <class F>
    void Quietly(F f) {
        const bool was = SuppressEvents;
        SuppressEvents = true;
        f();
        SuppressEvents = was;
    }
    std::array<TabText, kConfigurePages> TabCaption;
    PayoffRowTable PayoffRows;
    // The picture the tabs and the page frame are painted on, kept between paints.
    const QImage& TabImage() const;
    // The picture of a page (0 Checks/Dice .. 9 Advantage), which holds its controls.
    QWidget* Page(int page) const { return pages_[static_cast<std::size_t>(page)]; }
    // The procedures of the Advantage and Probability pages.
    OddsPages* Odds() const { return odds_.get(); }

  protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildControls();
    void BuildMenus();
    void SetConfigureLanguage();
    void Form_Load();
    void LoadPages();
    void ApplyOnlineRestrictions();
    void WireStoreBack();
    void Form_Paint();
    void ActOnFault(const SettingsFault& fault);
    void SelectPage(int page);
    void BodyMouseDown(QPoint at);
    int PageOfAltKey(const QKeyEvent* key) const;
    bool Form_Unload();
    void PlacePayoffEditor();

    std::unique_ptr<platform::QtSurface> surface_;
    QMenuBar* menu_bar_ = nullptr;
    std::array<QWidget*, kConfigurePages> pages_{};
    std::array<QPushButton*, kConfigurePages> alt_keys_{};
    std::array<QMenu*, 7> menus_{};  // mnuFile .. mnuOptionsColors, then mnuHelp
    bool closing_ = false;
    std::unique_ptr<OddsPages> odds_;  // the Advantage and Probability pages
};

// Opens the configuration window modally, made anew, and forgets it when it closes.
void ShowConfigureWindow();

}  // namespace marlowen
