// The probability file: its layout, the round trip, and the files the reader refuses.
#include "odds/probability_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/errors.h"
#include "dice/rng.h"
#include "files/record_stream.h"
#include "game/state.h"
#include "odds/state.h"
#include "support/test_support.h"
#include "ui/file_request.h"
#include "ui/message.h"

namespace marlowen {
namespace {

using testing::Boxes;
using Bytes = std::vector<std::uint8_t>;

// Gives each test a folder of its own as the program folder, and a fair table to save, edit and
// compare.
class ProbabilityFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process number and the test's name keep tests that run at the same time out of each
        // other's folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("marlowen_prb_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        AppPath = dir_.string() + "/";
        SetDefaultDiceProbabilities();
        // The editor's position, column then row. The reader refuses a table whose editor is
        // outside the grid, so a valid place is set before anything is saved.
        ProbabilityTable[0][0][1] = 1;
        ProbabilityTable[0][0][2] = 6;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    static Bytes Read(const std::string& path) { return marlowen::testing::ReadFileBytes(path); }
    static void Write(const std::string& path, const Bytes& b) {
        // The stream is a temporary that closes at the end of the statement, so the bytes are on
        // file before the reader opens it.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    // The byte offset of element (p, c, r).
    static std::size_t At(int p, int c, int r) {
        // A plane is 8 columns of 14 rows, 112 elements. They lie in records of 256 bytes, 64
        // elements of 4 bytes each, after one record of header. Element (1, 5, 10) is 112 + 70 +
        // 10 = 192, the first of the fourth data record, at 256 x 4 = 1024.
        const int k = 112 * p + 14 * c + r;
        return static_cast<std::size_t>(256 * (1 + k / 64) + 4 * (k % 64));
    }
    // The raw bytes of both planes, so a comparison also covers the cells that mean nothing.
    static Bytes Table() {
        Bytes b(sizeof ProbabilityTable);
        std::memcpy(b.data(), ProbabilityTable, b.size());
        return b;
    }
    // An edited table: locks, the free-form kind, the editor moved, and leftovers in
    // cells that mean nothing.
    static void EditTable() {
        ProbabilityTable[1][1][6] = 20000;
        ProbabilityTable[0][1][6] = 128;
        ProbabilityTable[0][4][13] = 128;
        ProbabilityTable[1][5][10] = 1234;
        ProbabilityTable[0][0][0] = -1;
        ProbabilityTable[0][0][1] = 3;
        ProbabilityTable[0][0][2] = 7;
        ProbabilityTable[1][0][5] = -77;       // column 0 of plane 1
        ProbabilityTable[1][7][1] = 99999999;  // right of the total 2's one way
        ProbabilityTable[0][3][0] = 5;         // row 0 of plane 0
    }

    std::filesystem::path dir_;
};

// Saves, checks the layout, wipes the table, loads it back and saves again. Equal bytes in both
// files show that nothing is lost or tidied on the way, leftovers included.
TEST_F(ProbabilityFileTest, ASavedTableComesBackWholeAndSavesToTheSameBytes) {
    EditTable();
    const Bytes edited = Table();
    ProbabilitiesChanged = true;
    ASSERT_TRUE(SaveProbabilityFile(Path("a.prb"))) << LastError;
    EXPECT_EQ(ProbabilityFilePath, Path("a.prb"));
    EXPECT_FALSE(ProbabilitiesChanged);

    const Bytes b = Read(Path("a.prb"));
    // The 224 elements take 896 bytes, three and a half records. The half record is filled up, so
    // with the header there are five records of 256.
    ASSERT_EQ(b.size(), 1280u);
    const std::string text(b.begin(), b.begin() + 200);
    EXPECT_EQ(text, "Marlowen Probability File, Data Format 4.6" + std::string(158, ' '));
    EXPECT_EQ(Bytes(b.begin() + 200, b.begin() + 256), Bytes(56, 0)) << "the unused stamp";
    EXPECT_EQ(ReadLE(b.data() + 256 + 8, 4), 7) << "the editor's row, element 2";
    EXPECT_EQ(At(1, 5, 10), 1024u) << "record 5 begins with element 192";
    EXPECT_EQ(ReadLE(b.data() + At(1, 5, 10), 4), 1234);
    EXPECT_EQ(ReadLE(b.data() + At(1, 7, 13), 4), 16667) << "the last element";
    // The last element ends at byte 1152, halfway through its record. The other half holds what
    // stood in the same place of the record before, bytes 896 to 1023.
    EXPECT_EQ(Bytes(b.begin() + 1152, b.end()), Bytes(b.begin() + 896, b.begin() + 1024))
        << "record 5's tail repeats record 4's";

    // Wiped so that the table compared below can only have come from the file.
    std::memset(ProbabilityTable, 0, sizeof ProbabilityTable);
    ProbabilitiesChanged = true;
    ProbabilityFilePath = "";
    // The reader answers -1 for a table taken and 0 for one refused.
    EXPECT_EQ(OpenProbabilityFile(Path("a.prb")), -1) << LastError;
    EXPECT_EQ(Table(), edited);
    EXPECT_EQ(ProbabilityFilePath, Path("a.prb"));
    EXPECT_FALSE(ProbabilitiesChanged);
    ASSERT_TRUE(SaveProbabilityFile(Path("b.prb")));
    EXPECT_EQ(Read(Path("b.prb")), b);
}

// A name without a folder is looked up under AppPath, and the path kept afterwards is the full
// one.
TEST_F(ProbabilityFileTest, ABareNameIsTheProgramFoldersFile) {
    ASSERT_TRUE(SaveProbabilityFile(Path("fair.prb")));
    ProbabilityFilePath = "";
    EXPECT_EQ(OpenProbabilityFile("fair.prb"), -1) << LastError;
    EXPECT_EQ(ProbabilityFilePath, Path("fair.prb"));
}

// Whatever is wrong with a file, the table, its path and its changed flag stay as they
// were; what is merely unusual is taken.
TEST_F(ProbabilityFileTest, TheReaderTakesOnlyAWholeGoodTable) {
    // One way to change a good file, whether the reader still takes it, and a piece of the text
    // LastError must hold if not.
    struct Case {
        const char* name;
        std::function<void(Bytes&)> spoil;
        bool taken;
        const char* why;
    };
    // Makes a change that overwrites one element. The lambda copies its arguments because it runs
    // long after put has returned.
    auto put = [](int p, int c, int r, std::int64_t v) {
        return [=](Bytes& b) { WriteLE(b.data() + At(p, c, r), 4, v); };
    };
    // clang-format off
    const Case cases[] = {
        {"as written",             [](Bytes&) {},                             true,  ""},
        {"more after the header",  [](Bytes& b) { b[42] = 'x'; },             true,  ""},
        {"a longer file",          [](Bytes& b) { b.resize(1536, 7); },       true,  ""},
        {"a meaningless cell",     put(1, 7, 2, -5),                          true,  ""},
        {"a certain combination",  put(1, 2, 1, 100000),                      true,  ""},
        {"header in lower case",   [](Bytes& b) { b[0] = 'm'; },              false, "header"},
        {"a game file's header",   [](Bytes& b) { std::memcpy(b.data(), "Marlowen Vantor Game File, Data Format 3.0", 42); }, false, "header"},
        {"one byte short",         [](Bytes& b) { b.pop_back(); },            false, "shorter"},
        {"an empty file",          [](Bytes& b) { b.clear(); },               false, "shorter"},
        {"a negative weight",      put(1, 3, 4, -1),                          false, "weight"},
        {"a weight past certainty", put(1, 1, 7, 100101),                     false, "weight"},
        {"a face far too heavy",   put(1, 7, 13, 2147483647),                 false, "weight"},
        {"a lock mark of 1",       put(0, 2, 1, 1),                           false, "lock mark"},
        {"a lock mark in a gap",   put(0, 7, 1, 129),                         false, "lock mark"},
        {"kind 1",                 put(0, 0, 0, 1),                           false, "kind"},
        {"editor in column 0",     put(0, 0, 1, 0),                           false, "editor"},
        {"editor in column 8",     put(0, 0, 1, 8),                           false, "editor"},
        {"editor in row 14",       put(0, 0, 2, 14),                          false, "editor"},
    };
    // clang-format on
    EditTable();
    // Among the cases, a weight of 100000 passes and 100101 does not. Weights are judged only in
    // cells that mean something, so -5 to the right of the total 3's two ways is taken, while a
    // lock mark must be right even in such a gap. Only the first 42 bytes of the header count, and
    // bytes after the table are ignored.
    ASSERT_TRUE(SaveProbabilityFile(Path("good.prb")));
    const Bytes good = Read(Path("good.prb"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDefaultDiceProbabilities();
        const Bytes before = Table();
        ProbabilityFilePath = "/games/mine.prb";
        ProbabilitiesChanged = true;
        // Every case starts from the same good bytes and spoils one thing, so a refusal can be put
        // down to that change.
        Bytes b = good;
        c.spoil(b);
        Write(Path("x.prb"), b);
        LastError.clear();
        const std::int32_t result = OpenProbabilityFile(Path("x.prb"));
        if (c.taken) {
            EXPECT_EQ(result, -1) << LastError;
            EXPECT_EQ(ProbabilityFilePath, Path("x.prb"));
            EXPECT_FALSE(ProbabilitiesChanged);
        } else {
            EXPECT_EQ(result, 0);
            // A refused file must not leave a half-loaded table, so everything is compared with
            // the state before the call, including the path and the flag set above.
            EXPECT_EQ(Table(), before);
            EXPECT_EQ(ProbabilityFilePath, "/games/mine.prb");
            EXPECT_TRUE(ProbabilitiesChanged);
            EXPECT_NE(LastError.find(c.why), std::string::npos) << LastError;
            EXPECT_NE(LastError.find("occurred at: OpenProbabilityFile"), std::string::npos);
        }
    }
    EXPECT_TRUE(Boxes().Shown().empty()) << "no window asked: no box";
}

TEST_F(ProbabilityFileTest, AMissingFileChangesNothing) {
    const Bytes before = Table();
    EXPECT_EQ(OpenProbabilityFile(Path("gone.prb")), 0);
    EXPECT_EQ(Table(), before);
    EXPECT_EQ(ProbabilityFilePath, "");
    EXPECT_NE(LastError.find("File not found"), std::string::npos) << LastError;
}

// The save goes through a temporary file that is renamed into place. When the rename fails, that
// file has to be removed and the path and changed flag kept, as the table is still unsaved.
TEST_F(ProbabilityFileTest, AFailedSaveChangesNothingAndSaysWhy) {
    // The file's place is taken by a folder with something in it: the rename fails.
    std::filesystem::create_directories(Path("taken.prb/inside"));
    ProbabilitiesChanged = true;
    ProbabilityFilePath = "/games/mine.prb";
    EXPECT_FALSE(SaveProbabilityFile(Path("taken.prb")));
    EXPECT_TRUE(std::filesystem::exists(Path("taken.prb/inside")));
    EXPECT_NE(LastError.find("occurred at: SaveProbabilityFile"), std::string::npos) << LastError;
    EXPECT_TRUE(ProbabilitiesChanged);
    EXPECT_EQ(ProbabilityFilePath, "/games/mine.prb");
    // The folder standing in the way is the one entry allowed.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1)
        << "no temporary file left behind";
}

// The file dialog's Open: a file that is not a table is refused with the reader's box
// and the dialog stays; a good one is taken and closes it.
TEST_F(ProbabilityFileTest, TheFileDialogShowsWhyAFileIsRefused) {
    ASSERT_TRUE(SaveProbabilityFile(Path("good.prb")));
    Bytes b = Read(Path("good.prb"));
    // One letter of the header in lower case is enough for the file to be refused.
    b[0] = 'm';
    Write(Path("bad.prb"), b);
    const Bytes before = Table();
    // The box and its answer have to be set up before the dialog call that will show it.
    Boxes().Expect(
        "This file is either from an older version, has been corrupted, or is not a "
        "true Marlowen Probability File.",
        MsgResultCode::Ok);
    EXPECT_FALSE(FileDialogOk("Open probability file", "bad.prb", AppPath, ".prb"));
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].title, "Unable to open file");
    EXPECT_EQ(Boxes().Shown()[0].help_id, 105);
    EXPECT_EQ(Table(), before);
    EXPECT_FALSE(FileDialogIsActive());

    // Clears the box shown by the refusal, so that the last check speaks for the good file alone.
    Boxes().Clear();
    SetDefaultDiceProbabilities();
    EditTable();
    ASSERT_TRUE(SaveProbabilityFile(Path("edited.prb")));
    const Bytes edited = Table();
    // Puts the fair table back, so that a match with the edited one proves the dialog loaded it.
    SetDefaultDiceProbabilities();
    // Typed without its ending; the dialog adds .prb and the folder, as the path checked below
    // shows.
    EXPECT_TRUE(FileDialogOk("Open probability file", "edited", AppPath, ".prb"));
    EXPECT_EQ(Table(), edited);
    EXPECT_EQ(ProbabilityFilePath, Path("edited.prb"));
    EXPECT_TRUE(Boxes().Shown().empty());
}

}  // namespace
}  // namespace marlowen
