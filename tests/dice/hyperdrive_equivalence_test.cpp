// Hyper-Drive takes short ways through the bet changes, the settlement and the scripts
// that plain Auto-Roll does not. Whole seeded games, each played once in Auto-Roll and
// once in Hyper-Drive with the same dice and the same random play between the rolls,
// must leave every seat the same after every roll: bankroll, bets, working states and
// statistics. The play: one to eight seats with bankrolls large and small, random bets
// of every kind, every way of handling a decided bet but the settle window's, rule and
// seat setting changes, and scripts on some seats.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "autobet/runtime/state.h"
#include "autobet/scripted_workload.h"
#include "autoplay/state.h"
#include "base/errors.h"
#include "bets/odds.h"
#include "bets/payoff.h"
#include "bets/state.h"
#include "dice/roll.h"
#include "dice/roll_steps.h"
#include "dice_fixture.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "play_table.h"
#include "stats/rolls/state.h"
#include "stats/summary/scope_tables.h"
#include "support/test_support.h"

namespace marlowen::testing {
namespace {

using play::Units;

std::uint64_t Digest(const void* data, std::size_t bytes) {
    return std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(data), bytes));
}

template <typename Row>
void Mix(std::uint64_t& h, const Row& row) {
    h = (h ^ Digest(&row, sizeof row)) * 0x100000001B3ull;
}

// What a roll left a seat (seat 0: the house, whose figures are the whole table's).
struct SeatAfterRoll {
    Money bankroll, on_table;
    std::uint64_t bets = 0;        // the bets, established amounts and vig held
    std::uint64_t working = 0;     // the working states
    std::uint64_t statistics = 0;  // every per-scope table in the seat's five scopes
    bool operator==(const SeatAfterRoll&) const = default;
};

struct TableAfterRoll {
    std::int32_t die1 = 0, die2 = 0, point = 0, shooter = 0;
    std::array<SeatAfterRoll, kSeats> seats{};
    bool operator==(const TableAfterRoll&) const = default;
};

TableAfterRoll TakeTableAfterRoll() {
    TableAfterRoll t;
    t.die1 = Die1;
    t.die2 = Die2;
    t.point = PointNumber;
    t.shooter = Shooter;
    const std::span<const ScopeTable> tables = ScopeTables();  // folds the bet figures
    for (int seat = 0; seat < kSeats; ++seat) {
        SeatAfterRoll& s = t.seats[static_cast<std::size_t>(seat)];
        s.bankroll = Bankroll[seat];
        s.on_table = TotalOnTable[seat];
        Mix(s.bets, Bets[seat]);
        Mix(s.bets, EstablishedAmount[seat]);
        Mix(s.bets, BuyVigHeld[seat]);
        Mix(s.bets, LayVigHeld[seat]);
        Mix(s.bets, ComeTravelAmount[seat]);
        Mix(s.working, BetWorkingState[seat]);
        for (const ScopeTable& table : tables) {
            const std::size_t slice = table.whole_bytes / kScopes;
            for (int period = 0; period < kStatPeriods; ++period) {
                const auto* whole = static_cast<const unsigned char*>(table.whole);
                const std::uint64_t d =
                    Digest(whole + static_cast<std::size_t>(Scope(period, seat)) * slice, slice);
                s.statistics = (s.statistics ^ d) * 0x100000001B3ull;
            }
        }
    }
    return t;
}

// What differs between two tables, one item a line; "" when nothing does.
std::string Differences(const TableAfterRoll& a, const TableAfterRoll& b) {
    std::string out;
    auto note = [&out](bool same, const std::string& what) {
        if (!same) out += what + "\n";
    };
    note(a.die1 == b.die1 && a.die2 == b.die2, "the dice");
    note(a.point == b.point, "the point");
    note(a.shooter == b.shooter, "the shooter");
    for (int seat = 0; seat < kSeats; ++seat) {
        const SeatAfterRoll &x = a.seats[static_cast<std::size_t>(seat)],
                            &y = b.seats[static_cast<std::size_t>(seat)];
        const std::string who = "seat " + std::to_string(seat) + ": ";
        note(x.bankroll == y.bankroll, who + "bankroll " + roll::PlainAmount(x.bankroll) + " and " +
                                           roll::PlainAmount(y.bankroll));
        note(x.on_table == y.on_table, who + "on the table " + roll::PlainAmount(x.on_table) +
                                           " and " + roll::PlainAmount(y.on_table));
        note(x.bets == y.bets, who + "bets");
        note(x.working == y.working, who + "working states");
        note(x.statistics == y.statistics, who + "statistics");
    }
    return out;
}

