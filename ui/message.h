#pragma once
// The message-box request block every subsystem fills before ShowMessage, and the
// answer it gets back. None of these is ever cleared: a caller that does not set one
// gets the previous request's value.
#include <cstdint>
#include <string>

#include "base/money.h"

namespace marlowen {

// Bits of MsgStyleFlags.
namespace MsgStyle {
inline constexpr std::int32_t ButtonOk = 0x1;
inline constexpr std::int32_t ButtonYes = 0x2;
inline constexpr std::int32_t ButtonNo = 0x4;
inline constexpr std::int32_t ButtonCancel = 0x8;
inline constexpr std::int32_t ButtonHelp = 0x10;
inline constexpr std::int32_t NumericInput = 0x20;
inline constexpr std::int32_t InputBox = 0x40;
inline constexpr std::int32_t TwoInputBoxes = 0x80;
inline constexpr std::int32_t IconOk = 0x100;
inline constexpr std::int32_t IconStop = 0x200;
inline constexpr std::int32_t IconInfo = 0x300;
inline constexpr std::int32_t IconQuestion = 0x400;
inline constexpr std::int32_t IconAlert = 0x800;
inline constexpr std::int32_t DefaultButtonMask = 0xF000;
inline constexpr std::int32_t DefaultYes = 0x1000;
inline constexpr std::int32_t DefaultNo = 0x2000;
inline constexpr std::int32_t DefaultCancel = 0x3000;
inline constexpr std::int32_t DefaultHelp = 0x4000;
inline constexpr std::int32_t HideActionsNotAllowed = 0x10000;
inline constexpr std::int32_t HideBettingLimits = 0x20000;
inline constexpr std::int32_t HideCharges = 0x40000;
inline constexpr std::int32_t HideAutoBetMessages = 0x80000;
inline constexpr std::int32_t DecimalsMask = 0x700000;
inline constexpr std::int32_t NoMinus = 0x800000;
// Escape presses Cancel (where it is shown), whatever else the box asks: set by a question
// whose Cancel is an answer of its own (the online table's password and name, which leave
// the table).
inline constexpr std::int32_t EscapeCancels = 0x1000000;
inline constexpr std::int32_t PrinterCombo = 0x2000000;
inline constexpr std::int32_t CenteredText = 0x4000000;
inline constexpr std::int32_t WideInput = 0x8000000;
inline constexpr std::int32_t LongInput = 0x10000000;
}  // namespace MsgStyle

// Answers in MsgResult.
namespace MsgResultCode {
inline constexpr std::int32_t Ok = 1;
inline constexpr std::int32_t Cancel = 2;
inline constexpr std::int32_t Yes = 6;
inline constexpr std::int32_t No = 7;
}  // namespace MsgResultCode

extern std::string MsgText;   // line breaks are single carriage returns
extern std::string MsgTitle;  // also the key of questions with a follow-up action
extern std::int32_t MsgHelpId;
extern std::int32_t MsgStyleFlags;
extern std::string MsgInput;
extern std::string MsgInput2;
extern std::int32_t MsgResult;
extern Money PendingAmount;
extern Money MsgInputAmount2;
extern bool MsgBoxLoaded;  // while a message box is loaded
extern std::int32_t NotifyFlags;

// Bits of NotifyFlags: the optional message classes that are shown.
namespace NotifyClass {
inline constexpr std::int32_t ActionsNotAllowed = 0x1;
inline constexpr std::int32_t BettingLimits = 0x2;
inline constexpr std::int32_t Charges = 0x4;
inline constexpr std::int32_t AutoBetNormal = 0x8;
inline constexpr std::int32_t AutoBetHyperDrive = 0x10;
}  // namespace NotifyClass

// How a box is shown for a ShowMessage mode: 1 modal; 0 modeless; above 1 modeless,
// closing itself after the mode rounded to whole seconds (frmMsg.LingerSeconds).
struct MessageMode {
    bool modal = true;
    std::int32_t linger_seconds = 0;  // 0: never closes by itself
};
MessageMode MessageModeOf(double mode);

// Shows the request: mode 1 modal (returns when answered), 0 modeless (returns at once),
// N > 1 modeless and closing itself after N seconds. `owner` is the owner window, opaque
// to the engine. A box that is still open is replaced first and answers as dismissed.
// A presenter that answers at once (the script in tests) has its answer stored as a
// click would store it; the message window stores a click itself (AnswerMessageBox).
void ShowMessage(double mode, void* owner = nullptr);

// The request filled with these and shown modal, owned by no window.
void ShowModalMessage(const std::string& text, const std::string& title, std::int32_t help,
                      std::int32_t style);

// The print question asked before every printout; true when answered Yes. The window
// lists the printers and makes the chosen one current.
bool ConfirmPrint();

// Tells where a printout went when the PDF printer wrote it to `file` (nothing when
// empty): in a modal box, or for a printout nobody asked for just then (an auto-printed
// page) in one that closes itself after ten seconds.
void ShowPrintoutFile(const std::string& file, bool unasked = false);

// --- What the message window calls -------------------------------------------------

// The answer of button `button` (0 OK, 1 Yes, 2 No, 3 Cancel, 4 Help: 1, 6, 7, 2, 1).
std::int32_t MsgResultForButton(std::int32_t button);

// A button click's answer: MsgResult, both input texts trimmed into MsgInput and
// MsgInput2 and read as amounts (untrimmed) into PendingAmount and MsgInputAmount2.
// Hidden boxes hold the texts the request put there. With the printer list shown,
// PendingAmount is the 1-based position of the chosen printer (0 none). A box titled
// "Open browser" keeps MsgInput as the link and reads nothing back.
void AnswerMessageBox(std::int32_t result, const std::string& box1_text,
                      const std::string& box2_text, std::int32_t printer_position = 0);

// The button Escape presses (numbered as for MsgResultForButton) in a box of the style:
// Cancel in a box that asks Yes, No or Cancel and in one whose caller set EscapeCancels;
// No in a print question (Yes and No with the printer list); OK in a box whose only
// answer is OK; -1 in every other box, where Escape is bound to no button.
std::int32_t EscapeButton(std::int32_t style);

// The answer of a box that closed without a click (its own timer, or a newer request):
// Cancel, or No when the box shows No and no Cancel, never an earlier box's answer.
std::int32_t DismissedResult(std::int32_t style);
void DismissMessageBox();

// The box has gone, however it closed: MsgBoxLoaded is cleared and a waiting script
// step may run at once.
void MessageBoxUnloaded();

// The Hide box was ticked when the box closed: switches off the message classes that
// the style's Hide bits name (auto-bet messages: only those during Hyper-Drive while it
// runs, else both auto-bet classes). The caller then reloads the open windows.
void ApplyHideBox(std::int32_t style, bool hyper_drive_running);

// Puts this file's variables back to their values at start-up (part of
// ResetGameModel).
void ResetMessageState();

}  // namespace marlowen
