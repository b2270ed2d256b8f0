#pragma once
// Playing the program's sound files (WAV data whatever the file's extension).
// The program installs a player over Qt Multimedia (a window call); headless, and on a machine
// without an audio device, every call is silent and returns at once.
#include <cstdint>
#include <optional>
#include <string>

namespace marlowen::platform {

// Flags of a PlaySound call, named for what they mean to the caller.
enum SoundFlags : unsigned {
    kSoundSync = 0,       // wait until the sound has finished (taking no user input)
    kSoundAsync = 1,      // start it and return
    kSoundLoop = 8,       // repeat until the next call (with kSoundAsync)
    kSoundNoDefault = 2,  // no fallback beep when the file cannot be played
    kSoundPurge = 64,     // stop whatever plays (empty path)
};

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Plays the file; an empty path stops any sound. Returns false when nothing was played.
    virtual bool Play(const std::string& path, unsigned flags) = 0;
    // The program's own output volume (never the system mixer's): a 16-bit word, 0
    // silent to 65535 full. False when the player refuses the change or cannot tell.
    virtual bool SetVolume(std::uint16_t word) {
        volume_ = word;
        return true;
    }
    virtual bool GetVolume(std::uint16_t& word) const {
        word = volume_;
        return true;
    }

  protected:
    std::uint16_t volume_ = 65535;
};

// How long the wave data of a RIFF WAVE file lasts, in milliseconds (rounded up): its
// "data" chunk (as much of it as the file holds) over the "fmt " chunk's bytes per
// second. Nothing for a file that is missing or not a wave file with both chunks.
std::optional<std::uint32_t> WaveFileMilliseconds(const std::string& path);

SoundPlayer& CurrentSoundPlayer();
void SetSoundPlayer(SoundPlayer* player);  // nullptr restores the silent player

}  // namespace marlowen::platform

namespace marlowen {
inline bool PlaySound(const std::string& path, unsigned flags) {
    return platform::CurrentSoundPlayer().Play(path, flags);
}
}  // namespace marlowen
