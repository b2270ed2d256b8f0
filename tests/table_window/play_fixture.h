#pragma once
// A painted table for the play tests: the bets fixture's table (checks 1, 5, 25, 100,
// 500, Joe at seat 1 and Ann at seat 2 with 1,000 each), the chip spots and the
// hit-test map of a 1000 x 600 window, and a window of the test's own that records what
// the click and key routines ask of it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bets/bets_fixture.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/qt/surface_qt.h"
#include "table/draw/hotspots.h"
#include "table/draw/pictures.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/chips.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/window/bet_window.h"
#include "table/window/key_nav.h"
#include "table/window/play_state.h"
#include "table/window/table_play.h"

namespace marlowen::testing {

class RecordingWindow final : public BetWindow {
  public:
    const char* Name() const override { return "frmCrapTable"; }
    BetEntryBox& EntryBox() override { return TableEntryBox; }
    void FocusEntryBox() override { ++focused; }
    void PositionEntryBox() override { ++positioned; }
    void BeginPan() override { ++pans; }
    void BeginBetDrag() override { ++bet_drags; }
    const platform::Surface* HitMap() const override { return map.get(); }
    void SetHelpContext(std::int32_t topic) override { help = topic; }
    std::int32_t HelpContext() const override { return help; }

    std::unique_ptr<platform::QtSurface> map;
    int focused = 0, positioned = 0, pans = 0, bet_drags = 0;
    std::int32_t help = 0;
};

class PlayTest : public BetsTest {
  protected:
    void SetUp() override {
        BetsTest::SetUp();
        AutoArrangeChecks = false;
        ResetTablePlayState();
        KeyNavBuyBet = 1;
        KeyNavPointBet = 31;
        KeyNavStackSlot = 0;
        LayoutVariant = 1;
        CornerBetOption = 1;
        StatusBoxAlign = 98;
        TableAutoSize = true;
        PlayerCount = 2;
        for (int seat = 1; seat <= 8; ++seat)
            for (int row = 1; row <= 4; ++row) RailStackMap[seat][row] = 200 + row;
        SetCornerBetPositions();
        InitBetPositions();
        for (int seat = 1; seat <= 8; ++seat) SetCheckStackPositions(seat);
        TableClientWidth = 1000;
        TableClientHeight = 600;
        TableAngle = 0;
        SetTableAngleTrig();
        TableWidth = 950;
        SetTableScaleAndProducts();
        CenterTable(0);
        SetTableScaleAndProducts();
        SetTableRadii();
        window.map = std::make_unique<platform::QtSurface>(1000, 600);
        window.map->SetSmoothing(false);
        picTableHotspots = window.map.get();
        DrawTableHotspots();
        Windows().TableBetWindow = [w = &window]() -> BetWindow* { return w; };
    }
    void TearDown() override {
        InstallWindowCalls({});
        picTableHotspots = nullptr;
        BetsTest::TearDown();
    }

    // The pixel of a seat's chip spot for a code.
    static PixelPoint Spot(int seat, int code) {
        return CurrentView().Map(ChipPosX[seat][code], ChipPosY[seat][code]);
    }
    // The middle pixel (in reading order) of the area painted with a code.
    PixelPoint Find(std::int32_t code) const {
        std::vector<PixelPoint> hits;
        for (int y = 0; y < window.map->Height(); ++y)
            for (int x = 0; x < window.map->Width(); ++x)
                if (HotspotAt(*window.map, x, y) == code) hits.push_back({double(x), double(y)});
        EXPECT_FALSE(hits.empty()) << "no area of code " << code;
        return hits.empty() ? PixelPoint{} : hits[hits.size() / 2];
    }
    void ClickAt(PixelPoint p, int shift = 0, int button = 1) {
        TableMouseMove(window, 0, shift, p.x, p.y);
        LayoutMouseDown(window, button, shift, p.x, p.y);
    }
    // Moves the pointer there and presses.
    void Click(int seat_spot, int code, int shift = 0, int button = 1) {
        const PixelPoint p = Spot(seat_spot, code);
        TableMouseMove(window, 0, shift, p.x, p.y);
        LayoutMouseDown(window, button, shift, p.x, p.y);
    }
    void MoveTo(int seat_spot, int code) {
        const PixelPoint p = Spot(seat_spot, code);
        TableMouseMove(window, 0, 0, p.x, p.y);
    }

    RecordingWindow window;
};

}  // namespace marlowen::testing
