#pragma once
// The checkstacks window: one seat's 100 named money counters in a grid of number, value
// and name, edited in place keystroke by keystroke, with undo and redo, the choice of the
// four stacks shown on the rail, and text, tab-separated, clipboard and printed reports.
#include <QImage>
#include <QMainWindow>
#include <vector>

#include "stats/bankroll/checkstacks.h"
#include "ui/forms_qt.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;

namespace marlowen {

// The visible grid: shows the build picture and holds the editor.
class CheckStackGrid final : public QWidget {
  public:
    explicit CheckStackGrid(QWidget* parent);
    QImage image;
    std::function<void(QMouseEvent*)> on_press;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

class frmCheckStacks final : public QMainWindow, public FormEntry {
    Q_OBJECT
  public:
    explicit frmCheckStacks(QWidget* owner = nullptr);
    ~frmCheckStacks() override;
    static std::vector<frmCheckStacks*> OpenWindows();

    QString FormName() const override { return "frmCheckStacks"; }
    QWidget* Widget() override { return this; }
    void ReloadMember() override { Form_Load(); }
    void RefreshMember() override { ShowCheckStacks(); }

    void Form_Load();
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
    void Form_Deactivate();

    int EditorRow() const;
    bool EditorOnName() const;

    std::int32_t FormNumber = 0;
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

    QAction* mnuNew = nullptr;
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
    QAction* mnuHelp = nullptr;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void BuildControls();
    void SetCheckStacksCaptions();
    void Form_Resize();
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
