// Stand-ins until the check and dice pictures exist.
#include "table/sprites/sprites.h"

namespace marlowen {

__attribute__((weak)) void SetHighlightColors() {}

}  // namespace marlowen
