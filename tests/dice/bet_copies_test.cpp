// The bookkeeping kept in proportion to the bets in play: the copies of the bets kept
// between rolls are brought up to date slot by slot, from the slots the bet procedures
// note, and the end of a hand moves the bet figures of the kinds decided. A slot or kind
// changed without a note would leave a stale copy or figure; these tests compare both
// with whole copies and moves after every roll of a run whose bets change every way the
// procedures change them.
#include "game/bet_copies.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "base/errors.h"
#include "bets/change.h"
#include "bets/operations.h"
#include "bets/working.h"
#include "dice/roll.h"
#include "dice_fixture.h"
#include "game/window_calls.h"
#include "play_table.h"
#include "stats/bets/hand_kinds.h"
#include "table_digest.h"

namespace marlowen::testing {
namespace {

using play::Units;

// Between rolls each seat keeps workload B's bets and makes a few random changes.
void RandomPlay(std::mt19937& rng) {
    for (int seat = 1; seat <= 8; ++seat) {
        play::MakeWorkloadBets(seat, play::Workload::kFull);
        play::RandomBetChanges(seat, rng, 4);
    }
}

// The copies kept between rolls and what they are copied from, and the bet figures of
// the current and last hands, a word at a time (the byte-wise digest of table_digest.h
// is too slow to take after every roll).
std::uint64_t CopiesAfterRoll() {
    std::uint64_t h = 0;
    auto add = [&h](const auto& table) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&table);
        for (std::size_t i = 0; i + 8 <= sizeof table; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            h = (h ^ word) * 0x100000001B3ull;
        }
    };
    add(Bets);
    add(BetsAtRoll);
    add(PrevBets);
    add(EstablishedAmount);
    add(BetTrend);
    add(Bankroll);
    for (auto* figures : {BetDecidedStats, BetWonStats, BetLostStats}) {
        for (int scope = 0; scope < Scope(kLastHand + 1, 0); ++scope) add(figures[scope]);
    }
    return h;
}

// Whether the working states kept for the next report are those of the table (kinds
// 1..107 of seats 1..8, as the roll copies them) and every other cell of the copy is
// as `outside` had it.
bool WorkingStatesKept(const std::int32_t (&outside)[kSeats][kKindSlots]) {
    for (int seat = 0; seat < kSeats; ++seat) {
        for (int k = 0; k < kKindSlots; ++k) {
            const bool copied = seat >= 1 && seat <= 8 && k >= 1 && k <= kBetKinds;
            const std::int32_t want = copied ? BetWorkingState[seat][k] : outside[seat][k];
            if (PrevBetWorkingState[seat][k] != want) return false;
        }
    }
    return true;
}

// The copies and hand figures after each roll of a seeded Hyper-Drive run; with `whole`
// every copy is taken whole and every hand end moves every kind, as before they went by
// slot and by kind.
std::vector<std::uint64_t> PlaySeries(bool whole, int* kinds_held) {
    play::HouseTable(ProgramFolder());
    play::FieldPaysDoubleOnTwoAndTwelve();
    for (int seat = 1; seat <= 8; ++seat) {
        play::SeatPlayer(seat, "P" + std::to_string(seat), Units(1000000));
        // Every way of handling a decided bet: taken down, left up, pressed, changed.
        WinningBetHandling[seat] = 1 + seat % 7;
        LosingBetHandling[seat] = 1 + (seat + 3) % 7;
    }
    EXPECT_EQ(SelectRandomGenerator(1), 0);
    PendingAmount = Money::Units(20261215);
    EXPECT_EQ(SeedRng(-1), -1);
    std::mt19937 rng(20261215);
    std::vector<std::uint64_t> digests;
    bool held[kKindSlots] = {};
    // Cells the roll does not copy, marked so that a copy reaching them shows.
    for (int seat = 0; seat < kSeats; ++seat) {
        for (int k = 0; k < kKindSlots; ++k) PrevBetWorkingState[seat][k] = -7 - k;
    }
    std::int32_t outside[kSeats][kKindSlots];
    std::memcpy(outside, PrevBetWorkingState, sizeof outside);
    int working_stale_after = 0;
    auto between_rolls = [&] {
        digests.push_back(CopiesAfterRoll());
        if (working_stale_after == 0 && !WorkingStatesKept(outside))
            working_stale_after = static_cast<int>(digests.size());
        for (int seat = 1; seat <= 8; ++seat)
            for (int k = 1; k <= kBetKinds; ++k) held[k] |= BetsAtRoll[seat][k] > Money();
        RandomPlay(rng);
        if (whole) {
            NoteAllBetsChanged();
            ForgetHandKinds();
        }
    };
    RandomPlay(rng);
    RunHyperDriveSeries(2000, between_rolls);
    EXPECT_EQ(working_stale_after, 0)
        << "working states not kept after roll " << working_stale_after;
    digests.push_back(CopiesDigest() ^ FiguresDigest());
    *kinds_held = 0;
    for (bool h : held) *kinds_held += h ? 1 : 0;
    return digests;
}

TEST(BetCopies, CopiesBySlotAndMovesByKindMatchWholeOnesAfterEveryRoll) {
    int kinds_by_slot = 0, kinds_whole = 0;
    const std::vector<std::uint64_t> by_slot = PlaySeries(false, &kinds_by_slot);
    const std::vector<std::uint64_t> whole = PlaySeries(true, &kinds_whole);
    ASSERT_EQ(by_slot.size(), 2001u);
    ASSERT_EQ(whole.size(), by_slot.size());
    for (std::size_t roll = 0; roll < by_slot.size(); ++roll)
        ASSERT_EQ(by_slot[roll], whole[roll]) << "after roll " << roll + 1;
    // The random play reaches most of the table, or the comparison says little.
    EXPECT_GE(kinds_by_slot, 60);
}

TEST(BetCopies, ASeriesStartsFromWholeCopies) {
    play::HouseTable(ProgramFolder());
    play::SeatPlayer(1, "P1", Units(1000));
    RngKind = 3;
    CongruentialState = 1;
    RollDice();
    // Set as a game file or a seat change sets it, with no slot noted.
    Bets[1][K(BetKind::Place5)] = Units(15);
    EstablishedAmount[1][K(BetKind::Place9)] = Units(7);
    BetTrend[1][K(BetKind::Field)][1] = 3;
    RollDice();
    EXPECT_EQ(BetsAtRoll[1][K(BetKind::Place5)], Units(15));
    EXPECT_EQ(EstablishedAmount[1][K(BetKind::Place9)], Money());
    EXPECT_EQ(BetTrend[1][K(BetKind::Field)][0], 3);
    EXPECT_EQ(PrevBets[1][K(BetKind::Place5)], Bets[1][K(BetKind::Place5)]);
}

}  // namespace
}  // namespace marlowen::testing
