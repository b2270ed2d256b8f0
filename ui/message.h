#pragma once
// The message-box request block every subsystem fills before ShowMessage, and the
// answer it gets back. None of these is ever cleared: a caller that does not set one
// gets the previous request's value.
#include <cstdint>
#include <string>

#include "game/money.h"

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

extern std::string MsgText;     // line breaks are single carriage returns
extern std::string MsgTitle;    // also the key of questions with a follow-up action
extern std::int32_t MsgHelpId;
extern std::int32_t MsgStyleFlags;
extern std::string MsgInput;
extern std::string MsgInput2;
extern std::int32_t MsgResult;
extern Money PendingAmount;
extern Money MsgInputAmount2;
extern bool MsgBoxLoaded;
extern std::int32_t NotifyFlags;

// Shows the request: mode 1 modal (returns when answered), 0 modeless (returns at once),
// N > 1 modeless and closing itself after N seconds. `owner` is the owner window, opaque
// to the engine. The answer is written into MsgResult, MsgInput, MsgInput2, PendingAmount
// and MsgInputAmount2.
void ShowMessage(double mode, void* owner = nullptr);

// The question before every printout, with the printer list; true when answered Yes.
// The printer chosen in the list stays the current one whatever the answer.
bool ConfirmPrint();

}  // namespace marlowen
