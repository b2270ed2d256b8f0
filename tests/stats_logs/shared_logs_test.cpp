// Two copies of the program writing the logs they share at the same moment, as two
// processes: every session and every line of both is in the logs, whole and once, in
// each copy's order, and the events log's index holds every line.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "game/events_log.h"
#include "game/table_fixture.h"
#include "stats/logs/sessions_log.h"
#include "support/test_support.h"

namespace marlowen::testing {
namespace {

// Must stay at or below 1000: the tests start their marks at 1000, 2000 and 5000 and tell the
// writers apart by ranges 1000 wide. At 150 the first copy uses marks 1000 to 1149.
constexpr int kWrites = 150;  // by each copy

// Field i holds n * 1000 + i, so mark 1003 gives 1003000, 1003001 and so on. MarkOf gets the mark
// back by dividing the first field by 1000.
SessionRecord Marked(std::int64_t n) {
    SessionRecord r{};
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = Money::FromRaw(n * 1000 + static_cast<std::int64_t>(i));
    return r;
}
std::int64_t MarkOf(const SessionRecord& r) {
    return r[0].Raw() / 1000;
}

// The number isn't padded, so lines differ in length: 54 characters for event 7, 56 for event 149.
// The starts in the index are therefore not evenly spaced.
std::string EventLine(char copy, int k) {
    return std::string("Copy ") + copy + " event " + std::to_string(k) + std::string(40, '.');
}

class SharedLogs : public TableTest {
  protected:
    // Runs both copies' writes in processes of their own, let go at the same moment.
    // True when every write of both succeeded.
    static bool RunTogether(const std::function<bool()>& first,
                            const std::function<bool()>& second) {
        // The starting gate: each child blocks reading this pipe until the parent has forked both,
        // then takes one of the two bytes written.
        int go[2];
        if (::pipe(go) != 0) return false;
        std::vector<pid_t> copies;
        for (const auto* writes : {&first, &second}) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(go[1]);
                char c;
                // A read of 0 means the parent closed its end without writing. Leaving by _exit
                // keeps the child from running the test program's exit handlers or going on into
                // the rest of the test.
                if (::read(go[0], &c, 1) != 1) ::_exit(2);
                ::_exit((*writes)() ? 0 : 1);
            }
            copies.push_back(pid);
        }
        ::close(go[0]);
        (void)!::write(go[1], "gg", 2);
        ::close(go[1]);
        bool all = true;
        for (pid_t pid : copies) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            // The wait comes before this test, so both children are reaped even when the first
            // failed, and no writer is still running when the caller reads the logs.
            all = all && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        return all;
    }
    // One record per call, so the two processes can interleave between any two records. The path
    // is captured by value, as the function outlives this call.
    static std::function<bool()> AppendSessions(const std::string& path, std::int64_t first) {
        return [=] {
            for (int k = 0; k < kWrites; ++k) {
                std::int32_t count = 0;
                bool capped = false;
                // The session calls return true on failure, the opposite of the events log calls
                // below.
                if (AppendSessionRecords(path, {Marked(first + k)}, count, capped)) return false;
            }
            return true;
        };
    }
    static std::function<bool()> AppendEvents(char copy) {
        return [=] {
            // Flushed after every line, since _exit runs no destructors or exit handlers that
            // could write out what was left.
            for (int k = 0; k < kWrites; ++k)
                if (!AppendEventsLog(EventLine(copy, k)) || !FlushEventsLog()) return false;
            return true;
        };
    }
};

// Each copy's own sessions, in its order, from the log read whole.
std::vector<std::int64_t> SessionsFrom(const std::vector<SessionRecord>& sessions,
                                       std::int64_t first) {
    // Log order and duplicates are kept, so a lost, repeated or reordered session makes the
    // comparison with MarksFrom fail.
    std::vector<std::int64_t> marks;
    for (const SessionRecord& r : sessions)
        if (MarkOf(r) >= first && MarkOf(r) < first + 1000) marks.push_back(MarkOf(r));
    return marks;
}
std::vector<std::int64_t> MarksFrom(std::int64_t first) {
    std::vector<std::int64_t> marks;
    for (int k = 0; k < kWrites; ++k) marks.push_back(first + k);
    return marks;
}

