#include "platform/sound.h"

namespace marlowen::platform {
namespace {

class SilentPlayer final : public SoundPlayer {
  public:
    bool Play(const std::string&, unsigned) override { return false; }
};

SilentPlayer silent;
SoundPlayer* installed = nullptr;

}  // namespace

SoundPlayer& CurrentSoundPlayer() {
    return installed ? *installed : silent;
}
void SetSoundPlayer(SoundPlayer* player) {
    installed = player;
}

}  // namespace marlowen::platform
