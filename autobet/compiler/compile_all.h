#pragma once
// Compiling every active script into the one program that runs after each roll.
#include <cstdint>

#include "autobet/runtime/state.h"  // ScriptsCompiled

namespace marlowen {

// Compiles the active scripts of `seat` (1..8; any other value: all seats 1 to 8) and
// joins them into AutoBetProgram and ProgramStrings; sets ScriptsCompiled. The first
// script that fails is named in an error box, and ScriptsCompiled stays clear. Nothing
// is compiled while a compile or a run of the scripts is in progress.
void CompileALLAutobets(std::int32_t seat);

}  // namespace marlowen
