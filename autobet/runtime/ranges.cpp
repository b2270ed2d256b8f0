// "thru" ranges of targets, rewritten in place into plain lists of targets.
//
//   before:  T(first) q1..qw  L058  T(last) q1..qw          2w + 3 records
//   after:   T(first) q1..qw  L075 T(first+s) q1..qw  ...  L075 T(last) q1..qw
//            count x (w + 1) records and count - 1 separators
//
// Every copy carries the first reference's kind and qualifiers.
#include <cstdlib>
#include <string>

#include "autobet/compiler/code.h"
#include "autobet/runtime/runtime_calls.h"
#include "base/errors.h"

namespace marlowen {

namespace Tk = AutoBetTokenKind;

namespace {

constexpr std::int32_t kGrowth = 200;
// A range between far-apart codes would otherwise take all memory.
constexpr std::int64_t kMostRecords = 1'000'000;

void Fail(const char* description, int number) {
    RecordError(description, number, "RunAutoBet");
    AutoBetErrorCode = 10000;
}

// The code that a mismatch of the qualifier at `kind` raises; 0 for kinds not compared.
std::int32_t MismatchCode(std::int32_t kind) {
    switch (kind) {
        case Tk::Player:
            return 51;
        case Tk::HandScope:
            return 52;
        case Tk::QualifierX:
        case Tk::QualifierY:
            return 53;
        default:
            return 0;
    }
}

}  // namespace

void ExpandThruRange(std::int32_t position) {
    const std::int32_t first = RoundToLong(StatementRecord(position).value);
    const std::int32_t w = TokenClass(first);
    const std::int32_t second = position + w + 2;
    const std::int32_t old_end = position + 2 * w + 2;  // last record of the range
    if (position < 1 || old_end > StatementLength ||
        static_cast<std::size_t>(old_end) >= StatementBuffer.size() ||
        StatementRecord(position + w + 1).kind != Tk::Thru) {
        Fail("Subscript out of range", kErrSubscript);
        return;
    }
    const std::int32_t last = RoundToLong(StatementRecord(second).value);
    // Step 2: both ends must name the same player, period and modifiers.
    for (std::int32_t k = 1; k <= w; ++k) {
        if (StatementRecord(position + k).value == StatementRecord(second + k).value) continue;
        if (const std::int32_t code = MismatchCode(StatementRecord(position + k).kind)) {
            AutoBetErrorCode = code;
            return;
        }
    }
    const std::int64_t count = std::llabs(static_cast<std::int64_t>(last) - first) + 1;
    const std::int32_t step = last >= first ? 1 : -1;
    const std::int64_t needed = count * (w + 1) + (count - 1);
    if (needed > kMostRecords) {
        Fail("Out of memory", kErrOutOfMemory);
        return;
    }
    const auto d = static_cast<std::int32_t>(needed - (2 * w + 3));
    const std::int32_t old_length = StatementLength;
    // Step 7: room for the grown statement, in steps of 200 records.
    while (static_cast<std::int64_t>(StatementBuffer.size()) <= old_length + d)
        StatementBuffer.resize(StatementBuffer.size() + kGrowth);
    // Step 5: move the tail once, from the end that cannot overwrite unmoved records.
    if (d > 0) {
        for (std::int32_t i = old_length; i > old_end; --i)
            StatementRecord(i + d) = StatementRecord(i);
    } else if (d < 0) {
        for (std::int32_t i = old_end + 1; i <= old_length; ++i)
            StatementRecord(i + d) = StatementRecord(i);
    }
    StatementLength += d;
    GroupEnd += d;
    // Step 6: the further targets, each after a separator.
    const std::int32_t kind = StatementRecord(position).kind;
    std::int32_t at = position + w + 1;
    for (std::int64_t n = 1; n < count; ++n) {
        StatementRecord(at++) = {Tk::Comma, 0};
        StatementRecord(at++) = {kind, static_cast<double>(first + step * n)};
        for (std::int32_t k = 1; k <= w; ++k) StatementRecord(at++) = StatementRecord(position + k);
    }
}

}  // namespace marlowen
