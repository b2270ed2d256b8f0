// Evaluating a function call in the statement: reference functions become the
// variable reference they pick, numeric and input functions a number or a text; the
// list and string functions have their own files. Also the run-time texts that
// functions and joins make, which a run may not grow without bound.
#include <cmath>
#include <stdexcept>

#include "autobet/runtime/readers.h"
#include "autobet/runtime/runtime_calls.h"
#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "bets/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "odds/rounding.h"
#include "platform/help_topics.h"
#include "stats/rolls/chi_square.h"
#include "ui/message.h"

namespace marlowen {

namespace Tk = AutoBetTokenKind;

namespace {

std::size_t run_base = 0;   // ProgramStrings' length when the run started
std::size_t run_chars = 0;  // characters of the texts this run has made

}  // namespace

void BeginRunTimeStrings() {
    run_base = ProgramStrings.size();
    run_chars = 0;
}

void EndRunTimeStrings(std::size_t length) {
    if (length < ProgramStrings.size()) ProgramStrings.resize(length);
    // Keep the room of an ordinary run; give back what a long one took.
    if (ProgramStrings.capacity() > 2 * ProgramStrings.size() + 1024)
        ProgramStrings.shrink_to_fit();
    run_base = ProgramStrings.size();
    run_chars = 0;
}

AutoBetInstruction AppendRunTimeString(std::string text) {
    if (ProgramStrings.empty()) ProgramStrings.resize(1);
    // The run loop cuts the table back when a run ends; a table shorter than at the
    // start means a new run that did not say so.
    if (ProgramStrings.size() < run_base) BeginRunTimeStrings();
    if (ProgramStrings.size() - run_base >= kMaxRunTimeStrings ||
        text.size() > kMaxRunTimeChars - run_chars)
        throw std::length_error("Out of string space: a script run may make " +
                                std::to_string(kMaxRunTimeStrings) + " texts of " +
                                std::to_string(kMaxRunTimeChars) + " characters in all");
    run_chars += text.size();
    ProgramStrings.push_back({std::move(text), 0});
    return {Tk::String, static_cast<double>(ProgramStrings.size() - 1)};
}

namespace {

using namespace readers;

// The first kind of each bet family that a number 4, 5, 6, 8, 9 or 10 selects.
// The first bet (on the 4) of each family a reference function names, by its code.
constexpr std::int32_t kFamilyBase[8] = {
    0,
    K(BetKind::Lay4),
    K(BetKind::DontCome4),
    K(BetKind::DontCome4Odds),
    K(BetKind::Come4),
    K(BetKind::Come4Odds),
    K(BetKind::Place4),
    K(BetKind::Buy4),
};

std::int32_t HopKind(double n) {
    if (!IsWhole(n)) n *= 10;
    if (!IsWhole(n)) return 0;
    const auto v = static_cast<std::int64_t>(n);
    if (v < 11 || v > 66) return 0;
    std::int32_t a = static_cast<std::int32_t>(v / 10), b = static_cast<std::int32_t>(v % 10);
    if (a > b) std::swap(a, b);
    // clang-format off
    static constexpr BetKind kHop[7][7] = {
        {},
        {{}, {}, {}, BetKind::Hop13, BetKind::Hop14, BetKind::Hop15, BetKind::Hop16},
        {{}, {}, BetKind::Hop22, BetKind::Hop23, BetKind::Hop24, BetKind::Hop25, BetKind::Hop26},
        {{}, {}, {}, BetKind::Hop33, BetKind::Hop34, BetKind::Hop35, BetKind::Hop36},
        {{}, {}, {}, {}, BetKind::Hop44, BetKind::Hop45, BetKind::Hop46},
        {{}, {}, {}, {}, {}, BetKind::Hop55, {}},
        {},
    };
    // clang-format on
    if (a < 1 || b > 6) return 0;
    return kHop[a][b] == BetKind::None ? 0 : K(kHop[a][b]);
}

// The variable code a reference function selects; 0 refuses the argument.
double ReferenceCode(std::int32_t code, double n) {
    if (code >= AutoBetFunction::Lay && code <= AutoBetFunction::Buy) {
        if (n < 4 || n > 10 || n == 7) return 0;
        return kFamilyBase[code] + (n < 7 ? n - 4 : n - 5);
    }
    switch (code) {
        case AutoBetFunction::Big:
            return n == 6 ? K(BetKind::Big6) : n == 8 ? K(BetKind::Big8) : 0;
        case AutoBetFunction::Hardway:
            return n == 4    ? K(BetKind::Hard4)
                   : n == 6  ? K(BetKind::Hard6)
                   : n == 8  ? K(BetKind::Hard8)
                   : n == 10 ? K(BetKind::Hard10)
                             : 0;
        case AutoBetFunction::Hop:
            return HopKind(n);
        case AutoBetFunction::Repeater:
            if (!IsWhole(n) || n < 2 || n > 12 || n == 7) return 0;
            return n <= 6 ? K(BetKind::Repeater2) + (n - 2) : K(BetKind::Repeater8) + (n - 8);
        default:
            return 0;
    }
}

// Writes the roll selector into the variable's Y qualifier after the call.
void MoveSelector(std::int32_t p, std::int32_t from, double selector) {
    for (std::int32_t q = p + from; q <= StatementLength; ++q) {
        if (Rec(q).kind == Tk::QualifierY) {
            Rec(q).value = selector;
            return;
        }
    }
    throw Fault(kErrSubscript, "Subscript out of range");
}

double Sister(double n) {
    const double i = std::floor(n);
    if (i < 2 || i > 12 || i == 7) {
        AutoBetErrorCode = AutoBetError::SisterOutOfLimits;
        return 0;
    }
    return 14 - i;
}

double RoundFunction(std::int32_t p, std::int32_t& n) {
    const double value = NumberOf(Rec(p + 1));
    double precision = 1, direction = 0;
    n = 2;
    if (Rec(p + 2).kind != Tk::ListEnd) {
        precision = NumberOf(Rec(p + 3));
        n = 4;
        if (Rec(p + 4).kind != Tk::ListEnd) {
            direction = NumberOf(Rec(p + 5));
            n = 6;
        }
    }
    if (precision <= 0) {
        AutoBetErrorCode = AutoBetError::RoundOutOfLimits;
        return 0;
    }
    if (direction > 1) direction = 1;  // so never the halves-down rounding of 2
    return Finite(RoundToMultiple(value, precision, direction));
}

// Input( ) and Input$( ): the prompt in a box with an input line and OK. When the user
// stops script processing from the box, nothing was entered: the statement is dropped
// and the run ends.
AutoBetInstruction InputFunction(std::int32_t code, const AutoBetInstruction& prompt) {
    MsgInput.clear();
    MsgText = ValueToString(prompt);
    MsgTitle = "Auto-Bet (" + PlayerName[SeatIndex(RunningScriptSeat)] + ")";
    MsgHelpId = help::kScriptFiles;
    MsgStyleFlags = code == AutoBetFunction::Input ? 0x400461 : 0x441;
    ShowMessage(1, nullptr);
    if (!AutoBetRunning) {
        RecordError("Script processing was stopped while the box waited for an entry",
                    kErrInvalidCall, "Auto-bet AssignFunction");
        AutoBetErrorCode = AutoBetError::Recorded;
        return {};
    }
    if (code == AutoBetFunction::Input) return {Tk::Number, PendingAmount.ToDouble()};
    return AppendRunTimeString(MsgInput);
}

std::int32_t Evaluate(std::int32_t p) {
    AutoBetInstruction& call = Rec(p);
    const std::int32_t code = RoundToLong(call.value);
    if (code >= AutoBetFunction::Highest && code <= AutoBetFunction::LowestText)
        return ListFunction(p);
    const bool target = call.kind == Tk::TargetFunction;
    const std::int32_t reference_kind = target ? Tk::TargetVariable : Tk::Variable;
    std::int32_t n = 1;
    auto refuse = [](std::int32_t error) {
        AutoBetErrorCode = error;
        return 1;
    };
    if (code >= AutoBetFunction::Lay && code <= AutoBetFunction::LastBetFunction) {
        const double v = ReferenceCode(code, NumberOf(Rec(p + 1)));
        if (v == 0) return refuse(code);
        call = {reference_kind, v};
        return n;
    }
    switch (code) {
        case AutoBetFunction::Checkstack:
        case AutoBetFunction::CheckstackName: {
            const double v = NumberOf(Rec(p + 1));
            if (!(v >= 0 && v < 100)) return refuse(code);
            call = {reference_kind,
                    (code == AutoBetFunction::Checkstack ? AutoBetVariable::FirstCheckstack
                                                         : AutoBetVariable::FirstCheckstackName) +
                        v};
            return n;
        }
        case AutoBetFunction::AverageBankroll: {
            const double v = NumberOf(Rec(p + 1));
            if (!(v >= 0 && v <= 525)) return refuse(AutoBetError::AverageRollsOutOfLimits);
            call = {Tk::Variable, AutoBetVariable::AverageBankroll};
            return 0;  // the argument stays: the variable reads it as its number of rolls
        }
        case AutoBetFunction::Player: {
            const double v = NumberOf(Rec(p + 1));
            if (!IsWhole(v) || v < 1 || v > 8) return refuse(AutoBetError::PlayerOutOfLimits);
            call = {Tk::Player, v};
            return n;
        }
        default:
            break;
    }
    if ((code >= AutoBetFunction::FirstRollEvent && code <= AutoBetFunction::LastRollEvent) ||
        (code >= AutoBetFunction::FirstComeOut && code <= AutoBetFunction::PointPercent)) {
        const double selector = NumberOf(Rec(p + 1));
        namespace F = AutoBetFunction;
        namespace V = AutoBetVariable;
        const std::int32_t variable =
            code <= F::LastRollEvent ? code - F::FirstRollEvent + V::RollEventPercentProbable
            : code <= F::LastComeOut ? code - F::FirstComeOut + V::ComeOutRollCount
                                     : code - F::PointCount + V::PointCount;
        MoveSelector(p, code >= F::PointCount ? 5 : 4, selector);
        call = {reference_kind, static_cast<double>(variable)};
        return 1;
    }
    AutoBetInstruction result{Tk::Number, 0};
    switch (code) {
        case AutoBetFunction::Sqr: {
            const double v = NumberOf(Rec(p + 1));
            if (v < 0) return refuse(AutoBetError::NegativeSquareRoot);
            result.value = std::sqrt(v);
            break;
        }
        case AutoBetFunction::Int:
            result.value = std::floor(NumberOf(Rec(p + 1)));
            break;
        case AutoBetFunction::Abs:
            result.value = std::fabs(NumberOf(Rec(p + 1)));
            break;
        case AutoBetFunction::Pvalue:
            result.value = Chi2Pval(NumberOf(Rec(p + 1)), RoundToLong(NumberOf(Rec(p + 3))));
            n = 3;
            break;
        case AutoBetFunction::Round:
            result.value = RoundFunction(p, n);
            break;
        case AutoBetFunction::Sister:
            result.value = Sister(NumberOf(Rec(p + 1)));
            break;
        case AutoBetFunction::Die: {
            const double v = NumberOf(Rec(p + 1));
            if (v != 1 && v != 2) return refuse(AutoBetError::DieOutOfLimits);
            result.value = v == 1 ? Die1 : Die2;
            break;
        }
        case AutoBetFunction::OddsAllowedFactor: {
            const double v = NumberOf(Rec(p + 1));
            if (v == 4 || v == 10)
                result.value = OddsAllowed410.ToDouble();
            else if (v == 5 || v == 9)
                result.value = OddsAllowed59.ToDouble();
            else if (v == 6 || v == 8)
                result.value = OddsAllowed68.ToDouble();
            else
                return refuse(AutoBetError::OddsFactorOutOfLimits);
            break;
        }
        case AutoBetFunction::Input:
        case AutoBetFunction::InputText:
            result = InputFunction(code, Rec(p + 1));
            break;
        default:
            return StringFunction(p, code);
    }
    if (AutoBetErrorCode != 0) return n;
    call = result;
    return n;
}

}  // namespace

std::int32_t AssignFunction(std::int32_t position) {
    try {
        return Evaluate(position);
    } catch (const std::exception& e) {
        RecordFault(e, "AssignFunction");
        return 0;
    }
}

}  // namespace marlowen
