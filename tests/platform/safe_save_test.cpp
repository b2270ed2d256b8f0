// The one way files are replaced: whole or not at all, with the old file's permissions,
// a clear error when it cannot be, and no temporary file left behind, even by a save
// that was killed.
#include "platform/safe_save.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "support/test_support.h"

namespace marlowen::platform {
namespace {

namespace fs = std::filesystem;

class SafeSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("marlowen_safe_save_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(dir_, fs::perms::owner_all, ignored);
        fs::remove_all(dir_, ignored);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    static std::string Read(const std::string& path) {
        return marlowen::testing::ReadFileText(path);
    }
    // The names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path dir_;
};

TEST_F(SafeSaveTest, ReplacesTheFileAndKeepsItsPermissions) {
    const std::string path = Path("game.crp");
    ASSERT_FALSE(SaveFile(path, std::string_view("old")));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_FALSE(SaveFile(path, std::string_view("new contents")));
    EXPECT_EQ(Read(path), "new contents");
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(), std::vector<std::string>{"game.crp"});
    // Through a link the file it names is replaced, and the link stays a link.
    fs::create_symlink(path, Path("link.crp"));
    ASSERT_FALSE(SaveFile(Path("link.crp"), std::string_view("through the link")));
    EXPECT_TRUE(fs::is_symlink(Path("link.crp")));
    EXPECT_EQ(Read(path), "through the link");
}

// Refusals leave the old file as it was and no temporary beside it.
TEST_F(SafeSaveTest, RefusesReadOnlyFilesAndFoldersAndOtherKinds) {
    const std::string path = Path("keep.crp");
    ASSERT_FALSE(SaveFile(path, std::string_view("old")));
    fs::create_directory(Path("folder.crp"));
    struct Case {
        const char* what;
        std::string path;
        std::function<void()> prepare, undo;
        std::errc expected;
    };
    const fs::perms read_only = fs::perms::owner_read | fs::perms::group_read;
    const Case cases[] = {
        {"read-only file", path, [&] { fs::permissions(path, read_only); },
         [&] { fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write); },
         std::errc::permission_denied},
        {"read-only folder", path,
         [&] { fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec); },
         [&] { fs::permissions(dir_, fs::perms::owner_all); }, std::errc::permission_denied},
        {"a folder", Path("folder.crp"), [] {}, [] {}, std::errc::is_a_directory},
        {"a missing folder", Path("missing/keep.crp"), [] {}, [] {},
         std::errc::no_such_file_or_directory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        EXPECT_EQ(SaveFile(c.path, std::string_view("new")), std::make_error_code(c.expected));
        c.undo();
        EXPECT_EQ(Read(path), "old");
        EXPECT_EQ(Names(), (std::vector<std::string>{"folder.crp", "keep.crp"}));
    }
}

// A save beyond the file-size limit (as a full disk) fails with EFBIG: the program goes
// on, the old file stands and the temporary is gone. Run in a child, where the limit and
// what SIGXFSZ does stay.
TEST_F(SafeSaveTest, AFullDiskOrTheFileSizeLimitFailsTheSaveOnly) {
    const std::string path = Path("default.crp");
    const std::string old(1000, 'o');
    ASSERT_FALSE(SaveFile(path, old));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);  // as a program starts
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        SafeSave save;
        std::error_code error = save.Begin(path);
        const std::string block(1000, 'n');
        for (int k = 0; k < 10 && !error; ++k) error = save.Write(block.data(), block.size());
        if (!error) error = save.Commit();
        ::_exit(error == std::errc::file_too_large ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child was ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not fail with EFBIG";
    EXPECT_EQ(Read(path), old);
    EXPECT_EQ(Names(), std::vector<std::string>{"default.crp"});
}

