#pragma once
// The spacing every script line is compiled (and shown) in.
#include <string>

namespace marlowen {

// Rewrites a script line in place: one blank around operators and separators, none
// inside brackets or between a function's name and its bracket, signs joined to their
// numbers, "go to" and "end if" joined, numbers in their plain form, a doubled ":"
// made single and an unclosed string literal closed. Literals, comments and the
// indentation are kept. The result does not end in a blank.
void NormalizeScriptLine(std::string& line);

}  // namespace marlowen
