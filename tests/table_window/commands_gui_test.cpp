// The Action and Players commands and the shut-down questions: what each does to the
// bets and the players, the texts it shows, and the guards that stop it.
#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "bets/operations.h"
#include "dice/state.h"
#include "files/hotkeys.h"
#include "files/state.h"
#include "game/bet_kinds.h"
#include "game/events_log.h"
#include "game/program_copy.h"
#include "game/seats.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "odds/state.h"
#include "platform/safe_save.h"
#include "table/window/script_services.h"
#include "table/window/table_commands.h"
#include "table/window/table_keys.h"
#include "table/window/table_shutdown.h"
#include "table_window/play_fixture.h"

namespace marlowen::testing {
namespace {

// Whatever the close's game save writes, the test says how it went.
bool save_fails = false;
// Replaces the game save at the close and writes no file. The reason goes out through why only on
// failure, and true means saved, so a test steers the close by setting save_fails alone.
bool SaveGameAsTold(const std::string&, std::string* why) {
    if (save_fails) *why = "Disk full";
    return !save_fails;
}
// And the hot-keys save: the reason it fails with, or none.
const char* hot_keys_fail = nullptr;
// One pointer serves as both switch and text: null means the save succeeds, anything else is the
// reason it fails with.
bool SaveHotkeysAsTold(std::string* why) {
    if (hot_keys_fail) *why = hot_keys_fail;
    return hot_keys_fail == nullptr;
}

// Gives each test a folder of its own and points AppPath at it, so that whatever the program
// writes stays there. The game save is replaced by SaveGameAsTold; the hot-keys save stays the
// program's own unless a test swaps it too.
class CommandsTest : public PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        // The process id keeps two runs at the same time apart, and the test's name keeps the
        // tests of one run apart.
        dir_ = std::filesystem::temp_directory_path() /
               ("marlowen_play_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that ended before TearDown may have left files here, and the rename tests depend
        // on exactly which logs exist.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // The slash at the end is needed: paths are made by putting a file name straight after
        // AppPath.
        AppPath = dir_.string() + "/";
        save_fails = false;
        hot_keys_fail = nullptr;
        // Copied before the game save is replaced, so program_saves_ holds the real procedures.
        // TearDown puts them back, and tests that want real files on disk assign them to
        // CloseSaves() themselves.
        program_saves_ = CloseSaves();
        CloseSaves().game = &SaveGameAsTold;
    }
    void TearDown() override {
        // CloseSaves() is shared by the whole process. Without this, CloseSavesTest, which has no
        // fixture, could meet the replacement instead of the program's own save.
        CloseSaves() = program_saves_;
        std::filesystem::remove_all(dir_);
        PlayTest::TearDown();
    }
    std::filesystem::path dir_;
    TableCloseSaves program_saves_{};
};

// The argument tells the two ways in apart: false, as from the menu, arms a click mode and leaves
// the bet alone until the table is clicked; true, as from the key, acts at once on the bet under
// the pointer.
TEST_F(CommandsTest, SingleBetCommandsActFromTheKeyAndArmFromTheMenu) {
    CurrentPlayer = 1;
    Put(1, 33, 12);
    MoveTo(1, 33);
    mnuCallBetOn_Click(false);
    EXPECT_EQ(TableClickMode, 1) << "the menu arms the action";
    EXPECT_NE(BetWorkingState[1][K(BetKind::Place6)], WorkingState::CalledOn);
    LayoutMouseDown(window, 1, 0, Spot(1, 33).x, Spot(1, 33).y);
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], WorkingState::CalledOn);
    EXPECT_EQ(TableClickMode, 0);

    // The bet is called on at this point, so calling it off only takes it back to its come-out
    // setting and not to CalledOff.
    mnuCallBetOff_Click(true);
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], WorkOnComeOut[1][K(BetKind::Place6)])
        << "called the other way: normal";
}

