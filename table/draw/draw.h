#pragma once
// Table drawing the seats ask for (DrawBet and DrawPlayerStatus are in bet_drawing.h).
// These only paint; none of them changes the game state.
#include "table/draw/bet_drawing.h"

namespace marlowen {

// Builds the whole table picture from the current state and shows it.
void DrawTable();
// Sets the shooter marker's position for the seat in Shooter.
void PlaceShooterMarker();

}  // namespace marlowen
