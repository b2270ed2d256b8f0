// A folder whose file system has neither hard links nor a rename that never replaces a
// file (FUSE mounts of cloud storage): a game and its roll history still save there as
// one, their record placed under the folder's lock, which every copy takes. Where no lock
// can be had either, the save is refused with a box that says why, the old game as it
// was. The file system's refusal to place the record comes through the commit's fault
// point, as the system gives it, or from strace; the lock and all else are the system's.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "files/files_fixture.h"
#include "platform/safe_save.h"
#include "support/child_process.h"
#include "ui/language.h"

extern char** environ;

namespace marlowen {
namespace {

namespace fs = std::filesystem;
using testing::Boxes;

class NoLinkFolder : public testing::RollingTableTest {
  protected:
    void SetUp() override {
        RollingTableTest::SetUp();
        WithoutLinksOrNoReplace();
    }
    void TearDown() override {
        platform::SetCommitFaultPoint({});
        RollingTableTest::TearDown();
    }
    // From now on the folder refuses to place a record as such a file system does: its
    // second name refused and then the rename that never replaces (EINVAL); `also` may
    // fail more.
    static void WithoutLinksOrNoReplace(
        std::function<std::error_code(const char* what, const std::string& path)> also = {}) {
        platform::SetCommitFaultPoint([also](int, const char* what, const std::string& path) {
            if (std::string(what) == "record")
                return std::make_error_code(std::errc::invalid_argument);
            return also ? also(what, path) : std::error_code();
        });
    }
    std::string LockFile() const { return Path(".marlowen-commit.lock"); }
    static std::string Saves(const std::string& game) {
        GameChanged = true;
        std::string why;
        return SaveGame(game, &why) ? "saved" : "not saved: " + why;
    }
    // The program's hidden files of saves: temporaries and commit records.
    std::vector<std::string> SaveLeftovers() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".~marlowen-") != std::string::npos) found.push_back(name);
        }
        return found;
    }
};

TEST_F(NoLinkFolder, AGameSavesOverItselfAndASaveCutShortIsSettledByTheNextOpen) {
    const std::string game = Path("g.crp");
    RollDice();
    EXPECT_EQ(Saves(game), "saved");
    for (int k = 0; k < 4; ++k) RollDice();
    EXPECT_EQ(Saves(game), "saved");
    EXPECT_EQ(SaveLeftovers(), std::vector<std::string>());
    struct stat lock {};
    ASSERT_EQ(::lstat(LockFile().c_str(), &lock), 0);
    EXPECT_TRUE(S_ISREG(lock.st_mode));
    EXPECT_EQ(lock.st_mode & 0777, 0666u) << "every user's copies lock it";

    // A save killed once its roll history is in place, before the game's.
    for (int k = 0; k < 6; ++k) RollDice();
    const std::int64_t rolls = RollsPlayed();
    const std::string history = Bytes(RollHistoryPath);
    testing::RunInAChild([&](std::string&) {
        WithoutLinksOrNoReplace([](const char* what, const std::string& path) {
            if (std::string(what) == "rename" && fs::path(path).filename() == "g.crp")
                ::raise(SIGKILL);
            return std::error_code();
        });
        Saves(game);
    });
    ASSERT_TRUE(fs::exists(platform::CommitRecordPath(game)));
    EXPECT_EQ(testing::RunInAChild(
                  [&](std::string& report) {
                      WithoutLinksOrNoReplace();
                      Boxes().Clear();
                      if (!OpenGame(game)) report += "not opened\n";
                      report += std::to_string(RollsPlayed()) + " rolls\n";
                      if (Bytes(RollHistoryPath) != history) report += "another roll history\n";
                      for (const auto& box : Boxes().Shown()) report += "box: " + box.text + "\n";
                  },
                  60),
              std::to_string(rolls) + " rolls\n");
    EXPECT_EQ(SaveLeftovers(), std::vector<std::string>());
    EXPECT_EQ(Saves(game), "saved");
    EXPECT_EQ(SaveLeftovers(), std::vector<std::string>());
}

