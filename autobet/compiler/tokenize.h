#pragma once
// The auto-bet compiler's tokenizer, as far as the seats use it.
#include <cstdint>
#include <string>

namespace marlowen {

// Mode 0 is the name mode: tests whether `text` may be a player's name. A refused
// name becomes ">>>reserved word<<<" with MsgText and MsgStyleFlags saying why. The
// two counts are not read in that mode.
void TokenizeScript(std::int32_t mode, std::int32_t count1, std::int32_t count2, std::string& text);

inline constexpr const char* kReservedWordMarker = ">>>reserved word<<<";

}  // namespace marlowen
