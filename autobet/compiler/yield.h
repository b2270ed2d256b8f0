#pragma once
// How a compile gives the window events their turn.
#include <cstdint>

namespace marlowen::autobet {

// Lets window events run once between statements while the script editor is open and
// Hyper-Drive is off, so the editor stays alive during a long check; otherwise (Hyper-
// Drive, or no editor) at most once every 10 ms of the millisecond clock, so scripts
// compiled before every roll do not pay for it.
void YieldDuringCompile();

// Forgets when the last turn was given (a compile starts).
void ResetCompileYield();

}  // namespace marlowen::autobet
