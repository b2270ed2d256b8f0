#pragma once
// The winner dialog's window: the title, a pane of five label rows, five action buttons
// and the two rows that join a button with an amount box and a units button. The engine
// fills the dialog's content (SettleDialog) and asks this window for the player's answer.
#include <QDialog>

#include "bets/settle_dialog.h"
#include "ui/forms_qt.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace marlowen {

class frmSettleBet final : public QDialog, public FormEntry {
    Q_OBJECT
  public:
    explicit frmSettleBet(QWidget* parent = nullptr);
    ~frmSettleBet() override;
    // The window, made on first use; it stays loaded, hidden between dialogs.
    static frmSettleBet* Instance();
    static frmSettleBet* Existing();

    QString FormName() const override { return "frmSettleBet"; }
    QWidget* Widget() override { return this; }
    void ReloadMember() override { Form_Load(); }

    void Form_Load();
    // Fills the controls from the dialog's content, lays the pane and buttons out and
    // shows the window modally; gives the button pressed and the boxes as left.
    SettleDialogAnswer Ask(const SettleDialogModel& model);

    QLabel* lblTitle;
    QWidget* picSettleBet;
    QLabel* lblBet[5];
    QLabel* lblAmount[5];
    QPushButton* cmdHandle[7];
    QPushButton* cmdMathOperator;
    QLineEdit* txtModifyAmount[7] = {};  // 5 and 6
    QPushButton* cmdUnits[7] = {};       // 5 and 6

    std::int32_t SettleSeat = 0;
    std::int32_t DefaultChoice = 0;
    std::int32_t HelpContext = 0;

    void cmdHandle_Click(int index);
    void cmdMathOperator_Click();
    void cmdUnits_Click(int index);
    void txtModifyAmount_Change(int index);
    void lblBet_Change(int index);
    void lblAmount_Change(int index);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override {}  // no control box: only a button answers

  private:
    void SetLanguageCaptions();
    void Form_Activate();
    void Form_MouseDown();
    void LayoutSettleBetDialog();
    void FitRowLabel(QLabel* label, int index, double share);
    SettleDialogAnswer answer_;
    bool answered_ = false;
    std::int32_t units_tag_[7] = {};
    std::int32_t operator_tag_ = 0;
};

// The program's settle decider: the answer of the settle window.
SettleDialogAnswer AskSettleWindow(const SettleDialogModel& model);

}  // namespace marlowen
