#pragma once
// The vocabulary of the auto-bet language: one ordered table of phrases and the token
// texts they become. The order is part of the language (each row sees the line as the
// rows before it left it), so the table is data, applied row by row by the tokenizer.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace marlowen {

struct PhraseRow {
    std::string phrase;  // lower case; blanks mark word boundaries; "" is skipped
    std::string token;   // the token text that replaces it
};

inline constexpr std::size_t kFixedPhraseRows = 1036;
inline constexpr std::size_t kPhraseTableRoom = 1100;

// Rows 1..1036 of the table (index 0 is row 1), the same for every script.
const std::vector<PhraseRow>& FixedPhraseRows();

// The row a seated player's name adds in compile mode: " bob " -> " P3 ". The name is
// Windows-1252 text; it is lowered here.
PhraseRow PlayerNameRow(std::string_view name_cp1252, std::int32_t seat);

}  // namespace marlowen
