// Compiling the scripts of a full table before a roll: eight active seats, each with a
// 200-line betting system (blocks, bets, groups, statistics, lists, labels), and with
// a one-line script. Target: the 200-line table under 20 ms on one core.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "autobet/compiler/code.h"
#include "autobet/compiler/compile_all.h"
#include "autobet/runtime/state.h"
#include "game/model.h"
#include "game/state.h"
#include "ui/message.h"

namespace {

using namespace marlowen;

// A block of twenty lines of every kind a system holds, repeated with its numbers varied.
std::vector<std::string> BettingSystem(int lines) {
    // Element 0 is a placeholder, so that a script's lines count from 1.
    std::vector<std::string> script(1);
    // Whole blocks are added until the lines asked for are there: at 200 the size goes 1, 21, 41
    // and so on to 201, which ends the loop after ten blocks.
    for (int block = 0; static_cast<int>(script.size()) <= lines; ++block) {
        // The block's number goes into its label too, so no two blocks define the same one.
        const std::string n = std::to_string(block);
        const std::vector<std::string> part = {
            "' block " + n + ": press after a win",
            "If Point = 0 And bankroll > 100 Then",
            "   Bet $10 on the PassLine",
            "ElseIf passline wins current hand > " + n + " Then",
            "   Add 5 to place6, place8 : cs" + std::to_string(block % 100) + " = cs1 + " + n,
            "   If count(inside place bets) < 3 And any(point = 4, point = 10) Then",
            "      bet 12 on inside place bets",
            "   EndIf",
            "Else",
            "   remove hard4 thru hard10 : take down field",
            "EndIf",
            "If # rolls since last seven > " + n + " then show message \"Hot: \" & str$(bankroll)",
            "EndIf",
            "Do",
            "   if highest(lay bets) >= 50 then exitdo",
            "   endif",
            "   bet 5 on come",
            "Loop",
            "\"Skip" + n + "\" :",
            "cs2 = round(bankroll / 3, 2) + sum(cs5 thru cs9)",
        };
        script.insert(script.end(), part.begin(), part.end());
    }
    // Cuts the surplus of the last block. A count that is not a multiple of 20 can cut inside an
    // If: 30 lines end at the second block's "remove" line, before its EndIf.
    script.resize(static_cast<std::size_t>(lines) + 1);
    return script;
}

// The reset comes first, as it would wipe the seats filled in below it.
void SeatTable(const std::vector<std::string>& script) {
    ResetGameModel();
    const char* names[] = {"", "Ann", "Bea", "Cy", "Dot", "Eve", "Flo", "Gus", "Hal"};
    for (int seat = 1; seat <= 8; ++seat) {
        PlayerName[seat] = names[seat];
        SeatScript[seat] = script;
        AutoBetActive[seat] = true;
    }
    // Entry 0 belongs to none of the seats 1 to 8, so the loop above does not reach it.
    AutoBetActive[0] = true;
    CurrentPlayer = 1;
}

void CompileTable(benchmark::State& state, const std::vector<std::string>& script) {
    SeatTable(script);
    // An untimed compile first: a script that fails would otherwise be timed only as far as its
    // error.
    CompileALLAutobets(0);
    if (!ScriptsCompiled) {
        state.SkipWithError(("the script does not compile: " + MsgText).c_str());
        return;
    }
    // The seats stay as they are, so each pass compiles the same scripts over the previous result.
    for (auto _ : state) {
        CompileALLAutobets(0);
        benchmark::DoNotOptimize(AutoBetProgram.data());
    }
    // One element is left out of the count: a program of 501 reports 500 records.
    state.counters["records"] = static_cast<double>(AutoBetProgram.size() - 1);
}

void BM_EightSeats200Lines(benchmark::State& state) {
    CompileTable(state, BettingSystem(200));
}
BENCHMARK(BM_EightSeats200Lines)->Unit(benchmark::kMillisecond);

void BM_EightSeatsOneLine(benchmark::State& state) {
    // The statement stands at index 1, as the first line does in BettingSystem.
    CompileTable(state, {"", "Bet $10 on the PassLine"});
}
BENCHMARK(BM_EightSeatsOneLine)->Unit(benchmark::kMicrosecond);

}  // namespace
