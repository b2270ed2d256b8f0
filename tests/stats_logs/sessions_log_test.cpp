// The sessions log file: its bytes, the append that survives any stop, the rewrites,
// seating and the default name.
#include "stats/logs/sessions_log.h"

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <csignal>
#include <cstddef>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>

#include "game/program_copy.h"
#include "game/table_fixture.h"
#include "read_only_folder.h"
#include "support/child_process.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

namespace marlowen::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const std::string& path) {
    return marlowen::testing::ReadFileText(path);
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

SessionRecord Numbered(std::int64_t n) {
    SessionRecord r{};
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = Money::FromRaw(n * 1000 + static_cast<std::int64_t>(i));
    return r;
}

std::string LogOf(std::initializer_list<std::int64_t> sessions) {
    std::string bytes = SessionsHeaderBytes(static_cast<std::int32_t>(sessions.size()));
    for (std::int64_t n : sessions) bytes += SessionRecordBytes(Numbered(n));
    return bytes;
}

class SessionsLogFile : public TableTest {
  protected:
    std::string Path(const std::string& name) const { return AppPath + name; }
    // The table has rolled this session, so an append writes.
    void Rolled() { RollStats[Scope(kCurrentSession, 0)][0] = 1; }
};

TEST_F(SessionsLogFile, ANewLogIsTheTitleFilledWithBlanksACountOfZeroAndZeroFiller) {
    const std::string path = Path("ann.slg");
    ASSERT_EQ(CreateNewSessionsLog(path), -1);
    const std::string bytes = ReadBytes(path);
    ASSERT_EQ(bytes.size(), 256u);
    EXPECT_EQ(bytes.substr(0, 38), "Marlowen Sessions Log, Data Format 5.0");
    EXPECT_EQ(bytes.substr(38, 54), std::string(54, ' '));
    EXPECT_EQ(bytes.substr(92, 4), std::string(4, '\0'));
    EXPECT_EQ(bytes.substr(96), std::string(160, '\0'));
}

TEST_F(SessionsLogFile, AnAppendOverARecreatedHeaderWritesRecordTwoAndLeavesTheOldRecords) {
    const std::string path = Path("ann.slg");
    WriteBytes(path, LogOf({1, 2, 3, 4, 5}));
    ASSERT_EQ(CreateNewSessionsLog(path), -1);
    std::int32_t count = -1;
    bool capped = true;
    ASSERT_FALSE(ReadSessionsCount(path, count, capped));
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(capped);
    ASSERT_FALSE(AppendSessionRecords(path, {Numbered(9)}, count, capped));
    EXPECT_EQ(count, 1);
    const std::string want = SessionsHeaderBytes(1) + SessionRecordBytes(Numbered(9)) +
                             LogOf({1, 2, 3, 4, 5}).substr(512);
    EXPECT_EQ(ReadBytes(path), want);
}

TEST_F(SessionsLogFile, TheHeaderTestLooksForTheMarkInTheFirst200BytesInThisCase) {
    auto record = [](std::size_t at, const std::string& mark) {
        std::string r(256, 'x');
        r.replace(at, mark.size(), mark);
        return r;
    };
    // clang-format off
    struct { std::string bytes; bool passes; } cases[] = {
        {SessionsHeaderBytes(0),                                true},
        {record(0, "Other Product, Data Format 5.0"),           true},
        {record(185, "Data Format 5.0"),                        true},   // ends at byte 199
        {record(186, "Data Format 5.0"),                        false},  // runs past 200
        {record(0, "data format 5.0"),                          false},
        {record(0, "Marlowen Sessions Log, Data Format 4.0"),   false},
        {SessionsHeaderBytes(0).substr(0, 255),                 false},  // shorter than a record
    };
    // clang-format on
    for (const auto& c : cases) {
        WriteBytes(Path("t.slg"), c.bytes);
        EXPECT_EQ(IsSessionsLogFile(Path("t.slg")), c.passes) << c.bytes.substr(0, 60);
    }
}

TEST_F(SessionsLogFile, TheRecordHoldsTheSessionsFiguresAndItsAdvantage) {
    const int scope = Scope(kCurrentSession, 2);
    // clang-format off
    struct { double handle, won, lost; std::int64_t field9; } cases[] = {
        {300, 10, 25, -50000},   // -5 %
        {0,   0,  0,  0},        // nothing decided: no division
        {3,   1,  0,  333333},   // 33.3333 %, rounded to the fourth decimal
        {40,  30, 10, 500000},
    };
    // clang-format on
    for (const auto& c : cases) {
        ResetGameModel();
        RollsSeen[scope] = 20;
        // Two kinds, so the totals are sums over the kinds.
        BetDecidedStats[scope][1][1] = Money::Units(3);
        BetDecidedStats[scope][1][2] = M(c.handle / 2);
        BetDecidedStats[scope][4][2] = M(c.handle / 2);
        BetWonStats[scope][1][1] = Money::Units(2);
        BetWonStats[scope][1][2] = M(c.won);
        BetLostStats[scope][4][1] = Money::Units(1);
        BetLostStats[scope][4][2] = M(c.lost);
        Invested[2] = Money::Units(500);
        Bankroll[2] = Money::Units(480);
        Bets[2][CheckStackSlot(0)] = Money::Units(7);
        Bets[2][CheckStackSlot(19)] = Money::Units(-2);
        Bets[2][CheckStackSlot(20)] = Money::Units(99);  // not in the record
        const SessionRecord r = BuildSessionRecord(2);
        EXPECT_EQ(r[0], Money::Units(20));
        EXPECT_EQ(r[1], Money::Units(3));
        EXPECT_EQ(r[2], Money::Units(2));
        EXPECT_EQ(r[3], Money::Units(1));
        EXPECT_EQ(r[4], Money::Units(1));
        EXPECT_EQ(r[5], M(c.handle));
        EXPECT_EQ(r[8], M(c.won - c.lost));
        EXPECT_EQ(r[9].Raw(), c.field9) << c.handle << " " << c.won << " " << c.lost;
        EXPECT_EQ(r[10], Money::Units(500));
        EXPECT_EQ(r[11], Money::Units(480));
        EXPECT_EQ(r[12], Money::Units(7));
        EXPECT_EQ(r[31], Money::Units(-2));
    }
}

TEST_F(SessionsLogFile, AppendingWritesNothingBeforeARollAndCreatesAMissingLog) {
    Sit(1, "Ann");
    SessionsLogPath[1] = Path("ann.slg");
    AppendSessionsLogRecord(1);
    EXPECT_FALSE(fs::exists(Path("ann.slg")));
    Rolled();
    AppendSessionsLogRecord(1);
    AppendSessionsLogRecord(1);
    std::int32_t count = 0;
    bool capped = false;
    ASSERT_FALSE(ReadSessionsCount(Path("ann.slg"), count, capped));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(SessionsCount, Money::Units(2));
    EXPECT_EQ(ReadBytes(Path("ann.slg")).size(), 3 * 256u);
}

TEST_F(SessionsLogFile, ACountBeyondTheRecordsIsCappedAndReported) {
    Sit(1, "Ann");
    SessionsLogPath[1] = Path("ann.slg");
    std::string bytes = LogOf({1, 2});
    bytes[92] = 10;  // ten sessions counted, two held
    WriteBytes(Path("ann.slg"), bytes);
    Rolled();
    Boxes().Expect("counted more sessions than it holds", MsgResultCode::Ok);
    AppendSessionsLogRecord(1);
    SessionsLogContents log;
    ASSERT_FALSE(ReadSessionsLog(Path("ann.slg"), log));
    EXPECT_EQ(log.header.count, 3);
    ASSERT_EQ(log.sessions.size(), 3u);
    EXPECT_EQ(log.sessions[1], Numbered(2));
}

// Some other file under a log's path (from a game file) is never written: the seat
// gets its default log, and the user is told.
TEST_F(SessionsLogFile, AnotherFileUnderTheLogsPathIsLeftAloneAndTheSeatGetsItsDefaultLog) {
    Sit(1, "Ann");
    WriteBytes(Path("notes.txt"), "my notes");
    SessionsLogPath[1] = Path("notes.txt");
    Rolled();
    Boxes().Expect("was left as it is", MsgResultCode::Ok);
    AppendSessionsLogRecord(1);
    EXPECT_EQ(ReadBytes(Path("notes.txt")), "my notes");
    EXPECT_EQ(SessionsLogPath[1], Path("ann.slg"));
    EXPECT_EQ(ReadBytes(Path("ann.slg")).size(), 512u);

    // Neither a delete nor a new log touches it.
    EXPECT_TRUE(DeleteSessions(Path("notes.txt"), 1, 1));
    EXPECT_TRUE(RenewSessionsLog(Path("notes.txt")));
    EXPECT_EQ(CreateNewSessionsLog(Path("notes.txt")), 0);
    EXPECT_EQ(ReadBytes(Path("notes.txt")), "my notes");
}

#if defined(__x86_64__)
// From the call on, this process's opens of a file to read without waiting for it (as a
// log is opened to be held: neither made nor a folder) fail with `error`, as the kernel
// answers them where the process has no descriptor left or the disk gives a read error;
// every other call runs. False where the kernel filters no call for a test.
bool OpensToReadFailWith(int error) {
    constexpr std::uint32_t kNumber = offsetof(seccomp_data, nr);
    constexpr std::uint32_t kFlags = offsetof(seccomp_data, args) + 2 * sizeof(std::uint64_t);
    constexpr std::uint32_t kAsked = O_ACCMODE | O_CREAT | O_NONBLOCK | O_DIRECTORY;
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 0, 5),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kNumber),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kFlags),
        BPF_STMT(BPF_ALU | BPF_AND | BPF_K, kAsked),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, O_RDONLY | O_NONBLOCK, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K,
                 SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & SECCOMP_RET_DATA)),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) == 0;
}
#else
bool OpensToReadFailWith(int) {
    return false;
}
#endif

