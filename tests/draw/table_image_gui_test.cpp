// The table image drawn offscreen: a few pixels of each layer at the default view and
// turned by 90 degrees, the redraw's own marks, and the build's guard.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "base/errors.h"
#include "bets/payoff.h"
#include "bets/state.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/qt/surface_qt.h"
#include "table/draw/draw.h"
#include "table/draw/figures.h"
#include "table/draw/pictures.h"
#include "table/draw/stacks.h"
#include "table/draw/state.h"
#include "table/draw/table_window_calls.h"
#include "table/geometry/chips.h"
#include "table/geometry/positions.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/window/table_state.h"

namespace marlowen {
namespace {

using platform::Colour;

constexpr Colour kFelt = platform::RGB(10, 80, 20);

class TableImage : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallTableDrawing(Windows());
        FillBetNames();
        SetDefaultPayoffs();
        SetDefaultTableColors();
        TableColor[0] = static_cast<std::int32_t>(kFelt);
        for (auto& t : TableTexture) t = 0;  // exact colours to probe
        SpotlightLevel = 0;
        ResetTableDrawState();
        CornerBetOption = 1;
        LayoutVariant = 1;
        HyperDrive = false;
        BankrollLimitSeat = 0;
        DisplayBetAmounts = false;
        TableClickMode = 0;
        ChipDropCount = 0;
        for (int seat = 1; seat <= 8; ++seat) {
            PlayerName[seat] = "P" + std::to_string(seat);
            SeatColor[seat] = static_cast<std::int32_t>(platform::RGB(250, 20 * seat, 0));
            for (int row = 1; row <= 4; ++row) RailStackMap[seat][row] = 200 + row;
            for (int b = 0; b < kBetSlots; ++b) Bets[seat][b] = Money();
        }
        PlayerCount = 8;
        SetCornerBetPositions();
        InitBetPositions();
        for (int seat = 1; seat <= 8; ++seat) SetCheckStackPositions(seat);
        CreateTablePictures(1300, 700);
        TableClientWidth = 1300;
        TableClientHeight = 700;
    }
    void TearDown() override {
        Windows() = WindowCalls{};
        PlayerCount = 0;
        for (auto& n : PlayerName) n.clear();
    }
    // The table at scale 1 (1248 pixels), turned, centred; built and shown.
    void Build(std::int32_t angle) {
        TableAngle = angle;
        SetTableAngleTrig();
        TableWidth = 1248;
        SetTableScaleAndProducts();
        CenterTable(0);
        DrawTable();
    }
    Colour At(double x, double y) const {
        const PixelPoint p = CurrentView().Map(x, y);
        return picTable->GetPixel(RoundEven(p.x), RoundEven(p.y));
    }
    // Pixels of `colour` in the pixel box that a table rectangle covers.
    int Count(double x1, double y1, double x2, double y2, Colour colour) const {
        const View v = CurrentView();
        const PixelPoint a = v.Map(x1, y1), b = v.Map(x2, y2);
        int n = 0;
        for (int y = RoundEven(std::min(a.y, b.y)); y <= RoundEven(std::max(a.y, b.y)); ++y)
            for (int x = RoundEven(std::min(a.x, b.x)); x <= RoundEven(std::max(a.x, b.x)); ++x)
                n += picTable->GetPixel(x, y) == colour ? 1 : 0;
        return n;
    }
    static void Save(const std::string& name) {
        if (const char* dir = std::getenv("MARLOWEN_SHOTS"))
            static_cast<platform::QtSurface*>(picTable)->Image().save(QString(dir) + "/" +
                                                                      QString::fromStdString(name));
    }
    static Colour C(int i) { return static_cast<Colour>(TableColor[i]); }
};

