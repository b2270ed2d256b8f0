// Record 23 of the game file: the probability file that goes with the game, saved
// beside "default.crp" when the table changed, and loaded again when the game opens.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "dice/rng.h"
#include "files/files_fixture.h"
#include "odds/probability_file.h"
#include "odds/state.h"

namespace marlowen {
namespace {

using testing::Boxes;
using testing::FilesTest;

// A field of blanks alone becomes "": find_last_not_of gives npos, npos + 1 wraps to 0, and
// erase(0) clears the string.
std::string Trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// A table of its own: the total 7 at 20 %, locked.
void EditTable() {
    SetDefaultDiceProbabilities();
    // Cells count thousandths of a percent: 20000 is 20 %, against the default 16667 for a total
    // of 7.
    ProbabilityTable[1][1][6] = 20000;
    ProbabilityTable[0][1][6] = 128;
    ProbabilityTable[0][0][0] = -1;
}

// A changed table is written to default.prb only when the game's name is exactly "default.crp";
// under another name, even "Default.crp", the record stays empty. An unchanged table is recorded
// under its own file's name, provided that file exists.
TEST_F(FilesTest, RecordTwentyThreeNamesTheTableThatGoesWithTheGame) {
    struct Case {
        const char* game;
        bool changed;
        const char* table_file;  // ProbabilityFilePath's name, "" untitled
        bool table_file_exists;
        const char* written;  // the record's Text, "" empty
        bool saves_default;   // default.prb written by the save
    };
    // clang-format off
    const Case cases[] = {
        {"default.crp", true,  "",         false, "default.prb", true},
        {"default.crp", true,  "mine.prb", true,  "default.prb", true},
        {"default.crp", false, "mine.prb", true,  "mine.prb",    false},
        {"default.crp", false, "",         false, "",            false},
        {"night.crp",   true,  "mine.prb", true,  "",            false},
        {"Default.crp", true,  "mine.prb", true,  "",            false},
        {"night.crp",   false, "mine.prb", true,  "mine.prb",    false},
        {"night.crp",   false, "gone.prb", false, "",            false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + (c.changed ? " changed " : " unchanged ") +
                     c.table_file);
        // Both files go first, so that a default.prb found after the save can only come from this
        // case's save.
        std::filesystem::remove(Path("default.prb"));
        std::filesystem::remove(Path("mine.prb"));
        EditTable();
        if (c.table_file_exists) {
            ASSERT_TRUE(SaveProbabilityFile(Path(c.table_file)));
        }
        // Path and flag are set after the table file was written above, so the save sees the
        // case's values whatever that call left in these globals.
        ProbabilityFilePath = *c.table_file ? Path(c.table_file) : "";
        ProbabilitiesChanged = c.changed;
        Save(Path(c.game));
        const std::vector<std::uint8_t> b = Read(Path(c.game));
        // The record holds two blank-padded fields: the path in the first kPathTextBytes, then the
        // file's stamp in kStampBytes.
        const std::string text = Trimmed(TextAt(b, 23));
        const std::string stamp = Trimmed(std::string(
            reinterpret_cast<const char*>(b.data() + At(23) + kPathTextBytes), kStampBytes));
        EXPECT_EQ(text, *c.written ? Path(c.written) : "");
        EXPECT_EQ(stamp, *c.written ? FileStamp(Path(c.written)) : "");
        // Exactly one side may be true. This catches a FileStamp that returns "" for an existing
        // file, which the comparison above would let pass.
        EXPECT_NE(stamp.empty(), bool(*c.written));
        EXPECT_EQ(std::filesystem::exists(Path("default.prb")), c.saves_default);
        if (c.saves_default) {
            // The game now goes with default.prb, even where mine.prb was its table before.
            EXPECT_EQ(ProbabilityFilePath, Path("default.prb"));
            EXPECT_FALSE(ProbabilitiesChanged);
            EXPECT_EQ(Read(Path("default.prb")).size(), 1280u);
        } else {
            EXPECT_EQ(ProbabilitiesChanged, c.changed) << "the table is left unsaved";
        }
    }
}

// At exit the changed table cannot be kept beside "default.crp": the old game file
// stands, and the user is told why.
TEST_F(FilesTest, ATableThatCannotBeSavedKeepsTheOldDefaultGame) {
    Save(Path("default.crp"));
    const std::vector<std::uint8_t> before = Read(Path("default.crp"));
    // A folder with something in it can't be overwritten or replaced by a file, which makes the
    // table's save fail even for root.
    std::filesystem::create_directories(Path("default.prb/in the way"));
    EditTable();
    ProbabilitiesChanged = true;
    GameChanged = true;
    Boxes().Expect("The game could not be saved", MsgResultCode::Ok);
    SaveGame(Path("default.crp"));
    EXPECT_EQ(Boxes().Remaining(), 0u);
    EXPECT_EQ(Read(Path("default.crp")), before);
    // Both flags stay set, so the game and its table still count as unsaved.
    EXPECT_TRUE(GameChanged);
    EXPECT_TRUE(ProbabilitiesChanged);
    EXPECT_NE(LastError.find("occurred at: SaveProbabilityFile"), std::string::npos) << LastError;
}

// Opening a game loads its table again, and says so when the file changed since or
// can no longer be read.
TEST_F(FilesTest, OpeningAGameLoadsItsTableAndTellsOfAChangedOrMissingFile) {
    EditTable();
    ASSERT_TRUE(SaveProbabilityFile(Path("mine.prb")));
    const std::string lead = "The following Probability file (that was in use when this game ";
    // All cases share this game file, whose record 23 has to name mine.prb; only the stamp in it
    // is rewritten for each case.
    Save(Path("night.crp"));
    struct Case {
        const char* name;
        void (*spoil)(const std::string& table_file);
        const char* message;  // "" none
        const char* title;
        bool loaded;
    };
    // clang-format off
    const Case cases[] = {
        {"as saved", [](const std::string&) {}, "", "", true},
        {"touched since", [](const std::string& f) {
             // The time moves backwards, so an older file counts as changed too. Its bytes are
             // intact, hence the table still loads.
             std::filesystem::last_write_time(f, std::filesystem::last_write_time(f) - std::chrono::hours(2));
         }, "was saved) has been changed:\r\r", "Altered probability file", true},
        {"deleted", [](const std::string& f) { std::filesystem::remove(f); },
         "was saved) was not found:\r\r", "Missing probability file", false},
        {"no longer a table", [](const std::string& f) {
             // Opening with in and out keeps the rest of the file; only the first byte is spoilt.
             // The file exists, yet is reported like a deleted one.
             std::ofstream(f, std::ios::binary | std::ios::in | std::ios::out).write("m", 1);
         }, "was saved) was not found:\r\r", "Missing probability file", false},
    };
    // clang-format on
    const std::vector<std::uint8_t> table_bytes = Read(Path("mine.prb"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This undoes the previous case's damage but gives the file a new time, so the game's
        // stamp must be renewed as well.
        Write(Path("mine.prb"), table_bytes);
        // The stamp in the game is the table file's time as it stands now.
        std::vector<std::uint8_t> game = Read(Path("night.crp"));
        const std::string stamp = FileStamp(Path("mine.prb"));
        // Blanks first, since a stamp shorter than the field would leave old characters behind it.
        std::memset(game.data() + At(23) + kPathTextBytes, ' ', kStampBytes);
        std::memcpy(game.data() + At(23) + kPathTextBytes, stamp.data(), stamp.size());
        Write(Path("night.crp"), game);
        // Spoiling comes after the stamp was taken; the other way round, the touched file would
        // match its stamp and bring no message.
        c.spoil(Path("mine.prb"));
        // Memory gets values unlike the file's (16667 and 0 against 20000 and -1), so the checks
        // below can tell a loaded table from one left alone.
        SetDefaultDiceProbabilities();
        ProbabilityTable[0][0][0] = 0;
        ProbabilitiesChanged = true;
        Boxes().Clear();
        if (*c.message) Boxes().Expect(lead + c.message + Path("mine.prb"), MsgResultCode::Ok);
        // The game itself must open in every case, even when its table is lost.
        ASSERT_TRUE(OpenGame(Path("night.crp"))) << LastError;
        EXPECT_EQ(Boxes().Remaining(), 0u);
        // An empty queue shows that the expected box came; the count shows that no other box came
        // with it.
        ASSERT_EQ(Boxes().Shown().size(), *c.message ? 1u : 0u);
        if (*c.message) {
            EXPECT_EQ(Boxes().Shown()[0].title, c.title);
        }
        EXPECT_EQ(ProbabilityTable[1][1][6], c.loaded ? 20000 : 16667);
        EXPECT_EQ(ProbabilityTable[0][0][0], c.loaded ? -1 : 0);
        // Loading clears the flag set above; a table that could not be loaded leaves it set.
        EXPECT_EQ(ProbabilitiesChanged, !c.loaded);
    }
}

}  // namespace
}  // namespace marlowen