// A log that is there but cannot be opened to hold it is not rewritten without its lock:
// the renewal fails with the reason its open was given, and the log stays. The log's
// user may write it; what refuses the open is a want of the right to read it, no
// descriptor left, or a read error. The renewal's other opens still run, so that one
// that took such a log for "no log" would write it (with the process's descriptors used
// up, its temporary could not be made either).
TEST_F(SessionsLogFile, ALogThatCannotBeHeldIsNotRenewedWithoutItsLock) {
    const std::string log = Path("ann.slg");
    const struct {
        const char* name;
        std::function<bool()> refuse;  // in the child: false where it cannot be had
        std::errc why;
    } kCases[] = {
        {"no right to read it",
         [] {
             __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
             __user_cap_data_struct data[2] = {};
             if (::syscall(SYS_capget, &header, data) == 0) {
                 data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
                 ::syscall(SYS_capset, &header, data);
             }
             return true;
         },
         std::errc::permission_denied},
        {"no descriptor left", [] { return OpensToReadFailWith(EMFILE); },
         std::errc::too_many_files_open},
        {"a read error", [] { return OpensToReadFailWith(EIO); }, std::errc::io_error},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        fs::remove(log);
        WriteBytes(log, "");
        fs::permissions(log, fs::perms::owner_write);
        const std::string renewed = testing::RunInAChild(
            [&](std::string& told) {
                told = c.refuse() ? RenewSessionsLog(log).message() : "not refused";
            },
            15);
        if (renewed == "not refused") {
            std::cout << "[ SKIPPED  ] " << c.name << ": the kernel filters no call for a test\n";
            continue;
        }
        EXPECT_EQ(renewed, std::make_error_code(c.why).message());
        EXPECT_EQ(fs::file_size(log), 0u);
    }
}