// The scripts some seats play by: bets that read the table and the dice, checkstacks,
// a bet called off, the handling of decided bets changed by the script.
std::vector<std::string> SeatScriptNumber(int which) {
    switch (which) {
        case 0:
            return play::WorkloadScript();
        case 1:
            return {
                "If Point <> 0 Then",
                "  If Place6 = 0 Then Bet 12 on Place6",
                "  EndIf",
                "  If Die1 > 3 Then Bet 10 on Place8",
                "  EndIf",
                "Else",
                "  Call Off Place6",
                "EndIf",
                "If Die1 = Die2 Then",
                "  autohandle winning bets = \"parlay\"",
                "Else",
                "  autohandle winning bets = \"same bet +$5\"",
                "EndIf",
                "If Dice Total = 7 Then Bet 5 on Field",
                "EndIf",
                "cs3 = 5",
            };
        default:
            return {
                "If Point = 0 Then",
                "  If DontPass = 0 Then Bet 10 on DontPass",
                "  EndIf",
                "  autohandle losing bets = \"double bet\"",
                "Else",
                "  If DontPass > 0 Then Bet 20 on DontPassOdds",
                "  EndIf",
                "  autohandle losing bets = \"bet remainder\"",
                "EndIf",
                "Bet 1 on Seven :",
                "bet 2 on cs4 thru cs6",
            };
    }
}

template <typename T, std::size_t N>
T PickOf(std::mt19937& rng, const T (&from)[N]) {
    return from[rng() % N];
}

// A rule of the table or a setting of a seat changed between two rolls, as the
// configuration or the Auto-Play window changes them.
void ChangeARule(std::mt19937& rng, const std::vector<int>& seats) {
    const int seat = seats[rng() % seats.size()];
    const double minimums[] = {1, 5, 10, 25};
    const double maximums[] = {500, 1000, 5000};
    const double multiples[] = {1, 2, 3, 5, 10, 2.5};
    const double rates[] = {0, 0.04, 0.05};
    switch (rng() % 9) {
        case 0:
            MinPlacardBet = Units(PickOf(rng, minimums));
            MinPlacardPropBet = Units(PickOf(rng, minimums) / 5);
            MaxPlacardBet = Units(PickOf(rng, maximums));
            MaxOddsBet = Units(PickOf(rng, maximums) * 3);
            ScaleBetLimits();
            break;
        case 1:
            OddsAllowed410 = Units(PickOf(rng, multiples));
            OddsAllowed59 = Units(PickOf(rng, multiples));
            OddsAllowed68 = Units(PickOf(rng, multiples));
            OddsMethod = static_cast<std::int32_t>(rng() % 6);
            break;
        case 2:
            BuyVigRate = Units(PickOf(rng, rates));
            LayVigRate = Units(PickOf(rng, rates));
            BuyVigRounding = static_cast<std::int32_t>(rng() % 3);
            LayVigRounding = static_cast<std::int32_t>(rng() % 3);
            ChargeAllBuyBets = rng() % 2 == 0;
            ChargeAllLayBets = rng() % 2 == 0;
            break;
        case 3: {
            const int kind = 1 + static_cast<int>(rng() % kBetKinds);
            const double pays[][2] = {{9, 5}, {7, 6}, {3, 2}, {2, 1}};
            const auto& p = pays[rng() % std::size(pays)];
            Payoff[kind][1] = Units(p[0]);
            Payoff[kind][3] = Units(p[1]);
            break;
        }
        case 4:
            AllowPutBets = rng() % 2 == 0;
            AllowPennyPayoffs = rng() % 3 == 0;
            if (rng() % 2 == 0) play::FieldPaysDoubleOnTwoAndTwelve();
            break;
        case 5:
            // Every way of handling a decided bet but the settle window (0).
            WinningBetHandling[seat] = 1 + static_cast<std::int32_t>(rng() % 7);
            LosingBetHandling[seat] = 1 + static_cast<std::int32_t>(rng() % 7);
            AdjustAmount[seat][rng() % 8] = Units(PickOf(rng, minimums));
            break;
        case 6: {
            const int kind = 1 + static_cast<int>(rng() % kBetKinds);
            WorkOnComeOut[seat][kind] = WorkOnComeOut[seat][kind] != 0 ? 0 : -1;
            break;
        }
        case 7:
            AutoTakeFullOdds[seat] = rng() % 2 == 0;
            AutoLayFullOdds[seat] = rng() % 3 == 0;
            AutoPassDice[seat] = rng() % 4 == 0;
            break;
        default:
            AutoAdjustMode[seat] = static_cast<std::int32_t>(rng() % 3);
            PlaceBias[seat] = LayBias[seat] = static_cast<std::int32_t>(rng() % 3);
            DoBias[seat] = DontBias[seat] = static_cast<std::int32_t>(rng() % 3);
            break;
    }
}

