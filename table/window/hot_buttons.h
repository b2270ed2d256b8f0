#pragma once
// The hot buttons on the table picture, picHotButton(1..n): one for each hot-key whose
// record asks for a button, in record order, each carrying its record's number as its
// Tag. This is their engine side: the elements as LoadHotKeys makes them, their
// arrangement in rows and columns, the caption's fit, the popup menu's commands, the
// snug commands, and what a press, a move, a drop and a release on a button do. The
// widgets (hot_buttons_qt.cpp) show the elements and pass the user's hand on here.
//
// Invariant kept by every command that moves a button: a shown button stands at its
// record's ButtonLeft and ButtonTop (whole pixels, halves to even).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "table/window/bet_window.h"
#include "table/window/status_boxes.h"  // DropPlace

namespace marlowen {

// One element of picHotButton, as the table picture shows it.
struct HotButton {
    std::int32_t Tag = 0;  // the HotKeys record it runs; 0 none (element 1 only)
    double Left = 0;       // pixels of the table picture
    double Top = 0;
    std::int32_t BackColor = 0xE0E0E0;  // the design's light grey
    std::int32_t ForeColor = 0;
    bool Visible = false;
};
// Elements 1..n; element 0 is unused and element 1 always exists.
extern std::vector<HotButton> picHotButton;

// The buttons' one width is HotButtonWidth (the game file keeps it); this is their one
// height: the design's 732 twips in pixels.
std::int32_t HotButtonHeight();
// The highest element index (1 when there is no shown button).
std::int32_t HotButtonCount();

// What the engine asks of the table window's buttons are window calls (SyncHotButtons,
// TablePictureSize, ShowHotButtonPalette, RepaintHotKeysList); headless nothing is
// shown and the table picture's size is TableClientWidth x TableClientHeight.

// LoadHotKeys' part: RemoveHotButtons before it reads the file (element 1 hidden with
// Tag 0, the others gone); CreateHotButtons after it, one element a shown record, each
// at its record's place.
void RemoveHotButtons();
void CreateHotButtons();
// The arrangement of every button by `index` (1..6 rows, 11..16 columns); any other
// index moves nothing. Places go into the records and the hot-keys file is rewritten.
// Declared for the callers in table_play.h too.
void AlignHotButtons(std::int32_t index);

// --- the caption as ShowHotButtons fits it into a button W x H
struct CaptionMetrics {
    // Pixels of a text, and the height of one line, in bold Arial of `points`.
    std::function<std::int32_t(const std::string& text, double points)> width;
    std::function<std::int32_t(double points)> line_height;
};
struct CaptionLayout {
    double points = 13;              // 13 down to 8 in half points
    std::vector<std::string> lines;  // at most three
    std::vector<double> lefts;       // each line's left edge
    double top = 0;                  // the first line's top
    std::int32_t line_height = 0;
};
CaptionLayout LayOutHotButtonCaption(const std::string& caption, std::int32_t width,
                                     std::int32_t height, const CaptionMetrics& metrics);

// What ShowHotButtons paints with: one button's drawing area at a time.
class HotButtonCanvas {
  public:
    virtual ~HotButtonCanvas() = default;
    // Element k takes the colours; setting the back colour wipes what was painted.
    virtual void SetColors(std::int32_t k, std::int32_t back, std::int32_t fore) = 0;
    virtual CaptionMetrics Metrics() = 0;
    virtual void Print(std::int32_t k, double x, double y, const std::string& text,
                       double points) = 0;
    // The raised bevel, two pixels deep, on the two outer rings of the drawing area.
    virtual void Bevel(std::int32_t k) = 0;
};
// ShowHotButtons' steps on every shown element.
void PaintHotButtons(HotButtonCanvas& canvas);

// The script file a hot-key runs: its Text without the blanks round it; a name without
// a folder is a file of the program folder.
std::string HotKeyScriptPath(std::int32_t record);

// --- the popup menu (mnuHotButton): its check marks as its opening handler sets them,
// and its commands.
bool HotButtonRowChecked(std::int32_t index);  // 1..6
bool HotButtonColChecked(std::int32_t index);  // 1..6
bool HotButtonLargeChecked();                  // else "&Small"
void mnuHotButtonAlignRow_Click(std::int32_t index);
void mnuHotButtonAlignCol_Click(std::int32_t index);
void mnuHotButtonSmall_Click();
void mnuHotButtonLarge_Click();
void mnuHotButtonColor_Click();
void mnuHotButttonHide_Click();
void mnuHotButtonSnugAllLU_Click();
void mnuHotButtonSnugAllLD_Click();
void mnuHotButtonSnugAllRU_Click();
void mnuHotButtonSnugAllRD_Click();
void mnuHotButtonSnugLeft_Click();
void mnuHotButtonSnugRight_Click();
void mnuHotButtonSnugUp_Click();
void mnuHotButtonSnugDown_Click();

// --- a button under the user's hand; (x, y) are pixels of the button itself.
// A press: true when it opens the popup menu (the right button).
bool picHotButton_MouseDown(std::int32_t index, std::int32_t button, double x, double y);
// A move with `buttons` held: true when the button's drag starts now.
bool picHotButton_MouseMove(std::int32_t index, std::int32_t buttons, double x, double y);
// A drop on button `index`: a hot button (source_index) is placed by it; anything else
// goes on to the table picture at the same point (to_table).
DropPlace picHotButton_DragDrop(std::int32_t index, DropSource source, std::int32_t source_index,
                                double x, double y);
// A hot-key pressed on the table runs its script by the release's steps, in its own
// words: a missing file, an unreadable one and a failed run each get their own box.
void RunHotKeyScript(std::int32_t record);
// A release that ends no drag runs the hot-key's script.
void picHotButton_MouseUp(std::int32_t index);
void picHotButton_LostFocus();
// A hot button dropped on the table picture with its top left corner at (left, top).
void PlaceDroppedHotButton(std::int32_t index, double left, double top);

// Puts the buttons back to their start-up state (part of ResetTableWindowState).
void ResetHotButtons();

}  // namespace marlowen
