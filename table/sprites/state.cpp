/*
 * Holds the values the sprite painters share; ResetSpritesState clears what is derived or last
 * drawn but leaves DiceStyle and SpotlightLevel as they are.
 */
#include "table/sprites/state.h"

namespace marlowen {

std::int32_t DiceStyle;

double FormBack1Luminance = 0;
double FormBack2Luminance = 0;
std::int32_t FormBack1TextColor = 0;
std::int32_t FormBack2TextColor = 0;
std::int32_t FormBack1LinkColor;
std::int32_t FormBack2LinkColor;
std::int32_t FormBackAlertColor[2];

std::int32_t SpotlightLevel;  // SetDefaultTableColors, a default
std::int32_t SpotlightSize = 0;
std::int32_t SpotlightBuiltWidth = 0;
std::int32_t SpotlightBuiltLevel = 0;

std::int32_t Puck1X = 0;
std::int32_t Puck1Y = 0;
std::int32_t Puck2X = 0;
std::int32_t Puck2Y = 0;

std::int32_t BetDrawOrder[kSeats][kBetSlots];

void ResetSpritesState() {
    FormBack1Luminance = FormBack2Luminance = 0;
    FormBack1TextColor = FormBack2TextColor = 0;
    // Both link colours get their starting value here, since their definitions have no initialiser
    // and so begin at 0.
    FormBack1LinkColor = FormBack2LinkColor = 0xFF0000;
    FormBackAlertColor[0] = FormBackAlertColor[1] = 0;
    SpotlightSize = 0;
    SpotlightBuiltWidth = SpotlightBuiltLevel = 0;
    Puck1X = Puck1Y = Puck2X = Puck2Y = 0;
    // Walks the whole array, seat 0 and slot 0 included.
    for (auto& seat : BetDrawOrder)
        for (auto& place : seat) place = 0;
}

}  // namespace marlowen
