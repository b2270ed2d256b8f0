// Stand-ins until the percentage dice exist.
#include "base/errors.h"
#include "odds/probability_file.h"

namespace marlowen {

// Without the percentage-dice subsystem there is no table to read the file into; the
// dialog accepts the path and leaves the reading to it.
__attribute__((weak)) std::int32_t OpenProbabilityFile(const std::string&) {
    return -1;
}
// Nothing to write the table with yet: the save is refused with its reason.
__attribute__((weak)) bool SaveProbabilityFile(const std::string&) {
    LastError = "Probability files cannot be written in this version";
    return false;
}

}  // namespace marlowen
