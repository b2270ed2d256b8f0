#pragma once
// Compiling every active script into the one program that runs after each roll.
#include <cstdint>

namespace marlowen {

extern bool ScriptsCompiled;  // the joined program is up to date
// Compiles the active scripts of `seat` (0 all seats); sets ScriptsCompiled, or shows
// the first error and leaves it clear.
void CompileALLAutobets(std::int32_t seat);

}  // namespace marlowen