TEST_F(SessionsLogFile, TheDefaultNameIsLowerCasedAndAnAsTypedLogIsUsedWhenAlone) {
    EXPECT_EQ(DefaultSessionsLogPath("Ann Lee"), Path("ann lee.slg"));
    WriteBytes(Path("Ann Lee.slg"), LogOf({}));
    EXPECT_EQ(DefaultSessionsLogPath("Ann Lee"), Path("Ann Lee.slg"));
    WriteBytes(Path("ann lee.slg"), LogOf({}));
    EXPECT_EQ(DefaultSessionsLogPath("Ann Lee"), Path("ann lee.slg"));
    EXPECT_EQ(OnlineSessionsLogPath(3), Path("Online player 3.slg"));
    CopyNumber = 2;  // a later copy from the same folder: its online seats' logs are its own
    EXPECT_EQ(OnlineSessionsLogPath(3), Path("Copy 2/Online player 3.slg"));
    CopyNumber = 1;
}

TEST_F(SessionsLogFile, DeletingSessionsMovesTheLaterOnesDownAndKeepsRecordOneAsRead) {
    const std::string path = Path("ann.slg");
    std::string bytes = LogOf({1, 2, 3, 4, 5});
    bytes[100] = 'f';  // the filler is given back as it was
    WriteBytes(path, bytes);
    ASSERT_FALSE(DeleteSessions(path, 2, 3));
    std::string want = LogOf({1, 4, 5});
    want[100] = 'f';
    EXPECT_EQ(ReadBytes(path), want);
}

