// The hit-test map. Every clickable area is a region bounded by the lines drawn first,
// flood-filled from seed points with its code as the colour; the first seed that
// reaches a region wins it, so the order of the steps below is part of the design.
#include <cmath>
#include <exception>
#include <memory>

#include "base/errors.h"
#include "game/state.h"
#include "table/draw/hotspots.h"
#include "table/draw/paths.h"
#include "table/draw/pictures.h"
#include "table/geometry/state.h"

namespace marlowen {

using platform::Colour;
using platform::Surface;

namespace {

struct Pt {
    double x, y;
};

// clang-format off
// Seat area seeds, inner band first; seat 8 has a seventh.
constexpr Pt kSeatAreaSeeds[9][7] = {
    {},
    {{160, 44}, {63, 103}, {52, 222}, {165, 24}, {37, 93}, {24, 223}},
    {{52, 232}, {44, 340}, {89, 439}, {24, 232}, {17, 366}, {69, 459}},
    {{97, 448}, {194, 493}, {304, 484}, {78, 467}, {195, 521}, {304, 511}},
    {{315, 484}, {424, 493}, {528, 491}, {315, 511}, {436, 521}, {534, 511}},
    {{719, 490}, {823, 493}, {932, 484}, {713, 511}, {834, 521}, {932, 511}},
    {{943, 484}, {1051, 493}, {1150, 446}, {943, 511}, {1076, 520}, {1169, 466}},
    {{1157, 439}, {1204, 340}, {1193, 232}, {1177, 459}, {1232, 345}, {1222, 232}},
    {{1193, 223}, {1185, 103}, {1149, 66}, {1222, 223}, {1229, 141}, {1200, 75}, {1082, 13}},
};
constexpr int kSeatAreaSeedCount[9] = {0, 6, 6, 6, 6, 6, 6, 6, 7};

// Disc centres: Check1..Check5 (items 1..5), then Stack1..Stack4 (items 7..10).
constexpr Pt kRailDiscs[9][9] = {
    {},
    {{98, 66}, {79, 83}, {63, 103}, {52, 126}, {45, 151}, {157, 17}, {88, 40}, {37, 93}, {16, 164}},
    {{44, 290}, {44, 315}, {44, 340}, {45, 365}, {51, 390}, {16, 242}, {16, 303}, {17, 366}, {36, 426}},
    {{144, 485}, {169, 491}, {194, 493}, {219, 493}, {243, 493}, {78, 479}, {128, 509}, {195, 521}, {256, 521}},
    {{374, 493}, {399, 493}, {424, 493}, {449, 493}, {474, 493}, {324, 521}, {380, 521}, {436, 521}, {492, 521}},
    {{773, 493}, {798, 493}, {823, 493}, {848, 493}, {873, 493}, {722, 521}, {778, 521}, {834, 521}, {890, 521}},
    {{1003, 493}, {1028, 493}, {1051, 493}, {1078, 491}, {1103, 485}, {952, 521}, {1014, 521}, {1076, 520}, {1135, 502}},
    {{1197, 390}, {1202, 365}, {1204, 340}, {1204, 315}, {1204, 290}, {1189, 459}, {1221, 407}, {1232, 345}, {1232, 282}},
    {{1203, 151}, {1196, 126}, {1185, 103}, {1169, 83}, {1149, 66}, {1232, 213}, {1229, 141}, {1200, 75}, {1141, 29}},
};
constexpr int kRailDiscItem[9] = {1, 2, 3, 4, 5, 7, 8, 9, 10};

struct StackSpot {
    Pt a1, a2;        // first dividing line
    bool has_second;
    Pt b1, b2;        // second dividing line
    Pt seed;
};
constexpr StackSpot kStackSpots[9][4] = {
    {},
    {{{142, 4}, {145, 31}, true, {94, 20}, {107, 44}, {120, 22}},
     {{68, 35}, {85, 59}, true, {32, 72}, {56, 88}, {58, 62}},
     {{17, 98}, {42, 111}, true, {3, 148}, {31, 149}, {22, 124}},
     {{3, 177}, {29, 177}, false, {}, {}, {16, 204}}},
    {{{3, 255}, {29, 255}, true, {3, 287}, {29, 287}, {17, 270}},
     {{3, 316}, {29, 316}, true, {3, 352}, {29, 350}, {18, 333}},
     {{7, 383}, {33, 375}, true, {17, 419}, {42, 407}, {25, 395}},
     {{31, 445}, {55, 429}, false, {}, {}, {54, 452}}},
    {{{79, 499}, {97, 475}, true, {109, 516}, {122, 490}, {102, 494}},
     {{136, 527}, {145, 499}, true, {181, 533}, {182, 506}, {161, 517}},
     {{208, 533}, {208, 507}, true, {242, 533}, {242, 507}, {227, 520}},
     {{269, 533}, {269, 507}, false, {}, {}, {291, 520}}},
    {{{337, 533}, {337, 507}, true, {365, 533}, {365, 507}, {354, 520}},
     {{393, 533}, {393, 507}, true, {423, 533}, {423, 507}, {409, 520}},
     {{449, 533}, {449, 507}, true, {478, 533}, {478, 507}, {464, 520}},
     {{505, 533}, {505, 507}, false, {}, {}, {522, 520}}},
    {{{735, 533}, {735, 507}, true, {764, 533}, {764, 507}, {750, 520}},
     {{791, 533}, {791, 507}, true, {820, 533}, {820, 507}, {806, 520}},
     {{847, 533}, {847, 507}, true, {876, 533}, {876, 507}, {861, 520}},
     {{903, 533}, {903, 507}, false, {}, {}, {926, 520}}},
    {{{965, 533}, {965, 507}, true, {1000, 533}, {1000, 507}, {984, 520}},
     {{1027, 533}, {1027, 507}, true, {1062, 533}, {1062, 506}, {1045, 520}},
     {{1092, 530}, {1085, 502}, true, {1127, 518}, {1116, 493}, {1106, 512}},
     {{1154, 505}, {1139, 481}, false, {}, {}, {1163, 483}}},
    {{{1208, 456}, {1186, 439}, true, {1227, 425}, {1202, 412}, {1206, 434}},
     {{1237, 397}, {1211, 388}, true, {1244, 359}, {1217, 358}, {1228, 375}},
     {{1219, 331}, {1245, 331}, true, {1219, 296}, {1245, 296}, {1232, 312}},
     {{1219, 269}, {1245, 269}, false, {}, {}, {1232, 248}}},
    {{{1219, 200}, {1245, 200}, true, {1218, 156}, {1244, 152}, {1232, 175}},
     {{1213, 130}, {1239, 124}, true, {1196, 94}, {1219, 78}, {1218, 106}},
     {{1180, 74}, {1201, 55}, true, {1146, 47}, {1161, 22}, {1172, 47}},
     {{1124, 36}, {1134, 10}, false, {}, {}, {1103, 16}}},
};

constexpr Pt kCeSeeds[16] = {
    {515, 251}, {513, 304}, {513, 359}, {515, 414}, {538, 265}, {539, 311}, {539, 354}, {538, 400},
    {731, 251}, {733, 304}, {733, 359}, {731, 414}, {708, 265}, {707, 311}, {707, 354}, {708, 400},
};
// clang-format on

// How far (table units) a mended dividing line is carried past its ends.
constexpr double kLineCarry = 3.0;

// Draws the 8-connected pixels of the line from table point a to b, but only over pixels
// of colour `over`, leaving every other pixel alone. It closes a gap in a boundary
// without painting on anything the boundary does not enclose.
void LineOver(Surface& s, const View& v, Pt a, Pt b, Colour colour, Colour over) {
    const PixelPoint pa = v.Map(a.x, a.y), pb = v.Map(b.x, b.y);
    int x0 = RoundEven(pa.x), y0 = RoundEven(pa.y);
    const int x1 = RoundEven(pb.x), y1 = RoundEven(pb.y);
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (int guard = 0; guard < 100000; ++guard) {
        if (s.GetPixel(x0, y0) == over) s.SetPixelV(x0, y0, colour);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// The line a-b carried kLineCarry units further at both ends.
void CarriedLineOver(Surface& s, const View& v, Pt a, Pt b, Colour colour, Colour over) {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    if (len == 0) return;
    const double ux = (b.x - a.x) / len * kLineCarry, uy = (b.y - a.y) / len * kLineCarry;
    LineOver(s, v, {a.x - ux, a.y - uy}, {b.x + ux, b.y + uy}, colour, over);
}

void PictureLine(Surface& s, const View& v, Pt a, Pt b, Colour colour) {
    const PixelPoint pa = v.Map(a.x, a.y), pb = v.Map(b.x, b.y);
    s.Line(static_cast<float>(pa.x), static_cast<float>(pa.y), static_cast<float>(pb.x),
           static_cast<float>(pb.y), colour);
}

void PictureCircle(Surface& s, const View& v, Pt c, double radius, Colour code) {
    const PixelPoint p = v.Map(c.x, c.y);
    s.SetFillColor(code);
    s.Circle(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(radius), code);
}

// The codes the bet-area, centre and rail steps paint: a black region of the picture
// whose point reads one of these on the full reference map belongs to that area.
bool SeededCode(std::int32_t code) {
    return (code >= 1 && code <= 107) || code == kHopDisplayToggle || code == kCenterBetsArrange ||
           (code >= 1000 && code <= 8999);
}

// The reference map: the whole table at one unit a pixel, unturned, so that every seed
// lies inside it.
constexpr double kRefOriginX = 2, kRefOriginY = 26;
constexpr int kRefWidth = 1252, kRefHeight = 566;

// Seeds, from inside the visible picture, the areas that the painting steps left black
// because their own seeds fell off the picture or on a line.
// The reference depends on the layout, the seating and the chip spots, never on the
// view, so it is painted again only when one of those has changed.
std::uint64_t ReferenceKey(std::int32_t angle) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    mix(static_cast<std::uint64_t>(CornerBetOption));
    mix(static_cast<std::uint64_t>(LayoutVariant));
    mix(angle == 180);
    for (int seat = 1; seat <= 8; ++seat) mix(PlayerName[seat].empty());
    for (int seat = 0; seat < kSeats; ++seat)
        for (int code = 0; code < kBetSlots; ++code)
            mix((static_cast<std::uint64_t>(static_cast<std::uint32_t>(ChipPosX[seat][code]))
                 << 32) |
                static_cast<std::uint32_t>(ChipPosY[seat][code]));
    return h;
}

const Surface& ReferenceMap(std::int32_t angle) {
    static std::unique_ptr<Surface> reference;
    static std::uint64_t key = 0;
    const std::uint64_t now = ReferenceKey(angle);
    if (!reference || key != now) {
        reference = platform::MakeSurface(kRefWidth, kRefHeight);
        const View rv = MakeView(kTableUnits, 0, kRefOriginX, kRefOriginY);
        hotspots::PaintMap(*reference, rv, angle, 0, false);
        key = now;
    }
    return *reference;
}

void SeedFromInside(Surface& s, const View& v, std::int32_t angle) {
    const Surface& reference = ReferenceMap(angle);
    auto ref_code = [&](int x, int y) {
        return static_cast<std::int32_t>(reference.GetPixel(x, y));
    };
    const int w = s.Width(), h = s.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (s.GetPixel(x, y) != platform::kBlack) continue;
            const PixelPoint t = v.Unmap(x, y);
            if (t.x < -30 || t.x > 1280 || t.y < -30 || t.y > 570) continue;
            const int rx = RoundEven(t.x + kRefOriginX), ry = RoundEven(t.y + kRefOriginY);
            const std::int32_t code = ref_code(rx, ry);
            if (!SeededCode(code)) continue;
            // Only from well inside the area, never from next to one of its lines.
            bool inside = true;
            for (int dy = -1; dy <= 1 && inside; ++dy)
                for (int dx = -1; dx <= 1 && inside; ++dx)
                    inside = ref_code(rx + dx, ry + dy) == code;
            if (!inside) continue;
            s.SetFillColor(static_cast<Colour>(code));
            s.ExtFloodFill(x, y, platform::kBlack, platform::FloodType::kSurface);
        }
    }
}

// Runs one step of the map; a failure is recorded and the map goes on with the next.
template <typename Step>
void RunStep(Step&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        RecordError(e.what(), kErrInvalidCall, "DrawTableHotspots");
    } catch (...) {
        RecordError("Unknown error", kErrInvalidCall, "DrawTableHotspots");
    }
}

}  // namespace

