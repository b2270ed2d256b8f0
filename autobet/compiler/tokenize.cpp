// The tokenizer works on each line as Windows-1252 text (one byte a character), so
// columns count characters; string literals go back to UTF-8 in the string table.
#include "autobet/compiler/tokenize.h"

#include <array>
#include <string_view>
#include <vector>

#include "autobet/compiler/code.h"
#include "autobet/compiler/normalize.h"
#include "autobet/compiler/phrase_table.h"
#include "autobet/compiler/stages.h"
#include "autobet/compiler/text.h"
#include "autobet/runtime/state.h"
#include "base/text_codec.h"
#include "game/state.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {
namespace {

namespace Tk = AutoBetTokenKind;
using autobet::kCR;
constexpr std::int32_t kNamePromptStyle = 0xC000249;

// A conservative filter over the pairs of adjacent characters of a text: a phrase can
// occur in a line only when every pair of the phrase is in the line's set. It lets
// the row-by-row rewrite skip almost every row without changing what it produces.
struct PairSet {
    std::array<std::uint64_t, 4> bits{};
    // Mixes an ordered pair into one of 256 bits. For ' ' (32) and 'i' (105), 32 * 37 + 105 =
    // 1289, which & 255 leaves 9. Different pairs may share a bit; that costs a needless search
    // but never hides a match.
    static unsigned Hash(char a, char b) {
        return (static_cast<unsigned char>(a) * 37u + static_cast<unsigned char>(b)) & 255u;
    }
    // A text of fewer than two characters has no pairs and gives an empty set, which every line
    // covers, so a one-character phrase is always searched for.
    static PairSet Of(std::string_view text) {
        PairSet set;
        for (std::size_t i = 1; i < text.size(); ++i) {
            const unsigned h = Hash(text[i - 1], text[i]);
            // The top two bits of h choose the 64-bit word and the low six the bit in it: h = 200
            // sets bit 8 of word 3.
            set.bits[h >> 6] |= std::uint64_t{1} << (h & 63);
        }
        return set;
    }
    // False proves that the phrase is absent; true only means that it may be there, so callers
    // still have to search.
    bool Covers(const PairSet& needed) const {
        for (std::size_t i = 0; i < bits.size(); ++i)
            if (needed.bits[i] & ~bits[i]) return false;
        return true;
    }
};

// A phrase row ready to apply: whether its matches are blanked in the column line
// (all but the statement keywords and ":") and its filter.
struct PreparedRow {
    const PhraseRow* row;
    bool blanks_column;
    PairSet pairs;
};

// Reads the three characters after " L": "001" gives 1, a keyword, while "025" gives 25 and is not
// one. The 100 is the code that AppendToken handles as ":". Keyword phrases stay in the column
// line because AppendStatementCode and the ":" branch look them up there.
bool IsKeywordToken(const std::string& token) {
    if (token.size() < 5 || token[0] != ' ' || token[1] != 'L') return false;
    const auto n = autobet::ReadNumber(std::string_view(token).substr(2, 3));
    return n && (*n < 20 || *n == 100);
}

// Keeps the address of `row`, not a copy, so the row must outlive the result and must not move in
// memory.
PreparedRow Prepare(const PhraseRow& row) {
    return {&row, !IsKeywordToken(row.token), PairSet::Of(row.phrase)};
}

// Built on the first call and then shared by each compile and each name test.
const std::vector<PreparedRow>& PreparedFixedRows() {
    static const std::vector<PreparedRow> rows = [] {
        std::vector<PreparedRow> prepared;
        for (const PhraseRow& r : FixedPhraseRows()) prepared.push_back(Prepare(r));
        return prepared;
    }();
    return rows;
}

// Works in place: w never passes r, so a character is read before its place is overwritten. A
// leading run of blanks shrinks to one blank but does not vanish.
void CollapseBlanks(std::string& s) {
    std::size_t w = 0;
    for (std::size_t r = 0; r < s.size(); ++r)
        if (!(s[r] == ' ' && w > 0 && s[w - 1] == ' ')) s[w++] = s[r];
    s.resize(w);
}

// Replaces every occurrence of `from`, searching again from the start after each
// replacement, so text a replacement makes can be matched again (the table chains).
bool ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    // When `to` contains `from`, starting over would find the same text for ever, so the search
    // then goes on behind the replacement. `from` must not be empty.
    const bool self_containing = to.find(from) != std::string::npos;
    bool changed = false;
    std::size_t at = s.find(from);
    while (at != std::string::npos) {
        s.replace(at, from.size(), to);
        changed = true;
        at = s.find(from, self_containing ? at + to.size() : 0);
    }
    return changed;
}

