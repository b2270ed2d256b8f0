// The Game menu's file commands and their save prompts with a scripted message box, a
// scripted file dialog and file writers the test controls.
#include "table/window/game_commands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <string>
#include <vector>

#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "dice/state.h"
#include "game/program_copy.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "odds/state.h"
#include "online/state.h"
#include "support/test_support.h"
#include "table/window/table_play.h"
#include "ui/file_request.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

// Runs the Game menu's commands against recorders: the fixture swaps the game file procedures for
// functions that write nothing and fills the window calls with lambdas. What a command wants
// written or opened lands in the shared record here, while the dialogs and windows it asks for
// land in the fixture's own lists. A test queues its answers first, runs the command, then reads
// these records together with globals such as GameChanged and GameFilePath. MsgResult carries a
// Cancel from one step of a command to the next, which is how a refused or failed step ends the
// whole command.
struct Written {
    std::vector<std::string> games, probabilities, opened;
    std::vector<std::string> game_thens;  // what each game save's failure box ends with
    std::vector<std::int32_t> scripts;
    bool game_fails = false;
    bool script_fails = false;
} written;

// Has no result to return: a failure shows only in LastError and in GameChanged staying true. The
// attempt is recorded before it can fail, so failed saves count in the lists too.
void SaveGameAsTold(const std::string& path, const std::string& then) {
    written.games.push_back(path);
    written.game_thens.push_back(then);
    if (written.game_fails) {
        LastError = "Disk full, Error #61\r occurred at: SaveGame";
        return;
    }
    GameFilePath = path;  // as SaveGame names the game after the file it saved
    GameChanged = false;
}
// Leaves ScriptChanged alone, so when a test finds the flag cleared, the command cleared it after
// a save that returned true.
bool SaveScriptAsTold(std::int32_t seat) {
    written.scripts.push_back(seat);
    if (written.script_fails) LastError = "Permission denied, Error #70";
    return !written.script_fails;
}
// Does not clear ProbabilitiesChanged, which leaves that to the code under test.
bool SaveProbabilitiesAsTold(const std::string& path) {
    written.probabilities.push_back(path);
    ProbabilityFilePath = path;
    return true;
}
bool OpenGameAsTold(const std::string& path) {
    written.opened.push_back(path);
    return true;
}

// Holds the queued dialog answers and the records of what was shown. The lambdas installed in
// SetUp write into these members, so they must not outlive the test object.
class GameCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        written = Written{};
        saved_procs_ = GameFileProcs();
        // The values go in by position: game, script, probabilities, open.
        GameFileProcs() = {&SaveGameAsTold, &SaveScriptAsTold, &SaveProbabilitiesAsTold,
                           &OpenGameAsTold};
        InstallWindowCalls({});
        // Notes each request as purpose, file kind and first file type, as in "Open session file
        // [Session file] Session files (*.crp)", and then plays the next queued answer.
        Windows().FileDialog = [this](const std::string& purpose, const std::string&,
                                      const std::vector<std::string>& types, std::int32_t) {
            dialogs.push_back(purpose + " [" + FileKind + "] " + (types.empty() ? "" : types[0]));
            // A failed ASSERT leaves only the lambda, not the test: the command goes on with
            // MsgResult as it was, and the test is marked as failed.
            ASSERT_FALSE(dialog_answers.empty()) << "an unexpected file dialog: " << purpose;
            const std::string answer = dialog_answers.front();
            dialog_answers.pop_front();
            // Cancel leaves FileChosenPath with its old value, so a command has to go by MsgResult
            // and not by the path.
            if (answer.empty()) {
                MsgResult = MsgResultCode::Cancel;
                return;
            }
            MsgResult = MsgResultCode::Ok;
            FileChosenPath = answer;
        };
        // Counted even when it is cancelled, so new_sessions tells how often the dialog came up
        // and not how many sessions began.
        Windows().NewSessionDialog = [this] {
            ++new_sessions;
            if (new_session_cancels) MsgResult = MsgResultCode::Cancel;
        };
        Windows().ShowToolWindow = [this](const std::string& name, bool owned) {
            shown.push_back(name + (owned ? " owned" : " free"));
        };
        Windows().ShowModalWindow = [this](const std::string& name) {
            shown.push_back(name + " modal");
        };
        Windows().RecordTableWindowPlace = [this] { ++resized; };
        Windows().KeyModifiers = [this] { return modifiers; };
        // Names and script flags are globals that outlive a test; one left set would bring up a
        // script prompt that the next test does not expect.
        for (int seat = 1; seat <= 8; ++seat) {
            PlayerName[seat] = "";
            ScriptChanged[seat] = false;
        }
    }
    void TearDown() override {
        GameFileProcs() = saved_procs_;
        // Drops the lambdas, which hold a pointer to this test object, before the object is
        // destroyed.
        InstallWindowCalls({});
    }
    // An empty file means that the script was never saved under a name, so a Yes to its prompt
    // leads to the file dialog.
    void Seat(std::int32_t seat, const std::string& name, bool changed,
              const std::string& file = "") {
        PlayerName[seat] = name;
        ScriptChanged[seat] = changed;
        AutoBetFilePath[seat] = file;
    }

    GameFileProcedures saved_procs_{};
    std::deque<std::string> dialog_answers;  // "" Cancel
    std::vector<std::string> dialogs, shown;
    int new_sessions = 0, resized = 0;
    bool new_session_cancels = false;
    std::int32_t modifiers = 0;
};

