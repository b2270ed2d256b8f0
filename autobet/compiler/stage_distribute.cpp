// Stage 5: every group variable ("lay bets", "css") becomes the comma list of its
// members, each with a copy of the group's modifier records. It refuses nothing.
#include <algorithm>

#include "autobet/compiler/stages.h"
#include "game/state.h"

namespace marlowen {
namespace {

namespace K = AutoBetTokenKind;
using autobet::Code;
using autobet::CodeOf;

struct Group {
    std::int32_t code;
    std::int32_t first, last;  // member codes
    std::int32_t skipped;      // codes left out after the second member (the 6 and 8)
};
// clang-format off
constexpr Group kGroups[] = {
    {4000, 1,   6,   0}, {4001, 2,   5,   0}, {4002, 1,   6,   2},   // lay
    {4010, 7,   12,  0}, {4011, 8,   11,  0}, {4012, 7,   12,  2},   // don't come
    {4020, 13,  18,  0}, {4021, 14,  17,  0}, {4022, 13,  18,  2},   // don't come odds
    {4030, 19,  24,  0}, {4031, 20,  23,  0}, {4032, 19,  24,  2},   // come
    {4040, 25,  30,  0}, {4041, 26,  29,  0}, {4042, 25,  30,  2},   // come odds
    {4050, 31,  36,  0}, {4051, 32,  35,  0}, {4052, 31,  36,  2},   // place
    {4060, 37,  42,  0}, {4061, 38,  41,  0}, {4062, 37,  42,  2},   // buy
    {4070, 50,  51,  0},                                             // big 6 and 8
    {4071, 53,  56,  0},                                             // hardways
    {4072, 64,  80,  0},                                             // hops
    {4073, 98,  107, 0},                                             // repeaters
    {4100, 1,   107, 0},                                             // every bet
    {980,  200, 299, 0},                                             // check stacks
    {990,  800, 899, 0},                                             // check-stack names
};
// clang-format on
static_assert(std::size(kGroups) == 28);

const Group* GroupOf(std::int32_t code) {
    for (const Group& g : kGroups)
        if (g.code == code) return &g;
    return nullptr;
}

// Widens the group at `position` in one move of the records behind it; returns the
// position after the last member written.
std::int32_t ExpandGroup(std::int32_t position, const Group& g) {
    const bool all_bets = g.code == 4100;
    const bool no_big = all_bets && CornerBetOption == 0;
    const std::int32_t members = g.last - g.first - g.skipped - (no_big ? 2 : 0);
    std::int32_t run = 1;  // check-stack groups: the owner's record
    if (g.code >= 4000) {
        run = 0;
        do ++run;
        while (Code(position + run).kind != K::QualifierY);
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
        if (no_big && code == 50) code = 52;
        Code(at++) = {K::Comma, 0};
        Code(at++) = {K::Variable, static_cast<double>(code)};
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
            if (r.kind != K::Variable) continue;
            if (const Group* g = GroupOf(CodeOf(r))) k = ExpandGroup(k, *g) - 1;
        }
    });
}

}  // namespace marlowen
