#pragma once
// Compiling one seat's script.
#include <cstdint>

namespace marlowen {

// Compiles the script of `seat` (0..8) into ScriptCode and ScriptStrings through the
// eight stages, stopping at the first that refuses it. The caller sets the four
// out-values to 0; `firstLine` still 0 afterwards means the script compiled. Otherwise
// MsgText holds the message and the values the faulty range: lines from 1, columns
// from 0 (`firstLine`/`firstColumn` where it starts, `lastLine`/`lastColumn` where it
// ends, as far as the refusing stage knows them). A compile asked for while another
// compile is in progress, or while the scripts run, is refused the same way.
void CompileAutobets(std::int32_t seat, std::int32_t& firstLine, std::int32_t& lastLine,
                     std::int32_t& firstColumn, std::int32_t& lastColumn);

// True while a compile is in progress (the check stage lets window events run).
bool CompileInProgress();

}  // namespace marlowen
