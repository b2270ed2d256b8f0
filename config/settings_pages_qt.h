#pragma once
// The configuration window's pages, each in its own file with everything it does: made,
// a page makes its controls on its page picture, which it holds as members; Layout
// places them for the window's measures (after the Payoffs page, whose columns the
// Advantage page follows), Load fills them from the settings, and Wire connects them
// and notes them in `wired`, so the window leaves them enabled.
#include <QString>
#include <array>

#include "config/configure_window_qt.h"
#include "config/page_controls_qt.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPainter;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace marlowen {

class BetsPanels;
class ChecksDicePickers;
class ColourPicker;
class PayoffLists;
class RollRateBox;

class ChecksPage final : public ConfigurationPage {
  public:
    ChecksPage(ConfigureWindow& window, QWidget* picture);
    void Layout() override;
    void Load() override;
    void Wire(Wired& wired) override;
    // Stores a typed roll rate that waits; false when it was refused (message shown).
    bool CommitRollRate();
    // The check sample of CheckStyle (the table's image is built again with it) and the
    // dice sample of DiceStyle.
    void DrawSelectedChecks();
    void DrawSelectedDice();
    // The two samples as drawn.
    QWidget* ChecksSample() const;
    QWidget* DiceSample() const;

    QWidget* picChecksSelected = nullptr;
    QLabel* imgChipsDnArw = nullptr;
    QWidget* picChecks = nullptr;
    QWidget* picDiceSelected = nullptr;
    QLabel* imgDiceDnArw = nullptr;
    QWidget* picDice = nullptr;
    std::array<NumberBox*, 5> txtDenomination{};
    QLabel* lblDenominations = nullptr;
    QCheckBox* chkUseCentsSymbol = nullptr;
    QCheckBox* chkAutoArrangeChips = nullptr;
    QLabel* lblDiceAction = nullptr;
    std::array<QRadioButton*, 4> optDiceAction{};
    QLabel* lblSimRollRate = nullptr;
    QComboBox* cmbRollsPerTime = nullptr;
    NumberBox* txtRollsPerHour = nullptr;

  private:
    // The check-set and dice-set pickers.
    void WirePickers(Wired& wired);
    ChecksDicePickers* pickers_ = nullptr;
    RollRateBox* roll_rate_ = nullptr;
};

class ColorsPage final : public ConfigurationPage {
  public:
    ColorsPage(ConfigureWindow& window, QWidget* picture);
    void Layout() override;
    void Load() override;
    void Wire(Wired& wired) override;

    std::array<QRadioButton*, 49> optTableColors{};
    QGroupBox* frameSpotlight = nullptr;
    std::array<QRadioButton*, 4> optSpotlight{};
    QWidget* picColorpal = nullptr;
    QLabel* lblRGB = nullptr;
    std::array<QScrollBar*, 3> hsbColor{};
    QWidget* picTextures = nullptr;
    QScrollBar* hsbTextures = nullptr;

  private:
    ColourPicker* picker_ = nullptr;
};

class CompsPage final : public ConfigurationPage {
  public:
    CompsPage(ConfigureWindow& window, QWidget* picture);
    void Layout() override;
    void Load() override;
    void Wire(Wired& wired) override;

    QWidget* picCompList = nullptr;
    QLabel* lblComps = nullptr;
    QListWidget* lstCompBets = nullptr;
    QPushButton *cmdYes = nullptr, *cmdNo = nullptr, *cmdSelectAll = nullptr, *cmdDefault = nullptr;
    QLabel* lblFigureComps = nullptr;
    std::array<QRadioButton*, 3> optBaseComps{};
    QCheckBox* chkCompsUseTrueProbs = nullptr;
    QLabel* lblCompRate = nullptr;
    NumberBox* txtCompRate = nullptr;
    QLabel* lblPct = nullptr;
};

class SoundPage final : public ConfigurationPage {
  public:
    SoundPage(ConfigureWindow& window, QWidget* picture);
    void Layout() override;
    void Load() override;
    void Wire(Wired& wired) override;

    QPushButton *cmdTestStickPerson = nullptr, *cmdTestDice = nullptr, *cmdTestChecks = nullptr,
                *cmdTestWin = nullptr;
    QComboBox *cmbStickPerson = nullptr, *cmbDiceSound = nullptr, *cmbCheckSound = nullptr,
              *cmbWinSound = nullptr;
    QCheckBox* chkAutoBetSounds = nullptr;
    QCheckBox* chkDisableAllSound = nullptr;
    QScrollBar* vsbVolume = nullptr;
    QLabel* lblMax = nullptr;
    QLabel* lblMin = nullptr;
    QLabel* lblVolume = nullptr;
};

class MiscPage final : public ConfigurationPage {
  public:
    MiscPage(ConfigureWindow& window, QWidget* picture);
    void Layout() override;
    void Load() override;
    void Wire(Wired& wired) override;

    QLabel* lblNotices = nullptr;
    QWidget* picNotices = nullptr;
    std::array<QCheckBox*, 5> chkNotify{};
    QLabel* lblInfoTips = nullptr;
    QComboBox* cmbInfoTips = nullptr;
    QLabel* lblBasicFontSize = nullptr;
    QWidget* picFontsize = nullptr;
    std::array<QRadioButton*, 3> optFontSize{};
    QLabel* lblRNG = nullptr;
    QWidget* picRNG = nullptr;
    QComboBox* cmbRNG = nullptr;
    std::array<QRadioButton*, 2> optSeedRNG{};
    QPushButton* cmdSeedRNG = nullptr;
    QCheckBox* chkReSeed = nullptr;
    QLabel* lblEnteredSeed = nullptr;
    QLabel* lblLastSeed = nullptr;
    QCheckBox* chkColorPrint = nullptr;
    QCheckBox* chkSnapMouse = nullptr;
};