struct Game {
    std::uint32_t seed = 0;
    std::int32_t rolls = 0;
    // After this roll the Auto-Roll run alone makes one more bet (0: never).
    std::int32_t auto_roll_only_bet_after = 0;
};

// The kinds some seat held at a throw, in any run.
using KindsHeld = std::array<bool, kKindSlots>;

// The table after every roll of one run of `game`. Both runs draw the same choices from
// the game's seed, in the same order. Reading the statistics folds the bet figures after
// every roll in both runs, as an open statistics window does.
std::vector<TableAfterRoll> PlayGame(const Game& game, bool hyper_drive, KindsHeld& held) {
    ScopedFakeClock clock;
    std::mt19937 rng(game.seed);
    play::HouseTable(ProgramFolder());
    NotifyFlags = 0;
    std::vector<int> seats;
    const int count = 1 + static_cast<int>(game.seed % 8);
    for (int seat = 1; seat <= 8; ++seat) {
        if (8 - seat < count - static_cast<int>(seats.size()) ||
            (static_cast<int>(seats.size()) < count && rng() % 2 == 0))
            seats.push_back(seat);
    }
    const double bankrolls[] = {200, 1000, 5000, 100000};
    for (int seat : seats) {
        play::SeatPlayer(seat, "P" + std::to_string(seat), Units(PickOf(rng, bankrolls)));
        WinningBetHandling[seat] = 1 + static_cast<std::int32_t>(rng() % 7);
        LosingBetHandling[seat] = 1 + static_cast<std::int32_t>(rng() % 7);
        if (rng() % 3 == 0)
            play::GiveSeatScript(seat, SeatScriptNumber(static_cast<int>(rng() % 3)));
    }
    if (game.seed % 2 == 0) {
        EXPECT_EQ(SelectRandomGenerator(1), 0);
        PendingAmount = Money::Units(game.seed + 1);
        EXPECT_EQ(SeedRng(-1), -1);
    } else {
        RngKind = 3;
        CongruentialState = static_cast<std::int32_t>(game.seed);
    }

    auto between_rolls = [&] {
        for (int seat : seats) {
            if (rng() % 2 == 0) play::MakeWorkloadBets(seat, play::Workload::kFull);
            play::RandomBetChanges(seat, rng, 1 + static_cast<int>(rng() % 4));
        }
        if (rng() % 16 == 0) ChangeARule(rng, seats);
    };
    between_rolls();
    std::vector<TableAfterRoll> after;
    std::int32_t seen = 0;
    Windows().DoEvents = [&] {
        // A script's turn: the clock moves on, so that its banner needs no wait.
        if (AutoBetRunning) {
            clock.clock.Advance(301);
            return;
        }
        const std::int32_t rolls = TableRolls(kCurrentSession);
        if (rolls == seen) return;
        seen = rolls;
        after.push_back(TakeTableAfterRoll());
        for (int seat : seats)
            for (int k = 1; k <= kBetKinds; ++k) held[k] |= BetsAtRoll[seat][k] > Money();
        if (rolls >= game.rolls) {
            ToggleAutoRoll();
            return;
        }
        between_rolls();
        if (!hyper_drive && rolls == game.auto_roll_only_bet_after)
            play::Bet(seats.front(), BetKind::Field, Units(5));
    };
    // The scripts' bets of the first roll, as New makes them.
    if (AutoBetActive[0]) {
        EXPECT_TRUE(play::RunScriptsOnce()) << MsgText;
    }
    HyperDriveThrottle = hyper_drive ? 0 : 12;
    LastError.clear();
    ToggleAutoRoll();
    Windows().DoEvents = nullptr;
    EXPECT_TRUE(LastError.empty()) << LastError;
    EXPECT_FALSE(AutoRoll);
    EXPECT_FALSE(HyperDrive);
    return after;
}

