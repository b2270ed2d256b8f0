// Stage 2: balanced brackets, argument lists after functions, bracketed Any/All lists
// (both lists closed by a list-end record), labels, and no label defined twice.
#include "autobet/compiler/display_names.h"
#include "autobet/compiler/stages.h"
#include "autobet/compiler/text.h"
#include "ui/message.h"

namespace marlowen {
namespace {

namespace Tk = AutoBetTokenKind;
using autobet::Code;
using autobet::CodeOf;
using autobet::kCR;
using autobet::LastCode;
using autobet::TextPlace;

// Bound to the caller's four range variables, so Refuse reports through them and the checks need
// to return no more than false.
struct Out {
    std::int32_t& first_line;
    std::int32_t& last_line;
    std::int32_t& first_column;
    std::int32_t& last_column;
};

// The stage's one error report: the message and the statement's range.
void Refuse(const Out& out, const std::string& message, TextPlace from, TextPlace to,
            bool plain_box) {
    MsgText = message;
    MsgHelpId = 0;
    if (plain_box) MsgStyleFlags = 1;
    out.first_line = std::max(from.line, 1);
    out.first_column = from.column;
    out.last_line = to.line;
    out.last_column = to.column;
}

bool IsListFunction(std::int32_t code) {
    // Relies on the numeric order of the codes: a function given a code between Highest and
    // LowestText also gets a list-end record.
    return (code >= AutoBetFunction::Highest && code <= AutoBetFunction::LowestText) ||
           code == AutoBetFunction::Round;
}

// Puts a list-end record right after the bracket that closes the one at `position`.
void InsertListEnd(std::int32_t position) {
    // The position must be that of an opening bracket. With "(" at 5 and 7 and ")" at 9 and 10 the
    // depth runs 1, 2, 1, 0, so the new record goes in at 11 and what followed moves up by one.
    std::int32_t depth = 0;
    for (std::int32_t i = position; i <= LastCode(); ++i) {
        const std::int32_t kind = Code(i).kind;
        if (kind == Tk::OpenBracket)
            ++depth;
        else if (kind == Tk::CloseBracket)
            --depth;
        if (depth == 0) {
            autobet::InsertCode(i + 1, 1);
            return;
        }
    }
    autobet::SubscriptFault();
}

bool CheckBrackets(const Out& out) {
    std::int32_t depth = 0;
    TextPlace start, remembered;
    for (std::int32_t i = 1; i <= LastCode(); ++i) {
        const AutoBetInstruction& r = Code(i);
        if (r.kind == Tk::OpenBracket) {
            if (depth == 0) remembered = start;
            ++depth;
        } else if (r.kind == Tk::CloseBracket) {
            if (depth == 0) {
                remembered = start;
                depth = -98;  // no later "(" can bring a stray ")" back to 0
            }
            --depth;
        } else if (IsBoundary(r.kind)) {
            CompileLine = autobet::LineOf(r);
            // The depth has to be 0 at each boundary, so a bracket pair cannot span two
            // statements. For ")(" it is -99 and then -98, where a plain count would end at 0.
            if (depth != 0) {
                Refuse(out, "Missing or improperly placed parenthesis.", remembered,
                       autobet::PlaceOf(r), true);
                return false;
            }
            start = autobet::PlaceOf(r);
        }
    }
    return true;
}

std::string AnyAllMessage(std::int32_t which) {
    const bool any = which == 2;
    return std::string("Lists defined by ") + "\"" + (any ? "Any" : "All") + "\"" +
           " must be enclosed in brackets." + kCR + kCR + "For example:" + kCR + kCR +
           (any ? "      Any(Big6, Field, Checkstacks)" : "      All(inside place bets)") + kCR +
           (any ? "      Any[4,5,6,8,9,10]" : "      All[Field, PassLine, Hard4]");
}

// Functions need their bracketed arguments and Any/All lists their brackets; both
// kinds of list get their list-end record.
bool CheckLists(const Out& out, std::int32_t kind) {
    TextPlace start;
    for (std::int32_t k = 1; k <= LastCode(); ++k) {
        const AutoBetInstruction r = Code(k);
        if (IsBoundary(r.kind)) {
            start = autobet::PlaceOf(r);
            continue;
        }
        if (r.kind != kind) continue;
        const std::int32_t code = CodeOf(r);
        // The bracket has to be the very next record, since InsertListEnd starts its count there.
        if (Code(k + 1).kind != Tk::OpenBracket) {
            const std::string message =
                kind == Tk::AnyAll ? AnyAllMessage(code)
                                   : "Missing or inappropriate reference to " +
                                         FunctionDisplayName(code) + (code >= 20 ? "." : " bet.");
            Refuse(out, message, start, autobet::BoundaryAtOrAfter(k + 1), false);
            return false;
        }
        // The scan goes on inside the brackets, so nested lists get their own end records;
        // LastCode() is read afresh each round because the list has grown.
        if (kind == Tk::AnyAll || IsListFunction(code)) InsertListEnd(k + 1);
    }
    return true;
}

// A string or a number standing alone as a statement defines a label.
void MakeLabels() {
    const std::int32_t count = LastCode();
    for (std::int32_t p = 1; p <= count; ++p) {
        AutoBetInstruction& r = Code(p);
        if (r.kind != Tk::String && r.kind != Tk::Number) continue;
        // A boundary on both sides is what makes it a statement of its own; CheckDuplicateLabels
        // later reads those two neighbours for its range.
        if (!IsBoundary(Code(p - 1).kind) || !IsBoundary(Code(p + 1).kind)) continue;
        if (r.kind == Tk::String) {
            autobet::Strings(CodeOf(r)).value = p;
        } else {
            // A numeric label gets a new string entry, so labels of both kinds are found by text.
            // For 100 at position 12 the entry is "100" with value 12, and the record then holds
            // the entry's index.
            ScriptStrings.push_back({autobet::GeneralNumberText(r.value), static_cast<double>(p)});
            r.value = autobet::LastString();
        }
        r.kind = Tk::Label;
    }
}

bool CheckDuplicateLabels(const Out& out) {
    const std::int32_t last = autobet::LastString();
    for (std::int32_t m = 1; m < last; ++m) {
        const AutoBetStringEntry& a = autobet::Strings(m);
        // Only a positive value marks an entry as a label; it is the position of the label record.
        if (a.value <= 0) continue;
        // Case and outer blanks do not tell two labels apart.
        const std::string key = autobet::LowerText(autobet::TrimBlanks(a.text));
        for (std::int32_t e = m + 1; e <= last; ++e) {
            const AutoBetStringEntry& b = autobet::Strings(e);
            if (b.value <= 0 || autobet::LowerText(autobet::TrimBlanks(b.text)) != key) continue;
            const bool number = autobet::ReadNumber(autobet::TrimBlanks(b.text)).has_value();
            const std::int32_t where_m = RoundToLong(a.value), where_e = RoundToLong(b.value);
            // The message names the line of the first definition, while the marked range is the
            // second one.
            Refuse(out,
                   std::string(number ? "A duplicate line number exists "
                                      : "A duplicate label exists ") +
                       "in line " + std::to_string(autobet::LineOf(Code(where_m - 1))),
                   autobet::PlaceOf(Code(where_e - 1)), autobet::PlaceOf(Code(where_e + 1)), true);
            return false;
        }
    }
    return true;
}

}  // namespace

void CompileMisc(std::int32_t /*seat*/, std::int32_t& firstLine, std::int32_t& lastLine,
                 std::int32_t& firstColumn, std::int32_t& lastColumn) {
    autobet::Guarded("CompileMisc", firstLine, [&] {
        const Out out{firstLine, lastLine, firstColumn, lastColumn};
        // The order matters. InsertListEnd counts on balanced brackets, and MakeLabels stores
        // record positions, which an insertion after it would make stale. The first refusal ends
        // the stage, so one message stands.
        if (!CheckBrackets(out) || !CheckLists(out, Tk::Function) || !CheckLists(out, Tk::AnyAll))
            return;
        MakeLabels();
        CheckDuplicateLabels(out);
    });
}

}  // namespace marlowen
