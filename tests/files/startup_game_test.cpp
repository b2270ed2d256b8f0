// The start-up game: the command line's game file, else "default.crp", else a fresh table.
#include "files/startup_game.h"

#include <gtest/gtest.h>

#include "files/files_fixture.h"
#include "game/window_calls.h"

namespace marlowen {
namespace {

using testing::Boxes;
using testing::FilesTest;

// One start-up case. An empty opened means no game file is opened and the table starts fresh.
struct StartUp {
    const char* name;
    std::string command_line;  // "%" stands for the program folder
    bool default_exists;
    const char* message;  // "" none
    const char* opened;   // the game file that ends up open: its player
};

TEST_F(FilesTest, TheCommandLineThenTheDefaultGameThenTheDefaults) {
    // clang-format off
    const StartUp cases[] = {
        {"empty",              "",                      true,  "",  "Dee"},
        {"only spaces",        "   ",                   false, "",  ""},
        {"quoted with spaces", "\"%my games/a b.crp\"", true,  "",  "Abe"},
        {"upper-case .CRP",    "%A.CRP",                true,  "This is not a recognized Marlowen game file.", "Dee"},
        {"a .txt file",        "%notes.txt",            true,  "The last default game file will be opened instead.", "Dee"},
        {"two quotes",         "\"\"",                  false, "This is not a recognized Marlowen game file.", ""},
    };
    // clang-format on
    for (const StartUp& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGameModel();
        AppPath = dir_.string() + "/";
        SetDefaultGame();
        RollHistoryPath = AppPath + "current roll history.rol";
        std::filesystem::create_directories(dir_ / "my games");
        // The cases share one folder: without this, the default game written for "empty" would
        // still be there for "only spaces", which expects none.
        std::filesystem::remove(Path("default.crp"));
        Seat(1, "Abe");
        Save(Path("my games/a b.crp"));
        // A.CRP exists and holds Abe, so ending up with Dee shows that it was refused and the
        // default game opened instead.
        Save(Path("A.CRP"));
        if (c.default_exists) {
            PlayerName[1] = "Dee";
            Save(Path("default.crp"));
        }
        // Clears the players just saved, so a name found at seat 1 afterwards can only have come
        // from the file opened.
        ResetGameModel();
        AppPath = dir_.string() + "/";
        SetDefaultGame();
        RollHistoryPath = AppPath + "current roll history.rol";
        CommandLine = c.command_line;
        // The quotes around the path stay: "%my games/a b.crp" becomes the folder and the rest,
        // still quoted.
        if (auto at = CommandLine.find('%'); at != std::string::npos)
            CommandLine.replace(at, 1, AppPath);
        bool fresh = false;
        Windows().FillWorkAreaWithTable = [&] { fresh = true; };
        Boxes().Clear();
        if (*c.message) Boxes().Expect(c.message, MsgResultCode::Ok);
        OpenStartupGame();
        // The callback holds a reference to this pass's fresh, so it must not outlive the pass.
        Windows().FillWorkAreaWithTable = nullptr;
        EXPECT_EQ(Boxes().Remaining(), 0u);
        if (*c.message) {
            ASSERT_FALSE(Boxes().Shown().empty());
            // rfind from position 0 matches only at the start, so the message must begin with the
            // command line, quotes included.
            EXPECT_EQ(Boxes().Shown()[0].text.rfind(CommandLine + "\r\r", 0), 0u)
                << "the command line as received";
        }
        EXPECT_EQ(PlayerName[1], c.opened);
        EXPECT_EQ(fresh, std::string(c.opened).empty());
    }
    // A global: the last case would otherwise leave its two quotes to later tests.
    CommandLine.clear();
}

}  // namespace
}  // namespace marlowen
