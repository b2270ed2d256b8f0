// Stand-ins until the auto-bet compiler exists: every name passes.
#include "autobet/compiler/tokenize.h"

namespace marlowen {

__attribute__((weak)) void TokenizeScript(std::int32_t, std::int32_t, std::int32_t, std::string&) {}

}  // namespace marlowen
