// A seat's data as one whole: what a move exchanges, what clearing a seat empties,
// and the money a seat has on the table.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "support/bet_kinds.h"
#include "table/draw/stacks.h"
#include "table/geometry/chips.h"
#include "table/geometry/positions.h"
#include "table_fixture.h"

namespace marlowen::testing {
namespace {

// Every per-seat variable of one seat, element by element, over the whole of each
// array (also the elements outside the ranges a move or a clear touches), so that a
// test sees exactly which ones changed.
template <typename F>
void WalkSeat(int s, F&& f) {
    auto one = [&](const char* n, auto& r) { f(n, std::vector<int>{}, r); };
    auto row = [&](const char* n, auto& arr) {
        for (int i = 0; i < static_cast<int>(std::size(arr)); ++i)
            f(n, std::vector<int>{i}, arr[i]);
    };
    auto planes = [&](const char* n, auto& arr) {
        for (int i = 0; i < static_cast<int>(std::size(arr)); ++i)
            for (int j = 0; j < static_cast<int>(std::size(arr[i])); ++j)
                f(n, std::vector<int>{i, j}, arr[i][j]);
    };
    one("PlayerName", PlayerName[s]);
    one("SessionsLogPath", SessionsLogPath[s]);
    one("AutoBetFilePath", AutoBetFilePath[s]);
    one("AutoBetOutputPath", AutoBetOutputPath[s]);
    one("SeatScript", SeatScript[s]);
    one("SeatLineKinds", SeatLineKinds[s]);
    one("SeatLineBands", SeatLineBands[s]);
    one("ScriptChanged", ScriptChanged[s]);
    one("AutoBetActive", AutoBetActive[s]);
    one("ScriptVScroll", ScriptVScroll[s]);
    one("ScriptHScroll", ScriptHScroll[s]);
    one("ScriptSelStartX", ScriptSelStartX[s]);
    one("ScriptSelEndX", ScriptSelEndX[s]);
    one("ScriptSelStartY", ScriptSelStartY[s]);
    one("ScriptSelEndY", ScriptSelEndY[s]);
    one("Invested", Invested[s]);
    one("BankrollSum", BankrollSum[s]);
    one("BankrollAtRoll", BankrollAtRoll[s]);
    one("PrevBankroll", PrevBankroll[s]);
    one("LastAvailableBankroll", LastAvailableBankroll[s]);
    one("TotalOnTable", TotalOnTable[s]);
    one("BankrollInitAmount", BankrollInitAmount[s - 1]);
    one("BankrollInitType", BankrollInitType[s - 1]);
    one("AllowNegativeBankroll", AllowNegativeBankroll[s - 1]);
    row("BankrollRing", BankrollRing[s]);
    row("BankrollAverageRing", BankrollAverageRing[s]);
    row("Bets", Bets[s]);
    row("BetsAtRoll", BetsAtRoll[s]);
    row("PrevBets", PrevBets[s]);
    row("EstablishedAmount", EstablishedAmount[s]);
    row("LayVigHeld", LayVigHeld[s]);
    row("BuyVigHeld", BuyVigHeld[s]);
    row("ComeTravelAmount", ComeTravelAmount[s]);
    planes("BetTrend", BetTrend[s]);
    row("WorkOnComeOut", WorkOnComeOut[s]);
    row("BetWorkingState", BetWorkingState[s]);
    row("PrevBetWorkingState", PrevBetWorkingState[s]);
    row("CheckStackName", CheckStackName[s]);
    row("RailStackMap", RailStackMap[s]);
    one("AutoAdjustMode", AutoAdjustMode[s]);
    one("AutoTakeFullOdds", AutoTakeFullOdds[s]);
    one("AutoLayFullOdds", AutoLayFullOdds[s]);
    one("AutoDownPlaceBets", AutoDownPlaceBets[s]);
    one("AutoPassDice", AutoPassDice[s]);
    one("WinningBetHandling", WinningBetHandling[s]);
    one("LosingBetHandling", LosingBetHandling[s]);
    one("LayBias", LayBias[s]);
    one("DoBias", DoBias[s]);
    one("DontBias", DontBias[s]);
    one("PlaceBias", PlaceBias[s]);
    one("SettleWinChoice", SettleWinChoice[s]);
    one("SettleLossChoice", SettleLossChoice[s]);
    row("AdjustOperator", AdjustOperator[s]);
    row("AdjustAmount", AdjustAmount[s]);
    row("AdjustUnits", AdjustUnits[s]);
    one("AllowNewSession", AllowNewSession[s]);
    one("AllowFileActions", AllowFileActions[s]);
    one("AllowActForOthers", AllowActForOthers[s]);
    for (int p = 0; p < kStatPeriods; ++p) {
        const int sc = Scope(p, s);
        f("BeginBankroll", std::vector<int>{p}, BeginBankroll[sc]);
        f("Bankroll", std::vector<int>{p}, Bankroll[sc]);
        f("HighBankroll", std::vector<int>{p}, HighBankroll[sc]);
        f("LowBankroll", std::vector<int>{p}, LowBankroll[sc]);
        f("HandCount", std::vector<int>{p}, HandCount[sc]);
        f("RollsSeen", std::vector<int>{p}, RollsSeen[sc]);
        f("MostRollsInHand", std::vector<int>{p}, MostRollsInHand[sc]);
        f("MostComeOutRollsInHand", std::vector<int>{p}, MostComeOutRollsInHand[sc]);
        f("MostPassesInHand", std::vector<int>{p}, MostPassesInHand[sc]);
        f("MostMissesInHand", std::vector<int>{p}, MostMissesInHand[sc]);
        for (int e = 0; e < kRollEvents; ++e)
            f("RollStats", std::vector<int>{p, e}, RollStats[sc][e]);
        for (int t = 0; t < 13; ++t)
            for (int k = 0; k < 4; ++k)
                f("HandsByTotal", std::vector<int>{p, t, k}, HandsByTotal[sc][t][k]);
        for (int kind = 0; kind < kKindSlots; ++kind)
            for (int slot = 0; slot < 7; ++slot) {
                f("BetDecidedStats", std::vector<int>{p, kind, slot},
                  BetDecidedStats[sc][kind][slot]);
                f("BetWonStats", std::vector<int>{p, kind, slot}, BetWonStats[sc][kind][slot]);
                f("BetLostStats", std::vector<int>{p, kind, slot}, BetLostStats[sc][kind][slot]);
            }
        for (int i = 0; i < 6; ++i)
            f("ComeTravelHandle", std::vector<int>{p, i}, ComeTravelHandle[sc][i]);
    }
}

std::string Str(bool v) {
    return v ? "true" : "false";
}
std::string Str(std::int32_t v) {
    return std::to_string(v);
}
std::string Str(Money v) {
    return std::to_string(v.Raw()) + "/10000";
}
std::string Str(const std::string& v) {
    return "'" + v + "'";
}
template <typename T>
std::string Str(const std::vector<T>& v) {
    std::string out = "[";
    for (const auto& x : v) out += Str(x) + ",";
    return out + "]";
}

struct Entry {
    std::string var;
    std::vector<int> idx;
    std::string value;
    std::string zero;  // the element type's 0, "" or false
    std::string Key() const {
        std::string k = var;
        for (int i : idx) k += "[" + std::to_string(i) + "]";
        return k;
    }
};

std::vector<Entry> Capture(int seat) {
    std::vector<Entry> out;
    WalkSeat(seat, [&](const char* n, const std::vector<int>& idx, auto& r) {
        out.push_back({n, idx, Str(r), Str(std::decay_t<decltype(r)>{})});
    });
    return out;
}

// Gives every element of the seat a value no other element of any seat has; flags
// are all set for an odd salt and all clear for an even one.
void Fill(int seat, int salt) {
    int counter = 0;
    WalkSeat(seat, [&](const char*, const std::vector<int>&, auto& r) {
        using T = std::decay_t<decltype(r)>;
        const std::int32_t v = salt * 100000 + ++counter;
        if constexpr (std::is_same_v<T, bool>)
            r = salt % 2 == 1;
        else if constexpr (std::is_same_v<T, std::int32_t>)
            r = v;
        else if constexpr (std::is_same_v<T, Money>)
            r = Money::FromRaw(v);
        else if constexpr (std::is_same_v<T, std::string>)
            r = "p" + std::to_string(v);
        else if constexpr (std::is_same_v<T, std::vector<std::string>>)
            r = {"line " + std::to_string(v)};
        else
            r = {v};
    });
}

bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// The last column of the per-seat table: what a move takes along, and over which range.
bool ExchangedByMove(const Entry& e) {
    const std::string& v = e.var;
    if (v.rfind("ScriptVScroll", 0) == 0 || v.rfind("ScriptHScroll", 0) == 0 ||
        v.rfind("ScriptSel", 0) == 0)
        return false;
    if (v == "EstablishedAmount") return In(e.idx[0], 1, 107);
    if (v == "RailStackMap") return In(e.idx[0], 1, 4);
    if (v == "HandsByTotal") return In(e.idx[1], 2, 12) && In(e.idx[2], 1, 3);
    if (v == "BetDecidedStats" || v == "BetWonStats" || v == "BetLostStats")
        return In(e.idx[2], 1, 6);
    return true;
}

// The empty value ClearSeat gives an element; nothing when it leaves the element alone.
std::optional<std::string> EmptyValue(const Entry& e) {
    const std::string& v = e.var;
    const int i0 = e.idx.empty() ? 0 : e.idx[0];
    if (v == "PlayerName") return std::nullopt;
    if (v == "SeatScript" || v == "SeatLineKinds" || v == "SeatLineBands") return std::string("[]");
    if (v == "BankrollAverageRing") return i0 <= 525 ? std::optional(Str(Money())) : std::nullopt;
    if (v == "Bets" || v == "BetsAtRoll" || v == "PrevBets")
        return i0 >= 1 ? std::optional(Str(Money())) : std::nullopt;
    if (v == "EstablishedAmount")
        return In(i0, 1, kBetKinds) ? std::optional(Str(Money())) : std::nullopt;
    if (v == "BetTrend") return In(i0, 1, kBetKinds) ? std::optional(Str(0)) : std::nullopt;
    if (v == "WorkOnComeOut")
        return In(i0, 1, kBetKinds) ? std::optional(Str(WorkOnComeOut[0][i0])) : std::nullopt;
    if (v == "BetWorkingState" || v == "PrevBetWorkingState")
        return In(i0, 1, kBetKinds) ? std::optional(Str(1)) : std::nullopt;  // a point is on
    if (v == "RailStackMap") return In(i0, 1, 4) ? std::optional(Str(200 + i0)) : std::nullopt;
    if (v == "HandsByTotal")
        return In(e.idx[1], 2, 12) && In(e.idx[2], 1, 3) ? std::optional(Str(0)) : std::nullopt;
    if (v == "BetDecidedStats" || v == "BetWonStats" || v == "BetLostStats")
        return In(e.idx[2], 1, 6) ? std::optional(Str(Money())) : std::nullopt;
    if (v == "AutoAdjustMode") return Str(2);
    // A cleared script's saved view: first line shown, caret at line 1, column 0.
    if (v == "ScriptVScroll" || v == "ScriptSelStartY" || v == "ScriptSelEndY") return Str(1);
    if (v == "LosingBetHandling" || v == "PlaceBias") return Str(1);
    if (v == "AllowNewSession" || v == "AllowFileActions") return Str(true);
    // Every other element is a flag, a count, a choice, a text or an amount that
    // becomes false, 0, "" or 0.
    return e.zero;
}

using SeatData = TableTest;

TEST_F(SeatData, MoveExchangesExactlyWhatEachSeatOwns) {
    Fill(3, 1);
    Fill(6, 2);
    Fill(5, 3);
    const auto before3 = Capture(3), before6 = Capture(6), before5 = Capture(5);
    EXPECT_EQ(MovePlayer(3, 6), -1);
    const auto after3 = Capture(3), after6 = Capture(6), after5 = Capture(5);

    std::vector<std::string> wrong;
    for (std::size_t i = 0; i < before3.size(); ++i) {
        const bool exchanged = ExchangedByMove(before3[i]);
        const std::string& want6 = exchanged ? before3[i].value : before6[i].value;
        const std::string& want3 = exchanged ? before6[i].value : before3[i].value;
        if (after6[i].value != want6) wrong.push_back("seat 6 " + before3[i].Key());
        if (after3[i].value != want3) wrong.push_back("seat 3 " + before3[i].Key());
        if (after5[i].value != before5[i].value) wrong.push_back("seat 5 " + before5[i].Key());
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " elements wrong, first: " << wrong.front();
}

TEST_F(SeatData, ClearSeatEmptiesExactlyTheSeatsData) {
    PointNumber = 6;
    for (int salt : {1, 2}) {  // once with every flag set, once with every flag clear
        Fill(4, salt);
        Fill(2, salt + 10);
        const auto before4 = Capture(4), before2 = Capture(2);
        ClearSeat(4);
        const auto after4 = Capture(4), after2 = Capture(2);
        std::vector<std::string> wrong;
        for (std::size_t i = 0; i < before4.size(); ++i) {
            const std::string want = EmptyValue(before4[i]).value_or(before4[i].value);
            if (after4[i].value != want)
                wrong.push_back(before4[i].Key() + " is " + after4[i].value + ", want " + want);
            if (after2[i].value != before2[i].value) wrong.push_back("seat 2 " + before2[i].Key());
        }
        EXPECT_TRUE(wrong.empty()) << "salt " << salt << ": " << wrong.size()
                                   << " elements wrong, first: " << wrong.front();
    }
}

TEST_F(SeatData, ClearSeatWorkingStatesFollowTheHouseAndTheCurrentPoint) {
    PointNumber = 0;  // on the come-out the house standard decides
    ClearSeat(3);
    for (int kind = 1; kind <= kBetKinds; ++kind) {
        EXPECT_EQ(BetWorkingState[3][kind], WorkOnComeOut[0][kind]) << kind;
        EXPECT_EQ(PrevBetWorkingState[3][kind], WorkOnComeOut[0][kind]) << kind;
    }
    PointNumber = 8;  // with a point on every bet works
    ClearSeat(3);
    for (int kind = 1; kind <= kBetKinds; ++kind) EXPECT_EQ(BetWorkingState[3][kind], 1) << kind;
}

TEST_F(SeatData, ClearSeatTakesTheSeatsChipsOutOfTheChipLog) {
    // seat, bet, check, x, y
    const std::int32_t rows[][5] = {
        {2, 43, 1, 10, 20}, {4, 44, 2, 11, 21}, {2, 45, 3, 12, 22}, {4, 46, 1, 13, 23}};
    ChipDropCount = 4;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) ChipDropLog[r + 1][c] = rows[r][c];
    ClearSeat(4);
    std::vector<std::int32_t> kept_bets;
    for (int r = 1; r <= ChipDropCount; ++r) {
        EXPECT_FALSE(ChipDropLog[r][0] == 4 && ChipDropLog[r][1] != 0) << "row " << r;
        if (ChipDropLog[r][1] != 0) kept_bets.push_back(ChipDropLog[r][1]);
    }
    EXPECT_EQ(kept_bets, (std::vector<std::int32_t>{43, 45}));
}

TEST_F(SeatData, ClearSeatOnlineHandlesWinningBetsOneWay) {
    for (int role : {1, 3}) {
        OnlineRole = role;
        ClearSeat(5);
        EXPECT_EQ(WinningBetHandling[5], 1) << "role " << role;
    }
    OnlineRole = 0;
    ClearSeat(5);
    EXPECT_EQ(WinningBetHandling[5], 0);
}

TEST_F(SeatData, TotalOnTableCountsBetsAndTheHeldCommissionsTheRulesCharge) {
    Bets[2][K(BetKind::PassLine)] = Money::Units(60);
    Bets[2][K(BetKind::Buy4)] = Money::Units(40);  // Buy 4
    VigHeld(2, BetKind::Buy4) = Money::Units(2);
    VigHeld(2, BetKind::Lay8) = Money::Units(1);
    Bets[2][CheckStackSlot(3)] = Money::Units(500);  // a checkstack is not on the table
    // clang-format off
    struct { bool buy, lay; Money want; } cases[] = {
        {true,  true,  Money::Units(103)},
        {true,  false, Money::Units(102)},
        {false, true,  Money::Units(101)},
        {false, false, Money::Units(100)},
    };
    // clang-format on
    for (const auto& c : cases) {
        ChargeAllBuyBets = c.buy;
        ChargeAllLayBets = c.lay;
        FigureTotalOnTable(2);
        EXPECT_EQ(TotalOnTable[2], c.want) << c.buy << c.lay;
    }
}

// A move carries every reference to the two seats; other seats' references stay.
TEST_F(SeatData, MoveSwapsTheReferencesToBothSeats) {
    Sit(3, "Ann");
    Sit(6, "Bea");
    Sit(5, "Cy");
    Shooter = 3;
    HandShooter = 6;
    PreviousShooter = 5;
    EditorSeat = 3;
    BankrollSeat = 6;
    CheckStacksSeat = 5;
    AutoPlaySeats = (1 << 3) | (1 << 5);
    BetResultsSeats = 1 << 6;
    HandsSeats = (1 << 3) | (1 << 6);
    RollTotalsSeats = 1 << 3;
    BetPossibilitiesSeats = 1 << 3;
    BankrollPageSeat = 3;
    MovePlayer(3, 6);
    EXPECT_EQ(Shooter, 6);
    EXPECT_EQ(HandShooter, 3);
    EXPECT_EQ(PreviousShooter, 5);
    EXPECT_EQ(EditorSeat, 6);
    EXPECT_EQ(BankrollSeat, 3);
    EXPECT_EQ(CheckStacksSeat, 5);
    EXPECT_EQ(AutoPlaySeats, (1 << 6) | (1 << 5));
    EXPECT_EQ(BetResultsSeats, 1 << 3);
    EXPECT_EQ(HandsSeats, (1 << 3) | (1 << 6));
    EXPECT_EQ(RollTotalsSeats, 1 << 6);
    EXPECT_EQ(BetPossibilitiesSeats, 1 << 3);  // not moved
    EXPECT_EQ(BankrollPageSeat, 3);            // not moved
    EXPECT_EQ(CurrentPlayer, 6);
    EXPECT_EQ(PlayerName[6], "Ann");
    EXPECT_EQ(PlayerName[3], "Bea");
}

// After a move every check stands where a fresh drawing of the two seats' bets puts it:
// the move draws nothing from a state it has only half exchanged.
TEST_F(SeatData, AfterAMoveEveryCheckStandsWhereAFreshDrawingPutsIt) {
    SetDefaultDenominations();
    InitBetPositions();
    SetCornerBetPositions();
    BuildBetOrderTable();
    for (int seat = 1; seat <= 8; ++seat) SetCheckStackPositions(seat);
    Sit(3, "Ann");
    Sit(6, "Bea");
    const BetKind ann[] = {BetKind::Lay6,     BetKind::Lay4,         BetKind::Place6,
                           BetKind::DontPass, BetKind::DontPassOdds, BetKind::Field};
    const BetKind bea[] = {BetKind::Lay6, BetKind::Buy8, BetKind::PassLine};
    for (BetKind k : ann) Bets[3][K(k)] = Money::Units(30);
    for (BetKind k : bea) Bets[6][K(k)] = Money::Units(12);
    Bets[3][kCheckStackBase + 1] = Money::Units(40);
    auto draw_all = [] {
        for (int seat = 1; seat <= 8; ++seat)
            for (int slot = 1; slot < kBetSlots; ++slot) DrawBet(seat, slot);
    };
    auto log = [] {
        std::vector<std::vector<std::int32_t>> rows;
        for (int k = 1; k <= ChipDropCount; ++k)
            if (ChipDropLog[k][1] != 0)
                rows.push_back({ChipDropLog[k][0], ChipDropLog[k][1], ChipDropLog[k][2],
                                ChipDropLog[k][3], ChipDropLog[k][4]});
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    draw_all();
    // A swap of two seated players, then a move to a free seat.
    for (auto [from, to] : {std::pair{3, 6}, std::pair{6, 2}}) {
        SCOPED_TRACE(::testing::Message() << from << " to " << to);
        MovePlayer(from, to);
        const auto moved = log();
        ASSERT_FALSE(moved.empty());
        draw_all();
        EXPECT_EQ(moved, log());
    }
    EXPECT_EQ(Bets[2][K(BetKind::Lay6)], Money::Units(30));
}

TEST_F(SeatData, MoveToAFreeSeatLeavesTheOldSeatEmpty) {
    Sit(2, "Ann", Money::Units(700));
    SeatScript[2] = {"place 6"};
    AutoBetFilePath[2] = "ann.bet";
    SummarySeats = (1 << 2) | (1 << 5);
    MovePlayer(2, 7);
    EXPECT_EQ(PlayerName[7], "Ann");
    EXPECT_TRUE(PlayerName[2].empty());
    EXPECT_EQ(Bankroll[7], Money::Units(700));
    EXPECT_EQ(Bankroll[2], Money());
    EXPECT_EQ(SeatScript[7], (std::vector<std::string>{"place 6"}));
    EXPECT_TRUE(SeatScript[2].empty());
    EXPECT_EQ(AutoBetFilePath[7], "ann.bet");
    EXPECT_EQ(SummarySeats, (1 << 7) | (1 << 5));
    EXPECT_EQ(CurrentPlayer, 7);
}

TEST_F(SeatData, MoveLogsTheMovedPlayersNewRailPosition) {
    EventsLogOn = true;
    // clang-format off
    struct { int from, to; const char* line; } cases[] = {
        {3, 6, "    Ann moved to stick 2-right\r\n"},
        {6, 1, "    Ann moved to stick 4-left\r\n"},
        {1, 8, "    Ann moved to stick 4-right\r\n"},
        {8, 4, "    Ann moved to stick 1-left\r\n"},
    };
    // clang-format on
    Sit(3, "Ann");
    std::string want;
    for (const auto& c : cases) {
        MovePlayer(c.from, c.to);
        want += c.line;
    }
    EXPECT_EQ(EventsLogText(), want);
}

}  // namespace
}  // namespace marlowen::testing
