// A file the reader refuses is never written over by what follows: not by the next
// save, not by the exit. The game file at start-up goes aside (or is asked about before
// it is replaced); a refused hot-keys file lets its path go.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "files/files_fixture.h"
#include "files/hotkeys.h"
#include "files/startup_game.h"
#include "game/window_calls.h"

namespace marlowen {
namespace {

namespace fs = std::filesystem;
using testing::Boxes;
using testing::FilesTest;

struct RefusedGame {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> spoil;
    const char* refusal;  // why, in the one box that also says where the file went
    bool folder_read_only;
};

TEST_F(FilesTest, ARefusedDefaultGameIsNotLostAtTheNextSaveOrExit) {
    // clang-format off
    const RefusedGame cases[] = {
        {"trailing bytes",      [](auto& b) { b.push_back(0); }, "The file is not made of whole records.", false},
        {"a short file",        [](auto& b) { b.resize(b.size() - kRecordBytes); }, "The file ends inside the seat blocks.", false},
        {"a seat out of range", [](auto& b) { WriteLE(b.data() + 459 * 256, 8, 90000); }, "A seat block's seat number is out of range (9).", false},
        {"a Long beyond its range", [](auto& b) { WriteLE(b.data() + 26 * 256 + 23 * 8, 8, std::int64_t{1} << 60); }, "Record 27 cell 23 is beyond", false},
        {"another version",     [](auto& b) { std::memcpy(b.data(), "Marlowen AutoBets  ", 19); }, "This file appears to be from an incompatible version.", false},
        {"not a game file",     [](auto& b) { std::memcpy(b.data(), "Croupier", 8); }, "This is not a Marlowen game file.", false},
        {"in a read-only folder", [](auto& b) { b.push_back(0); }, "The file is not made of whole records.", true},
    };
    // clang-format on
    const std::string game = Path("default.crp");
    for (const RefusedGame& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string().rfind("default.crp", 0) == 0)
                fs::remove(entry.path());
        Seat(1, "Ann");
        Save(game);
        std::vector<std::uint8_t> refused = Read(game);
        c.spoil(refused);
        Write(game, refused);

        // Start-up: the file is refused and the table starts from the defaults.
        ResetGameModel();
        AppPath = dir_.string() + "/";
        SetDefaultGame();
        RollHistoryPath = AppPath + "current roll history.rol";
        StartupDone = false;
        Boxes().Clear();
        const std::string why = std::string("could not be read:\r\r") + c.refusal;
        if (c.folder_read_only)
            fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        Boxes().Expect(why, MsgResultCode::Ok);
        Windows().FillWorkAreaWithTable = [] {};
        OpenStartupGame();
        Windows().FillWorkAreaWithTable = nullptr;
        StartupDone = true;
        EXPECT_EQ(Boxes().Remaining(), 0u);
        ASSERT_EQ(Boxes().Shown().size(), 1u) << "one box says why and where";
        EXPECT_NE(Boxes().Shown()[0].text.find(c.folder_read_only
                                                   ? "It could not be kept aside either"
                                                   : "\r\rIt was kept as:\r\r" + game + ".refused"),
                  std::string::npos)
            << Boxes().Shown()[0].text;
        EXPECT_EQ(PlayerName[1], "");
        const std::string kept = c.folder_read_only ? game : game + ".refused";
        EXPECT_EQ(Read(kept), refused);

        // The next save and the exit's save of "default.crp".
        Seat(2, "Bob");
        GameChanged = true;
        if (c.folder_read_only) {
            Boxes().Expect("could not be read when the program started", MsgResultCode::No);
            SaveGame(game);
            EXPECT_TRUE(GameChanged) << "not saved without the user's word";
            fs::permissions(dir_, fs::perms::owner_all);
        } else {
            SaveGame(game);
            EXPECT_FALSE(GameChanged) << LastError;
            SaveGame(game);
            EXPECT_NE(Read(game), refused);
        }
        EXPECT_EQ(Boxes().Remaining(), 0u);
        EXPECT_EQ(Read(kept), refused);
    }
}

struct RefusedHotKeys {
    const char* name;
    std::int64_t count;
};

TEST_F(FilesTest, ARefusedHotKeysFileReceivesNothingOfTheFileBefore) {
    const RefusedHotKeys cases[] = {{"a negative count", -1}, {"a huge count", 0x7fffffff}};
    HotKeyRecord key;
    key.Key = "A";
    key.Text = "a.bet";
    for (const RefusedHotKeys& c : cases) {
        SCOPED_TRACE(c.name);
        // The file before: one key, loaded.
        HotKeysFilePath = Path("before.hky");
        HotKeys = {HotKeyRecord{}, key};
        HotKeyCount = 1;
        SaveHotkeys();
        LoadHotKeys();
        ASSERT_EQ(HotKeyCount, 1);
        std::vector<std::uint8_t> refused = LayHotKeysFile({}, {HotKeyRecord{}}, 0);
        WriteLE(refused.data() + 357, 4, c.count);
        Write(Path("refused.hky"), refused);

        Boxes().Clear();
        Boxes().Expect("could not be read", MsgResultCode::Ok);
        HotKeysFilePath = Path("refused.hky");
        LoadHotKeys();
        EXPECT_EQ(Boxes().Remaining(), 0u);
        EXPECT_EQ(HotKeysFilePath, "") << "the refused file's path is let go";
        EXPECT_EQ(HotKeyCount, 0);
        EXPECT_EQ(HotKeyText(1), "");
        // An edit, a button drag and the exit save: nothing reaches the refused file.
        SaveHotkeys();
        Seat(1, "Ann");
        Save(Path("default.crp"));
        SaveHotkeys();
        EXPECT_EQ(Read(Path("refused.hky")), refused);
        EXPECT_EQ(Boxes().Remaining(), 0u);
    }
}

}  // namespace
}  // namespace marlowen
