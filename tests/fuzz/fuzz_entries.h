#pragma once
// What the fuzzers feed the readers, and what the replay of their corpus and of every
// saved crash feeds them too: the same call, so a crash found once stays a test.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bets/state.h"
#include "files/game_file.h"
#include "files/game_file_map.h"
#include "files/hotkeys.h"
#include "game/model.h"
#include "game/state.h"
#include "platform/safe_save.h"

namespace marlowen::fuzz {

// A game file from elsewhere: checked, and when it passes, taken into the table without
// its side files. Byte 200 (the header's unused stamp) picks the program's own default
// game, whose window layout is taken too.
inline void GameFile(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    if (CheckGameFileHeader(bytes) != 0 || CheckGameFile(bytes)) return;
    static const bool once = [] {
        ResetGameModel();
        AppPath = (std::filesystem::temp_directory_path() / "marlowen-fuzz-none").string() + "/";
        return true;
    }();
    (void)once;
    const bool automatic = size > 200 && (data[200] & 1) != 0;
    ApplyGameFile(bytes, automatic ? "default.crp" : "fuzz.crp", false);
    // What was taken is a table the writer can lay out again: one block a seated player.
    std::int32_t seated = 0;
    for (int seat = 1; seat <= 8; ++seat) seated += PlayerName[seat].empty() ? 0 : 1;
    assert(seated == PlayerCount && ChipDropCount >= 0 && ChipDropCount <= kMaxChipDrops);
    (void)seated;
}

// A hot-keys file from elsewhere: parsed, laid out again and parsed back to the same table.
inline void HotKeysFile(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const auto keys = ParseHotKeysFile(bytes);
    if (!keys) return;
    const auto count = static_cast<std::int32_t>(keys->size()) - 1;
    const auto again = ParseHotKeysFile(LayHotKeysFile(bytes, *keys, count));
    assert(again && again->size() == keys->size());
    (void)again;
}

// A commit record from elsewhere (a shared folder, an unpacked archive): read as a
// record of a folder, laid out again and read back to the same record.
inline void CommitRecordFile(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> laid = platform::CommitRecordAsWritten(text, "/games");
    if (!laid) return;
    const std::optional<std::string> again = platform::CommitRecordAsWritten(*laid, "/games");
    assert(again && *again == *laid);
    (void)again;
}

}  // namespace marlowen::fuzz
