/*
 * Holds the dialogs' shared globals as plain program-wide variables; one call clears the request,
 * the place and the palette choice.
 */
#include "ui/state.h"

#include "ui/file_request.h"

namespace marlowen {

std::string LastSessionFolder;
std::string LastAutoBetFolder;
std::string LastRollFolder;
std::string LastProbFolder;
std::string LastSessionsLogFolder;
std::string LastEventsLogFolder;
float FileWindowLeft = 0;
float FileWindowTop = 0;
float FileWindowWidth = 0;
float FileWindowHeight = 0;
std::int32_t FileDirListWidth = 0;

std::int32_t ColorPalTarget = 0;
std::int32_t ColorPalFlags = 0;

void ResetUiState() {
    FileKind.clear();
    FileDefaultName.clear();
    FileChosenPath.clear();
    // All four go together: a width left standing would mark the zeroed position as a stored one.
    FileWindowLeft = FileWindowTop = FileWindowWidth = FileWindowHeight = 0;
    FileDirListWidth = 0;
    ColorPalTarget = 0;
    ColorPalFlags = 0;
}

}  // namespace marlowen
