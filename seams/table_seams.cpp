// Stand-ins until the table window's engine side exists.
#include "table/window/table_state.h"

namespace marlowen {

__attribute__((weak)) void InitCenterBetRotation() {}

}  // namespace marlowen
