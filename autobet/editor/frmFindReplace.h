#pragma once
// The script editor's Find/Replace dialog: the find and replacement texts with their
// histories, Match case, the direction, and Find Next, Replace, Replace All and Help.
// It is modeless and owned by the editor, whose model does the searching.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace marlowen {

class frmAutoBet;

class frmFindReplace final : public QDialog {
    Q_OBJECT
  public:
    explicit frmFindReplace(frmAutoBet* editor);
    ~frmFindReplace() override;

    void Form_Load();   // captions, sizes, the histories; safe to run again
    void StoreTexts();  // the boxes' texts into the editor's model
    void SetFindReplaceLanguage();

    QLabel* lblFind = nullptr;
    QComboBox* cmbFind = nullptr;
    QLabel* lblReplace = nullptr;
    QComboBox* cmbReplace = nullptr;
    QCheckBox* chkMatchCase = nullptr;
    QGroupBox* frameDirection = nullptr;
    QRadioButton* optDirection[2] = {nullptr, nullptr};
    QPushButton* cmdFindNext = nullptr;
    QPushButton* cmdReplace = nullptr;
    QPushButton* cmdReplaceAll = nullptr;
    QPushButton* cmdHelp = nullptr;

    void cmdFindNext_Click();
    void cmdReplace_Click();
    void cmdReplaceAll_Click();

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void ShowHistories();
    frmAutoBet* editor_;
};

}  // namespace marlowen
