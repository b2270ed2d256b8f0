#pragma once
// The hot-keys editor: the table HotKeys as a drawn list of four columns (hot-key,
// button, auto-bet file, short description), an edit row that composes a new entry,
// and the Edit, File and Help menus. The commands themselves are in hotkey_editor.h.
#include <QMainWindow>
#include <QPointer>

#include "files/hotkey_editor.h"
#include "ui/forms_qt.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QScrollBar;
class QTimer;

namespace marlowen {

class HotKeyList;

class frmHotKeys final : public QMainWindow, public FormEntry {
    Q_OBJECT
  public:
    explicit frmHotKeys(QWidget* owner = nullptr);
    ~frmHotKeys() override;
    QString FormName() const override { return "frmHotKeys"; }
    QWidget* Widget() override { return this; }
    void ReloadMember() override { Form_Load(); }

    // The one editor window, nullptr while none is loaded.
    static frmHotKeys* Instance();

    void Form_Load();
    void RemoveHKFocusBox();
    void DrawHKFocusBox(std::int32_t row);
    // Repaints the list (after every change to the table).
    void RepaintList();
    // The edit row takes the focus row's entry.
    void LoadEditRowFromFocus();
    void LeavePlacingMode();
    bool PlacingMode() const { return placing_; }

    // The edit commands, on the control that has the focus.
    void mnuCut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuDelete_Click();
    void mnuSelectAll_Click();
    void mnuEdit_Opening();
    void mnuNewOpen_Click();
    void mnuSaveAs_Click();
    void mnuPrint_Click();
    void cmdAddHotKey_Click();
    void cmdYesNo_Click();
    void cmdSelectAutoBetFile_Click();

    // The system clipboard; the program's is QClipboard.
    ClipboardWriter clipboard;

    HotKeyEditor editor;
    QLabel* lblTitle[4] = {};
    HotKeyList* picHotKeys = nullptr;
    QScrollBar* vsbHotKeys = nullptr;
    QComboBox* cmbKey = nullptr;
    QPushButton* cmdYesNo = nullptr;
    QFrame* picAutobetFile = nullptr;
    QLineEdit* txtAutoBetFile = nullptr;
    QFrame* picDescription = nullptr;
    QLineEdit* txtDescription = nullptr;
    QPushButton* cmdAddHotKey = nullptr;
    QPushButton* cmdSelectAutoBetFile = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuHelpMenu = nullptr;
    QAction* mnuNewOpen = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuCut = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuPaste = nullptr;
    QAction* mnuDelete = nullptr;
    QAction* mnuSelectAll = nullptr;
    QAction* mnuHotButtonShow = nullptr;
    QAction* mnuHotButtonHide = nullptr;
    QAction* mnuHelp = nullptr;

    std::int32_t HotKeyRowHeight = 0;
    std::int32_t LargeChange() const;
    std::int32_t TopRow() const;  // V, the record in the top row

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void SetHotKeysLanguage();
    void Layout();
    void RememberPlace();
    void EnterPlacingMode();
    void PaintEditBoxes(bool placing);
    void FollowFocus();
    bool placing_ = false;
    bool edit_states_set_ = false;
};

// The drawn list: rows of the table, the focus box, selection, keys and drags.
class HotKeyList final : public QWidget {
    Q_OBJECT
  public:
    explicit HotKeyList(frmHotKeys* owner);
    frmHotKeys* form;
    // Screen row r (0 at the top) of the list.
    void DrawHotKeyRow(QPainter& p, int r);
    // The row under a point of the list.
    std::int32_t RowAt(int y) const;

  protected:
    bool event(QEvent* event) override;  // a row's tip: the script file its key runs
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void PressRow(std::int32_t p, Qt::KeyboardModifiers modifiers);
    void StartDrag();
    bool drag_armed_ = false;
};

}  // namespace marlowen
