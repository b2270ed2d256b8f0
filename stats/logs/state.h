#pragma once
// State of the sessions log and events log windows.
#include <cstdint>
#include <string>

namespace marlowen {

// --- the sessions log window
extern std::int32_t SessionsInclude;  // bits: 1 won, 2 broke-even, 4 lost sessions, 8 the Data view
extern std::int32_t SessionsStat;     // the figure shown, 0..31

// The seat whose sessions log the sessions window shows.
extern std::int32_t SessionsSeat;
// The sessions window's caption, "Sessions Log (" + file name + ")".
void SetSessionsWindowCaption(const std::string& caption);
// Reads the shown seat's sessions log again and redraws its statistics (with `reset`
// the value-range and deviation boxes are emptied first).
void UpdateSessionsLog(bool reset);

}  // namespace marlowen
