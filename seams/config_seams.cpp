// Stand-ins until the configuration pages exist.
#include "config/pages/state.h"

namespace marlowen {

__attribute__((weak)) std::int32_t PayoffEditRow;

}  // namespace marlowen
