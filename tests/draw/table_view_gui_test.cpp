// The table window's picture: a resize builds the table 200 ms later and the widget
// paints what was built, with eight players' bets, at the default view, turned,
// zoomed and at the smallest width. MARLOWEN_SHOTS=<folder> saves each view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <cstdlib>
#include <string>

#include "bets/state.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/qt/surface_qt.h"
#include "table/draw/draw.h"
#include "table/draw/pictures.h"
#include "table/draw/stacks.h"
#include "table/draw/state.h"
#include "table/draw/table_view_qt.h"
#include "table/draw/table_window_calls.h"
#include "table/geometry/chips.h"
#include "table/geometry/positions.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"

namespace marlowen {
namespace {

// Each seat's bets: line, odds, a place bet, the Field, a come point, a proposition.
struct SeatBets {
    int kinds[6];
    int amounts[6];
};
// clang-format off
constexpr SeatBets kBets[9] = {
    {},
    {{43, 44, 31, 49, 53, 205}, {10, 20, 25, 5, 1, 60}},
    {{46, 47, 32, 49, 59, 201}, {15, 30, 10, 10, 5, 125}},
    {{43, 44, 33, 49, 21, 202}, {25, 50, 30, 5, 10, 35}},
    {{43, 44, 34, 9, 54, 201}, {5, 10, 12, 25, 2, 500}},
    {{43, 44, 35, 49, 22, 203}, {100, 200, 10, 25, 5, 6}},
    {{46, 47, 36, 49, 62, 201}, {50, 100, 25, 10, 1, 15}},
    {{43, 44, 38, 49, 56, 202}, {20, 40, 30, 5, 5, 250}},
    {{43, 44, 33, 49, 60, 204}, {500, 1000, 60, 100, 25, 10}},
};
// clang-format on

class TableViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallTableDrawing(Windows());
        InstallTableViewCalls(Windows());
        SetDefaultGame();
        FillBetNames();
        static const char* const kNames[9] = {"",     "Ann",  "Bob",  "Carmen", "Dmitri",
                                              "Elsa", "Femi", "Gwen", "Hiroshi"};
        for (int seat = 1; seat <= 8; ++seat) {
            PlayerName[seat] = kNames[seat];
            Bankroll[seat] = Invested[seat] = Money::Units(1000);
            for (int row = 1; row <= 4; ++row) RailStackMap[seat][row] = 200 + row;
        }
        PlayerCount = 8;
        SetCornerBetPositions();
        InitBetPositions();
        BuildBetOrderTable();
        for (int seat = 1; seat <= 8; ++seat) SetCheckStackPositions(seat);
        ChipDropCount = 0;
        AutoArrangeChecks = true;
        for (int seat = 1; seat <= 8; ++seat)
            for (int i = 0; i < 6; ++i) {
                const int k = kBets[seat].kinds[i];
                Bets[seat][k] = Money::Units(kBets[seat].amounts[i]);
                if (k <= 107) TotalOnTable[seat] += Bets[seat][k];
                DrawBet(seat, k);
            }
        PointNumber = 6;
        Shooter = 3;
        CurrentPlayer = 3;
        Die1 = 2;
        Die2 = 4;
        StatusBoxAlign = 95;
    }
    void TearDown() override {
        Windows() = WindowCalls{};
        for (auto& n : PlayerName) n.clear();
        PlayerCount = 0;
    }
    static void Wait(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    static void Save(QWidget& w, const std::string& name) {
        if (const char* dir = std::getenv("MARLOWEN_SHOTS"))
            w.grab().save(QString(dir) + "/" + QString::fromStdString(name));
    }
};

TEST_F(TableViewTest, AResizeBuildsTheTableAndTheWidgetShowsIt) {
    QWidget window;
    window.resize(1200, 760);
    auto* view = new TableView(&window);
    view->resize(1200, 760);
    window.show();
    TableAutoSize = true;
    Wait(400);
    ASSERT_GT(TableWidth, 0);
    ASSERT_EQ(picTable->Width(), 1200);
    Save(window, "view_default.png");
    // What the widget paints is the visible picture: the felt, checks and all.
    const QImage shown = view->grab().toImage();
    const QImage& picture = static_cast<platform::QtSurface*>(picTable)->Image();
    int same = 0, probes = 0;
    for (int y = 10; y < 500; y += 37)
        for (int x = 10; x < 1190; x += 41) {
            ++probes;
            same += shown.pixel(x, y) == picture.pixel(x, y) ? 1 : 0;
        }
    EXPECT_GT(same, probes * 8 / 10);  // the status boxes lie over the rest
    // A seated player's status box is shown where ArrangeStatusBoxes put it.
    EXPECT_TRUE(view->picStatus(3)->isVisible());
    EXPECT_EQ(view->picStatus(3)->width(), StatusBoxWidth);

    // Turned, zoomed and the smallest width.
    TableAutoSize = false;
    RotateTable(90);
    CenterTable(0);
    DrawTable();
    Wait(50);
    Save(window, "view_turned90.png");
    RotateTable(-90);
    TableWidth = RoundEven(TableWidth * 2.5);
    SetTableScaleAndProducts();
    CenterTable(0);
    DrawTable();
    Wait(50);
    Save(window, "view_zoom25.png");
    TableWidth = kMinTableWidth;
    SetTableScaleAndProducts();
    CenterTable(0);
    DrawTable();
    Wait(50);
    Save(window, "view_smallest.png");
    EXPECT_EQ(CheckRadius, RoundEven(500 / 1248.0 * 11));
}

}  // namespace
}  // namespace marlowen
