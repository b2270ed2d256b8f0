#pragma once
// The size arithmetic of the check and dice pictures, apart from the drawing: strip
// cells, die faces of the centre bets and the bar boxes, the turning canvases, the small
// pip dice, the dice window and the spotlight square. All in pixels.
#include <cmath>
#include <cstdint>
#include <string>

namespace marlowen {

// --- sprite strips: row 1 holds the mask and the sprites (cells 2r wide from x = 1),
// row 2 the ring mask and four ring phases (cells 2(r + 2) wide from y = 2r + 1).
struct StripSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};
// A strip of `cells` row-1 cells (mask included) of radius r, with its ring row: large
// enough at every radius, the largest included.
StripSize SpriteStripSize(std::int32_t r, std::int32_t cells);
inline constexpr std::int32_t kCheckStripCells = 8;   // mask, faces 1..6, blank check
inline constexpr std::int32_t kLammerStripCells = 5;  // mask, ON, OFF, BUY, LAY
// The left pixel of row-1 cell n of a strip of radius r.
constexpr std::int32_t StripCellX(std::int32_t r, std::int32_t n) {
    return 2 * r * n + 1;
}
// The left pixel of ring cell k (0 the ring mask, 1..4 the phases).
constexpr std::int32_t RingCellX(std::int32_t r, std::int32_t k) {
    return 2 * (r + 2) * k + 1;
}

// --- the label of check face 1..6 ("$" for 6 and above); UTF-8
std::string CheckLabelText(std::int32_t face);
// The smallest font size a check label is printed at; a label that fits at no size
// down to this is left off the check rather than shrunk further.
inline constexpr std::int32_t kSmallestLabelSize = 4;

// --- dice of the centre bets: the pip unit, the face size and its pip grid
enum class DieSet { kHardway, kProposition, kHop, kOutlined };
struct DieGrid {
    std::int32_t unit = 1;    // pip cell side u
    std::int32_t margin = 1;  // m
    std::int32_t gap = 1;     // g
    std::int32_t size = 0;    // face side s = 2m + 3u + 2g
    // The first pixel of pip cell k (0..2) on either axis.
    std::int32_t CellStart(std::int32_t k) const { return margin + k * (unit + gap); }
};
DieGrid CentreDieGrid(DieSet set, std::int32_t table_width);

// --- bar dice: u = width \ 400, side 3u + 6 (u <= 8) or 3u + 10
std::int32_t BarDieUnit(std::int32_t table_width);
std::int32_t BarDieSize(std::int32_t table_width);
// A bar die on a picture of picture_width pixels for a table window_width pixels wide: the
// face the window's width gives, enlarged by the picture's scale, so a scaled screen shows
// it as large as an unscaled one does. Equal to BarDieUnit and BarDieSize where the two
// widths are equal.
struct BarDieFace {
    std::int32_t unit = 1;  // u of the window's width
    std::int32_t size = 0;  // the face's side in picture pixels
    double scale = 1;       // picture pixels to a window pixel
    // A length of the window's face in picture pixels.
    std::int32_t At(std::int32_t v) const {
        return static_cast<std::int32_t>(std::lround(v * scale));
    }
};
BarDieFace BarDieFaceFor(std::int32_t window_width, std::int32_t picture_width);

// --- the turning canvases: a face of side s turns about its centre pixel, which lands
// on the canvas pixel (pivot, pivot); the caller lays copy x copy pixels. 88 / 43 / 86
// for every face up to 60 pixels, larger for larger faces so no corner is cut.
struct TurnCanvas {
    std::int32_t side = 88;
    std::int32_t pivot = 43;
    std::int32_t copy = 86;
};
TurnCanvas TurnCanvasFor(std::int32_t face_size);
// The side of the face canvas picDiceBuild for faces up to `face_size`: 60 or more.
std::int32_t FaceCanvasSide(std::int32_t face_size);
// The largest face any centre or bar die takes at the widest table.
std::int32_t LargestDieFace();

// --- small pip dice: the wanted side reduced to 4e + 3d
struct SmallDieGrid {
    std::int32_t edge = 0;  // e, the gap between cells and at the edges
    std::int32_t cell = 0;  // d, the side of a pip cell
    std::int32_t size = 0;  // 4e + 3d; 0 draws nothing
};
SmallDieGrid SmallDieGridFor(std::int32_t wanted);

// --- the dice window: two pictures side by side (W >= H) or one above the other
struct DiceWindowPlaces {
    std::int32_t width = 1, height = 1;  // of each picture
    std::int32_t left1 = 10, top1 = 10;
    std::int32_t left2 = 10, top2 = 10;
};
DiceWindowPlaces DiceWindowLayoutFor(std::int32_t client_width, std::int32_t client_height);

// --- the spotlight square: round(380 x scale) taken down to a multiple of 4
std::int32_t SpotlightSquareFor(double scale);

}  // namespace marlowen

namespace marlowen {
// The y of the recorder indicator's cell in the tool picture for a pop-up roll flag and a
// recorder state (0 off, 1 recording, 2 playback); 0 when the indicator is hidden.
std::int32_t RecorderCellY(bool popup_roll, std::int32_t recorder_state);
}  // namespace marlowen
