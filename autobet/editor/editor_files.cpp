// The script editor's script files and its printout.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>

#include "autobet/compiler/compile.h"
#include "autobet/compiler/normalize.h"
#include "autobet/editor/editor_detail.h"
#include "autobet/editor/editor_model.h"
#include "autobet/editor/editor_texts.h"
#include "autobet/editor/state.h"
#include "autobet/runtime/state.h"
#include "autobet/store/store.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "base/text_codec.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/state.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "platform/printer.h"
#include "platform/safe_save.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

using namespace editor_detail;

// ---------------------------------------------------------------- script files

FileMenuState ScriptEditorModel::FileMenu() {
    // Everything starts switched off. New and Open need only a seat, while Print and the save
    // commands also need at least one line.
    FileMenuState m;
    if (EditorSeat == 0) return m;
    m.new_ = m.open = true;
    if (EditLineCount() > 0) m.print = m.save = m.save_as = true;
    return m;
}

// The save question of New and Open; false when the command stops (Cancel).
bool ScriptEditorModel::AskSaveFirst() {
    Box(AutoBetMessage(5), LanguageText(120), 600,
        MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::ButtonCancel | MsgStyle::IconQuestion |
            MsgStyle::DefaultYes | MsgStyle::CenteredText);
    // Yes runs Save, which may turn into SaveAs. Cancelling its file choice sets MsgResult to
    // Cancel, and that is why MsgResult is read again after the call: it stops New or Open as
    // well.
    if (MsgResult == MsgResultCode::Yes) {
        Save();
        if (MsgResult == MsgResultCode::Cancel) return false;
        return true;
    }
    return MsgResult != MsgResultCode::Cancel;
}

// The question comes before anything is cleared, so Cancel leaves the script as it was. It is
// asked only for a changed script with at least one line that is not blank.
void ScriptEditorModel::New() {
    const std::int32_t seat = EditorSeat;
    if (seat < 1 || seat >= kSeats) return;
    bool any = false;
    for (std::int32_t n = 1; n <= EditLineCount() && !any; ++n) any = !TrimBlanks(Line(n)).empty();
    if (ScriptChanged[seat] && any && !AskSaveFirst()) return;
    SelStartX = SelEndX = 0;
    SelStartY = SelEndY = 1;
    // Clearing a script that is already a single blank line changes nothing, so the game is not
    // marked as changed and the compiled scripts stay valid.
    if (!TrimBlanks(Line(1)).empty() || EditLineCount() > 1) {
        GameChanged = true;
        ScriptsCompiled = false;
    }
    ClearAutoBetScript(seat);
    // Lines count from 1 and entry 0 is not a line, so two entries make one empty line. The kinds
    // and bands are indexed by line too and must keep the same length.
    EditLines.assign(2, std::string());
    EditLineKinds.assign(2, 0);
    EditLineBands.assign(2, 0);
    VMax = 1;
    HMax = 0;
    VValue = 1;
    HValue = 0;
    SelStartX = SelEndX = 0;
    SelStartY = SelEndY = 1;
    if (view.scroll_bars) view.scroll_bars();
    Repaint();
    SaveUndo(-1);
    SetCaption(LanguageText(156));
}

void ScriptEditorModel::Open() {
    const std::int32_t seat = EditorSeat;
    if (seat < 1 || seat >= kSeats) return;
    bool any = false;
    for (std::int32_t n = 1; n <= EditLineCount() && !any; ++n) any = !TrimBlanks(Line(n)).empty();
    // Unlike New, this also asks when the text is blank but the seat has a file: emptying a saved
    // script is a change that could still be lost.
    if (ScriptChanged[seat] && (any || !AutoBetFilePath[seat].empty()) && !AskSaveFirst()) return;
    if (!view.choose_file) return;
    const std::optional<std::string> path = view.choose_file("Open auto-bet file");
    if (!path) return;
    // The working copy, scroll range, selection and caption are renewed only after a successful
    // read; otherwise the editor keeps what it shows.
    if (OpenAutoBets(seat, *path)) {
        ScriptsCompiled = false;
        GameChanged = true;
        // Must come before VMax, which is taken from the number of lines just loaded and is kept
        // at 1 or more.
        LoadWorkingCopyFromSeat();
        VMax = std::max(1, EditLineCount());
        SetHsbScriptMax();
        VValue = 1;
        HValue = 0;
        SelStartX = SelEndX = 0;
        SelStartY = SelEndY = 1;
        if (view.scroll_bars) view.scroll_bars();
        Repaint();
        SaveUndo(-1);
        SetCaption(Caption());
    }
    if (view.focus_script) view.focus_script();
}

