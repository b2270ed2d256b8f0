#pragma once
// Workload B of the Hyper-Drive runs (tests/dice/play_table.h) with each seat's bets
// placed by its own auto-bet script instead of the C++ calls: the same bets, made
// between the same rolls, so that the money comes out the same to the cent. Shared by
// the test that compares the two and the Hyper-Drive benchmark.
#include <string>
#include <vector>

#include "autobet/compiler/compile_all.h"
#include "autobet/runtime/run_all.h"
#include "autobet/runtime/state.h"
#include "base/constants.h"

namespace marlowen::play {

// The statements of MakeWorkloadBets(seat, Workload::kFull), each bet raised to its
// amount only when it is not there already: 25 statements (an IF, its action, its
// ENDIF; ELSE counts one).
inline std::vector<std::string> WorkloadScript() {
    return {
        "If Point = 0 Then",
        "  If PassLine <> 10 Then Bet 10 on PassLine",
        "  EndIf",
        "Else",
        "  If PassLine > 0 Then",
        "    If PassLineOdds <> 20 Then Bet 20 on PassLineOdds",
        "    EndIf",
        "  EndIf",
        "EndIf",
        "If Place6 <> 12 Then Bet 12 on Place6",
        "EndIf",
        "If Place8 <> 12 Then Bet 12 on Place8",
        "EndIf",
        "If Field <> 5 Then Bet 5 on Field",
        "EndIf",
        "If Point <> 0 Then",
        "  If Come <> 10 Then Bet 10 on Come",
        "  EndIf",
        "EndIf",
    };
}

// The same bets in a script of 50 statements: conditions that read the table and never
// hold fill the rest (three statements each: the IF, its action, its ENDIF; the last
// two have no action).
inline std::vector<std::string> LongWorkloadScript() {
    std::vector<std::string> lines = WorkloadScript();
    const char* figures[] = {"Place6", "Place8", "Field", "PassLine", "Come", "Place6", "Place8"};
    for (const char* figure : figures) {
        lines.push_back(std::string("If ") + figure + " > 1000 Then Bet 1 on Field");
        lines.push_back("EndIf");
    }
    for (const char* figure : {"Field", "PassLine"}) {
        lines.push_back(std::string("If ") + figure + " > 1000 Then");
        lines.push_back("EndIf");
    }
    return lines;
}

// Gives `seat` the script and activates it; the caller compiles and runs the program once
// before the first roll, as New does.
inline void GiveSeatScript(int seat, const std::vector<std::string>& script) {
    SeatScript[seat].assign(1, std::string());
    SeatScript[seat].insert(SeatScript[seat].end(), script.begin(), script.end());
    SeatLineKinds[seat].assign(SeatScript[seat].size(), 0);
    SeatLineBands[seat].assign(SeatScript[seat].size(), 0);
    AutoBetActive[seat] = true;
    AutoBetActive[0] = true;
    ScriptsCompiled = false;
}

// The same script for seats 1 to `seats`.
inline void GiveSeatsScript(int seats, const std::vector<std::string>& script) {
    for (int seat = 1; seat <= seats; ++seat) GiveSeatScript(seat, script);
}

// Compiles the active scripts and runs them once: the bets of the first roll.
inline bool RunScriptsOnce() {
    CompileALLAutobets(0);
    if (!ScriptsCompiled) return false;
    RunAllAutoBets();
    return true;
}

}  // namespace marlowen::play
