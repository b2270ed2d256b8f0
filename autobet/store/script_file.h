#pragma once
// Auto-bet script files. The current form is plain text in Windows-1252, one script
// line a line, each ended by CR LF; an older form of 256-byte records in an older
// wording is still read and converted. Lines in memory are UTF-8.
#include <string>
#include <system_error>
#include <vector>

namespace marlowen {

// The headers that mark the older record form (compared exactly over their length).
bool IsLegacyScriptHeader(const std::string& first_bytes);

// The lines of a script file's bytes: a text file's lines exactly as written (a line
// ends at CR LF or a CR alone; a lone LF stays in its line), or an old record file's
// records converted to the current wording. Throws LegacyLineError (legacy.h) for an
// old line that cannot be converted.
std::vector<std::string> ScriptLinesOf(const std::string& bytes);

// Reads the file at `path` into `lines` (UTF-8). False with LastError set, under
// `where`, when it cannot be read or converted; `lines` is then left alone.
bool ReadScriptFile(const std::string& path, std::vector<std::string>& lines, const char* where);

// Writes the lines as a text file, each followed by CR LF, through a temporary file in
// the same folder that is renamed over `path` once complete: on any failure the file
// that was there is left as it was. An existing file marked read-only is refused.
std::error_code WriteScriptFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace marlowen
