// Stand-ins until the auto-bet compiler and interpreter exist: with no script there
// is nothing to compile or run.
#include "autobet/compiler/compile_all.h"
#include "autobet/runtime/run_all.h"

namespace marlowen {

__attribute__((weak)) void CompileALLAutobets(std::int32_t) {
    ScriptsCompiled = true;
}
__attribute__((weak)) void RunAllAutoBets() {}

}  // namespace marlowen
