#include "game/events_log.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/errors.h"
#include "game/state.h"
#include "support/full_events_log.h"
#include "support/test_support.h"

namespace marlowen {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& p) {
    return marlowen::testing::ReadFileText(p);
}

std::string Records(std::initializer_list<std::int32_t> values) {
    std::string out;
    for (std::int32_t v : values)
        for (int b = 0; b < 4; ++b)
            out += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * b)) & 0xFF);
    return out;
}

// A program folder of its own for each test, holding the default log and its index.
class EventsLog : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_app_path_ = AppPath;
        dir_ = fs::temp_directory_path() /
               ("marlowen_events_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        AppPath = dir_.string() + "/";
        EventsLogPath = AppPath + "Events Log.txt";
        KeepLatestRollOnTop = false;
        LatestRollLine = 1;
    }
    void TearDown() override {
        AppPath = saved_app_path_;
        fs::remove_all(dir_);
    }
    // What a reader sees: the lines held back are written first.
    std::string Log() const {
        FlushEventsLog();
        return ReadBytes(EventsLogPath);
    }
    std::string Index() const {
        FlushEventsLog();
        return ReadBytes(EventsLogIndexPath());
    }

    // The writer's hold runs on the program's clock, which stands still here: a batch
    // is written by time only where a test moves the clock.
    testing::ScopedFakeClock clock_;
    fs::path dir_;
    std::string saved_app_path_;
};

TEST_F(EventsLog, AppendsLinesAndTheirPositions) {
    ASSERT_TRUE(AppendEventsLog(" New session started "));
    EXPECT_EQ(Log(), " New session started \r\n");
    EXPECT_EQ(Index(), Records({1}));
    EXPECT_EQ(EventsLogIndexBuffer, 1);
    EXPECT_TRUE(EventsLogIndexIsValid());

    ASSERT_TRUE(AppendEventsLog(""));
    ASSERT_TRUE(AppendEventsLog("    Caf\xC3\xA9 \xE2\x82\xAC"));  // written as Windows-1252
    EXPECT_EQ(Log(), " New session started \r\n\r\n    Caf\xE9 \x80\r\n");
    EXPECT_EQ(Index(), Records({1, 1 + 21 + 2, 1 + 21 + 2 + 2}));
    EXPECT_TRUE(EventsLogIndexIsValid());

    // A line break inside a line would split it for every reader.
    ASSERT_TRUE(AppendEventsLog("two\rparts\n"));
    EXPECT_EQ(Log().substr(37), "two parts \r\n");
    EXPECT_TRUE(EventsLogIndexIsValid());
}

TEST_F(EventsLog, LatestRollLine) {
    KeepLatestRollOnTop = true;
    AppendEventsLog("    The dice were passed to Ann");
    AppendEventsLog("   Roll #1  (3-4) 7  ");
    EXPECT_EQ(LatestRollLine, 2);
    AppendEventsLog("roll #2 in lower case");
    AppendEventsLog("Rolling stones");  // begins with the word, as the viewer reads it
    EXPECT_EQ(LatestRollLine, 4);
    KeepLatestRollOnTop = false;
    AppendEventsLog(" Roll #3");
    EXPECT_EQ(LatestRollLine, 4);
}

TEST_F(EventsLog, DamagedIndexLengthRoundsToTheRecordAfter) {
    std::ofstream(EventsLogIndexPath(), std::ios::binary) << std::string("\x01\0\0\0\x05\0", 6);
    std::ofstream(EventsLogPath, std::ios::binary) << "abcd\r\n";
    ASSERT_TRUE(AppendEventsLog("x"));
    // 6 bytes: 6 / 4 + 1 = 2.5 rounds to 2, written over the half record; record 1 of
    // an index that was stale reads 0, which keeps it stale whatever the times say.
    EXPECT_EQ(Index(), Records({0, 7}));
    EXPECT_FALSE(EventsLogIndexIsValid()) << "the index was stale before the line";
}

