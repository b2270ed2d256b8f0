// The Dice Roll Files window's cursor, scroll bar and counts, and its entering and
// editing of rolls.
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

// --- the counts, the scroll bar and the cursor ------------------------------------------

void frmDiceRollFiles::ShowSelected() {
    // The count is worked out from the shared cursor, anchor and total, so callers set those first
    // and call this after.
    lblNumRollsSelected->setText(QString::number(
        CountSelectedDiceRolls(RollFileNextRoll, RollFileAnchor, RollFileTotalRolls)));
}

void frmDiceRollFiles::ShowPosition(std::int32_t last, std::int32_t next, std::int32_t selected) {
    lblLastRollNum->setText(QString::number(last));
    // A box that has the focus is left alone, so a number being typed is not overwritten when the
    // position is shown again.
    if (!txtNextRollNum->hasFocus()) txtNextRollNum->setText(QString::number(next));
    lblNumRollsSelected->setText(QString::number(selected));
    // The total shown may run ahead of RollFileTotalRolls: with a total of 40 and a next roll of
    // 42 it reads 41.
    lblTotalNumRolls->setText(QString::number(std::max(RollFileTotalRolls, next - 1)));
}

// Moves the thumb to match a top roll without setting off another scroll. scroll_busy_ makes
// vsbDiceRolls_change return at once while setValue runs, and scroll_tag_ keeps the value that was
// set, for the next change to be compared with.
void frmDiceRollFiles::SetScrollValue(std::int32_t top) {
    const std::int32_t v = ScrollValueOfTop(top, RollFileTotalRolls);
    scroll_busy_ = true;
    // Both steps are held at 1 or more, even if the row or page size is 0.
    vsbDiceRolls->setSingleStep(std::max(RollFileRollsPerRow, 1));
    vsbDiceRolls->setPageStep(std::max(RollFileScrollLargeChange, 1));
    vsbDiceRolls->setValue(v);
    scroll_busy_ = false;
    scroll_tag_ = v;
}

void frmDiceRollFiles::vsbDiceRolls_change() {
    if (scroll_busy_) return;
    if (vsbDiceRolls->isSliderDown()) {
        // The drag moves the grid; the thumb stays under the mouse until it is let go.
        picDiceRolls_Paint();
        return;
    }
    // The bar's new value and the one last set in scroll_tag_ go in together with the old top
    // roll. SetScrollValue then writes the resulting top back to the bar, so thumb and grid agree.
    RollFileTopRoll = TopAfterScrollChange(vsbDiceRolls->value(), scroll_tag_, RollFileTopRoll,
                                           RollFileRollsPerRow, RollFileScrollLargeChange,
                                           RollFileTotalRolls, RollFileAutoScroll);
    SetScrollValue(RollFileTopRoll);
    picDiceRolls_Paint();
}

// Scrolls by a row for 1 or -1 and by a page for 2 or -2; other steps add 0 but still normalise
// the top and repaint.
void frmDiceRollFiles::ScrollBy(int step) {
    const std::int32_t r = std::max(RollFileRollsPerRow, 1);
    const std::int32_t l = std::max(RollFileScrollLargeChange, 1);
    // The sum is made in 64 bits so that a page added to a very high top roll does not wrap. With
    // 100 rolls, a top of 95 and a page of 20, 115 is cut to 101 before NormaliseTopRoll sees it.
    const std::int64_t top = static_cast<std::int64_t>(RollFileTopRoll) + (step == 1    ? r
                                                                           : step == -1 ? -r
                                                                           : step == 2  ? l
                                                                           : step == -2 ? -l
                                                                                        : 0);
    RollFileTopRoll = NormaliseTopRoll(
        static_cast<std::int32_t>(std::clamp<std::int64_t>(top, -1, RollFileTotalRolls + 1)),
        RollFileTotalRolls, RollFileRollsPerRow, RollFileAutoScroll);
    SetScrollValue(RollFileTopRoll);
    picDiceRolls_Paint();
}

bool frmDiceRollFiles::RunGuard() {
    // The qualified name reaches the free function; a plain RunGuard here would find this member,
    // which takes no argument.
    return marlowen::RunGuard(true);
}

