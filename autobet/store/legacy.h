#pragma once
// Reading scripts written in the older wording of the language: the replacement pairs
// that rewrite each line's phrases, and the rules that need a line's neighbours or
// positions found in it. Lines here are 8-bit Windows-1252 text, as the file holds them.
#include <cstdint>
#include <string>
#include <vector>

namespace marlowen {

struct WordingPair {
    const char* old_phrase;  // lower case; matched in any case
    const char* new_text;
};

inline constexpr int kWordingPairs = 394;
// Pair `number`, 1 to 394. Pair 1 serves label lines, 2 to 389 every ordinary line as
// its record is read, 390 to 394 turn wording the language no longer has into comments.
const WordingPair& WordingPairAt(int number);

// A line that cannot be completed (an aggregate without " on ", " to " or " from ", a
// "named" without "checkstack"): the whole read fails.
struct LegacyLineError {};

// Applies one pair to the line in place. Only the line's first quoted text and what
// follows it are left alone; a match that starts on its opening quote is replaced.
// Throws LegacyLineError when the pair's follow-up edit cannot be made.
void ApplyWordingPair(std::string& line, const WordingPair& pair);
void ApplyWordingPair(std::string& line, int number);

// Pairs 390 to 394 on every line of the block that is not already a comment.
void CommentOutUnsupported(std::vector<std::string>& block);

// The 22 context rules over the converted block, in their order; rules 15 to 17 may
// merge lines, so the block can come back shorter.
void ApplyLegacyContextRules(std::vector<std::string>& block);

}  // namespace marlowen
