#pragma once
// The Dice Roll Files window: the open dice roll file as a grid of rolls coloured by
// combination, with the cursor where playback and recording go on, the recorder keys,
// the 36 combination buttons, the editing and transfer commands, the pop-up roll source
// and the printout. One instance; the file stays open when the window closes.
//
// It is no statistics window (it shows one file, not figures by player and period), so
// it has its own frame rather than the statistics windows' one.
#include <QImage>
#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "rollfiles/edit.h"
#include "ui/forms_qt.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace marlowen {

namespace platform {
class Printer;
class QtSurface;
}  // namespace platform

class RollGridView;
class RecorderKey;
class SideArrow;

class frmDiceRollFiles final : public QMainWindow, public FormEntry {
    Q_OBJECT
  public:
    explicit frmDiceRollFiles(QWidget* owner);
    ~frmDiceRollFiles() override;
    static frmDiceRollFiles* Instance();

    QString FormName() const override { return "frmDiceRollFiles"; }
    QWidget* Widget() override { return this; }
    void ReloadMember() override { Form_Load(); }

    // --- what the engine and the other windows reach
    void Form_Load();
    void Form_Resize();
    void DrawRecorderKeys();
    void picDiceRolls_Paint();
    void vsbDiceRolls_change();
    void SetRollButtonColors();
    void SetHiLite();
    void ShowPosition(std::int32_t last, std::int32_t next, std::int32_t selected);
    void HidePopupButton();
    void mnuClose_Click();
    void mnuFontSize_Click(int index);

    // --- commands (menus, buttons and keys reach these)
    void mnuNewOpen_Click();
    void mnuPopup_Click();
    void mnuEdit_Click();
    void mnuCut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuDelete_Click();
    void mnuSelectAll_Click();
    void mnuInsert_Click();
    void mnuReplace_Click();
    void mnuScramble_Click();
    void mnuCopyToRollFile_Click();
    void mnuCopyToTextFile_Click();
    void mnuPasteFromRollFile_Click();
    void mnuPasteFromTextFile_Click();
    void mnuAutoScroll_Click(int index);
    void mnuDisplayToggle(std::int32_t bit);
    void mnuHideNextRolls_Click();
    void mnuFontBold_Click();
    void mnuColors_Click();
    void cmdRollNumbers_Click(int index);
    void cmdRandomNum_Click();
    void cmdPopupFile_Click();
    void cmdPrint_Click();
    void picRecorder_MouseDown(int index);
    void picDiceRolls_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void picDiceRolls_MouseDown(QPointF at, Qt::MouseButton button, Qt::KeyboardModifiers mods);
    void txtNextRollNum_Enter();
    void txtPrintFontSize_Enter();
    void ToggleSidePanel();

    // --- for tests and the benchmark
    const QImage& GridPicture() const;
    QRect CellRect(std::int32_t roll) const;  // where roll `roll` is drawn in the grid
    std::int32_t RowHeight() const { return row_height_; }
    std::int32_t CellWidth() const { return cell_width_; }

    // The controls, by their names.
    RollGridView* picDiceRolls = nullptr;
    QScrollBar* vsbDiceRolls = nullptr;
    std::array<QLabel*, 4> lblTitle{};
    QGroupBox *frameRolls = nullptr, *frameRecorder = nullptr, *frameRecordRolls = nullptr,
              *frameOutput = nullptr;
    QLabel *lblTotalNum = nullptr, *lblTotalNumRolls = nullptr, *lblSelected = nullptr,
           *lblNumRollsSelected = nullptr, *lblLastRoll = nullptr, *lblLastRollNum = nullptr,
           *lblNextRoll = nullptr, *lblFormat = nullptr, *lblFontSize = nullptr;
    QLineEdit *txtNextRollNum = nullptr, *txtDiceRollOutputFormat = nullptr,
              *txtPrintFontSize = nullptr;
    std::array<RecorderKey*, 3> picRecorder{};
    std::array<QPushButton*, 3> cmdAltKeys{};
    std::array<QPushButton*, 36> cmdRollNumbers{};
    QPushButton *cmdRandomNum = nullptr, *cmdPrint = nullptr, *cmdPopupFile = nullptr;
    std::array<QRadioButton*, 2> optInsertRolls{};
    std::array<SideArrow*, 3> picSideArrow{};
    QMenu *mnuFile = nullptr, *mnuEdit = nullptr, *mnuDisplay = nullptr, *mnuHighlight = nullptr,
          *mnuCopyTo = nullptr, *mnuPasteFrom = nullptr, *mnuRollListFont = nullptr,
          *mnuAutoScr = nullptr, *mnuDiceTotal = nullptr;
    std::array<QMenu*, 6> mnuDie1{};
    QAction *mnuNewOpen = nullptr, *mnuPopup = nullptr, *mnuClose = nullptr, *mnuCut = nullptr,
            *mnuCopy = nullptr, *mnuPaste = nullptr, *mnuDelete = nullptr, *mnuSelectAll = nullptr,
            *mnuInsert = nullptr, *mnuReplace = nullptr, *mnuScramble = nullptr,
            *mnuCopyToRollFile = nullptr, *mnuCopyToTextFile = nullptr,
            *mnuPasteFromRollFile = nullptr, *mnuPasteFromTextFile = nullptr,
            *mnuDisplayRollNums = nullptr, *mnuDisplayIndividualDice = nullptr,
            *mnuDisplayDiceTotal = nullptr, *mnuShowDiceAsNumbers = nullptr,
            *mnuHideNextRolls = nullptr, *mnuFontBold = nullptr, *mnuColors = nullptr,
            *mnuClearAll = nullptr, *mnuHighliteAll = nullptr, *mnuHelp = nullptr,
            *mnuHelpItem = nullptr;
    std::array<QAction*, 3> mnuFontSize{};
    std::array<QAction*, 5> mnuAutoScroll{};
    std::array<QAction*, 11> mnuAll{};
    std::array<std::array<QAction*, 7>, 6> mnuPip{};  // [die 1 - 1][die 2], 1..6

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void BuildControls();
    void SetLanguageCaptions();
    void LayOutSidePanel();
    void PlaceWindow(bool was_open);
    // The client height that holds the side panel down to the output options frame.
    int SidePanelHeight() const;
    // Grows the open window to hold its whole side panel (after a change of font size).
    void HoldSidePanel();
    void Form_Deactivate();
    void Form_Unload();
    bool RunGuard();
    void AfterEdit(bool changed);
    void ScrollBy(int rows_or_pages);
    void SetScrollValue(std::int32_t top);
    void ShowSelected();
    void DrawRollButton(int index);
    QFont GridFont() const;
    QFont WindowFont() const;
    bool FileDialog(const std::string& purpose, std::int32_t caption, bool roll_types,
                    const std::string& default_name);
    QLineEdit* FocusedTextBox() const;
    RollFileProgress ProgressBar();
    void mnuHighlight_Click();
    void SetHighlight(int die1, int die2, bool on);

    std::unique_ptr<platform::QtSurface> build_;  // picDiceRollsBuild
    std::int32_t row_height_ = 14, cell_width_ = 40, numbers_width_ = 60;
    std::int32_t scroll_tag_ = 0;
    bool layout_busy_ = false, scroll_busy_ = false, loading_ = false, unloaded_ = false;
    std::int32_t laid_out_font_size_ = 0;  // FontSize at the last load, 0 before the first
    RollFileRandom rng_;
};

}  // namespace marlowen
