#pragma once
// The menu and desktop entries of an installed Marlowen, and the uninstall. An entry is
// a Desktop Entry file "marlowen.desktop" that starts the installed program in its
// folder; its command is quoted by the Desktop Entry rules, so no character of the
// folder's name can change the command. The icon "marlowen" goes into the user's
// hicolor theme.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace marlowen::setup {

inline constexpr char kEntryName[] = "marlowen.desktop";

// One argument of an Exec line, quoted and escaped as the file holds it; nullopt for
// a text no entry can hold (a control character, not UTF-8).
std::optional<std::string> ExecArgument(std::string_view argument);
// A whole Exec value that runs `command` (the program, then its arguments) as it stands.
std::optional<std::string> ExecLine(const std::vector<std::string>& command);
// The entry for a program installed in `folder` (ending in "/"); nullopt when the
// folder's name cannot stand in an entry.
std::optional<std::string> DesktopEntryText(const std::string& folder);

// Where the entries and the icon go for the user.
struct EntryPlaces {
    std::string desktop;       // the desktop folder
    std::string applications;  // $XDG_DATA_HOME/applications
    std::string icons;         // $XDG_DATA_HOME/icons
};
// From the environment: XDG_DATA_HOME (or ~/.local/share) and the desktop folder of
// ~/.config/user-dirs.dirs (or ~/Desktop).
EntryPlaces UserEntryPlaces();

// 1 the desktop, 2 the programs menu.
std::string EntryPath(const EntryPlaces& places, int location);
std::vector<std::string> IconPaths(const EntryPlaces& places);

// Writes the entry for `folder` at `location` (and the icon, from `icon_png`).
std::error_code MakeEntry(const EntryPlaces& places, int location, const std::string& folder,
                          std::string_view icon_png);

struct UninstallReport {
    std::vector<std::string> removed;  // paths relative to the folder, and entries
    std::vector<std::string> kept;     // the user's files, relative to the folder
    // The temporaries and records of a save that did not finish, relative to the folder.
    std::vector<std::string> unfinished;
    bool folder_removed = false;
    std::string error;  // why nothing was removed
};

// Checking the files takes a while (each is hashed): runs with the file being checked
// (relative to the folder) and the bytes checked so far of all there are to check,
// before each file and as its reading goes on.
using UninstallProgress =
    std::function<void(const std::string& path, std::uint64_t done, std::uint64_t total)>;

// Removes what an install wrote into `folder` (ending in "/") and still holds as
// written, the files the program made there for its own use (the copies' locks, the
// events log's index), the entries for that folder and the icon when it is ours; keeps
// the rest and the folder unless it is empty.
UninstallReport Uninstall(const std::string& folder, const EntryPlaces& places,
                          std::string_view icon_png, const UninstallProgress& progress = {});
// The report as the user reads it, lines broken by CR.
std::string UninstallText(const std::string& folder, const UninstallReport& report);

}  // namespace marlowen::setup
