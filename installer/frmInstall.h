#pragma once
// The installer's main window: the welcome with its turning die, which runs the folder
// choice and the copy with a progress bar in its blue panel, and in later showings the
// two entry questions and the closing message. Each showing is a fresh window.
#include <QDialog>
#include <QImage>
#include <QTimer>

class QLabel;
class QPushButton;

namespace marlowen::setup {

// The blue panel: what is drawn into it stays until it is cleared.
class ProgressPanel final : public QWidget {
  public:
    explicit ProgressPanel(QWidget* parent);
    QImage canvas;  // the inner area
    void Clear();
    void DrawGradient();
    void FillBar(int done, int total);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class frmInstall final : public QDialog {
    Q_OBJECT
  public:
    frmInstall();

    ProgressPanel* picProgress;
    QLabel* Label5[2];
    QPushButton* cmdExit;
    QPushButton* cmdInstall;
    QLabel* imgMarlowen;
    QLabel* lblVersion;
    QLabel* lblWeb;
    QLabel* lblMail;
    QLabel* lblRights[2];
    QLabel* lblMark;
    QTimer Timer1;

    void cmdInstall_Click();
    void cmdExit_Click();
    int DieFrame() const { return die_frame_; }
    int DieDirection() const { return die_direction_; }
    void Timer1_Timer();
    void DieClick(int x, int y);
    // The closing page's body: read on plain blue, and whole however long the folder.
    void FitClosingText();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void Form_Activate();
    void CopyFailed(const std::error_code& error, bool from_manifest);
    bool CopyGameFiles();

    QImage strip_;
    int die_frame_ = 0;
    int die_direction_ = 1;
    bool copying_ = false;
};

// Makes the entry at `location` (1 desktop, 2 programs menu) for InstallFolder, or tells
// the user why it could not; ShortcutsMade counts the entries made.
void CreateShortcut(int location);

// The whole installation by windows, from the distribution in `app_path` (the
// program's own folder when empty); returns the program's exit status.
int Main(const std::string& app_path = {});

}  // namespace marlowen::setup
