#include "game/bankroll_limits.h"

#include <cassert>
#include <cmath>
#include <random>

#include "base/helpers.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/clock.h"
#include "platform/help_topics.h"
#include "platform/sound.h"
#include "table/draw/bet_drawing.h"
#include "ui/message.h"

namespace marlowen {
namespace {

const std::string kResetHint = "Select \"New\" from the \"Game\" menu to reset the table.";

// 1,000 checks rain on the table one after the other, each shown as it lands.
void ShowerOfChecks() {
    std::mt19937 random(timeGetTime());
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 1000; ++i) {
        const double r1 = unit(random), r2 = unit(random), r3 = unit(random);
        const auto x = static_cast<std::int32_t>(std::nearbyint(105 + r1 * 1037));
        const auto y = static_cast<std::int32_t>(std::nearbyint(86 + r2 * 343));
        const auto face = 1 + static_cast<std::int32_t>(r3 * 5);
        DrawCheckAt(x, y, face, CheckStyle);
        Windows().RefreshTablePicture();
    }
}

void Announce(const std::string& text) {
    MsgText = text;
    MsgTitle = "Marlowen";
    MsgHelpId = help::kBetting;
    MsgStyleFlags = MsgStyle::ButtonOk;
    ShowMessage(1);
}

}  // namespace

void StopAtBankrollLimit(std::int32_t seat) {
    assert(seat >= 1 && seat <= 8 && "only a seat on the rail reaches a bankroll limit");
    if (seat < 1 || seat > 8) return;
    const bool above = Bankroll[seat] > Money();
    const std::string limit = FormatNumberWithCommas(kBankrollLimit);
    // Step 1. Under Hyper-Drive the box that ends the run tells it.
    if (HyperDrive) {
        RollStopReason =
            std::string(above ? "Stopped by breaking the max bankroll limit of $"
                              : "Stopped by exceeding the negative bankroll limit of -$") +
            limit + "\r\r" + kResetHint;
    } else if (above) {
        // Step 2. The first time: the win sound in a loop and the shower.
        if (BankrollLimitSeat == 0) {
            if (WinSoundIndex > 0 && !SoundOff) {
                SoundFilePath = AppPath + "Chips.win";
                PlaySound(std::string(), platform::kSoundPurge);
                PlaySound(SoundFilePath,
                          platform::kSoundAsync | platform::kSoundLoop | platform::kSoundNoDefault);
            }
            ShowerOfChecks();
        }
        // Step 3. The upper limit's message; the sound ends when it is closed.
        Announce("Congratulations!\r\r" + PlayerName[seat] + " broke the max bankroll limit of $" +
                 limit + "\r\r" + kResetHint);
        PlaySound(std::string(), platform::kSoundPurge);
    } else {
        // Step 4. The negative limit's message, in silence.
        Announce("Sorry ... \r\r" + PlayerName[seat] +
                 " has exceeded the negative bankroll limit of -$" + limit + "\r\r" + kResetHint);
    }
    // Step 5. The run stops as the user would stop it. The seat is recorded only after,
    // so that the toggle stops the run rather than announcing the limit again (which
    // would come back here without end).
    if (AutoRoll) {
        BankrollLimitSeat = 0;
        ToggleAutoRoll();
    }
    // Step 6. Play stays stopped until a new session resets the table.
    BankrollLimitSeat = seat;
}

}  // namespace marlowen
