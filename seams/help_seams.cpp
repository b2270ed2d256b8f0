// Stand-in until the help window exists.
#include "ui/neighbours.h"

namespace marlowen {

__attribute__((weak)) void ShowHelpTopic(std::int32_t, const std::string&) {}

}  // namespace marlowen