// Overwrites matches with as many blanks, so the characters behind them keep their column.
bool BlankAll(std::string& s, const std::string& what) {
    bool changed = false;
    // The search resumes at `at`, not behind the match, because two neighbouring phrases can share
    // a blank: in " x x " the last blank written for the first " x " also opens the second. `what`
    // needs a character other than a blank, or the blanked place would match again without end.
    for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at)) {
        s.replace(at, what.size(), what.size(), ' ');
        changed = true;
    }
    return changed;
}

bool IsBlankText(std::string_view s) {
    return s.find_first_not_of(' ') == std::string_view::npos;
}

// --- the text pass

struct PreparedLine {
    std::string tokens;  // token texts separated by single blanks
    std::string column;  // the line with recognised phrases blanked, same length
};

// An apostrophe starts a comment only outside quotes, so the one in "it's" stays part of its
// literal.
std::string CutComment(const std::string& line) {
    bool quotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quotes = !quotes;
        else if (line[i] == '\'' && !quotes)
            return line.substr(0, i);
    }
    return line;
}

// Literals become " S001 " (string-table entries) or " S0 " (""); the rest is lowered.
std::string TakeLiterals(const std::string& line) {
    if (line.find('"') == std::string::npos) return autobet::LowerText(line);
    std::string out;
    std::size_t from = 0;
    for (auto p = line.find('"'); p != std::string::npos; p = line.find('"', from)) {
        auto q = line.find('"', p + 1);
        if (q == std::string::npos) q = line.size();  // the normalizer closes literals
        out += autobet::LowerText(std::string_view(line).substr(from, p - from));
        if (q == p + 1) {
            out += " S0 ";
        } else {
            // The entry is added first, so its index is the new size less one: with seven entries
            // the token is " S006 ". Indexes of 1000 and up simply get longer.
            ScriptStrings.push_back(
                {Cp1252ToUtf8(std::string_view(line).substr(p + 1, q - p - 1)), 0});
            std::string index = std::to_string(ScriptStrings.size() - 1);
            if (index.size() < 3) index.insert(0, 3 - index.size(), '0');
            out += " S" + index + " ";
        }
        from = q + 1;
        if (from >= line.size()) break;
    }
    // After a literal that ran to the end of the line, `from` is one past the size, where substr
    // would throw.
    if (from < line.size()) out += autobet::LowerText(std::string_view(line).substr(from));
    return out;
}

// Blanks each literal with its quotes at full width, so a keyword or ":" inside a literal cannot
// be mistaken for one of the statement when columns are looked up.
void BlankLiterals(std::string& column) {
    for (auto p = column.find('"'); p != std::string::npos; p = column.find('"', p)) {
        auto q = column.find('"', p + 1);
        if (q == std::string::npos) q = column.size() - 1;
        column.replace(p, q - p + 1, q - p + 1, ' ');
    }
}

