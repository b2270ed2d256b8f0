// The players' status boxes: name band, the shooter's dice and four lines of figures.
#include <algorithm>
#include <memory>

#include "bets/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/qt/surface_qt.h"
#include "stats/summary/stats_frame_qt.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/colors.h"
#include "table/draw/figures.h"
#include "table/draw/pictures.h"
#include "table/draw/redraw.h"
#include "table/draw/state.h"
#include "table/draw/status.h"
#include "table/draw/text.h"
#include "table/geometry/colours.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"

namespace marlowen {

using platform::Colour;
using platform::Surface;

platform::Surface* picStatus[kSeats] = {};

namespace {

constexpr std::int32_t kBorder = 2;  // each box's sunken border, outside its drawing area

// A box is drawn at the table's pixels: its own measures (window pixels) at them.
std::int32_t K(double window_pixels) {
    return RoundEven(window_pixels * TableDrawScale);
}

std::unique_ptr<platform::QtSurface> status_boxes[kSeats];

double Lightness(Colour c) {
    const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return (std::max({r, g, b}) + std::min({r, g, b})) / 510.0;
}

double MeasureStatusFont(Surface& s);

// The fitted size in points: the largest (in quarter points, 18 down to 4) at which the
// widest line has a third of the box's width to spare.
double FitStatusFont(Surface& s) {
    // The boxes share one size, so the fit is measured once per box width.
    static std::int32_t fitted_width = -1;
    static double fitted = 4;
    if (s.Width() == fitted_width) return fitted;
    fitted_width = s.Width();
    fitted = MeasureStatusFont(s);
    return fitted;
}

double MeasureStatusFont(Surface& s) {
    double size = 18;
    for (; size >= 4; size -= 0.25) {
        PictureFont font(s, "Arial", size, false);
        const float width = static_cast<float>(s.TextWidth("  Bankroll:  9,999,999 "));
        if (width > 0 && static_cast<float>(s.Width()) / width > 1.33f) return size;
    }
    return 4;
}

void ShooterDice(Surface& s, std::int32_t band, std::int32_t D) {
    const std::int32_t inner_h = s.Height();
    const std::int32_t y1 = RoundEven(band + (inner_h - band) / 2.0) - D - K(3);
    const bool square = StatusBoxSize <= 1;
    const std::int32_t P = K(StatusBoxSize == 2 ? 2 : 3);
    for (int k = 0; k <= 1; ++k) {
        const std::int32_t y = y1 + k * (D + K(3));
        const std::int32_t face = k == 0 ? Die1 : Die2;
        const Colour body = static_cast<Colour>(TableColor[5 + 2 * k]);
        const Colour pip = static_cast<Colour>(TableColor[6 + 2 * k]);
        FillBox(s, K(4), y, D + K(4), y + D, platform::kBlack);
        FillBox(s, K(5), y + K(1), D + K(3), y + D - K(1), body);
        const bool mid = face == 1 || face == 3 || face == 5, diag = face >= 2, anti = face >= 4,
                   six = face == 6;
        if (square) {
            auto pipbox = [&](int x1, int yy1, int x2, int yy2) {
                FillBox(s, K(x1), y + K(yy1), K(x2), y + K(yy2), pip);
            };
            if (mid) pipbox(11, 7, 13, 9);
            if (diag) {
                pipbox(7, 3, 9, 5);
                pipbox(15, 11, 17, 13);
            }
            if (anti) {
                pipbox(7, 11, 9, 13);
                pipbox(15, 3, 17, 5);
            }
            if (six) {
                pipbox(7, 7, 9, 9);
                pipbox(15, 7, 17, 9);
            }
        } else {
            const double q = D / 4.0, h = D / 2.0;
            const bool kept = s.FillTransparent();
            s.SetFillTransparent(false);
            s.SetFillColor(pip);
            auto dot = [&](double x, double yy) { s.Circle(x, y + yy, P, pip); };
            if (mid) dot(h + K(4), h);
            if (diag) {
                dot(q + K(3), q - K(1));
                dot(3 * q + K(5), 3 * q + K(1));
            }
            if (anti) {
                dot(3 * q + K(5), q - K(1));
                dot(q + K(3), 3 * q + K(1));
            }
            if (six) {
                dot(q + K(3), h);
                dot(3 * q + K(5), h);
            }
            s.SetFillTransparent(kept);
        }
    }
}

// A box's ground, raised edge and name band stay the same from one drawing to the next
// until the box's size, the scale, the seat's colour or the band's height changes; at a
// scaled screen's pixels the edge's smoothed lines are most of a box's drawing. Each seat
// keeps the frame it last drew (eight pictures of a box at most, whatever the resizes),
// and a box starts as a copy of it.
struct BoxFrame {
    std::int32_t width = 0, height = 0, band = 0;
    double scale = 0;
    Colour colour = 0;
    std::unique_ptr<platform::QtSurface> picture;
};

BoxFrame box_frames[kSeats];
std::uint64_t box_frames_drawn = 0;

void DrawFrame(Surface& s, Colour B, Colour band_colour, std::int32_t L) {
    const std::int32_t border = K(kBorder);
    const std::int32_t outer_w = s.Width() + 2 * border, outer_h = s.Height() + 2 * border;
    s.SetBackColor(B);
    DrawBevelBox(s, 1, K(2), K(2), RoundEven(outer_w - K(6) * 1.0), K(2),
                 RoundEven(outer_h - K(6) * 1.0));
    FillBox(s, K(2), K(2), s.Width() - K(3), L + K(1), band_colour);
}

void StartBox(std::int32_t seat, Surface& s, Colour B, Colour band_colour, std::int32_t L) {
    BoxFrame& f = box_frames[seat];
    if (!f.picture || f.width != s.Width() || f.height != s.Height() || f.band != L ||
        f.scale != TableDrawScale || f.colour != B) {
        if (!f.picture) {
            f.picture = std::make_unique<platform::QtSurface>(s.Width(), s.Height());
            f.picture->SetSmoothing(true);
        } else if (f.picture->Width() != s.Width() || f.picture->Height() != s.Height()) {
            f.picture->Resize(s.Width(), s.Height());
        }
        DrawFrame(*f.picture, B, band_colour, L);
        f.width = s.Width();
        f.height = s.Height();
        f.band = L;
        f.scale = TableDrawScale;
        f.colour = B;
        ++box_frames_drawn;
    }
    // The ground first: the picture keeps the seat's colour as its own.
    s.SetBackColor(B);
    s.BitBlt(0, 0, s.Width(), s.Height(), f.picture.get(), 0, 0, platform::RasterOp::kSrcCopy);
}

void DrawOneBox(std::int32_t seat, double F, bool cents) {
    Surface& s = *picStatus[seat];
    const std::int32_t border = K(kBorder);
    const std::int32_t outer_w = s.Width() + 2 * border;
    const Colour B = static_cast<Colour>(SeatColor[seat]);
    const Colour T = static_cast<Colour>(ContrastTextColor(B));
    const Colour band_colour = Lightness(B) >= 0.1 ? platform::kBlack : platform::RGB(80, 80, 80);
    const std::int32_t Y = Luminance(B);
    const Colour negative = Y > 210   ? platform::RGB(255, 0, 0)
                            : Y > 190 ? platform::RGB(230, 0, 0)
                            : Y < 40  ? platform::RGB(255, 0, 0)
                                      : T;
    const Colour positive = Y > 100  ? platform::RGB(0, 0, 235)
                            : Y < 60 ? platform::RGB(0, 255, 255)
                                     : T;
    // Name band.
    std::int32_t L;
    {
        PictureFont font(s, "Arial", F * 1.4, true);
        L = RoundEven(s.TextHeight(" ") - K(1) * 1.0);
    }
    StartBox(seat, s, B, band_colour, L);
    {
        double size = F * 1.4;
        for (; size > 4; size -= 0.25) {
            PictureFont font(s, "Arial", size, true);
            if (s.Width() - K(6) > s.TextWidth(PlayerName[seat])) break;
        }
        PictureFont font(s, "Arial", std::max(size, 4.0), true);
        s.SetForeColor(static_cast<Colour>(ContrastTextColor(band_colour)));
        const std::int32_t name_h = s.TextHeight(" ");
        s.SetTextPosition((outer_w - s.TextWidth(PlayerName[seat])) / 2.0 - border,
                          (L - name_h) / 2.0 + K(1));
        s.Print(PlayerName[seat]);
    }
    const std::int32_t D = K(StatusBoxSize == 2 ? 24 : StatusBoxSize >= 3 ? 32 : 16);
    const bool shooter = seat == Shooter;
    if (shooter) ShooterDice(s, L, D);
    // The four lines of figures.
    PictureFont font(s, "Arial", F, false);
    const Money rail = Bankroll[seat] - TotalOnTable[seat];
    const Money result = Bankroll[seat] - Invested[seat];
    std::int32_t w = 0;
    for (Money m : {Bankroll[seat], TotalOnTable[seat], rail, result})
        w = std::max(w, s.TextWidth(StatusAmountText(m, cents)));
    const std::int32_t g = s.TextWidth("Bankroll:  ");
    const std::int32_t x0 = shooter ? RoundEven((outer_w + D - (g + w)) / 2.0 + g)
                                    : RoundEven((outer_w - (g + w)) / 2.0 + g);
    const std::int32_t S = RoundEven(s.TextHeight(" ") - K(3) * 1.0);
    auto line = [&](std::int32_t y, const std::string& label, Money amount, Colour colour) {
        s.SetForeColor(T);
        s.SetTextPosition(x0 - s.TextWidth(label), y);
        s.Print(label);
        const std::string text = StatusAmountText(amount, cents);
        s.SetForeColor(colour);
        s.SetTextPosition(x0 + w - s.TextWidth(text), y);
        s.Print(text);
    };
    std::int32_t y = L + K(2);
    line(y, "Rail:  ", rail, rail < Money() ? negative : positive);
    int count = 0;
    for (int b = 1; b <= 107; ++b) count += Bets[seat][b] > Money() ? 1 : 0;
    y += S;
    line(y, count == 1 ? "1 Bet:  " : std::to_string(count) + " Bets:  ", TotalOnTable[seat],
         positive);
    y += S;
    s.SetDrawWidth(std::max(1, K(1)));
    s.Line(x0 - g, y + K(2), x0 + w, y + K(2), T);
    s.SetDrawWidth(1);
    line(y + K(2), "Bankroll:  ", Bankroll[seat], Bankroll[seat] < Money() ? negative : positive);
    y += S;
    line(y + K(2),
         result > Money()   ? "Won:  "
         : result < Money() ? "Lost:  "
                            : "Even:  ",
         result, result < Money() ? negative : positive);
    s.SetForeColor(platform::kBlack);
}

}  // namespace

void CreateStatusPictures(std::int32_t outer_width, std::int32_t outer_height) {
    // At the table's pixels: a box is as sharp as the table beside it.
    const std::int32_t w = std::max(1, K(outer_width - 2 * kBorder)),
                       h = std::max(1, K(outer_height - 2 * kBorder));
    for (int seat = 1; seat <= 8; ++seat) {
        if (!status_boxes[seat]) {
            status_boxes[seat] = std::make_unique<platform::QtSurface>(w, h);
            status_boxes[seat]->SetSmoothing(true);
            picStatus[seat] = status_boxes[seat].get();
        } else if (status_boxes[seat]->Width() != w || status_boxes[seat]->Height() != h) {
            status_boxes[seat]->Resize(w, h);
        }
    }
}

std::uint64_t StatusBoxFramesDrawn() {
    return box_frames_drawn;
}

namespace drawing {

void DrawPlayerStatus() {
    if (picStatus[1] == nullptr) return;
    const double F = FitStatusFont(*picStatus[1]);
    // One number form for the whole pass, decided from every seat's figures.
    const bool cents = StatusAmountsInCents();
    for (std::int32_t seat = 1; seat <= 8; ++seat)
        if (!PlayerName[seat].empty()) DrawOneBox(seat, F, cents);
    Windows().PresentStatusBoxes();
    if (CurrentPlayer >= 1 && CurrentPlayer <= 8) Windows().RaiseStatusBox(CurrentPlayer);
    NoteStatusBoxesDrawn();
}

}  // namespace drawing

}  // namespace marlowen
