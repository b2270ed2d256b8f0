// The copy numbers of programs run from one folder, and the lock that a log's writers
// share: a number is held while its copy runs and free again however the copy ended.
#include "platform/file_locks.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "stats_logs/read_only_folder.h"

namespace marlowen::platform {
namespace {

namespace fs = std::filesystem;

class CopyLocks : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlowen_copies_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        folder_ = dir_.string() + "/";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A process that takes a copy number in the folder, tells it, and then waits to be
    // killed; with `start_program` it first starts a program that outlives it. Its
    // number, and in `pid` the process.
    int StartCopy(pid_t& pid, bool start_program, pid_t& program) {
        int told[2];
        EXPECT_EQ(::pipe(told), 0);
        pid = ::fork();
        if (pid == 0) {
            ::close(told[0]);
            HeldLock held;
            const int number = TakeCopyNumber(folder_, held);
            if (start_program) {
                // Told once the program runs: the pipe closes as it starts.
                int started[2];
                if (::pipe2(started, O_CLOEXEC) != 0) ::_exit(1);
                const pid_t child = ::fork();
                if (child == 0) {
                    ::execlp("sleep", "sleep", "30", static_cast<char*>(nullptr));
                    ::_exit(127);
                }
                ::close(started[1]);
                char c;
                while (::read(started[0], &c, 1) > 0) {
                }
                (void)!::write(told[1], &child, sizeof child);
            }
            (void)!::write(told[1], &number, sizeof number);
            for (;;) ::pause();
        }
        ::close(told[1]);
        program = 0;
        if (start_program) {
            EXPECT_EQ(::read(told[0], &program, sizeof program), sizeof program);
        }
        int number = 0;
        EXPECT_EQ(::read(told[0], &number, sizeof number), sizeof number);
        ::close(told[0]);
        return number;
    }
    static void Kill(pid_t pid) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }

    fs::path dir_;
    std::string folder_;
};

TEST_F(CopyLocks, EachRunningCopyHoldsTheLowestFreeNumber) {
    EXPECT_EQ(CopyFolderName(1), "");
    EXPECT_EQ(CopyFolderName(2), "Copy 2/");
    HeldLock first, second, third;
    EXPECT_EQ(TakeCopyNumber(folder_, first), 1);
    EXPECT_EQ(TakeCopyNumber(folder_, second), 2);
    EXPECT_TRUE(fs::is_directory(dir_ / "Copy 2"));
    EXPECT_FALSE(fs::exists(dir_ / "Copy 3")) << "no folder for a copy that does not run";
    first.Release();
    EXPECT_EQ(TakeCopyNumber(folder_, third), 1) << "the first copy's number, let go";
    HeldLock fourth;
    EXPECT_EQ(TakeCopyNumber(folder_, fourth), 3);
    EXPECT_TRUE(second.held() && third.held() && fourth.held());
}

// A copy that ends without closing leaves nothing that marks its number as in use, even
// when a program it started runs on.
TEST_F(CopyLocks, AKilledCopyLeavesItsNumberFree) {
    for (const bool start_program : {false, true}) {
        SCOPED_TRACE(start_program ? "a program it started runs on" : "alone");
        pid_t copy = 0, program = 0;
        ASSERT_EQ(StartCopy(copy, start_program, program), 1);
        {
            HeldLock meanwhile;
            EXPECT_EQ(TakeCopyNumber(folder_, meanwhile), 2) << "the first copy runs";
        }
        Kill(copy);
        HeldLock after;
        EXPECT_EQ(TakeCopyNumber(folder_, after), 1);
        if (program > 0) {
            EXPECT_EQ(::kill(program, 0), 0) << "the program it started still runs";
            Kill(program);
        }
    }
}

// A folder where no lock file can be made: the program starts as the first copy, as it
// did before there were locks.
TEST_F(CopyLocks, AFolderThatCannotBeWrittenGivesTheFirstNumber) {
    const testing::ReadOnlyFolder read_only(dir_);
    HeldLock held;
    EXPECT_EQ(TakeCopyNumber(folder_, held), 1);
    EXPECT_FALSE(held.held());
    EXPECT_FALSE(fs::exists(dir_ / "copy.lock"));
}

