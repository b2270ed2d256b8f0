// Assignments and actions of scripts on a table of two players (Joe at seat 1, whose
// script runs, and Ann at seat 2): stored values, refusals and their codes, output
// files and the rule for the file names scripts give.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "autobet/compiler/code.h"
#include "autobet/compiler/compile_all.h"
#include "autobet/instruction_builders.h"
#include "autobet/runtime/run_all.h"
#include "autobet/runtime/runtime_calls.h"
#include "autobet/runtime/script_files.h"
#include "base/errors.h"
#include "bets/bets_fixture.h"
#include "dice/roll_files.h"
#include "stats/summary/state.h"
#include "support/test_support.h"

namespace marlowen::testing {
namespace {

namespace fs = std::filesystem;
namespace TK = AutoBetTokenKind;
using I = AutoBetInstruction;

// Set and Do each build one statement by hand in StatementBuffer, run it without the compiler and
// return the code left in AutoBetErrorCode, where 0 means no refusal. Only the last test goes
// through the compiler and the run loop. The program's state is global, so a test must set every
// value its checks depend on.
class ScriptActions : public BetsTest {
  protected:
    void SetUp() override {
        BetsTest::SetUp();
        // The process id and the test name keep tests that run side by side out of each other's
        // files. remove_all then clears what an earlier process with the same id may have left.
        dir_ = fs::temp_directory_path() /
               ("marlowen_actions_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        saved_app_path_ = AppPath;
        AppPath = dir_.string() + "/";
        RunningScriptSeat = 1;
        // One empty entry takes index 0, so the first text a test adds gets index 1.
        ProgramStrings = {{}};
        StatementBuffer.assign(201, {});
        AllowNewSession[1] = AllowFileActions[1] = true;
        AllowActForOthers[1] = false;
        BankrollPageSeat = 1;
    }
    // The folder goes, so no later test may find the program's folder in it.
    void TearDown() override {
        AppPath = saved_app_path_;
        fs::remove_all(dir_);
    }

    // Adds the text to ProgramStrings and returns a record that holds its index, not the
    // characters. The record therefore means something only until ProgramStrings is filled anew.
    I Text(const std::string& text) {
        ProgramStrings.push_back({text, 0});
        return {TK::String, static_cast<double>(ProgramStrings.size() - 1)};
    }

    // Stores `value` into `code` of `player` (qualifiers as the compiler writes them).
    std::int32_t Set(std::int32_t code, I value, std::int32_t replace = -1, double player = 1,
                     double y = 34) {
        std::vector<I> q;
        // The token class is also the number of qualifiers: 1 is the player, 2 adds the hand
        // scope, 3 adds Y, and 4 puts X between the hand scope and Y. The order matters because
        // the records carry no other sign of their place than their kind and position.
        const std::int32_t w = TokenClass(code);
        if (w >= 1) q.push_back({TK::Player, player});
        if (w >= 2) q.push_back({TK::HandScope, 3});
        if (w == 4) q.push_back({TK::QualifierX, 0});
        if (w >= 3) q.push_back({TK::QualifierY, y});
        StatementBuffer.assign(201, {});
        StatementBuffer[1] = {TK::TargetVariable, static_cast<double>(code)};
        for (std::size_t i = 0; i < q.size(); ++i) StatementBuffer[2 + i] = q[i];
        StatementLength = 1 + w;
        // Cleared first, so that a refusal from an earlier call cannot be returned as the result
        // of this one.
        AutoBetErrorCode = 0;
        std::int32_t position = 1;
        TakeActionSetVar(code, value.kind, value.value, replace, position);
        // The position starts on the target at record 1 and must end on the last qualifier. With
        // class 4 that is record 5; any other value means that a qualifier was left unread or that
        // reading went past the statement.
        EXPECT_EQ(position, 1 + w);
        return AutoBetErrorCode;
    }

    // Carries out action `code` with its argument records.
    std::int32_t Do(std::int32_t code, std::vector<I> args = {}) {
        // The whole buffer is emptied before the action goes into record 1 and its arguments into
        // the records from 2 on. StatementLength counts the action too, so an action without
        // arguments has length 1 and one with two arguments has length 3.
        StatementBuffer.assign(201, {});
        StatementBuffer[1] = {TK::Action, static_cast<double>(code)};
        for (std::size_t i = 0; i < args.size(); ++i) StatementBuffer[2 + i] = args[i];
        StatementLength = 1 + static_cast<std::int32_t>(args.size());
        AutoBetErrorCode = 0;
        TakeAction();
        return AutoBetErrorCode;
    }

    std::string FileText(const fs::path& path) { return marlowen::testing::ReadFileText(path); }

    // dir_ plays the program's folder during a test, and the scripts' output folder lies directly
    // under it.
    fs::path dir_;
    std::string saved_app_path_;
};

// The steps build on one another. With replace at -1 the 25 takes the place of the 10; with
// replace at 0 the value is added, so 25 + 5 gives 30 and 30 - 5 gives 25 again.
TEST_F(ScriptActions, BetsAndCheckstacksTakeTheAmount) {
    const int place5 = K(BetKind::Place5);
    Put(1, place5, 10);
    EXPECT_EQ(Set(place5, Num(25)), 0);
    EXPECT_EQ(Bets[1][place5], M(25));
    EXPECT_EQ(Set(place5, Num(5), 0), 0);  // add
    EXPECT_EQ(Bets[1][place5], M(30));
    EXPECT_EQ(Set(place5, Num(-5), 0), 0);  // subtract
    EXPECT_EQ(Bets[1][place5], M(25));
    EXPECT_EQ(Set(203, Text("12abc")), 0);  // a text by its leading number
    EXPECT_EQ(Bets[1][203], M(12));
    EXPECT_EQ(Set(203, {TK::String, -3}), 998);  // no text: nothing changes
    EXPECT_EQ(Bets[1][203], M(12));
}

// Whole amounts take a shorter way to money than the others: both must give what the
// amount's own conversion gives, and a value beyond money must stay a fault.
TEST_F(ScriptActions, AmountsBecomeMoneyAsTheConversionSays) {
    // Whole values stand beside fractions, a negative zero and values just off a whole number,
    // such as 0.9999999, which must not be taken for whole. The expected amount comes from
    // Money::FromDouble, so the test fixes agreement with it and not a particular rounding.
    const double amounts[] = {12, 12.5, 0.00015, 7.00005, 7.00015, -0.0, 999, 1e-9, 0.9999999};
    for (const double v : amounts) {
        Bets[1][203] = Money();
        EXPECT_EQ(Set(203, Num(v)), 0) << v;
        EXPECT_EQ(Bets[1][203], *Money::FromDouble(v)) << v;
    }
    for (const double v : {1e15, -1e15, 1e300, std::nan("")}) {
        // The 3 stored beforehand shows that a failed conversion leaves the old amount alone.
        // LastError is emptied each round so that the word found in it comes from this value.
        Bets[1][203] = M(3);
        LastError.clear();
        EXPECT_EQ(Set(203, Num(v)), 10000) << v;
        EXPECT_EQ(Bets[1][203], M(3)) << v;
        EXPECT_NE(LastError.find("Overflow"), std::string::npos) << v;
    }
}

TEST_F(ScriptActions, APassLineBetOnItsPointStaysUp) {
    const int pass = K(BetKind::PassLine);
    Put(1, pass, 10);
    PointNumber = 6;
    EstablishedAmount[1][pass] = M(10);
    NotifyFlags = 0;
    Set(pass, Num(0));
    EXPECT_EQ(Bets[1][pass], M(10));  // the contract rule refuses taking it down
}

// Permission alone is not enough: it opens seat 2 when the role is 0, but a client is still held
// to its own seat and a host may not act for a remote player. Each round sets the permission,
// role, sockets and shooter anew, so the order of the rows does not matter.
TEST_F(ScriptActions, SeatPermissionAndOnlineChecks) {
    struct Case {
        const char* name;
        double player;
        bool act_for_others;
        std::int32_t role;
        std::int32_t code;
    };
    // clang-format off
    const Case cases[] = {
        {"own seat",             1,  false, 0, 0},
        {"another player",       2,  false, 0, 852},
        {"with permission",      2,  true,  0, 0},
        {"empty seat",           5,  true,  0, 851},
        {"no shooter: the house",10, true,  0, 851},
        {"bettor is seat 1",     13, false, 0, 0},
        {"client: not own seat", 2,  true,  3, 864},
        {"client: own seat",     1,  true,  3, 0},
        {"host: remote player",  2,  true,  1, 864},
    };
    // clang-format on
    for (const Case& c : cases) {
        AllowActForOthers[1] = c.act_for_others;
        OnlineRole = c.role;
        OwnSeat = 1;
        // A socket on seat 2 is what makes Ann a remote player, and only the host row gives her
        // one.
        OnlineClients[2].Socket = c.role == 1 ? 7 : -1;
        Shooter = 0;
        Bets[1][203] = Bets[2][203] = Money();
        EXPECT_EQ(Set(203, Num(4), -1, c.player), c.code) << c.name;
        const int seat = c.player == 13 ? 1 : static_cast<int>(c.player);
        const Money want = c.code == 0 ? M(4) : Money();
        // Player 13 was mapped to seat 1 above, but 10 stands for no seat of its own, so the bound
        // keeps such a number from being used as an index into Bets.
        if (seat < kSeats) {
            EXPECT_EQ(Bets[seat][203], want) << c.name;
        }
    }
}

// The rows run in order on the same globals, and the checks after the loop read what the last
// accepted row left. For example, the odds factor of 10000 is refused and the following 0 is
// stored, so OddsAllowed68 ends at zero.
TEST_F(ScriptActions, SettingsAndTheirLimits) {
    struct Case {
        const char* name;
        std::int32_t code;
        double value;
        std::int32_t error;
    };
    // clang-format off
    const Case cases[] = {
        {"odds factor 6 too big", 5614, 10000, 914},
        {"odds factor 6 zero",    5614, 0,     0},
        {"odds factor 4",         5612, 7,     0},
        {"rolls per hour zero",   5603, 0,     900},
        {"rolls per hour",        5603, 90,    0},
        {"comp rate negative",    5691, -1,    912},
        {"comp rate",             5691, 0.3025, 0},
        {"rng 9",                 5672, 9,     911},
        {"rng 0",                 5672, 0,     911},
        {"rng 1, no library",     5672, 1,     910},
        {"rng 4",                 5672, 4,     0},
        {"seed 0",                5655, 0,     905},
        {"seed",                  5655, 1234,  0},
        {"unknown target",        5999, 3,     0},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(Set(c.code, Num(c.value)), c.error) << c.name;
    EXPECT_EQ(OddsAllowed68, Money());
    EXPECT_EQ(OddsAllowed410, M(7));
    EXPECT_EQ(RollsPerHour, Money::Units(90));
    EXPECT_EQ(CompRate, Money::FromRaw(302500));  // a fraction of a percent stays
    EXPECT_EQ(RngKind, 4);
    EXPECT_EQ(LastSeed, 1234);
    RngKind = 3;
    EXPECT_EQ(Set(5655, Num(2000000)), 905);  // beyond the congruential generator's seeds
}

// Choices given as numbers count from 1 while the stored values count from 0: the text "4" stores
// 3 and the number 3 stores 2. Words match without regard to the outer blanks, and an amount in
// the text selects the choice that takes one.
TEST_F(ScriptActions, AutoHandlingWords) {
    struct Case {
        std::int32_t code;
        const char* text;
        std::int32_t stored;  // -1: refused
        std::int32_t error;
    };
    // clang-format off
    const Case cases[] = {
        {670, "Manual",                  0, 0},
        {670, " take bet and winnings ", 1, 0},
        {670, "same bet",                2, 0},
        {670, "Parlay",                  5, 0},
        {670, "Same Bet +$5",            6, 0},
        {670, "bet $12",                 7, 0},
        {670, "4",                       3, 0},
        {670, "9",                      -1, 860},
        {671, "no bet / take remainder", 1, 0},
        {671, "bet remainder",           3, 0},
        {671, "double bet",              5, 0},
        {671, "9",                      -1, 861},
    };
    // clang-format on
    for (const Case& c : cases) {
        // 99 is a value no row stores, so finding it afterwards proves that a refused word changed
        // nothing.
        WinningBetHandling[1] = LosingBetHandling[1] = 99;
        EXPECT_EQ(Set(c.code, Text(c.text)), c.error) << c.text;
        const std::int32_t got = c.code == 670 ? WinningBetHandling[1] : LosingBetHandling[1];
        EXPECT_EQ(got, c.stored < 0 ? 99 : c.stored) << c.text;
    }
    // The amount, operator and units go to the slot of the handling that uses them: 4 for "same
    // bet" with an adjustment, 7 for a fixed bet. The operators seen here are 0 for +, 2 for x and
    // 3 for /. A "$" after the number sets the units to zero, while one before it leaves them
    // alone.
    AdjustUnits[1][4] = M(1);
    Set(670, Text("Same Bet +$5"));
    EXPECT_EQ(AdjustOperator[1][4], 0);
    EXPECT_EQ(AdjustAmount[1][4], M(5));
    EXPECT_EQ(AdjustUnits[1][4], M(1));  // left as it was
    Set(670, Text("same bet / 5%"));
    EXPECT_EQ(AdjustOperator[1][4], 3);
    EXPECT_EQ(AdjustUnits[1][4], M(1));
    Set(670, Text("same bet x 2$"));
    EXPECT_EQ(AdjustOperator[1][4], 2);
    EXPECT_EQ(AdjustUnits[1][4], Money());
    Set(671, Text("bet 15"));
    EXPECT_EQ(AdjustAmount[1][7], M(15));
    EXPECT_EQ(Set(671, Num(3)), 0);
    EXPECT_EQ(LosingBetHandling[1], 2);
    // In this role the losing bet handling is refused with 859 whether it comes as a word or as a
    // number, even though both forms were accepted just before.
    OnlineRole = 1;
    EXPECT_EQ(Set(671, Text("manual")), 859);
    EXPECT_EQ(Set(671, Num(1)), 859);
}

TEST_F(ScriptActions, FlagsNamesBankrollAndComeOutWorking) {
    const int place6 = K(BetKind::Place6);
    // Both bets stand before 702 is switched on, because the check is on what the assignment does
    // within the same call, without a roll in between.
    Put(1, place6, 12);
    Bets[1][K(BetKind::Come6)] = M(10);
    EXPECT_EQ(Set(702, Num(1)), 0);
    EXPECT_TRUE(AutoDownPlaceBets[1]);
    EXPECT_EQ(Bets[1][place6], Money());  // taken down at once
    EXPECT_EQ(Set(703, Num(-1)), 0);
    EXPECT_TRUE(AutoPassDice[1]);
    EXPECT_EQ(Set(703, Num(0)), 0);
    EXPECT_FALSE(AutoPassDice[1]);
    // A name keeps its outer blanks, unlike the handling words and the output file names, which
    // are trimmed.
    EXPECT_EQ(Set(805, Text("  rent  ")), 0);
    EXPECT_EQ(CheckStackName[1][5], "  rent  ");
    // The Y qualifier of 44 instead of the usual 34 sends the value to the bet's come-out setting
    // rather than to its amount. Code 88 has no such setting to change and gets 862.
    EXPECT_EQ(Set(K(BetKind::Field), Num(0), -1, 1, 44), 0);
    EXPECT_EQ(WorkOnComeOut[1][K(BetKind::Field)], 0);
    EXPECT_EQ(Set(88, Num(1), -1, 1, 44), 862);
    EXPECT_EQ(Set(1301, Num(500)), 0);
    EXPECT_EQ(Bankroll[1], M(500));
    EXPECT_EQ(BankrollInitAmount[0], M(500));
    EXPECT_EQ(PrevBankroll[1], M(1000));
    // The bankroll can be assigned only while the current session is still empty. One count in its
    // statistics is enough for the 700 to be refused, and the 500 stays.
    RollStats[Scope(kCurrentSession, 0)][0] = 1;
    EXPECT_EQ(Set(1301, Num(700)), 870);
    EXPECT_EQ(Bankroll[1], M(500));
}

// --- actions

TEST_F(ScriptActions, AnOnlineClientMayNotActOnTheTable) {
    OnlineRole = 3;
    OwnSeat = 1;
    AutoRoll = true;
    EXPECT_EQ(Do(115), 857);
    EXPECT_TRUE(AutoRoll);
    // The client check comes before the check of the arguments: 310 without a file name gives 857
    // here, but 1003 when the script may act.
    for (std::int32_t code : {100, 114, 118, 119, 213, 310}) EXPECT_EQ(Do(code), 857) << code;
    EXPECT_EQ(Do(226, {Num(100)}), 0);  // ATM withdrawal: money to the table
    EXPECT_EQ(Bankroll[1], M(1100));
    EXPECT_EQ(Do(225, {Num(-50)}), 0);  // a negative deposit is a withdrawal
    EXPECT_EQ(Bankroll[1], M(1150));
    AutoRoll = false;
}

// Each permission has its own code, and it is checked before the arguments, so 310 without a file
// name reports 856. Action 118 depends on the shooter instead: the script runs for seat 1 while
// seat 2 has the dice.
TEST_F(ScriptActions, PermissionsAndUnlistedActions) {
    AllowNewSession[1] = false;
    EXPECT_EQ(Do(100), 853);
    EXPECT_FALSE(ScriptRestartPending);
    AllowFileActions[1] = false;
    EXPECT_EQ(Do(114), 854);
    EXPECT_EQ(Do(213), 854);
    EXPECT_EQ(Do(119), 856);
    EXPECT_EQ(Do(310), 856);
    Shooter = 2;
    EXPECT_EQ(Do(118), 855);
    EXPECT_EQ(Do(117), 0);  // not an action: nothing, no error
    AllowNewSession[1] = true;
    EXPECT_EQ(Do(101), 0);
    EXPECT_TRUE(ScriptRestartPending);
    ScriptRestartPending = false;
}

TEST_F(ScriptActions, MessagesQuestionsAndSeeds) {
    // A message needs both the notify flag and Hyper-Drive. Without the flag, or with the flag but
    // outside Hyper-Drive, the action returns 990 and shows no box.
    NotifyFlags = 0;
    EXPECT_EQ(Do(210, {Text("hello")}), 990);
    NotifyFlags = NotifyClass::AutoBetHyperDrive;
    EXPECT_EQ(Do(210, {Text("hello")}), 990);  // not in Hyper-Drive
    HyperDrive = true;
    Boxes().Expect("hello", 1);
    EXPECT_EQ(Do(210, {Text("hello")}), 0);
    HyperDrive = false;
    EXPECT_EQ(Boxes().Shown().back().title, "Auto-Bet (Joe)");
    Boxes().Expect("go on?", 7);
    EXPECT_EQ(Do(211, {Text("go on?")}), 0);  // shown though messages are hidden
    EXPECT_EQ(MsgResult, 7);
    EXPECT_EQ(Do(230, {Num(0)}), 905);
    EXPECT_EQ(Do(230, {Num(-4)}), 905);
    EXPECT_EQ(Do(230, {Num(4321)}), 0);
    EXPECT_EQ(LastSeed, 4321);
    SoundOff = true;
    EXPECT_EQ(Do(212, {Text("DING.WIN")}), 992);
}

TEST_F(ScriptActions, OutputFiles) {
    EXPECT_EQ(Do(223, {Text("line")}), 1004);
    EXPECT_EQ(Do(220, {Text(" out.txt ")}), 0);
    const fs::path out = fs::path(ScriptOutputFolder()) / "out.txt";
    EXPECT_EQ(fs::path(AutoBetOutputPath[1]), out);
    EXPECT_EQ(Do(223, {Text("one")}), 0);
    EXPECT_EQ(Do(223, {Num(2.5)}), 0);
    EXPECT_EQ(FileText(out), "one\r\n2.5\r\n");
    EXPECT_EQ(Do(221, {Text("out.txt")}), 0);
    EXPECT_EQ(FileText(out), "");
    // The missing folder is not created. The failed open also drops the file that was in use, so
    // the next output gets 1004 instead of landing in out.txt.
    EXPECT_EQ(Do(221, {Text("no such folder/out.txt")}), 1006);
    EXPECT_EQ(AutoBetOutputPath[1], "");
    EXPECT_EQ(Do(223, {Text("lost")}), 1004);
}

TEST_F(ScriptActions, NamesOutsideTheOutputFolderAreAskedAboutOnce) {
    const fs::path outside = dir_ / "elsewhere.txt";
    Boxes().Expect(outside.string(), 7);  // No
    EXPECT_EQ(Do(221, {Text(outside.string())}), 1006);
    EXPECT_FALSE(fs::exists(outside));
    // The refusal is remembered for the file and not for the action: 221 asked, and 220 with the
    // same name is turned down without a second box.
    EXPECT_EQ(Do(220, {Text(outside.string())}), 1006);  // not asked again
    EXPECT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].title, "Auto-Bet (Joe)");

