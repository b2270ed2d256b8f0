#pragma once
// The Game menu's file commands (Online, New, Open, Save, Save As, Show Path, Hot-keys,
// Configure) and the three save prompts that guard them. A prompt sets MsgResult to 1
// first, asks Yes/No/Cancel, and leaves 6, 7 or 2; every caller abandons its command at
// once on 2. A save that fails is told with its reason and counts as Cancel; in Open's
// prompts its box also says that no other game was opened.
#include <cstdint>
#include <string>
#include <vector>

namespace marlowen {

// What the commands need of the windows (the file dialog, "New Session", the tool
// windows, the table window) are window calls. Unfilled (headless), a dialog answers
// Cancel and a window is not shown.

// The file writers and the reader the commands use: SaveGame, SaveAutoBetScript,
// SaveProbabilityFile, OpenGame. Tests put their own in place. The game's writer tells
// its own failure, in a box that ends with `then` (what the command did not do for it).
struct GameFileProcedures {
    void (*save_game)(const std::string& path, const std::string& then);
    bool (*save_script)(std::int32_t seat);
    bool (*save_probabilities)(const std::string& path);
    bool (*open_game)(const std::string& path);
};
GameFileProcedures& GameFileProcs();

// The prompts.
void TableQuerySaveAutoBets(std::int32_t seat);
void QuerySaveSession();
void QuerySaveProbabilities();

// The commands.
void mnuOnline_Click();
void mnuNew_Click();
void mnuOpen_Click();
void mnuSave_Click();
void mnuSaveAs_Click();
void mnuShowPath_Click();
void mnuHotKeys_Click();
void mnuConfigure_Click();

// A new session that the online window was asked for by a message (`NewSession`). Only a
// message that the online window has verified as coming from the acting host starts
// it: the command runs with OnlineState 6 for its duration. False (nothing done) for
// any other sender.
bool OnlineNewSession(bool sender_is_acting_host);

}  // namespace marlowen