// The pointer reads 47, the odds place, while the money lies on 46, the Don't Pass bet itself. Buy
// refuses with its message; Remove, finding no odds to take, takes down the flat bet.
TEST_F(CommandsTest, BuyAndRemoveOverDontPassOddsWithoutOdds) {
    CurrentPlayer = 1;
    Put(1, 46, 10);
    // The point is set before the pointer moves, because MouseHotspot is worked out by the move
    // and not by the commands that read it later.
    PointNumber = 6;
    MoveTo(1, 46);
    ASSERT_EQ(MouseHotspot, 47);
    Boxes().Expect("You can only buy Place bets.", MsgResultCode::Ok);
    mnuBuyPlaceBet_Click(true);
    mnuRemoveBet_Click(true);
    EXPECT_TRUE(Bets[1][K(BetKind::DontPass)].IsZero());
}

// Called as from the key, the command must neither act nor fall back to arming a click, so
// TableClickMode stays 0 both with nothing under the pointer and with a rail item there.
TEST_F(CommandsTest, RemoveOverNothingDoesNothing) {
    CurrentPlayer = 1;
    MouseHotspot = 0;
    mnuRemoveBet_Click(true);
    MouseHotspot = 1005;  // a rail item other than the check stacks
    mnuRemoveBet_Click(true);
    EXPECT_EQ(TableClickMode, 0);
}

TEST_F(CommandsTest, CallAllLeavesLineAndComeBetsAndPropsAlone) {
    CurrentPlayer = 1;
    Put(1, 43, 10);
    Put(1, 33, 12);
    Put(1, 90, 5);  // Make All
    // Both states are read before the command and compared afterwards, so the test holds whatever
    // state a new bet starts in.
    const std::int32_t line = BetWorkingState[1][K(BetKind::PassLine)];
    const std::int32_t prop = BetWorkingState[1][K(BetKind::MakeAll)];
    // Starting from called on shows both steps: the first call brings the bet back to its come-out
    // setting, and only the second reaches CalledOff.
    BetWorkingState[1][K(BetKind::Place6)] = WorkingState::CalledOn;
    mnuCallAllBetsOff_Click();
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], WorkOnComeOut[1][K(BetKind::Place6)])
        << "called ON goes back to normal";
    mnuCallAllBetsOff_Click();
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], WorkingState::CalledOff);
    EXPECT_EQ(BetWorkingState[1][K(BetKind::PassLine)], line);
    EXPECT_EQ(BetWorkingState[1][K(BetKind::MakeAll)], prop);
    EXPECT_TRUE(GameChanged);
}

TEST_F(CommandsTest, RemoveAllShowsNoOptionalMessageAndRestoresTheSettings) {
    CurrentPlayer = 1;
    Put(1, 33, 12);
    Put(1, 49, 10);
    Put(1, 43, 10);
    PointNumber = 6;  // the Pass Line may not come down now: said only when shown
    // With the point on 6 and ten established, the Pass Line bet is one that has to stay. After
    // the command the Place 6 and the Field are at zero, while the line still holds its 10.
    EstablishedAmount[1][K(BetKind::PassLine)] = M(10);
    // The command must not show the optional message about the line bet, and whatever it does to
    // keep quiet must leave the player's own message settings as they were.
    const std::int32_t flags = NotifyFlags;
    mnuRemoveAllBets_Click();
    EXPECT_TRUE(Bets[1][K(BetKind::Place6)].IsZero());
    EXPECT_TRUE(Bets[1][K(BetKind::Field)].IsZero());
    EXPECT_EQ(Bets[1][K(BetKind::PassLine)], M(10));
    EXPECT_EQ(NotifyFlags, flags);
}

