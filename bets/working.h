#pragma once
// Whether a bet takes part in the next roll, and the calls that change it.
#include <cstdint>

#include "game/state.h"

namespace marlowen {

namespace WorkingState {
inline constexpr std::int32_t CalledOff = -1;
inline constexpr std::int32_t NotWorking = 0;
inline constexpr std::int32_t Working = 1;
inline constexpr std::int32_t CalledOn = 2;
}  // namespace WorkingState

// Action codes of CallBetOnOff (the ON and OFF lammers).
inline constexpr std::int32_t kCallOn = 992;
inline constexpr std::int32_t kCallOff = 991;
inline constexpr std::int32_t kBuyLammer = 990;

// One bet back to its normal state for the current phase of the hand. Inline: every bet
// taken down comes back to it, Hyper-Drive's included.
inline void SetBetWorkingState(std::int32_t seat, std::int32_t kind) {
    if (seat < 0 || seat >= kSeats || kind < 0 || kind > kBetKinds) return;
    BetWorkingState[seat][kind] =
        PointNumber != 0 ? WorkingState::Working : WorkOnComeOut[seat][kind];
}
// The house default (column 0 of WorkOnComeOut) of one bet kind.
void SetComeOutWorkingDefault(std::int32_t kind);
// Calls a bet ON (992) or OFF (991), or back to normal when it was called the other way.
void CallBetOnOff(std::int32_t seat, std::int32_t kind, std::int32_t action);
// Place -> Buy with no modifier, Buy -> Place with Ctrl alone (shift 2).
void ConvertPlaceBuy(std::int32_t seat, std::int32_t kind, std::int16_t shift);

}  // namespace marlowen