// Rows apply in table order, with the players' names after the fixed rows. The two filters are
// computed again only after a change to their own line, since stale pairs could hide a phrase that
// a replacement has just made.
void ApplyRows(PreparedLine& line, const std::vector<PreparedRow>& rows) {
    PairSet token_pairs = PairSet::Of(line.tokens);
    PairSet column_pairs = PairSet::Of(line.column);
    for (const PreparedRow& r : rows) {
        const std::string& phrase = r.row->phrase;
        if (phrase.empty()) continue;
        const bool in_tokens = token_pairs.Covers(r.pairs);
        const bool in_column = r.blanks_column && column_pairs.Covers(r.pairs);
        if (in_tokens && ReplaceAll(line.tokens, phrase, r.row->token)) {
            CollapseBlanks(line.tokens);
            token_pairs = PairSet::Of(line.tokens);
        }
        if (in_column && BlankAll(line.column, phrase)) column_pairs = PairSet::Of(line.column);
    }
    // The articles go only after the rows, so a phrase that contains one can still match. The same
    // holds for "$" and "#", whose removal turns "$5" into the plain number 5.
    ReplaceAll(line.tokens, " the ", " ");
    ReplaceAll(line.tokens, " a ", " ");
    std::erase(line.tokens, '$');
    std::erase(line.tokens, '#');
}

// The order matters: the comment is cut while the quotes still show which apostrophes are text,
// and literals leave the token line before any row can match words inside them. A blank or
// comment-only line returns two empty strings.
PreparedLine PrepareLine(const std::string& utf8, const std::vector<PreparedRow>& rows) {
    std::string text = Utf8ToCp1252(utf8);
    NormalizeScriptLine(text);
    text = CutComment(text);
    PreparedLine line;
    if (IsBlankText(text)) return line;
    line.tokens = TakeLiterals(text);
    line.column = text;
    BlankLiterals(line.column);
    // The padding lets phrases that begin or end with a blank match at the edges of the line. It
    // also shifts positions: index `at` in the column line is offset at - 1 in the text, which the
    // record pass allows for.
    line.column = " " + autobet::LowerText(line.column) + " ";
    line.tokens = " " + line.tokens + " ";
    CollapseBlanks(line.tokens);
    ApplyRows(line, rows);
    return line;
}

// --- the record pass

constexpr std::string_view kKeywordText[] = {
    "",     "if",     "",      "",       "",     "",      "",   "",     "",      "then",
    "else", "elseif", "endif", "return", "goto", "gosub", "do", "loop", "exitdo"};

void Append(std::int32_t kind, double value) {
    ScriptCode.push_back({kind, value});
}
// Needs at least one record; MakeRecords appends two before anything asks.
bool LastIsBoundary() {
    return IsBoundary(ScriptCode.back().kind);
}

// The number that a code text starts with, as "020" or "-15" (for F and V codes only
// the digits before a ".", as in "V205.2").
double CodeNumber(std::string_view text, bool whole) {
    // Reads a sign, digits and, unless `whole`, a fraction: "12.25" gives 12 + 2 * 0.1 + 5 * 0.01.
    // It stops at the first other character, and a text without digits gives 0.
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    double value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        value = value * 10 + (text[i++] - '0');
    if (!whole && i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, scale /= 10)
            value += (text[i] - '0') * scale;
    }
    return negative ? -value : value;
}

// The tokenizer's one error report: the line and the message.
void Refuse(std::int32_t& firstLine, const std::string& message) {
    MsgText = message;
    MsgHelpId = 0;
    MsgStyleFlags = 1;
    // CompileLine must still be the line of the offending word; MakeRecords sets it before it
    // splits each line.
    firstLine = CompileLine;
}

// The token is what the rows left of the line, so the three special cases are words that no longer
// phrase took in. It is Windows-1252 and goes back to UTF-8 for the message.
std::string UnknownWordMessage(const std::string& token) {
    if (token == "playername")
        return std::string("Unknown player") + kCR + kCR +
               "Please enter actual name of player or refer to player's position such as player1, "
               "player2, etc.";
    if (token == "session")
        return std::string("Please specify:") + kCR + kCR +
               "current session, last session, or all sessions.";
    if (token == "hand")
        return std::string("Please specify:") + kCR + kCR +
               "current hand, last hand, or all hands.";
    return std::string("Unknown or misplaced element:") + kCR + kCR + Cp1252ToUtf8(token) + kCR;
}

