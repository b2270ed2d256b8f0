#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include "game/window_hooks.h"
#include "platform/message_presenter.h"
#include "platform/qt/qt_platform.h"
#include "platform/sound.h"
#include "platform/yield.h"
#include "ui/forms_qt.h"
#include "ui/frmMsg.h"
#include "ui/message_keys.h"
#include "ui/reload.h"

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

void InstallQtPlatform() {
    MapWindowsFonts();
    SetMessagePresenter(&QtMessagePresenterInstance());
    SetSoundPlayer(MakeQtSoundPlayer());
    SetYieldHook([] { QCoreApplication::processEvents(); });
    // Only web links reach the desktop's handler, and never through a shell.
    SetOpenUrlHook([](const std::string& link) {
        if (IsWebLink(link))
            QDesktopServices::openUrl(QUrl(QString::fromStdString(link), QUrl::StrictMode));
    });
    ReloadHooks hooks;
    hooks.reload_windows = [] { ReloadWindows(); };
    hooks.unload_all_windows = [] { UnloadAllForms(); };
    SetReloadHooks(std::move(hooks));
    GameWindows().printer_page_height = [] { return PrinterPageHeightTwips(); };
}

}  // namespace marlowen::platform
