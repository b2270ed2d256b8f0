#pragma once
// The Sound page's rules, headless: playing a chosen sound on demand, and the volume
// slider over the program's own output volume.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace marlowen {

// The file a sound list's index stands for: "" for none, one of the n files at random
// above n (`random_fraction` in [0, 1) picks it).
std::string ChosenSoundFile(const std::vector<std::string>& files, std::int32_t index,
                            double random_fraction);
// Stops what plays and plays the chosen file of the list (nothing for "< none >").
void TestSound(const std::vector<std::string>& files, std::int32_t index);
// Plays call 13 of the chosen voice set.
void TestVoice();

// The volume word of a slider value 0..255 (255 gives 65535), and the slider of a word.
std::uint16_t VolumeWordOfSlider(int value);
int SliderOfVolumeWord(std::uint16_t word);
// The slider's value from the volume now, or nothing when it cannot be read.
std::optional<int> ReadVolumeSlider();
// Sets the volume of the slider value and reads it back. When the player refuses it or
// reports another volume, shows the notice and returns false (the slider is given up).
// `read_back` receives the slider of the volume read back, when there is one.
bool ChangeVolume(int value, std::optional<int>& read_back);

}  // namespace marlowen