namespace {

// The box says why, in the words every writer uses ("Disk full", "Read-only file system").
void ReportSaveFailure(const std::string& where) {
    // Both texts are fetched before RecordError runs, since that call records an error of its own.
    // The earlier reason is then put in front of LastError, so both are kept.
    const std::string why = LastError;
    const std::string description = LastErrorDescription();
    RecordError("The script could not be written", kErrPermissionDenied, where);
    if (!why.empty()) LastError = why + "\r" + LastError;
    const std::string path = AutoBetFilePath[EditorSeat];
    std::string text = "The script could not be saved to " + path + ".";
    if (!description.empty()) text += "\r\r" + description;
    Box(text, LanguageText(37), 600, MsgStyle::ButtonOk | MsgStyle::IconStop);
}

}  // namespace

// Returns true only when the script was written. A seat without a file path goes through SaveAs,
// so the user can be asked for one.
bool ScriptEditorModel::Save() {
    const std::int32_t seat = EditorSeat;
    if (seat < 1 || seat >= kSeats) return false;
    if (AutoBetFilePath[seat].empty()) return SaveAs();
    // Emptied so that ReportSaveFailure cannot quote a reason left by some earlier error.
    LastError.clear();
    if (SaveAutoBetScript(seat)) {
        ScriptChanged[seat] = false;
        return true;
    }
    // A script that was not written stays marked as changed.
    ReportSaveFailure("Form Auto-Bet Menu Save");
    return false;
}

bool ScriptEditorModel::SaveAs() {
    const std::int32_t seat = EditorSeat;
    if (seat < 1 || seat >= kSeats || !view.choose_file) return false;
    const std::optional<std::string> path = view.choose_file("Save auto-bet file as");
    if (!path) {
        // Tells AskSaveFirst that the user backed out; the return value alone would not separate
        // this from a failed write.
        MsgResult = MsgResultCode::Cancel;
        return false;
    }
    // SaveAutoBetScript is given only the seat, so the chosen path has to be stored before the
    // call. ReportSaveFailure also reads it from there.
    AutoBetFilePath[seat] = *path;
    LastError.clear();
    if (!SaveAutoBetScript(seat)) {
        ReportSaveFailure("Form Auto-Bet Menu Save As");
        return false;
    }
    ScriptChanged[seat] = false;
    SetCaption(Caption());
    return true;
}

void ScriptEditorModel::CopyTo() {
    if (!view.choose_file) return;
    const std::optional<std::string> path = view.choose_file("Copy auto-bets to file");
    if (!path) return;
    if (view.hourglass) view.hourglass(true);
    std::int32_t ty = SelStartY, tx = SelStartX, by = SelEndY, bx = SelEndX;
    // A selection made backwards has its end before its start; the swap puts the upper position in
    // ty and tx.
    if (by < ty || (by == ty && bx < tx)) {
        std::swap(ty, by);
        std::swap(tx, bx);
    }
    std::string out;
    for (std::int32_t n = std::max(1, ty); n <= std::min(by, EditLineCount()); ++n) {
        const std::string& line = Line(n);
        // Clamped to the line, because substr throws on a start beyond the end.
        const auto a = static_cast<std::size_t>(std::min(tx, Size(line)));
        const auto b = static_cast<std::size_t>(std::min(bx, Size(line)));
        std::string piece;
        if (ty == by)
            piece = line.substr(a, b > a ? b - a : 0);
        else if (n == ty)
            piece = line.substr(a);
        else if (n == by)
            piece = line.substr(0, b);
        else
            piece = line;
        out += Utf8ToCp1252(piece) + "\r\n";
    }
    // A result that tests true is the failure here, the opposite of SaveAutoBetScript.
    if (platform::SaveFile(*path, out)) {
        RecordError("Path/File access error", 75, "Form Auto-Bet Menu Copy To");
        Box(LanguageText(55) + "\r" + *path, LanguageText(37), 0,
            MsgStyle::ButtonOk | MsgStyle::IconStop);
    }
    if (view.hourglass) view.hourglass(false);
}

void ScriptEditorModel::PasteFrom() {
    if (AutoBetRunning && !AskStopRun(AutoBetMessage(8))) return;
    if (!view.choose_file) return;
    const std::optional<std::string> path = view.choose_file("Paste from auto-bet file");
    if (!path) return;
    // The paste replaces the selection. Undo is suppressed during the deletion so that deleting
    // and pasting become one step.
    if (SelStartX != SelEndX || SelStartY != SelEndY) {
        suppress_undo = true;
        Delete();
        suppress_undo = false;
    }
    SaveAutoBetEditorState();
    // PasteMode is on only around this call, which otherwise serves Open, and it is switched off
    // before the result is looked at, so a failed read cannot leave it on.
    PasteMode = true;
    // Remembered to find out below whether an undo step was taken during the call.
    const std::uint64_t snapshots = snapshots_;
    const bool read = OpenAutoBets(EditorSeat, *path);
    PasteMode = false;
    if (!read) return;
    VMax = std::max(1, EditLineCount());
    SetHsbScriptMax();
    Edited();
    ScrollinView();
    // The store's hand-over shows the pasted script and takes the paste's one undo
    // step; without an open window to answer it, the step is taken here.
    if (snapshots_ == snapshots) SaveUndo(0);
    if (view.focus_script) view.focus_script();
}