// --- the log survives any stop

int g_kill_after = 0;

// Runs `write` in a child that dies right after step `kill_after` (0: never).
void KilledAfter(int kill_after, const std::function<void()>& write) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        g_kill_after = kill_after;
        SessionsLogStepDone = [](int step) {
            if (step == g_kill_after) ::_exit(0);
        };
        write();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
}

std::vector<SessionRecord> Sessions(const std::string& path) {
    SessionsLogContents log;
    EXPECT_FALSE(ReadSessionsLog(path, log));
    EXPECT_FALSE(log.capped);
    EXPECT_TRUE(IsSessionsLogFile(path));
    return log.sessions;
}

TEST_F(SessionsLogFile, AKilledAppendDeleteOrNewLeavesTheLogAsBeforeOrAfter) {
    const std::string path = Path("ann.slg");
    const std::vector<SessionRecord> before = {Numbered(1), Numbered(2), Numbered(3)};
    struct Write {
        const char* name;
        std::function<void()> run;
        std::vector<SessionRecord> after;
    };
    const Write writes[] = {
        {"append",
         [&] {
             std::int32_t n;
             bool c;
             AppendSessionRecords(path, {Numbered(4)}, n, c);
         },
         {Numbered(1), Numbered(2), Numbered(3), Numbered(4)}},
        {"delete", [&] { DeleteSessions(path, 2, 2); }, {Numbered(1), Numbered(3)}},
        {"new", [&] { RenewSessionsLog(path); }, {}},
    };
    for (const Write& w : writes) {
        bool saw_before = false, saw_after = false;
        for (int step = 1; step <= 5; ++step) {
            SCOPED_TRACE(::testing::Message() << w.name << " killed after step " << step);
            WriteBytes(path, LogOf({1, 2, 3}));
            KilledAfter(step, w.run);
            const auto now = Sessions(path);
            EXPECT_TRUE(now == before || now == w.after);
            saw_before |= now == before;
            saw_after |= now == w.after;
        }
        EXPECT_TRUE(saw_before && saw_after) << w.name;
    }
}

