// The centre-bets window's images: built once per view, copied and laid with the bets on
// every redraw. Its columns are upright and 137 table units apart.
#include "base/helpers.h"
#include "bets/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "table/draw/centre_form.h"
#include "table/draw/colors.h"
#include "table/draw/draw_common_qt.h"
#include "table/draw/figures.h"
#include "table/draw/labels.h"
#include "table/draw/paths.h"
#include "table/draw/pictures.h"
#include "table/draw/state.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/sprites/pictures.h"
#include "table/sprites/sprites.h"
#include "table/window/table_state.h"

namespace marlowen {

using platform::Colour;
using platform::RasterOp;
using platform::Surface;

namespace {

using draw_common::C;
using draw_common::FlashHides;
using draw_common::Marked;

// The window's pictures, found when they are drawn on.
CentrePictures CentrePicturesNow() {
    return Windows().CentreFormPictures();
}

// All three pictures must be there as well as the flag, so every caller may use the pointers
// without testing them once this has returned true.
bool Open() {
    const CentrePictures f = CentrePicturesNow();
    return PropWindowOpen && f.build != nullptr && f.visible != nullptr && f.hotspots != nullptr;
}

// The place 1..6 of a group in the window.
std::int32_t PlaceOf(std::int32_t group) {
    // Row 1 of CenterBetOrder is read by group and gives a place, row 0 is read by place and gives
    // a group, so the two rows must stay inverse to each other. The range test keeps the index
    // inside the row.
    return group >= 1 && group <= 6 ? CenterBetOrder[1][group] : 0;
}

// The origin pixel of a place: the table's centre block lands in its column.
std::int32_t OriginX(std::int32_t place) {
    // At scale 1, place 1 gives -545 and place 6 gives 140: table x 545 lands on the window's left
    // edge in the first column, and on 685 in the last.
    return RoundEven(TableScaleX * (137.0 * place - 682));
}
std::int32_t OriginY() {
    return RoundEven(TableScaleY * -120.0);
}

// The group of a bet that the window shows: a centre bet that is no corner bet.
std::int32_t ShownGroup(std::int32_t bet) {
    if (bet < 50 || bet > 107 || IsCornerBet(bet)) return 0;
    return CenterGroupOf(bet);
}

}  // namespace

// The sum is made in table units and rounded once, after scaling. At scale 1 the point (600, 250)
// of a group in place 2 becomes (274 + 600 - 682, 250 - 120) = (192, 130).
CentrePixel CentreFormPixel(std::int32_t group, double x, double y) {
    const std::int32_t p = PlaceOf(group);
    return {RoundEven((137.0 * p + x - 682) * TableScaleX), RoundEven((y - 120) * TableScaleY)};
}

// The outlines are drawn in two passes. The texture and the spotlight go on between them, so the
// second pass, the labels and the dice faces lie on top of both.
void DrawCenterForm() {
    if (!Open()) return;
    const CentrePictures f = CentrePicturesNow();
    Surface& build = *f.build;
    Surface& map = *f.hotspots;
    RegisterBuildPicture(&build);
    const std::int32_t w = RoundEven(842 * TableScaleX), h = RoundEven(360 * TableScaleY);
    // At the table pictures' pixels, lines and all.
    build.Resize(w, h);
    // All three pictures share one size, because the redraw copies the build from corner to corner
    // and a pixel of the visible picture must name the same spot on the hit-test map.
    f.visible->Resize(w, h);
    map.Resize(w, h);
    for (Surface* s : {&build, f.visible, &map}) s->SetPenScale(TableDrawScale);
    build.SetSmoothing(false);
    build.SetBackColor(C(0));
    for (std::int32_t p = 1; p <= 6; ++p)
        DrawTableOutline(&build, CenterBetOrder[0][p], C(1), C(48), p, 1);
    if (TableTexture[0] != 0) TileTexture(build, TableTexture[0]);
    if (SpotlightLevel != 0) DrawCenterFormSpotlight(build);
    // The map's pixels are read as codes, so smoothing stays off: a blended edge pixel would read
    // as some other code.
    map.SetSmoothing(false);
    map.SetBackColor(platform::kBlack);
    build.SetSmoothing(true);
    for (std::int32_t p = 1; p <= 6; ++p) {
        const std::int32_t g = CenterBetOrder[0][p];
        DrawTableOutline(&build, g, C(1), C(48), p, 0);
        DrawTableBetLabels(build, g, p);
        if (g == 1 || g == 3 || (g == 2 && HopBetsAsDice)) DrawDieFaces(build, g, p);
        FillTableAreas(&map, g, p);
    }
    const BetEntryBoxMetrics m = BetEntryBoxSize();
    Windows().SizeCentreEntryBox(m.width, m.font_size, m.height);
}

namespace drawing {

// The copy covers the whole visible picture and so wipes the marks and bets of the last redraw. It
// has to run before the other redraw steps, which paint on that picture and leave the build
// untouched.
void RedrawCenterFormImage() {
    if (!Open()) return;
    const CentrePictures f = CentrePicturesNow();
    f.visible->BitBlt(0, 0, f.build->Width(), f.build->Height(), f.build, 0, 0, RasterOp::kSrcCopy);
}

void RedrawCenterFormMarks() {
    if (!Open()) return;
    Surface& s = *CentrePicturesNow().visible;
    DrawSmallTallMarks(s, OriginX(PlaceOf(4)), OriginY(), 1);
    DrawShooterBetMarks(s, OriginX(PlaceOf(5)), OriginY(), 1);
    DrawRepeaterMarks(s, OriginX(PlaceOf(6)), OriginY(), 1, 1);
}

void RedrawCenterFormBets() {
    if (!Open()) return;
    Surface& s = *CentrePicturesNow().visible;
    // Amounts replace the checks and the markers altogether, hence the return at the end of this
    // branch.
    if (DisplayBetAmounts) {
        for (std::int32_t seat = 1; seat <= 8; ++seat) {
            if (FlashHides(seat)) continue;
            for (std::int32_t b = 50; b <= 107; ++b) {
                const std::int32_t g = ShownGroup(b);
                if (g != 0 && Bets[seat][b] > Money()) DrawBetAmountLabel(s, seat, b, PlaceOf(g));
            }
        }
        return;
    }
    // Rows count from 1, and the cap at kChipDropRows - 1 keeps a larger count from reading past
    // the log.
    const std::int32_t count = ChipDropCount < kChipDropRows ? ChipDropCount : kChipDropRows - 1;
    for (std::int32_t k = 1; k <= count; ++k) {
        // A row holds the seat, the bet, the value handed to DrawCheck, and the check's table x
        // and y. Drawing in row order lets later checks cover earlier ones.
        const std::int32_t* e = ChipDropLog[k];
        const std::int32_t seat = e[0], bet = e[1];
        if (bet == 0 || seat < 1 || seat > 8 || FlashHides(seat)) continue;
        const std::int32_t g = ShownGroup(bet);
        if (g == 0) continue;
        const CentrePixel p = CentreFormPixel(g, e[3], e[4]);
        DrawCheck(s, p.x, p.y, e[2]);
    }
    // Markers wait until all checks are down, so that no check covers them. They are looked for on
    // bets 50 to 87 only, while amounts run to 107.
    for (std::int32_t seat = 1; seat <= 8; ++seat) {
        if (FlashHides(seat)) continue;
        for (std::int32_t b = 50; b <= 87; ++b) {
            const std::int32_t g = ShownGroup(b);
            if (g != 0 && Bets[seat][b] > Money() && Marked(seat, b))
                DrawLammer(s, seat, b, PlaceOf(g));
        }
    }
}

void PlaceCenterFormEntryBox() {
    if (!Open()) return;
    Windows().PlaceCentreEntryBox();
}

void PresentCenterForm() {
    if (!Open()) return;
    Windows().PresentCentreForm();
}

}  // namespace drawing

}  // namespace marlowen
