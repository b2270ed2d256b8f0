/*
 * Gives the interpreter's shared run state its single definition, starting idle with no error.
 */
#include "autobet/runtime/runtime_calls.h"

namespace marlowen {

std::int32_t AutoBetErrorCode = 0;
bool ScriptRestartPending = false;
bool StepWaiting = false;
bool InitializingScripts = false;
bool HotKeyRunning = false;
std::int32_t GroupStart = 0;
std::int32_t GroupEnd = 0;
// Zero lies before record 1, where a run starts.
std::int32_t ProgramCounter = 0;

}  // namespace marlowen
