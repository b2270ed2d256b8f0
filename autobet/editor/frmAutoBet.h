#pragma once
// The script editor window: the player list, the Active and Check Script buttons, the
// self-drawn script area with its scroll bars, the five syntax pickers and the menus.
// The text, the selection and every command live in ScriptEditorModel; this window
// draws them and hands it the keys, clicks and menu commands.
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "autobet/editor/editor_model.h"
#include "autobet/editor/syntax_lists.h"
#include "ui/forms_qt.h"
#include "ui/switch_button_qt.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollBar;
class QTimer;

namespace marlowen {

class frmAutoBet;
class frmFindReplace;

// picLoggedBets: the script area, painted from the model line by line.
class ScriptArea final : public QWidget {
    Q_OBJECT
  public:
    explicit ScriptArea(frmAutoBet* form);
    QScrollBar* vsbScript = nullptr;
    QScrollBar* hsbScript = nullptr;
    QTimer* tmrCursor = nullptr;
    enum class Caret { Shown, Hidden, Unfocused } caret = Caret::Hidden;

    void DisplayAllLoggedLines();  // composes the off-screen picture and shows it
    QFont ScriptFont() const;
    // The script's lines as last composed, for tests: the picture of the area.
    const QImage& Picture() const { return build_; }

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    void DrawScriptLine(QPainter& p, int row);
    frmAutoBet* form_;
    QImage build_;  // picLoggedBetsBuild
    QRect caret_rect_;
};

class frmAutoBet final : public QMainWindow, public FormEntry {
    Q_OBJECT
  public:
    explicit frmAutoBet(QWidget* owner = nullptr);
    ~frmAutoBet() override;
    static frmAutoBet* Instance();

    QString FormName() const override { return "frmAutoBet"; }
    QWidget* Widget() override { return this; }
    void ReloadMember() override { Form_Load(); }

    ScriptEditorModel model;

    // The controls.
    QWidget* client = nullptr;
    QComboBox* cmbPlayer = nullptr;
    SwitchButton* cmdAutobetsActive = nullptr;
    QPushButton* cmdCheckScript = nullptr;
    ScriptArea* picLoggedBets = nullptr;
    struct Picker {
        SyntaxList kind;
        QPushButton* cmd = nullptr;
        QFrame* pic = nullptr;
        QLabel* lbl = nullptr;
        QListWidget* list = nullptr;
    };
    std::array<Picker, 5> pickers;  // Logic, Variables, Modifiers, Functions, Actions
    Picker& PickerOf(SyntaxList kind);

    // The menus.
    QMenu *mnuFile = nullptr, *mnuEdit = nullptr, *mnuOptions = nullptr, *mnuFont = nullptr;
    QAction *mnuNew = nullptr, *mnuOpen = nullptr, *mnuSave = nullptr, *mnuSaveAs = nullptr,
            *mnuPrint = nullptr;
    QAction *mnuUndo = nullptr, *mnuRedo = nullptr, *mnuCut = nullptr, *mnuCopy = nullptr,
            *mnuPaste = nullptr, *mnuDelete = nullptr, *mnuSelectAll = nullptr,
            *mnuCopyTo = nullptr, *mnuPasteFrom = nullptr, *mnuFind = nullptr,
            *mnuFindNext = nullptr, *mnuFindPrevious = nullptr;
    QAction *mnuShowSteps = nullptr, *mnuShowLoggedMessagesNormal = nullptr,
            *mnuShowLoggedMessagesHyper = nullptr, *mnuShowLineNumbers = nullptr,
            *mnuShowSyntaxLists = nullptr, *mnuFontItalic = nullptr, *mnuFontBold = nullptr,
            *mnuAutoIndent = nullptr, *mnuHighlight = nullptr, *mnuPermissions = nullptr,
            *mnuActivateAllScripts = nullptr, *mnuDeactivateAllScripts = nullptr;
    std::array<QAction*, 3> mnuFontSize{};
    QMenu* mnuHelpMenu = nullptr;
    QAction* mnuHelp = nullptr;

    // The window's procedures.
    void Form_Load();
    void Form_Resize();
    void Form_MouseDown();  // lists hidden, an armed entry disarmed
    void SetAutoBetLanguage();
    void SetCmdAutobetsActive();
    void ShowSyntaxListsVisibility();
    void HidePickerLists();
    void ResetPickerLabels();
    void Disarm();
    void Arm(Picker& picker);
    void OpenPickerList(Picker& picker);
    void ChoosePickerEntry(Picker& picker);
    void SetListHeight(Picker& picker);
    void FontSizeCommand(int index);
    void ApplyScriptFont();
    void DrawLineNumbers(QPainter& p);
    void ShowStep();                     // the running statement selected and shown
    void SelectSeat(std::int32_t seat);  // the player list switched to `seat`
    std::vector<std::int32_t> ListedSeats() const;
    std::optional<std::string> ChooseFile(const std::string& purpose);

    // Commands.
    void cmbPlayer_Click();
    void cmdCheckScript_Click();
    void cmdAutobetsActive_Click();
    void mnuEdit_Click();
    void mnuFile_Click();
    void mnuPrint_Click();
    void mnuFind_Click();
    void mnuFindNext_Click();
    void mnuFindPrevious_Click();
    void OptionToggled(QAction* item);

    QPointer<frmFindReplace> findDialog;
    int ScriptLineHeight = 16;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    void Form_Deactivate();
    void Form_Unload();
    void BuildMenus();
    void BuildControls();
    bool EditAllowed(QAction* item);
    bool unloaded_ = false;
    std::unique_ptr<EditorClipboard> clipboard_;
};

}  // namespace marlowen
