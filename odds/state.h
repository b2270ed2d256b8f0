#pragma once
// The percentage-dice table: weights in units of 1/100000 that bend the generators.
#include <cstdint>
#include <string>

namespace marlowen {

// Plane 1 holds the weights: cell (1, c, r), column c = 2..7, row r = 1..11, is one
// ordered combination of total r + 1; column 1 of rows 1..11 the row totals; rows 12
// and 13 the face shares of die 1 and die 2. Plane 0 belongs to the editor.
extern std::int32_t ProbabilityTable[2][8][14];
extern bool ProbabilityActive;           // the weights bend the generators
extern std::string ProbabilityFilePath;  // "" untitled
extern bool ProbabilitiesChanged;        // the table changed since its file was read or written

// --- the percentage-dice page
extern double RollsOutOfN;  // the weights shown as rolls out of this many (36.3333 is kept)
extern std::int32_t ProbabilityDisplay;  // 0 percent, 1 +/- from true %, 2 rolls out of N,
                                         // 3 +/- from true rolls out of N

// --- the house advantage and comps
extern bool CountZeroOutcomes;  // every roll counts as a decision of the bet
extern std::int32_t CompBasis;  // 0 theoretical house vig, 1 total action, 2 average x time
// The Advantage page: -1 shows the decision and time rates instead of the percentages;
// the bet kind in its top row as last scrolled (0 until the user first scrolls).
extern std::int32_t ShowMiscData;
extern std::int32_t AdvantageScroll;

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetOddsState();

}  // namespace marlowen
