// The Bet Possibilities window: its layout, columns and their order, the label, numbering
// and cascade of new windows, the grid's pixels on three backgrounds, the run guard of a
// click, the colour it keeps, and the program's refresh reaching it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "app/program_windows.h"
#include "autobet/runtime/state.h"
#include "betposs/frmBetPossibilities.h"
#include "betposs/selection.h"
#include "betposs/state.h"
#include "bets/payoff.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/qt/qt_platform.h"
#include "stats/summary/refresh.h"
#include "stats/summary/stats_frame_qt.h"
#include "support/test_support.h"
#include "ui/dialog_drawing_qt.h"
#include "ui/forms_qt.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

// Each test writes the game's global state first and then opens real windows on it, because a
// window takes up its stored columns, colour and selected seats as it opens. Windows opened
// through the two helpers are noted in open_, so TearDown can close them even when an assertion
// ends a test early.
class BetPossWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        // Seats 2 and 5 are filled and seat 1 is left empty, so a row in the player list and a
        // seat number are never the same.
        PlayerName[2] = "Ann";
        PlayerName[5] = "Bob";
        PlayerCount = 2;
        CheckValue[1] = Money::Units(1);
        SetDefaultPayoffs();
        // 62 is 2 + 4 + 8 + 16 + 32, one bit for each of the five figure columns shown by default;
        // switching EV$ off leaves 30, so that bit is 32.
        BetPossItems = 62;
        BetPossBackColor = 0;
        // Ann: a Place 8 of 12 at 7 to 6.
        Bets[2][K(BetKind::Place8)] = Money::Units(12);
        BetWorkingState[2][K(BetKind::Place8)] = 1;
    }
    void TearDown() override {
        // A QPointer turns null once its widget is deleted, so a window the test has already
        // closed and destroyed is skipped here.
        for (auto& w : open_)
            if (w) w->close();
        QApplication::processEvents();
    }
    frmBetPossibilities* Open(int w = 620, int h = 500) {
        auto* win = new frmBetPossibilities;
        win->show();
        QApplication::processEvents();
        // The menu and other surroundings take part of the window's size. Adding that difference
        // back makes the client area exactly w by h, which the fixed pixel positions in the tests
        // depend on.
        const QSize extra = win->size() - win->client->size();
        win->resize(w + extra.width(), h + extra.height());
        QApplication::processEvents();
        open_.emplace_back(win);
        return win;
    }
    // A window as the Statistics menu opens it, through the program's window calls.
    frmBetPossibilities* OpenThroughTheProgram() {
        Windows().ShowNewToolWindow("frmBetPossibilities", false);
        QApplication::processEvents();
        auto* w = dynamic_cast<frmBetPossibilities*>(FindForm("frmBetPossibilities"));
        if (w) open_.emplace_back(w);
        return w;
    }
    // Coordinates are within the grid's own image, not the window: (0, 0) is the corner of the
    // header row.
    static QRgb Pixel(frmBetPossibilities* w, int x, int y) {
        return w->picBetPossibilities->Image().pixel(x, y);
    }
    // Whether any pixel of the cell of `column` (1 = first figure column) on `row` has
    // the colour `rgb`.
    static bool CellHas(frmBetPossibilities* w, int column, int row, std::int32_t rgb) {
        // The roll column is only half a cell wide, hence the 0.5. With cells of 80 by 20, column
        // 1 on row 13 is searched over x 42 to 118 and y 261 to 278, which leaves out the lines at
        // the edges. The match is exact, so a blended edge pixel of the text doesn't count.
        const QImage& img = w->picBetPossibilities->Image();
        const int rh = w->CellHeight, cw = w->CellWidth;
        const QColor want = platform::ColorFromRgbValue(rgb);
        for (int y = row * rh + 1; y < (row + 1) * rh - 1; ++y)
            for (int x = static_cast<int>((column - 0.5) * cw) + 2;
                 x < static_cast<int>((column + 0.5) * cw) - 1; ++x)
                if (QColor(img.pixel(x, y)) == want) return true;
        return false;
    }
    std::vector<QPointer<QWidget>> open_;
};

