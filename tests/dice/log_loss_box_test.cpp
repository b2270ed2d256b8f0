// What the roll tells when a file it writes loses something: the box names every file
// that did, the log goes on after its gap with whole rolls, and a log that can never be
// written where it is is told once and made Inactive.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "dice/roll.h"
#include "dice/roll_steps.h"
#include "dice_fixture.h"
#include "game/events_log.h"
#include "platform/safe_save.h"
#include "play_table.h"
#include "stats_logs/read_only_folder.h"
#include "support/file_size_limit.h"
#include "support/full_events_log.h"
#include "support/test_support.h"
#include "ui/language.h"

namespace marlowen::testing {
namespace {

namespace fs = std::filesystem;
using play::Units;

// A table of one player whose log takes roll lines only, in a folder of its own.
class LogLossBox : public ::testing::Test {
  protected:
    // Each case starts from this table.
    void Fresh() {
        Clean();
        folder_ = fs::temp_directory_path() / ("marlowen_loss_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "logs");
        play::HouseTable(ProgramFolder());
        play::SeatPlayer(1, "Ann", Units(1000));
        AppPath = folder_.string() + "/";  // the index beside the log, not in the build
        RngKind = 3;
        EventsLogOn = LogRolls = true;
        LogBetChanges = LogBetsWon = LogBetsLost = LogCheckStackChanges = LogPassesMisses =
            LogShooterChanges = LogBankrollChanges = false;
        EventsLogPath = (folder_ / "logs" / "events.txt").string();
        RollHistoryPath = (folder_ / "history.rol").string();
        HyperDriveThrottle = 0;
        Boxes().Clear();
    }
    void TearDown() override { Clean(); }
    void Clean() {
        EventsLogOn = false;
        FlushEventsLog();
        ResetEventsLogState();
        roll::CloseRollFiles();
        if (!folder_.empty()) fs::remove_all(folder_);
    }
    static void RollByHand(int d1, int d2) {
        ManualRollPending = true;
        ManualDie1 = d1;
        ManualDie2 = d2;
        RollDice();
    }
    static std::string Log() { return ReadFileText(EventsLogPath); }

    fs::path folder_;
};

// The disk is full while the log holds lines back: the stop box of Hyper-Drive names
// the log's loss beside the roll history's, and once room is made the next roll by hand
// writes, after the gap line, the whole roll, header first, with no box of its own.
TEST_F(LogLossBox, TheStopBoxNamesEveryFileThatLostSomething) {
    const std::string log_lost =
        "The events log could not be written (Disk full). It holds no roll of this session "
        "whole: the events up to roll #";
    const std::string log_rest =
        " are not all in it, although those rolls were played. The next line written to the "
        "log says what is missing. Hyper-Drive stopped after roll #";
    // clang-format off
    const struct Case {
        const char* name;
        bool history_full;       // the roll history has no room either
        std::int32_t auto_stop;  // the rolls after which Auto-Stop stops the run
        std::int64_t played;
        std::string box;
    } cases[] = {
        {"the roll history and the log", true, 1000, 1,
         "The roll was played and counted, but it could not be recorded: The roll history "
         "could not be written (Disk full). " + log_lost + "1" + log_rest + "1."},
        {"the log at an Auto-Stop", false, 3, 3,
         "Stopped by Auto-Stop. " + log_lost + "3" + log_rest + "3."},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        ScopedFakeClock clock;  // nothing held becomes due on its own
        ASSERT_TRUE(AppendEventsLog("Start"));
        if (c.history_full) RollHistoryPath = "/dev/full";
        AutoStopRolls = Units(c.auto_stop);
        Boxes().Expect(c.box.substr(0, 20), MsgResultCode::Ok);
        {
            const FileSizeLimit full(fs::file_size(EventsLogPath));
            ToggleAutoRoll();
        }
        ASSERT_EQ(Boxes().Shown().size(), 1u);
        EXPECT_EQ(Boxes().Shown()[0].text, c.box);
        EXPECT_FALSE(HyperDrive);
        EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], c.played);

