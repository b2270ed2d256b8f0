// Stand-ins until the file dialog exists: its remembered folders.
#include "ui/state.h"

namespace marlowen {

__attribute__((weak)) std::string LastSessionFolder;
__attribute__((weak)) std::string LastAutoBetFolder;
__attribute__((weak)) std::string LastRollFolder;
__attribute__((weak)) std::string LastProbFolder;
__attribute__((weak)) std::string LastSessionsLogFolder;
__attribute__((weak)) std::string LastEventsLogFolder;

}  // namespace marlowen
