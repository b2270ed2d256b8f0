// Stand-ins until the table drawing exists.
#include "table/draw/colors.h"

namespace marlowen {

__attribute__((weak)) void SetDefaultTableColors() {}

}  // namespace marlowen
