// The file dialog's OK and Del handling over a temporary folder, headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "autobet/editor/state.h"
#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "dice/roll_files.h"
#include "dice/state.h"
#include "game/events_log.h"
#include "game/state.h"
#include "odds/state.h"
#include "rollfiles/state.h"
#include "stats/logs/state.h"
#include "stats/rolls/state.h"
#include "support/test_support.h"
#include "table/draw/colors.h"
#include "table/draw/state.h"
#include "ui/file_request.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/state.h"

namespace marlowen {
namespace {

namespace fs = std::filesystem;
using testing::Boxes;

// Calls the functions behind the dialog directly, with no window. They take the purpose or
// caption, the typed name and the folder as arguments, but find the files in use, the language and
// the seat in globals and leave their results there too. SetUp therefore clears those globals, and
// a test that opens a dice roll file closes it again itself.
class FileDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("marlowen_fd_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        folder_ = dir_.string() + "/";
        AppPath = folder_;
        UiLanguage = 0;
        DiceRollFilePath.clear();
        RollHistoryPath.clear();
        RecorderState = 0;
        EventsLogPath = folder_ + "Events Log.txt";
        GameFilePath.clear();
        // Every seat has its own sessions log. All are cleared, and SessionsSeat then names seat 1
        // as the one whose path the sessions log purposes read and change.
        for (auto& p : SessionsLogPath) p.clear();
        SessionsSeat = 1;
        MsgResult = 0;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Binary mode matters because roll files and logs are compared byte for byte. The full path is
    // returned so that a test can write a file and make it the one in use in a single line.
    std::string Write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ + name, std::ios::binary) << bytes;
        return folder_ + name;
    }
    std::string Read(const std::string& path) { return marlowen::testing::ReadFileText(path); }
    // Stands for pressing OK: folder_ is the folder shown and ext the extension of the selected
    // type, which is added when the typed name has none.
    bool Ok(const std::string& purpose, const std::string& typed, const std::string& ext = ".crp") {
        return FileDialogOk(purpose, typed, folder_, ext);
    }

    fs::path dir_;
    std::string folder_;
};

// A roll file of two valid rolls, (1, 6) and (2, 5).
const std::string kTwoRolls = std::string{char(4 + 32 * 6), char(8 + 32 * 5)};

