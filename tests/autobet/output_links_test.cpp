// Links in the scripts' output folder: a name that leads out of the folder through a
// link (dangling or to a folder), another name of a file outside (a hard link) or ".."
// is asked about, and what the user refuses is neither made nor written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "autobet/compiler/compile_all.h"
#include "autobet/runtime/run_all.h"
#include "autobet/runtime/script_files.h"
#include "bets/bets_fixture.h"
#include "support/test_support.h"

namespace marlowen::testing {
namespace {

namespace fs = std::filesystem;

class OutputLinks : public BetsTest {
  protected:
    void SetUp() override {
        BetsTest::SetUp();
        dir_ = fs::temp_directory_path() /
               ("marlowen_links_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "outside");
        saved_app_path_ = AppPath;
        AppPath = dir_.string() + "/";
        output_ = dir_ / "Auto-Bet Output";
        fs::create_directories(output_);
        RunningScriptSeat = 1;
        ResetScriptFileAnswers();
    }
    void TearDown() override {
        AppPath = saved_app_path_;
        ResetScriptFileAnswers();
        fs::remove_all(dir_);
    }
    static std::string Text(const fs::path& path) { return marlowen::testing::ReadFileText(path); }
    fs::path dir_, output_;
    std::string saved_app_path_;
};

struct LinkCase {
    const char* name;
    std::function<void(const fs::path& dir, const fs::path& output)> make;
    const char* script_name;
    const char* asked;  // the file the question names (under dir), "" no question
};

TEST_F(OutputLinks, NamesThatLeadOutThroughLinksAreAskedAbout) {
    // clang-format off
    const LinkCase cases[] = {
        {"a plain file",       [](auto&, auto& o) { std::ofstream(o / "plain.txt") << "x"; }, "plain.txt", ""},
        {"a link inside",      [](auto&, auto& o) { std::ofstream(o / "plain.txt") << "x";
                                                    fs::create_symlink("plain.txt", o / "alias.txt"); }, "alias.txt", ""},
        {"a dangling link",    [](auto& d, auto& o) { fs::create_symlink(d / "outside/new.txt", o / "d.txt"); }, "d.txt", "outside/new.txt"},
        {"a link to a folder", [](auto& d, auto& o) { fs::create_directory_symlink(d / "outside", o / "sub"); }, "sub/f.txt", "outside/f.txt"},
        {"a hard link",        [](auto& d, auto& o) { std::ofstream(d / "outside/secret.txt") << "secret";
                                                      fs::create_hard_link(d / "outside/secret.txt", o / "h.txt"); }, "h.txt", "Auto-Bet Output/h.txt"},
        {"..",                 [](auto&, auto&) {}, "../up.txt", "up.txt"},
    };
    // clang-format on
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(output_);
        fs::remove_all(dir_ / "outside");
        fs::create_directories(output_);
        fs::create_directories(dir_ / "outside");
        ResetScriptFileAnswers();
        c.make(dir_, output_);
        Boxes().Clear();
        const std::string asked = *c.asked ? (dir_ / c.asked).string() : "";
        if (*c.asked)
            Boxes().Expect("outside its output folder:\r" + asked + "\r", MsgResultCode::No);
        EXPECT_EQ(ScriptFilePath(c.script_name, ScriptFileUse::Output).has_value(), !*c.asked);
        EXPECT_EQ(Boxes().Remaining(), 0u);
        EXPECT_EQ(Boxes().Shown().size(), *c.asked ? 1u : 0u);
        if (!*c.asked) continue;
        // Refused: nothing made outside, nothing written to the other name.
        EXPECT_FALSE(fs::exists(dir_ / "outside/new.txt"));
        EXPECT_FALSE(fs::exists(dir_ / "outside/f.txt"));
        EXPECT_FALSE(fs::exists(dir_ / "up.txt"));
        if (fs::exists(dir_ / "outside/secret.txt")) {
            EXPECT_EQ(Text(dir_ / "outside/secret.txt"), "secret");
        }
        // Allowed: the file the question named is the one used.
        ResetScriptFileAnswers();
        Boxes().Expect(asked, MsgResultCode::Yes);
        const auto allowed = ScriptFilePath(c.script_name, ScriptFileUse::Output);
        ASSERT_TRUE(allowed.has_value());
        EXPECT_EQ(*allowed, asked);
    }
}

// The open itself follows no link: one put in place of a checked name is refused.
TEST_F(OutputLinks, TheOpenFollowsNoLink) {
    const auto path = ScriptFilePath("late.txt", ScriptFileUse::Output);
    ASSERT_TRUE(path.has_value());
    fs::create_symlink(dir_ / "outside/late.txt", *path);
    EXPECT_FALSE(AppendToOutputFile(*path, "line\r\n", false));
    EXPECT_FALSE(fs::exists(dir_ / "outside/late.txt"));
}

// The script's own output statements go the same way.
TEST_F(OutputLinks, AScriptsOutputThroughADanglingLinkIsAskedAbout) {
    fs::create_symlink(dir_ / "outside/made.txt", output_ / "log.txt");
    SeatScript[1] = {"", "open/clear file for output \"log.txt\" :", "output to file \"one\""};
    AutoBetActive[1] = AutoBetActive[0] = true;
    CompileALLAutobets(0);
    ASSERT_TRUE(ScriptsCompiled) << MsgText;
    Boxes().Expect((dir_ / "outside/made.txt").string(), MsgResultCode::No);
    HyperDrive = true;
    RunAllAutoBets();
    HyperDrive = false;
    EXPECT_EQ(Boxes().Remaining(), 0u);
    EXPECT_EQ(AutoBetOutputPath[1], "");
    EXPECT_FALSE(fs::exists(dir_ / "outside/made.txt"));
    EXPECT_TRUE(fs::is_symlink(output_ / "log.txt"));
}

}  // namespace
}  // namespace marlowen::testing