// A disk that fills after N bytes of the write, for every N: the log reads as before.
TEST_F(SessionsLogFile, ADeviceFullPartWayLeavesTheLogAsBefore) {
    const std::string path = Path("ann.slg");
    const std::string old = LogOf({1, 2, 3});
    for (std::size_t extra : {0u, 1u, 255u, 256u, 257u, 511u}) {
        SCOPED_TRACE(::testing::Message() << "room for " << extra << " bytes");
        WriteBytes(path, old);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const rlim_t at = old.size() + extra;
            const rlimit limit{at, at};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            std::int32_t n;
            bool c;
            const std::error_code e = AppendSessionRecords(path, {Numbered(4), Numbered(5)}, n, c);
            ::_exit(e ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the append did not fail";
        EXPECT_EQ(ReadBytes(path), old);
    }
}

TEST_F(SessionsLogFile, ARecordThatFindsTheDiskFullIsKeptToldOnceAndWrittenBeforeTheNext) {
    Sit(1, "Ann");
    SessionsLogPath[1] = Path("ann.slg");
    WriteBytes(Path("ann.slg"), LogOf({1}));
    Rolled();
    Boxes().Expect("could not be written", MsgResultCode::Ok);
    {
        FileSizeLimit full(512);
        RollsSeen[Scope(kCurrentSession, 1)] = 11;
        AppendSessionsLogRecord(1);
        RollsSeen[Scope(kCurrentSession, 1)] = 12;
        AppendSessionsLogRecord(1);  // the user was told already
    }
    EXPECT_EQ(ReadBytes(Path("ann.slg")), LogOf({1}));
    EXPECT_EQ(PendingSessionRecords(1), 2u);
    RollsSeen[Scope(kCurrentSession, 1)] = 13;
    AppendSessionsLogRecord(1);
    EXPECT_EQ(PendingSessionRecords(1), 0u);
    const auto sessions = Sessions(Path("ann.slg"));
    ASSERT_EQ(sessions.size(), 4u);
    EXPECT_EQ(sessions[1][0], Money::Units(11));
    EXPECT_EQ(sessions[2][0], Money::Units(12));
    EXPECT_EQ(sessions[3][0], Money::Units(13));
}

// A log that the full disk lets no record into is not left behind empty: where there
// was no file there is none, and the session is written with the next one.
TEST_F(SessionsLogFile, ALogThatCouldNotBeMadeLeavesNoFile) {
    const std::string path = Path("ann.slg");
    for (rlim_t room : {0u, 100u, 256u, 300u}) {
        SCOPED_TRACE(::testing::Message() << "room for " << room << " bytes");
        std::int32_t n = 0;
        bool capped = false;
        std::error_code e;
        {
            FileSizeLimit full(room);
            e = AppendSessionRecords(path, {Numbered(1)}, n, capped);
        }
        EXPECT_EQ(e, std::errc::file_too_large);
        EXPECT_FALSE(fs::exists(path));
    }
    // An empty file that was there stays.
    WriteBytes(path, "");
    {
        FileSizeLimit full(100);
        std::int32_t n = 0;
        bool capped = false;
        EXPECT_TRUE(AppendSessionRecords(path, {Numbered(1)}, n, capped));
    }
    EXPECT_EQ(ReadBytes(path), "");
    fs::remove(path);

    // As the table writes it: the box says the log is as it was, and it is.
    Sit(1, "Ann");
    SessionsLogPath[1] = path;
    Rolled();
    Boxes().Expect("The log is as it was", MsgResultCode::Ok);
    {
        FileSizeLimit full(300);
        RollsSeen[Scope(kCurrentSession, 1)] = 11;
        AppendSessionsLogRecord(1);
    }
    EXPECT_FALSE(fs::exists(path));
    RollsSeen[Scope(kCurrentSession, 1)] = 12;
    AppendSessionsLogRecord(1);
    const auto sessions = Sessions(path);
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0][0], Money::Units(11));
    EXPECT_EQ(sessions[1][0], Money::Units(12));
}

// A log the append made and could not write is taken away only while it is the file at
// the name: another copy's log made there meanwhile (after this one's was deleted) stays.
TEST_F(SessionsLogFile, AnotherCopysLogMadeMeanwhileIsNotTakenAway) {
    static std::string path;
    static std::optional<FileSizeLimit> full;
    path = Path("ann.slg");
    SessionsLogStepDone = [](int step) {
        if (step != 2) return;
        fs::remove(path);
        WriteBytes(path, LogOf({7}));
        full.emplace(0);  // the count cannot be written
    };
    std::int32_t n = 0;
    bool capped = false;
    const std::error_code e = AppendSessionRecords(path, {Numbered(1)}, n, capped);
    SessionsLogStepDone = nullptr;
    full.reset();
    EXPECT_TRUE(e);
    EXPECT_EQ(ReadBytes(path), LogOf({7}));
}

