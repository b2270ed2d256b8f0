#include "rollfiles/rollfiles_windows_qt.h"

#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>

#include "dice/roll_file_commands.h"
#include "dice/state.h"
#include "game/window_calls.h"
#include "rollfiles/frmDiceRollFiles.h"

namespace marlowen {

namespace {

// Repaints at most every 50 ms while Hyper-Drive runs, at once otherwise; a repaint
// asked for meanwhile comes when the 50 ms are up.
class PaintPacer {
  public:
    explicit PaintPacer(std::function<void()> paint) : paint_(std::move(paint)) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            last_.restart();
            paint_();
        });
    }
    void Request() {
        constexpr int kMs = 50;
        if (!HyperDrive || !last_.isValid() || last_.elapsed() >= kMs) {
            timer_.stop();
            last_.restart();
            paint_();
            return;
        }
        if (!timer_.isActive()) timer_.start(static_cast<int>(kMs - last_.elapsed()));
    }

  private:
    std::function<void()> paint_;
    QElapsedTimer last_;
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