void frmDiceRollFiles::picDiceRolls_KeyDown(int key, Qt::KeyboardModifiers mods) {
    // Only Alt by itself is turned away here; Alt together with Shift or Ctrl goes on to the key
    // test.
    if (RunGuard() || DiceRollFilePath.empty() || mods == Qt::AltModifier) return;
    int code = 0;
    switch (key) {
        case Qt::Key_PageUp:
            code = 33;
            break;
        case Qt::Key_PageDown:
            code = 34;
            break;
        case Qt::Key_Left:
            code = 37;
            break;
        case Qt::Key_Up:
            code = 38;
            break;
        case Qt::Key_Right:
            code = 39;
            break;
        case Qt::Key_Down:
            code = 40;
            break;
        default:
            return;
    }
    // GridKeyMove takes keys as numbers: 33 and 34 for the page keys, 37 to 40 for left, up, right
    // and down. It answers with the new cursor and the scroll that should follow.
    const GridMove m = GridKeyMove(code, RollFileNextRoll, RollFileTotalRolls, RollFileRollsPerRow,
                                   RollFileScrollLargeChange, RollFileTopRoll);
    if (!m.moved) return;
    RollFileNextRoll = m.next;
    txtNextRollNum->setText(QString::number(RollFileNextRoll));
    const bool extend = (mods & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
    // Without Shift or Ctrl the anchor follows the cursor; with either it stays, so the selection
    // stretches from where it began.
    if (!extend) RollFileAnchor = RollFileNextRoll;
    ShowSelected();
    // ScrollBy paints the grid itself, so each way out of this switch paints once.
    switch (m.scroll) {
        case GridScroll::RowUp:
            return ScrollBy(-1);
        case GridScroll::RowDown:
            return ScrollBy(1);
        case GridScroll::PageUp:
            return ScrollBy(-2);
        case GridScroll::PageDown:
            return ScrollBy(2);
        default:
            return picDiceRolls_Paint();
    }
}

void frmDiceRollFiles::picDiceRolls_MouseDown(QPointF at, Qt::MouseButton button,
                                              Qt::KeyboardModifiers mods) {
    if (RunGuard() || DiceRollFilePath.empty()) return;
    const bool extend =
        button == Qt::RightButton || (mods & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
    // The cursor's old place is kept because an extending click makes it the anchor. With the
    // cursor on 10, a Shift click on 20 leaves the anchor at 10 and the cursor at 20. The keys
    // differ: they leave the anchor as it was.
    const std::int32_t old = RollFileNextRoll;
    RollFileNextRoll =
        RollAtPoint(at.x(), at.y(), row_height_, cell_width_, RollFileRollsPerRow,
                    lblTitle[0]->isVisible(), numbers_width_, RollFileTopRoll, RollFileTotalRolls);
    RollFileAnchor = extend ? old : RollFileNextRoll;
    txtNextRollNum->setText(QString::number(RollFileNextRoll));
    ShowSelected();
    picDiceRolls_Paint();
}

void frmDiceRollFiles::txtNextRollNum_Enter() {
    if (RunGuard() || DiceRollFilePath.empty()) return;
    // Only the digits count, so "1,250" is read as 1250.
    QString digits;
    for (QChar c : txtNextRollNum->text())
        if (c.isDigit()) digits += c;
    // No digits give 0, and so does a number too long for 64 bits, since toLongLong returns 0 when
    // it fails. Other large numbers are cut to 2^40 before NextRollFromBox fits them to the file.
    const std::int64_t typed =
        digits.isEmpty() ? 0 : std::min<qlonglong>(digits.toLongLong(), 1LL << 40);
    RollFileNextRoll = static_cast<std::int32_t>(NextRollFromBox(typed, RollFileTotalRolls));
    RollFileAnchor = RollFileNextRoll;
    txtNextRollNum->setText(QString::number(RollFileNextRoll));
    // Anchor and cursor are equal here, so one roll is selected if the cursor is on an existing
    // roll and none if it is past the last.
    lblNumRollsSelected->setText(RollFileNextRoll <= RollFileTotalRolls ? "1" : "0");
    const std::int32_t l = RollFileScrollLargeChange;
    // A roll outside the page in view is brought to about its middle: for roll 500 and a page of
    // 100 the top becomes 450. Near the start, roll 5 would give -45, which is raised to 1.
    if (RollFileNextRoll > RollFileTopRoll + l || RollFileNextRoll < RollFileTopRoll)
        RollFileTopRoll =
            std::max(static_cast<std::int32_t>(std::nearbyint(RollFileNextRoll - l / 2.0)), 1);
    RollFileTopRoll = NormaliseTopRoll(RollFileTopRoll, RollFileTotalRolls, RollFileRollsPerRow,
                                       RollFileAutoScroll);
    SetScrollValue(RollFileTopRoll);
    picDiceRolls_Paint();
    // The number is left selected so that the next one typed replaces it.
    txtNextRollNum->selectAll();
}

void frmDiceRollFiles::mnuSelectAll_Click() {
    // The Edit commands for selecting, copying, cutting, pasting and deleting act on a text box of
    // this window while it has the focus, and on the rolls otherwise.
    if (QLineEdit* box = FocusedTextBox()) return box->selectAll();
    if (RollFileTotalRolls < 1) return;
    // The cursor goes on the last roll, not after it: 120 rolls give anchor 1 and cursor 120. The
    // top roll is not changed, so the view stays where it is.
    RollFileAnchor = 1;
    RollFileNextRoll = RollFileTotalRolls;
    txtNextRollNum->setText(QString::number(RollFileNextRoll));
    ShowSelected();
    picDiceRolls_Paint();
}

// --- entering and editing ----------------------------------------------------------------

void frmDiceRollFiles::AfterEdit(bool changed) {
    // The labels are refreshed even when nothing changed; only a real change goes on to move the
    // scroll bar.
    lblTotalNumRolls->setText(QString::number(RollFileTotalRolls));
    txtNextRollNum->setText(QString::number(RollFileNextRoll));
    ShowSelected();
    if (!changed) return picDiceRolls_Paint();
    scroll_tag_ = 0;
    // An edit can change the total, so the old top roll is fitted to the new one before the bar is
    // set from it.
    RollFileTopRoll = NormaliseTopRoll(RollFileTopRoll, RollFileTotalRolls, RollFileRollsPerRow,
                                       RollFileAutoScroll);
    SetScrollValue(RollFileTopRoll);
    picDiceRolls_Paint();
}

void frmDiceRollFiles::cmdRollNumbers_Click(int index) {
    if (RunGuard()) return;
    // The 36 buttons run by rows of six, the first die changing slowest: index 0 is 1 and 1, index
    // 8 is 2 and 3, index 35 is 6 and 6.
    AfterEdit(EnterRollAtCursor(index / 6 + 1, index % 6 + 1, rng_));
}

void frmDiceRollFiles::cmdRandomNum_Click() {
    if (RunGuard()) return;
    // Both dice are passed as 0, which no roll button sends, along with the generator.
    AfterEdit(EnterRollAtCursor(0, 0, rng_));
}

void frmDiceRollFiles::mnuEdit_Click() {
    if (RunGuard()) return;
    const bool open = !DiceRollFilePath.empty();
    std::error_code e;
    // file_size returns the largest unsigned value when it fails, for instance if there is no copy
    // file yet, so the size test alone would pass; the error code must be checked too.
    const bool copied = std::filesystem::file_size(RollCopyFilePath(), e) > 0 && !e;
    const bool selected =
        CountSelectedDiceRolls(RollFileNextRoll, RollFileAnchor, RollFileTotalRolls) != 0;
    // Pasting needs both an open file to paste into and a copy that is not empty.
    mnuPaste->setEnabled(open && copied);
    for (QAction* a : {mnuPasteFrom->menuAction(), mnuInsert, mnuReplace, mnuScramble})
        a->setEnabled(open);
    mnuSelectAll->setEnabled(RollFileTotalRolls != 0);
    // These work on the selection, so they are greyed when the count is 0, as with the cursor
    // after the last roll and no anchor behind it.
    for (QAction* a : {mnuCut, mnuCopy, mnuDelete, mnuCopyTo->menuAction()})
        a->setEnabled(selected);
}

// The progress of a command's long work: a bar with Cancel over the window, made at the
// first report (short work shows none), the window kept responsive by handling events at
// each report. It goes with the command's scope.
RollFileProgress frmDiceRollFiles::ProgressBar() {
    // The dialog is held through a shared pointer because a lambda that owned a unique_ptr
    // directly could not be copied. Copies of the callback share one dialog, which is destroyed
    // with the last of them.
    auto bar = std::make_shared<std::unique_ptr<QProgressDialog>>();
    return [this, bar](double done) {
        if (!*bar) {
            constexpr std::int32_t kCancel = 3;  // the message boxes' Cancel, in the language
            *bar = std::make_unique<QProgressDialog>(
                Q(Text(12)), QString::fromUtf8(MessageCaption(UiLanguage, kCancel)), 0, 1000, this);
            (*bar)->setObjectName("RollFileProgress");
            (*bar)->setWindowModality(Qt::WindowModal);
            (*bar)->setAutoReset(false);
            (*bar)->setAutoClose(false);
            (*bar)->setMinimumDuration(0);
            (*bar)->show();
        }
        (*bar)->setValue(static_cast<int>(done * 1000));
        // A click on Cancel arrives as an event, so events are handled before wasCanceled is read.
        // The dialog is window modal, which blocks the user's input to the window beneath
        // meanwhile.
        QCoreApplication::processEvents();
        return !(*bar)->wasCanceled();
    };
}

QLineEdit* frmDiceRollFiles::FocusedTextBox() const {
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // focusWidget covers the whole application, so a box that belongs to another window is turned
    // away.
    return box && isAncestorOf(box) ? box : nullptr;
}

void frmDiceRollFiles::mnuCopy_Click() {
    if (QLineEdit* box = FocusedTextBox()) {
        // With nothing selected the clipboard keeps what it had.
        if (!box->selectedText().isEmpty()) QApplication::clipboard()->setText(box->selectedText());
        return;
    }
    // The scope must outlive the call below, since RollFileWorkGoesOn finds the callback only
    // while the scope exists.
    RollFileProgressScope work(ProgressBar());
    CopySelectedRolls();
}

void frmDiceRollFiles::mnuCut_Click() {
    if (QLineEdit* box = FocusedTextBox()) {
        if (!box->selectedText().isEmpty()) box->cut();
        return;
    }
    bool copied;
    {
        // The inner block ends this scope before mnuDelete_Click opens its own, so the deletion
        // starts with a fresh bar.
        RollFileProgressScope work(ProgressBar());
        copied = CopySelectedRolls();
    }
    // The rolls are removed only if the copy reported success, so a failed copy does not lose
    // them.
    if (copied) mnuDelete_Click();
}

void frmDiceRollFiles::mnuPaste_Click() {
    if (QLineEdit* box = FocusedTextBox()) return box->paste();
    RollFileProgressScope work(ProgressBar());
    AfterEdit(PasteCopiedRolls());
}

void frmDiceRollFiles::mnuDelete_Click() {
    if (QLineEdit* box = FocusedTextBox()) {
        // With no selection this acts as the Delete key and removes the character after the
        // cursor; otherwise inserting an empty string removes the selected text.
        if (!box->hasSelectedText())
            box->del();
        else
            box->insert(QString());
        return;
    }
    RollFileProgressScope work(ProgressBar());
    AfterEdit(DeleteSelectedRolls());
}

void frmDiceRollFiles::mnuInsert_Click() {
    RollFileProgressScope work(ProgressBar());
    AfterEdit(InsertRandomRolls(rng_));
}

void frmDiceRollFiles::mnuReplace_Click() {
    AfterEdit(ReplaceWithRandomRolls(rng_));
}

void frmDiceRollFiles::mnuScramble_Click() {
    AfterEdit(ScrambleSelectedRolls(rng_));
}

}  // namespace marlowen
