#pragma once
// The centre-bets window's drawing: its built image with the six groups side by side,
// its hit-test picture and its visible picture, on which the redraw lays the checks of
// every centre bet. The drawing finds the pictures through the window calls
// (CentreFormPictures) while the window is open.
#include <cstdint>

namespace marlowen {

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
