// Stand-ins until the house advantage exists.
#include "odds/advantage.h"

namespace marlowen {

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
