// Stand-ins until the rest of the table geometry exists.
#include "table/geometry/positions.h"

namespace marlowen {

__attribute__((weak)) void BuildBetOrderTable() {}

}  // namespace marlowen