// The seats are asked in order. Joe's script has a file and is saved without a dialog, Ann's is
// unchanged, and Bob's needs a name. The Cancel there ends the command before Sue or the session
// is asked about, so just two boxes appear.
TEST_F(GameCommandsTest, ThePromptChainAndItsCancel) {
    Seat(1, "Joe", true, "/tmp/joe.bet");
    Seat(2, "Ann", false);
    Seat(3, "Bob", true);
    Seat(4, "Sue", true);
    Seat(5, "", true);  // a free seat is passed over
    GameChanged = true;
    Boxes().Expect("Joe's auto-bet script has not been saved.\r\rDo you want to save it now?",
                   MsgResultCode::Yes);
    Boxes().Expect("Bob's auto-bet script", MsgResultCode::Yes);
    dialog_answers = {""};  // Bob's script has no file: Cancel in the dialog
    mnuNew_Click();
    EXPECT_EQ(written.scripts, std::vector<std::int32_t>{1}) << "Joe's save stays";
    EXPECT_FALSE(ScriptChanged[1]);
    EXPECT_TRUE(ScriptChanged[3]);
    EXPECT_EQ(new_sessions, 0) << "Cancel ends the command";
    EXPECT_TRUE(GameChanged);
    ASSERT_EQ(Boxes().Shown().size(), 2u);
    EXPECT_EQ(Boxes().Shown()[0].title, "Save Auto-Bets?");
    EXPECT_EQ(Boxes().Shown()[0].style_flags, 0x400140E);
    EXPECT_EQ(Boxes().Shown()[0].help_id, 600);
    EXPECT_EQ(dialogs, std::vector<std::string>{
                           "Save auto-bet file as [Auto-bet file] Auto-bet files (*.bet)"});

    // No to every script, Yes to the session of an untitled game, and New goes on.
    Boxes().Clear();
    // Joe's flag was cleared by his save in the first run, so the second begins with Bob. A No
    // goes on to the next question and leaves the script marked as changed.
    Boxes().Expect("Bob's", MsgResultCode::No);
    Boxes().Expect("Sue's", MsgResultCode::No);
    Boxes().Expect("Your current session has not been saved.", MsgResultCode::Yes);
    // The untitled game is saved under this name, yet GameFilePath ends up empty: New clears the
    // title after the save.
    dialog_answers = {"/tmp/s.crp"};
    mnuNew_Click();
    EXPECT_TRUE(ScriptChanged[3] && ScriptChanged[4]);
    EXPECT_EQ(written.games, std::vector<std::string>{"/tmp/s.crp"});
    EXPECT_EQ(new_sessions, 1);
    EXPECT_EQ(GameFilePath, "") << "New leaves the game untitled";
    EXPECT_FALSE(GameChanged);
}

