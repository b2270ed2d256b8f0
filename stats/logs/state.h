#pragma once
// State of the sessions log and events log windows.
#include <cstdint>
#include <string>

namespace marlowen {

// --- the sessions log window
extern std::int32_t SessionsInclude;  // bits: 1 won, 2 broke-even, 4 lost sessions, 8 the Data view
extern std::int32_t SessionsStat;     // the figure shown, 0..31

// The sessions window's place in twips, and whether the table window owned it.
extern float SessionsWindowLeft;
extern float SessionsWindowTop;
extern float SessionsWindowWidth;
extern float SessionsWindowHeight;
extern bool SessionsWindowOwned;

// The seat whose sessions log the sessions window shows.
extern std::int32_t SessionsSeat;
// The sessions window's caption, "Sessions Log (" + file name + ")".
void SetSessionsWindowCaption(const std::string& caption);
// Reads the shown seat's sessions log again and redraws its statistics (with `reset`
// the value-range and deviation boxes are emptied first).
void UpdateSessionsLog(bool reset);

// --- the events log window (the game file keeps these)
extern std::int32_t EventsLogFontSize;  // points; below 1 means FontSize
extern std::int32_t EventsLogBold;      // -1 bold; any other value counts as off
extern std::int32_t EventsLogItalic;    // -1 italic; any other value counts as off
extern float EventsLogWindowLeft;       // the window's place, twips
extern float EventsLogWindowTop;
extern float EventsLogWindowWidth;
extern float EventsLogWindowHeight;
extern bool EventsLogWindowOwned;  // shown owned by the table window

}  // namespace marlowen
