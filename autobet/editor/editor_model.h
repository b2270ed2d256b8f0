#pragma once
// The script editor's text engine: the working copy of the edited seat's script
// (EditLines, EditLineKinds, EditLineBands), its selection (SelStartX .. SelEndY), the
// scroll position, the undo history, and every command that changes them: the editing
// keys and mouse, the clipboard, Check Script, switching players and activating
// scripts, script files, printing and find and replace. The window (frmAutoBet) draws
// what this holds and hands it the keys and clicks; everything here runs headless.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace marlowen {

namespace platform {
class Printer;
}

// Virtual key codes the editing keys arrive with.
namespace EditorKey {
inline constexpr std::int32_t Back = 8;
inline constexpr std::int32_t Tab = 9;
inline constexpr std::int32_t Enter = 13;
inline constexpr std::int32_t PageUp = 33;
inline constexpr std::int32_t PageDown = 34;
inline constexpr std::int32_t End = 35;
inline constexpr std::int32_t Home = 36;
inline constexpr std::int32_t Left = 37;
inline constexpr std::int32_t Up = 38;
inline constexpr std::int32_t Right = 39;
inline constexpr std::int32_t Down = 40;
}  // namespace EditorKey

// Modifier bits of key and mouse events.
namespace EditorShift {
inline constexpr std::int32_t Shift = 1;
inline constexpr std::int32_t Ctrl = 2;
inline constexpr std::int32_t Alt = 4;
}  // namespace EditorShift

// The system clipboard as the editor uses it. Text comes as UTF-8 with lines ended by
// carriage returns (and line feeds); a window system whose clipboard ends lines with
// line feeds alone hands them over as CR LF.
class EditorClipboard {
  public:
    virtual ~EditorClipboard() = default;
    virtual std::string Text() = 0;
    virtual std::string Rtf() = 0;  // "" when the clipboard holds no rich text
    // Replaces the clipboard's contents; false when the clipboard could not be used.
    virtual bool SetText(const std::string& text) = 0;
};
// A clipboard of the process alone (tests, and the headless program).
class MemoryClipboard final : public EditorClipboard {
  public:
    std::string text, rtf;
    std::string Text() override { return text; }
    std::string Rtf() override { return rtf; }
    bool SetText(const std::string& t) override {
        text = t;
        rtf.clear();
        return true;
    }
};

// What the window does for the model; unset members do nothing.
struct EditorViewCalls {
    std::function<void()> repaint;                    // DisplayAllLoggedLines
    std::function<void()> repaint_numbers;            // DrawLineNumbers
    std::function<void()> background_click;           // Form_MouseDown: lists hidden, disarmed
    std::function<void()> focus_script;               // the script area takes the focus
    std::function<void()> disarm;                     // picker labels reset, pointers back
    std::function<void()> active_button;              // SetCmdAutobetsActive
    std::function<void(const std::string&)> caption;  // the window's caption
    std::function<void()> scroll_bars;                // the scroll bars show the model's values
    std::function<void(std::int32_t x, std::int32_t y)> edit_popup;  // right click
    std::function<void()> do_events;           // lets pending window messages run
    std::function<void(bool busy)> hourglass;  // the wait pointer on or off
    // The file dialog for one of the four script purposes ("Open auto-bet file", ...);
    // the chosen path, or nothing when cancelled.
    std::function<std::optional<std::string>(const std::string& purpose)> choose_file;
};

// One coloured stretch of a displayed line; columns from 0.
enum class EditorInk { Plain, Keyword, Comment };
struct EditorSpan {
    std::int32_t column;
    std::string text;
    EditorInk ink;
};
struct EditorLineDisplay {
    std::string text;               // the line as drawn (and now stored)
    bool caret_line = false;        // the caret's: coloured, but left as typed
    std::vector<EditorSpan> spans;  // the words in their colours
    // Bright green boxes behind literals, [from, to) in columns.
    std::vector<std::pair<std::int32_t, std::int32_t>> literals;
};

// The editor's Edit menu as it is offered now.
struct EditMenuState {
    bool undo = false, redo = false, cut = false, copy = false, paste = false, del = false;
    bool select_all = false, copy_to = false, paste_from = false;
    bool find = false, find_next = false, find_previous = false;
};
struct FileMenuState {
    bool new_ = false, open = false, save = false, save_as = false, print = false;
};

class ScriptEditorModel {
  public:
    ScriptEditorModel();

    EditorViewCalls view;
    EditorClipboard* clipboard = nullptr;  // the program's, or a MemoryClipboard
    // The compile Check Script runs; CompileAutobets unless a test puts fixtures here.
    std::function<void(std::int32_t seat, std::int32_t&, std::int32_t&, std::int32_t&,
                       std::int32_t&)>
        compile;

    // --- view state: the scroll bars and the measures of the script area
    std::int32_t VValue = 1, VMax = 1, VPage = 1;  // vsbScript: top line, last, page size
    std::int32_t HValue = 0, HMax = 0;             // hsbScript: first column shown
    std::int32_t CharWidth = 8;                    // cw, pixels
    std::int32_t LineHeight = 16;                  // ScriptLineHeight, pixels
    std::int32_t VisibleColumns = 80;              // whole columns the area shows
    bool Armed = false;                            // a picker entry is armed

