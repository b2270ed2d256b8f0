#pragma once
// The auto-bet tokenizer: script lines to compiled records, and the test of a proposed
// player name against the words of the language.
#include <cstdint>
#include <string>

namespace marlowen {

// With `text` empty: compiles the script lines of `seat` (0..8) into ScriptCode and
// ScriptStrings, which the caller has emptied. A word that is not part of the language
// sets `firstLine` to its line, MsgText to the message, MsgHelpId 0 and MsgStyleFlags 1.
// `lastLine` is not written.
// With `text` a proposed player name: the name is refused when it reads as a number
// or contains a word, phrase or symbol of the language (or has no letter): MsgText
// says why, MsgStyleFlags is the name prompt's, and `text` becomes kReservedWordMarker.
// An acceptable name comes back unchanged with nothing else set.
void CompileBuild(std::int32_t seat, std::int32_t& firstLine, std::int32_t& lastLine,
                  std::string& text);

inline constexpr const char* kReservedWordMarker = ">>>reserved word<<<";

}  // namespace marlowen
