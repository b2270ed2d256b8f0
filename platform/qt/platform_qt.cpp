#include "platform/message_presenter.h"
#include "platform/qt/qt_platform.h"
#include "ui/frmMsg.h"

namespace marlowen::platform {

namespace {

// Shows the program's own message box. The window writes its answer into the request
// block itself when a button is clicked, so nothing comes back through here.
class QtMessagePresenter final : public MessagePresenter {
  public:
    MessageAnswer Present(const MessageRequest& request) override {
        frmMsg::ShowRequest(request);
        return {};
    }
};

}  // namespace

MessagePresenter& QtMessagePresenterInstance() {
    static QtMessagePresenter presenter;
    return presenter;
}

}  // namespace marlowen::platform
