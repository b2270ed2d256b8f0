// Run-time values, their texts and comparisons, the logical operators, any/all lists,
// the error catalogue and "thru" ranges, on hand-made statement buffers.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "autobet/compiler/code.h"
#include "autobet/instruction_builders.h"
#include "autobet/runtime/runtime_calls.h"
#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "game/state.h"
#include "support/test_support.h"
#include "ui/language.h"

namespace marlowen::testing {
namespace {

namespace Tk = AutoBetTokenKind;
using I = AutoBetInstruction;

// Loads one hand-made statement into the global buffer the runtime calls read. Index 0 is a blank
// record, so records are numbered from 1 and index 1 in a test means the first one listed.
// StatementLength leaves out both the blank and the five spare records at the end: four records
// give a buffer of 10 and a length of 4. Clearing the error code keeps a failure in one case from
// showing up in the next.
void Statement(std::vector<I> records) {
    StatementBuffer = {I{}};
    StatementBuffer.insert(StatementBuffer.end(), records.begin(), records.end());
    StatementLength = static_cast<std::int32_t>(records.size());
    StatementBuffer.resize(StatementBuffer.size() + 5);
    AutoBetErrorCode = 0;
}

// The values under test are read from globals, so the fixture fills those globals before each
// test. It has no TearDown: what a test writes stays in place for later tests unless SetUp sets it
// again.
class RuntimeValues : public ::testing::Test {
  protected:
    void SetUp() override {
        // Entry 0 is a placeholder, so Str(1) is "abc" and Str(4) is "12abc". The table ends at
        // entry 5, which makes Str(99) a reference past its end.
        ProgramStrings = {{}, {"abc", 0}, {"ABC", 0}, {"ab", 0}, {"12abc", 0}, {"", 0}};
        AutoBetErrorCode = 0;
        PlayerName[1] = "Joe";
        PlayerName[8] = "Zed";
        CheckStackName[1][0] = "rent";
        // Stack names are reached through negative string values built as 1000 * seat + 800 +
        // stack: -1899 is seat 1, stack 99, and -8899 is seat 8, stack 99. Seats 1 and 8 with
        // stacks 0 and 99 cover the ends of both ranges.
        CheckStackName[1][99] = "last";
        CheckStackName[8][99] = "eight";
        CheckStackName[3][5] = "five";
        // A TargetVariable record carries no seat of its own, so code 805 finds "five" at
        // CheckStackName[3][5] through this seat. Changing the number breaks that row.
        RunningScriptSeat = 3;
    }
};

TEST_F(RuntimeValues, TextOfEveryKindOfValue) {
    ScopedFakeClock clock;
    // The fraction is deliberate: 5.75 seconds must print as 05, so the time is cut down to whole
    // seconds, not rounded up to 06.
    clock.clock.seconds = 13 * 3600 + 4 * 60 + 5.75;
    struct Case {
        I value;
        const char* text;
        // The code left in AutoBetErrorCode after the call. Failing rows still return a text, so
        // the text alone can't tell a bad reference from a value that is really empty.
        std::int32_t code;
    };
    // clang-format off
    const Case cases[] = {
        {Num(2.5),          "2.5",                  0},
        {Num(3),            "3",                    0},
        {Num(-0.25),        "-0.25",                0},
        {Num(1e15),         "1E+15",                0},
        {Num(1234567.125),  "1234567.125",          0},
        {Num(0.1 + 0.2),    "0.3",                  0},
        {Str(1),            "abc",                  0},
        {Str(1.5),          "ABC",                  0},  // half to even: entry 2
        {Str(0),            "",                     0},
        {Str(-15),          "",                     0},
        {Str(-10),          "Please enter a value", 0},
        {Str(-11),          "Please enter a string", 0},
        {Str(-2),           "13:04:05",             0},
        {Str(-1800),        "rent",                 0},
        {Str(-1899),        "last",                 0},
        {Str(-8899),        "eight",                0},
        {Str(-901),         "Joe",                  0},
        {Str(-908),         "Zed",                  0},
        {Str(-902),         "",                     0},  // an empty seat
        {Str(-1799),        "",                     998},
        {Str(-900),         "",                     998},
        {Str(-1950),        "",                     998},  // no check stack 150
        {Str(-3),           "",                     998},
        {I{Tk::TargetVariable, 805}, "five",         0},  // the running seat's name
        {I{Tk::Variable, 5},  "",                    998},
        {Str(99),           "",                     10000},  // past the string table
    };
    // clang-format on
    for (const Case& c : cases) {
        // Reset per row, so that the code checked below was set by this value and not left by an
        // earlier failing row.
        AutoBetErrorCode = 0;
        EXPECT_EQ(ValueToString(c.value), c.text) << c.value.kind << " " << c.value.value;
        EXPECT_EQ(AutoBetErrorCode, c.code) << c.value.kind << " " << c.value.value;
    }
    AutoBetErrorCode = 0;
    // Just the shape is checked, two digits, two digits and four digits joined by hyphens, so the
    // test holds on whatever day it runs. regex_match needs the whole text to fit, with nothing
    // before or after.
    EXPECT_TRUE(std::regex_match(ValueToString(Str(-1)), std::regex("\\d\\d-\\d\\d-\\d{4}")));
}

// Results follow the script's truth values, -1 for true and 0 for false. The rows read the
// operator codes as 50 equal, 51 not equal, 52 less, 53 greater, 54 less or equal and 55 greater
// or equal. Numbers are turned into texts first, and an operator outside the comparisons gives 0
// instead of failing.
TEST_F(RuntimeValues, StringComparisonIsBinary) {
    struct Case {
        I l;
        std::int32_t op;
        I r;
        std::int32_t want;
    };
    // clang-format off
    const Case cases[] = {
        {Str(1), 50, Str(2), 0},   // abc = ABC
        {Str(1), 53, Str(2), -1},  // lower case after capitals
        {Str(1), 51, Str(2), -1},
        {Str(3), 52, Str(1), -1},  // a prefix sorts first
        {Str(3), 54, Str(3), -1},
        {Str(1), 55, Str(3), -1},
        {Num(10), 52, Num(9), -1}, // as texts, "10" < "9"
        {Str(0), 50, Str(-15), -1},
        {Str(1), 57, Str(1), 0},   // not a comparison
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(CompareStrings(c.l, c.op, c.r), c.want) << c.op;
}

// Code 70 is not, 71 and, 72 or, 73 exclusive or, each on whole 32-bit numbers. With 5 as 101 and
// 3 as 011, and gives 001 = 1, or gives 111 = 7 and exclusive or gives 110 = 6. True is -1 because
// that has all bits set, so the same operators serve for plain true and false.
TEST_F(RuntimeValues, LogicalOperatorsWorkBitByBit) {
    struct Case {
        I l;
        std::int32_t op;
        I r;
        std::int32_t want;
    };
    // clang-format off
    const Case cases[] = {
        {Num(99), 70, Num(0),  -1},  // not: the left is ignored
        {Num(0),  70, Num(-1), 0},
        {Num(-1), 71, Num(0),  0},
        {Num(-1), 71, Num(-1), -1},
        {Num(5),  71, Num(3),  1},
        {Num(5),  72, Num(3),  7},
        {Num(5),  73, Num(3),  6},
        {Str(4),  71, Num(15), 12},  // "12abc" is 12
        {Num(2.5), 72, Num(0), 2},   // half to even
        {Num(3.5), 72, Num(0), 4},
        {Num(1),  50, Num(1),  0},   // not a logical operator
    };
    // clang-format on
    for (const Case& c : cases) {
        AutoBetErrorCode = 0;
        EXPECT_EQ(ApplyLogicalOperator(c.l, c.op, c.r), c.want) << c.l.value << " " << c.op;
        // No row may raise an error, including the one whose code is not a logical operator: that
        // one quietly yields 0.
        EXPECT_EQ(AutoBetErrorCode, 0);
    }
    // 3e9 is above 2147483647, the largest signed 32-bit value. The failure comes back as a result
    // of 0 with code 10000, and the reason is left as text in LastError.
    EXPECT_EQ(ApplyLogicalOperator(Num(3e9), 71, Num(1)), 0);
    EXPECT_EQ(AutoBetErrorCode, 10000);
    EXPECT_NE(LastError.find("Overflow"), std::string::npos);
}

TEST_F(RuntimeValues, AnyAndAllLists) {
    // One record kind opens both lists and its value tells them apart, 2 for any and 3 for all.
    // Items are separated by operator 75, and the ListEnd record closes the list.
    const I any{Tk::AnyAll, 2}, all{Tk::AnyAll, 3}, end{Tk::ListEnd, 0}, comma = Op(75);
    struct Case {
        const char* name;
        std::vector<I> records;  // record 1 is the left value, record 2 the list
        std::int32_t op;
        // The left value stands before the operator: in "all above 3" the test is 3 < 4 and then 3
        // < 5. An empty any is false and an empty all is true.
        std::int32_t compared;  // CompareAnyAll(op, 1, 2)
        // Without a left value the items themselves are judged, nonzero being true. That is why
        // "any none" is 0 when compared with 9 but -1 alone, as its 1 and 5 are both nonzero.
        std::int32_t alone;     // EvaluateAnyAll(2)
    };
    // clang-format off
    const Case cases[] = {
        {"empty any",       {Num(3), any, end},                                 52, 0,  0},
        {"empty all",       {Num(3), all, end},                                 52, -1, -1},
        {"all above 3",     {Num(3), all, Num(4), comma, Num(5), end},          52, -1, -1},
        {"all stops at 2",  {Num(3), all, Num(4), comma, Num(2), comma, Num(0), end}, 52, 0, 0},
        {"any equal",       {Num(5), any, Num(1), comma, Num(5), end},          50, -1, -1},
        {"any none",        {Num(9), any, Num(1), comma, Num(5), end},          50, 0,  -1},
        // The filter "> 4" drops 2 only from the items after it; 1 before it stays.
        {"filter after",    {Num(3), all, Num(1), comma, Op(53), Num(4), Num(2), comma, Num(6), end},
                            54, 0, -1},
        {"filter drops",    {Num(3), all, Op(53), Num(4), Num(2), comma, Num(6), end},
                            54, -1, -1},
        {"texts",           {Str(1), any, Str(5), comma, Str(0), end},          50, 0,  0},
        {"text on its own", {Str(1), any, Str(0), comma, Str(2), end},          50, 0,  -1},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Loaded once for both calls below, so EvaluateAnyAll reads the buffer as CompareAnyAll
        // left it. A comparison that used up or rewrote the list would show in the second result.
        Statement(c.records);
        EXPECT_EQ(CompareAnyAll(c.op, 1, 2), c.compared) << c.name;
        EXPECT_EQ(EvaluateAnyAll(2), c.alone) << c.name;
        // Items dropped by a filter are passed over, not removed: the statement keeps its length,
        // and positions a caller holds remain good.
        EXPECT_EQ(StatementLength, static_cast<std::int32_t>(c.records.size())) << c.name;
    }
}

// The rows sit on both sides of the limits where the count changes. It agrees with the records in
// the range tests below: check stack 202 falls between 108 and 999 and carries one qualifier, the
// player, while bet 31 carries four.
TEST(TokenClassTest, QualifiersByCodeRange) {
    // clang-format off
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {1, 4}, {107, 4}, {108, 1}, {0, 1}, {-5, 1}, {999, 1}, {1000, 2}, {1999, 2},
        {2000, 3}, {2999, 3}, {3000, 4}, {4999, 4}, {5000, 0}, {5655, 0},
    };
    // clang-format on
    for (const auto& [code, count] : cases) EXPECT_EQ(TokenClass(code), count) << code;
}

TEST(ErrorMessages, EveryCodeAndItsText) {
    // Lines inside a message are parted by a carriage return alone, with no line feed.
    const std::string cr = "\r";
    // Has to be set before the table is built, because the row for 10000 copies it. That code
    // returns the recorded text unchanged, while codes without a message, such as 999, give an
    // empty text.
    LastError = "Something broke, Error #5\r occurred at: Auto-bet TakeAction";
    UiLanguage = 0;
    // clang-format off
    const std::pair<std::int32_t, std::string> cases[] = {
        {1,    "Reference to Lay bet out of limits." + cr + "Acceptable values 4,5,6,8,9,10"},
        {8,    "Reference to Big bet out of limits." + cr + "Acceptable values 6,8"},
        {9,    "Reference to Hard bet out of limits." + cr + "Acceptable values 4,6,8,10"},
        {10,   "Reference to Hop bet out of limits." + cr + "Acceptable values 11-66 or 1.1-6.6"},
        {11,   "Reference to Repeater bet out of limits." + cr + "Acceptable values 2,3,4,5,6,8,9,10,11,12"},
        {12,   "Inappropriate reference to Place bet." + cr +
               "Acceptable values Place4, Place5, Place6, Place8, Place9, Place10"},
        {13,   "Inappropriate reference to Buy bet." + cr +
               "Acceptable values Buy4, Buy5, Buy6, Buy8, Buy9, Buy10"},
        {21,   "Reference to checkstack out of limits." + cr + "Acceptable values 0-99"},
        {22,   "Number of rolls out of limits for moving average." + cr + "Acceptable values 0-525"},
        {50,   "Reference to player out of limits." + cr + "Acceptable values 1-8"},
        {51,   "Reference to player must match on both sides of 'thru'."},
        {52,   "Reference to hand/session must match on both sides of 'thru'."},
        {53,   "Reference to modifiers must match on both sides of 'thru'."},
        {100,  "Can't take square root of negative number."},
        {139,  "Reference to Round function out of limits." + cr + "Precison must be greater than 0"},
        {141,  "Reference to Sister number out of limits." + cr + "Acceptable values 2,3,4,5,6,8,9,10,11,12"},
        {190,  "Reference to die out of limits." + cr + "Acceptable values 1-2"},
        {191,  "Reference to odds allowed factor out of limits." + cr + "Acceptable values 4,5,6,8,9,10"},
        {300,  "No resolved wagers recorded for selected timed period."},
        {302,  "No losses recorded for selected timed period."},
        {800,  "Reference to checkstack name out of limits." + cr + "Acceptable values 0-99"},
        {805,  "Reference to \"Mid$\" function out of limits."},
        {801,  "Reference to \"Left$\" function out of limits."},
        {812,  "Reference to \"Space$\" function out of limits."},
        {813,  "Reference to \"String$\" function out of limits." + cr +
               "Acceptable values for the first argument are 0-256" + cr +
               "Acceptable values for the second argument are 0-255"},
        {850,  "Reference to player name out of limits." + cr + "Acceptable values 1-8"},
        {851,  "No player at designated position."},
        {852,  "Player not allowed to perform actions for other players." + cr + "See Options - Permissions."},
        {855,  "Player is not the shooter and not allowed to pass the dice for the shooter.  "
               "See Options - Permissions."},
        {857,  "Action not allowed when connected as online client."},
        {861,  "Reference to AutoHandle Losing Bets out of limits." + cr + "Acceptable values 1-8"},
        {870,  "Bankroll can only be set at the beginning of a session.  To make adjustments later, "
               "use ATM deposits / withdrawals."},
        {900,  "Rolls per hour value out of limits." + cr + "Acceptable values 0.0001 to 36000000"},
        {905,  "Seed value out of limits." + cr + "Acceptable values 1 to 2147483647 (RNG#3: 1 to 999999)"},
        {911,  "Reference to RNG out of limits." + cr + "Acceptable values 1-8"},
        {914,  "Odds allowed factor out of limits." + cr + "Acceptable values 0-9999"},
        {920,  "Payoff denominators of variable-payoff bets not implemented at this time."},
        {990,  "Display of auto-bet messages turned off." + cr + "See Options menu."},
        {992,  "Playing of sounds turned off." + cr + "See Configure - Sound."},
        {998,  "Error extracting string."},
        {1001, "Reference to rolls out of limits." + cr + "Acceptable values 1-12"},
        {1005, "Unable to open file"},
        {1009, "Reference to rolls out of limits." + cr + "Acceptable values 1.1-6.6"},
        {1010, "Reference to rolls out of limits." + cr + "Acceptable values 1-6"},
        {9999, "Division by zero."},
        {10000, LastError},
        {0, ""}, {999, ""}, {9997, ""}, {807, ""}, {-1, ""},
    };
    // clang-format on
    for (const auto& [code, text] : cases) EXPECT_EQ(AutoBetErrorMessage(code), text) << code;
    // In another language the text comes from the language table, so the expected value is looked
    // up there and not spelled out. UiLanguage is global and is put back to 0 afterwards, or later
    // tests would read messages in language 2.
    UiLanguage = 2;
    EXPECT_EQ(AutoBetErrorMessage(1005), LanguageText(2, 55));
    UiLanguage = 0;
}

// --- "thru" ranges

constexpr I Cs(double n) {
    // Check stack n is variable 200 + n, so a range over stacks is a range over consecutive codes.
    return {Tk::Variable, 200 + n};
}
constexpr I Player(double p) {
    return {Tk::Player, p};
}

// A range is written out as a comma list in the direction it was given, so 4 thru 2 counts down.
// Each item is a variable and its player, and equal ends leave a single item.
TEST(Ranges, CheckStacksUpDownAndSingle) {
    struct Case {
        double first, last;
        std::vector<double> codes;
    };
    const Case cases[] = {
        {2, 4, {202, 203, 204}},
        {4, 2, {204, 203, 202}},
        {3, 3, {203}},
    };
    for (const Case& c : cases) {
        // Num(7) = cs.. thru cs.. , 9 : the records around the range stay as they were.
        Statement({Num(7), Op(50), Cs(c.first), Player(2), Op(58), Cs(c.last), Player(2), Op(75),
                   Num(9)});
        // GroupEnd points one past the last record here, and the expansion has to move it along
        // with the statement. From 9 records, 2 thru 4 grows the statement to 12 and GroupEnd to
        // 13; 3 thru 3 shrinks it to 6 and GroupEnd to 7.
        GroupEnd = StatementLength + 1;
        ExpandThruRange(3);
        ASSERT_EQ(AutoBetErrorCode, 0);
        const auto n = static_cast<std::int32_t>(c.codes.size());
        // Two records before the range, three per item less the comma the last one lacks, and two
        // after: 2 + 8 + 2 = 12 for three items. It is an ASSERT because the indexes below are
        // worked out from this length.
        ASSERT_EQ(StatementLength, 2 + 3 * n - 1 + 2);
        EXPECT_EQ(GroupEnd, StatementLength + 1);
        EXPECT_EQ(StatementBuffer[1].value, 7);
        EXPECT_EQ(StatementBuffer[2].kind, 50);
        for (std::int32_t k = 0; k < n; ++k) {
            const std::int32_t at = 3 + 3 * k;
            EXPECT_EQ(StatementBuffer[at].kind, Tk::Variable);
            EXPECT_EQ(StatementBuffer[at].value, c.codes[static_cast<std::size_t>(k)]);
            EXPECT_EQ(StatementBuffer[at + 1].kind, Tk::Player);
            EXPECT_EQ(StatementBuffer[at + 1].value, 2);
            // The last item gets no comma from the expansion. The record after it is the comma
            // that already followed the range, checked below the loop.
            if (k + 1 < n) {
                EXPECT_EQ(StatementBuffer[at + 2].kind, 75);
            }
        }
        EXPECT_EQ(StatementBuffer[StatementLength - 1].kind, 75);
        EXPECT_EQ(StatementBuffer[StatementLength].value, 9);
    }
}

// Each bet from 31 to 36 must repeat the player, hand, X and Y records in their original order. An
// item with its comma takes six records, so bet k, counted from 0, starts at 1 + 6k and the whole
// list is 6 * 6 - 1 = 35 long.
TEST(Ranges, PlaceBetsCarryEveryQualifier) {
    const I q[] = {Player(3), {Tk::HandScope, 2}, {Tk::QualifierX, 1}, {Tk::QualifierY, 34}};
    Statement({{Tk::TargetVariable, 31},
               q[0],
               q[1],
               q[2],
               q[3],
               Op(58),
               {Tk::TargetVariable, 36},
               q[0],
               q[1],
               q[2],
               q[3]});
    GroupEnd = StatementLength + 1;
    ExpandThruRange(1);
    ASSERT_EQ(AutoBetErrorCode, 0);
    ASSERT_EQ(StatementLength, 6 * 5 + 5);
    for (int k = 0; k < 6; ++k) {
        const std::size_t at = 1 + 6 * static_cast<std::size_t>(k);
        EXPECT_EQ(StatementBuffer[at].kind, Tk::TargetVariable);
        EXPECT_EQ(StatementBuffer[at].value, 31 + k);
        for (std::size_t j = 0; j < 4; ++j) {
            EXPECT_EQ(StatementBuffer[at + 1 + j].kind, q[j].kind);
            EXPECT_EQ(StatementBuffer[at + 1 + j].value, q[j].value);
        }
    }
}

TEST(Ranges, TheBufferGrowsByTwoHundredRecords) {
    Statement({Cs(1), Player(1), Op(58), Cs(99), Player(1), Op(75), Num(5)});
    // Cuts the spare records so the expansion can't fit. Index 0 and the seven records still do,
    // so nothing of the statement is lost.
    StatementBuffer.resize(10);
    GroupEnd = StatementLength + 1;
    ExpandThruRange(1);
    ASSERT_EQ(AutoBetErrorCode, 0);
    // 99 stacks with their players make 198 records, 98 commas join them, and the comma and the 5
    // after the range bring it to 298. One step of 200 gives a buffer of 210, still too short, so
    // a second step to 410 is needed.
    EXPECT_EQ(StatementLength, 99 * 2 + 98 + 2);
    EXPECT_EQ(StatementBuffer.size(), 10u + 2 * 200u);
    // The last item starts at 1 + 3 * 98 = 295 and holds 200 + 99. The two records after the range
    // have moved up behind it.
    EXPECT_EQ(StatementBuffer[295].value, 299);
    EXPECT_EQ(StatementBuffer[297].kind, 75);
    EXPECT_EQ(StatementBuffer[298].value, 5);
}

// A range may differ at its ends in the variable code alone. A differing player gives 51, a
// differing hand 52, and a differing X or Y both give 53.
TEST(Ranges, EndsMustMatch) {
    struct Case {
        I a, b;
        std::int32_t code;
    };
    const Case cases[] = {
        {Player(1), Player(2), 51},
        {{Tk::HandScope, 3}, {Tk::HandScope, 1}, 52},
        {{Tk::QualifierX, 1}, {Tk::QualifierX, 2}, 53},
        {{Tk::QualifierY, 34}, {Tk::QualifierY, 29}, 53},
    };
    for (const Case& c : cases) {
        std::vector<I> q = {
            Player(1), {Tk::HandScope, 3}, {Tk::QualifierX, 1}, {Tk::QualifierY, 34}};
        std::vector<I> left = {{Tk::Variable, 31}}, right = {{Tk::Variable, 33}};
        // Swaps in the case's record by kind, so the two ends disagree in exactly one qualifier
        // and the code can't come from another mismatch. In the first row the left end keeps
        // player 1 and the right end gets player 2.
        for (const I& r : q) {
            left.push_back(r.kind == c.a.kind ? c.a : r);
            right.push_back(r.kind == c.b.kind ? c.b : r);
        }
        std::vector<I> records = left;
        records.push_back(Op(58));
        records.insert(records.end(), right.begin(), right.end());
        Statement(records);
        // A copy, since the expansion works on the global buffer in place. A refused range must
        // leave the statement as it was: still 5 + 1 + 5 records, with the same values.
        const auto before = StatementBuffer;
        ExpandThruRange(1);
        EXPECT_EQ(AutoBetErrorCode, c.code);
        EXPECT_EQ(StatementLength, 11);
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(StatementBuffer[i].value, before[i].value);
    }
}

}  // namespace
}  // namespace marlowen::testing
