#include "config/pages/state.h"

namespace marlowen {

std::int32_t PayoffEditRow;

// Its settings are defaults (SetDefaultGame): nothing of its own to put back yet.
void ResetConfigPagesState() {}

}  // namespace marlowen
