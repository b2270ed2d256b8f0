#pragma once
// The program's own file dialog, engine side: the request block every caller fills, the
// remembered folders, the dialog's message texts, and what OK and Del do for each of the
// 25 purposes. The window (frmFile) shows the lists and calls in here; everything that
// decides whether a path is accepted lives here, so it runs and is tested headless.
//
// The request, in this order: set FileKind and FileDefaultName; create frmFile; set its
// purpose, caption, file types (select item 0) and help topic; show it modally. On return
// MsgResult is 1 (accepted, FileChosenPath holds the path and the purpose's own action is
// done) or 2.
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "ui/state.h"

namespace marlowen {

// --- the request block
extern std::string FileKind;         // picks the remembered folder; reset to "" on close
extern std::string FileDefaultName;  // initial name; never cleared by the dialog
extern std::string FileChosenPath;   // the accepted (or last refused) full path

// The remembered folder of `kind` ("Session file", "Auto-bet file", "Roll file",
// "Prob file", "Sessions log file", "Events log file"), or nullptr for any other kind.
std::string* RememberedFolder(const std::string& kind);
// The folder the dialog starts in: the remembered folder of `kind` when it is set and
// still exists, otherwise AppPath (a folder that has gone is recorded in LastError).
std::string FileDialogStartFolder(const std::string& kind);
// Stores `folder` as the remembered folder of `kind`, when the kind has one.
void FileDialogStoreFolder(const std::string& kind, const std::string& folder);

// The dialog's own texts 1..9 in UiLanguage ("" outside 1..9 or 0..5). Text 9 names
// the command MsgTitle holds.
std::string FileDialogMessage(std::int32_t number);

// From a file-type item such as "Session files (*.crp)": the default extension ".crp"
// and the file list's pattern "*.crp" ("*.bet;*.txt" for several).
std::string DefaultExtensionFromType(const std::string& item);
std::string PatternFromType(const std::string& item);
// The visible files of `folder` matching any of the ";"-separated patterns, ignoring
// case, sorted ignoring case.
std::vector<std::string> ListFilesForPattern(const std::string& folder, const std::string& pattern);
// The first of `names` that begins with `typed` (both trimmed, case ignored), or -1.
std::int32_t FirstFileStartingWith(const std::vector<std::string>& names, const std::string& typed);

// The typed name completed to a full path: a name without a folder goes into `folder`,
// a relative path is read from `folder`, "\" is read as "/", and a name without "."
// gets `default_extension`. "" for a blank name.
std::string CompleteFileName(const std::string& typed, const std::string& folder,
                             const std::string& default_extension);

// OK (frmFile.cmdOK_Click): completes the typed name, applies the purpose's checks and
// its own action. True when the path is accepted (MsgResult = 1, FileChosenPath set);
// false when the dialog stays open, the user having been told why.
bool FileDialogOk(const std::string& purpose, const std::string& typed, const std::string& folder,
                  const std::string& default_extension);

// Whether the file dialog's OK is running: the dialog is the active window, and what
// runs now runs on the user's choice in it (a reader may then show why it refuses).
bool FileDialogIsActive();

// Del on a file of the list: refuses a file the program holds open, asks, runs the
// follow-up for the file in use that the window's caption names, deletes. True when the
// file was deleted.
bool DeleteFileFromDialog(const std::string& caption, const std::string& folder,
                          const std::string& file_name);

// Dice pairs read from text: each two characters "1".."6" make one RollByte
// (4 die1 + 32 die2); every other character is skipped; a digit left over is dropped.
std::string RollBytesFromText(const std::string& text);
// The same over text read a piece at a time: `pending` carries a first die (0 none)
// from one piece to the next; the rolls are appended to `rolls`.
void AppendRollsFromText(std::string_view text, int& pending, std::string& rolls);
// Whether every byte of the file is a roll (both dice 1..6; an empty file is valid).
bool IsRollFile(const std::string& path, std::error_code& error);
// Whether record 1 of the file names the sessions log format this program reads.
bool HasSessionsLogHeader(const std::string& path, std::error_code& error);

}  // namespace marlowen
