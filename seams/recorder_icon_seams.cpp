// Stand-ins until the sprites exist.
#include "table/sprites/recorder_icon.h"

namespace marlowen {

__attribute__((weak)) void ShowRecorderIcon() {}

}  // namespace marlowen
