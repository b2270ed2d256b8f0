// State of the game files and the hot-keys.
#include "files/state.h"

#include "base/zero_fill.h"
#include "files/startup_game.h"

namespace marlowen {

std::string CommandLine;

KeptRecord GameFileKept[kKeptRecords];
std::int32_t RollStripReserved;
double HotButtonWidth;
std::string RefusedGameFile;

std::string HotKeysFilePath;
std::int32_t HotButtonAlign;
bool HotKeysWriteFailed = false;
HotKeysOnDisk HotKeysFileSeen;
std::vector<HotKeyRecord> HotKeys(1);
std::int32_t HotKeyCount = 0;

std::int32_t HotKeyFocusRow = 0;
std::vector<HotKeyRecord> HotKeyClipboard(1);
std::int32_t HotKeyPressedRow = 0;
bool HotKeysWindowOpen = false;
bool HotKeysWindowOwned = false;
float HotKeysWindowLeft = 0;
float HotKeysWindowTop = 0;
float HotKeysWindowWidth;
float HotKeysWindowHeight;

// Everything above back to its value at start-up.
void ResetFilesState() {
    for (KeptRecord& kept : GameFileKept) kept.fill(0);
    GameFileKept[451].fill(' ');  // BetResultsSelection, a text: no row selected
    RollStripReserved = -1;
    HotButtonWidth = 104;  // the design width, 1560 twips, until a game sets it
    ZeroFill(RefusedGameFile);
    ZeroFill(HotKeysFilePath);
    HotKeysWriteFailed = false;
    HotKeysFileSeen = {};
    HotKeys.assign(1, HotKeyRecord{});
    HotKeyCount = 0;
    HotKeyFocusRow = 0;
    HotKeyClipboard.assign(1, HotKeyRecord{});
    HotKeyPressedRow = 0;
    HotKeysWindowOpen = false;
    HotKeysWindowOwned = false;
    HotKeysWindowLeft = 0;
    HotKeysWindowTop = 0;
    HotKeysWindowWidth = 10212;
    HotKeysWindowHeight = 7368;
}

}  // namespace marlowen
