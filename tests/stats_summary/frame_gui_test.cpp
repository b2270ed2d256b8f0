// The statistics-window frame on a small window of its own: instance numbers and the
// cascade, a reload that keeps each window's own choices, a moved player, the label of
// the player list, what a deactivation stores, the refresh after a change (and its pace
// during Hyper-Drive), and the printout's head and failures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

#include "dice/state.h"
#include "game/seats.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/qt/printer_qt.h"
#include "stats/logs/stats_printout.h"
#include "stats/summary/state.h"
#include "stats/summary/stats_frame_qt.h"
#include "support/recording_printer.h"
#include "support/test_support.h"
#include "ui/dialog_drawing_qt.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/reload.h"
#include "ui/shown_windows_qt.h"

namespace marlowen::testing {
namespace {

StatsWindowKind ProbeKind() {
    StatsWindowKind k;
    k.form = "frmSummary";
    k.help_topic = 305;
    k.state = &SummaryWindows;
    k.seats = &SummarySeats;
    k.period = &SummaryPeriod;
    k.owned_when_shown = true;
    return k;
}

// The frame with a painter that counts and a layout as wide as it was laid out.
class ProbeWindow final : public StatsWindowFrame {
  public:
    ProbeWindow() : StatsWindowFrame(ProbeKind(), nullptr) {
        Form_Load();
        RegisterForm();
    }
    int repaints = 0;
    int printed_bodies = 0;
    std::function<void()> while_painting;  // a paint that takes time
    using StatsWindowFrame::LayoutHeight;
    using StatsWindowFrame::LayoutWidth;

  protected:
    void SetLanguageCaptions() override { setWindowTitle("Probe"); }
    void Repaint() override {
        ++repaints;
        if (while_painting) while_painting();
    }
    void LayOut(bool keep_size) override {
        if (!keep_size) LayoutWidth = LayoutHeight = 1000;
        hsb->setRange(0, 1000);
        vsb->setRange(0, 1000);
    }
    void PrintBody(platform::Printer& printer) override {
        ++printed_bodies;
        printer.Print("body", true);
    }
    std::string PrintTitle() const override { return "Marlowen Summary"; }
};

class StatsFrame : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayerName[1] = "Ann";
        PlayerName[2] = "Bob";
        PlayerName[3] = "Cy";
        PlayerCount = 3;
        SummaryPeriod = 2;
        Windows().ShowNewToolWindow = [this](const std::string&, bool) { Open(); };
    }
    void TearDown() override {
        for (auto& w : windows_)
            if (w) w->close();
        QApplication::processEvents();
        platform::ReplacePrinter(nullptr);
        InstallWindowCalls({});
        HyperDrive = false;
    }
    ProbeWindow* Open() {
        auto* w = new ProbeWindow;
        w->show();
        QApplication::processEvents();
        windows_.emplace_back(w);
        return w;
    }
    std::vector<QPointer<ProbeWindow>> windows_;
};

TEST_F(StatsFrame, NumbersAreTheLowestFreeAndNewWindowsCascade) {
    SummaryWindows.place.left = 1500;
    SummaryWindows.place.top = 1500;
    ProbeWindow* first = Open();
    EXPECT_EQ(first->FormNum, 1);
    EXPECT_EQ(SummaryWindows.count, 1);
    EXPECT_EQ(first->windowTitle(), "Probe");
    EXPECT_EQ(SummaryWindows.place.left, 1500) << "the first window takes no offset";

    ProbeWindow* second = Open();
    ProbeWindow* third = Open();
    EXPECT_EQ(second->FormNum, 2);
    EXPECT_EQ(third->FormNum, 3);
    second->close();
    QApplication::processEvents();
    EXPECT_EQ(SummaryWindows.count, 2);

    third->mnuNew_Click();
    ProbeWindow* fresh = windows_.back();
    EXPECT_EQ(fresh->FormNum, 2);
    EXPECT_EQ(fresh->windowTitle(), "Probe 2");
    EXPECT_EQ(SummaryWindows.count, 3);
    // New starts from the window it was chosen in, 300 twips on.
    const QRectF from = OuterTwips(*third), to = OuterTwips(*fresh);
    EXPECT_NEAR(to.left() - from.left(), 300, kTwipsPerPixel);
    EXPECT_NEAR(to.top() - from.top(), 300, kTwipsPerPixel);
}