TEST_F(EventsLog, OutsideEditsMakeTheIndexStale) {
    AppendEventsLog("first line");
    AppendEventsLog("second line");
    ASSERT_TRUE(EventsLogIndexIsValid());

    struct Edit {
        const char* name;
        void (*apply)(const std::string& log);
    };
    // clang-format off
    const Edit edits[] = {
        {"line appended", [](const std::string& p) { std::ofstream(p, std::ios::app | std::ios::binary) << "more\r\n"; }},
        {"text appended", [](const std::string& p) { std::ofstream(p, std::ios::app | std::ios::binary) << "x"; }},
        {"cut short",     [](const std::string& p) { fs::resize_file(p, 15); }},
        {"rewritten",     [](const std::string& p) { std::ofstream(p, std::ios::binary) << "a\r\nb\r\nc\r\n"; }},
        // The lines move while the last one keeps its place: only the time tells.
        {"lines moved",   [](const std::string& p) {
             std::ofstream(p, std::ios::binary) << "firs\r\nt li\r\nsecond line\r\n";
             fs::last_write_time(p, fs::last_write_time(p) + std::chrono::seconds(2)); }},
        {"removed",       [](const std::string& p) { fs::remove(p); }},
    };
    // The log removed is the one case where the next line puts the pair right: it makes a
    // new log, whose index starts afresh.
    // clang-format on
    const std::string good_log = Log();
    const std::string good_index = Index();
    for (const auto& e : edits) {
        SCOPED_TRACE(e.name);
        std::ofstream(EventsLogPath, std::ios::binary) << good_log;
        std::ofstream(EventsLogIndexPath(), std::ios::binary) << good_index;
        ASSERT_TRUE(MatchEventsLogIndexTime());
        ASSERT_TRUE(EventsLogIndexIsValid());
        e.apply(EventsLogPath);
        EXPECT_FALSE(EventsLogIndexIsValid());
        // Our own next line does not make the edited log's index look right again.
        ASSERT_TRUE(AppendEventsLog("third line"));
        EXPECT_EQ(EventsLogIndexIsValid(), std::string(e.name) == "removed");
    }
    fs::remove(EventsLogIndexPath());
    EXPECT_FALSE(EventsLogIndexIsValid());
}

