// The Dice Roll Files window's commands on the open file, headless: entering rolls,
// Insert, Delete, Copy and Paste, Scramble, the text export, the recorder keys, New/Open
// and Close, the pop-up source, and a delete killed half way.
#include "dice/roll_file_commands.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "dice/roll_files.h"
#include "dice/roll_steps.h"
#include "dice_fixture.h"
#include "online/state.h"
#include "rollfiles/edit.h"
#include "rollfiles/state.h"
#include "support/test_support.h"
#include "support/window_recorder.h"
#include "ui/file_request.h"

namespace marlowen::testing {
namespace {

namespace fs = std::filesystem;

// A file of the rolls given as dice pairs "12 34 66".
std::string Rolls(const std::string& pairs) {
    return RollBytesFromText(pairs);
}

class RollFileCommandsTest : public DiceTest {
  protected:
    void SetUp() override {
        DiceTest::SetUp();
        dir_ = fs::temp_directory_path() / ("marlowen_rollcmds_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        AppPath = dir_.string() + "/";
        rng_.Seed(7);
    }
    void TearDown() override {
        roll::CloseRollFiles();
        fs::remove_all(dir_);
        EXPECT_EQ(Boxes().Remaining(), 0u);
        Boxes().Clear();
    }
    std::string Path(const char* name) { return (dir_ / name).string(); }
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path) {
        return marlowen::testing::ReadFileText(path);
    }
    // Opens a dice roll file of `bytes` with the cursor and anchor given.
    void Open(const std::string& bytes, std::int32_t next = 1, std::int32_t anchor = 0) {
        Write(Path("dice.rol"), bytes);
        ASSERT_TRUE(OpenDiceRollFile(Path("dice.rol")));
        RollFileNextRoll = next;
        RollFileAnchor = anchor == 0 ? next : anchor;
    }
    std::string FileNow() { return Read(Path("dice.rol")); }

