#pragma once
// The game file (".crp"): the whole table, every setting and every seated player.
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace marlowen {

// Writes the game to `path`: built whole in memory, written to a temporary file beside
// it and renamed over it, so a failure leaves the old file as it was. On success the
// caption, GameFilePath and GameChanged follow; on a failure LastError says why, the
// user is told, and nothing else changes.
void SaveGame(const std::string& path);
// The same, the box of a failure ending with `then`: what the command that asked for
// the save did not do for its failure (nothing more when empty).
void SaveGame(const std::string& path, const std::string& then);
// The same, but a failure shows no box: false, with `why` saying what failed in the
// user's words (the reason, without the procedure), for a caller that tells it in a
// box of its own.
bool SaveGame(const std::string& path, std::string* why);
// Reads the game file at `path` into the program. The whole file is checked first (its
// header, its size and every count and index); only a file that passes changes the
// table. False, with the reader's message, when the file was refused.
bool OpenGame(const std::string& path);
// The same, but a refusal shows no box: `refusal` says why the file was refused (for a
// caller that tells it in a box of its own).
bool OpenGame(const std::string& path, std::string* refusal);

// The files one save of the game at `path` replaces together: the game file, its
// roll-history copy and, for a "default.crp", the program folder's "default.prb".
std::vector<std::string> FilesSavedWith(const std::string& path);
// Completes or undoes a save of the game at `path` that was cut short (its commit
// record is there): the last good save or the new one, whole. Only when neither can be
// had, or another user's record stands there (which is left as it is), is the user told,
// in one box naming what stands at the record's name and whose it is; OpenGame does it
// first.
void FinishInterruptedSave(const std::string& path);
// Settles, without a word and without waiting, every save of this user's in `folder`
// that was cut short once its record was placed and that can be completed or undone,
// but that of `but` (a file name) and "default.crp", which the copy it belongs to opens
// next. What cannot be settled so is left for that game's own Open to tell. Start-up
// does it in the program's folders, and every save of a game in the folder it saves in.
void FinishInterruptedSavesIn(const std::string& folder, const std::string& but = "");

// The game as the writer lays it out, without touching any file or window (the roll
// history copy and the side files' stamps are those of `path`'s neighbours).
std::vector<std::uint8_t> BuildGameFile(const std::string& path);
// What is wrong with the bytes of a game file, or nothing when the whole file can be
// read: the header, the size (459 + 773 x players + 1 + chip-drop records, 256 bytes
// each), the players' seats and names, and every whole number where a Long is taken.
// A value out of its range is no read error: the reader mends it (a seat that is no
// seat becomes none, a period the current session, and so on) and drops a chip-drop
// entry no table lays.
std::optional<std::string> CheckGameFile(const std::vector<std::uint8_t>& bytes);
// The header tests: 0 good, 1 no "Marlowen", 2 another version.
int CheckGameFileHeader(const std::vector<std::uint8_t>& bytes);
// Puts a checked file's values into the program. With `side_files` false the linked
// files, scripts and sessions logs are neither opened nor reported (the fuzzing and
// replay of files from elsewhere).
void ApplyGameFile(const std::vector<std::uint8_t>& bytes, const std::string& path,
                   bool side_files);

// The file's last-modified date and time as the game file stamps it, "" when missing.
std::string FileStamp(const std::string& path);

// The largest file the format allows: eight players and a full chip-drop log.
std::uint64_t MaxGameFileBytes();

}  // namespace marlowen
