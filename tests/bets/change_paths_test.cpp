// Hyper-Drive takes a short way through ChangeBet for the changes a run makes over and
// over (and for the take-down of a decided bet, from the settlement), and MaxOdds keeps
// the odds limits it figured. Neither may leave anything other than the full path leaves.
// These tests play one seeded series of random bet changes (and settlements) under random
// rules twice, with the short ways and without, and compare after every call every bet,
// total, vig held, working state, noted slot and bankroll, and every figure the callers
// and the scripts read after the call.
#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <vector>

#include "base/errors.h"
#include "bets/change.h"
#include "bets/operations.h"
#include "bets/settle.h"
#include "bets_fixture.h"
#include "game/bet_copies.h"

namespace marlowen::testing {
namespace {

// What one call leaves: the figures one by one, the tables as a digest.
struct Left {
    Money applied, min, max, buy_vig, lay_vig, multiple, pending;
    std::string msg, error;
    std::uint64_t tables;
    bool operator==(const Left&) const = default;
};

template <typename Table>
void AddTable(std::uint64_t& h, const Table& table) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&table);
    for (std::size_t i = 0; i + 8 <= sizeof table; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        h = (h ^ word) * 0x100000001B3ull;
    }
}

Left WhatIsLeft() {
    std::uint64_t h = 0xcbf29ce484222325ull;
    AddTable(h, Bets);
    AddTable(h, TotalOnTable);
    AddTable(h, BuyVigHeld);
    AddTable(h, LayVigHeld);
    AddTable(h, BetWorkingState);
    AddTable(h, RepeaterCount);
    AddTable(h, EstablishedAmount);
    AddTable(h, ComeTravelAmount);
    AddTable(h, bet_copies::throw_noted);
    AddTable(h, bet_copies::report_noted);
    AddTable(h, Bankroll);
    AddTable(h, BetTrend);
    return {AppliedAmount, MinAllowedAmount, MaxAllowedAmount, BuyVigAmount, LayVigAmount,
            OddsMultiple,  PendingAmount,    MsgText,          LastError,    h};
}

template <typename T, std::size_t N>
T Pick(std::mt19937& rng, const T (&from)[N]) {
    return from[rng() % N];
}

// A new rule, limit, payoff, bankroll or seat setting, as the configuration, a game file
// or a script would set it between changes.
void ChangeTheTable(std::mt19937& rng) {
    const double units[] = {1, 1, 1, 0.25, 5, 0};
    const double limits[] = {1, 5, 10, 25, 2.5};
    const double maximums[] = {100, 1000, 5000, 1000000, 250.5};
    const double multiples[] = {1, 2, 3, 5, 1.5, 2.5, 100};
    const double bankrolls[] = {0, 20, 100, 1000, 1000000, -50};
    const double rates[] = {0, 0.05, 0.04, 0.25};
    const int points[] = {0, 4, 5, 6, 8, 9, 10};
    const int seat = 1 + static_cast<int>(rng() % 8);
    switch (rng() % 14) {
        case 0:
            PointNumber = Pick(rng, points);
            if (rng() % 4 != 0) SetLineOddsPayoffs();
            break;
        case 1:
            CheckValue[1] = M(Pick(rng, units));
            CheckValue[2 + rng() % 4] = M(Pick(rng, maximums) / 10);
            break;
        case 2:
            MinPlacardBet = M(Pick(rng, limits));
            MinPlacardPropBet = M(Pick(rng, limits));
            break;
        case 3:
            MaxPlacardBet = M(Pick(rng, maximums));
            MaxOddsBet = M(Pick(rng, maximums));
            MaxPropBetPayoff = M(Pick(rng, maximums));
            break;
        case 4:
            OddsAllowed410 = M(Pick(rng, multiples));
            OddsAllowed59 = M(Pick(rng, multiples));
            OddsAllowed68 = M(Pick(rng, multiples));
            OddsMethod = static_cast<std::int32_t>(rng() % 6);
            break;
        case 5:
            AllowPennyPayoffs = rng() % 3 == 0;
            ChargeAllBuyBets = rng() % 2 == 0;
            ChargeAllLayBets = rng() % 2 == 0;
            break;
        case 6:
            BuyVigRate = M(Pick(rng, rates));
            LayVigRate = M(Pick(rng, rates));
            BuyVigRounding = static_cast<std::int32_t>(rng() % 3);
            LayVigRounding = static_cast<std::int32_t>(rng() % 3);
            break;
        case 7: {
            // A payoff row of its own: 9 to 5, 1 to 2, 7 to 6 or the default.
            const int kind = 1 + static_cast<int>(rng() % kBetKinds);
            const double pays[][2] = {{9, 5}, {1, 2}, {7, 6}, {3, 2}, {0, 1}};
            const auto& p = pays[rng() % std::size(pays)];
            Payoff[kind][1] = M(p[0]);
            Payoff[kind][3] = M(p[1]);
            break;
        }
        case 8:
            Bankroll[seat] = M(Pick(rng, bankrolls));
            break;
        case 9:
            AllowNegativeBankroll[seat - 1] = rng() % 3 == 0;
            break;
        case 10:
            AutoAdjustMode[seat] = static_cast<std::int32_t>(rng() % 3);
            PlaceBias[seat] = LayBias[seat] = static_cast<std::int32_t>(rng() % 3);
            DoBias[seat] = DontBias[seat] = static_cast<std::int32_t>(rng() % 3);
            break;
        case 11:
            // The bets as at the throw: the contracts the rules hold to.
            for (int k = 1; k <= kBetKinds; ++k) EstablishedAmount[seat][k] = Bets[seat][k];
            break;
        case 12:
            AllowPutBets = rng() % 2 == 0;
            SmallTallMask = rng() % 4 == 0 ? 1 << 4 : 0;
            RepeaterCount[6] = static_cast<std::int32_t>(rng() % 2);
            break;
        default:
            // Outside Hyper-Drive every notice text is built (no box: NotifyFlags is 0).
            HyperDrive = rng() % 8 != 0;
            break;
    }
}

