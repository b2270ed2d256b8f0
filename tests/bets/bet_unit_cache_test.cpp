// FindBetUnit keeps the unit it last found for each seat's bet and searches again only
// when the bet, the kind's unit multiplier or a rail denomination is not what the unit
// was found from. Whatever writes them (a game file, the configuration, a script, a
// test) writes them directly, so a unit kept past such a change would be stale: random
// changes of all three between calls, each answer compared with a search made afresh.
#include <random>

#include "bets_fixture.h"

namespace marlowen::testing {
namespace {

// The pressing unit by its rule: the largest rail denomination times the kind's unit
// multiplier that the bet exceeds and is a whole number of; else the smallest.
Money SearchedUnit(Money bet, int kind) {
    for (int n = 5; n >= 2; --n) {
        const Money unit = CheckValue[n] * Payoff[kind][3].WholeUnits();
        if (bet > unit && bet.Raw() % unit.Raw() == 0) return unit;
    }
    return CheckValue[1] * Payoff[kind][3].WholeUnits();
}

TEST_F(BetsTest, PressingUnitsKeptAcrossCallsFollowEveryChangeOfWhatTheyComeFrom) {
    std::mt19937 rng(1215);
    const double denominations[][5] = {
        {1, 5, 25, 100, 500}, {1, 2, 10, 50, 250}, {5, 25, 100, 500, 1000}};
    const int kinds[] = {K(BetKind::Field), K(BetKind::Place6), K(BetKind::PassLine),
                         K(BetKind::Buy4)};
    const double amounts[] = {5, 10, 12, 25, 30, 50, 60, 100, 250, 500, 1000, 3000};
    for (int step = 0; step < 20000; ++step) {
        switch (rng() % 8) {
            case 0: {
                const auto& d = denominations[rng() % std::size(denominations)];
                for (int n = 1; n <= 5; ++n) CheckValue[n] = M(d[n - 1]);
                break;
            }
            case 1:
                CheckValue[1 + rng() % 5] = M(denominations[rng() % 3][rng() % 5]);
                break;
            case 2:
                Payoff[kinds[rng() % std::size(kinds)]][3] = M(1 + rng() % 6);
                break;
            case 3:
                Bets[1 + rng() % 8][kinds[rng() % std::size(kinds)]] =
                    M(amounts[rng() % std::size(amounts)]);
                break;
            default: {
                // Mostly asks, so that kept units are used.
                const int seat = 1 + static_cast<int>(rng() % 8);
                const int kind = kinds[rng() % std::size(kinds)];
                FindBetUnit(seat, kind);
                ASSERT_EQ(BetUnit, SearchedUnit(Bets[seat][kind], kind))
                    << "step " << step << " seat " << seat << " " << BetName[kind] << " bet "
                    << Bets[seat][kind].ToDouble();
                break;
            }
        }
    }
}

}  // namespace
}  // namespace marlowen::testing
