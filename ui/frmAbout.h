#pragma once
// The About box: the logo, the spinning die, the version, the language list behind the
// flag, and Ctrl+Alt+E for the last recorded error. Shown modally as the splash.
#include <QDialog>
#include <QImage>
#include <functional>

#include "ui/forms_qt.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace marlowen {

class frmAbout final : public QDialog, public FormEntry {
    Q_OBJECT
  public:
    explicit frmAbout(QWidget* parent = nullptr);
    ~frmAbout() override;
    QString FormName() const override { return "frmAbout"; }
    QWidget* Widget() override { return this; }

    void Form_Load();
    // What Ctrl+Alt+E shows with the system's own box; tests replace it.
    static std::function<void(const QString& text, const QString& title)> SystemInfo;

    QLabel* imgMarlowen;
    QLabel* lblVersion;
    QLabel* imgLanguage;
    QListWidget* lstLanguages;
    QPushButton* cmdAboutOK;
    QTimer* TimerAbout;
    int DiceFrame = 0;
    int SpinDirection = 1;

    void TimerAbout_Timer();
    void Form_MouseDown(int x, int y);
    void imgLanguage_Click();
    void lstLanguages_MouseUp();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Activate();
    void CentreOnTable();
    QImage die_;
};

}  // namespace marlowen
