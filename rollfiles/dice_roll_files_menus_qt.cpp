// The Dice Roll Files window's file, display and print commands.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "autobet/runtime/state.h"
#include "autoplay/handling.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "dice/roll_file_commands.h"
#include "dice/roll_files.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "platform/help_topics.h"
#include "platform/printer.h"
#include "platform/qt/printer_qt.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/surface_qt.h"
#include "rollfiles/frmDiceRollFiles.h"
#include "rollfiles/grid.h"
#include "rollfiles/messages.h"
#include "rollfiles/printout.h"
#include "rollfiles/roll_files_text_qt.h"
#include "rollfiles/state.h"
#include "table/draw/state.h"
#include "table/sprites/pictures.h"
#include "table/sprites/state.h"
#include "ui/file_request.h"
#include "ui/frmColorPal.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/message_layout.h"

namespace marlowen {

using namespace roll_files_window;

// --- files ------------------------------------------------------------------------------

bool frmDiceRollFiles::FileDialog(const std::string& purpose, std::int32_t caption, bool roll_types,
                                  const std::string& default_name) {
    // Puts up the file dialog and returns true only for Ok; callers then read the choice from
    // FileChosenPath. The kind and default name travel in shared variables, not as arguments, so
    // they are set before the call.
    UpdateDiceRollFile();
    FileKind = "Roll file";
    FileDefaultName = default_name;
    const std::string all = LanguageText(UiLanguage, 138) + " (*.*)";
    // Roll files are offered as *.rol, anything else as *.txt, in both cases followed by all
    // files.
    const std::vector<std::string> types =
        roll_types ? std::vector<std::string>{Text(14) + " (*.rol)", all}
                   : std::vector<std::string>{LanguageText(UiLanguage, 130) + " (*.txt)", all};
    // The result starts as Cancel, so a dialog that closes without setting one is not taken for an
    // Ok left by an earlier message.
    MsgResult = MsgResultCode::Cancel;
    Windows().FileDialog(purpose, Text(caption), types, 210);
    // The dialog belongs to the table window, which comes up with it: the user goes on
    // here, so this window comes back to the front.
    raise();
    activateWindow();
    return MsgResult == MsgResultCode::Ok;
}

void frmDiceRollFiles::mnuNewOpen_Click() {
    RollFileProgressScope work(ProgressBar());
    // The path is copied before the dialog is shown, so OpenChosenDiceRollFile gets the file that
    // was open until then even if DiceRollFilePath has changed.
    const std::string previous = DiceRollFilePath;
    if (!FileDialog("New/open dice roll file", 17, true, FileNameFromPath(DiceRollFilePath)))
        return;
    OpenChosenDiceRollFile(FileChosenPath, previous);
    // The window is loaded again from the shared state, so its controls match the file now open.
    Form_Load();
    UpdateRollFilePosition();
}

void frmDiceRollFiles::mnuClose_Click() {
    // The file is closed first, and the title, counts and keys below are then set to show that
    // none is open. mnuPopup_Click also comes here when its choice has closed the file.
    CloseDiceRollFileCommand();
    setWindowTitle(Q(Text(12)));
    for (QLabel* l : {lblTotalNumRolls, lblNumRollsSelected, lblLastRollNum}) l->setText("0");
    txtNextRollNum->setText("0");
    DrawRecorderKeys();
    UpdateRollFilePosition();
}

void frmDiceRollFiles::mnuCopyToRollFile_Click() {
    RollFileProgressScope work(ProgressBar());
    // The selection is saved only after an Ok, since FileChosenPath holds this dialog's answer
    // only then.
    if (FileDialog("Copy to dice roll file", 13, true, "")) SaveRollFileSelection(FileChosenPath);
}

void frmDiceRollFiles::mnuCopyToTextFile_Click() {
    RollFileProgressScope work(ProgressBar());
    // A format with none of die1, die2 or total would write lines without a roll in them; "roll#"
    // alone is not enough. This is settled before a file name is asked for.
    if (!TemplateHasDiceToken(RollFileOutputFormat)) {
        RollFilesBox(Text(6), Text(15), MsgStyle::ButtonOk | MsgStyle::IconStop, 45);
        return;
    }
    if (FileDialog("Copy dice rolls to text file", 15, false, ""))
        CopyDiceRollsToTextFile(FileChosenPath);
}

void frmDiceRollFiles::mnuPasteFromRollFile_Click() {
    RollFileProgressScope work(ProgressBar());
    // The answer is not used: AfterEdit reads the shared totals and cursor afresh, whatever the
    // dialog left in them, and true makes it reset the scroll bar as well.
    FileDialog("Paste from dice roll file", 19, true, "");
    AfterEdit(true);
}

void frmDiceRollFiles::mnuPasteFromTextFile_Click() {
    RollFileProgressScope work(ProgressBar());
    FileDialog("Paste from ascii/text file", 20, false, "");
    AfterEdit(true);
}

void frmDiceRollFiles::mnuPopup_Click() {
    if (!FileDialog("Open pop-up roll file", 18, false, FileNameFromPath(PopUpRollFilePath)))
        return;
    // Whether a file was open is noted first, because choosing the pop-up source can leave
    // DiceRollFilePath empty. If it does, the window is put into its closed state.
    const bool had_file = !DiceRollFilePath.empty();
    if (!ChoosePopupRollSource(FileChosenPath)) return;
    if (had_file && DiceRollFilePath.empty()) mnuClose_Click();
    cmdPopupFile->setText(Q(Text(1) + "\n\n" + PopUpRollFilePath));
    // The button belongs to the side panel and stays hidden while that panel is switched off.
    cmdPopupFile->setVisible(RollFileDisplay & RollDisplay::SidePanel);
    DrawRecorderKeys();
}

void frmDiceRollFiles::cmdPopupFile_Click() {
    AskClosePopupRollSource();
}

void frmDiceRollFiles::HidePopupButton() {
    cmdPopupFile->hide();
}

// --- display ----------------------------------------------------------------------------

void frmDiceRollFiles::mnuDisplayToggle(std::int32_t bit) {
    // Exclusive or flips just the given flag and leaves the others. The check marks are then set
    // from the flags, so menu and display cannot disagree.
    RollFileDisplay ^= bit;
    GameChanged = true;
    mnuDisplayRollNums->setChecked(RollFileDisplay & RollDisplay::RollNumbers);
    mnuDisplayIndividualDice->setChecked(RollFileDisplay & RollDisplay::IndividualDice);
    mnuDisplayDiceTotal->setChecked(RollFileDisplay & RollDisplay::DiceTotals);
    mnuShowDiceAsNumbers->setChecked(RollFileDisplay & RollDisplay::DiceAsNumbers);
    // The flags change what each cell has to hold, so the window is laid out again rather than
    // only repainted.
    Form_Resize();
    if (bit == RollDisplay::DiceAsNumbers) SetRollButtonColors();
}

void frmDiceRollFiles::mnuHideNextRolls_Click() {
    // Here the menu item's own check mark is the source and the flag follows it, the reverse of
    // mnuDisplayToggle.
    RollFileHideNext = mnuHideNextRolls->isChecked();
    GameChanged = true;
    picDiceRolls_Paint();
}

void frmDiceRollFiles::mnuFontBold_Click() {
    RollFileDisplay ^= RollDisplay::BoldFont;
    mnuFontBold->setChecked(RollFileDisplay & RollDisplay::BoldFont);
    GameChanged = true;
    SetRollButtonColors();
    Form_Resize();
}

void frmDiceRollFiles::mnuAutoScroll_Click(int index) {
    // The modes exclude one another, so all marks are cleared before the chosen one is set. The
    // index serves both as the mode and as the place in the menu array.
    for (QAction* a : mnuAutoScroll) a->setChecked(false);
    RollFileAutoScroll = index;
    mnuAutoScroll[static_cast<std::size_t>(index)]->setChecked(true);
    GameChanged = true;
    // The new mode is applied at once to the present cursor, without waiting for the next roll,
    // and the result is then fitted to the file.
    RollFileTopRoll =
        AutoScrollTopRoll(index, RollFileNextRoll, RollFileRollsPerRow, RollFileVisibleRows,
                          RollFileScrollLargeChange, RollFileTopRoll, true);
    scroll_tag_ = 0;
    RollFileTopRoll = NormaliseTopRoll(RollFileTopRoll, RollFileTotalRolls, RollFileRollsPerRow,
                                       RollFileAutoScroll);
    SetScrollValue(RollFileTopRoll);
    picDiceRolls_Paint();
}

void frmDiceRollFiles::mnuColors_Click() {
    ColorPalTarget = 2;
    frmColorPal::Open(2, this, this);
}

void frmDiceRollFiles::SetHiLite() {
    // Becomes -1 if at least one combination is highlighted and goes into element [0][0]. Dice run
    // from 1 to 6, so row and column 0 are free for this summary, which saves searching the table.
    std::int32_t any = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b) {
            if (RollFileHighlight[a][b] != 0) any = -1;
            // mnuPip counts the first die from 0 and the second from 1, so dice 3 and 5 are at
            // [2][5]. This only sets marks; mnuHighlight_Click is what clears them.
            if (RollFileHighlight[a][b] != 0)
                mnuPip[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b)]->setChecked(
                    true);
        }
    RollFileHighlight[0][0] = any;
    picDiceRolls_Paint();
}