class BankrollPage final : public ConfigurationPage {
  public:
    BankrollPage(ConfigureWindow& window, QWidget* picture);
    void Layout() override;
    void Load() override;
    void Wire(Wired& wired) override;
    // Shows the page's seat: its figures, their colours and its own settings.
    void ShowSeat();

    QComboBox* cmbPlayer = nullptr;
    QWidget* picBankrollStatus = nullptr;
    QLabel *lblAmountInv = nullptr, *lblWonLost = nullptr, *lblCurrentBR = nullptr,
           *lblInvestedBankroll = nullptr, *lblNet = nullptr, *lblCurrentBankroll = nullptr;
    QFrame* Line1 = nullptr;
    QWidget* picATM = nullptr;
    QLabel* lblATM = nullptr;
    NumberBox* txtAddSub = nullptr;
    std::array<QPushButton*, 2> cmdAddSub{};
    QCheckBox* chkAllowNegBankroll = nullptr;
    QLabel* lblForEvery = nullptr;
    QWidget* picBankrollNew = nullptr;
    std::array<QRadioButton*, 3> optBankrollInitType{};
    NumberBox* txtBankrollInitAmount = nullptr;
};

class BetsPage final : public ConfigurationPage {
  public:
    BetsPage(ConfigureWindow& window, QWidget* picture);
    void Layout() override;
    void Load() override;
    void Wire(Wired& wired) override;
    // Closes the Working panel and, unless the focus is inside it, the Vigorish panel (a
    // click on the window outside the pages).
    void ClosePanels();

    QLabel* lblLimitsTitle = nullptr;
    QWidget* picMinMax = nullptr;
    QLabel* lblMinBet = nullptr;
    NumberBox* txtMinPlacardBet = nullptr;
    QLabel* lblMaxBet = nullptr;
    NumberBox* txtMaxPlacardBet = nullptr;
    QLabel* lblMinPropBet = nullptr;
    NumberBox* txtMinPlacardPropBet = nullptr;
    QLabel* lblMaxPropBet = nullptr;
    NumberBox* txtMaxPropBetPayoff = nullptr;
    QLabel* lblMaxOddsBet = nullptr;
    NumberBox* txtMaxOddsBet = nullptr;
    QLabel* lblOddsAllowed = nullptr;
    NumberBox* txtOddsAllowed410 = nullptr;
    QLabel *Label4 = nullptr, *lbl4and10 = nullptr;
    NumberBox* txtOddsAllowed59 = nullptr;
    QLabel *Label23 = nullptr, *lbl5and9 = nullptr;
    NumberBox* txtOddsAllowed68 = nullptr;
    QLabel *Label24 = nullptr, *lbl6and8 = nullptr;
    QLabel* lblOddsCalcMethod = nullptr;
    QComboBox* cmbOddsCalcMethod = nullptr;
    QLabel* lblDontBar = nullptr;
    QWidget* picBar212 = nullptr;
    std::array<QRadioButton*, 2> optBarDont{};
    QWidget* picWorkOnComeout = nullptr;
    QLabel* lblWorkingOnComeout = nullptr;
    QLabel* imgWorkComeoutDnArw = nullptr;
    QFrame* LineWOCO = nullptr;
    QListWidget* lstWorkOnComeOut = nullptr;
    QPushButton *cmdWorkingYes = nullptr, *cmdWorkingNo = nullptr, *cmdWorkingSelectAll = nullptr,
                *cmdWorkingDefault = nullptr;
    QWidget* picVigorish = nullptr;
    QLabel* lblVigorish = nullptr;
    QLabel* imgVigorishDnArw = nullptr;
    QWidget* picLayVig = nullptr;
    QLabel* lblLayBets = nullptr;
    NumberBox* txtLayVigPct = nullptr;
    QLabel* Label18 = nullptr;
    QComboBox* cmbRoundLayVig = nullptr;
    std::array<QRadioButton*, 2> optLayVig{};
    QWidget* picBuyVig = nullptr;
    QLabel* lblBuyBets = nullptr;
    NumberBox* txtBuyVigPct = nullptr;
    QLabel* Label17 = nullptr;
    QComboBox* cmbRoundBuyVig = nullptr;
    std::array<QRadioButton*, 2> optBuyVig{};
    QComboBox* cmbBetNeededToShoot = nullptr;
    QComboBox* cmbCornerBet = nullptr;
    QCheckBox* chkAllowPutBets = nullptr;
    QCheckBox* chkReturnAbandonedBets = nullptr;

  private:
    BetsPanels* panels_ = nullptr;
};

class PayoffsPage final : public ConfigurationPage {
  public:
    PayoffsPage(ConfigureWindow& window, QWidget* picture);
    void Layout() override;
    void Load() override;
    void Wire(Wired& wired) override;
    // The cell editor: writes its pending text into its cell; selects the amount cell of
    // a bet-list line (or a Field combination); follows a new layout.
    void CommitEditor();
    void SelectLine(int bet_line, int combination);
    void PlaceEditor();
    // The two lists' kept pictures, as drawn.
    QWidget* BetPicture() const;
    QWidget* FieldPicture() const;

    QLabel *lblBet = nullptr, *lblBetPayoff = nullptr, *lblField = nullptr,
           *lblFieldPayoff = nullptr;
    QWidget* picBetPayoffs = nullptr;
    QScrollBar* vsbPayoffs = nullptr;
    QWidget* picFieldPayoffs = nullptr;
    NumberBox* txtPayoffs = nullptr;

  private:
    PayoffLists* lists_ = nullptr;
};

// The frames a page paints round its panels, under its controls.
void PaintPageFrames(ConfigureWindow& window, const QWidget* page, QPainter& painter);

}  // namespace marlowen
