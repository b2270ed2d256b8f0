#include "platform/sound.h"

#include <array>
#include <fstream>

#include "platform/files.h"

namespace marlowen::platform {
namespace {

class SilentPlayer final : public SoundPlayer {
  public:
    bool Play(const std::string&, unsigned) override { return false; }
};

SilentPlayer silent;
SoundPlayer* installed = nullptr;

// A RIFF file keeps its numbers little-endian; RIFX, the rare big-endian kind, the other way.
std::uint32_t ReadNumber(const unsigned char* p, int bytes, bool big_endian) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) {
        const int at = big_endian ? i : bytes - 1 - i;
        v = (v << 8) | p[at];
    }
    return v;
}

}  // namespace

std::optional<std::uint32_t> WaveFileMilliseconds(const std::string& path) {
    std::ifstream in(NormalisePath(path), std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    const std::string kind(riff.begin(), riff.begin() + 4);
    if ((kind != "RIFF" && kind != "RIFX") || std::string(riff.begin() + 8, riff.end()) != "WAVE")
        return std::nullopt;
    const bool big_endian = kind == "RIFX";
    std::uint32_t bytes_per_second = 0;
    // Chunks follow one another, each an id, its size and its bytes padded to an even count.
    for (;;) {
        std::array<unsigned char, 8> head{};
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
        const std::string id(head.begin(), head.begin() + 4);
        const std::uint64_t size = ReadNumber(head.data() + 4, 4, big_endian);
        if (id == "fmt ") {
            std::array<unsigned char, 12> format{};
            if (size < format.size() || !in.read(reinterpret_cast<char*>(format.data()), 12))
                return std::nullopt;
            bytes_per_second = ReadNumber(format.data() + 8, 4, big_endian);
            if (bytes_per_second == 0) return std::nullopt;
            in.seekg(static_cast<std::streamoff>(size - format.size() + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            if (bytes_per_second == 0) return std::nullopt;
            // A file cut short plays what it holds; a size left open by a recorder that
            // never came back to it means the rest of the file.
            const std::streamoff start = in.tellg();
            in.seekg(0, std::ios::end);
            const std::uint64_t held = static_cast<std::uint64_t>(in.tellg() - start);
            const std::uint64_t bytes = size < held ? size : held;
            const std::uint64_t ms = (bytes * 1000 + bytes_per_second - 1) / bytes_per_second;
            return static_cast<std::uint32_t>(ms < UINT32_MAX ? ms : UINT32_MAX);
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
        if (!in) return std::nullopt;
    }
}

SoundPlayer& CurrentSoundPlayer() {
    return installed ? *installed : silent;
}
void SetSoundPlayer(SoundPlayer* player) {
    installed = player;
}

}  // namespace marlowen::platform
