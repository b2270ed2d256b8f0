#pragma once
// What the configuration window's pages share of their window: its font and layout
// measures, the quiet mode in which it sets its own controls, the payoff rows, and the
// few of its procedures a page runs (a new font size lays the window out again, a new
// background colours it again). The pages include this, never the window itself.
#include <QDialog>
#include <array>
#include <set>

#include "config/color_schemes.h"
#include "config/configure_captions.h"
#include "config/field_presets.h"
#include "config/payoff_rows.h"

class QAction;
class QMenu;
class QMenuBar;

namespace marlowen {

class AdvantagePage;
class BankrollPage;
class BetsPage;
class ChecksPage;
class ColorsPage;
class CompsPage;
class MiscPage;
class PayoffsPage;
class ProbabilityPage;
class SoundPage;
class OddsPages;

// The window's menu commands, made with the window; each page wires those it works.
struct ConfigureMenus {
    QMenuBar* bar = nullptr;
    QAction *mnuNew = nullptr, *mnuOpen = nullptr, *mnuSave = nullptr, *mnuSaveAs = nullptr,
            *mnuPrint = nullptr;
    QAction *mnuAxes = nullptr, *mnuRestoreDefaultDenoms = nullptr;
    QAction *mnuAllowPennyPayoffs = nullptr, *mnuRestoreDefaultPayoffs = nullptr;
    QMenu* mnuSetSuperField = nullptr;
    std::array<QAction*, kFieldPresets> field_presets{};  // in kFieldPresetCommands' order
    QAction *mnuIncludeZeroOutcomes = nullptr, *mnuShowMiscData = nullptr;
    std::array<QAction*, kColorSchemes> schemes{};  // in kColorSchemeCommands' order
    QMenu* mnuPrintAdvPay = nullptr;
    QAction* mnuPrintAdvPayCommand = nullptr;  // the menu bar's own Print, for that menu
    QAction* mnuHelpCommand = nullptr;
};

class ConfigureWindow : public QDialog {
  public:
    using QDialog::QDialog;

    // Lays the window and every page out for FontSize; ends by showing ConfigurePage.
    virtual void SetSizes() = 0;
    // The window's and its pages' back and text colours from the forms' backgrounds.
    virtual void SetColors() = 0;
    // Makes ConfigurePage the visible page with its menus and repaints the tabs.
    virtual void ShowPage() = 0;
    // The pages, by name.
    virtual ChecksPage& Checks() = 0;
    virtual ColorsPage& Colors() = 0;
    virtual CompsPage& Comps() = 0;
    virtual SoundPage& Sound() = 0;
    virtual MiscPage& Misc() = 0;
    virtual BankrollPage& Bankroll() = 0;
    virtual BetsPage& Bets() = 0;
    virtual PayoffsPage& Payoffs() = 0;
    virtual ProbabilityPage& Probability() = 0;
    virtual AdvantagePage& Advantage() = 0;
    // The procedures of the Advantage and Probability pages.
    virtual OddsPages* Odds() const = 0;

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
    ConfigureMenus Menus;
};

// The controls the pages wired; the window disables the others, which wait for a
// procedure the program does not have yet.
using Wired = std::set<const QWidget*>;

// A page of the window: it makes its controls on its page picture when it is made (in
// the order of the keyboard focus), places them for the window's measures (Layout),
// fills them from the settings (Load) and connects them (Wire).
class ConfigurationPage {
  public:
    ConfigurationPage(ConfigureWindow& window, QWidget* picture) : page(picture), w(window) {}
    virtual ~ConfigurationPage() = default;
    ConfigurationPage(const ConfigurationPage&) = delete;
    ConfigurationPage& operator=(const ConfigurationPage&) = delete;
    virtual void Layout() = 0;
    virtual void Load() = 0;
    virtual void Wire(Wired&) {}

    // The page picture, which holds the page's controls.
    QWidget* const page;

  protected:
    ConfigureWindow& w;
};

}  // namespace marlowen
