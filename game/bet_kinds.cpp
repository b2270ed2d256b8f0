/*
 * Builds the run-time bet names from the constant kind rows.
 */
#include "game/bet_kinds.h"

#include "game/state.h"

namespace marlowen {

std::string BetName[kKindSlots];

void FillBetNames() {
    PlayerName[0] = "House";
    for (auto& n : BetName) n.clear();
    // KindInfo(0) would index row -1.
    for (int k = 1; k <= kBetKinds; ++k) BetName[k] = KindInfo(k).name;
}

}  // namespace marlowen
