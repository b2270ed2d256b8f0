// The mouse on the table: the hit test that names the spot under the pointer for the
// selected bettor, the press that decides what a click means, and the drop that ends a
// pan, a moved bet or the move of a box. Both windows that show bets run these.
#include <cmath>
#include <string>

#include "autobet/runtime/state.h"
#include "autoplay/handling.h"
#include "base/errors.h"
#include "bets/operations.h"
#include "bets/state.h"
#include "bets/working.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "files/state.h"
#include "game/seats.h"
#include "game/state.h"
#include "online/senders.h"
#include "online/state.h"
#include "platform/clock.h"
#include "platform/help_topics.h"
#include "platform/sound.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/draw.h"
#include "table/draw/hotspots.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/sprites/state.h"
#include "table/window/bet_window.h"
#include "table/window/hot_buttons.h"
#include "table/window/info_tip.h"
#include "table/window/play_state.h"
#include "table/window/table_play.h"
#include "table/window/window_common_qt.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/window_helpers_qt.h"

namespace marlowen {

// game/bankroll_limits.h and game/seats.h both define the bankroll limit.
void StopAtBankrollLimit(std::int32_t seat);

namespace {

using form_helpers::Tell;
using table_common::kOnlineTitle;
using table_common::kStopBox;

constexpr std::int32_t kQuestionNoDefault = 0x2406;
constexpr std::int32_t kStopBoxCentred = 0x4000201;
constexpr std::int32_t kInfoBoxCentred = 0x4000301;

bool IsBet(std::int32_t code) {
    return code >= 1 && code <= 107;
}
bool IsStackSpot(std::int32_t code) {
    return code >= 201 && code <= 204;
}
bool Has(std::int32_t seat, std::int32_t slot) {
    return Bets[seat][slot] > Money();
}

void TellHostRolls(void* owner) {
    Tell("You're currently connected to an online game and your host has control over rolling.",
         kOnlineTitle, 1005, kStopBoxCentred, 8, owner);
}
void TellNoControl(void* owner) {
    Tell(
        "You're currently connected to an online game and are not allowed to add, delete or "
        "control other players.",
        kOnlineTitle, 1005, kStopBox, 10, owner);
}

// The whole-bet and take-off codes: Don't Pass Odds that the bettor does not hold is
// its Don't Pass, Don't Come odds not held are the Don't Come point bet.
std::int32_t WithoutMissingOdds(std::int32_t seat, std::int32_t code) {
    if (code == 47 && !Has(seat, 47)) return 46;
    if (code >= 13 && code <= 18 && !Has(seat, code)) return code - 6;
    return code;
}

// The rolling host's (or acting host's) right press: the countdown first, then the roll.
void HostRightPress() {
    if (OnlineState == 4) {
        StartCountdown(LockoutDelay);
        return;
    }
    if (LockoutStartTime > 0 && timeGetTime() - LockoutStartTime >= RollDelay * 1000.0)
        RollDice();
    else
        StartCountdown(RollDelay);
}

// Step 3: the right button. True when the press ends here.
bool RightPress(BetWindow& w) {
    if (TableClickMode > 0) {
        TableClickMode = 0;
        RedrawTable();
    }
    if (AutoRoll) {
        Tell("Do you want to stop Auto-Rolling?", "Auto-Roll Active", help::kAutoRolling,
             kQuestionNoDefault, 1, w.Owner());
        if (MsgResult == MsgResultCode::Yes) ToggleAutoRoll();
        return true;
    }
    if (RollInProgress) return false;  // during the dice animation it acts as a left press
    if (OnlineRole == 1) {
        if (ClientHosting)
            TellHostRolls(w.Owner());
        else
            HostRightPress();
        return true;
    }
    if (OnlineRole == 3 && ClientHosting) {
        HostRightPress();
        return true;
    }
    if (OnlineRole == 3) {
        if (OnlineState >= 4) TellHostRolls(w.Owner());
        return true;
    }
    RollDice();
    return true;
}

// Step 4: the action chosen from a menu.
void PendingAction(std::int32_t shift) {
    std::int32_t code = MouseHotspot;
    const std::int32_t seat = CurrentPlayer;
    const std::int32_t mode = TableClickMode;
    TableClickMode = 0;
    switch (mode) {
        case 1:
        case 2:
            CallBetOnOff(seat, code, mode == 1 ? kCallOn : kCallOff);
            RedrawTable();
            return;
        case 3:
            ConvertPlaceBuy(seat, code, static_cast<std::int16_t>(shift));
            RedrawTable();
            return;
        case 4:
            if (!IsBet(code) && !IsStackSpot(code)) return;
            if (code == 47 && !Has(seat, 47)) code = 46;
            if (IsStackSpot(code)) code = RailStackMap[seat][code - 200];
            RemoveBetAt(seat, code);
            RedrawTable();
            return;
        default:
            if (mode >= 11 && mode <= 18 && code >= 1000) MovePlayer(mode - 10, code / 1000);
            RedrawTable();
            return;
    }
}

// Step 5: the spots that are no bet. True when the code was one of them.
bool SpecialArea(BetWindow& w, std::int32_t code, double x, double y) {
    switch (code) {
        case kCenterBetsArrange:
            if (w.IsTableWindow()) {
                RotateCenterBets(TableXOfPixel(x, y) >= 624 ? 1 : -1);
                if (w.EntryBox().Visible) w.FocusEntryBox();
            } else {
                SwapCenterBetPlaces(x);
            }
            return true;
        case kDealerRack:
            if (VoiceIndex > 0 && !SoundOff) {
                SoundFilePath = StickmanSound[1];
                PlaySound("", platform::kSoundPurge);
                PlaySound(SoundFilePath, platform::kSoundAsync | platform::kSoundNoDefault);
            }
            return true;
        case kLammerBuy:
        case kLammerOff:
        case kLammerOn:
            if (CurrentPlayer >= 1) {
                ChipSelection = code;
                RedrawTable();
            }
            return true;
        case kTableDrag:
            TableDragStartX = RoundEven(x);
            TableDragStartY = RoundEven(y);
            w.BeginPan();
            return true;
        case kHopDisplayToggle:
            HopBetsAsDice = !HopBetsAsDice;
            DrawTable();
            return true;
        default:
            return false;
    }
}

// Step 6: a press on a rail.
void RailPress(BetWindow& w, std::int32_t code) {
    const std::int32_t seat = code / 1000;
    const std::int32_t previous = CurrentPlayer;
    CurrentPlayer = seat;
    if (PlayerName[seat].empty()) {
        if (OnlineRole == 3) {
            CurrentPlayer = previous;
            if (OwnSeat != 0)
                TellNoControl(w.Owner());
            else
                Tell("To play at the table,\rplease use the online 'Play' menu.", "Online play",
                     1005, kInfoBoxCentred, 10, w.Owner());
            return;
        }
        ChipSelection = 3;
        RedrawTable();
        EnableCheckRingTimer(true);
        Tell(LanguageText(3), LanguageText(5), 180, kQuestionNoDefault, 1, w.Owner());
        if (MsgResult == MsgResultCode::Yes) {
            if (AskNewPlayer(seat) != -1) CurrentPlayer = previous;
        } else {
            CurrentPlayer = previous;
        }
        ChipSelection = CurrentPlayer >= 1 ? 1 : 0;
        RedrawTable();
        return;
    }
    const std::int32_t n = code - 1000 * seat;
    if (n >= 11) {  // another rail's check-stack spot
        CurrentPlayer = previous;
        return;
    }
    BetEntryBox& box = w.EntryBox();
    const auto tag = static_cast<std::int32_t>(std::strtol(box.Tag.c_str(), nullptr, 10));
    if (n >= 1) ChipSelection = n;
    if (n >= 7 && n <= 10) {
        box.Tag = std::to_string(RailStackMap[seat][n - 6]);
    } else if (tag > 199) {
        bool shown = false;
        for (int row = 1; row <= 3; ++row) shown = shown || RailStackMap[seat][row] == tag;
        if (!shown) box.Tag = std::to_string(RailStackMap[seat][4]);
    }
    if (ChipSelection == 0) ChipSelection = 1;
    RedrawTable();
}

// Step 8: a press on a bet or on one of the bettor's check-stack spots.
void BetPress(BetWindow& w, std::int32_t code, std::int32_t shift, double x, double y) {
    const std::int32_t seat = CurrentPlayer;
    if (OnlineRole == 1 && seat >= 1 && seat <= 8 && OnlineClients[seat].Socket > 0) {
        Tell(
            "You're currently connected to an online game and are not allowed to bet for online "
            "players.",
            kOnlineTitle, 1005, kStopBox, 10, w.Owner());
        return;
    }
    if (OnlineRole == 3 && seat != OwnSeat) {
        TellNoControl(w.Owner());
        return;
    }
    if (seat == 0) {
        if (PlayerCount == 0)
            Tell(
                "If you'd like to make a bet, please click an\ropen position on the rail to add a "
                "player.",
                "No Players Present", 130, kStopBox, 1, w.Owner());
        else
            Tell("If you'd like to make a bet,\rplease select a player.", "Bettor Not Selected",
                 130, kStopBox, 1, w.Owner());
        return;
    }
    BetEntryBox& box = w.EntryBox();
    box.Tag = std::to_string(IsStackSpot(code) ? RailStackMap[seat][code - 200] : code);
    w.PositionEntryBox();
    if (KeyInBetAmounts) {
        if (w.EntryBoxEnabled()) w.FocusEntryBox();
        return;
    }
    // Every press hands the chip log a table point, whatever the window and the band.
    PixelPoint at = WindowView().Unmap(x, y);
    if (w.IsTableWindow()) {
        const std::int32_t spot = IsStackSpot(code) ? RailStackMap[seat][code - 200] : code;
        const std::int32_t chip_x = ChipPosX[seat][spot];
        const bool centre_band = chip_x >= 560 && chip_x <= 688;
        if (!centre_band) {
            const std::int32_t tx = RoundEven(at.x);
            if (seat <= 4 && tx > 688) return;  // each end of the table serves its own side
            if (seat >= 5 && tx < 559) return;
        }
    } else {
        at = CenterWindowTablePoint(code, x, y);
    }
    if (OnlineRole == 3 && OnlineState == 5) return;
    const bool alt = shift == 4;
    if (shift == 1 || alt) {
        code = WithoutMissingOdds(seat, code);
        const std::int32_t slot = IsStackSpot(code) ? RailStackMap[seat][code - 200] : code;
        if (alt) DraggedBetAmount = Bets[seat][slot];
        PendingAmount = -Bets[seat][slot];
    } else {
        switch (ChipSelection) {
            case kBuyLammer:
                ConvertPlaceBuy(seat, code, static_cast<std::int16_t>(shift));
                RedrawTable();
                return;
            case kCallOff:
            case kCallOn:
                CallBetOnOff(seat, code, ChipSelection);
                RedrawTable();
                return;
            default:
                break;
        }
        if (ChipSelection >= 7 && ChipSelection <= 10)
            PendingAmount = Bets[seat][RailStackMap[seat][ChipSelection - 6]];
        else if (ChipSelection >= 1 && ChipSelection <= 5)
            PendingAmount = CheckValue[ChipSelection];
        else
            PendingAmount = Money();
        if (shift == 2) {
            code = WithoutMissingOdds(seat, code);
            PendingAmount = -PendingAmount;
        }
    }
    if (IsStackSpot(code)) code = RailStackMap[seat][code - 200];
    PlaceBet(seat, code, RoundEven(at.x), RoundEven(at.y));
    RedrawTable();
    if (alt) {
        if (DraggedBetAmount.IsZero() || Bets[seat][code] == DraggedBetAmount) {
            DraggedBetAmount = Money();  // the rules kept it on the table: nothing in the hand
            return;
        }
        w.BeginBetDrag();
    }
}

void MouseDown(BetWindow& w, std::int32_t button, std::int32_t shift, double x, double y) {
    // 1. run guards
    if (BankrollLimitSeat != 0) {
        StopAtBankrollLimit(BankrollLimitSeat);
        return;
    }
    if (RunGuard(false)) return;
    // 2. a typed amount first
    if (KeyInBetAmounts) {
        KeyInBet(w.EntryBox());
        if (!MsgText.empty()) return;
    }
    if (button == 2 && RightPress(w)) return;
    if (TableClickMode > 0) {
        PendingAction(shift);
        return;
    }
    const std::int32_t code = MouseHotspot;
    if (SpecialArea(w, code, x, y)) return;
    if (code >= 1000) {
        RailPress(w, code);
        return;
    }
    if (!IsBet(code) && !IsStackSpot(code)) {
        RedrawTable();
        return;
    }
    BetPress(w, code, shift, x, y);
}

// Whether window pixel (x, y) of the table window lies on a puck or a die, which then names
// the window's help topic.
bool OverPuckOrDice(BetWindow& w, double window_x, double window_y) {
    // The pucks' and dice's places are those of the picture.
    const double x = ToPicturePixels(window_x), y = ToPicturePixels(window_y);
    const View v = CurrentView();
    const double puck_reach = 21 * TableScaleX;
    // The pucks' places are those last drawn (0, 0 before the first drawing).
    const bool drawn = Puck1X != 0 || Puck1Y != 0 || Puck2X != 0 || Puck2Y != 0;
    if (drawn && (std::hypot(x - Puck1X, y - Puck1Y) <= puck_reach ||
                  std::hypot(x - Puck2X, y - Puck2Y) <= puck_reach)) {
        w.SetHelpContext(help::kPucks);
        return true;
    }
    // The dice lying on the table (a place x of 0: none).
    for (const auto& [dx, dy] : {std::pair{Die1X, Die1Y}, std::pair{Die2X, Die2Y}}) {
        const PixelPoint p = v.Map(dx, dy);
        const double left = RoundEven(p.x - DiceStockSize / 2.0);
        const double top = RoundEven(p.y - DiceStockSize / 2.0);
        if (dx != 0 && DiceStockSize > 0 && x > left && x < left + DiceStockSize && y > top &&
            y < top + DiceStockSize) {
            w.SetHelpContext(help::kDice);
            MouseHotspot = 0;  // a click on the dice does nothing
            return true;
        }
    }
    return false;
}

void MouseMove(BetWindow& w, double x, double y) {
    if (HyperDrive) return;
    if (AutoRoll) AutoRollWaitStart = timeGetTime();
    // Each window's moves run its own tip and stop the other window's.
    const bool tips = CurrentPlayer >= 1 && InfoTipLevel >= 1;
    if (w.IsTableWindow()) {
        if (PropWindowOpen) {
            EnablePropInfoTipTimer(false);
            HidePropTip();
        }
        EnableInfoTipTimer(tips);
    } else {
        EnableInfoTipTimer(false);
        HideTableInfoTip();
        EnablePropInfoTipTimer(tips);
    }
    // The maps are drawn with the pictures, at their pixels.
    const platform::Surface* map = w.HitMap();
    std::int32_t code =
        map ? HotspotAt(*map, RoundEven(ToPicturePixels(x)), RoundEven(ToPicturePixels(y))) : 0;
    const std::int32_t s = CurrentPlayer;
    if (s >= 1 && s <= 8) {
        if (code >= 13 && code <= 18 && !Has(s, code - 6) && !Has(s, code))
            code -= 6;
        else if (code == 46 && Has(s, 46) && PointNumber > 0)
            code = 47;
        else if (code >= 31 && code <= 36 && Has(s, code + 6))
            code += 6;
        else if (code >= 1000 && code <= 8999 && code / 1000 == s && code % 1000 >= 11 &&
                 code % 1000 <= 14)
            code = 190 + code % 1000;
    }
    MouseHotspot = code;
    if (MouseHotspot != TipHotspot) {
        TipHotspot = 0;
        w.HideTip();
    }
    if (w.EntryBox().Visible) return;
    // The pucks and the dice lie on the table window's picture: their places are its
    // pixels, which mean nothing in the centre-bets window.
    if (w.IsTableWindow() && OverPuckOrDice(w, x, y)) return;
    if (IsStackSpot(MouseHotspot) || (MouseHotspot >= 1000 && MouseHotspot <= 8999))
        w.SetHelpContext(help::kRails);
    else if (MouseHotspot >= 0 && MouseHotspot <= 999)
        w.SetHelpContext(MouseHotspot);
}

}  // namespace

bool BetWindow::IsTableWindow() const {
    return std::string(Name()) == "frmCrapTable";
}

void TableMouseMove(BetWindow& w, std::int32_t, std::int32_t, double x, double y) {
    try {
        MouseMove(w, x, y);
    } catch (const std::exception& e) {
        RecordError(e.what(), kErrInvalidCall, "LayoutMouseMove");
    }
}

void LayoutMouseDown(BetWindow& w, std::int32_t button, std::int32_t shift, double x, double y) {
    try {
        MouseDown(w, button, shift, x, y);
    } catch (const std::exception& e) {
        RecordError(e.what(), kErrInvalidCall, "LayoutMouseDown");
    }
}

void TableDragDrop(BetWindow& w, DropSource source, std::int32_t index, double x, double y) {
    // A pan or a bet in the hand ends only at a drop of the table picture's own drag: a
    // box dropped later is the box's move, whatever was left over from before.
    if (source == DropSource::kTable && (TableDragStartX != 0 || TableDragStartY != 0)) {
        if ((RoundEven(x) != TableDragStartX || RoundEven(y) != TableDragStartY) && TableAutoSize)
            SetTableAutoSize(false);
        TableOriginX = RoundEven(x + TableOriginX - TableDragStartX);
        TableOriginY = RoundEven(y + TableOriginY - TableDragStartY);
        TableDragStartX = TableDragStartY = 0;
        DrawTable();
        return;
    }
    if (source == DropSource::kTable && !DraggedBetAmount.IsZero()) {
        std::int32_t code = MouseHotspot;
        if (IsBet(code) || (code >= 200 && code <= 299)) {
            if (code >= 200) code = RailStackMap[CurrentPlayer][code - 200];
            MouseHotspot = code;
            PendingAmount = DraggedBetAmount;
            const PixelPoint at =
                w.IsTableWindow() ? WindowView().Unmap(x, y) : CenterWindowTablePoint(code, x, y);
            PlaceBet(CurrentPlayer, code, RoundEven(at.x), RoundEven(at.y));
            RedrawTable();
        }
        DraggedBetAmount = Money();
        return;
    }
    if (source != DropSource::kTable) {
        // Left over from a drag that ended outside every window: its bet stays down.
        DraggedBetAmount = Money();
        TableDragStartX = TableDragStartY = 0;
    }
    const double left = x - DragGrabX, top = y - DragGrabY;
    switch (source) {
        case DropSource::kStatusBox:
            StatusBoxAlign = 0;
            DragInProgress = false;
            MoveDroppedControl(source, index, left, top);
            break;
        case DropSource::kHotButton:
            DragInProgress = false;
            HotButtonAlign = 0;
            PlaceDroppedHotButton(index, left, top);
            break;
        case DropSource::kOnlineStatus:
            DragInProgress = false;
            MoveDroppedControl(source, index, left, top);
            break;
        default:
            break;
    }
}

std::string ClickModePrompt() {
    switch (TableClickMode) {
        case 0:
            return "";
        case 1:
            return "Click the bet to call ON";
        case 2:
            return "Click the bet to call OFF";
        case 3:
            return "Click the bet to buy";
        case 4:
            return "Click the bet to remove";
        default:
            if (TableClickMode > 10 && CurrentPlayer >= 1 && CurrentPlayer <= 8)
                return LanguageText(12) + PlayerName[CurrentPlayer];
            return "";
    }
}

}  // namespace marlowen
