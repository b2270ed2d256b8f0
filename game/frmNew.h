#pragma once
// The New Session dialog: what the new session keeps (checkstacks, earlier sessions,
// sessions logs, scripts, the dice roll file), then the table reset.
#include <QDialog>

#include "ui/forms_qt.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace marlowen {

class frmNew final : public QDialog, public FormEntry {
    Q_OBJECT
  public:
    explicit frmNew(QWidget* parent = nullptr);
    ~frmNew() override;
    QString FormName() const override { return "frmNew"; }
    QWidget* Widget() override { return this; }

    void Form_Load();

    QLabel* lblInfo;
    QCheckBox* chkPreserveCheckstacks;
    QCheckBox* chkPreservePrevSessions;
    QCheckBox* chkPreserveSessionsLogs;
    QCheckBox* chkPreserveAutoBets;
    QCheckBox* chkPreserveDiceRollFile;
    QRadioButton* optRewind[2];
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;

    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void reject() override;

  private:
    void SetLanguageCaptions();
};

}  // namespace marlowen
