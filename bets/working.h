#pragma once
// Whether a bet takes part in the next roll, and the calls that change it.
#include <cstdint>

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

// One bet back to its normal state for the current phase of the hand.
void SetBetWorkingState(std::int32_t seat, std::int32_t kind);
// The house default (column 0 of WorkOnComeOut) of one bet kind.
void SetComeOutWorkingDefault(std::int32_t kind);
// Calls a bet ON (992) or OFF (991), or back to normal when it was called the other way.
void CallBetOnOff(std::int32_t seat, std::int32_t kind, std::int32_t action);
// Place -> Buy with no modifier, Buy -> Place with Ctrl alone (shift 2).
void ConvertPlaceBuy(std::int32_t seat, std::int32_t kind, std::int16_t shift);

}  // namespace marlowen
