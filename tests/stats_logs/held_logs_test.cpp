// A log that another process holds locked for longer than this program waits for it (a
// copy of the program stopped or hung in the middle of its write, or any process of the
// user): the wait ends after a few seconds, and each writer fails as a failed write
// fails, says so, and leaves the other's file as it was. Each run of the program's own
// procedures is a child process that an alarm ends should it wait for ever, so that such
// a fault fails the test instead of stopping it.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "dice/dice_fixture.h"
#include "dice/play_table.h"
#include "game/events_log.h"
#include "game/seats.h"
#include "game/table_fixture.h"
#include "platform/file_locks.h"
#include "stats/logs/events_viewer.h"
#include "stats/logs/sessions_log.h"
#include "support/child_process.h"
#include "support/test_support.h"

namespace marlowen::testing {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kSecondsToGiveUp = 120;

// Another process that holds the file at `path` (made when missing) under its exclusive
// lock until this is destroyed: it waits on a pipe for this end to close.
class OtherHolder {
  public:
    explicit OtherHolder(const std::string& path) {
        int ready[2];
        if (::pipe(finish_) != 0 || ::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(finish_[1]);
            ::close(ready[0]);
            const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
            const char held = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
            (void)!::write(ready[1], &held, 1);
            char c;
            while (::read(finish_[0], &c, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(finish_[0]);
        ::close(ready[1]);
        char held = 'n';
        held_ = ::read(ready[0], &held, 1) == 1 && held == 'y';
        ::close(ready[0]);
    }
    ~OtherHolder() {
        ::close(finish_[1]);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    OtherHolder(const OtherHolder&) = delete;
    OtherHolder& operator=(const OtherHolder&) = delete;
    bool held() const { return held_; }

  private:
    int finish_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool held_ = false;
};

// Runs `work` in a child process that SIGALRM ends after kSecondsToGiveUp: what it
// tells, or "did not return" when the alarm ended it.
std::string ToldInTime(const std::function<std::string()>& work) {
    return RunInAChild([&](std::string& told) { told = work(); }, kSecondsToGiveUp);
}

// Every box shown, one line each.
std::string ShownBoxes() {
    std::string shown;
    for (const auto& box : Boxes().Shown()) shown += "box: " + box.text + "\n";
    return shown;
}

using HeldLogs = TableTest;

TEST_F(HeldLogs, AWriterGivesUpOnALogHeldByAnotherAndLeavesItAsItWas) {
    const std::string slg = AppPath + "ann.slg";
    auto sessions_log = [&] {
        std::int32_t count = 0;
        bool capped = false;
        SessionRecord one{}, two{};
        one[0] = Money::Units(1);
        two[0] = Money::Units(2);
        ASSERT_FALSE(AppendSessionRecords(slg, {one, two}, count, capped));
    };
    auto events_log = [&] { std::ofstream(EventsLogPath, std::ios::binary) << "Start\r\n"; };
    const std::string no_lock =
        " (" + std::error_code(EWOULDBLOCK, std::generic_category()).message() + ")";
    // clang-format off
    const struct Case {
        const char* name;
        std::string held;                  // the log the other process holds
        std::function<void()> before;      // the log as the other holds it
        std::function<std::string()> run;  // in the child, as the program does it: what it tells
        std::string told;
    } cases[] = {
        {"the lock", slg, sessions_log,
         [&] {
             const int fd = platform::OpenLocked(slg, O_RDWR | O_APPEND, true);
             return fd < 0 && errno == EWOULDBLOCK ? std::string("given up")
                                                   : "fd " + std::to_string(fd);
         },
         "given up"},
        // The roll is played; its line could not be logged, and the box says where the
        // log ends.
        {"a roll's line to the events log", EventsLogPath, events_log,
         [&] {
             const std::string app_path = AppPath;
             play::HouseTable(ProgramFolder());
             AppPath = app_path;  // the index beside the log
             EventsLogPath = AppPath + "Events Log.txt";
             RollHistoryPath = AppPath + "history.rol";
             play::SeatPlayer(1, "Ann", play::Units(1000));
             RngKind = 3;
             EventsLogOn = LogRolls = true;
             LogBetChanges = LogBetsWon = LogBetsLost = LogCheckStackChanges =
                 LogPassesMisses = LogShooterChanges = LogBankrollChanges = false;
             Boxes().Expect("The events log could not be written", MsgResultCode::Ok);
             ManualRollPending = true;
             ManualDie1 = 2;
             ManualDie2 = 3;
             RollDice();
             return "rolls " + std::to_string(RollStats[Scope(kCurrentSession, 0)][0]) + "\n" +
                    ShownBoxes();
         },
         "rolls 1\nbox: The events log could not be written" + no_lock +
             ". It holds no roll of this session whole: the events up to roll #1 are not all "
             "in it, although those rolls were played. The next line written to the log says "
             "what is missing. Play goes on.\n"},
        // The session is kept, to be written with the next one.
        {"a session appended at its end", slg, sessions_log,
         [&] {
             Sit(1, "Ann");
             SessionsLogPath[1] = slg;
             RollStats[Scope(kCurrentSession, 0)][0] = 1;
             Boxes().Expect("The log is as it was", MsgResultCode::Ok);
             AppendSessionsLogRecord(1);
             return "kept " + std::to_string(PendingSessionRecords(1)) + "\n" + ShownBoxes();
         },
         "kept 1\nbox: Ann's session could not be written to the Sessions Log " + slg +
             no_lock + ". The log is as it was; the session is kept and will be written with "
             "the next one.\n"},
        // Not replaced without the lock: the old log stays in use.
        {"a new log in place of the old, asked at seating", slg, sessions_log,
         [&] {
             Boxes().Expect("has an older Sessions Log", MsgResultCode::No);
             Boxes().Expect("A new Sessions Log could not be created", MsgResultCode::Ok);
             PlayerName[2] = "Ann";
             SeatPlayer(2, Money::Units(100));
             const auto& shown = Boxes().Shown();
             return SessionsLogPath[2] + "\n" + std::to_string(shown.size()) +
                    " boxes, the last: " + (shown.empty() ? "" : shown.back().text);
         },
         slg + "\n2 boxes, the last: A new Sessions Log could not be created in place of " +
             slg + no_lock + ".\r\rThe old log is kept, with its sessions, and stays in use "
             "for Ann."},
        // The viewer only reads the log, but an index stamped as the log's while another
        // holds it would miss what that one writes when it goes on.
        {"the viewer's index", EventsLogPath, events_log,
         [&] {
             const std::int64_t lines = BuildEventsLogIndex();
             return std::to_string(lines) +
                    (fs::exists(EventsLogIndexPath()) ? " an index" : " no index");
         },
         "-1 no index"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(slg);
        fs::remove(EventsLogPath);
        fs::remove(EventsLogIndexPath());
        c.before();
        const std::string was = ReadFileText(c.held);
        ASSERT_FALSE(was.empty());
        const OtherHolder other(c.held);
        ASSERT_TRUE(other.held());
        EXPECT_EQ(ToldInTime(c.run), c.told);
        EXPECT_EQ(ReadFileText(c.held), was) << "the other's log as it was";
    }
}

}  // namespace
}  // namespace marlowen::testing
