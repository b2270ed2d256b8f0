#pragma once
// The colour palette editor window: the palette picture, three colour sliders, and the
// elements being edited (a triangle of the 36 dice combinations, a labelled list, or one
// swatch). Every change is written to the target at once (ColorPalette::ApplyColor).
//
// A window opens it with frmColorPal::Open(kind, itself, owner). For the kinds that edit
// one window (3, 4, 5, 7) that window must implement ColorTarget; the editor holds it by
// a guarded pointer, and when it closes the editing ends.
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "ui/color_palette.h"
#include "ui/forms_qt.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

namespace marlowen {

class frmColorPal final : public QWidget, public FormEntry {
    Q_OBJECT

  public:
    // Closes an editor that is open (its changes are already applied), sets
    // ColorPalTarget and shows a new editor for `kind`, modeless, over `owner`.
    static frmColorPal* Open(std::int32_t kind, QWidget* caller, QWidget* owner);
    // The editor open, or nullptr: one closed is found until it is taken down.
    static frmColorPal* Current();

    ~frmColorPal() override;

    QString FormName() const override { return "frmColorPal"; }
    QWidget* Widget() override { return this; }

    // The set-up; safe to run again (captions, fonts, colours and layout).
    void Form_Load();
    void SetPaletteCaptions();
    void ApplyColor();
    ColorPalette& Model() { return *model_; }
    ColorTarget* Target() const;

    QWidget* picColorpal = nullptr;
    QLabel* lblRGB = nullptr;
    QScrollBar* hsbColor[3] = {nullptr, nullptr, nullptr};
    QWidget* picColorSelected = nullptr;
    QPushButton* cmdMenu = nullptr;
    QPushButton* cmdLoadDefaults = nullptr;
    QPushButton* cmdOK = nullptr;
    QMenu* mnuMenu = nullptr;
    QAction* mnuSelectAll = nullptr;
    QAction* mnuCopyTo = nullptr;
    QAction* mnuCopyFrom = nullptr;
    QAction* mnuShowDiceAsNumbers = nullptr;
    QAction* mnuFontBold = nullptr;
    QImage picHotSpots;  // element k drawn in the colour value k; white elsewhere
    QPointer<QWidget> TargetWindow;

    // Handlers, public so a test can drive the editor as a user would.
    void Form_MouseDown(QPoint at, Qt::KeyboardModifiers modifiers);
    void picColorpal_MouseDown(QPoint at);
    void hsbColor_Change(int n);
    void cmdLoadDefaults_Click();
    void cmdOK_Click();
    void cmdMenu_Click();
    void mnuSelectAll_Click();
    void mnuCopyTo_Click();
    void mnuCopyFrom_Click();
    void mnuShowDiceAsNumbers_Click();
    void mnuFontBold_Click();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    frmColorPal(std::int32_t kind, QWidget* caller, QWidget* owner);
    void SyncSliders();
    void Repaint();
    void EndEditing();
    void DrawElements(QPainter& painter);
    std::vector<ColorTarget*> OpenRollTotalsWindows() const;

    std::unique_ptr<ColorPalette> model_;
    QPointer<QWidget> owner_;
    int T_ = 0;   // where the elements begin
    int th_ = 0;  // one line of the window's font
    int L_ = 16, m_ = 16;
    bool ending_ = false;
};

}  // namespace marlowen