        RollHistoryPath = (folder_ / "history.rol").string();
        RollByHand(2, 3);
        FlushEventsLog();
        const std::string missing =
            c.played == 1 ? "Events of roll #1 are"
                          : "Events of rolls #1 to #" + std::to_string(c.played) + " are";
        EXPECT_EQ(Log(), "Start\r\n" + missing + " not in this log: Disk full\r\n Roll #" +
                             std::to_string(c.played + 1) + ":  5 (2.3) from manual roll pad\r\n");
        EXPECT_EQ(Boxes().Shown().size(), 1u) << "the loss is told once";
    }
}

// Eight seats betting as workload B in Hyper-Drive, every switch of the log on: a roll
// writes a dozen lines or more, the change report ("    Bets:") before its header.
class LogLossRolls : public LogLossBox {
  protected:
    void FreshRun() {
        Fresh();
        PlayerCount = 0;
        Shooter = HandShooter = 0;
        for (int seat = 1; seat <= 8; ++seat)
            play::SeatPlayer(seat, "P" + std::to_string(seat), Units(100000));
        CongruentialState = 1;
        EventsLogOn = LogRolls = LogBetChanges = LogBetsWon = LogBetsLost = true;
        LogBankrollChanges = LogPassesMisses = LogShooterChanges = LogCheckStackChanges = true;
        RollHistoryPath.clear();
        Windows().DoEvents = [] {
            for (int seat = 1; seat <= 8; ++seat)
                play::MakeWorkloadBets(seat, play::Workload::kFull);
        };
        Windows().DoEvents();
    }
    void TearDown() override {
        Windows().DoEvents = nullptr;
        LogLossBox::TearDown();
    }
    // The log of `rolls` rolls of Hyper-Drive and then a roll by hand.
    std::string Played(std::int64_t rolls) {
        FreshRun();
        AutoStopRolls = Units(static_cast<double>(rolls));
        Boxes().Expect("Stopped by Auto-Stop", MsgResultCode::Ok);
        ToggleAutoRoll();
        RollByHand(2, 3);
        FlushEventsLog();
        return Log();
    }
};

// Where roll n's lines begin in a log: at its change report when it has one, else at its
// header.
std::size_t RollStart(const std::string& log, std::int64_t n) {
    const std::size_t header = log.find(" Roll #" + std::to_string(n) + ":");
    std::size_t start = header;
    for (std::size_t at = header; at > 0;) {
        const std::size_t line = log.rfind('\n', at - 2) + 1;  // the line before `at`
        const std::string text = log.substr(line, at - line);
        if (text.rfind("      ", 0) == 0) {  // a detail line: of the report, or of the roll before
            at = line;
            continue;
        }
        if (text == "    Bets:\r\n") start = line;
        break;
    }
    return start;
}

// Where the k-th line (from 0) of roll n begins.
std::size_t RollLine(const std::string& log, std::int64_t n, int k) {
    std::size_t at = RollStart(log, n);
    for (int i = 0; i < k; ++i) at = log.find('\n', at) + 1;
    return at;
}

// The disk fills at a line of a roll in the middle of a Hyper-Drive run, and gets room
// again at once (the lines cut off free it) or only after the run stops: the log holds
// whole rolls up to the one before, then a line naming exactly the rolls that are
// missing, then, at the roll by hand after the stop, that roll from its first line.
TEST_F(LogLossRolls, ALostRollIsLostWholeAndTheLogGoesOnWithTheNextRoll) {
    const std::string whole = Played(120);
    const std::size_t header_line = [&] {  // the header's place among roll 30's lines
        int k = 0;
        for (std::size_t at = RollStart(whole, 30); whole.compare(at, 9, " Roll #30") != 0;
             at = whole.find('\n', at) + 1)
            ++k;
        return k;
    }();
    ASSERT_GT(header_line, 0) << "roll 30 has a change report before its header";
    // The first line of the second write of held lines: written at once, in the middle of
    // a roll whose first lines went with the write before (64 KiB of held lines).
    std::size_t second_write = 0;
    for (std::size_t held = 0, at = whole.find('\n') + 1; held < 64 * 1024;) {
        const std::size_t next = whole.find('\n', at) + 1;
        held += next - at;
        at = second_write = next;
    }
    const struct Case {
        const char* name;
        std::size_t line;  // where the line the disk fills in begins
    } cases[] = {
        {"the first line of a roll", RollLine(whole, 30, 0)},
        {"the header", RollLine(whole, 30, static_cast<int>(header_line))},
        {"the line after the header", RollLine(whole, 30, static_cast<int>(header_line) + 1)},
        {"the last line of a roll", RollStart(whole, 31) - 12},
        {"a line written at once in the middle of a roll", second_write},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The roll the line belongs to.
        std::int64_t roll = 1;
        while (RollStart(whole, roll + 1) <= c.line) ++roll;
        FreshRun();
        AutoStopRolls = Units(1000);
        Boxes().Expect("The events log could not be written", MsgResultCode::Ok);
        {
            const FileSizeLimit full(c.line + 3);
            ToggleAutoRoll();
        }
        ASSERT_EQ(Boxes().Shown().size(), 1u);
        const std::int64_t stopped = RollStats[Scope(kCurrentSession, 0)][0];
        ASSERT_GE(stopped, roll);
        const std::string r = "roll #" + std::to_string(roll - 1);
        EXPECT_EQ(Boxes().Shown()[0].text,
                  "The events log could not be written (Disk full). Its events are whole up to " +
                      r + "; the events after them, up to roll #" + std::to_string(stopped) +
                      ", are not all in it, although those rolls were played. The next line "
                      "written to the log says what is missing. Hyper-Drive stopped after "
                      "roll #" +
                      std::to_string(stopped) + ".");
        Windows().DoEvents();  // the bets an Auto-Stop leaves, as in the run played through
        RollByHand(2, 3);
        FlushEventsLog();
        const std::string log = Log();

        const std::string played = Played(stopped);
        const std::string missing = stopped == roll ? "Events of roll #" + std::to_string(roll)
                                                    : "Events of rolls #" + std::to_string(roll) +
                                                          " to #" + std::to_string(stopped);
        EXPECT_EQ(log, played.substr(0, RollStart(played, roll)) + missing +
                           " are not in this log: Disk full\r\n" +
                           played.substr(RollStart(played, stopped + 1)));
        Boxes().Clear();
    }
}

// The log reaches the most bytes a log may hold, by hand and in Hyper-Drive: one box
// tells the loss with the limit and the way to another log, the log is made Inactive and
// holds whole rolls up to the limit, the rolls after it play without a box, and the new
// log the next roll writes to begins with the line saying which rolls it lacks.
TEST_F(LogLossRolls, AFullLogIsToldOnceAndMadeInactive) {
    const struct Case {
        const char* name;
        bool hyper_drive;
    } cases[] = {{"by hand", false}, {"in Hyper-Drive", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshRun();
        ScopedFakeClock clock;  // nothing held becomes due on its own
        // Room for a few rolls, far less than the lines held back at most.
        const std::int64_t start = FillEventsLogUpTo(5000);
        ASSERT_GT(start, 0);
        Boxes().Expect("The events log could not be written", MsgResultCode::Ok);
        std::int64_t roll = 0;
        if (c.hyper_drive) {
            AutoStopRolls = Units(1000);
            ToggleAutoRoll();
            roll = RollStats[Scope(kCurrentSession, 0)][0];
        } else {
            while (Boxes().Shown().empty() && roll < 200)
                RollByHand(1 + static_cast<int>(++roll % 6), 2);
        }
        ASSERT_EQ(Boxes().Shown().size(), 1u);
        const std::string r = std::to_string(roll);
        EXPECT_EQ(Boxes().Shown()[0].text,
                  "The events log could not be written (Log full). Its events are whole up to "
                  "roll #" +
                      std::to_string(roll - 1) + "; the events after them, up to roll #" + r +
                      ", are not all in it, although those rolls were played. The next line "
                      "written to the log says what is missing. " +
                      (c.hyper_drive ? "Hyper-Drive stopped after roll #" + r + "."
                                     : std::string("Play goes on.")) +
                      " " + LanguageText(0, UiText::kEventsLogFull));
        EXPECT_FALSE(EventsLogOn);
        // The log ends within its limit, after the last roll it holds whole.
        FlushEventsLog();
        const std::string tail = TailOfLog(start);
        EXPECT_LE(start + static_cast<std::int64_t>(tail.size()), kEventsLogMostBytes);
        EXPECT_NE(tail.find(" Roll #" + std::to_string(roll - 1) + ":"), std::string::npos);
        EXPECT_TRUE(EventsLogIndexIsValid()) << "the index still belongs to the log";
        EXPECT_EQ(tail.find(" Roll #" + r + ":"), std::string::npos);
        EXPECT_EQ(tail.substr(tail.size() - 2), "\r\n");
        // Play goes on without a box, and the full log stays as it is.
        for (int i = 0; i < 3; ++i) RollByHand(3, 3);
        EXPECT_EQ(Boxes().Shown().size(), 1u);
        EXPECT_EQ(TailOfLog(start), tail);
        // A new log, as the Events Log's New makes it, made Active.
        fs::remove(EventsLogPath);
        fs::remove(EventsLogIndexPath());
        EventsLogOn = true;
        RollByHand(2, 3);
        FlushEventsLog();
        EXPECT_EQ(Log().rfind("Events of rolls #" + r + " to #" + std::to_string(roll + 3) +
                                  " are not in this log: Log full\r\n",
                              0),
                  0u)
            << Log().substr(0, 300);
        EXPECT_EQ(Boxes().Shown().size(), 1u);
        Boxes().Clear();
    }
}

// A log opened new and empty is counted by itself: the rolls before it went to the log
// before it.
TEST_F(LogLossBox, ALossIsCountedInTheLogInUse) {
    const std::string played =
        " are not all in it, although those rolls were played. The next line written to the "
        "log says what is missing. Play goes on.";
    const struct Case {
        const char* name;
        int rolls_in_new_log;  // rolls written whole to the new log before the loss
        std::string box;
    } cases[] = {
        {"its first roll lost", 0,
         "The events log could not be written (Disk full). It holds no roll of this session "
         "whole: the events up to roll #3" +
             played},
        {"a later roll lost", 2,
         "The events log could not be written (Disk full). Its events are whole from roll #3 "
         "up to roll #4; the events after them, up to roll #5," +
             played},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        RollHistoryPath.clear();
        RollByHand(2, 3);
        RollByHand(4, 4);
        FlushEventsLog();
        EventsLogPath = (folder_ / "logs" / "new.txt").string();  // as Open does
        for (int i = 0; i < c.rolls_in_new_log; ++i) {
            RollByHand(1, 2);
            FlushEventsLog();
        }
        Boxes().Expect("The events log could not be written", MsgResultCode::Ok);
        {
            const FileSizeLimit full(fs::exists(EventsLogPath) ? fs::file_size(EventsLogPath) : 0);
            RollByHand(6, 6);
        }
        ASSERT_EQ(Boxes().Shown().size(), 1u);
        EXPECT_EQ(Boxes().Shown()[0].text, c.box);
    }
}

// A log in a folder it may not write in is told at the first roll and made Inactive, so
// the next roll plays without a box; a full disk may get room again, and the log stays on.
TEST_F(LogLossBox, ALogThatCannotBeWrittenWhereItIsIsToldOnceAndMadeInactive) {
    const std::string lost =
        "The events log could not be written (%). It holds no roll of this session whole: "
        "the events up to roll #1 are not all in it, although those rolls were played. The "
        "next line written to the log says what is missing. Play goes on.";
    auto said = [&](const std::string& why) {
        std::string text = lost;
        return text.replace(text.find('%'), 1, why);
    };
    using Fault = std::function<std::shared_ptr<void>(const fs::path& logs)>;
    // clang-format off
    const struct Case {
        const char* name;
        Fault fault;
        bool stays_on;
        std::string first_box;
        std::size_t boxes;  // after two rolls
    } cases[] = {
        {"read-only folder",
         [](const fs::path& logs) { return std::make_shared<ReadOnlyFolder>(logs); }, false,
         said("Permission denied") + " " + LanguageText(0, UiText::kEventsLogSwitchedOff), 1},
        {"full disk",
         [](const fs::path&) { return std::make_shared<FileSizeLimit>(0); }, true,
         said("Disk full"), 2},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        RollHistoryPath.clear();  // only the log lacks room
        GameChanged = false;
        Boxes().Expect("The events log could not be written", MsgResultCode::Ok);
        if (c.stays_on) Boxes().Expect("The events log could not be written", MsgResultCode::Ok);
        {
            const std::shared_ptr<void> fault = c.fault(folder_ / "logs");
            RollByHand(2, 3);
            RollByHand(4, 4);
        }
        ASSERT_EQ(Boxes().Shown().size(), c.boxes);
        EXPECT_EQ(Boxes().Shown()[0].text, c.first_box);
        EXPECT_EQ(Boxes().Shown()[0].title, "Roll Dice");
        EXPECT_EQ(EventsLogOn, c.stays_on);
        EXPECT_EQ(GameChanged, true);
        EXPECT_EQ(RollStats[Scope(kCurrentSession, 0)][0], 2) << "both rolls were played";
    }
}

}  // namespace
}  // namespace marlowen::testing
