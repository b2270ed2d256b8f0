#pragma once
// Files the program keeps open between calls, known by number as every part of the
// program refers to them (8 is the working roll history). Closing the program closes
// them all.
#include <cstdint>
#include <cstdio>
#include <string>
#include <system_error>

namespace marlowen {

inline constexpr int kRollHistoryFile = 8;
inline constexpr int kMaxFileNumber = 255;

// Opens `path` as file `number` (1..255) for reading and writing in place, creating
// it when missing; with `empty` its old content is dropped. A file already open under
// that number is closed first.
std::error_code OpenFileNumber(int number, const std::string& path, bool empty);
// The open file of that number; nullptr when none is open.
std::FILE* FileNumber(int number);
// Closes the file of that number; nothing happens when none is open.
void CloseFileNumber(int number);
void CloseAllFileNumbers();
// How many times the file of that number was opened or closed (a close of a number with
// nothing open counts too). A writer that keeps a descriptor of its own on the same file
// opens it again once this has moved: in between, the file may have been replaced.
std::uint64_t FileNumberChanges(int number);

}  // namespace marlowen
