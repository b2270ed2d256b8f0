// Stage 6: marks what a statement assigns to (before "=", after the target actions
// and their "on", "to" or "from"), refusing targets that cannot be set and labels
// inside a condition.
#include "autobet/compiler/display_names.h"
#include "autobet/compiler/stages.h"
#include "ui/message.h"

namespace marlowen {
namespace {

namespace Tk = AutoBetTokenKind;
using autobet::Between;
using autobet::Code;
using autobet::CodeOf;
using autobet::kCR;

namespace V = AutoBetVariable;

// The variables an assignment may name, besides the bets (see BetTargetFault).
bool Settable(std::int32_t v) {
    return Between(v, V::FirstCheckstack, V::LastCheckstack) ||
           Between(v, V::FirstCheckstackName, V::LastOfNames) || v == V::Unphrased603 ||
           v == V::AutoHandleWinning || v == V::AutoHandleLosing ||
           Between(v, V::AutoTakeFullOdds, V::Unphrased704) || v == V::BeginningBankroll ||
           v == V::Bankroll || v == V::RollFileNextRoll || v == V::RollsPerHour ||
           Between(v, V::OddsAllowedFactor4, V::OddsAllowedFactor10) || v == V::Seed ||
           v == V::Rng || v == V::CompRate;
}

// The record after the variable's owner (a player record, or F050 and its group).
std::int32_t AfterOwner(std::int32_t variable) {
    std::int32_t i = variable + 1;
    if (Code(i).kind == Tk::Player) return i + 1;
    std::int32_t depth = 0;
    for (++i;; ++i) {
        const std::int32_t kind = Code(i).kind;
        if (kind == Tk::OpenBracket)
            ++depth;
        else if (kind == Tk::CloseBracket && --depth == 0)
            return i + 1;
    }
}

// "" when a bet may be set: in the current hand or session, current wagers, current $.
std::string BetTargetFault(std::int32_t variable) {
    const std::int32_t q = AfterOwner(variable);
    const std::int32_t h = CodeOf(Code(q)), x = CodeOf(Code(q + 1)), y = CodeOf(Code(q + 2));
    if (h != AutoBetScope::CurrentHand && h != AutoBetScope::CurrentSession)
        return "Unable to set the value of a bet that's not in the current hand or session.";
    if (x != AutoBetWager::Tendered && x != AutoBetWager::Wager)
        return "Only able to set the value of current wagers.";
    if (y != AutoBetFigure::Current && y != AutoBetFigure::WorkOnComeOut)
        return "Only able to set the current $ value of a bet.";
    return "";
}

// The position of the bracket that closes the one after a function at `k`.
std::int32_t CloseOfGroup(std::int32_t k) {
    std::int32_t depth = 0;
    for (std::int32_t i = k + 1;; ++i) {
        const std::int32_t kind = Code(i).kind;
        if (kind == Tk::OpenBracket)
            ++depth;
        else if (kind == Tk::CloseBracket && --depth == 0)
            return i;
    }
}

// The scan's state; a non-empty result is the refusal's message.
struct Converter {
    std::int32_t depth = 0;
    bool in_condition = false, after_equals = false, skip_to_preposition = false,
         target_done = false;

    std::string Visit(std::int32_t& k) {
        AutoBetInstruction& r = Code(k);
        const std::int32_t kind = r.kind;
        if (IsBoundary(kind)) {
            CompileLine = autobet::LineOf(r);
            after_equals = skip_to_preposition = target_done = false;
            return "";
        }
        if (skip_to_preposition) {
            if (kind == Tk::On || kind == Tk::From) skip_to_preposition = false;
            return "";
        }
        if (kind == Tk::Equal && depth == 0) {
            after_equals = true;
            return "";
        }
        if (kind == Tk::Label && in_condition)
            return std::string("Improper placement of label.") + kCR +
                   "Labels cannot appear within condition statements (between If and Then).";
        if (kind == Tk::AnyAll || after_equals) return "";
        if (kind == Tk::If || kind == Tk::ElseIf) {
            in_condition = true;
            return "";
        }
        if (kind == Tk::Then) {
            in_condition = false;
            return "";
        }
        if (kind == Tk::Action) {
            const std::int32_t a = CodeOf(r);
            namespace A = AutoBetAction;
            // An action that is no bet action (nor Swap) is followed by a value; the
            // amount actions name their target after "on", "to" or "from".
            if (!Between(a, A::FirstBetAction, A::RoundUp) && a != A::Swap)
                after_equals = true;
            else if (a >= A::Bet)
                skip_to_preposition = true;
            return "";
        }
        if (IsStatementKind(kind)) return "";
        if (kind == Tk::OpenBracket) {
            ++depth;
            return "";
        }
        if (kind == Tk::CloseBracket) {
            --depth;
            return "";
        }
        if (in_condition) return "";
        if (kind == Tk::Comma || kind == Tk::Thru) {
            target_done = false;
            return "";
        }
        if (IsComparisonKind(kind)) {
            target_done = true;
            return "";
        }
        if (target_done) return "";
        if (kind == Tk::Function) {
            const std::int32_t c = CodeOf(r);
            // The functions below Sqr (bet families, Checkstack, Player...) and
            // Checkstack Name name a place; the others compute.
            if (c >= AutoBetFunction::Sqr && c != AutoBetFunction::CheckstackName)
                return FunctionDisplayName(c) +
                       " is a read-only function and cannot be assigned a value.";
            r.kind = Tk::TargetFunction;
            target_done = true;
            k = CloseOfGroup(k);
            return "";
        }
        if (kind == Tk::Variable) {
            const std::int32_t v = CodeOf(r);
            target_done = true;
            if (Between(v, V::FirstBet, V::LastBet)) {
                if (std::string fault = BetTargetFault(k); !fault.empty()) return fault;
            } else if (!Settable(v)) {
                return VariableDisplayName(v) +
                       " is a read-only variable and cannot be assigned a value.";
            }
            Code(k).kind = Tk::TargetVariable;
        }
        return "";
    }
};

}  // namespace

void CompileConvertToAction(std::int32_t /*seat*/, std::int32_t& firstLine) {
    autobet::Guarded("CompileConvertToAction", firstLine, [&] {
        Converter converter;
        for (std::int32_t k = 1; k <= autobet::LastCode(); ++k) {
            std::string refusal = converter.Visit(k);
            if (refusal.empty()) continue;
            MsgText = std::move(refusal);
            MsgHelpId = 0;
            firstLine = std::max(CompileLine, 1);
            return;
        }
    });
}

}  // namespace marlowen
