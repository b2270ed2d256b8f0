// Reading the events log for its window: the rebuilt index, pages and the search.
#include "stats/logs/events_viewer.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count of what is allocated (its allocator replaces malloc's).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include "game/events_log.h"
#include "game/table_fixture.h"
#include "support/test_support.h"

namespace marlowen::testing {
namespace {

namespace fs = std::filesystem;

class EventsViewer : public TableTest {
  protected:
    // A log of n lines "line k" written as another program would, with no index.
    void WriteLog(std::int64_t n, const std::string& extra_every_7th = "") {
        std::string text;
        for (std::int64_t k = 1; k <= n; ++k)
            text += "line " + std::to_string(k) + (k % 7 == 0 ? extra_every_7th : "") + "\r\n";
        std::ofstream(EventsLogPath, std::ios::binary) << text;
        fs::remove(EventsLogIndexPath());
    }
    std::string Bytes(const std::string& path) const {
        return marlowen::testing::ReadFileText(path);
    }
};

TEST_F(EventsViewer, TheRebuiltIndexBelongsToTheLogAndTheLogIsNeverWritten) {
    for (std::int64_t n : {0, 1, 30000, 30001}) {
        SCOPED_TRACE(n);
        WriteLog(n);
        const std::string before = Bytes(EventsLogPath);
        const auto time = fs::last_write_time(EventsLogPath);
        EXPECT_EQ(BuildEventsLogIndex(), n);
        EXPECT_EQ(Bytes(EventsLogPath), before);
        EXPECT_EQ(fs::last_write_time(EventsLogPath), time);
        EXPECT_TRUE(EventsLogIndexIsValid());
        EXPECT_EQ(EventsLogIndexLines(), n);
        if (n > 0) {
            EXPECT_EQ(ReadEventsLogLines(n, 5),
                      std::vector<std::string>{"line " + std::to_string(n)});
            EXPECT_EQ(ReadEventsLogLines(1, 2).front(), "line 1");
        }
        // The writer goes on from the rebuilt index.
        ASSERT_TRUE(AppendEventsLog("after"));
        EXPECT_TRUE(EventsLogIndexIsValid());
        EXPECT_EQ(ReadEventsLogLines(n + 1, 1), std::vector<std::string>{"after"});
    }
}

// A log shorter than four bytes, or without a last line end, keeps its bytes.
TEST_F(EventsViewer, AShortOrUnendedLogIsIndexedAsItStands) {
    for (const char* text : {"ab", "x\r\ny", "\r\n\r\n"}) {
        SCOPED_TRACE(text);
        std::ofstream(EventsLogPath, std::ios::binary) << text;
        const std::int64_t want = std::string(text) == "ab" ? 1 : 2;
        EXPECT_EQ(BuildEventsLogIndex(), want);
        EXPECT_EQ(Bytes(EventsLogPath), text);
    }
    EXPECT_EQ(ReadEventsLogLines(1, 2), (std::vector<std::string>{"", ""}));
}

TEST_F(EventsViewer, AnOutsideEditMakesTheIndexStaleAndARebuildFollowsIt) {
    WriteLog(10);
    ASSERT_EQ(BuildEventsLogIndex(), 10);
    std::ofstream(EventsLogPath, std::ios::binary | std::ios::app) << "edited\r\n";
    fs::last_write_time(EventsLogPath,
                        fs::last_write_time(EventsLogPath) + std::chrono::seconds(2));
    EXPECT_FALSE(EventsLogIndexIsValid());
    EXPECT_EQ(BuildEventsLogIndex(), 11);
    EXPECT_EQ(ReadEventsLogLines(11, 1), std::vector<std::string>{"edited"});
}

// A roll line written while the index was not the log's has no number: the rebuild
// takes the log's last roll line for it (blanks before "Roll" allowed, the word in lower
// case no roll line), and only then.
TEST_F(EventsViewer, ARebuildNumbersTheLatestRollLineWhenItHadNoNumber) {
    std::ofstream(EventsLogPath, std::ios::binary)
        << "Roll #1\r\na\r\n   Roll #2\r\nb\r\n roll #3\r\n Rol\r\n  \r\nR\r\n";
    LatestRollLine = 1;
    ASSERT_EQ(BuildEventsLogIndex(), 8);
    EXPECT_EQ(LatestRollLine, 1);
    std::ofstream(EventsLogPath, std::ios::binary | std::ios::app) << "c\r\n";
    LatestRollLineUnknown = true;
    ASSERT_EQ(BuildEventsLogIndex(), 9);
    EXPECT_EQ(LatestRollLine, 3);
    EXPECT_FALSE(LatestRollLineUnknown);
}

// A rebuild keeps the line shown where the old index had it at the same place in the
// log; a log replaced or edited before it is shown afresh, from its first line, or with
// new rolls scrolled to the top from its last roll line.
TEST_F(EventsViewer, ALogReplacedUnderTheProgramIsShownAfreshAfterTheRebuild) {
    const struct Case {
        const char* name;
        std::string log;  // what the log becomes after 50 lines "line k"
        bool keep_on_top;
        std::int32_t top;  // the line shown after the rebuild, from 40
    } cases[] = {
        {"lines appended by another program", "", false, 40},
        {"lines appended, new rolls on top", "", true, 40},
        {"replaced by a longer log", "Roll #%\r\n", false, 1},
        {"replaced, new rolls on top", "Roll #%\r\n", true, 60},
        {"an early line edited", "edited", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteLog(50);
        ASSERT_EQ(BuildEventsLogIndex(), 50);
        LatestRollLine = 40;
        KeepLatestRollOnTop = c.keep_on_top;
        std::string text;
        if (c.log.empty()) {
            text = ReadFileText(EventsLogPath) + "more\r\n";
        } else if (c.log == "edited") {
            text = ReadFileText(EventsLogPath);
            text.replace(0, 6, "line one");
        } else {
            for (int k = 1; k <= 60; ++k) text += "Roll #" + std::to_string(k) + "\r\nother\r\n";
            text.resize(text.size() - 7);  // the last line a roll line
        }
        std::ofstream(EventsLogPath, std::ios::binary) << text;
        fs::last_write_time(EventsLogPath,
                            fs::last_write_time(EventsLogPath) + std::chrono::seconds(2));
        ASSERT_GT(BuildEventsLogIndex(), 0);
        const std::int32_t top =
            c.top == 60 ? static_cast<std::int32_t>(EventsLogIndexLines()) : c.top;
        EXPECT_EQ(LatestRollLine, top);
    }
}

// The heap this process holds now, as the allocator in use counts it.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

// The rebuild and the search of a log of 8,000,000 lines (an index of 32 MB) hold a
// few pieces of it at a time, never the whole index, whatever the log's length: the
// heap they take, seen at each turn of their progress, stays far below the index's size.
TEST_F(EventsViewer, TheRebuildAndTheSearchHoldPiecesNotTheWholeIndex) {
    constexpr std::int64_t kLines = 8000000;
    constexpr std::size_t kIndexBytes = 4 * kLines;
    // Empty lines but two, far apart, pieces of the index away from each other.
    {
        std::string text(kLines, '\n');
        text.replace(7654321 - 1, 1, "Mark\n");
        text.replace(1234567 - 1, 1, "mark\n");
        std::ofstream(EventsLogPath, std::ios::binary) << text;
    }
    fs::remove(EventsLogIndexPath());
    std::size_t most = 0;
    std::size_t before = HeapInUse();
    auto watch = [&](double) {
        most = std::max(most, HeapInUse() - std::min(HeapInUse(), before));
        return true;
    };
    ASSERT_EQ(BuildEventsLogIndex(watch), kLines);
    EXPECT_LT(most, kIndexBytes / 4) << "the rebuild";
    most = 0;
    before = HeapInUse();
    EXPECT_EQ(FindInEventsLog("no such text", 1, 1, kLines, watch), 0);
    EXPECT_LT(most, kIndexBytes / 4) << "the search";
    // The lines found through the pieces are the lines that hold the text.
    EXPECT_EQ(FindInEventsLog("mark", 1, 1, kLines), 1234567);
    EXPECT_EQ(FindInEventsLog("mark", 1234567, 1, kLines), 7654321);
    EXPECT_EQ(FindInEventsLog("mark", 1234567, -1, kLines), 7654321);
    EXPECT_EQ(FindInEventsLog("mark", kLines, -1, kLines), 7654321);
    EXPECT_EQ(FindInEventsLog("mark", 7654320, -1, kLines), 1234567);
    EXPECT_EQ(ReadEventsLogLines(7654321, 2), (std::vector<std::string>{"Mark", ""}));
}

TEST_F(EventsViewer, LinesAppendedDuringARebuildAreCaughtUpBeforeTheStamp) {
    WriteLog(30001);
    bool appended = false;
    const std::int64_t n = BuildEventsLogIndex([&](double) {
        if (!appended) {
            appended = true;
            std::ofstream(EventsLogPath, std::ios::binary | std::ios::app) << "meanwhile\r\n";
        }
        return true;
    });
    EXPECT_EQ(n, 30002);
    EXPECT_TRUE(EventsLogIndexIsValid());
    EXPECT_EQ(ReadEventsLogLines(30002, 1), std::vector<std::string>{"meanwhile"});
}

TEST_F(EventsViewer, ACancelledRebuildLeavesTheOldIndex) {
    WriteLog(3);
    ASSERT_EQ(BuildEventsLogIndex(), 3);
    const std::string index = Bytes(EventsLogIndexPath());
    WriteLog(5);
    std::ofstream(EventsLogIndexPath(), std::ios::binary) << index;
    EXPECT_EQ(BuildEventsLogIndex([](double) { return false; }), -1);
    EXPECT_EQ(Bytes(EventsLogIndexPath()), index);
}

// The writer holds the lines just appended for a moment; every reader sees them.
TEST_F(EventsViewer, EveryReaderSeesTheLinesJustAppended) {
    struct Reader {
        const char* name;
        bool (*sees_the_last)();
    };
    // clang-format off
    const Reader readers[] = {
        {"line count", [] { return EventsLogIndexLines() == 101; }},
        {"page",       [] { return ReadEventsLogLines(101, 5) == std::vector<std::string>{"held 100"}; }},
        {"search",     [] { return FindInEventsLog("HELD 100", 1, 1, 101) == 101; }},
        {"rebuild",    [] { return BuildEventsLogIndex() == 101; }},
    };
    // clang-format on
    for (const auto& r : readers) {
        fs::remove(EventsLogPath);
        fs::remove(EventsLogIndexPath());
        ASSERT_TRUE(AppendEventsLog("first"));
        for (int i = 1; i <= 100; ++i) ASSERT_TRUE(AppendEventsLog("held " + std::to_string(i)));
        EXPECT_TRUE(r.sees_the_last()) << r.name;
    }
}

TEST_F(EventsViewer, TheSearchIgnoresCaseWrapsRoundAndTestsTheTopLineLast) {
    // clang-format off
    struct { const char* text; std::int64_t from; int direction; std::int64_t found; std::int64_t lines; } cases[] = {
        {"roll #",  1,  1,  7,  30},
        {"ROLL #",  7,  1,  14, 30},
        {"roll",    28, 1,  7,  30},   // wraps past the end
        {"roll",    7,  -1, 28, 30},   // wraps past the start
        {"roll",    8,  -1, 7,  30},
        {"line 30", 30, 1,  30, 30},   // only on the top line: found last
        {"line 3",  1,  1,  3,  30},
        {"absent",  5,  1,  0,  30},
        // Found at the first byte of a line that a step of the search through the index
        // lands on: the index of 2^18 lines is one piece, halved at line 2^17 + 1.
        {"line 131073", 1, 1, 131073, 1 << 18},
    };
    // clang-format on
    std::int64_t written = 0;
    for (const auto& c : cases) {
        if (c.lines != written) {
            WriteLog(c.lines, " Roll #");
            ASSERT_EQ(BuildEventsLogIndex(), c.lines);
            written = c.lines;
        }
        EXPECT_EQ(FindInEventsLog(c.text, c.from, c.direction, c.lines), c.found)
            << c.text << " from " << c.from << " direction " << c.direction;
    }
}

// Up to the bar's run the bar's value is the top line; beyond it the ends of the scaled
// bar belong to the first and the last line alone.
TEST(EventsLogBar, DirectUpToThirtyThousandLinesScaledBeyondWithItsEndsKept) {
    struct Case {
        std::int64_t top, lines;
        std::int32_t maximum, value;
    };
    const Case cases[] = {
        {1, 0, 1, 1},
        {1, 1, 1, 1},
        {30000, 30000, 30000, 30000},
        {17, 30000, 30000, 17},
        {1, 30001, 30000, 1},
        {2, 30001, 30000, 2},
        {30001, 30001, 30000, 30000},
        {30000, 30001, 30000, 29999},
        {1, 1000000, 30000, 1},
        {2, 1000000, 30000, 2},
        {500000, 1000000, 30000, 15000},
        {999999, 1000000, 30000, 29999},
        {1000000, 1000000, 30000, 30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.top) + " of " + std::to_string(c.lines));
        EXPECT_EQ(EventsLogBarMaximum(c.lines), c.maximum);
        EXPECT_EQ(EventsLogBarValue(c.top, c.lines), c.value);
    }
    // Dragging the thumb to either end shows the first or the last line.
    for (std::int64_t lines : {30000, 30001, 1000000}) {
        EXPECT_EQ(EventsLogTopAtThumb(1, lines), 1);
        EXPECT_EQ(EventsLogTopAtThumb(EventsLogBarMaximum(lines), lines), lines);
    }
    EXPECT_EQ(EventsLogTopAtThumb(15000, 1000000), 500000);
}

TEST(EventsLogBar, ArrowsMoveOneLineAndPagesThePageWhateverTheLength) {
    struct Case {
        std::int32_t value, previous;
        std::int64_t top, lines, want;
    };
    const Case cases[] = {
        {18, 17, 17, 30000, 18},  // direct: the value is the line
        {EventsLogBarValue(500000, 1000000) + 1, EventsLogBarValue(500000, 1000000), 500000,
         1000000, 500001},                        // scaled arrow down
        {14999, 15000, 500000, 1000000, 499999},  // arrow up
        {15017, 15000, 500000, 1000000, 500017},  // page down by the page size
        {1, 2, 1, 1000000, 1},                    // clamped at the first line
        {30000, 29999, 999999, 1000000, 1000000},
        {30000, 29999, 1000000, 1000000, 1000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(EventsLogTopAfterStep(c.value, c.previous, c.top, c.lines), c.want);
    }
}

TEST(EventsLogLines, SessionAndRollLinesAreBlueAndARollsTotalIsBoxed) {
    struct Case {
        const char* line;
        bool blue, box;
        std::size_t begin, end;
    };
    const Case cases[] = {
        {"Roll #12 (3, 4):  7", true, true, 18, 19},
        {"   Roll #3:  11 Yo", true, true, 13, 15},
        {"Roll #4:12", true, true, 8, 10},  // the total runs to the line's end
        {"Roll #5 no colon", true, false, 0, 0},
        {"Roll #6:", true, true, 8, 8},
        {"New session started 16-Dec-26", true, false, 0, 0},
        {"    the sessions log", true, false, 0, 0},
        {"Session 2", false, false, 0, 0},  // the word is matched in its case
        {"Roll 7: no number sign", false, false, 0, 0},
        {"", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const EventsLineLook look = LookOfEventsLine(c.line);
        EXPECT_EQ(look.blue, c.blue);
        EXPECT_EQ(look.box, c.box);
        if (c.box) {
            EXPECT_EQ(look.begin, c.begin);
            EXPECT_EQ(look.end, c.end);
        }
    }
}

}  // namespace
}  // namespace marlowen::testing
