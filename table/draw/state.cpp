/*
 * Holds the variables the table drawing shares and two ways to set them: one clears the working
 * state (dice, ring, flashing) and leaves the colours alone, the other writes the default look and
 * touches no working state.
 */
#include "table/draw/state.h"

#include <algorithm>
#include <iterator>

#include "base/helpers.h"

namespace marlowen {

std::int32_t TableColor[kTableColors];
std::int32_t TableTexture[5];
std::int32_t NegativeAmountColor;
std::int32_t SeatColor[kSeats];
std::int32_t PrintColorPositive;
std::int32_t PrintColorNegative;
std::int32_t PrintColorFor;

bool DrawTableBusy = false;
bool DrawTableAgain = false;

bool ArrangeChecksNow = false;
std::int32_t CheckStyle;

std::int32_t Die1X = 0;
std::int32_t Die1Y = 0;
std::int32_t Die2X = 0;
std::int32_t Die2Y = 0;

bool CheckRingTimerOn = false;
std::int32_t CheckRingPhase = 0;
std::int32_t RingSpotX = 0;
std::int32_t RingSpotY = 0;
bool FlashBets = false;
bool FlashHidden = false;

bool PropWindowOpen = false;

void ResetTableDrawState() {
    DrawTableBusy = DrawTableAgain = false;
    ArrangeChecksNow = false;
    // Die1X at 0 makes the next PlaceDiceAtShooter skip EraseTableDice, so an old saved background
    // is not copied onto the table.
    Die1X = Die1Y = Die2X = Die2Y = 0;
    // Clears the flag alone; EnableCheckRingTimer also passes the change to the window's timer.
    CheckRingTimerOn = false;
    CheckRingPhase = RingSpotX = RingSpotY = 0;
    FlashBets = FlashHidden = false;
    PropWindowOpen = false;
}

namespace {
constexpr auto& Rgb = RgbValue;
}  // namespace

void SetDefaultTableColors() {
    TableColor[48] = Rgb(0, 56, 128);  // felt inside the layout
    // Order matters, as drawing code picks colours by index: DrawDie takes 5 and 6 for the first
    // die, 7 and 8 for the second.
    static constexpr std::int32_t kFirst[17] = {
        Rgb(0, 0, 0),       Rgb(255, 255, 255), Rgb(255, 187, 119), Rgb(119, 60, 0),
        Rgb(72, 156, 225),  Rgb(225, 0, 0),     Rgb(255, 255, 255), Rgb(225, 0, 0),
        Rgb(255, 255, 255), Rgb(255, 0, 0),     Rgb(0, 0, 0),       Rgb(255, 255, 0),
        Rgb(0, 0, 0),       Rgb(255, 187, 119), Rgb(255, 187, 119), Rgb(0, 0, 0),
        Rgb(0, 0, 0),
    };
    std::copy(std::begin(kFirst), std::end(kFirst), TableColor);
    // Starts where the 17 values above end, so a change to that table's length must move this
    // bound too.
    for (int i = 17; i <= 45; ++i) TableColor[i] = Rgb(255, 255, 255);
    // Textured rails; plain felt, lines and floor.
    static constexpr std::int32_t kTextures[5] = {0, 0, 6, 6, 0};
    std::copy(std::begin(kTextures), std::end(kTextures), TableTexture);
    SpotlightLevel = 1;
}

}  // namespace marlowen
