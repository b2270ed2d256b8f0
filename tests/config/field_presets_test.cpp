// The thirteen Field presets, each against its whole table written out row by row.
#include "config/field_presets.h"

#include <gtest/gtest.h>

#include <sstream>

#include "bets/payoff.h"
#include "bets/state.h"
#include "game/defaults.h"

namespace marlowen {
namespace {

// The table as "X:Y" per combination, "*" after a cell in the form "for".
std::string FieldTable() {
    // FieldPayoff is a global table with a row for each of the 21 unordered dice pairs, sorted by
    // total: row 1 is total 2, rows 10 to 12 are total 7, row 21 is total 12. Column 1 holds the
    // win, column 2 the form and column 3 the stake.
    std::ostringstream out;
    for (int c = 1; c <= 21; ++c) {
        // The space goes before each cell but the first, so the text has no trailing blank and can
        // be compared exactly.
        out << (c > 1 ? " " : "") << FieldPayoff[c][1].WholeUnits() << ":"
            << FieldPayoff[c][3].WholeUnits();
        // A zero in column 2 marks the form "for": Horn's row 1 holds 27, 0 and 4 and is written
        // "27:4*".
        if (FieldPayoff[c][2].IsZero()) out << "*";
    }
    return out.str();
}

TEST(FieldPresetsTest, EveryPresetWritesItsWholeTable) {
    struct Case {
        FieldPreset preset;
        const char* table;
    };
    // clang-format off
    const Case cases[] = {
        {FieldPreset::Field,      "2:1 1:1 1:1 1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 1:1 1:1 1:1 1:1 1:1 2:1"},
        {FieldPreset::Pass,       "-1:1 -1:1 -1:3 -1:3 -1:5 -1:5 -1:11 -1:11 -1:11 1:1 1:1 1:1 -1:11 -1:11 -1:11 -1:5 -1:5 -1:3 -1:3 1:1 -1:1"},
        {FieldPreset::DontPass,   "1:1 1:1 1:3 1:3 1:5 1:5 1:11 1:11 1:11 -1:1 -1:1 -1:1 1:11 1:11 1:11 1:5 1:5 1:3 1:3 -1:1 0:1"},
        {FieldPreset::Place6,     "0:1 0:1 0:1 0:1 0:1 0:1 7:6 7:6 7:6 -1:1 -1:1 -1:1 0:1 0:1 0:1 0:1 0:1 0:1 0:1 0:1 0:1"},
        {FieldPreset::PlaceLose8, "0:1 0:1 0:1 0:1 0:1 0:1 0:1 0:1 0:1 4:5 4:5 4:5 -5:5 -5:5 -5:5 0:1 0:1 0:1 0:1 0:1 0:1"},
        {FieldPreset::Buy10,      "0:1 0:1 0:1 0:1 0:1 0:1 0:1 0:1 0:1 -1:1 -1:1 -1:1 0:1 0:1 0:1 0:1 0:1 39:21 39:21 0:1 0:1"},
        {FieldPreset::Lay4,       "0:1 0:1 -1:1 -1:1 0:1 0:1 0:1 0:1 0:1 19:40 19:40 19:40 0:1 0:1 0:1 0:1 0:1 0:1 0:1 0:1 0:1"},
        {FieldPreset::Hard8,      "0:1 0:1 0:1 0:1 0:1 0:1 0:1 0:1 0:1 -1:1 -1:1 -1:1 -1:1 -1:1 9:1 0:1 0:1 0:1 0:1 0:1 0:1"},
        {FieldPreset::Horn,       "27:4* 12:4* -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 12:4* 27:4*"},
        {FieldPreset::World,      "26:5* 11:5* -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 0:5* 0:5* 0:5* -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 11:5* 26:5*"},
        {FieldPreset::Hop13,      "-1:1 -1:1 15:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1"},
        {FieldPreset::Midway,     "-1:1 -1:1 -1:1 -1:1 -1:1 -1:1 1:1 1:1 2:1 1:1 1:1 1:1 1:1 1:1 2:1 -1:1 -1:1 -1:1 -1:1 -1:1 -1:1"},
        {FieldPreset::Crapless,   "-5:7 -1:2 -1:3 -1:3 -1:5 -1:5 -1:11 -1:11 -1:11 1:1 1:1 1:1 -1:11 -1:11 -1:11 -1:5 -1:5 -1:3 -1:3 -1:2 -5:7"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Whatever stood before (a typed payoff, another preset) is overwritten.
        for (int r = 1; r <= 21; ++r) FieldPayoff[r][1] = Money::Units(99);
        // No expected table contains 99, so a row whose first column the preset skipped would
        // fail. Columns 2 and 3 keep what the case before left, so Hop13 must clear the "*" rows
        // of World.
        SetFieldPreset(c.preset);
        EXPECT_EQ(FieldTable(), c.table) << static_cast<int>(c.preset);
        // Applying a preset to its own table must change nothing.
        SetFieldPreset(c.preset);
        EXPECT_EQ(FieldTable(), c.table) << "twice";
    }
}

TEST(FieldPresetsTest, FieldPresetIsTheDefaultFieldTable) {
    SetDefaultPayoffs();
    const std::string defaults = FieldTable();
    // Horn differs from the default table, so the comparison below can hold only if Field really
    // rewrites it.
    SetFieldPreset(FieldPreset::Horn);
    SetFieldPreset(FieldPreset::Field);
    EXPECT_EQ(FieldTable(), defaults);
}

}  // namespace
}  // namespace marlowen