TEST_F(BetPossWindow, DefaultLayoutAndColumns) {
    frmBetPossibilities* w = Open();
    EXPECT_EQ(w->windowTitle(), "Bet Possibilities");
    EXPECT_EQ(w->CellWidth, 80);
    EXPECT_EQ(w->CellHeight, 20);
    // Height is 23 rows of 20 plus 3. Of the width, 440 is the half-width roll column and five
    // columns of 80.
    EXPECT_EQ(w->picBetPossibilities->geometry(), QRect(160, 20, 444, 463));
    EXPECT_EQ(w->picEVRoll->geometry(), QRect(40, 380, 80, 43));
    EXPECT_EQ(w->picEVDec->geometry(), QRect(40, 440, 80, 43));
    EXPECT_FALSE(w->hsb->isVisible());
    EXPECT_EQ(w->hsb->maximum(), 620);
    for (QAction* a : {w->mnuWin, w->mnuLose, w->mnuNet, w->mnuProb, w->mnuEV})
        EXPECT_TRUE(a->isChecked()) << a->objectName().toStdString();
    EXPECT_FALSE(w->mnuWager->isChecked());
    EXPECT_FALSE(w->mnuEVpct->isVisible());
    EXPECT_EQ(w->mnuBGColor->text(), "&Background color ...");
    EXPECT_FALSE(w->mnuPrint->isVisible());
    // EV$ off: the same area over four columns and 22 rows.
    w->mnuEV->trigger();
    // 62 less 32. One row goes with the column: 22 rows of 20 plus 3 is the 443 below.
    EXPECT_EQ(w->DisplayItems, 30);
    EXPECT_EQ(w->CellWidth, 93);
    EXPECT_EQ(w->picBetPossibilities->height(), 443);
    w->mnuEV->trigger();
    EXPECT_EQ(w->DisplayItems, 62);
    EXPECT_EQ(w->CellWidth, 80);
}

TEST_F(BetPossWindow, TheLabelTheFiguresAndTheWagerColumn) {
    frmBetPossibilities* w = Open();
    EXPECT_EQ(w->lblPlayer->text(), "No players selected");
    w->lstPlayer->item(0)->setSelected(true);
    w->lstPlayer_MouseUp();
    EXPECT_EQ(w->lblPlayer->text(), "1 player selected");
    // The selection is a bit mask by seat: the list's first row is Ann in seat 2, so the mask is
    // 4, not 1 or 2.
    EXPECT_EQ(w->BetPossibilitiesPlayer, 1 << 2);
    // Rows follow the dice total, low die first, so row 10 is "1.6", the first seven, and row 13
    // is "2.6", the first eight. A Place 8 of 12 at 7 to 6 wins 12 / 6 * 7 = 14.
    EXPECT_EQ(w->Figures().row[13].win, Money::Units(14));  // "2.6"
    w->lblPlayer_DblClick();
    EXPECT_EQ(w->lblPlayer->text(), "All players selected");
    // On black: Win (column 1) of "2.6" in light blue, Lose (column 2) of "1.6" in red.
    const std::int32_t light_blue = 70 + 256 * 230 + 65536 * 255;
    EXPECT_TRUE(CellHas(w, 1, 13, light_blue));
    EXPECT_FALSE(CellHas(w, 1, 13, 0x0000FF));
    EXPECT_TRUE(CellHas(w, 2, 10, 0x0000FF));
    EXPECT_FALSE(CellHas(w, 2, 13, 0x0000FF));  // no loss on an eight
    // Wager ticked: its column comes right after Roll, pushing Win to column 2.
    w->mnuWager->trigger();
    EXPECT_TRUE(CellHas(w, 1, 13, light_blue));
    EXPECT_TRUE(CellHas(w, 2, 13, light_blue));
    EXPECT_TRUE(CellHas(w, 3, 10, 0x0000FF));
    // Without the shift this cell would still hold the red loss; it now belongs to Win, which has
    // nothing red on a seven.
    EXPECT_FALSE(CellHas(w, 2, 10, 0x0000FF));
}

