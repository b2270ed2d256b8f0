/*
 * Holds the one presenter installed for message boxes, and the scripted presenter's way of
 * answering from a queue of expected boxes.
 */
#include "platform/message_presenter.h"

namespace marlowen::platform {
namespace {
MessagePresenter* installed = nullptr;
}

MessageAnswer ScriptedPresenter::Present(const MessageRequest& request) {
    shown_.push_back(request);
    MessageAnswer answer;
    answer.answered = true;
    // With the script used up, the box is answered as Cancel (2) with its inputs unchanged, so the
    // caller can carry on after the report.
    if (script_.empty()) {
        if (on_unexpected_) on_unexpected_("unexpected message box: \"" + request.text + "\"");
        answer.result = 2;
        answer.input = request.input;
        answer.input2 = request.input2;
        return answer;
    }
    Expected next = script_.front();
    script_.pop_front();
    // A mismatch is only reported: the entry is already used up and its answer is still given.
    if (!next.text_contains.empty() && request.text.find(next.text_contains) == std::string::npos &&
        on_unexpected_) {
        on_unexpected_("message box \"" + request.text + "\" does not contain \"" +
                       next.text_contains + "\"");
    }
    answer.result = next.result;
    answer.input = next.input.value_or(request.input);
    answer.input2 = next.input2.value_or(request.input2);
    return answer;
}

MessagePresenter* CurrentMessagePresenter() {
    return installed;
}
void SetMessagePresenter(MessagePresenter* presenter) {
    installed = presenter;
}

}  // namespace marlowen::platform
