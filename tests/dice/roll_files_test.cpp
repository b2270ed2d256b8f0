// Editing the dice roll file in place: copies of the selection, gaps, pastes, checks,
// and a move that fails half way leaving the file as it was.
#include "dice/roll_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "base/errors.h"
#include "dice/roll_steps.h"
#include "dice_fixture.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

namespace fs = std::filesystem;

// Roll n of the test files is the byte n (1-based), so moves can be read back.
std::string Numbered(int count) {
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
    std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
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
        {7, 3, Numbered(7).substr(2)},   // rolls 3..7
        {7, 0, Numbered(7)},             // rolls 1..7
        {15, 8, Numbered(10).substr(7)}, // beyond the end: up to the last roll
        {4, 4, std::string(1, '\x04')}, // an empty selection copies that one roll
    };
    // clang-format on
    for (const Case& c : cases) {
        Open(Numbered(10));
        RollFileNextRoll = c.next;
        RollFileAnchor = c.anchor;
        ASSERT_TRUE(SaveRollFileSelection(Path("copy.rol")));
        EXPECT_EQ(Read(Path("copy.rol")), c.want) << c.next << "," << c.anchor;
    }
    EXPECT_EQ(roll::ReadDiceRollRecord(1), 1);  // the roll file is open again
}

TEST_F(RollFilesTest, OpenAGapAndPasteIntoIt) {
    Open(Numbered(10));
    RollFileNextRoll = 4;
    std::int32_t count = 2;
    ASSERT_TRUE(OpenRollFileGap(count));
    std::string bytes = Read(Path("dice.rol"));
    ASSERT_EQ(bytes.size(), 12u);
    EXPECT_EQ(bytes.substr(0, 5), Numbered(5));          // rolls 4 and 5 keep their old bytes
    EXPECT_EQ(bytes.substr(5), Numbered(10).substr(3));  // 6..12 are the former 4..10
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
    Open(Numbered(10));
    RollFileNextRoll = 11;
    ASSERT_TRUE(OpenRollFileGap(count));
    EXPECT_EQ(Read(Path("dice.rol")), Numbered(10));
    EXPECT_EQ(RollFileTotalRolls, 12);
}

TEST_F(RollFilesTest, LargeFilesMoveInBlocks) {
    const std::string big = Numbered(40000);
    Open(big);
    RollFileNextRoll = 1;
    std::int32_t count = 1;
    ASSERT_TRUE(OpenRollFileGap(count));
    const std::string bytes = Read(Path("dice.rol"));
    ASSERT_EQ(bytes.size(), 40001u);
    EXPECT_EQ(bytes.substr(1), big);
}

TEST_F(RollFilesTest, FailedMoveKeepsTheOriginal) {
    Open(Numbered(10));
    Write(Path("short.rol"), "\x41");
    LastError.clear();
    EXPECT_FALSE(
        PasteRollsFromFile(Path("short.rol"), 2, 3));  // the source holds one roll, not three
    EXPECT_EQ(Read(Path("dice.rol")), Numbered(10));
    EXPECT_NE(LastError.find("occurred at: sub PasteRollsFromFile"), std::string::npos)
        << LastError;
    EXPECT_FALSE(fs::exists(Path("dice.rol.tmp")));
    EXPECT_EQ(roll::ReadDiceRollRecord(10), 10);  // open again as the recorder's file

    RollFileNextRoll = 1;
    RollFileAnchor = 3;
    EXPECT_FALSE(SaveRollFileSelection(Path("no-such-folder/copy.rol")));
    EXPECT_EQ(Read(Path("dice.rol")), Numbered(10));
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