TEST_F(SharedLogs, NoSessionOfEitherCopyIsLost) {
    const std::string path = AppPath + "ann.slg";
    struct Case {
        const char* name;
        bool second_deletes;  // else the second copy appends too
    };
    for (const Case c : {Case{"both append", false}, Case{"one deletes, one appends", true}}) {
        SCOPED_TRACE(c.name);
        // The second case must not start with the sessions of the first.
        std::filesystem::remove(path);
        std::int32_t count = 0;
        bool capped = false;
        // Sessions already there, which the second copy deletes one by one from the top.
        std::vector<SessionRecord> before;
        for (int k = 0; k < kWrites; ++k) before.push_back(Marked(5000 + k));
        ASSERT_FALSE(AppendSessionRecords(path, before, count, capped));
        std::function<bool()> second = AppendSessions(path, 2000);
        if (c.second_deletes) {
            second = [&] {
                // Exactly as many deletes as there were sessions before, so only the other copy's
                // appends should remain.
                for (int k = 0; k < kWrites; ++k)
                    if (DeleteSessions(path, 1, 1)) return false;
                return true;
            };
        }
        ASSERT_TRUE(RunTogether(AppendSessions(path, 1000), second));
        SessionsLogContents log;
        ASSERT_FALSE(ReadSessionsLog(path, log));
        EXPECT_FALSE(log.capped);
        EXPECT_EQ(SessionsFrom(log.sessions, 1000), MarksFrom(1000));
        if (c.second_deletes) {
            // The first copy's 150 marks were already matched, so a total of 150 also proves that
            // no old session survived.
            EXPECT_EQ(log.sessions.size(), static_cast<std::size_t>(kWrites));
        } else {
            EXPECT_EQ(SessionsFrom(log.sessions, 2000), MarksFrom(2000));
            EXPECT_EQ(SessionsFrom(log.sessions, 5000), MarksFrom(5000));
            EXPECT_EQ(log.sessions.size(), static_cast<std::size_t>(3 * kWrites));
        }
    }
}

TEST_F(SharedLogs, NoEventOfEitherCopyIsLostOrTornAndTheIndexHoldsThemAll) {
    ASSERT_TRUE(RunTogether(AppendEvents('A'), AppendEvents('B')));
    const std::string log = ReadFileText(EventsLogPath);
    std::vector<std::string> lines;
    std::vector<std::uint32_t> starts;
    for (std::size_t at = 0; at < log.size();) {
        const std::size_t end = log.find("\r\n", at);
        // Must stop the test here: with npos, end + 2 would wrap round to 1 and the loop would
        // never finish.
        ASSERT_NE(end, std::string::npos) << "every line ends";
        // Starts count from 1. If the first line has 54 characters, its line end takes two more
        // and the next start is 57.
        starts.push_back(static_cast<std::uint32_t>(at + 1));
        lines.push_back(log.substr(at, end - at));
        at = end + 2;
    }
    for (const char copy : {'A', 'B'}) {
        std::vector<std::string> mine, want;
        for (const std::string& line : lines)
            if (line.rfind(std::string("Copy ") + copy, 0) == 0) mine.push_back(line);
        for (int k = 0; k < kWrites; ++k) want.push_back(EventLine(copy, k));
        EXPECT_EQ(mine, want) << "copy " << copy << "'s lines, whole, once, in order";
    }
    // Catches what the prefix filter above passes over, such as a fragment that begins with
    // neither copy's name.
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(2 * kWrites));
    EXPECT_TRUE(EventsLogIndexIsValid());
    const std::string index = ReadFileText(EventsLogIndexPath());
    std::vector<std::uint32_t> records;
    // Each record is four bytes, lowest first: 57, 0, 0, 0 reads as 57. Going through unsigned
    // char keeps bytes of 128 and above from being sign-extended into the higher ones.
    for (std::size_t i = 0; i + 4 <= index.size(); i += 4)
        records.push_back(
            static_cast<std::uint32_t>(static_cast<unsigned char>(index[i])) |
            static_cast<std::uint32_t>(static_cast<unsigned char>(index[i + 1])) << 8 |
            static_cast<std::uint32_t>(static_cast<unsigned char>(index[i + 2])) << 16 |
            static_cast<std::uint32_t>(static_cast<unsigned char>(index[i + 3])) << 24);
    EXPECT_EQ(records, starts) << "the index points at every line";
}

}  // namespace
}  // namespace marlowen::testing