// Moving takes two steps: the command arms mode 12 for the selected player, and the next click on
// the rail carries it out. Seat 0 stands for no selection and arms nothing.
TEST_F(CommandsTest, MoveArmsTheRailClickAndTheClickMovesThePlayer) {
    CurrentPlayer = 0;
    mnuPlayerMove_Click();
    EXPECT_EQ(TableClickMode, 0) << "no player selected: nothing";
    CurrentPlayer = 2;
    mnuPlayerMove_Click();
    EXPECT_EQ(TableClickMode, 12);
    EXPECT_EQ(ClickModePrompt(), "Click the rail where you want to put Ann");
    // The rail item 6000 belongs to seat 6. Ann has to leave seat 2 in the same step, or she would
    // stand at the table twice, and the mode must drop back to 0 so that the next click is an
    // ordinary one.
    ClickAt(Find(6000));
    EXPECT_EQ(PlayerName[6], "Ann");
    EXPECT_TRUE(PlayerName[2].empty());
    EXPECT_EQ(TableClickMode, 0);
}

// Joe and JOE differ only in case and count as the same name for the log, so the path stays at
// Joe.slg and no question about another log is expected.
TEST_F(CommandsTest, RenameInOtherCaseChangesOnlyTheName) {
    CurrentPlayer = 1;
    EventsLogOn = true;
    SessionsLogPath[1] = AppPath + "Joe.slg";
    Boxes().Expect("Enter a new name for Joe.", MsgResultCode::Ok, "JOE");
    mnuPlayerRename_Click();
    EXPECT_EQ(PlayerName[1], "JOE");
    EXPECT_EQ(SessionsLogPath[1], AppPath + "Joe.slg");
    // The flag is global and this fixture's TearDown does not touch it, so the test turns it off
    // itself.
    EventsLogOn = false;
}

// The expected boxes are answered in order. The first answer is refused because of the tilde, and
// the refusal is itself the second question, so Cancel there ends the rename with the old name
// kept.
TEST_F(CommandsTest, RenameRefusesTheOnlineFrameCharacterAndAsksAgain) {
    CurrentPlayer = 1;
    Boxes().Expect("Enter a new name for Joe.", MsgResultCode::Ok, "Jo~e");
    Boxes().Expect("contains \"~\"", MsgResultCode::Cancel);
    mnuPlayerRename_Click();
    EXPECT_EQ(PlayerName[1], "Joe");
}

TEST_F(CommandsTest, RenameAsksBeforeDeletingAFileThatIsNoSessionsLog) {
    CurrentPlayer = 1;
    SessionsLogPath[1] = AppPath + "Joe.slg";
    std::ofstream(AppPath + "Joe.slg") << "Marlowen Sessions Log, Data Format 5.0";
    // The file has the name the log would take but lacks the header line that marks a Sessions
    // Log, so it counts as the user's own.
    std::ofstream(AppPath + "Max.slg") << "my own notes";
    Boxes().Expect("Enter a new name for Joe.", MsgResultCode::Ok, "Max");
    // No protects the file and does not cancel the rename: the player becomes Max, while his log
    // goes on under Joe.slg because the name Max.slg is taken.
    Boxes().Expect("is not a Sessions Log", MsgResultCode::No);
    mnuPlayerRename_Click();
    EXPECT_EQ(PlayerName[1], "Max");
    std::ifstream kept(AppPath + "Max.slg");
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "my own notes");
    EXPECT_EQ(SessionsLogPath[1], AppPath + "Joe.slg") << "the current log keeps its name";
}

TEST_F(CommandsTest, RenameOfferstheOlderLogOfTheNewName) {
    CurrentPlayer = 1;
    SessionsLogPath[1] = AppPath + "Joe.slg";
    std::ofstream(AppPath + "Joe.slg") << "Marlowen Sessions Log, Data Format 5.0 current";
    std::ofstream(AppPath + "Max.slg") << "Marlowen Sessions Log, Data Format 5.0 older";
    Boxes().Expect("Enter a new name for Joe.", MsgResultCode::Ok, "Max");
    // No turns the older log down, so the current one takes over its name: Max.slg then holds the
    // text ending in "current", and Joe.slg is gone.
    Boxes().Expect("has an older Sessions Log available", MsgResultCode::No);
    mnuPlayerRename_Click();
    std::ifstream now(AppPath + "Max.slg");
    std::string text;
    std::getline(now, text);
    EXPECT_EQ(text, "Marlowen Sessions Log, Data Format 5.0 current");
    EXPECT_FALSE(std::filesystem::exists(AppPath + "Joe.slg"));
    EXPECT_EQ(SessionsLogPath[1], AppPath + "Max.slg");
}

