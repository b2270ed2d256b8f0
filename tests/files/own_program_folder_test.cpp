// The program folder of a test program is its own: the tests leave the program folder
// empty, the folder they run in, where the game is saved as the table closes. CTest
// starts every entry in one folder, and entries run side by side there would be copies of
// the program saving over each other's games.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/game_file.h"
#include "game/state.h"

namespace marlowen {
namespace {

TEST(ProgramFolderOfTests, TheGameIsSavedInAFolderOfThisProgramAlone) {
    ASSERT_TRUE(AppPath.empty());
    std::string why;
    ASSERT_TRUE(SaveGame(AppPath + "default.crp", &why)) << why;
    const std::filesystem::path started_in =
        ::testing::UnitTest::GetInstance()->original_working_dir();
    const std::filesystem::path saved = std::filesystem::absolute("default.crp");
    ASSERT_TRUE(std::filesystem::exists(saved));
    std::error_code error;
    EXPECT_FALSE(std::filesystem::equivalent(saved, started_in / "default.crp", error))
        << saved << " is the game of every test program started in " << started_in;
    EXPECT_FALSE(std::filesystem::equivalent(saved.parent_path(), started_in, error));
}

}  // namespace
}  // namespace marlowen
