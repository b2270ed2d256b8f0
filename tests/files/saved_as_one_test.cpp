// A game and its side files are saved as one, and the roll history the program keeps
// open follows every file that replaces it: after any sequence of New, Open, Save and
// Save As, every roll played is in the roll history the folder shows, and a save that
// fails leaves the last good save opening as it was saved.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dice/roll.h"
#include "dice/roll_steps.h"
#include "files/files_fixture.h"
#include "game/reset.h"
#include "odds/state.h"
#include "platform/safe_save.h"
#include "support/file_size_limit.h"

namespace marlowen {
namespace {

namespace fs = std::filesystem;
using testing::Boxes;
using testing::FilesTest;

class SavedAsOne : public testing::RollingTableTest {
  protected:
    void Roll(int rolls) {
        for (int k = 0; k < rolls; ++k) {
            const std::int64_t before = RollsPlayed();
            RollDice();
            ASSERT_EQ(RollsPlayed(), before + 1) << LastError;
        }
    }

    // The temporaries of saves in the folder.
    std::vector<std::string> Temporaries() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".~") != std::string::npos) found.push_back(name);
        }
        return found;
    }
};

// One step of a user's sequence: R(3) rolls three times, S("a") saves the game as a.crp
// (Save and Save As both name the file), O("a") opens a.crp, N() is Game > New with the
// statistics cleared, K() a new session that keeps them.
struct Step {
    char what;
    int rolls;
    std::string name;
};
Step R(int rolls) {
    return {'R', rolls, ""};
}
Step S(const char* name) {
    return {'S', 0, name};
}
Step O(const char* name) {
    return {'O', 0, name};
}
Step N() {
    return {'N', 0, ""};
}
Step K() {
    return {'K', 0, ""};
}

TEST_F(SavedAsOne, EveryRollPlayedIsInTheRollHistoryTheFolderShows) {
    const struct {
        const char* name;
        std::vector<Step> steps;
    } kSequences[] = {
        {"save as, open, roll", {R(3), S("a"), O("a"), R(4)}},
        {"open, then save as", {R(2), S("a"), R(5), O("a"), R(4), S("b"), O("b"), R(1)}},
        {"new, then open", {R(3), S("a"), N(), R(2), O("a"), R(1), S("a")}},
        {"open, then new", {R(2), S("a"), O("a"), N(), R(3), S("b"), R(1)}},
        {"a new session that keeps the statistics",
         {R(2), S("a"), O("a"), K(), R(2), S("a"), R(1)}},
        {"the same file saved and opened over and over",
         {R(1), S("a"), O("a"), O("a"), R(2), S("a"), R(1), S("a"), O("a"), R(3)}},
    };
    for (const auto& sequence : kSequences) {
        SCOPED_TRACE(sequence.name);
        ResetTable(false, false, true, 0);
        Boxes().Clear();
        std::string trace;
        for (const Step& step : sequence.steps) {
            trace += std::string(trace.empty() ? "" : ", ") + step.what +
                     (step.rolls ? std::to_string(step.rolls) : step.name);
            SCOPED_TRACE(trace);
            const std::string before = Bytes(RollHistoryPath);
            const std::string game = Path(step.name + ".crp");
            switch (step.what) {
                case 'R':
                    Roll(step.rolls);
                    EXPECT_EQ(Bytes(RollHistoryPath).substr(0, before.size()), before)
                        << "the rolls before stay";
                    EXPECT_EQ(DeletedFilesHeldOpen(), std::vector<std::string>())
                        << "the rolls went to a file the folder no longer shows";
                    break;
                case 'S':
                    Save(game);
                    EXPECT_EQ(Bytes(game + " - roll history.rol"), before) << "the copy";
                    break;
                case 'O':
                    ASSERT_TRUE(OpenGame(game)) << LastError;
                    EXPECT_EQ(Bytes(RollHistoryPath), Bytes(game + " - roll history.rol"));
                    break;
                case 'N':
                case 'K':
                    ResetTable(step.what == 'K', false, true, 0);
                    break;
            }
            EXPECT_EQ(static_cast<std::int64_t>(Bytes(RollHistoryPath).size()), RollsPlayed());
        }
        EXPECT_EQ(Boxes().Shown().size(), 0u) << Boxes().Shown()[0].text;
    }
}

