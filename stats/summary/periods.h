#pragma once
// The statistics periods: the end of a hand, and the small texts of the statistics windows.
#include <cstdint>
#include <string>
#include <vector>

namespace marlowen {

// Moves the current hand (scopes 0..8) into the last hand (9..17) and starts a new one.
void EndHandStats();

// The five statistics periods' names in `language`, in period order; none for a
// language outside 0..5.
std::vector<std::string> PeriodNames(std::int32_t language);

// The note for the single-hand periods when the dice changed hands during a hand.
std::string HandCreditText(std::int32_t period);

// Every control character (below " ", and DEL) becomes the character of code 0; letters
// beyond ASCII are kept as they are, so the length in bytes stays.
std::string ConvertNonPrintingCharacters(const std::string& text);

}  // namespace marlowen
