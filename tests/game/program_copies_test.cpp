// Two copies of the program started from one folder, as real processes: the second's
// start-up leaves the first's working roll history as it is and keeps one of its own,
// both roll into files that can be read, and a copy that ends without closing leaves
// its place free for the next one started.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "dice/play_table.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/file_numbers.h"
#include "game/program_copy.h"
#include "game/startup.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/clock.h"
#include "support/test_support.h"

namespace marlowen {
namespace {

namespace fs = std::filesystem;

class CopyClock final : public platform::Clock {
  public:
    std::uint32_t ms = 0;
    std::uint32_t Milliseconds() override { return ms += 1; }
    double SecondsSinceMidnight() override { return 40000 + (ms += 10) / 1000.0; }
};

class ProgramCopies : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlowen_two_copies_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        for (const char* library : {"mt19937ar.dll", "twistmt.dll"})
            std::ofstream(dir_ / library) << "x";
        platform::SetClock(&clock_);
    }
    void TearDown() override {
        for (pid_t pid : running_) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        CloseAllFileNumbers();
        CopyNumber = 1;
        platform::SetClock(nullptr);
        fs::remove_all(dir_);
    }

    // The program's own start-up, in the folder, and a player seated who may shoot
    // without a bet.
    void Start() {
        WindowCalls windows;
        windows.ProgramFolder = [&] { return dir_.string(); };
        InstallWindowCalls(windows);
        ASSERT_TRUE(Main());
        InstallWindowCalls({});
        play::SeatPlayer(1, "Ann", play::Units(500));
        ShooterBetRule = 0;
    }
    static void Roll(int d1, int d2) {
        ManualRollPending = true;
        ManualDie1 = d1;
        ManualDie2 = d2;
        RollDice();
    }
    static std::int64_t Size(const std::string& path) {
        std::error_code e;
        const auto size = fs::file_size(path, e);
        return e ? -1 : static_cast<std::int64_t>(size);
    }
    // Whether file 8 is the file at RollHistoryPath, not one deleted under it.
    static bool HistoryOpenAtItsName() {
        struct stat open {
        }, named{};
        return FileNumber(kRollHistoryFile) != nullptr &&
               ::fstat(::fileno(FileNumber(kRollHistoryFile)), &open) == 0 &&
               ::stat(RollHistoryPath.c_str(), &named) == 0 && open.st_ino == named.st_ino &&
               open.st_dev == named.st_dev;
    }

    // What a later copy tells of itself once it has started and rolled twice; it then
    // runs on until it is killed.
    struct Later {
        pid_t pid = 0;
        int number = 0;
        std::string history;
        std::int64_t rolls = -1;
    };
    Later StartLaterCopy() {
        int told[2];
        EXPECT_EQ(::pipe(told), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(told[0]);
            CloseAllFileNumbers();  // the parent's files stay the parent's
            Start();
            Roll(2, 3);
            Roll(6, 6);
            const std::string line =
                std::to_string(CopyNumber) + "\n" + RollHistoryPath + "\n" +
                std::to_string(HistoryOpenAtItsName() ? Size(RollHistoryPath) : -1) + "\n";
            (void)!::write(told[1], line.data(), line.size());
            ::close(told[1]);
            for (;;) ::pause();
        }
        ::close(told[1]);
        running_.push_back(pid);
        std::string text;
        char buffer[512];
        for (ssize_t n; (n = ::read(told[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        ::close(told[0]);
        Later later;
        later.pid = pid;
        const std::size_t a = text.find('\n'), b = text.find('\n', a + 1);
        if (a == std::string::npos || b == std::string::npos) return later;
        later.number = std::stoi(text.substr(0, a));
        later.history = text.substr(a + 1, b - a - 1);
        later.rolls = std::stoll(text.substr(b + 1));
        return later;
    }
    void Kill(pid_t pid) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        std::erase(running_, pid);
    }

    fs::path dir_;
    CopyClock clock_;
    std::vector<pid_t> running_;
};

TEST_F(ProgramCopies, ALaterCopyKeepsItsOwnRollHistory) {
    Start();
    ASSERT_EQ(CopyNumber, 1);
    const std::string own = (dir_ / "current roll history.rol").string();
    ASSERT_EQ(RollHistoryPath, own) << "the first copy's files are where they always were";
    Roll(1, 2);
    Roll(3, 4);
    Roll(5, 5);
    ASSERT_EQ(Size(own), 3);

    const Later second = StartLaterCopy();
    EXPECT_EQ(second.number, 2);
    EXPECT_EQ(second.history, (dir_ / "Copy 2" / "current roll history.rol").string());
    EXPECT_EQ(second.rolls, 2) << "the later copy rolls into its own history";
    EXPECT_EQ(Size(own), 3) << "the first copy's rolls survive the later copy's start";
    EXPECT_TRUE(HistoryOpenAtItsName()) << "the first copy writes where it can be read";
    Roll(4, 4);
    EXPECT_EQ(Size(own), 4);
    EXPECT_EQ(Size(second.history), 2);

    // Killed, the later copy leaves its place to the next copy started; the first copy's
    // history is still untouched.
    Kill(second.pid);
    const Later next = StartLaterCopy();
    EXPECT_EQ(next.number, 2);
    EXPECT_EQ(next.rolls, 2) << "its history begins again, as every start's does";
    EXPECT_EQ(Size(own), 4);
    EXPECT_TRUE(HistoryOpenAtItsName());
}

}  // namespace
}  // namespace marlowen
