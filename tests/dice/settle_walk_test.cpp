// The settlement passes over the kinds no seat holds, from the kinds held that it keeps
// up to date with the slots the bet procedures note. A bet written without a note, or a
// kind let go while a seat still holds it, would leave a bet unsettled or settle it out
// of turn. A seeded run whose bets change every way the procedures change them (between
// rolls, and by the winners' and losers' handling during the settlement) is played twice:
// with the program's settlement, and with a settle function of its own that makes every
// call of the walk over every kind and position. The events log (each decision, in
// order) and the money, bets and figures after every roll must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/errors.h"
#include "bets/change.h"
#include "bets/operations.h"
#include "bets/settle.h"
#include "dice/roll.h"
#include "dice/roll_steps.h"
#include "dice_fixture.h"
#include "game/bet_copies.h"
#include "game/window_calls.h"
#include "play_table.h"
#include "table_digest.h"

namespace marlowen::testing {
namespace {

namespace fs = std::filesystem;
using play::Units;

// Every call reaches SettleBet: the settlement cannot tell which kinds are held.
void SettleEveryCall(std::int32_t position, std::int32_t result, std::int32_t kind) {
    SettleBet(position, result, kind);
}

// Between rolls every other seat may put workload B's bets back, and each seat adds,
// raises, lowers, removes or moves bets of any kind.
void PlayAtRandom(std::mt19937& rng) {
    const double amounts[] = {1, 5, 10, 25, -5, -10, -1000};
    for (int seat = 1; seat <= 8; ++seat) {
        if (seat % 2 == 0 && rng() % 2 == 0) play::MakeWorkloadBets(seat, play::Workload::kFull);
        for (int n = 0; n < 3; ++n) {
            const int kind = static_cast<int>(rng() % kBetKinds) + 1;
            switch (rng() % 6) {
                case 0:
                    RemoveBetAt(seat, kind);
                    break;
                case 1:
                    MoveBet(seat, kind, static_cast<int>(rng() % kBetKinds) + 1);
                    break;
                default:
                    PendingAmount = Units(amounts[rng() % std::size(amounts)]);
                    ChangeBet(seat, kind);
                    break;
            }
        }
    }
}

struct Played {
    std::vector<std::uint64_t> after_roll;
    std::string events;
};

// How the seats handle their decided bets.
enum class Handling {
    kEveryWay,    // taken down, left up, pressed, changed: one seat in seven takes them down
    kMostlyDown,  // taken down (0 or 1) at most seats, another way at seats 3 and 6
};

Played PlaySeries(roll::SettlementCalls calls, const fs::path& log,
                  Handling handling = Handling::kEveryWay) {
    play::HouseTable(ProgramFolder());
    for (int seat = 1; seat <= 8; ++seat) {
        play::SeatPlayer(seat, "P" + std::to_string(seat), Units(1000000));
        // Every way of handling a decided bet: taken down, left up, pressed, changed.
        WinningBetHandling[seat] = 1 + seat % 7;
        LosingBetHandling[seat] = 1 + (seat + 3) % 7;
        if (handling == Handling::kMostlyDown) {
            // The settlement keeps a step's plan over the seats that take their bets down,
            // and must make it again after seats 3 and 6 (settled in the middle).
            const bool other = seat % 3 == 0;
            WinningBetHandling[seat] = other ? 2 + seat % 5 : seat % 2;
            LosingBetHandling[seat] = other ? 2 + (seat + 2) % 5 : (seat + 1) % 2;
        }
        // A line or come bet put back while its number is on brings its odds with it,
        // which the same roll may then settle.
        AutoTakeFullOdds[seat] = seat % 4 < 2;
        AutoLayFullOdds[seat] = !AutoTakeFullOdds[seat];
    }
    EventsLogOn = LogBetsWon = LogBetsLost = true;
    EventsLogPath = log.string();
    fs::remove(log);
    EXPECT_EQ(SelectRandomGenerator(1), 0);
    PendingAmount = Money::Units(20261215);
    EXPECT_EQ(SeedRng(-1), -1);
    std::mt19937 rng(1215);
    Played run;
    auto between_rolls = [&] {
        Fnv fnv;
        fnv.Add(Bets);
        fnv.Add(Bankroll);
        fnv.Add(TotalOnTable);
        fnv.Add(RepeaterCount);
        fnv.Add(SmallTallMask);
        fnv.Add(FourRollsCount);
        run.after_roll.push_back(fnv.Value());
        // The log is slow to write; the decisions of the first rolls show their order.
        if (run.after_roll.size() == 80) EventsLogOn = false;
        PlayAtRandom(rng);
    };
    const roll::SettlementCalls saved = roll::g_settlement;
    roll::g_settlement = calls;
    PlayAtRandom(rng);
    RunHyperDriveSeries(1500, between_rolls);
    roll::g_settlement = saved;
    run.after_roll.push_back(FiguresDigest() ^ CopiesDigest());
    FlushEventsLog();
    std::ifstream in(log, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    run.events = text.str();
    return run;
}

TEST(SettleWalk, PassingOverUnheldKindsSettlesWhatEveryCallSettles) {
    const fs::path dir = fs::temp_directory_path() / ("marlowen_walk_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const Played program = PlaySeries({&SettleBet, &MoveBet}, dir / "program.txt");
    const Played every = PlaySeries({&SettleEveryCall, &MoveBet}, dir / "every.txt");
    fs::remove_all(dir);
    ASSERT_EQ(program.after_roll.size(), 1501u);
    ASSERT_EQ(every.after_roll.size(), program.after_roll.size());
    for (std::size_t roll = 0; roll < program.after_roll.size(); ++roll)
        ASSERT_EQ(program.after_roll[roll], every.after_roll[roll]) << "after roll " << roll + 1;
    // The decisions are in the log, or the comparison of their order says nothing.
    EXPECT_GT(program.events.size(), 50000u);
    EXPECT_EQ(program.events, every.events);
}

TEST(SettleWalk, PlansKeptOverSeatsTakingTheirBetsDownSettleWhatEveryCallSettles) {
    const fs::path dir =
        fs::temp_directory_path() / ("marlowen_walk_down_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const Played program =
        PlaySeries({&SettleBet, &MoveBet}, dir / "program.txt", Handling::kMostlyDown);
    const Played every =
        PlaySeries({&SettleEveryCall, &MoveBet}, dir / "every.txt", Handling::kMostlyDown);
    fs::remove_all(dir);
    ASSERT_EQ(every.after_roll.size(), program.after_roll.size());
    for (std::size_t roll = 0; roll < program.after_roll.size(); ++roll)
        ASSERT_EQ(program.after_roll[roll], every.after_roll[roll]) << "after roll " << roll + 1;
    EXPECT_GT(program.events.size(), 50000u);
    EXPECT_EQ(program.events, every.events);
}

// One seat holding one kind alone, on every roll of the dice, with the point off and
// on, and with the multi-roll counters at zero and one roll short of paying: the
// settlement with the kinds held must leave what the walk over every kind leaves.
std::vector<std::uint64_t> EachKindAlone(roll::SettlementCalls calls) {
    play::HouseTable(ProgramFolder());
    constexpr int kSeat = 7;  // settled at position 5
    play::SeatPlayer(kSeat, "P7", Units(1000));
    const roll::SettlementCalls saved = roll::g_settlement;
    roll::g_settlement = calls;
    struct PointState {
        int roll_point, previous;
    };
    const PointState points[] = {{0, 0}, {6, 0}, {6, 6}, {4, 4}, {9, 0}};
    const int repeater_target[13] = {0, 0, 2, 3, 4, 5, 6, 0, 6, 5, 4, 3, 2};
    std::vector<std::uint64_t> outcomes;
    for (int kind = 1; kind <= kBetKinds; ++kind) {
        for (bool ripe : {false, true}) {
            for (const PointState& point : points) {
                for (int d1 = 1; d1 <= 6; ++d1) {
                    for (int d2 = 1; d2 <= 6; ++d2) {
                        std::fill(std::begin(Bets[kSeat]), std::end(Bets[kSeat]), Money());
                        Bets[kSeat][kind] = TotalOnTable[kSeat] = Units(10);
                        BetWorkingState[kSeat][kind] = 1;
                        Bankroll[kSeat] = Units(1000);
                        SmallTallMask = ripe ? (124 | 7936) & ~(1 << 6) & ~(1 << 8) : 0;
                        FourRollsCount = ripe ? 3 : 0;
                        for (int t = 2; t <= 12; ++t)
                            RepeaterCount[t] = ripe ? repeater_target[t] - 1 : 0;
                        FireMask = ripe ? 15 : 0;
                        FirePoints = ripe ? 4 : 0;
                        HotRollerWays = ripe ? 3 | 12 : 0;
                        ShooterPoints = RideTheLineWins = ripe ? 5 : 0;
                        Die1 = d1;
                        Die2 = d2;
                        DiceTotal = d1 + d2;
                        RollPoint = PointNumber = point.roll_point;
                        PreviousRollPoint = point.previous;
                        NoteAllBetsChanged();  // the bets were set directly
                        roll::AdvanceSideBetCounters();
                        roll::DecideHand();
                        roll::SettleRoll();
                        Fnv fnv;
                        fnv.Add(Bets[kSeat]);
                        fnv.Add(Bankroll[kSeat]);
                        fnv.Add(RepeaterCount);
                        fnv.Add(SmallTallMask);
                        fnv.Add(FourRollsCount);
                        fnv.Add(FirePoints);
                        fnv.Add(HotRollerWays);
                        outcomes.push_back(fnv.Value());
                    }
                }
            }
        }
    }
    roll::g_settlement = saved;
    return outcomes;
}

TEST(SettleWalk, EachKindAloneOnEveryRollIsSettledAsByEveryCall) {
    const std::vector<std::uint64_t> program = EachKindAlone({&SettleBet, &MoveBet});
    const std::vector<std::uint64_t> every = EachKindAlone({&SettleEveryCall, &MoveBet});
    ASSERT_EQ(program.size(), every.size());
    std::size_t moved = 0;
    for (std::size_t i = 0; i < program.size(); ++i) {
        const int kind = static_cast<int>(i / (2 * 5 * 36)) + 1;
        ASSERT_EQ(program[i], every[i]) << BetName[kind] << " (kind " << kind << "), case " << i;
        moved += i > 0 && every[i] != every[i - 1] ? 1 : 0;
    }
    // The cases decide bets in many ways, or their agreement says little.
    EXPECT_GT(moved, program.size() / 4);
}

}  // namespace
}  // namespace marlowen::testing