// What stands in the way of the folder's lock: another copy holding it (the save waits a
// few seconds, then fails as busy, and saves once it is let go), or what no lock can be
// had on (the save is refused, saying why).
TEST_F(NoLinkFolder, ASaveWhoseFolderLockCannotBeHadFailsAndSaysWhy) {
    const std::string game = Path("g.crp");
    RollDice();
    ASSERT_EQ(Saves(game), "saved");
    const std::string saved = Bytes(game);
    RollDice();
    const std::string no_safe_save = LanguageText(0, UiText::kNoSafeSaveHere);
    const struct {
        const char* what;
        std::function<pid_t(const std::string& lock)> put;
        std::string why;
    } kCases[] = {
        {"another copy holds the lock",
         [](const std::string& lock) {
             return testing::HoldingInAChild([&] {
                 const int fd = ::open(lock.c_str(), O_RDWR);
                 struct flock exclusive {};
                 exclusive.l_type = F_WRLCK;
                 exclusive.l_whence = SEEK_SET;
                 return fd >= 0 && ::fcntl(fd, F_SETLK, &exclusive) == 0;
             });
         },
         "Another copy of the program is saving in this folder now."},
        {"a folder at the lock's name",
         [](const std::string& lock) {
             fs::remove(lock);
             fs::create_directory(lock);
             return pid_t{0};
         },
         no_safe_save},
        {"a named pipe at the lock's name",
         [](const std::string& lock) {
             fs::remove_all(lock);
             EXPECT_EQ(::mkfifo(lock.c_str(), 0666), 0);
             return pid_t{0};
         },
         no_safe_save},
        {"a link at the lock's name",
         [&](const std::string& lock) {
             fs::remove_all(lock);
             fs::create_symlink(Path("elsewhere"), lock);
             return pid_t{0};
         },
         no_safe_save},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const pid_t holder = c.put(LockFile());
        ASSERT_GE(holder, 0);
        Boxes().Clear();
        Boxes().Expect("The game could not be saved to:", MsgResultCode::Ok);
        GameChanged = true;
        SaveGame(game);
        EXPECT_TRUE(GameChanged) << "not saved";
        ASSERT_EQ(Boxes().Shown().size(), 1u);
        EXPECT_NE(Boxes().Shown()[0].text.find(c.why), std::string::npos)
            << Boxes().Shown()[0].text;
        EXPECT_EQ(Bytes(game), saved) << "the old game stands";
        EXPECT_EQ(SaveLeftovers(), std::vector<std::string>());
        EXPECT_FALSE(fs::exists(Path("elsewhere")));
        if (holder > 0) {
            ::kill(holder, SIGKILL);
            ::waitpid(holder, nullptr, 0);
        }
    }
    // Once a lock can be had there again, the game saves.
    fs::remove_all(LockFile());
    EXPECT_EQ(Saves(game), "saved");
    EXPECT_NE(Bytes(game), saved);
}

// The same through the system itself: this test program runs this test again under
// strace, which fails every hard link with EPERM and every renameat2 with EINVAL, and
// there the game saves over itself twice.
class NoLinkFileSystem : public testing::RollingTableTest {};

TEST_F(NoLinkFileSystem, AGameSavesOverItselfThroughTheSystemsOwnRefusals) {
    const std::string game = Path("g.crp");
    if (std::getenv("MARLOWEN_UNDER_STRACE")) {
        // The run under strace: the file system refuses as such a one does.
        WriteText("a", "a");
        ASSERT_NE(::link(Path("a").c_str(), Path("b").c_str()), 0);
        ASSERT_EQ(errno, EPERM) << "no hard links here";
        for (int k = 0; k < 3; ++k) {
            RollDice();
            Save(game);
        }
        EXPECT_TRUE(fs::is_regular_file(Path(".marlowen-commit.lock")));
        return;
    }
    const std::string test =
        std::string(::testing::UnitTest::GetInstance()->current_test_suite()->name()) + "." +
        ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::vector<std::string> args = {"strace",
                                     "-f",
                                     "-qq",
                                     "-o",
                                     "/dev/null",
                                     "-e",
                                     "trace=link,linkat,renameat2",
                                     "-e",
                                     "inject=link,linkat:error=EPERM",
                                     "-e",
                                     "inject=renameat2:error=EINVAL",
                                     "/proc/self/exe",
                                     "--gtest_filter=" + test};
    args[11] = fs::read_symlink("/proc/self/exe").string();
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"MARLOWEN_UNDER_STRACE=1",
                                    "ASAN_OPTIONS=detect_leaks=0"};  // no second tracer
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("ASAN_OPTIONS=", 0) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, "strace", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        GTEST_SKIP() << "no strace here to make the file system refuse hard links";
    }
    std::string told;
    char buffer[4096];
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, static_cast<std::size_t>(got));
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << told;
    EXPECT_NE(told.find("[  PASSED  ] 1 test."), std::string::npos) << told;
}

}  // namespace
}  // namespace marlowen
