#pragma once
// The one reset of the whole game model.

namespace marlowen {

// Puts every variable of the game model (seats, bets, rules, dice, statistics, logs,
// scripts, online settings, the table's geometry) back to its value at start-up, by
// calling each subsystem's Reset…State. What the program learnt of its surroundings
// when it started (its folder, the command line, the screen's twips per pixel, the
// help file) stays, and nothing is drawn, logged or sent. Tests, benchmarks and the
// game-file reader start from here.
void ResetGameModel();

}  // namespace marlowen
