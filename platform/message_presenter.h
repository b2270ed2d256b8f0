#pragma once
// The seam behind ShowMessage: whoever shows the program's message box to the user.
// The program installs the presenter that shows frmMsgBox (a window call); tests install a
// scripted one that answers from a list and fails the test on a box it did not expect.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace marlowen::platform {

// What a caller asked for, copied from the message-box request block.
struct MessageRequest {
    std::string text;
    std::string title;
    std::int32_t help_id = 0;
    std::int32_t style_flags = 0;
    std::string input;
    std::string input2;
    std::int32_t mode = 1;  // 1 modal, 0 modeless, N > 1 modeless, closes itself after N seconds
    std::int32_t linger_seconds = 0;  // seconds after which the box closes itself, 0 never
    void* owner = nullptr;            // the owner window, opaque to the engine
};

// What the box answered, when the presenter answers before it returns (the script).
// A presenter whose window stores its click itself (AnswerMessageBox, ui/message.h)
// returns `answered` false, modal or not, so the answer is not stored twice.
struct MessageAnswer {
    bool answered = false;
    std::int32_t result = 2;  // 1 OK, 2 Cancel, 6 Yes, 7 No
    std::string input;        // the texts in the input boxes, as typed (untrimmed)
    std::string input2;
    std::int32_t printer_position = 0;  // 1-based entry of the printer list, 0 none
};

class MessagePresenter {
  public:
    virtual ~MessagePresenter() = default;
    virtual MessageAnswer Present(const MessageRequest& request) = 0;
};

// A presenter that answers from a script. Each expected box names a piece of its
// text (empty: any text) and the answer to give. A box that was not expected, or
// whose text does not contain the piece, is reported through `on_unexpected`.
class ScriptedPresenter final : public MessagePresenter {
  public:
    // An input the script leaves out stays as the request put it in the box.
    struct Expected {
        std::string text_contains;
        std::int32_t result = 1;
        std::optional<std::string> input;
        std::optional<std::string> input2;
    };

    explicit ScriptedPresenter(std::function<void(const std::string&)> on_unexpected)
        : on_unexpected_(std::move(on_unexpected)) {}

    void Expect(std::string text_contains, std::int32_t result,
                std::optional<std::string> input = std::nullopt,
                std::optional<std::string> input2 = std::nullopt) {
        script_.push_back({std::move(text_contains), result, std::move(input), std::move(input2)});
    }
    // Every box shown so far, in order.
    const std::vector<MessageRequest>& Shown() const { return shown_; }
    std::size_t Remaining() const { return script_.size(); }
    void Clear() {
        script_.clear();
        shown_.clear();
    }

    MessageAnswer Present(const MessageRequest& request) override;

  private:
    std::function<void(const std::string&)> on_unexpected_;
    std::deque<Expected> script_;
    std::vector<MessageRequest> shown_;
};

MessagePresenter* CurrentMessagePresenter();
void SetMessagePresenter(MessagePresenter* presenter);  // caller keeps ownership

}  // namespace marlowen::platform
