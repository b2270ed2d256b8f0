// The end of a Hyper-Drive series draws every slot of every seat again. It leaves out
// the DrawBet calls that would change nothing; these cases compare the chip-drop log it
// leaves with the one DrawBet on every slot leaves, from logs as play leaves them and
// from logs a game file or an interrupted drawing can leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "bets/state.h"
#include "dice/roll_steps.h"
#include "dice_fixture.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "play_table.h"
#include "table/draw/stacks.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"

namespace marlowen::testing {
namespace {

using play::Units;

// What the drawing leaves: the whole log (rows past the count too), the count, the
// drawing order and the two arrangement flags.
struct Drawn {
    std::vector<std::int32_t> log;
    std::vector<std::int32_t> order;
    std::int32_t count = 0;
    bool auto_arrange = false, arrange_now = false;
    bool operator==(const Drawn&) const = default;
};

Drawn Take() {
    Drawn d;
    d.log.assign(&ChipDropLog[0][0], &ChipDropLog[0][0] + kChipDropRows * 5);
    d.order.assign(&BetDrawOrder[0][0], &BetDrawOrder[0][0] + kSeats * kBetSlots);
    d.count = ChipDropCount;
    d.auto_arrange = AutoArrangeChecks;
    d.arrange_now = ArrangeChecksNow;
    return d;
}

void Put(const Drawn& d) {
    std::copy(d.log.begin(), d.log.end(), &ChipDropLog[0][0]);
    std::copy(d.order.begin(), d.order.end(), &BetDrawOrder[0][0]);
    ChipDropCount = d.count;
    AutoArrangeChecks = d.auto_arrange;
    ArrangeChecksNow = d.arrange_now;
}

void DrawEverySlot() {
    for (int seat = 1; seat <= 8; ++seat) {
        for (int k = 1; k <= kBetKinds; ++k) DrawBet(seat, k);
        for (int slot = kCheckStackBase; slot < kBetSlots; ++slot) DrawBet(seat, slot);
    }
}

void Entry(int row, int seat, int slot) {
    ChipDropLog[row][0] = seat;
    ChipDropLog[row][1] = slot;
    ChipDropLog[row][2] = 1;
}

void DrawOrder(int seat, int dont_pass, int odds) {
    BetDrawOrder[seat][K(BetKind::DontPass)] = dont_pass;
    BetDrawOrder[seat][K(BetKind::DontPassOdds)] = odds;
}

// A table in play: most seats betting, their checks in the log as DrawBet put them.
void TableInPlay() {
    play::HouseTable(ProgramFolder());
    for (int seat = 1; seat <= 8; ++seat)
        for (int row = 1; row <= 4; ++row) RailStackMap[seat][row] = CheckStackSlot(row);
    const struct {
        int seat;
        BetKind kind;
        double amount;
    } bets[] = {
        {1, BetKind::PassLine, 10}, {1, BetKind::PassLineOdds, 20}, {2, BetKind::Field, 5},
        {2, BetKind::Place6, 12},   {3, BetKind::DontPass, 10},     {3, BetKind::DontPassOdds, 30},
        {5, BetKind::Place8, 12},   {5, BetKind::Hard8, 1},         {6, BetKind::Come, 10},
        {6, BetKind::Big6, 636},    {7, BetKind::PassLine, 25},
    };
    for (const auto& b : bets) {
        Bets[b.seat][K(b.kind)] = Units(b.amount);
        DrawBet(b.seat, K(b.kind));
    }
    Bets[4][CheckStackSlot(2)] = Units(130);
    DrawBet(4, CheckStackSlot(2));
}

// clang-format off
const struct Case {
    const char* name;
    std::function<void()> change;
} kCases[] = {
    {"as play leaves it", [] {}},
    {"a bet with no checks yet", [] { Bets[4][K(BetKind::Hard10)] = Units(5); }},
    {"checks left on a bet taken down", [] { Bets[2][K(BetKind::Field)] = Money(); }},
    {"a negative bet draws the dollar check", [] { Bets[8][K(BetKind::Place5)] = Units(-1); }},
    {"a removed entry waits to be dropped", [] { ChipDropLog[3][1] = 0; }},
    {"an entry of no seat", [] { Entry(ChipDropCount + 1, 0, 4); ++ChipDropCount; }},
    {"an entry of a slot never drawn", [] { Entry(ChipDropCount + 1, 3, 150); ++ChipDropCount; }},
    {"a count beyond the log", [] { ChipDropCount = kChipDropRows + 7; }},
    {"a negative count", [] { ChipDropCount = -3; }},
    {"an empty log and no bets", [] {
         ChipDropCount = 0;
         for (int s = 1; s <= 8; ++s) std::fill(&Bets[s][0], &Bets[s][kBetSlots], Money());
     }},
    // Drawing Don't Pass orders it with its odds even with no bet: one of these two
    // orders is turned round.
    {"no Don't Pass, drawn before its odds", [] { DrawOrder(5, 10, 20); }},
    {"no Don't Pass, drawn after its odds", [] { DrawOrder(5, 20, 10); }},
    // Drawing a checkstack off the rail drops its checks but leaves the log untidy; the
    // next slot drawn to its end tidies it, here an empty checkstack on the rail.
    {"checks of a checkstack off the rail before an empty one on it", [] {
         Entry(ChipDropCount + 1, 8, CheckStackSlot(40));
         ++ChipDropCount;
         RailStackMap[8][4] = CheckStackSlot(99);
     }},
    {"a checkstack on the rail with no checks yet", [] { Bets[8][CheckStackSlot(1)] = Units(75); }},
};
// clang-format on

TEST(SeriesEndDrawing, LeavesTheLogAsDrawingEverySlotDoes) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TableInPlay();
        c.change();
        ArrangeChecksNow = true;
        const Drawn before = Take();
        DrawEverySlot();
        const Drawn every_slot = Take();
        Put(before);
        roll::DrawEverySeatsBets();
        EXPECT_TRUE(Take() == every_slot);
        EXPECT_EQ(ChipDropCount, every_slot.count);
    }
}

}  // namespace
}  // namespace marlowen::testing
