// Script files: text files come back byte for byte, how lines end, which files are the
// old record form, and a save that fails leaves the old file as it was.
#include <signal.h>
#include <sys/resource.h>

#include "autobet/store/script_file.h"
#include "store_fixture.h"

namespace marlowen::testing {
namespace {

class ScriptFiles : public StoreTest {};

TEST_F(ScriptFiles, TextFilesComeBackByteForByte) {
    const char* const cases[] = {
        "Bet 10 on PassLine\r\n",
        "  indented\r\n\ttab first\tand inside \r\ntrailing blanks   \r\n",
        "empty last lines\r\n\r\n\r\n",
        "\r\n\r\nleading empty lines\r\n",
        // Windows-1252 letters, the euro and the five bytes the code page leaves undefined.
        "Caf\xE9 \x80 \x81\x8D\x8F\x90\x9D \xFF\r\n",
    };
    int k = 0;
    for (const char* bytes : cases) {
        SCOPED_TRACE(bytes);
        const std::string in = File("in" + std::to_string(k) + ".bet", bytes);
        ASSERT_TRUE(OpenAutoBets(3, in));
        AutoBetFilePath[3] = PathOf("out" + std::to_string(k++) + ".bet");
        ASSERT_TRUE(SaveAutoBetScript(3));
        EXPECT_EQ(ReadBytes(AutoBetFilePath[3]), bytes);
    }
}

TEST_F(ScriptFiles, HowLinesEnd) {
    struct Case {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"", {""}},  // an empty file is one empty line
        {"one", {"one"}},
        {"one\r\n", {"one"}},
        {"one\rtwo\r", {"one", "two"}},  // a CR alone ends a line
        {"one\ntwo\n", {"one", "two"}},  // and so does a LF alone (a Linux editor's)
        {"one\r\ntwo", {"one", "two"}},
        {"one\ntwo", {"one", "two"}},
        {"one\ntwo\r\nthree\rfour", {"one", "two", "three", "four"}},  // mixed in one file
        {"one\n\ntwo\n", {"one", "", "two"}},
        {"one\n\rtwo", {"one", "", "two"}},  // LF then CR: two ends, CR LF is the pair
        {"one\r\r\ntwo", {"one", "", "two"}},
        {"\r\n", {""}},
        {"\n", {""}},
        {"\r", {""}},
        {"\r\n\r\n", {"", ""}},
        {"\n\n", {"", ""}},
        {"Caf\xE9\n", {"Caf\xC3\xA9"}},
        {"Caf\xE9\r\n", {"Caf\xC3\xA9"}},  // in memory the text is UTF-8
        // Old wording in a text file stays as written: only the record form is converted.
        {"when pass line has won : close file\r\n", {"when pass line has won : close file"}},
        // Other letter case than the header: a plain text line.
        {"marlowen autobets, data format 3.9\r\n", {"marlowen autobets, data format 3.9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        ASSERT_TRUE(OpenAutoBets(2, File("s.bet", c.bytes)));
        EXPECT_EQ(SeatScript[2], Numbered(c.lines));
        EXPECT_EQ(SeatLineKinds[2].size(), SeatScript[2].size());
        EXPECT_EQ(SeatLineBands[2].size(), SeatScript[2].size());
    }
}

TEST_F(ScriptFiles, SavingWritesEveryLineWithCrLf) {
    struct Case {
        Lines lines;
        std::string bytes;
        Lines read_back;
    } cases[] = {
        {{"a", "", " b\t"}, "a\r\n\r\n b\t\r\n", {"a", "", " b\t"}},
        {{}, "", {""}},  // no lines: an empty file, which reads as one empty line
        {{"", ""}, "\r\n\r\n", {"", ""}},
    };
    for (const Case& c : cases) {
        SeatScript[4] = Numbered(c.lines);
        SeatLineKinds[4].assign(SeatScript[4].size(), 0);
        SeatLineBands[4].assign(SeatScript[4].size(), 0);
        AutoBetFilePath[4] = PathOf("save.bet");
        ASSERT_TRUE(SaveAutoBetScript(4));
        EXPECT_EQ(ReadBytes(AutoBetFilePath[4]), c.bytes);
        ASSERT_TRUE(OpenAutoBets(4, AutoBetFilePath[4]));
        EXPECT_EQ(SeatScript[4], Numbered(c.read_back));
    }
}

// A script from a Linux editor is saved as every script is: each line ended by CR LF.
TEST_F(ScriptFiles, AFileWithLfEndsIsSavedWithCrLf) {
    ASSERT_TRUE(
        OpenAutoBets(3, File("lf.bet", "If Point = 0 Then\n  Bet 10 on PassLine\nEndIf\n")));
    AutoBetFilePath[3] = PathOf("saved.bet");
    ASSERT_TRUE(SaveAutoBetScript(3));
    EXPECT_EQ(ReadBytes(AutoBetFilePath[3]),
              "If Point = 0 Then\r\n  Bet 10 on PassLine\r\nEndIf\r\n");
}

TEST_F(ScriptFiles, SavingTheEditorsSeatTakesTheEditorsLinesAndKeepsTheListsEven) {
    EditorSeat = 5;
    SeatScript[5] = Numbered({"old"});
    SeatLineKinds[5] = {0, 2};
    SeatLineBands[5] = {0, 3};
    EditLines = Numbered({"new 1", "new 2", "new 3"});
    AutoBetFilePath[5] = PathOf("ed.bet");
    ASSERT_TRUE(SaveAutoBetScript(5));
    EXPECT_EQ(ReadBytes(AutoBetFilePath[5]), "new 1\r\nnew 2\r\nnew 3\r\n");
    EXPECT_EQ(SeatScript[5], EditLines);
    // The kinds and bands of the lines that were there stay; the new lines get zeros.
    EXPECT_EQ(SeatLineKinds[5], (std::vector<std::int32_t>{0, 2, 0, 0}));
    EXPECT_EQ(SeatLineBands[5], (std::vector<std::int32_t>{0, 3, 0, 0}));
}

TEST_F(ScriptFiles, ThePathIsKeptExactlyAsChosen) {
    const std::string path = File("Tom & Jerry's #1.bet", "x\r\n");
    ASSERT_TRUE(OpenAutoBets(1, path));
    EXPECT_EQ(AutoBetFilePath[1], path);
    SeatScript[1] = Numbered({"y"});
    ASSERT_TRUE(SaveAutoBetScript(1));
    EXPECT_EQ(ReadBytes(path), "y\r\n");
}

TEST_F(ScriptFiles, AMissingFileChangesNothing) {
    SeatScript[6] = Numbered({"kept"});
    SeatLineKinds[6] = SeatLineBands[6] = {0, 0};
    AutoBetFilePath[6] = "kept.bet";
    ScriptVScroll[6] = 7;
    EXPECT_FALSE(OpenAutoBets(6, PathOf("nothing here.bet")));
    EXPECT_EQ(SeatScript[6], Numbered({"kept"}));
    EXPECT_EQ(AutoBetFilePath[6], "kept.bet");
    EXPECT_EQ(ScriptVScroll[6], 7);
    EXPECT_EQ(LastError, "");
}

// A save that cannot complete leaves the old file, records why, keeps the script marked
// changed and shows nothing (its caller tells the user); no temporary file is left.
class FailedSave : public ScriptFiles {
  protected:
    void SetUp() override {
        ScriptFiles::SetUp();
        path_ = File("keep.bet", "old script\r\n");
        AutoBetFilePath[2] = path_;
        SeatScript[2] = Numbered({"new script, longer than the old one by a good deal"});
        SeatLineKinds[2] = SeatLineBands[2] = {0, 0};
        ScriptChanged[2] = false;
    }
    void ExpectOldFileKept() {
        EXPECT_EQ(ReadBytes(path_), "old script\r\n");
        EXPECT_TRUE(ScriptChanged[2]);
        EXPECT_NE(LastError.find("occurred at: SaveAutoBetScript"), std::string::npos);
        std::size_t files = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder_)) ++files;
        EXPECT_EQ(files, 1u) << "a temporary file was left behind";
    }
    std::string path_;
};

TEST_F(FailedSave, AReadOnlyFolderKeepsTheOldFile) {
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(SaveAutoBetScript(2));
    fs::permissions(folder_, fs::perms::owner_all);
    ExpectOldFileKept();
}

TEST_F(FailedSave, AReadOnlyFileIsNotReplaced) {
    fs::permissions(path_, fs::perms::owner_read);
    EXPECT_FALSE(SaveAutoBetScript(2));
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
    ExpectOldFileKept();
}

TEST_F(FailedSave, AWriteThatFailsHalfWayKeepsTheOldFile) {
    // The system refuses to let a file grow past 20 bytes: the write itself fails.
    rlimit old_limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
    auto* old_handler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_limit;
    small.rlim_cur = 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = SaveAutoBetScript(2);
    setrlimit(RLIMIT_FSIZE, &old_limit);
    signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(saved);
    ExpectOldFileKept();
}

TEST_F(FailedSave, NoFileNameIsAFailureToo) {
    AutoBetFilePath[2].clear();
    EXPECT_FALSE(SaveAutoBetScript(2));
    EXPECT_TRUE(ScriptChanged[2]);
}

}  // namespace
}  // namespace marlowen::testing
