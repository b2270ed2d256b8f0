#pragma once
// The steps window: while a script runs with "Show steps during play" on, it shows what
// the statement just handled did and waits for "&Next". The run loop writes the step
// and waits on StepWaiting; Next clears it, closing the window turns the option off.
#include <QDialog>
#include <QString>

#include "ui/forms_qt.h"

class QLabel;
class QPushButton;

namespace marlowen {

struct WindowCalls;

class frmSteps final : public QDialog, public FormEntry {
    Q_OBJECT
  public:
    explicit frmSteps(QWidget* owner);
    ~frmSteps() override;
    QString FormName() const override { return "frmSteps"; }
    QWidget* Widget() override { return this; }

    // The open steps window, or nullptr.
    static frmSteps* Instance();
    // Shows a step: loads the window on the run's first step, then the text and title.
    static void ShowStep(const QString& caption, const QString& text);
    // Unloads the window from code (the run ended): the option stays as it is.
    static void Unload();

    void Form_Load();
    void cmdNextAutoBet_Click();
    void cmdHelp_Click();

    QLabel* lblStatus;
    QPushButton* cmdHelp;
    QPushButton* cmdNextAutoBet;

  protected:
    void closeEvent(QCloseEvent* event) override;  // Form_QueryUnload: the user closed it
    void reject() override;                        // Esc closes it as the close box does
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void SetStepsLanguage();
    void Place();
    void Form_Unload();
    bool closing_by_code_ = false;
    bool unloaded_ = false;
};

// The window calls of the steps window (ShowStepsWindow, UnloadStepsWindow).
void InstallStepsWindow(WindowCalls& calls);

}  // namespace marlowen
