// Reading a script variable: its modifiers resolved to a seat and a period, then its
// value from the game model as the statement runs. Reading never changes the game.
// Also the arithmetic operators, which combine two values into a number.
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <system_error>

#include "autobet/runtime/readers.h"
#include "autobet/runtime/runtime_calls.h"
#include "autobet/runtime/state.h"
#include "autoplay/state.h"
#include "base/errors.h"
#include "base/numbers.h"
#include "bets/state.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/table_choices.h"
#include "odds/advantage.h"
#include "online/state.h"
#include "stats/bankroll/average.h"
#include "stats/bankroll/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"
#include "ui/message.h"

namespace marlowen {

namespace Tk = AutoBetTokenKind;

namespace readers {

// Throws and does not return, which is why callers put no return after it. The exception has to be
// caught by a reader that passes it to RecordFault.
void SubscriptFault() {
    throw Fault(kErrSubscript, "Subscript out of range");
}
void OverflowFault() {
    throw Fault(kErrOverflow, "Overflow");
}

// Checked access to a record of the current statement. Positions count from 1, so 0 is refused,
// and both the statement's length and the buffer's real size must hold the position. The result is
// a reference into the buffer: writing to it replaces the record.
AutoBetInstruction& Rec(std::int32_t position) {
    if (position < 1 || position > StatementLength ||
        static_cast<std::size_t>(position) >= StatementBuffer.size())
        SubscriptFault();
    return StatementBuffer[static_cast<std::size_t>(position)];
}

// A text counts by its leading number; a record of another kind gives its raw value, whatever that
// kind is.
double NumberOf(const AutoBetInstruction& value) {
    if (value.kind == Tk::String) return LeadingNumber(ValueToString(value));
    return value.value;
}

double Finite(double value) {
    if (!std::isfinite(value)) OverflowFault();
    return value;
}

// 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. The result is still a double, so no range is checked
// here.
double RoundHalfEven(double value) {
    return std::nearbyint(value);  // the default rounding mode: halves to even
}

// Rounds by a trip through Money, keeping the digits Money keeps. A value Money cannot hold comes
// back unchanged, as do infinities and NaN.
double Round4(double value) {
    if (!std::isfinite(value)) return value;
    const auto m = Money::FromDouble(value);
    return m ? m->ToDouble() : value;
}

// The finite test is needed because an infinity equals its own floor.
bool IsWhole(double value) {
    return std::isfinite(value) && value == std::floor(value);
}

// Turns an exception into a recorded error and sets AutoBetErrorCode, which the readers test
// before they store a result. A Fault brings its own number, three standard exceptions are mapped
// to theirs, and anything else counts as 5. The text is the exception's own.
void RecordFault(const std::exception& e, const char* where) {
    int number = 5;
    if (const auto* f = dynamic_cast<const Fault*>(&e)) {
        number = f->number;
    } else if (dynamic_cast<const std::length_error*>(&e)) {
        number = 14;  // out of string space
    } else if (dynamic_cast<const std::bad_alloc*>(&e)) {
        number = kErrOutOfMemory;
    } else if (dynamic_cast<const std::out_of_range*>(&e)) {
        number = kErrSubscript;
    }
    RecordError(e.what(), number, std::string("Auto-bet ") + where);
    AutoBetErrorCode = AutoBetError::Recorded;
}

// Turns a role into the seat that holds it at this moment, so the same reference can name another
// seat after the dice pass. Plain seat numbers fall through unchanged and unchecked; SeatIndex or
// the caller must test the range before the result indexes an array.
std::int32_t ResolveRole(std::int32_t value) {
    switch (value) {
        case AutoBetRole::Shooter:
            return Shooter;
        case AutoBetRole::LastShooter:
            return PreviousShooter;
        case AutoBetRole::OriginalShooter:
            return HandShooter;
        case AutoBetRole::Bettor:
            return CurrentPlayer;
        case AutoBetRole::Autobettor:
            return RunningScriptSeat;
        case AutoBetRole::AllPlayers:
            return 0;
        default:
            return value;
    }
}

// Seat 0 is accepted: it is what AllPlayers resolves to.
int SeatIndex(std::int32_t seat) {
    if (seat < 0 || seat >= kSeats) SubscriptFault();
    return seat;
}

// Combines a period and a seat into the single index used by arrays such as RollStats and
// HighBankroll. Both parts are checked before Scope sees them, so a bad modifier ends as a
// subscript fault and not as a read of another seat's figures.
int ScopeOf(std::int32_t seat, std::int32_t period) {
    if (period < AutoBetScope::CurrentHand || period > AutoBetScope::AllSessions) SubscriptFault();
    return Scope(StatPeriodOf(period), SeatIndex(seat));
}

}  // namespace readers

namespace {

using namespace readers;

// True is -1, with all bits set, because the logical operators work bit by bit: Not turns -1 into
// 0, whereas it would turn 1 into -2, which still counts as true.
double Flag(bool b) {
    return b ? -1 : 0;
}
double M(Money m) {
    return m.ToDouble();
}

// The interpreter's own chance, apart from every dice generator.
std::mt19937_64& RndEngine() {
    // Seeded once, at the first use, and kept for the life of the program.
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

// Milliseconds since the computer started, in 64 bits: it never turns negative.
double TickCount() {
    // A steady clock does not jump when the system time is changed, so the difference of two
    // readings stays a true duration.
    const auto since_boot = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since_boot).count());
}

double DiceRollFileLength() {
    std::error_code ec;
    // The error_code form does not throw on a missing or unreadable file. The error can thus be
    // turned into a Fault with its own number; a filesystem exception would reach RecordFault as a
    // plain 5.
    const auto size = std::filesystem::file_size(DiceRollFilePath, ec);
    if (ec) {
        const FileError f = DescribeFileError(ec);
        throw Fault(f.number, f.description);
    }
    return static_cast<double>(size);
}

bool SessionHasRolls() {
    // Element 0 is the number of rolls, the same element SimulatedHours divides; seat 0 holds the
    // table's own count.
    return RollStats[Scope(kCurrentSession, 0)][0] != 0;
}

// Selections 1 to 5 are check values. Selections 7 to 10 stand for places 1 to 4 of the current
// player's rail, which RailStackMap leads to a slot in Bets: selection 8 reads place 2. The slot
// comes from data, so it is checked before use.
double SelectedCheck() {
    if (ChipSelection >= 1 && ChipSelection <= 5) return M(CheckValue[ChipSelection]);
    if (ChipSelection >= 7 && ChipSelection <= 10) {
        const int seat = SeatIndex(CurrentPlayer);
        const std::int32_t slot = RailStackMap[seat][ChipSelection - 6];
        if (slot < 0 || slot >= kBetSlots) SubscriptFault();
        return M(Bets[seat][slot]);
    }
    SubscriptFault();  // a lammer is no amount
}

// Codes from AutoBetVariable::FirstGame: the game, the table's settings and the clock.
double GameVariable(std::int32_t code) {
    switch (code) {
        case AutoBetVariable::InitializingScript:
            return Flag(HotKeyRunning || InitializingScripts);
        case AutoBetVariable::BeginningNewSession:
            return Flag(!SessionHasRolls());
        case AutoBetVariable::BeginningNewHand:
            return Flag(RollStats[Scope(kCurrentHand, 0)][0] == 0);
        case AutoBetVariable::RollFileEndReached:
        case AutoBetVariable::RollFileNextRoll:
        case AutoBetVariable::RollFileLength:
            // With no roll file named, the 0 returned is only a filler: the error code makes the
            // caller leave the record as it was.
            if (DiceRollFilePath.empty()) {
                AutoBetErrorCode = AutoBetError::RollFileNotOpen;
                return 0;
            }
            if (code == AutoBetVariable::RollFileNextRoll) return RollFileNextRoll;
            if (code == AutoBetVariable::RollFileLength) return DiceRollFileLength();
            // The size in bytes is compared with the number of the next roll: with 100 bytes the
            // end is reached once the next roll is 101.
            return Flag(DiceRollFileLength() < RollFileNextRoll);
        case AutoBetVariable::Shooter:
            return Shooter;
        case AutoBetVariable::LastShooter:
            return PreviousShooter;
        case AutoBetVariable::OriginalShooter:
            return HandShooter;
        case AutoBetVariable::Bettor:
            return CurrentPlayer;
        case AutoBetVariable::Autobettor:
            return RunningScriptSeat;
        case AutoBetVariable::SelectedCheck:
            return SelectedCheck();
        case AutoBetVariable::Online:
            return Flag(OnlineRole >= 1);
        case AutoBetVariable::ShooterPasses:
            if (!SessionHasRolls()) return 0;
            // RollPoint is the point the last roll was thrown against and PointNumber the one that
            // holds for the next. A RollPoint of 0 means a come-out roll, which passes on 7 or 11;
            // otherwise the point itself must repeat. With RollPoint 6, a total of 6 passes and 7
            // does not.
            return Flag(RollPoint == 0 ? (DiceTotal == 7 || DiceTotal == 11)
                                       : DiceTotal == RollPoint);
        case AutoBetVariable::ShooterMisses:
            if (!SessionHasRolls()) return 0;
            // The mirror of passing: 2, 3 or 12 on a come-out roll, 7 against a point. Other
            // totals decide nothing, so both conditions can be 0 after the same roll.
            return Flag(RollPoint == 0 ? (DiceTotal == 2 || DiceTotal == 3 || DiceTotal == 12)
                                       : (RollPoint > 0 && DiceTotal == 7));
        case AutoBetVariable::Point:
            return PointNumber;
        case AutoBetVariable::LastPoint:
            return LastDecidedPoint;
        case AutoBetVariable::RollPoint:
            return RollPoint;
        case AutoBetVariable::DiceTotal:
            return DiceTotal;
        case AutoBetVariable::DiceCombo:
        case AutoBetVariable::DicePermutation:
            // Packs both dice into one number: 3 and 5 read as 3.5.
            return Die1 + Die2 * 0.1;
        case AutoBetVariable::Die1:
            return Die1;
        case AutoBetVariable::Die2:
            return Die2;
        case AutoBetVariable::RollsPerHour:
            return M(RollsPerHour);
        case AutoBetVariable::MinimumBet:
            return M(MinPlacardBet);
        case AutoBetVariable::MaximumBet:
            return M(MaxPlacardBet);
        case AutoBetVariable::OddsAllowedFactor4:
        case AutoBetVariable::OddsAllowedFactor10:
            return M(OddsAllowed410);
        case AutoBetVariable::OddsAllowedFactor5:
        case AutoBetVariable::OddsAllowedFactor9:
            return M(OddsAllowed59);
        case AutoBetVariable::OddsAllowedFactor6:
        case AutoBetVariable::OddsAllowedFactor8:
            return M(OddsAllowed68);
        case AutoBetVariable::BarNumber:
            return BarNumber;
        case AutoBetVariable::Seed:
            return LastSeed;
        case AutoBetVariable::Rng:
            return RngKind;
        case AutoBetVariable::CompRate:
            // Turns a percentage into a fraction: a rate of 25 reads as 0.25.
            return CompRate.ToDouble() * 0.01;
        case AutoBetVariable::DateTime:
        case AutoBetVariable::Timer:
            return TickCount();
        case AutoBetVariable::Answer:
            return MsgResult;
        case AutoBetVariable::Rnd:
            // Keeps the top 53 of the 64 random bits, as many as a double holds exactly, and
            // scales them to 0 up to but not including 1. Scaling all 64 bits could round up to 1.
            return static_cast<double>(RndEngine()() >> 11) * 0x1p-53;
        case AutoBetVariable::NextRollComeOut:
            return Flag(PointNumber == 0);
        case AutoBetVariable::NextRollNotComeOut:
            return Flag(PointNumber > 0);
        case AutoBetVariable::LastRollComeOut:
            // RollPoint is also 0 before the first roll, so the roll count has to show that there
            // was a last roll.
            return Flag(SessionHasRolls() && RollPoint == 0);
        case AutoBetVariable::LastRollNotComeOut:
            return Flag(RollPoint > 0);
        case AutoBetVariable::SevenOut:
            // Reads RollPoint because the seven has already ended the point: after a 7 against 6,
            // PointNumber is 0 and RollPoint is still 6.
            return Flag(DiceTotal == 7 && RollPoint > 0);
        case AutoBetVariable::PointDecided:
            return Flag(PointNumber == 0 && RollPoint > 0);
        case AutoBetVariable::PointEstablished:
            return Flag(PointNumber > 0);
        case AutoBetVariable::PointNotEstablished:
            return Flag(PointNumber == 0);
        default:
            return 0;
    }
}

// Codes after the bets up to AutoBetVariable::LastPlayer, outside the statistics: a player's money,
// settings and figures.
double PlayerVariable(std::int32_t code, std::int32_t seat, std::int32_t period) {
    if (code >= AutoBetVariable::FirstCheckstack && code <= AutoBetVariable::LastCheckstack)
        return M(Bets[SeatIndex(seat)][code]);
    switch (code) {
        case AutoBetVariable::AvailableBankroll: {
            const int s = SeatIndex(seat);
            // What is still free to bet: money on the table remains part of Bankroll until it is
            // subtracted here.
            return M(Bankroll[s] - TotalOnTable[s]);
        }
        case AutoBetVariable::LastAvailableBankroll:
            return M(LastAvailableBankroll[SeatIndex(seat)]);
        case AutoBetVariable::AutoHandleWinning:
            // Settings are stored from 0 but scripts count them from 1.
            return WinningBetHandling[SeatIndex(seat)] + 1;
        case AutoBetVariable::AutoHandleLosing:
            return LosingBetHandling[SeatIndex(seat)] + 1;
        case AutoBetVariable::AutoTakeFullOdds:
            return Flag(AutoTakeFullOdds[SeatIndex(seat)]);
        case AutoBetVariable::AutoLayFullOdds:
            return Flag(AutoLayFullOdds[SeatIndex(seat)]);
        case AutoBetVariable::AutoDownPlaceBets:
            return Flag(AutoDownPlaceBets[SeatIndex(seat)]);
        case AutoBetVariable::AutoPassDice:
            return Flag(AutoPassDice[SeatIndex(seat)]);
        case AutoBetVariable::ScriptActive:
            return Flag(AutoBetActive[SeatIndex(seat)]);
        case AutoBetVariable::Comps: {
            double value = 0, expected = 0;
            Money action, action_time;
            std::int32_t bets = 0, rolls = 0;
            // FigureComps fills all its outputs together; only the first is wanted, the others are
            // just places for it to write to.
            FigureComps(value, action, bets, rolls, expected, action_time, ScopeOf(seat, period));
            return value;
        }
        case AutoBetVariable::SimulatedHours: {
            const int scope = ScopeOf(seat, period);
            // Tested first, since a floating-point division by zero would pass an infinity on
            // instead of raising the fault. With 360 rolls at 120 an hour the result is 3.
            if (RollsPerHour == Money()) throw Fault(11, "Division by zero");
            return RollStats[scope][0] / M(RollsPerHour);
        }
        case AutoBetVariable::BeginningBankroll:
            return M(BeginBankroll[ScopeOf(seat, period)]);
        case AutoBetVariable::Bankroll:
            return M(Bankroll[ScopeOf(seat, period)]);
        case AutoBetVariable::HighBankroll:
            return M(HighBankroll[ScopeOf(seat, period)]);
        case AutoBetVariable::LowBankroll:
            return M(LowBankroll[ScopeOf(seat, period)]);
        default:
            return 0;
    }
}

// The statistics' codes lie in several separate ranges. ReadInFull asks this before it tries the
// broad game and player ranges, so a code that is also inside one of those is still read as a
// statistic.
bool IsStatistic(std::int32_t code) {
    namespace V = AutoBetVariable;
    return (code >= V::Hands && code <= V::AverageMissesPerHand) ||
           (code >= V::ComeOutRollCount && code <= V::MissPercent) ||
           (code >= V::RollEventPercentProbable && code <= V::DegreesOfFreedom) ||
           code == V::PointCount || code == V::PointPercent;
}

// Modifier k of the reference at `position`, once its last modifier is known to be
// inside the statement.
std::int32_t Modifier(std::int32_t position, std::int32_t k) {
    // Reads without a bounds check, so it may be called only after Rec has accepted the
    // reference's last modifier.
    return RoundToLong(StatementBuffer[static_cast<std::size_t>(position + k)].value);
}

// Every reading, its faults included. Kept out of AssignVariable, so that the short
// readings there do not pay for this one's frame.
[[gnu::noinline]] std::int32_t ReadInFull(std::int32_t position) {
    // Declared outside the try so that a fault still returns the number of modifiers, letting the
    // caller step over them. It stays 0 if the fault comes before the code is known.
    std::int32_t count = 0;
    try {
        AutoBetInstruction& rec = Rec(position);
        const std::int32_t code = RoundToLong(rec.value);
        // The average bankroll has a fixed form with two modifiers; for the rest TokenClass gives
        // the number.
        count = code == AutoBetVariable::AverageBankroll ? 2 : TokenClass(code);
        // Every reading below stays within the reference's `count` modifiers; a
        // statement cut short is the same subscript fault whichever one it misses.
        if (count > 0) Rec(position + count);
        AutoBetInstruction result{Tk::Number, 0};
        if (code == AutoBetVariable::AverageBankroll) {
            // The number of rolls first, as written; then the player.
            const std::int32_t n = std::min(Modifier(position, 1), 525);
            const std::int32_t seat = SeatIndex(ResolvePlayer(Modifier(position, 2)));
            result.value = SumLastRolls(seat, BankrollRingPos, n);
        } else if (code >= AutoBetVariable::FirstBet && code <= AutoBetVariable::LastBet) {
            result.value =
                BetVariable(code, ResolvePlayer(Modifier(position, 1)), Modifier(position, 2),
                            Modifier(position, 3), Modifier(position, 4));
        } else if (IsStatistic(code)) {
            const std::int32_t seat = ResolvePlayer(Modifier(position, 1));
            const std::int32_t period = Modifier(position, 2);
            // The number of modifiers decides the call, with absent ones passed as 0. The last of
            // three or four goes through as the raw double, so a fraction in it survives, while
            // the others are rounded to whole numbers.
            if (count == 2) {
                result.value = StatisticVariable(code, seat, period, 0, 0);
            } else if (count == 3) {
                result.value = StatisticVariable(code, seat, period, 0, Rec(position + 3).value);
            } else {
                result.value = StatisticVariable(code, seat, period, Modifier(position, 3),
                                                 Rec(position + 4).value);
            }
        } else if (code >= AutoBetVariable::FirstCheckstackName &&
                   code <= AutoBetVariable::LastCheckstackName) {
            const std::int32_t seat = SeatIndex(ResolvePlayer(Modifier(position, 1)));
            // A name is returned as a negative selector that packs code and seat: for seat 2 it is
            // -(code + 2 * step). SelectorText takes it apart again when the text is needed, so
            // both sides must use the same step.
            result = {Tk::String,
                      static_cast<double>(-code - AutoBetText::CheckstackNameSeatStep * seat)};
        } else if (code >= AutoBetVariable::FirstGame) {
            result.value = GameVariable(code);
        } else if (code > AutoBetVariable::LastBet && code <= AutoBetVariable::LastPlayer) {
            const std::int32_t seat = ResolvePlayer(Modifier(position, 1));
            // A player variable written with no period is read for the current session.
            const std::int32_t period =
                count >= 2 ? Modifier(position, 2) : AutoBetScope::CurrentSession;
            result.value = PlayerVariable(code, seat, period);
        }
        // A refusal sets the code without throwing, so this test keeps the placeholder result from
        // replacing the reference.
        if (AutoBetErrorCode != 0) return count;
        rec = result;
    } catch (const std::exception& e) {
        RecordFault(e, "AssignVariable");
    }
    return count;
}

}  // namespace