// One change as the program makes them: mostly the take-down of a settled bet and the
// putting back of the player's bet, and the others every way.
void ChangeABet(std::mt19937& rng) {
    const int workload[] = {
        K(BetKind::PassLine),     K(BetKind::PassLineOdds),  K(BetKind::Place6),
        K(BetKind::Place8),       K(BetKind::Field),         K(BetKind::Come),
        K(BetKind::Come6),        K(BetKind::Come6Odds),     K(BetKind::DontPass),
        K(BetKind::DontPassOdds), K(BetKind::DontCome4Odds), K(BetKind::Buy4),
        K(BetKind::Lay10),        K(BetKind::Repeater6),     K(BetKind::DontCome)};
    // A come box's bet carried to its number, as the settlement carries it.
    const int box_moves[][2] = {{K(BetKind::Come), K(BetKind::Come4)},
                                {K(BetKind::Come), K(BetKind::Come6)},
                                {K(BetKind::Come), K(BetKind::Come10)},
                                {K(BetKind::DontCome), K(BetKind::DontCome5)},
                                {K(BetKind::DontCome), K(BetKind::DontCome8)}};
    const double amounts[] = {5, 10, 12, 20, 25, 100, 1, 0.25, 2.5, 7.3, 9999999, 9e13};
    int seat = 1 + static_cast<int>(rng() % 8);
    if (rng() % 50 == 0) seat = static_cast<int>(rng() % 2) * 9;
    int bet = rng() % 2 == 0 ? Pick(rng, workload) : 1 + static_cast<int>(rng() % kBetKinds);
    if (rng() % 30 == 0) bet = CheckStackSlot(1 + static_cast<int>(rng() % 5));
    const Money now = seat >= 1 && seat <= 8 ? Bets[seat][bet] : Money();
    switch (rng() % 10) {
        case 0:
        case 1:
        case 2:
            // As the handling of a decided bet and a come bet's move take it down.
            if (rng() % 2 == 0) return TakeDownWhole(seat, bet);
            PendingAmount = -now;
            break;
        case 3:
            PendingAmount = -now - M(3);
            break;
        case 4:
            PendingAmount = -M(Pick(rng, amounts));
            break;
        case 5:
            PendingAmount = Money();
            break;
        case 6:
            // The wrappers: a click, a come bet travelling, full odds.
            if (seat >= 1 && seat <= 8 && rng() % 2 == 0) {
                const auto& box = box_moves[rng() % std::size(box_moves)];
                if (rng() % 2 == 0) {
                    MoveBet(seat, box[0], box[1]);
                } else {
                    MoveBet(seat, bet, Pick(rng, workload));
                }
            } else if (seat >= 1 && seat <= 8) {
                SetBetToMaximum(seat, bet);
            }
            return;
        default:
            PendingAmount = M(Pick(rng, amounts));
            break;
    }
    MovingComeBet = rng() % 20 == 0;
    if (rng() % 3 == 0) {
        PlaceBet(seat, bet, 0, 0);
    } else {
        ChangeBet(seat, bet);
    }
    MovingComeBet = false;
}