TEST_F(StatsFrame, NewCarriesPlayersAndPeriodButNotAScrollOutsideTheDesignRange) {
    ProbeWindow* w = Open();
    w->lstPlayer->item(1)->setSelected(true);
    w->lstPlayer_MouseUp();
    w->cmbHand->setCurrentIndex(4);
    w->hsb->setValue(700);
    w->vsb->setValue(300);
    w->mnuNew_Click();
    ProbeWindow* fresh = windows_.back();
    EXPECT_EQ(fresh->Player, 1 << 2);
    EXPECT_EQ(fresh->Period(), 4);
    EXPECT_EQ(fresh->hsb->value(), 0) << "700 lies outside the design range 0..660";
    EXPECT_EQ(fresh->vsb->value(), 300);
    EXPECT_EQ(fresh->LayoutWidth, w->LayoutWidth) << "the layout size is carried over";
}

TEST_F(StatsFrame, AStoredPeriodOutsideTheSelectorOpensOnTheSession) {
    for (std::int32_t stored : {7, -1, 5}) {
        SummaryPeriod = stored;
        ProbeWindow* w = Open();
        EXPECT_EQ(w->Period(), 2) << stored;
        EXPECT_EQ(w->cmbHand->currentIndex(), 2) << stored;
        w->close();
        QApplication::processEvents();
    }
}

TEST_F(StatsFrame, AReloadKeepsEachWindowsOwnPeriodPlayersAndNumber) {
    ProbeWindow* a = Open();
    ProbeWindow* b = Open();
    a->cmbHand->setCurrentIndex(0);
    a->lstPlayer->item(0)->setSelected(true);
    a->lstPlayer_MouseUp();
    b->cmbHand->setCurrentIndex(4);
    SummaryPeriod = 3;
    SummarySeats = 0;
    UiLanguage = 2;
    Windows().ReloadWindows = [] { ReloadWindows(); };
    Windows().RefreshStatisticsWindows = [] { RefreshStatisticsWindowsThrottled(); };
    ReloadOpenForms();
    EXPECT_EQ(a->cmbHand->currentText(), "Aktuelle hand");
    EXPECT_EQ(b->cmbHand->currentText(), "Alle sitzungen");
    EXPECT_EQ(a->Player, 1 << 1);
    EXPECT_TRUE(a->lstPlayer->item(0)->isSelected());
    EXPECT_EQ(b->windowTitle(), "Probe 2");
    EXPECT_GE(a->repaints, 1) << "the reload ends with a refresh";
    UiLanguage = 0;
}

TEST_F(StatsFrame, AMovedPlayerTakesTheWindowsSelectionAlong) {
    ProbeWindow* w = Open();
    w->lstPlayer->item(1)->setSelected(true);
    w->lstPlayer_MouseUp();
    ASSERT_EQ(w->Player, 1 << 2);
    Windows().ReloadWindows = [] { ReloadWindows(); };
    Windows().ExchangeSeatsInOpenWindows = [](std::int32_t a, std::int32_t b) {
        for (FormEntry* f : OpenForms())
            if (auto* s = dynamic_cast<StatsWindowFrame*>(f)) s->ExchangeSeats(a, b);
    };
    MovePlayer(2, 5);
    EXPECT_EQ(w->Player, 1 << 5);
    const auto seats = w->SelectedSeats();
    ASSERT_EQ(seats.size(), 1u);
    EXPECT_EQ(seats[0], 5);
    EXPECT_EQ(w->lblPlayer->text(), "1 player selected");
}

