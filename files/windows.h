#pragma once
// What the game file reader asks of the windows when it puts a saved layout back.
#include <cstdint>
#include <string>

namespace marlowen {

// Unloads every open window except the table window.
void UnloadWindowsButTable();
// Opens the window of that form name as a saved state cell says: above 0 owned by the
// table window (tagged "-1"), below 0 free.
void ReopenWindow(const std::string& form, std::int32_t state);

// The table window's place into TableWindowLeft..Height, and back to the window.
void StoreTableWindowPlace();
void PlaceTableWindowFromGame();

}  // namespace marlowen