TEST_F(GameCommandsTest, NothingChangedGoesStraightToTheDialog) {
    mnuNew_Click();
    EXPECT_EQ(new_sessions, 1);
    EXPECT_TRUE(Boxes().Shown().empty());
    // The title is cleared only once the dialog has been accepted, so a Cancel must leave the old
    // path standing.
    new_session_cancels = true;
    GameFilePath = "/tmp/a.crp";
    mnuNew_Click();
    EXPECT_EQ(GameFilePath, "/tmp/a.crp") << "Cancel in the New Session dialog changes nothing";
}

TEST_F(GameCommandsTest, DefaultProbabilitiesAreOnlySavedThroughTheDialog) {
    ProbabilitiesChanged = true;
    // The upper case matters: the default file is recognised whatever its case and folder. A Yes
    // may then not write over it but has to ask for another name.
    ProbabilityFilePath = "/games/DEFAULT.PRB";
    Boxes().Expect(
        "Your current probabilities (listed on the configuration screen) have not "
        "been saved.",
        MsgResultCode::Yes);
    dialog_answers = {""};
    QuerySaveProbabilities();
    EXPECT_EQ(MsgResult, MsgResultCode::Cancel);
    EXPECT_TRUE(ProbabilitiesChanged);
    EXPECT_TRUE(written.probabilities.empty());

    // A file with a name of its own is written directly. The count of dialogs stays at 1 from the
    // first part, and MsgResult keeps the Yes, so a calling command would go on.
    ProbabilityFilePath = "/games/mine.prb";
    Boxes().Expect("probabilities", MsgResultCode::Yes);
    QuerySaveProbabilities();
    EXPECT_EQ(written.probabilities, std::vector<std::string>{"/games/mine.prb"});
    EXPECT_FALSE(ProbabilitiesChanged);
    EXPECT_EQ(MsgResult, MsgResultCode::Yes);
    EXPECT_EQ(dialogs.size(), 1u);
}

TEST_F(GameCommandsTest, SaveOnAnUntitledGameIsSaveAs) {
    GameFilePath = "";
    dialog_answers = {"/tmp/named.crp"};
    mnuSave_Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{
                           "Save session file as [Session file] Session files (*.crp)"});
    EXPECT_EQ(written.games, std::vector<std::string>{"/tmp/named.crp"});
    // Saving also records the place of the table window, once for this save.
    EXPECT_EQ(resized, 1);
    // A named game is written where it is, with no dialog; Save never asks about the session.
    GameChanged = true;
    // No dialog answer is queued, so a dialog opened here would fail the test at once.
    mnuSave_Click();
    EXPECT_EQ(written.games.back(), "/tmp/named.crp");
    EXPECT_EQ(dialogs.size(), 1u);
    // Cancel in Save As writes nothing.
    dialog_answers = {""};
    mnuSaveAs_Click();
    EXPECT_EQ(written.games.size(), 2u);
}

