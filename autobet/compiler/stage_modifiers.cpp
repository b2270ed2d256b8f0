// Stage 3: gathers the player, hand scope, X and Y qualifiers (and a number) written
// around each variable or function reference, checks that they fit its kind, and
// writes the reference back in one order with every missing modifier defaulted:
//   reference (with its argument group), player, hand scope, X, Y
// as many modifiers as the reference's class says (0..4). Bracket groups are done
// innermost first, so a function's arguments are in order before the function is.
#include <cmath>
#include <optional>
#include <vector>

#include "autobet/compiler/display_names.h"
#include "autobet/compiler/stages.h"
#include "game/state.h"
#include "ui/message.h"

namespace marlowen {
namespace {

namespace Tk = AutoBetTokenKind;
namespace F = AutoBetFunction;
namespace V = AutoBetVariable;
namespace X = AutoBetWager;
namespace Y = AutoBetFigure;
namespace H = AutoBetScope;
using autobet::Between;
using autobet::Code;
using autobet::CodeOf;
using autobet::kCR;
using autobet::LastCode;
using autobet::TextPlace;

// These strings are built at start-up in the order they are written, so kAmbiguous has to stay
// above the ones made from it.
const std::string kAmbiguous = "Ambiguous variable references";
const std::string kA = kAmbiguous + kCR + kCR;

// A refused reference: the message; the stage reports it with the statement's range.
struct ReferenceRefusal {
    std::string message;
};

// The reference being gathered; every part is empty or holds copies of its records.
struct Reference {
    std::vector<AutoBetInstruction> variable;  // a variable, or a function and its group
    std::int32_t variable_at = 0;              // position of the variable's first record
    // Set together with the variable, from TokenClass or FunctionClass; Check picks its rules by
    // it, and Write the modifiers to add.
    std::int32_t cls = 0;                      // modifier class of the variable
    std::vector<AutoBetInstruction> player;    // a player, or F050 and its group
    std::optional<AutoBetInstruction> scope, x, y, number;
    // 0 means nothing is gathered yet, which works because Run starts its passes at position 2 or
    // later.
    std::int32_t write = 0;  // where the rewrite starts: the first record gathered

    bool Gathered() const {
        return !variable.empty() || !player.empty() || scope || x || y || number;
    }
    bool IsFunction() const { return !variable.empty() && variable[0].kind == Tk::Function; }
    // Gives 0 when there is no variable. The code alone does not tell a function from a variable,
    // so callers pair it with IsFunction().
    std::int32_t Code() const { return variable.empty() ? 0 : CodeOf(variable[0]); }
    bool IsBet() const {
        return !variable.empty() && !IsFunction() && Code() >= V::FirstBet && Code() <= V::LastBet;
    }
};

// How many modifiers follow a function (as TokenClass for a variable).
std::int32_t FunctionClass(std::int32_t f) {
    // The class fixes what Write puts after the reference: 1 is the player, 2 adds the hand scope,
    // 3 adds Y without X, and 4 has player, scope, X and Y. The first test is a bare less-than, so
    // a new function code below Checkstack becomes class 4.
    if (f < F::Checkstack) return 4;  // the bet families
    if (f == F::Checkstack || f == F::AverageBankroll || f == F::CheckstackName) return 1;
    if (f >= F::FirstRollEvent && f <= F::LastRollEvent) return 4;
    if (f >= F::FirstComeOut && f <= F::LastComeOut) return 3;
    if (f == F::PointCount || f == F::PointPercent) return 4;
    return 0;
}

bool Whole(double v) {
    return v == std::floor(v);
}
std::int32_t Value(const std::optional<AutoBetInstruction>& r) {
    // -1 stands for a modifier that was not written, so the checks can tell it from a real code
    // such as 0.
    return r ? CodeOf(*r) : -1;
}

// Run picks the innermost bracket pair not yet done, Pass collects one reference at a time inside
// it, and Finish tests the reference with Check and puts it back with Write. Writing can lengthen
// the list, so k_ and the caller's close position are moved along with each insertion; code that
// inserts without doing so would leave the pass on the wrong record.
class Organizer {
  public:
    // Seat 0 stands for the current player. The result is the default player that Write fills in.
    Organizer(std::int32_t seat) : seat_(seat == 0 ? CurrentPlayer : seat) {}

