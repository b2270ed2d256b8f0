#pragma once
// The probability file (".prb"): the whole percentage-dice table, kept and read back.
#include <cstdint>
#include <string>
#include <vector>

namespace marlowen {

// Reads the file into ProbabilityTable. -1 when the table was loaded (ProbabilityFilePath
// becomes the path, a bare file name taken from the program folder, and
// ProbabilitiesChanged is cleared); 0 when the file was refused (missing, unreadable, no
// probability-file header, shorter than five records or a value out of its range), with
// LastError saying why and the table and both variables as they were. While the file
// dialog's OK runs, a refused file is also shown in a message box.
std::int32_t OpenProbabilityFile(const std::string& path);
// Writes ProbabilityTable to `path` through a temporary file renamed over it, makes it
// ProbabilityFilePath and clears ProbabilitiesChanged. False, with LastError saying why,
// when it could not be written; the old file and both variables stay as they were.
bool SaveProbabilityFile(const std::string& path);
// The file SaveProbabilityFile writes, for a writer that saves it with other files as
// one; once it is saved at `path`, ProbabilityFileSaved makes it the table's file.
std::vector<std::uint8_t> ProbabilityFileBytes();
void ProbabilityFileSaved(const std::string& path);

}  // namespace marlowen