// Checks a reference once so that ReadQuietly can evaluate it many times without a fault path. The
// reference must have the given number of qualifiers behind it in memory, as they are read without
// a bounds check. Whatever fails a test returns the default reading.
QuietReading DecodeQuietReading(const AutoBetInstruction* reference, std::int32_t qualifiers) {
    QuietReading r;
    const double code = reference->value;
    if (code >= 1 && code <= kBetKinds && qualifiers == 4) {
        // ReadBetOnTable's tests of the qualifiers, all but the seat's, which a role
        // (the shooter, ...) names only when read.
        const auto kind = static_cast<std::int32_t>(code);
        const AutoBetInstruction* q = reference + 1;
        std::int32_t player, period, figure;
        const double x = q[2].value;
        // Period and wager must be valid, but they are not kept, because BetOnTable takes neither.
        // The figure is stored as its distance from FirstOfBet. The player stays as written, so a
        // role is not frozen to the seat holding it now.
        if (kind == code &&
            WholeIn(q[0].value, AutoBetRole::NoPlayer, AutoBetRole::AllPlayers, player) &&
            WholeIn(q[1].value, AutoBetScope::CurrentHand, AutoBetScope::AllSessions, period) &&
            (x == AutoBetWager::Wager || x == AutoBetWager::Tendered ||
             x == AutoBetWager::Decided) &&
            WholeIn(q[3].value - AutoBetFigure::FirstOfBet,
                    AutoBetFigure::CurrentCount - AutoBetFigure::FirstOfBet,
                    AutoBetFigure::Prior - AutoBetFigure::FirstOfBet, figure))
            r = {kind, player, figure};
    } else if (code >= AutoBetVariable::FirstGame && code <= AutoBetVariable::LastGame &&
               qualifiers == 0) {
        const auto game = static_cast<std::int32_t>(code);
        // Not the roll file's figures (refused or faulting) nor the selected check (may
        // fault).
        if (game == code &&
            !(game >= AutoBetVariable::RollFileEndReached &&
              game <= AutoBetVariable::RollFileLength) &&
            game != AutoBetVariable::SelectedCheck)
            r.code = game;
    }
    return r;
}

