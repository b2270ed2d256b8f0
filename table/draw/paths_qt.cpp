// The outline paths of the table. Every point is given in table units and turned into
// whole pixels one by one through the view; arcs are given by centre, radius and the
// rays toward their start and end points, and run in the picture's arc direction.
#include "game/state.h"
#include "table/draw/paths.h"
#include "table/draw/pictures.h"
#include "table/draw/state.h"
#include "table/geometry/state.h"

namespace marlowen {

using platform::ArcDirection;
using platform::Colour;
using platform::Surface;

namespace {

// Traces points, lines and arcs of table units on a surface through a view.
class Tracer {
  public:
    // Only references are kept, so the surface and the view must outlive the tracer. It is meant
    // as a local of one drawing call.
    Tracer(Surface& s, const View& v) : s_(s), v_(v) {}

    // Each point is rounded on its own and not relative to the one before. Two lines that name the
    // same table point therefore meet on the same pixel, which keeps hit-test areas closed.
    platform::Point P(double x, double y) const {
        const PixelPoint p = v_.Map(x, y);
        return {RoundEven(p.x), RoundEven(p.y)};
    }
    void Move(double x, double y) {
        const auto p = P(x, y);
        s_.MoveToEx(p.x, p.y);
    }
    void Line(double x, double y) {
        const auto p = P(x, y);
        s_.LineTo(p.x, p.y);
    }
    void Segment(double x1, double y1, double x2, double y2) {
        Move(x1, y1);
        Line(x2, y2);
    }
    // An arc step: a straight segment to the arc's start, then the arc.
    void Arc(double cx, double cy, double r, double sx, double sy, double ex, double ey) {
        // Only the centre goes through the view, and the box is then built around it in pixels, so
        // it stays square to the screen on a turned table. The turning is carried by the start and
        // end points.
        const PixelPoint c = v_.Map(cx, cy);
        const std::int32_t left = RoundEven(c.x - r * v_.scale);
        const std::int32_t top = RoundEven(c.y - r * v_.scale);
        // The extra unit allows for a bounding box whose right and bottom edges are not part of
        // the figure. At scale 1, centre 418 and radius 24 give a box from 394 to 443.
        const std::int32_t right = RoundEven(left + (2 * r + 1) * v_.scale);
        const std::int32_t bottom = RoundEven(top + (2 * r + 1) * v_.scale);
        // These points only give directions from the centre and need not lie on the circle, which
        // is why many callers pass figures slightly off it.
        const auto a = P(sx, sy), b = P(ex, ey);
        s_.ArcTo(left, top, right, bottom, a.x, a.y, b.x, b.y);
    }
    // A circle of radius r units as an ellipse in a box like an arc's.
    void Circle(double cx, double cy, double r) {
        // The same box arithmetic as in Arc keeps circles and arcs of equal radius the same size.
        // An ellipse ignores the current position, so no Move is needed first.
        const PixelPoint c = v_.Map(cx, cy);
        const std::int32_t left = RoundEven(c.x - r * v_.scale);
        const std::int32_t top = RoundEven(c.y - r * v_.scale);
        s_.Ellipse(left, top, RoundEven(left + (2 * r + 1) * v_.scale),
                   RoundEven(top + (2 * r + 1) * v_.scale));
    }
    // The direction is a setting of the surface and holds for every later arc, so a path has to
    // set it before its first arc and again wherever the curve bends the other way.
    void Direction(ArcDirection d) { s_.SetArcDirection(d); }

