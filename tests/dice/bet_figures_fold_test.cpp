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
#include "bets/settle.h"
#include "dice/roll.h"
#include "dice_fixture.h"
#include "files/game_file.h"
#include "game/model.h"
#include "game/window_calls.h"
#include "play_table.h"
#include "stats/bets/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/scope_tables.h"
#include "support/bet_kinds.h"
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
    auto between_rolls = [&] {
        for (int seat = 1; seat <= 8; ++seat) play::MakeWorkloadBets(seat, play::Workload::kFull);
        if (++roll % 3 != 0) return;
        if (bet_figures::unfolded) ++run.reads_unfolded;
        run.seen.push_back(ReadThrough(kWays[(roll / 3) % std::size(kWays)], rng));
    };
    for (int seat = 1; seat <= 8; ++seat) play::MakeWorkloadBets(seat, play::Workload::kFull);
    RunHyperDriveSeries(600, between_rolls);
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

// Decisions of every kind made straight into the figures, beyond what the workload
// bets: lay and buy bets with their vig charged to the wager, come numbers with what
// they carried, wagers of zero or less among the others (which go into all rows at
// once), amounts of a ten-thousandth and near a billion, readers between. Held back or
// not, every figure comes out the same.
std::uint64_t DecideEveryKind(bool hold_back) {
    ResetGameModel();
    bet_figures::hold_back = hold_back;
    ChargeAllLayBets = ChargeAllBuyBets = true;
    for (int seat = 1; seat <= 8; ++seat)
        for (int slot = 0; slot < 6; ++slot) {
            LayVigHeld[seat][slot] = Money::FromRaw(seat * 1000 + slot * 7 + 1);
            BuyVigHeld[seat][slot] = Money::FromRaw(seat * 2000 + slot * 3 + 5);
            ComeTravelAmount[seat][slot] = Money::FromRaw(seat * 300 + slot + 1);
        }
    const Money kWagers[] = {Money::FromRaw(1),    Units(5),  Money::FromRaw(123456789),
                             Units(1000000000),    Units(-3), Money(),
                             Money::FromRaw(98765)};
    const Money kResults[] = {
        Money::FromRaw(1),          Units(7), Money::FromRaw(-5), Units(-12), Units(50000),
        Money::FromRaw(-999999999), Money()};
    std::mt19937 rng(20261215);
    std::uint64_t h = 0;
    for (int i = 0; i < 6000; ++i) {
        RollStats[Scope(kCurrentSession, 0)][0] = i / 4;
        RollStats[Scope(kAllSessions, 0)][0] = 700 + i / 4;
        const int seat = 1 + static_cast<int>(rng() % 8);
        const int kind = 1 + static_cast<int>(rng() % kBetKinds);
        const Money wager = kWagers[rng() % std::size(kWagers)];
        RecordBetDecision(seat, kind, wager, kResults[rng() % std::size(kResults)]);
        if (i % 700 == 699) h ^= FiguresDigest() + static_cast<std::uint64_t>(i);
    }
    return h ^ FiguresDigest() * 3;
}

TEST(BetFiguresFold, DecisionsOfEveryKindHeldBackMatchThoseRecordedInAllRowsAtOnce) {
    const std::uint64_t held = DecideEveryKind(true);
    EXPECT_EQ(held, DecideEveryKind(false));
}

// The wager a decision records: a lay or buy bet's with the vig held on it where every
// such bet is charged its vig, any other bet's as it stands; a come number also adds
// what it carried to the come travel. The same held back or not, in every scope.
TEST(BetFiguresFold, AWagerTakesTheVigWhereEveryBetIsChargedIt) {
    struct Case {
        BetKind kind;
        bool charge_lay, charge_buy;
        std::int64_t wager;  // in ten-thousandths
    };
    const Case kCases[] = {
        {BetKind::Lay4, true, false, 100000 + 111}, {BetKind::Lay4, false, true, 100000},
        {BetKind::Lay10, true, true, 100000 + 116}, {BetKind::Buy5, false, true, 100000 + 223},
        {BetKind::Buy5, true, false, 100000},       {BetKind::Buy10, true, true, 100000 + 227},
        {BetKind::Place6, true, true, 100000},      {BetKind::Come9, true, true, 100000},
        {BetKind::DontCome4, true, true, 100000},   {BetKind::Field, true, true, 100000},
    };
    for (const bool hold_back : {true, false}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(::testing::Message()
                         << "kind " << K(c.kind) << " held back " << hold_back);
            ResetGameModel();
            bet_figures::hold_back = hold_back;
            ChargeAllLayBets = c.charge_lay;
            ChargeAllBuyBets = c.charge_buy;
            for (int slot = 0; slot < 6; ++slot) {
                LayVigHeld[3][slot] = Money::FromRaw(111 + slot);
                BuyVigHeld[3][slot] = Money::FromRaw(222 + slot);
                ComeTravelAmount[3][slot] = Money::FromRaw(40 + slot);
            }
            RecordBetDecision(3, K(c.kind), Units(10), Units(-10));
            const bool come = IsComeNumber(K(c.kind));
            for (int period : {kCurrentHand, kCurrentSession, kAllSessions}) {
                const int s = Scope(period, 3);
                EXPECT_EQ(BetDecidedStats[s][K(c.kind)][2], Money::FromRaw(c.wager)) << period;
                EXPECT_EQ(BetLostStats[s][K(c.kind)][2], Units(10)) << period;
                for (int slot = 0; slot < 6; ++slot)
                    EXPECT_EQ(ComeTravelHandle[s][slot], come && slot == PointSlot(K(c.kind))
                                                             ? Money::FromRaw(40 + slot)
                                                             : Money())
                        << period << " slot " << slot;
            }
        }
    }
}

}  // namespace
}  // namespace marlowen::testing