// Gives the address of the global behind a code, so a caller can read its current value directly
// and repeatedly. Null means the value has to come from GameVariable, as for SevenOut, which is
// worked out from two figures.
const std::int32_t* GameVariableSource(std::int32_t code) {
    // GameVariable's cases that return a whole-number figure as it stands.
    switch (code) {
        case AutoBetVariable::Point:
            return &PointNumber;
        case AutoBetVariable::LastPoint:
            return &LastDecidedPoint;
        case AutoBetVariable::RollPoint:
            return &RollPoint;
        case AutoBetVariable::DiceTotal:
            return &DiceTotal;
        case AutoBetVariable::Die1:
            return &Die1;
        case AutoBetVariable::Die2:
            return &Die2;
        default:
            return nullptr;
    }
}

// Takes a reading that DecodeQuietReading accepted. Game codes start above the bet kinds, so the
// code alone tells the two forms apart. On false, value is untouched and the caller needs another
// way to read the variable.
bool ReadQuietly(const QuietReading& reading, double& value) {
    if (reading.code >= AutoBetVariable::FirstGame) {
        value = GameVariable(reading.code);
        return true;
    }
    // The role is resolved at each reading, since the shooter or bettor can change between two of
    // them. One that resolves outside the seats gives false here instead of a fault.
    const std::int32_t seat = ResolvePlayer(reading.player);
    if (seat < 0 || seat >= kSeats) return false;
    value = BetOnTable(seat, reading.code, reading.figure);
    return true;
}

