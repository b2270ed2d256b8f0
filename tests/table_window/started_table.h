#pragma once
// A table window as the start-up sets it up, for the window tests that drive it: the
// program's windows, the table window, the bets' names and the default game, and the
// spots of the bets and of every seat's rail.
#include <memory>

#include "app/program_windows.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "table/geometry/chips.h"
#include "table/window/frmCrapTable.h"

namespace marlowen::testing {

// Makes `table` and takes the start-up's steps; without `spots`, the bets' and rails'
// spots are left as they are. False when the default game cannot be set.
inline bool StartTable(std::unique_ptr<frmCrapTable>& table, bool spots = true) {
    InstallProgramWindows();
    table = std::make_unique<frmCrapTable>();
    FillBetNames();
    if (!SetDefaultGame()) return false;
    if (!spots) return true;
    SetCornerBetPositions();
    InitBetPositions();
    for (int seat = 1; seat <= 8; ++seat) SetCheckStackPositions(seat);
    return true;
}

}  // namespace marlowen::testing