// With no players the mode is refused with a message and stays off. With a player selected, the
// same command shows the entry box and gives it the focus, ready for typing.
TEST_F(CommandsTest, KeyInModeNeedsAPlayer) {
    PlayerCount = 0;
    Boxes().Expect("there are no players at the table.", MsgResultCode::Ok);
    mnuKeyInBetAmounts_Click();
    EXPECT_FALSE(KeyInBetAmounts);
    PlayerCount = 2;
    CurrentPlayer = 1;
    mnuKeyInBetAmounts_Click();
    EXPECT_TRUE(KeyInBetAmounts);
    EXPECT_TRUE(TableEntryBox.Visible);
    EXPECT_EQ(window.focused, 1);
}

TEST_F(CommandsTest, KeyInClickChoosesTheBetAndTheNextPressAppliesTheAmount) {
    CurrentPlayer = 1;
    mnuKeyInBetAmounts_Click();
    Click(1, 49);
    // Tag holds the chosen bet's spot as text. It is what ties a typed amount to its bet until the
    // next press.
    EXPECT_EQ(TableEntryBox.Tag, "49");
    EXPECT_TRUE(Bets[1][K(BetKind::Field)].IsZero())
        << "in key-in mode a click only chooses the bet";
    TableEntryBox.Text = "15";
    // The order inside this press matters: the 15 goes to the bet still named by Tag, 49, and only
    // then does Tag become 33. The other way round, the Field's amount would land on the Place 6.
    Click(1, 33);
    EXPECT_EQ(Bets[1][K(BetKind::Field)], M(15));
    EXPECT_EQ(TableEntryBox.Tag, "33");
}

TEST_F(CommandsTest, RollCommandDuringARollStartsNoSecondRoll) {
    RollInProgress = true;
    CurrentPlayer = 1;
    // With a chip chosen and the pointer on the Field, a command that fell through to an ordinary
    // press would place a bet, which is what the check for zero would catch.
    ChipSelection = 1;
    MoveTo(1, 49);
    mnuRollDice_Click();
    RollInProgress = false;
    EXPECT_TRUE(Bets[1][K(BetKind::Field)].IsZero())
        << "nor does it become a press on the pointer's bet";
}

// No road starts a roll inside a run: a script run, a roll under way, Auto-Roll and
// Hyper-Drive each stop the key, the menu command and the right button (asking whether
// to stop, where the run can be stopped); no roll begins.
TEST_F(CommandsTest, NoRoadRollsDuringARun) {
    // One kind of run: the global flag that marks it, and the question each road asks. The right
    // button has a text of its own because the wording differs, as in "auto-rolling" against
    // "Auto-Rolling".
    struct Run {
        bool* flag;
        const char* question;        // "" none
        const char* mouse_question;  // the right button's ("" none: a plain press)
    };
    const Run runs[] = {
        {&AutoBetRunning, "Do you want to stop auto-betting?", "Do you want to stop auto-betting?"},
        {&HyperDrive, "Do you want to stop the Hyper-Drive?",
         "Do you want to stop the Hyper-Drive?"},
        {&AutoRoll, "Do you want to stop auto-rolling?", "Do you want to stop Auto-Rolling?"},
        {&RollInProgress, "", ""},
    };
    enum Road { kKey, kMenu, kRightButton };
    CurrentPlayer = 1;
    for (const Run& run : runs)
        for (Road road : {kKey, kMenu, kRightButton}) {
            SCOPED_TRACE(std::string(run.question) + " road " + std::to_string(road));
            // GameChanged is the sign that a roll began. The last lines of the test show that a
            // real roll sets it, so finding it false here means something.
            GameChanged = false;
            *run.flag = true;
            const char* question = road == kRightButton ? run.mouse_question : run.question;
            // No lets the run go on, and the answer must not be taken as leave to roll either. A
            // roll under way has an empty text, so no box is expected for it.
            if (*question) Boxes().Expect(question, MsgResultCode::No);
            std::int32_t key = 113;  // F2
            switch (road) {
                case kKey:
                    TableFormKeyDown(key, 0);
                    break;
                case kMenu:
                    mnuRollDice_Click();
                    break;
                case kRightButton:
                    LayoutMouseDown(window, 2, 0, 0, 0);
                    break;
            }
            *run.flag = false;
            EXPECT_FALSE(GameChanged) << "a roll began";
        }
    // With no run under way the same command does roll.
    mnuRollDice_Click();
    EXPECT_TRUE(GameChanged);
}

