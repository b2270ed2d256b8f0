#pragma once
// The program's start-up sequence. Main runs once, before the message loop takes over;
// its window steps (the program folder, the font, the screen, showing the table window
// and the About box) are window calls (game/window_calls.h), so the sequence runs
// headless too.
#include <cstdint>
#include <string>

namespace marlowen {

// The whole sequence. Returns false when the user chose to stop after a start-up error
// (every file was closed and every window unloaded): the program then ends.
bool Main();

// The pieces of start-up that stand on their own.
// Passes of a counting loop per 10 ms, measured over 100 ms without yielding.
std::int32_t CalibrateSpeed();
// Lists the voice sets and the dice, win and check sounds of AppPath and picks the
// start-up choice of each list (VoiceSets, DiceSounds, … and their indexes).
void ListSoundFiles();
// Sets RngFallback from the libraries missing in AppPath and tells the user which.
void CheckSupportLibraries();
// Yields to the message loop for at least `seconds`, or until midnight passes.
void StartupPause(double seconds);
// The start-up error question: records the error in the start-up form, asks whether to
// go on and gives true on Yes. `where` is the procedure that failed ("Sub Main").
bool AskContinueInitialization(const std::string& description, int number,
                               const std::string& where);

}  // namespace marlowen
