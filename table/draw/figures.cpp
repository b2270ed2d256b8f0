/*
 * Turns the game's current state into positions, sizes and texts for the painting code, and paints
 * nothing itself. The functions read the shared state afresh on each call and keep no results, so
 * a caller has to ask again after a change. The Field layout walks one table of dice totals
 * against the payoffs, leaving out totals that pay nothing and closing up the rest. For the status
 * boxes, the choice of number form comes first and is then handed to the formatting of each
 * amount. The corner-bet rule decides first whether a centre bet has a group at all.
 */
#include "table/draw/figures.h"

#include <cmath>
#include <cstdio>

#include "autobet/runtime/runtime_calls.h"
#include "autobet/runtime/state.h"
#include "base/helpers.h"
#include "bets/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "game/table_choices.h"
#include "table/draw/state.h"
#include "table/geometry/view.h"
#include "ui/language.h"

namespace marlowen {

namespace {

// Totals 2..12: their first FieldPayoff combination and how many they own.
struct TotalCombos {
    // A total owns `count` combinations in a row from `first`: total 6 has 7, 8 and 9, labelled
    // 15, 24 and 33. The small labels follow that same order.
    int first, count;
    const char* large;
    const char* labels[3];
};
// clang-format off
constexpr TotalCombos kTotals[13] = {
    {}, {},
    {1, 1, "2", {}},           {2, 1, "3", {}},
    {3, 2, "4", {"13", "22"}}, {5, 2, "5", {"14", "23"}},
    {7, 3, "6", {"15", "24", "33"}}, {10, 3, "7", {"16", "25", "34"}},
    {13, 3, "8", {"26", "35", "44"}}, {16, 2, "9", {"36", "45"}},
    {18, 2, "10", {"46", "55"}}, {20, 1, "11", {}}, {21, 1, "12", {}},
};
// clang-format on

double FieldRatio(int combo) {
    return FieldPayoff[combo][1].ToDouble() / FieldPayoff[combo][3].ToDouble();
}

// One paying combination is enough for the total to get a place in the row.
bool TotalPays(int t) {
    for (int i = 0; i < kTotals[t].count; ++i)
        if (FieldRatio(kTotals[t].first + i) > 0) return true;
    return false;
}

// Exact comparison is meant: equal payoffs written differently, such as 2 to 1 and 4 to 2, divide
// to the same double.
bool CombosAlike(int t) {
    const double r = FieldRatio(kTotals[t].first);
    for (int i = 1; i < kTotals[t].count; ++i)
        if (FieldRatio(kTotals[t].first + i) != r) return false;
    return true;
}

}  // namespace

FieldRow FieldNumbers(bool left) {
    FieldRow row;
    int n = 0;
    for (int t = 2; t <= 12; ++t) n += TotalPays(t) ? 1 : 0;
    if (n == 0) return row;
    // The paying totals share 248 units, and the return above keeps n from being 0. Seven of them
    // give a step of 35, so without corner bets the left row starts at 200 + 17 = 217.
    const std::int32_t s = RoundEven(248.0 / n);
    const bool corners = CornerBetOption != 0;
    const std::int32_t start = left ? (corners ? 219 : 200) : (corners ? 765 : 780);
    std::int32_t x = start + s / 2;
    for (int t = 2; t <= 12; ++t) {
        if (!TotalPays(t)) continue;
        const std::int32_t y = TableEndCurveY(x);
        // The cursor keeps the unshifted x; the small shifts below move only the captions.
        row.cursor_x.push_back(x);
        row.cursor_y.push_back(y);
        const TotalCombos& tc = kTotals[t];
        const bool large = tc.count == 1 || CombosAlike(t);
        if (large) {
            const double ax = t == 10 ? x - 6 : t >= 11 ? x - 4 : x;
            row.captions.push_back({tc.large, ax, y - 5.0, 27});
        } else {
            // Each label keeps its own line even when one above it does not pay, so the third
            // always stands at y + 17.
            for (int i = 0; i < tc.count; ++i)
                if (FieldRatio(tc.first + i) > 0)
                    row.captions.push_back({tc.labels[i], double(x), y - 3.0 + 10 * i, 15});
        }
        // The word and its ring go only on 2 and 12, and only in a row of exactly seven totals. A
        // ratio other than 2 or 3 gets neither.
        if ((t == 2 || t == 12) && n == 7) {
            const double r = FieldRatio(tc.first);
            const char* word = r == 2 ? "Double" : r == 3 ? "Triple" : nullptr;
            if (word != nullptr) {
                const double wx = t == 2 ? (r == 2 ? x - 20 : x - 16) : (r == 2 ? x - 15 : x - 11);
                row.captions.push_back({word, wx, y - 30.0, 16});
                row.rings.push_back({t == 2 ? x + 7.0 : x + 12.0, y + 8.0});
            }
        }
        // The last numbers stand a little wider. With 2, 3, 4, 9, 10, 11 and 12 paying from x =
        // 217 at step 35, a large 10 is at 357, then 11 at 394 and 12 at 431.
        x += s;
        if (t == 10 && large) x += 2;
        if (t == 11) x += 2;
    }
    return row;
}

std::int32_t BetAmountFontSize(std::int32_t check_radius, Money amount) {
    const std::int64_t raw = amount.Raw();
    const std::int64_t k = Money::kScale;
    // The limits are compared on the raw amount, so 999.50 already counts as longer than 999. At
    // radius 12 an amount of 1,500 gets 12 - 4 = 8 points, and 150,000 gets 4.
    const std::int32_t less = raw > 99999 * k ? 8 : raw > 9999 * k ? 6 : raw > 999 * k ? 4 : 2;
    const std::int32_t size = check_radius - less;
    return size < 4 ? 4 : size;
}

DicePlaces DicePlacesFor(std::int32_t shooter, std::int32_t dice_action) {
    // clang-format off
    static constexpr DicePlaces kBySeat[10] = {
        {601, 97, 647, 97},
        {140, 91, 100, 123}, {84, 340, 94, 386}, {154, 443, 200, 453}, {470, 453, 516, 453},
        {732, 453, 778, 453}, {1048, 453, 1094, 443}, {1154, 386, 1164, 340}, {1149, 123, 1109, 91},
    };
    // clang-format on
    if (shooter >= 1 && shooter <= 8 && dice_action != 2) return kBySeat[shooter];
    // Row 0 serves dice action 2 for every shooter, and any shooter outside 1 to 8.
    return kBySeat[0];
}

std::vector<std::string> TablePrompts() {
    std::vector<std::string> out;
    if (AutoBetRunning && !HotKeyRunning) out.push_back("Auto-Betting");
    switch (TableClickMode) {
        case 1:
            out.push_back("Click the bet to call ON");
            break;
        case 2:
            out.push_back("Click the bet to call OFF");
            break;
        case 3:
            out.push_back("Click the bet to buy");
            break;
        case 4:
            out.push_back("Click the bet to remove");
            break;
        default:
            // Modes above 10 name the current player; modes 5 to 10 add no prompt.
            if (TableClickMode > 10) {
                const std::string name =
                    CurrentPlayer >= 0 && CurrentPlayer < kSeats ? PlayerName[CurrentPlayer] : "";
                out.push_back(LanguageText(UiLanguage, 12) + name);
            }
            break;
    }
    return out;
}

bool StatusAmountsInCents() {
    if (CheckValue[1].HasFraction() || AllowPennyPayoffs) return true;
    for (int seat = 1; seat <= 8; ++seat) {
        // Amounts left on a seat without a name do not switch the boxes to cents.
        if (PlayerName[seat].empty()) continue;
        if (Bankroll[seat].HasFraction() || TotalOnTable[seat].HasFraction() ||
            Invested[seat].HasFraction())
            return true;
    }
    return false;
}

std::string StatusAmountText(Money amount, bool cents) {
    // Grouped digits from the amount itself, with two decimals in the cents form.
    const bool negative = amount < Money();
    // Rounding works on the size of the amount, so a negative one rounds just as its positive twin
    // does.
    const std::int64_t raw = negative ? -amount.Raw() : amount.Raw();
    std::int64_t whole = raw / Money::kScale;
    std::int64_t frac = raw % Money::kScale;
    if (cents) {
        // Half to even at the second decimal.
        std::int64_t hundredths = frac / 100, rest = frac % 100;
        // The steps of 100 rely on a Money::kScale of 10,000. 2.3450 stays at 2.34 because 34 is
        // even, while 2.3550 goes up to 2.36.
        if (rest > 50 || (rest == 50 && hundredths % 2 == 1)) ++hundredths;
        // A carry out of the decimals: 1.9960 becomes 100 hundredths, hence 2.00.
        if (hundredths == 100) {
            hundredths = 0;
            ++whole;
        }
        frac = hundredths;
    } else if (frac * 2 > Money::kScale || (frac * 2 == Money::kScale && whole % 2 == 1)) {
        ++whole;
    }
    std::string digits = std::to_string(whole);
    // Commas go in from the right, so an insertion never shifts the places still to come: 1234567,
    // then 1234,567, then 1,234,567.
    for (std::size_t i = digits.size(); i > 3; i -= 3) digits.insert(i - 3, ",");
    if (cents) {
        char buf[8];
        std::snprintf(buf, sizeof buf, ".%02d", static_cast<int>(frac));
        digits += buf;
    }
    // The sign is judged after rounding, so -0.0040 shows as 0.00 and not as -0.00.
    const bool zero = whole == 0 && (!cents || frac == 0);
    return (negative && !zero ? "-" : "") + digits;
}

TablePoint SeatSpot(std::int32_t seat) {
    static constexpr TablePoint kSpots[9] = {{0, 0},     {134, 48},   {44, 255},
                                             {110, 468}, {338, 493},  {739, 493},
                                             {966, 493}, {1180, 424}, {1203, 193}};
    return seat >= 1 && seat <= 8 ? kSpots[seat] : kSpots[0];
}

// Options 0 and 1 both claim bets 50 and 51, although FieldNumbers shifts its rows only for
// options other than 0.
bool IsCornerBet(std::int32_t bet) {
    switch (CornerBetOption) {
        case 0:
        case 1:
            return bet == 50 || bet == 51;
        case 2:
            return bet == 81;
        case 3:
            return bet == 82 || bet == 83;
        default:
            return false;
    }
}

// The corner test comes first, so a bet's group changes with the option: under option 2 bet 81 has
// none and 82 is looked up, under option 3 it is the other way round.
std::int32_t CenterGroupOf(std::int32_t bet) {
    return IsCornerBet(bet) ? 0 : CentreGroupOf(bet);
}

}  // namespace marlowen