  private:
    Surface& s_;
    const View& v_;
};

// The pen and brush of one call, through the shared handle slots.
void SelectPen(Surface& s, std::int32_t width, Colour colour) {
    // There is one shared slot for the pen and one for the object it replaced. A second SelectPen
    // without a ReleasePen in between would overwrite both, losing the surface's original pen and
    // leaving the first one undeleted.
    PathPen = platform::CreatePen(width, colour);
    OldPen = s.SelectObject(PathPen);
}
void ReleasePen(Surface& s) {
    // Selecting the old pen hands back the one in use, which is then deleted. This order matters
    // because a drawing object must not be deleted while it is still selected.
    platform::DeleteObject(s.SelectObject(OldPen));
}
void ChangePen(Surface& s, std::int32_t width, Colour colour) {
    // Releasing first puts the original pen back, so that OldPen still refers to it after the next
    // selection.
    ReleasePen(s);
    SelectPen(s, width, colour);
}
// The brush has its own pair of slots, so pens can be changed freely while a brush stays selected.
// The one-at-a-time rule is the same as for pens.
void SelectBrush(Surface& s, Colour colour) {
    PathBrush = platform::CreateSolidBrush(colour);
    OldBrush = s.SelectObject(PathBrush);
}
void ReleaseBrush(Surface& s) {
    platform::DeleteObject(s.SelectObject(OldBrush));
}

constexpr ArcDirection kCcw = ArcDirection::kCounterClockwise;
constexpr ArcDirection kCw = ArcDirection::kClockwise;

}  // namespace

namespace paths {

// Runs clockwise from the top left, over the raised middle of the top edge, which reaches y -23,
// and round the four corners. The straight sides are not listed as lines.
void EdgePath(Surface& s, const View& v, Colour pen, Colour brush) {
    SelectPen(s, 1, pen);
    SelectBrush(s, brush);
    Tracer t(s, v);
    s.BeginPath();
    t.Move(169, 0);
    t.Line(376, 0);
    t.Line(388, -2);
    t.Line(436, -21);
    t.Line(448, -23);
    t.Line(799, -23);
    t.Line(811, -21);
    t.Line(859, -2);
    t.Line(871, 0);
    t.Direction(kCw);
    t.Arc(1078, 169, 169, 1078, 0, 1247, 169);
    // The arc before ended at (1247, 169) and this one starts at (1247, 344); the arc step joins
    // the two points and so draws the right-hand side. The bottom and left sides come about in the
    // same way.
    t.Arc(1055, 344, 192, 1247, 344, 1055, 536);
    t.Arc(192, 344, 192, 192, 536, 0, 342);
    t.Arc(169, 169, 169, 0, 169, 169, 0);
    s.CloseFigure();
    s.EndPath();
    // The stroke and the fill use whatever pen and brush are selected at this moment, so both may
    // be released only afterwards.
    s.StrokeAndFillPath();
    ReleasePen(s);
    ReleaseBrush(s);
}

void FeltPath(Surface& s, const View& v, Colour pen, Colour brush) {
    SelectBrush(s, brush);
    SelectPen(s, 1, pen);
    Tracer t(s, v);
    s.BeginPath();
    t.Move(172, 31);
    t.Line(418, 31);
    // The outline goes clockwise round the table, but the fillets that curve into the felt turn
    // the other way. The direction is therefore switched before each change of bend; a missed
    // switch would draw the long way round the circle.
    t.Direction(kCcw);
    t.Arc(418, 7, 24, 425, 31, 442, 7);
    t.Direction(kCw);
    t.Arc(456, -3, 14, 442, -5, 456, -17);
    t.Arc(792, -3, 14, 792, -17, 806, -5);
    t.Direction(kCcw);
    t.Arc(830, 7, 24, 806, 7, 823, 31);
    t.Line(830, 31);
    t.Line(1075, 31);
    t.Arc(1103, 33, 28, 1075, 31, 1099, 61);
    t.Direction(kCw);
    t.Arc(1078, 169, 110, 1110, 59, 1188, 169);
    t.Arc(1055, 344, 133, 1188, 344, 1055, 477);
    t.Direction(kCcw);
    // These two arcs round off the bottom edge on either side of the gap between x 541 and 706,
    // where the felt reaches down to y 505.
    t.Arc(734, 505, 28, 734, 477, 706, 505);
    t.Arc(513, 505, 28, 541, 505, 513, 477);
    t.Direction(kCw);
    t.Arc(192, 344, 133, 192, 477, 59, 344);
    t.Arc(169, 169, 110, 59, 169, 137, 59);
    t.Direction(kCcw);
    t.Arc(144, 33, 28, 148, 61, 172, 31);
    s.CloseFigure();
    s.EndPath();
    s.StrokeAndFillPath();
    ReleasePen(s);
    ReleaseBrush(s);
}

void RailPath(Surface& s, const View& v, Colour pen, Colour brush) {
    SelectPen(s, 1, pen);
    SelectBrush(s, brush);
    Tracer t(s, v);
    // All four bands are closed figures of one path, so a single call at the end strokes and fills
    // them together.
    s.BeginPath();
    // Left outer band.
    t.Move(169, 28);
    // Each band is traced as a strip: along one edge, across the end and back along the other
    // edge. Here the way out has radius 141 and the way back 166, which makes the band 25 units
    // wide, and the return needs the opposite arc direction.
    t.Direction(kCcw);
    t.Arc(169, 169, 141, 169, 28, 28, 169);
    t.Line(28, 169);
    t.Line(28, 344);
    t.Arc(192, 344, 164, 28, 364, 172, 508);
    t.Line(192, 508);
    t.Line(538, 508);
    t.Line(538, 533);
    t.Line(192, 533);
    t.Direction(kCw);
    t.Arc(192, 344, 189, 172, 533, 3, 364);
    t.Line(3, 344);
    t.Line(3, 169);
    t.Arc(169, 169, 166, 3, 149, 169, 3);
    s.CloseFigure();
    // Left inner band.
    t.Move(169, 31);
    // The inner band starts at radius 138, three units inside the outer band's 141, and goes down
    // to 113, so a narrow gap stays between the two.
    t.Direction(kCcw);
    t.Arc(169, 169, 138, 169, 31, 31, 149);
    t.Line(31, 169);
    t.Line(31, 344);
    t.Arc(192, 344, 161, 31, 364, 172, 505);
    t.Line(192, 505);
    t.Line(538, 505);
    // A quarter circle rounds the end of this band, where the outer band ends square at x 538.
    t.Arc(513, 505, 25, 538, 505, 513, 480);
    t.Line(513, 480);
    t.Line(192, 480);
    t.Direction(kCw);
    t.Arc(192, 344, 136, 172, 480, 56, 364);
    t.Line(56, 344);
    t.Line(56, 169);
    t.Arc(169, 169, 113, 56, 149, 137, 59);
    t.Direction(kCcw);
    // This small arc turns against the one before it and leads into the felt's top corner, sharing
    // its centre with the matching fillet in FeltPath.
    t.Arc(144, 33, 25, 148, 61, 172, 31);
    s.CloseFigure();
    // Right outer band.
    t.Move(1078, 3);
    // The right side starts on its outer edge, so here the clockwise run comes first and the
    // counter-clockwise return second.
    t.Direction(kCw);
    t.Arc(1078, 169, 166, 1078, 3, 1244, 149);
    t.Line(1244, 169);
    t.Line(1244, 344);
    t.Arc(1055, 344, 189, 1244, 364, 1075, 533);
    t.Line(1055, 533);
    t.Line(709, 533);
    t.Line(709, 508);
    t.Line(1055, 508);
    t.Direction(kCcw);
    t.Arc(1055, 344, 164, 1075, 508, 1219, 364);
    t.Line(1219, 344);
    t.Line(1219, 169);
    t.Arc(1078, 169, 141, 1219, 149, 1078, 28);
    t.Line(1078, 28);
    t.Line(1078, 3);
    s.CloseFigure();
    // Right inner band.
    t.Move(1078, 31);
    t.Direction(kCw);
    t.Arc(1078, 169, 138, 1078, 31, 1216, 149);
    t.Line(1216, 169);
    t.Line(1216, 344);
    t.Arc(1055, 344, 161, 1216, 364, 1075, 505);
    t.Line(1055, 505);
    t.Line(709, 505);
    t.Arc(734, 505, 25, 709, 505, 734, 480);
    t.Line(734, 480);
    t.Line(1055, 480);
    t.Direction(kCcw);
    t.Arc(1055, 344, 136, 1075, 480, 1191, 364);
    t.Line(1191, 344);
    t.Line(1191, 169);
    t.Arc(1078, 169, 113, 1191, 149, 1110, 59);
    t.Direction(kCw);
    t.Arc(1103, 33, 25, 1099, 61, 1075, 31);
    s.CloseFigure();
    s.EndPath();
    s.StrokeAndFillPath();
    ReleasePen(s);
    ReleaseBrush(s);

    // The six seat dividers across both bands, outside any path.
    SelectPen(s, 4, pen);
    // The 4 wide pen is selected only after the path has been stroked, since otherwise the bands
    // would get the thick outline too.
    t.Segment(97, 440, 58, 479);
    t.Segment(1, 228, 58, 228);
    t.Segment(1189, 228, 1246, 228);
    t.Segment(1151, 440, 1190, 479);
    t.Segment(310, 478, 310, 535);
    t.Segment(938, 478, 938, 535);
    ReleasePen(s);
}

namespace {

// The left half of the layout lines is drawn from the coordinates below, in table units;
// the right half is its mirror image, x' = kMirror - x, traced the other way round,
// except where the painted layout is a unit (or half a unit) off the mirror image:
// those places are the per-side figures of kHalves.
constexpr double kMirror = 1247;

// Holds what cannot be had by mirroring. The values that Half uses without its X helper are final
// x positions for their own side and must not be mirrored again.
struct HalfFigures {
    bool right;
    // Mirroring a curve reverses its sense of turning, so the two halves need opposite arc
    // directions.
    ArcDirection direction;
    double dont_pass_arc_start;  // x of the start ray of the Don't Pass corner arc
    double field_arc_start;      // x of the start ray of the Field's arc (with corner bets)
    double field_arc_end_y;      // y of its end ray
    double thin_x;               // the thin line inside the Don't Pass band
    double thin_top;
    double diagonal[4];  // the corner box's diagonal, as drawn
    double columns[2];   // the first column divider: angle other than 180, 180
    double rule_end;     // inner end of the thick cross line of the number row
    double cross_end;    // inner end of the thin cross lines
    double map_outer;    // outer end of the map's top cross lines
};

// clang-format off
constexpr HalfFigures kHalves[2] = {
    {false, kCcw, 113, 220, 309, 145, 123, {155, 381, 198.3, 337.7}, {226, 225}, 226, 226, 550},
    {true, kCw, 1076, 1028, 310, 1103, 124, {1048.5, 337.5, 1092, 381}, {752, 751}, 1021.5, 1022, 696},
};
// clang-format on

// The C and E circles of the left half.
constexpr double kCe[8][2] = {{515, 251}, {513, 304}, {513, 359}, {515, 414},
                              {538, 265}, {539, 311}, {539, 354}, {538, 400}};

// Draws one half of the layout. It expects a 3 wide pen to be selected already and leaves a 1 wide
// one behind. Mode 3 fills only the outline and the circles; modes 1 and 2 stroke every line, and
// mode 2 adds lines that only the hit-test map needs.
void Half(Surface& s, Tracer& t, const HalfFigures& f, std::int32_t mode, Colour colour,
          std::int32_t angle) {
    const bool fill = mode == 3, map = mode == 2, corners = CornerBetOption != 0;
    // Coordinates are written for the left side; on the right, x 171 becomes 1247 - 171 = 1076.
    const auto X = [&f](double x) { return f.right ? kMirror - x : x; };
    t.Direction(f.direction);
    // Step 1: the outline of the half.
    s.BeginPath();
    t.Move(X(171), 228);
    t.Line(X(550), 228);
    // In the map the inner side runs on up to y 32, and the line at y 101 between 550 and 225 is
    // left out. The columns then continue above the painted boxes and are not cut at that height.
    if (map) {
        t.Line(X(550), 32);
        t.Move(X(225), 101);
    } else {
        t.Line(X(550), 101);
    }
    t.Line(X(171), 101);
    t.Line(X(113), 150);
    t.Line(X(113), 344);
    t.Arc(X(192), 344, 79, X(113), 357, X(179), 423);
    t.Line(X(192), 423);
    t.Line(X(496), 423);
    t.Line(X(496), 228);
    s.EndPath();
    // The figure is left open at (496, 228), and filling closes it back to the start at (171,
    // 228). That closing line runs back over the first one, so the whole half is filled and not
    // just the band along the edge.
    if (fill) {
        s.FillPath();
    } else {
        s.StrokePath();
        // Step 2: the inner edge of the Pass Line.
        s.BeginPath();
        t.Move(X(140), 127);
        t.Line(X(140), 344);
        // Both edges of the Pass Line share the centre (192, 344). Radii 79 and 52 differ by 27,
        // as do 113 and 140 on the side and 396 and 423 below, so the band has an even width round
        // the corner.
        t.Arc(X(192), 344, 52, X(140), 354, X(182), 396);
        t.Line(X(192), 396);
        t.Line(X(496), 396);
        s.EndPath();
        s.StrokePath();
        // Step 3: the inner edge of the Don't Pass.
        s.BeginPath();
        t.Move(X(171), 101);
        // With corner bets the rounded inner corner is replaced by a slanted cut of 55 units each
        // way, which makes room for the corner box.
        if (corners) {
            t.Line(X(171), 310);
            t.Line(X(226), 365);
            t.Line(X(496), 365);
        } else {
            t.Line(X(171), 344);
            // Radius 21 against 52 gives the Don't Pass a width of 31 all round, the same as from
            // 140 to 171 on its straight side.
            t.Arc(X(192), 344, 21, f.dont_pass_arc_start, 351, X(185), 365);
            t.Line(X(192), 365);
            t.Line(X(496), 365);
        }
        s.EndPath();
        s.StrokePath();
        if (corners) {
            // Steps 4 and 5: the corner box and its diagonal.
            t.Segment(X(140), 310, X(171), 310);
            // Together with the line at y 310 this closes the corner box off from the Don't Pass
            // band on both sides.
            t.Segment(X(226), 365, X(226), 396);
            // The diagonal splits the box in two for options 1 and 3. With option 2 the box stays
            // whole.
            if (CornerBetOption == 1 || CornerBetOption == 3)
                t.Segment(f.diagonal[0], f.diagonal[1], f.diagonal[2], f.diagonal[3]);
            // Step 6: the top edge of the Field.
            t.Move(X(496), 294);
            // With corner bets the top of the Field bends down to meet the upper end of the
            // slanted cut, where the version without them runs straight to x 171.
            t.Line(X(222), 294);
            t.Arc(X(240), 439, 146, f.field_arc_start, 294, X(171), f.field_arc_end_y);
            // Step 7: the thin line inside the Don't Pass band.
            ChangePen(s, 2, colour);
            // It stops at y 310 because the corner box begins there.
            t.Segment(f.thin_x, f.thin_top, f.thin_x, 310);
        } else {
            t.Segment(X(171), 294, X(496), 294);
            ChangePen(s, 2, colour);
            // Without a corner box the thin line can follow the band round the corner in one
            // piece. Radius 47 inside the band's 52 keeps it 5 units from the edge.
            t.Move(f.thin_x, f.thin_top);
            t.Line(f.thin_x, 344);
            t.Arc(X(192), 344, 47, f.thin_x, 354, X(182), 392);
            t.Line(X(192), 392);
            t.Line(X(496), 392);
        }
        // Step 8: the dividers of the point-number columns.
        ChangePen(s, 2, colour);
        // Turned by 180 degrees the dividers are drawn one unit further left in table units. Any
        // other angle uses the first figure.
        const double first = f.columns[angle == 180 ? 1 : 0];
        // Six lines, 54 units apart: on the left they stand at 226, 280, 334, 388, 442 and 496. In
        // the map they reach up to y 32 to bound the extra cells above the boxes.
        for (int i = 0; i < 6; ++i) t.Segment(first + 54 * i, map ? 32 : 101, first + 54 * i, 228);
        // Steps 9 to 11: the cross lines of the number row.
        ChangePen(s, 3, colour);
        t.Segment(f.rule_end, 131, X(550), 131);
        ChangePen(s, 1, colour);
        t.Segment(f.cross_end, 146, X(550), 146);
        t.Segment(f.cross_end, 213, X(550), 213);
        // These lines cut each column into more cells than the painted table shows. They belong to
        // the hit-test picture only and are never stroked in mode 1.
        if (map) {
            t.Segment(f.map_outer, 32, X(225), 32);
            t.Segment(f.map_outer, 78, X(225), 78);
            t.Segment(f.cross_end, 166, X(550), 166);
            t.Segment(f.cross_end, 193, X(550), 193);
        }
    }
    // Step 12: the C and E circles.
    ChangePen(s, 1, colour);
    // All eight circles go into one path, so they are filled or stroked with a single call. In
    // mode 3 this relies on the brush that LayoutLines has selected.
    s.BeginPath();
    for (const auto& c : kCe) t.Circle(X(c[0]), c[1], 11);
    s.EndPath();
    if (fill)
        s.FillPath();
    else
        s.StrokePath();
}

}  // namespace

void LayoutLines(Surface& s, const View& v, std::int32_t mode, Colour colour, std::int32_t angle) {
    // Any other mode returns before a pen or brush has been selected, so nothing is left to
    // release.
    if (mode < 1 || mode > 3) return;
    if (mode == 3) SelectBrush(s, colour);
    Tracer t(s, v);
    SelectPen(s, 3, colour);
    Half(s, t, kHalves[0], mode, colour, angle);
    // The left half ended with a 1 wide pen, so the width has to go back to 3 before the right
    // half is begun.
    ChangePen(s, 3, colour);
    Half(s, t, kHalves[1], mode, colour, angle);
    ReleasePen(s);
    if (mode == 3) ReleaseBrush(s);
}

namespace {

// The y positions of the horizontal lines in one group's box. Only the first count entries are
// used, and the tables are indexed directly by group, which is why there is an empty row 0.
struct Rows {
    int count;
    std::int32_t y[8];
};
constexpr Rows kGroupRows[7] = {
    {0, {}},
    {6, {181, 227, 273, 319, 365, 411}},
    {8, {168, 204, 240, 276, 312, 348, 384, 420}},
    {5, {177, 223, 286, 348, 411}},
    {5, {202, 273, 319, 365, 411}},
    {3, {198, 296, 376}},
    {5, {187, 243, 299, 355, 411}},
};

}  // namespace

void TableOutline(Surface& s, const View& v, std::int32_t group, Colour pen, Colour brush,
                  bool fill, bool arrow) {
    // For a group outside 1 to 6 the box is skipped and only the tab below it is drawn. This test
    // also keeps kGroupRows from being read outside its bounds.
    const bool known = group >= 1 && group <= 6;
    Tracer t(s, v);
    SelectBrush(s, brush);
    SelectPen(s, 3, pen);
    if (known) {
        s.BeginPath();
        t.Move(560, 131);
        t.Line(687, 131);
        t.Line(687, 457);
        t.Line(560, 457);
        s.CloseFigure();
        s.EndPath();
        if (fill)
            s.FillPath();
        else
            s.StrokePath();
        ChangePen(s, 1, pen);
        const Rows& rows = kGroupRows[group];
        for (int i = 0; i < rows.count; ++i) t.Segment(560, rows.y[i], 687, rows.y[i]);
        // The range of the line down the middle. Both values stay 0 for groups 4 and 5, whose rows
        // span the full width, and a y2 of 0 then means that no line is drawn.
        double y1 = 0, y2 = 0;
        switch (group) {
            case 1:
                y1 = 227, y2 = 411;
                break;
            case 2:
                y1 = 131, y2 = 457;
                break;
            case 3:
                // The second row, 177 to 223, is always split in two. With option 2 the top row
                // holds two bets as well, so the line starts at 131.
                y1 = CornerBetOption == 2 ? 131 : 177, y2 = 223;
                break;
            case 6:
                y1 = 131, y2 = 411;
                break;
            default:
                break;
        }
        if (y2 != 0) {
            ChangePen(s, 2, pen);
            t.Segment(624, y1, 624, y2);
        }
    }
    // The tab under the box, open at the top where the frame's bottom line lies.
    ChangePen(s, 1, pen);
    s.BeginPath();
    t.Move(589, 457);
    {
        // A curve needs two control points and an end point. Giving the corner twice pulls the
        // curve toward it, which rounds the tab's lower corner.
        const auto c1 = t.P(589, 469), e1 = t.P(597, 470);
        s.PolyBezierTo({c1, c1, e1});
    }
    t.Line(650, 470);
    {
        const auto c2 = t.P(658, 469), e2 = t.P(658, 457);
        s.PolyBezierTo({c2, c2, e2});
    }
    // The figure is deliberately not closed: stroking leaves the top open, while filling closes it
    // along y 457.
    s.EndPath();
    if (fill)
        s.FillPath();
    else
        s.StrokePath();
    if (!fill && arrow) {
        // The arrow is filled in the pen's colour, so the current brush has to be released before
        // another one can use the shared slot.
        ReleaseBrush(s);
        SelectBrush(s, pen);
        s.BeginPath();
        // One run of points makes both heads and the shaft: a triangle at 599, a line across to
        // 649 and a triangle there.
        t.Move(599, 464);
        t.Line(607, 461);
        t.Line(607, 467);
        t.Line(599, 464);
        t.Line(649, 464);
        t.Line(641, 461);
        t.Line(641, 467);
        t.Line(649, 464);
        s.EndPath();
        s.StrokeAndFillPath();
    }
    ReleasePen(s);
    ReleaseBrush(s);
}

// Fills the connected black pixels around a point with a bet code used directly as a colour, so
// that reading a pixel later gives the code. White lines and areas already coded stop it, and a
// start point that is not black fills nothing. The code must therefore not be 0, which is black.
bool FloodFrom(Surface& s, const View& v, double x, double y, Colour code) {
    const PixelPoint p = v.Map(x, y);
    s.SetFillColor(code);
    return s.ExtFloodFill(RoundEven(p.x), RoundEven(p.y), platform::kBlack,
                          platform::FloodType::kSurface);
}

namespace {

struct Seed {
    double x, y;
};
struct Area {
    std::int32_t group;  // 1..6
    std::int32_t code;
    // Two entries may claim the same place, such as 50 and 81 in the top row of group 3. Their
    // rules must exclude each other, or the first one listed would win.
    std::int32_t corner_rule;  // 0 always; 2 only with option 2; -2 not with 2; 3 / -3 alike
    int count;
    // Several seeds cover pockets that the first flood does not reach. When the area is already
    // filled, the further seeds find no black and change nothing.
    Seed seeds[5];
};

// clang-format off
constexpr Area kCentreAreas[] = {
    {1, 59, 0, 5, {{563, 133}, {684, 133}, {563, 179}, {684, 179}, {623, 153}}},
    {1, 62, 0, 5, {{563, 183}, {684, 183}, {563, 225}, {684, 225}, {623, 203}}},
    {1, 53, 0, 3, {{563, 229}, {621, 271}, {590, 250}}},
    {1, 54, 0, 3, {{626, 229}, {684, 271}, {655, 250}}},
    {1, 56, 0, 3, {{563, 275}, {621, 317}, {590, 296}}},
    {1, 55, 0, 3, {{626, 275}, {684, 317}, {655, 296}}},
    {1, 58, 0, 3, {{563, 321}, {621, 363}, {590, 342}}},
    {1, 57, 0, 3, {{626, 321}, {684, 363}, {655, 342}}},
    {1, 60, 0, 3, {{563, 367}, {621, 409}, {590, 388}}},
    {1, 61, 0, 3, {{626, 367}, {684, 409}, {655, 388}}},
    {1, 63, 0, 5, {{564, 413}, {683, 413}, {564, 455}, {683, 455}, {623, 433}}},
    {2, 995, 0, 1, {{571, 425}}},  // after the hop bets, which seed at seat 4's chip spots
    {3, 50, 2, 4, {{563, 134}, {623, 134}, {563, 175}, {623, 175}}},
    {3, 51, 2, 4, {{626, 134}, {684, 134}, {626, 175}, {684, 175}}},
    {3, 81, -2, 3, {{563, 134}, {684, 175}, {623, 156}}},
    {3, 50, 3, 4, {{563, 179}, {623, 179}, {563, 221}, {623, 221}}},
    {3, 51, 3, 4, {{626, 179}, {684, 179}, {626, 221}, {684, 221}}},
    {3, 82, -3, 4, {{563, 179}, {623, 179}, {563, 221}, {623, 221}}},
    {3, 83, -3, 4, {{626, 179}, {684, 179}, {626, 221}, {684, 221}}},
    {3, 84, 0, 3, {{563, 284}, {683, 284}, {623, 250}}},
    {3, 85, 0, 5, {{563, 288}, {626, 288}, {563, 346}, {626, 346}, {623, 314}}},
    {3, 86, 0, 5, {{563, 350}, {626, 350}, {563, 409}, {626, 409}, {623, 377}}},
    {3, 87, 0, 5, {{563, 413}, {683, 413}, {563, 453}, {683, 453}, {623, 435}}},
    {4, 88, 0, 5, {{563, 134}, {563, 200}, {684, 134}, {684, 200}, {623, 166}}},
    {4, 89, 0, 5, {{563, 204}, {563, 271}, {684, 204}, {684, 271}, {623, 238}}},
    {4, 90, 0, 5, {{563, 275}, {563, 317}, {684, 275}, {684, 317}, {623, 294}}},
    {4, 91, 0, 5, {{563, 321}, {563, 363}, {684, 321}, {684, 363}, {623, 339}}},
    {4, 92, 0, 5, {{563, 367}, {563, 409}, {684, 367}, {684, 409}, {623, 385}}},
    {4, 93, 0, 5, {{563, 413}, {563, 450}, {684, 413}, {684, 450}, {623, 431}}},
    {5, 94, 0, 5, {{563, 134}, {684, 134}, {563, 196}, {684, 196}, {623, 165}}},
    {5, 95, 0, 5, {{563, 200}, {684, 200}, {563, 294}, {684, 294}, {623, 247}}},
    {5, 96, 0, 5, {{563, 298}, {684, 298}, {563, 374}, {684, 374}, {623, 335}}},
    {5, 97, 0, 5, {{564, 378}, {683, 378}, {564, 455}, {683, 455}, {623, 414}}},
    {6, 98, 0, 4, {{563, 134}, {623, 134}, {563, 184}, {623, 184}}},
    {6, 99, 0, 4, {{563, 190}, {623, 190}, {563, 240}, {623, 240}}},
    {6, 100, 0, 4, {{563, 246}, {623, 246}, {563, 296}, {623, 296}}},
    {6, 101, 0, 4, {{563, 302}, {623, 302}, {563, 352}, {623, 352}}},
    {6, 102, 0, 4, {{563, 358}, {623, 358}, {563, 408}, {623, 408}}},
    {6, 107, 0, 4, {{626, 134}, {684, 134}, {626, 175}, {684, 175}}},
    {6, 106, 0, 4, {{626, 190}, {684, 190}, {626, 240}, {684, 240}}},
    {6, 105, 0, 4, {{626, 246}, {684, 246}, {626, 296}, {684, 296}}},
    {6, 104, 0, 4, {{626, 302}, {684, 302}, {626, 352}, {684, 352}}},
    {6, 103, 0, 4, {{626, 358}, {684, 358}, {626, 408}, {684, 408}}},
};
// clang-format on

bool CornerRuleHolds(std::int32_t rule) {
    // A positive rule wants exactly that option and a negative one any other: with option 3, the
    // rules 3 and -2 hold, while 2 and -3 do not.
    if (rule == 0) return true;
    if (rule > 0) return CornerBetOption == rule;
    return CornerBetOption != -rule;
}

}  // namespace

// Builds the hit-test areas in two stages: white outlines first, which act as walls, then floods
// inside them. The picture has to be black beforehand, because floods spread over black only.
void TableAreas(Surface& s, const View& v, std::int32_t group) {
    // The arrow is left out, as its lines would break up the tab that is flooded at the end.
    TableOutline(s, v, group, platform::kWhite, platform::kBlack, false, false);
    if (group == 2) {
        // The hop cells must be coded before the list below runs, since its entry for group 2
        // takes black space that is left over.
        for (int code = 64; code <= 80; ++code)
            FloodFrom(s, v, ChipPosX[4][code], ChipPosY[4][code], code);
    }
    for (const Area& area : kCentreAreas) {
        if (area.group != group || !CornerRuleHolds(area.corner_rule)) continue;
        for (int i = 0; i < area.count; ++i)
            FloodFrom(s, v, area.seeds[i].x, area.seeds[i].y, area.code);
    }
    // The tab under the box lies between y 457 and 470 and gets the same code for every group.
    FloodFrom(s, v, 623, 464, 999);
}

}  // namespace paths

View SlotView(std::int32_t slot) {
    // Everything outside 1 to 6, slot 0 included, falls back to the table's own view.
    if (slot < 1 || slot > 6) return CurrentView();
    View v;
    v.rotated = false;
    v.scale = TableScaleX;
    // This has to agree with the offset in SlotMap, or labels and boxes would drift apart. For
    // slot 3 both give -271 units: -545 + 274 here, and 411 - 682 there.
    v.ox = RoundEven(TableScaleX * (-545 + 137 * (slot - 1)));
    v.oy = RoundEven(TableScaleY * -120);
    return v;
}

void DrawTableEdgePath(std::int32_t mode, Colour colour) {
    Surface* target = mode == 1 ? picTableBuild : mode == 2 ? picTableHotspots : nullptr;
    // Covers an unknown mode as well as a picture that does not exist yet.
    if (target == nullptr) return;
    if (mode == 2) target->SetBackColor(platform::kBlack);
    paths::EdgePath(*target, CurrentView(), colour, colour);
}

void DrawFeltPath(std::int32_t mode, Colour colour) {
    // Both modes draw into the hit-test picture, so its absence ends the call whatever the mode
    // is.
    if (picTableHotspots == nullptr) return;
    if (mode == 1) picTableHotspots->SetBackColor(platform::kBlack);
    // Only mode 1 uses a table colour. Otherwise the inside is filled with black, the colour that
    // floods can spread over.
    paths::FeltPath(*picTableHotspots, CurrentView(), colour,
                    mode == 1 ? static_cast<Colour>(TableColor[0]) : platform::kBlack);
}

void DrawRailPath(std::int32_t mode) {
    if (picTableHotspots == nullptr) return;
    // In mode 1 the bands get two of the table's colours. Any other mode outlines them with the
    // plain number 996 as a colour and fills them with black.
    const Colour pen = mode == 1 ? static_cast<Colour>(TableColor[3]) : 996;
    const Colour brush = mode == 1 ? static_cast<Colour>(TableColor[2]) : platform::kBlack;
    paths::RailPath(*picTableHotspots, CurrentView(), pen, brush);
}

void DrawLayoutLines(std::int32_t mode, Colour colour) {
    // Modes 2 and 3 share the hit-test picture, and any other number gives a null target and ends
    // the call below.
    Surface* target = mode == 1                  ? picTableBuild
                      : (mode == 2 || mode == 3) ? picTableHotspots
                                                 : nullptr;
    if (target == nullptr) return;
    paths::LayoutLines(*target, CurrentView(), mode, colour, TableAngle);
}

void DrawTableOutline(Surface* target, std::int32_t group, Colour pen_colour, Colour brush_colour,
                      std::int32_t slot, std::int32_t fill) {
    // The slot picks the view while the target picks the arrow, which appears only on the build
    // picture and only when the box is not being filled.
    if (target == nullptr) return;
    paths::TableOutline(*target, SlotView(slot), group, pen_colour, brush_colour, fill != 0,
                        IsBuildPicture(target));
}

void FillTableAreas(Surface* target, std::int32_t group, std::int32_t slot) {
    if (target == nullptr) return;
    // SlotView is also what DrawTableOutline uses, so the areas fall inside the outlines of the
    // same slot.
    paths::TableAreas(*target, SlotView(slot), group);
}

}  // namespace marlowen
