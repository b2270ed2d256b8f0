// The table build: floor, felt and rail composed in three layers, the layout lines, the
// hit-test map, the sprites for the new size, the captions of both halves, the Field
// numbers, the seats' rails and the dealer side; then the redraw shows it.
#include <cmath>
#include <exception>

#include "base/errors.h"
#include "bets/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "table/draw/build.h"
#include "table/draw/centre_form.h"
#include "table/draw/draw.h"
#include "table/draw/draw_common_qt.h"
#include "table/draw/figures.h"
#include "table/draw/hotspots.h"
#include "table/draw/labels.h"
#include "table/draw/paths.h"
#include "table/draw/pictures.h"
#include "table/draw/redraw.h"
#include "table/draw/state.h"
#include "table/draw/text.h"
#include "table/geometry/placement.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/sprites/recorder_icon.h"
#include "table/sprites/sprites.h"

namespace marlowen {

using platform::Colour;
using platform::RasterOp;
using platform::Surface;

namespace {

using draw_common::C;

// Runs one step of the build; a failure is recorded and the build goes on.
template <typename Fn>
void Step(Fn&& step) {
    // The second handler catches what does not derive from std::exception and so has no message to
    // record. Nothing is returned, so a caller cannot tell that its step failed.
    try {
        step();
    } catch (const std::exception& e) {
        RecordError(e.what(), kErrInvalidCall, "DrawTable");
    } catch (...) {
        RecordError("Unknown error", kErrInvalidCall, "DrawTable");
    }
}

// The build's re-entry guard, released however the build ends.
class BuildGuard {
  public:
    // The constructor sets the flag without testing it, so DrawTable must check DrawTableBusy
    // before it creates a guard.
    BuildGuard() { DrawTableBusy = true; }
    ~BuildGuard() { DrawTableBusy = false; }
    // A copy's destructor would clear the flag while the build is still running.
    BuildGuard(const BuildGuard&) = delete;
    BuildGuard& operator=(const BuildGuard&) = delete;
};

// --- the captions of the main layout
struct Caption {
    // Null in the unfilled places of the corner tables, and tested there before printing.
    const char* text;
    // Table units, mapped to pixels only when printed, so the tables hold for any window size.
    double x, y;
    // Text height at scale 1; Print multiplies it by TableScaleX.
    double h;
    // The caption's own turn, which CaptionEscapement converts for printing.
    std::int32_t offset;
    bool italic;
    // An index for C(), not a colour value.
    int colour;
};

// Prints one caption on the build picture with the view and scale in force, so the scale step must
// have run. A height of 26 at a TableScaleX of 1.5 is printed at 39. The text colour stays set on
// the picture afterwards.
void Print(const Caption& c) {
    const PixelPoint p = CurrentView().Map(c.x, c.y);
    picTableBuild->SetForeColor(C(c.colour));
    PrintRotatedText(*picTableBuild, c.text, static_cast<float>(p.x), static_cast<float>(p.y),
                     TableFontName, RoundEven(TableScaleX * c.h), 400, CaptionEscapement(c.offset),
                     c.italic ? -1 : 0, 0, 0);
}

// The row count is deduced from the array, so a caption can be added to a table without changing a
// number elsewhere. Every row is printed, so a table passed here must have no null text.
template <std::size_t N>
void PrintAll(const Caption (&rows)[N]) {
    for (const Caption& c : rows) Print(c);
}

// clang-format off
constexpr Caption kLeft[] = {
    {"PASS LINE", 267, 397, 26, 0, false, 13}, {"PASS LINE", 140, 187, 26, 270, false, 13},
    {"COME", 270, 238, 47, 0, false, 14},
    {"E", 508, 240, 22, 0, false, 28}, {"E", 506, 294, 22, 0, false, 28},
    {"E", 506, 348, 22, 0, false, 28}, {"E", 508, 403, 22, 0, false, 28},
    {"C", 531, 254, 22, 0, false, 27}, {"C", 532, 300, 22, 0, false, 27},
    {"C", 532, 343, 22, 0, false, 27}, {"C", 531, 389, 22, 0, false, 27},
    {"4", 243, 162, 36, 0, false, 17}, {"5", 297, 162, 36, 0, false, 18},
    {"8", 405, 162, 36, 0, false, 20}, {"10", 502, 162, 36, 0, false, 22},
    {"SIX", 339, 174, 21, 13, true, 19}, {"NINE", 440, 174, 20, 13, true, 21},
    {"Don't", 175, 125, 18, 0, true, 16}, {"Come", 174, 143, 18, 0, true, 16},
    {"Bar", 182, 168, 18, 0, true, 16},
};
// The number boxes are the left half's moved 472 units to the right, not mirrored, because the
// numbers run in the same order on both sides: the 4 goes from 243 to 715. The E and C marks are
// mirrored instead, and the x values of each pair add up to 1233, as in 508 and 725. A caption
// moved in one table needs the matching move in the other.
constexpr Caption kRight[] = {
    {"PASS LINE", 848, 397, 26, 0, false, 13}, {"PASS LINE", 1108, 320, 26, 90, false, 13},
    {"COME", 850, 238, 47, 0, false, 14},
    {"E", 725, 240, 22, 0, false, 28}, {"E", 727, 294, 22, 0, false, 28},
    {"E", 727, 348, 22, 0, false, 28}, {"E", 725, 403, 22, 0, false, 28},
    {"C", 702, 254, 22, 0, false, 27}, {"C", 701, 300, 22, 0, false, 27},
    {"C", 701, 343, 22, 0, false, 27}, {"C", 702, 389, 22, 0, false, 27},
    {"4", 715, 162, 36, 0, false, 17}, {"5", 769, 162, 36, 0, false, 18},
    {"8", 877, 162, 36, 0, false, 20}, {"10", 974, 162, 36, 0, false, 22},
    {"SIX", 811, 174, 21, 13, true, 19}, {"NINE", 912, 174, 20, 13, true, 21},
    {"Don't", 1025, 125, 18, 0, true, 16}, {"Come", 1024, 143, 18, 0, true, 16},
    {"Bar", 1032, 168, 18, 0, true, 16},
};
// Corner captions by CornerBetOption 1..3, left then right.
constexpr Caption kCornerLeft[3][4] = {
    {{"6", 173, 311, 48, 315, false, 31}, {"8", 206, 344, 48, 315, false, 32}},
    {{"Midway", 169, 313, 22, 315, false, 24}, {"6 7 8", 162, 339, 22, 315, false, 24}},
    {{"Over", 167, 315, 14, 315, false, 33}, {"7", 163, 332, 36, 315, false, 33},
     {"Under", 196, 345, 14, 315, false, 34}, {"7", 190, 359, 36, 315, false, 34}},
};
// Options 1 and 2 fill two of the four places; the others are zero-initialised, which leaves their
// text null. These captions turn by 45 where the left ones turn by 315.
constexpr Caption kCornerRight[3][4] = {
    {{"6", 1022, 364, 48, 45, false, 31}, {"8", 1056, 330, 48, 45, false, 32}},
    {{"Midway", 1023, 368, 22, 45, false, 24}, {"6 7 8", 1050, 375, 22, 45, false, 24}},
    {{"Over", 1027, 369, 14, 45, false, 33}, {"7", 1041, 374, 36, 45, false, 33},
     {"Under", 1056, 340, 14, 45, false, 34}, {"7", 1070, 345, 36, 45, false, 34}},
};
// Field and Don't Pass captions: [0] without corner bets, [1] with them.
constexpr Caption kFieldLeft[2][3] = {
    {{"FIELD", 293, 335, 26, 0, false, 23}, {"Don't Pass  Bar", 236, 368, 22, 0, true, 15},
     {"Don't Pass Bar", 170, 152, 22, 270, true, 15}},
    {{"FIELD", 311, 335, 26, 0, false, 23}, {"Don't Pass  Bar", 270, 368, 22, 0, true, 15},
     {"Don't Pass Bar", 169, 122, 21, 270, true, 15}},
};
// With corner bets FIELD moves 18 units towards the middle on both sides: 293 to 311 on the left,
// 875 to 857 here.
constexpr Caption kFieldRight[2][3] = {
    {{"FIELD", 875, 335, 26, 0, false, 23}, {"Don't Pass  Bar", 815, 368, 22, 0, true, 15},
     {"Don't Pass Bar", 1078, 336, 22, 90, true, 15}},
    {{"FIELD", 857, 335, 26, 0, false, 23}, {"Don't Pass  Bar", 790, 368, 22, 0, true, 15},
     {"Don't Pass Bar", 1079, 305, 21, 90, true, 15}},
};
// clang-format on

void DrawLayoutHalf(bool left) {
    // The captions common to all options come first, then those that depend on CornerBetOption.
    // Option 2 takes corner row 1 and Field row 1; option 0 prints no corner captions and takes
    // Field row 0.
    PrintAll(left ? kLeft : kRight);
    if (CornerBetOption >= 1 && CornerBetOption <= 3)
        for (const Caption& c : (left ? kCornerLeft : kCornerRight)[CornerBetOption - 1])
            if (c.text != nullptr) Print(c);
    // Any option other than 0 takes the second row, while the corner tables above are read for 1
    // to 3 only.
    PrintAll((left ? kFieldLeft : kFieldRight)[CornerBetOption != 0 ? 1 : 0]);
}

}  // namespace

void DrawLayoutCaptions(bool left_half) {
    DrawLayoutHalf(left_half);
}

void DrawFieldNumbers() {
    Surface& s = *picTableBuild;
    // The same colour index as the FIELD captions, so the numbers match their heading.
    s.SetForeColor(C(23));
    const View v = CurrentView();
    for (bool left : {true, false}) {
        const FieldRow row = FieldNumbers(left);
        for (const FieldCaption& c : row.captions) {
            const PixelPoint p = v.Map(c.x, c.y);
            // The turn is passed in tenths: a TableAngle of 90 becomes 900.
            PrintRotatedText(s, c.text, static_cast<float>(p.x), static_cast<float>(p.y),
                             TableFontName, RoundEven(c.height * TableScaleX), 400, TableAngle * 10,
                             0, 0, 0);
        }
        for (const FieldRing& r : row.rings) {
            const PixelPoint p = v.Map(r.x, r.y);
            // The ring must be an outline, or its fill would cover what is already drawn inside
            // it. The former fill mode is put back for the drawing that follows.
            const bool transparent = s.FillTransparent();
            s.SetFillTransparent(true);
            s.SetDrawWidth(1);
            // The radius is 20 table units, so 30 pixels at a TableScaleX of 1.5.
            s.Circle(p.x, p.y, 20 * TableScaleX, C(23));
            s.SetFillTransparent(transparent);
        }
    }
}

namespace {
// clang-format off
// The five checks and four check stacks of each seat's rail, table units.
constexpr TablePoint kRailChecks[9][5] = {
    {},
    {{98, 66}, {79, 83}, {63, 103}, {52, 126}, {45, 151}},
    {{44, 290}, {44, 315}, {44, 340}, {45, 365}, {51, 390}},
    {{145, 485}, {170, 491}, {195, 493}, {220, 493}, {245, 493}},
    {{375, 493}, {400, 493}, {425, 493}, {450, 493}, {475, 493}},
    {{773, 493}, {798, 493}, {823, 493}, {848, 493}, {873, 493}},
    {{1003, 493}, {1028, 493}, {1053, 493}, {1078, 491}, {1103, 485}},
    {{1197, 390}, {1202, 365}, {1204, 340}, {1204, 315}, {1204, 290}},
    {{1203, 151}, {1196, 126}, {1185, 103}, {1169, 83}, {1149, 66}},
};
// Row 0 is an empty filler, so a seat number from 1 to 8 is the index itself; the stack rows are
// shifted by one instead.
constexpr TablePoint kRailStacks[9][4] = {
    {},
    {{157, 17}, {88, 40}, {37, 93}, {16, 164}},
    {{16, 242}, {16, 303}, {17, 366}, {36, 426}},
    {{78, 479}, {128, 509}, {195, 521}, {256, 521}},
    {{324, 521}, {380, 521}, {436, 521}, {492, 521}},
    {{722, 521}, {778, 521}, {834, 521}, {890, 521}},
    {{952, 521}, {1014, 521}, {1076, 520}, {1135, 502}},
    {{1189, 459}, {1221, 407}, {1232, 345}, {1232, 282}},
    {{1232, 213}, {1229, 141}, {1200, 75}, {1141, 29}},
};
// The order reads the same from both ends, with the single 5 in the middle at index 7.
constexpr std::int32_t kRackDenomination[15] = {1, 1, 2, 2, 3, 3, 4, 5, 4, 3, 3, 2, 2, 1, 1};
// clang-format on
}  // namespace

// The denomination is 1-based: seat 2 with d 5 gives 51, 390. Outside the ranges the result is 0,
// 0 and the table is not read.
TablePoint RailCheckPoint(std::int32_t seat, std::int32_t d) {
    return seat >= 1 && seat <= 8 && d >= 1 && d <= 5 ? kRailChecks[seat][d - 1] : TablePoint{0, 0};
}
// Seat 4 with row 1 gives 324, 521; values out of range give 0, 0 here too.
TablePoint RailStackPoint(std::int32_t seat, std::int32_t row) {
    return seat >= 1 && seat <= 8 && row >= 1 && row <= 4 ? kRailStacks[seat][row - 1]
                                                          : TablePoint{0, 0};
}

// Needs CheckRadius and the check sprites of the new size, so it runs after those steps of the
// build.
void DrawSeatRails() {
    Surface& s = *picTableBuild;
    s.SetForeColor(platform::kBlack);
    const View v = CurrentView();
    for (std::int32_t seat = 1; seat <= 8; ++seat) {
        // An empty name marks a seat without a player, and its rail stays bare.
        if (PlayerName[seat].empty()) continue;
        for (int k = 0; k < 5; ++k) {
            // Seats 7 and 8 are drawn from 5 down to 1, the others from 1 up. Place and check both
            // come from d, so only the drawing order changes, which decides which check lies on
            // top where neighbours overlap.
            const int d = seat >= 7 ? 5 - k : k + 1;
            const TablePoint p = kRailChecks[seat][d - 1];
            DrawCheckAt(s, p.x, p.y, d);
        }
        for (int row = 1; row <= 4; ++row) {
            const TablePoint p = kRailStacks[seat][row - 1];
            DrawCheckAt(s, p.x, p.y, 7);
            const std::int32_t slot = RailStackMap[seat][row];
            // Slot 203 is labelled 3; a slot below 200 is labelled 0 rather than a negative
            // number.
            const std::string label = std::to_string(slot - 200 < 0 ? 0 : slot - 200);
            // From slot 210 the label has two digits and takes a smaller font to fit the check.
            // The font is set before the text is measured, since the centring depends on its width
            // and height.
            PictureFont font(s, "Arial", CheckRadius * (slot < 210 ? 1.1 : 0.9), true);
            const std::int32_t hw = s.TextWidth(label) / 2, hh = s.TextHeight(label) / 2;
            const PixelPoint px = v.Map(p.x, p.y);
            // Printing starts at the top left corner, so half the text size is taken off: a label
            // 18 pixels wide centred on 300 starts at 291.
            s.SetTextPosition(px.x - hw, px.y - hh);
            s.Print(label);
        }
    }
}

void DrawLammerSprite(Surface& target, double x, double y, std::int32_t cell) {
    if (picLammers == nullptr) return;
    const std::int32_t R = LammerRadius;
    const PixelPoint p = CurrentView().Map(x, y);
    // The mapped point is the centre; taking off the radius gives the corner of the square of side
    // 2R.
    const std::int32_t X = RoundEven(p.x - R), Y = RoundEven(p.y - R);
    // Two blits make a sprite with a transparent surround. The AND with cell 0, the mask, blackens
    // the lammer's shape, and the XOR then puts the picture into that black. Swapping them would
    // let the mask wipe out the picture.
    target.BitBlt(X, Y, 2 * R, 2 * R, picLammers, 1, 1, RasterOp::kSrcAnd);
    // The cells lie side by side, each 2R wide: with a radius of 12, cell 2 starts at 2 * 12 * 2 +
    // 1 = 49.
    target.BitBlt(X, Y, 2 * R, 2 * R, picLammers, 2 * R * cell + 1, 1, RasterOp::kSrcInvert);
}

void DrawDealerSide() {
    Surface& s = *picTableBuild;
    // Two rows of 15 checks, 24 units apart, centred at y -3 and 21. They run from x 456 to 792,
    // which puts the middle check at 624, the centre line of the layout.
    for (int k = 1; k <= 2; ++k)
        for (int j = 0; j < 15; ++j)
            DrawCheckAt(s, 456 + 24 * j, 24 * k - 27, kRackDenomination[j]);
    // ON, OFF and BUY at both ends of the rack (cells 1, 2, 3 of the strip).
    for (int x0 : {368, 839})
        for (int m = 1; m <= 3; ++m) DrawLammerSprite(s, x0 + 20 * (m - 1), 16, m);
}

void PlaceRecorderIcon() {
    // The sign is a control of the window: its place is in window pixels.
    const PixelPoint p = WindowView().Map(624, 492);
    // Half the sign's size is taken off because the control is placed by its corner: a centre at
    // 600, 480 gives 574, 467.
    Windows().MoveRecorderIcon(RoundEven(p.x) - 26, RoundEven(p.y) - 13);
}

namespace {

// Runs one whole build on two pictures: the result grows in the build picture while the felt, and
// after it the rail, are prepared on the scratch picture and merged in. Each step relies on what
// earlier ones left in the pictures or in the shared scale and sizes, so the steps cannot be
// reordered freely.
void BuildOnce() {
    Surface& build = *picTableBuild;
    Surface& scratch = *picTableHotspots;
    // 2. the ring does not blink on a picture being replaced
    Step([] {
        // DrawTable turns both the flag and the timer on again after its last pass if there are
        // players.
        CheckRingTimerOn = false;
        Windows().RunCheckRingTimer(false);
    });
    // 3. scale
    Step([] { SetTableScaleAndProducts(); });
    // 4. floor; the picture's own drawing is plain until the layers are composed
    Step([&] {
        // Smoothed edges would leave half-blended pixels that are neither black nor the full
        // colour, and the XOR and OR merges below need a clean black to keep the layers apart.
        build.SetSmoothing(false);
        build.SetBackColor(C(4));
        // Texture number 0 leaves the plain colour.
        if (TableTexture[4] > 0) TileTexture(build, TableTexture[4]);
    });
    // 5. the hole for the table
    Step([] { DrawTableEdgePath(1, platform::kBlack); });
    // 6.-8. the felt on the scratch picture
    Step([] { DrawFeltPath(1, platform::kBlack); });
    Step([] { DrawLayoutLines(3, C(48)); });
    Step([&] { DrawTableOutline(&scratch, LayoutVariant, C(1), C(48), 0, 1); });
    Step([&] {
        // Tiling is an AND, so black stays black: the whole scratch picture can be covered and
        // only its coloured parts take the texture.
        if (TableTexture[0] > 0) TileTexture(scratch, TableTexture[0]);
    });
    Step([] {
        if (SpotlightLevel != 0) DrawTableSpotlight();
    });
    // 9. felt into the image
    Step([&] {
        // XOR with black changes nothing. The felt therefore appears as it is in the black hole of
        // the image, and the floor survives wherever the scratch picture is black.
        build.BitBlt(0, 0, scratch.Width(), scratch.Height(), &scratch, 0, 0, RasterOp::kSrcInvert);
    });
    // 10.-12. the rail
    Step([] { DrawTableEdgePath(2, C(3)); });
    Step([] { DrawFeltPath(2, C(3)); });
    Step([] { DrawRailPath(1); });
    Step([&] {
        if (TableTexture[2] > 0) TileTexture(scratch, TableTexture[2]);
    });
    Step([&] {
        // OR also leaves a pixel alone where the other one is black, so the rail joins the image
        // without changing what lies under the black parts of the scratch picture.
        build.BitBlt(0, 0, scratch.Width(), scratch.Height(), &scratch, 0, 0, RasterOp::kSrcPaint);
    });
    // From here on the image's lines and texts are smoothed.
    Step([&] { build.SetSmoothing(true); });
    Step([&] { DrawBarDice(build); });
    // 14. lines
    Step([] { DrawLayoutLines(1, C(1)); });
    Step([&] { DrawTableOutline(&build, LayoutVariant, C(1), C(48), 0, 0); });
    // 15. the hit-test map
    Step([] { DrawTableHotspots(); });
    // 16. the slot mark
    Step([&] {
        // The view of this build: its products were derived in step 3.
        const View v = CurrentView();
        // Both ends go through the view, so the mark turns and scales with the table. That is why
        // its frame is made of four lines and not an upright rectangle.
        auto line = [&](double x1, double y1, double x2, double y2) {
            const PixelPoint a = v.Map(x1, y1), b = v.Map(x2, y2);
            build.Line(a.x, a.y, b.x, b.y, C(1));
        };
        build.SetDrawWidth(1);
        line(599, 53, 648, 53);
        line(648, 53, 648, 63);
        line(648, 63, 599, 63);
        line(599, 63, 599, 53);
        // The thick stroke runs at y 58, halfway between the frame's edges at 53 and 63, and stops
        // 5 units short of each end.
        build.SetDrawWidth(3);
        line(604, 58, 643, 58);
        // Puts the pen back to one pixel for the drawing that follows.
        build.SetDrawWidth(1);
    });
    // 17.-18. sizes and sprites
    Step([] { SetTableRadii(); });
    // The sprites depend on the radii set just before, and the seats' rails and the dealer side
    // further down are drawn with both.
    Step([] { DrawChecksNDice(); });
    // 19. the key-in box
    Step([] {
        const BetEntryBoxMetrics m = BetEntryBoxSize();
        Windows().SizeEntryBox(m.width, m.font_size, m.height);
    });
    // 20. captions
    Step([] { DrawLayoutCaptions(true); });
    Step([] { DrawTableBetLabels(*picTableBuild, LayoutVariant, 0); });
    Step([] { DrawLayoutCaptions(false); });
    Step([] { DrawFieldNumbers(); });
    Step([] { DrawSeatRails(); });
    Step([] { DrawDealerSide(); });
    Step([] { PlaceRecorderIcon(); });
    Step([] {
        if (StatusBoxAlign == 98) PlaceStatusBoxesNearPlayers();
    });
    Step([] { Die1X = 0; });
    Step([] {
        if (PropWindowOpen) DrawCenterForm();
    });
    Step([] { drawing::RedrawTable(); });
}

}  // namespace

void TileTexture(Surface& p, std::int32_t t) {
    // Textures 1 to 15 can be tiled; any other number, or a missing strip, leaves the picture as
    // it is.
    if (picTexture == nullptr || t < 1 || t > 15) return;
    const std::int32_t w = p.Width(), h = p.Height();
    // The tiles are squares stacked downwards in one strip, so its width is the side of a tile:
    // with a side of 128, texture 3 starts at row 384.
    const std::int32_t side = picTexture->Width();  // a tile at the pictures' pixels
    for (std::int32_t y = 0; y <= h; y += side)
        for (std::int32_t x = 0; x <= w; x += side)
            p.BitBlt(x, y, side, side, picTexture, 0, side * t, RasterOp::kSrcAnd);
}

namespace drawing {

// Runs the build and repeats it while requests arrive during a pass. A call made from inside a
// build only leaves its request and returns, so its caller does not yet have a new picture.
void DrawTable() {
    // A build asked for while one runs is not lost: it runs when the current one ends.
    if (DrawTableBusy) {
        DrawTableAgain = true;
        return;
    }
    // Without a size or one of the three pictures there is nothing to draw on, and the call ends
    // before any state is changed.
    if (TableWidth == 0 || picTableBuild == nullptr || picTableHotspots == nullptr ||
        picTable == nullptr)
        return;
    int passes = 0;
    do {
        // Cleared before the pass, not after it, so that a request made during the build is still
        // set when the loop tests it.
        DrawTableAgain = false;
        // The guard belongs to the loop body and is released before the condition is tested, then
        // taken again by the next pass.
        BuildGuard guard;
        BuildOnce();
    } while (DrawTableAgain && ++passes < 4);
    // The counter allows four passes in all, which stops a build that keeps asking for another; a
    // request still set after the fourth is dropped here.
    DrawTableAgain = false;
    // The ring blinks only with players at the table; otherwise the timer stays off as the build
    // left it.
    if (PlayerCount > 0) {
        CheckRingTimerOn = true;
        Windows().RunCheckRingTimer(true);
    }
}

}  // namespace drawing

}  // namespace marlowen
