#pragma once
// The figures of one bankroll graph: its vertical range (scale ladder, origin, the four
// adjustment types), which ring positions it shows, its labels and side panel, the
// reference lines, and the drawing of the line chart onto a canvas. The windows hold one
// BankrollGraph each and paint what these procedures draw; printing reads the same
// figures. No window here.
#include <array>
#include <cstdint>
#include <string>

#include "base/money.h"

namespace marlowen {

inline constexpr std::int32_t kGraphRolls = 525;  // rolls on a page
inline constexpr std::int32_t kGraphSteps = 300;  // vertical steps of the graph
inline constexpr std::int32_t kGraphColours = 6;  // back, plot, ref 1 .. ref 4

enum GraphAdjust : std::int32_t { kManual = 0, kAutoShift = 1, kExpanding = 2, kSnapBack = 3 };
enum GraphPlot : std::int32_t { kPagePlot = 0, kScrollPlot = 1 };
enum GraphStyleKind : std::int32_t { kPlain = 0, kStriped = 1, kSolid = 2 };

struct BankrollGraph {
    // Options (copied to and from the module's settings by the window).
    std::int32_t ShownSeat = 0;
    std::int32_t PlotType = kPagePlot;
    std::int32_t GraphStyle = kStriped;
    std::int32_t AdjustType = kSnapBack;
    std::int32_t PlotThickness = 2;  // 1, 2, 3 or 5
    bool ShowGridLines = true;
    bool ShowRefLines = false;
    bool ShowAverage = true;
    std::int32_t AverageRolls = 120;  // 0: every roll of the session
    std::int32_t RefRolls1 = 174;     // x index 0..524 of each reference line
    std::int32_t RefRolls2 = 349;
    bool RefOnAverage1 = false;
    bool RefOnAverage2 = false;
    Money GraphScale = Money::Units(1);
    Money BaseScale = Money::Units(1);
    Money GraphOrigin = Money::Units(150);
    // RGB as R + 256 G + 65536 B: back, plot, ref 1 .. ref 4.
    std::array<std::int32_t, kGraphColours> Colours{0x000000, 0x00FF00, 0x0000FF,
                                                    0x00FFFF, 0x808000, 0x800080};

