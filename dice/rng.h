#pragma once
// The eight dice generators: two outside MT19937 libraries, a congruential generator,
// the shuffled generators Ran2 and Ran1, their mixtures, and the percentage-dice walk.
#include <cstdint>

namespace marlowen {

namespace RngKindValue {
inline constexpr std::int32_t None = 0;
inline constexpr std::int32_t Mt19937 = 1;
inline constexpr std::int32_t TwistMt = 2;
inline constexpr std::int32_t Congruential = 3;
inline constexpr std::int32_t Ran2 = 4;
inline constexpr std::int32_t Ran1 = 5;
inline constexpr std::int32_t Mt19937Ran1 = 6;
inline constexpr std::int32_t TwistMtRan2 = 7;
inline constexpr std::int32_t Mt19937Single = 8;
}  // namespace RngKindValue

inline constexpr const char* kMt19937File = "mt19937ar.dll";
inline constexpr const char* kTwistMtFile = "twistmt.dll";

// Checks the library the kind needs, then makes it the current kind. 0 set, -1 a
// needed library is missing, -2 kind outside 0..8; RngKind changes only on 0.
std::int32_t SelectRandomGenerator(std::int32_t kind);

// Chooses a seed (asked, given in PendingAmount with mode -1, or derived from the
// clock), stores and logs it, and seeds the current kind. -1 seeded, 0 not.
std::int32_t SeedRng(std::int32_t mode);

// The kinds whose library is missing (RngFallback) are replaced by one that is there.
void ApplyRngFallback();

// Draws the dice of one roll into Die1 and Die2 from RngKind, fair or weighted.
// False when no generator is chosen: no roll is made.
bool DrawGeneratorDice();

// The built-in generators. A negative x, or a generator not yet started, starts it
// from x (Ran1 then sets x to 1). Values in [0, 1).
float Ran1(std::int32_t& x);
float Ran2(std::int32_t& x);
// Steps CongruentialState and returns 1..n.
std::int32_t RandomLcg(std::int32_t n);

// Sets Die1, Die2 from the percentage-dice weights for a target 1..100001.
void PickWeightedRoll(std::int32_t& target);

// Fair weights into plane 1 of ProbabilityTable.
void SetDefaultDiceProbabilities();

// Whether a weight table can be walked: no negative weight and a positive sum of the
// 36 combination cells. The percentage-dice page and the probability file refuse a
// table that fails it.
bool DiceWeightsUsable();

// The outside libraries are loaded at their first use; this forgets them so that the
// next use loads them again (after AppPath changed).
void UnloadRngLibraries();

}  // namespace marlowen
