#pragma once
// The centre-bets window's pictures as the drawing reaches them: its built image with
// the six groups side by side, its hit-test picture and its visible picture, on which
// the redraw lays the checks of every centre bet. The window sets them while it is open.
#include <cstdint>
#include <functional>

#include "platform/surface.h"

namespace marlowen {

struct CentreFormPictures {
    platform::Surface* build = nullptr;     // picTableBuild
    platform::Surface* visible = nullptr;   // picTable
    platform::Surface* hotspots = nullptr;  // picTableHotspots
    // picTable changed: show it.
    std::function<void()> present;
    // txtEnterBet given the table window's box's font size and measures.
    std::function<void(std::int32_t width, std::int32_t font_size, std::int32_t height)>
        size_entry_box;
    // PositionBetEntryBox for the window, then the focus when its box is shown and enabled.
    std::function<void()> place_entry_box;
};
CentreFormPictures& CentreForm();

// Rebuilds the centre-bets window's images for the current scale and CenterBetOrder
// (frmProp.DrawCenterForm); nothing while the window is closed.
void DrawCenterForm();

// The window pixel of a table point of a bet of `group`, in the group's place.
struct CentrePixel {
    std::int32_t x, y;
};
CentrePixel CentreFormPixel(std::int32_t group, double x, double y);

namespace drawing {
// The redraw's share of the window, each a no-op while it is closed: the built image
// copied, the progress marks of groups 4 to 6, the bets (checks and markers, or
// amounts), the key-in box, and the picture shown.
void RedrawCenterFormImage();
void RedrawCenterFormMarks();
void RedrawCenterFormBets();
void PlaceCenterFormEntryBox();
void PresentCenterForm();
}  // namespace drawing

}  // namespace marlowen