TEST_F(FileDialogTest, CompletesTheTypedName) {
    // clang-format off
    struct Case { const char* typed; std::string want; };
    // Blanks at the ends are dropped and backslashes become slashes. A name that starts with a
    // slash stands by itself, while any other is joined to the folder. One that already has a dot,
    // like my.game, gets no extension, and a name of blanks gives an empty path, with which OK
    // asks for a name.
    const Case cases[] = {
        {"game",             folder_ + "game.crp"},
        {"  game  ",         folder_ + "game.crp"},
        {"/other/game",      "/other/game.crp"},
        {"\\other\\game",    "/other/game.crp"},
        {"sub/game",         folder_ + "sub/game.crp"},
        {"my.game",          folder_ + "my.game"},
        {"   ",              ""},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(CompleteFileName(c.typed, folder_, ".crp"), c.want) << c.typed;
}

TEST_F(FileDialogTest, FileTypeItemsGiveExtensionAndPattern) {
    EXPECT_EQ(DefaultExtensionFromType("Session files (*.crp)"), ".crp");
    EXPECT_EQ(PatternFromType("Session files (*.crp)"), "*.crp");
    // The extension is whatever follows the first star up to the closing bracket, so an item with
    // two patterns gives ".bet;*.txt" as a whole, and the pattern is the same text with its star.
    EXPECT_EQ(DefaultExtensionFromType("Auto-bet & text files (*.bet;*.txt)"), ".bet;*.txt");
    EXPECT_EQ(PatternFromType("Auto-bet & text files (*.bet;*.txt)"), "*.bet;*.txt");
    Write("b.BET", "");
    Write("a.txt", "");
    Write("c.rol", "");
    // Matches "*.txt" but starts with a dot, and must still be left out. The list also takes b.BET
    // for "*.bet" and puts a.txt before it, so neither matching nor sorting goes by letter case.
    Write(".hidden.txt", "");
    EXPECT_EQ(ListFilesForPattern(folder_, "*.bet;*.txt"),
              (std::vector<std::string>{"a.txt", "b.BET"}));
}

TEST_F(FileDialogTest, EachPurposeChecksTheChosenFile) {
    Write("there.crp", "x");
    Write("there.txt", "x");
    // The dot in the folder's name keeps the extension from being added, so the typed "sub.d"
    // really names this folder.
    fs::create_directories(dir_ / "sub.d");
    // clang-format off
    struct Case {
        const char* purpose; const char* typed; const char* box; int answer; bool accepted;
    };
    // Each row gives the purpose, the typed name, the box that must appear or none, the answer to
    // it and whether OK is accepted. Purposes that read a file refuse a missing one; those that
    // may create it accept a new name, but not in a folder that does not exist. The rows share
    // their files: "there" is accepted for overwriting several times and is still found by later
    // rows, so OK leaves the old file in place for these purposes.
    const Case cases[] = {
        {"Open session file",       "missing",         "File not found.",               1, false},
        {"Open session file",       "there",           nullptr,                         0, true},
        {"Open session file",       "sub.d",           nullptr,                         0, true},   // a folder passes
        {"Open session file",       "   ",             "Please enter a file name.",     1, false},
        {"Save session file as",    "new",             nullptr,                         0, true},
        {"Save session file as",    "nowhere/new",     "Path, file, or device error.",  1, false},
        {"Save session file as",    "there",           "already on file",               7, false},
        {"Save session file as",    "there",           "already on file",               6, true},
        {"Save session file as",    "sub.d",           nullptr,                         0, true},   // no question for a folder
        {"Copy to auto-bet file",   "there",           nullptr,                         0, true},   // not a checked purpose
        {"Copy auto-bets to file",  "there",           "already on file",               6, true},
        {"Open auto-bet file",      "missing",         "File not found.",               1, false},
        {"Open hot-keys file",      "brand new",       nullptr,                         0, true},
        {"Open hot-keys file",      "nowhere/x",       "Path, file, or device error.",  1, false},
        {"Open pop-up roll file",   "brand new",       nullptr,                         0, true},
        {"Save as dice roll file",  "there",           "already on file",               7, false},
        {"Output checkstack data to file", "there",    "already on file",               6, true},
        {"Open events log",         "missing",         "File not found.",               1, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        if (c.box) Boxes().Expect(c.box, c.answer);
        // Starts as Cancel, so the 1 checked after an accepted name can have come from this call
        // alone.
        MsgResult = 2;
        EXPECT_EQ(Ok(c.purpose, c.typed,
                     std::string(c.purpose).find("events") != std::string::npos ? ".txt" : ".crp"),
                  c.accepted)
            << c.purpose << " / " << c.typed;
        if (c.accepted) {
            EXPECT_EQ(MsgResult, 1) << c.purpose << " / " << c.typed;
        }
        // Catches a box that was expected but never shown, which the return value would not reveal
        // and which would otherwise answer for the next row.
        EXPECT_EQ(Boxes().Remaining(), 0u) << c.purpose << " / " << c.typed;
    }
}

TEST_F(FileDialogTest, MissingFileRecordsTheOkHandlingAndKeepsTheRefusedPath) {
    Boxes().Expect("File not found.", 1);
    EXPECT_FALSE(Ok("Open session file", "missing"));
    // The path is stored before the file is looked for, so a refusal leaves the full name,
    // extension included, for the caller to see.
    EXPECT_EQ(FileChosenPath, folder_ + "missing.crp");
    EXPECT_NE(LastError.find("Error #53\r occurred at: Form File Command OK"), std::string::npos);
    EXPECT_EQ(Boxes().Shown().back().title, "Error");
}

// The dialog only chooses the name: the game is named after it by the save, once the
// save has succeeded.
TEST_F(FileDialogTest, SaveSessionAsChoosesTheNameAndLeavesTheGameFile) {
    GameFilePath = folder_ + "keep.crp";
    EXPECT_TRUE(Ok("Save session file as", "table"));
    EXPECT_EQ(FileChosenPath, folder_ + "table.crp");
    EXPECT_EQ(GameFilePath, folder_ + "keep.crp");
}

TEST_F(FileDialogTest, OverwriteQuestionFollowsTheLanguage) {
    Write("there.crp", "x");
    UiLanguage = 1;
    // The escapes are the UTF-8 bytes of an accented a and of the opening question mark. A hex
    // escape runs on for as long as hex digits follow, so the blank and the Q after them matter: a
    // letter from A to F there would be swallowed.
    Boxes().Expect("ya est\xC3\xA1 archivado.\r\r\xC2\xBFQuieres sobreescribirlo?", 7);
    EXPECT_FALSE(Ok("Save session file as", "there"));
    EXPECT_EQ(Boxes().Shown().back().style_flags, 0x2406);
    EXPECT_EQ(Boxes().Shown().back().help_id, 105);
}

TEST_F(FileDialogTest, TheOpenDiceRollFileIsRefusedForCopies) {
    DiceRollFilePath = Write("Open.rol", kTwoRolls);
    Boxes().Expect("Can't use the \"Copy to dice roll file\" command", 1);
    // "OPEN" becomes OPEN.rol, which differs from Open.rol in letter case alone and must still
    // count as the open file.
    EXPECT_FALSE(Ok("Copy to dice roll file", "OPEN", ".rol"));
    EXPECT_EQ(Boxes().Shown().back().help_id, 210);
    Boxes().Expect("\"Copy To Text File\" command", 1);
    // The typed name brings its own extension, so the .txt of the selected type is not added and
    // the name still leads to the open roll file.
    EXPECT_FALSE(Ok("Copy dice rolls to text file", "Open.rol", ".txt"));
    Boxes().Expect("Can't use the \"Paste from dice roll file\" command", 1);
    EXPECT_FALSE(Ok("Paste from dice roll file", "open.rol", ".rol"));
    // Another file is fine; an overwrite asks with centred text.
    Write("other.rol", kTwoRolls);
    Boxes().Expect("already on file", 6);
    EXPECT_TRUE(Ok("Copy to dice roll file", "other", ".rol"));
    // Differs from the plain overwrite question's 0x2406 by the single bit 0x4000000, the one for
    // the centred text.
    EXPECT_EQ(Boxes().Shown().back().style_flags, 0x4002406);
}

TEST_F(FileDialogTest, RollFilesMustHoldRolls) {
    // A byte of 0 would be two dice showing 0. The 248 of the next file is 4 * 6 + 32 * 7, so its
    // first die is a valid 6 and its second a 7. Between them the files test both ends of the
    // range of a die.
    Write("bad.rol", std::string{char(0)});
    Write("bad2.rol", std::string{char(248)});
    Write("good.rol", kTwoRolls);
    Write("empty.rol", "");
    DiceRollFilePath = Write("current.rol", kTwoRolls);
    Boxes().Expect("is not a true Marlowen dice roll file", 1);
    EXPECT_FALSE(Ok("New/open dice roll file", "bad", ".rol"));
    Boxes().Expect("is not a true Marlowen dice roll file", 1);
    EXPECT_FALSE(Ok("Paste from dice roll file", "bad2", ".rol"));
    EXPECT_TRUE(Ok("New/open dice roll file", "good", ".rol"));
    // A name without a file is accepted too, but nothing is opened for it, which is why the path
    // checked next is still that of good.rol.
    EXPECT_TRUE(Ok("New/open dice roll file", "new one", ".rol"));
    EXPECT_EQ(DiceRollFilePath, folder_ + "good.rol");  // opened; "new one" is made by its window
    // After the OK above, good.rol is the open file itself, so pasting from it would read and
    // write the same file.
    Boxes().Expect("open and in use", 1);
    EXPECT_FALSE(Ok("Paste from dice roll file", "good", ".rol"));
    Write("more.rol", kTwoRolls);
    RollFileNextRoll = 1;
    // A file with no bytes holds no wrong roll, so it passes the check and adds nothing. The four
    // rolls read back at the end are the two of good.rol and the two of more.rol.
    EXPECT_TRUE(Ok("Paste from dice roll file", "empty", ".rol"));
    EXPECT_TRUE(Ok("Paste from dice roll file", "more", ".rol"));
    EXPECT_EQ(Read(folder_ + "good.rol"), kTwoRolls + kTwoRolls);
    // Closed here because TearDown removes the folder but does not close the roll file that a test
    // opened.
    CloseDiceRollFile();
}

TEST_F(FileDialogTest, TextPairsBecomeRollBytes) {
    // A roll is one byte, with the first die in fours and the second in thirty-twos: (1, 6) is 4 +
    // 192 = 196 and (2, 5) is 8 + 160 = 168.
    auto roll = [](int a, int b) { return char(4 * a + 32 * b); };
    // clang-format off
    struct Case { const char* text; std::string rolls; };
    // The digits 1 to 6 are taken in order and paired, and everything between them is skipped,
    // line ends included. "1 6, 2-5 x 3" gives 1, 6, 2, 5, 3, so two rolls, and the odd 3 is
    // dropped; "66612" gives (6, 6) and (6, 1) and drops the 2.
    const Case cases[] = {
        {"1 6, 2-5 x 3",  {roll(1, 6), roll(2, 5)}},
        {"0 7 9",         {}},
        {"3\r\n4",        {roll(3, 4)}},
        {"66612",         {roll(6, 6), roll(6, 1)}},
        {"",              {}},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(RollBytesFromText(c.text), c.rolls) << c.text;

    // A file of the user's that happens to bear the old work file's name is never touched.
    Write("cnvrtasc.xx~", "the user's own");
    // Lists the names as a set, so two listings compare equal whatever order the directory gives
    // them in. The listing kept as "before" has to be taken after the last file is written.
    const auto folder_holds = [this] {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename());
        return names;
    };
    ASSERT_TRUE(OpenDiceRollFile(Write("current.rol", "")));
    RollFileNextRoll = 1;
    Write("pairs.txt", "1 6, 2-5 x 3");
    Write("none.txt", "0 7 9");
    // A pair split between two pieces of the read is still one roll.
    Write("long.txt", std::string(65535, 'x') + "34");
    const std::set<std::string> before = folder_holds();
    EXPECT_TRUE(Ok("Paste from ascii/text file", "pairs", ".txt"));
    EXPECT_TRUE(Ok("Paste from ascii/text file", "none", ".txt"));
    // The first import put in two rolls and the second none, so position 3 is just past the end
    // and (3, 4) follows them.
    RollFileNextRoll = 3;
    EXPECT_TRUE(Ok("Paste from ascii/text file", "long", ".txt"));
    EXPECT_EQ(folder_holds(), before);  // no work file is left
    EXPECT_EQ(Read(folder_ + "cnvrtasc.xx~"), "the user's own");
    CloseDiceRollFile();
    EXPECT_EQ(Read(folder_ + "current.rol"), std::string({roll(1, 6), roll(2, 5), roll(3, 4)}));

    // A dice roll file that cannot be changed: the import fails and leaves no work file.
    fs::permissions(folder_ + "current.rol", fs::perms::owner_read);
    // Opening a file that is write-protected still succeeds. The refusal comes later, when the
    // import tries to put rolls in, and that is the step being tested.
    ASSERT_TRUE(OpenDiceRollFile(folder_ + "current.rol"));
    Boxes().Expect("read-only", 1);
    Boxes().Expect("", 1);  // and the dialog says the step failed
    EXPECT_FALSE(Ok("Paste from ascii/text file", "pairs", ".txt"));
    Boxes().Clear();
    CloseDiceRollFile();
    // The right to write is given back before the checks, so the file is left as the other tests
    // have theirs.
    fs::permissions(folder_ + "current.rol", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(folder_holds(), before);
    EXPECT_EQ(Read(folder_ + "current.rol"), std::string({roll(1, 6), roll(2, 5), roll(3, 4)}));
}

TEST_F(FileDialogTest, SessionsLogHeaderIsTested) {
    // A valid header is 256 bytes: 38 characters of text padded with blanks. The text replaces
    // exactly 38 blanks, so the length stays the same.
    std::string good(256, ' ');
    good.replace(0, 38, "Marlowen Sessions Log, Data Format 5.0");
    Write("good.slg", good);
    Write("old.slg", "Marlowen Sessions Log, Data Format 4.0");
    Boxes().Expect("is not a true Marlowen Sessions Log.", 1);
    EXPECT_FALSE(Ok("Open sessions log", "old", ".slg"));
    // A refused log must not become the seat's log, so the path is still as empty as SetUp left
    // it.
    EXPECT_TRUE(SessionsLogPath[1].empty());
    EXPECT_TRUE(Ok("Open sessions log", "good", ".slg"));
    EXPECT_EQ(SessionsLogPath[1], folder_ + "good.slg");
}

TEST_F(FileDialogTest, SaveSessionsLogAsCopiesAndNeverLosesTheTarget) {
    SessionsLogPath[1] = Write("Bob.slg", "bob's log");
    Write("other.slg", "other log");
    Boxes().Expect("already on file", 6);
    // For this purpose OK does the work itself: it copies the seat's log over the chosen file and
    // then points the seat at the copy.
    EXPECT_TRUE(Ok("Save sessions log as", "other", ".slg"));
    EXPECT_EQ(Read(folder_ + "other.slg"), "bob's log");
    EXPECT_EQ(Read(folder_ + "Bob.slg"), "bob's log");  // a copy: the old log stays
    EXPECT_EQ(SessionsLogPath[1], folder_ + "other.slg");

    // Only the letter case changes: the log is renamed, nothing copied or deleted.
    EXPECT_TRUE(Ok("Save sessions log as", "OTHER.slg", ".slg"));
    // This check and the next need a file system that tells letter case apart. Where it does not,
    // both names would find the renamed file.
    EXPECT_TRUE(fs::exists(folder_ + "OTHER.slg"));
    EXPECT_FALSE(fs::exists(folder_ + "other.slg"));

    // A copy that cannot be put in place is reported, and nothing is lost: here the
    // name is taken by a folder holding a file.
    fs::create_directories(dir_ / "taken.slg");
    std::ofstream(folder_ + "taken.slg/keep") << "keep";
    Boxes().Expect("Path, file, or device error.", 1);
    EXPECT_FALSE(Ok("Save sessions log as", "taken.slg", ".slg"));
    EXPECT_EQ(Read(folder_ + "taken.slg/keep"), "keep");
    EXPECT_EQ(Read(folder_ + "OTHER.slg"), "bob's log");
    EXPECT_EQ(SessionsLogPath[1], folder_ + "OTHER.slg");
    for (const auto& entry : fs::directory_iterator(dir_))  // no temporary file left behind
        EXPECT_EQ(entry.path().filename().string().find(".marlowen~"), std::string::npos);
}

TEST_F(FileDialogTest, SaveSessionsLogAsBeforeTheLogExists) {
    // The path is set but no such file is made. There is nothing to copy, so OK just takes the new
    // path, and no box is expected.
    SessionsLogPath[1] = folder_ + "never.slg";
    EXPECT_TRUE(Ok("Save sessions log as", "later", ".slg"));
    EXPECT_EQ(SessionsLogPath[1], folder_ + "later.slg");
}

TEST_F(FileDialogTest, SaveEventsLogAsMovesTheLogAndKeepsItsIndex) {
    // Makes both the log and its index, so the move has two files to carry.
    ASSERT_TRUE(AppendEventsLog("line one"));
    ASSERT_TRUE(EventsLogIndexIsValid());
    Write("archive.txt", "old archive");
    Boxes().Expect("already on file", 6);
    EXPECT_TRUE(Ok("Save events log as", "archive", ".txt"));
    EXPECT_EQ(EventsLogPath, folder_ + "archive.txt");
    EXPECT_EQ(Read(folder_ + "archive.txt"), "line one\r\n");
    // The old log is gone, unlike with the sessions log, where saving under a new name leaves the
    // old file in place.
    EXPECT_FALSE(fs::exists(folder_ + "Events Log.txt"));
    // EventsLogIndexPath is asked after the move, so this reads the index at the place where the
    // renamed log will look for it.
    EXPECT_EQ(Read(EventsLogIndexPath()), (std::string{1, 0, 0, 0}));
    EXPECT_TRUE(EventsLogIndexIsValid());  // the index still belongs to the moved log

    // Before the log was ever written only the path changes.
    EventsLogPath = folder_ + "never.txt";
    EXPECT_TRUE(Ok("Save events log as", "fresh", ".txt"));
    EXPECT_EQ(EventsLogPath, folder_ + "fresh.txt");
}

TEST_F(FileDialogTest, RememberedFolderPerKind) {
    fs::create_directories(dir_ / "rolls");
    // clang-format off
    struct Case { const char* kind; std::string* folder; };
    // A kind is matched exactly, capitals included, so "roll file" has no folder. Kinds without
    // one give a null pointer: they open in the program folder, and storing a folder for them
    // changes nothing.
    const Case cases[] = {
        {"Session file", &LastSessionFolder},         {"Auto-bet file", &LastAutoBetFolder},
        {"Roll file", &LastRollFolder},               {"Prob file", &LastProbFolder},
        {"Sessions log file", &LastSessionsLogFolder}, {"Events log file", &LastEventsLogFolder},
        {"Hot-keys file", nullptr},                   {"", nullptr},   {"roll file", nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Compares addresses, not texts: the function must hand back the global itself, because
        // the dialog writes the new folder through it.
        EXPECT_EQ(RememberedFolder(c.kind), c.folder) << c.kind;
        if (c.folder) c.folder->clear();
        EXPECT_EQ(FileDialogStartFolder(c.kind), AppPath) << c.kind;
        // Stored without a final slash and read back with one, so a caller can join a file name to
        // it directly.
        FileDialogStoreFolder(c.kind, folder_ + "rolls");
        EXPECT_EQ(FileDialogStartFolder(c.kind), c.folder ? folder_ + "rolls/" : AppPath) << c.kind;
    }
    // A remembered folder that has gone opens the program folder and says why.
    LastRollFolder = folder_ + "gone/";
    LastError.clear();
    // A missing folder is no failure for the caller: it gets a usable folder, and the reason is
    // left in LastError.
    EXPECT_EQ(FileDialogStartFolder("Roll file"), AppPath);
    EXPECT_NE(LastError.find("occurred at: Form File Form_Load"), std::string::npos);
}

TEST_F(FileDialogTest, TypedNameFindsTheFirstMatchingFile) {
    const std::vector<std::string> names{"Abacus.crp", "abc.crp", "ABD.crp", "zed.crp"};
    // The typed text is a beginning and letter case is ignored. Both Abacus.crp and abc.crp fit
    // "ab", and the earlier one wins; -1 means that nothing fits.
    EXPECT_EQ(FirstFileStartingWith(names, "ab"), 0);
    EXPECT_EQ(FirstFileStartingWith(names, "ABD"), 2);
    EXPECT_EQ(FirstFileStartingWith(names, "q"), -1);
}

TEST_F(FileDialogTest, DelRefusesFilesTheProgramHoldsOpen) {
    RollHistoryPath = Write("current roll history.rol", kTwoRolls);
    Write("Events Log.txt", "x\r\n");
    Write("Events Log.ref", std::string{1, 0, 0, 0});
    DiceRollFilePath = Write("Rec.rol", kTwoRolls);
    // clang-format off
    struct Case { const char* caption; const char* name; int recorder; const char* why; };
    // Each row gives the window's caption, the file, the recorder's state and the reason that must
    // be shown. The index is guarded as well as the log it belongs to. Rec.rol is there twice:
    // while recording it is refused even from a roll dialog, and when not recording it is still
    // refused from "Save as dice roll file".
    const Case cases[] = {
        {"Open Dice Roll File or Enter Name For A New File", "current roll history.rol", 0, "the roll history"},
        {"Open Events Log",                                  "Events Log.txt",           0, "the events log"},
        {"Open Events Log",                                  "Events Log.ref",           0, "the events log"},
        {"Open Dice Roll File or Enter Name For A New File", "Rec.rol",                  1, "being recorded"},
        {"Save as dice roll file",                           "Rec.rol",                  0, "the open dice roll file"},
    };
    // clang-format on
    for (const Case& c : cases) {
        RecorderState = c.recorder;
        // The single box expected is the refusal. The question whether to delete must not be asked
        // first, since no answer to it could be carried out.
        Boxes().Expect(c.why, 1);
        EXPECT_FALSE(DeleteFileFromDialog(c.caption, folder_, c.name)) << c.name;
        EXPECT_TRUE(fs::exists(folder_ + c.name)) << c.name;
    }
    // Not recording, from a roll dialog: the dice roll file is closed first, then deleted.
    RecorderState = 0;
    Boxes().Expect("Are you sure you want to delete:\rRec.rol", 6);
    EXPECT_TRUE(DeleteFileFromDialog("Open Dice Roll File or Enter Name For A New File", folder_,
                                     "Rec.rol"));
    EXPECT_FALSE(fs::exists(folder_ + "Rec.rol"));
}

TEST_F(FileDialogTest, DelAsksAndRunsTheFollowUpOfTheFileInUse) {
    Write("A&B.txt", "x");
    // A single "&" in a box's text marks the next letter as a shortcut and is not drawn, so the
    // name has to be given with the sign doubled to read as A&B.txt.
    Boxes().Expect("Are you sure you want to delete:\rA&&B.txt", 7);
    EXPECT_FALSE(DeleteFileFromDialog("Copy chat to text file", folder_, "A&B.txt"));
    EXPECT_TRUE(fs::exists(folder_ + "A&B.txt"));

    // The file in use is compared ignoring letter case.
    PlayerName[1] = "Bob";
    Write("bob.slg", "log");
    SessionsLogPath[1] = folder_ + "BOB.slg";
    Boxes().Expect("Are you sure", 6);
    EXPECT_TRUE(DeleteFileFromDialog("Open Sessions Log", folder_, "bob.slg"));
    // The seat is not left without a log: its path becomes bob.slg in the program folder, whereas
    // the probability and auto-bet paths below become empty.
    EXPECT_EQ(SessionsLogPath[1], AppPath + "bob.slg");

    ProbabilityFilePath = Write("odds.prb", "p");
    Boxes().Expect("Are you sure", 6);
    EXPECT_TRUE(DeleteFileFromDialog("Open Probability File", folder_, "odds.prb"));
    EXPECT_EQ(ProbabilityFilePath, "");

    EditorSeat = 2;
    AutoBetFilePath[2] = Write("s.bet", "b");
    // Starts as false so that the true at the end must come from the deletion: with its file gone,
    // the script in the editor counts as unsaved.
    ScriptChanged[2] = false;
    Boxes().Expect("Are you sure", 6);
    EXPECT_TRUE(DeleteFileFromDialog("Open Auto-Bet File", folder_, "s.bet"));
    EXPECT_EQ(AutoBetFilePath[2], "");
    EXPECT_TRUE(ScriptChanged[2]);
    // SetUp does not reset the players' names, so the test clears the one it set.
    PlayerName[1].clear();
}

}  // namespace
}  // namespace marlowen