    // Figures of the moment.
    Money GraphHigh;
    Money GraphLow;
    Money RefValue1;
    Money RefValue2;
    double PixelsPerRoll = 1;
    double PixelsPerStep = 1;
    double PixelsPerMoney = 1;
    std::int32_t DisplayPtr = -1;
    std::int32_t FirstShownRoll = 1;
    std::int32_t LastStripeX = -1;
    std::int32_t Width = kGraphRolls;  // the graph picture's inner size, pixels
    std::int32_t Height = kGraphSteps;
};

// --- the scale ladder: 1, 2 and 4 times a power of ten
// One rung up (0.01 .. 100,000); false, unchanged, at the top or off the ladder.
bool ScaleOneRungUp(Money& scale);
// One rung down; 0.02 is the lowest the scale button reaches (0.01 stays too).
bool ScaleOneRungDown(Money& scale);
// The rung nearest to a stored scale (by ratio); zero or less gives 1.
Money SnapScaleToLadder(Money scale);

// The session's roll count (the table's current-session rolls).
std::int32_t SessionRolls();

// The session as it stood after one of its rolls: its roll count then and the ring
// position that roll was kept at. The procedures that take none read the latest roll;
// the rolls that came between two paints of Hyper-Drive are read as they stood.
struct GraphMoment {
    std::int32_t rolls = 0;
    std::int32_t pos = 0;
};
GraphMoment LatestMoment();
// The moment of session roll `rolls`, one of the last 1050.
GraphMoment MomentOfRoll(std::int32_t rolls);

// The pixel row of a money value: (origin - v) x pixels per money + 0.5, half to even.
std::int32_t GraphRow(const BankrollGraph& g, Money v);
// Puts the multiple of 50 steps nearest to m on the middle label.
void CentreGraphOn(BankrollGraph& g, Money m);
// The reset's vertical steps: snap-back, centring, the adjustment type and the pixels
// per money (a zero scale becomes 1).
void AdjustGraphRange(BankrollGraph& g, bool centre);
// The scale button's halves.
void StepScaleUp(BankrollGraph& g);
void StepScaleDown(BankrollGraph& g);
// The shift buttons: the view one label higher (up) or lower.
void ShiftGraph(BankrollGraph& g, bool up);
// The highest and lowest bankroll among the rolls shown.
void FigureNewGraphHiLow(BankrollGraph& g);
// The newest roll's x index on its page (-1 before the first roll).
void SetDisplayPtr(BankrollGraph& g);
void SetDisplayPtr(BankrollGraph& g, GraphMoment at);

// The ring positions shown, oldest first: the first and how many.
struct ShownRange {
    std::int32_t first = 1;
    std::int32_t count = 0;
};
ShownRange ShownPositions(std::int32_t plot_type);
ShownRange ShownPositions(std::int32_t plot_type, GraphMoment at);
// The value the bankroll line is compared with at ring position p: the moving average
// while it is shown, else the seat's invested amount.
Money ComparisonValue(const BankrollGraph& g, std::int32_t p);

// The seven scale labels (top to bottom) and the two roll labels; sets FirstShownRoll.
struct GraphLabels {
    std::array<std::string, 7> scale;
    std::string rolls_left;
    std::string rolls_right;
};
GraphLabels LoadGraphLabels(BankrollGraph& g);

// The side panel of figures beside the graph for seat `plyr`.
struct BankrollPanel {
    std::string rolls, rate, hours, high, current, low;
    bool small_hours_font = false;  // the hours do not fit at the window's font size
    // Colours (RGB) of the six values; light panels colour them by sign.
    std::array<std::int32_t, 6> colours{};
};
// The panel's ground: its luminance (0..255), its text colour and the colour of negative
// amounts on a light ground.
struct PanelColours {
    double luminance = 255;
    std::int32_t text = 0;
    std::int32_t negative = 0x3200D4;
};
BankrollPanel ShowBankrollData(std::int32_t plyr, const PanelColours& ground);

// What the roll entry (ShowBankrollGraph) asks of the window after a roll.
enum class GraphUpdate {
    kResetCentred,  // ResetBankrollGraph(true)
    kReset,         // ResetBankrollGraph(false)
    kRedraw,        // DrawBRGraph
    kSegment,       // the newest segment only (DrawNewSegment)
};
GraphUpdate ShowBankrollGraph(BankrollGraph& g);

// Whether the range after a roll reads the rolls before its page: the expanding scale
// climbs over every page, and the Scroll plot's auto-shift moves the view on from where
// each roll left it. Otherwise the latest page (the Scroll plot: the latest roll and the
// rolls shown) gives the range whole, and the rolls of the pages before need no taking up.
bool RangeCarriesOverPages(const BankrollGraph& g);

// Takes up the rolls that came after session roll `from`, up to the latest, one by one as
// ShowBankrollGraph takes each: the high and low and the range of every reset (the
// moving average aside). Gives the last of them after which the whole graph is redrawn,
// 0 when none is. The ring holds the last 1050 rolls: when more have come, the Page plot
// starts again at its page's first roll and the Scroll plot at the last 525 rolls; so
// does the Page plot whenever the range does not carry over pages.
std::int32_t TakeUpRolls(BankrollGraph& g, std::int32_t from);

// The reference lines: ring position of a line's roll, the rolls drawn so far, and the
// texts of a line's labels after it was read.
std::int32_t RefRingPosition(const BankrollGraph& g, std::int32_t ref_rolls);
std::int32_t RefRingPosition(const BankrollGraph& g, std::int32_t ref_rolls, GraphMoment at);
std::int32_t RollsDrawn(const BankrollGraph& g);
std::int32_t RollsDrawn(const BankrollGraph& g, GraphMoment at);
struct RefLabels {
    std::string roll1, roll2;         // the roll numbers in the roll boxes
    std::string value1, value2;       // the bankroll read at each line ("" not yet made)
    std::string rolls_difference;     // |RefRolls1 - RefRolls2|
    std::string bankroll_difference;  // |RefValue1 - RefValue2| ("" unless both are made)
};
// The value read at a reference roll position 1..525 of the page (the printout's GetRefY).
Money GetRefY(const BankrollGraph& g, std::int32_t ref_x, bool get_avg);

// Where the graph is drawn: the window's back buffer, or a recording in tests.
class GraphCanvas {
  public:
    virtual ~GraphCanvas() = default;
    virtual void Clear(std::int32_t colour) = 0;
    // A filled box one pixel wide from row y1 to row y2 (either order), both included.
    virtual void Column(std::int32_t x, std::int32_t y1, std::int32_t y2, std::int32_t colour) = 0;
    virtual void Pixel(std::int32_t x, std::int32_t y, std::int32_t colour) = 0;
    virtual void Segment(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                         std::int32_t width, std::int32_t colour) = 0;
    // A dotted line one pixel wide.
    virtual void Dotted(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                        std::int32_t colour) = 0;
};

// The full redraw onto the canvas (the back buffer), the reference lines included; gives
// the reference labels' texts.
RefLabels DrawBRGraph(BankrollGraph& g, GraphCanvas& canvas);
// The same as it was drawn after the roll of moment `at`.
RefLabels DrawBRGraph(BankrollGraph& g, GraphCanvas& canvas, GraphMoment at);
// The newest roll's segment only, onto the visible picture, after ShowBankrollGraph
// asked for it.
void DrawNewSegment(BankrollGraph& g, GraphCanvas& canvas);
// The segment of the roll of moment `at`, whose bankroll was `bankroll`; sets DisplayPtr.
void DrawNewSegment(BankrollGraph& g, GraphCanvas& canvas, GraphMoment at, Money bankroll);
// The grid's colour on this background.
std::int32_t GridColour(std::int32_t back);

// The ten colour schemes of the Graph color menu (back, plot, ref 1 .. ref 4).
extern const std::array<std::array<std::int32_t, kGraphColours>, 10> kGraphColourSchemes;
// The moving average's length from the number typed: 0..525, whole, half to even.
std::int32_t AverageRollsFromInput(double typed);
// "120 roll avg" / "All rolls avg".
std::string MovingAverageCaption(std::int32_t rolls);
// The first roll of the page a printout shows: its shown left edge, or the 525-roll page
// that holds the latest roll.
std::int32_t PrintedFirstRoll(const BankrollGraph& g, bool as_displayed);
// The ring entry of that page's first roll.
std::int32_t PrintedFirstPosition(const BankrollGraph& g, bool as_displayed);

}  // namespace marlowen