    // The outer scan; a refusal comes back with the place the stage stopped at.
    std::optional<ReferenceRefusal> Run() {
        std::int32_t open = 0, close = 0;
        // Looks for the first closing bracket still marked 0; the latest opening one marked 0
        // before it is its partner, and that pair is innermost. After its pass both are marked 1
        // and the scan restarts. In f(a, g(b)) the pass over b comes first, then the one over a,
        // g(b), then the one over the whole list.
        for (std::int32_t i = 2;; ++i) {
            if (i > LastCode()) {
                // No closing bracket is left to handle, so the last pass takes the whole list,
                // with end one past the last record.
                place_ = {1, 0};
                std::int32_t end = LastCode() + 1;
                return Pass(2, end);
            }
            AutoBetInstruction& r = Code(i);
            if (IsBoundary(r.kind)) {
                place_ = autobet::PlaceOf(r);
            } else if (r.kind == Tk::OpenBracket && r.value == 0) {
                open = i;
            } else if (r.kind == Tk::CloseBracket) {
                if (r.value == 0) close = i;
                if (close > open) {
                    if (auto refusal = Pass(open + 1, close)) return refusal;
                    Code(open).value = 1;
                    // Pass has moved close along if it inserted records, so this still marks the
                    // right bracket; open lies before the insertions and needs no change.
                    Code(close).value = 1;
                    open = close = 0;
                    i = 1;
                }
            }
        }
    }

    std::int32_t stopped_at() const { return stopped_at_; }
    TextPlace place() const { return place_; }

  private:
    // One bracket pass over positions first .. close - 1 (close moves with insertions).
    std::optional<ReferenceRefusal> Pass(std::int32_t first, std::int32_t& close) {
        ref_ = Reference{};
        for (k_ = first; k_ < close; ++k_) {
            stopped_at_ = k_;
            const AutoBetInstruction r = Code(k_);
            if (r.kind == Tk::OpenBracket) {
                ++nesting_;
                continue;
            }
            if (r.kind == Tk::CloseBracket) {
                --nesting_;
                continue;
            }
            // Records inside a bracket group are not gathered here: they had their own, earlier
            // pass.
            if (nesting_ > 0) continue;
            std::optional<ReferenceRefusal> refusal;
            switch (r.kind) {
                case Tk::Function:
                    refusal = TakeFunction(r);
                    break;
                case Tk::Variable:
                    refusal = TakeVariable(r);
                    break;
                case Tk::Player:
                    if (!ref_.player.empty())
                        return ReferenceRefusal{"Ambiguous player references"};
                    Hold(ref_.player, r);
                    break;
                case Tk::HandScope:
                    refusal = HoldOne(ref_.scope, r, "Ambiguous hand references");
                    break;
                case Tk::QualifierX:
                    refusal = HoldOne(ref_.x, r, "Ambiguous variable modifiers");
                    break;
                case Tk::QualifierY:
                    refusal = HoldOne(ref_.y, r, kAmbiguous);
                    break;
                case Tk::Number:
                    refusal = HoldOne(ref_.number, r, kAmbiguous);
                    break;
                default:
                    if (ref_.Gathered()) refusal = Finish(close);
                    // Read again through k_, not from r: Finish may have inserted records and
                    // moved k_ on to keep it on the same terminator.
                    if (!refusal && IsBoundary(Code(k_).kind)) place_ = autobet::PlaceOf(Code(k_));
                    break;
            }
            if (refusal) return refusal;
        }
        stopped_at_ = k_;
        // A reference that runs up to the closing bracket or the end of the list has no terminator
        // inside the range, so it is finished here.
        if (ref_.Gathered()) return Finish(close);
        return std::nullopt;
    }

    void MarkWrite() {
        // Only the first record gathered sets the position; the whole reference is written back
        // from there, whatever order it came in.
        if (ref_.write == 0) ref_.write = k_;
    }
    void Hold(std::vector<AutoBetInstruction>& part, const AutoBetInstruction& r) {
        MarkWrite();
        part.push_back(r);
    }
    std::optional<ReferenceRefusal> HoldOne(std::optional<AutoBetInstruction>& part,
                                            const AutoBetInstruction& r,
                                            const std::string& refusal) {
        if (part) return ReferenceRefusal{refusal};
        MarkWrite();
        part = r;
        return std::nullopt;
    }

