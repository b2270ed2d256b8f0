// Stand-ins until the percentage dice exist.
#include "odds/probability_file.h"

namespace marlowen {

// Without the percentage-dice subsystem there is no table to read the file into; the
// dialog accepts the path and leaves the reading to it.
__attribute__((weak)) std::int32_t OpenProbabilityFile(const std::string&) {
    return -1;
}

}  // namespace marlowen
