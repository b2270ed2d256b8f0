// The per-seat store: moving a script between a seat and the editor's working copy,
// receiving what a script file gives (loaded or pasted at the caret), clearing a
// seat, and the first run of newly activated scripts.
//
// A seat's three lists (lines, line kinds, colour bands) are numbered from 1 with
// element 0 unused, and always have the same length: an empty script has no elements.
#include <algorithm>
#include <vector>

#include "autobet/compiler/compile_all.h"
#include "autobet/compiler/edit_text.h"
#include "autobet/runtime/run_all.h"
#include "autobet/runtime/runtime_calls.h"
#include "autobet/store/script_file.h"
#include "autobet/store/store.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "base/text_codec.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/help_topics.h"
#include "stats/summary/refresh.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {
namespace {

using Lines = std::vector<std::string>;

constexpr char kCR = '\r';
constexpr std::int32_t kFreshHistory = 1;  // SaveUndo: a new undo history
constexpr std::int32_t kOneMoreStep = 0;   // SaveUndo: one step of the current one

bool IsPlayerSeat(std::int32_t seat) {
    return seat >= 1 && seat <= 8;
}

bool IsSeat(std::int32_t seat) {
    return seat >= 0 && seat < kSeats;
}

// The lines of a list numbered from 1.
Lines LinesOf(const Lines& numbered) {
    return numbered.size() <= 1 ? Lines() : Lines(numbered.begin() + 1, numbered.end());
}

Lines Numbered(const Lines& lines) {
    Lines numbered;
    if (lines.empty()) return numbered;
    numbered.reserve(lines.size() + 1);
    numbered.emplace_back();
    numbered.insert(numbered.end(), lines.begin(), lines.end());
    return numbered;
}

// A list of kinds or bands made as long as its lines: kept where it has values,
// zero where it is short, cut where it is long.
void MatchLength(std::vector<std::int32_t>& list, std::size_t length) {
    list.resize(length, 0);
}

// A text's first `count` characters (UTF-8), the whole of it when shorter.
std::size_t ByteOfCharacter(const std::string& s, std::int32_t count) {
    std::size_t at = 0;
    for (std::int32_t k = 0; k < count && at < s.size(); ++k) {
        ++at;
        while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
    }
    return at;
}

std::int32_t CharacterLength(const std::string& s) {
    return static_cast<std::int32_t>(Cp1252Length(s));
}

void ResetSavedView(std::int32_t seat) {
    ScriptVScroll[seat] = 1;
    ScriptHScroll[seat] = 0;
    ScriptSelStartX[seat] = ScriptSelEndX[seat] = 0;
    ScriptSelStartY[seat] = ScriptSelEndY[seat] = 1;
}

// The editor takes the working copy, selection and scroll values just set.
void ShowInEditor(std::int32_t undo) {
    Windows().ShowAutoBetEditorScript(undo);
}

void SetEditorCopy(const Lines& lines) {
    EditLines = Numbered(lines);
    if (EditLines.empty()) EditLines.assign(2, std::string());  // one empty line at least
    EditLineKinds.assign(EditLines.size(), 0);
    EditLineBands.assign(EditLines.size(), 0);
}

// Where a file's lines go and what the caret line held (pasting only).
struct Placement {
    Lines script;            // the working script
    std::size_t first{};     // index in `script` of the first line the file fills
    std::string caret_line;  // T: the caret line's text before the paste
    std::int32_t caret_column{};
};

Placement PrepareForPaste(std::int32_t seat) {
    Placement p;
    p.script = LinesOf(SeatScript[seat]);
    const auto count = static_cast<std::int32_t>(p.script.size());
    const std::int32_t line = std::clamp(SelStartY, 1, std::max(count, 1));
    p.first = static_cast<std::size_t>(line - 1);
    if (p.first < p.script.size()) p.caret_line = p.script[p.first];
    p.caret_column = std::max(SelStartX, 0);
    return p;
}

// The file's lines replace line F (whose text survives in T) and push the lines below
// it down; then the caret line's halves go round the inserted block.
std::size_t InsertAtCaret(Placement& p, Lines block) {
    const std::string& t = p.caret_line;
    const std::size_t split = ByteOfCharacter(t, p.caret_column);
    block.front() = t.substr(0, split) + block.front();
    const std::size_t last = p.first + block.size() - 1;
    SelStartY = SelEndY = static_cast<std::int32_t>(last + 1);
    SelEndX = CharacterLength(block.back());
    block.back() += t.substr(split);
    SelStartX = SelEndX;
    if (p.first < p.script.size())
        p.script.erase(p.script.begin() + static_cast<std::ptrdiff_t>(p.first));
    p.script.insert(p.script.begin() + static_cast<std::ptrdiff_t>(p.first), block.begin(),
                    block.end());
    return last;
}

void HandOver(std::int32_t seat, const std::string& path, const Lines& script, bool pasting) {
    SeatScript[seat] = Numbered(script);
    SeatLineKinds[seat].assign(SeatScript[seat].size(), 0);
    SeatLineBands[seat].assign(SeatScript[seat].size(), 0);
    if (IsPlayerSeat(seat)) {
        ResetSavedView(seat);
        AutoBetOutputPath[seat].clear();
        ScriptChanged[seat] = false;
        if (!pasting && !HotKeyRunning) AutoBetFilePath[seat] = path;
    }
    if (seat != EditorSeat || !IsPlayerSeat(seat)) return;
    SetEditorCopy(script);
    if (!AutoBetWindowOpen) return;
    if (!pasting) {
        EditVScroll = 1;
        SelStartX = SelEndX = 0;
        SelStartY = SelEndY = 1;
        SetAutoBetEditorCaption("Auto-Bet (" + FileNameFromPath(AutoBetFilePath[seat]) + ")");
    }
    EditHScroll = 0;
    ShowInEditor(pasting ? kOneMoreStep : kFreshHistory);
}

}  // namespace