// TableQueryUnload returns true to keep the window open. Even a Yes only stops the run: the first
// close is still refused, and the user has to close again.
TEST_F(CommandsTest, CloseDuringAutoRollAsksAndStaysOpen) {
    AutoRoll = true;
    Boxes().Expect("Do you want to stop auto-rolling?", MsgResultCode::Yes);
    EXPECT_TRUE(TableQueryUnload());
    AutoRoll = false;
    EXPECT_FALSE(TableQueryUnload()) << "the second close goes ahead";
}

// The close saves through the game files' own procedures.
TEST(CloseSavesTest, AreTheGameFilesOwn) {
    // Comparing addresses shows that the close really calls these functions. The cast names the
    // wanted signature, which is needed wherever a function's name is overloaded.
    EXPECT_EQ(CloseSaves().game,
              static_cast<bool (*)(const std::string&, std::string*)>(&SaveGame));
    EXPECT_EQ(CloseSaves().hotkeys, static_cast<bool (*)(std::string*)>(&SaveHotkeys));
}

// The same failure is asked about twice: No returns true and keeps the program, Yes returns false
// and lets it end with the game unsaved.
TEST_F(CommandsTest, FailedSaveAtCloseIsToldAndMayKeepTheProgram) {
    save_fails = true;
    Boxes().Expect("The game could not be saved to:\r\r" + AppPath +
                       "default.crp\r\rDisk full\r\rExit anyway?",
                   MsgResultCode::No);
    EXPECT_TRUE(TableQueryUnload());
    Boxes().Expect("Disk full", MsgResultCode::Yes);
    EXPECT_FALSE(TableQueryUnload());
}

// An end that the system asked for goes on after a failed save, nobody there to ask: the
// failure is told where the program was started from.
TEST_F(CommandsTest, AFailedSaveDoesNotKeepAnEndTheSystemAskedFor) {
    save_fails = true;
    EndingUnasked = true;
    ::testing::internal::CaptureStderr();
    // The result is taken first and checked after stderr and EndingUnasked are back to normal, so
    // a failed check cannot leave either of them changed for later tests.
    const bool kept = TableQueryUnload();
    const std::string told = ::testing::internal::GetCapturedStderr();
    EndingUnasked = false;
    EXPECT_FALSE(kept);
    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_NE(
        told.find("The game could not be saved to:\n\n" + AppPath + "default.crp\n\nDisk full"),
        std::string::npos)
        << told;
}

