// The session and all-sessions bet figures are brought up to date late: a decision goes
// into the hand's row and a pending row, and whatever reads or writes the tables folds
// the pending rows in first. A reader that got past the fold would see stale figures, and
// a writer would have the decisions before it added after it; this test reads and writes
// the tables every way the program does, in the middle of hands of a seeded run, and
// compares what each reader saw with a run that records every decision in all three
// rows at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "autobet/runtime/readers.h"
#include "base/errors.h"
#include "dice/roll.h"
#include "dice_fixture.h"
#include "files/game_file.h"
#include "game/window_calls.h"
#include "play_table.h"
#include "stats/bets/state.h"
#include "stats/summary/scope_tables.h"
#include "table_digest.h"

namespace marlowen::testing {
namespace {

using play::Units;

std::uint64_t Words(const void* data, std::size_t size, std::uint64_t h = 0) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        h = (h ^ word) * 0x100000001B3ull;
    }
    return h;
}

// The ways in to the tables: the names (windows, tests, the events log's report), the
// scope tables (the signature, a new game, a new session), the script variables, the
// game file, and writers of a session row by name and by scope.
enum class Way { kNames, kScopeTables, kScriptVariables, kGameFile, kWriteByName, kZeroSession };
constexpr Way kWays[] = {Way::kNames,    Way::kScopeTables, Way::kScriptVariables,
                         Way::kGameFile, Way::kWriteByName, Way::kZeroSession};

// What the way saw (a writer: the figures after it wrote).
std::uint64_t ReadThrough(Way way, std::mt19937& rng) {
    const int seat = 1 + static_cast<int>(rng() % 8);
    const int kind = K(rng() % 2 ? BetKind::Place6 : BetKind::Field);
    switch (way) {
        case Way::kNames: {
            std::uint64_t h = Words(BetDecidedStats, sizeof BetDecidedStats);
            h = Words(BetWonStats, sizeof BetWonStats, h);
            h = Words(BetLostStats, sizeof BetLostStats, h);
            return Words(ComeTravelHandle, sizeof ComeTravelHandle, h);
        }
        case Way::kScopeTables:
            return FiguresDigest();
        case Way::kScriptVariables: {
            std::vector<double> seen;
            for (int period : {3, 5})
                for (int x = 1; x <= 3; ++x)
                    for (int figure = 1; figure <= 7; ++figure)
                        seen.push_back(readers::BetVariable(kind, seat, period, x, 20 + figure));
            return Words(seen.data(), seen.size() * sizeof(double));
        }
        case Way::kGameFile: {
            const std::vector<std::uint8_t> bytes = BuildGameFile(ProgramFolder() + "fold.crp");
            return Words(bytes.data(), bytes.size());
        }
        case Way::kWriteByName:
            BetWonStats[Scope(kCurrentSession, seat)][kind][3] = Units(1);
            BetLostStats[Scope(kAllSessions, seat)][kind][4] = Units(1000);
            return FiguresDigest();
        case Way::kZeroSession:
            ZeroScopeTables(Scope(kCurrentSession, seat));
            return FiguresDigest();
    }
    return 0;
}

struct Seen {
    std::vector<std::uint64_t> seen;
    int reads_unfolded = 0;  // reads made with decisions pending
};

// A seeded Hyper-Drive run of workload B; after every third roll one way in, in turn.
Seen PlaySeries(bool hold_back) {
    play::HouseTable(ProgramFolder());
    for (int seat = 1; seat <= 8; ++seat) {
        play::SeatPlayer(seat, "P" + std::to_string(seat), Units(1000000));
        WinningBetHandling[seat] = 1 + seat % 7;
        LosingBetHandling[seat] = 1 + (seat + 3) % 7;
    }
    EXPECT_EQ(SelectRandomGenerator(1), 0);
    PendingAmount = Money::Units(20261216);
    EXPECT_EQ(SeedRng(-1), -1);
    bet_figures::hold_back = hold_back;
    std::mt19937 rng(20261216);
    Seen run;
    int roll = 0;
    Windows().DoEvents = [&] {
        for (int seat = 1; seat <= 8; ++seat) play::MakeWorkloadBets(seat, play::Workload::kFull);
        if (++roll % 3 != 0) return;
        if (bet_figures::unfolded) ++run.reads_unfolded;
        run.seen.push_back(ReadThrough(kWays[(roll / 3) % std::size(kWays)], rng));
    };
    for (int seat = 1; seat <= 8; ++seat) play::MakeWorkloadBets(seat, play::Workload::kFull);
    HyperDriveThrottle = 0;
    AutoStopRolls = Money::Units(600);
    LastError.clear();
    Boxes().Expect("Stopped by Auto-Stop.", MsgResultCode::Ok);
    ToggleAutoRoll();
    Windows().DoEvents = nullptr;
    EXPECT_TRUE(LastError.empty()) << LastError;
    run.seen.push_back(FiguresDigest());
    return run;
}

TEST(BetFiguresFold, EveryWayInSeesTheFiguresOfDecisionsRecordedInAllRowsAtOnce) {
    const Seen held = PlaySeries(true);
    const Seen eager = PlaySeries(false);
    ASSERT_EQ(held.seen.size(), 201u);
    ASSERT_EQ(eager.seen.size(), held.seen.size());
    for (std::size_t i = 0; i < held.seen.size(); ++i)
        ASSERT_EQ(held.seen[i], eager.seen[i])
            << "way " << int(kWays[(i + 1) % std::size(kWays)]) << " at roll " << 3 * (i + 1);
    // Most reads came with decisions pending, or the comparison says little.
    EXPECT_GE(held.reads_unfolded, 150);
    EXPECT_EQ(eager.reads_unfolded, 0);
}

}  // namespace
}  // namespace marlowen::testing
