// The hit-test map, painted offscreen: table points must read the codes of the areas
// they lie in, at the default view, turned and zoomed.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "game/state.h"
#include "platform/qt/surface_qt.h"
#include "table/draw/hotspots.h"
#include "table/draw/paths.h"
#include "table/draw/pictures.h"
#include "table/geometry/chips.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"

namespace marlowen {
namespace {

struct ViewCase {
    const char* name;
    std::int32_t width, angle, client_w, client_h;
};

class HitMap : public ::testing::Test {
  protected:
    void SetUp() override {
        CornerBetOption = 1;
        LayoutVariant = 1;
        for (int seat = 1; seat <= 8; ++seat) {
            PlayerName[seat] = seat == 3 ? "" : "P" + std::to_string(seat);
            for (int row = 1; row <= 4; ++row) RailStackMap[seat][row] = 200 + row;
        }
        SetCornerBetPositions();
        InitBetPositions();
        for (int seat = 1; seat <= 8; ++seat) SetCheckStackPositions(seat);
    }
    void TearDown() override {
        picTableHotspots = nullptr;
        for (auto& name : PlayerName) name.clear();
    }

    // Sizes the window, fits and centres the table at the case's width and angle, paints.
    void Paint(const ViewCase& c) {
        TableClientWidth = c.client_w;
        TableClientHeight = c.client_h;
        StatusBoxAlign = 98;
        TableAngle = c.angle;
        SetTableAngleTrig();
        TableWidth = c.width;
        SetTableScaleAndProducts();
        CenterTable(0);
        SetTableScaleAndProducts();
        SetTableRadii();
        map_ = std::make_unique<platform::QtSurface>(c.client_w, c.client_h);
        picTableHotspots = map_.get();
        DrawTableHotspots();
    }
    // The code under a table point.
    std::int32_t CodeAt(double x, double y) const {
        const PixelPoint p = CurrentView().Map(x, y);
        return HotspotAt(*map_, RoundEven(p.x), RoundEven(p.y));
    }
    std::set<std::int32_t> CodesPainted() const {
        std::set<std::int32_t> codes;
        for (int y = 0; y < map_->Height(); ++y)
            for (int x = 0; x < map_->Width(); ++x) codes.insert(HotspotAt(*map_, x, y));
        return codes;
    }
    void SaveFalseColour(const std::string& file) const {
        QImage out(map_->Width(), map_->Height(), QImage::Format_RGB32);
        for (int y = 0; y < map_->Height(); ++y)
            for (int x = 0; x < map_->Width(); ++x) {
                const std::uint32_t c = map_->GetPixel(x, y);
                if (c == 0)
                    out.setPixel(x, y, qRgb(0, 0, 0));
                else if (c == 0xFFFFFF)
                    out.setPixel(x, y, qRgb(255, 255, 255));
                else
                    out.setPixel(x, y,
                                 QColor::fromHsv(static_cast<int>((c * 137) % 360),
                                                 160 + (c * 7) % 96, 150 + (c * 13) % 106)
                                     .rgb());
            }
        out.save(QString::fromStdString(file));
    }

