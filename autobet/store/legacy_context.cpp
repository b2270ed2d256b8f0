// The context rules of the old wording: what a phrase table cannot do, because it
// needs the line's indentation, a position found in the line, the line above, or the
// joining of lines. They run over the block read from an old file after its phrases
// were replaced, each rule a whole pass, in this order.
//
// Positions are counted from 1 as the rules are stated; a position past the end gives
// an empty text and a negative length an empty remainder. Only the space is a blank.
#include <cctype>
#include <cstddef>
#include <string>
#include <vector>

#include "autobet/store/legacy.h"
#include "base/helpers.h"

namespace marlowen {
namespace {

using Lines = std::vector<std::string>;
using Pos = std::ptrdiff_t;  // a position from 1, 0 for none

Pos Len(const std::string& s) {
    return static_cast<Pos>(s.size());
}

std::string Mid(const std::string& s, Pos start, Pos length = -1) {
    if (start < 1) start = 1;
    if (start > Len(s)) return "";
    const auto from = static_cast<std::size_t>(start - 1);
    if (length < 0) return s.substr(from);
    return s.substr(from, static_cast<std::size_t>(length));
}

std::string Left(const std::string& s, Pos n) {
    return n <= 0 ? std::string() : s.substr(0, static_cast<std::size_t>(n));
}

std::string Spaces(Pos n) {
    return n <= 0 ? std::string() : std::string(static_cast<std::size_t>(n), ' ');
}

std::string LTrim(const std::string& s) {
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

// Where `pattern` first stands in `s`, from 1; 0 when it does not.
Pos InStr(const std::string& s, const std::string& pattern) {
    const std::size_t at = s.find(pattern);
    return at == std::string::npos ? 0 : static_cast<Pos>(at) + 1;
}

// The same for a lower-case pattern, in any case.
Pos InStrAnyCase(const std::string& s, const std::string& pattern) {
    return InStr(LowerCase(s), pattern);
}

Pos Indentation(const std::string& s) {
    return Len(s) - Len(LTrim(s));
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Without leading blanks, in any case, the line begins with `word` (lower case).
bool BeginsWith(const std::string& s, const std::string& word) {
    return StartsWith(LowerCase(LTrim(s)), word);
}

bool IsComment(const std::string& s) {
    return StartsWith(LTrim(s), "'");
}

bool IsLabel(const std::string& s) {
    return StartsWith(LTrim(s), ":\"");
}

// s with `text` written over it from position `at` on (the line keeps its length
// where it is long enough).
void Overwrite(std::string& s, Pos at, const std::string& text) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto i = static_cast<std::size_t>(at - 1) + k;
        if (i < s.size()) s[i] = text[k];
    }
}

void Insert(std::string& s, Pos after, const std::string& text) {
    const auto at = static_cast<std::size_t>(after < 0 ? 0 : after);
    s.insert(at > s.size() ? s.size() : at, text);
}

// --- rules 1 and 2: comparisons with the dice total

void DiceTotalRule(std::string& s, const std::string& pattern, const std::string& op) {
    const Pos p = InStrAnyCase(s, pattern);
    if (p == 0) return;
    const Pos n = Indentation(s);
    const std::string rest = Mid(s, p + Len(pattern));
    const std::string after_indent = LowerCase(Mid(s, n + 1));
    const bool not_equal = op == "<>";
    std::string line = Spaces(n);
    if (StartsWith(after_indent, "die1")) {
        line += "Die1 " + op + " " + Mid(s, n + 10, 1) + rest;
    } else if (StartsWith(after_indent, "die2")) {
        line += "Die2 " + op + " " + Mid(s, n + 10, 1) + rest;
    } else {
        const std::string what = InStr(s, ".") > 0 ? "dice combo " : "dice total ";
        // The "<>" form takes the operand with the line's indentation in front of it.
        const std::string operand = not_equal ? Left(s, p - 1) : Mid(s, n + 1, p - 1 - n);
        line += what + op + " " + operand + rest;
    }
    if (not_equal) {
        const Pos any = InStrAnyCase(line, "any");
        if (any > 0) Overwrite(line, any, "all");
    }
    s = line;
}

// --- rules 3 to 8: roll-count markers

struct RollCountRule {
    const char* marker;
    const char* op;  // two characters, written over the "*" and the digit
    const char* prefix;
    const char* list;  // what "any(" becomes; nullptr keeps it
};

constexpr RollCountRule kRollCountRules[] = {
    {"*1 ", "<=", "# of rolls since ", nullptr}, {"*2 ", "> ", "# of rolls since ", "all"},
    {"*3 ", "> ", "# of rolls ", "sum"},         {"*4 ", "< ", "# of rolls ", "sum"},
    {"*5 ", "<>", "# of rolls ", "sum"},         {"*6 ", "= ", "# of rolls ", "sum"},
};

void RollCount(std::string& s, const RollCountRule& rule) {
    const Pos p = InStr(s, rule.marker);
    if (p == 0) return;
    Overwrite(s, p, rule.op);
    const std::string prefix = rule.prefix;
    const Pos a = InStrAnyCase(s, "any(");
    if (a == 0) {
        Insert(s, Indentation(s), prefix);
        return;
    }
    if (rule.list != nullptr) Overwrite(s, a, rule.list);
    Insert(s, a + 3, prefix);
    // Every member of the list, and whatever a comma after the list separates, gets the
    // prefix in front of it.
    for (std::size_t at = static_cast<std::size_t>(a + 3) + prefix.size(); at < s.size(); ++at)
        if (s[at] == ',') s.insert(at + 1, prefix);
}

// --- rules 9 to 11

void EndIfAboveComments(Lines& b) {
    for (std::size_t k = b.size(); k-- > 1;)
        if (BeginsWith(b[k], "endif") && (IsComment(b[k - 1]) || IsLabel(b[k - 1])))
            std::swap(b[k], b[k - 1]);
}

void OutputToFile(std::string& s) {
    if (!BeginsWith(s, "output to file")) return;
    const std::string trimmed = LowerCase(TrimTrailingBlanks(s));
    if (EndsWith(trimmed, "new line") || EndsWith(trimmed, "new line :")) return;
    if (EndsWith(trimmed, ":"))
        s = Left(s, Len(s) - 1) + " & tab :";
    else
        s += " & tab";
}

void Rounding(std::string& s) {
    if (!BeginsWith(s, "round")) return;
    const Pos n = Indentation(s);
    const Pos after_round = n + 6;
    Pos p = InStrAnyCase(s, "down to the nearest");
    if (p == 0) p = InStrAnyCase(s, "up to the nearest");
    if (p == 0) p = InStrAnyCase(s, "to the nearest");
    if (p == 0) return;
    std::string colon;
    std::string line = s;
    if (EndsWith(line, ":")) {
        colon = ":";
        line.pop_back();
    }
    s = Spaces(n) + "Round " + Mid(line, p) + " on" + Mid(line, after_round, p - after_round) +
        colon;
}

// --- rules 12 to 14: statements spread over two lines

// Step 1 of the two-line rules: a final ":" goes, then the trailing blanks.
void DropFinalColon(std::string& s) {
    s = TrimTrailingBlanks(s);
    if (EndsWith(s, ":")) s.pop_back();
    s = TrimTrailingBlanks(s);
}

void PromptAndInput(Lines& b) {
    for (std::size_t k = b.size(); k-- > 1;) {
        std::string& above = b[k - 1];
        std::string& line = b[k];
        if (!BeginsWith(line, "bet input(") || !BeginsWith(above, "show message")) continue;
        DropFinalColon(above);
        if (EndsWith(above, ";"))
            above.pop_back();
        else
            above += " & cr";
        if (InStrAnyCase(line, "bet input()") == 0) above += " &";
        const Pos keyword = InStrAnyCase(above, "show message");
        above = Spaces(keyword - 1) + "Bet input(" + Mid(above, keyword + 12);
        const Pos input = InStrAnyCase(line, "bet input(");
        line = Spaces(input - 1) + Mid(line, input + 10);
    }
}

void JoinRunsOf(Lines& b, const std::string& keyword) {
    for (std::size_t k = b.size(); k-- > 1;) {
        std::string& above = b[k - 1];
        std::string& line = b[k];
        if (!BeginsWith(above, keyword) || !BeginsWith(line, keyword)) continue;
        DropFinalColon(above);
        if (EndsWith(above, ";")) {
            above.pop_back();
            above += " &";
        } else {
            above += " & cr &";
        }
        const Pos at = InStrAnyCase(line, keyword);
        line = Spaces(at - 1) + Mid(line, at + Len(keyword) + 1);
    }
}

// --- rules 15 to 17: one aggregate over the arguments of neighbouring lines

void MergeAggregates(Lines& b, const std::string& keyword) {
    for (std::size_t k = b.size(); k-- > 1;) {
        const std::string& line = b[k];
        std::string& above = b[k - 1];
        if (InStr(line, keyword) == 0 || InStr(above, keyword) == 0) continue;
        const Pos close_line = InStr(line, ")");
        const Pos close_above = InStr(above, ")");
        if (LowerCase(TrimBlanks(Mid(line, close_line + 1))) !=
            LowerCase(TrimBlanks(Mid(above, close_above + 1))))
            continue;
        if (TrimBlanks(Left(line, 3)) != TrimBlanks(Left(above, 3))) continue;
        above = Left(above, close_above - 1) + "," + Mid(line, InStr(line, "(") + 1);
        b.erase(b.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

// --- rules 18 to 22: a trigger line mends the nearest line above it that is no comment

template <class Trigger, class Mend>
void MendAbove(Lines& b, Trigger trigger, Mend mend) {
    std::size_t k = b.size();
    while (k-- > 1) {
        if (!trigger(b[k])) continue;
        std::size_t j = k;
        while (j-- > 0 && IsComment(b[j])) {
        }
        if (j == static_cast<std::size_t>(-1)) return;  // only comments above
        mend(b[j]);
        k = j;  // the pass resumes above the examined line
    }
}

void DropDanglingAnd(std::string& s) {
    const std::string trimmed = TrimTrailingBlanks(s);
    if (EndsWith(trimmed, "and")) s = trimmed.substr(0, trimmed.size() - 3);
}

void DropColonBeforeBlock(std::string& s) {
    if (StartsWith(LTrim(s), ":")) return;
    if (EndsWith(s, ":")) s.pop_back();
}

}  // namespace

void ApplyLegacyContextRules(Lines& b) {
    for (std::string& s : b)
        if (!IsComment(s)) DiceTotalRule(s, "= dice total", "=");
    for (std::string& s : b)
        if (!IsComment(s)) DiceTotalRule(s, "<> dice total", "<>");
    for (const RollCountRule& rule : kRollCountRules)
        for (std::string& s : b)
            if (!IsComment(s)) RollCount(s, rule);
    EndIfAboveComments(b);
    for (std::string& s : b) OutputToFile(s);
    for (std::string& s : b) Rounding(s);
    PromptAndInput(b);
    JoinRunsOf(b, "show message");
    JoinRunsOf(b, "yes/no question");
    MergeAggregates(b, "Highest(");
    MergeAggregates(b, "Lowest(");
    MergeAggregates(b, "Average(");
    MendAbove(
        b, [](const std::string& s) { return BeginsWith(s, "then"); }, DropDanglingAnd);
    MendAbove(
        b,
        [](const std::string& s) {
            return BeginsWith(s, "and") || BeginsWith(s, "or") || BeginsWith(s, "xor");
        },
        DropDanglingAnd);
    MendAbove(
        b, [](const std::string& s) { return BeginsWith(s, "endif"); }, DropColonBeforeBlock);
    MendAbove(
        b, [](const std::string& s) { return BeginsWith(s, "if"); }, DropColonBeforeBlock);
    MendAbove(
        b, [](const std::string& s) { return BeginsWith(s, "else"); }, DropColonBeforeBlock);
}

}  // namespace marlowen
