// Game > Open where the game on the table cannot be saved first, its volume full: the
// save's box says why and that no other game was opened, no file is asked for, and the
// game stays on the table as it was, not saved, its last save whole. The volume is a
// small tmpfs of a child process's own; the Open is the Game menu's own command, with
// the program's own writer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "files/files_fixture.h"
#include "files/private_volume.h"
#include "game/window_calls.h"
#include "support/child_process.h"
#include "table/window/game_commands.h"
#include "ui/language.h"

namespace marlowen {
namespace {

using testing::Boxes;
using testing::FilesTest;

// Fills the volume that holds `path` with that file until it takes no byte more.
bool FillVolumeWith(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const std::string block(1 << 16, 'x');
    for (std::size_t size = block.size(); size > 0; size /= 2)
        while (::write(fd, block.data(), size) == static_cast<ssize_t>(size)) {
        }
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

TEST_F(FilesTest, AnOpenWhoseSaveFindsTheDiskFullSaysThatNoOtherGameWasOpened) {
    const std::string volume = Path("volume");
    std::filesystem::create_directories(volume);
    const std::string game = volume + "/night.crp";
    const std::string told = testing::RunInAChild(
        [&](std::string& report) {
            if (!testing::MountPrivateVolume(volume, "1m")) {
                report = "no volume";
                return;
            }
            Seat(1, "Ann");
            GameChanged = true;
            std::string why;
            if (!SaveGame(game, &why)) {
                report = "not saved at first: " + why;
                return;
            }
            const std::vector<std::uint8_t> saved = Read(game);
            if (!FillVolumeWith(volume + "/filler")) {
                report = "not filled";
                return;
            }
            Bankroll[1] = Money::Units(2500);  // played on since
            GameChanged = true;
            Windows().FileDialog = [&](const std::string& purpose, const std::string&,
                                       const std::vector<std::string>&, std::int32_t) {
                report += "asked for a file: " + purpose + "\n";
                MsgResult = MsgResultCode::Cancel;
            };
            Boxes().Clear();
            Boxes().Expect(LanguageText(0, 141), MsgResultCode::Yes);
            Boxes().Expect("The game could not be saved to:", MsgResultCode::Ok);
            mnuOpen_Click();
            for (const auto& box : Boxes().Shown()) report += "box: " + box.text + "\n";
            report += GameChanged ? "not saved\n" : "marked saved\n";
            if (Bankroll[1] == Money::Units(2500) && GameFilePath == game)
                report += "on the table\n";
            report += Read(game) == saved ? "the last save whole\n" : "the last save changed\n";
            for (const auto& entry : std::filesystem::directory_iterator(volume))
                if (entry.path().filename().string().find(".~") != std::string::npos)
                    report += "left: " + entry.path().filename().string() + "\n";
        },
        120);
    if (told == "no volume") GTEST_SKIP() << "no mount namespace with a tmpfs of its own here";
    EXPECT_EQ(told, "box: " + LanguageText(0, 141) + "\nbox: The game could not be saved to:\r\r" +
                        game + "\r\rDisk full\r\r" + LanguageText(0, UiText::kOtherGameNotOpened) +
                        "\nnot saved\non the table\nthe last save whole\n");
}

}  // namespace
}  // namespace marlowen
