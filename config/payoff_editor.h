#pragma once
// The Payoffs page's two lists and their one cell editor, headless: what a line's three
// cells show, which record a cell edits, the keys an editor cell takes, the commit of a
// typed value, and the moves of the selection between cells and lines.
//
// Columns: 1 amount, 2 form, 3 stake of the bet list; 4, 5, 6 the same of the Field list.
// A line is a bet-list line 1..143 of the row table, or a Field combination 1..21.
#include <cstdint>
#include <optional>
#include <string>

#include "base/money.h"
#include "config/payoff_rows.h"

namespace marlowen {

inline constexpr int kPayoffLines = kPayoffRowCount - 1;  // 143
inline constexpr int kVisiblePayoffLines = 21;

// A heading line: the title of a side bet's outcome lines, never edited.
bool IsPayoffHeading(const PayoffRowTable& rows, int line);
// The record (X, form, Y in columns 1..3) that a cell of `column` on `line` shows and edits.
Money* PayoffRecord(const PayoffRowTable& rows, int column, int line);
// The kind that follows every change of a bet-list line (Come for the Pass Line, Don't
// Come for Don't Pass), or 0.
std::int32_t TiedPayoffKind(const PayoffRowTable& rows, int column, int line);

// The three cells of a line as drawn: texts and colours (red + 256 green + 65536 blue).
struct PayoffCells {
    std::string amount, form, stake;
    std::int32_t amount_color = 0, form_color = 0, stake_color = 0;
};
PayoffCells ShowPayoffCells(const Money* row);

// What the editor shows on loading the cell, and its colour.
struct EditorText {
    std::string text;
    std::int32_t color = 0;
};
EditorText LoadPayoffCell(const PayoffRowTable& rows, int column, int line);

// The numeric key rule of an amount or stake cell.
struct PayoffKeyRule {
    std::int16_t decimals = 0;
    bool minus = false;
};
PayoffKeyRule PayoffCellKeyRule(const PayoffRowTable& rows, int column, int line);
inline constexpr int kPayoffEditorLength = 5;

// A key in a form cell: "t", "f" (either case) or a space. True when the table changed;
// then `text` is the new form's word. Every other key is refused.
bool PayoffFormKey(const PayoffRowTable& rows, int column, int line, char key, std::string& text);

// Writes the editor's text into its cell. True when a table changed. A stake of 0 or
// less is refused: `text` becomes the current stake again.
bool CommitPayoffCell(const PayoffRowTable& rows, int column, int line, std::string& text);

// The selection: column, visible line of the editor (1 = top, outside 1..21 while its
// bet-list line is scrolled away), the line it edits, and the bet list's scroll value.
struct PayoffSelection {
    int column = 1;
    int edit_row = 1;
    int line = 1;
    int scroll = 1;
    bool operator==(const PayoffSelection&) const = default;
};
// The selection a click on visible line `visible` (0..20) of `column` makes, or nothing
// (a heading line).
std::optional<PayoffSelection> SelectPayoffCell(const PayoffRowTable& rows,
                                                const PayoffSelection& now, int column,
                                                int visible);
// The selection after an arrow or page key, or nothing when the key moves nowhere.
enum class PayoffKey : std::uint8_t { Left, Right, Up, Down, PageUp, PageDown };
std::optional<PayoffSelection> MovePayoffSelection(const PayoffRowTable& rows,
                                                   const PayoffSelection& now, PayoffKey key);
// The bet list scrolled to `scroll`: a bet-list editor keeps its line.
PayoffSelection ScrollPayoffs(const PayoffSelection& now, int scroll);

}  // namespace marlowen
