/*
 * Rewrites one script line into a uniform layout in three passes. The first spreads operators,
 * brackets and separators apart with blanks, the second uses those blanks to pick out numbers and
 * rewrite them, and the third removes the blanks that should not stay and fuses split operators
 * and keywords. The order matters, since each later pass relies on the spacing left by the one
 * before. Each pass tracks quotes and comments for itself, so their text is carried over
 * unchanged. For example, "if a>=007 then" becomes "if a > = 007 then", then has 7 for 007, and
 * ends as "if a >= 7 then".
 */
#include "autobet/compiler/normalize.h"

#include <string_view>
#include <vector>

#include "autobet/compiler/text.h"

namespace marlowen {
namespace {

// The dollar sign, semicolon and comma get a blank after them but none before, so "a,b" becomes
// "a, b".
constexpr std::string_view kBlankBefore = ":(){}[]=^*/\\+-<>&";
constexpr std::string_view kBlankAfter = "$:;,(){}[]=^*/\\+-<>&";
constexpr std::string_view kOperators = ":=^*/\\+-<>&";
constexpr std::string_view kOpening = "({[";
constexpr std::string_view kClosing = ")}]";

bool In(std::string_view set, char c) {
    return set.find(c) != std::string_view::npos;
}
bool EndsWith(const std::string& s, std::string_view tail) {
    // The length test must come first: on a shorter string the subtraction would wrap around and
    // substr would throw.
    return s.size() >= tail.size() && std::string_view(s).substr(s.size() - tail.size()) == tail;
}
bool HasContent(const std::string& s) {
    return s.find_first_not_of(' ') != std::string::npos;
}
bool EndsInBlank(const std::string& s) {
    return !s.empty() && s.back() == ' ';
}
void DropTrailingBlanks(std::string& s) {
    // For a string of blanks the search returns npos, and npos + 1 wraps to 0, so the whole string
    // is erased.
    s.erase(s.find_last_not_of(' ') + 1);
}

// Pass 1: blanks around operators, brackets and separators; runs of blanks made single.
std::string SpaceOut(const std::string& line) {
    std::string out;
    bool quotes = false, comment = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // Looking ahead keeps a blank from being added where the line already has one.
        const bool next_blank = i + 1 < line.size() && line[i + 1] == ' ';
        if (comment) {
            out += c;
            continue;
        }
        if (quotes) {
            if (c == '"') {
                quotes = false;
                out += next_blank ? "\"" : "\" ";
            } else {
                out += c;
            }
            continue;
        }
        if (c == '"' || c == '\'') {
            if (HasContent(out) && !EndsInBlank(out)) out += ' ';
            (c == '"' ? quotes : comment) = true;
            out += c;
            continue;
        }
        bool keep = true;
        // A run of colons shrinks to one, even with blanks between them: "a::b" becomes "a : b".
        if (c == ':') {
            if (!out.empty()) {
                const auto last = out.find_last_not_of(' ');
                if (last != std::string::npos && out[last] == ':')
                    keep = false;
                else if (!EndsInBlank(out))
                    out += ' ';
            }
        } else if (HasContent(out)) {
            // Reached once the line has a non-blank character, so leading indentation keeps its
            // full width.
            if (c == ' ' && EndsInBlank(out))
                keep = false;
            else if (In(kBlankBefore, c) && !EndsInBlank(out))
                out += ' ';
        }
        if (!keep) continue;
        out += c;
        if (In(kBlankAfter, c) && !next_blank) out += ' ';
    }
    // A literal left open is closed here, before trailing blanks are dropped, so blanks at its end
    // stay inside the quotes.
    if (quotes) out += '"';
    DropTrailingBlanks(out);
    out += ' ';
    return out;
}

// Pass 2: numbers outside literals and comments in their plain form (007 -> 7).
std::string PlainNumbers(const std::string& line) {
    std::string out;
    bool quotes = false, comment = false;
    std::size_t start = 0;
    for (;;) {
        // Splitting at single blanks yields empty words for the indentation, and writing them back
        // restores it.
        const auto blank = line.find(' ', start);
        std::string word =
            line.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
        // SpaceOut put a blank before the apostrophe unless only indentation precedes it, so a
        // comment starts at the beginning of a word.
        if (!quotes && !word.empty() && word[0] == '\'') comment = true;
        if (!comment) {
            for (char c : word)
                if (c == '"') quotes = !quotes;
            if (!quotes) {
                if (auto n = autobet::ReadNumber(word)) {
                    word = autobet::GeneralNumberText(*n);
                } else if (!word.empty() && word.back() == ',') {
                    if (auto m =
                            autobet::ReadNumber(std::string_view(word).substr(0, word.size() - 1)))
                        word = autobet::GeneralNumberText(*m) + ",";
                }
            }
        }
        if (blank == std::string::npos) {
            out += word + ' ';
            break;
        }
        out += word + ' ';
        start = blank + 1;
    }
    return out;
}

// The words after which a blank before "(" is kept: the bracket opens an expression.
bool KeepsBlankBeforeBracket(const std::string& out) {
    static const std::vector<std::string> kWords = {"do ",   "or ",    "if ",    "xor ",
                                                    "and ",  "wend ",  "else ",  "then ",
                                                    "when ", "while ", "elseif "};
    const std::string lower = autobet::LowerText(out);
    for (const std::string& w : kWords)
        if (lower == w || EndsWith(lower, " " + w)) return true;
    return out.size() >= 2 && In(kOperators, out[out.size() - 2]);
}

// Pass 3, rule 1 for one character outside literals and comments; false drops it.
bool JoinSigns(std::string& out, char& c) {
    if (!HasContent(out)) return true;
    // Decides whether a minus is a sign or a subtraction by what precedes it. "x = - 5" drops the
    // blank and gives "x = -5"; "x - 5" matches no pattern and keeps it.
    if (!out.empty() && out.back() == '-' && c == ' ') {
        static constexpr std::string_view kSignBefore[] = {"= -", "  -", " (-",  "( -", "^ -",
                                                           "* -", "/ -", "\\ -", "& -"};
        if (out == "-" || (out.size() == 2 && (EndsWith(out, "(-") || EndsWith(out, " -"))))
            return false;
        if (out.size() >= 3)
            for (std::string_view t : kSignBefore)
                if (EndsWith(out, t)) return false;
    }
    bool bracket_decided = false;
    if (out.size() > 1) {
        // Must run before the test for '+', since it may just have turned c into one.
        if (c == '-') {
            if (EndsWith(out, "- ")) {
                out.resize(out.size() - 2);
                c = '+';
            } else if (EndsWith(out, "+ ")) {
                out.resize(out.size() - 2);
            }
        }
        if (c != '+') {
            const bool digit = c >= '0' && c <= '9';
            if (EndsWith(out, "$ ") && digit) {
                out.pop_back();
            } else if ((EndsWith(out, "< ") && c == '=') || (EndsWith(out, "> ") && c == '=') ||
                       (EndsWith(out, "= ") && c == '>') || (EndsWith(out, "< ") && c == '>') ||
                       (EndsWith(out, "= ") && c == '<')) {
                out.pop_back();
            } else if (EndsWith(out, "> ") && c == '<') {
                // The reversed form is rewritten as "<>", and c is dropped because it is already
                // part of the replacement.
                out.replace(out.size() - 2, 2, "<>");
                return false;
            } else if (EndsInBlank(out) && In(kOpening, c)) {
                if (!KeepsBlankBeforeBracket(out)) out.pop_back();
                // Keeps the closing test further down from removing a blank that was just kept on
                // purpose.
                bracket_decided = true;
            }
        } else {
            static constexpr std::string_view kAfterOperator[] = {"< ", "= ",  "> ", "^ ", "* ",
                                                                  "/ ", "\\ ", "+ ", "- "};
            for (std::string_view t : kAfterOperator)
                if (EndsWith(out, t)) {
                    // A plus after an operator adds nothing, so "a = + 5" becomes "a = 5". The
                    // blank before it goes too, as the one after it takes its place.
                    out.pop_back();
                    return false;
                }
        }
    }
    if (!out.empty() && In(kOpening, out.back()) && c == ' ') return false;
    if (EndsInBlank(out) && !bracket_decided &&
        (In(kClosing, c) || In(kOpening, c) || c == ';' || c == ','))
        out.pop_back();
    return true;
}

// Pass 3, rule 2: "go to" and "end if" written as one word.
bool JoinKeywords(std::string& out, char c) {
    auto tail_is = [&out](std::string_view t) {
        return out.size() >= t.size() && autobet::LowerText(out.substr(out.size() - t.size())) == t;
    };
    if (autobet::LowerChar(c) == 'o' && tail_is("go t")) {
        out.replace(out.size() - 2, 2, "to");
        return false;
    }
    if (autobet::LowerChar(c) == 'f' && tail_is("end i")) {
        out.replace(out.size() - 2, 2, "if");
        return false;
    }
    return true;
}

// Pass 3: signs joined to numbers, compound operators and two-word keywords joined.
std::string Join(const std::string& line) {
    std::string out;
    bool quotes = false, comment = false;
    for (char c : line) {
        if (comment || quotes) {
            if (quotes && c == '"') quotes = false;
            out += c;
            continue;
        }
        if (c == '"' || c == '\'') {
            (c == '"' ? quotes : comment) = true;
            out += c;
            continue;
        }
        // JoinSigns may alter both out and c, so the keyword test and the append below work on its
        // results. Either function can drop the character.
        bool keep = JoinSigns(out, c);
        if (!JoinKeywords(out, c)) keep = false;
        if (keep) out += c;
    }
    // Removes the blanks that the first two passes leave at the end of the line.
    DropTrailingBlanks(out);
    return out;
}

}  // namespace

void NormalizeScriptLine(std::string& line) {
    line = Join(PlainNumbers(SpaceOut(line)));
}

}  // namespace marlowen
