#include "stats/summary/state.h"

#include "base/zero_fill.h"
#include "stats/bets/hand_kinds.h"

namespace marlowen {

std::int32_t HandsByTotal[kScopes][13][4];
std::int32_t HandCount[kScopes];
std::int32_t RollsSeen[kScopes];
std::int32_t MostRollsInHand[kScopes];
std::int32_t MostComeOutRollsInHand[kScopes];
std::int32_t MostPassesInHand[kScopes];
std::int32_t MostMissesInHand[kScopes];

std::int32_t HandComeOutRolls = 0;
std::int32_t HandPasses = 0;
std::int32_t HandMisses = 0;

std::int32_t HandsSeats = 0;
std::int32_t SummarySeats = 0;

std::int32_t SummaryPeriod;
std::int32_t HandsPeriod;
Money CompRate;
bool BetEarnsComps[kKindSlots];
bool CompsUseTrueProbs;
Money RollsPerHour;

std::int32_t SummaryWindowCount = 0;
float SummaryWindowLeft = 0;
float SummaryWindowTop = 0;
float SummaryWindowWidth = 0;
float SummaryWindowHeight = 0;
bool SummaryWindowOwned = false;
std::int32_t SummaryHScrollMax = 0;
std::int32_t SummaryVScrollMax = 0;
std::int32_t SummaryHScroll = 0;
std::int32_t SummaryVScroll = 0;
std::int32_t HandsWindowCount = 0;
float HandsWindowLeft = 0;
float HandsWindowTop = 0;
float HandsWindowWidth = 0;
float HandsWindowHeight = 0;
bool HandsWindowOwned = false;
std::int32_t HandsHScrollMax = 0;
std::int32_t HandsVScrollMax = 0;
std::int32_t HandsHScroll = 0;
std::int32_t HandsVScroll = 0;
std::int32_t HandsUnits = 0;

// Everything above back to its value at start-up.
void ResetSummaryStatsState() {
    ZeroFill(HandsByTotal);
    ZeroFill(HandCount);
    ZeroFill(RollsSeen);
    ZeroFill(MostRollsInHand);
    ZeroFill(MostComeOutRollsInHand);
    ZeroFill(MostPassesInHand);
    ZeroFill(MostMissesInHand);
    HandComeOutRolls = 0;
    HandPasses = 0;
    HandMisses = 0;
    ForgetHandKinds();  // the bet figures are zeroed with the model too
    HandsSeats = 0;
    SummarySeats = 0;
    ZeroFill(BetEarnsComps);
    SummaryWindowCount = 0;
    SummaryWindowLeft = SummaryWindowTop = SummaryWindowWidth = SummaryWindowHeight = 0;
    SummaryWindowOwned = false;
    SummaryHScrollMax = SummaryVScrollMax = SummaryHScroll = SummaryVScroll = 0;
    HandsWindowCount = 0;
    HandsWindowLeft = HandsWindowTop = HandsWindowWidth = HandsWindowHeight = 0;
    HandsWindowOwned = false;
    HandsHScrollMax = HandsVScrollMax = HandsHScroll = HandsVScroll = 0;
    HandsUnits = 0;
}

}  // namespace marlowen
