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

}  // namespace marlowen
