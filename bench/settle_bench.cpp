// The money side of a Hyper-Drive roll: every bet of eight seats settled and handled
// (left standing through the rules again), and a bet changed per seat, as the roll
// engine and the auto-play choices do it. Target: 250,000 rolls a second.
#include <benchmark/benchmark.h>

#include "autoplay/state.h"
#include "bets/change.h"
#include "bets/odds.h"
#include "bets/payoff.h"
#include "bets/settle.h"
#include "bets/state.h"
#include "bets/working.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/model.h"
#include "game/state.h"
#include "ui/message.h"

namespace {

using namespace marlowen;

// Pass Line stands before its odds: the loops that put bets up follow this order, so the odds go
// up behind a line bet already made.
constexpr int kKinds[] = {K(BetKind::PassLine), K(BetKind::PassLineOdds), K(BetKind::Place6),
                          K(BetKind::Place8),   K(BetKind::Buy6),         K(BetKind::Lay4),
                          K(BetKind::Field),    K(BetKind::Hard8),        K(BetKind::Seven),
                          K(BetKind::Horn)};

// Resets the whole table, then gives eight seats one bet of each kind with the point on 6. Both
// benchmarks start here, so neither sees the other's bets.
void SetUpTable() {
    ResetGameModel();
    FillBetNames();
    const int checks[] = {0, 1, 5, 25, 100, 500};
    for (int i = 0; i < 6; ++i) CheckValue[i] = Money::Units(checks[i]);
    SetDefaultPayoffs();
    ScaleBetLimits();
    for (int k = 1; k <= kBetKinds; ++k) SetComeOutWorkingDefault(k);
    PointNumber = RollPoint = 6;
    SetLineOddsPayoffs();
    AllowPutBets = true;
    NotifyFlags = 0;
    HyperDrive = true;
    for (int s = 1; s <= 8; ++s) {
        PlayerName[s] = "Player";
        Bankroll[s] = Money::Units(1'000'000);
        AutoAdjustMode[s] = 2;
        WinningBetHandling[s] = 2;  // same bet
        LosingBetHandling[s] = 2;
        for (int k : kKinds) {
            BetWorkingState[s][k] = 1;
            // ChangeBet takes its amount from this global, so it must be set before each call. It
            // is a change, not a new total: a positive amount adds and a negative one takes down.
            PendingAmount = Money::Units(k == K(BetKind::PassLineOdds) ? 20 : 10);
            ChangeBet(s, k);
        }
    }
}

void BM_SettleEightSeats(benchmark::State& state) {
    SetUpTable();
    int roll = 0;
    for (auto _ : state) {
        // Walks through all 36 combinations in turn, then starts over: roll 8 gives 1 + 2 = 3 and
        // 1 + 1 = 2, a total of 5.
        Die1 = 1 + roll % 6;
        Die2 = 1 + (roll / 6) % 6;
        DiceTotal = Die1 + Die2;
        ++roll;
        for (int k : kKinds) {
            // Wins and losses alternate for all the bets, whatever the dice show, so both paths
            // get equal work. The count has already gone up, so the first pass is a win.
            const int code = (roll & 1) ? 1 : -1;
            for (int position = 1; position <= 8; ++position) SettleBet(position, code, k);
        }
        for (int s = 1; s <= 8; ++s) {
            // The sign changes every second roll while the win code changes each roll, so four
            // rolls cover all pairs: win and -6, loss and +6, win and +6, loss and -6.
            PendingAmount = Money::Units((roll & 2) ? 6 : -6);
            ChangeBet(s, K(BetKind::Place6));
            for (int k : kKinds) {
                // A bet that is gone goes back up, so that the next roll again has every kind to
                // settle.
                if (Bets[s][k].IsZero()) {
                    PendingAmount = Money::Units(10);
                    ChangeBet(s, k);
                }
            }
            // Set back each roll, so a long run neither empties the bankroll nor lets it grow.
            Bankroll[s] = Money::Units(1'000'000);
        }
    }
    // One iteration is one roll, and the library divides the count by the time taken.
    state.counters["rolls/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SettleEightSeats);

// A table as it usually plays: eight seats with a Pass Line and odds, Place 6 and 8 and
// a Field bet; each roll settles only the bets its total decides, as the roll engine does.
void BM_TypicalRoll(benchmark::State& state) {
    SetUpTable();
    PointNumber = RollPoint = 0;
    for (int s = 1; s <= 8; ++s)
        for (int k : kKinds) {
            // A change of minus the bet's own amount takes the whole bet down, clearing what
            // SetUpTable put up.
            PendingAmount = -Bets[s][k];
            ChangeBet(s, k);
        }
    // Does nothing while the bet stands, so it can be called for each seat on each roll and only
    // replaces bets that are gone.
    auto place = [](int s, int k, int amount) {
        if (!Bets[s][k].IsZero()) return;
        PendingAmount = Money::Units(amount);
        ChangeBet(s, k);
        BetWorkingState[s][k] = 1;
    };
    std::uint32_t seed = 12345;
    for (auto _ : state) {
        // Unsigned arithmetic wraps, which makes this a cheap generator with the same rolls in
        // each run. The dice come from higher bits because the lowest bits of such a generator
        // repeat after a few steps.
        seed = seed * 1664525u + 1013904223u;
        Die1 = 1 + static_cast<int>((seed >> 8) % 6);
        Die2 = 1 + static_cast<int>((seed >> 16) % 6);
        DiceTotal = Die1 + Die2;
        const int t = DiceTotal;
        for (int p = 1; p <= 8; ++p) SettleBet(p, 1, K(BetKind::Field));
        for (int k : {K(BetKind::Place6), K(BetKind::Place8)}) {
            const int number = NumberOf(k);
            // A place bet is decided by its own number or a 7; on other totals it stands
            // untouched.
            if (t == number || t == 7)
                for (int p = 1; p <= 8; ++p) SettleBet(p, t == 7 ? -1 : 1, k);
        }
        // The new point is held here until the seats are settled, so that SettleBet runs with the
        // old one still in place.
        int next_point = RollPoint;
        if (RollPoint == 0) {
            if (t == 7 || t == 11 || t == 2 || t == 3 || t == 12) {
                const int code = t == 7 || t == 11 ? 1 : -1;
                for (int p = 1; p <= 8; ++p) SettleBet(p, code, K(BetKind::PassLine));
            } else {
                next_point = t;
            }
        } else if (t == RollPoint || t == 7) {
            // With the point on 6, a 6 settles the line with 1 and the odds with 2; a 7 settles
            // them with -1 and -2. Either way the point is then off.
            const int code = t == 7 ? -1 : 1;
            for (int p = 1; p <= 8; ++p) SettleBet(p, code, K(BetKind::PassLine));
            for (int p = 1; p <= 8; ++p) SettleBet(p, 2 * code, K(BetKind::PassLineOdds));
            next_point = 0;
        }
        RollPoint = PointNumber = next_point;
        for (int s = 1; s <= 8; ++s) {
            // The line bet goes up only with no point on. Odds need a point and a line bet still
            // standing; after a seven-out the seat waits for the branch above to replace its line
            // bet.
            if (PointNumber == 0)
                place(s, K(BetKind::PassLine), 10);
            else if (Bets[s][K(BetKind::PassLineOdds)].IsZero() &&
                     !Bets[s][K(BetKind::PassLine)].IsZero())
                place(s, K(BetKind::PassLineOdds), 20);
            place(s, K(BetKind::Place6), 12);
            place(s, K(BetKind::Place8), 12);
            place(s, K(BetKind::Field), 5);
            Bankroll[s] = Money::Units(1'000'000);
        }
    }
    state.counters["rolls/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TypicalRoll);

}  // namespace