// Sets a keyword between statement boundaries, whose kind carries the line number and whose value
// is a column. In "roll then" the padded line has "then" at 6, so p = 7 and end = 10: the boundary
// before gets 5, the offset of the word, and the one after gets 9, the offset just behind it. A
// keyword that is not found gives 0 for both.
void AppendStatementCode(std::int32_t c, std::int32_t line, std::string& column) {
    std::int32_t p = 0, end = 1;
    const std::string_view word = kKeywordText[c];
    if (!word.empty()) {
        const auto at = column.find(word);
        if (at != std::string::npos) {
            // Blanking the word makes the next use of the same keyword on this line find its own
            // column.
            column.replace(at, word.size(), word.size(), ' ');
            p = static_cast<std::int32_t>(at) + 1;
            end = p + static_cast<std::int32_t>(word.size()) - 1;
        }
    }
    // A boundary that is already there serves, so two never stand side by side before a keyword.
    if (!LastIsBoundary()) Append(Tk::EndOfStatement + line, p < 2 ? 0 : p - 2);
    Append(c, 0);
    // GoTo and GoSub get no boundary behind them, so what follows on the line stays in the same
    // statement.
    if (c != Tk::GoTo && c != Tk::GoSub) Append(Tk::EndOfStatement + line, end - 1);
}

// One token to records; false (with the message) for a word of no token letter.
bool AppendToken(const std::string& token, std::int32_t line, std::string& column,
                 std::int32_t& firstLine) {
    // Numbers are tried first. The letters tested below are capitals, while script text outside
    // literals was lowered, so a word typed in the script cannot pass for a code.
    if (auto n = autobet::ReadNumber(token)) {
        Append(Tk::Number, *n);
        return true;
    }
    const std::string_view code = std::string_view(token).substr(1);
    switch (token[0]) {
        case 'F':
            Append(Tk::Function, CodeNumber(code, true));
            return true;
        case 'V':
            Append(Tk::Variable, CodeNumber(code, true));
            return true;
        case 'P':
            Append(Tk::Player, CodeNumber(code, false));
            return true;
        case 'H':
            Append(Tk::HandScope, CodeNumber(code, false));
            return true;
        case 'X':
            Append(Tk::QualifierX, CodeNumber(code, false));
            return true;
        case 'Y':
            Append(Tk::QualifierY, CodeNumber(code, false));
            return true;
        case 'I':
            Append(Tk::AnyAll, CodeNumber(code, false));
            return true;
        case 'A':
            Append(Tk::Action, CodeNumber(code, false));
            return true;
        case 'S':
            Append(Tk::String, CodeNumber(code, false));
            return true;
        case 'L': {
            const std::int32_t c = RoundToLong(CodeNumber(code, false));
            if (c > 0 && c < 20) {
                AppendStatementCode(c, line, column);
            } else if (c == 100) {
                double value = 0;
                const auto at = column.find(':');
                if (at != std::string::npos) {
                    // As with keywords, the blank lets a second ":" on the line find its own
                    // place.
                    column[at] = ' ';
                    value = static_cast<double>(at);  // the column just after the ":"
                }
                Append(Tk::EndOfStatement + line, value);
            } else {
                Append(c, 0);
            }
            return true;
        }
        default:
            break;
    }
    Refuse(firstLine, UnknownWordMessage(token));
    return false;
}

