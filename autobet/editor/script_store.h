#pragma once
// What the editor asks of the script store: reading, writing and clearing a seat's
// script file, and the offer to run freshly activated scripts once. The store defines
// them; stand-ins answer until it exists.
#include <cstdint>
#include <string>

namespace marlowen {

// Reads a script file into the seat's script (and the editor's working copy when the
// seat is edited); while PasteMode is set, inserts its lines at the caret instead.
// False when the file is missing or cannot be read.
bool OpenAutoBets(std::int32_t seat, const std::string& path);
// Writes the seat's script (the editor's working copy for the edited seat) to
// AutoBetFilePath(seat). False, with LastError, when the file could not be written.
bool SaveAutoBetScript(std::int32_t seat);
// Asks whether to run the just activated script of `seat` (0: every active script)
// once now, and does so on Yes.
void InitializeAutoBets(std::int32_t seat);

}  // namespace marlowen
