// Stand-ins until the percentage dice exist.
#include "odds/advantage.h"
#include "odds/probability_file.h"

namespace marlowen {

// Without the percentage-dice subsystem there is no table to read the file into; the
// dialog accepts the path and leaves the reading to it.
__attribute__((weak)) std::int32_t OpenProbabilityFile(const std::string&) {
    return -1;
}

// Until the house advantage is figured, every bet reads as an even game and earns no
// comps: the figures a script reads from them are 0.
__attribute__((weak)) void FigureAdvantage(std::int32_t, double& e_roll, double& e_decision,
                                           double& rolls, double& s_roll, double& s_decision) {
    e_roll = e_decision = rolls = s_roll = s_decision = 0;
}
__attribute__((weak)) double FigureComps(std::int32_t) {
    return 0;
}

}  // namespace marlowen