// What the close writes, for the first copy started from the folder and for a later one:
// a later copy's game and probability table go to its own folder and the first copy's
// stay as they were; a hot-keys file that the other copy wrote since this one last read
// or wrote it stays as the other copy wrote it, unless this copy's table changed since.
TEST_F(CommandsTest, TheCloseWritesNothingOverTheOtherCopysFiles) {
    // This test looks at real files, so the replacement from SetUp has to go.
    CloseSaves() = program_saves_;
    const struct {
        const char* name;
        int copy;
        bool other_wrote_hot_keys;
        bool changed_here;  // this copy's hot-keys changed after the other's write
    } kCases[] = {
        {"the first copy", 1, false, false},
        {"a later copy", 2, false, false},
        {"a later copy, the hot-keys written by the first since", 2, true, false},
        {"the first copy, the hot-keys written by a later one since", 1, true, false},
        {"the first copy, its hot-keys changed after a later one's", 1, true, true},
    };
    const std::string first_game = "the first copy's game", first_table = "its table";
    const std::string keys = AppPath + "Hot-keys.hky";
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, or files written by the case before could satisfy the checks of
        // this one.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "Copy 2");
        CopyNumber = c.copy;
        if (c.copy > 1) {
            // The first copy's files hold plain words that no real save would produce, so any
            // write over them shows.
            std::ofstream(AppPath + "default.crp") << first_game;
            std::ofstream(AppPath + "default.prb") << first_table;
        }
        HotKeysFilePath = keys;
        // Record 0 is not used: the keys run from 1 to HotKeyCount, so one key needs two records.
        HotKeys.assign(2, HotKeyRecord{});
        HotKeys[1].Key = "A";
        HotKeys[1].Text = "mine.bet";
        HotKeyCount = 1;
        std::string why;
        // This save has to come before the other copy's write. It sets the state of the file that
        // this copy knows, against which a later write by someone else can be noticed.
        ASSERT_TRUE(SaveHotkeys(&why)) << why;
        if (c.other_wrote_hot_keys) {
            HotKeyRecord theirs;
            theirs.Key = "B";
            theirs.Text = "theirs.bet";
            // SaveFile's result tests true on failure, the opposite of SaveHotkeys above, hence
            // ASSERT_FALSE.
            ASSERT_FALSE(platform::SaveFile(keys, LayHotKeysFile({}, {HotKeyRecord{}, theirs}, 1)));
        }
        // Read after the other copy's write, so where there was one it holds "theirs.bet", the
        // text that must survive the close.
        const std::string keys_before = ReadFileText(keys);
        if (c.changed_here) HotKeys[1].Text = "changed.bet";
        ProbabilitiesChanged = true;
        // The answer is No, yet default.prb is still written in the copy's own folder, as the
        // checks below require. The question does not decide about that file.
        Boxes().Expect("Do you want to save them now?", MsgResultCode::No);
        EXPECT_FALSE(TableQueryUnload());
        const std::string own = CopyFolder();
        EXPECT_EQ(own, c.copy > 1 ? AppPath + "Copy 2/" : AppPath);
        // Searching backwards from position 0 can only match at the very start, so this checks
        // that the file begins with the header.
        EXPECT_EQ(ReadFileText(own + "default.crp").rfind("Marlowen Vantor Game File", 0), 0u);
        EXPECT_EQ(ReadFileText(own + "default.prb").rfind("Marlowen Probability File", 0), 0u);
        if (c.copy > 1) {
            EXPECT_EQ(ReadFileText(AppPath + "default.crp"), first_game);
            EXPECT_EQ(ReadFileText(AppPath + "default.prb"), first_table);
        }
        // A change made here outranks the other copy's write and goes to disk; without one, the
        // other's file stays byte for byte; with neither, this copy's own key is still there.
        if (c.changed_here)
            EXPECT_NE(ReadFileText(keys).find("changed.bet"), std::string::npos);
        else if (c.other_wrote_hot_keys)
            EXPECT_EQ(ReadFileText(keys), keys_before);
        else
            EXPECT_NE(ReadFileText(keys).find("mine.bet"), std::string::npos);
    }
    CopyNumber = 1;
}

// The program's own saves on a full disk: one failure, one box, in the user's words.
TEST_F(CommandsTest, AFullDiskAtCloseGivesOneBox) {
    CloseSaves() = program_saves_;
    // With no hot-keys path, the game file is the only save left to fail, and the text names it
    // alone.
    HotKeysFilePath.clear();
    // A write past the size limit raises a signal that ends the process by default. Ignored, the
    // write fails with an error instead, which is what the program has to report.
    platform::IgnoreFileSizeSignal();
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Only the soft limit is lowered. An ordinary process cannot raise its hard limit again, so
    // lowering that too would make it impossible to restore.
    const rlimit full{4096, old.rlim_max};  // far less than a game file
    ::setrlimit(RLIMIT_FSIZE, &full);
    Boxes().Expect("The game could not be saved to:", MsgResultCode::No);
    // The limit is lifted before any check runs, because it applies to every file the process
    // writes, a test report included.
    const bool kept = TableQueryUnload();
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_TRUE(kept);
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].text, "The game could not be saved to:\r\r" + AppPath +
                                           "default.crp\r\rDisk full\r\rExit anyway?");
}