TEST_F(GameCommandsTest, AFailedSaveIsToldAndEndsTheCommand) {
    // A script that cannot be written: told with its reason, and the chain stops.
    Seat(1, "Joe", true, "/tmp/joe.bet");
    // Only the script save fails in this part, so the chain stops at Joe and never reaches the New
    // Session dialog.
    written.script_fails = true;
    Boxes().Expect("Joe's auto-bet script", MsgResultCode::Yes);
    Boxes().Expect("Joe's auto-bet script could not be saved.\r\rPermission denied",
                   MsgResultCode::Ok);
    mnuNew_Click();
    EXPECT_EQ(new_sessions, 0);
    EXPECT_TRUE(ScriptChanged[1]);

    // The session prompt: the game file reports its own failure; the command stops.
    Seat(1, "Joe", false);
    written.game_fails = true;
    GameChanged = true;
    GameFilePath = "/tmp/g.crp";
    Boxes().Expect("Your current session", MsgResultCode::Yes);
    mnuNew_Click();
    EXPECT_EQ(new_sessions, 0) << "a session that could not be saved is not thrown away";
    EXPECT_EQ(MsgResult, MsgResultCode::Cancel);
    EXPECT_TRUE(GameChanged);
    // New adds no closing sentence to the failure box, whereas Open, below, passes one on.
    EXPECT_EQ(written.game_thens.back(), "");

    // Open: the failed save's box says that no other game was opened, and none is asked
    // for; the game stays on the table, unsaved. A script's failed save says so too.
    const std::string not_opened = LanguageText(0, UiText::kOtherGameNotOpened);
    Boxes().Expect("Your current session", MsgResultCode::Yes);
    // Dialogs and opened files both stay empty, which shows that the failed save stopped the
    // command before it asked for a file.
    mnuOpen_Click();
    EXPECT_EQ(written.game_thens.back(), not_opened);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(written.opened.empty());
    EXPECT_TRUE(GameChanged);
    EXPECT_EQ(GameFilePath, "/tmp/g.crp");
    Seat(1, "Joe", true, "/tmp/joe.bet");
    Boxes().Expect("Joe's auto-bet script", MsgResultCode::Yes);
    // The whole box this time: the reason, a blank line, then the same closing sentence that the
    // game save was given.
    Boxes().Expect("Joe's auto-bet script could not be saved.\r\rPermission denied, Error #70\r\r" +
                       not_opened,
                   MsgResultCode::Ok);
    mnuOpen_Click();
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(written.opened.empty());
    // Joe's script would otherwise bring its prompt up again and stop the commands below before
    // they reach the game file.
    Seat(1, "Joe", false);

    // Save As and the session prompt of an untitled game save under the chosen name; a
    // save that fails leaves the game under its old name, or untitled.
    dialog_answers = {"/tmp/other.crp"};
    mnuSaveAs_Click();
    EXPECT_EQ(written.games.back(), "/tmp/other.crp");
    // The attempted name shows up in the record but not in GameFilePath, since the path changes
    // only when a save succeeds. Otherwise a later Save would go to a file that was never written.
    EXPECT_EQ(GameFilePath, "/tmp/g.crp");
    GameFilePath = "";
    dialog_answers = {"/tmp/named.crp"};
    Boxes().Expect("Your current session", MsgResultCode::Yes);
    mnuNew_Click();
    EXPECT_EQ(written.games.back(), "/tmp/named.crp");
    EXPECT_EQ(GameFilePath, "");
}

// The same two commands run under different roles and states. State 2 refuses both to the client,
// state 6 lets New through after a notice, and for the host state 6 skips every question.
TEST_F(GameCommandsTest, OnlineRefusalsAndTheHostsNewSession) {
    OnlineRole = 3;
    ClientHosting = 0;
    OnlineState = 2;
    Boxes().Expect(
        "You're currently connected to an online game  and are not allowed to "
        "start new sessions.",
        MsgResultCode::Ok);
    mnuNew_Click();
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].mode, 10);
    EXPECT_EQ(Boxes().Shown()[0].title, "Online connection");
    EXPECT_EQ(new_sessions, 0);
    Boxes().Expect("are not allowed to open saved games.\r\rIf you wish", MsgResultCode::Ok);
    mnuOpen_Click();

    // The client whose host starts a new session is told, then New runs as usual.
    OnlineState = 6;
    Boxes().Expect("Your host is starting a NEW session.", MsgResultCode::Ok);
    mnuNew_Click();
    EXPECT_EQ(new_sessions, 1);

    // The host: Open is refused while connected; New during a new session resets at once.
    OnlineRole = 1;
    OnlineState = 3;
    Boxes().Expect("As host, you may start a new game/session if desired.", MsgResultCode::Ok);
    mnuOpen_Click();
    EXPECT_TRUE(written.opened.empty());
    // Marked as changed on purpose: an ordinary New would ask about the session here, so the
    // missing box shows that the prompt was skipped.
    GameChanged = true;
    OnlineState = 6;
    mnuNew_Click();
    EXPECT_EQ(new_sessions, 1) << "no prompt and no dialog";
    EXPECT_FALSE(GameChanged);
}

