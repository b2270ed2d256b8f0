/*
 * Fills the shared tables ChipPosX and ChipPosY, indexed by seat and code, from constant data in
 * table units. InitBetPositions writes the codes whose spots depend on no option,
 * SetCornerBetPositions chooses spots among codes 50, 51 and 81 to 83 by CornerBetOption, and
 * SetCheckStackPositions writes the slots that RailStackMap names for one seat. The results are
 * stored, so a change of the option or the map shows after the matching function has run again.
 * Seats count from 1, and row 0 of the tables is left untouched here.
 */
#include "table/geometry/chips.h"

#include "game/state.h"
#include "table/geometry/state.h"

namespace marlowen {

namespace {

struct Spot {
    std::int32_t x, y;
};

// Most bets hold their eight spots in a grid laid out like the seats: column index
// (0..3, left to right) and upper (true) or lower row of each seat 1..8.
constexpr int kGridColumn[9] = {0, 1, 0, 0, 1, 2, 3, 3, 2};
// Entry 0 is filler, as seats count from 1. Each column serves two seats, one in each row: column
// 0 holds seat 2 above and seat 3 below, column 3 holds seat 7 above and seat 6 below, so no two
// seats share a spot.
constexpr bool kGridUpper[9] = {false, true, true, false, false, false, false, true, true};

// Builds eight spots from four x and two y values. For code 53, with the columns 573, 586, 599,
// 612 and the rows 239 and 261, seat 7 gets (612, 239) and seat 6 gets (612, 261).
void SetGrid(int code, const std::int32_t (&columns)[4], std::int32_t upper, std::int32_t lower) {
    for (int seat = 1; seat <= 8; ++seat) {
        ChipPosX[seat][code] = columns[kGridColumn[seat]];
        ChipPosY[seat][code] = kGridUpper[seat] ? upper : lower;
    }
}

void SetSeats(int code, const Spot (&spots)[8]) {
    for (int seat = 1; seat <= 8; ++seat) {
        ChipPosX[seat][code] = spots[seat - 1].x;
        ChipPosY[seat][code] = spots[seat - 1].y;
    }
}

// Number-bet families: first code and the two rows.
struct NumberFamily {
    // A family takes six codes in a row, so the next one must start at least six higher: 1 covers
    // 1 to 6.
    int first;
    std::int32_t upper, lower;
};
// clang-format off
constexpr NumberFamily kNumberFamilies[] = {
    {1, 92, 117},    // Lay
    {7, 44, 67},     // Don't Come point
    {13, 39, 62},    // Don't Come odds
    {19, 162, 197},  // Come point
    {25, 169, 191},  // Come odds
    {31, 139, 221},  // Place
    {37, 139, 221},  // Buy: the Place spot of the same number
};

struct SeatBet {
    int code;
    Spot spots[8];
};
// Spots run from seat 1 to seat 8. The right half mirrors the left about the middle of the layout,
// as in 127 + 1121 = 1248, but some pairs are a unit off, so one side can't be computed from the
// other.
constexpr SeatBet kLineBets[] = {
    {43, {{127, 160}, {127, 290}, {245, 410}, {425, 410}, {823, 410}, {1003, 410}, {1121, 290}, {1121, 160}}},
    {44, {{98, 160}, {98, 295}, {245, 439}, {425, 439}, {823, 439}, {1003, 439}, {1150, 295}, {1150, 160}}},
    {45, {{206, 247}, {206, 273}, {299, 273}, {425, 273}, {823, 273}, {948, 273}, {1042, 273}, {1042, 247}}},
    {46, {{158, 170}, {158, 290}, {299, 379}, {425, 379}, {823, 379}, {948, 379}, {1090, 290}, {1090, 170}}},
    {47, {{158, 144}, {158, 264}, {268, 379}, {399, 379}, {850, 379}, {980, 379}, {1090, 263}, {1090, 144}}},
    {49, {{239, 308}, {239, 334}, {299, 344}, {425, 344}, {823, 344}, {948, 344}, {1008, 334}, {1008, 308}}},
    {52, {{527, 259}, {527, 308}, {527, 357}, {527, 407}, {721, 407}, {721, 357}, {721, 308}, {721, 259}}},
};

constexpr std::int32_t kColsA[4] = {573, 586, 599, 612};
constexpr std::int32_t kColsB[4] = {636, 649, 662, 675};
// Sets C and D spread over the span that A and B split between them.
constexpr std::int32_t kColsC[4] = {573, 607, 641, 675};
constexpr std::int32_t kColsD[4] = {574, 607, 641, 675};
constexpr std::int32_t kColsMidway[4] = {573, 607, 639, 675};

struct CentreBet {
    int code;
    char columns;  // 'A'..'D'
    std::int32_t upper, lower;
};
// Codes 81 to 83 are absent because SetCornerBetPositions places them. Several codes share spots,
// such as 63, 87 and 93, so a spot does not tell which bet stands there.
constexpr CentreBet kCentreBets[] = {
    {53, 'A', 239, 261}, {54, 'B', 239, 261}, {55, 'B', 285, 307}, {56, 'A', 285, 307},
    {57, 'B', 331, 353}, {58, 'A', 331, 353}, {59, 'D', 147, 169}, {60, 'A', 377, 399},
    {61, 'B', 377, 399}, {62, 'D', 193, 215}, {63, 'C', 423, 445},
    {64, 'A', 144, 156}, {65, 'A', 216, 228}, {66, 'B', 144, 156}, {67, 'B', 252, 264},
    {68, 'A', 180, 192}, {69, 'A', 252, 264}, {70, 'B', 216, 228}, {71, 'B', 288, 300},
    {72, 'B', 396, 408}, {73, 'B', 180, 192}, {74, 'B', 324, 336}, {75, 'B', 432, 445},
    {76, 'A', 288, 300}, {77, 'B', 360, 372}, {78, 'A', 324, 336}, {79, 'A', 396, 408},
    {80, 'A', 360, 372},
    {84, 'C', 236, 272}, {85, 'C', 299, 334}, {86, 'C', 361, 398}, {87, 'C', 423, 445},
    {88, 'C', 168, 190}, {89, 'C', 239, 261}, {90, 'C', 285, 307}, {91, 'C', 331, 353},
    {92, 'C', 377, 399}, {93, 'C', 423, 445},
    {94, 'C', 164, 186}, {95, 'C', 262, 284}, {96, 'C', 308, 364}, {97, 'C', 389, 445},
    {98, 'A', 144, 175}, {99, 'A', 200, 231}, {100, 'A', 256, 287}, {101, 'A', 312, 343},
    {102, 'A', 368, 399}, {103, 'B', 368, 399}, {104, 'B', 312, 343}, {105, 'B', 256, 287},
    {106, 'B', 200, 231}, {107, 'B', 144, 175},
};

// Corner spots, shared by the pair Big 6 / Big 8 and the pair Over 7 / Under 7.
constexpr Spot kCornerFirst[8] = {{166, 323}, {153, 340}, {158, 361}, {181, 338},
                                  {1034, 372}, {1052, 384}, {1073, 380}, {1048, 356}};
constexpr Spot kCornerSecond[8] = {{199, 356}, {174, 380}, {196, 384}, {214, 372},
                                   {1066, 338}, {1090, 362}, {1095, 340}, {1081, 323}};
constexpr Spot kMidwayCorner[8] = {{158, 324}, {160, 355}, {182, 377}, {213, 379},
                                   {1035, 379}, {1066, 377}, {1088, 355}, {1090, 324}};

// The rail spot of each seat's four check-stack rows.
constexpr Spot kRailStackSpots[9][4] = {
    {},
    {{132, 21}, {68, 55}, {26, 116}, {16, 189}},
    {{16, 267}, {16, 328}, {22, 391}, {50, 448}},
    {{99, 494}, {152, 516}, {220, 521}, {281, 521}},
    {{349, 521}, {405, 521}, {461, 521}, {517, 521}},
    {{747, 521}, {803, 521}, {859, 521}, {915, 521}},
    {{977, 521}, {1039, 521}, {1101, 515}, {1157, 489}},
    {{1204, 439}, {1228, 382}, {1232, 320}, {1232, 257}},
    {{1232, 188}, {1222, 116}, {1183, 57}, {1117, 21}},
};
// clang-format on

const std::int32_t (&Columns(char set))[4] {
    switch (set) {
        case 'A':
            return kColsA;
        case 'B':
            return kColsB;
        case 'C':
            return kColsC;
        default:
            return kColsD;
    }
}

void SetCornerPair(int first, int second) {
    SetSeats(first, kCornerFirst);
    SetSeats(second, kCornerSecond);
}
// Uses the same rows, 144 and 165, as SetMidwayCentre, so no option calls both.
void SetUpperCentrePair() {
    SetGrid(50, kColsA, 144, 165);
    SetGrid(51, kColsB, 144, 165);
}
void SetLowerCentrePair(int first, int second) {
    SetGrid(first, kColsA, 190, 211);
    SetGrid(second, kColsB, 190, 211);
}
void SetMidwayCentre() {
    SetGrid(81, kColsMidway, 144, 165);
}

}  // namespace

void InitBetPositions() {
    for (const NumberFamily& f : kNumberFamilies) {
        for (int i = 0; i < 6; ++i) {
            // The six numbers stand 54 units apart. For code 33, i is 2 and step is 108, so the
            // columns are 347, 375, 819 and 847; seat 4, in column 1 of the lower row, gets (375,
            // 221).
            const std::int32_t step = 54 * i;
            const std::int32_t columns[4] = {239 + step, 267 + step, 711 + step, 739 + step};
            SetGrid(f.first + i, columns, f.upper, f.lower);
        }
    }
    const std::int32_t dont_come[4] = {185, 213, 1035, 1063};
    SetGrid(48, dont_come, 115, 215);
    for (const SeatBet& bet : kLineBets) SetSeats(bet.code, bet.spots);
    for (const CentreBet& bet : kCentreBets)
        SetGrid(bet.code, Columns(bet.columns), bet.upper, bet.lower);
}

void SetCornerBetPositions() {
    switch (CornerBetOption) {
        // Codes 50 and 51 keep whatever spots they had, since this option writes none for them.
        case 0:
            SetMidwayCentre();
            SetLowerCentrePair(82, 83);
            break;
        case 1:
            SetCornerPair(50, 51);
            SetMidwayCentre();
            SetLowerCentrePair(82, 83);
            break;
        case 2:
            SetUpperCentrePair();
            SetSeats(81, kMidwayCorner);
            SetLowerCentrePair(82, 83);
            break;
        case 3:
            SetLowerCentrePair(50, 51);
            SetMidwayCentre();
            SetCornerPair(82, 83);
            break;
        default:
            break;
    }
}

void SetCheckStackPositions(std::int32_t seat) {
    if (seat < 1 || seat > 8) return;
    for (int row = 1; row <= 4; ++row) {
        const std::int32_t slot = RailStackMap[seat][row];
        // A damaged map must not write outside the table of spots.
        if (slot < 0 || slot >= kBetSlots) continue;
        // Rows count from 1 in the map and from 0 in kRailStackSpots, hence row - 1: row 2 of seat
        // 1 stands at (68, 55).
        ChipPosX[seat][slot] = kRailStackSpots[seat][row - 1].x;
        ChipPosY[seat][slot] = kRailStackSpots[seat][row - 1].y;
    }
}

}  // namespace marlowen
