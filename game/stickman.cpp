/*
 * Turns the chosen voice into 18 stored file paths and plays them by call number. The paths are a
 * snapshot: after a change to AppPath, VoiceSets or VoiceIndex, SetStickmanSounds must run again
 * before the next call.
 */
#include "game/stickman.h"

#include <cstdio>

#include "game/state.h"
#include "platform/sound.h"
#include "stats/rolls/state.h"

namespace marlowen {

void SetStickmanSounds() {
    const auto sets = static_cast<std::int32_t>(VoiceSets.size()) - 1;
    const bool chosen = VoiceIndex >= 1 && VoiceIndex <= sets;
    for (int k = 1; k <= 18; ++k) {
        // Two digits and the closing null: 7 becomes "07".
        char number[3];
        std::snprintf(number, sizeof number, "%02d", k);
        StickmanSound[k] =
            chosen ? AppPath + VoiceSets[static_cast<std::size_t>(VoiceIndex)] + number + ".stk"
                   : std::string();
    }
}

void PlayStickmanSound(std::int32_t call) {
    if (call < 1 || call > 18) return;
    PlaySound(std::string(), platform::kSoundPurge);
    const std::string& path = StickmanSound[call];
    if (!path.empty()) PlaySound(path, platform::kSoundSync | platform::kSoundNoDefault);
}

void PlayStickmanCall() {
    // Under rule 0 even an empty table gets the call.
    const bool someone_can_shoot = PlayerCount > 0 || ShooterBetRule == 0;
    if (!someone_can_shoot || VoiceIndex <= 0 || SoundOff) return;
    if (TableRolls(kCurrentHand) == 0) PlayStickmanSound(18);
    PlayStickmanSound(17);
}

}  // namespace marlowen