// ---------------------------------------------------------------- printing

void ScriptEditorModel::Print(platform::Printer& printer) {
    MsgHelpId = help::kAutoBetEditor;
    if (!ConfirmPrint()) return;
    if (view.hourglass) view.hourglass(true);
    // Shared by every failure after the print dialog. The wait pointer goes before the box opens,
    // so the user does not answer it under an hourglass.
    auto fail = [&] {
        // A printout that fails leaves no job open and no wait pointer behind.
        printer.AbortDocument();
        RecordError("Printer error", 482, "Form Auto-Bet Menu Print");
        if (view.hourglass) view.hourglass(false);
        Box("The script could not be printed.", LanguageText(37), 220,
            MsgStyle::ButtonOk | MsgStyle::IconStop);
    };
    if (!printer.BeginDocument()) {
        fail();
        return;
    }
    printer.SetFont("Arial", 9);
    const double left = 100;
    // With line numbers the gutter leaves room for four digits: if "6666" measures 400, the text
    // starts at 500. Without them it equals `left`, and the number column has no width.
    const double gutter = ShowLineNumbers ? 100 + std::round(printer.TextWidth("6666")) : 100;
    std::int32_t page = 0, band = 0;
    double top = 0;
    const std::string file =
        EditorSeat >= 1 && EditorSeat < kSeats && !AutoBetFilePath[EditorSeat].empty()
            ? FileNameFromPath(AutoBetFilePath[EditorSeat])
            : std::string("untitled");
    auto centred = [&](const std::string& text, bool end_line) {
        // Text 3001 wide on a page of 10000 starts at floor(6999 / 2) = 3499. The width depends on
        // the current font, so SetFont has to come first.
        printer.CurrentX =
            std::floor((printer.PageWidth() - std::round(printer.TextWidth(text))) / 2);
        printer.Print(text, end_line);
    };
    // Captures by reference, so it uses the values of `top` and CurrentY at the time of the call.
    // It must run before NewPage, while the finished page is still current.
    auto frame = [&] { printer.Box(left, top, gutter, printer.CurrentY); };
    std::string date;
    if (print_date) {
        date = print_date();
    } else {
        const std::time_t now = std::time(nullptr);
        char buf[64];
        std::strftime(buf, sizeof buf, "%d-%b-%y, %H:%M:%S", std::localtime(&now));
        date = buf;
    }
    for (std::int32_t i = 1; i <= EditLineCount(); ++i) {
        // A new page starts when fewer than two text heights are left. With a height of 15000 and
        // text of 200, a line at 14600 still fits and one at 14601 does not. Page 0 means that no
        // heading has been printed yet.
        if (page == 0 || printer.PageHeight() < printer.CurrentY + 2 * printer.TextHeight(" ")) {
            if (page > 0) {
                frame();
                printer.NewPage();
            }
            ++page;
            printer.SetFont("Arial", 15);
            printer.Print("", true);
            centred("Marlowen Auto-Bets", false);
            const std::string number = std::to_string(page);
            printer.CurrentX = printer.PageWidth() - printer.TextWidth(number) - 100;
            printer.Print(number, true);
            // Back to the body size before the remaining heading lines, as the page test above
            // measures the text height in the current font.
            printer.SetFont("Arial", 9);
            centred(date, true);
            centred("Auto-bet file:  " + file, true);
            printer.Print("", true);
            printer.Print("", true);
            // The frame of the number column starts below the heading.
            top = std::round(printer.CurrentY);
        }
        // A line without a band entry counts as band 0.
        const std::int32_t b = EditLineBands.size() > static_cast<std::size_t>(i)
                                   ? EditLineBands[static_cast<std::size_t>(i)]
                                   : 0;
        if (b != band) {
            printer.Line(printer.PageWidth() - left, printer.CurrentY, left, printer.CurrentY);
            band = b;
        }
        if (ShowLineNumbers) {
            const std::string number = std::to_string(i);
            // Centres the number in its column: between 100 and 500, a number 200 wide starts at
            // 200.
            printer.CurrentX = left + (gutter - left) / 2 - printer.TextWidth(number) / 2;
            printer.Print(number, false);
        }
        printer.CurrentX = gutter;
        printer.Print("  " + Line(i), true);
        // Tested after every line, so a long script stops at the first error instead of running
        // on.
        if (printer.Failed()) {
            fail();
            return;
        }
    }
    // Inside the loop only pages followed by another are framed; the last one gets its frame here.
    frame();
    if (printer.Failed() || !printer.EndDocument()) {
        fail();
        return;
    }
    if (view.hourglass) view.hourglass(false);
    ShowPrintoutFile(printer.WrittenFile());
}

}  // namespace marlowen