// Every save of the close that failed is named in the one question, with its reason.
TEST_F(CommandsTest, EverySaveThatFailedAtCloseIsNamedInOneQuestion) {
    const std::string game = AppPath + "default.crp", keys = AppPath + "Hot-keys.hky";
    const std::string both = "The game and the hot-keys could not be saved to:\r\r";
    // The layout depends on the reasons: one shared by both files is given once, below the two
    // paths, while different ones follow each path after a colon.
    const struct {
        const char* name;
        bool game_fails;
        const char* hot_keys_fail;
        std::string text;
    } kCases[] = {
        {"the game", true, nullptr,
         "The game could not be saved to:\r\r" + game + "\r\rDisk full\r\rExit anyway?"},
        {"the hot-keys", false, "Disk full",
         "The hot-keys could not be saved to:\r\r" + keys + "\r\rDisk full\r\rExit anyway?"},
        {"both, for one reason", true, "Disk full",
         both + game + "\r" + keys + "\r\rDisk full\r\rExit anyway?"},
        {"both, each for its own", true, "Read-only file system",
         both + game + ": Disk full\r" + keys + ": Read-only file system\r\rExit anyway?"},
    };
    // Both saves now only report what they are told, so each mix of success and failure can be had
    // without touching the disk.
    CloseSaves().hotkeys = &SaveHotkeysAsTold;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        HotKeysFilePath = keys;
        save_fails = c.game_fails;
        hot_keys_fail = c.hot_keys_fail;
        for (const std::int32_t answer : {MsgResultCode::No, MsgResultCode::Yes}) {
            // Cleared on each pass, so that the count of one below covers this close only.
            Boxes().Clear();
            Boxes().Expect(c.text, answer);
            EXPECT_EQ(TableQueryUnload(), answer == MsgResultCode::No) << "No keeps the program";
            ASSERT_EQ(Boxes().Shown().size(), 1u);
            EXPECT_EQ(Boxes().Shown()[0].text, c.text);
        }
    }
}

// The program's own saves, where neither file can be written: one question names both.
TEST_F(CommandsTest, AFolderNothingCanBeSavedInGivesOneQuestionAtClose) {
    CloseSaves() = program_saves_;
    HotKeysFilePath = AppPath + "Hot-keys.hky";
    const struct {
        const char* name;
        bool read_only;
        const char* why;
    } kCases[] = {
        {"a full disk", false, "Disk full"},
        {"a read-only folder", true, "Permission denied"},
    };
    platform::IgnoreFileSizeSignal();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string text = "The game and the hot-keys could not be saved to:\r\r" + AppPath +
                                 "default.crp\r" + HotKeysFilePath + "\r\r" + c.why +
                                 "\r\rExit anyway?";
        Boxes().Clear();
        Boxes().Expect(text, MsgResultCode::No);
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        // Sixteen bytes is too little even for the small hot-keys file, so both saves fail. In the
        // read-only case the limit keeps its old value and the folder alone stops them.
        const rlimit full{c.read_only ? old.rlim_cur : 16, old.rlim_max};
        // Read and enter without write: the folder can be searched, but no file can be made in it.
        // Root is not held back by these bits, so this case needs an ordinary user.
        if (c.read_only)
            std::filesystem::permissions(
                dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        ::setrlimit(RLIMIT_FSIZE, &full);
        const bool kept = TableQueryUnload();
        ::setrlimit(RLIMIT_FSIZE, &old);
        // Given back at once, as TearDown could not delete files from a folder without write
        // permission.
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
        EXPECT_TRUE(kept);
        ASSERT_EQ(Boxes().Shown().size(), 1u);
        EXPECT_EQ(Boxes().Shown()[0].text, text);
    }
}

}  // namespace
}  // namespace marlowen::testing
