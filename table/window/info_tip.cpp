/*
 * Works out the info tip for one timer tick: whether it shows, its lines, its size and its place.
 * InfoTipTick deals with level 0 and with errors, while BuildTip turns the spot under the pointer
 * into a bet code, writes the lines and centres them on the bet's chips. TipHotspot carries the
 * spot from one tick to the next. Nothing is drawn here: the caller supplies the text measures and
 * acts on the returned InfoTip.
 */
#include "table/window/info_tip.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "base/errors.h"
#include "base/helpers.h"
#include "base/numbers.h"
#include "bets/state.h"
#include "bets/working.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/window/play_state.h"
#include "table/window/table_play.h"
#include "table/window/table_state.h"

namespace marlowen {

namespace {

bool IsCode(std::int32_t c, std::int32_t from, std::int32_t to) {
    return c >= from && c <= to;
}

// A payoff amount as its plain decimal text (1, 1.5, 7.5).
std::string Plain(Money amount) {
    const std::int64_t raw = amount.Raw();
    const bool negative = raw < 0;
    const std::uint64_t mag =
        negative ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    std::string text = std::to_string(mag / Money::kScale);
    if (const std::uint64_t frac = mag % Money::kScale; frac != 0) {
        // Adding the scale puts a 1 in front that keeps leading zeros, and substr drops it again.
        // Were the scale 10000, a fraction of 500 would go 10500, 0500, 05, so 1.05 keeps its
        // zero.
        std::string digits = std::to_string(frac + Money::kScale).substr(1);
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    return negative ? "-" + text : text;
}

// "Pays X to Y " or "Pays X+Y for Y " from a payoff row.
std::string Pays(const PayoffRow& row) {
    // The stake is counted in the "for" form only: with 7 in row[1] and 1 in row[3] the text is
    // "Pays 7 to 1" when row[2] is not zero and "Pays 8 for 1" when it is.
    if (!row[2].IsZero()) return "Pays " + Plain(row[1]) + " to " + Plain(row[3]) + " ";
    return "Pays " + Plain(row[1] + row[3]) + " for " + Plain(row[3]) + " ";
}

double RowRatio(const PayoffRow& row) {
    if (row[3].IsZero()) throw std::domain_error("Division by zero");
    return row[1].ToDouble() / row[3].ToDouble();
}

std::string FieldLine() {
    // Every combination's ratio is taken, as a stake of 0 anywhere makes the tick fail.
    double ratios[22] = {};
    for (std::int32_t k = 1; k <= 21; ++k) ratios[k] = RowRatio(FieldPayoff[k]);
    std::int32_t first = 0;
    bool varies = false;
    for (std::int32_t k = 1; k <= 21; ++k) {
        // Combinations that pay nothing are left out; the first paying one is the yardstick, so
        // ratios of 1, 1 and 2 count as varying.
        if (ratios[k] <= 0) continue;
        if (first == 0)
            first = k;
        else if (ratios[k] != ratios[first])
            varies = true;
    }
    if (first == 0) return " No payoff ";
    if (varies) return " Payoff varies ";
    return " " + Pays(FieldPayoff[first]);
}

std::string WorkingWord(std::int32_t state, bool comma) {
    const char* word = state == WorkingState::Working     ? "Working"
                       : state == WorkingState::CalledOn  ? "Called ON"
                       : state == WorkingState::CalledOff ? "Called OFF"
                                                          : "Not working";
    return std::string(" ") + word + (comma ? ", " : " ");
}

std::string PayoffLine(std::int32_t c) {
    if (c == 49) return FieldLine();
    if (c == 44 && PointNumber == 0) return " Payoff varies ";
    switch (c) {
        case 52:
        case 63:
        case 81:
        case 87:
        case 92:
        case 94:
        case 95:
        case 96:
        case 97:
            return " Payoff varies ";
        default:
            break;
    }
    // The flat bet's row is shown here, six codes lower; BuildTip adds the odds row. Code 14
    // prints Payoff[8] here and Payoff[14] in the odds line.
    if (IsCode(c, 13, 18)) return " Working, " + Pays(Payoff[c - 6]);
    if (c == 47) return " Working, " + Pays(Payoff[46]);
    return " " + Pays(Payoff[c]);
}

std::int32_t CentreGroupPosition(std::int32_t c) {
    std::int32_t group = 0;
    if (IsCode(c, 53, 63))
        group = 1;
    else if (IsCode(c, 64, 80))
        group = 2;
    else if (IsCode(c, 81, 87) || c == 50 || c == 51)
        group = 3;
    else if (IsCode(c, 88, 93))
        group = 4;
    else if (IsCode(c, 94, 97))
        group = 5;
    else if (IsCode(c, 98, 107))
        group = 6;
    return group == 0 ? 0 : CenterBetOrder[1][group];
}

InfoTip BuildTip(const InfoTipWindow& window) {
    InfoTip tip;
    const std::int32_t s = CurrentPlayer;
    if (window.entry_box && window.entry_box->Visible &&
        std::strtol(window.entry_box->Tag.c_str(), nullptr, 10) == MouseHotspot)
        return tip;
    const bool spot = IsCode(MouseHotspot, 1, 107) || IsCode(MouseHotspot, 201, 204);
    // The first tick over a spot only records it and the next one shows the tip. Moving off to 0
    // keeps the record, so coming back to the same spot shows the tip on the first tick.
    if (MouseHotspot != TipHotspot || !spot) {
        if (MouseHotspot >= 1) TipHotspot = MouseHotspot;
        return tip;
    }
    if (s < 1 || s > 8) return tip;
    // Codes 13 to 18 and 47 stand for odds; with no odds down the tip falls back to the flat bet,
    // 15 to 9 or 47 to 46. Codes 201 to 204 become the player's own code for rail rows 1 to 4.
    std::int32_t c = MouseHotspot;
    if (c == 47 && Bets[s][47].IsZero())
        c = 46;
    else if (Bets[s][c].IsZero() && IsCode(c, 13, 18))
        c -= 6;
    else if (c > 200)
        c = RailStackMap[s][c - 200];
    if (c < 1 || c >= kBetSlots) return tip;
    const bool odds_part = IsCode(c, 13, 18) || c == 47;
    std::int32_t n = 1;
    // Must equal the number of lines pushed below: amount, working state and payoff, or for odds
    // amount, payoff, odds and their working state. The height is fixed from it before the lines
    // are written.
    if (InfoTipLevel == 4 && c <= 107) n = odds_part ? 4 : 3;
    tip.height = n * (window.text_height + 1);
    std::string t;
    if (InfoTipLevel >= 2) t = c < 200 ? BetName[c] : "Checkstack" + std::to_string(c - 200);
    const Money amount = Bets[s][c];
    if (amount.IsZero() && InfoTipLevel == 1) return tip;
    if (!amount.IsZero() && InfoTipLevel != 2) {
        if (InfoTipLevel > 2) t += ": ";
        if (IsCode(c, 1, 6)) {
            t += TipAmount(amount) + "  vig: " + TipAmount(LayVigHeld[s][c - 1]);
        } else if (IsCode(c, 13, 18)) {
            t = BetName[c - 6] + ": " + TipAmount(Bets[s][c - 6]);
            if (InfoTipLevel != 4) t += "  Odds: " + TipAmount(amount);
        } else if (IsCode(c, 37, 42)) {
            t += TipAmount(amount) + "  vig: " + TipAmount(BuyVigHeld[s][c - 37]);
        } else if (c == 47) {
            t = "Don't Pass: " + TipAmount(Bets[s][46]) + " ";
            if (InfoTipLevel != 4) t += " Odds: " + TipAmount(amount);
        } else {
            t += TipAmount(amount, c > 200);
        }
    }
    tip.width = window.text_width(" " + t + " ") + 2;
    tip.lines.push_back(" " + t);
    if (InfoTipLevel == 4 && c <= 107) {
        auto print = [&](const std::string& line) {
            tip.width = std::max(tip.width, window.text_width(line) + 2);
            tip.lines.push_back(line);
        };
        if (!odds_part) print(WorkingWord(BetWorkingState[s][c], false));
        print(PayoffLine(c));
        if (odds_part) {
            // Two lines stand at this point, so the rule is drawn above index 2, the odds line.
            tip.rule_before = static_cast<std::int32_t>(tip.lines.size());
            print(" Odds: " + TipAmount(amount) + " ");
            print(WorkingWord(BetWorkingState[s][c], true) + Pays(Payoff[c]));
        }
    }
    const double x = ChipPosX[s][c], y = ChipPosY[s][c];
    double left, top;
    // The tip is a window of its own over the picture: its place is in window pixels.
    const View v = WindowView();
    // Both branches take off half the tip's size to centre it, so the width must be final by now.
    // In the centre window, x at 500 and a group position of 2 give 500 + 274 - 682 = 92 before
    // scaling.
    if (window.table_window) {
        left = v.ox + y * v.sys + x * v.sxc - tip.width / 2.0;
        top = v.oy + y * v.syc - x * v.sxs - tip.height / 2.0;
    } else {
        top = window.prop_picture_top + (y - 120) * v.scale - tip.height / 2.0;
        left = window.prop_picture_left + (x + 137 * CentreGroupPosition(c) - 682) * v.scale -
               tip.width / 2.0;
    }
    tip.left = RoundEven(left);
    tip.top = RoundEven(top);
    tip.action = InfoTip::Action::kShow;
    TipHotspot = MouseHotspot;
    return tip;
}

}  // namespace

std::string TipAmount(Money amount, bool checkstack) {
    if (!amount.HasFraction()) return FormatPattern(amount, "#,0");
    return FormatPattern(amount, checkstack ? "#,0.####" : "#,0.00");
}

void EnableInfoTipTimer(bool on) {
    Windows().EnableTableTipTimer(on);
}

void HidePropTip() {
    Windows().HidePropTip();
}

void EnablePropInfoTipTimer(bool on) {
    Windows().EnablePropTipTimer(on);
}

void HideTableInfoTip() {
    Windows().HideTableTip();
}

InfoTip InfoTipTick(const InfoTipWindow& window) {
    // kLeave differs from kHide: at level 0 the window does not touch its tip.
    if (InfoTipLevel == 0) {
        InfoTip leave;
        leave.action = InfoTip::Action::kLeave;
        return leave;
    }
    try {
        return BuildTip(window);
    } catch (const std::exception& e) {
        // A zero stake met in RowRatio ends up here; the error is recorded and the default result
        // hides the tip.
        RecordError(e.what(), kErrInvalidCall, "tmrInfoTip_timer");
        return InfoTip{};
    }
}

}  // namespace marlowen
