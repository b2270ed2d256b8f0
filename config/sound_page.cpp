/*
 * Plays test sounds and sets the volume for the Sound page. TestSound picks its file through
 * ChosenSoundFile, TestVoice builds a name from the chosen voice set, and both end in StopAndPlay.
 * ReadVolumeSlider turns the player's volume word into a slider value; ChangeVolume goes the other
 * way and reads the word back to see whether it took hold.
 */
#include "config/sound_page.h"

#include <random>

#include "base/numbers.h"
#include "game/state.h"
#include "platform/help_topics.h"
#include "platform/sound.h"
#include "ui/message.h"

namespace marlowen {

std::string ChosenSoundFile(const std::vector<std::string>& files, std::int32_t index,
                            double random_fraction) {
    // Entry 0 holds the count as text, so the files themselves start at index 1.
    const std::int32_t n =
        files.empty() ? 0 : CountOfText(files[0], static_cast<std::int32_t>(files.size()) - 1);
    if (n <= 0 || index <= 0) return {};
    if (index <= n) return files[static_cast<std::size_t>(index)];
    // With n = 4 and a fraction of 0.6, 2.4 is cut to 2 and file 3 is picked; a fraction of 1.0
    // would give 5, which the next line holds to 4.
    const auto pick = static_cast<std::int32_t>(random_fraction * n) + 1;
    return files[static_cast<std::size_t>(pick > n ? n : pick)];
}

namespace {

void StopAndPlay(const std::string& file) {
    SoundFilePath = AppPath + file;
    PlaySound("", platform::kSoundSync | platform::kSoundPurge);
    PlaySound(SoundFilePath, platform::kSoundAsync | platform::kSoundNoDefault);
}

}  // namespace

void TestSound(const std::vector<std::string>& files, std::int32_t index) {
    static std::mt19937 engine{std::random_device{}()};
    const double fraction = std::uniform_real_distribution<double>(0.0, 1.0)(engine);
    const std::string file = ChosenSoundFile(files, index, fraction);
    if (!file.empty()) StopAndPlay(file);
}

void TestVoice() {
    if (VoiceIndex < 1 || static_cast<std::size_t>(VoiceIndex) >= VoiceSets.size()) return;
    StopAndPlay(VoiceSets[static_cast<std::size_t>(VoiceIndex)] + "13.stk");
}

std::uint16_t VolumeWordOfSlider(int value) {
    const int v = value < 0 ? 0 : value > 255 ? 255 : value;
    // Both bytes carry v, so 128 gives 32896 and dividing by 256 gives 128 again.
    return static_cast<std::uint16_t>(v * 256 + v);
}

int SliderOfVolumeWord(std::uint16_t word) {
    return word / 256;
}

std::optional<int> ReadVolumeSlider() {
    std::uint16_t word = 0;
    if (!platform::CurrentSoundPlayer().GetVolume(word)) return std::nullopt;
    return SliderOfVolumeWord(word);
}

bool ChangeVolume(int value, std::optional<int>& read_back) {
    const std::uint16_t word = VolumeWordOfSlider(value);
    const bool set = platform::CurrentSoundPlayer().SetVolume(word);
    std::uint16_t now = 0;
    const bool read = platform::CurrentSoundPlayer().GetVolume(now);
    read_back = read ? std::optional<int>(SliderOfVolumeWord(now)) : std::nullopt;
    // Whole words are compared: 32800 read back for 32896 is a refusal, though both are slider
    // value 128.
    if (set && read && now == word) return true;
    MsgText =
        "Your operating system or another program is preventing Marlowen from changing the "
        "volume.";
    MsgTitle = "Notice";
    MsgHelpId = help::kConfigure;
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop;
    ShowMessage(1);
    return false;
}

}  // namespace marlowen
