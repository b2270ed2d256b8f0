#pragma once
// Compiling every active script into the one program that runs after each roll.
#include <cstdint>

namespace marlowen {

// False: the next roll compiles the scripts again. Defined and reset with the
// runtime's state.
extern bool ScriptsCompiled;

// Compiles the active scripts of `seat` (1..8; any other value: all seats 1 to 8) and
// joins them into AutoBetProgram and ProgramStrings; sets ScriptsCompiled. The first
// script that fails is named in an error box, and ScriptsCompiled stays clear. Nothing
// is compiled while a compile or a run of the scripts is in progress.
void CompileALLAutobets(std::int32_t seat);

}  // namespace marlowen
