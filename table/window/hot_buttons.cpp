// The hot buttons' engine side: elements, arrangement, caption fit, popup commands,
// snugging, and the press, move, drop and release on a button.
#include "table/window/hot_buttons.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "autobet/compiler/code.h"
#include "autobet/compiler/compile.h"
#include "autobet/runtime/run_all.h"
#include "autobet/runtime/state.h"
#include "autoplay/handling.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "dice/state.h"
#include "files/hotkeys.h"
#include "files/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/help_topics.h"
#include "stats/summary/refresh.h"
#include "table/draw/colors.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/window/play_state.h"
#include "table/window/script_services.h"
#include "table/window/table_commands.h"
#include "table/window/table_play.h"
#include "table/window/table_state.h"
#include "ui/message.h"
#include "ui/state.h"

namespace marlowen {

// The highest index is the size less one, so the vector must keep at least two entries:
// RemoveHotButtons and CreateHotButtons use element 1 without checking for it.
std::vector<HotButton> picHotButton(2);

namespace {

constexpr std::int32_t kDesignHeightTwips = 732;
constexpr const char* kTitle = "Hot-button";
constexpr std::int32_t kHelpTopic = help::kHotKeys;

// Unchecked access: a negative k would become a huge index. Test k with IsElement, or loop from 1
// to HotButtonCount(), before calling this.
HotButton& Element(std::int32_t k) {
    return picHotButton[static_cast<std::size_t>(k)];
}
bool IsElement(std::int32_t k) {
    return k >= 1 && k < static_cast<std::int32_t>(picHotButton.size());
}
// Tests both the count and the vector's real size, so a count ahead of the loaded records still
// can't lead to a read past the end.
bool IsRecord(std::int32_t record) {
    return record >= 1 && record <= HotKeyCount &&
           record < static_cast<std::int32_t>(HotKeys.size());
}
// Null when the element doesn't exist, has Tag 0, or names a record out of range. Otherwise the
// pointer leads into HotKeys itself: writing through it changes the record, and it must not be
// kept across a reload.
HotKeyRecord* RecordOf(std::int32_t k) {
    if (!IsElement(k) || !IsRecord(Element(k).Tag)) return nullptr;
    return &HotKeys[static_cast<std::size_t>(Element(k).Tag)];
}
// The elements that stand for a record (element 1 with Tag 0 stands for none).
bool IsShown(std::int32_t k) {
    return RecordOf(k) != nullptr;
}

double W() {
    return HotButtonWidth;
}
double H() {
    return HotButtonHeight();
}

// The stored client size goes in first, so it stands as the answer when the window call leaves the
// two values alone.
void ClientSize(std::int32_t& width, std::int32_t& height) {
    width = TableClientWidth;
    height = TableClientHeight;
    Windows().TablePictureSize(width, height);
}

void Present() {
    Windows().SyncHotButtons();
}

// The element's place into its record, in whole pixels.
void StoreLeft(std::int32_t k) {
    // Only the record is rounded. The element keeps any fraction, such as 12.5 from a centred row,
    // until CreateHotButtons next places it from the record, here at 12.
    if (HotKeyRecord* r = RecordOf(k)) r->ButtonLeft = RoundEven(Element(k).Left);
}
void StoreTop(std::int32_t k) {
    if (HotKeyRecord* r = RecordOf(k)) r->ButtonTop = RoundEven(Element(k).Top);
}
void StorePlace(std::int32_t k) {
    StoreLeft(k);
    StoreTop(k);
}

// The text's characters, each with its UTF-8 bytes.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        // The lead byte gives the character's length. A stray continuation byte (0x80 to 0xBF)
        // matches none of the tests and counts as one character, so the loop still moves on.
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            n = 4;
        else if (lead >= 0xE0)
            n = 3;
        else if (lead >= 0xC0)
            n = 2;
        // A character cut short at the end of the text takes just the bytes that are left.
        n = std::min(n, text.size() - i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}
std::string Joined(const std::vector<std::string>& chars) {
    std::string out;
    for (const std::string& c : chars) out += c;
    return out;
}

// Saving must come first: LoadHotKeys reads the file again and makes the elements anew, so a
// change held only in the records would be lost.
void Rebuild() {
    SaveHotkeys();
    LoadHotKeys();
    ShowHotButtons();
}

// Both values are rounded before an integer division that drops the remainder: 800 by 90 gives 8.
// A divisor that rounds to zero or less gives 0 instead of a division by zero.
std::int32_t WholeQuotient(double a, double b) {
    const std::int32_t d = RoundEven(b);
    return d > 0 ? RoundEven(a) / d : 0;
}

// --- arranging

// Where element 1 goes for each arrangement; false for an index that is none.
bool FirstPlace(std::int32_t index, double sw, double sh, std::int32_t across, std::int32_t down,
                double& left, double& top) {
    // The extent of one full line. With a window 800 wide, buttons 90 wide and five of them,
    // across is 5 and the row 450, so a centred row starts at 175 and a right-hand one at 350.
    const double row_width = W() * across, col_height = H() * down;
    switch (index) {
        case 1:
            left = 0, top = 0;
            break;
        case 2:
            left = (sw - row_width) / 2, top = 0;
            break;
        case 3:
            left = sw - row_width, top = 0;
            break;
        // The bottom arrangements put the first row on the lower edge; NewLine then stacks further
        // rows upwards.
        case 4:
            left = 0, top = sh - H();
            break;
        case 5:
            left = (sw - row_width) / 2, top = sh - H();
            break;
        case 6:
            left = sw - row_width, top = sh - H();
            break;
        case 11:
            left = 0, top = 0;
            break;
        case 12:
            left = 0, top = (sh - col_height) / 2;
            break;
        case 13:
            left = 0, top = sh - col_height;
            break;
        case 14:
            left = sw - W(), top = 0;
            break;
        case 15:
            left = sw - W(), top = (sh - col_height) / 2;
            break;
        case 16:
            left = sw - W(), top = sh - col_height;
            break;
        // An unknown index leaves left and top unset, and AlignHotButtons gives up before it has
        // moved anything.
        default:
            return false;
    }
    return true;
}

// Element k starts a new row or column: P is element k - 1 and B element k - m, m the
// buttons still to place but no more than a row or column holds.
void NewLine(std::int32_t index, std::int32_t k, std::int32_t n, std::int32_t across,
             std::int32_t down) {
    const HotButton& first = Element(1);
    const HotButton& p = Element(k - 1);
    const bool rows = index <= 6;
    // Matters when the last line is short. With 12 buttons, 8 to a row and k = 9, m is 4 and b is
    // element 5, so in a right-aligned arrangement the last four stand against buttons 5 to 8,
    // flush right. A new line starts only after a full one, so k - m doesn't fall below 1.
    const std::int32_t m = std::min(n - k + 1, rows ? across : down);
    const HotButton& b = Element(k - m);
    HotButton& e = Element(k);
    switch (index) {
        case 1:
        case 2:
            e.Left = first.Left, e.Top = p.Top + H();
            break;
        // Right-aligned rows take their left edge from b and not from the first button, or a short
        // last row would begin at the left end of the block.
        case 3:
            e.Left = b.Left, e.Top = b.Top + H();
            break;
        case 4:
        case 5:
            e.Left = first.Left, e.Top = p.Top - H();
            break;
        case 6:
            e.Left = b.Left, e.Top = b.Top - H();
            break;
        case 11:
        case 12:
            e.Left = p.Left + W(), e.Top = first.Top;
            break;
        // The same for columns that stand on the lower edge: b's top makes a short last column end
        // level with the others.
        case 13:
            e.Left = p.Left + W(), e.Top = b.Top;
            break;
        case 14:
        case 15:
            e.Left = p.Left - W(), e.Top = first.Top;
            break;
        case 16:
            e.Left = p.Left - W(), e.Top = b.Top;
            break;
        default:
            break;
    }
}

// --- snugging

enum class Axis { kHorizontal, kVertical };

// The coordinate a snug changes. Across gives the other one, which decides whether two buttons
// share a lane.
double Along(const HotButton& b, Axis axis) {
    return axis == Axis::kHorizontal ? b.Left : b.Top;
}
double Across(const HotButton& b, Axis axis) {
    return axis == Axis::kHorizontal ? b.Top : b.Left;
}
double& AlongRef(HotButton& b, Axis axis) {
    return axis == Axis::kHorizontal ? b.Left : b.Top;
}

// One pass of a snug-all command: the buttons in order along the axis, each moved up to
// the last earlier one in its lane, or to the first button's edge.
void SnugPass(Axis axis, bool ascending) {
    // Ascending packs towards the left or top, descending towards the right or bottom. The first
    // button in the order never moves; its place is the edge for the rest.
    struct Entry {
        std::int32_t index;
        std::int32_t along;
    };
    std::vector<Entry> list;
    // The order is fixed here from rounded places, before any button moves.
    for (std::int32_t k = 1; k <= HotButtonCount(); ++k)
        if (IsShown(k)) list.push_back({k, RoundEven(Along(Element(k), axis))});
    if (list.size() < 2) return;
    // Exchange sort over neighbours: equal places keep the order of their indexes.
    for (std::size_t sweep = 1; sweep < list.size(); ++sweep)
        for (std::size_t i = 0; i + 1 < list.size(); ++i)
            if (ascending ? list[i].along > list[i + 1].along : list[i].along < list[i + 1].along)
                std::swap(list[i], list[i + 1]);
    const double size = axis == Axis::kHorizontal ? W() : H();
    // Earlier buttons in the list already stand at their places for this pass when a later one is
    // measured against them. With width 90, lefts of 10, 130 and 300 in one lane become 10, 100
    // and 190.
    for (std::size_t j = 1; j < list.size(); ++j) {
        HotButton& b = Element(list[j].index);
        const double lane = Across(b, axis);
        const HotButton* obstacle = nullptr;
        for (std::size_t p = 0; p < j; ++p) {
            const HotButton& o = Element(list[p].index);
            const double other = axis == Axis::kHorizontal ? H() : W();
            // The overlap is strict, so buttons that merely touch are in different lanes: at
            // height 49, tops of 0 and 49 don't block each other. The search runs on after a
            // match, so the last one found counts.
            if (Across(o, axis) - other < lane && Across(o, axis) + other > lane) obstacle = &o;
        }
        if (obstacle)
            AlongRef(b, axis) = Along(*obstacle, axis) + (ascending ? size : -size);
        else
            AlongRef(b, axis) = list[0].along;
        if (axis == Axis::kHorizontal)
            StoreLeft(list[j].index);
        else
            StoreTop(list[j].index);
    }
}

void SnugAll(bool left, bool up) {
    // Snugged buttons no longer follow a row or column arrangement, so no menu entry may stay
    // checked.
    HotButtonAlign = 0;
    // The vertical pass can change which buttons share a horizontal lane, and the other way round,
    // so both passes run a second time on the new places.
    for (int twice = 0; twice < 2; ++twice) {
        SnugPass(Axis::kHorizontal, left);
        SnugPass(Axis::kVertical, up);
    }
    SaveHotkeys();
    Present();
}

enum class Direction { kLeft, kRight, kUp, kDown };

// Snugs the button pressed last in one direction: up to the nearest hot button in its
// lane, lined up with it, or to the window's edge.
void SnugOne(Direction d) {
    // Set by the latest press on a button, whichever mouse button it was, so the popup menu's
    // commands act on the button that opened it.
    const std::int32_t l = LastHotButton;
    HotButtonAlign = 0;
    if (!IsShown(l)) return;
    HotButton& me = Element(l);
    const bool horizontal = d == Direction::kLeft || d == Direction::kRight;
    const Axis axis = horizontal ? Axis::kHorizontal : Axis::kVertical;
    const HotButton* kept = nullptr;
    // The kept pointer goes into picHotButton; it holds because nothing in this function adds or
    // removes elements.
    for (std::int32_t i = 1; i <= HotButtonCount(); ++i) {
        if (i == l || !IsShown(i)) continue;
        const HotButton& o = Element(i);
        // "Left" and "Right" count a button level with this one along the axis and want
        // a strict overlap across it; "Up" and "Down" the other way round.
        bool in_lane, lies;
        if (horizontal) {
            in_lane = o.Top - H() < me.Top && o.Top + H() > me.Top;
            lies = d == Direction::kLeft ? o.Left <= me.Left : o.Left >= me.Left;
        } else {
            in_lane = o.Left - W() <= me.Left && o.Left + W() > me.Left;
            lies = d == Direction::kUp ? o.Top < me.Top : o.Top > me.Top;
        }
        if (!in_lane || !lies) continue;
        if (kept == nullptr) {
            kept = &o;
            continue;
        }
        const double a = Along(o, axis), ka = Along(*kept, axis);
        // Nearer means the larger coordinate when looking left or up, and the smaller when looking
        // right or down. On a tie the one closer across the lane wins.
        const bool nearer = d == Direction::kLeft || d == Direction::kUp ? a > ka : a < ka;
        const bool level = a == ka && std::abs(Across(o, axis) - Across(me, axis)) <
                                          std::abs(Across(*kept, axis) - Across(me, axis));
        if (nearer || level) kept = &o;
    }
    std::int32_t sw = 0, sh = 0;
    ClientSize(sw, sh);
    if (kept) {
        const double step = horizontal ? W() : H();
        const bool before = d == Direction::kLeft || d == Direction::kUp;
        // Places this button directly against the kept one. Snugging left from 300 with others at
        // 20 and 120 keeps the one at 120, and at width 90 this button goes to 210.
        AlongRef(me, axis) = Along(*kept, axis) + (before ? step : -step);
        if (horizontal)
            me.Top = kept->Top;
        else
            me.Left = kept->Left;
    } else {
        // With nothing in the lane, only the coordinate along the direction changes. The right and
        // lower edges allow for the button's own size.
        switch (d) {
            case Direction::kLeft:
                me.Left = 0;
                break;
            case Direction::kRight:
                me.Left = sw - W();
                break;
            case Direction::kUp:
                me.Top = 0;
                break;
            case Direction::kDown:
                me.Top = sh - H();
                break;
        }
    }
    StorePlace(l);
    SaveHotkeys();
    Present();
}

// --- running a hot button's script

// The two roads to a hot-key's script, a hot button's release and a key on the table,
// tell the user the same things in their own words.
struct Road {
    const char* noun;       // "Hot-button" or "Hot-key"
    const char* title;      // of the road's boxes
    const char* syntax;     // the syntax message's name for it
    const char* procedure;  // where an error is recorded
};
constexpr Road kButtonRoad{"Hot-button", kTitle, "hotkey", "picHotButton_MouseUp"};
constexpr Road kKeyRoad{"Hot-key", "Hot-key", "hot-key", "picTable_KeyDown"};

// The box's contents travel through the shared Msg variables, so they must all be filled in before
// ShowMessage.
void ShowHotButtonMessage(const Road& road, const std::string& text, std::int32_t style) {
    MsgText = text;
    MsgTitle = road.title;
    MsgHelpId = kHelpTopic;
    MsgStyleFlags = style;
    ShowMessage(1, TableWindowOwner());
}
void ShowHotButtonMessage(const std::string& text, std::int32_t style) {
    ShowHotButtonMessage(kButtonRoad, text, style);
}

void TellNotFound(const Road& road) {
    ShowHotButtonMessage(road,
                         std::string("The Auto-bet file assigned to that ") + road.noun +
                             " was not found in the specified location.\r\rPlease check the "
                             "path and file name on the Hot-key screen.",
                         MsgStyle::ButtonOk);
}

void TellUnreadable(const Road& road, const std::string& path) {
    ShowHotButtonMessage(
        road,
        std::string("The Auto-bet file assigned to that ") + road.noun + " could not be read:\r\r" +
            path +
            "\r\rPlease check the file and its permissions, or choose another file on the "
            "Hot-key screen.",
        MsgStyle::ButtonOk | MsgStyle::IconStop);
}

void TellFailed(const Road& road, const std::string& what) {
    ShowHotButtonMessage(road,
                         std::string("The ") + road.noun + "'s script could not be run:\r\r" + what,
                         MsgStyle::ButtonOk | MsgStyle::IconStop);
}

// A run of the hot-key's script would replace the program a roll, Auto-Roll or a script
// is running: refuse it, saying why (the stop questions of the run guards, or a note
// while the dice roll).
bool RefuseWhileRunning() {
    // RunGuard comes first and puts its own question; the dice are looked at only when it finds
    // nothing to refuse.
    if (RunGuard(true)) return true;
    if (RollInProgress) {
        ShowHotButtonMessage(
            "The dice are rolling.\r\rPlease click the Hot-button again when the roll is over.",
            MsgStyle::ButtonOk | MsgStyle::IconInfo);
        return true;
    }
    return false;
}

// Steps 3 to 9 of a release (or of a hot-key pressed), with HotKeyRunning set.
void RunScriptOf(const Road& road, std::int32_t record) {
    const std::string path = HotKeyScriptPath(record);
    if (!FileExists(path)) {
        RecordError("File not found", kErrFileNotFound, road.procedure);
        TellNotFound(road);
        return;
    }
    if (AutoBetWindowOpen) SaveAutoBetEditorState();
    // Kept to tell whether OpenAutoBets recorded an error of its own. Only when LastError is
    // unchanged is the general "Permission denied" recorded, so a more exact cause isn't
    // overwritten.
    const std::string error_before = LastError;
    if (!OpenAutoBets(0, path)) {
        if (LastError == error_before)
            RecordError("Permission denied", kErrPermissionDenied, road.procedure);
        TellUnreadable(road, path);
        return;
    }
    std::int32_t line = 0, last_line = 0, column = 0, last_column = 0;
    CompileAutobets(0, line, last_line, column, last_column);
    // A line above zero is where the compiler met a syntax error; zero or less means the script
    // compiled and may run.
    if (line <= 0) {
        ScriptsCompiled = true;
        // The run is made with seat 0, so the editor's seat is set aside and put back afterwards.
        const std::int32_t editor_seat = EditorSeat;
        EditorSeat = 0;
        // The compiled script takes the place of the current program only on this branch; with a
        // syntax error neither assignment is made.
        AutoBetProgram = ScriptCode;
        ProgramStrings = ScriptStrings;
        // Set only round the run. Both callers clear it again in their catch blocks, because an
        // exception skips the line that does so here.
        InitializingScripts = true;
        RunAllAutoBets();
        InitializingScripts = false;
        EditorSeat = editor_seat;
        RefreshStatisticsWindows();
    } else {
        MsgText = std::string("The Auto-Bet script for this ") + road.syntax +
                  " contains a syntax error which must be corrected before you can use it.";
        MsgTitle = "Auto-Bet Script Error";
        MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop;
        ShowMessage(1, TableWindowOwner());
    }
    if (AutoBetWindowOpen) ReloadAutoBetEditorPlayer();
    // Runs after a good compile and a syntax error alike, so the flag is up only while the script
    // runs and the windows are refreshed.
    ScriptsCompiled = false;
}

}  // namespace

std::int32_t HotButtonHeight() {
    // Falls back to 15 twips a pixel when the screen's figure isn't known, which also avoids a
    // division by zero: 732 / 15 = 48.8, so 49 pixels. At 12 twips it is 61.
    const double twips = TwipsPerPixelY > 0 ? TwipsPerPixelY : 15;
    return RoundEven(kDesignHeightTwips / twips);
}

std::int32_t HotButtonCount() {
    return static_cast<std::int32_t>(picHotButton.size()) - 1;
}

// Element 1 keeps its place and colours; only Visible and Tag are cleared. ResetHotButtons is the
// one that restores all its defaults.
void RemoveHotButtons() {
    picHotButton.resize(2);
    HotButton& first = Element(1);
    first.Visible = false;
    first.Tag = 0;
    Present();
}

void CreateHotButtons() {
    RemoveHotButtons();
    std::int32_t n = 0;
    for (std::int32_t r = 1; IsRecord(r); ++r) {
        const HotKeyRecord& rec = HotKeys[static_cast<std::size_t>(r)];
        // Hidden records take no element, so element and record numbers can differ: if record 2 of
        // 3 is hidden, element 2 carries Tag 3. Go through the Tag to reach a record.
        if (rec.ShowButton == 0) continue;
        if (++n > 1) picHotButton.push_back(Element(1));  // a copy of element 1's settings
        // The reference is taken after the push_back, which may move the whole vector.
        HotButton& e = Element(n);
        e.Left = rec.ButtonLeft;
        e.Top = rec.ButtonTop;
        e.Tag = r;
        e.Visible = true;
    }
    Present();
}

void AlignHotButtons(std::int32_t index) {
    // Elements are filled from 1 upwards, so if element 1 stands for no record there is no button
    // to arrange.
    if (HotKeyCount == 0 || !IsShown(1)) return;
    std::int32_t sw = 0, sh = 0;
    ClientSize(sw, sh);
    const std::int32_t n = HotButtonCount();
    // At least 1, for a window smaller than a button, and at most n, so that a centred or
    // right-aligned line is measured by the buttons that exist. HotButtonCount() is never below 1,
    // which keeps the bounds in order.
    auto fit = [n](std::int32_t count) { return std::clamp(count, 1, n); };
    const std::int32_t across = fit(WholeQuotient(sw, W()));
    const std::int32_t down = fit(WholeQuotient(sh, H()));
    HotButton& first = Element(1);
    double left = 0, top = 0;
    if (!FirstPlace(index, sw, sh, across, down, left, top)) return;
    first.Left = left;
    first.Top = top;
    StorePlace(1);
    for (std::int32_t k = 2; k <= n; ++k) {
        const HotButton& p = Element(k - 1);
        HotButton& e = Element(k);
        // The next button's right edge would be the last one's left plus two widths. At 800 and
        // 90, lefts run from 0 to 630, eight buttons; a ninth would need 810.
        if (index <= 6 && p.Left + 2 * W() <= sw) {
            e.Left = p.Left + W();
            e.Top = p.Top;
        } else if (index >= 11 && p.Top + 2 * H() <= sh) {
            e.Left = p.Left;
            e.Top = p.Top + H();
        } else {
            NewLine(index, k, n, across, down);
        }
        StorePlace(k);
    }
    SaveHotkeys();
    Present();
}

CaptionLayout LayOutHotButtonCaption(const std::string& caption, std::int32_t width,
                                     std::int32_t height, const CaptionMetrics& metrics) {
    CaptionLayout out;
    // Ten pixels of the width stay free, so a button 90 wide gives the text 80.
    const std::int32_t room = width - 10;
    // Step 5: the size at which the caption fits on one line, 13 down to 8 points.
    out.points = 13;
    while (metrics.width(caption, out.points) > room && out.points > 8) out.points -= 0.5;
    auto fits = [&](const std::string& text) { return metrics.width(text, out.points) <= room; };
    // Step 6: up to three lines, character by character (p counts from 1; a character
    // is one letter of the text, however many bytes it takes).
    const std::vector<std::string> chars = Characters(caption);
    const std::size_t len = chars.size();
    // Held as characters and not bytes, so that taking one back never splits a letter of several
    // bytes.
    std::vector<std::string> line;
    std::size_t p = 0;
    for (;;) {
        ++p;
        // The end of the text: what has been gathered becomes the last line. An empty caption
        // comes here at once and gives no lines at all.
        if (p > len) {
            if (!line.empty()) out.lines.push_back(Joined(line));
            break;
        }
        std::string c = chars[p - 1];
        // A caption narrower than the room is taken whole on the first turn, with no wrapping.
        if (metrics.width(caption, out.points) < room) {
            out.lines = {caption};
            break;
        }
        if (fits(Joined(line) + c)) {
            line.push_back(c);
            continue;
        }
        // Steps back to the last space so that a word isn't cut. If eight letters fit, "Pass line
        // bet" stops at the "e" of "line", returns to the space and leaves "Pass"; p has moved
        // back too, so "line" is read again. Stepping back ends at four characters even without a
        // space. The third line is never wrapped this way.
        if (std::find(line.begin(), line.end(), " ") != line.end() && out.lines.size() < 2) {
            while (c != " " && line.size() >= 5) {
                --p;
                c = chars[p - 1];
                line.pop_back();
            }
        }
        out.lines.push_back(Joined(line));
        // Three lines are the limit; the rest of the caption is not shown.
        if (out.lines.size() == 3) break;
        line.clear();
        // The character that didn't fit opens the next line, but a space at the break is
        // swallowed.
        if (c != " ") line.push_back(c);
    }
    // Steps 7 and 8: the block's top and each line centred.
    out.line_height = metrics.line_height(out.points);
    if (out.lines.size() == 1)
        out.top = (height - out.line_height) * 0.45;
    else if (out.lines.size() == 2)
        out.top = (height - 2.0 * out.line_height) * 0.45;
    else
        out.top = height * 0.07;
    for (const std::string& l : out.lines)
        out.lefts.push_back((width - metrics.width(l, out.points)) * 0.5);
    return out;
}

void PaintHotButtons(HotButtonCanvas& canvas) {
    if (HotKeyCount == 0) return;
    const CaptionMetrics metrics = canvas.Metrics();
    for (std::int32_t k = 1; k <= HotButtonCount(); ++k) {
        const HotButton& e = Element(k);
        // Element 1 with no record is normal and passed over quietly; a Tag that matches no record
        // is an error and is recorded below, and the other buttons are still painted.
        if (e.Tag == 0) continue;
        const HotKeyRecord* r = RecordOf(k);
        if (r == nullptr) {
            RecordError("Subscript out of range", kErrSubscript, "ShowHotButtons");
            continue;
        }
        if (r->ShowButton == 0) continue;
        HotButton& b = Element(k);
        b.BackColor = r->ButtonColor;
        b.ForeColor = ContrastTextColor(r->ButtonColor);
        // Must come before the text, because setting the back colour wipes the drawing area.
        canvas.SetColors(k, b.BackColor, b.ForeColor);
        const std::string caption = TrimBlanks(r->Description);
        const CaptionLayout layout =
            LayOutHotButtonCaption(caption, RoundEven(W()), HotButtonHeight(), metrics);
        for (std::size_t i = 0; i < layout.lines.size(); ++i)
            canvas.Print(k, layout.lefts[i],
                         layout.top + static_cast<double>(i) * layout.line_height, layout.lines[i],
                         layout.points);
        // Drawn last, so the edge lies over any text that reaches the outer rings.
        canvas.Bevel(k);
    }
}

std::string HotKeyScriptPath(std::int32_t record) {
    // For a bare name AppPath is put in front with no separator added, so AppPath has to end in
    // one.
    const std::string name = TrimBlanks(HotKeyText(record));
    // Either separator names a folder: a path written on another system still works.
    if (name.find('\\') == std::string::npos && name.find('/') == std::string::npos)
        return AppPath + name;
    return name;
}

// --- the popup menu

bool HotButtonRowChecked(std::int32_t index) {
    return HotButtonAlign >= 1 && HotButtonAlign <= 6 && HotButtonAlign == index;
}
bool HotButtonColChecked(std::int32_t index) {
    // HotButtonAlign holds 0 for free buttons, 1 to 6 for rows and 11 to 16 for columns; 13
    // therefore checks column entry 3.
    return HotButtonAlign >= 11 && HotButtonAlign <= 16 && HotButtonAlign - 10 == index;
}
bool HotButtonLargeChecked() {
    return W() >= 130;
}

void mnuHotButtonAlignRow_Click(std::int32_t index) {
    if (HotButtonRowChecked(index)) {
        // Only the setting changes; the buttons stay where they are.
        HotButtonAlign = 0;  // the arrangement in force chosen again: the buttons are free
        return;
    }
    HotButtonAlign = index;
    AlignHotButtons(HotButtonAlign);
}

void mnuHotButtonAlignCol_Click(std::int32_t index) {
    if (HotButtonColChecked(index)) {
        HotButtonAlign = 0;
        return;
    }
    HotButtonAlign = index + 10;
    AlignHotButtons(HotButtonAlign);
}

void mnuHotButtonSmall_Click() {
    // The width is set before Rebuild, so the buttons are made and painted at the new size.
    HotButtonWidth = 90;
    Rebuild();
}

void mnuHotButtonLarge_Click() {
    HotButtonWidth = 130;
    Rebuild();
}

void mnuHotButtonColor_Click() {
    ColorPalTarget = 8;
    Windows().ShowHotButtonPalette();
}

void mnuHotButttonHide_Click() {
    // The record is changed first, and Rebuild then saves it and leaves the button out. Later
    // buttons move down one index, so element numbers from before the call no longer hold.
    if (HotKeyRecord* r = RecordOf(LastHotButton)) r->ShowButton = 0;
    Rebuild();
    if (HotKeysWindowOpen) Windows().RepaintHotKeysList();
}

void mnuHotButtonSnugAllLU_Click() {
    SnugAll(true, true);
}
void mnuHotButtonSnugAllLD_Click() {
    SnugAll(true, false);
}
void mnuHotButtonSnugAllRU_Click() {
    SnugAll(false, true);
}
void mnuHotButtonSnugAllRD_Click() {
    SnugAll(false, false);
}
void mnuHotButtonSnugLeft_Click() {
    SnugOne(Direction::kLeft);
}
void mnuHotButtonSnugRight_Click() {
    SnugOne(Direction::kRight);
}
void mnuHotButtonSnugUp_Click() {
    SnugOne(Direction::kUp);
}
void mnuHotButtonSnugDown_Click() {
    SnugOne(Direction::kDown);
}

// --- the button's own events

bool picHotButton_MouseDown(std::int32_t index, std::int32_t button, double x, double y) {
    LastHotButton = index;
    // Where inside the button it was gripped. MouseMove measures the drag's distance from here,
    // and DragDrop uses it to keep the button under the pointer.
    DragGrabX = RoundEven(x);
    DragGrabY = RoundEven(y);
    return button == 2;
}

bool picHotButton_MouseMove(std::int32_t, std::int32_t buttons, double x, double y) {
    BetWindow* table = TableBetWindow();
    if (table && !TableEntryBox.Visible) table->SetHelpContext(kHelpTopic);
    // The left button alone: with the right one held as well, buttons is 3 and no drag starts.
    if (buttons != 1) return false;
    // Small shakes of the hand don't count: a move of 3 pixels is still a click, a move of more
    // than 3 either way is a drag.
    if (std::abs(x - DragGrabX) <= 3 && std::abs(y - DragGrabY) <= 3) return false;
    DragInProgress = true;
    return true;
}

DropPlace picHotButton_DragDrop(std::int32_t index, DropSource source, std::int32_t source_index,
                                double x, double y) {
    DropPlace place;
    if (IsElement(index)) {
        const HotButton& target = Element(index);
        if (source == DropSource::kHotButton) {
            if (IsElement(source_index)) {
                HotButton& s = Element(source_index);
                // The pointer is at target.Left + x, and the grip is taken off to find the corner:
                // a target at 200, x of 30 and a grip of 12 give 218. A button dropped on itself
                // works too, since each coordinate is read before it is written.
                s.Left = target.Left + x - DragGrabX;
                s.Top = target.Top + y - DragGrabY;
                StorePlace(source_index);
            }
            HotButtonAlign = 0;
            SaveHotkeys();
            Present();
        } else {
            // Anything that isn't a hot button is handed on, with the point turned from the
            // target's pixels into the table picture's.
            place.to_table = true;
            place.left = target.Left + x;
            place.top = target.Top + y;
        }
    }
    DragInProgress = false;
    return place;
}

// Unlike a drop on another button, this changes neither HotButtonAlign nor DragInProgress. An
// index that is no element moves nothing, but the file is still saved.
void PlaceDroppedHotButton(std::int32_t index, double left, double top) {
    if (IsElement(index)) {
        Element(index).Left = left;
        Element(index).Top = top;
        StorePlace(index);
    }
    SaveHotkeys();
    Present();
}

void picHotButton_MouseUp(std::int32_t index) {
    try {
        // The order matters: a release that ends a drag, or comes while a script is running, must
        // not bring up the guard's questions, so RefuseWhileRunning is asked last.
        if (!DragInProgress && !HotKeyRunning && !RefuseWhileRunning()) {
            HotKeyRunning = true;
            RunScriptOf(kButtonRoad, IsElement(index) ? Element(index).Tag : 0);
            HotKeyRunning = false;
        }
    } catch (const std::exception& e) {
        RecordError(e.what(), kErrInvalidCall, "picHotButton_MouseUp");
        // The failure box is for a script that had started; an error from the guard before that is
        // only recorded.
        if (HotKeyRunning) TellFailed(kButtonRoad, e.what());
        HotKeyRunning = false;
        InitializingScripts = false;
    }
    // Cleared however the release ended, or the next click would be taken for the end of a drag
    // and run nothing.
    DragInProgress = false;
}

// Sets HotKeyRunning without testing it and asks no run guard, so call it only when no other run
// is in progress.
void RunHotKeyScript(std::int32_t record) {
    HotKeyRunning = true;
    try {
        RunScriptOf(kKeyRoad, record);
    } catch (const std::exception& e) {
        RecordError(e.what(), kErrInvalidCall, kKeyRoad.procedure);
        TellFailed(kKeyRoad, e.what());
        InitializingScripts = false;
    }
    // After the try block, so the flag is cleared whether the script ran or failed; while it is
    // up, releases on hot buttons are ignored.
    HotKeyRunning = false;
}

void picHotButton_LostFocus() {
    // A drag broken off without a drop would otherwise leave the flag up and swallow the next
    // click.
    DragInProgress = false;
}

void ResetHotButtons() {
    // Replaces both elements with fresh ones, colours and places included. It doesn't call
    // Present, so the window isn't told of the change here.
    picHotButton.assign(2, HotButton{});
}

}  // namespace marlowen
