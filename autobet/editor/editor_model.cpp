/*
 * Holds the text-editing logic of the auto-bet script editor, apart from any window. Input
 * handlers change the shared EditLines along with a selection whose start is the anchor and whose
 * end is the caret; the text itself starts at index 1. An edit normally keeps the kind and band
 * arrays as long as the text, marks the script as changed, scrolls the caret into view and stores
 * a snapshot for undo. DisplayLine turns one line into coloured spans for painting. The window is
 * reached through optional callbacks in view and the clipboard through a pointer, both tested
 * before use.
 */
#include "autobet/editor/editor_model.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>

#include "autobet/compiler/compile.h"
#include "autobet/compiler/normalize.h"
#include "autobet/editor/editor_detail.h"
#include "autobet/editor/editor_texts.h"
#include "autobet/editor/state.h"
#include "autobet/runtime/state.h"
#include "autobet/store/store.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "base/text_codec.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/state.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "platform/printer.h"
#include "platform/safe_save.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

// The answer is not returned; callers that ask a question read the global MsgResult afterwards.
void editor_detail::Box(const std::string& text, const std::string& title, std::int32_t help,
                        std::int32_t style) {
    ShowModalMessage(text, title, help, style);
}

namespace {

ScriptEditorModel* open_model = nullptr;

using editor_detail::Box;
using editor_detail::kHelpAutoBet;
using editor_detail::Size;

// A line of nothing but blanks counts in full: "   " gives 3, and so does "   If". Only the space
// character counts, not a tab.
std::int32_t LeadingBlanks(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? Size(s) : static_cast<std::int32_t>(a);
}

// Plain ASCII ranges, so the result does not depend on the locale; an underscore or any byte above
// 127 ends a word.
bool IsWordChar(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// No is the default button, so a bare Enter leaves the run going.
constexpr std::int32_t kQuestionNoDefault =
    MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion | MsgStyle::DefaultNo;

// Yes to a "stop the run" question: the run ends at its next statement, Auto-Roll stops.
void StopRun() {
    AutoBetRunning = false;
    // ToggleAutoRoll is called only while Auto-Roll is on; called while it is off, it would not be
    // a stop.
    if (AutoRoll) ToggleAutoRoll();
}

// Both spellings of a pair must have the same length, because DisplayLine overwrites the word in
// place using the length of the canonical one.
struct Keyword {
    const char* lower;
    const char* canonical;
};
// Matching is against a whole blank-separated word in lower case, so "GOTO" is found but "goto:"
// is not.
constexpr Keyword kKeywords[] = {
    {"if", "If"},     {"then", "Then"},     {"elseif", "ElseIf"}, {"else", "Else"},
    {"goto", "GoTo"}, {"gosub", "GoSub"},   {"endif", "EndIf"},   {"return", "Return"},
    {"and", "And"},   {"xor", "Xor"},       {"or", "Or"},         {"do", "Do"},
    {"loop", "Loop"}, {"exitdo", "ExitDo"},
};

// Accepts an optional sign, digits and at most one point, with at least one digit: "-3", "12." and
// "+.5" pass, while "", "-", "." and "1e3" do not.
bool IsNumeric(const std::string& s) {
    if (s.empty()) return false;
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') ++i;
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            digits = true;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

// Reads one UTF-8 code point at i (advancing i); a broken sequence reads as one byte.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The top bits of the lead byte give the length. E2 82 AC starts with 1110, so three bytes are
    // read: 2, then 0x82, then 0x20AC. A sequence running past the end of the string is cut to one
    // byte, which keeps the loop below inside the string.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (i + n > s.size()) n = 1;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < n; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += n;
    return cp;
}

}  // namespace

ScriptEditorModel* OpenEditorModel() {
    return open_model;
}
// Only the pointer is kept and nothing here deletes the model, so it has to be reset to null
// before the model goes away.
void SetOpenEditorModel(ScriptEditorModel* model) {
    open_model = model;
}
// Does nothing without an open model or with a seat outside 1 to kSeats - 1; otherwise the seat
// being edited is loaded again.
void ReloadAutoBetEditorPlayer() {
    if (open_model && EditorSeat >= 1 && EditorSeat < kSeats) open_model->LoadSeat(EditorSeat);
}

// An estimate, not the exact heap use. SaveUndo adds it when a snapshot is stored and subtracts it
// when one is dropped, so it must give the same value both times; that holds as long as stored
// snapshots are not modified.
std::size_t ScriptEditorModel::Snapshot::Bytes() const {
    std::size_t n = (kinds.size() + bands.size()) * sizeof(std::int32_t);
    for (const std::string& l : lines) n += l.size() + sizeof(std::string);
    return n;
}

ScriptEditorModel::ScriptEditorModel() {
    // The default compiler call sits in a replaceable member, so a caller can put another function
    // in its place.
    compile = [](std::int32_t seat, std::int32_t& a, std::int32_t& b, std::int32_t& c,
                 std::int32_t& d) { CompileAutobets(seat, a, b, c, d); };
}

// ---------------------------------------------------------------- helpers

std::string& ScriptEditorModel::Line(std::int32_t n) {
    // A line number outside the script yields this shared scratch string, emptied on each such
    // call. Reading it gives an empty line, and whatever is written to it is lost instead of
    // touching memory outside EditLines.
    static std::string none;
    if (n < 1 || n > EditLineCount()) {
        none.clear();
        return none;
    }
    return EditLines[static_cast<std::size_t>(n)];
}

// Zero for a line that does not exist, which lets callers clamp a column without first checking
// the line number.
std::int32_t ScriptEditorModel::Len(std::int32_t n) const {
    if (n < 1 || n > EditLineCount()) return 0;
    return Size(EditLines[static_cast<std::size_t>(n)]);
}

// Clears the marks of the whole script, not just the edited line, and also brings both arrays back
// to the length of EditLines.
void ScriptEditorModel::ResetKindsAndBands() {
    EditLineKinds.assign(EditLines.size(), 0);
    EditLineBands.assign(EditLines.size(), 0);
}

// The compiled flag is shared by all seats, so an edit to one script invalidates the lot, while
// the changed flag is kept per seat.
void ScriptEditorModel::Edited() {
    ScriptsCompiled = false;
    if (EditorSeat >= 1 && EditorSeat < kSeats) ScriptChanged[EditorSeat] = true;
}

// A seat that never had a script has no line; the first edit makes line 1.
void ScriptEditorModel::EnsureLine() {
    if (EditLines.empty()) EditLines.emplace_back();
    if (EditLineCount() == 0) EditLines.emplace_back();
    EditLineKinds.resize(EditLines.size(), 0);
    EditLineBands.resize(EditLines.size(), 0);
    if (SelStartY < 1) SelStartY = 1;
    if (SelEndY < 1) SelEndY = 1;
}

void ScriptEditorModel::AppendEmptyLine() {
    EditLines.emplace_back();
    EditLineKinds.push_back(0);
    EditLineBands.push_back(0);
    VMax = EditLineCount();
}

// The caret wins: the anchor is moved to it, so a caller wanting the other end must move the caret
// there first.
void ScriptEditorModel::Collapse() {
    SelStartX = SelEndX;
    SelStartY = SelEndY;
}

void ScriptEditorModel::Repaint() {
    // What the store saves of the view (SaveAutoBetEditorState) is what is shown.
    EditVScroll = VValue;
    EditHScroll = HValue;
    if (view.repaint) view.repaint();
}

// The "Auto-Bet Active" question; true when the user said Yes (the run then stops).
bool ScriptEditorModel::AskStopRun(const std::string& text) {
    Box(text, LanguageText(121), kHelpAutoBet, kQuestionNoDefault);
    // MsgResult is global, so it has to be read before any other box is shown.
    if (MsgResult != MsgResultCode::Yes) return false;
    StopRun();
    return true;
}

// ---------------------------------------------------------------- the text view

void ScriptEditorModel::ColorArrangeLines() {
    const std::int32_t count = EditLineCount();
    EditLineKinds.resize(EditLines.size(), 0);
    EditLineBands.resize(EditLines.size(), 0);
    if (count < 1) return;
    EditLineBands[1] = 1;
    std::int32_t b = 1;
    // True when the word is missing or is the last thing on the line. In "If a Then" the word is
    // at 5 and the length is 9, so 6 == 9 - 3 holds and a new block starts; "If a Then b" has
    // length 11 and does not match. The - 3 fits only words of four letters, which "Then" and
    // "Loop" both are.
    auto ends_with_word = [](const std::string& line, const std::string& word) {
        const std::size_t at = line.find(word);
        if (at == std::string::npos) return true;
        std::string r = line;
        while (!r.empty() && r.back() == ' ') r.pop_back();
        return static_cast<std::int32_t>(at) + 1 == Size(r) - 3;
    };
    for (std::int32_t i = 2; i <= count; ++i) {
        const std::int32_t k = EditLineKinds[static_cast<std::size_t>(i)];
        const std::int32_t kp = EditLineKinds[static_cast<std::size_t>(i - 1)];
        bool change = false;
        if ((kp == 1 && k == 0) || (kp == 0 && k == 1)) {
            change = true;
        } else if (k == 1) {
            const std::string& line = EditLines[static_cast<std::size_t>(i)];
            // The added blank lets a bare "Do" match "Do " below. The test is case-sensitive, so
            // it relies on keywords already having their canonical spelling.
            std::string t = line + " ";
            t.erase(0, std::min(t.find_first_not_of(' '), t.size()));
            t = t.substr(0, 3);
            if (t == "If ") change = ends_with_word(line, "Then");
            if (t == "Do ") change = ends_with_word(line, "Loop");
        }
        if (change) b = EditLineBands[static_cast<std::size_t>(i - 1)] == 1 ? 2 : 1;
        EditLineBands[static_cast<std::size_t>(i)] = b;
    }
}

void ScriptEditorModel::SetHsbScriptMax() {
    std::int32_t longest = 0;
    for (std::int32_t n = 1; n <= EditLineCount(); ++n) longest = std::max(longest, Len(n));
    // The last two columns of the longest line stay in view at full scroll: a longest line of 50
    // gives a maximum of 48. Shorter scripts also pull the current scroll position back.
    HMax = longest >= 3 ? longest - 2 : longest;
    if (HValue > HMax) HValue = HMax;
}

// Looks at the anchor first and the caret second, so when a selection is larger than the window
// the caret is the end that stays visible.
void ScriptEditorModel::ScrollinView() {
    if (SelStartY < VValue || VPage == 1) VValue = SelStartY;
    if (VValue + VPage < SelEndY) VValue = SelEndY - VPage;
    if (VValue < 1) VValue = 1;
    if (VValue > std::max(1, VMax)) VValue = std::max(1, VMax);
    if (SelStartX < HValue) HValue = SelStartX;
    if (SelEndX < HValue) HValue = SelEndX;
    if (SelEndX - HValue > VisibleColumns) HValue = SelEndX - VisibleColumns;
    if (HValue < 0) HValue = 0;
    if (view.scroll_bars) view.scroll_bars();
    Repaint();
    if (ShowLineNumbers && view.repaint_numbers) view.repaint_numbers();
}

EditorLineDisplay ScriptEditorModel::DisplayLine(std::int32_t n) {
    // A line number outside the script gives an empty result. For every line but the caret's,
    // painting also writes back to EditLines: normalised blanks, keyword case and no trailing
    // blanks.
    EditorLineDisplay d;
    if (n < 1 || n > EditLineCount()) return d;
    std::string& line = EditLines[static_cast<std::size_t>(n)];
    // The caret's line is coloured as it stands but not rewritten while it is being typed:
    // its blanks and the case of its keywords are put right once the caret leaves it. So a
    // script opened with the caret on line 1 shows that line in colour too.
    const bool rewrite = n != SelEndY;
    d.caret_line = !rewrite;
    if (rewrite) NormalizeScriptLine(line);
    // Literal marks: a number or a quoted text standing between two colons.
    {
        const std::string& copy = line;
        std::size_t from = 0;
        while (true) {
            const std::size_t s = copy.find(':', from);
            if (s == std::string::npos) break;
            const std::size_t p = copy.find(':', s + 1);
            if (p == std::string::npos || p == s + 3) break;
            const std::string literal = TrimBlanks(copy.substr(s + 1, p - s - 1));
            const bool quoted =
                literal.size() >= 2 && literal.front() == '"' && literal.back() == '"';
            if (!literal.empty() && (IsNumeric(literal) || quoted)) {
                const std::size_t at = copy.find(literal);
                d.literals.emplace_back(static_cast<std::int32_t>(at),
                                        static_cast<std::int32_t>(p) - 1);
            }
            // The closing colon also opens the next pair, so ":1:2:" marks both 1 and 2, as
            // columns 1 to 1 and 3 to 3.
            from = p;
        }
    }
    // Words: keywords in their case and blue, a comment green to the end.
    std::string work = line + " ";
    // Columns are taken from this copy while keywords are replaced in the line itself; the two
    // stay aligned because a replacement never changes the length.
    bool in_string = false;
    std::size_t col = 0;
    while (col < work.size()) {
        std::size_t end = work.find(' ', col);
        if (end == std::string::npos) end = work.size();
        std::string word = work.substr(col, end - col);
        if (!word.empty() && word[0] == '\'' && !in_string) {
            d.spans.push_back({static_cast<std::int32_t>(col),
                               line.substr(std::min(col, line.size())), EditorInk::Comment});
            break;
        }
        // Quotes are counted before the keyword test, so a word that opens a string and the words
        // inside it stay plain. An apostrophe starts a comment only outside a string and at the
        // start of a word.
        for (char c : word)
            if (c == '"') in_string = !in_string;
        EditorInk ink = EditorInk::Plain;
        if (!in_string && !word.empty()) {
            const std::string lower = LowerCase(word);
            for (const Keyword& k : kKeywords)
                if (lower == k.lower) {
                    if (rewrite) {
                        word = k.canonical;
                        line.replace(col, word.size(), word);
                    }
                    ink = EditorInk::Keyword;
                    break;
                }
        }
        if (!word.empty()) d.spans.push_back({static_cast<std::int32_t>(col), word, ink});
        col = end + 1;
    }
    // Done last, since the spans above were cut from the untrimmed text.
    if (rewrite)
        while (!line.empty() && line.back() == ' ') line.pop_back();
    d.text = line;
    return d;
}

// ---------------------------------------------------------------- keys and mouse

bool ScriptEditorModel::RefuseInput(bool mouse) {
    // Returns true when the input is to be dropped. During a run a key is dropped even after Yes,
    // so the answer does not also edit the script; a mouse press goes on after Yes.
    if (AutoBetRunning) {
        const bool yes = AskStopRun(LanguageText(145));
        if (!yes && view.background_click) view.background_click();
        if (!mouse || !yes) return true;
    }
    // Seat 0 means no script is being edited, so a pending click-to-paste is called off as well.
    if (EditorSeat == 0) {
        Box(AutoBetMessage(13), LanguageText(156), 0, MsgStyle::ButtonOk | MsgStyle::IconStop);
        Armed = false;
        if (view.disarm) view.disarm();
        return true;
    }
    return false;
}

// Every movement changes only the caret end; finish_move then collapses the selection unless Shift
// is held, which is how Shift extends it. The caret column may lie beyond the end of a shorter
// line after some moves, so code that uses it clamps it first.
void ScriptEditorModel::KeyDown(std::int32_t key, std::int32_t shift) {
    using namespace EditorKey;
    const bool with_shift = (shift & EditorShift::Shift) != 0;
    const bool ctrl = (shift & EditorShift::Ctrl) != 0;
    const std::int32_t count = EditLineCount();
    auto limit_end = [&] { SelEndX = std::min(SelEndX, Len(SelEndY)); };
    auto finish_move = [&] {
        if (!with_shift) Collapse();
        ScrollinView();
    };
    auto earlier_first = [&] {
        return SelStartY < SelEndY || (SelStartY == SelEndY && SelStartX < SelEndX);
    };
    const bool has_selection = SelStartX != SelEndX || SelStartY != SelEndY;
    switch (key) {
        case Left:
            // Left without Shift on a selection goes to its earlier end instead of moving one
            // column. If the caret is already the earlier end it stays, and finish_move brings the
            // anchor to it.
            if (!with_shift && has_selection) {
                if (earlier_first()) {
                    SelEndX = SelStartX;
                    SelEndY = SelStartY;
                }
            } else {
                // Clamped before stepping: from column 10 on a line of 4 characters, Left lands on
                // 3, not 9.
                limit_end();
                if (SelEndX > 0) {
                    --SelEndX;
                } else if (SelEndY > 1) {
                    --SelEndY;
                    SelEndX = Len(SelEndY);
                }
            }
            finish_move();
            return;
        case Right:
            if (!with_shift && has_selection) {
                if (!earlier_first()) {
                    SelEndX = SelStartX;
                    SelEndY = SelStartY;
                }
            } else if (SelEndX >= Len(SelEndY)) {
                // Also reached when the column lies beyond the end of the line, so Right then goes
                // to the start of the next line, or stays put on the last one.
                if (SelEndY < count) {
                    ++SelEndY;
                    SelEndX = 0;
                }
            } else {
                ++SelEndX;
            }
            finish_move();
            return;
        case Up:
            if (SelEndY > 1) --SelEndY;
            limit_end();
            finish_move();
            return;
        case Down:
            if (SelEndY < count) {
                ++SelEndY;
            } else if (count >= 1 && Len(count) > 0) {
                // Down on the last line adds a line only if that line has text, so repeated
                // presses do not pile up empty lines.
                AppendEmptyLine();
                SelEndY = EditLineCount();
            } else {
                SelEndX = 0;
            }
            limit_end();
            finish_move();
            return;
        case Home:
            SelEndX = 0;
            if (ctrl) SelEndY = 1;
            finish_move();
            return;
        case End:
            if (ctrl) SelEndY = std::max(1, count);
            SelEndX = Len(SelEndY);
            finish_move();
            return;
        case PageUp:
            if (ctrl) {
                SelEndY = 1;
                SelEndX = 0;
            } else {
                SelEndY = std::max(1, SelEndY - VPage);
            }
            finish_move();
            return;
        case PageDown:
            if (ctrl) {
                SelEndY = std::max(1, count);
                SelEndX = Len(SelEndY);
            } else {
                SelEndY = std::min(std::max(1, count), SelEndY + VPage);
            }
            finish_move();
            return;
        case Back: {
            // Backspace is a step left followed by Delete. Without Shift the selection is
            // collapsed, so Delete removes the character at the caret, or joins the lines when the
            // step went to the end of the line above. With Shift the anchor stays and the
            // selection, now one position longer to the left, is deleted.
            if (with_shift || !has_selection) {
                limit_end();
                bool moved = true;
                if (SelEndX > 0) {
                    --SelEndX;
                } else if (SelEndY > 1) {
                    --SelEndY;
                    SelEndX = Len(SelEndY);
                } else {
                    // At the very start of the script there is nothing to the left; without this
                    // flag Delete would remove the first character instead.
                    moved = false;
                }
                if (!with_shift) Collapse();
                if (moved) Delete();
            } else {
                Delete();
            }
            ScrollinView();
            return;
        }
        case Tab:
            TabKey((shift & 3) == 3);
            return;
        case Enter:
            EnterKey(with_shift, has_selection);
            return;
        default:
            return;
    }
}

// Tab indents (Shift+Ctrl+Tab outdents) by three blanks: at the caret on one line, every
// selected line whole.
void ScriptEditorModel::TabKey(bool outdent) {
    const std::int32_t count = EditLineCount();
    if (count == 0) {
        EnsureLine();
        Line(1) = "   ";
        ResetKindsAndBands();
        SelStartX += 3;
        SelEndX = SelStartX;
    } else if (SelStartY == SelEndY) {
        std::string& line = Line(SelStartY);
        SelStartX = std::min(SelStartX, Size(line));
        std::int32_t n = 0;
        if (!outdent) {
            // Fills up to the next multiple of three: from column 4 two blanks lead to 6, from
            // column 3 three blanks also lead to 6.
            n = 3 - SelStartX % 3;
            line.insert(static_cast<std::size_t>(SelStartX), static_cast<std::size_t>(n), ' ');
            SelStartX += n;
        } else {
            // Goes back to the previous multiple of three, from 7 to 6 or from 6 to 3, but only
            // over blanks directly left of the caret, so text is never removed.
            n = SelStartX % 3 == 0 ? 3 : SelStartX % 3;
            std::int32_t blanks = 0;
            while (blanks < SelStartX &&
                   line[static_cast<std::size_t>(SelStartX - blanks - 1)] == ' ')
                ++blanks;
            n = std::min({n, blanks, SelStartX});
            line.erase(static_cast<std::size_t>(SelStartX - n), static_cast<std::size_t>(n));
            SelStartX -= n;
        }
        SelEndX = SelStartX;
    } else {
        // Runs from anchor to caret in whichever direction the selection was made; the loop ends
        // after handling the caret's line.
        const std::int32_t step = SelStartY < SelEndY ? 1 : -1;
        for (std::int32_t y = SelStartY;; y += step) {
            std::string& line = Line(y);
            std::int32_t m = LeadingBlanks(line);
            const std::string text = line.substr(static_cast<std::size_t>(m));
            if (!outdent) {
                // Whole lines snap to multiples of three: an indent of 4 becomes 6, or 3 when
                // outdenting, and outdenting 0 stays at 0.
                m = (m / 3 + 1) * 3;
            } else {
                m = m % 3 == 0 ? m - 3 : m - m % 3;
                if (m < 0) m = 0;
            }
            line = std::string(static_cast<std::size_t>(m), ' ') + text;
            if (y == SelEndY) break;
        }
        // The selection is widened to whole lines but keeps its direction, so pressing Tab again
        // acts on the same lines.
        if (SelStartY < SelEndY) {
            SelStartX = 0;
            SelEndX = Len(SelEndY);
        } else {
            SelEndX = 0;
            SelStartX = Len(SelStartY);
        }
    }
    SetHsbScriptMax();
    SaveUndo(0);
    Edited();
    ScrollinView();
}

// Enter splits the line at the caret (after deleting a selection unless Shift is held):
// the head is normalised, the rest goes under it as indented as the head.
void ScriptEditorModel::EnterKey(bool with_shift, bool has_selection) {
    EnsureLine();
    if (!with_shift && has_selection) {
        // The deletion takes no snapshot of its own, so one Undo takes back both it and the split.
        suppress_undo = true;
        Delete();
        suppress_undo = false;
    }
    const std::int32_t s = SelStartY;
    const auto at = static_cast<std::size_t>(s);
    const std::string old = EditLines[at];
    // The line is duplicated first, with its kind and band, so the three arrays stay equally long;
    // the two copies are then overwritten with head and rest.
    EditLines.insert(EditLines.begin() + static_cast<std::ptrdiff_t>(at) + 1, old);
    EditLineKinds.insert(EditLineKinds.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                         EditLineKinds[at]);
    EditLineBands.insert(EditLineBands.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                         EditLineBands[at]);
    SelStartX = std::min(SelStartX, Size(old));
    std::string head = old.substr(0, static_cast<std::size_t>(SelStartX));
    NormalizeScriptLine(head);
    EditLines[at] = head;
    // Measured on the normalised head, so the new line follows the indent that is actually stored.
    // The rest keeps any blanks of its own after that indent.
    const std::int32_t b = LeadingBlanks(head);
    EditLines[at + 1] = std::string(static_cast<std::size_t>(b), ' ') +
                        old.substr(static_cast<std::size_t>(SelStartX));
    SelStartY = SelEndY = s + 1;
    SelStartX = SelEndX = b;
    VMax = std::max(1, EditLineCount());
    SetHsbScriptMax();
    Edited();
    SaveUndo(0);
    ScrollinView();
}

void ScriptEditorModel::KeyPress(char32_t ch) {
    // Only the blank to "z": the characters a script is written in, all of them in the
    // code page script files are kept in.
    if (ch < 32 || ch > 122) return;
    EnsureLine();
    if (SelStartX != SelEndX || SelStartY != SelEndY) {
        // Replacing a selection by typing counts as one undo step, the one taken at the end.
        suppress_undo = true;
        Delete();
        suppress_undo = false;
    }
    ResetKindsAndBands();
    std::string& line = Line(SelStartY);
    SelStartX = std::min(SelStartX, Size(line));
    line.insert(static_cast<std::size_t>(SelStartX), 1, static_cast<char>(ch));
    ++SelStartX;
    SelEndX = SelStartX;
    SelEndY = SelStartY;
    SetHsbScriptMax();
    Edited();
    ScrollinView();
    SaveUndo(0);
}

// Letting go of a key ends the click-to-paste state, which MouseDown keeps alive while Ctrl is
// held.
void ScriptEditorModel::KeyUp() {
    if (Armed) {
        Armed = false;
        if (view.disarm) view.disarm();
    }
}

// Puts the caret on the cell under the pointer and, when Armed, pastes there. Without Shift the
// anchor follows the caret; with Shift it stays and the selection is extended.
void ScriptEditorModel::MouseDown(std::int32_t button, std::int32_t shift, double x, double y) {
    if (button == 2) {
        if (view.edit_popup)
            view.edit_popup(static_cast<std::int32_t>(std::lround(x)),
                            static_cast<std::int32_t>(std::lround(y)));
        return;
    }
    EnsureLine();
    const std::int32_t cw = std::max(1, CharWidth);
    // Pixels are turned into cells and the scroll offset is added: x = 20 with a character width
    // of 8 and HValue 5 gives column 7. The width is at least 1, which avoids a division by zero.
    SelEndX = static_cast<std::int32_t>(std::lround(x)) / cw + HValue;
    SelEndY = static_cast<std::int32_t>(std::lround(y)) / std::max(1, LineHeight) + VValue;
    if (x < 0) SelEndX = 0;  // integer division rounds toward zero
    if (SelEndX < 0) SelEndX = 0;
    if (y < 0 || SelEndY < 0) SelEndY = VValue;
    // A click below the text lands on a fresh empty line if the last line has text, otherwise on
    // the last line.
    if (SelEndY > EditLineCount()) {
        if (Len(EditLineCount()) > 0) AppendEmptyLine();
        SelEndY = EditLineCount();
        VMax = EditLineCount();
    }
    SelEndX = std::min(SelEndX, Len(SelEndY));
    if ((shift & EditorShift::Shift) == 0) Collapse();
    if (Armed) {
        // With exactly Ctrl held the state stays armed, so further clicks paste again; any other
        // combination allows one paste.
        if (shift != EditorShift::Ctrl) {
            Armed = false;
            if (view.disarm) view.disarm();
        }
        Paste();
    } else {
        Repaint();
    }
}

void ScriptEditorModel::MouseMove(std::int32_t button, double x, double y, double width,
                                  double height) {
    if (button != 1 || Armed) return;
    // Each move event outside the window scrolls by one column or line at most, before the
    // position is worked out, so the caret is computed against the new scroll offset.
    if (x < 0 && HValue > 0) --HValue;
    if (x > width && HValue < HMax) ++HValue;
    if (y < 0 && VValue >= 2) --VValue;
    if (y > height && VValue < VMax) ++VValue;
    const std::int32_t cw = std::max(1, CharWidth);
    SelEndX = static_cast<std::int32_t>(std::lround(x)) / cw + HValue;
    SelEndY = static_cast<std::int32_t>(std::lround(y)) / std::max(1, LineHeight) + VValue;
    // Past the left or top edge the end is still the cell under the pointer, in the
    // script as just scrolled: only a column before the first or a line before line 1
    // is taken back into the script.
    if (SelEndX < 0) SelEndX = 0;
    if (SelEndY <= 0) SelEndY = VValue;
    if (SelEndY > EditLineCount()) {
        if (Len(EditLineCount()) > 0) AppendEmptyLine();
        SelEndY = EditLineCount();
        VMax = EditLineCount();
    }
    SelEndX = std::min(SelEndX, Len(SelEndY));
    if (view.scroll_bars) view.scroll_bars();
    Repaint();
}

// Selects the run of letters and digits around the anchor. In "goto start" with the anchor at 7,
// the end moves to 10 and the start back to 5. Beyond the end of the line only the start moves,
// back over the last word.
void ScriptEditorModel::DblClick() {
    if (Armed || EditLineCount() == 0) return;
    const std::string& line = Line(SelStartY);
    const std::int32_t len = Size(line);
    if (SelStartX < len) {
        std::int32_t e = SelStartX;
        while (e < len && IsWordChar(line[static_cast<std::size_t>(e)])) ++e;
        SelEndX = e;
    }
    std::int32_t s = std::min(SelStartX, len);
    while (s > 0 && IsWordChar(line[static_cast<std::size_t>(s - 1)])) --s;
    SelStartX = s;
    SelEndY = SelStartY;
    Repaint();
}

// ---------------------------------------------------------------- undo and clipboard

void ScriptEditorModel::SaveUndo(std::int32_t init) {
    // Snapshots hold the state after each edit, and undo_pos_ is the 1-based number of the one
    // shown. An edit after some undos discards the redo steps: with 5 snapshots and position 3,
    // the last two go and the new one becomes number 4.
    while (undo_pos_ < UndoCount()) {
        undo_bytes_ -= undo_.back().Bytes();
        undo_.pop_back();
    }
    // A nonzero init starts a new history whose single entry is the state that Undo cannot go
    // behind.
    if (init != 0) {
        undo_.clear();
        undo_bytes_ = 0;
        undo_pos_ = 1;
    } else {
        ++undo_pos_;
    }
    undo_.push_back({EditLines, EditLineKinds, EditLineBands});
    undo_bytes_ += undo_.back().Bytes();
    ++snapshots_;
    // The history is bounded: the oldest steps go, never the one just taken.
    while (undo_.size() > 1 && (undo_.size() > kMaxUndoSteps || undo_bytes_ > kMaxUndoBytes)) {
        // Dropping the oldest entry shifts the others down by one, so the position moves with them
        // and still points at the newest. A snapshot larger than the byte limit is kept when it is
        // the only one.
        undo_bytes_ -= undo_.front().Bytes();
        undo_.erase(undo_.begin());
        --undo_pos_;
    }
}

void ScriptEditorModel::Undo() {
    // Position 1 is the oldest state kept, so there is nothing before it to return to.
    if (undo_pos_ <= 1) return;
    --undo_pos_;
    RestoreUndo();
}

void ScriptEditorModel::Redo() {
    if (undo_pos_ >= UndoCount()) return;
    ++undo_pos_;
    RestoreUndo();
}

void ScriptEditorModel::RestoreUndo() {
    // The text is copied out and the snapshot left as it is, so it can be restored again. No new
    // snapshot is taken here, as that would wipe the redo steps.
    const Snapshot& s = undo_[static_cast<std::size_t>(undo_pos_ - 1)];
    EditLines = s.lines;
    EditLineKinds = s.kinds;
    EditLineBands = s.bands;
    EditLineKinds.resize(EditLines.size(), 0);
    EditLineBands.resize(EditLines.size(), 0);
    VMax = std::max(1, EditLineCount());
    SetHsbScriptMax();
    // The selection is not part of a snapshot; the old anchor is clamped to the restored text and
    // becomes the caret.
    SelStartY = std::max(1, std::min(SelStartY, EditLineCount()));
    SelStartX = std::min(SelStartX, Len(SelStartY));
    SelEndX = SelStartX;
    SelEndY = SelStartY;
    Repaint();
    // Going back counts as a change too: the script must be compiled again.
    Edited();
}

// Puts the two ends in text order first, so a selection made backwards gives the same text.
std::string ScriptEditorModel::SelectedText() const {
    std::int32_t ty = SelStartY, tx = SelStartX, by = SelEndY, bx = SelEndX;
    if (by < ty || (by == ty && bx < tx)) {
        std::swap(ty, by);
        std::swap(tx, bx);
    }
    tx = std::min(tx, Len(ty));
    bx = std::min(bx, Len(by));
    if (ty < 1 || by > EditLineCount()) return "";
    auto line = [&](std::int32_t n) { return EditLines[static_cast<std::size_t>(n)]; };
    if (ty == by)
        return line(ty).substr(static_cast<std::size_t>(tx), static_cast<std::size_t>(bx - tx));
    // Line ends are written as CR LF. From column 1 of "abc" over "de" to column 1 of "fg" the
    // result is "bc", "de" and "f" joined by two line ends, with none after the last.
    std::string text = line(ty).substr(static_cast<std::size_t>(tx)) + "\r\n";
    for (std::int32_t y = ty + 1; y < by; ++y) text += line(y) + "\r\n";
    text += line(by).substr(0, static_cast<std::size_t>(bx));
    return text;
}

void ScriptEditorModel::Copy() {
    const std::string text = SelectedText();
    // An empty selection leaves the present clipboard content alone.
    if (text.empty() || !clipboard) return;
    if (!clipboard->SetText(text)) {
        RecordError("Can't empty Clipboard", 520, "frmAutoBet mnuCopy_Click");
        Box(LanguageText(60), LanguageText(37), 210, MsgStyle::ButtonOk | MsgStyle::IconStop);
    }
}

void ScriptEditorModel::Cut() {
    if (SelStartX == SelEndX && SelStartY == SelEndY) return;
    Copy();
    Delete();
}

void ScriptEditorModel::Delete() {
    // With a selection, removes it; without one, acts like the Del key and removes the next
    // character or line break. The caret ends at the start of the removed part.
    EnsureLine();
    std::int32_t ty = SelStartY, tx = SelStartX, by = SelEndY, bx = SelEndX;
    if (by < ty || (by == ty && bx < tx)) {
        std::swap(ty, by);
        std::swap(tx, bx);
    }
    const std::int32_t count = EditLineCount();
    if (ty < 1 || by > count) {
        RecordError("Subscript out of range", kErrSubscript, "MnuDelete");
        SelStartX = SelEndX = 0;
        SelStartY = SelEndY = 1;
        return;
    }
    tx = std::min(tx, Len(ty));
    bx = std::min(bx, Len(by));
    auto erase_lines = [&](std::int32_t from, std::int32_t to) {  // inclusive
        const auto a = static_cast<std::ptrdiff_t>(from);
        const auto b = static_cast<std::ptrdiff_t>(to) + 1;
        EditLines.erase(EditLines.begin() + a, EditLines.begin() + b);
        // Cutting from the tail is enough here, as both arrays are reset to 0 further down.
        EditLineKinds.resize(EditLines.size());
        EditLineBands.resize(EditLines.size());
    };
    std::string& top = Line(ty);
    // The start of the first line is joined to the remainder of the last: "abcd" from column 2 to
    // column 1 of "wxyz" gives "abxyz". The join must come before the erase, which removes the
    // last line.
    if (ty < by) {
        top = top.substr(0, static_cast<std::size_t>(tx)) +
              Line(by).substr(static_cast<std::size_t>(bx));
        erase_lines(ty + 1, by);
    } else if (tx != bx) {
        top.erase(static_cast<std::size_t>(tx), static_cast<std::size_t>(bx - tx));
    } else if (top.empty()) {
        // An empty line is removed whole, except the last one, so at least one line remains.
        if (ty < count) {
            erase_lines(ty, ty);
            tx = 0;
        }
    } else if (tx >= Size(top)) {
        // At the end of a line the following one is pulled up; on the last line nothing is
        // removed.
        if (ty < count) {
            top += Line(ty + 1);
            erase_lines(ty + 1, ty + 1);
        }
    } else {
        top.erase(static_cast<std::size_t>(tx), 1);
    }
    SelStartY = SelEndY = ty;
    SelStartX = SelEndX = tx;
    ResetKindsAndBands();
    VMax = std::max(1, EditLineCount());
    if (EditLineCount() < VValue && VValue != 1) VValue = EditLineCount();
    SetHsbScriptMax();
    ScrollinView();
    ScriptsCompiled = false;
    if (EditorSeat >= 1 && EditorSeat < kSeats)
        ScriptChanged[EditorSeat] = !AutoBetFilePath[EditorSeat].empty() || EditLineCount() > 0;
    // Callers that delete as part of a larger edit set suppress_undo and save the one snapshot
    // themselves.
    if (!suppress_undo) SaveUndo(0);
}

std::string ReduceRtfLines(const std::string& rtf) {
    // Extracts plain text from RTF, with a carriage return for each line mark. These marks are
    // converted first, because the second pass drops control words. "{\rtf1{\fonttbl x}\f0 If
    // a\line Do}" gives "If a", a carriage return and " Do".
    std::string src;
    for (std::size_t i = 0; i < rtf.size();) {
        if (rtf.compare(i, 5, "\\line") == 0) {
            src += '\r';
            i += 5;
        } else {
            src += rtf[i++];
        }
    }
    std::string out;
    int depth = 0;
    bool control = false;
    for (char c : src) {
        if (c == '{') {
            ++depth;
            continue;
        }
        if (c == '}') {
            --depth;
            continue;
        }
        // The document itself is depth 1; anything nested deeper, such as a font table, is left
        // out.
        if (depth >= 2) continue;
        // A control word is skipped up to and including the blank that ends it.
        if (control) {
            if (c == ' ') control = false;
            continue;
        }
        if (c == '\\') {
            control = true;
            continue;
        }
        out += c;
    }
    return out;
}

void ScriptEditorModel::Paste() {
    // Paste can be reached while a run is on, so it asks for itself; unlike a key press it carries
    // on after Yes.
    if (AutoBetRunning && !AskStopRun(AutoBetMessage(8))) return;
    EnsureLine();
    if (SelStartX != SelEndX || SelStartY != SelEndY) {
        suppress_undo = true;
        Delete();
        suppress_undo = false;
    }
    std::string text;
    if (clipboard) {
        const std::string rtf = clipboard->Rtf();
        // The RTF form is used only if it contains line marks; otherwise the plain text is taken.
        text = rtf.find("\\line") != std::string::npos ? ReduceRtfLines(rtf) : clipboard->Text();
    }
    if (text.empty()) return;
    // What script files cannot hold becomes "?" (and the user is told once); the other
    // characters beyond "~" are dropped as before.
    std::string chars;
    bool replaced = false;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t cp = NextCodePoint(text, i);
        // The carriage return alone stands for a line break. Line feeds and tabs fall through and
        // are dropped, so CR LF counts as one break.
        if (cp == '\r' || (cp >= 32 && cp <= 126)) {
            chars += static_cast<char>(cp);
        } else if (cp > 126) {
            std::string one;
            if (cp < 0x80) {
                one = static_cast<char>(cp);
            } else if (cp < 0x800) {
                // Encodes the code point as UTF-8 again for the code page test: U+00E9 becomes C3
                // A9.
                one = {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
            } else if (cp < 0x10000) {
                one = {static_cast<char>(0xE0 | (cp >> 12)),
                       static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                       static_cast<char>(0x80 | (cp & 0x3F))};
            } else {
                one = "\xF0";  // never representable
            }
            if (Utf8ToCp1252(one) == "?") {
                chars += '?';
                replaced = true;
            }
        }
    }
    const auto k = static_cast<std::int32_t>(std::count(chars.begin(), chars.end(), '\r'));
    const std::int32_t s = SelStartY;
    SelStartX = std::min(SelStartX, Len(s));
    SelEndX = SelStartX;
    SelEndY = s;
    if (k >= 1) {
        // A copy is needed, as the line is overwritten before its tail is moved. The empty lines
        // go in below it, the head stays and the tail goes to the last new line.
        const std::string old = Line(s);
        const auto at = static_cast<std::ptrdiff_t>(s) + 1;
        EditLines.insert(EditLines.begin() + at, static_cast<std::size_t>(k), std::string());
        Line(s) = old.substr(0, static_cast<std::size_t>(SelStartX));
        Line(s + k) = old.substr(static_cast<std::size_t>(SelStartX));
        SelEndY = s + k;
        SelEndX = 0;
        ResetKindsAndBands();
    }
    std::string piece;
    std::int32_t closed = 0;
    for (char c : chars) {
        if (c != '\r') {
            piece += c;
            continue;
        }
        // The first piece goes behind the head, later ones fill the new lines. Pasting "1", "2",
        // "3" as three lines between "ab" and "cd" gives "ab1", "2" and "3cd", with the caret
        // after the 3.
        if (closed == 0)
            Line(s) += piece;
        else
            Line(s + closed) = piece;
        ++closed;
        piece.clear();
    }
    // What follows the last break, or the whole text if there was none, is inserted at the caret,
    // in front of the tail.
    if (!piece.empty()) {
        Line(SelEndY).insert(static_cast<std::size_t>(std::min(SelEndX, Len(SelEndY))), piece);
        SelEndX += Size(piece);
    }
    SelStartX = SelEndX;
    SelStartY = SelEndY;
    VMax = std::max(1, EditLineCount());
    SetHsbScriptMax();
    Edited();
    ScrollinView();
    SaveUndo(0);
    if (replaced)
        Box("Characters that a script file cannot hold were pasted as \"?\".", LanguageText(156), 0,
            MsgStyle::ButtonOk | MsgStyle::IconInfo);
}

void ScriptEditorModel::SelectAll() {
    SelStartY = 1;
    SelStartX = 0;
    SelEndY = std::max(1, EditLineCount());
    // Trailing blanks of the last line stay outside the selection; a copy is trimmed, so the
    // script is unchanged.
    std::string last = Line(SelEndY);
    while (!last.empty() && last.back() == ' ') last.pop_back();
    SelEndX = Size(last);
    Repaint();
    if (view.focus_script) view.focus_script();
}

bool ScriptEditorModel::MenuAsksFirst() {
    // True means a run was on when the menu was used, even if Yes has just stopped it. Without a
    // run the only effect is the background click.
    if (view.background_click) view.background_click();
    if (!AutoBetRunning) return false;
    if (!AskStopRun(LanguageText(145)) && view.background_click) view.background_click();
    return true;
}

EditMenuState ScriptEditorModel::EditMenu() {
    EditMenuState m;
    // With no seat open the state is returned as constructed, without looking at history or
    // clipboard.
    if (EditorSeat == 0) return m;
    m.undo = undo_pos_ > 1;
    m.redo = undo_pos_ < UndoCount();
    if (EditLineCount() >= 1) m.del = m.find = m.find_next = m.find_previous = m.select_all = true;
    if (SelStartX != SelEndX || SelStartY != SelEndY) m.cut = m.copy = m.copy_to = true;
    if (clipboard && !clipboard->Text().empty()) m.paste = true;
    m.paste_from = true;
    return m;
}

}  // namespace marlowen