TEST_F(StatsFrame, TheLabelNamesTheSelection) {
    ProbeWindow* w = Open();
    // clang-format off
    const struct { std::vector<int> rows; std::string label; } cases[] = {
        {{},        "No players selected"},
        {{0},       "1 player selected"},
        {{0, 2},    "2 players selected"},
        {{0, 1, 2}, "All players selected"},
    };
    // clang-format on
    for (const auto& c : cases) {
        w->lstPlayer->clearSelection();
        for (int row : c.rows) w->lstPlayer->item(row)->setSelected(true);
        w->lstPlayer_MouseUp();
        EXPECT_EQ(w->lblPlayer->text().toStdString(), c.label);
    }
    QTest::mouseDClick(w->lblPlayer, Qt::LeftButton);
    EXPECT_EQ(w->lblPlayer->text(), "All players selected");
    EXPECT_EQ(w->Player, (1 << 1) | (1 << 2) | (1 << 3));

    for (int seat = 1; seat <= 3; ++seat) PlayerName[seat].clear();
    PlayerCount = 0;
    w->Form_Load();
    EXPECT_EQ(w->lblPlayer->text(), "No players present");
    EXPECT_TRUE(w->lstPlayer->isHidden());
}

TEST_F(StatsFrame, ADeactivatedMinimisedWindowStoresItsChoicesButNotItsPlace) {
    ProbeWindow* w = Open();
    MarkShownOwned(w, true);
    w->lstPlayer->item(2)->setSelected(true);
    w->lstPlayer_MouseUp();
    w->cmbHand->setCurrentIndex(1);
    w->showMinimized();
    QApplication::processEvents();
    SummaryWindows.place.left = 77;
    SummaryWindows.owned = false;
    w->Form_Deactivate();
    EXPECT_EQ(SummaryWindows.place.left, 77);
    EXPECT_FALSE(SummaryWindows.owned) << "the Summary kind stores it only when not minimised";
    EXPECT_EQ(SummarySeats, 1 << 3);
    EXPECT_EQ(SummaryPeriod, 1);
    EXPECT_EQ(SummaryWindows.layout_width, w->LayoutWidth);
}

TEST_F(StatsFrame, TheRefreshReachesEveryOpenWindowAndPacesItselfInHyperDrive) {
    ScopedFakeClock time;
    ProbeWindow* a = Open();
    ProbeWindow* b = Open();
    int status = 0;
    Windows().DrawPlayerStatus = [&] { ++status; };
    const int a0 = a->repaints, b0 = b->repaints;
    RefreshStatisticsWindowsThrottled();
    EXPECT_EQ(a->repaints, a0 + 1);
    EXPECT_EQ(b->repaints, b0 + 1);
    EXPECT_EQ(status, 1);

    HyperDrive = true;
    RefreshStatisticsWindowsThrottled();  // the first of the run paints
    for (int roll = 0; roll < 10; ++roll) {
        time.clock.Advance(4);
        RefreshStatisticsWindowsThrottled();
    }
    EXPECT_EQ(a->repaints, a0 + 2) << "nothing more within 50 ms";
    time.clock.Advance(10);
    RefreshStatisticsWindowsThrottled();
    EXPECT_EQ(a->repaints, a0 + 3);
    time.clock.Advance(1);
    RefreshStatisticsWindowsThrottled();
    EXPECT_EQ(status, 1) << "no status boxes during Hyper-Drive";
    HyperDrive = false;
    FlushStatisticsPaint();  // what the timer does once the run stops
    EXPECT_EQ(a->repaints, a0 + 4) << "the last change is painted after the stop";
    EXPECT_EQ(b->repaints, a->repaints - a0 + b0);
    EXPECT_EQ(status, 2) << "the stop's paint draws the status boxes";
    FlushStatisticsPaint();
    EXPECT_EQ(a->repaints, a0 + 4) << "nothing pending, nothing painted";
}

