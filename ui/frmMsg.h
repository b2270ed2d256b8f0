#pragma once
// The program's message box: built afresh for every request from the message-box
// request block, laid out from the request's style bits, modal, modeless or closing
// itself after a number of seconds. Its answer goes back into the request block.
#include <QDialog>
#include <QImage>
#include <QPointer>
#include <functional>

#include "platform/message_presenter.h"
#include "ui/forms_qt.h"
#include "ui/message_layout.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace marlowen {

class frmMsg final : public QDialog, public FormEntry {
    Q_OBJECT
  public:
    explicit frmMsg(QWidget* owner);
    ~frmMsg() override;

    QString FormName() const override { return "frmMsg"; }
    QWidget* Widget() override { return this; }
    // Set up again in place: captions, fonts, button widths, colours, then the layout.
    void ReloadMember() override;

    // Shows a request (the window side of ShowMessage). Returns when a modal box has
    // closed, at once otherwise.
    static void ShowRequest(const platform::MessageRequest& request);
    // The box on the screen, or nullptr.
    static frmMsg* Current();

    void Form_Load();
    // frmMsg.LingerSeconds and the milliseconds counted towards it.
    MessageLinger Linger;

    // What the stop-run check asks with the system's own box (Yes 6, No 7); tests
    // replace it so nothing waits.
    static std::function<int(const QString& text, const QString& title)> SystemQuestion;

    // Controls, named as the program knows them.
    QLabel* lblMsg;
    QLineEdit* txtInput[2];
    QPlainTextEdit* txtLong;  // input box 1 in its long form
    QPushButton* cmdButton[5];
    QComboBox* cmbUser;
    QCheckBox* chkHide;
    QLabel* picDisplay;
    QLabel* picDice;
    QTimer* TimerMsg;

    // Window state.
    int DiceFrame = 0;
    bool UseBlueDice = false;
    int ButtonWidth() const { return button_width_; }
    int DefaultButtonIndex() const;  // -1 none

    // Event handlers.
    void cmdButton_Click(int index);
    void TimerMsg_Timer();
    void Form_MouseDown();  // the stop-run check

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void SetLanguageCaptions();
    void Layout();
    void Form_Activate();
    void SnapPointerTo(QPushButton* button);
    enum class CloseReason { Answered, Dismissed, Replaced };
    // Closes the box; one dismissed without a click answers Cancel, or No without Cancel.
    void Unload(CloseReason why);
    QString InputText(int k) const;

    platform::MessageRequest request_;
    int button_width_ = 0;
    int window_width_twips_ = 0, window_height_twips_ = 0;
    int text_left_ = 64;
    bool unloaded_ = false;
    QImage die_frame_;  // the rotating die composed on the background, drawn by paint
};

}  // namespace marlowen
