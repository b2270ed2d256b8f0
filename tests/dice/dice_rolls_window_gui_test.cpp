// The Dice Rolls window's roll counter during Hyper-Drive, offscreen: painted at most every
// 50 ms while the run goes on, and with the last count when it stops.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <chrono>

#include "app/window_registry_qt.h"
#include "dice/frmRYON.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "stats/bankroll/bankroll_windows_qt.h"
#include "stats/bankroll/frmBankroll.h"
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

// The throttle bar as a user clicks it: a click in the track right of the handle steps a
// page towards faster, one left of it back; the arrows step by one.
TEST(DiceRollsWindow, ClicksOnTheThrottleBarStepItsThrottle) {
    auto* table = new frmCrapTable;
    table->show();
    HyperDriveThrottle = 12;
    frmRYON* w = frmRYON::Show();
    ASSERT_NE(w, nullptr);
    w->mnuHyperDriveButton->trigger();  // shows the button and the bar
    QApplication::processEvents();
    ThrottleBar* bar = w->hsbThrottle;
    ASSERT_TRUE(bar->isVisible());
    const int y = bar->height() / 2, right_end = bar->width() - 3;
    struct Click {
        int x;
        std::int32_t throttle;
    };
    // From 12: the track right of the handle twice (a page each), the right arrow, the
    // left arrow, then the track left of the handle.
    const Click clicks[] = {
        {right_end - 30, 8}, {right_end - 30, 4}, {right_end, 3}, {3, 4}, {30, 8}};
    for (const Click& c : clicks) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(c.x, y));
        EXPECT_EQ(HyperDriveThrottle, c.throttle) << "click at " << c.x;
    }
    w->close();
    delete table;
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HyperDriveThrottle = 12;
}

// The throttle moved on a bankroll window, by its keys: the dice-rolls window's bar shows
// the same throttle, its handle at the same end as the bankroll window's.
TEST(DiceRollsWindow, ItsThrottleBarFollowsABankrollWindowsThrottle) {
    auto* table = new frmCrapTable;
    table->show();
    InstallBankrollWindows(Windows());
    HyperDriveThrottle = 12;
    frmRYON* w = frmRYON::Show();
    ASSERT_NE(w, nullptr);
    w->mnuHyperDriveButton->trigger();
    ShowWindowByName("frmBankroll", false, true);
    QApplication::processEvents();
    frmBankroll* bankroll = frmBankroll::OpenWindows().back();
    for (const auto& [key, throttle] :
         {std::pair{Qt::Key_Right, 11}, {Qt::Key_End, 0}, {Qt::Key_Left, 1}, {Qt::Key_Home, 12}}) {
        QTest::keyClick(bankroll->hsbThrottle, key);
        EXPECT_EQ(HyperDriveThrottle, throttle) << "key " << key;
        EXPECT_EQ(w->hsbThrottle->Throttle(), throttle) << "key " << key;
        EXPECT_EQ(w->hsbThrottle->value(), bankroll->hsbThrottle->value()) << "key " << key;
    }
    bankroll->close();
    w->close();
    delete table;
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    InstallWindowCalls({});
    HyperDriveThrottle = 12;
}

}  // namespace
}  // namespace marlowen::testing
