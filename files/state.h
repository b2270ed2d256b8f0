#pragma once
// State of the game files and the hot-keys.
#include <cstdint>
#include <string>
#include <vector>

#include "files/record_stream.h"
#include "platform/files.h"

namespace marlowen {

// --- the game file
// Cells of records 1..459 whose settings no part of the program holds yet, as the last
// game file read left them (zeros in a new game).
extern KeptRecord GameFileKept[kKeptRecords];
extern std::int32_t RollStripReserved;  // record 19 cell 0: -1 in a new game, else as read
extern double HotButtonWidth;           // width of the first hot button: 90 small, 130 large
// "default.crp" when it was refused at start-up and could not be moved aside: the first
// save over it asks before replacing it. "" otherwise.
extern std::string RefusedGameFile;

// --- the hot-keys file and its buttons
// One hot key: Ctrl (upper-case Key) or Shift (lower-case) with a letter runs a script.
struct HotKeyRecord {
    std::string Key = " ";    // one character
    std::string Text;         // the script file's path (256 characters on disk)
    std::string Description;  // the button's caption (100 characters on disk)
    std::int32_t Selected = 0;
    std::int32_t ShowButton = 0;
    std::int32_t ButtonLeft = 0;
    std::int32_t ButtonTop = 0;
    std::int32_t ButtonColor = 0;
    bool operator==(const HotKeyRecord&) const = default;
};
extern std::string HotKeysFilePath;        // AppPath + "Hot-keys.hky" by default
extern std::int32_t HotButtonAlign;        // 0 free, 1..6 rows, 11..16 columns
extern std::vector<HotKeyRecord> HotKeys;  // elements 1..HotKeyCount (0 unused)
extern std::int32_t HotKeyCount;           // hot-keys in the table HotKeys

// --- the hot-keys editor, kept between its windows
extern std::int32_t HotKeyFocusRow;                // 1..HotKeyCount + 1 (the end of the list)
extern std::vector<HotKeyRecord> HotKeyClipboard;  // rows last cut or copied, 1-based
extern std::int32_t HotKeyPressedRow;              // the row of the last press in the list
extern bool HotKeysWindowOpen;
extern bool HotKeysWindowOwned;  // last shown owned by the table window
extern float HotKeysWindowLeft;  // twips
extern float HotKeysWindowTop;
extern float HotKeysWindowWidth;
extern float HotKeysWindowHeight;

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
// The last write of the hot-keys file failed and the user was told (once until a
// write succeeds again).
extern bool HotKeysWriteFailed;
// The hot-keys file as this copy last read or wrote it whole, and the table it then held
// (`path` "" when the table is not known to be on disk: none read yet, or the last write
// failed). SaveHotkeys leaves a file that another copy wrote since when the table has
// not changed here.
struct HotKeysOnDisk {
    std::string path;
    platform::FileVersion version;
    std::vector<HotKeyRecord> table;
};
extern HotKeysOnDisk HotKeysFileSeen;

void ResetFilesState();

}  // namespace marlowen