// --- seating

TEST_F(SessionsLogFile, SeatingCreatesResumesOrReplacesTheLogAndMovesAsideAnotherFile) {
    // clang-format off
    struct {
        const char* before;           // "" no file, "log" a log of two sessions, else a file's text
        const char* question;         // the box shown, "" none
        std::int32_t answer;
        std::int32_t sessions_after;  // -1: the file is new
        const char* aside;            // the name the other file got, "" none
        bool read_only = false;       // the folder may not be written
        const char* then = "";        // the box after the answer, "" none
    } cases[] = {
        {"",         "",                           0,                  0, ""},
        {"log",      "Ann has an older Sessions Log available.  Would you like to resume this log?",
                                                   MsgResultCode::Yes, 2, ""},
        {"log",      "has an older Sessions Log",  MsgResultCode::No,  0, ""},
        {"my notes", "It has been renamed to",     MsgResultCode::Ok,  0, "ann.slg.old"},
        // No new log can be made there: the user hears so, and the old one stays.
        {"log",      "has an older Sessions Log",  MsgResultCode::No,  2, "", true,
         "A new Sessions Log could not be created in place of "},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        SCOPED_TRACE(c.read_only ? "read-only folder" : "");
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const std::string path = Path("ann.slg");
        if (std::string(c.before) == "log")
            WriteBytes(path, LogOf({1, 2}));
        else if (*c.before)
            WriteBytes(path, c.before);
        if (*c.question) Boxes().Expect(c.question, c.answer);
        if (*c.then) Boxes().Expect(c.then, MsgResultCode::Ok);
        PlayerName[2] = "Ann";
        {
            std::optional<ReadOnlyFolder> read_only;
            if (c.read_only) read_only.emplace(dir_);
            SeatPlayer(2, Money::Units(100));
        }
        EXPECT_EQ(Boxes().Remaining(), 0u);
        if (*c.then) {
            EXPECT_NE(Boxes().Shown().back().text.find("The old log is kept, with its sessions"),
                      std::string::npos)
                << Boxes().Shown().back().text;
        }
        EXPECT_EQ(SessionsLogPath[2], path);
        EXPECT_EQ(Sessions(path).size(), static_cast<std::size_t>(c.sessions_after));
        if (*c.aside) {
            EXPECT_EQ(ReadBytes(Path(c.aside)), c.before);
        }
        if (*c.question) {
            const auto& shown = Boxes().Shown().at(0);
            EXPECT_EQ(shown.title, "Sessions Log");
        }
        Boxes().Clear();
    }
}

TEST_F(SessionsLogFile, AFileMovedAsideTakesTheNextFreeName) {
    WriteBytes(Path("ann.slg"), "third");
    WriteBytes(Path("ann.slg.old"), "first");
    WriteBytes(Path("ann.slg.old-2"), "second");
    Boxes().Expect("ann.slg.old-3", MsgResultCode::Ok);
    PlayerName[1] = "Ann";
    SeatPlayer(1, Money::Units(100));
    EXPECT_EQ(ReadBytes(Path("ann.slg.old-3")), "third");
    EXPECT_EQ(Sessions(Path("ann.slg")).size(), 0u);
}

TEST_F(SessionsLogFile, SeatingOnlineAlwaysStartsAFreshOnlinePlayerLog) {
    OnlineRole = 1;
    WriteBytes(Path("Online player 3.slg"), LogOf({1, 2}));
    PlayerName[3] = "Ann";
    SeatPlayer(3, Money::Units(100));
    OnlineRole = 0;
    EXPECT_EQ(SessionsLogPath[3], Path("Online player 3.slg"));
    EXPECT_EQ(ReadBytes(Path("Online player 3.slg")), SessionsHeaderBytes(0));
}

}  // namespace
}  // namespace marlowen::testing