// A log that is new or empty when a line is written has nothing for an index to hold:
// the index there (a moved, emptied or other log's) starts afresh with the line, which
// is the latest roll line by its number.
TEST_F(EventsLog, ANewOrEmptyLogStartsItsIndexAfresh) {
    const std::string first = EventsLogPath;
    struct Case {
        const char* name;
        void (*apply)(const std::string& log);
    };
    // clang-format off
    const Case cases[] = {
        {"moved away",   [](const std::string& p) { fs::rename(p, p + ".moved"); }},
        {"emptied",      [](const std::string& p) { fs::resize_file(p, 0); }},
        {"another path", [](const std::string&) { EventsLogPath = AppPath + "other log.txt"; }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventsLogPath = first;
        fs::remove(first);
        fs::remove(EventsLogIndexPath());
        KeepLatestRollOnTop = true;
        AppendEventsLog("one");
        AppendEventsLog("Roll #1");
        AppendEventsLog("two");
        ASSERT_EQ(Index(), Records({1, 6, 15}));
        ASSERT_EQ(LatestRollLine, 2);
        c.apply(first);
        ASSERT_TRUE(AppendEventsLog("Roll #2"));
        EXPECT_EQ(LatestRollLine, 1);
        ASSERT_TRUE(AppendEventsLog("three"));
        ASSERT_TRUE(AppendEventsLog("  Roll #3"));
        EXPECT_EQ(LatestRollLine, 3);
        EXPECT_FALSE(LatestRollLineUnknown);
        EXPECT_EQ(Log(), "Roll #2\r\nthree\r\n  Roll #3\r\n");
        EXPECT_EQ(Index(), Records({1, 10, 17}));
        EXPECT_TRUE(EventsLogIndexIsValid());
        EXPECT_FALSE(fs::exists(AppPath + "other log.ref"));
    }
    // The first log, back in use, is not the index's.
    EventsLogPath = first;
    AppendEventsLog("one");
    EXPECT_FALSE(EventsLogIndexIsValid());
}

// A roll line written to a log whose index is not its own has no line number: the
// index's next record is not the line's place in the log. The window's rebuild of the
// index finds it (tests/stats_logs).
TEST_F(EventsLog, ARollLineAfterAStaleIndexLeavesItsNumberUnknown) {
    struct Case {
        const char* name;
        void (*apply)(const std::string& log);
    };
    // clang-format off
    const Case cases[] = {
        {"index deleted",       [](const std::string&) { fs::remove(EventsLogIndexPath()); }},
        {"log replaced longer", [](const std::string& p) {
             std::ofstream(p, std::ios::binary) << "a\r\nRoll #7\r\nb\r\nc\r\nd\r\ne\r\n"; }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(EventsLogPath);
        fs::remove(EventsLogIndexPath());
        KeepLatestRollOnTop = true;
        AppendEventsLog("Roll #1");
        AppendEventsLog("one");
        ASSERT_TRUE(EventsLogIndexIsValid());
        c.apply(EventsLogPath);
        LatestRollLine = 1;
        ASSERT_TRUE(AppendEventsLog("Roll #2"));  // written at once
        EXPECT_TRUE(LatestRollLineUnknown);
        ASSERT_TRUE(AppendEventsLog("two"));
        ASSERT_TRUE(AppendEventsLog("Roll #3"));  // held
        FlushEventsLog();
        EXPECT_TRUE(LatestRollLineUnknown);
        EXPECT_EQ(LatestRollLine, 1) << "no record number taken for a line number";
        EXPECT_FALSE(EventsLogIndexIsValid());
    }
    ResetEventsLogState();
    EXPECT_FALSE(LatestRollLineUnknown);
}

TEST_F(EventsLog, UnwritableLogWritesNothing) {
    AppendEventsLog("one");
    const std::string index = Index();
    EventsLogPath = AppPath + "no such folder/Events Log.txt";
    LastError.clear();
    EXPECT_FALSE(AppendEventsLog("lost"));
    EXPECT_EQ(LastError, "Path not found, Error #76\r occurred at: AppendEventsLog");
    EXPECT_EQ(Index(), index);
    EXPECT_FALSE(fs::exists(EventsLogPath));
}

// A log never grows past the most bytes a log may hold: the line that would take it
// past them is not written, as on a full disk, with the index still the log's; one that
// ends right at them is, whether held back first or not.
TEST_F(EventsLog, TheLineThatWouldPassTheMostBytesIsNotWritten) {
    const std::string line = "Roll #9: 7";  // 12 bytes with its line end
    const struct Case {
        const char* name;
        std::int64_t room;
        bool held;  // a line written before it opens a batch
        bool written;
    } cases[] = {
        {"room for it", 12, false, true},
        {"a byte short", 11, false, false},
        {"room for it after held lines", 36, true, true},
        {"a byte short after held lines", 35, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEventsLogState();
        const std::int64_t end = testing::FillEventsLogUpTo(c.room);
        ASSERT_GT(end, 0);
        if (c.held) {
            ASSERT_TRUE(AppendEventsLog("Roll #8: 4"));
            ASSERT_TRUE(AppendEventsLog("Roll #8: 5"));  // held: it fits
        }
        LastError.clear();
        EXPECT_EQ(AppendEventsLog(line), c.written);
        FlushEventsLog();
        const std::string before = c.held ? "Roll #8: 4\r\nRoll #8: 5\r\n" : "";
        EXPECT_EQ(testing::TailOfLog(end), before + (c.written ? line + "\r\n" : ""));
        EXPECT_EQ(LastError.find("Log full, Error #6"), c.written ? std::string::npos : 0u)
            << LastError;
        EXPECT_TRUE(EventsLogIndexIsValid());
        EventsLogLoss loss;
        EXPECT_EQ(TakeEventsLogLoss(loss), !c.written);
    }
}

// The index a rebuild makes from the log: the 1-based position of every line.
std::string TrueIndex(const std::string& log) {
    std::string out;
    std::int32_t start = 1;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i] != '\n') continue;
        out += Records({start});
        start = static_cast<std::int32_t>(i) + 2;
    }
    return out;
}

int g_kill_after = 0;

// Appends the line in a child process that dies right after step `kill_after` of the
// append (5, the last, lets it finish), as a crash or a kill there would leave the files.
void AppendKilledAfter(const std::string& line, int kill_after) {
    FlushEventsLog();  // the parent's held lines come before the child's
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        g_kill_after = kill_after;
        EventsLogStepDone = [](int step) {
            if (step == g_kill_after) ::_exit(0);
        };
        AppendEventsLog(line);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
}

