// Hyper-Drive with every statistics window open, wired as the program wires them: during
// a run the windows are painted at most every 50 ms, and at the stop each one shows the
// same picture as when it is painted after every roll of the same dice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <filesystem>
#include <string>
#include <vector>

#include "app/every_window.h"
#include "app/program_windows.h"
#include "app/window_registry_qt.h"
#include "base/constants.h"
#include "betposs/frmBetPossibilities.h"
#include "bets/state.h"
#include "dice/frmRYON.h"
#include "dice/play_table.h"  // the workloads
#include "dice/rng.h"
#include "dice/roll.h"
#include "dice/roll_steps.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/message_presenter.h"
#include "platform/sound.h"
#include "stats/bankroll/bankroll_windows_qt.h"
#include "stats/bankroll/frmBankroll.h"
#include "stats/bankroll/frmCheckStacks.h"
#include "stats/bankroll/state.h"
#include "stats/bets/frmBetResults.h"
#include "stats/bets/frmBetTrends.h"
#include "stats/rolls/frmRollFreqs.h"
#include "stats/rolls/frmRollTotals.h"
#include "stats/rolls/frmRolls.h"
#include "stats/rolls/roll_totals.h"
#include "stats/rolls/state.h"
#include "stats/summary/frmHands.h"
#include "stats/summary/frmSummary.h"
#include "stats/summary/stats_frame_qt.h"
#include "support/test_support.h"
#include "table/window/frmCrapTable.h"

namespace marlowen {
namespace {

using testing::FakeClock;

std::string ProgramFolder() {
    return QCoreApplication::applicationDirPath().toStdString() + "/";
}

template <class W>
W* Opened() {
    auto* w = new W;
    w->resize(900, 700);
    w->show();
    QApplication::processEvents();
    if (w->lstPlayer) w->lblPlayer_DblClick();  // every player
    return w;
}

// What each figure picture of a window shows, in the order the window made them.
std::vector<QImage> FigurePictures(QWidget* w) {
    std::vector<QImage> pictures;
    // (FigurePicture has no meta-object of its own: findChildren would give every widget.)
    for (QWidget* child : w->findChildren<QWidget*>())
        if (auto* picture = dynamic_cast<FigurePicture*>(child))
            pictures.push_back(picture->grab().toImage().convertToFormat(QImage::Format_RGB32));
    return pictures;
}

// A window of every kind.
std::vector<QPointer<QWidget>> OpenEveryKind() {
    std::vector<QPointer<QWidget>> windows;
    windows.emplace_back(Opened<frmSummary>());
    windows.emplace_back(Opened<frmHands>());
    auto* results = Opened<frmBetResults>();
    results->lstBets->selectAll();
    results->lstBets_MouseUp();
    windows.emplace_back(results);
    windows.emplace_back(Opened<frmBetTrends>());
    RollTotalsItems |= kItemChiSquare;
    windows.emplace_back(Opened<frmRollTotals>());
    windows.emplace_back(Opened<frmRollFreqs>());
    windows.emplace_back(Opened<frmBetPossibilities>());
    ShowWindowByName("frmCheckStacks", false, true);
    windows.emplace_back(frmCheckStacks::OpenWindows().back());
    ShowWindowByName("frmRolls", false);
    windows.emplace_back(frmRolls::Instance());
    frmRYON* counter = frmRYON::Show();
    counter->mnuRollCounter->setChecked(true);
    counter->Form_Resize();
    windows.emplace_back(counter);
    BankrollSeat = 1;
    ShowWindowByName("frmBankroll", false, true);
    windows.emplace_back(frmBankroll::OpenWindows().back());
    QApplication::processEvents();
    return windows;
}

class HyperDriveStop : public ::testing::Test {
  protected:
    void TearDown() override {
        InstallWindowCalls({});
        platform::SetMessagePresenter(&testing::Boxes());
        platform::SetSoundPlayer(nullptr);
        roll::CloseRollFiles();
        RollHistoryPath.clear();
        std::filesystem::remove_all(folder_);
    }

