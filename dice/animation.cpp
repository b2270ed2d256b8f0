#include "dice/animation.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "base/numbers.h"
#include "dice/ryon_pad.h"
#include "dice/state.h"
#include "dice/windows.h"
#include "game/state.h"
#include "game/table_choices.h"
#include "game/window_calls.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "table/draw/state.h"
#include "table/geometry/state.h"

namespace marlowen {

namespace {

constexpr double kFrameSeconds = 0.1;
// A die is drawn again at most this often; a table too small for the rule keeps the last.
constexpr int kMaxRedraws = 1000;

std::int32_t Draw(std::int32_t span, std::int32_t base) {
    return static_cast<std::int32_t>(std::floor(CosmeticRandom() * span)) + base;
}

bool Near(std::int32_t ax, std::int32_t ay, double bx, double by) {
    // The dice's size as the window shows it, whatever the pixels it is drawn at.
    const double size = DiceStockSize / TableDrawScale;
    return std::abs(ax - bx) < size && std::abs(ay - by) < size;
}

void PlayThrowSound() {
    if (DiceSoundIndex <= 0 || SoundOff) return;
    const int n =
        DiceSounds.empty()
            ? 0
            : CountOfText(DiceSounds[0], static_cast<std::int32_t>(DiceSounds.size()) - 1);
    int i = DiceSoundIndex;
    if (i > n) {
        if (n <= 0) return;  // no ".dce" file: no sound
        i = static_cast<int>(std::floor(CosmeticRandom() * n)) + 1;
    }
    if (i < 1 || i >= static_cast<int>(DiceSounds.size())) return;
    SoundFilePath = AppPath + DiceSounds[static_cast<std::size_t>(i)];
    PlaySound("", platform::kSoundPurge);
    PlaySound(SoundFilePath, platform::kSoundNoDefault | platform::kSoundAsync);
}

// Until `seconds` have passed since t0, or the clock went past midnight; the message
// loop gets no turn.
void WaitSince(double t0, double seconds) {
    for (;;) {
        const double t = Timer();
        if (t < t0 || t - t0 >= seconds) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

DicePair ThrowLandingPlaces() {
    const std::int32_t b = Shooter >= 5 && Shooter <= 8 ? 100 : 750;
    const BetEntryBox& box = TableEntryBox;
    DicePair p;
    for (int n = 0; n < kMaxRedraws; ++n) {
        p.x1 = Draw(405, b);
        p.y1 = Draw(350, 50);
        if (!(box.Visible && Near(p.x1, p.y1, box.Left, box.Top))) break;
    }
    for (int n = 0; n < kMaxRedraws; ++n) {
        p.x2 = Draw(405, b);
        p.y2 = Draw(350, 50);
        const bool on_die1 = Near(p.x2, p.y2, p.x1, p.y1);
        const bool on_box = box.Visible && Near(p.x2, p.y2, box.Left, box.Top);
        if (!on_die1 && !on_box) break;
    }
    return p;
}

void DiceAnimation() {
    PlayThrowSound();
    // Headless (nothing draws the dice) the throw is not shown and takes no time.
    const bool shown =
        DiceWindowOpen ? Windows().LayoutDiceWindow.Filled() : Windows().DrawTableDice.Filled();
    if (!shown) return;
    const std::int32_t x1 = Die1X, y1 = Die1Y, x2 = Die2X, y2 = Die2Y;
    for (int frame = 1; frame <= 5; ++frame) {
        const double t0 = Timer();
        if (!DiceWindowOpen) Windows().RestoreUnderDice();
        if (DiceAction == 0) {
            const DicePair p = ThrowLandingPlaces();
            Die1X = p.x1;
            Die1Y = p.y1;
            Die2X = p.x2;
            Die2Y = p.y2;
        } else {
            Die1X = x1 + 2;
            Die1Y = y1 - 2;
            Die2X = x2 + 2;
            Die2Y = y2 - 2;
        }
        Windows().SaveUnderDice();
        std::int32_t f1 = Die1, f2 = Die2;
        if (frame < 5) {
            f1 = Draw(6, 1);
            f2 = Draw(6, 1);
        }
        if (DiceWindowOpen)
            LayoutDiceWindow(f1, f2);
        else
            Windows().DrawTableDice(f1, f2);
        WaitSince(t0, kFrameSeconds);
    }
    if (DiceAction != 3) PlaceShooterMarker();
}

}  // namespace marlowen