// A roll's decision of one kind (or a bet and its odds) at every seat holding it, or at
// one seat, each seat with its own handling: the settlement takes a decided bet down by
// its own short ways (or leaves it, presses it, takes it back).
void SettleSomeBets(std::mt19937& rng) {
    const int kinds[] = {K(BetKind::PassLine),  K(BetKind::PassLineOdds), K(BetKind::Place6),
                         K(BetKind::Place8),    K(BetKind::Field),        K(BetKind::Come6),
                         K(BetKind::Come6Odds), K(BetKind::DontPass),     K(BetKind::Buy4),
                         K(BetKind::Lay10),     K(BetKind::Repeater6),    K(BetKind::Hard8)};
    const int results[] = {1, -1, 1, -1, 2};
    Die1 = 1 + static_cast<int>(rng() % 6);
    Die2 = 1 + static_cast<int>(rng() % 6);
    DiceTotal = Die1 + Die2;
    for (int seat = 1; seat <= 8; ++seat) {
        WinningBetHandling[seat] = static_cast<std::int32_t>(rng() % 3);
        LosingBetHandling[seat] = static_cast<std::int32_t>(rng() % 2);
    }
    const int kind = Pick(rng, kinds), result = Pick(rng, results);
    for (int seat = 1; seat <= 8; ++seat) BetWorkingState[seat][kind] = rng() % 6 != 0 ? 1 : 0;
    // Now and then at an online table (whose peers the take-down tells) or under a table
    // maximum below zero: the step's plan leaves those take-downs to each seat's own way.
    const Money max = MaxPlacardBet;
    const std::int32_t role = OnlineRole, own_seat = OwnSeat;
    if (rng() % 8 == 0) MaxPlacardBet = -M(10);
    if (rng() % 6 == 0) {
        OnlineRole = rng() % 2 == 0 ? 1 : 3;
        OwnSeat = 1 + static_cast<int>(rng() % 8);
    }
    switch (rng() % 3) {
        case 0:
            SettleAtEverySeat(result, kind);
            break;
        case 1:
            SettlePairAtEverySeat(result, kind, Pick(rng, results), Pick(rng, kinds));
            break;
        default:
            SettleSeatBet(1 + static_cast<int>(rng() % 8), result, kind);
            break;
    }
    MaxPlacardBet = max;
    OnlineRole = role;
    OwnSeat = own_seat;
}

void ChangeOrSettle(std::mt19937& rng) {
    if (rng() % 3 == 0) return SettleSomeBets(rng);
    ChangeABet(rng);
}

class ChangePaths : public BetsTest {
  protected:
    void TearDown() override {
        UseChangeShortcuts(true);
        KeepOddsLimits(true);
        HyperDrive = false;
    }

    // What every call of the series left, with the short ways or without.
    static std::vector<Left> Series(bool short_ways, void (*play)(std::mt19937&) = ChangeABet) {
        ResetTable();
        UseChangeShortcuts(short_ways);
        KeepOddsLimits(short_ways);
        NotifyFlags = 0;
        HyperDrive = true;
        LastError.clear();
        // The notes left by an earlier series: both series start with none.
        std::memset(bet_copies::throw_noted, 0, sizeof bet_copies::throw_noted);
        std::memset(bet_copies::report_noted, 0, sizeof bet_copies::report_noted);
        for (int seat = 1; seat <= 8; ++seat) Bankroll[seat] = M(1000);
        std::mt19937 rng(20261215);
        std::vector<Left> left;
        for (int step = 0; step < 20000; ++step) {
            if (rng() % 12 == 0) ChangeTheTable(rng);
            play(rng);
            left.push_back(WhatIsLeft());
        }
        return left;
    }
};

// Every call of the two series left the same.
void ExpectTheSame(const std::vector<Left>& full, const std::vector<Left>& quick) {
    ASSERT_EQ(quick.size(), full.size());
    for (std::size_t i = 0; i < full.size(); ++i) {
        SCOPED_TRACE("after call " + std::to_string(i + 1));
        const Left &f = full[i], &q = quick[i];
        ASSERT_EQ(q.applied, f.applied);
        ASSERT_EQ(q.min, f.min);
        ASSERT_EQ(q.max, f.max);
        ASSERT_EQ(q.buy_vig, f.buy_vig);
        ASSERT_EQ(q.lay_vig, f.lay_vig);
        ASSERT_EQ(q.multiple, f.multiple);
        ASSERT_EQ(q.pending, f.pending);
        ASSERT_EQ(q.msg, f.msg);
        ASSERT_EQ(q.error, f.error);
        ASSERT_EQ(q.tables, f.tables)
            << "bets, totals, vig held, working states, notes, bankrolls or trends";
    }
}