namespace hotspots {

void PaintSeatRail(Surface& s, const View& v, std::int32_t seat) {
    if (seat < 1 || seat > 8) return;
    const Colour area = static_cast<Colour>(1000 * seat);
    // Step 1: the seat's stretch of both bands.
    for (int i = 0; i < kSeatAreaSeedCount[seat]; ++i)
        paths::FloodFrom(s, v, kSeatAreaSeeds[seat][i].x, kSeatAreaSeeds[seat][i].y, area);
    // Step 2: an empty seat is that one area.
    if (PlayerName[seat].empty()) return;
    // Step 3: the denomination and check-stack discs paint over whatever lies under them.
    s.SetDrawWidth(1);
    for (int k = 0; k < 9; ++k)
        PictureCircle(s, v, kRailDiscs[seat][k], 10.5 * v.scale, area + kRailDiscItem[k]);
    // Step 4: the stack spots, cut out of the seat's area between their dividing lines.
    for (int n = 11; n <= 14; ++n) {
        const StackSpot& spot = kStackSpots[seat][n - 11];
        const Colour code = area + n;
        s.SetFillColor(code);
        PictureLine(s, v, spot.a1, spot.a2, code);
        if (spot.has_second) PictureLine(s, v, spot.b1, spot.b2, code);
        // Some lines stop short of the band's outline; carried on over the seat's own
        // pixels, they close the spot so its fill cannot run into the next one.
        CarriedLineOver(s, v, spot.a1, spot.a2, code, area);
        if (spot.has_second) CarriedLineOver(s, v, spot.b1, spot.b2, code, area);
        s.SetFillColor(code);
        const PixelPoint p = v.Map(spot.seed.x, spot.seed.y);
        s.ExtFloodFill(RoundEven(p.x), RoundEven(p.y), area, platform::FloodType::kSurface);
    }
}

void PaintMap(Surface& s, const View& v, std::int32_t angle, std::int32_t lammer_radius,
              bool repair) {
    // Steps 1 and 2: cleared to black, the table's shape in 996.
    RunStep([&] {
        s.SetBackColor(platform::kBlack);
        paths::EdgePath(s, v, kTableDrag, kTableDrag);
    });
    // Step 3: the felt black again inside a 996 outline.
    RunStep([&] { paths::FeltPath(s, v, kTableDrag, platform::kBlack); });
    // Step 4: the rail bands black inside 996 outlines, with the seat dividers.
    RunStep([&] { paths::RailPath(s, v, kTableDrag, platform::kBlack); });
    // Step 5: the layout lines in white, with the lines that exist only on the map.
    RunStep([&] { paths::LayoutLines(s, v, 2, platform::kWhite, angle); });
    // Step 6: four separators keep the front of the centre column apart from the Pass
    // Line Odds felt, and the felt above each Don't Come box apart from it.
    RunStep([&] {
        s.SetDrawWidth(1);
        constexpr Pt kSeparators[4][2] = {{{496, 423}, {496, 478}},
                                          {{140, 127}, {140, 62}},
                                          {{751, 423}, {751, 478}},
                                          {{1107, 127}, {1107, 62}}};
        for (const auto& line : kSeparators) PictureLine(s, v, line[0], line[1], platform::kWhite);
        if (repair) {
            // The end separators and the map's top lines of the number rows stop a unit or
            // two short of the felt edge; at a large zoom the gap opens and a fill runs
            // through it. Carry them on to the edge over the felt.
            LineOver(s, v, {140, 127}, {140, 54}, platform::kWhite, platform::kBlack);
            LineOver(s, v, {1107, 127}, {1107, 54}, platform::kWhite, platform::kBlack);
            LineOver(s, v, {550, 32}, {550, 26}, platform::kWhite, platform::kBlack);
            LineOver(s, v, {697, 32}, {697, 26}, platform::kWhite, platform::kBlack);
            // The map's top edge of each Don't Come box, and the left ends of the number
            // row's cross lines, stop a unit before the first column divider (which moves a
            // unit when the table is upside down). Join them to it.
            for (double y : {101.0, 131.0, 146.0, 166.0, 193.0, 213.0})
                LineOver(s, v, {223, y}, {228, y}, platform::kWhite, platform::kBlack);
            for (double y : {101.0, 131.0, 146.0, 166.0, 193.0, 213.0})
                LineOver(s, v, {1019, y}, {1024, y}, platform::kWhite, platform::kBlack);
        }
    });
    // Step 7: the bet areas from every seat's chip spots, seat by seat.
    RunStep([&] {
        static constexpr int kLead[] = {43, 44, 46, 48, 45, 49};
        for (int seat = 1; seat <= 8; ++seat) {
            auto flood = [&](int code) {
                paths::FloodFrom(s, v, ChipPosX[seat][code], ChipPosY[seat][code], code);
            };
            for (int code : kLead) flood(code);
            switch (CornerBetOption) {
                case 1:
                    flood(50), flood(51);
                    break;
                case 2:
                    flood(81);
                    break;
                case 3:
                    flood(82), flood(83);
                    break;
                default:
                    break;
            }
            for (int code = 1; code <= 6; ++code) flood(code);
            for (int code = 13; code <= 36; ++code) flood(code);
        }
    });
    // Step 8: the sixteen C and E circles.
    RunStep([&] {
        for (const Pt& p : kCeSeeds) paths::FloodFrom(s, v, p.x, p.y, 52);
    });
    // Step 9: the centre block of the group shown, and the felt round it.
    RunStep([&] { paths::TableAreas(s, v, LayoutVariant); });
    // Step 10: the seats' rail.
    for (int seat = 1; seat <= 8; ++seat) RunStep([&] { PaintSeatRail(s, v, seat); });
    if (repair) RunStep([&] { SeedFromInside(s, v, angle); });
    // Step 11: the dealer rack, 30 discs and the drop box.
    RunStep([&] {
        s.SetDrawWidth(1);
        for (int a = 1; a <= 2; ++a)
            for (int b = 0; b <= 14; ++b)
                PictureCircle(s, v, {456.0 + 24 * b, 24.0 * a - 27}, 10.5 * v.scale, kDealerRack);
        // The box's outline as one closed figure, so the border fill cannot leave it.
        const Colour rack = kDealerRack;
        PathPen = platform::CreatePen(1, rack);
        OldPen = s.SelectObject(PathPen);
        const Pt corners[4] = {{599, 53}, {648, 53}, {648, 63}, {599, 63}};
        s.BeginPath();
        for (int i = 0; i < 4; ++i) {
            const PixelPoint p = v.Map(corners[i].x, corners[i].y);
            if (i == 0)
                s.MoveToEx(RoundEven(p.x), RoundEven(p.y));
            else
                s.LineTo(RoundEven(p.x), RoundEven(p.y));
        }
        s.CloseFigure();
        s.EndPath();
        s.StrokePath();
        platform::DeleteObject(s.SelectObject(OldPen));
        s.SetFillColor(rack);
        const PixelPoint seed = v.Map(620, 58);
        s.ExtFloodFill(RoundEven(seed.x), RoundEven(seed.y), rack, platform::FloodType::kBorder);
    });
    // Step 12: the lammers, ON, OFF, BUY at each end of the dealer side.
    if (lammer_radius > 0) {
        RunStep([&] {
            for (int k = 0; k < 3; ++k) {
                PictureCircle(s, v, {368.0 + 20 * k, 16}, lammer_radius,
                              static_cast<Colour>(kLammerOn - k));
                PictureCircle(s, v, {879.0 - 20 * k, 16}, lammer_radius,
                              static_cast<Colour>(kLammerBuy + k));
            }
        });
    }
}

}  // namespace hotspots

void DrawTableHotspots() {
    // No map before the table has a size (the build turns such a call away too).
    if (picTableHotspots == nullptr || TableWidth <= 0) return;
    hotspots::PaintMap(*picTableHotspots, CurrentView(), TableAngle, LammerRadius, true);
}

void PaintSeatRailAreas(std::int32_t seat) {
    if (picTableHotspots == nullptr) return;
    hotspots::PaintSeatRail(*picTableHotspots, CurrentView(), seat);
}

std::int32_t HotspotAt(const Surface& map, std::int32_t x, std::int32_t y) {
    const Colour c = map.GetPixel(x, y);
    if (c == platform::kInvalidColour || c == platform::kWhite) return 0;
    return static_cast<std::int32_t>(c);
}

}  // namespace marlowen