// Rebuilds the marks from the table as the menu opens: all are cleared first, so a combination no
// longer highlighted loses its mark.
void frmDiceRollFiles::mnuHighlight_Click() {
    for (auto& die : mnuPip)
        for (int e = 1; e <= 6; ++e) die[static_cast<std::size_t>(e)]->setChecked(false);
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            if (RollFileHighlight[a][b] != 0)
                mnuPip[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b)]->setChecked(
                    true);
    // Entry i stands for the total i + 2, from 2 to 12. It is ticked only when every combination
    // with that total is highlighted: entry 5, the total 7, needs all six pairs from 1 and 6 to 6
    // and 1, while entry 0 needs only the double 1.
    for (int i = 0; i < 11; ++i) {
        bool all = true;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b)
                if (a + b == i + 2 && RollFileHighlight[a][b] == 0) all = false;
        mnuAll[static_cast<std::size_t>(i)]->setChecked(all);
    }
}

// --- printing ---------------------------------------------------------------------------

void frmDiceRollFiles::txtPrintFontSize_Enter() {
    // Text that is not a number reads as 0 and so becomes 6; sizes from 6 to 20 stay as typed.
    const int v = txtPrintFontSize->text().toInt();
    if (v < 6) txtPrintFontSize->setText("6");
    if (v > 20) txtPrintFontSize->setText("20");
    txtPrintFontSize->selectAll();
}