// Replaces the reference at position with its value and returns how many qualifier records follow
// it: 4 for a bet, 0 for a game figure, otherwise what ReadInFull counts. Errors do not escape as
// exceptions: they are left in AutoBetErrorCode, and the record then stays a reference.
std::int32_t AssignVariable(std::int32_t position) {
    // The readings most conditions make, a bet on the table and the game's own figures,
    // without the general walk. A code or qualifier that is not exactly a whole number,
    // and a reading that would fault or be refused, takes the walk.
    const auto records = static_cast<std::int32_t>(StatementBuffer.size());
    // The same limits as in Rec, but tested without throwing; a bad position drops through to
    // ReadInFull, which raises and records the fault.
    if (position >= 1 && position <= StatementLength && position < records) {
        AutoBetInstruction* rec = StatementBuffer.data() + position;
        const double code = rec->value;
        double value;
        if (code >= 1 && code <= kBetKinds) {
            const auto kind = static_cast<std::int32_t>(code);
            // ReadBetOnTable gets a bare pointer, so the fourth qualifier must be inside both the
            // statement and the buffer first. If it is not, or the quick reading declines,
            // ReadInFull starts again from the unchanged record.
            if (kind == code && position + 4 <= StatementLength && position + 4 < records &&
                ReadBetOnTable(kind, rec + 1, value)) {
                if (AutoBetErrorCode == 0) *rec = {Tk::Number, value};
                return 4;
            }
        } else if (code >= AutoBetVariable::FirstGame && code <= AutoBetVariable::LastGame) {
            const auto game = static_cast<std::int32_t>(code);
            if (game == code) {
                // No qualifiers.
                try {
                    // Every game code comes this way, the roll file's and the selected check
                    // included, so this short path needs its own catch.
                    value = GameVariable(game);
                    if (AutoBetErrorCode == 0) *rec = {Tk::Number, value};
                } catch (const std::exception& e) {
                    RecordFault(e, "AssignVariable");
                }
                return 0;
            }
        }
    }
    return ReadInFull(position);
}

