#pragma once
// A compiler test's table: no players unless the test seats them, no active script,
// the editor closed, and the compiled-code arrays empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autobet/compiler/code.h"
#include "autobet/runtime/state.h"
#include "base/constants.h"
#include "game/state.h"
#include "ui/message.h"

namespace marlowen::testing {

// Stores a script for a seat as the script store holds it (line 1 at index 1).
inline void SetScript(int seat, const std::vector<std::string>& lines) {
    SeatScript[seat].assign(1, std::string());
    SeatScript[seat].insert(SeatScript[seat].end(), lines.begin(), lines.end());
}

class CompilerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int s = 0; s < kSeats; ++s) {
            PlayerName[s].clear();
            SeatScript[s].clear();
            AutoBetActive[s] = false;
        }
        PlayerName[0] = "House";
        CurrentPlayer = 1;
        ResetCompiledCode();
        MsgText.clear();
        MsgTitle.clear();
        MsgHelpId = -1;
        MsgStyleFlags = -1;
    }

    // Records 1..n of a code array as their short texts, separated by blanks.
    static std::string Texts(const std::vector<AutoBetInstruction>& code, std::size_t from = 1) {
        std::string out;
        for (std::size_t i = from; i < code.size(); ++i)
            out += (out.empty() ? "" : " ") + RecordText(code[i]);
        return out;
    }
};

}  // namespace marlowen::testing