    fs::path dir_;
    RollFileRandom rng_;
};

// Roll n is the byte n, so moved rolls can be told apart (no dice check on these).
std::string Numbered(int count) {
    std::string bytes;
    for (int i = 1; i <= count; ++i) bytes.push_back(static_cast<char>(i));
    return bytes;
}

TEST_F(RollFileCommandsTest, CombinationButtonsWriteTheirByte) {
    // clang-format off
    struct Case { int button; unsigned char byte; };
    const Case cases[] = {{0, 36}, {1, 68}, {5, 196}, {6, 40}, {30, 56}, {35, 216}};
    // clang-format on
    for (const Case& c : cases) {
        Open("", 1);
        RollFileEntryMode = 1;
        ASSERT_TRUE(EnterRollAtCursor(c.button / 6 + 1, c.button % 6 + 1, rng_));
        EXPECT_EQ(FileNow(), std::string(1, static_cast<char>(c.byte))) << c.button;
    }
}

TEST_F(RollFileCommandsTest, InsertAndReplaceAtTheCursor) {
    // clang-format off
    struct Case { std::int32_t mode, next; std::size_t size; std::int32_t total; };
    const Case cases[] = {
        {1, 5, 10, 10},   // Replace within the file: the roll at the cursor is overwritten
        {0, 5, 11, 11},   // Insert: the old roll 5 becomes roll 6
        {1, 11, 11, 11},  // after the last roll both modes append
        {0, 11, 11, 11},
    };
    // clang-format on
    for (const Case& c : cases) {
        Open(Numbered(10), c.next);
        RollFileEntryMode = c.mode;
        ASSERT_TRUE(EnterRollAtCursor(6, 6, rng_));
        const std::string now = FileNow();
        ASSERT_EQ(now.size(), c.size) << c.mode << "@" << c.next;
        EXPECT_EQ(RollFileTotalRolls, c.total);
        EXPECT_EQ(static_cast<unsigned char>(now[static_cast<std::size_t>(c.next - 1)]), 216u);
        if (c.mode == 0 && c.next == 5) {
            EXPECT_EQ(now[5], 5);  // moved up by one
        }
        EXPECT_EQ(RollFileNextRoll, c.next + 1);
        EXPECT_EQ(RollFileAnchor, RollFileNextRoll);  // the selection is the cursor alone
    }
}

TEST_F(RollFileCommandsTest, InsertRandomRollsSelectsThem) {
    Open(Numbered(10), 4);
    Boxes().Expect("How many random rolls", MsgResultCode::Ok, "3");
    ASSERT_TRUE(InsertRandomRolls(rng_));
    const std::string now = FileNow();
    ASSERT_EQ(now.size(), 13u);
    EXPECT_EQ(RollFileTotalRolls, 13);
    EXPECT_EQ(now[6], 4);  // the old roll 4 is roll 7
    for (int i = 3; i < 6; ++i) {
        const auto b = static_cast<std::uint8_t>(now[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(RollByteDie1(b) >= 1 && RollByteDie1(b) <= 6 && RollByteDie2(b) >= 1 &&
                    RollByteDie2(b) <= 6);
    }
    EXPECT_EQ(RollFileNextRoll, 4);
    EXPECT_EQ(RollFileAnchor, 6);

    // None inserted: nothing written, and the selection stays the cursor alone.
    Boxes().Expect("How many random rolls", MsgResultCode::Ok, "0");
    EXPECT_FALSE(InsertRandomRolls(rng_));
    EXPECT_EQ(FileNow().size(), 13u);
    EXPECT_EQ(RollFileAnchor, RollFileNextRoll);

    // More than a file holds is refused before anything moves.
    Boxes().Expect("How many random rolls", MsgResultCode::Ok, "3000000000");
    Boxes().Expect("at most 2,147,483,647 rolls", MsgResultCode::Ok);
    EXPECT_FALSE(InsertRandomRolls(rng_));
    EXPECT_EQ(FileNow(), now);
}

TEST_F(RollFileCommandsTest, DeleteLeavesAFileOfExactlyTheNewLength) {
    // clang-format off
    struct Case { std::int32_t anchor, next; std::string want; std::int32_t cursor; };
    const Case cases[] = {
        {3, 5, "\x01\x02\x06\x07\x08\x09\x0a", 5},  // the cursor stays 5 (old roll 8)
        {5, 3, "\x01\x02\x06\x07\x08\x09\x0a", 3},  // the cursor stays 3 (old roll 6)
        {8, 11, Numbered(7), 8},                    // up to the place after the last roll
        {1, 10, "", 1},                             // everything
    };
    // clang-format on
    for (const Case& c : cases) {
        Open(Numbered(10), c.next, c.anchor);
        ASSERT_TRUE(DeleteSelectedRolls());
        EXPECT_EQ(FileNow(), c.want) << c.anchor << ".." << c.next;
        EXPECT_EQ(RollFileTotalRolls, static_cast<std::int32_t>(c.want.size()));
        EXPECT_EQ(RollFileNextRoll, c.cursor);
        EXPECT_EQ(RollFileAnchor, c.cursor);
    }
    // Rolls past the first block move in several pieces, the last one shorter.
    std::string big(1'500'000, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(36 + i % 7);
    Open(big, 2, 4);
    ASSERT_TRUE(DeleteSelectedRolls());
    EXPECT_EQ(FileNow(), big.substr(0, 1) + big.substr(4));
    Open("", 1);  // an empty file: nothing to delete
    EXPECT_FALSE(DeleteSelectedRolls());
}

TEST_F(RollFileCommandsTest, CopyThenPasteInsertsAndSelects) {
    Open(Numbered(10), 3, 5);
    ASSERT_TRUE(CopySelectedRolls());
    EXPECT_EQ(Read(RollCopyFilePath()), "\x03\x04\x05");
    RollFileNextRoll = RollFileAnchor = 2;
    RollFileEntryMode = 1;  // Replace mode pastes the same way
    ASSERT_TRUE(PasteCopiedRolls());
    EXPECT_EQ(FileNow(), std::string("\x01\x03\x04\x05\x02", 5) + Numbered(10).substr(2));
    EXPECT_EQ(RollFileTotalRolls, 13);
    EXPECT_EQ(RollFileNextRoll, 2);
    EXPECT_EQ(RollFileAnchor, 4);
    fs::remove(RollCopyFilePath());  // nothing copied: Paste changes nothing
    EXPECT_FALSE(PasteCopiedRolls());
    EXPECT_EQ(RollFileTotalRolls, 13);
}

TEST_F(RollFileCommandsTest, ScrambleDrawsEveryOrderEquallyOften) {
    // Swapping each place with one drawn from the whole run favours some orders; drawn
    // from the place to the end, the six orders of three rolls come out alike.
    std::map<std::vector<std::uint8_t>, int> seen;
    const int trials = 60000;
    for (int t = 0; t < trials; ++t) {
        std::vector<std::uint8_t> rolls{1, 2, 3};
        ScrambleRollBytes(rolls, -1, rng_);
        ++seen[rolls];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, n] : seen) EXPECT_NEAR(n, trials / 6, 400);
    std::vector<std::uint8_t> rolls{1, 2, 3, 4, 5};
    ScrambleRollBytes(rolls, 50, rng_);
    std::sort(rolls.begin(), rolls.end());
    EXPECT_EQ(rolls, (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));  // swaps only
}

TEST_F(RollFileCommandsTest, ScrambleAndReplaceRefuseSmallSelections) {
    Open(Rolls("11 22 33 44 55"), 2);
    Boxes().Expect("Please select two or more rolls", MsgResultCode::Ok);
    EXPECT_FALSE(ScrambleSelectedRolls(rng_));
    RollFileAnchor = 5;
    Boxes().Expect("Rolls are scrambled", MsgResultCode::Yes);
    Boxes().Expect("Enter the desired number of swaps", MsgResultCode::Ok, "0");
    EXPECT_FALSE(ScrambleSelectedRolls(rng_));
    Boxes().Expect("random replacements within", MsgResultCode::Yes);
    Boxes().Expect("How many random replacements", MsgResultCode::Ok, "0");
    EXPECT_FALSE(ReplaceWithRandomRolls(rng_));
    EXPECT_EQ(FileNow(), Rolls("11 22 33 44 55"));
    RollFileAnchor = 2;  // one roll: replaced without a question
    ASSERT_TRUE(ReplaceWithRandomRolls(rng_));
    EXPECT_EQ(FileNow().size(), 5u);
    EXPECT_EQ(FileNow().substr(2), Rolls("33 44 55"));
}

TEST_F(RollFileCommandsTest, TextExportTemplates) {
    // clang-format off
    struct Case { const char* format; const char* line; };
    const Case cases[] = {
        {"Roll# (Die1.Die2) Total", "7 (3.5) 8    "},
        {"DIE1-Die2", "3-5    "},
        {"  Total of Roll#  ", "8 of 7    "},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(FormatRollLine(RollLineTemplate(c.format), 7, 3, 5), c.line) << c.format;
    EXPECT_FALSE(TemplateHasDiceToken("Roll# only"));
    EXPECT_TRUE(TemplateHasDiceToken("ROLL# TOTAL"));

    Open(Rolls("11 22 33 44 55 66"), 4, 6);
    RollFileOutputFormat = "Roll# (Die1.Die2) Total";
    Boxes().Expect("do not begin with roll #1", MsgResultCode::Yes);
    ASSERT_TRUE(CopyDiceRollsToTextFile(Path("out.txt")));
    EXPECT_EQ(Read(Path("out.txt")), "1 (4.4) 8    \r\n2 (5.5) 10    \r\n3 (6.6) 12    \r\n");
    Boxes().Expect("do not begin with roll #1", MsgResultCode::No);
    ASSERT_TRUE(CopyDiceRollsToTextFile(Path("out.txt")));
    EXPECT_EQ(Read(Path("out.txt")).substr(0, 4), "4 (4");
    RollFileNextRoll = 1;  // from roll 1: no question
    RollFileAnchor = 1;
    ASSERT_TRUE(CopyDiceRollsToTextFile(Path("out.txt")));
    EXPECT_EQ(Read(Path("out.txt")), "1 (1.1) 2    \r\n");
}

TEST_F(RollFileCommandsTest, RecorderKeysAndTheirRefusals) {
    WindowCallRecorder windows;
    // clang-format off
    struct Case { const char* name; bool file; int rolls; bool popup; std::int32_t online; std::int32_t key; const char* box; std::int32_t answer; bool set; std::int32_t state; };
    const Case cases[] = {
        {"off without a file",  false, 0, false, 0, 0, nullptr, 0, true, 0},
        {"record without",      false, 0, false, 0, 1, "open a file first", MsgResultCode::Ok, false, 2},
        {"play without",        false, 0, false, 0, 2, "open a file first", MsgResultCode::Ok, false, 2},
        {"play an empty file",  true, 0, false, 0, 2, "no rolls to play", MsgResultCode::Ok, false, 2},
        {"record",              true, 0, false, 0, 1, nullptr, 0, true, 1},
        {"play",                true, 3, false, 0, 2, nullptr, 0, true, 2},
        {"play, pop-up kept",   true, 3, true, 0, 2, "pop-up roll file is open", MsgResultCode::No, false, 2},
        {"play, pop-up closed", true, 3, true, 0, 2, "pop-up roll file is open", MsgResultCode::Yes, true, 2},
        {"a plain client",      true, 3, false, 3, 2, "host has control", MsgResultCode::Ok, false, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        CloseDiceRollFileCommand();
        if (c.file) Open(Rolls(std::string(static_cast<std::size_t>(2 * c.rolls), '1')), 1);
        RollFileTotalRolls = c.rolls;
        RecorderState = 2;  // the refusals keep it
        PopUpRollFilePath = c.popup ? Path("popup.txt") : "";
        OnlineRole = c.online;
        ClientHosting = 0;
        if (c.box) Boxes().Expect(c.box, c.answer);
        EXPECT_EQ(SetRecorderByKey(c.key), c.set) << c.name;
        EXPECT_EQ(RecorderState, c.state) << c.name;
        if (c.popup) {
            EXPECT_EQ(PopUpRollFilePath.empty(), c.answer == MsgResultCode::Yes) << c.name;
        }
    }
    OnlineRole = 0;
}

TEST_F(RollFileCommandsTest, NewOpenAndCloseStates) {
    // A new name: an empty file, next roll 1, anchor 0.
    ASSERT_TRUE(OpenChosenDiceRollFile(Path("new.rol"), ""));
    EXPECT_TRUE(fs::exists(Path("new.rol")));
    EXPECT_EQ(RollFileTotalRolls, 0);
    EXPECT_EQ(RollFileNextRoll, 1);
    EXPECT_EQ(RollFileAnchor, 0);
    // A file of 10 rolls, even the one playing back: roll 1 with the recorder off.
    Write(Path("ten.rol"), Rolls("11 11 11 11 11 11 11 11 11 11"));
    RecorderState = 2;
    RollFileLastRoll = 5;
    ASSERT_TRUE(OpenChosenDiceRollFile(Path("ten.rol"), Path("new.rol")));
    EXPECT_EQ(RollFileTotalRolls, 10);
    EXPECT_EQ(RollFileNextRoll, 1);
    EXPECT_EQ(RollFileAnchor, 1);
    EXPECT_EQ(RollFileLastRoll, 0);
    EXPECT_EQ(RecorderState, 0);
    // The pop-up source's file, answered No: the previous file stays, no file is made.
    PopUpRollFilePath = Path("other.rol");
    Boxes().Expect("already open as a pop-up roll file", MsgResultCode::No);
    EXPECT_FALSE(OpenChosenDiceRollFile(Path("other.rol"), DiceRollFilePath));
    EXPECT_EQ(DiceRollFilePath, Path("ten.rol"));
    EXPECT_FALSE(fs::exists(Path("other.rol")));
    EXPECT_EQ(PopUpRollFilePath, Path("other.rol"));
    // Close keeps the pop-up source.
    CloseDiceRollFileCommand();
    EXPECT_TRUE(DiceRollFilePath.empty());
    EXPECT_EQ(RollFileNextRoll + RollFileLastRoll + RollFileAnchor + RollFileTotalRolls, 0);
    EXPECT_EQ(PopUpRollFilePath, Path("other.rol"));
    // Load: a saved next roll beyond the end comes back into the file.
    Open(Rolls("11 11 11 11 11 11 11 11 11 11"), 40, 0);
    RollFileAnchor = 0;
    KeepRollFilePositionsInFile();
    EXPECT_EQ(RollFileNextRoll, 11);
    EXPECT_EQ(RollFileAnchor, 11);
    RollFileNextRoll = 0;
    KeepRollFilePositionsInFile();
    EXPECT_EQ(RollFileNextRoll, 1);
}

TEST_F(RollFileCommandsTest, PopupSourceQuestions) {
    Open(Rolls("11 22"), 1);
    RecorderState = 2;
    // The open dice roll file: message 21; No leaves both.
    Boxes().Expect("already opened as normal dice roll file", MsgResultCode::No);
    EXPECT_FALSE(ChoosePopupRollSource(Path("dice.rol")));
    EXPECT_EQ(DiceRollFilePath, Path("dice.rol"));
    // An existing empty file is deleted without a question; playback turns off.
    Write(Path("empty.txt"), "");
    ASSERT_TRUE(ChoosePopupRollSource(Path("empty.txt")));
    EXPECT_FALSE(fs::exists(Path("empty.txt")));
    EXPECT_TRUE(PopUpRollActive);
    EXPECT_EQ(RecorderState, 0);
    // A file with data asks; No keeps it.
    Write(Path("data.txt"), "keep me");
    Boxes().Expect("data which will be lost", MsgResultCode::No);
    EXPECT_FALSE(ChoosePopupRollSource(Path("data.txt")));
    EXPECT_EQ(Read(Path("data.txt")), "keep me");
    Boxes().Expect("close the pop-up roll file?", MsgResultCode::Yes);
    EXPECT_TRUE(AskClosePopupRollSource());
    EXPECT_TRUE(PopUpRollFilePath.empty());
}

TEST_F(RollFileCommandsTest, ThePopupFileIsDeletedOnlyWhenItIsARoll) {
    Seat(1, "Ann", Money::Units(1000));
    PopUpRollFilePath = Path("popup.txt");
    PopUpRollActive = true;
    Write(PopUpRollFilePath, "3 4\r\n");
    RollDice();
    EXPECT_EQ(Die1 * 10 + Die2, 34);
    EXPECT_FALSE(fs::exists(PopUpRollFilePath));
    // Anything longer than one roll's line is not another program's roll: it stays.
    const std::string document = "12" + std::string(200, 'x');
    Write(PopUpRollFilePath, document);
    Boxes().Expect("pop-up file", MsgResultCode::Ok);
    RollDice();
    EXPECT_EQ(Read(PopUpRollFilePath), document);
}

// A valid roll file of `count` rolls, each combination in turn.
std::string ValidRolls(std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<char>(
            RollByte(1 + static_cast<int>(i % 6), 1 + static_cast<int>(i / 6 % 6)));
    return bytes;
}

TEST_F(RollFileCommandsTest, AMoveKilledHalfWayLeavesTheOldFile) {
    std::string big(3'000'000, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(36 + i % 5);
    const auto fill = [](unsigned char* bytes, std::size_t n) {
        std::fill(bytes, bytes + n, RollByte(6, 6));
        return true;
    };
    struct Case {
        const char* what;
        std::function<void()> move;
        std::uintmax_t size_after;
    };
    const Case cases[] = {
        {"delete",
         [this] {
             std::string why;
             DeleteRollBytes(Path("big.rol"), 3'000'000, 10, 11, why);
         },
         3'000'000u - 10u},
        {"insert",
         [this, &fill] {
             OpenDiceRollFile(Path("big.rol"));
             RollFileNextRoll = 11;
             InsertRollsAtCursor(10, fill);
             CloseDiceRollFile();
         },
         3'000'000u + 10u},
    };
    for (const Case& c : cases) {
        Write(Path("big.rol"), big);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RollFileProgressScope scope([](double done) {
                if (done > 0.5) ::kill(::getpid(), SIGKILL);
                return true;
            });
            c.move();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << c.what;
        EXPECT_EQ(Read(Path("big.rol")), big) << c.what;  // whole: the old file
        c.move();  // and a move that runs to its end leaves the new one
        EXPECT_EQ(fs::file_size(Path("big.rol")), c.size_after) << c.what;
    }
}

// Every scan or move over a million rolls reports how far it has come; Cancel stops it
// with the file (and an export's target) as they were. Shorter work reports nothing.
TEST_F(RollFileCommandsTest, LongWorkShowsProgressAndCancelLeavesTheFileWhole) {
    const std::string big = ValidRolls(1'200'000);
    Write(RollCopyFilePath(), big);
    Write(Path("rolls.txt"), std::string(2'400'000, '3'));
    struct Case {
        const char* what;
        std::function<bool()> run;
    };
    const Case cases[] = {
        {"insert",
         [this] {
             Boxes().Expect("How many random rolls", MsgResultCode::Ok, "3");
             return InsertRandomRolls(rng_);
         }},
        {"paste", [] { return PasteCopiedRolls(); }},
        {"delete",
         [] {
             RollFileAnchor = 1;
             return DeleteSelectedRolls();
         }},
        {"check", [this] { return CheckRollFile(Path("dice.rol")) == -1; }},
        {"export",
         [this] {
             RollFileNextRoll = 1;
             RollFileAnchor = RollFileTotalRolls;
             return CopyDiceRollsToTextFile(Path("out.txt"));
         }},
        {"open, checked",
         [this] {
             return FileDialogOk("New/open dice roll file", "dice", dir_.string() + "/", ".rol");
         }},
        {"text import",
         [this] {
             return FileDialogOk("Paste from ascii/text file", "rolls", dir_.string() + "/",
                                 ".txt");
         }},
    };
    for (const bool cancel : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (cancel ? ", cancelled" : ""));
            Open(big, 5);
            Write(Path("out.txt"), "old");
            int reports = 0;
            bool done = false;
            {
                RollFileProgressScope scope([&](double part) {
                    EXPECT_TRUE(part >= 0 && part <= 1);
                    ++reports;
                    return !cancel;
                });
                done = c.run();
                EXPECT_EQ(RollFileWorkCancelled(), cancel);
            }
            EXPECT_FALSE(RollFileWorkCancelled());  // the command in hand ended with its scope
            EXPECT_GT(reports, 0);
            EXPECT_EQ(done, !cancel);
            if (cancel) {
                EXPECT_EQ(FileNow(), big);
                EXPECT_EQ(RollFileTotalRolls, static_cast<std::int32_t>(big.size()));
                EXPECT_EQ(Read(Path("out.txt")), "old");
            }
            roll::CloseRollFiles();
        }
    }
    // A short file's work runs unseen.
    Open(ValidRolls(1000), 5);
    int reports = 0;
    RollFileProgressScope scope([&](double) { return ++reports, true; });
    EXPECT_EQ(CheckRollFile(Path("dice.rol")), -1);
    ASSERT_TRUE(DeleteSelectedRolls());
    EXPECT_EQ(reports, 0);
}

}  // namespace
}  // namespace marlowen::testing
