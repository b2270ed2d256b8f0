#include "config/field_presets.h"

#include "bets/state.h"

namespace marlowen {

namespace {

// One combination of a preset: X to Y, or with `for_form` the form "for".
struct PresetCell {
    std::int8_t x, y;
    bool for_form = false;
};
constexpr PresetCell L{-1, 1}, N{0, 1}, W{1, 1};  // lose, no action, even money

// clang-format off
// By preset, then by combination 1..21 (2; 3; 4 easy, 4 hard; 5, 5; 6 easy, easy, hard;
// 7, 7, 7; 8 easy, easy, hard; 9, 9; 10 easy, 10 hard; 11; 12).
constexpr PresetCell kPresets[kFieldPresets][21] = {
    // Field w/ 2x on Two and Twelve
    {{2, 1}, W, W, W, L, L, L, L, L, L, L, L, L, L, L, W, W, W, W, W, {2, 1}},
    // Pass Line: a point pays its expected result once set.
    {L, L, {-1, 3}, {-1, 3}, {-1, 5}, {-1, 5}, {-1, 11}, {-1, 11}, {-1, 11}, W, W, W,
     {-1, 11}, {-1, 11}, {-1, 11}, {-1, 5}, {-1, 5}, {-1, 3}, {-1, 3}, W, L},
    // Don't Pass (bar 12)
    {W, W, {1, 3}, {1, 3}, {1, 5}, {1, 5}, {1, 11}, {1, 11}, {1, 11}, L, L, L,
     {1, 11}, {1, 11}, {1, 11}, {1, 5}, {1, 5}, {1, 3}, {1, 3}, L, N},
    // Place 6
    {N, N, N, N, N, N, {7, 6}, {7, 6}, {7, 6}, L, L, L, N, N, N, N, N, N, N, N, N},
    // Place to Lose 8
    {N, N, N, N, N, N, N, N, N, {4, 5}, {4, 5}, {4, 5}, {-5, 5}, {-5, 5}, {-5, 5},
     N, N, N, N, N, N},
    // Buy 10 (5 % vig)
    {N, N, N, N, N, N, N, N, N, L, L, L, N, N, N, N, N, {39, 21}, {39, 21}, N, N},
    // Lay 4 (5% vig on win only)
    {N, N, L, L, N, N, N, N, N, {19, 40}, {19, 40}, {19, 40}, N, N, N, N, N, N, N, N, N},
    // Hard 8
    {N, N, N, N, N, N, N, N, N, L, L, L, L, L, {9, 1}, N, N, N, N, N, N},
    // Horn
    {{27, 4, true}, {12, 4, true}, L, L, L, L, L, L, L, L, L, L, L, L, L, L, L, L, L,
     {12, 4, true}, {27, 4, true}},
    // World
    {{26, 5, true}, {11, 5, true}, L, L, L, L, L, L, L, {0, 5, true}, {0, 5, true},
     {0, 5, true}, L, L, L, L, L, L, L, {11, 5, true}, {26, 5, true}},
    // Hop 13
    {L, L, {15, 1}, L, L, L, L, L, L, L, L, L, L, L, L, L, L, L, L, L, L},
    // Midway
    {L, L, L, L, L, L, W, W, {2, 1}, W, W, W, W, W, {2, 1}, L, L, L, L, L, L},
    // Crapless Craps Pass Line
    {{-5, 7}, {-1, 2}, {-1, 3}, {-1, 3}, {-1, 5}, {-1, 5}, {-1, 11}, {-1, 11}, {-1, 11}, W, W,
     W, {-1, 11}, {-1, 11}, {-1, 11}, {-1, 5}, {-1, 5}, {-1, 3}, {-1, 3}, {-1, 2}, {-5, 7}},
};
// clang-format on

}  // namespace

const std::array<const char*, kFieldPresets> kFieldPresetCommands = {
    "mnuSFField", "mnuSFPass",   "mnuSFDontPass", "mnuSFPlace6", "mnuSFPlaceLose8",
    "mnuSFBuy10", "mnuSFLay4",   "mnuSFHard8",    "mnuSFHorn",   "mnuSFWorld",
    "mnuSFHop13", "mnuSFMidway", "mnuSFCrapless"};

void SetFieldPreset(FieldPreset preset) {
    const PresetCell* cells = kPresets[static_cast<int>(preset)];
    for (int c = 1; c <= 21; ++c) {
        const PresetCell& cell = cells[c - 1];
        FieldPayoff[c][1] = Money::Units(cell.x);
        FieldPayoff[c][2] = cell.for_form ? Money() : Money::Units(-1);
        FieldPayoff[c][3] = Money::Units(cell.y);
    }
}

}  // namespace marlowen