    // Plays 600 rolls of Hyper-Drive (three seats of workload B, the same dice every
    // time) with a window of every kind open, and gives each window's picture after the
    // stop. With `each_roll` the clock moves 50 ms a roll, so that every roll's refresh
    // paints; without, it stands still and the windows are painted at the start and at
    // the stop only.
    std::vector<QImage> PicturesAtTheStop(bool each_roll) {
        testing::ScopedFakeClock time;
        InstallProgramWindows();
        platform::SetMessagePresenter(&testing::Boxes());
        play::HouseTable(ProgramFolder());
        play::FieldPaysDoubleOnTwoAndTwelve();
        for (int seat = 1; seat <= 3; ++seat)
            play::SeatPlayer(seat, "Player " + std::to_string(seat), Money::Units(100000));
        RollHistoryPath = folder_ + "current roll history.rol";
        roll::CloseRollFiles();
        std::remove(RollHistoryPath.c_str());
        EXPECT_EQ(SelectRandomGenerator(1), 0);
        PendingAmount = Money::Units(20261215);
        EXPECT_EQ(SeedRng(-1), -1);
        auto bets = [] {
            for (int seat = 1; seat <= 3; ++seat)
                play::MakeWorkloadBets(seat, play::Workload::kFull);
        };
        bets();
        // The bankroll window, shown last and so active, would put the pointer on its
        // Hyper-Drive button: hovered in the run that moved the pointer there, plain in the
        // run after, whose pointer was there already.
        SnapMouse = false;
        const std::vector<QPointer<QWidget>> windows = OpenEveryKind();
        // No bets after the last roll: what stands at the stop is what the last roll left.
        // Each roll also writes a few of the first 25 checkstacks of every seat, as a
        // script may: values that change, widen, narrow and change sign, never zero (a
        // value that comes or goes draws the whole grid), so that the grid at the stop is
        // drawn again only where it changed.
        auto write_stacks = [](std::int64_t roll) {
            for (int seat = 1; seat <= 3; ++seat)
                for (int n = 0; n < 3; ++n)
                    Bets[seat][CheckStackSlot(static_cast<int>((roll + 7 * n) % 25))] =
                        Money::FromRaw((2 * (roll % 9) - 9) * 1237 * (roll + 1) * (n + 1));
        };
        for (std::int64_t roll = 0; roll < 25; ++roll) write_stacks(roll);
        Windows().DoEvents = [&time, each_roll, bets, write_stacks] {
            if (RollStats[18][0] < 600) {
                bets();
                write_stacks(static_cast<std::int64_t>(RollStats[18][0]));
            }
            if (each_roll) time.clock.Advance(50);
            QApplication::processEvents();
        };
        HyperDriveThrottle = 0;
        AutoStopRolls = Money::Units(600);
        testing::Boxes().Expect("Stopped by Auto-Stop.", MsgResultCode::Ok);
        ToggleAutoRoll();
        FlushStatisticsPaint();  // what the timer does once the run has stopped
        QApplication::processEvents();
        EXPECT_EQ(RollStats[18][0], 600);
        std::vector<QImage> pictures;
        for (const QPointer<QWidget>& w : windows) {
            EXPECT_TRUE(w) << "a window closed during the run";
            if (!w) continue;
            const QImage painted = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // What the window shows (its backing store, which the paints during the run
            // updated a part at a time) is what a paint of the whole window draws.
            const QImage shown =
                w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_TRUE(shown == painted)
                << w->objectName().toStdString() << " " << w->metaObject()->className()
                << ": the window shows another picture";
            pictures.push_back(painted);
            figures_.push_back(FigurePictures(w));
            if (auto* totals = qobject_cast<frmRollTotals*>(w.data()))
                totals_at_stop_ = totals->Buffer().copy();
            w->close();
        }
        QApplication::processEvents();
        // A Roll Frequencies window opened now draws its whole grid at once, and so do
        // the figure pictures of Summary, Hands, Bet Results and Bet Possibilities.
        auto* fresh = Opened<frmRollFreqs>();
        fresh_freqs_ = fresh->grab().toImage().convertToFormat(QImage::Format_RGB32);
        fresh->close();
        QApplication::processEvents();
        // So do a Roll Totals window's figures and a CheckStacks window's grid.
        auto* totals = Opened<frmRollTotals>();
        fresh_totals_ = totals->Buffer().copy();
        totals->close();
        QApplication::processEvents();
        ShowWindowByName("frmCheckStacks", false, true);
        frmCheckStacks* stacks = frmCheckStacks::OpenWindows().back();
        QApplication::processEvents();
        fresh_stacks_ = FigurePictures(stacks);
        stacks->close();
        QApplication::processEvents();
        auto* results = Opened<frmBetResults>();
        results->lstBets->selectAll();
        results->lstBets_MouseUp();
        fresh_figures_.clear();
        for (QWidget* w :
             {static_cast<QWidget*>(Opened<frmSummary>()),
              static_cast<QWidget*>(Opened<frmHands>()), static_cast<QWidget*>(results),
              static_cast<QWidget*>(Opened<frmBetPossibilities>())}) {
            fresh_figures_.push_back(FigurePictures(w));
            w->close();
            QApplication::processEvents();
        }
        return pictures;
    }

