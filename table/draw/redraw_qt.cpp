// The table redraw: the built image copied to the visible picture and the state of the
// game drawn over it, in a fixed order.
#include <cmath>
#include <cstdint>

#include "autobet/runtime/state.h"
#include "base/helpers.h"
#include "bets/state.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/qt/surface_qt.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/build.h"
#include "table/draw/centre_form.h"
#include "table/draw/colors.h"
#include "table/draw/draw_common_qt.h"
#include "table/draw/figures.h"
#include "table/draw/labels.h"
#include "table/draw/pictures.h"
#include "table/draw/redraw.h"
#include "table/draw/state.h"
#include "table/draw/text.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/placement.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/sprites/sprites.h"
#include "table/sprites/state.h"
#include "table/window/status_boxes_qt.h"
#include "table/window/table_state.h"

namespace marlowen {

using platform::Colour;
using platform::RasterOp;
using platform::Surface;

namespace {

using draw_common::FlashHides;
using draw_common::Marked;

// Whether the table shows a bet's checks, markers and amounts: corner bets and bets
// outside the centre always, centre bets while their group is shown.
bool TableShows(std::int32_t bet) {
    if (bet > 107 || IsCornerBet(bet)) return true;
    const std::int32_t g = CenterGroupOf(bet);
    return g == 0 || g == LayoutVariant;
}

bool HoldsBuyInstead(std::int32_t seat, std::int32_t bet) {
    return bet >= 31 && bet <= 36 && Bets[seat][bet + 6] > Money();
}

// A bet marked ON or OFF: called, or on the come-out off the house's standard.
void DontComeGrids() {
    Surface& s = *picTable;
    const View v = CurrentView();
    const Colour colour = static_cast<Colour>(TableColor[1]);
    for (int half = 0; half < 2; ++half) {
        bool any = false;
        for (int seat = 1 + 4 * half; seat <= 4 + 4 * half; ++seat)
            for (int b = 7; b <= 12; ++b) any = any || Bets[seat][b] > Money();
        if (!any) continue;
        const double x0 = half == 0 ? 226 : 697;
        auto line = [&](double x1, double y1, double x2, double y2) {
            const PixelPoint a = v.Map(x1, y1), b = v.Map(x2, y2);
            DottedLine(s, a.x, a.y, b.x, b.y, colour);
        };
        line(x0, 32, x0 + 324, 32);
        line(x0, 78, x0 + 324, 78);
        for (int k = 0; k <= 6; ++k) line(x0 + 54 * k, 32, x0 + 54 * k, 78);
    }
}

void DrawChipLog() {
    Surface& s = *picTable;
    const std::int32_t count = ChipDropCount < kChipDropRows ? ChipDropCount : kChipDropRows - 1;
    for (std::int32_t k = 1; k <= count; ++k) {
        const std::int32_t* e = ChipDropLog[k];
        const std::int32_t seat = e[0], bet = e[1];
        if (bet == 0 || seat < 1 || seat > 8) continue;
        if (!TableShows(bet)) continue;
        if (HoldsBuyInstead(seat, bet)) continue;
        if (bet <= 107 && FlashHides(seat)) continue;
        DrawCheckAt(s, e[3], e[4], e[2]);
    }
}

void LammerInHand() {
    if (CurrentPlayer < 1 || CurrentPlayer > 8) return;
    std::int32_t cell;
    switch (ChipSelection) {
        case 990:
            cell = 3;
            break;
        case 991:
            cell = 2;
            break;
        case 992:
            cell = 1;
            break;
        default:
            return;
    }
    const TablePoint spot = SeatSpot(CurrentPlayer);
    RingSpotX = spot.x;
    RingSpotY = spot.y;
    DrawLammerSprite(*picTable, spot.x, spot.y, cell);
}

void Present() {
    Windows().RefreshTablePicture();
}

// The table picture as a run's start leaves it: the bare table (a copy of the build) with
// the banner over it, known by the contents keys of the two pictures then (a key changes
// with any drawing on its picture). Hyper-Drive draws nothing more on the table, so the
// stop's redraw finds both as they were and wipes the banner's area alone: the rest is the
// bare table already, and at a scaled screen's pixels the whole copy is millions of pixels.
struct BareTable {
    qint64 bare = 0;      // the picture's key once the build was copied in
    qint64 bannered = 0;  // ...once a banner was drawn over it, the banner's area below
    qint64 build = 0;
    PictureArea banner;
};
BareTable bare_table;
std::int64_t pixels_wiped = 0;

qint64 ContentsKey(const Surface* s) {
    const auto* q = dynamic_cast<const platform::QtSurface*>(s);
    return q != nullptr && !q->Image().isNull() ? q->Image().cacheKey() : 0;
}

// The built image copied to the visible picture, wiping what was drawn since: only the
// banner's area when nothing else was drawn over the bare table.
void WipeToBuild() {
    Surface& s = *picTable;
    const BareTable was = bare_table;
    bare_table = {};
    const bool banner_alone = was.bannered != 0 && ContentsKey(picTable) == was.bannered &&
                              ContentsKey(picTableBuild) == was.build &&
                              s.Width() == picTableBuild->Width() &&
                              s.Height() == picTableBuild->Height();
    if (banner_alone) {
        const PictureArea& a = was.banner;
        s.BitBlt(a.left, a.top, a.right - a.left, a.bottom - a.top, picTableBuild, a.left, a.top,
                 RasterOp::kSrcCopy);
        pixels_wiped = static_cast<std::int64_t>(a.right - a.left) * (a.bottom - a.top);
        return;
    }
    s.BitBlt(0, 0, picTableBuild->Width(), picTableBuild->Height(), picTableBuild, 0, 0,
             RasterOp::kSrcCopy);
    pixels_wiped = static_cast<std::int64_t>(picTableBuild->Width()) * picTableBuild->Height();
}

// The key-in box's size as the last build set it.
BetEntryBoxMetrics EntryBox() {
    return BetEntryBoxSize();
}

}  // namespace

std::int64_t TablePixelsWipedLastRedraw() {
    return pixels_wiped;
}

namespace drawing {

void RedrawTable() {
    if (HyperDrive || BankrollLimitSeat != 0) return;
    if (picTable == nullptr || picTableBuild == nullptr) return;
    Surface& s = *picTable;
    // 2. the built image, wiping what was drawn since
    WipeToBuild();
    RedrawCenterFormImage();
    DontComeGrids();
    DrawPuck();
    // 6. progress marks of the group shown
    const std::int32_t ox = RoundEven(PictureOriginX()), oy = RoundEven(PictureOriginY());
    if (LayoutVariant == 4) DrawSmallTallMarks(s, ox, oy, 0);
    if (LayoutVariant == 5) DrawShooterBetMarks(s, ox, oy, 0);
    if (LayoutVariant == 6) DrawRepeaterMarks(s, ox, oy, 0, 1);
    RedrawCenterFormMarks();
    // 8. the bets
    if (DisplayBetAmounts) {
        DrawBetAmounts();
    } else {
        DrawChipLog();
        DrawBetMarkers();
    }
    RedrawCenterFormBets();
    if (DiceAction < 3) PlaceDiceAtShooter();
    PositionTableEntryBox();
    if (Windows().EntryBoxFocusable()) Windows().FocusEntryBox();
    PlaceCenterFormEntryBox();
    // 12. prompts
    for (std::string text : TablePrompts()) drawing::ShowTableBanner(text);
    LammerInHand();
    PresentCenterForm();
    Present();
    drawing::DrawPlayerStatus();
}

}  // namespace drawing

void PositionTableEntryBox() {
    const std::int32_t tag = TableEntryBox.Tag.empty() ? 43 : std::atoi(TableEntryBox.Tag.c_str());
    const BetEntryBoxMetrics m = EntryBox();
    const BetEntryPlace place = PlaceBetEntryBox(true, tag, m.width, m.height);
    TableEntryBox.Tag = std::to_string(place.tag);
    TableEntryBox.Text = place.text;
    // The box's point is the bet's chip spot in table units: the bets it places log
    // their checks there, as every other road does.
    const std::int32_t s = CurrentPlayer >= 0 && CurrentPlayer < kSeats ? CurrentPlayer : 0;
    if (place.tag >= 0 && place.tag < kBetSlots) {
        TableEntryBox.Left = ChipPosX[s][place.tag];
        TableEntryBox.Top = ChipPosY[s][place.tag];
    }
    Windows().PlaceEntryBox(place.left, place.top, place.text);
}

void DrawBetAmounts() {
    Surface& s = *picTable;
    auto seat_amounts = [&](std::int32_t seat) {
        if (!FlashHides(seat)) {
            for (std::int32_t b = 1; b <= 107; ++b) {
                if (Bets[seat][b] <= Money()) continue;
                if (HoldsBuyInstead(seat, b)) continue;
                if (TableShows(b)) DrawBetAmountLabel(s, seat, b, 0);
            }
        }
        // The rail check stacks, shown even while the bettor's bets flash.
        for (int r = 1; r <= 4; ++r) {
            const std::int32_t slot = RailStackMap[seat][r];
            if (slot < 200 || slot > 299) continue;
            const Money v = Bets[seat][slot];
            if (v.IsZero()) continue;
            const Money magnitude = v < Money() ? -v : v;
            PictureFont font(s, "Arial", BetAmountFontSize(CheckRadius, magnitude), false);
            const std::string t = FormatNumberWithCommas(v);
            const std::int32_t W = s.TextWidth(t), H = s.TextHeight(t);
            const PixelPoint p = CurrentView().Map(ChipPosX[seat][slot], ChipPosY[seat][slot]);
            const std::int32_t x = RoundEven(p.x - W / 2.0), y = RoundEven(p.y - H / 2.0);
            const Colour text = static_cast<Colour>(ContrastTextColor(SeatColor[seat]));
            FillBox(s, x - 1, y, x + W + 2, y + H - 2, static_cast<Colour>(SeatColor[seat]));
            OutlineBox(s, x - 1, y, x + W + 2, y + H - 2, text, 1);
            s.SetForeColor(text);
            s.SetTextPosition(x + 1, y);
            s.Print(t);
        }
    };
    for (std::int32_t seat = 1; seat <= 8; ++seat)
        if (seat != CurrentPlayer) seat_amounts(seat);
    if (CurrentPlayer >= 1 && CurrentPlayer <= 8) seat_amounts(CurrentPlayer);
    s.SetForeColor(platform::kBlack);
}

namespace drawing {

void DrawBetMarkers() {
    if (picTable == nullptr) return;
    Surface& s = *picTable;
    for (std::int32_t seat = 1; seat <= 8; ++seat) {
        if (FlashHides(seat)) continue;
        for (std::int32_t b = 37; b <= 42; ++b)
            if (Bets[seat][b] > Money()) DrawBuyLammer(seat, b);
        for (std::int32_t b = 1; b <= 6; ++b)
            if (Bets[seat][b] > Money()) DrawLayLammer(seat, b);
        for (std::int32_t b = 1; b <= 87; ++b) {
            if (Bets[seat][b] <= Money() || !Marked(seat, b)) continue;
            bool on_table;
            if (b <= 49 || b == 52)
                on_table = true;
            else if (b == 50 || b == 51)
                on_table = CornerBetOption == 1 ||
                           ((CornerBetOption == 2 || CornerBetOption == 3) && LayoutVariant == 3);
            else if (b == 81)
                on_table = CornerBetOption == 2 || LayoutVariant == 3;
            else if (b == 82 || b == 83)
                on_table = CornerBetOption == 3 || LayoutVariant == 3;
            else if (b <= 63)
                on_table = LayoutVariant == 1;
            else if (b <= 80)
                on_table = LayoutVariant == 2;
            else
                on_table = LayoutVariant == 3;
            if (on_table) DrawLammer(s, seat, b, 0);
        }
    }
}

}  // namespace drawing

namespace {
void MarkerLammer(std::int32_t seat, std::int32_t bet, std::int32_t cell) {
    if (AutoBetRunning || picTable == nullptr) return;
    const double x = ChipPosX[seat][bet] + (Marked(seat, bet) ? 7 : 0);
    DrawLammerSprite(*picTable, x, ChipPosY[seat][bet] + 2, cell);
}
}  // namespace

void DrawBuyLammer(std::int32_t seat, std::int32_t bet) {
    MarkerLammer(seat, bet, 3);
}
void DrawLayLammer(std::int32_t seat, std::int32_t bet) {
    MarkerLammer(seat, bet, 4);
}

namespace {
std::int32_t DieSize() {
    return DiceStockSize > 0 ? DiceStockSize : 3 * CheckRadius;
}
// The top-left pixel of a die's square centred on a table point.
void DieCorner(std::int32_t x, std::int32_t y, std::int32_t& left, std::int32_t& top) {
    const PixelPoint p = CurrentView().Map(x, y);
    left = RoundEven(p.x - DieSize() / 2.0);
    top = RoundEven(p.y - DieSize() / 2.0);
}
}  // namespace

void SaveDiceBackground() {
    if (picTable == nullptr) return;
    const std::int32_t size = DieSize();
    const std::int32_t xs[3] = {0, Die1X, Die2X}, ys[3] = {0, Die1Y, Die2Y};
    for (int i = 1; i <= 2; ++i) {
        Surface* bg = picDiceBackground[i];
        if (bg == nullptr) continue;
        if (bg->Width() < size || bg->Height() < size) bg->Resize(size, size);
        std::int32_t l, t;
        DieCorner(xs[i], ys[i], l, t);
        bg->BitBlt(0, 0, size, size, picTable, l, t, RasterOp::kSrcCopy);
    }
}

void EraseTableDice() {
    if (picTable == nullptr) return;
    const std::int32_t size = DieSize();
    const std::int32_t xs[3] = {0, Die1X, Die2X}, ys[3] = {0, Die1Y, Die2Y};
    for (int i = 1; i <= 2; ++i) {
        if (picDiceBackground[i] == nullptr) continue;
        std::int32_t l, t;
        DieCorner(xs[i], ys[i], l, t);
        picTable->BitBlt(l, t, size, size, picDiceBackground[i], 0, 0, RasterOp::kSrcCopy);
    }
}

void DrawDie(Surface& target, std::int32_t x, std::int32_t y, std::int32_t face,
             std::int32_t which) {
    std::int32_t l, t;
    DieCorner(x, y, l, t);
    const int body = which == 1 ? 5 : 7;
    BuildDieImage(target, DiceStyle, face, l, t, DieSize(), DieSize(),
                  static_cast<Colour>(TableColor[body]), static_cast<Colour>(TableColor[body + 1]));
}

void PlaceDiceAtShooter() {
    if (picTable == nullptr) return;
    if (Die1X > 0) EraseTableDice();
    const DicePlaces d = DicePlacesFor(Shooter, DiceAction);
    Die1X = d.x1;
    Die1Y = d.y1;
    Die2X = d.x2;
    Die2Y = d.y2;
    SaveDiceBackground();
    DrawDie(*picTable, Die1X, Die1Y, Die1, 1);
    DrawDie(*picTable, Die2X, Die2Y, Die2, 2);
    Present();
    DiceShown = true;
}

void CheckRingBlink() {
    if (!CheckRingTimerOn || ChipSelection == 0 || CurrentPlayer < 1 || CurrentPlayer > 8) return;
    if (picTable == nullptr) return;
    struct Ring {
        TablePoint spot;
        bool check;
    };
    Ring rings[3];
    int n = 0;
    const std::int32_t sel = ChipSelection;
    if (sel >= 1 && sel <= 5) {
        rings[n++] = {RailCheckPoint(CurrentPlayer, sel), true};
    } else if (sel >= 7 && sel <= 10) {
        rings[n++] = {RailStackPoint(CurrentPlayer, sel - 6), true};
    } else if (sel >= 990 && sel <= 992) {
        // BUY 990 at 408 and 879, OFF 991 at 388 and 859, ON 992 at 368 and 839.
        const std::int32_t x = 408 - 20 * (sel - 990);
        rings[n++] = {{x, 16}, false};
        rings[n++] = {{x + 471, 16}, false};
        rings[n++] = {SeatSpot(CurrentPlayer), false};
    } else {
        rings[n++] = {SeatSpot(CurrentPlayer), false};
    }
    const View v = CurrentView();
    for (int i = 0; i < n; ++i) {
        Surface* strip = rings[i].check ? picChecks : picLammers;
        if (strip == nullptr) continue;
        const std::int32_t R = rings[i].check ? CheckRadius : LammerRadius;
        RingSpotX = rings[i].spot.x;
        RingSpotY = rings[i].spot.y;
        const PixelPoint p = v.Map(RingSpotX, RingSpotY);
        const std::int32_t x = RoundEven(p.x - R - 2), y = RoundEven(p.y - R - 2);
        const std::int32_t side = 2 * R + 4;
        picTable->BitBlt(x, y, side, side, strip, 1, 2 * R + 1, RasterOp::kSrcAnd);
        picTable->BitBlt(x, y, side, side, strip, 1 + CheckRingPhase * side, 2 * R + 1,
                         RasterOp::kSrcInvert);
    }
    Present();
}

void CheckRingTick() {
    CheckRingPhase += 1;
    if (CheckRingPhase > 4) {
        CheckRingPhase = 1;
        if (FlashBets) {
            FlashHidden = !FlashHidden;
            drawing::RedrawTable();
        }
    }
    CheckRingBlink();
    // The marching frame round the current player's status box.
    MarchStatusFrame();
}

// --- what the engine asks of the table window's picture

namespace drawing {

void DrawCheckOnTable(std::int32_t x, std::int32_t y, std::int32_t chip) {
    if (picTable == nullptr) return;
    DrawCheckAt(*picTable, x, y, chip);
    Present();
}

void DrawLammerOnTable(std::int32_t seat, std::int32_t bet) {
    if (picTable == nullptr || seat < 1 || seat > 8 || bet < 1 || bet > 107) return;
    DrawLammer(*picTable, seat, bet, 0);
    Present();
}

void EnableCheckRingTimer(bool enabled) {
    CheckRingTimerOn = enabled;
    Windows().RunCheckRingTimer(enabled);
}

void PositionBetEntryBox() {
    PositionTableEntryBox();
}

void ShowBareTable() {
    if (picTable == nullptr || picTableBuild == nullptr) return;
    picTable->BitBlt(0, 0, picTableBuild->Width(), picTableBuild->Height(), picTableBuild, 0, 0,
                     RasterOp::kSrcCopy);
    bare_table = {ContentsKey(picTable), 0, ContentsKey(picTableBuild), {}};
    Present();
}

void ShowTableBanner(const std::string& text) {
    std::string t = text;
    const bool over_bare = bare_table.bare != 0 && ContentsKey(picTable) == bare_table.bare;
    const PictureArea area = drawing::ShowTableBanner(t);
    if (over_bare) {
        bare_table.bannered = ContentsKey(picTable);
        bare_table.banner = area;
    } else {
        bare_table = {};
    }
    Present();
}

void BringStatusBoxToFront(std::int32_t seat) {
    Windows().RaiseStatusBox(seat);
}

}  // namespace drawing

}  // namespace marlowen
