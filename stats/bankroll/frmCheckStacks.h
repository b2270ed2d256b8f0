#pragma once
// The checkstacks window: one seat's 100 named money counters in a grid of number, value
// and name, edited in place keystroke by keystroke, with undo and redo, the choice of the
// four stacks shown on the rail, and text, tab-separated, clipboard and printed reports.
// The window sits on the statistics-window frame (instances, place, New and Help); its
// printout is one of the reports of its Output menu.
#include <functional>
#include <vector>

#include "stats/bankroll/checkstacks.h"
#include "stats/summary/stats_frame_qt.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;

namespace marlowen {

// The visible grid: a figure picture that draws again only the cells that changed, and
// holds the editor.
class CheckStackGrid final : public FigurePicture {
  public:
    explicit CheckStackGrid(QWidget* parent);
    std::function<void(QMouseEvent*)> on_press;
    // The grid laid out at its present size: from now on it paints.
    void SizeTo() { laid_out_ = true; }
    bool LaidOut() const { return laid_out_; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    bool laid_out_ = false;
};

class frmCheckStacks final : public StatsWindowFrame {
    Q_OBJECT
  public:
    explicit frmCheckStacks(QWidget* owner = nullptr);
    static std::vector<frmCheckStacks*> OpenWindows();

    // Repaints the grid from the game model and places the editor.
    void ShowCheckStacks();
    void LoadTxtCheckStack();
    void SaveUndo(bool init);

    // --- handlers, public so a test drives them as a user would
    void cmbPlayer_Click();
    void picCheckStacks_MouseDown(int x, int y);
    void mnuUndo_Click();
    void mnuRedo_Click();
    void mnuCut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuDelete_Click();
    void mnuDeleteAll_Click(int which);  // 0 all, 1 values, 2 names
    void mnuDisplayZero_Click();
    void mnuFontProportional_Click(int index);
    void mnuFontItalic_Click();
    void mnuFontBold_Click();
    void mnuFontSize_Click(int index);
    void mnuSetStacks_Click();
    void cmdOK_Click();
    void Output(int which);  // 0 print, 1 text file, 2 TSV file, 3 clipboard, 4 clipboard TSV

    int EditorRow() const;
    bool EditorOnName() const;

    // The window's name for the frame's instance number.
    std::int32_t& FormNumber = FormNum;
    std::int32_t LineHeight = 16;
    std::int32_t CSPlayer = 0;
    std::int32_t CSProportional = 0;
    std::int32_t CSFontSize = 11;
    bool CSItalic = false;
    bool CSBold = false;
    bool CSShowZero = false;
    bool FormLoading = false;
    bool EditorLoading = false;
    bool KeepEditorText = false;
    CheckStackHistory history;

    QComboBox* cmbPlayer = nullptr;
    QLabel* lblNum = nullptr;
    QLabel* lblValue = nullptr;
    QLabel* lblName = nullptr;
    CheckStackGrid* picCheckStacks = nullptr;
    QScrollBar* vsbCheckStacks = nullptr;
    QLineEdit* txtCheckStack = nullptr;
    QFrame* picSetStacks = nullptr;
    QLabel* lblSetStacks = nullptr;
    QLabel* lblStackNum[5] = {};
    QLineEdit* txtStackNum[5] = {};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Menus (New and Help are the frame's).
    QMenu* mnuEdit = nullptr;
    QAction *mnuUndo = nullptr, *mnuRedo = nullptr, *mnuCut = nullptr, *mnuCopy = nullptr,
            *mnuPaste = nullptr, *mnuDelete = nullptr, *mnuDeleteAll = nullptr,
            *mnuDeleteAllValues = nullptr, *mnuDeleteAllNames = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction *mnuDisplayZero = nullptr, *mnuSetStacks = nullptr;
    QMenu* mnuFont = nullptr;
    QAction* mnuFontProportional[2] = {};
    QAction *mnuFontItalic = nullptr, *mnuFontBold = nullptr;
    QAction* mnuFontSize[3] = {};
    QMenu* mnuOutput = nullptr;
    QAction* mnuPrint = nullptr;

  protected:
    void SetLanguageCaptions() override;
    void SetColours() override;
    void FirstLoad() override;
    void LoadSteps() override;
    void StoreState() override;
    void Repaint() override { ShowCheckStacks(); }
    void LayOut(bool keep_size) override;
    const char* ResizeSite() const override { return "CheckStacks Form_Resize"; }
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void BuildControls();
    void txtCheckStack_Change();
    bool EditorKey(QKeyEvent* event);
    void MoveEditorTo(bool name_column);
    void RefreshAfterEdit();
    QFont GridFont() const;

    int value_left_ = 0;  // grid coordinates of the value and name columns
    int value_width_ = 0;
    int name_left_ = 0;
    int number_width_ = 0;
    int rows_ = 1;
};

}  // namespace marlowen
