// Whatever stands at the name of a save's commit record (a named pipe, a folder, another
// user's record, a running copy's record), start-up, Open and every save return: a save
// that cannot place its record fails as any failed save, with a box that names what is
// in the way and why, and what is no record brings no box about a game that is not
// there. Each run of the program's own procedures is a child process that an alarm ends
// should it wait or spin, so that such a fault fails the test instead of stopping it.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "files/files_fixture.h"
#include "files/startup_game.h"
#include "platform/files.h"
#include "platform/safe_save.h"
#include "support/child_process.h"

namespace marlowen {
namespace {

namespace fs = std::filesystem;
using testing::Boxes;
using testing::FilesTest;

constexpr unsigned kSecondsToReturn = 120;

// Runs `work` in a child process that SIGALRM ends after kSecondsToReturn; what it
// writes to `report` comes back, or "did not return" when the alarm ended it.
std::string ReturnsInTime(const std::function<void(std::string& report)>& work) {
    return testing::RunInAChild(work, kSecondsToReturn);
}

// Every box shown so far, one line each.
std::string BoxesShown() {
    std::string shown;
    for (const auto& box : Boxes().Shown()) shown += "box: " + box.text + "\n";
    return shown;
}

// This process from now on as a user without root's rights over files: the capabilities
// that read, write and remove past permissions and the sticky bit go. False where it
// cannot (and then nothing changed).
bool WithoutFileRights() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    const unsigned bits =
        (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
    data[0].effective &= ~bits;
    return ::syscall(SYS_capset, &header, data) == 0;
}

class RecordInTheWay : public FilesTest {
  protected:
    std::string RecordOf(const std::string& name) const {
        return Path("." + name + ".~marlowen-commit");
    }
    void Pipe(const std::string& path) const { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path; }
};

// A fresh program folder whose default game's record name holds what no save left:
// start-up shows no box and refuses no game; the exit's save then ends, saved where what
// stands can go, else failed with the folder named.
TEST_F(RecordInTheWay, WhatIsNoRecordAtTheDefaultGamesNameBringsNoBoxAtStartUp) {
    const std::string record = RecordOf("default.crp");
    const struct {
        const char* what;
        std::function<void()> put;
        const char* exit_save;
    } kCases[] = {
        {"a folder", [&] { fs::create_directory(record); },
         "not saved: The folder %R is in the way, and a save removes no folder.\n"},
        {"a named pipe", [&] { Pipe(record); }, "saved\n"},
        {"a file that is no record",
         [&] { WriteText(fs::path(record).filename().string(), "junk"); }, "saved\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(record);
        fs::remove(Path("default.crp"));
        c.put();
        std::string expected = c.exit_save;
        if (expected.find("%R") != std::string::npos)
            expected.replace(expected.find("%R"), 2, record);
        EXPECT_EQ(ReturnsInTime([&](std::string& report) {
                      Boxes().Clear();
                      OpenStartupGame();
                      report += BoxesShown();
                      if (!RefusedGameFile.empty()) report += "refused: " + RefusedGameFile + "\n";
                      std::string why;
                      report += SaveGame(AppPath + "default.crp", &why)
                                    ? "saved\n"
                                    : "not saved: " + why + "\n";
                  }),
                  expected);
        EXPECT_EQ(fs::exists(Path("default.crp")), expected == "saved\n");
    }
}

// A named pipe at a record's name beside a game is never opened to wait on: the game
// opens without a word, a save in its folder cleans up around it, and a save of that
// game replaces it, as any file at that name that is no record.
TEST_F(RecordInTheWay, ANamedPipeAtARecordsNameIsNeverWaitedOn) {
    Save(Path("h.crp"));
    Pipe(RecordOf("h.crp"));
    Pipe(RecordOf("x.crp"));
    const std::string stale = Path(".o.crp.~marlowen-999999999-1-aB3dE9");
    WriteText(fs::path(stale).filename().string(), "left by a save that was killed");
    EXPECT_EQ(ReturnsInTime([&](std::string& report) {
                  Boxes().Clear();
                  report += OpenGame(Path("h.crp")) ? "opened\n" : "not opened\n";
                  report += BoxesShown();
              }),
              "opened\n");
    EXPECT_TRUE(fs::is_fifo(RecordOf("h.crp")));
    EXPECT_EQ(ReturnsInTime([&](std::string& report) {
                  GameChanged = true;
                  report += SaveGame(Path("o.crp"), nullptr) ? "saved o\n" : "not saved o\n";
                  report += SaveGame(Path("h.crp"), nullptr) ? "saved h\n" : "not saved h\n";
                  report += BoxesShown();
              }),
              "saved o\nsaved h\n");
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(RecordOf("h.crp")));
    EXPECT_TRUE(fs::is_fifo(RecordOf("x.crp")));
}

// What stands at the record's name and cannot be taken away fails the save as a full
// disk would: the last good save stays, the game is still to be saved, and the box names
// the file in the way and why.
TEST_F(RecordInTheWay, ASaveThatCannotPlaceItsRecordFailsNamingWhatIsInTheWay) {
    const bool root = ::geteuid() == 0;
    const fs::path shared = dir_ / "shared";
    struct Case {
        const char* what;
        std::string game;
        std::function<void()> put;
        std::string why;
    };
    const std::string mine = Path("g.crp"), theirs = (shared / "g.crp").string();
    pid_t stopped_copy = 0;
    const Case kCases[] = {
        {"a folder", mine, [&] { fs::create_directory(RecordOf("g.crp")); },
         "The folder " + RecordOf("g.crp") + " is in the way, and a save removes no folder."},
        {"another user's record in a folder with the sticky bit", theirs,
         [&] {
             // That user's save of the game, killed once its record was placed.
             ReturnsInTime([&](std::string&) {
                 platform::SetCommitFaultPoint([](int at, const char*, const std::string&) {
                     if (at == 2) ::raise(SIGKILL);
                     return std::error_code();
                 });
                 SaveGame(theirs, nullptr);
             });
             ASSERT_TRUE(platform::HasInterruptedCommit(theirs));
             for (const auto& entry : fs::directory_iterator(shared)) {
                 if (entry.path().filename().string().find(".~marlowen-") != std::string::npos) {
                     ASSERT_EQ(::chown(entry.path().c_str(), 65534, 65534), 0);
                 }
             }
             ASSERT_EQ(::chown(shared.c_str(), 65534, 65534), 0);
             fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
         },
         "The file " + (shared / ".g.crp.~marlowen-commit").string() + " of user " +
             platform::UserName(65534) +
             " is in the way, and a save never removes another user's file."},
        {"a running copy's record", mine,
         [&] {
             int told[2];
             ASSERT_EQ(::pipe(told), 0);
             stopped_copy = ::fork();
             if (stopped_copy == 0) {
                 platform::SetCommitFaultPoint([&](int, const char* what, const std::string&) {
                     if (std::string(what) == "rename") {
                         ::close(told[1]);
                         ::raise(SIGSTOP);  // its record placed, nothing renamed yet
                     }
                     return std::error_code();
                 });
                 SaveGame(mine, nullptr);
                 ::_exit(0);
             }
             ::close(told[1]);
             char c;
             ASSERT_EQ(::read(told[0], &c, 1), 0);
             ::close(told[0]);
         },
         "Another copy of the program is saving it now; its file " + RecordOf("g.crp") +
             " is in the way."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        if (c.game == theirs && !root) {
            std::cout << "[ SKIPPED  ] " << c.what
                      << ": only root can give files to another user\n";
            continue;
        }
        fs::create_directories(shared);
        Save(c.game);
        const std::vector<std::uint8_t> game = Read(c.game);
        const std::vector<std::uint8_t> history = Read(c.game + " - roll history.rol");
        c.put();
        EXPECT_EQ(ReturnsInTime([&](std::string& report) {
                      if (root && !WithoutFileRights()) report += "still root\n";
                      Boxes().Clear();
                      Boxes().Expect("The game could not be saved to:", MsgResultCode::Ok);
                      GameChanged = true;
                      SaveGame(c.game);
                      report += BoxesShown();
                      if (!GameChanged) report += "marked saved\n";
                  }),
                  "box: The game could not be saved to:\r\r" + c.game + "\r\r" + c.why + "\n");
        EXPECT_EQ(Read(c.game), game);
        EXPECT_EQ(Read(c.game + " - roll history.rol"), history);
        if (stopped_copy > 0) {
            ::kill(stopped_copy, SIGKILL);
            ::waitpid(stopped_copy, nullptr, 0);
            stopped_copy = 0;
        }
        fs::remove_all(RecordOf("g.crp"));
    }
}

}  // namespace
}  // namespace marlowen