    // Appends the record at k_ (a function) and its bracket group to `part`; k_ ends
    // on the group's closing bracket.
    void HoldGroup(std::vector<AutoBetInstruction>& part) {
        MarkWrite();
        part.push_back(Code(k_));
        // nesting_ is 0 on entry, so the loop takes the opening bracket first and stops once that
        // one is closed. The group must follow the function directly, or the loop ends after one
        // unrelated record.
        do {
            ++k_;
            const AutoBetInstruction& r = Code(k_);
            if (r.kind == Tk::OpenBracket)
                ++nesting_;
            else if (r.kind == Tk::CloseBracket)
                --nesting_;
            part.push_back(r);
        } while (nesting_ > 0);
    }

    // The held V4505 (# rolls since last) qualifies the bet that follows it instead.
    void HeldRollsSinceBecomesY() {
        AutoBetInstruction& code = Code(ref_.variable_at);
        code = {Tk::QualifierY, Y::RollsSinceLast};
        ref_.y = code;
        // Emptying the variable makes room for the bet; the write position is kept, so the rewrite
        // still covers the place of this record.
        ref_.variable.clear();
    }

    std::optional<ReferenceRefusal> TakeFunction(const AutoBetInstruction& r) {
        const std::int32_t f = CodeOf(r);
        // This has to come before the test for a second variable, which would otherwise refuse a
        // held RollsSinceEvent followed by a bet family.
        if (ref_.Code() == V::RollsSinceEvent && !ref_.IsFunction() && !ref_.y && f < F::Checkstack)
            HeldRollsSinceBecomesY();
        if (f < F::Player || f == F::CheckstackName) {
            if (!ref_.variable.empty()) return ReferenceRefusal{kAmbiguous + kCR};
            ref_.variable_at = k_;
            ref_.cls = FunctionClass(f);
            HoldGroup(ref_.variable);
        } else if (f == F::Player) {
            if (!ref_.player.empty())
                return ReferenceRefusal{"Ambiguous player references" + std::string(1, kCR)};
            HoldGroup(ref_.player);
        } else {
            // Another function: its group is passed over by the bracket count.
        }
        return std::nullopt;
    }

    std::optional<ReferenceRefusal> TakeVariable(const AutoBetInstruction& r) {
        const std::int32_t v = CodeOf(r);
        if (!ref_.variable.empty() && !ref_.y) {
            const bool held_bet_or_family =
                ref_.IsBet() || (ref_.IsFunction() && ref_.Code() < F::Checkstack);
            if (!ref_.IsFunction() && ref_.Code() == V::RollsSinceEvent &&
                Between(v, V::FirstBet, V::LastBet)) {
                HeldRollsSinceBecomesY();
            } else if (v == V::RollsSinceEvent && held_bet_or_family) {
                // The reverse order, bet first: the record itself becomes the Y qualifier, and the
                // bet stays the variable. Both orders end in the same written form.
                Code(k_) = {Tk::QualifierY, Y::RollsSinceLast};
                ref_.y = Code(k_);
                return std::nullopt;
            }
        }
        if (!ref_.variable.empty()) return ReferenceRefusal{kAmbiguous};
        ref_.variable_at = k_;
        ref_.cls = TokenClass(v);
        Hold(ref_.variable, r);
        return std::nullopt;
    }

    // Checks the gathered reference, writes it back in order, and empties it.
    std::optional<ReferenceRefusal> Finish(std::int32_t& close) {
        Reference& ref = ref_;
        if (ref.variable.empty()) {
            const bool others = !ref.player.empty() || ref.scope || ref.x;
            // Exactly one of the two and nothing else: a lone number, such as the 5 in an
            // expression, or a lone figure stays as written.
            if (!others && (ref.number || ref.y) && !(ref.number && ref.y)) {
                ref_ = Reference{};
                return std::nullopt;
            }
            if (ref.player.empty() || ref.scope || ref.x || ref.y || ref.number)
                return ReferenceRefusal{kAmbiguous};
            if (ref.player[0].kind == Tk::Function) {
                // A lone player(...) is an expression of its own: left as written.
                ref_ = Reference{};
                return std::nullopt;
            }
            const std::int32_t p = CodeOf(ref.player[0]);
            // A role alone reads as its variable: Shooter .. Autobettor in role order.
            namespace R = AutoBetRole;
            // The two code ranges run in step: the role two after R::Shooter becomes the variable
            // two after V::Shooter. A player value outside the role range becomes a plain number.
            ref.variable = {Between(p, R::Shooter, R::Autobettor)
                                ? AutoBetInstruction{Tk::Variable, static_cast<double>(
                                                                       V::Shooter - R::Shooter + p)}
                                : AutoBetInstruction{Tk::Number, ref.player[0].value}};
            // Class 0 permits no modifiers, so the player must go, or Check would refuse the
            // reference just built.
            ref.player.clear();
            ref.cls = 0;
        }
        // Check also edits the held parts, for instance a loose number into Y, so Write must come
        // after it; a refused reference never reaches Write.
        if (auto refusal = Check()) return refusal;
        Write(close);
        ref_ = Reference{};
        return std::nullopt;
    }