// The argument says whether the message was found to come from the acting host, and the result
// says whether a session was started. The state is 4 before and after, whatever it is during the
// call.
TEST_F(GameCommandsTest, OnlyTheActingHostsMessageStartsANewSession) {
    OnlineRole = 1;
    OnlineState = 4;
    GameChanged = true;
    EXPECT_FALSE(OnlineNewSession(false));
    EXPECT_TRUE(GameChanged) << "an unverified message resets nothing";
    EXPECT_EQ(OnlineState, 4);
    EXPECT_TRUE(OnlineNewSession(true));
    EXPECT_FALSE(GameChanged);
    EXPECT_EQ(OnlineState, 4) << "the new-session state lasts for the call only";
    EXPECT_EQ(new_sessions, 0);
}

TEST_F(GameCommandsTest, OpenAsksThenReadsTheChosenFile) {
    GameFilePath = "/games/last.crp";
    dialog_answers = {"/games/other.crp"};
    mnuOpen_Click();
    EXPECT_EQ(dialogs,
              std::vector<std::string>{"Open session file [Session file] Session files (*.crp)"});
    // The dialog is offered the name of the game on the table without its folder:
    // "/games/last.crp" gives "last.crp".
    EXPECT_EQ(FileDefaultName, "last.crp");
    EXPECT_EQ(written.opened, std::vector<std::string>{"/games/other.crp"});
    dialog_answers = {""};
    mnuOpen_Click();
    EXPECT_EQ(written.opened.size(), 1u);
}

TEST_F(GameCommandsTest, OnlineSavesOnceThenOnlyShowsTheWindow) {
    AppPath = "/tmp/marlowen_menus_online/";
    // The process id keeps runs at the same time from sharing one roll history file.
    RollHistoryPath = "/tmp/marlowen_menus_online_" + std::to_string(::getpid()) + ".rol";
    // A later copy from the same folder keeps its game to restore among its own files.
    CopyNumber = 2;
    // As copy 2 the game goes to "Copy 2/restore.crp" below AppPath; the same command as copy 1
    // writes restore.crp in AppPath itself.
    mnuOnline_Click();
    CopyNumber = 1;
    EXPECT_EQ(written.games, std::vector<std::string>{AppPath + "Copy 2/restore.crp"});
    // Closed between the two parts and again at the end, so that no roll history stays open past
    // its use.
    CloseRollHistory();
    written.games.clear();
    shown.clear();
    mnuOnline_Click();
    EXPECT_EQ(written.games, std::vector<std::string>{AppPath + "restore.crp"});
    EXPECT_EQ(shown, std::vector<std::string>{"frmOnline owned"});
    // With the window marked as open, the command only brings it up again. A second save would
    // replace the game kept for restoring with the one now on the table.
    OnlineWindowOpen = true;
    mnuOnline_Click();
    EXPECT_EQ(written.games.size(), 1u) << "nothing is saved again";
    EXPECT_EQ(shown.size(), 2u);
    CloseRollHistory();
}

TEST_F(GameCommandsTest, HotKeysPathAndConfigureWindows) {
    mnuHotKeys_Click();
    modifiers = 2;
    mnuHotKeys_Click();
    // 3 is 1 and 2 together, so the command has to test the bit of value 2; a comparison with 2
    // would miss this case and show the window free.
    modifiers = 3;  // the Ctrl key's own state counts, whatever else is held
    mnuHotKeys_Click();
    mnuShowPath_Click();
    // With this value the dice window follows once the configure window has closed, so one command
    // adds two entries to the list, in that order.
    DiceAction = 3;
    mnuConfigure_Click();
    EXPECT_EQ(shown,
              (std::vector<std::string>{"frmHotKeys free", "frmHotKeys owned", "frmHotKeys owned",
                                        "frmPath modal", "frmConfigure modal", "frmDice owned"}));
}

}  // namespace
}  // namespace marlowen::testing