void frmDiceRollFiles::cmdPrint_Click() {
    if (RunGuard()) return;
    const std::string title = Text(3);
    const std::int32_t question = MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion;
    if (RollFileTotalRolls == 0 || DiceRollFilePath.empty()) {
        RollFilesBox(Text(5), title, MsgStyle::ButtonOk | MsgStyle::IconStop);
        return;
    }
    if (!TemplateHasDiceToken(RollFileOutputFormat)) {
        RollFilesBox(Text(6), title, MsgStyle::ButtonOk | MsgStyle::IconStop);
        return;
    }
    RollPrintJob job;
    job.format = RollFileOutputFormat;
    // Yes prints the whole file, No the selection, and Cancel leaves before a printer is chosen.
    const std::int32_t all = RollFilesBox(Text(4), title, question | MsgStyle::ButtonCancel);
    if (all == MsgResultCode::Cancel) return;
    if (all == MsgResultCode::Yes) {
        job.first = 1;
        job.last = RollFileTotalRolls;
    } else {
        // The selection may have been made in either direction, and the cursor may stand after the
        // last roll, so the ends are put in order and the last one is limited to the total. With
        // 50 rolls and both ends at 51, first is 51 and last 50, which counts as 0 rolls below.
        job.first = std::min(RollFileAnchor, RollFileNextRoll);
        job.last = std::min(std::max(RollFileAnchor, RollFileNextRoll), RollFileTotalRolls);
    }
    // Numbering from 1 or from the roll's place differs only if numbers are printed and the range
    // starts later than roll 1, so otherwise the question is skipped. RollLineTemplate lowers the
    // case, so "Roll#" is found too.
    if (RollLineTemplate(job.format).find("roll#") != std::string::npos && job.first > 1) {
        const std::int32_t a =
            RollFilesBox(Text(7), title, question | MsgStyle::ButtonCancel | MsgStyle::DefaultYes);
        if (a == MsgResultCode::Cancel) return;
        job.renumber = a == MsgResultCode::Yes;
    }
    job.row_order = RollFilesBox(Text(27), title, question) == MsgResultCode::Yes;
    // The size is limited again here because the box may hold text that has not been through
    // txtPrintFontSize_Enter.
    job.font_size = std::clamp(txtPrintFontSize->text().toInt(), 6, 20);
    job.file_name = FileNameFromPath(DiceRollFilePath);
    // The clock is read once, so the date and time printed belong to the same moment even around
    // midnight.
    const QDateTime now = QDateTime::currentDateTime();
    job.date_time = (QLocale().toString(now.date(), QLocale::ShortFormat) + ", " +
                     now.time().toString("HH:mm:ss"))
                        .toStdString();
    job.colour = PrintColorPositive != 0;
    job.highlight = RollFileHighlight;
    job.colors = RollFileColors;
    job.dice_as_numbers = (RollFileDisplay & RollDisplay::DiceAsNumbers) != 0;
    // Roll numbers are 64 bits wide here but the reader takes 32, so one past 2147483647 gives -1
    // instead of wrapping to another roll.
    job.read = [](std::int64_t n) {
        return n > 2147483647 ? -1 : roll::ReadDiceRollRecord(static_cast<std::int32_t>(n));
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const platform::ChosenPrinter printer =
        platform::ChoosePrinter(AppPath, "Marlowen Dice Roll File");
    RollPrintLayout layout;
    // Shared by both failure exits. Qt stacks override cursors, so this must run only while the
    // wait cursor is set, as it is at both places that call it.
    auto fail = [&] {
        printer->AbortDocument();
        QApplication::restoreOverrideCursor();
        LastError =
            "The dice roll file printout failed, Error #482\r occurred at: Dice Roll File Print";
        RollFilesBox(Text(10), LanguageText(UiLanguage, 37),
                     MsgStyle::ButtonOk | MsgStyle::IconStop);
    };
    // The pages are laid out on the printer before the question, and the document (for
    // the PDF printer, its file) begins only once the printout is confirmed.
    if (!MeasureRollPrintout(*printer, job, layout)) return fail();
    // Both ends are included: rolls 11 to 20 make 10. A range whose end lies before its start
    // makes 0.
    const std::int64_t count = job.last >= job.first ? job.last - job.first + 1 : 0;
    QApplication::restoreOverrideCursor();
    const std::string confirm = DiceRollFilesMessage(8, UiLanguage, std::to_string(count)) +
                                std::to_string(layout.pages) + Text(9) + "\r\r" +
                                LanguageText(UiLanguage, 142);
    // Any answer but Yes leaves here with the normal cursor already back and no document begun, so
    // there is nothing to abort.
    if (RollFilesBox(confirm, title,
                     question | MsgStyle::DefaultYes | MsgStyle::CenteredText |
                         MsgStyle::PrinterCombo) != MsgResultCode::Yes)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The steps stop at the first failure, so EndDocument is reached only when all entries went
    // out without an error; otherwise fail aborts the document.
    if (!printer->BeginDocument() || !PrintRollEntries(*printer, job, layout) ||
        printer->Failed() || !printer->EndDocument())
        return fail();
    QApplication::restoreOverrideCursor();
    ShowPrintoutFile(printer->WrittenFile());
}

}  // namespace marlowen
