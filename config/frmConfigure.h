#pragma once
// The configuration window: ten pages under two rows of painted tabs, every control of
// every page loaded from the settings. There is no private copy and no Cancel: a control
// writes its setting the moment it changes; leaving a page validates, and closing
// validates and hands the changes over to the table and the online peers.
//
// The window owns its pages by name; each page holds its controls as members. Every
// control carries its design name as its object name ("txtMinPlacardBet",
// "txtDenomination(2)", "optTableColors(48)"), which names its caption. A control whose
// own procedure the program does not have yet is disabled, never inert.
#include <QImage>
#include <QPoint>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "config/configure_window_qt.h"
#include "config/odds_pages_qt.h"
#include "config/settings_pages_qt.h"
#include "ui/forms_qt.h"

class QKeyEvent;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;

namespace marlowen {

namespace platform {
class QtSurface;
}

struct SettingsFault;
enum class SettingsBox : std::uint8_t;

class frmConfigure final : public ConfigureWindow, public FormEntry {
    Q_OBJECT
  public:
    explicit frmConfigure(QWidget* owner = nullptr);
    ~frmConfigure() override;
    QString FormName() const override { return "frmConfigure"; }
    QWidget* Widget() override { return this; }

    // Lays the window and every page out for FontSize; ends by showing ConfigurePage.
    void SetSizes() override;
    // The window's and its pages' back and text colours from the forms' backgrounds.
    void SetColors() override;
    // Runs the rules (the proposition bets only with `with_prop_bets`) and acts on the
    // first failure: page, scroll, cell, message, focus. True when every rule passed.
    bool ValidateSettings(bool with_prop_bets);
    // Makes ConfigurePage the visible page with its menus and repaints the tabs.
    void ShowPage() override;
    // The tab hit test: the page a click at client point (x, y) selects, or -1.
    int TabAt(int x, int y) const;

    // The pages, by name.
    ChecksPage& Checks() override { return *checks_; }
    ColorsPage& Colors() override { return *colors_; }
    CompsPage& Comps() override { return *comps_; }
    SoundPage& Sound() override { return *sound_; }
    MiscPage& Misc() override { return *misc_; }
    BankrollPage& Bankroll() override { return *bankroll_; }
    BetsPage& Bets() override { return *bets_; }
    PayoffsPage& Payoffs() override { return *payoffs_; }
    ProbabilityPage& Probability() override { return *probability_; }
    AdvantagePage& Advantage() override { return *advantage_; }
    // The procedures of the Advantage and Probability pages.
    OddsPages* Odds() const override { return odds_.get(); }

    // The picture the tabs and the page frame are painted on, kept between paints.
    const QImage& TabImage() const;
    // The painted part of the window under the pages: the tabs and the page frame.
    QWidget* Body() const { return body_; }
    // The picture of the page shown now.
    QWidget* ShownPage() const;
    // The hidden button that carries a page's Alt+letter key.
    QPushButton* AltKey(int page) const { return alt_keys_[static_cast<std::size_t>(page)]; }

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
    // The box a broken rule names.
    QLineEdit* FaultBox(SettingsBox box) const;
    void SelectPage(int page);
    void BodyMouseDown(QPoint at);
    int PageOfAltKey(const QKeyEvent* key) const;
    bool Form_Unload();
    void PlacePayoffEditor();

    // The page of a number (0 Checks/Dice .. 9 Advantage, the tab order).
    ConfigurationPage& PageAt(int page) const { return *pages_[static_cast<std::size_t>(page)]; }

    std::unique_ptr<platform::QtSurface> surface_;
    QMenuBar* menu_bar_ = nullptr;
    QWidget* body_ = nullptr;
    std::unique_ptr<ChecksPage> checks_;
    std::unique_ptr<ColorsPage> colors_;
    std::unique_ptr<CompsPage> comps_;
    std::unique_ptr<SoundPage> sound_;
    std::unique_ptr<MiscPage> misc_;
    std::unique_ptr<BankrollPage> bankroll_;
    std::unique_ptr<BetsPage> bets_;
    std::unique_ptr<PayoffsPage> payoffs_;
    std::unique_ptr<ProbabilityPage> probability_;
    std::unique_ptr<AdvantagePage> advantage_;
    std::array<ConfigurationPage*, kConfigurePages> pages_{};
    std::array<QPushButton*, kConfigurePages> alt_keys_{};
    std::array<QMenu*, 7> menus_{};  // mnuFile .. mnuOptionsColors, then mnuHelp
    bool closing_ = false;
    std::unique_ptr<OddsPages> odds_;  // the Advantage and Probability pages
};

// Opens the configuration window modally, made anew, and forgets it when it closes.
void ShowConfigureWindow();

}  // namespace marlowen
