/*
 * Rebalances a table of two-dice weights, in units of 1/100000, whenever one cell is set.
 * SetProbabilityCell converts the typed number, locks the cell, marks the combinations that locked
 * totals and faces hold, and lets one of three branches spread the difference: total, face or
 * combination. A branch may clamp x through its reference, and must refuse before it writes a
 * weight, since the caller restores just the edited cell and the kind. After a taken edit,
 * unlocked totals are summed again. Weights, flags and kind share ProbabilityTable, so each edit
 * depends on the locks left by earlier ones.
 */
#include "odds/probability_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "odds/dice_ways.h"
#include "odds/state.h"

namespace marlowen {

namespace {

auto& Weight() {
    return ProbabilityTable[1];
}
// 0 is a free cell; otherwise the lock mark and the temporary marks are or-ed together. Element
// [0][0] is no cell but the kind of the table.
auto& Flag() {
    return ProbabilityTable[0];
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
double Round(double y) {
    return std::nearbyint(y);
}

// The dice of combination (c, r).
int Die1Of(int c, int r) {
    // Rows up to 6 start with die 1 at 1, later rows at r - 5, because die 2 cannot pass 6. Cell
    // (2, 8), total 9, is die 1 = 2 + 8 - 7 = 3 and die 2 = 8 - 2 = 6.
    return r <= 6 ? c - 1 : c + r - 7;
}
int Die2Of(int c, int r) {
    return r <= 6 ? r - c + 2 : 8 - c;
}

// The column of row r (f..f + 5) in the cells of die-1 face f, and of die-2 face f.
int Die1Column(int f, int r) {
    // The inverse of Die1Of: face 3 in row 8 gives column 3 + 1 - 2 = 2.
    return r <= 6 ? f + 1 : f + 1 - (r - 6);
}
int Die2Column(int f, int r) {
    return r <= 6 ? r - f + 2 : 8 - f;
}

template <class F>
void EachCombination(F&& f) {
    for (int r = 1; r <= 11; ++r)
        for (int c = 2; c <= WaysOfRow(r) + 1; ++c) f(c, r);
}
// The six cells of a face, die 1 (row 12) or die 2 (row 13).
template <class F>
void EachOfFace(int row, int face, F&& f) {
    // With the other die at 1..6, face f makes totals f + 1..f + 6, which are rows f..f + 5.
    for (int r = face; r <= face + 5; ++r)
        f(row == 12 ? Die1Column(face, r) : Die2Column(face, r), r);
}

bool Locked(int c, int r) {
    return (Flag()[c][r] & kLockMark) != 0;
}

// The temporary marks of the cells held by a locked total (4), die-1 face (1) or die-2
// face (2).
void MarkHeld() {
    // Marks are or-ed, so a cell under a locked total and a locked die-1 face carries 5. The
    // branches compare with a single bit to find cells held by one holder alone.
    for (int r = 1; r <= 11; ++r)
        if (Locked(1, r))
            for (int c = 2; c <= WaysOfRow(r) + 1; ++c) Flag()[c][r] |= 4;
    for (int f = 1; f <= 6; ++f) {
        if (Locked(f + 1, 12)) EachOfFace(12, f, [](int c, int r) { Flag()[c][r] |= 1; });
        if (Locked(f + 1, 13)) EachOfFace(13, f, [](int c, int r) { Flag()[c][r] |= 2; });
    }
}

void ClearMarks() {
    // Starting at column 1 keeps the kind in element (0, 0) untouched.
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 13; ++r) Flag()[c][r] = Locked(c, r) ? kLockMark : 0;
}

std::int32_t Units(double y) {
    return static_cast<std::int32_t>(Round(y));
}

// What the typed x stands for in table units, by the display mode; false when N does
// not allow the conversion.
bool Convert(int c, int r, double& x, double n) {
    // The fair share counts the ways of the cell: a total has its row's, a face 6, a combination
    // 1. Total 7 gives 100000 * 6 / 36 = 16666.67.
    const int w = c == 1 ? WaysOfRow(r) : r >= 12 ? 6 : 1;
    const double fair = 100000.0 * w / 36;
    switch (ProbabilityDisplay) {
        case 1:
            x += fair;
            return true;
        case 2:
        case 3:
            if (!(n > 0)) return false;
            // x is the typed number times 1000, so 5 in 36 rolls becomes 5000 * 100 / 36 = 13888.9
            // units. Mode 3 reads it as a difference from the fair share.
            x = x * 100 / n + (ProbabilityDisplay == 3 ? fair : 0);
            return true;
        default:
            return true;
    }
}

// Branch a: a total. False when the edit is refused.
bool SpreadTotal(int r, double& x) {
    int n_row = 0, n_out = 0;
    double s_row = 0, s_out = 0;
    EachCombination([&](int c, int rr) {
        const std::int32_t f = Flag()[c][rr];
        if (f == 0) return;
        if (rr == r) {
            // The edited total is already locked, so its own cells all carry 4. Any other bit
            // means a second holder or a lock, and that weight is fixed.
            if (f != 4) {
                ++n_row;
                s_row += Weight()[c][rr];
            }
        } else {
            ++n_out;
            s_out += Weight()[c][rr];
        }
    });
    const int free_row = WaysOfRow(r) - n_row, free_out = (36 - WaysOfRow(r)) - n_out;
    if (free_row == 0 || free_out == 0) return false;
    double cap = 100000 - s_out;
    if (cap <= 1) cap = 0;
    // The total can't take more than the fixed cells outside leave, nor fall below the fixed cells
    // inside it.
    x = std::max(std::min(x, cap), s_row);
    // With no other locks, total 7 set to 20000 gives its six cells 3333 each, and the other
    // thirty 80000 / 30 = 2667 each.
    for (int c = 2; c <= WaysOfRow(r) + 1; ++c)
        if (Flag()[c][r] == 0 || Flag()[c][r] == 4) Weight()[c][r] = Units((x - s_row) / free_row);
    double rest = Round(cap - x);
    if (rest <= 1) rest = 0;
    EachCombination([&](int c, int rr) {
        if (rr != r && Flag()[c][rr] == 0) Weight()[c][rr] = Units(rest / free_out);
    });
    return true;
}

// Branch b: a face of die 1 (row 12) or die 2 (row 13).
bool SpreadFace(int c, int row, double& x) {
    auto& kind = Flag()[0][0];
    // Products of faces would overwrite a locked combination or total, so this way is taken when
    // neither exists.
    if (NoCombinationLocked()) {
        kind = kPercentageDice;
        int n = 0;
        double s = 0;
        for (int cc = 2; cc <= 7; ++cc)
            if (Flag()[cc][row] != 0) {
                ++n;
                s += Weight()[cc][row];
            }
        // The edited face is counted in n with weight 0, so free is the number of faces left to
        // absorb the difference.
        const int free = 6 - n;
        if (free == 0) return false;
        double cap = 100000 - s;
        if (cap <= 1) cap = 0;
        x = std::min(x, cap);
        Weight()[c][row] = Units(x);
        for (int cc = 2; cc <= 7; ++cc)
            if (Flag()[cc][row] == 0) Weight()[cc][row] = Units((100000 - x - s) / free);
        // Faces of 20000 and 16667 give 20000 * 16667 / 100000 = 3333. The other die's row enters
        // as it stands.
        EachCombination([](int cc, int r) {
            const double f1 = Weight()[Die1Of(cc, r) + 1][12], f2 = Weight()[Die2Of(cc, r) + 1][13];
            Weight()[cc][r] = Units(f1 * f2 / 100000);
        });
        return true;
    }
    kind = kFreeFormDice;
    const int face = c - 1;
    const std::int32_t bit = row == 12 ? 1 : 2;
    bool of_face[8][12] = {};
    EachOfFace(row, face, [&](int cc, int r) { of_face[cc][r] = true; });
    int n_face = 0, n_out = 0;
    double s_face = 0, s_out = 0;
    EachCombination([&](int cc, int r) {
        const std::int32_t f = Flag()[cc][r];
        if (f == 0) return;
        // Cells of the face with a further mark or lock keep their weight and set the floor for x.
        if (of_face[cc][r] && f != bit) {
            ++n_face;
            s_face += Weight()[cc][r];
        } else if (!of_face[cc][r]) {
            ++n_out;
            s_out += Weight()[cc][r];
        }
    });
    const int free_face = 6 - n_face, free_out = 30 - n_out;
    if (free_face == 0 || free_out == 0) return false;
    double cap = 100000 - s_out;
    if (cap <= 1) cap = 0;
    x = std::max(std::min(x, cap), s_face);
    EachOfFace(row, face, [&](int cc, int r) {
        if (Flag()[cc][r] == 0 || Flag()[cc][r] == bit)
            Weight()[cc][r] = Units((x - s_face) / free_face);
    });
    double rest = Round(100000 - s_out - x);
    if (rest <= 1) rest = 0;
    // The face's own cells all carry its bit, so a zero flag here means a cell outside it.
    EachCombination([&](int cc, int r) {
        if (Flag()[cc][r] == 0) Weight()[cc][r] = Units(rest / free_out);
    });
    return true;
}

// The cells of a locked total or face that take up what the edited combination leaves:
// those other than held by it alone give the count and the sum.
struct Holder {
    bool locked = false;
    int n = 0;
    double s = 0, weight = 0;
};

// Branch c: a combination.
bool SpreadCombination(int c, int r, double& x) {
    const int d1 = Die1Of(c, r), d2 = Die2Of(c, r);
    Holder total, face1, face2;
    auto gather = [](Holder& h, std::int32_t bit, auto&& each) {
        each([&](int cc, int rr) {
            const std::int32_t f = Flag()[cc][rr];
            // The edited cell has the lock mark, so it is counted in n here, with its weight at 0.
            if (f != 0 && f != bit) {
                ++h.n;
                h.s += Weight()[cc][rr];
            }
        });
    };
    auto row_cells = [r](auto&& f) {
        for (int cc = 2; cc <= WaysOfRow(r) + 1; ++cc) f(cc, r);
    };
    auto face1_cells = [d1](auto&& f) { EachOfFace(12, d1, f); };
    auto face2_cells = [d2](auto&& f) { EachOfFace(13, d2, f); };
    // Each locked holder lowers x to what its fixed cells leave of its weight. All three are
    // checked before the first spread, so a refusal leaves the weights alone.
    if ((total.locked = Locked(1, r))) {
        gather(total, 4, row_cells);
        if (WaysOfRow(r) - total.n == 0) return false;
        total.weight = Weight()[1][r];
        x = std::min(x, total.weight - total.s);
    }
    if ((face1.locked = Locked(d1 + 1, 12))) {
        gather(face1, 1, face1_cells);
        if (6 - face1.n == 0) return false;
        face1.weight = Weight()[d1 + 1][12];
        x = std::min(x, face1.weight - face1.s);
    }
    if ((face2.locked = Locked(d2 + 1, 13))) {
        gather(face2, 2, face2_cells);
        if (6 - face2.n == 0) return false;
        face2.weight = Weight()[d2 + 1][13];
        x = std::min(x, face2.weight - face2.s);
    }
    // With total 7 locked at 20000 and nothing else, setting one of its cells to 5000 leaves
    // (20000 - 0 - 5000) / (6 - 1) = 3000 for each of the other five.
    auto spread = [&x](const Holder& h, int ways, std::int32_t bit, auto&& each) {
        if (!h.locked) return;
        each([&](int cc, int rr) {
            if (Flag()[cc][rr] == 0 || Flag()[cc][rr] == bit)
                Weight()[cc][rr] = Units((h.weight - x - h.s) / (ways - h.n));
        });
    };
    spread(total, WaysOfRow(r), 4, row_cells);
    spread(face1, 6, 1, face1_cells);
    spread(face2, 6, 2, face2_cells);
    int n = 0;
    double s = 0;
    // Taken after the holders' spread, so the sum includes the weights just written to their
    // cells.
    EachCombination([&](int cc, int rr) {
        if (Flag()[cc][rr] != 0) {
            ++n;
            s += Weight()[cc][rr];
        }
    });
    const int free = 36 - n;
    double cap = 100000 - s;
    if (cap < 0) cap = 0;
    x = std::min(x, cap);
    // Unlike the other branches, having no free cell is no refusal here; the test avoids dividing
    // by zero.
    if (free > 0)
        EachCombination([&](int cc, int rr) {
            if (Flag()[cc][rr] == 0) Weight()[cc][rr] = Units((cap - x) / free);
        });
    return true;
}

bool ValidCell(int c, int r) {
    if (r >= 1 && r <= 11) return c >= 1 && c <= WaysOfRow(r) + 1;
    return (r == 12 || r == 13) && c >= 2 && c <= 7;
}

}  // namespace

bool NoCombinationLocked() {
    for (int r = 1; r <= 11; ++r)
        for (int c = 1; c <= WaysOfRow(r) + 1; ++c)
            if (Locked(c, r)) return false;
    return true;
}

bool ProbabilityCellLocked(std::int32_t c, std::int32_t r) {
    // The range check comes first, so an invalid cell is never looked up in the table.
    return ValidCell(c, r) && Locked(c, r);
}

bool SetProbabilityCell(std::int32_t c, std::int32_t r, double x, std::int32_t mode_flag,
                        double rolls_out_of) {
    if (!ValidCell(c, r)) return false;
    // 1. The typed number in table units.
    if (mode_flag != -1 && !Convert(c, r, x, rolls_out_of)) return false;
    if (x < 0) x = 0;
    // 2. The cell locked and weighing nothing while the rest is spread.
    auto& kind = Flag()[0][0];
    const std::int32_t old_kind = kind;
    // Lock and zero weight must precede MarkHeld and the branches: the cell then counts as fixed
    // but adds nothing to their sums.
    Flag()[c][r] = kLockMark;
    const std::int32_t old = Weight()[c][r];
    Weight()[c][r] = 0;
    MarkHeld();
    bool taken = false;
    if (c == 1) {
        kind = kFreeFormDice;
        taken = SpreadTotal(r, x);
    } else if (r >= 12) {
        taken = SpreadFace(c, r, x);
    } else {
        kind = kFreeFormDice;
        taken = SpreadCombination(c, r, x);
    }
    if (!taken) {
        // 6. Nothing changes but the cell's lock.
        Weight()[c][r] = old;
        kind = old_kind;
        // Strips the temporary marks; the lock mark set above survives.
        ClearMarks();
        return false;
    }
    // 5. The totals and, in free form, the faces follow their cells.
    Weight()[c][r] = Units(x);
    for (int rr = 1; rr <= 11; ++rr) {
        // A locked total keeps its set weight even when its rounded cells sum to slightly less or
        // more, such as 6 * 3333 = 19998 for 20000.
        if (Locked(1, rr)) continue;
        std::int32_t sum = 0;
        for (int cc = 2; cc <= WaysOfRow(rr) + 1; ++cc) sum += Weight()[cc][rr];
        Weight()[1][rr] = sum;
    }
    // In percentage dice the faces are the source of the combinations, so they are not summed back
    // from them.
    if (kind == kFreeFormDice) {
        for (int row : {12, 13})
            for (int f = 1; f <= 6; ++f) {
                if (Locked(f + 1, row)) continue;
                std::int32_t sum = 0;
                EachOfFace(row, f, [&sum](int cc, int rr) { sum += Weight()[cc][rr]; });
                Weight()[f + 1][row] = sum;
            }
    }
    ClearMarks();
    ProbabilitiesChanged = true;
    return true;
}

void UnlockAllCells() {
    for (int c = 1; c <= 7; ++c)
        for (int r = 1; r <= 13; ++r) Flag()[c][r] = 0;
}

void ToggleProbabilityActive() {
    ProbabilityActive = !ProbabilityActive;
}

void ComputeAxisDice(double effectiveness1, std::int32_t axis1, double effectiveness2,
                     std::int32_t axis2) {
    // Must come first: a locked total or combination would send the face edits into free form.
    UnlockAllCells();
    auto die = [](int row, double effectiveness, std::int32_t axis) {
        if (effectiveness > 100) effectiveness = 100;
        const float s = static_cast<float>(effectiveness / 100);
        // An effectiveness of 10 gives each axis face 0.9 / 6 * 100000 = 15000, leaving 70000 / 4
        // = 17500 for each other face.
        const double a = Round((1 - static_cast<double>(s)) / 6 * 100000);
        const int first = 2 + std::clamp(axis, 0, 2);  // faces 1, 2 or 3
        const int second = 9 - first;                  // faces 6, 5 or 4
        // The first face is written and locked directly, so the call for the second counts it as
        // fixed and spreads over the other four.
        Weight()[first][row] = static_cast<std::int32_t>(a);
        Flag()[first][row] = kLockMark;
        SetProbabilityCell(second, row, a, -1, 0);
    };
    die(12, effectiveness1, axis1);
    // This second pass recomputes every combination, replacing products that the first made with
    // die 2's earlier faces.
    die(13, effectiveness2, axis2);
}

}  // namespace marlowen