TEST_F(BetPossWindow, PixelsOnThreeBackgrounds) {
    frmBetPossibilities* w = Open();
    w->lblPlayer_DblClick();
    // The blue header band and the blue label column; the grid line under the header.
    EXPECT_EQ(QColor(Pixel(w, 100, 2)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(Pixel(w, 5, 100)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(Pixel(w, 100, 19)), QColor(Qt::white));
    // Colour values carry red in the low byte, so 0x0000FF is red and 0xFF0000 is blue.
    const struct {
        std::int32_t back, win, lose;
    } cases[] = {
        {0x000000, 70 + 256 * 230 + 65536 * 255, 0x0000FF},
        {0x808080, 0xFFFFFF, 0xFFFFFF},
        {0xFFFFFF, 0xFF0000, 0x0000FF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.back);
        ASSERT_TRUE(w->WriteColor("picBetPossibilitiesBuild.BackColor", c.back));
        ASSERT_TRUE(w->Run("Refresh"));
        // Column 4 starts at x 280 and row 10 at y 200, so this point should show bare background.
        // The mask drops the alpha byte before comparing.
        EXPECT_EQ(QColor(Pixel(w, 300, 200)).rgb() & 0xFFFFFF,
                  platform::ColorFromRgbValue(c.back).rgb() & 0xFFFFFF);
        EXPECT_TRUE(CellHas(w, 1, 13, c.win));
        EXPECT_TRUE(CellHas(w, 2, 10, c.lose));
    }
}

TEST_F(BetPossWindow, NewWindowsAreNumberedCascadedAndKeepTheirOwnColour) {
    frmBetPossibilities* first = Open();
    first->WriteColor("picBetPossibilitiesBuild.BackColor", 0x00FF00);
    first->mnuWager->trigger();
    // Deactivating stores this window's items, colour and place. It has to come before the second
    // window opens, which starts from what was stored.
    first->Form_Deactivate();
    frmBetPossibilities* second = Open();
    EXPECT_EQ(second->windowTitle(), "Bet Possibilities 2");
    EXPECT_EQ(BetPossibilitiesWindows.count, 2);
    EXPECT_EQ(second->BuildBackColor, 0x00FF00);
    EXPECT_TRUE(second->mnuWager->isChecked());
    // 300 twips right of and below the place stored last: 20 pixels.
    const QRectF a = OuterTwips(*first), b = OuterTwips(*second);
    // A pixel is 15 twips, so the tolerance is one pixel either way.
    EXPECT_NEAR(b.left() - a.left(), 300, 15);
    EXPECT_NEAR(b.top() - a.top(), 300, 15);
    second->WriteColor("picBetPossibilitiesBuild.BackColor", 0xFFFFFF);
    EXPECT_EQ(first->BuildBackColor, 0x00FF00);
    first->close();
    QApplication::processEvents();
    frmBetPossibilities* again = Open();
    // Closing the first window frees its number, so the next one gets the plain title although
    // window 2 is still open.
    EXPECT_EQ(again->windowTitle(), "Bet Possibilities");
}

TEST_F(BetPossWindow, StoredItemsKeepUnknownBitsAndEvPercentDrawsTheTotals) {
    // 128 is the EV% column. Bits 1 and 512 draw no column, yet they must survive both a toggle
    // and the store on deactivation.
    BetPossItems = 1 | 16 | 128 | 512;
    frmBetPossibilities* w = Open();
    EXPECT_TRUE(w->mnuEVpct->isChecked());
    EXPECT_FALSE(w->mnuEV->isChecked());
    // A header, the 21 different rolls of two dice and the totals row.
    EXPECT_EQ(w->Layout().rows, 23);
    EXPECT_EQ(w->picBetPossibilities->height(), 23 * w->CellHeight + 3);
    w->mnuWin->trigger();
    w->mnuWin->trigger();
    EXPECT_EQ(w->DisplayItems, 1 | 16 | 128 | 512);
    w->Form_Deactivate();
    EXPECT_EQ(BetPossItems, 1 | 16 | 128 | 512);
    // No item at all: the table is hidden and the layout still runs.
    w->DisplayClick(16);
    w->DisplayClick(128);
    EXPECT_FALSE(w->picBetPossibilities->isVisible());
    EXPECT_EQ(w->CellWidth, 387);
}

TEST_F(BetPossWindow, AClickAsksToStopARunElseRedraws) {
    frmBetPossibilities* w = Open();
    HyperDrive = AutoRoll = true;
    AutoBetRunning = true;
    Boxes().Expect(LanguageText(118), MsgResultCode::No);
    // The point lies left of the grid, which starts at x 160, and below the EV boxes, which end at
    // y 483. Remaining() at 0 afterwards proves the question was asked.
    QTest::mouseClick(w->client, Qt::LeftButton, {}, QPoint(5, 490));
    EXPECT_EQ(Boxes().Remaining(), 0u);
    HyperDrive = AutoRoll = AutoBetRunning = false;
    Bets[2][K(BetKind::Place8)] = Money::Units(24);
    w->lblPlayer_DblClick();
    // Changed with no refresh call, so only the click can bring the new figure in: 36 / 6 * 7 =
    // 42, where the double-click had figured 28.
    Bets[2][K(BetKind::Place8)] = Money::Units(36);
    QTest::mouseClick(w->client, Qt::LeftButton, {}, QPoint(5, 490));
    EXPECT_EQ(w->Figures().row[13].win, Money::Units(42));
}

TEST_F(BetPossWindow, TheProgramsRefreshAndStatusRedrawReachIt) {
    InstallProgramWindows();
    PlayerName[1] = "Cy";
    PlayerCount = 3;
    // Must be set before the window opens, since that is when the stored selection is read. It
    // names seat 2, so seating Cy in seat 1 doesn't shift it to another player.
    BetPossibilitiesSeats = 1 << 2;
    frmBetPossibilities* w = OpenThroughTheProgram();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblPlayer->text(), "1 player selected");
    Bets[2][K(BetKind::Place8)] = Money::Units(18);
    // The two redraw routes are tried in turn, each after a new bet, so a figure left from the
    // previous step fails: 18 wins 21, then 6 wins 7.
    DrawPlayerStatus();
    EXPECT_EQ(w->Figures().row[13].win, Money::Units(21));
    Bets[2][K(BetKind::Place8)] = Money::Units(6);
    Windows().RefreshStatisticsWindows();
    EXPECT_EQ(w->Figures().row[13].win, Money::Units(7));
    EXPECT_FALSE(platform::HelpPagePath(327).isEmpty());
    w->close();
    QApplication::processEvents();
    // The installed calls and presenter outlast the test, so both are put back for the tests that
    // follow, after the window has closed.
    InstallWindowCalls({});
    platform::SetMessagePresenter(&Boxes());
}

TEST_F(BetPossWindow, ARollOrABetChangePaintsItOnceAndHyperDriveAtMostEvery50ms) {
    // Time stands still except for Advance, so the 50 ms limit is tested without waiting.
    ScopedFakeClock time;
    InstallProgramWindows();
    BetPossibilitiesSeats = 1 << 2;
    frmBetPossibilities* w = OpenThroughTheProgram();
    ASSERT_NE(w, nullptr);
    struct Case {
        const char* what;
        std::function<void()> act;
        int paints;
    };
    // The cases depend on their order. The third turns Hyper-Drive on, paints at once and holds
    // back what comes 20 ms later; the fourth adds 30 ms, which makes the 50 that allow the next
    // paint.
    const Case cases[] = {
        {"a roll's statistics refresh", [] { RefreshStatisticsWindows(); }, 1},
        {"a bet changed (the seat boxes redraw)", [] { DrawPlayerStatus(); }, 1},
        {"two refreshes and a bet change within 50 ms of Hyper-Drive",
         [&] {
             HyperDrive = true;
             RefreshStatisticsWindows();
             time.clock.Advance(20);
             RefreshStatisticsWindows();
             DrawPlayerStatus();
         },
         1},
        {"the next refresh 50 ms on",
         [&] {
             time.clock.Advance(30);
             RefreshStatisticsWindows();
         },
         1},
    };
    for (const Case& c : cases) {
        const int before = w->Paints();
        c.act();
        EXPECT_EQ(w->Paints() - before, c.paints) << c.what;
    }
    // Hyper-Drive is global and would carry over into later tests. The flush comes while the
    // window is still open.
    HyperDrive = false;
    FlushStatisticsPaint();
    w->close();
    QApplication::processEvents();
    InstallWindowCalls({});
    platform::SetMessagePresenter(&Boxes());
}

}  // namespace
}  // namespace marlowen::testing
