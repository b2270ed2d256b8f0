#pragma once
// Reading the percentage-dice table from a probability file.
#include <cstdint>
#include <string>

namespace marlowen {

// -1 when the file was read into the probability table (ProbabilityFilePath becomes the
// path), 0 when it was refused with its own message.
std::int32_t OpenProbabilityFile(const std::string& path);
// Writes the probability table to `path`, makes it ProbabilityFilePath and clears
// ProbabilitiesChanged. False, with LastError saying why, when it could not be written.
bool SaveProbabilityFile(const std::string& path);

}  // namespace marlowen
