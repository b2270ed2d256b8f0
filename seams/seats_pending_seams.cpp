// Stand-ins for game procedures being written beside the seats (stickman calls, roll
// history, numbered files); removed when those land.
#include <string>
#include <system_error>

namespace marlowen {

__attribute__((weak)) void PlayStickmanCall() {}
__attribute__((weak)) std::error_code CloseRollHistory() { return {}; }
__attribute__((weak)) std::error_code OpenFileNumber(int, const std::string&, bool) { return {}; }

}  // namespace marlowen
