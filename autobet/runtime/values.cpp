// Run-time values: the text of a value, text comparison, the logical operators and the
// "any"/"all" lists, all over records of StatementBuffer.
#include <cmath>
#include <ctime>
#include <limits>
#include <string>

#include "autobet/compiler/code.h"
#include "autobet/compiler/text.h"
#include "autobet/runtime/runtime_calls.h"
#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "base/numbers.h"
#include "game/state.h"
#include "platform/clock.h"

namespace marlowen {

namespace Tk = AutoBetTokenKind;

namespace {

constexpr std::int32_t kErrorExtracting = AutoBetError::ExtractingString;
constexpr std::int32_t kUnexpected = AutoBetError::Recorded;

std::string TwoDigits(int n) {
    return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

// The current date as the language shows it: mm-dd-yyyy.
std::string DateText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TwoDigits(local.tm_mon + 1) + "-" + TwoDigits(local.tm_mday) + "-" +
           std::to_string(local.tm_year + 1900);
}

// The time of day from the program's clock: hh:mm:ss, 24 hours.
std::string TimeText() {
    const auto s = static_cast<long>(std::floor(Timer())) % 86400;
    return TwoDigits(static_cast<int>(s / 3600)) + ":" + TwoDigits(static_cast<int>(s / 60 % 60)) +
           ":" + TwoDigits(static_cast<int>(s % 60));
}

// A text selector below zero: the fixed texts, check-stack names and players' names.
bool SelectorText(double value, std::string& text) {
    namespace T = AutoBetText;
    if (value == T::Date) return text = DateText(), true;
    if (value == T::Time) return text = TimeText(), true;
    if (value == T::EnterValuePrompt) return text = "Please enter a value", true;
    if (value == T::EnterStringPrompt) return text = "Please enter a string", true;
    if (value == T::FromRoll) return text.clear(), true;
    constexpr std::int32_t kStep = T::CheckstackNameSeatStep;
    constexpr std::int32_t kFirstName = AutoBetVariable::FirstCheckstackName;
    if (value >= -(kFirstName + AutoBetRole::LastSeat * kStep + 99) &&
        value <= -(kFirstName + kStep)) {
        const std::int32_t v = RoundToLong(value);
        const std::int32_t seat = v / -kStep;
        const std::int32_t n = -v - kStep * seat - kFirstName;
        // -1900..-1999 and the like name no check stack (n would be 100..199).
        if (n < 0 || n >= kCheckStacks) return false;
        return text = CheckStackName[seat][n], true;
    }
    if (value >= -(T::SeatNameBase + AutoBetRole::LastSeat) &&
        value <= -(T::SeatNameBase + AutoBetRole::FirstSeat)) {
        const std::int32_t seat = -RoundToLong(value) - T::SeatNameBase;
        return text = PlayerName[seat], true;
    }
    return false;
}

// The truth of one item of a list that passed its filter.
std::int32_t ItemTest(std::int32_t mode_left, std::int32_t op, std::int32_t item) {
    if (mode_left > 0) return CompareValues(StatementRecord(mode_left), op, StatementRecord(item));
    const AutoBetInstruction zero{StatementRecord(item).kind, 0};
    return CompareValues(StatementRecord(item), Tk::NotEqual, zero);
}

// The walk shared by CompareAnyAll (left > 0: each item against the left value) and
// EvaluateAnyAll (left 0: each item on its own).
std::int32_t WalkAnyAll(std::int32_t op, std::int32_t left, std::int32_t list) {
    const bool all = StatementRecord(list).value == 3;
    std::int32_t result = all ? -1 : 0;
    std::int32_t filter_op = 0, filter_pos = 0;
    for (std::int32_t q = list + 1; q <= StatementLength && StatementRecord(q).kind != Tk::ListEnd;
         ++q) {
        const std::int32_t kind = StatementRecord(q).kind;
        if (IsComparisonKind(kind)) {
            filter_op = kind;
            filter_pos = q + 1;
            ++q;  // the filter's operand is not an item
            continue;
        }
        if (!IsValueKind(kind)) continue;
        if (filter_op != 0 && filter_pos <= StatementLength &&
            CompareValues(StatementRecord(q), filter_op, StatementRecord(filter_pos)) == 0)
            continue;
        const std::int32_t test = ItemTest(left, op, q);
        if (all) {
            result &= test;
            if (result == 0) return 0;
        } else {
            result |= test;
            if (result == -1) return -1;
        }
    }
    return result;
}

// A value read as a number for the logical operators: texts by their leading number.
double LogicalOperand(const AutoBetInstruction& v) {
    if (v.kind == Tk::String) return LeadingNumber(ValueToString(v));
    return v.value;
}

bool FitsLong(double v) {
    const double r = std::nearbyint(v);
    return std::isfinite(r) && r >= std::numeric_limits<std::int32_t>::min() &&
           r <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

std::string ValueToString(const AutoBetInstruction& value) {
    if (value.kind == Tk::Number) return autobet::GeneralNumberText(value.value);
    if (value.kind == Tk::String) {
        if (value.value > 0) {
            const std::int32_t i = RoundToLong(value.value);
            if (i >= static_cast<std::int32_t>(ProgramStrings.size())) {
                // A selector past the table is a fault of the code, not of the script.
                RecordError("Subscript out of range", kErrSubscript, "RunAutoBet");
                AutoBetErrorCode = kUnexpected;
                return "";
            }
            return ProgramStrings[static_cast<std::size_t>(i)].text;
        }
        if (value.value == 0) return "";
        std::string text;
        if (SelectorText(value.value, text)) return text;
    } else if (value.kind == Tk::TargetVariable && value.value >= 800 && value.value <= 899) {
        const std::int32_t n = RoundToLong(value.value) - 800;
        if (RunningScriptSeat >= 0 && RunningScriptSeat < kSeats && n < kCheckStacks)
            return CheckStackName[RunningScriptSeat][n];
    }
    AutoBetErrorCode = kErrorExtracting;
    return "";
}

std::int32_t CompareStrings(const AutoBetInstruction& left, std::int32_t op,
                            const AutoBetInstruction& right) {
    const std::string l = ValueToString(left);
    const std::string r = ValueToString(right);
    const int c = l.compare(r);  // byte by byte, unsigned: binary order
    bool t;
    switch (op) {
        case Tk::Equal:
            t = c == 0;
            break;
        case Tk::NotEqual:
            t = c != 0;
            break;
        case Tk::Less:
            t = c < 0;
            break;
        case Tk::Greater:
            t = c > 0;
            break;
        case Tk::LessOrEqual:
            t = c <= 0;
            break;
        case Tk::GreaterOrEqual:
            t = c >= 0;
            break;
        default:
            return 0;
    }
    return t ? -1 : 0;
}

std::int32_t ApplyLogicalOperator(const AutoBetInstruction& left, std::int32_t op,
                                  const AutoBetInstruction& right) {
    const double l = op == Tk::Not ? 0 : LogicalOperand(left);
    const double r = LogicalOperand(right);
    if (!FitsLong(l) || !FitsLong(r)) {
        RecordError("Overflow", kErrOverflow, "RunAutoBet");
        AutoBetErrorCode = kUnexpected;
        return 0;
    }
    const std::int32_t a = RoundToLong(l), b = RoundToLong(r);
    switch (op) {
        case Tk::Not:
            return ~b;
        case Tk::And:
            return a & b;
        case Tk::Or:
            return a | b;
        case Tk::Xor:
            return a ^ b;
        default:
            return 0;
    }
}

std::int32_t CompareAnyAll(std::int32_t op, std::int32_t left, std::int32_t list) {
    if (left < 1) return 0;
    return WalkAnyAll(op, left, list);
}

std::int32_t EvaluateAnyAll(std::int32_t list) {
    return WalkAnyAll(0, 0, list);
}

}  // namespace marlowen
