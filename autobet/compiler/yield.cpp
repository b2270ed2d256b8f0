/*
 * Limits how often a compile calls DoEvents, with `last_turn` as the state that the reset and the
 * quiet branch share.
 */
#include "autobet/compiler/yield.h"

#include "autobet/compiler/edit_text.h"
#include "dice/state.h"
#include "game/window_calls.h"
#include "platform/clock.h"

namespace marlowen::autobet {
namespace {
constexpr std::uint32_t kQuietTurnMs = 10;
std::uint32_t last_turn = 0;
}  // namespace

void ResetCompileYield() {
    last_turn = timeGetTime();
}

void YieldDuringCompile() {
    if (AutoBetWindowOpen && !HyperDrive) {
        DoEvents();
        return;
    }
    // Unsigned subtraction keeps the interval right when the millisecond clock wraps to 0.
    const std::uint32_t now = timeGetTime();
    if (now - last_turn < kQuietTurnMs) return;
    last_turn = now;
    DoEvents();
}

}  // namespace marlowen::autobet
