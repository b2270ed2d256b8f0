#pragma once
// Every setting's default value.

namespace marlowen {

// Gives every setting of the game model its default, empties the seats and the game
// state and starts an empty roll history (file 8). Leaves alone what start-up measures
// or lists, the seats' bankrolls and per-seat settings, GameChanged, RecorderState and
// LayVigRounding. An error in any statement asks whether to go on; on Yes the defaults
// go on with the next statement; any other answer closes every file and unloads every
// window, and the result is false: start-up must end there.
bool SetDefaultGame();

// The values of SetDefaultGame alone, in its order: no window is reached, the roll
// history file and the printer are left as they are. Part of ResetGameModel.
void SetDefaultValues();

// CheckValue(1..5) = 1, 5, 25, 100, 500.
void SetDefaultDenominations();

// Every bet earns comps except the odds bets 13..18, 25..30, 44 and 47.
void SetDefaultCompBets();

}  // namespace marlowen
