#include "ui/message.h"

#include "game/helpers.h"
#include "ui/language.h"
#include "platform/message_presenter.h"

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
std::int32_t NotifyFlags = 0x1F;

// Copies the request to the presenter. A presenter that answers at once (the scripted
// one of the tests) has its answer written back here; the program's own window writes
// the block itself when a button is clicked, modal or not. Without a presenter (a
// headless run with nobody to ask) the answer is Cancel.
void ShowMessage(double mode, void* owner) {
    platform::MessageRequest request;
    request.text = MsgText;
    request.title = MsgTitle;
    request.help_id = MsgHelpId;
    request.style_flags = MsgStyleFlags;
    request.input = MsgInput;
    request.input2 = MsgInput2;
    request.mode = static_cast<std::int32_t>(mode + 0.5);
    request.owner = owner;
    platform::MessagePresenter* presenter = platform::CurrentMessagePresenter();
    if (!presenter) {
        MsgResult = MsgResultCode::Cancel;
        return;
    }
    platform::MessageAnswer answer = presenter->Present(request);
    if (!answer.answered) return;
    MsgResult = answer.result;
    MsgInput = answer.input;
    MsgInput2 = answer.input2;
    PendingAmount = CurrencyConversion(MsgInput);
    MsgInputAmount2 = CurrencyConversion(MsgInput2);
}

bool ConfirmPrint() {
    MsgText = LanguageText(142);
    MsgTitle = LanguageText(143);
    MsgStyleFlags = MsgStyle::CenteredText | MsgStyle::PrinterCombo | MsgStyle::DefaultNo |
                    MsgStyle::IconQuestion | MsgStyle::ButtonYes | MsgStyle::ButtonNo;
    ShowMessage(1, nullptr);
    return MsgResult == MsgResultCode::Yes;
}

}  // namespace marlowen
