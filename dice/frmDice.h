#pragma once
// The Dice window: a small tool window showing the two dice large. A press on it acts as
// a press on the table (the right button rolls); keys go to the table window.
#include <QImage>
#include <QWidget>

#include "ui/forms_qt.h"

namespace marlowen {

// One of the window's two die pictures.
class DicePicture final : public QWidget {
  public:
    explicit DicePicture(QWidget* parent);
    QImage image;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class frmDice final : public QWidget, public FormEntry {
    Q_OBJECT
  public:
    explicit frmDice(QWidget* owner = nullptr);
    ~frmDice() override;
    static frmDice* Existing();
    // Shows the window, making it on first use.
    static frmDice* Show();

    QString FormName() const override { return "frmDice"; }
    QWidget* Widget() override { return this; }
    void ReloadMember() override { Form_Load(); }

    void Form_Load();
    void Form_Resize();
    void Form_Deactivate();
    // Sizes both pictures to the window and draws the two faces.
    void LayoutDiceWindow(int face1, int face2);

    DicePicture* picDice[3] = {};

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace marlowen
