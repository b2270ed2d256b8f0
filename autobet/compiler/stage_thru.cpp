// Stage 4: both operands of every "thru" range name one family: the same bet family
// (as a bet or its family function), the check stacks or the check-stack names.
#include "autobet/compiler/stages.h"
#include "game/bet_kinds.h"
#include "ui/message.h"

namespace marlowen {
namespace {

namespace Tk = AutoBetTokenKind;
using autobet::Code;
using autobet::CodeOf;
using autobet::kCR;

struct Family {
    std::int32_t first, last;  // variable codes
    std::int32_t function;     // the family's function code
};
// clang-format off
using B = BetKind;
constexpr Family kFamilies[] = {
    {K(B::Lay4),          K(B::Lay10),          1},    // Lay
    {K(B::DontCome4),     K(B::DontCome10),     2},    // Don't Come
    {K(B::DontCome4Odds), K(B::DontCome10Odds), 3},    // Don't Come Odds
    {K(B::Come4),         K(B::Come10),         4},    // Come
    {K(B::Come4Odds),     K(B::Come10Odds),     5},    // Come Odds
    {K(B::Place4),        K(B::Place10),        6},    // Place
    {K(B::Buy4),          K(B::Buy10),          7},    // Buy
    {K(B::Big6),          K(B::Big8),           8},    // Big 6 and Big 8
    {K(B::Hard4),         K(B::Hard10),         9},    // Hardways
    {K(B::Hop13),         K(B::Hop55),          10},   // Hop bets
    {200,                 299,                  21},   // check stacks
    {800,                 899,                  800},  // check-stack names
};
// clang-format on
static_assert(std::size(kFamilies) == 12);

// The family row of a variable or function record; -1 for none.
int FamilyOf(const AutoBetInstruction& r) {
    const std::int32_t code = CodeOf(r);
    for (int i = 0; i < static_cast<int>(std::size(kFamilies)); ++i) {
        const Family& f = kFamilies[i];
        if (r.kind == Tk::Variable && code >= f.first && code <= f.last) return i;
        if (r.kind == Tk::Function && code == f.function) return i;
    }
    return -1;
}

bool IsOperand(const AutoBetInstruction& r) {
    return r.kind == Tk::Variable || r.kind == Tk::Function;
}

bool IsOwnerOrQualifier(const AutoBetInstruction& r) {
    return (r.kind == Tk::Function && CodeOf(r) == 50) || r.kind == Tk::Player ||
           r.kind == Tk::HandScope || r.kind == Tk::QualifierX || r.kind == Tk::QualifierY;
}

std::string ThruMessage(const std::string& why) {
    return why + kCR + kCR +
           "Variables to the left and right of 'thru' should be similar bet types, checkstacks, or "
           "checkstack names." +
           kCR + kCR + "For example:" + kCR + kCR + "     Lay4 thru Lay6" + kCR +
           "     cs5 thru cs10" + kCR + "     DontComeOdds5 thru DontComeOdds9" + kCR;
}

// "" when the range at k is sound; else why not. `depth` carries over between ranges.
std::string CheckRange(std::int32_t k, std::int32_t& depth) {
    const AutoBetInstruction right = Code(k + 1);
    if (!IsOperand(right)) return "Missing or incompatible operand following 'thru'.";
    const int right_family = FamilyOf(right);
    if (right_family < 0) return "Incompatible operand following 'thru'.";
    for (std::int32_t i = k - 1; i >= 1; --i) {
        const AutoBetInstruction& r = Code(i);
        if (r.kind == Tk::CloseBracket) {
            --depth;
            continue;
        }
        if (r.kind == Tk::OpenBracket) {
            ++depth;
            continue;
        }
        if (depth != 0 || IsOwnerOrQualifier(r)) continue;
        if (!IsOperand(r)) return "Missing or incompatible operand preceding 'thru'.";
        const int left_family = FamilyOf(r);
        if (left_family < 0) return "Incompatible operand preceding 'thru'.";
        if (left_family != right_family) return "Incompatible operands surrounding 'thru'.";
        return "";
    }
    return "Missing operand preceding 'thru'.";
}

}  // namespace

void CompileThru(std::int32_t& firstLine, std::int32_t& lastLine, std::int32_t& firstColumn,
                 std::int32_t& lastColumn) {
    autobet::Guarded("CompileThru", firstLine, [&] {
        autobet::TextPlace start;
        std::int32_t depth = 0;
        for (std::int32_t k = 1; k <= autobet::LastCode(); ++k) {
            const AutoBetInstruction& r = Code(k);
            if (IsBoundary(r.kind)) {
                CompileLine = autobet::LineOf(r);
                start = autobet::PlaceOf(r);
                continue;
            }
            if (r.kind != Tk::Thru) continue;
            const std::string why = CheckRange(k, depth);
            if (why.empty()) continue;
            MsgText = ThruMessage(why);
            const autobet::TextPlace end = autobet::BoundaryAtOrAfter(k + 1);
            firstLine = std::max(CompileLine, 1);
            firstColumn = start.column;
            lastLine = end.line;
            lastColumn = end.column;
            return;
        }
    });
}

}  // namespace marlowen