    std::optional<ReferenceRefusal> Check();
    std::optional<ReferenceRefusal> CheckBet();
    std::optional<ReferenceRefusal> CheckDiceStatistic();
    void Write(std::int32_t& close);

    // Writes `r` at the write position; `insert` first makes room for it there.
    void Put(std::int32_t& at, const AutoBetInstruction& r, bool insert, std::int32_t& close) {
        if (insert) {
            // The new record goes in ahead of the record the pass has reached and of the end of
            // its range, so both move up by one. Without that the loop would gather records it has
            // just written.
            autobet::InsertCode(at, 1);
            ++k_;
            ++close;
        }
        Code(at++) = r;
    }

    std::int32_t seat_;
    std::int32_t nesting_ = 0;  // brackets passed in the current pass
    std::int32_t k_ = 0;
    // Kept for the refusal: the marked range ends at the first boundary at or after this position.
    std::int32_t stopped_at_ = 0;
    TextPlace place_;
    Reference ref_;
};

std::string TotalWord(std::int32_t y) {
    if (y == Y::Count || y == Y::Amount) return "'Total'";
    if (y == Y::High) return "'High'";
    if (y == Y::Low) return "'Low'";
    return "'Average'";
}

std::string WorkingText(std::int32_t y) {
    switch (y) {
        case AutoBetFigure::Working:
            return "'Working' only applies to current hand or session.";
        case AutoBetFigure::CalledOn:
            return "'Called on' only applies to current hand or session.";
        case AutoBetFigure::CalledOff:
            return "'Called off' only applies to current hand or session.";
        case AutoBetFigure::Vig:
            return "'Vig' only applies to current hand or session.";
        case AutoBetFigure::WorkOnComeOut:
            return "'Work on comeout roll' only applies to current hand or session.";
        default:
            return "";
    }
}

const std::string kOutOfLimits = kAmbiguous + kCR + "Reference to rolls out of limits.";

std::optional<ReferenceRefusal> Organizer::CheckBet() {
    Reference& ref = ref_;
    if (ref.number) return ReferenceRefusal{kAmbiguous};
    if (!ref.player.empty() && ref.player[0].kind == Tk::Player &&
        CodeOf(ref.player[0]) == AutoBetRole::AllPlayers)
        return ReferenceRefusal{
            kA + "Wagers must be referenced by individual players.  If all players are desired " +
            "then include the separate players in an expression or function.  For example, " + kCR +
            kCR + "Expression: passline player1 + passline player2" + kCR +
            "Function: sum(passline player4, passline player6)"};
    // Total on a bet is an amount. It is changed here, before the tests, so Write stores Amount
    // too.
    if (ref.y && CodeOf(*ref.y) == Y::Total) ref.y->value = Y::Amount;
    const std::int32_t y = Value(ref.y), x = Value(ref.x), h = Value(ref.scope);
    auto x_in = [&](std::initializer_list<std::int32_t> allowed) {
        // A missing X passes because Write supplies one that fits: NetPercent for ExpectedValue
        // and Wager for the other figures, and the lists below hold them.
        if (!ref.x) return true;
        for (std::int32_t a : allowed)
            if (x == a) return true;
        return false;
    };
    // A missing hand scope counts as allowed, since Write fills in CurrentSession.
    const bool h_current =
        !ref.scope || h == H::CurrentHand || h == H::CurrentSession || h == H::AllSessions;
    if (Between(y, Y::Count, Y::AverageAmount)) {
        if (!x_in({X::Wager, X::Won, X::Lost, X::Net, X::NetPercent}))
            return ReferenceRefusal{kA + TotalWord(y) + " only applies to resolved wagers."};
    } else if (y == Y::RollsSinceLast) {
        if (!x_in({X::Wager, X::Won, X::Lost, X::Decided}))
            return ReferenceRefusal{kA + "'# rolls since last'" + kCR +
                                    "only applies to wagers, wins, and losses."};
    } else if (y == Y::ExpectedValue) {
        if (!x_in({X::Net, X::NetPercent}))
            return ReferenceRefusal{kA + "'Expected value'" + kCR +
                                    "only available as net or net %"};
    } else if (y == Y::CurrentCount || y == Y::Current) {
        if (!x_in({X::Tendered, X::Wager}))
            return ReferenceRefusal{kA + "'Current' only applies to tendered wagers."};
        if (!h_current)
            return ReferenceRefusal{kA + "'Current' only applies to" + kCR +
                                    "current hand, current session, or all sessions."};
    } else if (y == Y::PriorRollCount || y == Y::Prior) {
        if (!x_in({X::Tendered, X::Wager}))
            return ReferenceRefusal{kA + "'Prior' only applies to tendered wagers."};
        if (!h_current)
            return ReferenceRefusal{
                kA + "'Prior' only applies to current hand, current session, or all sessions."};
    } else if (Between(y, Y::Working, Y::WorkOnComeOut)) {
        if (!x_in({X::Wager})) return ReferenceRefusal{kAmbiguous};
        if (ref.scope && h != H::CurrentHand && h != H::CurrentSession)
            return ReferenceRefusal{"Ambiguous variable references." + std::string(1, kCR) + kCR +
                                    WorkingText(y)};
    } else if (ref.y && y != Y::Last && !Between(y, Y::LastRollCount, Y::AmountPerHour)) {
        return ReferenceRefusal{"Ambiguous variable references."};
    }
    // For a figure without an X rule of its own, or no figure, this is the one test of X.
    if (!x_in({X::Tendered, X::Wager, X::Won, X::Lost, X::Net, X::NetPercent, X::Decided}))
        return ReferenceRefusal{kAmbiguous};
    return std::nullopt;
}

// A number after a dice statistic names the dice: a total 2..12, a face 1..6, or a
// combination d1.d2 of two faces.
std::optional<ReferenceRefusal> CheckCombination(double n) {
    const double whole = std::floor(n);
    if (whole < 1 || whole > 6) return ReferenceRefusal{kOutOfLimits + kCR};
    // The digit after the point is the second die. 4.3 gives 43 - 40 = 3 and passes, 4.35 gives
    // 3.5 and is not whole, and a plain 4 gives 0, which is below 1.
    const double tens = n * 10;
    const double second = tens - whole * 10;
    if (!Whole(second) || second < 1 || second > 6) return ReferenceRefusal{kOutOfLimits};
    return std::nullopt;
}

std::optional<ReferenceRefusal> Organizer::CheckDiceStatistic() {
    Reference& ref = ref_;
    const std::int32_t v = ref.Code(), h = Value(ref.scope);
    if (v == V::RollsSinceEvent && ref.scope && h != H::CurrentSession && h != H::AllSessions)
        return ReferenceRefusal{kA + VariableDisplayName(V::RollsSinceEvent) + " only applies to" +
                                kCR + "current session or all sessions."};
    if (ref.x && !(Whole(ref.x->value) && Between(CodeOf(*ref.x), X::Totals, X::Die2Faces)))
        return ReferenceRefusal{kAmbiguous};
    if (ref.y) {
        const std::int32_t y = CodeOf(*ref.y);
        // A written figure must be 0 or 2 to 12, and a loose number beside it is refused because
        // both would claim the Y place.
        if ((y != 0 && !Between(y, 2, 12)) || ref.number) return ReferenceRefusal{kAmbiguous};
        return std::nullopt;
    }
    if (!ref.number) return std::nullopt;
    const double n = ref.number->value;
    const std::int32_t x = Value(ref.x);
    if (x == X::Totals) {
        if (!Whole(n) || n < 2 || n > 12) return ReferenceRefusal{kOutOfLimits};
    } else if (x == X::Combinations || x == X::Permutations) {
        if (auto refusal = CheckCombination(n)) return refusal;
    } else if (x == X::Die1Faces || x == X::Die2Faces) {
        if (n < 1 || n > 6) return ReferenceRefusal{kOutOfLimits};
    } else if (Whole(n)) {
        // Without such an X the form of the number decides: 8 is checked against 1 to 12, while
        // 4.3 is checked as two faces.
        if (n < 1 || n > 12) return ReferenceRefusal{kOutOfLimits};
    } else if (auto refusal = CheckCombination(n)) {
        return refusal;
    }
    // From here on the number is the Y qualifier, fraction included. It takes up the room of the
    // loose number when written, so no record is inserted for it.
    ref.y = AutoBetInstruction{Tk::QualifierY, n};
    ref.number.reset();
    return std::nullopt;
}

std::optional<ReferenceRefusal> Organizer::Check() {
    Reference& ref = ref_;
    const bool any_player = !ref.player.empty();
    const std::int32_t v = ref.Code();
    // The class decides which parts may be present. Classes 0 to 3 are settled inside the switch;
    // class 4 goes on to rules that depend on the code.
    switch (ref.cls) {
        case 0:
            if (any_player || ref.scope || ref.x || ref.y || ref.number)
                return ReferenceRefusal{kAmbiguous};
            return std::nullopt;
        case 1:
            if (ref.scope || ref.x || ref.y || ref.number) return ReferenceRefusal{kAmbiguous};
            return std::nullopt;
        case 2:
            if (ref.x || ref.y || ref.number) return ReferenceRefusal{kAmbiguous};
            // Compares scope codes by their order: those below CurrentSession are refused. A
            // missing scope passes, as Write fills in CurrentSession.
            if (!ref.IsFunction() && Between(v, V::MostRollsInHand, V::AverageMissesPerHand) &&
                ref.scope && CodeOf(*ref.scope) < H::CurrentSession)
                return ReferenceRefusal{kA + VariableDisplayName(v) + " only applies to" + kCR +
                                        "current session, last session, or all sessions."};
            return std::nullopt;
        case 3:
            if (ref.x) return ReferenceRefusal{kAmbiguous};
            if (ref.IsFunction()) {
                if (ref.y || ref.number) return ReferenceRefusal{kAmbiguous};
                return std::nullopt;
            }
            if (!ref.y && ref.number) {
                const double n = ref.number->value;
                // A loose number becomes Y here when it is whole and from 2 to 12; 7 passes, 7.5
                // and 13 do not.
                if (!Whole(n) || n < 2 || n > 12) return ReferenceRefusal{kAmbiguous};
                ref.y = AutoBetInstruction{Tk::QualifierY, n};
                ref.number.reset();
            } else if (ref.y) {
                const std::int32_t y = CodeOf(*ref.y);
                if (y != Y::Total && y != Y::Natural && y != Y::Points)
                    return ReferenceRefusal{kAmbiguous};
            }
            return std::nullopt;
        default:
            break;
    }
    if (ref.IsFunction()) {
        if (v == F::PointCount || v == F::PointPercent) {
            if (ref.x && !Between(CodeOf(*ref.x), X::Established, X::Missed))
                return ReferenceRefusal{kAmbiguous};
            if (ref.y || ref.number) return ReferenceRefusal{kAmbiguous};
        }
        return std::nullopt;
    }
    if (Between(v, V::FirstBet, V::LastBet)) return CheckBet();
    if (v == V::PointCount || v == V::PointPercent) {
        if (!ref.y && ref.number) {
            const double n = ref.number->value;
            // A point is 4, 5, 6, 8, 9 or 10, so 7 is cut out of the range.
            if (!Whole(n) || n < 4 || n > 10 || n == 7) return ReferenceRefusal{kAmbiguous};
            ref.y = AutoBetInstruction{Tk::QualifierY, n};
            ref.number.reset();
        } else if (ref.y && CodeOf(*ref.y) != Y::Total) {
            return ReferenceRefusal{"Ambiguous variable references."};
        }
        if (ref.x && !Between(CodeOf(*ref.x), X::Established, X::Missed))
            return ReferenceRefusal{kAmbiguous};
        return std::nullopt;
    }
    if (Between(v, V::RollEventPercentProbable, V::ChiSquare)) return CheckDiceStatistic();
    if (v == V::Pvalue || v == V::DegreesOfFreedom) {
        if (ref.x && !(Whole(ref.x->value) && Between(CodeOf(*ref.x), X::Totals, X::Die2Faces)))
            return ReferenceRefusal{kAmbiguous};
        if (ref.y || ref.number) return ReferenceRefusal{kAmbiguous};
    }
    return std::nullopt;
}

void Organizer::Write(std::int32_t& close) {
    const Reference& ref = ref_;
    const std::int32_t v = ref.Code();
    const bool fn = ref.IsFunction();
    // The list is overwritten from the first gathered record on. Held parts take the room of the
    // records they were copied from, and only missing modifiers are inserted, so the record after
    // the reference is left intact.
    std::int32_t at = ref.write;
    // For a point count with a loose 6, at 10 and 11, player, scope and X are inserted at 11, 12
    // and 13; the 6, pushed up to 14, is then overwritten by Y. k_ goes from 12 to 15.
    for (const AutoBetInstruction& r : ref.variable) Put(at, r, false, close);
    if (ref.cls >= 1) {
        if (!ref.player.empty()) {
            for (const AutoBetInstruction& r : ref.player) Put(at, r, false, close);
        } else {
            // Statistics that belong to no one player get player 0 instead of the seat when none
            // was written.
            const bool nobody =
                (fn && Between(v, F::FirstRollEvent, F::PointPercent)) ||
                (!fn && (v == V::SimulatedHours ||
                         Between(v, V::MostRollsInHand, V::AverageMissesPerHand) ||
                         Between(v, V::RollEventPercentProbable, V::DegreesOfFreedom) ||
                         v == V::PointCount || v == V::PointPercent || ref.cls == 3));
            Put(at, {Tk::Player, nobody ? 0.0 : static_cast<double>(seat_)}, true, close);
        }
    }
    if (ref.cls >= 2)
        Put(at, ref.scope ? *ref.scope : AutoBetInstruction{Tk::HandScope, H::CurrentSession},
            !ref.scope, close);
    if (ref.cls == 3)
        Put(at, ref.y ? *ref.y : AutoBetInstruction{Tk::QualifierY, Y::Total}, !ref.y, close);
    if (ref.cls != 4) return;
    const bool points = (fn && (v == F::PointCount || v == F::PointPercent)) ||
                        (!fn && (v == V::PointCount || v == V::PointPercent));
    const bool dice = (fn && Between(v, F::FirstRollEvent, F::LastRollEvent)) ||
                      (!fn && Between(v, V::RollEventPercentProbable, V::DegreesOfFreedom));
    // The order of the cases matters: a written X wins, then ExpectedValue asks for NetPercent,
    // because CheckBet accepts it only with Net or NetPercent. Wager is the fallback for bets.
    std::int32_t x = X::Wager;
    if (ref.x)
        x = CodeOf(*ref.x);
    else if (ref.y && CodeOf(*ref.y) == Y::ExpectedValue)
        x = X::NetPercent;
    else if (points)
        x = X::Established;
    else if (dice)
        x = X::InferredFamily;
    Put(at, ref.x ? *ref.x : AutoBetInstruction{Tk::QualifierX, static_cast<double>(x)}, !ref.x,
        close);
    // The default figure follows X: a bet written alone gets Wager and Current, a bet with only
    // Won gets LastRoll.
    double y = (x == X::Tendered || x == X::Wager) ? Y::Current : Y::LastRoll;
    // Point statistics and the dice variables override that choice with Total; the dice functions
    // keep it.
    if (points || (!fn && Between(v, V::RollEventPercentProbable, V::DegreesOfFreedom)))
        y = Y::Total;
    Put(at, ref.y ? *ref.y : AutoBetInstruction{Tk::QualifierY, y}, !ref.y, close);
}

}  // namespace

void CompileVariablesOrganize(std::int32_t seat, std::int32_t& firstLine, std::int32_t& lastLine,
                              std::int32_t& firstColumn, std::int32_t& lastColumn) {
    autobet::Guarded("CompileVariablesOrganize", firstLine, [&] {
        Organizer organizer(seat);
        const auto refusal = organizer.Run();
        if (!refusal) return;
        // References finished before the refusal stay rewritten; the list is not put back.
        MsgText = refusal->message;
        MsgHelpId = 0;
        // Looked up after the run, when earlier insertions have settled the position, so the range
        // closes at the end of the refused statement.
        const TextPlace end = autobet::BoundaryAtOrAfter(organizer.stopped_at());
        firstLine = std::max(organizer.place().line, 1);
        firstColumn = organizer.place().column;
        lastLine = end.line;
        lastColumn = end.column;
    });
}

}  // namespace marlowen
