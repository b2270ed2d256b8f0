#pragma once
// The stickman's calls. A voice is a set of 18 sound files in the program folder named
// by the set, a two-digit call number and ".stk" (Anna01.stk .. Anna18.stk):
// 2..12 the total just rolled, 13..15 the hand results the roll engine announces,
// 16 a pair other than 1-1 and 6-6, 17 the come-out call, 18 the new-hand call.
#include <cstdint>

namespace marlowen {

// Builds StickmanSound(1..18) from AppPath, VoiceSets(VoiceIndex) and the call numbers;
// all 18 are empty when no voice is chosen or VoiceIndex names no set that was found.
void SetStickmanSounds();

// Plays the come-out calls when someone can shoot, a voice is chosen and sounds are on:
// the new-hand call first when the hand has had no roll yet, then the come-out call.
void PlayStickmanCall();

// Plays one call as every call is played: whatever sounds is stopped, then the call
// plays to its end before this returns. A missing file or an empty path is silence.
void PlayStickmanSound(std::int32_t call);

}  // namespace marlowen
