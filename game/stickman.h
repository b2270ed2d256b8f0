#pragma once
// The stickman's calls: the chosen voice set's 18 files and the come-out call.
namespace marlowen {
// Builds StickmanSound(1..18) from AppPath, VoiceSets(VoiceIndex) and the call numbers.
void SetStickmanSounds();
// Plays the new-hand and come-out calls when someone can shoot and a voice is chosen.
void PlayStickmanCall();
}  // namespace marlowen