    std::unique_ptr<platform::QtSurface> map_;
};

// Table points well inside their areas and the code each must read. Seat 3 is empty.
struct Probe {
    double x, y;
    std::int32_t code;
};
// clang-format off
constexpr Probe kProbes[] = {
    {267, 50, 13},   {995, 50, 18},              // Don't Come odds
    {267, 100, 1},   {995, 100, 6},              // Lay
    {267, 139, 31},  {253, 221, 31}, {995, 139, 36},  // Place, both bands
    {267, 156, 19},  {253, 203, 19}, {995, 155, 24},  // Come point, both bands
    {253, 180, 25},  {995, 180, 30},             // Come odds
    {127, 200, 43},  {300, 410, 43}, {1121, 250, 43},  // Pass Line
    {90, 250, 44},   {300, 455, 44},             // Pass Line Odds
    {158, 200, 46},  {300, 380, 46}, {1090, 250, 46},  // Don't Pass
    {198, 160, 48},  {1049, 160, 48},            // Don't Come
    {300, 260, 45},  {900, 260, 45},             // Come
    {300, 330, 49},  {900, 330, 49},             // Field
    {166, 323, 50},  {199, 356, 51},  {1081, 323, 51},  // Big 6, Big 8 in the corners
    {515, 251, 52},  {732, 414, 52},             // C and E
    {623, 153, 59},  {623, 203, 62}, {590, 250, 53}, {655, 250, 54}, {590, 296, 56},
    {655, 296, 55},  {590, 342, 58}, {655, 342, 57}, {590, 388, 60}, {655, 388, 61},
    {623, 433, 63},                              // the centre block, group 1
    {623, 464, 999},                             // its tab
    {300, 15, 996},  {1000, 15, 996},            // the rim on the dealer side
    {528, -3, 998},  {620, 58, 998},             // the rack and the drop box
    {368, 16, 992},  {388, 16, 991}, {408, 16, 990}, {839, 16, 992}, {879, 16, 990},
    {160, 44, 1000}, {98, 66, 1001}, {45, 151, 1005}, {157, 17, 1007}, {120, 22, 1011},
    {16, 204, 1014},                             // seat 1's rail, occupied
    {194, 493, 3000}, {195, 521, 3000},          // seat 3's rail, empty
    {1106, 512, 6013}, {1163, 483, 6014}, {1045, 520, 6012},
    {1103, 16, 8014},
    {190, 70, 0},                                // the felt above the Don't Come box
    {550, 160, 0},   {697, 300, 0},              // on a layout line
    {624, 600, 0},                               // off the table
};
// clang-format on

// clang-format off
constexpr ViewCase kViews[] = {
    {"default",     1248, 0,  1300, 640},
    {"turned 90",   1248, 90, 700,  1300},
    {"zoomed 2.5x", 3120, 0,  2400, 1200},
};
// clang-format on

TEST_F(HitMap, PointsReadTheirCodesAtThreeViews) {
    for (const ViewCase& view : kViews) {
        Paint(view);
        int checked = 0;
        for (const Probe& probe : kProbes) {
            const PixelPoint p = CurrentView().Map(probe.x, probe.y);
            const int px = RoundEven(p.x), py = RoundEven(p.y);
            if (px < 0 || py < 0 || px >= map_->Width() || py >= map_->Height()) continue;
            ++checked;
            EXPECT_EQ(CodeAt(probe.x, probe.y), probe.code)
                << view.name << " at (" << probe.x << ", " << probe.y << ")";
        }
        EXPECT_GE(checked, 40) << view.name;
    }
    SaveFalseColour("hitmap_false_colour.png");
}

TEST_F(HitMap, PaintsNoCodeThatIsNeverPainted) {
    for (const ViewCase& view : kViews) {
        Paint(view);
        for (std::int32_t code : CodesPainted()) {
            const bool rail = code >= 1000 && code <= 8999;
            const int seat = code / 1000, item = code % 1000;
            const bool ok = code == 0 || (code >= 1 && code <= 6) || (code >= 13 && code <= 36) ||
                            (code >= 43 && code <= 46) || (code >= 48 && code <= 63) ||
                            (code >= 990 && code <= 992) || code == 996 || code == 998 ||
                            code == 999 || (rail && seat != 3 && item <= 14 && item != 6) ||
                            code == 3000;
            EXPECT_TRUE(ok) << view.name << ": code " << code;
        }
    }
}

TEST_F(HitMap, CornerOptionsAndCentreGroups) {
    // clang-format off
    struct { std::int32_t option, variant; Probe probe; } cases[] = {
        {0, 1, {166, 330, 46}},  // no corner bets: the corner reads Don't Pass
        {2, 1, {166, 330, 81}},  {2, 1, {199, 356, 81}},  // Midway takes the whole corner
        {3, 1, {166, 323, 82}},  {3, 1, {199, 356, 83}},
        {1, 2, {586, 156, 64}},  {1, 2, {649, 445, 75}},  {1, 2, {571, 425, 995}},
        {1, 3, {623, 156, 81}},  {1, 3, {590, 200, 82}},  {1, 3, {655, 200, 83}},
        {2, 3, {590, 156, 50}},  {2, 3, {655, 156, 51}},  {3, 3, {590, 200, 50}},
        {1, 3, {623, 250, 84}},  {1, 3, {590, 314, 85}},  {1, 3, {590, 377, 86}}, {1, 3, {623, 435, 87}},
        {1, 4, {623, 166, 88}},  {1, 4, {623, 431, 93}},  {1, 5, {623, 247, 95}}, {1, 5, {623, 414, 97}},
        {1, 6, {590, 160, 98}},  {1, 6, {655, 160, 107}}, {1, 6, {655, 383, 103}},
    };
    // clang-format on
    for (const auto& c : cases) {
        CornerBetOption = c.option;
        LayoutVariant = c.variant;
        SetCornerBetPositions();
        Paint(kViews[0]);
        EXPECT_EQ(CodeAt(c.probe.x, c.probe.y), c.probe.code)
            << "option " << c.option << " group " << c.variant << " at (" << c.probe.x << ", "
            << c.probe.y << ")";
    }
}

TEST_F(HitMap, AreaWhoseSeedsAreOffThePictureIsStillClickable) {
    // A small window over the middle of the left Come area: every seat's Come seed lies
    // off the picture, yet the area under the pointer must read Come.
    TableClientWidth = 200;
    TableClientHeight = 200;
    TableAngle = 0;
    SetTableAngleTrig();
    TableWidth = 3120;
    SetTableScaleAndProducts();
    TableOriginX = RoundEven(100 - 360 * TableScaleX);
    TableOriginY = RoundEven(100 - 255 * TableScaleY);
    SetTableScaleAndProducts();
    SetTableRadii();
    map_ = std::make_unique<platform::QtSurface>(200, 200);
    picTableHotspots = map_.get();
    DrawTableHotspots();
    EXPECT_EQ(HotspotAt(*map_, 100, 100), 45);
    EXPECT_EQ(CodeAt(360, 240), 45);
}

TEST_F(HitMap, GapsInDividingLinesHoldAtTheLargestZoom) {
    // At 5000 pixels the stack-spot lines that stop short of the band's outline, the
    // separators that stop short of the felt edge and the map lines that stop a unit short
    // of a column divider leave gaps of several pixels; no fill may run through them.
    struct GapCase {
        std::int32_t angle;
        Probe probe;
    };
    // clang-format off
    constexpr GapCase cases[] = {
        {0,   {1106, 512, 6013}}, {0, {1163, 483, 6014}}, {0, {1045, 520, 6012}}, {0, {984, 520, 6011}},
        {0,   {161, 517, 3012}},  {0, {102, 494, 3011}},
        {0,   {190, 70, 0}},      {0, {1057, 70, 0}},  // the felt above the Don't Come boxes
        {0,   {198, 160, 48}},    {0, {1049, 160, 48}},
        {180, {190, 70, 0}},      {180, {1057, 70, 0}},
        {180, {253, 155, 19}},    {180, {253, 180, 25}}, {180, {253, 139, 31}}, {180, {253, 221, 31}},
        {180, {253, 203, 19}},    {180, {1009, 155, 24}},
    };
    // clang-format on
    PlayerName[3] = "P3";
    for (const GapCase& c : cases) {
        TableClientWidth = 600;
        TableClientHeight = 600;
        TableAngle = c.angle;
        SetTableAngleTrig();
        TableWidth = 5000;
        SetTableScaleAndProducts();
        TableOriginX = 0;
        TableOriginY = 0;
        const PixelPoint at = CurrentView().Map(c.probe.x, c.probe.y);
        TableOriginX = RoundEven(300 - at.x);
        TableOriginY = RoundEven(300 - at.y);
        SetTableScaleAndProducts();
        SetTableRadii();
        map_ = std::make_unique<platform::QtSurface>(600, 600);
        picTableHotspots = map_.get();
        DrawTableHotspots();
        EXPECT_EQ(CodeAt(c.probe.x, c.probe.y), c.probe.code)
            << "angle " << c.angle << " (" << c.probe.x << ", " << c.probe.y << ")";
    }
}

TEST_F(HitMap, EveryViewAgreesWithTheDesignAtOneUnitAPixel) {
    // The map at the design's own scale is the reference: at any view, a table point well
    // inside an area of the reference reads that area's code.
    auto reference = std::make_unique<platform::QtSurface>(1252, 566);
    const View rv = MakeView(1248, 0, 2, 26);
    SetTableRadii();
    hotspots::PaintMap(*reference, rv, 0, 9, true);
    auto ref_code = [&](int x, int y) { return HotspotAt(*reference, x + 2, y + 26); };
    for (const ViewCase& view : kViews) {
        Paint(view);
        int mismatches = 0, compared = 0;
        for (int y = -20; y < 540; y += 3) {
            for (int x = 0; x < 1248; x += 3) {
                const std::int32_t code = ref_code(x, y);
                if (code == 0 || (code >= 990 && code <= 992)) continue;
                bool interior = true;
                for (int dy = -3; dy <= 3 && interior; ++dy)
                    for (int dx = -3; dx <= 3 && interior; ++dx)
                        interior = ref_code(x + dx, y + dy) == code;
                if (!interior) continue;
                const PixelPoint p = CurrentView().Map(x, y);
                const int px = RoundEven(p.x), py = RoundEven(p.y);
                if (px < 0 || py < 0 || px >= map_->Width() || py >= map_->Height()) continue;
                ++compared;
                if (HotspotAt(*map_, px, py) != code && ++mismatches <= 5)
                    ADD_FAILURE() << view.name << ": (" << x << ", " << y << ") reads "
                                  << HotspotAt(*map_, px, py) << ", the design " << code;
            }
        }
        EXPECT_EQ(mismatches, 0) << view.name << " of " << compared;
        EXPECT_GT(compared, 5000) << view.name;
    }
}

TEST_F(HitMap, CentreBetsWindowColumnsStandUnturned) {
    TableWidth = 1248;
    TableAngle = 30;  // the window ignores the table's angle and place
    TableOriginX = 400;
    SetTableAngleTrig();
    SetTableScaleAndProducts();
    platform::QtSurface window(842, 360);
    for (std::int32_t slot = 1; slot <= 6; ++slot) FillTableAreas(&window, slot, slot);
    // clang-format off
    struct { std::int32_t slot; Probe probe; } cases[] = {
        {1, {623, 153, 59}}, {2, {586, 156, 64}}, {3, {623, 435, 87}}, {4, {623, 166, 88}},
        {5, {623, 247, 95}}, {6, {655, 160, 107}}, {6, {623, 464, 999}},
    };
    // clang-format on
    for (const auto& c : cases) {
        const View v = SlotView(c.slot);
        const PixelPoint p = v.Map(c.probe.x, c.probe.y);
        EXPECT_EQ(HotspotAt(window, RoundEven(p.x), RoundEven(p.y)), c.probe.code)
            << "slot " << c.slot;
    }
    // Column 1's box begins 15 units from the window's left edge and 11 from its top.
    EXPECT_EQ(platform::kWhite, window.GetPixel(RoundEven(SlotView(1).Map(560, 300).x), 300 - 120));
    EXPECT_EQ(RoundEven(SlotView(1).Map(560, 131).x), 15);
    EXPECT_EQ(RoundEven(SlotView(1).Map(560, 131).y), 11);
}

TEST_F(HitMap, CentreBoxFillAndStrokePasses) {
    Paint(kViews[0]);
    platform::QtSurface build(1300, 640);
    RegisterBuildPicture(&build);
    const platform::Colour pen = platform::RGB(200, 200, 0), brush = platform::RGB(0, 90, 0);
    auto at = [&](double x, double y) {
        const PixelPoint p = CurrentView().Map(x, y);
        return build.GetPixel(RoundEven(p.x), RoundEven(p.y));
    };
    DrawTableOutline(&build, 1, pen, brush, 0, 1);
    EXPECT_EQ(at(600, 150), brush);  // the box filled
    EXPECT_EQ(at(623, 462), brush);  // and the tab
    EXPECT_EQ(at(600, 181), pen);    // row lines in both passes
    EXPECT_EQ(at(561, 300), brush);  // no frame in the fill pass
    EXPECT_EQ(at(620, 464), brush);  // no arrow in the fill pass
    DrawTableOutline(&build, 1, pen, brush, 0, 0);
    EXPECT_EQ(at(561, 300), pen);  // the frame
    EXPECT_EQ(at(620, 464), pen);  // the arrow's shaft, on a build picture only
    EXPECT_EQ(at(601, 464), pen);  // its filled arrowhead
}

TEST_F(HitMap, EdgePathModes) {
    Paint(kViews[0]);
    platform::QtSurface build(1300, 640);
    build.SetBackColor(platform::RGB(9, 9, 9));
    picTableBuild = &build;
    DrawTableEdgePath(1, 0);  // the table's shape in black over the floor
    auto at = [&](platform::Surface& s, double x, double y) {
        const PixelPoint p = CurrentView().Map(x, y);
        return s.GetPixel(RoundEven(p.x), RoundEven(p.y));
    };
    EXPECT_EQ(at(build, 624, 280), platform::kBlack);
    EXPECT_EQ(at(build, 624, 550), platform::RGB(9, 9, 9));
    EXPECT_EQ(at(build, 624, -22), platform::kBlack);  // the dealer-side bulge
    DrawTableEdgePath(3, platform::kWhite);            // not a mode: nothing drawn
    EXPECT_EQ(at(build, 624, 280), platform::kBlack);
    DrawTableEdgePath(2, 996);  // the map erased, the shape in 996
    EXPECT_EQ(at(*map_, 624, 280), 996u);
    EXPECT_EQ(at(*map_, 624, 550), platform::kBlack);
    picTableBuild = nullptr;
}

TEST_F(HitMap, PathsFreeTheirObjectsAndLeaveTheArcDirectionClockwise) {
    Paint(kViews[0]);
    const std::size_t live = platform::LiveObjectCount();
    DrawTableHotspots();
    DrawLayoutLines(2, platform::kWhite);
    EXPECT_EQ(platform::LiveObjectCount(), live);
    EXPECT_EQ(map_->GetArcDirection(), platform::ArcDirection::kClockwise);
}

}  // namespace
}  // namespace marlowen
