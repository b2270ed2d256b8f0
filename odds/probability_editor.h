#pragma once
// Editing the percentage-dice table: one weight set and locked, the rest spread over the
// cells not locked so that totals, faces and combinations stay consistent; the locks;
// the switch that lets the weights bend the dice; dice weighted about an axis.
#include <cstdint>

namespace marlowen {

// The kind of the table, kept in its element (0, 0, 0).
inline constexpr std::int32_t kPercentageDice = 0;  // combinations are products of faces
inline constexpr std::int32_t kFreeFormDice = -1;   // cells set one by one
inline constexpr std::int32_t kLockMark = 128;

// Gives cell (column c, row r) the weight x and locks it: a total (column 1, rows 1..11),
// a combination (columns 2..ways + 1 of rows 1..11) or a face (columns 2..7 of row 12 for
// die 1, 13 for die 2). With mode_flag -1, x is in table units (1/100000); otherwise x
// is a typed number times 1000, converted by ProbabilityDisplay, `rolls_out_of` the N of
// modes 2 and 3. Returns whether the edit was taken; a refused edit (no free cell to take
// the difference, or N not above 0 in modes 2 and 3) leaves every weight, the kind and
// ProbabilitiesChanged as they were, the cell locked unless N was at fault. The caller
// repaints.
bool SetProbabilityCell(std::int32_t c, std::int32_t r, double x, std::int32_t mode_flag,
                        double rolls_out_of);

// Whether no total and no combination is locked.
bool NoCombinationLocked();
// Whether a valid cell carries the lock mark.
bool ProbabilityCellLocked(std::int32_t c, std::int32_t r);
// Every lock of columns 1..7, rows 1..13 cleared; the kind and the editor's place stay.
void UnlockAllCells();
// The weights bend the dice, or no longer do.
void ToggleProbabilityActive();

// Both dice weighted about an axis: each die's effectiveness in percent (above 100 taken
// as 100) and its axis (0 the 1-6, 1 the 2-5, 2 the 3-4 axis). The faces of the axis show
// the less often the higher the effectiveness; the table becomes percentage dice with the
// four axis faces locked and nothing else.
void ComputeAxisDice(double effectiveness1, std::int32_t axis1, double effectiveness2,
                     std::int32_t axis2);

}  // namespace marlowen
