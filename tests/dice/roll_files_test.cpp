// Editing the dice roll file in place: copies of the selection, gaps, pastes, checks,
// and a move that fails half way leaving the file as it was.
#include "dice/roll_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "base/errors.h"
#include "dice/roll.h"
#include "dice/roll_steps.h"
#include "dice_fixture.h"
#include "support/test_support.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

namespace fs = std::filesystem;

// Roll n of the test files is the byte n (1-based), so moves can be read back.
std::string NumberedRolls(int count) {
    std::string bytes;
    for (int i = 1; i <= count; ++i) bytes.push_back(static_cast<char>(i % 256));
    return bytes;
}

class RollFilesTest : public DiceTest {
  protected:
    void SetUp() override {
        DiceTest::SetUp();
        dir_ = fs::temp_directory_path() / ("marlowen_rollfiles_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        roll::CloseRollFiles();
        fs::remove_all(dir_);
    }
    std::string Path(const char* name) { return (dir_ / name).string(); }
    void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& path) { return marlowen::testing::ReadFileText(path); }
    void Open(const std::string& bytes) {
        Write(Path("dice.rol"), bytes);
        ASSERT_TRUE(OpenDiceRollFile(Path("dice.rol")));
    }

    fs::path dir_;
};

TEST_F(RollFilesTest, CopyTheSelection) {
    // clang-format off
    struct Case { std::int32_t next, anchor; std::string want; };
    const Case cases[] = {
        {7, 3, NumberedRolls(7).substr(2)},   // rolls 3..7
        {7, 0, NumberedRolls(7)},             // rolls 1..7
        {15, 8, NumberedRolls(10).substr(7)}, // beyond the end: up to the last roll
        {4, 4, std::string(1, '\x04')}, // an empty selection copies that one roll
    };
    // clang-format on
    for (const Case& c : cases) {
        Open(NumberedRolls(10));
        RollFileNextRoll = c.next;
        RollFileAnchor = c.anchor;
        ASSERT_TRUE(SaveRollFileSelection(Path("copy.rol")));
        EXPECT_EQ(Read(Path("copy.rol")), c.want) << c.next << "," << c.anchor;
    }
    EXPECT_EQ(roll::ReadDiceRollRecord(1), 1);  // the roll file is open again
}

TEST_F(RollFilesTest, OpenAGapAndPasteIntoIt) {
    Open(NumberedRolls(10));
    RollFileNextRoll = 4;
    std::int32_t count = 2;
    ASSERT_TRUE(OpenRollFileGap(count));
    std::string bytes = Read(Path("dice.rol"));
    ASSERT_EQ(bytes.size(), 12u);
    EXPECT_EQ(bytes.substr(0, 5), NumberedRolls(5));          // rolls 4 and 5 keep their old bytes
    EXPECT_EQ(bytes.substr(5), NumberedRolls(10).substr(3));  // 6..12 are the former 4..10
    EXPECT_EQ(RollFileTotalRolls, 12);

    Write(Path("copy.rol"), "\x41\x42\x43");
    RollFileNextRoll = 5;
    ASSERT_TRUE(PasteRollsFromFile(Path("copy.rol"), 5, 3));
    bytes = Read(Path("dice.rol"));
    EXPECT_EQ(bytes.substr(4, 3), "ABC");
    EXPECT_EQ(bytes.size(), 12u);
    EXPECT_EQ(RollFileAnchor, 7);
    EXPECT_EQ(roll::ReadDiceRollRecord(5), 0x41);

    // After the last roll nothing moves; only the total grows.
    Open(NumberedRolls(10));
    RollFileNextRoll = 11;
    ASSERT_TRUE(OpenRollFileGap(count));
    EXPECT_EQ(Read(Path("dice.rol")), NumberedRolls(10));
    EXPECT_EQ(RollFileTotalRolls, 12);
}

TEST_F(RollFilesTest, LargeFilesMoveInBlocks) {
    const std::string big = NumberedRolls(40000);
    Open(big);
    RollFileNextRoll = 1;
    std::int32_t count = 1;
    ASSERT_TRUE(OpenRollFileGap(count));
    const std::string bytes = Read(Path("dice.rol"));
    ASSERT_EQ(bytes.size(), 40001u);
    EXPECT_EQ(bytes.substr(1), big);
}

