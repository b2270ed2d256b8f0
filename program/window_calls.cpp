/*
 * Routes the engine's requests for window work through one table of callables, so the engine needs
 * no window class. InstallWindowCalls fills the table, and the free functions look it up through
 * Windows() on every call, so a newly installed table takes effect at once. These functions keep
 * no state and add no checks; arguments and results pass straight through. Main takes the program
 * folder from the same table early on, so installation has to come before it for the windows' own
 * answer to count.
 */
#include "game/window_calls.h"

#include "autobet/editor/state.h"
#include "dice/windows.h"
#include "files/hotkeys.h"
#include "online/frm_online.h"
#include "online/senders.h"
#include "platform/message_presenter.h"
#include "platform/sound.h"
#include "rollfiles/windows.h"
#include "stats/bankroll/auto_print.h"
#include "stats/bankroll/windows.h"
#include "stats/logs/state.h"
#include "stats/rolls/roll_windows.h"
#include "stats/rolls/windows.h"
#include "stats/summary/refresh.h"
#include "table/draw/draw.h"
#include "table/sprites/recorder_icon.h"
#include "ui/message.h"
#include "ui/open_windows.h"

namespace marlowen {

namespace window_defaults {
// The current directory, as a relative path. Main normalises the folder it gets and adds the
// trailing slash, so none is needed here.
std::string ProgramFolder() {
    return ".";
}
// Writes the shared MsgResult, so code that reads it afterwards finds Ok and not the answer to an
// earlier question.
void QuerySaveAutoBets(std::int32_t) {
    MsgResult = MsgResultCode::Ok;
}
// A colour packed from three 8-bit parts runs from 0 to 16777215, so -1 cannot be mistaken for
// one.
std::int32_t HotButtonBackColor(std::int32_t) {
    return -1;
}
}  // namespace window_defaults

// Built on first use, so it does not depend on the order of static initialisation. Installing
// assigns into this same object, which keeps references valid, such as the one Main holds.
WindowCalls& Windows() {
    static WindowCalls calls;
    return calls;
}

// Replaces the whole table: a call filled by an earlier installation is lost unless the new table
// has it too. A null presenter or sound player leaves the platform's current one in place.
void InstallWindowCalls(WindowCalls calls) {
    if (calls.presenter) platform::SetMessagePresenter(calls.presenter);
    if (calls.sound) platform::SetSoundPlayer(calls.sound);
    // Must come last: the move may empty calls, and the lines above still read from it.
    Windows() = std::move(calls);
}

// Reports whether the entries are filled without running them.
void ForEachWindowCall(const WindowCalls& calls,
                       const std::function<void(const char*, bool)>& visit) {
// The list macro applies this to its entries. #name turns the member's name into text, while sig
// and fallback go unused, so a new list entry is visited with no change here.
#define MARLOWEN_VISIT_WINDOW_CALL(name, sig, fallback) visit(#name, calls.name.Filled());
    MARLOWEN_WINDOW_CALLS(MARLOWEN_VISIT_WINDOW_CALL)
#undef MARLOWEN_VISIT_WINDOW_CALL
}

// The engine's procedures that are the windows' business: each forwards to its call.
void DoEvents() {
    // This calls the table's member of the same name, not this function again.
    Windows().DoEvents();
}
void ExchangeSeatsInOpenWindows(std::int32_t from, std::int32_t to) {
    Windows().ExchangeSeatsInOpenWindows(from, to);
}
void RefillOpenHandWindows() {
    Windows().RefillOpenHandWindows();
}
void ResetOpenBankrollGraphs(bool center_graph) {
    Windows().ResetOpenBankrollGraphs(center_graph);
}
void RefreshEventsLogWindow() {
    Windows().RefreshEventsLogWindow();
}
bool ConfigureWindowIsActive() {
    return Windows().ConfigureWindowIsActive();
}

void* TableWindowOwner() {
    return Windows().TableWindowOwner();
}
bool TableWindowMinimised() {
    return Windows().TableWindowMinimised();
}
void SetTableWindowCaption(const std::string& caption) {
    Windows().SetTableWindowCaption(caption);
}
void QuerySaveAutoBets(std::int32_t seat) {
    Windows().QuerySaveAutoBets(seat);
}
void ShowStatusBox(std::int32_t seat, bool visible) {
    Windows().ShowStatusBox(seat, visible);
}
void BringStatusBoxToFront(std::int32_t seat) {
    Windows().BringStatusBoxToFront(seat);
}
void PlaceStatusBoxAt(std::int32_t seat, std::int32_t where_seat) {
    Windows().PlaceStatusBoxAt(seat, where_seat);
}
void HideEnterBetBoxes() {
    Windows().HideEnterBetBoxes();
}
void PositionBetEntryBox() {
    Windows().PositionBetEntryBox();
}
void EnableCheckRingTimer(bool enabled) {
    Windows().EnableCheckRingTimer(enabled);
}
void ShowAllBetResults() {
    Windows().ShowAllBetResults();
}
void ShowAllCheckStacks() {
    Windows().ShowAllCheckStacks();
}
void ShowBareTable() {
    Windows().ShowBareTable();
}
void ShowTableBanner(const std::string& text) {
    Windows().ShowTableBanner(text);
}
void ShowHotButtons() {
    Windows().ShowHotButtons();
}
std::int32_t HotButtonBackColor(std::int32_t index) {
    return Windows().HotButtonBackColor(index);
}
std::int32_t HotButtonRecord(std::int32_t index) {
    return Windows().HotButtonRecord(index);
}
void SetHotButtonColors(std::int32_t index, std::int32_t back, std::int32_t fore) {
    Windows().SetHotButtonColors(index, back, fore);
}

void RedrawTable() {
    Windows().RedrawTable();
}
void DrawTable() {
    Windows().DrawTable();
}
// All four arguments are integers, so a swapped pair would still compile; keep the order equal to
// the table's signature.
void DrawCheckAt(std::int32_t x, std::int32_t y, std::int32_t chip, std::int32_t style) {
    Windows().DrawCheckAt(x, y, chip, style);
}
void DrawBetMarkers() {
    Windows().DrawBetMarkers();
}
void DrawLammer(std::int32_t seat, std::int32_t bet) {
    Windows().DrawLammer(seat, bet);
}
void DrawPlayerStatus() {
    Windows().DrawPlayerStatus();
}
void PlaceShooterMarker() {
    Windows().PlaceShooterMarker();
}
void ShowRecorderIcon() {
    Windows().ShowRecorderIcon();
}

void LayoutDiceWindow(std::int32_t die1, std::int32_t die2) {
    Windows().LayoutDiceWindow(die1, die2);
}

void RefreshStatisticsWindows() {
    Windows().RefreshStatisticsWindows();
}
void PaintRollsWindow() {
    Windows().PaintRollsWindow();
}
void PaintRollsStrip() {
    Windows().PaintRollsStrip();
}
void AutoPrintBankrollGraphs() {
    Windows().AutoPrintBankrollGraphs();
}
void EndAutoPrint() {
    Windows().EndAutoPrint();
}
void SetBankrollHyperDriveCaptions(const std::string& caption) {
    Windows().SetBankrollHyperDriveCaptions(caption);
}
void SetBankrollThrottles(std::int32_t value) {
    Windows().SetBankrollThrottles(value);
}
void SetSessionsWindowCaption(const std::string& caption) {
    Windows().SetSessionsWindowCaption(caption);
}

void DiceRollFilesCloseCommand() {
    Windows().DiceRollFilesCloseCommand();
}
void DiceRollFilesRecolour() {
    Windows().DiceRollFilesRecolour();
}
void ReloadDiceRollFilesWindow() {
    Windows().ReloadDiceRollFilesWindow();
}
void ScrollDiceRollFilesWindow() {
    Windows().ScrollDiceRollFilesWindow();
}
void HidePopupRollButton() {
    Windows().HidePopupRollButton();
}
// Three integers in a row here as well: their order is the only thing that tells them apart.
void ShowRollFilePosition(std::int32_t last_roll, std::int32_t next_roll, std::int32_t selected) {
    Windows().ShowRollFilePosition(last_roll, next_roll, selected);
}
void DrawRYONButtons() {
    Windows().DrawRYONButtons();
}
void SetRYONHyperDriveCaption(const std::string& caption) {
    Windows().SetRYONHyperDriveCaption(caption);
}
void SetRYONLockoutCaption(const std::string& caption) {
    Windows().SetRYONLockoutCaption(caption);
}

void SetAutoBetEditorCaption(const std::string& caption) {
    Windows().SetAutoBetEditorCaption(caption);
}
void ShowAutoBetEditor(bool owned) {
    Windows().ShowAutoBetEditor(owned);
}
void ReloadHotKeysWindow() {
    Windows().ReloadHotKeysWindow();
}
void SetHotKeyButtonColor(std::int32_t k, std::int32_t color) {
    Windows().SetHotKeyButtonColor(k, color);
}

void PaintOnlineChat() {
    Windows().PaintOnlineChat();
}
void ShowOnlineBetStatus() {
    Windows().ShowOnlineBetStatus();
}
void SetOnlineJoinCaption(const std::string& caption) {
    Windows().SetOnlineJoinCaption(caption);
}
void RefreshOnlineWindow() {
    Windows().RefreshOnlineWindow();
}

}  // namespace marlowen
