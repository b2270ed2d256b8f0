#pragma once
// The hot-keys table and its file, as other subsystems reach them.
//
// HotKeysFile: fixed records of 377 bytes, numbered from 1.
//   offset   0  width   1  Key          "A".."Z" Ctrl, "a".."z" Shift with that letter
//   offset   1  width 256  Text         the script file's path, space-padded
//   offset 257  width 100  Description  the hot button's caption, space-padded
//   offset 357  width   4  Selected     -1 selected in the editor; in record 1 the count
//   offset 361  width   4  ShowButton
//   offset 365  width   4  ButtonLeft   pixels in the table window
//   offset 369  width   4  ButtonTop
//   offset 373  width   4  ButtonColor  red + 256 green + 65536 blue
// Record 1 is the header ("Marlowen Hot-keys File, Data Format 2.6k" and the count);
// records 2..count + 1 the entries. The file is never shortened: records beyond the
// count are left from a longer list and not read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "files/state.h"

namespace marlowen {

inline constexpr std::size_t kHotKeyRecordBytes = 377;
inline constexpr char kHotKeysHeader[] = "Marlowen Hot-keys File, Data Format 2.6k";
inline constexpr std::int32_t kMaxHotKeys =
    32767;  // the editor's scroll bar counts rows in 16 bits

// The entries of a hot-keys file's bytes (element 0 unused). The header's count is
// checked against the records the bytes hold before anything is allocated: a count
// beyond them reads the entries there are; a negative count, or one beyond what the
// editor can show, is refused (nothing).
std::optional<std::vector<HotKeyRecord>> ParseHotKeysFile(const std::vector<std::uint8_t>& bytes);
// `file` (the bytes there are, possibly empty) with the header and entries 1..count laid
// over it.
std::vector<std::uint8_t> LayHotKeysFile(std::vector<std::uint8_t> file,
                                         const std::vector<HotKeyRecord>& keys, std::int32_t count);

// Reads the hot-keys file HotKeysFilePath into HotKeys and HotKeyCount; the table
// window's hot buttons follow (ShowHotButtons). Failures are recorded in LastError.
void LoadHotKeys();
// Writes HotKeys(1..HotKeyCount) to HotKeysFilePath. Failures are recorded in LastError
// and told once until a write succeeds again. A table unchanged since this copy last
// read or wrote the file is not written over a file that another copy of the program
// (or anything else) wrote since: nothing of this copy's is lost, and the other's stays.
void SaveHotkeys();
// The same, but a failure shows no box: false, with `why` the reason in the user's words
// (for the exit, which asks in its own box whether to end the program anyway).
bool SaveHotkeys(std::string* why);
void ReloadHotKeysWindow();  // frmHotKeys.Form_Load
// The ButtonColor of hot-key record `record` (1-based).
void SetHotKeyButtonColor(std::int32_t record, std::int32_t colour);

// Record i's key (one character) and script file (1..HotKeyCount); "" for any other i.
std::string HotKeyKey(std::int32_t record);
std::string HotKeyText(std::int32_t record);

// How the list and the clipboard show a key: "Ctrl A" or "Shift A".
std::string HotKeyName(const std::string& key);
// A key that sorts before "a" is a Ctrl key.
bool IsCtrlHotKey(const std::string& key);

}  // namespace marlowen
