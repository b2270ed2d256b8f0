// Assignments: one value stored into one target (a bet, a checkstack or its name, a
// player's auto-play choices, a table setting), behind the seat, permission and online
// checks.
#include <cmath>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "autobet/compiler/code.h"
#include "autobet/compiler/edit_text.h"
#include "autobet/compiler/text.h"
#include "autobet/runtime/readers.h"
#include "autobet/runtime/runtime_calls.h"
#include "autobet/runtime/state.h"
#include "autoplay/state.h"
#include "base/errors.h"
#include "base/numbers.h"
#include "bets/operations.h"
#include "bets/state.h"
#include "dice/rng.h"
#include "dice/roll_files.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/seats.h"
#include "game/state.h"
#include "online/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"
#include "table/geometry/chip_positions.h"
#include "ui/message.h"

namespace marlowen {

namespace TK = AutoBetTokenKind;

namespace {

constexpr const char* kSetVarWhere = "Auto-bet TakeActionSetVar";

// A script's failure that is not the script's fault: recorded, reported as 10000.
struct SetVarFault : std::runtime_error {
    int number;
    SetVarFault(const char* what, int n) : std::runtime_error(what), number(n) {}
};

// The player qualifier as a seat: the roles of the hand as the readers resolve them. The
// whole table names no seat that can be changed, and stays out of range.
std::int32_t ResolveSettableSeat(std::int32_t player) {
    if (player >= AutoBetRole::Shooter && player <= AutoBetRole::Autobettor)
        return readers::ResolveRole(player);
    return player;
}

bool RemotePlayerAt(std::int32_t seat) {
    return seat >= 1 && seat < kSeats && OnlineClients[seat].Socket > 0;
}

// The seat checks of a target that names a player; 0 when the target may be changed.
std::int32_t SeatRefusal(std::int32_t seat) {
    if (seat < 0 || seat >= kSeats) throw SetVarFault("Subscript out of range", kErrSubscript);
    // No shooter, no bettor: nobody sits there, the house included.
    if (seat == 0 || PlayerName[seat].empty()) return AutoBetError::NoPlayerThere;
    if (seat != RunningScriptSeat && !AllowActForOthers[RunningScriptSeat])
        return AutoBetError::NotForOthers;
    if (OnlineRole == 1 && (RemotePlayerAt(seat) || RemotePlayerAt(RunningScriptSeat)))
        return AutoBetError::NotForOthersOnline;
    if (OnlineRole == 3 && seat != OwnSeat) return AutoBetError::NotForOthersOnline;
    return 0;
}

// A text value read as a number, by its leading number; `ok` false when the text could
// not be had (AutoBetErrorCode is 998 then).
[[gnu::noinline]] double TextNumberOf(std::int32_t kind, double value, bool& ok) {
    const std::int32_t before = AutoBetErrorCode;
    AutoBetErrorCode = AutoBetError::None;
    const std::string text = ValueToString({kind, value});
    if (AutoBetErrorCode != 0) {
        ok = false;
        return 0;
    }
    AutoBetErrorCode = before;
    return LeadingNumber(text);
}

// The value read as a number; `ok` as TextNumberOf's.
double NumberOf(std::int32_t kind, double value, bool& ok) {
    ok = true;
    return kind == TK::Number ? value : TextNumberOf(kind, value, ok);
}

Money MoneyOf(double v) {
    // A whole amount, what scripts bet most, is its units: FromDouble's own first case,
    // taken here without the call.
    if (v > -9e14 && v < 9e14) {
        const auto whole = static_cast<std::int64_t>(v);
        if (static_cast<double>(whole) == v) return Money::Units(whole);
    }
    if (const auto m = Money::FromDouble(v)) return *m;
    throw SetVarFault("Overflow", kErrOverflow);
}

bool StartsWith(std::string_view text, std::string_view head) {
    return text.substr(0, head.size()) == head;
}

std::string WithoutLeadingDollar(std::string text) {
    const auto b = text.find_first_not_of(' ');
    text.erase(0, b == std::string::npos ? text.size() : b);
    if (!text.empty() && text[0] == '$') text.erase(0, 1);
    return text;
}

struct Words {
    std::int32_t value;
    const char* text;
};

// clang-format off
constexpr Words kWinningWords[] = {
    {1, "manual"},
    {2, "take bet and winnings"},
    {3, "same bet/take winnings"}, {3, "same bet / take winnings"}, {3, "same bet"},
    {4, "press 1 unit"},
    {5, "press double"},
    {6, "parlay"},
};
constexpr Words kLosingWords[] = {
    {1, "manual"},
    {2, "no bet/take remainder (if any)"}, {2, "no bet / take remainder (if any)"},
    {2, "no bet"}, {2, "no bet/take remainder"}, {2, "no bet / take remainder"},
    {3, "same bet"},
    {4, "bet remainder (if any)"}, {4, "bet remainder"},
    {5, "same bet plus 1 unit"},
    {6, "double bet"},
};
// clang-format on

// The "Same Bet" adjustments, by their first ten characters.
std::int32_t AdjustmentOperator(std::string_view text) {
    if (StartsWith(text, "same bet +")) return 0;
    if (StartsWith(text, "same bet -")) return 1;
    if (StartsWith(text, "same bet x") || StartsWith(text, "same bet *")) return 2;
    if (StartsWith(text, "same bet /")) return 3;
    return -1;
}

// A handling given as words: its value 1..8, the adjustment or Bet N amount stored on
// the way; the leading number of any other text.
double HandlingFromText(std::int32_t seat, bool winning, const std::string& original) {
    const std::string text = autobet::LowerText(autobet::TrimBlanks(original));
    for (const Words& w :
         winning ? std::span<const Words>(kWinningWords) : std::span<const Words>(kLosingWords))
        if (text == w.text) return w.value;
    if (const std::int32_t op = AdjustmentOperator(text); op >= 0) {
        const int col = winning ? 4 : 5;
        const std::string rest = WithoutLeadingDollar(text.substr(10));
        AdjustOperator[seat][col] = op;
        AdjustAmount[seat][col] = MoneyOf(LeadingNumber(rest));
        const auto dollar = rest.find('$'), percent = rest.find('%');
        if (rest.empty() || (dollar != std::string::npos && dollar + 1 == rest.size()))
            AdjustUnits[seat][col] = Money();
        else if (percent != std::string::npos && percent + 1 == rest.size())
            AdjustUnits[seat][col] = Money::Units(1);
        return 7;
    }
    if (StartsWith(text, "bet")) {
        AdjustAmount[seat][winning ? 6 : 7] =
            MoneyOf(LeadingNumber(WithoutLeadingDollar(text.substr(3))));
        return 8;
    }
    return LeadingNumber(text);
}

[[gnu::noinline]] void SetHandling(std::int32_t seat, bool winning, std::int32_t kind,
                                   double value) {
    double v = value;
    if (kind != TK::Number) {
        const std::string text = ValueToString({kind, value});
        v = HandlingFromText(seat, winning, text);
    }
    if (v == 1 && (OnlineRole == 1 || OnlineRole == 3)) {
        AutoBetErrorCode = AutoBetError::OnlineClientManual;
        return;
    }
    if (v < 1 || v > 8) {
        AutoBetErrorCode = winning ? AutoBetError::AutoHandleWinningOutOfLimits
                                   : AutoBetError::AutoHandleLosingOutOfLimits;
        return;
    }
    (winning ? WinningBetHandling : LosingBetHandling)[seat] = RoundToLong(v) - 1;
}

// Takes down the Place bets that the seat's Come bets and Pass Line point stand on.
void DownPlaceBets(std::int32_t seat) {
    constexpr std::int32_t kPoints[] = {4, 5, 6, 8, 9, 10};
    for (int i = 0; i < 6; ++i)
        if (Bets[seat][K(BetKind::Come4) + i] > Money()) RemoveBetAt(seat, K(BetKind::Place4) + i);
    if (Bets[seat][K(BetKind::PassLine)] > Money() && PointNumber > 0) {
        for (int i = 0; i < 6; ++i)
            if (kPoints[i] == PointNumber) RemoveBetAt(seat, K(BetKind::Place4) + i);
    }
}

// A bet or checkstack: replace gives it the amount, else the amount is added. Either
// way the change goes through the table rules as one step from what the bet holds now,
// so that a bet the rules keep on the table (a Pass Line bet on its point) stays there.
void SetBetAmount(std::int32_t seat, std::int32_t slot, Money amount, bool replace) {
    PendingAmount = replace ? amount - Bets[seat][slot] : amount;
    if (slot >= kCheckStackBase)
        PlaceBet(seat, slot, 0, 0);
    else
        PlaceBet(seat, slot, ChipPosX[seat][slot], ChipPosY[seat][slot]);
}

std::int64_t RollFileLength() {
    std::error_code error;
    const auto size = std::filesystem::file_size(DiceRollFilePath, error);
    if (error) return RollFileTotalRolls;
    return static_cast<std::int64_t>(size);
}

void SetRollFilePosition(double value) {
    if (DiceRollFilePath.empty()) {
        if (ShowSteps && !HyperDrive) AutoBetErrorCode = AutoBetError::RollFileNotOpen;
        return;
    }
    const std::int64_t length = RollFileLength();
    std::int64_t n = RoundToLong(value);
    if (n > length) n = length + 1;
    if (n <= 0) n = 1;
    RollFileNextRoll = RollFileAnchor = static_cast<std::int32_t>(n);
    if (DiceRollFilesWindowOpen) UpdateRollFilePosition();
}

void SetBeginningBankroll(std::int32_t seat, Money amount) {
    if (RollStats[Scope(kCurrentSession, 0)][0] != 0) {
        AutoBetErrorCode = AutoBetError::BankrollOnlyAtStart;
        return;
    }
    const Money before = Bankroll[seat];
    CheckBuyIn(seat, amount);
    BankrollInitAmount[seat - 1] = amount;
    PrevBankroll[seat] = before;
}

[[gnu::noinline]] void SetTableSetting(std::int32_t code, double v) {
    switch (code) {
        case AutoBetVariable::RollFileNextRoll:
            SetRollFilePosition(v);
            return;
        case AutoBetVariable::RollsPerHour:
            if (!(v >= 0.0001 && v <= 36000000)) {
                AutoBetErrorCode = AutoBetError::RollsPerHourOutOfLimits;
                return;
            }
            // Kept to four decimals, as the game file holds it: 0.0001 is the slowest pace.
            RollsPerHour = *Money::FromDouble(v);
            return;
        case AutoBetVariable::OddsAllowedFactor4:
        case AutoBetVariable::OddsAllowedFactor10:
        case AutoBetVariable::OddsAllowedFactor5:
        case AutoBetVariable::OddsAllowedFactor9:
        case AutoBetVariable::OddsAllowedFactor6:
        case AutoBetVariable::OddsAllowedFactor8: {
            if (!(v >= 0 && v <= 9999)) {
                AutoBetErrorCode = AutoBetError::OddsAllowedOutOfLimits;
                return;
            }
            namespace V = AutoBetVariable;
            Money& factor =
                (code == V::OddsAllowedFactor4 || code == V::OddsAllowedFactor10)  ? OddsAllowed410
                : (code == V::OddsAllowedFactor5 || code == V::OddsAllowedFactor9) ? OddsAllowed59
                                                                                   : OddsAllowed68;
            factor = MoneyOf(v);
            return;
        }
        case AutoBetVariable::Seed:
            if (!(v >= 1)) {
                AutoBetErrorCode = AutoBetError::SeedOutOfLimits;
                return;
            }
            PendingAmount = MoneyOf(std::min(v, 1e12));
            if (SeedRng(-1) == 0 || PendingAmount.IsZero())
                AutoBetErrorCode = AutoBetError::SeedOutOfLimits;
            return;
        case AutoBetVariable::Rng: {
            // No generator at all (kind 0) would leave the table unable to roll.
            if (!(v >= 1 && v <= 8)) {
                AutoBetErrorCode = AutoBetError::RngOutOfLimits;
                return;
            }
            const std::int32_t r = SelectRandomGenerator(RoundToLong(v));
            if (r == -1) AutoBetErrorCode = AutoBetError::RngUnavailable;
            if (r == -2) AutoBetErrorCode = AutoBetError::RngOutOfLimits;
            return;
        }
        case AutoBetVariable::CompRate:
            if (!(v >= 0) || v > 2e7) {
                AutoBetErrorCode = AutoBetError::CompRateOutOfLimits;
                return;
            }
            if (const auto rate = Money::FromDouble(v * 100)) CompRate = *rate;
            return;
        default:
            return;
    }
}

void SetVar(std::int32_t code, std::int32_t kind, double value, bool replace,
            std::int32_t& position) {
    // Step 1: the qualifiers.
    const std::int32_t w = TokenClass(code);
    const std::int32_t first = position;
    if (first + w > StatementLength) throw SetVarFault("Subscript out of range", kErrSubscript);
    position += w;
    // Table-wide settings name no player.
    if (w == 0) {
        bool ok;
        const double v = NumberOf(kind, value, ok);
        SetTableSetting(code, v);
        return;
    }
    // Step 2: the seat and its checks.
    const std::int32_t seat = ResolveSettableSeat(RoundToLong(StatementRecord(first + 1).value));
    if (const std::int32_t refusal = SeatRefusal(seat)) {
        AutoBetErrorCode = refusal;
        return;
    }
    // Check-stack names and the handling words take the text itself.
    if (code >= AutoBetVariable::FirstCheckstackName &&
        code <= AutoBetVariable::LastCheckstackName) {
        CheckStackName[seat][code - AutoBetVariable::FirstCheckstackName] =
            ValueToString({kind, value});
        return;
    }
    if (code == AutoBetVariable::AutoHandleWinning || code == AutoBetVariable::AutoHandleLosing) {
        SetHandling(seat, code == AutoBetVariable::AutoHandleWinning, kind, value);
        return;
    }
    // Step 3: a number.
    bool ok;
    const double v = NumberOf(kind, value, ok);
    const bool money_target = (code >= 1 && code <= kBetKinds) ||
                              (code >= kCheckStackBase && code < kCheckStackBase + kCheckStacks) ||
                              code == AutoBetVariable::BeginningBankroll ||
                              code == AutoBetVariable::Bankroll;
    if (!ok && money_target) return;
    if (code >= 1 && code <= kBetKinds) {
        if (RoundToLong(StatementRecord(first + 4).value) == AutoBetFigure::WorkOnComeOut) {
            if (code > K(BetKind::World)) {  // from All Small on, a bet always works
                AutoBetErrorCode = AutoBetError::BetAlwaysWorks;
                return;
            }
            WorkOnComeOut[seat][code] = v != 0 ? 1 : 0;
            return;
        }
        SetBetAmount(seat, code, MoneyOf(v), replace);
        return;
    }
    if (code >= kCheckStackBase && code < kCheckStackBase + kCheckStacks) {
        SetBetAmount(seat, code, MoneyOf(v), replace);
        return;
    }
    switch (code) {
        case AutoBetVariable::BeginningBankroll:
        case AutoBetVariable::Bankroll:
            SetBeginningBankroll(seat, MoneyOf(v));
            return;
        case AutoBetVariable::AutoTakeFullOdds:
            AutoTakeFullOdds[seat] = v != 0;
            if (AutoTakeFullOdds[seat]) TakeFullOdds(seat);
            return;
        case AutoBetVariable::AutoLayFullOdds:
            AutoLayFullOdds[seat] = v != 0;
            if (AutoLayFullOdds[seat]) LayFullOdds(seat);
            return;
        case AutoBetVariable::AutoDownPlaceBets:
            AutoDownPlaceBets[seat] = v != 0;
            if (AutoDownPlaceBets[seat]) DownPlaceBets(seat);
            return;
        case AutoBetVariable::AutoPassDice:
            AutoPassDice[seat] = v != 0;
            return;
        default:
            return;
    }
}

}  // namespace

namespace {

// Runs `set`; a fault it throws is recorded and reported as code 10000.
template <class Set>
void Guarded(const Set& set) {
    try {
        set();
    } catch (const SetVarFault& fault) {
        RecordError(fault.what(), fault.number, kSetVarWhere);
        AutoBetErrorCode = AutoBetError::Recorded;
    } catch (const std::exception& e) {
        RecordError(e.what(), AutoBetError::Recorded, kSetVarWhere);
        AutoBetErrorCode = AutoBetError::Recorded;
    }
}

}  // namespace

void TakeActionSetVar(double code, std::int32_t kind, double value, std::int32_t replace,
                      std::int32_t& position) {
    Guarded([&] { SetVar(RoundToLong(code), kind, value, replace != 0, position); });
}

void SetBetQuietly(std::int32_t kind, std::int32_t player, Money amount) {
    // SetVar's steps for a bet given an amount, with what its records decided beforehand.
    Guarded([&] {
        const std::int32_t seat = ResolveSettableSeat(player);
        if (const std::int32_t refusal = SeatRefusal(seat)) {
            AutoBetErrorCode = refusal;
            return;
        }
        SetBetAmount(seat, kind, amount, true);
    });
}

bool WholeMoney(double value, Money& amount) {
    if (!(value > -9e14 && value < 9e14)) return false;
    const auto whole = static_cast<std::int64_t>(value);
    if (static_cast<double>(whole) != value) return false;
    amount = Money::Units(whole);  // MoneyOf's own first case
    return true;
}

}  // namespace marlowen