    QImage fresh_freqs_;  // after the last run
    // Roll Totals' figures at the stop and opened after the last run; the CheckStacks grid
    // opened after the last run.
    QImage totals_at_stop_, fresh_totals_;
    std::vector<QImage> fresh_stacks_;
    // The figure pictures of each window at the stop, and of Summary, Hands, Bet Results
    // and Bet Possibilities opened after the last run.
    std::vector<std::vector<QImage>> figures_, fresh_figures_;

    // A folder of this process's own: CTest runs other copies of this program at once.
    std::string folder_ = [] {
        const std::filesystem::path folder =
            std::filesystem::path(::testing::TempDir()) /
            ("marlowen_hyperdrive_stop_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        return folder.string() + "/";
    }();
};

TEST_F(HyperDriveStop, EveryWindowShowsAtTheStopWhatPaintingEveryRollShows) {
    const std::vector<QImage> each_roll = PicturesAtTheStop(true);
    const std::vector<QImage> held = PicturesAtTheStop(false);
    ASSERT_EQ(each_roll.size(), held.size());
    const char* const kNames[] = {"Summary",           "Hands",       "Bet Results",
                                  "Bet Trends",        "Roll Totals", "Roll Frequencies",
                                  "Bet Possibilities", "CheckStacks", "rolls strip",
                                  "Dice Rolls",        "Bankroll"};
    for (std::size_t i = 0; i < held.size(); ++i) {
        SCOPED_TRACE(kNames[i]);
        EXPECT_FALSE(held[i].isNull());
        EXPECT_TRUE(held[i] == each_roll[i]) << "the picture at the stop differs";
    }
    // The grid drawn a cell at a time through the run is the grid drawn whole.
    EXPECT_TRUE(fresh_freqs_ == held[5]) << "Roll Frequencies drawn whole differs";
    // So are Roll Totals' figures and the CheckStacks grid, which draw again only what
    // changed.
    EXPECT_FALSE(totals_at_stop_.isNull());
    EXPECT_TRUE(fresh_totals_ == totals_at_stop_) << "Roll Totals drawn whole differs";
    // So are the figure pictures, which draw again only the figures that changed.
    const std::size_t kFigureWindows[] = {0, 1, 2, 6};  // Summary, Hands, ...
    ASSERT_EQ(fresh_figures_.size(), std::size(kFigureWindows));
    const std::size_t first_of_held = figures_.size() - held.size();
    for (std::size_t i = 0; i < fresh_figures_.size(); ++i) {
        const std::vector<QImage>& stop = figures_[first_of_held + kFigureWindows[i]];
        EXPECT_FALSE(stop.empty()) << kNames[kFigureWindows[i]];
        EXPECT_TRUE(fresh_figures_[i] == stop)
            << kNames[kFigureWindows[i]] << ": a figure picture drawn whole differs";
    }
    const std::vector<QImage>& stacks_at_stop = figures_[first_of_held + 7];
    EXPECT_EQ(stacks_at_stop.size(), 1u);
    EXPECT_TRUE(fresh_stacks_ == stacks_at_stop) << "the CheckStacks grid drawn whole differs";
}

// The program's table and a Summary at a Hyper-Drive stop: after the run's last roll the
// table and the seat status boxes are drawn once, where the run ended, also by the paint
// held back for the Summary (at a scaled screen's pixels each drawing of the table or of
// the boxes costs as much as thousands of rolls).
TEST_F(HyperDriveStop, TheStopDrawsTheTableAndTheStatusBoxesOnce) {
    testing::ScopedFakeClock time;  // standing still: the run's later changes are held back
    play::HouseTable(folder_);
    testing::ProgramTable program;
    RollHistoryPath = folder_ + "current roll history.rol";
    RngKind = 3;  // the generator built in
    play::SeatPlayer(1, "Ann", Money::Units(100000));
    auto* summary = Opened<frmSummary>();
    int redraws = 0, boxes = 0;
    const WindowCall<void()> redraw = Windows().RedrawTable, present = Windows().PresentStatusBoxes;
    Windows().RedrawTable = [&redraws, redraw] {
        ++redraws;
        redraw();
    };
    Windows().PresentStatusBoxes = [&boxes, present] {
        ++boxes;
        present();
    };
    int redraws_at_last_roll = 0, boxes_at_last_roll = 0;
    Windows().DoEvents = [&] {
        redraws_at_last_roll = redraws;
        boxes_at_last_roll = boxes;
        play::MakeWorkloadBets(1, play::Workload::kFull);
        QApplication::processEvents();
    };
    play::MakeWorkloadBets(1, play::Workload::kFull);
    HyperDriveThrottle = 0;
    AutoStopRolls = Money::Units(200);
    testing::Boxes().Expect("Stopped by Auto-Stop.", MsgResultCode::Ok);
    ToggleAutoRoll();
    ASSERT_EQ(RollStats[18][0], 200);
    FlushStatisticsPaint();  // what the timer does once the run has stopped
    QApplication::processEvents();
    EXPECT_EQ(redraws - redraws_at_last_roll, 1) << "table drawings after the last roll";
    EXPECT_EQ(boxes - boxes_at_last_roll, 1) << "status box drawings after the last roll";
    summary->close();
    QApplication::processEvents();
}

// The program's table at a Hyper-Drive stop at the negative bankroll limit: one stop box
// at the stop, and none when the table window is next fitted after a resize (the Save
// As dialog, a window moved), however long after the run.
TEST_F(HyperDriveStop, AStopAtTheBankrollLimitIsToldOnceAndNotAgainAfterAResize) {
    play::HouseTable(folder_);
    testing::ProgramTable program;
    RollHistoryPath = folder_ + "current roll history.rol";
    RngKind = 3;  // the generator built in
    play::SeatPlayer(1, "Ann", Money::Units(1000));
    Bankroll[1] = -(Money::Units(9999999) + Money::FromRaw(1));
    HyperDriveThrottle = 0;
    testing::Boxes().Expect("Stopped by exceeding the negative bankroll limit", MsgResultCode::Ok);
    ToggleAutoRoll();
    ASSERT_EQ(testing::Boxes().Shown().size(), 1u);
    EXPECT_EQ(testing::Boxes().Shown().back().title, "Hyper-Drive Stopped");
    EXPECT_EQ(BankrollLimitSeat, 1);
    // The bankroll put right (an ATM deposit), the table window fitted again.
    Bankroll[1] = Money::Units(1000);
    program.Table()->resize(program.Table()->size() + QSize(0, 10));
    program.Table()->tmrResize_Timer();
    EXPECT_EQ(testing::Boxes().Shown().size(), 1u) << testing::Boxes().Shown().back().text;
}

}  // namespace
}  // namespace marlowen