// The paint held back for the windows when Hyper-Drive stops: the windows get it, the
// status boxes only if nothing drew them after the run's changes (the stop draws them with
// the table, except at the bankroll limit, which leaves the table as it is).
TEST_F(StatsFrame, TheHeldBackPaintAfterAStopDrawsTheStatusBoxesOnlyIfTheStopDidNot) {
    // clang-format off
    const struct { const char* stop; bool boxes_drawn; int boxes_after; } cases[] = {
        {"the table drawn where the run ended", true,  0},
        {"at the bankroll limit, no drawing",   false, 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stop);
        ScopedFakeClock time;
        ProbeWindow* a = Open();
        int status = 0;
        Windows().DrawPlayerStatus = [&] {
            ++status;
            NoteStatusBoxesDrawn();
        };
        RefreshStatisticsWindowsThrottled();  // before the run: the boxes drawn
        ASSERT_EQ(status, 1);
        HyperDrive = true;
        RefreshStatisticsWindowsThrottled();  // the run's first change paints
        time.clock.Advance(4);
        RefreshStatisticsWindowsThrottled();  // held back
        const int painted = a->repaints;
        HyperDrive = false;
        if (c.boxes_drawn) {
            Windows().DrawPlayerStatus();  // as the stop's drawing of the table does
            ASSERT_EQ(status, 2);
        }
        status = 0;
        FlushStatisticsPaint();  // what the timer does once the run stops
        EXPECT_EQ(a->repaints, painted + 1) << "the windows show the last change";
        EXPECT_EQ(status, c.boxes_after);
        RefreshStatisticsWindowsThrottled();  // a change outside Hyper-Drive: the next run's
                                              // first change paints at once again
        a->close();
        QApplication::processEvents();
    }
}

TEST_F(StatsFrame, InHyperDriveASlowPaintGivesTheRunEightTimesItsLengthBeforeTheNext) {
    ScopedFakeClock time;
    ProbeWindow* a = Open();
    int paint_ms = 0;
    a->while_painting = [&] { time.clock.Advance(paint_ms); };
    const int a0 = a->repaints;
    HyperDrive = true;
    // paint length, then the run's wait before the next paint
    // clang-format off
    const struct { int paint_ms; int gap_ms; } cases[] = {
        {0, 50}, {4, 50}, {6, 50}, {7, 56}, {20, 160}, {14, 112}, {2, 50},
    };
    // clang-format on
    for (const auto& c : cases) {
        paint_ms = c.paint_ms;
        const int before = a->repaints;
        RefreshStatisticsWindowsThrottled();  // paints
        ASSERT_EQ(a->repaints, before + 1) << "paint of " << c.paint_ms << " ms";
        paint_ms = 0;
        time.clock.Advance(c.gap_ms - 1);
        RefreshStatisticsWindowsThrottled();
        EXPECT_EQ(a->repaints, before + 1) << "held back after a paint of " << c.paint_ms;
        time.clock.Advance(1);  // the next change paints
    }
    HyperDrive = false;
    FlushStatisticsPaint();
    EXPECT_EQ(a->repaints, a0 + 7 + 1) << "the held change painted at the stop";
}

// In Hyper-Drive, after a paint: the run's changes held back until `gap_ms` have passed
// since, then painted.
void ExpectTheNextPaintAfter(ScopedFakeClock& time, const ProbeWindow& a, int gap_ms) {
    const int painted = a.repaints;
    time.clock.Advance(gap_ms - 1);
    RefreshStatisticsWindowsThrottled();
    EXPECT_EQ(a.repaints, painted) << "held back for " << gap_ms << " ms";
    time.clock.Advance(1);
    RefreshStatisticsWindowsThrottled();
    EXPECT_EQ(a.repaints, painted + 1) << "painted after " << gap_ms << " ms";
}

// The change held back in Hyper-Drive, painted by the throttle's timer when the message loop
// has its turn (the clock standing still meanwhile): that paint, 20 ms long, holds the run's
// next paint for 160 ms as a paint the run makes does.
TEST_F(StatsFrame, InHyperDriveThePaintTheTimerMakesGivesTheRunEightTimesItsLength) {
    ScopedFakeClock time;
    ProbeWindow* a = Open();
    RefreshStatisticsWindowsThrottled();  // outside Hyper-Drive: the run's first change paints
    HyperDrive = true;
    RefreshStatisticsWindowsThrottled();  // the run's first paint, at once and 0 ms long
    const int before = a->repaints;
    time.clock.Advance(4);
    RefreshStatisticsWindowsThrottled();  // held back: the timer is due 46 ms on
    ASSERT_EQ(a->repaints, before);
    a->while_painting = [&] { time.clock.Advance(20); };
    // However long the machine takes to give the loop its turn (the timer counts real time).
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->repaints == before + 1; }, 60'000));
    a->while_painting = nullptr;
    ExpectTheNextPaintAfter(time, *a, 160);  // a paint of 20 ms holds the run's next
    HyperDrive = false;
    RefreshStatisticsWindowsThrottled();  // the next run starts afresh
}

