/*
 * Holds the configuration frame's variables, which static storage starts at zero, and sets them to
 * zero again on request.
 */
#include "config/state.h"

#include <algorithm>
#include <iterator>

namespace marlowen {

std::int32_t ConfigurePage;
std::int32_t PayoffsScroll;
std::int32_t SavedHouseWorkOnComeOut[88];

void ResetConfigureState() {
    ConfigurePage = 0;
    PayoffsScroll = 0;
    std::fill(std::begin(SavedHouseWorkOnComeOut), std::end(SavedHouseWorkOnComeOut), 0);
}

}  // namespace marlowen