// Two appends killed at every pair of steps, with a whole one between them. On a file
// system whose coarse times give every write of a call the same stamp, the index may
// then carry the log's time whatever was written: the check must still pass only an
// index that is right.
TEST_F(EventsLog, KilledAppendsNeverLeaveAWrongIndexThatLooksValid) {
    for (int first = 1; first <= 5; ++first) {
        for (int second = 1; second <= 5; ++second) {
            SCOPED_TRACE(::testing::Message() << "killed after steps " << first << ", " << second);
            fs::remove(EventsLogPath);
            fs::remove(EventsLogIndexPath());
            for (const char* line : {"one", "two", "three"}) ASSERT_TRUE(AppendEventsLog(line));
            AppendKilledAfter("killed first", first);
            ASSERT_TRUE(AppendEventsLog("whole"));
            AppendKilledAfter("killed second", second);
            for (bool coarse : {false, true}) {
                if (coarse)
                    fs::last_write_time(EventsLogIndexPath(), fs::last_write_time(EventsLogPath));
                if (EventsLogIndexIsValid()) {
                    EXPECT_EQ(Index(), TrueIndex(Log())) << "coarse " << coarse;
                }
            }
            if (first == 5 && second == 5) {
                EXPECT_TRUE(EventsLogIndexIsValid());
            }
        }
    }
}

// Lines come in a batch: the first is written at once, the rest are held until a reader,
// the time or the size bound writes them, and a log deleted or replaced meanwhile takes
// them with it.
TEST_F(EventsLog, HeldLinesReachTheFileBeforeAnyoneLooks) {
    const std::string three = "one\r\ntwo\r\nthree\r\n";
    auto append_three = [] {
        for (const char* line : {"one", "two", "three"}) ASSERT_TRUE(AppendEventsLog(line));
    };
    clock_.clock.ms = 0xFFFFFF80u;  // the millisecond counter wraps while the lines wait
    append_three();
    EXPECT_EQ(ReadBytes(EventsLogPath), "one\r\n") << "held for a moment";
    clock_.clock.Advance(249);
    ASSERT_TRUE(FlushEventsLogIfDue());
    EXPECT_EQ(ReadBytes(EventsLogPath), "one\r\n") << "not yet due";
    clock_.clock.Advance(1);
    ASSERT_TRUE(FlushEventsLogIfDue());
    EXPECT_EQ(ReadBytes(EventsLogPath), three) << "due";
    EXPECT_EQ(ReadBytes(EventsLogIndexPath()), Records({1, 6, 11}));
    EXPECT_TRUE(EventsLogIndexIsValid());

    // The check reads the files: it writes what is held first.
    fs::remove(EventsLogPath);
    fs::remove(EventsLogIndexPath());
    append_three();
    EXPECT_TRUE(EventsLogIndexIsValid());
    EXPECT_EQ(ReadBytes(EventsLogPath), three);

    // A switch of log writes the held lines to the log they were appended to.
    fs::remove(EventsLogPath);
    fs::remove(EventsLogIndexPath());
    append_three();
    const std::string first = EventsLogPath;
    EventsLogPath = AppPath + "second.txt";
    ASSERT_TRUE(AppendEventsLog("four"));
    EXPECT_EQ(ReadBytes(first), three);
    EXPECT_EQ(ReadBytes(EventsLogPath), "four\r\n");
    EventsLogPath = first;

    // A log removed or replaced by another program while lines were held takes them with
    // it, as it would have had they been written at once.
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "removed");
        fs::remove(EventsLogPath);
        fs::remove(EventsLogIndexPath());
        append_three();
        if (replaced) {
            std::ofstream(AppPath + "other.txt", std::ios::binary) << "other\r\nfile\r\n";
            fs::rename(AppPath + "other.txt", EventsLogPath);
        } else {
            fs::remove(EventsLogPath);
        }
        EXPECT_EQ(Log(), replaced ? "other\r\nfile\r\n" : "");
    }

    // The size bound: a batch past 64 KiB is written without being asked.
    fs::remove(EventsLogPath);
    fs::remove(EventsLogIndexPath());
    const std::string long_line(999, 'x');
    for (int i = 0; i < 70; ++i) ASSERT_TRUE(AppendEventsLog(long_line));
    EXPECT_GE(ReadBytes(EventsLogPath).size(), 64u * 1024);
    EXPECT_EQ(Log().size(), 70u * 1001);
    EXPECT_EQ(Index(), TrueIndex(Log()));
    EXPECT_TRUE(EventsLogIndexIsValid());
}

