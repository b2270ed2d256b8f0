// The centre-bets window's moves that read its drawn pictures: a group moved along the
// window, and an arrow key that crosses to the neighbouring place.
#include <cstdlib>
#include <string>
#include <utility>

#include "base/helpers.h"
#include "bets/operations.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/centre_form.h"
#include "table/draw/hotspots.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/window/centre_bets.h"
#include "table/window/play_state.h"
#include "table/window/table_play.h"
#include "table/window/table_state.h"
#include "ui/message.h"

namespace marlowen {

namespace {
// A CurrentPlayer outside the seat range is read as 0, so the result can index ChipPosY.
std::int32_t SeatNow() {
    return CurrentPlayer >= 0 && CurrentPlayer < kSeats ? CurrentPlayer : 0;
}
}  // namespace

// The typed amount is applied first, and a refused one leaves the box where it is. A kBet move
// only changes the box's tag; a kCross move finds a spot on the hit map and plays a mouse press on
// it.
void CentreWindowArrowKey(BetWindow& w, std::int32_t key) {
    BetEntryBox& box = w.EntryBox();
    KeyInBet(box);
    if (!MsgText.empty()) return;
    const auto tag = static_cast<std::int32_t>(std::strtol(box.Tag.c_str(), nullptr, 10));
    const CentreArrow move = CentreArrowMove(tag, key);
    if (move.kind == CentreArrow::Kind::kBet) box.Tag = std::to_string(move.code);
    if (move.kind == CentreArrow::Kind::kCross) {
        const std::int32_t g = CentreGroupOf(tag);
        // Row 1 of CenterBetOrder gives the place of a group. A tag in no group gives 0, which
        // skips the crossing.
        const std::int32_t p = g > 0 ? CenterBetOrder[1][g] : 0;
        const platform::Surface* map = w.HitMap();
        if (p >= 1 && map != nullptr) {
            // The map's pixels are the picture's; the press is the window's.
            const double x = CentreCrossColumn(p, key) * TableScaleX;
            const double y = (ChipPosY[SeatNow()][tag] - 120) * TableScaleY;
            // Tries the rows from three above to three below the chip's height and presses at the
            // first whose spot is a centre bet, 50 to 107. MouseHotspot keeps the last spot read
            // even when none fits.
            for (std::int32_t row = RoundEven(y - 3); row <= RoundEven(y + 3); ++row) {
                MouseHotspot = HotspotAt(*map, RoundEven(x), row);
                if (MouseHotspot >= 50 && MouseHotspot <= 107) {
                    LayoutMouseDown(w, 0, 0, ToWindowPixels(x), ToWindowPixels(y));
                    break;
                }
            }
        }
    }
    w.PositionEntryBox();
    if (w.EntryBoxEnabled()) w.FocusEntryBox();
}

void SwapCenterBetPlaces(double x) {
    const CentrePlaceHit hit = CentrePlaceAt(x, WindowView().scale);
    const std::int32_t g = hit.place;
    // The places form a ring: right of 6 is 1, and left of 1 is 6.
    const std::int32_t n = hit.right ? (g == 6 ? 1 : g + 1) : (g == 1 ? 6 : g - 1);
    std::swap(CenterBetOrder[0][g], CenterBetOrder[0][n]);
    // Row 1 is the inverse of row 0 and must be rebuilt after each swap: with group 5 at place 2,
    // CenterBetOrder[1][5] is 2. CentreWindowArrowKey reads it.
    for (std::int32_t p = 1; p <= 6; ++p) CenterBetOrder[1][CenterBetOrder[0][p]] = p;
    DrawCenterForm();
    RedrawTable();
}

}  // namespace marlowen
