/*
 * Runs the program's start-up defaults, the model reset, the printer check and the closing of the
 * roll history against a temporary folder, and checks the settings, files and question boxes they
 * leave. Nearly everything under test is global state, so the tests first put in values that
 * differ from the defaults, then call SetDefaultGame or ResetGameModel and compare. AppPath has to
 * point at the folder before those calls, because the paths are built from it. Failures come from
 * a missing or read-only folder and from window calls that throw, and the answer queued for the
 * box decides whether start-up goes on.
 */
#include "game/defaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "autobet/editor/state.h"
#include "base/errors.h"
#include "bets/state.h"
#include "config/pages/state.h"
#include "dice/state.h"
#include "files/state.h"
#include "game/events_log.h"
#include "game/file_numbers.h"
#include "game/model.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "odds/state.h"
#include "online/state.h"
#include "rollfiles/state.h"
#include "stats/bankroll/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"
#include "stats_logs/read_only_folder.h"
#include "support/test_support.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/colors.h"
#include "table/draw/state.h"
#include "table/geometry/state.h"
#include "table/sprites/state.h"
#include "table/window/table_state.h"
#include "ui/file_request.h"
#include "ui/message.h"
#include "ui/state.h"

namespace marlowen {
namespace {

namespace fs = std::filesystem;

// A program folder of its own; the window calls are emptied again afterwards.
class Defaults : public ::testing::Test {
  protected:
    // The process id and test name in the folder's name keep tests running side by side apart, and
    // removing it first clears what a broken run left. AppPath gets its closing slash because file
    // names are appended to it directly.
    void SetUp() override {
        saved_app_path_ = AppPath;
        dir_ = fs::temp_directory_path() /
               ("marlowen_defaults_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        AppPath = dir_.string() + "/";
    }
    // Files are closed before their folder is deleted. Closing is put back because answering No to
    // a start-up question sets it, and it would carry over into the next test.
    void TearDown() override {
        CloseAllFileNumbers();
        InstallWindowCalls({});
        Closing = false;
        AppPath = saved_app_path_;
        fs::remove_all(dir_);
    }
    fs::path dir_;
    // AppPath outlives a test, so the value found at the start is kept for TearDown.
    std::string saved_app_path_;
};

// The table is made untidy first; otherwise a setting that SetDefaultGame never touched could pass
// on its initial value.
TEST_F(Defaults, FreshTable) {
    PlayerName[0] = "House";
    PlayerName[3] = "Ann";
    PlayerCount = 1;
    Shooter = 3;
    PointNumber = 6;
    Bankroll[3] = Money::Units(250);
    GameChanged = true;
    MaxPlacardBet = Money::Units(7);
    SetDefaultGame();

    // Starts at seat 1 because entry 0 is not a seat to be emptied: "House" must survive, as
    // checked below.
    for (int seat = 1; seat <= 8; ++seat) EXPECT_EQ(PlayerName[seat], "") << seat;
    EXPECT_EQ(PlayerCount, 0);
    EXPECT_EQ(Shooter, 0);
    EXPECT_EQ(PointNumber, 0);
    EXPECT_EQ(Die1, 3);
    EXPECT_EQ(Die2, 4);
    EXPECT_EQ(DiceTotal, 7);
    // The list counts from 0 and CheckValue from 1, hence the i - 1: CheckValue[3] is compared
    // with 25.
    const std::int64_t checks[] = {1, 5, 25, 100, 500};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(CheckValue[i], Money::Units(checks[i - 1])) << i;
    EXPECT_EQ(MaxPlacardBet, Money::Units(1000));
    EXPECT_EQ(OddsAllowed410, Money::Units(3));
    EXPECT_EQ(OddsAllowed59, Money::Units(4));
    EXPECT_EQ(OddsAllowed68, Money::Units(5));
    EXPECT_EQ(LayVigRate, *Money::FromDouble(0.05));
    EXPECT_EQ(MinBuyIn, Money::Units(-9'999'999));
    EXPECT_EQ(MaxBuyIn, Money::Units(9'999'999));
    EXPECT_EQ(ShooterBetRule, 1);
    EXPECT_EQ(NotifyFlags, 15);
    EXPECT_EQ(EventsLogPath, AppPath + "Events Log.txt");
    EXPECT_EQ(HotKeysFilePath, AppPath + "Hot-keys.hky");
    EXPECT_EQ(LastEventsLogFolder, AppPath);
    EXPECT_FALSE(EventsLogOn);
    EXPECT_TRUE(LogRolls);
    for (int seat = 1; seat <= 8; ++seat)
        for (int r = 1; r <= 4; ++r) EXPECT_EQ(RailStackMap[seat][r], CheckStackSlot(r));

    // What the defaults leave alone.
    EXPECT_EQ(PlayerName[0], "House");
    // Emptying the seat's name does not clear its money; that is not part of the defaults.
    EXPECT_EQ(Bankroll[3], Money::Units(250));
    EXPECT_TRUE(GameChanged);
    // Put back by hand, since neither SetDefaultGame nor TearDown resets these two.
    GameChanged = false;
    Bankroll[3] = Money();
}

// The settings as the program gives them, where the model's resets once held other values
// and where nothing reset them at all: after the reset alone (what every test starts
// from) and after the reset and the defaults (what the program starts from).
TEST_F(Defaults, TheResetModelHoldsTheProgramsDefaults) {
    // Each setting is read through a function as a double, so one table can hold flags, whole
    // numbers, colours and Money. The getters capture nothing, which is what lets them convert to
    // plain function pointers.
    struct Row {
        const char* name;
        double (*get)();
        double want;
    };
    // The SeatColor row holds the result of a comparison, so its wanted value 1 means "equal to
    // PlayerColor(1)" and not a colour.
    const Row rows[] = {
        {"MinPlacardBet", [] { return MinPlacardBet.ToDouble(); }, 1},
        {"AllowPutBets", [] { return static_cast<double>(AllowPutBets); }, 1},
        {"ShooterBetRule", [] { return static_cast<double>(ShooterBetRule); }, 1},
        {"Die1", [] { return static_cast<double>(Die1); }, 3},
        {"Die2", [] { return static_cast<double>(Die2); }, 4},
        {"DiceTotal", [] { return static_cast<double>(DiceTotal); }, 7},
        {"PayoffEditRow", [] { return static_cast<double>(PayoffEditRow); }, 1},
        {"AutoIndent", [] { return static_cast<double>(AutoIndent); }, 1},
        {"EditorHighlight", [] { return static_cast<double>(EditorHighlight); }, 1},
        {"ShowSyntaxLists", [] { return static_cast<double>(ShowSyntaxLists); }, 1},
        {"FindDirection", [] { return static_cast<double>(FindDirection); }, 1},
        {"RollFileRollsPerRow", [] { return static_cast<double>(RollFileRollsPerRow); }, 1},
        {"RollFileAutoScroll", [] { return static_cast<double>(RollFileAutoScroll); }, 2},
        {"CheckStyle", [] { return static_cast<double>(CheckStyle); }, 2},
        {"ChatFontSize", [] { return static_cast<double>(ChatFontSize); }, 11},
        {"RollsPerHour", [] { return RollsPerHour.ToDouble(); }, 120},
        {"RollsOutOfN", [] { return RollsOutOfN; }, 36},
        {"MaxPlacardBet", [] { return MaxPlacardBet.ToDouble(); }, 1000},
        {"LayVigRate", [] { return LayVigRate.ToDouble(); }, 0.05},
        {"NotifyFlags", [] { return static_cast<double>(NotifyFlags); }, 15},
        {"TableAutoSize", [] { return static_cast<double>(TableAutoSize); }, 1},
        {"StatusBoxAlign", [] { return static_cast<double>(StatusBoxAlign); }, 95},
        {"InfoTipLevel", [] { return static_cast<double>(InfoTipLevel); }, 1},
        {"RYONWindowTop", [] { return static_cast<double>(RYONWindowTop); }, 810},
        {"BankrollGraphRefColor3", [] { return static_cast<double>(BankrollGraphRefColor3); },
         0x808000},
        {"TableColor(46)", [] { return static_cast<double>(TableColor[46]); },
         122 + 256 * 182 + 65536 * 255},
        {"TableColor(48)", [] { return static_cast<double>(TableColor[48]); },
         56 * 256 + 128 * 65536},
        {"SeatColor(1)", [] { return static_cast<double>(SeatColor[1] == PlayerColor(1)); }, 1},
        {"CheckValue(5)", [] { return CheckValue[5].ToDouble(); }, 500},
        {"FileWindowWidth", [] { return static_cast<double>(FileWindowWidth); }, 0},
    };
    // The first pass checks the reset alone, the second the reset followed by the defaults. The
    // settings are spoiled at the start of each pass, or the second could pass on what the first
    // left.
    for (bool program : {false, true}) {
        // What a played and configured table leaves behind.
        MinPlacardBet = Money::Units(25);
        AllowPutBets = false;
        Die1 = 6;
        CheckStyle = 5;
        TableColor[46] = TableColor[48] = 1;
        SeatColor[1] = 1;
        FileWindowWidth = 4000;
        RollsOutOfN = 36.3333;
        FileChosenPath = "x.crp";
        ResetGameModel();
        if (program) SetDefaultGame();
        // The 0 or 1 after the name tells which pass failed.
        for (const Row& row : rows) EXPECT_EQ(row.get(), row.want) << row.name << " " << program;
        EXPECT_EQ(LastSessionFolder, AppPath);
        EXPECT_EQ(EventsLogPath, AppPath + "Events Log.txt");
        EXPECT_EQ(OnlineGameName, "Marlowen Online");
        EXPECT_EQ(RollFileOutputFormat, "Roll# (Die1.Die2) Total");
        EXPECT_EQ(FileChosenPath, "");
    }
    // What the model's reset leaves to the program: the windows and files it reaches.
    EXPECT_NE(FileNumber(kRollHistoryFile), nullptr);
}

// Walks through every kind, so a flag wrong in either direction shows: kind 12 earns comps, 13 to
// 18 do not, 19 does again.
TEST_F(Defaults, OddsBetsEarnNoComps) {
    SetDefaultGame();
    for (int k = 1; k <= kBetKinds; ++k) {
        const bool odds = (k >= 13 && k <= 18) || (k >= 25 && k <= 30) || k == 44 || k == 47;
        EXPECT_EQ(BetEarnsComps[k], !odds) << k;
    }
}

// The expected left edge is half of the table width less 9520: 0 gives -4760, 12000 gives 1240 and
// 9000 gives -260. A table narrower than the strip gives a negative edge, which is kept as it is.
TEST_F(Defaults, RollStripCentredOverTheTableWindow) {
    SetDefaultGame();
    EXPECT_EQ(RollsWindowPlace.left, -4760) << "no table window: width 0";
    Windows().TableWindowWidth = [] { return 12000; };
    Windows().TableWindowTop = [] { return 300; };
    SetDefaultGame();
    EXPECT_EQ(RollsWindowPlace.left, 1240);
    EXPECT_EQ(RollsWindowPlace.top, 300);
    Windows().TableWindowWidth = [] { return 9000; };
    SetDefaultGame();
    EXPECT_EQ(RollsWindowPlace.left, -260);
}

// One byte is written and flushed so that the size on disk is really 1 before the second call; a
// size of 0 afterwards then proves the file was emptied.
TEST_F(Defaults, TwiceLeavesOneEmptyRollHistory) {
    SetDefaultGame();
    std::FILE* first = FileNumber(kRollHistoryFile);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(std::fputc(0x1C, first), 0x1C);
    std::fflush(first);
    EXPECT_EQ(fs::file_size(RollHistoryPath), 1u);

    SetDefaultGame();
    // The number is looked up again because the second call closed the earlier stream, and the
    // pointer in first must not be used any more.
    ASSERT_NE(FileNumber(kRollHistoryFile), nullptr);
    EXPECT_EQ(RollHistoryPath, AppPath + "current roll history.rol");
    EXPECT_EQ(fs::file_size(RollHistoryPath), 0u);
    EXPECT_EQ(std::fputc(0x1C, FileNumber(kRollHistoryFile)), 0x1C) << "open for writing";
}

// The missing folder makes opening the roll history fail. A later setting, MaxPlacardBet, tells
// whether start-up went on: it turns from 7 to 1000 after Yes and stays 7 after No.
TEST_F(Defaults, ErrorAsksWhetherToGoOn) {
    AppPath = dir_.string() + "/missing folder/";
    MaxPlacardBet = Money::Units(7);
    testing::Boxes().Expect("Would you like to continue initialization?", MsgResultCode::Yes);
    SetDefaultGame();
    EXPECT_EQ(MaxPlacardBet, Money::Units(1000)) << "Yes goes on with the next step";
    EXPECT_FALSE(Closing);
    ASSERT_EQ(testing::Boxes().Shown().size(), 1u);
    EXPECT_EQ(testing::Boxes().Shown()[0].title, "Notice");
    EXPECT_EQ(testing::Boxes().Shown()[0].style_flags, 518);
    EXPECT_EQ(testing::Boxes().Shown()[0].text,
              "The following error occurred while initilizing Marlowen.\r\r"
              "Path not found (" +
                  AppPath +
                  "current roll history.rol), Error #76 occurred at: SetDefaultGame"
                  "\r\rWould you like to continue initialization?\r");

    int unloads = 0;
    Windows().UnloadAllWindows = [&] { ++unloads; };
    // A false result means success here. File 3 has nothing to do with the roll history, so
    // finding it closed shows that No closes the other files too.
    ASSERT_FALSE(OpenFileNumber(3, dir_.string() + "/other", true));
    MaxPlacardBet = Money::Units(7);
    testing::Boxes().Expect("Would you like to continue initialization?", MsgResultCode::No);
    SetDefaultGame();
    EXPECT_TRUE(Closing);
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(FileNumber(3), nullptr) << "every file closed";
    EXPECT_EQ(MaxPlacardBet, Money::Units(7)) << "start-up ends there";
}

// In a folder that cannot be written, with the roll history of an earlier start there
// (neither deleted nor emptied), one question names the file and the reason.
TEST_F(Defaults, AFolderThatCannotBeWrittenAsksOnceAboutTheRollHistory) {
    // The unnamed stream is destroyed at the end of this statement, so the byte is written and the
    // file closed before the folder becomes read-only.
    std::ofstream(AppPath + "current roll history.rol", std::ios::binary) << "\x1c";
    testing::Boxes().Expect("Permission denied (" + AppPath + "current roll history.rol)",
                            MsgResultCode::Yes);
    {
        // The inner block ends this object's life before TearDown has to delete the folder.
        testing::ReadOnlyFolder read_only(dir_, {AppPath + "current roll history.rol"});
        EXPECT_TRUE(SetDefaultGame());
    }
    // Deleting and emptying the old file both fail, yet they must lead to a single question.
    EXPECT_EQ(testing::Boxes().Shown().size(), 1u);
    EXPECT_EQ(testing::Boxes().Remaining(), 0u);
}

// A failure outside the file steps (here a window that refuses) is SetDefaultGame's own:
// recorded under its name, asked about, and on Yes the next statement runs.
TEST_F(Defaults, AnyFailureIsAskedAboutAndTheNextStatementRuns) {
    // The exception's own text opens the message, and a plain runtime_error is reported as error
    // 5.
    Windows().CheckAutoSize = [] { throw std::runtime_error("Menu refused"); };
    // The return type is spelled out because a body that only throws would otherwise be taken to
    // return nothing.
    Windows().TableWindowWidth = []() -> std::int32_t { throw std::runtime_error("No size"); };
    Windows().TableWindowTop = [] { return std::int32_t{300}; };
    // These three are spoiled so that their right values afterwards can only come from statements
    // that ran after a failure.
    OnlineGameName.clear();
    MaxPlacardBet = Money::Units(7);
    RollsWindowPlace.top = 0;
    testing::Boxes().Expect("Menu refused, Error #5 occurred at: SetDefaultGame",
                            MsgResultCode::Yes);
    // Queued second because the menu step fails before the width is asked for.
    testing::Boxes().Expect("No size, Error #5 occurred at: SetDefaultGame", MsgResultCode::Yes);
    EXPECT_TRUE(SetDefaultGame());
    EXPECT_EQ(OnlineGameName, "Marlowen Online") << "step 8, after the failed step 4";
    EXPECT_EQ(RollsWindowPlace.top, 300) << "the statement after the failed one";
    EXPECT_EQ(MaxPlacardBet, Money::Units(1000));
    EXPECT_NE(FileNumber(kRollHistoryFile), nullptr);

    // Emptying the width call leaves the menu step as the one failure. No then makes
    // SetDefaultGame return false before it reaches MaxPlacardBet.
    Windows().TableWindowWidth = {};
    MaxPlacardBet = Money::Units(7);
    testing::Boxes().Expect("Menu refused", MsgResultCode::No);
    EXPECT_FALSE(SetDefaultGame());
    EXPECT_TRUE(Closing);
    EXPECT_EQ(MaxPlacardBet, Money::Units(7));
}

// Heights are in twips, 1440 to the inch, so 15840 is an 11-inch page. 5399 and 5400 lie on either
// side of the least height that holds one graph.
TEST_F(Defaults, PrinterPageHeight) {
    struct Case {
        double twips;
        int graphs;
    };
    const Case cases[] = {{15840, 3}, {10100, 2}, {5399, 0}, {5400, 1}};
    for (const auto& c : cases) {
        // The function refers to the loop's current case, so it is installed anew each time round
        // and called at once.
        Windows().PrinterPageHeight = [&] { return std::optional<double>(c.twips); };
        EXPECT_TRUE(PrinterExists());
        EXPECT_EQ(GraphsPerPage, c.graphs) << c.twips;
    }
    // An empty value stands for no printer: the result is false and GraphsPerPage becomes 1, not
    // the 0 that a page too short gives.
    Windows().PrinterPageHeight = [] { return std::optional<double>(); };
    EXPECT_FALSE(PrinterExists());
    EXPECT_EQ(GraphsPerPage, 1);
    const std::string tail = " occurred at: PrinterExists";
    // Only the end of the error is compared, the part that names where it was recorded.
    EXPECT_EQ(LastError.substr(LastError.size() - tail.size()), tail);
}

// A false result means no error. The first call closes and deletes the file; the second finds
// neither an open number nor a file, and that must not count as a failure.
TEST_F(Defaults, CloseRollHistoryTwice) {
    RollHistoryPath = AppPath + "current roll history.rol";
    ASSERT_FALSE(OpenFileNumber(kRollHistoryFile, RollHistoryPath, true));
    EXPECT_FALSE(CloseRollHistory());
    EXPECT_EQ(FileNumber(kRollHistoryFile), nullptr);
    EXPECT_FALSE(fs::exists(RollHistoryPath));
    EXPECT_FALSE(CloseRollHistory());
}

}  // namespace
}  // namespace marlowen
