#pragma once
// The dice roll file (one RollByte a roll) and its edits in place, the roll history,
// the pop-up roll source and the recorder's end-of-run question.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace marlowen {

// RollByte: 4 x die 1 + 32 x die 2 + flag (bits 0-1; 1 point decided, 2 point set).
constexpr std::uint8_t RollByte(int die1, int die2, int flag = 0) {
    return static_cast<std::uint8_t>(4 * die1 + 32 * die2 + flag);
}
constexpr int RollByteDie1(std::uint8_t b) {
    return (b & 0x1C) / 4;
}
constexpr int RollByteDie2(std::uint8_t b) {
    return (b & 0xE0) / 32;
}

// Opens `path` as the recorder's file (created when missing) and takes its length as
// the number of rolls. False when it cannot be opened; LastError says why.
bool OpenDiceRollFile(const std::string& path);
void CloseDiceRollFile();
// Whether the file held open as the dice roll file is no longer the one its path names
// (a save replaced it; the descriptor still reads and writes the old, deleted copy).
bool DiceRollFileReplaced();
// Whether `path` is the working roll history (RollHistoryPath), or that of another copy
// of the program run from the same folder, which no dice roll file may be: the roll
// engine appends every roll to it while the recorder would read or write it, and Open
// and New replace it with another game's history or an empty one.
bool IsWorkingRollHistory(const std::string& path);
// Whether the open dice roll file is open for playback only (the user may not write it,
// or marked it read-only).
bool DiceRollFileReadOnly();
// On a read-only dice roll file: records why under `where`, tells the user that it can
// only be played back, and gives true. False, silently, on any other.
bool RefuseReadOnlyRollFile(const char* where);

// Writes the selected rolls (RollFileNextRoll to RollFileAnchor) to a new file.
bool SaveRollFileSelection(const std::string& name);
// Makes room for `count` rolls at RollFileNextRoll; the total grows by count.
bool OpenRollFileGap(std::int32_t& count);
// Overwrites `count` rolls from `position` with the first count bytes of `name` and
// selects them.
bool PasteRollsFromFile(const std::string& name, std::int32_t position, std::int32_t count);
// Inserts `count` rolls at RollFileNextRoll in one move: the head, the new rolls and the
// tail go to a new file renamed over the old, so a failure, a crash or Cancel leaves the
// old file whole. `fill` gives the new rolls a block at a time (false: they cannot be
// had). On success the total grows by count; the cursor and the anchor are the caller's.
// False with the file as it was when the move failed (LastError says why) or was
// cancelled (RollFileWorkCancelled()).
using RollSource = std::function<bool(unsigned char* bytes, std::size_t count)>;
bool InsertRollsAtCursor(std::int32_t count, const RollSource& fill);
// The first `count` bytes of the file `name` inserted so, then selected (the anchor at
// cursor + count - 1), as Paste leaves them.
bool InsertRollsFromFile(const std::string& name, std::int32_t count);
// -1 when every byte of the file is a valid roll (an empty file too), else 0 (also when
// the check of a long file was cancelled: RollFileWorkCancelled() then says so).
std::int32_t CheckRollFile(const std::string& path);

void ClosePopupRollFile();
// Shows the recorder's position in the Dice Roll Files window and scrolls it.
void UpdateRollFilePosition();

namespace roll {
// The recorder's file, kept open between rolls (file number 2 of the original design).
// Reads roll `n` (1-based); -1 beyond the end of the file.
int ReadDiceRollRecord(std::int32_t n);
bool WriteDiceRollRecord(std::int32_t n, std::uint8_t value);
// Rolls first..first + count - 1 in one read (fewer at the end of the file), and written
// back in one write; false when the file is not open or the system refused.
bool ReadDiceRollRange(std::int64_t first, std::size_t count, std::vector<std::uint8_t>& bytes);
bool WriteDiceRollRange(std::int64_t first, const std::vector<std::uint8_t>& bytes);
// Appends one byte to the roll history.
bool AppendRollHistory(std::uint8_t value);
}  // namespace roll

}  // namespace marlowen