// Held lines that can no longer be written are dropped whole, and the next append says
// so once.
TEST_F(EventsLog, AHeldBatchThatCannotBeWrittenIsToldByTheNextLine) {
    ASSERT_TRUE(AppendEventsLog("one"));
    ASSERT_TRUE(AppendEventsLog("two"));
    fs::remove(EventsLogIndexPath());
    fs::create_directory(EventsLogIndexPath());  // the index cannot be opened now
    LastError.clear();
    EXPECT_TRUE(AppendEventsLog("three"));  // held
    EXPECT_FALSE(FlushEventsLog());
    EXPECT_NE(LastError.find("occurred at: AppendEventsLog"), std::string::npos);
    EXPECT_EQ(ReadBytes(EventsLogPath), "one\r\n");
    fs::remove(EventsLogIndexPath());
    EXPECT_FALSE(AppendEventsLog("four")) << "the loss is told";
    EXPECT_FALSE(AppendEventsLog("five")) << "until it is taken";
    EventsLogLoss loss;
    EXPECT_TRUE(TakeEventsLogLoss(loss));
    EXPECT_TRUE(AppendEventsLog("six"));
    // The log does not go on past the lines it lost without saying so, and the lines
    // after the gap are kept.
    EXPECT_EQ(Log(),
              "one\r\nEvents before roll #1 are not in this log: Is a directory\r\nfour\r\nfive\r\n"
              "six\r\n");
}

int g_kill_at_call = 0;

// A child that appends a batch of lines and writes it, dying at the n-th step of the
// writes (its first line's five, then the batch's five), or exiting without a flush of
// its own (0): whatever it left, the log holds whole lines and the index that passes
// the check is the true one.
TEST_F(EventsLog, AChildKilledMidBatchLeavesAWholeLog) {
    const std::string before = "earlier\r\n";
    std::string batch;
    for (int i = 1; i <= 200; ++i) batch += "    line " + std::to_string(i) + "\r\n";
    for (int kill_at = 0; kill_at <= 10; ++kill_at) {
        SCOPED_TRACE(::testing::Message() << "killed at step call " << kill_at);
        fs::remove(EventsLogPath);
        fs::remove(EventsLogIndexPath());
        ASSERT_TRUE(AppendEventsLog("earlier"));
        FlushEventsLog();
        g_kill_at_call = kill_at;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            static int calls = 0;
            EventsLogStepDone = [](int) {
                if (++calls == g_kill_at_call) ::_exit(0);
            };
            for (int i = 1; i <= 200; ++i) AppendEventsLog("    line " + std::to_string(i));
            if (kill_at == 0) std::exit(0);  // the program's exit writes the held lines
            FlushEventsLog();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::string log = ReadBytes(EventsLogPath);
        // Before the child, with its first line, or with all of them.
        const std::string first_line = batch.substr(0, batch.find('\n') + 1);
        EXPECT_TRUE(log == before || log == before + first_line || log == before + batch)
            << log.size();
        if (kill_at == 0 || kill_at == 10) {
            EXPECT_EQ(log, before + batch);
            EXPECT_TRUE(EventsLogIndexIsValid());
        }
        if (EventsLogIndexIsValid()) {
            EXPECT_EQ(ReadBytes(EventsLogIndexPath()), TrueIndex(log));
        }
    }
}

TEST_F(EventsLog, FullDiskTakesBackTheRecord) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    AppendEventsLog("one");
    const std::string index = Index();
    EventsLogPath = "/dev/full";
    LastError.clear();
    EXPECT_FALSE(AppendEventsLog("lost"));
    EXPECT_EQ(LastError, "Disk full, Error #61\r occurred at: AppendEventsLog");
    EXPECT_EQ(Index(), index) << "no record for a line that was not written";
}

}  // namespace
}  // namespace marlowen
