#pragma once
// The Auto-Play window: the auto-play settings of the players selected in its list, shown
// with the settings they disagree on marked by colour, and stored into every selected
// seat as soon as a control is worked. Owned by the table window (it stays above it) when
// opened with Ctrl, free otherwise.
#include <QMainWindow>
#include <QString>
#include <array>
#include <span>
#include <vector>

#include "ui/forms_qt.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

namespace marlowen {

class frmAutoPlay final : public QMainWindow, public FormEntry {
    Q_OBJECT
  public:
    explicit frmAutoPlay(QWidget* owner = nullptr);
    ~frmAutoPlay() override;
    static frmAutoPlay* Instance();

    QString FormName() const override { return "frmAutoPlay"; }
    QWidget* Widget() override { return this; }
    void ReloadMember() override { Form_Load(); }
    // A roll or a change of the figures shows the selected players' settings again.
    void RefreshMember() override { ShowAutoPlayData(); }

    void Form_Load();
    void Form_Deactivate();
    void Form_Unload();
    void ShowAutoPlayData();
    void SetSelectedPlayersLabel();
    void lstPlayer_MouseUp();
    void ShowMathOperatorCaption(int index);
    void ShowUnitsCaption(int index);
    void SetTxtModifyColor(int index);
    void cmdMathOperator_Click(int index);
    void cmdUnits_Click(int index);

    // The controls, by the names the settings pages and the tests use. Arrays of the
    // amount row keep their control indexes: [0] is 9, [1] is 10 (…12 for the amounts).
    QWidget* client;
    QLabel* lblPlayer;
    QListWidget* lstPlayer;
    QCheckBox* chkAutoTakeFullOdds;
    QCheckBox* chkAutoLayFullOdds;
    QCheckBox* chkAutoDownPlaceBets;
    QCheckBox* chkAutoPassDice;
    QFrame* picHandleWinningBets;
    QFrame* picHandleLosingBets;
    QFrame* picWorkonComeout;
    QFrame* picAutoAdjust;
    std::array<QRadioButton*, 8> optHandleWinningBets{};
    std::array<QRadioButton*, 8> optHandleLosingBets{};
    std::array<QRadioButton*, 3> optAutoAdjustBetAmounts{};
    std::array<QPushButton*, 2> cmdMathOperator{};
    std::array<QPushButton*, 2> cmdUnits{};
    std::array<QLineEdit*, 4> txtModifyAmount{};
    QListWidget* lstWorkOnComeOut;
    QPushButton* cmdYes;
    QPushButton* cmdNo;
    QPushButton* cmdSelectAll;
    QPushButton* cmdDefault;
    QComboBox* cmbLayBias;
    QComboBox* cmbPlaceBias;
    QComboBox* cmbDoBias;
    QComboBox* cmbDontBias;
    QLabel* lblHandleWin;
    QLabel* lblHandleLose;
    QLabel* lblWOC;
    QLabel* lblAdjust;
    QMenu* mnuHelp;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    void BuildPlayerList();
    void BuildFlags();
    void BuildHandlingPanels();
    void BuildWorkingList();
    void BuildBiasLists();
    void BuildHeaders();
    void SetLanguageCaptions();
    void LayOut(bool first_load);
    std::vector<std::int32_t> SelectedSeats() const;
    std::vector<std::int32_t> SelectedComeOutKinds() const;
    std::array<QComboBox*, 4> Biases() const;
    std::array<QCheckBox*, 4> Flags() const;
    void SetComeOutTexts(std::int32_t seat);
    // The handlers of the user's own actions.
    void Flag_Click(int flag);
    void chkAutoPassDice_MouseDown();
    void Option_MouseDown(int group, int index);
    // An option group: its answers, its header and its number for Option_MouseDown.
    struct AnswerGroup {
        std::span<QRadioButton* const> options;
        QLabel* header;
        int group;
    };
    std::array<AnswerGroup, 3> AnswerGroups() const;
    // A header's access key and the arrow keys on an answer; true when the key is taken.
    bool AnswerKey(QObject* watched, QEvent* event);
    void Bias_Click(int bias, int index);
    void txtModifyAmount_Change(int index);
    void ComeOut_Click(int choice);
    void lstWorkOnComeOut_DblClick();
    bool unloaded_ = false;
    int showing_ = 0;  // nesting of ShowAutoPlayData
};

}  // namespace marlowen
