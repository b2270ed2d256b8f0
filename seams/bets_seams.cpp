// Stand-ins until settlement exists.
#include "bets/settle.h"

namespace marlowen {

__attribute__((weak)) void SettleBet(std::int32_t, std::int32_t, std::int32_t) {}

}  // namespace marlowen

#include "bets/limits.h"

namespace marlowen {
__attribute__((weak)) void ScaleBetLimits() {}
}  // namespace marlowen