TEST_F(ChangePaths, ShortWaysLeaveWhatTheFullPathLeavesAfterEveryCall) {
    const std::vector<Left> full = Series(false);
    const std::vector<Left> quick = Series(true);
    ExpectTheSame(full, quick);
    // The series reaches bets on most of the table, or the comparison says little.
    int held = 0;
    for (int k = 1; k <= kBetKinds; ++k) {
        bool any = false;
        for (int s = 1; s <= 8; ++s) any |= Bets[s][k] > Money();
        held += any ? 1 : 0;
    }
    EXPECT_GE(held, 40);
}

TEST_F(ChangePaths, SettledBetsComeDownAsTheFullPathTakesThemDown) {
    const std::vector<Left> full = Series(false, ChangeOrSettle);
    const std::vector<Left> quick = Series(true, ChangeOrSettle);
    ExpectTheSame(full, quick);
}

// Calls that the series meets seldom: a short way that gets as far as the bankroll and
// then gives the call back must leave the full path the change that was asked for.
struct RareCall {
    const char* what;
    BetKind kind;
    double bet, established, change, bankroll, on_table;
    int point;
};

void PrintTo(const RareCall& c, std::ostream* os) {
    *os << c.what;
}

class RareChangePaths : public ChangePaths, public ::testing::WithParamInterface<RareCall> {
  protected:
    static Left Play(const RareCall& c, bool short_ways) {
        ResetTable();
        UseChangeShortcuts(short_ways);
        KeepOddsLimits(short_ways);
        NotifyFlags = 0;
        HyperDrive = true;
        AutoAdjustMode[1] = 0;
        PointNumber = c.point;
        SetLineOddsPayoffs();
        const int k = K(c.kind);
        Bets[1][k] = M(c.bet);
        EstablishedAmount[1][k] = M(c.established);
        TotalOnTable[1] = M(c.on_table);
        Bankroll[1] = M(c.bankroll);
        PendingAmount = M(c.change);
        ChangeBet(1, k);
        return WhatIsLeft();
    }
};

TEST_P(RareChangePaths, LeaveWhatTheFullPathLeaves) {
    const RareCall& c = GetParam();
    const Left full = Play(c, false);
    const Left quick = Play(c, true);
    EXPECT_EQ(quick.applied, full.applied);
    EXPECT_EQ(quick.min, full.min);
    EXPECT_EQ(quick.max, full.max);
    EXPECT_EQ(quick.buy_vig, full.buy_vig);
    EXPECT_EQ(quick.lay_vig, full.lay_vig);
    EXPECT_EQ(quick.multiple, full.multiple);
    EXPECT_EQ(quick.tables, full.tables) << "bets, totals, vig held, working states or notes";
}

constexpr RareCall kRareCalls[] = {
    // Raised to the minimum, short of bankroll: the raise rule sees 2, not 5, and holds
    // nothing.
    {"DontPassRaisedToMinimumShortOfBankroll", BetKind::DontPass, 0, 3, 2, 4, 0, 6},
    {"PlaceRaisedToMinimumShortOfBankroll", BetKind::Place6, 0, 0, 2, 4, 0, 6},
    // Cut to the maximum, short of bankroll.
    {"DontPassCutToMaximumShortOfBankroll", BetKind::DontPass, 0, 1500, 2000, 900, 0, 6},
    {"OddsCutToMaximumShortOfBankroll", BetKind::PassLineOdds, 0, 0, 100, 30, 10, 6},
    // Taken down whole while the seat's other bets exceed its bankroll.
    {"TakenDownOverBankroll", BetKind::Field, 10, 10, -10, 20, 40, 6},
    {"OddsTakenDownOverBankroll", BetKind::PassLineOdds, 20, 20, -20, 5, 30, 6},
    // Taken down by more than the bet, off the unit.
    {"TakenDownByMoreOffTheUnit", BetKind::Place8, 12, 12, -12.5, 1000, 12, 0},
};
INSTANTIATE_TEST_SUITE_P(Calls, RareChangePaths, ::testing::ValuesIn(kRareCalls),
                         [](const auto& call) { return std::string(call.param.what); });

}  // namespace
}  // namespace marlowen::testing
