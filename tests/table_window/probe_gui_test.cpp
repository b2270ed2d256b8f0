// Where the table shows a seat's check for a bet, the hit-test map names that bet: a
// click on a check changes the bet it belongs to.
#include <string>

#include "table_window/play_fixture.h"

namespace marlowen::testing {
namespace {

class SpotProbe : public PlayTest {
  protected:
    // The table fitted to a window of this client size, as the table window fits it, and
    // its scale's products derived as a table build derives them before its map.
    void Fit(int width, int height) {
        TableClientWidth = width;
        TableClientHeight = height;
        TableAutoSize = true;
        AutoSizeTable();
        SetTableScaleAndProducts();
        window.map = std::make_unique<platform::QtSurface>(width, height);
        window.map->SetSmoothing(false);
        picTableHotspots = window.map.get();
        DrawTableHotspots();
    }
    // Every chip spot of the line, number, Field and corner bets whose map code is not
    // the bet's own, as "seat:code=read".
    std::string Misplaced() const {
        std::string out;
        for (int seat = 1; seat <= 8; ++seat)
            for (int code = 1; code <= 51; ++code) {
                const PixelPoint p = Spot(seat, code);
                const int at = HotspotAt(*window.map, RoundEven(p.x), RoundEven(p.y));
                if (at != Painted(code))
                    out += " " + std::to_string(seat) + ":" + std::to_string(code) + "=" +
                           std::to_string(at);
            }
        return out;
    }
    // The code the map paints where a bet's checks lie: a Don't Come point shares its
    // area with its odds, a Buy bet with the Place bet, the Don't Pass Odds with the Don't
    // Pass; the hit test tells them apart by the bettor's bets.
    static int Painted(int code) {
        if (code >= 7 && code <= 12) return code + 6;
        if (code >= 37 && code <= 42) return code - 6;
        if (code == 47) return 46;
        return code;
    }
};

TEST_F(SpotProbe, EveryChipSpotLiesInItsBetsArea) {
    // The table window's first size and its neighbours.
    for (auto [w, h] :
         {std::pair{1000, 600}, std::pair{1000, 680}, std::pair{990, 676}, std::pair{1050, 720}}) {
        Fit(w, h);
        EXPECT_EQ(Misplaced(), "") << w << " x " << h;
    }
}

// At a large zoom the layout's 3-pixel lines are thin against its areas: the Big 6 and
// Big 8 halves of a corner and the Come and the Field stay apart only if every arc is
// drawn at the zoom of its end points.
TEST_F(SpotProbe, EveryChipSpotLiesInItsBetsAreaWhenLarge) {
    for (auto [w, h] : {std::pair{1192, 665}, std::pair{1270, 760}, std::pair{1900, 1000},
                        std::pair{3000, 1500}}) {
        Fit(w, h);
        EXPECT_EQ(Misplaced(), "") << w << " x " << h;
    }
}

}  // namespace
}  // namespace marlowen::testing
