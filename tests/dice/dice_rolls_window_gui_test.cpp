// The Dice Rolls window's roll counter during Hyper-Drive, offscreen: painted at most every
// 50 ms while the run goes on, and with the last count when it stops.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <chrono>

#include "dice/frmRYON.h"
#include "dice/state.h"
#include "game/state.h"
#include "stats/rolls/state.h"
#include "table/window/frmCrapTable.h"

namespace marlowen::testing {
namespace {

TEST(DiceRollsWindow, TheCounterPaintsAtMostEvery50MsInHyperDriveAndOnceAtTheStop) {
    auto* table = new frmCrapTable;
    table->show();
    frmRYON* w = frmRYON::Show();
    ASSERT_NE(w, nullptr);
    w->mnuRollCounter->setChecked(true);
    w->Form_Resize();
    QApplication::processEvents();
    ASSERT_GT(w->CounterHeight, 0);
    auto strip = [w] { return w->Picture().copy(0, 0, 180, w->CounterHeight); };
    HyperDrive = false;
    RollStats[18][0] = 1;
    w->DrawButtons();
    QImage last = strip();

    HyperDrive = true;
    int rolls = 0, paints = 0;
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(120)) {
        RollStats[18][0] = 2 + rolls++;
        w->DrawButtons();
        const QImage now = strip();
        if (now != last) ++paints;
        last = now;
    }
    EXPECT_GT(rolls, 10);
    EXPECT_GE(paints, 1) << "the run shows its progress";
    EXPECT_LE(paints, 3) << rolls << " rolls in 120 ms painted " << paints << " times";

    // The stop draws the whole window, the counter with the run's last count, however
    // short the time since the last paint.
    const std::int32_t final_count = RollStats[18][0];
    HyperDrive = false;
    w->DrawButtons();
    const QImage stopped = strip();
    RollStats[18][0] = final_count + 1000;
    w->DrawButtons();
    EXPECT_NE(strip(), stopped);
    RollStats[18][0] = final_count;
    w->DrawButtons();
    EXPECT_EQ(strip(), stopped) << "the stop showed the last count";

    w->close();
    delete table;
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace marlowen::testing
