#pragma once
// Table drawing the seats ask for: DrawBet (bet_drawing.h) and the drawing window calls
// (DrawTable, PlaceShooterMarker, DrawPlayerStatus, ... in game/window_calls.h), which
// only paint.
#include "table/draw/bet_drawing.h"