// The last good save, 12 rolls; 25 more; a save that fails at one of its files. Every
// file of the last good save is as it was, no temporary is left, and the game opens as
// it was saved, with no question about its side files.
TEST_F(SavedAsOne, AFailedSaveLeavesTheLastGoodSaveOpeningAsItWasSaved) {
    const struct {
        const char* name;
        const char* game;
        rlim_t file_size_limit;  // 0: none
        bool game_file_read_only;
        const char* why;
    } kCases[] = {
        // Room for the side files, not for the game file.
        {"a full disk", "keep.crp", 4096, false, "Disk full"},
        // The changed table goes with the default game into "default.prb".
        {"a full disk, the default game with a changed table", "default.crp", 4096, false,
         "Disk full"},
        // The side file can be staged; the game file cannot be replaced.
        {"a game file marked read-only", "keep.crp", 0, true, "Permission denied"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ResetTable(false, false, true, 0);
        ProbabilitiesChanged = true;  // "default.prb" is saved with the default game
        const std::string game = Path(c.game);
        const std::string copy = game + " - roll history.rol";
        const std::string table = AppPath + "default.prb";
        fs::remove(table);
        Roll(12);
        Save(game);
        const std::vector<std::uint8_t> saved = Read(game);
        const std::string saved_copy = Bytes(copy), saved_table = Bytes(table);
        ASSERT_EQ(saved_copy.size(), 12u);
        Roll(25);
        ProbabilitiesChanged = true;
        ProbabilityTable[0][2][3] = ProbabilityTable[0][2][3] == 0 ? 128 : 0;  // a lock mark

        Boxes().Clear();
        Boxes().Expect("The game could not be saved to:", MsgResultCode::Ok);
        GameChanged = true;
        if (c.game_file_read_only) fs::permissions(game, fs::perms::owner_read);
        {
            std::optional<testing::FileSizeLimit> limit;
            if (c.file_size_limit) limit.emplace(c.file_size_limit);
            SaveGame(game);
        }
        fs::permissions(game, fs::perms::owner_read | fs::perms::owner_write);
        ASSERT_EQ(Boxes().Shown().size(), 1u);
        EXPECT_EQ(Boxes().Shown()[0].text,
                  "The game could not be saved to:\r\r" + game + "\r\r" + c.why);
        EXPECT_TRUE(GameChanged);
        EXPECT_TRUE(ProbabilitiesChanged);
        EXPECT_EQ(Read(game), saved);
        EXPECT_EQ(Bytes(copy), saved_copy);
        EXPECT_EQ(Bytes(table), saved_table);
        EXPECT_EQ(Temporaries(), std::vector<std::string>());
        // The working roll history goes on with the game played.
        EXPECT_EQ(Bytes(RollHistoryPath).size(), 37u);
        Roll(1);
        EXPECT_EQ(Bytes(RollHistoryPath).size(), 38u);

        Boxes().Clear();
        ASSERT_TRUE(OpenGame(game)) << LastError;
        EXPECT_EQ(Boxes().Shown().size(), 0u) << Boxes().Shown()[0].text;
        EXPECT_EQ(Bytes(RollHistoryPath), saved_copy);
        EXPECT_EQ(RollsPlayed(), 12);
    }
}

// Opening a game whose roll-history copy cannot be copied into the working roll history
// (a full disk) tells why; the working history starts empty, the game's copy stays, and
// the next rolls go to the history the folder shows.
TEST_F(SavedAsOne, ARollHistoryCopyThatCannotBeTakenIsToldAndTheHistoryGoesOn) {
    const std::string game = Path("keep.crp");
    const std::string copy = game + " - roll history.rol";
    Roll(12);
    Save(game);
    const std::string saved_copy = Bytes(copy);
    ASSERT_EQ(saved_copy.size(), 12u);
    Roll(5);

    Boxes().Clear();
    Boxes().Expect("could not be copied", MsgResultCode::Ok);
    {
        testing::FileSizeLimit limit(4);  // room for a few rolls, not for the copy
        ASSERT_TRUE(OpenGame(game)) << LastError;
        ASSERT_EQ(Boxes().Shown().size(), 1u);
        EXPECT_EQ(Boxes().Shown()[0].text,
                  "The Roll History file that was in use when this game was saved, could not "
                  "be copied to the roll history in use:\r\r" +
                      copy + "\r\rDisk full\r\rThe roll history starts empty.");
        EXPECT_EQ(Boxes().Shown()[0].title, "Roll history file not copied");
        EXPECT_EQ(Bytes(RollHistoryPath), "");
        EXPECT_EQ(Temporaries(), std::vector<std::string>());
        Roll(2);
    }
    EXPECT_EQ(Bytes(RollHistoryPath).size(), 2u);
    EXPECT_EQ(DeletedFilesHeldOpen(), std::vector<std::string>());
    EXPECT_EQ(Bytes(copy), saved_copy) << "the game's copy stays";
    Roll(1);
    EXPECT_EQ(Bytes(RollHistoryPath).size(), 3u);
}

}  // namespace
}  // namespace marlowen
