#pragma once
// The seam behind ShowMessage: whoever shows the program's message box to the user.
// The window layer installs the presenter that shows frmMsgBox; tests install a
// scripted one that answers from a list and fails the test on a box it did not expect.
#include <cstdint>
#include <deque>
#include <functional>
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
    std::int32_t mode = 1;  // 1 modal, 0 modeless, N > 1 closes itself after N seconds
    void* owner = nullptr;  // the owner window, opaque to the engine
};

// What the box answered. For a modeless box the answer arrives later; `answered`
// is false until then.
struct MessageAnswer {
    bool answered = false;
    std::int32_t result = 2;  // 1 OK, 2 Cancel, 6 Yes, 7 No
    std::string input;
    std::string input2;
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
    struct Expected {
        std::string text_contains;
        std::int32_t result = 1;
        std::string input;
        std::string input2;
    };

    explicit ScriptedPresenter(std::function<void(const std::string&)> on_unexpected)
        : on_unexpected_(std::move(on_unexpected)) {}

    void Expect(std::string text_contains, std::int32_t result, std::string input = {},
                std::string input2 = {}) {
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
