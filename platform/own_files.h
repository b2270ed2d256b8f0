#pragma once
// The files the program makes in its folder for its own use, which nothing of the user's
// depends on: the uninstall takes them away with the program.

namespace marlowen::platform {

// The lock that tells which running copy holds the program's folder, and each copy's
// "Copy N/" folder; an empty file.
inline constexpr char kCopyLockName[] = "copy.lock";
// The events log's index of line positions, made again from the log whenever it does not
// belong to it.
inline constexpr char kEventsLogIndexName[] = "Events Log.ref";

}  // namespace marlowen::platform