// A widget whose paint takes 20 ms of the program's clock.
class SlowPaintWidget final : public QWidget {
  public:
    explicit SlowPaintWidget(ScopedFakeClock& time) : time_(time) { resize(40, 40); }
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        time_.clock.Advance(20);
    }

  private:
    ScopedFakeClock& time_;
};

TEST_F(StatsFrame, InHyperDriveTheWindowsOwnPaintsCountInThePaintTheRunWaitsBy) {
    ScopedFakeClock time;
    ProbeWindow* a = Open();
    SlowPaintWidget slow(time);
    slow.show();
    QApplication::processEvents();
    a->while_painting = [&] { slow.update(); };
    HyperDrive = true;
    const int before = a->repaints;
    const int paints = slow.paints;
    RefreshStatisticsWindowsThrottled();  // the run's first paint
    EXPECT_EQ(slow.paints, paints + 1) << "the widget's paint comes with the windows' paint";
    ASSERT_EQ(a->repaints, before + 1);
    ExpectTheNextPaintAfter(time, *a, 160);  // a paint of 20 ms holds the run's next
    HyperDrive = false;
    a->while_painting = nullptr;
}

TEST_F(StatsFrame, ThePrintoutHasTheSharedHead) {
    ProbeWindow* w = Open();
    RecordingPrinter printer;
    platform::ReplacePrinter(&printer);
    PrintDateOverride = "16-Dec-26, 10:00:00";
    GameFilePath = "/home/ann/games/craps night.crp";
    Boxes().Expect("Confirm ready to print?", MsgResultCode::Yes);
    w->mnuPrint_Click();
    PrintDateOverride.clear();
    EXPECT_EQ(MsgHelpId, 305);
    EXPECT_TRUE(printer.ended);
    EXPECT_FALSE(printer.aborted);
    EXPECT_EQ(printer.Texts(),
              (std::vector<std::string>{"", "Marlowen Summary", "16-Dec-26, 10:00:00",
                                        "Game file:  craps night.crp", "body"}));
    const RecordingPrinter::Op* title = printer.FindText("Marlowen Summary");
    EXPECT_EQ(title->points, 15);
    EXPECT_EQ(title->x, (11000 - 1600) / 2) << "centred on the printable width";
    EXPECT_EQ(printer.FindText("body")->points, 9);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(StatsFrame, APrintoutThatCannotFinishLeavesNothingOpenAndSaysSoOnce) {
    ProbeWindow* w = Open();
    // clang-format off
    const struct { const char* name; bool refuse; int fail_after; bool body; } cases[] = {
        {"no printer",     true,  -1, false},
        {"fails part way", false,  2, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        RecordingPrinter printer;
        printer.refuse_begin = c.refuse;
        printer.fail_after_prints = c.fail_after;
        platform::ReplacePrinter(&printer);
        const int bodies = w->printed_bodies;
        Boxes().Expect("Confirm ready to print?", MsgResultCode::Yes);
        Boxes().Expect("could not be printed", MsgResultCode::Ok);
        w->mnuPrint_Click();
        EXPECT_TRUE(printer.aborted) << c.name;
        EXPECT_FALSE(printer.ended) << c.name;
        EXPECT_EQ(w->printed_bodies - bodies, c.body ? 1 : 0) << c.name;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.name;
    }
    // Any answer but Yes prints nothing.
    RecordingPrinter unused;
    platform::ReplacePrinter(&unused);
    Boxes().Expect("Confirm ready to print?", MsgResultCode::No);
    w->mnuPrint_Click();
    EXPECT_FALSE(unused.begun);
}

}  // namespace
}  // namespace marlowen::testing