bool OpenAutoBets(std::int32_t seat, const std::string& path) {
    if (!FileExists(path)) return false;
    if (!IsSeat(seat)) {
        RecordError("Subscript out of range", kErrSubscript, "OpenAutoBets");
        return false;
    }
    Lines block;
    if (!ReadScriptFile(path, block, "OpenAutoBets")) return false;
    const bool pasting = PasteMode && IsPlayerSeat(seat) && seat == EditorSeat;
    if (!pasting) {
        if (block.empty()) block.emplace_back();  // an empty file is one empty line
        HandOver(seat, path, block, false);
        return true;
    }
    // A file that gives no line inserts nothing: the script and the caret stay.
    if (block.empty()) return true;
    Placement p = PrepareForPaste(seat);
    InsertAtCaret(p, std::move(block));
    HandOver(seat, path, p.script, true);
    return true;
}

bool SaveAutoBetScript(std::int32_t seat) {
    if (!IsSeat(seat)) {
        RecordError("Subscript out of range", kErrSubscript, "SaveAutoBetScript");
        return false;
    }
    if (seat == EditorSeat && IsPlayerSeat(seat)) {
        SeatScript[seat] = EditLines;
        MatchLength(SeatLineKinds[seat], SeatScript[seat].size());
        MatchLength(SeatLineBands[seat], SeatScript[seat].size());
    }
    const std::string& path = AutoBetFilePath[seat];
    const std::error_code error = path.empty() ? std::make_error_code(std::errc::invalid_argument)
                                               : WriteScriptFile(path, LinesOf(SeatScript[seat]));
    if (!error) return true;
    const FileError e = DescribeFileError(error);
    RecordError(e.description, e.number, "SaveAutoBetScript");
    ScriptChanged[seat] = true;
    return false;
}

void SaveAutoBetEditorState() {
    if (IsPlayerSeat(EditorSeat)) {
        const auto seat = static_cast<std::size_t>(EditorSeat);
        SeatScript[seat] = EditLines;
        SeatLineKinds[seat] = EditLineKinds;
        SeatLineBands[seat] = EditLineBands;
        MatchLength(SeatLineKinds[seat], SeatScript[seat].size());
        MatchLength(SeatLineBands[seat], SeatScript[seat].size());
    }
    if (!IsSeat(EditorSeat)) return;
    ScriptVScroll[EditorSeat] = EditVScroll;
    ScriptHScroll[EditorSeat] = EditHScroll;
    ScriptSelStartX[EditorSeat] = SelStartX;
    ScriptSelEndX[EditorSeat] = SelEndX;
    ScriptSelStartY[EditorSeat] = SelStartY;
    ScriptSelEndY[EditorSeat] = SelEndY;
}

void ClearAutoBetScript(std::int32_t seat) {
    if (!IsSeat(seat)) return;
    if (IsPlayerSeat(seat)) {
        SeatScript[seat].clear();
        SeatLineKinds[seat].clear();
        SeatLineBands[seat].clear();
    }
    AutoBetFilePath[seat].clear();
    AutoBetOutputPath[seat].clear();
    ScriptChanged[seat] = false;
    ResetSavedView(seat);
    if (seat != EditorSeat || !IsPlayerSeat(seat)) return;
    SetEditorCopy(Lines());
    if (!AutoBetWindowOpen) return;
    EditVScroll = ScriptVScroll[seat];
    EditHScroll = ScriptHScroll[seat];
    SelStartX = ScriptSelStartX[seat];
    SelEndX = ScriptSelEndX[seat];
    SelStartY = ScriptSelStartY[seat];
    SelEndY = ScriptSelEndY[seat];
    ShowInEditor(kFreshHistory);
    SetAutoBetEditorCaption(LanguageText(UiLanguage, 156));
}

void InitializeAutoBets(std::int32_t seat) {
    const bool all = !IsPlayerSeat(seat);
    const std::string name = all ? std::string() : PlayerName[seat];
    const std::string cr(1, kCR);
    std::string text;
    if (all)
        text = "All players' auto-bet scripts have been activated." + cr + cr +
               "You have an opportunity now to run each script for one cycle BEFORE ";
    else
        text = name + "'s auto-bet script has been activated." + cr + cr +
               "You have an opportunity now to run " + name + "'s script for one cycle BEFORE ";
    text +=
        "the dice roll in order to check and set any initial conditions.  This is called "
        "initializing. " +
        cr + cr +
        "If you're not ready yet, then just set the Inactive/Active button to Inactive and "
        "back to Active later or note that all players' active auto-bets are automatically "
        "initialized whenever NEW is selected from the GAME menu." +
        cr + cr;
    text += all ? "Would you like to initialize all auto-bet scripts now?"
                : "Would you like to initialize " + name + "'s auto-bet script now?";
    MsgText = text;
    MsgTitle = "Auto-Bet";
    MsgHelpId = help::kAutoBetting;
    MsgStyleFlags =
        MsgStyle::ButtonYes + MsgStyle::ButtonNo + MsgStyle::IconQuestion + MsgStyle::DefaultYes;
    ShowMessage(1);
    if (MsgResult == MsgResultCode::Yes) {
        CompileALLAutobets(all ? 0 : seat);
        if (ScriptsCompiled) {
            InitializingScripts = true;
            RunAllAutoBets();
            InitializingScripts = false;
        }
        RefreshStatisticsWindows();
    }
    DoEvents();
}

}  // namespace marlowen
