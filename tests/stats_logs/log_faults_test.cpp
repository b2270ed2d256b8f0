// The events log under the faults found in use: a write cut short by a kill, a log
// written with bare line feeds, a full disk and a read-only folder. Whatever the fault,
// the log keeps whole lines, nothing is written onto a line, the index check passes only
// an index that is right, and the viewer's rebuild gives every line back.
#include <sys/resource.h>

#include <fstream>
#include <functional>
#include <memory>

#include "base/errors.h"
#include "game/events_log.h"
#include "game/table_fixture.h"
#include "platform/safe_save.h"
#include "read_only_folder.h"
#include "stats/logs/events_viewer.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

namespace marlowen::testing {
namespace {

namespace fs = std::filesystem;

class LogFaults : public TableTest {
  protected:
    std::string Bytes(const std::string& path) const {
        return marlowen::testing::ReadFileText(path);
    }
    // The lines of the log as a reader splits them (at each line feed, the ends cut).
    static std::vector<std::string> LinesOf(const std::string& log) {
        std::vector<std::string> lines;
        std::string line;
        for (char c : log) {
            if (c == '\n') {
                while (!line.empty() && line.back() == '\r') line.pop_back();
                lines.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        if (!line.empty()) lines.push_back(line);
        return lines;
    }
};

std::string Records(std::initializer_list<std::int32_t> values) {
    std::string out;
    for (std::int32_t v : values)
        for (int b = 0; b < 4; ++b)
            out += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * b)) & 0xFF);
    return out;
}

TEST_F(LogFaults, TheLogStaysWholeAndItsIndexRightUnderEachFault) {
    enum class Index { kNone, kStale, kRebuilt };
    using Guard = std::function<std::shared_ptr<void>(const fs::path& folder)>;
    const Guard none = [](const fs::path&) { return nullptr; };
    const std::string held(10, 'x');
    // clang-format off
    const struct Case {
        const char* name;
        std::string before;                 // the log as the fault found it
        Index index;                        // its index then
        Guard fault;                        // held while the lines are appended
        std::vector<std::string> append;    // the first is written at once, the rest held
        bool written;                       // every line reached the log
        std::string after;                  // the log then
        bool indexed;                       // the index check passes right after
        const char* error;                  // in LastError when not written
    } cases[] = {
        // A kill in the middle of a write left the last line without its end (and, as
        // the writer does, record 1 at 0 and records for lines that never came).
        {"torn line, appended to", "one\r\nevent 95", Index::kStale, none,
         {"event 957"}, true, "one\r\nevent 95\r\nevent 957\r\n", false, ""},
        {"torn line, rebuilt, appended to", "one\r\nevent 95", Index::kRebuilt, none,
         {"event 957"}, true, "one\r\nevent 95\r\nevent 957\r\n", true, ""},
        {"torn line ending in CR", "one\r\nevent 95\r", Index::kRebuilt, none,
         {"event 957"}, true, "one\r\nevent 95\r\nevent 957\r\n", true, ""},
        {"bare line feeds", "one\ntwo\n", Index::kRebuilt, none,
         {"three"}, true, "one\ntwo\nthree\r\n", true, ""},
        // The disk fills in the middle of a held batch: the lines that fit stay whole.
        {"full disk", "one\r\n", Index::kRebuilt,
         [](const fs::path&) { return std::make_shared<FileSizeLimit>(5 + 12 + 12 * 2 + 5); },
         {held, held, held, held, held}, false,
         "one\r\n" + held + "\r\n" + held + "\r\n" + held + "\r\n", true, "Disk full"},
        {"read-only folder", "one\r\n", Index::kRebuilt,
         [](const fs::path& folder) {
             return std::make_shared<ReadOnlyFolder>(
                 folder, std::vector<std::string>{EventsLogPath, EventsLogIndexPath()});
         },
         {"two"}, false, "one\r\n", true, "Permission denied"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEventsLogState();  // the loss of the case before is forgotten
        fs::remove(EventsLogPath);
        fs::remove(EventsLogIndexPath());
        std::ofstream(EventsLogPath, std::ios::binary) << c.before;
        if (c.index == Index::kStale)
            std::ofstream(EventsLogIndexPath(), std::ios::binary) << Records({0, 6, 15});
        if (c.index == Index::kRebuilt) {
            ASSERT_EQ(BuildEventsLogIndex(), static_cast<std::int64_t>(LinesOf(c.before).size()));
            EXPECT_TRUE(EventsLogIndexIsValid()) << "the viewer rebuilt it: it belongs to the log";
        }
        LastError.clear();
        bool written = true;
        {
            const std::shared_ptr<void> fault = c.fault(dir_);
            for (const std::string& line : c.append) written = AppendEventsLog(line) && written;
            written = FlushEventsLog() && written;
        }
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(Bytes(EventsLogPath), c.after);
        EXPECT_EQ(EventsLogIndexIsValid(), c.indexed);
        if (!c.written) {
            EXPECT_NE(LastError.find(c.error), std::string::npos) << LastError;
        }
        EventsLogLoss loss;
        EXPECT_EQ(TakeEventsLogLoss(loss), !c.written);

        // The viewer's rebuild, then, gives every line back and is judged indexed.
        const std::vector<std::string> lines = LinesOf(c.after);
        ASSERT_EQ(BuildEventsLogIndex(), static_cast<std::int64_t>(lines.size()));
        EXPECT_TRUE(EventsLogIndexIsValid());
        EXPECT_EQ(ReadEventsLogLines(1, 100), lines);
    }
}

// After a lost write the log does not go on past its gap without a word: the next line
// that reaches it comes after one that says which rolls' events are missing, a roll that
// lost a line is lost whole (its lines before the loss taken out of the log again, those
// after it left out), and the loss names the last roll whose events the log in use holds
// whole.
TEST_F(LogFaults, AfterALostWriteTheNextLineSaysWhatIsMissing) {
    // A line of a roll ("" writes the held lines), on a disk with room for `room` more
    // bytes (-1 no limit); a step of another roll than the step before begins that roll.
    struct Step {
        std::int64_t roll;
        std::string line;
        int room = -1;
        bool between = false;  // a line between rolls, after `roll`
        bool new_log = false;  // the log is new and empty from this step on
    };
    const std::string full = " not in this log: Disk full";
    // clang-format off
    const struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> log;
        std::int64_t whole;     // the last roll the loss calls whole
        std::int64_t from = 0;  // the first, when the log was started after roll 1
    } cases[] = {
        {"rolls 2 to 4 lost",
         {{1, "r1a"}, {1, ""}, {2, "r2a", 0}, {3, "r3a", 0}, {4, "r4a", 0}, {5, "r5a"}},
         {"r1a", "Events of rolls #2 to #4 are" + full, "r5a"}, 1},
        {"roll 2 lost",
         {{1, "r1a"}, {1, ""}, {2, "r2a", 0}, {3, "r3a"}},
         {"r1a", "Events of roll #2 are" + full, "r3a"}, 1},
        // The disk fills in the middle of a held batch: what reached the log of roll 2
        // goes again, so the log ends with whole roll 1.
        {"the end of roll 2 lost",
         {{1, "r1a"}, {1, ""}, {2, "r2a"}, {2, "r2b"}, {2, "r2c"}, {2, "", 5}, {19, "r19a"}, {20, "r20a"}},
         {"r1a", "Events of rolls #2 to #18 are" + full, "r19a", "r20a"}, 1},
        // Held lines of a roll whose first line was written at once, and the disk has
        // room again later in the roll: the rest of the roll is left out, and the log
        // goes on with the next roll's first line.
        {"room again in the same roll",
         {{1, "r1a"}, {1, ""}, {2, "r2a"}, {2, "r2b"}, {2, "", 0}, {2, "r2c"}, {2, ""}, {3, "r3a"}, {3, "r3b"}},
         {"r1a", "Events of roll #2 are" + full, "r3a", "r3b"}, 1},
        {"a line of the roll written at once",
         {{1, "r1a"}, {1, ""}, {2, "r2a"}, {2, "r2b"}, {2, ""}, {2, "r2c", 0}, {2, "r2d"}, {3, "r3a"}},
         {"r1a", "Events of roll #2 are" + full, "r3a"}, 1},
        {"the line after a lost batch",
         {{1, "r1a"}, {1, "r1b"}, {1, "", 0}, {2, " Roll #2"}, {2, "r2b"}},
         {"Events of roll #1 are" + full, " Roll #2", "r2b"}, 0},
        {"a new session",
         {{1, "r1a"}, {1, ""}, {7, "r7a", 0}, {1, "new r1a"}},
         {"r1a", "Events from roll #7 on are" + full, "new r1a"}, 6},
        // Once said, the gap is not said again.
        {"said once",
         {{1, "r1a"}, {1, ""}, {2, "r2a", 0}, {3, "r3a"}, {3, ""}, {4, "r4a"}},
         {"r1a", "Events of roll #2 are" + full, "r3a", "r4a"}, 1},
        // A line between rolls is an event of its own: roll 1 stays whole.
        {"a line between rolls",
         {{1, "r1a"}, {1, ""}, {1, "seated", 0, true}, {1, "left", -1, true}, {2, "r2a"}},
         {"r1a", "Events after roll #1 are" + full, "left", "r2a"}, 1},
        {"a line between rolls, then rolls",
         {{1, "r1a"}, {1, ""}, {1, "seated", 0, true}, {2, "r2a", 0}, {3, "r3a"}},
         {"r1a", "Events after roll #1 up to roll #2 are" + full, "r3a"}, 1},
        // The loss is counted in the log in use: a log opened new holds only what was
        // written to it.
        {"a new log whose first roll is lost",
         {{1, "r1a"}, {1, ""}, {2, "r2a", 0, false, true}, {3, "r3a"}},
         {"Events of roll #2 are" + full, "r3a"}, 0},
        {"a new log that lost a later roll",
         {{1, "r1a"}, {1, ""}, {2, "r2a", -1, false, true}, {2, ""}, {3, "r3a", 0}, {4, "r4a"}},
         {"r2a", "Events of roll #3 are" + full, "r4a"}, 2, 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEventsLogState();
        fs::remove(EventsLogPath);
        fs::remove(EventsLogIndexPath());
        std::int64_t roll = -1;
        for (const Step& step : c.steps) {
            if (step.new_log) {
                FlushEventsLog();
                fs::remove(EventsLogPath);
                fs::remove(EventsLogIndexPath());
            }
            if (step.between) {
                EndEventsLogRoll();
            } else if (step.roll != roll) {
                BeginEventsLogRoll(step.roll);
                roll = step.roll;
            }
            std::unique_ptr<FileSizeLimit> limit;
            if (step.room >= 0)
                limit = std::make_unique<FileSizeLimit>(
                    static_cast<rlim_t>(fs::exists(EventsLogPath) ? fs::file_size(EventsLogPath)
                                                                  : 0) +
                    static_cast<rlim_t>(step.room));
            if (step.line.empty())
                FlushEventsLog();
            else
                AppendEventsLog(step.line);
        }
        EndEventsLogRoll();
        FlushEventsLog();
        EXPECT_EQ(LinesOf(Bytes(EventsLogPath)), c.log);
        EventsLogLoss loss;
        EXPECT_TRUE(TakeEventsLogLoss(loss));
        EXPECT_EQ(loss.last_roll, c.whole);
        EXPECT_EQ(loss.first_roll, c.from);
        EXPECT_EQ(loss.why, "Disk full");
        // The gap line is a line like any other to the viewer.
        EXPECT_EQ(BuildEventsLogIndex(), static_cast<std::int64_t>(c.log.size()));
        EXPECT_EQ(ReadEventsLogLines(1, 100), c.log);
    }
}

// A roll that cannot be written whole is cut back only as far as this program wrote it:
// a line another copy appended after the roll began stays, and so does the roll's start
// before it.
TEST_F(LogFaults, AnotherCopysLineIsNeverCutBack) {
    for (const bool more_after : {false, true}) {
        SCOPED_TRACE(more_after ? "more of the roll after the other copy's line"
                                : "the roll's next line lost");
        ResetEventsLogState();
        fs::remove(EventsLogPath);
        fs::remove(EventsLogIndexPath());
        BeginEventsLogRoll(1);
        ASSERT_TRUE(AppendEventsLog("r1a"));
        FlushEventsLog();
        BeginEventsLogRoll(2);
        ASSERT_TRUE(AppendEventsLog("r2a"));
        FlushEventsLog();
        {
            std::ofstream other(EventsLogPath, std::ios::binary | std::ios::app);
            other << "another copy's line\r\n";
        }
        if (more_after) AppendEventsLog("r2b");
        {
            const FileSizeLimit full(fs::file_size(EventsLogPath));
            AppendEventsLog("r2c");
            FlushEventsLog();
        }
        BeginEventsLogRoll(3);
        AppendEventsLog("r3a");
        EndEventsLogRoll();
        FlushEventsLog();
        std::vector<std::string> expected = {"r1a", "r2a", "another copy's line"};
        if (more_after) expected.push_back("r2b");
        expected.push_back("Events of roll #2 are not in this log: Disk full");
        expected.push_back("r3a");
        EXPECT_EQ(LinesOf(Bytes(EventsLogPath)), expected);
    }
}

// A loss is told by every line appended after it, each written all the same, until it is
// taken; then the lines go on as before.
TEST_F(LogFaults, ALossIsToldByTheLinesAfterItUntilTaken) {
    ScopedFakeClock clock;  // the held line waits for the flush
    BeginEventsLogRoll(1);
    ASSERT_TRUE(AppendEventsLog("r1a"));
    ASSERT_TRUE(AppendEventsLog("r1b"));  // held
    {
        const FileSizeLimit full(fs::file_size(EventsLogPath));
        EXPECT_FALSE(FlushEventsLog());
    }
    BeginEventsLogRoll(2);
    EXPECT_FALSE(AppendEventsLog(" Roll #2"));
    EXPECT_FALSE(AppendEventsLog("r2b"));
    EventsLogLoss loss;
    ASSERT_TRUE(TakeEventsLogLoss(loss));
    EXPECT_EQ(loss.why, "Disk full");
    EXPECT_EQ(loss.number, kErrDiskFull);
    EXPECT_EQ(loss.lines_lost, 2) << "r1b, and r1a taken out with it";
    EXPECT_TRUE(AppendEventsLog("r2c"));
    EXPECT_TRUE(FlushEventsLog());
    EndEventsLogRoll();
    EXPECT_EQ(LinesOf(Bytes(EventsLogPath)),
              (std::vector<std::string>{"Events of roll #1 are not in this log: Disk full",
                                        " Roll #2", "r2b", "r2c"}));
}

// A folder on a file system mounted read-only is told as such, not as a denied right.
TEST(LogFaultWords, AReadOnlyFileSystemIsNamed) {
    const FileError ro = DescribeFileError(std::make_error_code(std::errc::read_only_file_system));
    EXPECT_EQ(ro.description, "Read-only file system");
    EXPECT_EQ(ro.number, kErrPermissionDenied);
    EXPECT_EQ(DescribeFileError(std::make_error_code(std::errc::permission_denied)).description,
              "Permission denied");
}

}  // namespace
}  // namespace marlowen::testing