// The first roll after which the two runs of `game` differ, and how; "" when they never do.
std::string FirstDifference(const Game& game, KindsHeld& held) {
    const std::vector<TableAfterRoll> plain = PlayGame(game, false, held);
    const std::vector<TableAfterRoll> quick = PlayGame(game, true, held);
    if (plain.size() != quick.size())
        return "Auto-Roll played " + std::to_string(plain.size()) + " rolls, Hyper-Drive " +
               std::to_string(quick.size());
    for (std::size_t roll = 0; roll < plain.size(); ++roll) {
        const std::string d = Differences(plain[roll], quick[roll]);
        if (!d.empty()) return "after roll " + std::to_string(roll + 1) + ":\n" + d;
    }
    return "";
}

// Games of every seat count; the sanitizer build plays fewer and shorter ones.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint32_t kEquivalenceGames = 24;
constexpr std::int32_t kEquivalenceRolls = 200;
#else
constexpr std::uint32_t kEquivalenceGames = 48;
constexpr std::int32_t kEquivalenceRolls = 400;
#endif

TEST(HyperDriveEquivalence, WholeGamesLeaveEverySeatAsAutoRollDoesAfterEveryRoll) {
    KindsHeld held{};
    for (std::uint32_t g = 0; g < kEquivalenceGames; ++g) {
        const Game game{20261217 + g, kEquivalenceRolls};
        const std::string d = FirstDifference(game, held);
        ASSERT_EQ(d, "") << "game " << game.seed << " (" << 1 + game.seed % 8 << " seats)";
    }
    // The random play reaches nearly every kind, or the comparison says little.
    int kinds = 0;
    for (bool h : held) kinds += h ? 1 : 0;
    EXPECT_GE(kinds, 95);
}

// A bet that one run makes and the other does not shows after the roll it was made for.
TEST(HyperDriveEquivalence, ABetMadeInOneRunOnlyIsFound) {
    KindsHeld held{};
    const Game game{20261217, 40, 25};
    const std::string d = FirstDifference(game, held);
    EXPECT_EQ(d.rfind("after roll 26:\n", 0), 0u) << d;
    EXPECT_NE(d.find("seat "), std::string::npos) << d;
}

// Two tables that differ by one bet differ in that seat's bets and money on the table,
// and nowhere else.
TEST(HyperDriveEquivalence, TheComparisonFindsOneBet) {
    play::HouseTable(ProgramFolder());
    play::SeatPlayer(3, "Ann", Units(1000));
    play::Bet(3, BetKind::PassLine, Units(10));
    const TableAfterRoll before = TakeTableAfterRoll();
    EXPECT_EQ(Differences(before, TakeTableAfterRoll()), "");
    play::Bet(3, BetKind::Place6, Units(12));
    EXPECT_EQ(Differences(before, TakeTableAfterRoll()),
              "seat 3: on the table 10 and 22\nseat 3: bets\n");
}

}  // namespace
}  // namespace marlowen::testing