TEST_F(RollFilesTest, FailedMoveKeepsTheOriginal) {
    Open(NumberedRolls(10));
    Write(Path("short.rol"), "\x41");
    LastError.clear();
    EXPECT_FALSE(
        PasteRollsFromFile(Path("short.rol"), 2, 3));  // the source holds one roll, not three
    EXPECT_EQ(Read(Path("dice.rol")), NumberedRolls(10));
    EXPECT_NE(LastError.find("occurred at: sub PasteRollsFromFile"), std::string::npos)
        << LastError;
    EXPECT_EQ(roll::ReadDiceRollRecord(10), 10);  // open again as the recorder's file

    RollFileNextRoll = 1;
    RollFileAnchor = 3;
    EXPECT_FALSE(SaveRollFileSelection(Path("no-such-folder/copy.rol")));
    EXPECT_EQ(Read(Path("dice.rol")), NumberedRolls(10));
}

// A block move never replaces what it must not: a read-only file is refused and kept,
// the file keeps its permissions, a user's file named like a temporary one is left
// alone, and a temporary file a killed move left behind is removed.
TEST_F(RollFilesTest, BlockMovesKeepFilesAndPermissions) {
    const fs::path dice = Path("dice.rol");
    Open(NumberedRolls(10));
    fs::permissions(dice, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    LastError.clear();
    std::int32_t count = 2;
    RollFileNextRoll = 3;
    EXPECT_FALSE(OpenRollFileGap(count));
    EXPECT_EQ(Read(dice.string()), NumberedRolls(10));
    EXPECT_EQ(fs::status(dice).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_NE(LastError.find("cannot be changed"), std::string::npos) << LastError;
    EXPECT_EQ(RollFileTotalRolls, 10);

    const fs::perms mine = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(dice, mine);
    Write(Path("dice.rol.tmp"), "the user's own file");
    Write(Path(".dice.rol.~marlowen-999999999-1-aB3dE9"), "left by a killed move");
    Write(Path("dice.rol.~notours"), "the user's too");
    count = 2;
    ASSERT_TRUE(OpenRollFileGap(count));
    EXPECT_EQ(Read(dice.string()).size(), 12u);
    EXPECT_EQ(fs::status(dice).permissions(), mine);
    EXPECT_EQ(Read(Path("dice.rol.tmp")), "the user's own file");
    EXPECT_FALSE(fs::exists(Path(".dice.rol.~marlowen-999999999-1-aB3dE9")));
    EXPECT_TRUE(fs::exists(Path("dice.rol.~notours")));
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) files += entry.is_regular_file();
    EXPECT_EQ(files, 3) << "no temporary file of the move is left";
}

// A read-only file plays back; recording, Insert and a paste refuse it with a message
// and leave it as it was. Made writable again, it is edited as any other.
TEST_F(RollFilesTest, AReadOnlyFilePlaysBackButIsNotChanged) {
    const fs::path dice = Path("dice.rol");
    Write(dice.string(), NumberedRolls(10));
    fs::permissions(dice, fs::perms::owner_read | fs::perms::group_read);
    ASSERT_TRUE(OpenDiceRollFile(dice.string())) << LastError;
    EXPECT_TRUE(DiceRollFileReadOnly());
    EXPECT_EQ(RollFileTotalRolls, 10);
    EXPECT_EQ(roll::ReadDiceRollRecord(7), 7);

    Write(Path("two.rol"), NumberedRolls(2));
    const struct {
        const char* what;
        std::function<bool()> edit;
    } refused[] = {
        {"Insert",
         [] {
             std::int32_t count = 2;
             return OpenRollFileGap(count);
         }},
        {"a paste", [&] { return PasteRollsFromFile(Path("two.rol"), 3, 2); }},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        Boxes().Expect("is read-only", MsgResultCode::Ok);
        RollFileNextRoll = 3;
        EXPECT_FALSE(c.edit());
        EXPECT_EQ(Boxes().Remaining(), 0u);
        EXPECT_EQ(Read(dice.string()), NumberedRolls(10));
        EXPECT_EQ(RollFileTotalRolls, 10);
    }
    // Recording stops at the first roll, told once.
    Boxes().Expect("rolls cannot be recorded", MsgResultCode::Ok);
    RecorderState = kRecorderRecording;
    RollFileNextRoll = 11;
    Die1 = 3;
    Die2 = 4;
    roll::RecordRoll();
    roll::RecordRoll();
    EXPECT_EQ(Boxes().Remaining(), 0u);
    EXPECT_EQ(RecorderState, kRecorderOff);
    EXPECT_EQ(Read(dice.string()), NumberedRolls(10));

    fs::permissions(dice, fs::perms::owner_read | fs::perms::owner_write);
    std::int32_t count = 2;
    RollFileNextRoll = 3;
    EXPECT_TRUE(OpenRollFileGap(count)) << LastError;
    EXPECT_EQ(Read(dice.string()).size(), 12u);
    EXPECT_FALSE(DiceRollFileReadOnly());
}

// A file that cannot be opened leaves the name of the one in use as it was.
TEST_F(RollFilesTest, FailedOpenKeepsThePath) {
    Open(NumberedRolls(3));
    EXPECT_FALSE(OpenDiceRollFile(Path("no-such-folder/new.rol")));
    EXPECT_EQ(DiceRollFilePath, Path("dice.rol"));
}

long ReadCalls() {
    std::ifstream io("/proc/self/io");
    std::string key;
    long value = 0;
    while (io >> key >> value)
        if (key == "syscr:") return value;
    return -1;
}

// The position of the open file `path` as the system holds it (a seek moves it, a read
// at an offset does not); -1 when the file is not open.
long FilePosition(const std::string& path) {
    for (const auto& fd : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (fs::read_symlink(fd.path(), error) != fs::path(path)) continue;
        std::ifstream info("/proc/self/fdinfo/" + fd.path().filename().string());
        std::string key;
        long value = 0;
        while (info >> key >> value)
            if (key == "pos:") return value;
    }
    return -1;
}

// Playback reads through a block: 10,000 rolls take a handful of reads at an offset and
// no seek, and a roll written in between reads back as written.
TEST_F(RollFilesTest, PlaybackReadsThroughABuffer) {
    Open(NumberedRolls(10000));
    const long before = ReadCalls();
    for (int n = 1; n <= 10000; ++n) ASSERT_EQ(roll::ReadDiceRollRecord(n), n % 256) << n;
    const long reads = ReadCalls() - before;
    EXPECT_LT(reads, 100) << "read system calls for 10,000 rolls";
    EXPECT_EQ(FilePosition(Path("dice.rol")), 0) << "no seek";
    EXPECT_EQ(roll::ReadDiceRollRecord(10001), -1);
    ASSERT_TRUE(roll::WriteDiceRollRecord(5, 77));
    EXPECT_EQ(roll::ReadDiceRollRecord(5), 77);
    ASSERT_TRUE(roll::WriteDiceRollRecord(10001, 78));
    EXPECT_EQ(roll::ReadDiceRollRecord(10001), 78);
    EXPECT_EQ(roll::ReadDiceRollRecord(4097), 4097 % 256);
}

TEST_F(RollFilesTest, CheckRollFile) {
    Write(Path("ok.rol"),
          std::string{static_cast<char>(RollByte(1, 1)), static_cast<char>(RollByte(6, 6, 1)),
                      static_cast<char>(RollByte(3, 4, 2))});
    EXPECT_EQ(CheckRollFile(Path("ok.rol")), -1);
    Write(Path("empty.rol"), "");
    EXPECT_EQ(CheckRollFile(Path("empty.rol")), -1);
    for (unsigned char bad : {0, 248}) {
        Write(Path("bad.rol"),
              std::string{static_cast<char>(RollByte(2, 2)), static_cast<char>(bad)});
        EXPECT_EQ(CheckRollFile(Path("bad.rol")), 0) << int(bad);
    }
}

TEST_F(RollFilesTest, RewindQuestion) {
    // clang-format off
    struct Case { std::int32_t state; std::int32_t answer; std::int32_t after; std::int32_t next; };
    const Case cases[] = {
        {kRecorderPlayback,  MsgResultCode::Yes,    kRecorderPlayback,  1},
        {kRecorderPlayback,  MsgResultCode::Cancel, kRecorderPlayback,  11},
        {kRecorderRecording, MsgResultCode::No,     kRecorderOff,       11},
    };
    // clang-format on
    for (const Case& c : cases) {
        RecorderState = c.state;
        RollFileNextRoll = 11;
        Boxes().Expect(c.state == kRecorderPlayback ? "Playback stopped." : "Recording stopped.",
                       c.answer);
        AskRewindRollFile();
        EXPECT_EQ(RecorderState, c.after);
        EXPECT_EQ(RollFileNextRoll, c.next);
    }
    PopUpRollActive = true;
    PopUpRollFilePath = "x";
    Boxes().Expect("close the pop-up roll file", MsgResultCode::Yes);
    RecorderState = kRecorderOff;
    AskRewindRollFile();
    EXPECT_FALSE(PopUpRollActive);
    EXPECT_TRUE(PopUpRollFilePath.empty());
}

}  // namespace
}  // namespace marlowen::testing
