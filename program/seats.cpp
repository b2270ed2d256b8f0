// A seat's data as a whole: emptying a seat, the money it has on the table, and the
// exchange of two seats when a player moves.
#include "game/seats.h"

#include <algorithm>
#include <utility>

#include "autobet/runtime/state.h"
#include "autoplay/state.h"
#include "bets/operations.h"
#include "bets/state.h"
#include "dice/roll.h"
#include "game/bet_copies.h"
#include "game/events_log.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "online/frm_online.h"
#include "online/state.h"
#include "stats/bankroll/state.h"
#include "stats/bets/state.h"
#include "stats/logs/sessions_log.h"
#include "stats/rolls/state.h"
#include "stats/summary/scope_tables.h"
#include "stats/summary/state.h"
#include "table/draw/draw.h"
#include "table/geometry/seat_places.h"
#include "ui/open_windows.h"

namespace marlowen {
namespace {

constexpr int kFirstKind = 1;
constexpr int kAverageRingCleared = 525;

// Every scope of the seat: current hand, last hand, current session, last session, all.
template <typename F>
void ForEachScope(std::int32_t seat, F f) {
    for (int period = 0; period < kStatPeriods; ++period) f(Scope(period, seat));
}

// A reference to one seat (Shooter, the windows' seat choices) after the exchange.
std::int32_t SwappedSeat(std::int32_t value, std::int32_t from, std::int32_t to) {
    if (value == from) return to;
    if (value == to) return from;
    return value;
}

// A seat set (sum of 2^seat) with the two seats' bits exchanged.
std::int32_t SwappedBits(std::int32_t set, std::int32_t from, std::int32_t to) {
    const std::uint32_t bits = static_cast<std::uint32_t>(set);
    const std::uint32_t from_bit = 1u << from, to_bit = 1u << to;
    std::uint32_t out = bits & ~(from_bit | to_bit);
    if (bits & from_bit) out |= to_bit;
    if (bits & to_bit) out |= from_bit;
    return static_cast<std::int32_t>(out);
}

template <typename T, std::size_t N>
void SwapRange(T (&a)[N], T (&b)[N], int first, int last) {
    for (int i = first; i <= last; ++i) std::swap(a[i], b[i]);
}

void SwapBets(std::int32_t from, std::int32_t to) {
    NoteAllBetsChanged();
    for (int slot = 0; slot < kBetSlots; ++slot) {
        std::swap(Bets[from][slot], Bets[to][slot]);
        if (slot >= 1) {
            DrawBet(to, slot);
            DrawBet(from, slot);
        }
    }
    SwapRange(BetsAtRoll[from], BetsAtRoll[to], 0, kBetSlots - 1);
    SwapRange(PrevBets[from], PrevBets[to], 0, kBetSlots - 1);
    SwapRange(EstablishedAmount[from], EstablishedAmount[to], kFirstKind, kBetKinds);
    SwapRange(LayVigHeld[from], LayVigHeld[to], 0, 5);
    SwapRange(BuyVigHeld[from], BuyVigHeld[to], 0, 5);
    for (int kind = 0; kind < kKindSlots; ++kind)
        SwapRange(BetTrend[from][kind], BetTrend[to][kind], 0, 1);
    SwapRange(WorkOnComeOut[from], WorkOnComeOut[to], 0, kKindSlots - 1);
    SwapRange(BetWorkingState[from], BetWorkingState[to], 0, kKindSlots - 1);
    SwapRange(PrevBetWorkingState[from], PrevBetWorkingState[to], 0, kKindSlots - 1);
    SwapRange(CheckStackName[from], CheckStackName[to], 0, kCheckStacks - 1);
}

void SwapChoices(std::int32_t from, std::int32_t to) {
    const int pf = from - 1, pt = to - 1;
    std::swap(AllowNegativeBankroll[pf], AllowNegativeBankroll[pt]);
    std::swap(BankrollInitType[pf], BankrollInitType[pt]);
    std::swap(BankrollInitAmount[pf], BankrollInitAmount[pt]);
    std::swap(AutoAdjustMode[from], AutoAdjustMode[to]);
    std::swap(AutoTakeFullOdds[from], AutoTakeFullOdds[to]);
    std::swap(AutoLayFullOdds[from], AutoLayFullOdds[to]);
    std::swap(AutoDownPlaceBets[from], AutoDownPlaceBets[to]);
    std::swap(AutoPassDice[from], AutoPassDice[to]);
    std::swap(WinningBetHandling[from], WinningBetHandling[to]);
    std::swap(LosingBetHandling[from], LosingBetHandling[to]);
    std::swap(LayBias[from], LayBias[to]);
    std::swap(PlaceBias[from], PlaceBias[to]);
    std::swap(DoBias[from], DoBias[to]);
    std::swap(DontBias[from], DontBias[to]);
}

void SwapSettleChoices(std::int32_t from, std::int32_t to) {
    std::swap(SettleWinChoice[from], SettleWinChoice[to]);
    std::swap(SettleLossChoice[from], SettleLossChoice[to]);
    SwapRange(AdjustOperator[from], AdjustOperator[to], 0, 7);
    SwapRange(AdjustAmount[from], AdjustAmount[to], 0, 7);
    SwapRange(AdjustUnits[from], AdjustUnits[to], 0, 7);
}

// Step 2 of a move: every per-seat variable a player takes along, in the order the
// redraws expect (rail checkstacks placed before the bets are drawn).
void SwapSeatData(std::int32_t from, std::int32_t to) {
    std::swap(PlayerName[from], PlayerName[to]);
    // The bankroll figures and statistics of the seat's five scopes go with the player.
    for (int period = 0; period < kStatPeriods; ++period)
        SwapScopeTables(Scope(period, from), Scope(period, to));
    std::swap(Invested[from], Invested[to]);
    std::swap(BankrollSum[from], BankrollSum[to]);
    std::swap(BankrollAtRoll[from], BankrollAtRoll[to]);
    std::swap(PrevBankroll[from], PrevBankroll[to]);
    std::swap(LastAvailableBankroll[from], LastAvailableBankroll[to]);
    std::swap(TotalOnTable[from], TotalOnTable[to]);
    std::swap(AutoBetFilePath[from], AutoBetFilePath[to]);
    std::swap(AutoBetActive[from], AutoBetActive[to]);
    std::swap(ScriptChanged[from], ScriptChanged[to]);
    std::swap(AllowNewSession[from], AllowNewSession[to]);
    std::swap(AllowActForOthers[from], AllowActForOthers[to]);
    std::swap(AllowFileActions[from], AllowFileActions[to]);
    std::swap(SessionsLogPath[from], SessionsLogPath[to]);
    std::swap(AutoBetOutputPath[from], AutoBetOutputPath[to]);
    SwapRange(RailStackMap[from], RailStackMap[to], 1, 4);
    SetCheckStackPositions(to);
    SetCheckStackPositions(from);
    SwapBets(from, to);
    SwapRange(ComeTravelAmount[from], ComeTravelAmount[to], 0, 5);
    SwapChoices(from, to);
    SwapSettleChoices(from, to);
    SwapRange(BankrollRing[from], BankrollRing[to], 0, kRingSize - 1);
    SwapRange(BankrollAverageRing[from], BankrollAverageRing[to], 0, kRingSize - 1);
}

void ClearSeatStatistics(std::int32_t seat) {
    ForEachScope(seat, [](int s) { ClearScopeTables(s); });
    std::fill(std::begin(ComeTravelAmount[seat]), std::end(ComeTravelAmount[seat]), Money());
}

}  // namespace

void ClearSeat(std::int32_t seat) {
    // Step 1. Bankroll figures and the seat's bankroll settings.
    BankrollSum[seat] = LastAvailableBankroll[seat] = Money();
    BankrollInitAmount[seat - 1] = Money();
    BankrollInitType[seat - 1] = 0;
    AllowNegativeBankroll[seat - 1] = false;
    Invested[seat] = BankrollAtRoll[seat] = PrevBankroll[seat] = TotalOnTable[seat] = Money();

    // Step 2. The script.
    ClearAutoBetScript(seat);
    AutoBetActive[seat] = false;

    // Steps 3 and 4. Checkstacks and the rail spots that show them.
    for (auto& name : CheckStackName[seat]) name.clear();
    for (int row = 1; row <= 4; ++row) RailStackMap[seat][row] = kCheckStackBase + row;
    SetCheckStackPositions(seat);

    // Step 5. Bets, each spot redrawn without the seat's chips. Slot 0 is no bet.
    NoteAllBetsChanged();
    for (int slot = 1; slot < kBetSlots; ++slot) {
        Bets[seat][slot] = Money();
        DrawBet(seat, slot);
        BetsAtRoll[seat][slot] = PrevBets[seat][slot] = Money();
    }

    // Step 6. The chips the seat dropped by hand leave the chip log.
    for (std::int32_t row = 1; row <= ChipDropCount && row < kChipDropRows; ++row)
        if (ChipDropLog[row][0] == seat) ChipDropLog[row][1] = 0;  // seat, bet columns
    CompactChipDropLog();

    for (int kind = kFirstKind; kind <= kBetKinds; ++kind) {
        EstablishedAmount[seat][kind] = Money();
        BetTrend[seat][kind][0] = BetTrend[seat][kind][1] = 0;
    }
    std::fill(std::begin(LayVigHeld[seat]), std::end(LayVigHeld[seat]), Money());
    std::fill(std::begin(BuyVigHeld[seat]), std::end(BuyVigHeld[seat]), Money());

    // Step 8. Working states: the house standard, then what the current point makes of it.
    for (int kind = kFirstKind; kind <= kBetKinds; ++kind) {
        WorkOnComeOut[seat][kind] = WorkOnComeOut[0][kind];
        BetWorkingState[seat][kind] = 1;
    }
    ResetBetWorkingStatus();
    for (int kind = kFirstKind; kind <= kBetKinds; ++kind)
        PrevBetWorkingState[seat][kind] = BetWorkingState[seat][kind];

    // Step 9. Auto-play choices and permissions.
    AutoAdjustMode[seat] = 2;
    AutoTakeFullOdds[seat] = AutoLayFullOdds[seat] = AutoDownPlaceBets[seat] = false;
    AutoPassDice[seat] = false;
    WinningBetHandling[seat] = OnlineRole > 0 ? 1 : 0;
    LosingBetHandling[seat] = 1;
    LayBias[seat] = DoBias[seat] = DontBias[seat] = 0;
    PlaceBias[seat] = 1;
    AllowNewSession[seat] = AllowFileActions[seat] = true;
    AllowActForOthers[seat] = false;

    ClearSeatStatistics(seat);
    SettleWinChoice[seat] = SettleLossChoice[seat] = 0;
    std::fill(std::begin(AdjustOperator[seat]), std::end(AdjustOperator[seat]), 0);
    std::fill(std::begin(AdjustAmount[seat]), std::end(AdjustAmount[seat]), Money());
    std::fill(std::begin(AdjustUnits[seat]), std::end(AdjustUnits[seat]), Money());
    std::fill(std::begin(BankrollRing[seat]), std::end(BankrollRing[seat]), Money());
    std::fill(BankrollAverageRing[seat], BankrollAverageRing[seat] + kAverageRingCleared + 1,
              Money());
    SessionsLogPath[seat].clear();
}

void FigureTotalOnTable(std::int32_t seat) {
    Money total;
    for (int kind = kFirstKind; kind <= kBetKinds; ++kind) total += Bets[seat][kind];
    if (ChargeAllLayBets)
        for (const Money& vig : LayVigHeld[seat]) total += vig;
    if (ChargeAllBuyBets)
        for (const Money& vig : BuyVigHeld[seat]) total += vig;
    TotalOnTable[seat] = total;
}

std::int32_t MovePlayer(std::int32_t from, std::int32_t to) {
    // Step 1. The shooters follow their players.
    Shooter = SwappedSeat(Shooter, from, to);
    HandShooter = SwappedSeat(HandShooter, from, to);
    PreviousShooter = SwappedSeat(PreviousShooter, from, to);

    SwapSeatData(from, to);

    // Steps 3 to 6. Every choice of a seat follows the player.
    EditorSeat = SwappedSeat(EditorSeat, from, to);
    BankrollSeat = SwappedSeat(BankrollSeat, from, to);
    CheckStacksSeat = SwappedSeat(CheckStacksSeat, from, to);
    BetTrendsSeat = SwappedSeat(BetTrendsSeat, from, to);
    SessionsSeat = SwappedSeat(SessionsSeat, from, to);
    for (std::int32_t* set :
         {&AutoPlaySeats, &BetResultsSeats, &HandsSeats, &SummarySeats, &RollTotalsSeats})
        *set = SwappedBits(*set, from, to);
    ExchangeSeatsInOpenWindows(from, to);
    std::swap(SeatScript[from], SeatScript[to]);
    std::swap(SeatLineKinds[from], SeatLineKinds[to]);
    std::swap(SeatLineBands[from], SeatLineBands[to]);

    // Step 7. The moved player becomes current; a seat left free shows nothing.
    CurrentPlayer = to;
    ShowStatusBox(to, true);
    if (PlayerName[from].empty()) {
        ShowStatusBox(from, false);
        PlaceStatusBoxAt(to, from);
        ClearAutoBetScript(from);
    }

    ArrangeStatusBoxes();
    ScriptsCompiled = false;

    // Step 9. Seats 1..4 are 4L..1L, seats 5..8 are 1R..4R.
    if (EventsLogOn) {
        const bool left = to <= 4;
        const int stick = left ? 5 - to : to - 4;
        AppendEventsLog("    " + PlayerName[to] + " moved to stick " + std::to_string(stick) +
                        (left ? "-left" : "-right"));
    }

    if (OnlineRole == 1) {
        MoveOnlinePlayer(from, to);
    } else if (OnlineRole == 3) {
        OwnSeat = SwappedSeat(OwnSeat, from, to);
        if (ClientHosting) MoveOnlinePlayer(from, to);
    }

    DrawTable();
    ReloadOpenForms();
    GameChanged = true;
    return -1;
}

}  // namespace marlowen
