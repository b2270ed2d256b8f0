#pragma once
// The centre-bet arrangement and the centre-bets window's own rules: which group a bet
// belongs to, the order of the six groups (CenterBetOrder), the table's rotation through
// them, a group moved along the window, and where the window's arrow keys take its
// key-in box. The window (frmProp) only turns events into these calls.
#include <cstdint>

#include "table/window/bet_window.h"

namespace marlowen {

// The centre-bets window's place and size (twips; width and height 0 until first
// stored) and its scroll positions, kept for the run.
extern double PropWindowLeft;
extern double PropWindowTop;
extern double PropWindowWidth;
extern double PropWindowHeight;
extern std::int32_t PropHScroll;
extern std::int32_t PropVScroll;
void ResetCentreBetsWindowState();
// The bet that stands for a group when the table's key-in box follows a rotation.
std::int32_t CentreGroupRepresentative(std::int32_t group);

// The window's place 1..6 under a pixel x of its picture, and whether x lies right of
// that place's midline.
struct CentrePlaceHit {
    std::int32_t place;
    bool right;
};
CentrePlaceHit CentrePlaceAt(double x, double scale);

// Where an arrow key (37 Left, 38 Up, 39 Right, 40 Down) takes the centre-bets window's
// box from the bet `tag`: stay, onto a named bet, or across to the neighbouring place.
struct CentreArrow {
    enum class Kind { kStay, kBet, kCross } kind = Kind::kStay;
    std::int32_t code = 0;
};
CentreArrow CentreArrowMove(std::int32_t tag, std::int32_t key);
// The table-unit column searched when the box crosses from place `place` by `key`.
std::int32_t CentreCrossColumn(std::int32_t place, std::int32_t key);

// An arrow key in the centre-bets window (its Form_KeyDown for 37..40): the typed amount
// applied, the box moved by the table above (a crossing finds the bet at the box's height
// in the neighbouring place and clicks it), then placed and focused.
void CentreWindowArrowKey(BetWindow& w, std::int32_t key);

// "Display center bets &window" (and the key W): closes the window when it is open,
// else shows it owned by the table window.
void mnuDisplayCenterBetsWindow_Click();

}  // namespace marlowen
