// Writes the fuzzers' seed corpus: game and hot-keys files as the program writes them.
// Usage: make_fuzz_seeds CORPUS-FOLDER (its game_file/ and hot_keys/ are filled).
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "bets/state.h"
#include "files/game_file.h"
#include "files/hotkeys.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/model.h"
#include "game/seats.h"
#include "game/state.h"

namespace {

// Binary mode keeps each byte as it was laid out, and truncation means a second run replaces the
// older seed instead of adding to it.
void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
    using namespace marlowen;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path corpus(argv[1]);
    std::filesystem::create_directories(corpus / "game_file");
    std::filesystem::create_directories(corpus / "hot_keys");
    ResetGameModel();
    // Set before SetDefaultGame, which builds its file paths from AppPath.
    AppPath = (std::filesystem::temp_directory_path() / "marlowen-seeds").string() + "/";
    SetDefaultGame();
    Write(corpus / "game_file" / "empty-table.crp", BuildGameFile("seed.crp"));
    ClearSeat(3);
    PlayerName[3] = "Ann";
    PlayerCount = 1;
    Bets[3][K(BetKind::PassLine)] = Money::Units(10);
    ChipDropCount = 2;
    // Entries count from 1 and their number matches ChipDropCount; the second one ends in 20 and
    // 40.
    for (int k = 1; k <= 2; ++k) {
        ChipDropLog[k][0] = 3;
        ChipDropLog[k][1] = 43;
        ChipDropLog[k][2] = k;
        ChipDropLog[k][3] = 10 * k;
        ChipDropLog[k][4] = 20 * k;
    }
    std::vector<std::uint8_t> one = BuildGameFile("seed.crp");
    Write(corpus / "game_file" / "one-player.crp", one);
    // GameFile tests the lowest bit of this byte to choose the name "default.crp". The rest stays
    // equal to the seed before, so the two differ in that choice alone.
    one[200] = 1;  // read as the default game, with its window layout
    Write(corpus / "game_file" / "one-player-default.crp", one);

    // Record 0 is a placeholder: the keys sit at 1 and 2, so the count passed on is the size less
    // one, as HotKeysFile reckons it.
    std::vector<HotKeyRecord> keys(3);
    keys[1] = {"A", "/tmp/press.bet", "Press", -1, -1, 10, 20, 230 + 230 * 256 + 230 * 65536};
    keys[2] = {"q", "C:\\scripts\\down.bet", "Down all", 0, 0, 0, 0, 255};
    Write(corpus / "hot_keys" / "two-keys.hky", LayHotKeysFile({}, keys, 2));
    Write(corpus / "hot_keys" / "empty.hky", LayHotKeysFile({}, keys, 0));
    // The first argument is the earlier file's bytes: one key is laid over a file that held two.
    Write(corpus / "hot_keys" / "longer-file-than-count.hky",
          LayHotKeysFile(LayHotKeysFile({}, keys, 2), keys, 1));
    return 0;
}
