/*
 * Turns a column and line of the two payoff lists into a record of the payoff tables, and shows,
 * edits and moves between those records without any window. PayoffRecord does the lookup, and
 * loading, form keys and commits all work through the pointer it returns, so an edit changes the
 * live table at once. A record holds the net win X, the form flag and the stake Y; in the "for"
 * form the amount shown is X + Y, and each edit converts between the two. The selection functions
 * change no table and return a new PayoffSelection, in which a bet-list line equals scroll +
 * edit_row - 1.
 */
#include "config/payoff_editor.h"

#include "base/helpers.h"
#include "bets/state.h"
#include "game/seats.h"

namespace marlowen {

namespace {

constexpr std::int32_t kLossRed = 255, kWinBlue = 255 * 65536, kFormMagenta = 255 + 255 * 65536;

std::int32_t SignColor(Money m) {
    return m < Money() ? kLossRed : m > Money() ? kWinBlue : 0;
}

bool FieldColumn(int column) {
    return column >= 4;
}
bool IsForm(const Money* row) {
    // Any other value counts as "to"; PayoffFormKey writes -1 for it.
    return row[2].IsZero();  // 0 is the form "X + Y for Y"
}

}  // namespace

bool IsPayoffHeading(const PayoffRowTable& rows, int line) {
    if (line < 1 || line > kPayoffLines) return false;
    const PayoffRowRecord& r = rows[static_cast<std::size_t>(line)];
    // Entry 0 on a kind with a small payoff table marks the title; the outcome lines below it
    // carry entries from 1.
    return r.Entry == 0 && IsSmallPayoffTable(r.BetKind);
}

Money* PayoffRecord(const PayoffRowTable& rows, int column, int line) {
    if (FieldColumn(column)) return line >= 1 && line <= 21 ? FieldPayoff[line] : nullptr;
    if (line < 1 || line > kPayoffLines || IsPayoffHeading(rows, line)) return nullptr;
    const PayoffRowRecord& r = rows[static_cast<std::size_t>(line)];
    const int s = r.Entry;
    // Entry 0 that is not a heading is an ordinary bet, whose record is found by its kind. For the
    // side bets below, the entry picks the row, and one past the table's end gives null.
    if (s == 0) return r.BetKind >= 1 && r.BetKind < kKindSlots ? Payoff[r.BetKind] : nullptr;
    switch (r.BetKind) {
        case 92:
            return s <= 2 ? SevenPoint7Payoff[s] : nullptr;
        case 81:
            return s <= 5 ? MidwayPayoff[s] : nullptr;
        case 95:
            return s <= 7 ? HotRollerPayoff[s] : nullptr;
        case 96:
            return s <= 11 ? SharpShooterPayoff[s] : nullptr;
        case 97:
            return s <= 12 ? RideTheLinePayoff[s] : nullptr;
        case 94:
            // This table counts from 0, unlike the others here, so entries 1 to 7 use rows 0 to 6.
            return s <= 7 ? FirePayoff[s - 1] : nullptr;
        default:
            return nullptr;
    }
}

std::int32_t TiedPayoffKind(const PayoffRowTable& rows, int column, int line) {
    if (FieldColumn(column) || line < 1 || line > kPayoffLines) return 0;
    const PayoffRowRecord& r = rows[static_cast<std::size_t>(line)];
    if (r.Entry != 0) return 0;
    return r.BetKind == 43 ? 45 : r.BetKind == 46 ? 48 : 0;
}

PayoffCells ShowPayoffCells(const Money* row) {
    PayoffCells c;
    const bool for_form = IsForm(row);
    // With X = 30 and Y = 1, the "to" form shows 30 to 1 and the "for" form 31 for 1. The colour
    // follows the sum shown, not X alone.
    const Money amount = for_form ? row[1] + row[3] : row[1];
    c.amount = FormatNumberWithCommas(amount);
    c.amount_color = SignColor(amount);
    c.form = for_form ? "for" : "to";
    c.form_color = for_form ? kFormMagenta : 0;
    c.stake = FormatNumberWithCommas(row[3]);
    c.stake_color = SignColor(row[3]);
    return c;
}

EditorText LoadPayoffCell(const PayoffRowTable& rows, int column, int line) {
    const Money* row = PayoffRecord(rows, column, line);
    if (!row) return {};
    // Field columns 4 to 6 become 1 to 3, so both lists share the code below.
    const int kind = FieldColumn(column) ? column - 3 : column;
    if (kind == 2) return IsForm(row) ? EditorText{"for", kFormMagenta} : EditorText{"to", 0};
    const Money value = kind == 1 ? (IsForm(row) ? row[1] + row[3] : row[1]) : row[3];
    return {PlainAmountText(value), SignColor(value)};
}

PayoffKeyRule PayoffCellKeyRule(const PayoffRowTable& rows, int column, int line) {
    // Stakes take whole numbers without a minus sign. Amounts take two decimals; a minus is
    // allowed in the Field list and, in the bet list, only for kinds from 95 up.
    if (column == 3 || column == 6) return {0, false};
    if (column == 4) return {2, true};
    const bool minus =
        line >= 1 && line <= kPayoffLines && rows[static_cast<std::size_t>(line)].BetKind >= 95;
    return {2, minus};
}

bool PayoffFormKey(const PayoffRowTable& rows, int column, int line, char key, std::string& text) {
    Money* row = PayoffRecord(rows, column, line);
    if (!row || (column != 2 && column != 5)) return false;
    const bool was_to = !IsForm(row);
    Money flag;
    if (key == 't' || key == 'T') {
        if (was_to) return false;
        flag = Money::Units(-1);
    } else if (key == 'f' || key == 'F') {
        if (!was_to) return false;
        flag = Money();
    } else if (key == ' ') {
        // The bitwise complement switches between the two flags: ~0 is -1 and ~(-1) is 0.
        flag = Money::Units(~row[2].WholeUnits());
    } else {
        return false;
    }
    row[2] = flag;
    const bool now_to = !IsForm(row);
    // The amount on screen stays the same and X absorbs the change: 31 to 1 has X = 31, and after
    // "f" X is 30, shown as 31 for 1. The flag must be compared before and after, since X may move
    // only when the form really changed.
    if (now_to != was_to) row[1] = now_to ? row[1] + row[3] : row[1] - row[3];
    if (const std::int32_t tied = TiedPayoffKind(rows, column, line)) {
        Payoff[tied][2] = row[2];
        Payoff[tied][1] = row[1];
    }
    text = now_to ? "to" : "for";
    return true;
}

bool CommitPayoffCell(const PayoffRowTable& rows, int column, int line, std::string& text) {
    Money* row = PayoffRecord(rows, column, line);
    if (!row) return false;
    const std::int32_t tied = TiedPayoffKind(rows, column, line);
    const Money value = CurrencyConversion(text);
    if (column == 1 || column == 4) {
        // The typed amount includes the stake in the "for" form, so 31 for 1 is stored as X = 30.
        row[1] = IsForm(row) ? value - row[3] : value;
        if (tied) Payoff[tied][1] = row[1];
        return true;
    }
    if (column == 3 || column == 6) {
        if (value <= Money()) {
            text = PlainAmountText(row[3]);
            return false;
        }
        const Money x = row[1];
        // Keeps the amount shown when the stake changes: X = 30, Y = 1 and a new stake of 2 give X
        // = 29, still 31. This must run before row[3] is overwritten, as it needs the old stake.
        if (IsForm(row)) row[1] = row[1] + row[3] - value;
        row[3] = value;
        if (tied) {
            // The tied bet's X is replaced only if this edit moved X, which happens in the "for"
            // form alone; the stake is always copied.
            if (row[1] != x) Payoff[tied][1] = row[1];
            Payoff[tied][3] = row[3];
        }
        return true;
    }
    return false;
}

std::optional<PayoffSelection> SelectPayoffCell(const PayoffRowTable& rows,
                                                const PayoffSelection& now, int column,
                                                int visible) {
    if (column < 1 || column > 6 || visible < 0 || visible >= kVisiblePayoffLines) return {};
    PayoffSelection s = now;
    s.column = column;
    s.edit_row = visible + 1;
    if (FieldColumn(column)) {
        s.line = visible + 1;
        return s;
    }
    s.line = visible + now.scroll;
    if (s.line > kPayoffLines || IsPayoffHeading(rows, s.line)) return {};
    return s;
}

std::optional<PayoffSelection> MovePayoffSelection(const PayoffRowTable& rows,
                                                   const PayoffSelection& now, PayoffKey key) {
    const int visible = now.edit_row - 1;
    switch (key) {
        case PayoffKey::Left:
            if (now.column <= 1) return {};
            // Moving sideways keeps the visible row, even from one list to the other. It gives
            // nothing if the editor is scrolled out of view or the new cell is on a heading.
            return SelectPayoffCell(rows, now, now.column - 1, visible);
        case PayoffKey::Right:
            if (now.column >= 6) return {};
            return SelectPayoffCell(rows, now, now.column + 1, visible);
        default:
            break;
    }
    if (FieldColumn(now.column)) {
        int row = now.edit_row;
        if (key == PayoffKey::Up) {
            if (row <= 1) return {};
            --row;
        } else if (key == PayoffKey::Down) {
            if (row >= 21) return {};
            ++row;
        } else {
            row = key == PayoffKey::PageUp ? 1 : 21;
        }
        return SelectPayoffCell(rows, now, now.column, row - 1);
    }
    const int last = kPayoffLines;
    const int scroll_max = last - 20;
    int target = now.line;
    switch (key) {
        case PayoffKey::Up:
            target = now.line - 1;
            break;
        case PayoffKey::Down:
            target = now.line + 1;
            break;
        case PayoffKey::PageUp:
            target = now.scroll - 20 < 1 ? 1 : now.line - 20;
            break;
        case PayoffKey::PageDown:
            target = now.scroll + 20 > scroll_max ? last : now.line + 20;
            break;
        default:
            break;
    }
    // A heading cannot be edited, so the target moves one line off it: upward for Up and PageDown,
    // downward for Down and PageUp.
    if (IsPayoffHeading(rows, target))
        target += key == PayoffKey::Up || key == PayoffKey::PageDown ? -1 : 1;
    if (target > scroll_max + 20) target = scroll_max + 20;
    if (target < 1) target = 1;
    PayoffSelection s = now;
    if (target > s.scroll + 20)
        s.scroll = target - 20;
    else if (target < s.scroll)
        s.scroll = target;
    s.edit_row = target - s.scroll + 1;
    s.line = target;
    return s;
}

PayoffSelection ScrollPayoffs(const PayoffSelection& now, int scroll) {
    PayoffSelection s = now;
    if (!FieldColumn(s.column)) s.edit_row += now.scroll - scroll;
    s.scroll = scroll;
    return s;
}

}  // namespace marlowen