    // --- the text view
    void ColorArrangeLines();
    void SetHsbScriptMax();
    void ScrollinView();
    void Repaint();
    // The line n as it is drawn: rewritten in place (normalised, keywords in their
    // case) unless it holds the caret.
    EditorLineDisplay DisplayLine(std::int32_t n);

    // --- keys and mouse of the script area (after the refusals)
    // True when the input is refused: the scripts run (asked once) or no seat is edited.
    bool RefuseInput(bool mouse);
    void KeyDown(std::int32_t key, std::int32_t shift);
    void KeyPress(char32_t ch);
    void KeyUp();
    void MouseDown(std::int32_t button, std::int32_t shift, double x, double y);
    void MouseMove(std::int32_t button, double x, double y, double width, double height);
    void DblClick();

    // --- undo, redo and the clipboard
    void SaveUndo(std::int32_t init);
    void Undo();
    void Redo();
    std::int32_t UndoCount() const { return static_cast<std::int32_t>(undo_.size()); }
    std::int32_t UndoPosition() const { return undo_pos_; }
    // Opening the Edit or File menu: closes the pickers' lists and, while the scripts
    // run, asks whether to stop them; true when it asked (the menu keeps its states).
    bool MenuAsksFirst();
    EditMenuState EditMenu();  // mnuEdit_Click's enabled entries
    std::string SelectedText() const;
    void Copy();
    void Cut();
    void Delete();
    void Paste();
    void SelectAll();
    bool suppress_undo = false;  // SuppressUndo

    // --- Check Script
    void CheckScript();

    // --- players, activation, options
    // cmbPlayer_Click with `seat` chosen. The working copy is stored into the seat it
    // belongs to first, unless the window is only now loading: then the copy left from
    // before may not be that seat's any more (a game was opened, the seat changed).
    void LoadSeat(std::int32_t seat, bool store_current = true);
    // The script store replaced the working copy (a file loaded or pasted, the seat
    // cleared) and set the selection and EditVScroll, EditHScroll: the scroll bars take
    // them, the view is redrawn and an undo snapshot taken (`undo` nonzero: a new
    // history; 0: one more step).
    void ShowScriptFromStore(std::int32_t undo);
    void ToggleActive();  // cmdAutobetsActive_Click
    void ActivateAll(const std::vector<std::int32_t>& seats);
    void DeactivateAll(const std::vector<std::int32_t>& seats);
    // mnuFontSize_Click: 0 smaller, 1 normal, 2 larger, 3 no change; the checked item.
    std::int32_t FontSizeCommand(std::int32_t index);
    std::string Caption() const;  // "Auto-Bet" or "Auto-Bet (file)"

    // --- script files and printing
    FileMenuState FileMenu();  // mnuFile_Click's enabled entries
    void New();
    void Open();
    bool Save();    // false when the script was not written
    bool SaveAs();  // false when cancelled or not written
    void CopyTo();
    void PasteFrom();
    void Print(platform::Printer& printer);
    // The clock's text for the printout header (set by tests).
    std::function<std::string()> print_date;

    // --- find and replace
    std::string FindText, ReplaceText;
    std::vector<std::string> FindList, ReplaceList;  // the boxes' histories, newest first
    // Ctrl+F: the text the selection puts into the find box; nothing keeps the box's.
    std::optional<std::string> FindTextFromSelection() const;
    bool FindNext();  // false when nothing was found
    bool FindPrevious();
    void FindNextCommand();  // cmdFindNext_Click
    void Replace();
    std::int32_t ReplaceAll();  // the number of replacements

  private:
    struct Snapshot {
        std::vector<std::string> lines;
        std::vector<std::int32_t> kinds, bands;
        std::size_t Bytes() const;
    };
    std::vector<Snapshot> undo_;
    std::int32_t undo_pos_ = 0;
    std::size_t undo_bytes_ = 0;
    std::uint64_t snapshots_ = 0;  // every SaveUndo, however the history was bounded

    void RestoreUndo();
    std::string& Line(std::int32_t n);
    std::int32_t Len(std::int32_t n) const;
    void ResetKindsAndBands();
    void Edited();  // ScriptsCompiled = 0, ScriptChanged = -1
    void EnsureLine();
    void AppendEmptyLine();
    void Collapse();
    void TabKey(bool outdent);
    void EnterKey(bool with_shift, bool has_selection);
    bool AskStopRun(const std::string& text);
    void LoadWorkingCopyFromSeat();
    void SetCaption(const std::string& text);
    void SelectMatch(std::int32_t line, std::int32_t column);
    bool AskSaveFirst();
    void AddHistory(std::vector<std::string>& list, const std::string& text);
};

// The editor's model while the window is open (nullptr otherwise); the engine's
// services that reach the editor (a hot-key's reload, the steps display) go through it.
ScriptEditorModel* OpenEditorModel();
void SetOpenEditorModel(ScriptEditorModel* model);
// After a hot-key's script ran: the editor shows its seat's stored script again.
void ReloadAutoBetEditorPlayer();

// Limits of the undo history: the oldest steps go first.
inline constexpr std::size_t kMaxUndoSteps = 1000;
inline constexpr std::size_t kMaxUndoBytes = 16u << 20;

// The text of a rich-text clipboard with every "\line" a carriage return, reduced to
// plain text (groups below the top level and control words dropped).
std::string ReduceRtfLines(const std::string& rtf);

}  // namespace marlowen
