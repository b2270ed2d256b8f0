#pragma once
// The table view palette "Table": nine picture buttons in three rows that zoom, move,
// turn and centre the table (Shift and Ctrl pick the variants). It floats above the
// table window, passes every key to the table's dispatcher and keeps its place in
// MoveWindowLeft/MoveWindowTop.
#include <QWidget>
#include <array>

#include "table/geometry/view.h"
#include "ui/forms_qt.h"

class QToolButton;

namespace marlowen {

class frmMove final : public QWidget, public FormEntry {
    Q_OBJECT
  public:
    explicit frmMove(QWidget* owner);
    ~frmMove() override;

    QString FormName() const override { return "frmMove"; }
    QWidget* Widget() override { return this; }

    // The button of a palette command (cmdZoomIn ... cmdRotateCW, row by row).
    QToolButton* Button(PaletteButton b) const { return buttons_[static_cast<int>(b)]; }
    // One button's width and height in pixels (372 twips).
    static int ButtonPixels();
    // The picture of a button, drawn at `size` pixels.
    static QPixmap ButtonPicture(PaletteButton b, int size);

    void Form_Load();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Resize();
    void Form_Deactivate();
    void Form_Unload();
    // Form_KeyDown: true when the key is done with (the help key).
    bool Form_KeyDown(QKeyEvent* event);
    void Click(PaletteButton b);

    std::array<QToolButton*, 9> buttons_{};
    bool resizing_ = false;
    bool unloaded_ = false;
};

// The palette window while it is loaded, else nullptr.
frmMove* TablePalette();
// Shows the palette modeless, owned by the table window (loading it first), or unloads it.
void ShowTablePalette(bool show);
// "&Zoom/rotate/move" (and the key Z): marks the game changed, then closes the palette
// when it is open, else opens it.
void mnuTableMove_Click();

}  // namespace marlowen
