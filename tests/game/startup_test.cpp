// Start-up: the sound lists from the program folder, the missing-library notice, the
// pause, and the order of the steps with the start-up error question.
#include "game/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/errors.h"
#include "dice/play_table.h"
#include "dice/state.h"
#include "files/game_file.h"
#include "game/placement.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "support/test_support.h"
#include "table/geometry/state.h"
#include "ui/message.h"

namespace fs = std::filesystem;

namespace marlowen {
namespace {

// A program folder of its own for each test, holding the named (empty) files.
class StartupFolder : public ::testing::Test {
  protected:
    // The seed and the test's name go into the folder's name, so two tests do not share one.
    // Whatever an earlier run left at that path is deleted before the folder is made again.
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("marlowen_startup_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The closing slash matters: the tests below build paths as AppPath + "ann.slg", with no
        // separator of their own.
        AppPath = dir_.string() + "/";
        // RngFallback is a global that outlives a test, so it goes back to 0 here.
        RngFallback = 0;
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The stream is a temporary that closes at the end of its statement, so a file is on disk
    // before the next is made. An existing file of the same name is overwritten.
    void Make(const std::vector<std::string>& names) {
        for (const auto& n : names) std::ofstream(dir_ / n) << "x";
    }
    fs::path dir_;
};

// Numbers below 10 get a leading zero: Numbered("Anna", 1, 18) gives Anna01.stk to Anna18.stk. The
// range includes both ends, and is empty when from is above to.
std::vector<std::string> Numbered(const std::string& set, int from, int to) {
    std::vector<std::string> names;
    for (int k = from; k <= to; ++k)
        names.push_back(set + (k < 10 ? "0" : "") + std::to_string(k) + ".stk");
    return names;
}

TEST_F(StartupFolder, SoundListsAndTheirStartingChoices) {
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::vector<std::string> voices;  // VoiceSets(1..n)
        // The choices count from 1, and 0 means no file of that kind was found. With Alpha.dce,
        // SOFT.DCE and Zed.dce the dice choice is 2, the place of SOFT.DCE in alphabetical order;
        // without a soft one it is 1. Three check sounds give 1, four give 4.
        int voice, dice, win, check;
    };
    // Eighteen numbered files of one voice must fold into a single entry, so with Bob01.stk added
    // the list holds two names, not nineteen.
    std::vector<std::string> anna_bob = Numbered("Anna", 1, 18);
    anna_bob.push_back("Bob01.stk");
    // clang-format off
    const Case cases[] = {
        {"empty folder",          {},                                          {},              0, 0, 0, 0},
        {"two voice sets",        anna_bob,                                    {"Anna", "Bob"}, 1, 0, 0, 0},
        {"soft dice in any case", {"Alpha.dce", "SOFT.DCE", "Zed.dce"},        {},              0, 2, 0, 0},
        {"first dice otherwise",  {"Rattle.dce", "Bang.dce"},                  {},              0, 1, 0, 0},
        {"one win sound",         {"Chime.win"},                               {},              0, 0, 1, 0},
        {"two win sounds",        {"Chime.win", "DING.WIN"},                   {},              0, 0, 2, 0},
        {"three check sounds",    {"a.chp", "b.chp", "c.chp"},                 {},              0, 0, 0, 1},
        {"four check sounds",     {"a.chp", "b.chp", "c.chp", "d.chp"},        {},              0, 0, 0, 4},
        {"a name too short",      {"01.stk", "Sam01.stk"},                     {"Sam"},         1, 0, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one folder, so it is emptied first; otherwise the previous row's files
        // would be listed too.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Make(c.files);
        ListSoundFiles();
        // Element 0 holds the number of sets as text, and the names start at element 1. A wrong
        // count ends the test here, before the names are compared.
        ASSERT_EQ(VoiceSets.front(), std::to_string(c.voices.size()));
        EXPECT_EQ(std::vector<std::string>(VoiceSets.begin() + 1, VoiceSets.end()), c.voices);
        EXPECT_EQ(VoiceIndex, c.voice);
        EXPECT_EQ(DiceSoundIndex, c.dice);
        EXPECT_EQ(WinSoundIndex, c.win);
        EXPECT_EQ(CheckSoundIndex, c.check);
    }
}

TEST_F(StartupFolder, MissingLibrariesAreNamedInOneNotice) {
    struct Case {
        const char* name;
        std::vector<std::string> files;
        // The value adds up by library: 1 when mt19937ar.dll is missing, 2 when twistmt.dll is,
        // and 3 when both are.
        int fallback;
        std::vector<std::string> pieces;  // in the notice, in this order
    };
    // clang-format off
    const Case cases[] = {
        {"both present",   {"mt19937ar.dll", "twistmt.dll"}, 0, {}},
        {"twistmt missing", {"mt19937ar.dll"},               2, {"TWISTMT.DLL", "#2 and #7."}},
        {"mt missing",     {"twistmt.dll"},                  1, {"MT19937AR.DLL", "#1, #6, and #8."}},
        {"both missing",   {},                               3, {"#1, #6, and #8.\r\rUnable to locate a support file called TWISTMT.DLL",
                                                                 "\r\rThis problem usually happens",
                                                                 "run the installation program marlowen_setup again (the installer"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Make(c.files);
        // Cleared so that the value checked below comes from this row's call and not from the row
        // before.
        RngFallback = 0;
        // The box is announced before the call that shows it, and the first piece doubles as the
        // text it is recognised by. With both libraries present no box is announced.
        if (c.fallback) testing::Boxes().Expect(c.pieces.front(), MsgResultCode::Ok);
        CheckSupportLibraries();
        EXPECT_EQ(RngFallback, c.fallback);
        // With nothing missing there is no notice from this row to look at, so the text checks are
        // skipped.
        if (!c.fallback) continue;
        const auto& shown = testing::Boxes().Shown().back();
        EXPECT_EQ(shown.title, "Missing Support File");
        EXPECT_EQ(shown.style_flags, MsgStyle::ButtonOk);
        EXPECT_EQ(shown.mode, 1);
        // The search for a piece starts where the one before it was found, so a piece that stands
        // earlier in the text fails. After a miss the position is npos, and the pieces that follow
        // fail as well.
        std::size_t at = 0;
        for (const auto& piece : c.pieces) {
            at = shown.text.find(piece, at);
            EXPECT_NE(at, std::string::npos) << piece;
        }
        EXPECT_EQ(shown.text.find(".exe"), std::string::npos) << "a Linux program names no .exe";
    }
}

TEST(StartupPause, EndsAfterTheTimeOrAtMidnight) {
    testing::ScopedFakeClock fake;
    int turns = 0;
    // One turn moves the clock by 64 ms. Four turns make 256 ms, short of the 300 asked for, and
    // the fifth makes 320, hence the five turns expected.
    Windows().DoEvents = [&] {
        ++turns;
        fake.clock.Advance(64);
    };
    fake.clock.seconds = 1000;
    StartupPause(0.3);
    EXPECT_EQ(turns, 5);  // it yields at every pass until 0.3 s have gone

    turns = 0;
    // Counted from here the pause would end at 86400.25 s, a reading the clock does not reach
    // because it starts again from 0 at midnight. A wait that only compared against that end would
    // hang.
    fake.clock.seconds = 86399.95;
    Windows().DoEvents = [&] {
        ++turns;
        fake.clock.seconds = turns == 1 ? 86399.99 : 0.01;  // the clock passes midnight
    };
    StartupPause(0.3);
    // The first turn leaves the clock at 86399.99, still short of the end; the second takes it
    // back to 0.01, and that step backwards ends the pause.
    EXPECT_EQ(turns, 2);
    // The handler refers to this test's local variables, so it is taken out before they go out of
    // scope.
    Windows().DoEvents = nullptr;
}

// A clock that moves on at every reading, so the calibration and the pause end.
class RunningClock final : public platform::Clock {
  public:
    // Both readings advance this one counter, so neither can run backwards. A reading in seconds
    // adds 10 ms, which lets a wait of 0.3 s end after about thirty readings, and the start at
    // 40000 s keeps well away from midnight.
    std::uint32_t ms = 0;
    std::uint32_t Milliseconds() override { return ms += 1; }
    double SecondsSinceMidnight() override { return 40000 + (ms += 10) / 1000.0; }
};

TEST_F(StartupFolder, MainRunsTheWindowStepsInOrderAndAsksAfterAnError) {
    // Both libraries are present, so the missing-library notice does not add a box to those
    // checked below.
    Make({"mt19937ar.dll", "twistmt.dll", "Sam01.stk"});
    RunningClock clock;
    // The program keeps a pointer to this local clock, so it is set back to null before the test
    // returns.
    platform::SetClock(&clock);
    std::vector<std::string> steps;
    WindowCalls windows;
    windows.ProgramFolder = [&] { return dir_.string(); };
    windows.AddPrivateFont = [&](const std::string& path) {
        steps.push_back("font " + fs::path(path).filename().string());
        return std::string("Table Serif");
    };
    windows.ScreenTwips = [&](std::int32_t& x, std::int32_t& y) {
        steps.push_back("screen");
        x = y = 12;
    };
    windows.ShowTableWindow = [&] {
        // The step is recorded before the throw, and its text shows whether StartupDone was
        // already set when the window was asked for.
        steps.push_back(StartupDone ? "table (done)" : "table");
        throw std::runtime_error("Window refused");
    };
    windows.ShowAboutBox = [&] { steps.push_back("about"); };

    // The expected text joins three things: the exception's message, the error number 5 and the
    // name of the routine that failed.
    testing::Boxes().Expect("Window refused, Error #5 occurred at: Sub Main", MsgResultCode::Yes);
    InstallWindowCalls(windows);
    // Yes to the error question lets start-up carry on, so Main still returns true and "about"
    // follows the table step that threw.
    EXPECT_TRUE(Main());
    const std::vector<std::string> want = {"font CPF Serif Pro-Bold.otf", "screen", "table (done)",
                                           "about"};
    EXPECT_EQ(steps, want);
    EXPECT_EQ(AppPath, dir_.string() + "/");
    EXPECT_EQ(TableFontName, "Table Serif");
    EXPECT_EQ(TwipsPerPixelX, 12);
    EXPECT_EQ(PlayerName[0], "House");
    EXPECT_EQ(VoiceSets.at(1), "Sam");
    EXPECT_EQ(RngFallback, 0);
    const auto& question = testing::Boxes().Shown().front();
    EXPECT_EQ(question.title, "Notice");
    EXPECT_EQ(question.style_flags, 518);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the text begins with the sentence.
    EXPECT_EQ(
        question.text.rfind("The following error occurred while initilizing Marlowen.\r\r", 0), 0u);
    EXPECT_NE(question.text.find("\r\rWould you like to continue initialization?\r"),
              std::string::npos);

    // No: everything closes and start-up ends there, before the About box.
    steps.clear();
    testing::Boxes().Expect("Window refused", MsgResultCode::No);
    EXPECT_FALSE(Main());
    EXPECT_TRUE(Closing);
    // The table step is the last one recorded, so the About box was not reached after No.
    EXPECT_EQ(steps.back(), "table (done)");
    // The installed calls refer to local variables of this test, so an empty set replaces them
    // before those go.
    InstallWindowCalls({});
    platform::SetClock(nullptr);
}

// A No to the defaults' own error question ends start-up there: no table window, no About
// box, no notice of the missing libraries, and the program is told to end.
TEST_F(StartupFolder, NoToTheDefaultsQuestionEndsStartUp) {
    // A folder under the history's file name makes opening that file fail, which brings up the
    // error question from SetDefaultGame. The two libraries are left out on purpose, so a start-up
    // that went on would also show their notice.
    fs::create_directories(dir_ / "current roll history.rol");  // the history cannot open
    RunningClock clock;
    platform::SetClock(&clock);
    std::vector<std::string> steps;
    WindowCalls windows;
    windows.ProgramFolder = [&] { return dir_.string(); };
    windows.ShowTableWindow = [&] { steps.push_back("table"); };
    windows.ShowAboutBox = [&] { steps.push_back("about"); };
    InstallWindowCalls(windows);
    testing::Boxes().Expect("occurred at: SetDefaultGame", MsgResultCode::No);
    EXPECT_FALSE(Main());
    InstallWindowCalls({});
    EXPECT_TRUE(steps.empty());
    // The one box is the error question itself; a second would mean that start-up had gone on to
    // the library check.
    EXPECT_EQ(testing::Boxes().Shown().size(), 1u);
    EXPECT_TRUE(Closing);
    Closing = false;
    platform::SetClock(nullptr);
}

// A termination signal taken while start-up lets the loop run (its pause) ends the program
// once the table is up: start-up shows it, but not the About box, which waits for OK.
TEST_F(StartupFolder, AnEndTheSystemAskedForDuringStartUpShowsNoAboutBox) {
    Make({"mt19937ar.dll", "twistmt.dll"});
    RunningClock clock;
    platform::SetClock(&clock);
    std::vector<std::string> steps;
    WindowCalls windows;
    windows.ProgramFolder = [&] { return dir_.string(); };
    windows.DoEvents = [] { EndingUnasked = true; };  // as the signal's handling sets it
    windows.ShowTableWindow = [&] { steps.push_back("table"); };
    windows.ShowAboutBox = [&] { steps.push_back("about"); };
    InstallWindowCalls(windows);
    // An end asked for by the system is not a refusal: Main returns true here, where a No to an
    // error question makes it return false.
    EXPECT_TRUE(Main());
    InstallWindowCalls({});
    EndingUnasked = false;
    EXPECT_EQ(steps, std::vector<std::string>{"table"});
    platform::SetClock(nullptr);
}

// The last online session ended with nobody to answer whether to restore the table from
// before going online: start-up asks, once the table is up, when this user's file beside
// restore.crp holds the line that end wrote. Anything else at that name is not the
// program's: nothing is asked and it stays.
TEST_F(StartupFolder, AsksTheRestoreQuestionAnEndWhileOnlineLeftOwed) {
    const std::string line =
        "Marlowen: the restore question of the last online session is still to be asked\n";
    enum class At : std::uint8_t { kNothing, kLine, kOtherText, kFolder, kLinkToLine };
    const struct {
        const char* what;
        At at;
        // Cancel is only a marker in this table and is not given to a box. It makes the row expect
        // no question and an empty seat 1.
        std::int32_t answer;  // Cancel: not asked
        bool ended_during_start;
    } cases[] = {
        {"the end's line, Yes", At::kLine, MsgResultCode::Yes, false},
        {"the end's line, No", At::kLine, MsgResultCode::No, false},
        {"nothing there", At::kNothing, MsgResultCode::Cancel, false},
        {"a file of other text", At::kOtherText, MsgResultCode::Cancel, false},
        {"a folder", At::kFolder, MsgResultCode::Cancel, false},
        {"a link to a file holding the line", At::kLinkToLine, MsgResultCode::Cancel, false},
        {"the end's line, the start itself ended", At::kLine, MsgResultCode::Cancel, true},
    };
    Make({"mt19937ar.dll", "twistmt.dll"});
    RunningClock clock;
    platform::SetClock(&clock);
    const fs::path owed = dir_ / "restore.crp - ask at start";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The row before may have left a file, a folder or a link at this name, and remove_all
        // clears each of them. For a link it removes the link and not the file it points to.
        fs::remove_all(owed);
        fs::remove(dir_ / "elsewhere");
        fs::remove(dir_ / "copy.lock");
        // The game from before going online: Ann seated.
        play::HouseTable(AppPath);
        // Ann is in seat 1 when restore.crp is saved, so her name there after Main shows that the
        // file was loaded. After No, or with no question, start-up leaves the seat empty.
        play::SeatPlayer(1, "Ann", Money::Units(1000));
        SessionsLogPath[1] = AppPath + "ann.slg";
        std::ofstream(SessionsLogPath[1]).flush();
        RollHistoryPath = AppPath + "current roll history.rol";
        std::ofstream(RollHistoryPath).flush();
        SaveGame(AppPath + "restore.crp");
        switch (c.at) {
            case At::kNothing:
                break;
            case At::kLine:
                std::ofstream(owed) << line;
                break;
            case At::kOtherText:
                std::ofstream(owed) << "my notes\n";
                break;
            case At::kFolder:
                fs::create_directory(owed);
                break;
            case At::kLinkToLine:
                std::ofstream(dir_ / "elsewhere") << line;
                fs::create_symlink(dir_ / "elsewhere", owed);
                break;
        }
        std::vector<std::string> steps;
        WindowCalls windows;
        windows.ProgramFolder = [&] { return dir_.string(); };
        windows.ShowTableWindow = [&] { steps.push_back("table"); };
        windows.ShowAboutBox = [&] { steps.push_back("about"); };
        if (c.ended_during_start) windows.DoEvents = [] { EndingUnasked = true; };
        InstallWindowCalls(windows);
        // Boxes from earlier rows are dropped, so the counts below belong to this row alone.
        testing::Boxes().Clear();
        const bool asked = c.answer != MsgResultCode::Cancel;
        if (asked) testing::Boxes().Expect("restore your table", c.answer);
        EXPECT_TRUE(Main());
        InstallWindowCalls({});
        EndingUnasked = false;
        EXPECT_EQ(testing::Boxes().Remaining(), 0u);
        EXPECT_EQ(testing::Boxes().Shown().size(), asked ? 1u : 0u);
        if (asked) {
            EXPECT_EQ(steps.back(), "about") << "asked once the table is up";
        }
        EXPECT_EQ(PlayerName[1], c.answer == MsgResultCode::Yes ? "Ann" : "");
        // A question asked is asked once; what is not this program's stays.
        EXPECT_EQ(fs::symlink_status(owed).type() != fs::file_type::not_found,
                  c.at != At::kNothing && !(asked && c.at == At::kLine));
    }
    fs::remove_all(owed);
    platform::SetClock(nullptr);
}

// Start-up goes on with the statement after the one that failed, not the next step.
TEST_F(StartupFolder, MainResumesAtTheNextStatement) {
    Make({"mt19937ar.dll", "twistmt.dll"});
    RunningClock clock;
    platform::SetClock(&clock);
    WindowCalls windows;
    windows.ProgramFolder = [&] { return dir_.string(); };
    // The font call and the screen call both throw, and each brings its own question. That the
    // second appears at all shows that start-up went on after the first.
    windows.AddPrivateFont = [](const std::string&) -> std::string {
        throw std::runtime_error("Font refused");
    };
    windows.ScreenTwips = [](std::int32_t&, std::int32_t&) {
        throw std::runtime_error("Screen refused");
    };
    InstallWindowCalls(windows);
    // These three start with values that start-up must replace. Without them a skipped statement
    // could pass unnoticed, because the right value might already be there.
    TableFontName = "stale";
    TableCos = 0;
    TableSin = 1;
    testing::Boxes().Expect("Font refused, Error #5 occurred at: Sub Main", MsgResultCode::Yes);
    testing::Boxes().Expect("Screen refused, Error #5 occurred at: Sub Main", MsgResultCode::Yes);
    EXPECT_TRUE(Main());
    InstallWindowCalls({});
    EXPECT_EQ(TableFontName, "Arial");
    // Cosine 1 and sine 0 are those of an angle of zero, so the table starts unturned even though
    // two earlier statements failed.
    EXPECT_EQ(TableCos, 1);
    EXPECT_EQ(TableSin, 0);
    platform::SetClock(nullptr);
}

TEST(PlaceForm, KeepsWindowsReachableInsideTheWorkArea) {
    // Rectangles are written as left, top, width, height. This area starts at 0, so its right edge
    // is 15000 and its bottom 12000.
    const TwipsRect work{0, 0, 15000, 12000};
    struct Case {
        const char* name;
        // Mode 0 uses the stored place, 1 centres on the work area, 2 centres on the owner and 3
        // fills the work area. A window too large for the area is cut to fit in mode 0 but keeps
        // its size in mode 2, placed at the area's corner.
        int mode;
        // Centring on the owner adds half the difference in size: 1000 + (5000 - 3000) / 2 = 2000.
        // An owner at the edge would give left 13000 and top 11500, and these are pulled back to
        // 15000 - 3000 = 12000 and 12000 - 2000 = 10000.
        TwipsRect given, owner;
        TwipsRect want;
    };
    // clang-format off
    const Case cases[] = {
        {"far right",           0, {40000, 100, 3000, 2000},  {},                     {14600, 100, 3000, 2000}},
        {"far below",           0, {100, 50000, 3000, 2000},  {},                     {100, 11600, 3000, 2000}},
        {"above the screen",    0, {100, -900, 3000, 2000},   {},                     {100, 0, 3000, 2000}},
        {"far left",            0, {-9000, 100, 3000, 2000},  {},                     {-2600, 100, 3000, 2000}},
        {"never stored",        0, {500, 500, 0, 0},          {},                     {0, 0, 4000, 3000}},
        {"larger than the area, stored", 0, {100, 100, 20000, 14000}, {},             {0, 0, 15000, 12000}},
        {"wider than the area", 0, {100, 700, 16000, 2000},   {},                     {0, 700, 15000, 2000}},
        {"centred on the area", 1, {0, 0, 3000, 2000},        {},                     {6000, 5000, 3000, 2000}},
        {"centred on owner",    2, {0, 0, 3000, 2000},        {1000, 1000, 5000, 4000}, {2000, 2000, 3000, 2000}},
        {"owner at the edge",   2, {0, 0, 3000, 2000},        {13000, 11000, 3000, 3000}, {12000, 10000, 3000, 2000}},
        {"larger than the area", 2, {0, 0, 20000, 14000},     {1000, 1000, 5000, 4000}, {0, 0, 20000, 14000}},
        {"whole area",          3, {1, 2, 3000, 2000},        {},                     {0, 0, 15000, 12000}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacementRequest r;
        r.mode = c.mode;
        r.given = c.given;
        r.work = work;
        r.owner = c.owner;
        // The present size stands in when the stored one is zero, as in the "never stored" row,
        // which ends up 4000 by 3000 at the corner.
        r.present_width = 4000;
        r.present_height = 3000;
        // In mode 0 this much of the window stays within reach: left is at most 15000 - 400 =
        // 14600 and at least 400 - 3000 = -2600, and top is at most 12000 - 400 = 11600. Top does
        // not go below 0.
        r.top_frame = 400;
        const Placement p = ComputePlaceForm(r);
        ASSERT_TRUE(p.moved);
        EXPECT_DOUBLE_EQ(p.place.left, c.want.left);
        EXPECT_DOUBLE_EQ(p.place.top, c.want.top);
        EXPECT_DOUBLE_EQ(p.place.width, c.want.width);
        EXPECT_DOUBLE_EQ(p.place.height, c.want.height);
    }
    PlacementRequest other;
    // A mode outside the four above asks for no move, and moved tells the caller so.
    other.mode = 7;
    EXPECT_FALSE(ComputePlaceForm(other).moved);
}

TEST(PlaceForm, WorkAreaOffsetByATaskBar) {
    PlacementRequest r;
    r.mode = 2;
    r.work = {1200, 600, 13800, 11400};  // task bar at the left and the top
    r.owner = {12000, 10000, 3000, 2000};
    r.given = {0, 0, 4000, 3000};
    r.top_frame = 400;
    const Placement p = ComputePlaceForm(r);
    // Centring gives 12000 + (3000 - 4000) / 2 = 11500, too far right for a width of 4000. The
    // limit comes from the area's right edge, 1200 + 13800 = 15000, and not from its width alone,
    // which would give 9800.
    EXPECT_DOUBLE_EQ(p.place.left, 15000 - 4000);
    // The same holds downwards: centring gives 9500, and the bottom edge at 600 + 11400 = 12000
    // brings it back to 9000.
    EXPECT_DOUBLE_EQ(p.place.top, 12000 - 3000);
}

}  // namespace
}  // namespace marlowen
