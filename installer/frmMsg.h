#pragma once
// The installer's own message box. ShowMessage fills a fresh window from the request
// in MsgText, MsgTitle and MsgStyleFlags, fits it round the text, centres it in the work
// area and shows it; a button leaves its answer in MsgResult and the input boxes'
// amounts in MsgInputAmount and MsgInputAmount2.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace marlowen::setup {

class frmMsg final : public QDialog {
    Q_OBJECT
  public:
    frmMsg();
    // Lays the window out for the request in the shared values.
    void Layout();

    QLabel* lblMsg;
    QPushButton* cmdButton[5];
    QLineEdit* txtInput[2];
    QLabel* picDisplay;
    QLabel* Picture1;

    void cmdButton_Click(int index);

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void TakeDefault();
    void ReadAmounts();
};

// mode 1: modal, returns when the box has closed. Any other mode shows the box and
// returns at once.
void ShowMessage(int mode);

}  // namespace marlowen::setup
