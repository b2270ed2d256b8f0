// A share that shows every file under one owner, whoever made it (sshfs without an id
// map, a vfat stick mounted for another user, CIFS with a fixed uid, NFS that squashes
// ids): here bindfs showing every file as nobody's, over a folder everyone may write.
// A user's game saved there saves again and again, and the user's own save cut short
// there is settled by the next Open. The saves run as a user of their own in child
// processes; the file system refuses them a change of owner or permissions.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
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

extern char** environ;

namespace marlowen {
namespace {

namespace fs = std::filesystem;
using testing::Boxes;

constexpr unsigned kUser = 65533;

class OneOwnerShare : public testing::RollingTableTest {
  protected:
    void SetUp() override {
        RollingTableTest::SetUp();
        if (::geteuid() != 0) GTEST_SKIP() << "only root can mount a share for another user";
        fs::permissions(dir_, fs::perms::all);
        const fs::path under = dir_ / "under";
        fs::create_directory(under);
        fs::permissions(under, fs::perms::all);
        fs::create_directory(dir_ / "share");
        if (const std::string why = Mount(under.string(), Share()); !why.empty())
            GTEST_SKIP() << "no share that shows one owner can be had here (FUSE and bindfs): "
                         << why;
        mounted_ = true;
    }
    void TearDown() override {
        platform::SetCommitFaultPoint({});
        if (mounted_) ::umount2(Share().c_str(), MNT_DETACH);
        RollingTableTest::TearDown();
    }
    std::string Share() const { return (dir_ / "share").string(); }
    std::string InShare(const std::string& name) const { return Share() + "/" + name; }

    // bindfs shows every file of `under` at `at` as nobody's, readable and writable by all.
    static std::string Mount(const std::string& under, const std::string& at) {
        std::vector<std::string> args = {"bindfs",
                                         "-o",
                                         "allow_other",
                                         "--force-user=nobody",
                                         "--force-group=nogroup",
                                         "--perms=a+rw",
                                         under,
                                         at};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned = ::posix_spawnp(&pid, "bindfs", &quiet, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0) return "bindfs cannot be started";
        int status = 0;
        ::waitpid(pid, &status, 0);
        struct stat below {
        }, above{};
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || ::stat(under.c_str(), &below) != 0 ||
            ::stat(at.c_str(), &above) != 0 || below.st_dev == above.st_dev)
            return "bindfs did not mount";
        return "";
    }

    // The program folder's files, made by root here, become the user's, as they would be
    // in the user's own program folder.
    void GiveProgramFolderToTheUser() const {
        for (const auto& entry : fs::recursive_directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            if (entry.path().parent_path() == dir_ && (name == "under" || name == "share"))
                continue;
            ASSERT_EQ(::lchown(entry.path().c_str(), kUser, kUser), 0) << entry.path();
        }
    }
    // Runs `work` as the user (umask 022) in a child process, after what the parent
    // played was given to them.
    std::string AsTheUser(const std::function<void(std::string& report)>& work) const {
        GiveProgramFolderToTheUser();
        return testing::RunInAChild(
            [&](std::string& report) {
                if (::setgroups(0, nullptr) != 0 || ::setresgid(kUser, kUser, kUser) != 0 ||
                    ::setresuid(kUser, kUser, kUser) != 0) {
                    report = "not the user";
                    return;
                }
                ::umask(022);
                Boxes().Clear();
                work(report);
                for (const auto& box : Boxes().Shown()) report += "box: " + box.text + "\n";
            },
            60);
    }
    static std::string Saves(const std::string& game) {
        GameChanged = true;
        std::string why;
        return SaveGame(game, &why) ? "saved\n" : "not saved: " + why + "\n";
    }
    // The program's hidden files of saves in the share: temporaries and commit records.
    std::vector<std::string> SaveLeftovers() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(Share())) {
            const std::string name = entry.path().filename().string();
            if (name.find(".~marlowen-") != std::string::npos) found.push_back(name);
        }
        return found;
    }

    bool mounted_ = false;
};

TEST_F(OneOwnerShare, AGameSavedThereSavesAgainAndASaveCutShortIsSettledByTheNextOpen) {
    const std::string game = InShare("g.crp");
    RollDice();
    ASSERT_EQ(AsTheUser([&](std::string& report) { report = Saves(game); }), "saved\n");
    struct stat st {};
    ASSERT_EQ(::stat(game.c_str(), &st), 0);
    ASSERT_NE(st.st_uid, kUser) << "the share shows the user's file under another owner";

    for (int k = 0; k < 7; ++k) RollDice();
    EXPECT_EQ(AsTheUser([&](std::string& report) { report = Saves(game); }), "saved\n");
    EXPECT_EQ(AsTheUser([&](std::string& report) { report = Saves(game); }), "saved\n");

    // The next save is killed once its roll history is in place, before the game's.
    for (int k = 0; k < 5; ++k) RollDice();
    const std::int64_t rolls = RollsPlayed();
    const std::string history = Bytes(RollHistoryPath);
    AsTheUser([&](std::string&) {
        platform::SetCommitFaultPoint([](int, const char* what, const std::string& path) {
            if (std::string(what) == "rename" && fs::path(path).filename() == "g.crp")
                ::raise(SIGKILL);
            return std::error_code();
        });
        Saves(game);
    });
    ASSERT_TRUE(fs::exists(platform::CommitRecordPath(game)));

    // The next Open completes it without a word: the game and its roll history of the
    // save that was cut short, nothing of the save left in the share.
    EXPECT_EQ(AsTheUser([&](std::string& report) {
                  if (!OpenGame(game)) report += "not opened\n";
                  report += std::to_string(RollsPlayed()) + " rolls\n";
                  if (Bytes(RollHistoryPath) != history) report += "another roll history\n";
              }),
              std::to_string(rolls) + " rolls\n");
    EXPECT_EQ(SaveLeftovers(), std::vector<std::string>());
    EXPECT_EQ(AsTheUser([&](std::string& report) { report = Saves(game); }), "saved\n");
    EXPECT_EQ(SaveLeftovers(), std::vector<std::string>());
}

}  // namespace
}  // namespace marlowen
