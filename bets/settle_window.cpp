/*
 * Turns language numbers, button codes and row measures into the captions, colours and pixel
 * positions of the settle window. A button keeps its code as a tag: a Next function steps the tag
 * and the matching caption function gives the new text. Only the units caption reads shared
 * tables, Payoff and CheckValue; the other results depend on the arguments and constants alone.
 */
#include "bets/settle_window.h"

#include <cmath>

#include "bets/internal.h"
#include "bets/state.h"
#include "game/state.h"

namespace marlowen {

using namespace bets_detail;

namespace {
// The two box rows' buttons: "the same bet changed by" and "a bet of".
const char* const kBoxRows[6][2] = {
    {"Sa&me Bet", "&Bet"},   {"&Misma Apuesta", "&Apuesta"}, {"&Gleiche Wette", "&Wette"},
    {"&Même Pari", "&Pari"}, {"Ay&ni Bahis", "&Bahis"},      {"St&essa", "&Scommessa"},
};
const char* const kTitles[6] = {"Settle Bet",     "Liquidar apuesta",  "Wette abrechnen",
                                "Régler le pari", "Bahsi sonuçlandir", "Liquida la scommessa"};
}  // namespace

std::string SettleWindowTitle(std::int32_t language) {
    return kTitles[language < 0 || language > 5 ? 0 : language];
}

std::string SettleBoxRowCaption(std::int32_t language, std::int32_t button) {
    if (language < 0 || language > 5 || (button != 5 && button != 6)) return "";
    return kBoxRows[language][button - 5];
}

std::int32_t NextSettleOperator(std::int32_t tag) {
    const std::int32_t next = tag + 1;
    return next > 3 || next < 0 ? 0 : next;
}

std::string SettleOperatorCaption(std::int32_t code) {
    static const char* const kOps[] = {"+", "-", "x", "/"};
    return code >= 0 && code <= 3 ? kOps[code] : "+";
}

std::int32_t NextSettleUnit(std::int32_t index, std::int32_t tag) {
    std::int32_t next = tag + 1;
    if (next > 6 || next < 0) next = 0;
    if (index == 6 && next == 1) next = 2;  // a bet of an amount has no percent
    return next;
}

std::string SettleUnitCaption(std::int32_t code, std::int32_t kind) {
    if (code == 1) return "%";
    if (code < 2 || code > 6) return "$";
    Money unit;
    // A zero CheckValue[1] would be a division by zero, so the unit then stays 0. With a payoff
    // unit of 6, CheckValue[1] of 1 and CheckValue[2] of 5, code 3 gives 6 * 5 / 1 = 30.
    if (kind >= 0 && kind <= kBetKinds && CheckValue[1] > Money())
        unit = MulDiv(Payoff[kind][0], CheckValue[code - 1], CheckValue[1]).value_or(Money());
    return "$" + Plain(unit) + " Units";
}

std::int32_t SettleBoxColor(std::int32_t index, double value, std::int32_t operator_code) {
    if (value == 0) return 0;
    if (index == 5 && operator_code == 1) return 0x0000FF;  // RGB(255, 0, 0)
    return 0xFF0000;                                        // RGB(0, 0, 255)
}

int SettleRowTop(int index, int blank_height, int label_height) {
    const int g = kSettleGap;
    // Row 1 with blank and label both 16 high gives 24 + 5 + 10 - 8 = 31, and row 2 gives 40 + 10
    // + 10 - 8 = 52.
    return static_cast<int>(std::lround((index + 0.5) * blank_height)) + (g * index) / 4 + g / 2 -
           label_height / 2;
}

SettleButtonPlaces PlaceSettleButtons(int pane_top, int last_label_top, int last_label_height,
                                      int row0_top, int button_height, bool only_take_back) {
    SettleButtonPlaces p;
    p.pane_height =
        last_label_height + last_label_top + static_cast<int>(std::lround(1.5 * row0_top));
    const int pane_bottom = pane_top + p.pane_height;
    for (int i = 0; i < 7; ++i)
        p.button_top[i] = pane_bottom + kSettleGap + (button_height + kSettleGap / 2) * i;
    // All seven tops are filled in either case; the flag only decides which button the window's
    // height ends below.
    const int last = only_take_back ? 0 : 6;
    p.client_height = p.button_top[last] + button_height + 16;
    return p;
}

}  // namespace marlowen
