// Roll histories as dice roll files: a copy of the roll history that a save or the end of
// an online session replaces is followed, play-back and recording going on in the file
// the folder shows; the working roll history itself is refused however it is chosen.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dice/roll.h"
#include "dice/roll_files.h"
#include "dice/roll_steps.h"
#include "files/files_fixture.h"
#include "game/reset.h"
#include "online/frm_online.h"
#include "rollfiles/state.h"
#include "ui/file_request.h"

namespace marlowen {
namespace {

namespace fs = std::filesystem;
using testing::Boxes;
using testing::FilesTest;

class HistoryAsRollFile : public testing::RollingTableTest {
  protected:
    HistoryAsRollFile() : RollingTableTest(29) {}
    void SetUp() override {
        RollingTableTest::SetUp();
        ResetTable(false, false, true, 0);
        Boxes().Clear();
    }
    void TearDown() override {
        roll::CloseRollFiles();
        DiceRollFilePath.clear();
        RecorderState = kRecorderOff;
        RollingTableTest::TearDown();
    }

    static void Roll(int rolls) {
        for (int k = 0; k < rolls; ++k) {
            const std::int64_t before = RollsPlayed();
            RollDice();
            ASSERT_EQ(RollsPlayed(), before + 1) << LastError;
        }
    }
};

// The copy is made of 4 rolls and opened as the dice roll file at its last roll; one
// roll is played back or recorded, then the copy is made again (5 rolls) over the file
// in use. The next roll reads roll 5, which only the new copy holds, or is recorded into
// the new copy; a game saved so opens with its dice roll file as it was left, not as
// one changed since.
TEST_F(HistoryAsRollFile, ACopyOfTheRollHistoryInUseIsFollowedWhenItIsMadeAgain) {
    const std::string night = Path("night.crp");
    const struct {
        const char* name;
        std::string copy;
        std::function<void()> make;
        std::int32_t recorder;
    } kCases[] = {
        {"a saved game's history, played back", night + " - roll history.rol", [&] { Save(night); },
         kRecorderPlayback},
        {"a saved game's history, recorded into", night + " - roll history.rol",
         [&] { Save(night); }, kRecorderRecording},
        {"the last online session's history, played back", Path("online roll history.rol"),
         [] { KeepOnlineRollHistory(); }, kRecorderPlayback},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ResetTable(false, false, true, 0);
        Roll(4);
        c.make();
        ASSERT_EQ(Bytes(c.copy).size(), 4u);
        // Made yesterday: its stamp is not the new copy's.
        fs::last_write_time(c.copy, fs::last_write_time(c.copy) - std::chrono::hours(24));
        ASSERT_TRUE(OpenDiceRollFile(c.copy)) << LastError;
        RecorderState = c.recorder;
        RollFileNextRoll = RollFileAnchor = 4;
        Roll(1);
        c.make();
        const std::string made = Bytes(c.copy);
        ASSERT_EQ(made.size(), 5u);
        EXPECT_EQ(DeletedFilesHeldOpen(), std::vector<std::string>());
        EXPECT_EQ(RecorderState, c.recorder);
        EXPECT_EQ(RollFileNextRoll, 5);
        EXPECT_EQ(RollFileTotalRolls, 5);
        Roll(1);
        EXPECT_EQ(DeletedFilesHeldOpen(), std::vector<std::string>())
            << "the roll went to a file the folder no longer shows";
        const std::string history = Bytes(RollHistoryPath);
        ASSERT_EQ(history.size(), 6u);
        if (c.recorder == kRecorderPlayback) {
            EXPECT_EQ(RollByte(Die1, Die2), RollByte(RollByteDie1(made[4]), RollByteDie2(made[4])))
                << "roll 5 of the new copy";
            EXPECT_EQ(Bytes(c.copy), made);
        } else {
            EXPECT_EQ(Bytes(c.copy), made.substr(0, 4) + history[5]) << "recorded over roll 5";
        }
        EXPECT_EQ(RollFileNextRoll, 6);
        if (c.copy == night + " - roll history.rol") {
            // Saved now over a history made yesterday, the game names its own history as
            // the dice roll file unchanged.
            fs::last_write_time(c.copy, fs::last_write_time(c.copy) - std::chrono::hours(24));
            Save(night);
            Boxes().Clear();
            ASSERT_TRUE(OpenGame(night)) << LastError;
            EXPECT_EQ(Boxes().Shown().size(), 0u) << Boxes().Shown()[0].text;
            EXPECT_EQ(DiceRollFilePath, c.copy);
            EXPECT_EQ(RollFileNextRoll, 6);
            EXPECT_EQ(RecorderState, c.recorder);
        }
        EXPECT_EQ(Boxes().Shown().size(), 0u) << Boxes().Shown()[0].text;
        CloseDiceRollFile();
        DiceRollFilePath.clear();
        RecorderState = kRecorderOff;
    }
}

// The working roll history is refused as a dice roll file with a reason, whichever way
// it is chosen: the dice roll file in use stays, and the history goes on alone.
TEST_F(HistoryAsRollFile, TheWorkingRollHistoryIsRefusedAsADiceRollFile) {
    const std::string kept = Path("kept.rol");
    WriteText("kept.rol", std::string(3, static_cast<char>(RollByte(2, 3))));
    const struct {
        const char* name;
        std::function<bool()> choose;  // true when the file was taken
        const char* box;
        std::string in_use;  // the dice roll file after the refusal
    } kCases[] = {
        {"in the file dialog",
         [&] {
             return FileDialogOk("New/open dice roll file", "current roll history", AppPath,
                                 ".rol");
         },
         "is the roll history that the program writes as you roll, so it can't be opened", kept},
        {"by another name of the same file",
         [&] {
             fs::create_hard_link(RollHistoryPath, Path("alias.rol"));
             return FileDialogOk("New/open dice roll file", "alias.rol", AppPath, ".rol");
         },
         "so it can't be opened as a dice roll file", kept},
        {"another copy's, run from the same folder",
         [&] {
             fs::create_directories(Path("Copy 2"));
             WriteText("Copy 2/current roll history.rol",
                       std::string(2, static_cast<char>(RollByte(4, 4))));
             return FileDialogOk("New/open dice roll file", "current roll history",
                                 AppPath + "Copy 2/", ".rol");
         },
         "so it can't be opened as a dice roll file", kept},
        {"named by a game file",
         [&] {
             // As a game saved by an earlier version with the history in use.
             EXPECT_TRUE(OpenDiceRollFile(RollHistoryPath));
             Save(Path("old.crp"));
             CloseDiceRollFile();
             DiceRollFilePath.clear();
             return OpenGame(Path("old.crp")) && DiceRollFilePath == RollHistoryPath;
         },
         "is the roll history that the program writes as you roll and was not opened", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Roll(3);
        ASSERT_TRUE(OpenDiceRollFile(kept)) << LastError;
        Boxes().Clear();
        Boxes().Expect(c.box, MsgResultCode::Ok);
        EXPECT_FALSE(c.choose());
        EXPECT_EQ(Boxes().Remaining(), 0u);
        EXPECT_EQ(DiceRollFilePath, c.in_use);
        EXPECT_FALSE(DiceRollFileReplaced());
        // New replaces the history; nothing reads or writes the one it replaced.
        ResetTable(false, false, true, 0);
        Roll(2);
        EXPECT_EQ(DeletedFilesHeldOpen(), std::vector<std::string>());
        EXPECT_EQ(Bytes(RollHistoryPath).size(), 2u);
        CloseDiceRollFile();
        DiceRollFilePath.clear();
    }
}

}  // namespace
}  // namespace marlowen
