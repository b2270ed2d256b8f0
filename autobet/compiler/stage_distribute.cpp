// Stage 5: every group variable ("lay bets", "css") becomes the comma list of its
// members, each with a copy of the group's modifier records. It refuses nothing.
#include <algorithm>

#include "autobet/compiler/stages.h"
#include "game/bet_kinds.h"
#include "game/state.h"

namespace marlowen {
namespace {

namespace Tk = AutoBetTokenKind;
using autobet::Code;
using autobet::CodeOf;

struct Group {
    std::int32_t code;
    std::int32_t first, last;  // member codes
    std::int32_t skipped;      // codes left out after the second member (the 6 and 8)
};
// clang-format off
using B = BetKind;
namespace V = AutoBetVariable;
constexpr Group kGroups[] = {
    {V::LayBets, K(B::Lay4),            K(B::Lay10),            0},  // lay bets
    {V::InsideLayBets, K(B::Lay5),            K(B::Lay9),             0},  //   inside
    {V::OutsideLayBets, K(B::Lay4),            K(B::Lay10),            2},  //   outside
    {V::DontComeBets, K(B::DontCome4),       K(B::DontCome10),       0},  // don't come
    {V::InsideDontComeBets, K(B::DontCome5),       K(B::DontCome9),        0},
    {V::OutsideDontComeBets, K(B::DontCome4),       K(B::DontCome10),       2},
    {V::DontComeOddsBets, K(B::DontCome4Odds),   K(B::DontCome10Odds),   0},  // don't come odds
    {V::InsideDontComeOddsBets, K(B::DontCome5Odds),   K(B::DontCome9Odds),    0},
    {V::OutsideDontComeOddsBets, K(B::DontCome4Odds),   K(B::DontCome10Odds),   2},
    {V::ComeBets, K(B::Come4),           K(B::Come10),           0},  // come
    {V::InsideComeBets, K(B::Come5),           K(B::Come9),            0},
    {V::OutsideComeBets, K(B::Come4),           K(B::Come10),           2},
    {V::ComeOddsBets, K(B::Come4Odds),       K(B::Come10Odds),       0},  // come odds
    {V::InsideComeOddsBets, K(B::Come5Odds),       K(B::Come9Odds),        0},
    {V::OutsideComeOddsBets, K(B::Come4Odds),       K(B::Come10Odds),       2},
    {V::PlaceBets, K(B::Place4),          K(B::Place10),          0},  // place
    {V::InsidePlaceBets, K(B::Place5),          K(B::Place9),           0},
    {V::OutsidePlaceBets, K(B::Place4),          K(B::Place10),          2},
    {V::BuyBets, K(B::Buy4),            K(B::Buy10),            0},  // buy
    {V::InsideBuyBets, K(B::Buy5),            K(B::Buy9),             0},
    {V::OutsideBuyBets, K(B::Buy4),            K(B::Buy10),            2},
    {V::BigBets, K(B::Big6),            K(B::Big8),             0},  // big 6 and 8
    {V::HardwayBets, K(B::Hard4),           K(B::Hard10),           0},  // hardways
    {V::HopBets, K(B::Hop13),           K(B::Hop55),            0},  // hops
    {V::RepeaterBets, K(B::Repeater2),       K(B::Repeater12),       0},  // repeaters
    {V::AllBets, K(B::Lay4),            K(B::Repeater12),       0},  // every bet
    {V::Checkstacks,  V::FirstCheckstack,     V::LastCheckstack,                    0},  // check stacks
    {V::CheckstackNames, V::FirstCheckstackName, V::LastCheckstackName,                    0},  // check-stack names
};
// clang-format on
static_assert(std::size(kGroups) == 28);

const Group* GroupOf(std::int32_t code) {
    for (const Group& g : kGroups)
        if (g.code == code) return &g;
    return nullptr;
}

// The records of the player modifier at `first`: one Player record, or the Player
// function with its bracketed argument ("player(2)"), which every member needs whole.
std::int32_t PlayerModifierLength(std::int32_t first) {
    if (Code(first).kind != Tk::Function || first + 1 > autobet::LastCode() ||
        Code(first + 1).kind != Tk::OpenBracket)
        return 1;
    std::int32_t depth = 0;
    std::int32_t k = first + 1;
    for (; k <= autobet::LastCode(); ++k) {
        if (Code(k).kind == Tk::OpenBracket) ++depth;
        if (Code(k).kind == Tk::CloseBracket && --depth == 0) break;
    }
    return std::min(k, autobet::LastCode()) - first + 1;
}

// Widens the group at `position` in one move of the records behind it; returns the
// position after the last member written.
std::int32_t ExpandGroup(std::int32_t position, const Group& g) {
    const bool all_bets = g.code == AutoBetVariable::AllBets;
    const bool no_big = all_bets && CornerBetOption == 0;
    const std::int32_t members = g.last - g.first - g.skipped - (no_big ? 2 : 0);
    // Check-stack groups carry the owner's modifier alone; the bet groups every
    // modifier up to the figure qualifier.
    std::int32_t run = PlayerModifierLength(position + 1);
    if (g.code >= AutoBetVariable::FirstGroup) {
        run = 0;
        do ++run;
        while (Code(position + run).kind != Tk::QualifierY);
    }
    const std::vector<AutoBetInstruction> modifiers(ScriptCode.begin() + position + 1,
                                                    ScriptCode.begin() + position + 1 + run);
    const std::int32_t after = position + run + 1;
    autobet::InsertCode(after, members * (run + 2));
    Code(position).value = g.first;
    std::int32_t at = after;
    std::int32_t code = g.first + 1;
    for (std::int32_t m = 0; m < members; ++m, ++code) {
        if (code == g.first + 2) code += g.skipped;
        if (no_big && code == K(BetKind::Big6)) code = K(BetKind::CAndE);
        Code(at++) = {Tk::Comma, 0};
        Code(at++) = {Tk::Variable, static_cast<double>(code)};
        std::copy(modifiers.begin(), modifiers.end(), ScriptCode.begin() + at);
        at += run;
    }
    return at;
}

}  // namespace

void CompileVariablesDistribute(std::int32_t /*seat*/, std::int32_t& firstLine) {
    autobet::Guarded("CompileVariablesDistribute", firstLine, [&] {
        for (std::int32_t k = 1; k <= autobet::LastCode(); ++k) {
            const AutoBetInstruction& r = Code(k);
            if (r.kind != Tk::Variable) continue;
            if (const Group* g = GroupOf(CodeOf(r))) k = ExpandGroup(k, *g) - 1;
        }
    });
}

}  // namespace marlowen
