// Stand-ins until the seats and the table reset exist.
#include "game/reset.h"

namespace marlowen {

__attribute__((weak)) void ResetTable(bool, bool, bool, std::int32_t) {}

}  // namespace marlowen