// A copy's folder whose lock cannot be held as it stands is passed over, not given to
// every later copy: two copies started while the first runs take numbers of their own.
TEST_F(CopyLocks, ACopysFolderWhoseLockCannotBeOpenedIsPassedOver) {
    const fs::path second = dir_ / "Copy 2", lock = second / "copy.lock";
    const struct {
        const char* what;
        bool read_only;  // the folder and its lock may not be written, the lock not read
        std::function<void()> put;
    } kCases[] = {
        {"a folder at the lock's name", false, [&] { fs::create_directories(lock); }},
        {"a lock this user may not open", true,
         [&] {
             fs::create_directories(second);
             std::ofstream(lock.string()) << "";
         }},
        {"a folder where no lock can be made", true, [&] { fs::create_directories(second); }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(second);
        c.put();
        HeldLock first;
        ASSERT_EQ(TakeCopyNumber(folder_, first), 1);
        std::optional<testing::ReadOnlyFolder> read_only;
        if (c.read_only) {
            read_only.emplace(second, std::vector<std::string>{lock.string()});
            if (fs::exists(lock)) fs::permissions(lock, fs::perms::none);
        }
        pid_t a = 0, b = 0, program = 0;
        const int number_a = StartCopy(a, false, program);
        const int number_b = StartCopy(b, false, program);
        read_only.reset();
        Kill(a);
        Kill(b);
        EXPECT_NE(number_a, number_b);
        EXPECT_GT(number_a, 1);
        EXPECT_GT(number_b, 1);
        if (c.read_only) {
            EXPECT_NE(number_a, 2);
            EXPECT_NE(number_b, 2);
        }
    }
}

// A named pipe at a log's name is no log: it is never opened to wait for a writer.
TEST_F(CopyLocks, ANamedPipeAtALogsNameIsNotWaitedOn) {
    const std::string path = folder_ + "Events Log.txt";
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    const pid_t reader = ::fork();
    if (reader == 0) {
        ::alarm(120);  // should it wait, the test fails instead of stopping
        const int fd = OpenLocked(path, O_RDONLY, false);
        ::_exit(fd < 0 && errno == EINVAL ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(reader, &status, 0), reader);
    ASSERT_FALSE(WIFSIGNALED(status)) << "the open waited on the pipe";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Whether process `pid` has the file `st` open (a writer that tries for its lock holds
// the file open meanwhile).
bool HasOpen(pid_t pid, const struct stat& st) {
    std::error_code e;
    for (const auto& fd : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", e)) {
        struct stat theirs {};
        if (::stat(fd.path().c_str(), &theirs) == 0 && theirs.st_dev == st.st_dev &&
            theirs.st_ino == st.st_ino)
            return true;
    }
    return false;
}

// A writer that waited for the lock while the file was replaced at its name (a rewrite
// renamed over it) holds the new file, not the one that is gone.
TEST_F(CopyLocks, AWriterThatWaitedHoldsTheFileAtTheName) {
    const std::string path = folder_ + "log";
    HeldLock old(OpenLocked(path, O_RDWR | O_CREAT, true));
    ASSERT_TRUE(old.held());
    struct stat old_file {};
    ASSERT_EQ(::fstat(old.fd(), &old_file), 0);
    int told[2], released[2];
    ASSERT_EQ(::pipe(told), 0);
    ASSERT_EQ(::pipe(released), 0);
    const pid_t writer = ::fork();
    if (writer == 0) {
        old.Release();  // this process's copy of the descriptor, not the lock it holds
        ::close(released[1]);
        HeldLock mine(OpenLocked(path, O_RDWR | O_CREAT, true));
        struct stat st {};
        ::fstat(mine.fd(), &st);
        const ino_t inode = st.st_ino;
        (void)!::write(told[1], &inode, sizeof inode);
        ::_exit(0);
    }
    ::close(released[1]);
    char c;
    ASSERT_EQ(::read(released[0], &c, 1), 0);  // the writer let go of this process's file
    ::close(released[0]);
    // Then it opened the file for its lock (a bound in case it never does).
    for (int tries = 0; tries < 60000 && !HasOpen(writer, old_file); ++tries) ::usleep(1000);
    ASSERT_TRUE(HasOpen(writer, old_file));
    ::close(::open((path + ".new").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
    ASSERT_EQ(::rename((path + ".new").c_str(), path.c_str()), 0);
    old.Release();
    ino_t held = 0;
    EXPECT_EQ(::read(told[0], &held, sizeof held), static_cast<ssize_t>(sizeof held));
    ::waitpid(writer, nullptr, 0);
    struct stat named {};
    ASSERT_EQ(::stat(path.c_str(), &named), 0);
    EXPECT_EQ(held, named.st_ino);
    ::close(told[0]);
    ::close(told[1]);
}

}  // namespace
}  // namespace marlowen::platform