    const fs::path climbs = dir_ / "up.txt";
    MsgResult = 6;                       // the script's own last answer survives the question
    // The question names the resolved path and not the text the script gave, so the user sees
    // where "../up.txt" really leads.
    Boxes().Expect(climbs.string(), 6);  // Yes
    EXPECT_EQ(Do(220, {Text("../up.txt")}), 0);
    EXPECT_EQ(MsgResult, 6);
    EXPECT_TRUE(fs::exists(climbs));
    EXPECT_EQ(Do(223, {Text("kept")}), 0);  // allowed once, used again without asking
    EXPECT_EQ(FileText(climbs), "kept\r\n");
    EXPECT_EQ(Boxes().Shown().size(), 2u);

    // A path that a game file left behind meets the same rule.
    AutoBetOutputPath[1] = (dir_ / "planted.txt").string();
    // The path was set without 220 or 221, so this shows that the write itself applies the rule
    // before it creates anything.
    Boxes().Expect("planted.txt", 7);
    EXPECT_EQ(Do(223, {Text("x")}), 1006);
    EXPECT_FALSE(fs::exists(dir_ / "planted.txt"));
}

TEST_F(ScriptActions, DiceRollFilePlayback) {
    EXPECT_EQ(Do(310), 1003);
    const fs::path rolls = fs::path(ScriptOutputFolder()) / "five hundred.rol";
    fs::create_directories(rolls.parent_path());
    {
        std::ofstream f(rolls, std::ios::binary);
        // One byte per roll, with the dice cycling at different lengths: roll 1 is 1 and 1, roll 6
        // is 6 and 1, roll 7 is 1 and 2. The block closes the file, so its bytes are on disk
        // before playback opens it.
        for (int i = 0; i < 500; ++i) f.put(static_cast<char>(RollByte(1 + i % 6, 1 + i % 5)));
    }
    const fs::path bad = fs::path(ScriptOutputFolder()) / "bad.rol";
    std::ofstream(bad, std::ios::binary).put('\0');
    EXPECT_EQ(Do(310, {Text("missing.rol")}), 1005);
    EXPECT_EQ(Do(310, {Text("five hundred.rol")}), 0);
    EXPECT_EQ(DiceRollFilePath, rolls.string());
    EXPECT_EQ(RecorderState, kRecorderPlayback);
    EXPECT_EQ(RollFileNextRoll, 1);
    // A file that is not a dice roll file leaves the open one in use.
    EXPECT_EQ(Do(310, {Text("bad.rol")}), 1007);
    EXPECT_EQ(DiceRollFilePath, rolls.string());
    // Nor is the roll history, which every roll appends to.
    const std::string history = RollHistoryPath;
    RollHistoryPath = (fs::path(ScriptOutputFolder()) / "current roll history.rol").string();
    // The byte is a proper roll, so the refusal that follows is due to the path and not to the
    // contents.
    std::ofstream(RollHistoryPath, std::ios::binary).put(static_cast<char>(RollByte(2, 5)));
    EXPECT_EQ(Do(310, {Text("current roll history.rol")}), 1011);
    EXPECT_EQ(DiceRollFilePath, rolls.string());
    RollHistoryPath = history;
    // Roll 1 of the first file was 1 and 1, while the history file holds 2 and 5. Reading 1 and 1
    // shows that the refused files did not replace the open one.
    EXPECT_EQ(roll::ReadDiceRollRecord(1), RollByte(1, 1));
    // From a roll past the end: the end is reached at the next roll.
    EXPECT_EQ(Do(310, {{TK::String, -15}, Num(99999)}), 0);
    EXPECT_EQ(RollFileNextRoll, 501);
    EXPECT_EQ(RollFileAnchor, 501);
    // Two different values make it visible which one moves: the anchor goes from 7 to 40 and the
    // next roll stays at 40.
    RollFileNextRoll = 40;
    RollFileAnchor = 7;
    EXPECT_EQ(Do(310, {Text(rolls.string())}), 0);  // the open file: only the anchor moves
    EXPECT_EQ(RollFileNextRoll, 40);
    EXPECT_EQ(RollFileAnchor, 40);
    EXPECT_EQ(Do(119), 0);
    EXPECT_EQ(RecorderState, kRecorderOff);
    // There is no roll 0, so the value is raised to 1.
    EXPECT_EQ(Set(5006, Num(0)), 0);
    EXPECT_EQ(RollFileNextRoll, 1);
    // The file is closed and its path forgotten before TearDown deletes the folder, as both are
    // global and outlast the test.
    CloseDiceRollFile();
    DiceRollFilePath.clear();
}

// A compiled script, run by the run loop: what it assigns and does arrives on the table.
TEST_F(ScriptActions, ACompiledScriptSetsAndActs) {
    // A line break does not end a statement; ":" does.
    std::vector<std::string> lines = {
        "cs3 = 25 :",
        "csn2 = \"rent\" :",
        "bet 2 on cs4 thru cs6 :",
        "open/clear file for output \"log.txt\" :",
        "output to file \"one\" & \"two\" :",
        "if 3 = any (1, 2, 3) then",
        "  cs7 = 9",
        "endif",
        "autohandle winning bets = \"same bet +$5\" :",
        "autotake full odds = 1",
    };
    // Element 0 of a seat's script is left empty, and the script's own lines start at 1.
    SeatScript[1].assign(1, std::string());
    SeatScript[1].insert(SeatScript[1].end(), lines.begin(), lines.end());
    // Both the seat's own switch and the one at index 0 are turned on before compiling.
    AutoBetActive[1] = AutoBetActive[0] = true;
    CompileALLAutobets(0);
    ASSERT_TRUE(ScriptsCompiled) << MsgText;
    HyperDrive = true;  // no steps, no banner, no closing pause
    RunAllAutoBets();
    HyperDrive = false;
    EXPECT_EQ(Bets[1][203], M(25));
    EXPECT_EQ(CheckStackName[1][2], "rent");
    // "thru" covers both ends, so slots 204 to 206 each get the full 2 and not a share of it.
    for (int slot : {204, 205, 206}) EXPECT_EQ(Bets[1][slot], M(2)) << slot;
    EXPECT_EQ(Bets[1][207], M(9));
    // "&" joins the two texts before they are written, which gives one line with one line end.
    EXPECT_EQ(FileText(fs::path(ScriptOutputFolder()) / "log.txt"), "onetwo\r\n");
    EXPECT_EQ(WinningBetHandling[1], 6);
    EXPECT_EQ(AdjustAmount[1][4], M(5));
    EXPECT_TRUE(AutoTakeFullOdds[1]);
}

}  // namespace
}  // namespace marlowen::testing
