#pragma once
// The permissions window: for each seat 1..8, whether its script may start new sessions,
// switch probability and dice roll files, and act for other players. A click changes the
// permission at once; the close box ends the dialog.
#include <QDialog>
#include <QImage>

#include "ui/forms_qt.h"

class QCheckBox;
class QLabel;

namespace marlowen {

class frmPermissions final : public QDialog, public FormEntry {
    Q_OBJECT
  public:
    explicit frmPermissions(QWidget* owner);
    ~frmPermissions() override;
    QString FormName() const override { return "frmPermissions"; }
    QWidget* Widget() override { return this; }

    void Form_Load();
    void chkAllowReset_Click(int index);
    void chkAllowActProb_Click(int index);
    void chkAllowAct4Others_Click(int index);

    QLabel* lblTitle[4];
    QLabel* lblPlayer[9];  // 1..8
    QCheckBox* chkAllowReset[9];
    QCheckBox* chkAllowActProb[9];
    QCheckBox* chkAllowAct4Others[9];

    // The box that carries the focus mark, or nullptr.
    QCheckBox* FocusMarked() const { return focus_box_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void SetPermissionsLanguage();
    void Layout();
    QImage frame_;  // the rows' frames and the border, drawn once at load
    QCheckBox* focus_box_ = nullptr;
};

// Shows the permissions window modally over `owner` (the script editor).
void ShowPermissionsWindow(QWidget* owner);

}  // namespace marlowen