// Files saved as one: staged whole (each readable under its temporary name) while every
// old file stands, then all replaced; when any of them cannot be staged, none is.
TEST_F(SafeSaveTest, FilesSavedTogetherAreAllReplacedOrNone) {
    for (const bool last_refused : {true, false}) {
        SCOPED_TRACE(last_refused ? "the last file refused" : "all staged");
        for (const char* name : {"a.rol", "b.prb", "c.crp"}) {
            if (fs::exists(Path(name)))
                fs::permissions(Path(name), fs::perms::owner_read | fs::perms::owner_write);
            ASSERT_FALSE(SaveFile(Path(name), std::string_view("old")));
        }
        if (last_refused) fs::permissions(Path("c.crp"), fs::perms::owner_read);
        SafeSave a, b, c;
        for (SafeSave* save : {&a, &b}) {
            ASSERT_FALSE(save->Begin(Path(save == &a ? "a.rol" : "b.prb")));
            ASSERT_FALSE(save->Write("new", 3));
            ASSERT_FALSE(save->Flush());
            EXPECT_EQ(Read(save->temporary()), "new");
        }
        EXPECT_EQ(c.Begin(Path("c.crp")) == std::errc::permission_denied, last_refused);
        if (!last_refused) {
            ASSERT_FALSE(c.Write("new", 3));
        }
        EXPECT_EQ(Read(Path("a.rol")), "old") << "nothing replaced before the commit";
        EXPECT_EQ(static_cast<bool>(CommitTogether({&a, &b, &c})), last_refused);
        const char* now = last_refused ? "old" : "new";
        for (const char* name : {"a.rol", "b.prb", "c.crp"})
            EXPECT_EQ(Read(Path(name)), now) << name;
        EXPECT_EQ(Names(), (std::vector<std::string>{"a.rol", "b.prb", "c.crp"}));
    }
}

// A save killed at any moment leaves the old file or the new one, whole; the next save
// removes what the killed ones left, and nothing a user named alike.
TEST_F(SafeSaveTest, AKilledSaveLeavesTheOldOrTheNewFileWholeAndNoTemporary) {
    const std::string path = Path("killed.crp");
    const std::string old_file(20000, 'o'), new_file(300000, 'n');
    std::mt19937 random(20261215);
    int saw_new = 0;
    for (int round = 0; round < 20; ++round) {
        ASSERT_FALSE(SaveFile(path, old_file));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) SaveFile(path, new_file);  // until killed
        }
        ::usleep(static_cast<useconds_t>(random() % 200000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string now = Read(path);
        ASSERT_TRUE(now == old_file || now == new_file)
            << "round " << round << ": " << now.size() << " bytes";
        saw_new += now == new_file;
    }
    EXPECT_GT(saw_new, 0);
    // Temporaries the older savers left (a minute old and more), and a user's files.
    for (const char* name :
         {".killed.crp.Ab3dE9", "killed.crp.~Zx81aa", "killed.crp.~999999999-aB3dE9",
          ".killed.crp.~999999999-aB3dE9", ".killed.crp.notours", "killed.crp.~mine"}) {
        std::ofstream(Path(name)) << "x";
        const timespec old_times[2] = {{1, 0}, {1, 0}};
        ::utimensat(AT_FDCWD, Path(name).c_str(), old_times, 0);
    }
    ASSERT_FALSE(SaveFile(path, std::string_view("last")));
    EXPECT_EQ(Names(),
              (std::vector<std::string>{".killed.crp.notours", "killed.crp", "killed.crp.~mine"}));
}

// The refused file goes aside under a free name; nothing is replaced.
TEST_F(SafeSaveTest, AFileKeptAsideTakesTheFirstFreeName) {
    const std::string path = Path("default.crp");
    std::ofstream(Path("default.crp.refused")) << "earlier";
    std::ofstream(path) << "refused";
    std::error_code error;
    EXPECT_EQ(KeepFileAside(path, error), Path("default.crp.refused-2"));
    EXPECT_FALSE(error);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(Read(Path("default.crp.refused")), "earlier");
    EXPECT_EQ(Read(Path("default.crp.refused-2")), "refused");
    std::ofstream(path) << "again";
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(KeepFileAside(path, error), "");
    EXPECT_EQ(error, std::errc::permission_denied);
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(Read(path), "again");
}

}  // namespace
}  // namespace marlowen::platform
