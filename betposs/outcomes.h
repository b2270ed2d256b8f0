#pragma once
// The outcome table: for a set of seats, what each of the 21 distinct results of two dice
// ("1.1" to "6.6") would do to their working bets on the next roll (the stake it decides,
// the amount won and lost), with the probability of each result and the expected value.
// Reads the game state and writes none of it.
#include <cstdint>
#include <string>
#include <vector>

#include "base/money.h"

namespace marlowen {

inline constexpr int kDiceOutcomes = 21;

// The two dice of outcome 1..21, smaller first, by total and then by the smaller die.
struct OutcomeDice {
    int low = 0;
    int high = 0;
    int Total() const { return low + high; }
    bool Double() const { return low == high; }
};
OutcomeDice DiceOfOutcome(int outcome);
// The outcome of two dice in any order; 0 for dice outside 1..6.
int OutcomeOfDice(int die1, int die2);
// "1.1" .. "6.6".
std::string OutcomeLabel(int outcome);

struct OutcomeRow {
    Money wager;  // the stake the outcome decides
    Money win;    // the amount it wins
    Money lose;   // the amount it loses, held negative
    double probability = 0;
    Money Net() const { return win + lose; }
};

struct BetPossibilityFigures {
    OutcomeRow row[kDiceOutcomes + 1]{};  // 1..21; 0 unused
    double expected_net = 0;              // the expected result of the next roll, in money
    double expected_wager = 0;            // the money the next roll is expected to decide
    double total_working = 0;             // every working bet of the seats, with commission held
    // 100 x expected net / money working, and / money expected to be decided; 0 when
    // the denominator is not above 0.
    double EvPerRollPercent() const;
    double EvPerDecisionPercent() const;
};

// The outcome probabilities, 1..21: fair dice, or the percentage-dice weights while they
// are on.
struct OutcomeOdds {
    double p[kDiceOutcomes + 1]{};
    double operator[](int outcome) const { return p[outcome]; }
};
OutcomeOdds OutcomeProbabilities();

// The table for the seats (1..8; others are skipped), every bet family of every seat
// summed into the same rows.
BetPossibilityFigures FigureBetPossibilities(const std::vector<std::int32_t>& seats);

// --- the texts of the table
// An amount in its own decimals, no grouping: "10", "-7.5", "0.25".
std::string PlainDecimal(Money amount);
// A probability to three places: "0.028", "<0.001", "0".
std::string ProbabilityText(double p);
// An expected value: "#,0.0000;-#,0.0000;0".
std::string ExpectedValueText(double value);

// The text colours of figures on a background (RGB value R + 256 G + 65536 B).
struct FigureTextColours {
    std::int32_t positive = 0;
    std::int32_t negative = 0;
    std::int32_t grid = 0;
};
FigureTextColours FigureColoursOn(std::int32_t background);

}  // namespace marlowen