// Turns the prepared lines into one run of records: the start with the seat, a boundary, the
// tokens and a closing boundary. It stops at the first unknown word and leaves the records made so
// far in ScriptCode.
bool MakeRecords(std::int32_t seat, std::vector<PreparedLine>& lines, std::int32_t& firstLine) {
    Append(Tk::ScriptStart, seat);
    Append(Tk::EndOfStatement, 0);
    const auto n = static_cast<std::int32_t>(lines.size());
    for (std::int32_t l = 1; l <= n; ++l) {
        CompileLine = l;
        PreparedLine& line = lines[static_cast<std::size_t>(l - 1)];
        if (LastIsBoundary() && !IsBlankText(line.tokens))
            ScriptCode.back() = {Tk::EndOfStatement + l, 0};
        std::string token;
        for (char c : line.tokens) {
            if (c != ' ') {
                token += c;
            } else if (!token.empty()) {
                if (!AppendToken(token, l, line.column, firstLine)) return false;
                token.clear();
            }
        }
        if (!token.empty() && !AppendToken(token, l, line.column, firstLine)) return false;
    }
    // The closing boundary carries the line after the last, so a script of 12 lines ends with 13.
    if (LastIsBoundary())
        ScriptCode.back() = {Tk::EndOfStatement + n + 1, 0};
    else
        Append(Tk::EndOfStatement + n + 1, 0);
    return true;
}

// Prepares every line before making any record, so ScriptStrings holds the literals of the whole
// script even when an early line is refused.
void Compile(std::int32_t seat, std::int32_t& firstLine) {
    std::vector<PreparedRow> rows = PreparedFixedRows();
    std::vector<PhraseRow> names;
    names.reserve(kSeats);
    for (std::int32_t s = 1; s < kSeats; ++s)
        if (!PlayerName[s].empty()) names.push_back(PlayerNameRow(Utf8ToCp1252(PlayerName[s]), s));
    // Runs only once `names` is complete, because each prepared row points into that vector and
    // growth could move its elements.
    for (const PhraseRow& r : names) rows.push_back(Prepare(r));

    const std::vector<std::string>& script = SeatScript[seat];
    std::vector<PreparedLine> lines;
    lines.reserve(script.size());
    // Entry 0 of a script is not a line; line l ends up at lines[l - 1].
    for (std::size_t l = 1; l < script.size(); ++l) {
        CompileLine = static_cast<std::int32_t>(l);
        lines.push_back(PrepareLine(script[l], rows));
    }
    // The result is not needed here: a refusal reaches the caller through `firstLine` and the
    // message.
    MakeRecords(seat, lines, firstLine);
}

// `padded` must be lowered Windows-1252 text with a blank at each end, like a prepared line. Only
// the fixed rows are searched, so the names of other players do not count.
bool ContainsPhrase(const std::string& padded) {
    const PairSet pairs = PairSet::Of(padded);
    for (const PreparedRow& r : PreparedFixedRows()) {
        const std::string& phrase = r.row->phrase;
        if (!phrase.empty() && pairs.Covers(r.pairs) && padded.find(phrase) != std::string::npos)
            return true;
    }
    return false;
}

void TestName(std::string& text) {
    const std::string name = Utf8ToCp1252(text);
    if (autobet::ReadNumber(autobet::TrimBlanks(name))) {
        MsgText = LanguageText(UiLanguage, 7);
    } else {
        bool letter = false;
        // Any character from 'A' up counts as a letter. The cast keeps accented letters, which lie
        // above 127, from comparing as negative; "!?" has no letter and is refused.
        for (char c : name) letter = letter || static_cast<unsigned char>(c) >= 'A';
        if (!ContainsPhrase(" " + autobet::LowerText(name) + " ") && letter) return;
        MsgText = "\"" + text + "\"" + LanguageText(UiLanguage, 8);
    }
    MsgStyleFlags = kNamePromptStyle;
    // Comes last because the message above quotes the name as it was entered.
    text = kReservedWordMarker;
}

}  // namespace

void CompileBuild(std::int32_t seat, std::int32_t& firstLine, std::int32_t& lastLine,
                  std::string& text) {
    (void)lastLine;
    // The text alone selects the job, so an empty name cannot be tested: it starts a compile.
    if (!text.empty()) {
        TestName(text);
        return;
    }
    Compile(seat, firstLine);
}

}  // namespace marlowen
