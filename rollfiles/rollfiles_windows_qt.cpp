#include "rollfiles/rollfiles_windows_qt.h"

#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>

#include "dice/roll_file_commands.h"
#include "dice/state.h"
#include "game/window_calls.h"
#include "platform/clock.h"
#include "rollfiles/frmDiceRollFiles.h"

namespace marlowen {

namespace {

// Repaints at most every 50 ms of the program's clock while Hyper-Drive runs (as the
// statistics windows do), at once otherwise; a repaint asked for meanwhile comes when the
// 50 ms are up. The 50 ms run from the end of a paint.
class PaintPacer {
  public:
    explicit PaintPacer(std::function<void()> paint) : paint_(std::move(paint)) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Paint(); });
    }
    void Request() {
        constexpr std::uint32_t kMs = 50;
        const std::uint32_t now = timeGetTime();
        if (!HyperDrive || !painted_ || now - last_ >= kMs) {
            timer_.stop();
            Paint();
            painted_ = HyperDrive;  // the first request of a run paints at once
            return;
        }
        if (!timer_.isActive()) timer_.start(static_cast<int>(kMs - (now - last_)));
    }

  private:
    void Paint() {
        paint_();
        painted_ = true;
        last_ = timeGetTime();
    }
    std::function<void()> paint_;
    bool painted_ = false;
    std::uint32_t last_ = 0;
    QTimer timer_;
};

}  // namespace

void InstallDiceRollFilesWindow(WindowCalls& calls) {
    // After each roll the grid follows the next roll; during Hyper-Drive it repaints at
    // most every 50 ms, and once more when the run stops.
    auto pacer = std::make_shared<PaintPacer>([] {
        if (frmDiceRollFiles* w = frmDiceRollFiles::Instance()) w->vsbDiceRolls_change();
    });
    calls.ScrollDiceRollFilesWindow = [pacer] { pacer->Request(); };
    calls.ShowRollFilePosition = [](std::int32_t last, std::int32_t next, std::int32_t selected) {
        if (frmDiceRollFiles* w = frmDiceRollFiles::Instance())
            w->ShowPosition(last, next, selected);
    };
    calls.ReloadDiceRollFilesWindow = [] {
        if (frmDiceRollFiles* w = frmDiceRollFiles::Instance()) w->Form_Load();
    };
    calls.HidePopupRollButton = [] {
        if (frmDiceRollFiles* w = frmDiceRollFiles::Instance()) w->HidePopupButton();
    };
    calls.DiceRollFilesCloseCommand = [] {
        if (frmDiceRollFiles* w = frmDiceRollFiles::Instance())
            w->mnuClose_Click();
        else
            CloseDiceRollFileCommand();
    };
    calls.DiceRollFilesRecolour = [] {
        if (frmDiceRollFiles* w = frmDiceRollFiles::Instance()) {
            w->SetRollButtonColors();
            w->picDiceRolls_Paint();
        }
    };
}

}  // namespace marlowen