// Stores the result in left as a number, even where left was a text. On an error left keeps its
// value and AutoBetErrorCode is set, so callers must test the code before using left.
void ApplyArithmeticOperator(AutoBetInstruction& left, std::int32_t op,
                             const AutoBetInstruction& right) {
    const double a = NumberOf(left);
    const double b = NumberOf(right);
    // An operator not listed below leaves left's own value, turned into a number.
    double r = a;
    switch (op) {
        case Tk::Power:
            // A negative base with a fractional exponent gives NaN, and 0 to a negative power an
            // infinity; both are caught by the finite test at the end.
            r = std::pow(a, b);
            break;
        case Tk::Times:
            r = a * b;
            break;
        case Tk::Divide:
            // Tested apart from that final check so that scripts get the division error: 0 / 0
            // would otherwise count as an invalid call and 1 / 0 as an overflow.
            if (b == 0) {
                AutoBetErrorCode = AutoBetError::DivisionByZero;
                return;
            }
            r = a / b;
            break;
        case Tk::WholeDivide:
        case Tk::Mod: {
            // Both sides as 32-bit whole numbers; a side beyond that range overflows.
            constexpr double kLow = std::numeric_limits<std::int32_t>::min() - 0.5;
            constexpr double kHigh = std::numeric_limits<std::int32_t>::max() + 0.5;
            // Both sides are rounded before dividing: 7.5 Mod 2 becomes 8 Mod 2, which is 0. A
            // divisor of 0.4 rounds to 0 and is a division by zero although b itself is not 0.
            const double ra = RoundHalfEven(a), rb = RoundHalfEven(b);
            if (rb == 0) {
                AutoBetErrorCode = AutoBetError::DivisionByZero;
                return;
            }
            // Phrased as a negation so that NaN, for which each comparison is false, is also
            // turned away before the casts.
            if (!(ra > kLow && ra < kHigh && rb > kLow && rb < kHigh)) {
                RecordError("Overflow", kErrOverflow, "RunAutoBet");
                AutoBetErrorCode = AutoBetError::Recorded;
                return;
            }
            // 64 bits are needed for one case: -2147483648 divided by -1 is 2147483648, which a
            // 32-bit integer cannot hold. Division cuts toward zero and the remainder takes the
            // sign of the left side: -7 and 2 give -3 and -1.
            const auto ia = static_cast<std::int64_t>(ra), ib = static_cast<std::int64_t>(rb);
            r = static_cast<double>(op == Tk::WholeDivide ? ia / ib : ia % ib);
            break;
        }
        case Tk::Plus:
            r = a + b;
            break;
        case Tk::Minus:
            r = a - b;
            break;
        default:
            break;
    }
    // One check covers every operator: NaN is recorded as an invalid call and an infinity as an
    // overflow, so no such value gets into a record.
    if (!std::isfinite(r)) {
        RecordError(std::isnan(r) ? "Invalid procedure call or argument" : "Overflow",
                    std::isnan(r) ? kErrInvalidCall : kErrOverflow, "RunAutoBet");
        AutoBetErrorCode = AutoBetError::Recorded;
        return;
    }
    left = {Tk::Number, r};
}

}  // namespace marlowen
