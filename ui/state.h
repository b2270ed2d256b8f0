#pragma once
// State of the message box, the catalogue and the shared dialogs.
#include <cstdint>
#include <string>

namespace marlowen {

// --- the folders the file dialog starts in, by file kind
extern std::string LastSessionFolder;
extern std::string LastAutoBetFolder;
extern std::string LastRollFolder;
extern std::string LastProbFolder;
extern std::string LastSessionsLogFolder;
extern std::string LastEventsLogFolder;

// --- the file dialog's place and size (twips; a width of 0 means never stored) and
// its folder list's width (pixels, 0 never stored), kept in the game file
extern float FileWindowLeft;
extern float FileWindowTop;
extern float FileWindowWidth;
extern float FileWindowHeight;
extern std::int32_t FileDirListWidth;

// --- the colour palette editor
extern std::int32_t ColorPalTarget;  // 1..10, the kind the editor was opened for
extern std::int32_t ColorPalFlags;   // bit 0 dice as numbers, bit 1 "Font bold" off

// The file dialog's request and place and the palette editor's choice back to their
// values at start-up (the folders are defaults: SetDefaultGame gives them; part of
// ResetGameModel).
void ResetUiState();

}  // namespace marlowen