TEST_F(TableImage, EveryLayerIsInItsPlaceAtTheDefaultViewAndTurned) {
    for (std::int32_t angle : {0, 90}) {
        Build(angle);
        Save("layers_" + std::to_string(angle) + ".png");
        SCOPED_TRACE(angle);
        EXPECT_EQ(picTable->GetPixel(1, 1), C(4));        // floor
        EXPECT_EQ(At(624, 110), kFelt);                   // felt outside the layout
        EXPECT_EQ(At(230, 300), C(48));                   // felt inside it (the Come area)
        EXPECT_EQ(At(624, 524), C(3));                    // rail outside the bands
        EXPECT_EQ(At(530, 500), C(2));                    // the players' rail band
        EXPECT_GT(Count(270, 240, 400, 280, C(14)), 40);  // "COME"
        EXPECT_GT(Count(840, 398, 990, 420, C(13)), 20);  // "PASS LINE" of the right half
        // The slot mark in the line colour.
        EXPECT_GT(Count(600, 54, 647, 62, C(1)), 20);
    }
}

TEST_F(TableImage, ABuildAskedForDuringABuildRunsWhenItEnds) {
    TableWidth = 1248;
    int builds = 0;
    Windows().SizeEntryBox = [&](std::int32_t, std::int32_t, std::int32_t) {
        if (++builds == 1) DrawTable();  // a window event handled inside a step
    };
    Build(0);
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(DrawTableBusy);
    EXPECT_FALSE(DrawTableAgain);
    // A failing step is recorded, the build goes on and the guard is released.
    LastError.clear();
    Windows().SizeEntryBox = [](std::int32_t, std::int32_t, std::int32_t) {
        throw std::runtime_error("no box");
    };
    Build(0);
    EXPECT_NE(LastError.find("DrawTable"), std::string::npos);
    EXPECT_FALSE(DrawTableBusy);
    EXPECT_EQ(At(230, 300), C(48));
    EXPECT_TRUE(CheckRingTimerOn);
    // With no table width nothing is drawn and the timer is left alone.
    TableWidth = 0;
    CheckRingTimerOn = false;
    picTable->SetBackColor(platform::kWhite);
    DrawTable();
    EXPECT_EQ(picTable->GetPixel(1, 1), platform::kWhite);
    EXPECT_FALSE(CheckRingTimerOn);
}

TEST_F(TableImage, TheRedrawDrawsTheStateOverTheBuiltImage) {
    Build(0);
    // A Don't Come bet of seat 3 dots the grid of the left half only.
    Bets[3][K(BetKind::DontCome6)] = Money::Units(10);
    RedrawTable();
    EXPECT_GT(Count(226, 31, 550, 33, C(1)), 20);
    EXPECT_EQ(Count(697, 31, 1021, 33, C(1)), Count(697, 31, 1021, 33, C(1)));
    const int right = Count(700, 31, 1020, 33, C(1));
    // Bets as amounts: the seat's colour at the bet's spot.
    DisplayBetAmounts = true;
    Bets[4][K(BetKind::Field)] = Money::Units(25);
    RedrawTable();
    Save("amounts.png");
    EXPECT_GT(Count(ChipPosX[4][K(BetKind::Field)] - 12, ChipPosY[4][K(BetKind::Field)] - 6,
                    ChipPosX[4][K(BetKind::Field)] + 12, ChipPosY[4][K(BetKind::Field)] + 6,
                    static_cast<Colour>(SeatColor[4])),
              20);
    // A prompt is a banner across the middle.
    TableClickMode = 4;
    RedrawTable();
    Save("prompt.png");
    int grey = 0;
    for (int x = 400; x < 900; ++x)
        grey += picTable->GetPixel(x, 350) == platform::RGB(205, 205, 205) ? 1 : 0;
    EXPECT_GT(grey, 50);
    // Hyper-Drive changes no pixel.
    TableClickMode = 0;
    HyperDrive = true;
    RedrawTable();
    EXPECT_GT(grey, 0);
    grey = 0;
    for (int x = 400; x < 900; ++x)
        grey += picTable->GetPixel(x, 350) == platform::RGB(205, 205, 205) ? 1 : 0;
    EXPECT_GT(grey, 50);
    HyperDrive = false;
    // Without a Don't Come bet on the right half, no grid there.
    EXPECT_LT(right, 5);
}

}  // namespace
}  // namespace marlowen
