#include "ui/message.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "base/numbers.h"
#include "base/zero_fill.h"
#include "platform/clock.h"
#include "platform/message_presenter.h"
#include "ui/language.h"

namespace marlowen {

std::string MsgText;
std::string MsgTitle;
std::int32_t MsgHelpId = 0;
std::int32_t MsgStyleFlags = 0;
std::string MsgInput;
std::string MsgInput2;
std::int32_t MsgResult = 0;
Money PendingAmount;
Money MsgInputAmount2;
bool MsgBoxLoaded = false;
std::int32_t NotifyFlags;

namespace {

// The box on the screen: its style and title decide how a click or a dismissal is read
// back, whatever a caller has stored in the request block since.
std::int32_t open_style = 0;
std::string open_title;
// Counts requests, so that a call waiting on a modal box can tell it was replaced.
std::uint64_t requests = 0;

// A typed amount as Money: 0 when the text is not a number; a number beyond the range of
// Money is an error, recorded, and also 0.
Money AmountOf(const std::string& text) {
    if (!IsNumericText(text)) return {};
    if (auto amount = ParseMoneyText(text)) return *amount;
    RecordError("Overflow", kErrOverflow, "Currency conversion function");
    return {};
}

}  // namespace

MessageMode MessageModeOf(double mode) {
    MessageMode how;
    if (mode > 1) {
        how.modal = false;
        const double capped = std::min(mode, double(std::numeric_limits<std::int32_t>::max()));
        how.linger_seconds = static_cast<std::int32_t>(std::nearbyint(capped));
    } else {
        how.modal =
            std::nearbyint(mode) == 1;  // 1 and what rounds to it; 0, or anything else, modeless
    }
    return how;
}

void ShowModalMessage(const std::string& text, const std::string& title, std::int32_t help,
                      std::int32_t style) {
    MsgText = text;
    MsgTitle = title;
    MsgHelpId = help;
    MsgStyleFlags = style;
    ShowMessage(1, nullptr);
}

void ShowMessage(double mode, void* owner) {
    // A box still open is replaced: it answers as dismissed for a caller that reads later.
    if (MsgBoxLoaded) {
        DismissMessageBox();
        MessageBoxUnloaded();
    }
    const std::uint64_t mine = ++requests;
    const MessageMode how = MessageModeOf(mode);

    platform::MessageRequest request;
    request.text = MsgText;
    request.title = MsgTitle;
    request.help_id = MsgHelpId;
    request.style_flags = MsgStyleFlags;
    request.input = MsgInput;
    request.input2 = MsgInput2;
    request.mode = how.modal ? 1 : (how.linger_seconds > 1 ? how.linger_seconds : 0);
    request.linger_seconds = how.linger_seconds;
    request.owner = owner;

    open_style = request.style_flags;
    open_title = request.title;
    MsgBoxLoaded = true;
    platform::MessagePresenter* presenter = platform::CurrentMessagePresenter();
    if (!presenter) {  // nobody to ask: the box closes at once, unanswered
        DismissMessageBox();
        MessageBoxUnloaded();
        return;
    }
    const platform::MessageAnswer answer = presenter->Present(request);
    if (requests != mine) {
        // A newer request replaced this box while its caller waited; the caller reads this
        // box's dismissal, not the newer box's answer.
        MsgResult = DismissedResult(request.style_flags);
        return;
    }
    if (answer.answered) {
        AnswerMessageBox(answer.result, answer.input, answer.input2, answer.printer_position);
        MessageBoxUnloaded();
    }
}

bool ConfirmPrint() {
    MsgText = LanguageText(UiLanguage, 142);
    MsgTitle = LanguageText(UiLanguage, 143);
    MsgStyleFlags = MsgStyle::CenteredText | MsgStyle::PrinterCombo | MsgStyle::DefaultNo |
                    MsgStyle::IconQuestion | MsgStyle::ButtonNo | MsgStyle::ButtonYes;
    ShowMessage(1, nullptr);
    return MsgResult == MsgResultCode::Yes;
}

void ShowPrintoutFile(const std::string& file, bool unasked) {
    if (file.empty()) return;
    MsgText = "The printout was saved as a PDF file:\r\r" + file;
    MsgTitle = LanguageText(UiLanguage, 143);
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconInfo;
    ShowMessage(unasked ? 10 : 1, nullptr);
}

std::int32_t MsgResultForButton(std::int32_t button) {
    switch (button) {
        case 1:
            return MsgResultCode::Yes;
        case 2:
            return MsgResultCode::No;
        case 3:
            return MsgResultCode::Cancel;
        default:
            return MsgResultCode::Ok;  // OK, and Help, which closes the box like OK
    }
}

void AnswerMessageBox(std::int32_t result, const std::string& box1_text,
                      const std::string& box2_text, std::int32_t printer_position) {
    MsgResult = result;
    if (open_title == "Open browser") return;  // MsgInput keeps the link, exactly
    MsgInput = TrimBlanks(box1_text);
    MsgInput2 = TrimBlanks(box2_text);
    PendingAmount = AmountOf(box1_text);
    MsgInputAmount2 = AmountOf(box2_text);
    if (open_style & MsgStyle::PrinterCombo)
        PendingAmount = Money::Units(std::max(printer_position, 0));
}

std::int32_t EscapeButton(std::int32_t style) {
    constexpr std::int32_t kYesNoCancel =
        MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::ButtonCancel;
    constexpr std::int32_t kAnswers = MsgStyle::ButtonOk | kYesNoCancel;
    if ((style & kYesNoCancel) == kYesNoCancel) return 3;
    if ((style & MsgStyle::EscapeCancels) && (style & MsgStyle::ButtonCancel)) return 3;
    // "Confirm ready to print?": Escape prints nothing.
    constexpr std::int32_t kYesNo = MsgStyle::ButtonYes | MsgStyle::ButtonNo;
    if ((style & MsgStyle::PrinterCombo) && (style & kYesNoCancel) == kYesNo) return 2;
    if ((style & kAnswers) == MsgStyle::ButtonOk) return 0;
    return -1;
}

std::int32_t DismissedResult(std::int32_t style) {
    const bool no_only = (style & MsgStyle::ButtonNo) && !(style & MsgStyle::ButtonCancel);
    return no_only ? MsgResultCode::No : MsgResultCode::Cancel;
}

void DismissMessageBox() {
    MsgResult = DismissedResult(open_style);
}

void MessageBoxUnloaded() {
    MsgBoxLoaded = false;
    PaceTimer = Timer() - 0.6;
}

void ApplyHideBox(std::int32_t style, bool hyper_drive_running) {
    if (style & MsgStyle::HideActionsNotAllowed) NotifyFlags &= ~NotifyClass::ActionsNotAllowed;
    if (style & MsgStyle::HideBettingLimits) NotifyFlags &= ~NotifyClass::BettingLimits;
    if (style & MsgStyle::HideCharges) NotifyFlags &= ~NotifyClass::Charges;
    if (style & MsgStyle::HideAutoBetMessages) {
        NotifyFlags &= hyper_drive_running
                           ? ~NotifyClass::AutoBetHyperDrive
                           : ~(NotifyClass::AutoBetNormal | NotifyClass::AutoBetHyperDrive);
    }
}

// The variables above back to their values at start-up.
void ResetMessageState() {
    ZeroFill(MsgText);
    ZeroFill(MsgTitle);
    MsgHelpId = 0;
    MsgStyleFlags = 0;
    ZeroFill(MsgInput);
    ZeroFill(MsgInput2);
    MsgResult = 0;
    ZeroFill(PendingAmount);
    ZeroFill(MsgInputAmount2);
    MsgBoxLoaded = false;
}

}  // namespace marlowen
