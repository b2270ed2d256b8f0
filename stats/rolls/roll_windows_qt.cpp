#include "stats/rolls/roll_windows_qt.h"

#include "dice/state.h"
#include "game/window_calls.h"
#include "stats/rolls/frmRollFreqs.h"
#include "stats/rolls/frmRollTotals.h"
#include "stats/rolls/frmRolls.h"
#include "stats/rolls/state.h"

namespace marlowen {

QFont ArialFont(double points, bool bold) {
    QFont f("Arial");
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

PaintPacer::PaintPacer(std::function<void()> paint) : paint_(std::move(paint)) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        last_.restart();
        paint_();
    });
}

void PaintPacer::Request() {
    constexpr int kMs = 50;
    if (!HyperDrive || !last_.isValid() || last_.elapsed() >= kMs) {
        timer_.stop();
        last_.restart();
        paint_();
        return;
    }
    if (!timer_.isActive()) timer_.start(static_cast<int>(kMs - last_.elapsed()));
}

void InstallRollWindows(WindowCalls& calls) {
    auto paint_strip = [] {
        if (frmRolls* strip = frmRolls::Instance()) strip->Form_Paint();
    };
    calls.PaintRollsStrip = paint_strip;
    calls.PaintRollsWindow = paint_strip;
}

}  // namespace marlowen
