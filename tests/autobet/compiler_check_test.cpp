// The last stage: conditions, operators, lists, function arguments, actions and
// assignments judged by what their reduction leaves.
#include "autobet/compiler/compile.h"
#include "autobet/compiler/display_names.h"
#include "autobet/compiler/stages.h"
#include "compiler_fixture.h"
#include "game/bet_kinds.h"

namespace marlowen::testing {
namespace {

namespace Tk = AutoBetTokenKind;
using Check = CompilerTest;

// The message of compiling one statement after a good one ("" when it compiles), and
// the range, which must be the statement's: line 2 from column 0 to line 3.
std::string Compile(const std::string& line) {
    // The ":" closes the good statement, so the tested line stands as a statement of its own. The
    // good line is stored at index 1 and the tested one at index 2, which is the line the range
    // below has to name.
    SetScript(1, {"bet 5 on field :", line});
    // The loops call this helper once per case. Without the clearing, a failure that sets no text
    // could pass on the message of the case before it.
    MsgText.clear();
    std::int32_t first = 0, last = 0, first_column = 0, last_column = 0;
    CompileAutobets(1, first, last, first_column, last_column);
    // A first line of 0 is how CompileAutobets reports success, so the rest of the range and
    // MsgText are not looked at then.
    if (first == 0) return "";
    // EXPECT and not ASSERT: a fatal googletest assertion returns without a value, which does not
    // compile in a function returning a string. A wrong range is recorded and the message still
    // goes back to the caller for its own comparison.
    EXPECT_EQ(first, 2) << line;
    EXPECT_EQ(first_column, 0) << line;
    EXPECT_EQ(last, 3) << line;
    return MsgText;
}

// A condition must reduce to one value, which need not be a comparison: "point + 1" compiles.
// "(point) (5)" leaves two values and "()" leaves none, and both get the same message. An AND with
// nothing before it and an AND with nothing after it are told apart.
TEST_F(Check, ConditionsAreOneValue) {
    // clang-format off
    struct { std::vector<std::string> lines; std::string message; } cases[] = {
        {{"if point > 5 and bankroll = 3 then", "endif"}, ""},
        {{"if point + 1 then", "endif"},                  ""},
        {{"if not point > 5 then", "endif"},              ""},
        {{"if point > 5 and bankroll < 3 or cs1 = 1 then", "endif"}, ""},
        {{"if any(place4, place5) then", "endif"},        ""},
        {{"if any(> 5, place4) then", "endif"},           ""},
        {{"if (point = any(4, 5)) and (cs1 > 1) then", "endif"}, ""},
        {{"if (point) (5) then", "endif"},                "Unable to resolve expression."},
        {{"if () then", "endif"},                         "Unable to resolve expression."},
        {{"if", "then", "endif"},                         "Missing expression between IF and THEN."},
        {{"if and point = 4 then", "endif"},              "Missing expression before logical \"AND\""},
        {{"if point = 4 and then", "endif"},              "Missing expression after logical \"AND\""},
        {{"if point = 4 or (bankroll >) then", "endif"},  "Improper use of relational operator\r"},
        {{"if any(1 \"a\") then", "endif"},               "Inappropriate expression in list."},
        {{"if any(place4, 5 = = 5) then", "endif"},   "Improper qualifier in list.\r\rAcceptable qualifier format:\r    =, <>, <, >, <=, or >= followed by an expression.\r\rFor example:\r    > 5\r    = cs1 + 4"},
        {{"if not and 1 then", "endif"},                       "Improper argument for NOT operation.\r"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Each case is a whole script from its IF to its ENDIF, so the Compile helper, which puts
        // a single line after a good statement, does not fit here.
        SetScript(1, c.lines);
        MsgText.clear();
        std::int32_t first = 0, last = 0, first_column = 0, last_column = 0;
        CompileAutobets(1, first, last, first_column, last_column);
        // This runs for the passing cases too, so a successful compile must also leave MsgText
        // empty. The match is exact: the trailing \r of the relational operator and NOT messages
        // is part of the text.
        EXPECT_EQ(MsgText, c.message) << c.lines[0];
        // Ties the reported line to the text in both directions: a case with a message must give a
        // line, and a case without one must give 0.
        EXPECT_EQ(first != 0, !c.message.empty()) << c.lines[0];
    }
}

// Argument counts are tried at both limits: sqr takes one, so none and two are refused with
// different messages, and round takes one to three, so a fourth is refused. A minus sign may
// follow an operator, as in "5 * -3", where "1 + * 2" is refused. "* 5" as a statement gets
// another message than "(* 5)" inside an assignment.
TEST_F(Check, ExpressionsAndArgumentsFitTheirOperators) {
    // The names come back already in double quotes, so the messages below are joined without
    // adding any. "Left$", "Instr" and "# passes" are spelled out in the table instead, so a
    // change to those display names has to be made there as well.
    const std::string sqr = FunctionDisplayName(100), round = FunctionDisplayName(139);
    const std::string count = FunctionDisplayName(131);
    // clang-format off
    struct { const char* line; std::string message; } cases[] = {
        {"cs1 = 1 + 2 * 3 - 4 ^ 2",         ""},
        {"cs1 = \"a\" + 1",                 ""},
        {"cs1 = 5 * -3",                    ""},
        {"cs1 = 5 - 3",                     ""},
        {"cs1 = \"a\" & \"b\" & \"c\"",     ""},
        {"cs1 = 1 + * 2",                   "Improper use of arithmetic operator."},
        {"* 5",                             "Unable to perform requested math."},
        {"cs1 = (* 5)",                     "Improper use of arithmetic operator."},
        {"cs1 = sqr(4)",                    ""},
        {"cs1 = sqr()",                     "Missing expression in " + sqr + " function."},
        {"cs1 = sqr(4, 5)",                 "Too many expressions in " + sqr + " function."},
        {"cs1 = left$(\"abc\")",            "Missing expression in \"Left$\" function."},
        {"cs1 = instr(1, \"a\", \"b\")",    ""},
        {"cs1 = instr(1, \"a\",,)",       "Inappropriate expression in \"Instr\" function."},
        {"cs1 = round(bankroll)",           ""},
        {"cs1 = round(bankroll, 2)",        ""},
        {"cs1 = round(bankroll, 2, 1)",     ""},
        {"cs1 = round(bankroll, 2, 1, 0)",  "Too many expressions in " + round + " function."},
        {"cs1 = round()",                   "Missing or inappropriate expression in \r" + round + " function."},
        {"cs1 = count(> 5, place bets)",    ""},
        {"cs1 = count(place4 > 5)",         ""},
        {"cs1 = count(>)",                  "Missing or improper qualifier in " + count + " function.\r\rAcceptable qualifier format:\r    =, <>, <, >, <=, or >= followed by an expression.\r\rFor example:\r    > 5\r    = cs1 + 4"},
        {"cs1 = count(place4 = 5 > 2)",     ""},
        {"cs1 = # passes(naturals)",        ""},
        {"cs1 = # passes(total #)",         "Inappropriate expression in \"# passes\" function."},
        {"cs1 = 5 + 3 * 2",                 ""},
        {"5 = 5",                           "Improper assignment or expression."},
        {"()",                              "Improper assignment or expression."},
        {"cs1 = \"a\" & ",                  "Improper assignment or expression."},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(Compile(c.line), c.message) << c.line;
}

// An action takes the arguments that fit it, and what is left over gets "Unable to resolve
// elements.": "pass the dice" takes none, so its 5 remains. Playback accepts a file name, a "from
// roll" part, both or neither, but not a number before the name.
TEST_F(Check, ActionsGetTheirArguments) {
    // Expected for one variable and for three. Two variables followed by a second action get the
    // "Unable to resolve elements." text instead, because the swap is complete by then and the
    // rest is what does not fit.
    const std::string swap =
        "Missing or improper arguments.\r\rThe swap command only works with two variables at a "
        "time.";
    // The keyword decides, not the list: the same two bets inside all(...) compile.
    const std::string any =
        "Improper use of list.\r\rLists defined by the keyword \"Any\"\rcannot be used to set or "
        "modify variables.";
    // Expected for field, which is not a Place bet, while a single Place name and a qualifier with
    // "place bets" both pass. Blanks and \r count in the comparison, so the pieces must join to
    // exactly this text.
    const std::string place =
        "Improper assignment or expression.\r\rTo buy Place bets, enter only:\r     Place bet "
        "names\r     "
        "Qualifiers (optional)\r     Players (optional)\r\rFor example:\r     Buy the Place bet on "
        "Place10\r     "
        "Buy the Place bet on Place4, Place5\r     Buy the Place bet on Place(cs1) player2\r     "
        "Buy the Place "
        "bet on > 10, Place bets";
    // Compared after the loop and not from the table, because a goto case needs a label in its
    // script and Compile supplies none.
    const std::string goto_message =
        "Unable to resolve elements.\r\rThe GoTo command must be followed by the name of a single "
        "label. For "
        "example:\r\r      GoTo \"Make bets\"";
    // clang-format off
    struct { const char* line; std::string message; } cases[] = {
        {"activate probability file",               ""},
        {"play sound",                              "Missing argument."},
        {"play sound 5",                            "Improper argument."},
        {"play sound \"ding.wav\"",                 ""},
        {"show message \"a\" 2",                  "Unable to resolve elements."},
        {"show message 1 + 2",                      ""},
        {"pass the dice",                           ""},
        {"pass the dice 5",                         "Unable to resolve elements."},
        {"swap lay4, lay5",                         ""},
        {"swap lay4",                               swap},
        {"swap lay4, lay5, lay6",                   swap},
        {"swap lay4, lay5 show message 1",          "Unable to resolve elements."},
        {"bet 5 on any(place4, place5)",            any},
        {"bet 5 on all(place4, place5)",            ""},
        {"buy the place bet on place4",             ""},
        {"buy the place bet on field",              place},
        {"buy the place bet on > 10, place bets",   ""},
        {"subtract 5 from place4",                  ""},
        {"add 5 from place4",                       "Improper assignment or expression."},
        {"bet on place4",                           "Improper assignment or expression."},
        {"call off",                                "Missing operand."},
        {"call off place4, place5",                 ""},
        {"call off cs1",                            "Improper assignment or expression."},
        {"playback dice roll file",                 ""},
        {"playback dice roll file \"a.rol\"",       ""},
        {"playback dice roll file from roll 5",     ""},
        {"playback dice roll file \"a\" from roll 5", ""},
        {"playback dice roll file 5 \"a\"",         "Improper argument.\r"},
        {"playback dice roll file \"a\" \"b\" \"c\" \"d\"", "Unable to resolve elements."},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(Compile(c.line), c.message) << c.line;
    SetScript(1, {"\"a\" :", "goto \"a\" 5"});
    std::int32_t first = 0, last = 0, first_column = 0, last_column = 0;
    CompileAutobets(1, first, last, first_column, last_column);
    EXPECT_EQ(MsgText, goto_message);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 3);
}

// A jump's statement ends with its label: words after it, which would never run, are
// refused for GoSub as for GoTo; on a statement of their own they stand.
TEST_F(Check, NothingFollowsAJumpsLabelOnItsStatement) {
    // The keyword goes in twice, in the sentence and in the example, and in its display spelling:
    // "GoSub", although the scripts write "gosub".
    const auto message = [](const std::string& keyword) {
        return "Unable to resolve elements.\r\rThe " + keyword +
               " command must be followed by the name of a single label. For example:\r\r      " +
               keyword + " \"Make bets\"";
    };
    // clang-format off
    struct { std::vector<std::string> lines; std::string message; std::int32_t first, last; } cases[] = {
        {{"gosub \"mult\" cs1 = 5 :", "goto \"done\" :", "\"mult\" :", "return", "\"done\" :"},
         message("GoSub"), 1, 2},
        {{"gosub \"mult\"", "cs1 = 5 :", "goto \"done\" :", "\"mult\" :", "return", "\"done\" :"},
         message("GoSub"), 1, 3},  // the next line's words, with no ":" between
        {{"gosub \"mult\" call off place6 :", "goto \"done\" :", "\"mult\" :", "return", "\"done\" :"},
         message("GoSub"), 1, 2},
        {{"gosub \"mult\" 5 :", "goto \"done\" :", "\"mult\" :", "return", "\"done\" :"},
         message("GoSub"), 1, 2},
        {{"goto \"mult\" cs1 = 5 :", "\"mult\" :"}, message("GoTo"), 1, 2},
        {{"gosub \"mult\" : cs1 = 5 :", "goto \"done\" :", "\"mult\" :", "return", "\"done\" :"}, "", 0, 0},
        {{"gosub \"mult\" :", "cs1 = 5 :", "goto \"done\" :", "\"mult\" :", "return", "\"done\" :"}, "", 0, 0},
        {{"if point = 0 then", "gosub \"mult\"", "endif", "goto \"done\" :", "\"mult\" :", "return",
          "\"done\" :"}, "", 0, 0},
        {{"goto \"mult\" :", "cs1 = 5 :", "\"mult\" :"}, "", 0, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines[0]);
        SetScript(1, c.lines);
        MsgText.clear();
        std::int32_t first = 0, last = 0, first_column = 0, last_column = 0;
        CompileAutobets(1, first, last, first_column, last_column);
        // A first of 0 in the table marks a script that must compile. A keyword on the next line
        // ends the jump's statement as a ":" does: "gosub" followed by "endif" passes, while
        // "gosub" followed by "cs1 = 5" is one statement and fails.
        EXPECT_EQ(first, c.first);
        if (c.first == 0) continue;
        EXPECT_EQ(MsgText, c.message);
        EXPECT_EQ(last, c.last);
    }
}

// The stage given a statement by hand: the buy check reads the hand scope of a target.
TEST_F(Check, BuyingNeedsTheCurrentHandOrSession) {
    // The first element spells out std::pair so that the list's element type can be deduced; the
    // bare braces after it then convert to that type.
    for (auto [scope, message] :
         {std::pair{3.0, ""},
          {1.0, ""},
          {2.0,
           "Improper assignment or expression.\r\rYou can only buy bets in the "
           "current hand or current session."}}) {
        // Record 0 is an unused filler, as in compiled code, and 101 and 102 are the boundaries
        // around the one statement. The hand scope is the sole record that changes between rounds.
        // The player, scope and qualifier values 1, 3, 1 and 34 are also what a plain "bet 5 on
        // field" compiles to in the linker tests.
        ScriptCode = {{},
                      {Tk::ScriptStart, 1},
                      {101, 0},
                      {Tk::Action, 450},
                      {Tk::TargetVariable, 31},
                      {Tk::Player, 1},
                      {Tk::HandScope, scope},
                      {Tk::QualifierX, 1},
                      {Tk::QualifierY, 34},
                      {102, 0}};
        MsgText.clear();
        std::int32_t first = 0, last = 0, first_column = 0, last_column = 0;
        // Calling the stage directly leaves ScriptCode as built above; CompileAutobets would
        // produce it anew from the seat's script.
        CompileCheck(1, first, last, first_column, last_column);
        EXPECT_EQ(MsgText, message) << scope;
    }
}

TEST_F(Check, ALongStatementGrowsTheBuffer) {
    std::string line = "cs1 = 1";
    // "cs1", "=" and "1" are three elements and each round adds two, so the statement has 3 + 150
    // * 2 = 303.
    for (int i = 0; i < 150; ++i) line += " + 1";
    EXPECT_EQ(Compile(line), "");
    // The size is read after the compile has returned, so the enlarged buffer has to be kept and
    // not cut back to its former size.
    EXPECT_GE(StatementBuffer.size(), 401u);
}

// A faulty statement's range starts where the statement starts, also when an empty
// statement (a ":" after a keyword, a line holding only ":") stands before it: not at
// the end of the statement before that, which may lie on an earlier line.
TEST_F(Check, TheRangeStartsAtTheFaultyStatement) {
    // clang-format off
    struct { std::vector<std::string> lines; int first, first_column, last, last_column; } cases[] = {
        {{"bet 10 on passline", "bet 5 on field"},                     1, 0, 3, 0},
        {{"if point = 0 then :", "bet 10 on passline bet 5 on field", "endif"}, 2, 0, 3, 0},
        {{"bet 5 on field :", ":", "bet 10 on passline bet 5 on field"}, 3, 0, 4, 0},
        {{"do : bet 10 on passline bet 5 on field", "loop"},          1, 4, 2, 0},
        {{"bet 5 on field :", "bet 10 on passline bet 5 on field"},   2, 0, 3, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SetScript(1, c.lines);
        MsgText.clear();
        std::int32_t first = 0, last = 0, first_column = 0, last_column = 0;
        CompileAutobets(1, first, last, first_column, last_column);
        const std::string& where = c.lines[0];
        // All the cases fail with the same text, so the range is what tells them apart.
        EXPECT_EQ(MsgText, "Improper assignment or expression.") << where;
        EXPECT_EQ(first, c.first) << where;
        // The start is the position right after the ":" and not the first word: in "do : bet 10
        // ..." the ":" is in column 3, so the expected column is 4, the blank before "bet".
        EXPECT_EQ(first_column, c.first_column) << where;
        EXPECT_EQ(last, c.last) << where;
        EXPECT_EQ(last_column, c.last_column) << where;
    }
}

TEST_F(Check, ScriptCodeIsOnlyRead) {
    SetScript(1,
              {"if point > 5 and cs1 = any(1, 2) then", "cs2 = sqr(4) + count(lay bets)", "endif"});
    std::int32_t first = 0, last = 0, first_column = 0, last_column = 0;
    CompileAutobets(1, first, last, first_column, last_column);
    // Fatal, because a failed compile would leave no finished code to run the check on again.
    ASSERT_EQ(first, 0) << MsgText;
    // A copy, since CompileCheck works on the global ScriptCode itself.
    const std::vector<AutoBetInstruction> before = ScriptCode;
    CompileCheck(1, first, last, first_column, last_column);
    // Fatal, because the loop reads both arrays up to the old length.
    ASSERT_EQ(ScriptCode.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(ScriptCode[i].kind, before[i].kind) << i;
        EXPECT_EQ(ScriptCode[i].value, before[i].value) << i;
    }
}

TEST(DisplayNames, NameFunctionsAndVariables) {
    // The variable name of code 43 is read from this table, so the test fills the entry itself and
    // does not depend on the table having been set up before.
    BetName[K(BetKind::PassLine)] = "Pass Line";
    // clang-format off
    struct { std::int32_t code; const char* function; const char* variable; } cases[] = {
        {1,    "\"Lay\"",           "\"Lay 4\""},
        {12,   "",                  "\"Don't Come 10\""},
        {0,    "",                  "\"Variable\""},
        {44,   "\"# misses\"",      "\"Pass Line Odds\""},
        {45,   "\"% misses\"",      "\"Come\""},
        {205,  "",                  "\"Checkstack5\""},
        {800,  "\"Checkstack Name\"", "\"Checkstackname0\""},
        {899,  "",                  "\"Checkstackname99\""},
        {300,  "",                  "\"Variable\""},
        {108,  "",                  "\"Variable\""},
        {22,   "\"Average bankroll\"", "\"Variable\""},
        {110,  "\"Average Bankroll\"", "\"Variable\""},
        {5708, "",                  "\"Seven out\""},
        {4100, "",                  "\"Variable\""},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The same number can name a function and a variable, so the two lookups are separate: 800
        // is "Checkstack Name" as the one and "Checkstackname0" as the other. A code without a
        // function gives an empty string, without quotes.
        EXPECT_EQ(FunctionDisplayName(c.code), c.function) << c.code;
        if (c.code >= 1 && c.code <= 107 && c.code != 43) continue;  // bet names are the table's
        // Numbered variables take their number from the code: 205 gives Checkstack5, and 800 to
        // 899 give Checkstackname0 to 99. A code with no name of its own, such as 300, falls back
        // to "Variable".
        EXPECT_EQ(VariableDisplayName(c.code), c.variable) << c.code;
    }
    EXPECT_EQ(VariableDisplayName(43), "\"Pass Line\"");
}

}  // namespace
}  // namespace marlowen::testing
