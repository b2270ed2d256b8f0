// Each stage of the compiler on the worked examples of the language: the records a
// stage leaves, and the messages and ranges of what it refuses.
#include "autobet/compiler/compile.h"
#include "autobet/compiler/display_names.h"
#include "autobet/compiler/stages.h"
#include "autobet/compiler/tokenize.h"
#include "autobet/editor/state.h"
#include "compiler_fixture.h"
#include "game/bet_kinds.h"

namespace marlowen::testing {
namespace {

namespace Tk = AutoBetTokenKind;

struct Range {
    std::int32_t first = 0, last = 0, first_column = 0, last_column = 0;
};
// Derives from Range so that the stages can write their error position straight into the result.
// The records are gathered after a refusal too, so first has to be checked before they mean
// anything.
struct Outcome : Range {
    std::string records;  // the statements' records, boundaries left out
};

// Compiles `lines` for `seat` through the tokenizer and stages 2..`through`.
Outcome RunThrough(int through, std::vector<std::string> lines, int seat = 4) {
    // Slot 0 gets an empty filler line, so that script line n sits at index n and matches the line
    // numbers in the reported ranges.
    SeatScript[seat].assign(1, std::string());
    SeatScript[seat].insert(SeatScript[seat].end(), lines.begin(), lines.end());
    // The compiled code is shared between runs, and the tests below assert absolute record
    // positions, so each run has to start from a reset.
    ResetCompiledCode();
    Outcome o;
    std::string text;
    // The text goes in empty here. With seat 0 and a filled text the same call checks a player
    // name instead, as the tokenizer tests do.
    CompileBuild(seat, o.first, o.last, text);
    // From here on a stage runs only while first is still 0. The first refusal therefore ends the
    // chain, and no later stage can overwrite its range or message, or work on records that were
    // left unfinished.
    if (o.first == 0 && through >= 2)
        CompileMisc(seat, o.first, o.last, o.first_column, o.last_column);
    if (o.first == 0 && through >= 3)
        CompileVariablesOrganize(seat, o.first, o.last, o.first_column, o.last_column);
    if (o.first == 0 && through >= 4) CompileThru(o.first, o.last, o.first_column, o.last_column);
    // Stages 5 and 6 take no last line and no columns, so a refusal by them can give only the line
    // where the trouble starts.
    if (o.first == 0 && through >= 5) CompileVariablesDistribute(seat, o.first);
    if (o.first == 0 && through >= 6) CompileConvertToAction(seat, o.first);
    if (o.first == 0 && through >= 7)
        CompileLogic(seat, o.first, o.last, o.first_column, o.last_column);
    if (o.first == 0 && through >= 8)
        CompileCheck(seat, o.first, o.last, o.first_column, o.last_column);
    for (std::size_t i = 3; i < ScriptCode.size(); ++i)
        if (!IsBoundary(ScriptCode[i].kind))
            o.records += (o.records.empty() ? "" : " ") + RecordText(ScriptCode[i]);
    return o;
}

// Counts over the whole script, whatever statement a record belongs to, so the tests that use it
// compile a single statement.
std::int32_t CountKind(std::int32_t kind) {
    std::int32_t n = 0;
    for (std::size_t i = 1; i < ScriptCode.size(); ++i) n += ScriptCode[i].kind == kind;
    return n;
}

// Opening shared by several stage 3 messages. Others start with the same words but go on with a
// full stop or a single \r, and those are spelled out in the table because the comparison is
// exact.
const std::string kA = "Ambiguous variable references\r\r";

using Stages = CompilerTest;

// Stage 2 puts an E record behind the closing bracket of a list, one for each list:
// highest(count(...)) ends in \"L21 E L21 E\". Square and curly brackets come out as the same L20
// and L21 as round ones. A value standing alone as a statement turns into a label, so in the fifth
// row the 10 becomes B1 while the 4 being compared stays a number.
TEST_F(Stages, ListsGetTheirEndsAndLoneValuesBecomeLabels) {
    // clang-format off
    struct { const char* line; const char* records; } cases[] = {
        {"cs1 = count(lay4, lay5)",            "V201 L50 F131 L20 V1 L75 V2 L21 E"},
        {"cs1 = highest(count(lay4, lay5))",   "V201 L50 F126 L20 F131 L20 V1 L75 V2 L21 E L21 E"},
        {"if any[4,5] then",                   "L1 I2 L20 4 L75 5 L21 E L9"},
        {"if all{field} then",                 "L1 I3 L20 V49 L21 E L9"},
        {"if point = 4 then 10 : endif",       "L1 V5500 L50 4 L9 B1 L12"},
        {"bet 5 on field",                     "A481 5 L57 V49"},
    };
    // clang-format on
    for (const auto& c : cases) {
        const Outcome o = RunThrough(2, {c.line});
        EXPECT_EQ(o.first, 0) << c.line << ": " << MsgText;
        EXPECT_EQ(o.records, c.records) << c.line;
    }
    // Compiled again because the loop above ended on a different script, and the checks below read
    // the shared tables of the latest run.
    RunThrough(2, {"if point = 4 then 10 : endif"});
    // Two entries are slot 0, which the label does not use, and the label's own text in slot 1,
    // the 1 of B1.
    ASSERT_EQ(ScriptStrings.size(), 2u);
    EXPECT_EQ(ScriptStrings[1].text, "10");
    // The link runs both ways: the label record names its string, and the string's value holds the
    // position of the label record.
    EXPECT_EQ(ScriptCode[static_cast<std::size_t>(ScriptStrings[1].value)].kind, Tk::Label);
}

// A style of -1 in a row means that the stage leaves the flags alone. The range {1, 1, 2, 12}
// covers the condition, from just behind \"if\" to the column where \"then\" begins. The last row
// shows that labels are compared without regard to case or trailing blanks; its message names the
// line of the first label, while the range marks the second.
TEST_F(Stages, MiscRefusesWithTheStatementsRange) {
    // clang-format off
    struct { std::vector<std::string> lines; const char* message; Range range; std::int32_t style; } cases[] = {
        {{"bet 5 on field :", "cs1 = ) 5 ("},   "Missing or improperly placed parenthesis.", {2, 3, 0, 0}, 1},
        {{"cs1 = 2 + lay"},                      "Missing or inappropriate reference to \"Lay\" bet.", {1, 2, 0, 0}, -1},
        {{"cs1 = 2 + sqr"},                      "Missing or inappropriate reference to \"Sqr\".", {1, 2, 0, 0}, -1},
        {{"if any 4, 5 then"},                   "Lists defined by \"Any\" must be enclosed in brackets.\r\rFor example:\r\r      Any(Big6, Field, Checkstacks)\r      Any[4,5,6,8,9,10]", {1, 1, 2, 12}, -1},
        {{"\"Start\" :", "\"start \" :"},        "A duplicate label exists in line 1", {2, 3, 0, 0}, 1},
    };
    // clang-format on
    for (const auto& c : cases) {
        // A marker value, so that flags which a stage never wrote can be told from flags it set to
        // 1.
        MsgStyleFlags = -1;
        const Outcome o = RunThrough(2, c.lines);
        EXPECT_EQ(MsgText, c.message) << c.lines.back();
        EXPECT_EQ(o.first, c.range.first) << c.lines.back();
        EXPECT_EQ(o.last, c.range.last) << c.lines.back();
        EXPECT_EQ(o.first_column, c.range.first_column) << c.lines.back();
        EXPECT_EQ(o.last_column, c.range.last_column) << c.lines.back();
        EXPECT_EQ(MsgHelpId, 0);
        EXPECT_EQ(MsgStyleFlags, c.style) << c.lines.back();
    }
}

// Stage 3 collects the modifiers written before or after a variable, puts them behind it in the
// order P, H, X, Y and fills in those not given: a bare \"passline\" for seat 4 becomes \"V43 P4
// H3 X1 Y34\". Which of them are added depends on the variable: bankroll gets P and H, cs5 gets P
// alone, and shooter gets none. For a function such as place(5) they follow the closing bracket. A
// player standing alone turns into its plain number.
TEST_F(Stages, ModifiersAreGatheredCheckedAndDefaulted) {
    // clang-format off
    struct { const char* line; const char* records; } cases[] = {
        {"passline",                                "V43 P4 H3 X1 Y34"},
        {"# rolls since last passline wins",        "V43 P4 H3 X2 Y27"},
        {"passline # rolls since last wins",        "V43 P4 H3 X2 Y27"},
        {"passline expected value",                 "V43 P4 H3 X5 Y32"},
        {"player2 current hand passline",           "V43 P2 H1 X1 Y34"},
        {"passline total",                          "V43 P4 H3 X1 Y22"},
        {"# rolls probable",                        "V4502 P0 H3 X0 Y0"},
        {"# rolls probable 11 dice totals 7",       "V4502 P0 H3 X30 Y7"},
        {"# rolls probable 21 combo 3.4",           "V4502 P0 H3 X31 Y3.4"},
        {"# rolls since 7 current session",         "V4505 P0 H3 X0 Y7"},
        {"# rolls since 7 all sessions",            "V4505 P0 H5 X0 Y7"},
        {"most comeout rolls in a hand last session", "V1503 P0 H4"},
        {"shooter",                                 "V5200"},
        {"player3",                                 "3"},
        {"total",                                   "Y0"},
        {"cs1 = 7",                                 "V201 P4 L50 7"},
        {"place(5)",                                "F6 L20=1 5 L21=1 P4 H3 X1 Y34"},
        {"bankroll",                                "V1301 P4 H3"},
        {"cs5",                                     "V205 P4"},
        {"# passes 7",                              "V2602 P0 H3 Y7"},
    };
    // clang-format on
    for (const auto& c : cases) {
        const Outcome o = RunThrough(3, {c.line});
        EXPECT_EQ(o.first, 0) << c.line << ": " << MsgText;
        EXPECT_EQ(o.records, c.records) << c.line;
    }
    // Seat 0 has no player of its own to supply the default owner, so P is taken from
    // CurrentPlayer: 6 here gives P6.
    CurrentPlayer = 6;
    EXPECT_EQ(RunThrough(3, {"passline"}, 0).records, "V43 P6 H3 X1 Y34");
}

// Each modifier is valid by itself, and it is the combination that is refused. The row with an
// empty message is the counterexample: \"total\" goes with \"won\" but not with \"tendered\".
TEST_F(Stages, ModifiersRefuseCombinationsThatMakeNoSense) {
    // Shared by the out-of-range dice rows, such as a total of 13 or a combination with a 7 in it.
    // The row for 7.1 expects one more \r, which is why it is added there and not here.
    const std::string limits = "Ambiguous variable references\rReference to rolls out of limits.";
    // clang-format off
    struct { const char* line; std::string message; } cases[] = {
        {"passline naturals",                       "Ambiguous variable references."},
        {"passline expected value wagered",         kA + "'Expected value'\ronly available as net or net %"},
        {"passline total won",                      ""},  // wins are resolved wagers: allowed
        {"passline total tendered",                 kA + "'Total' only applies to resolved wagers."},
        {"# rolls probable 11 dice totals 13",      limits},
        {"# rolls probable 21 combo 3.7",           limits},
        {"# rolls probable 21 combo 7.1",           limits + "\r"},
        {"# rolls since 7 last session",            kA + "\"# of rolls since last\" only applies to\rcurrent session or all sessions."},
        {"most comeout rolls in a hand last hand",  kA + "\"Most comeout rolls in a hand\" only applies to\rcurrent session, last session, or all sessions."},
        {"passline player1 player2",                "Ambiguous player references"},
        {"passline place(5)",                       "Ambiguous variable references\r"},
        {"bankroll current hand last hand",         "Ambiguous hand references"},
        {"passline wins losses",                    "Ambiguous variable modifiers"},
        {"point player2",                           "Ambiguous variable references"},
        {"passline working last hand",              "Ambiguous variable references.\r\r'Working' only applies to current hand or session."},
        {"passline current tendered last session",  kA + "'Current' only applies to\rcurrent hand, current session, or all sessions."},
    };
    // clang-format on
    for (const auto& c : cases) {
        // An accepted line writes no message, so text left over from the row before would make the
        // row that expects none fail.
        MsgText.clear();
        const Outcome o = RunThrough(3, {"bet 5 on field :", c.line});
        EXPECT_EQ(MsgText, c.message) << c.line;
        // The accepted row has no range to compare.
        if (c.message.empty()) continue;
        EXPECT_EQ(o.first, 2) << c.line;
        EXPECT_EQ(o.first_column, 0) << c.line;
        EXPECT_EQ(o.last, 3) << c.line;
        EXPECT_EQ(MsgHelpId, 0);
    }
}

TEST_F(Stages, EveryBracketIsMarkedProcessed) {
    // Three uses of brackets in one line: a list function, a bet function with a variable as its
    // argument, and plain grouping in arithmetic. Stage 3 has to reach them all, nested ones
    // included, and sets the value of each to 1, which the record texts show as \"L20=1\".
    RunThrough(3, {"cs1 = highest(place(cs2), (3 + 4))"});
    for (std::size_t i = 1; i < ScriptCode.size(); ++i)
        if (ScriptCode[i].kind == Tk::OpenBracket || ScriptCode[i].kind == Tk::CloseBracket) {
            EXPECT_EQ(ScriptCode[i].value, 1) << i;
        }
}

// A function such as lay(10) belongs to the same family as lay4, and an owner written behind the
// left operand, as in \"place4 player(2) thru place6\", does not hide that operand. Place and buy
// are different families. When both sides are unfit, \"field thru hard4\" blames the left one, but
// \"4 thru 10\" blames the right.
TEST_F(Stages, ThruOperandsMustBeOneFamily) {
    // Every refusal of this stage in the table ends in the same advice, so the rows give only the
    // sentence that differs.
    const std::string tail =
        "\r\rVariables to the left and right of 'thru' should be similar bet types, checkstacks, "
        "or "
        "checkstack names.\r\rFor example:\r\r     Lay4 thru Lay6\r     cs5 thru cs10\r     "
        "DontComeOdds5 thru DontComeOdds9\r";
    // clang-format off
    struct { const char* line; const char* why; } cases[] = {
        {"bet 5 on lay4 thru lay6",                  ""},
        {"cs1 = sum(cs5 thru cs10)",                 ""},
        {"cs1 = count(csn2 thru csn7)",              ""},
        {"bet 5 on dontcomeodds5 thru dontcomeodds9", ""},
        {"bet 5 on lay4 thru lay(10)",               ""},
        {"bet 5 on place4 player(2) thru place6",    ""},
        {"bet 5 on place4 thru buy10",               "Incompatible operands surrounding 'thru'."},
        {"bet 5 on place4 thru buy(10)",             "Incompatible operands surrounding 'thru'."},
        {"bet 5 on field thru hard4",                "Incompatible operand preceding 'thru'."},
        {"bet 5 on lay4 thru field",                 "Incompatible operand following 'thru'."},
        {"bet 5 on 4 thru 10",                       "Missing or incompatible operand following 'thru'."},
        {"bet 5 on 4 thru lay10",                    "Missing or incompatible operand preceding 'thru'."},
    };
    // clang-format on
    for (const auto& c : cases) {
        MsgText.clear();
        const Outcome o = RunThrough(4, {c.line});
        // An empty reason marks an accepted row, for which no message at all is expected, not even
        // the advice.
        const std::string want = *c.why ? c.why + tail : "";
        EXPECT_EQ(MsgText, want) << c.line;
        EXPECT_EQ(o.first, *c.why ? 1 : 0) << c.line;
    }
}

// Stage 5 replaces a group by its members, separated by L75, and gives each member its own copy of
// the modifiers, so that the later stages meet ordinary lists of single bets.
TEST_F(Stages, GroupsBecomeTheirMembers) {
    EXPECT_EQ(
        RunThrough(5, {"bet 5 on outside lay bets"}).records,
        "A481 5 L57 V1 P4 H3 X1 Y34 L75 V2 P4 H3 X1 Y34 L75 V5 P4 H3 X1 Y34 L75 V6 P4 H3 X1 Y34");
    // Two groups in one list join into a single flat list: V1 to V6 for the lay bets, then V31 to
    // V36 for the place bets.
    EXPECT_EQ(
        RunThrough(5, {"remove lay bets, place bets"}).records,
        "A460 V1 P4 H3 X1 Y34 L75 V2 P4 H3 X1 Y34 L75 V3 P4 H3 X1 Y34 L75 V4 P4 H3 X1 Y34 L75 "
        "V5 P4 H3 X1 Y34 L75 V6 P4 H3 X1 Y34 L75 V31 P4 H3 X1 Y34 L75 V32 P4 H3 X1 Y34 L75 "
        "V33 P4 H3 X1 Y34 L75 V34 P4 H3 X1 Y34 L75 V35 P4 H3 X1 Y34 L75 V36 P4 H3 X1 Y34");
    // A single bet is not a group and passes through unchanged.
    EXPECT_EQ(RunThrough(5, {"bet 5 on place6"}).records, "A481 5 L57 V33 P4 H3 X1 Y34");
    // The number of bets in the widest group depends on this option: 107 members for 1, 2 and 3,
    // but 105 for 0. The count of Player records must match, since each member carries its own
    // owner.
    for (auto [corner, members] : {std::pair{1, 107}, {2, 107}, {3, 107}, {0, 105}}) {
        CornerBetOption = corner;
        RunThrough(5, {"remove bets"});
        EXPECT_EQ(CountKind(Tk::Variable), members) << corner;
        EXPECT_EQ(CountKind(Tk::Player), members) << corner;
    }
    RunThrough(5, {"remove css player2"});
    EXPECT_EQ(CountKind(Tk::Variable), 100);
    // Position 4 is the first member: START, the opening boundary and the action take positions 1
    // to 3.
    EXPECT_EQ(ScriptCode[4].value, 200);
    // Counted from the end: the last record is the closing boundary, before it comes the owner,
    // and before that the last member, 200 + 99 = 299.
    EXPECT_EQ(ScriptCode[ScriptCode.size() - 3].value, 299);
    EXPECT_EQ(ScriptCode[ScriptCode.size() - 2].kind, Tk::Player);
    EXPECT_EQ(ScriptCode[ScriptCode.size() - 2].value, 2);
    // An owner written as the Player function keeps its argument in every member.
    RunThrough(5, {"remove csns player(2)"});
    // Here each member is five records long: the variable, the function, the opening bracket, the
    // 2 and the closing bracket. A hundred of each kind shows that the whole owner was copied and
    // not just its first record.
    EXPECT_EQ(CountKind(Tk::Variable), 100);
    EXPECT_EQ(CountKind(Tk::Function), 100);
    EXPECT_EQ(CountKind(Tk::OpenBracket), 100);
    EXPECT_EQ(CountKind(Tk::CloseBracket), 100);
    // Five records of the last member plus the closing boundary put its variable at size - 6, and
    // 800 + 99 = 899.
    EXPECT_EQ(ScriptCode[ScriptCode.size() - 6].value, 899);
}

// Stage 6 changes V to T and F to G where a value is set: left of an assignment, behind \"on\" or
// \"to\", and in a swap. Reading leaves a variable as it is, so \"place6 = place6 + 5\" yields T33
// on the left and V33 on the right, and in \"place(cs1) = 5\" the argument stays V201. A bet can
// be set only as its current amount, so past hands, wins and totals are refused.
TEST_F(Stages, TargetsAreMarkedAndReadOnlyOnesRefused) {
    // clang-format off
    struct { const char* line; const char* records; std::string message; } cases[] = {
        {"place6 = place6 + 5",        "T33 P4 H3 X1 Y34 L50 V33 P4 H3 X1 Y34 L65 5", ""},
        {"lay4, lay5 = 20",            "T1 P4 H3 X1 Y34 L75 T2 P4 H3 X1 Y34 L50 20", ""},
        {"lay4 thru lay10 = 0",        "T1 P4 H3 X1 Y34 L58 T6 P4 H3 X1 Y34 L50 0", ""},
        {"if place6 > 10 then",        "L1 V33 P4 H3 X1 Y34 L53 10 L9", ""},
        {"bet 10 on place6",           "A481 10 L57 T33 P4 H3 X1 Y34", ""},
        {"add 5 to place6",            "A484 5 L57 T33 P4 H3 X1 Y34", ""},
        {"swap lay4, lay5",            "A300 T1 P4 H3 X1 Y34 L75 T2 P4 H3 X1 Y34", ""},
        {"show message place6",        "A210 V33 P4 H3 X1 Y34", ""},
        {"bankroll = 500",             "T1301 P4 H3 L50 500", ""},
        {"place(cs1) = 5",             "G6 L20=1 V201 P4 L21=1 P4 H3 X1 Y34 L50 5", ""},
        {"point = 5",                  "", "\"Point\" is a read-only variable and cannot be assigned a value."},
        {"sqr(4) = 2",                 "", "\"Sqr\" is a read-only function and cannot be assigned a value."},
        {"passline last hand = 5",     "", "Unable to set the value of a bet that's not in the current hand or session."},
        {"passline wins = 5",          "", "Only able to set the value of current wagers."},
        {"passline total = 5",         "", "Only able to set the current $ value of a bet."},
    };
    // clang-format on
    for (const auto& c : cases) {
        MsgText.clear();
        const Outcome o = RunThrough(6, {"bet 5 on field :", c.line});
        EXPECT_EQ(MsgText, c.message) << c.line;
        if (c.message.empty()) {
            // The leading line is compiled along with the tested one, so its records come first,
            // with the field bet already marked as a target.
            EXPECT_EQ(o.records, "A481 5 L57 T49 P4 H3 X1 Y34 " + std::string(c.records)) << c.line;
        } else {
            EXPECT_EQ(o.first, 2) << c.line;
            // Stage 6 is not given the last line, so it keeps its starting 0.
            EXPECT_EQ(o.last, 0) << c.line;
        }
    }
    // Groups were expanded one stage earlier, so each of the six lay bets is marked as a target of
    // its own.
    RunThrough(6, {"lay bets = 0"});
    EXPECT_EQ(CountKind(Tk::TargetVariable), 6);
    MsgText.clear();
    const Outcome o = RunThrough(6, {"if", "\"here\" :", "point = 4 then"});
    EXPECT_EQ(MsgText,
              "Improper placement of label.\rLabels cannot appear within condition statements "
              "(between If and Then).");
    EXPECT_EQ(o.first, 2);
    MsgText.clear();
    // The same label is accepted once THEN has closed the condition.
    RunThrough(6, {"if point = 4 then", "\"here\" :"});
    EXPECT_EQ(MsgText, "");
}

// The number behind = is a position in ScriptCode, boundaries included. In the second row the
// records are IF 3, boundary 4, condition 5 to 7, boundary 8, THEN 9, boundary 10, ENDIF 11, hence
// L9=11. THEN points to the next branch or to ENDIF, ELSEIF and ELSE point to ENDIF, DO and EXITDO
// to their own LOOP, and LOOP back to DO. GOTO and GOSUB have their operand replaced by the
// position of the label, found without regard to case.
TEST_F(Stages, BlocksGetTheirJumpPositions) {
    // clang-format off
    struct { std::vector<std::string> lines; const char* records; } cases[] = {
        {{"if point = 4 then", "bet 5 on field", "else", "bet 5 on seven", "endif"},
         "L1 V5500 L50 4 L9=20 A481 5 L57 T49 P4 H3 X1 Y34 L10=31 A481 5 L57 T59 P4 H3 X1 Y34 L12"},
        {{"if point = 4 then", "endif"},                         "L1 V5500 L50 4 L9=11 L12"},
        {{"if point = 4 then", "elseif point = 5 then", "elseif point = 6 then", "else", "endif"},
         "L1 V5500 L50 4 L9=11 L11=29 V5500 L50 5 L9=19 L11=29 V5500 L50 6 L9=27 L10=29 L12"},
        {{"if point = 4 then", "if point = 5 then", "else", "endif", "else", "endif"},
         "L1 V5500 L50 4 L9=23 L1 V5500 L50 5 L9=19 L10=21 L12 L10=25 L12"},
        {{"do", "exitdo", "exitdo", "loop"},                     "L16=9 L18=9 L18=9 L17=3"},
        {{"do", "do", "exitdo", "loop", "exitdo", "loop"},       "L16=13 L16=9 L18=9 L17=5 L18=13 L17=3"},
        {{"if point = 4 then", "do", "else", "loop", "endif"},   "L1 V5500 L50 4 L9=13 L16=15 L10=17 L17=11 L12"},
        {{"goto 10 :", "\"10\" :"},                              "L14 6 B1"},
        {{"goto \"START\" :", "\"Start\" :"},                    "L14 S6 B2"},
        {{"gosub 10 :", "10 :", "return"},                       "L15 6 B1 L13"},
    };
    // clang-format on
    for (const auto& c : cases) {
        const Outcome o = RunThrough(7, c.lines);
        EXPECT_EQ(o.first, 0) << c.lines[0] << ": " << MsgText;
        EXPECT_EQ(o.records, c.records) << c.lines[0];
    }
}

// The range shows what is blamed. A misplaced ELSEIF marks its six letters, {3, 3, 0, 6}, and a
// missing ENDIF or THEN marks the two letters of the IF left open. A DO closed by ENDIF marks the
// block from its first line, {1, 3, 0, 0}. A keyword inside a condition starts at its own column,
// as 13 for the second \"if\" in \"if point = 4 if\".
TEST_F(Stages, BlockKeywordsOutOfPlaceAreRefused) {
    // clang-format off
    struct { std::vector<std::string> lines; const char* message; Range range; } cases[] = {
        {{"if point = 4 then", "else", "elseif point = 5 then", "endif"}, "ELSEIF out of position.", {3, 3, 0, 6}},
        {{"if point = 4 then", "if point = 5 then", "else", "elseif point = 6 then", "endif", "endif"},
         "ELSEIF out of position.\rCannot be placed after ELSE within the same IF/THEN statement.", {4, 4, 0, 6}},
        {{"bet 5 on field :", "endif"},                    "Unassociated ENDIF.", {2, 3, 0, 0}},
        {{"do", "endif"},                                  "Missing or out of position LOOP statement.", {1, 3, 0, 0}},
        {{"do", "if point = 4 then", "loop"},              "ENDIF missing or out of position, or \rLOOP statement out of position.", {3, 4, 0, 0}},
        {{"if point = 4 then", "bet 5 on field"},          "Missing ENDIF statement.", {1, 1, 0, 2}},
        {{"bet 5 on field :", "do"},                       "Missing LOOP statement.", {2, 3, 0, 0}},
        {{"if point = 4"},                                 "Missing THEN statement.", {1, 1, 0, 2}},
        {{"if point = 4 if"},                              "IF out of position.\r", {1, 2, 13, 0}},
        {{"then"},                                         "THEN out of position.", {1, 2, 0, 0}},
        {{"else"},                                         "Expected THEN before ELSE.", {1, 2, 0, 0}},
        {{"loop"},                                         "Missing DO statement or LOOP statement out of position.", {1, 2, 0, 0}},
        {{"exitdo"},                                       "EXIT DO statement outside of DO/LOOP.", {1, 2, 0, 0}},
        {{"do", "if point = exitdo"},                      "EXIT DO statement out of position.", {2, 3, 11, 0}},
        {{"if point = do"},                                "DO statement out of position.", {1, 2, 11, 0}},
        {{"goto \"nowhere\" :", "\"Start\" :"},            "Label \"nowhere\" not found.", {1, 2, 0, 0}},
        {{"goto :"},                                       "GOTO missing reference.", {1, 2, 0, 0}},
        {{"gosub bet 5 on field"},                         "Improper reference after GOSUB", {1, 2, 0, 0}},
        {{"if goto \"x\" then"},                           "GOTO out of position.", {1, 1, 2, 12}},
    };
    // clang-format on
    for (const auto& c : cases) {
        MsgText.clear();
        const Outcome o = RunThrough(7, c.lines);
        // Used only to name the row when a check fails; the refused line may be an earlier one.
        const std::string& where = c.lines.back();
        EXPECT_EQ(MsgText, c.message) << where;
        EXPECT_EQ(o.first, c.range.first) << where;
        EXPECT_EQ(o.last, c.range.last) << where;
        EXPECT_EQ(o.first_column, c.range.first_column) << where;
        EXPECT_EQ(o.last_column, c.range.last_column) << where;
    }
}

// Stage 7 also writes to the editor's copy of the script, so this test covers the three conditions
// for that: the window is open, the editor shows the compiled seat, and, for the text alone,
// AutoIndent is on.
TEST_F(Stages, TheEditorsLinesGetTheirLevelsAndIndent) {
    const std::vector<std::string> script = {"if point = 4 then",
                                             "  If point = 5 then",
                                             "bet 5 on field",
                                             "",
                                             "  ENDIF",
                                             "Else",
                                             "   do",
                                             "  Loop",
                                             "endif"};
    // The same seat that RunThrough compiles by default; the last part of the test changes it to
    // show that the match is required.
    EditorSeat = 4;
    AutoBetWindowOpen = true;
    AutoIndent = true;
    EditLines.assign(1, std::string());
    EditLines.insert(EditLines.end(), script.begin(), script.end());
    // A filler that the stage does not produce for this script, so that a line it skips can be
    // recognised, as slot 0 is below.
    EditLineKinds.assign(EditLines.size(), 7);
    EXPECT_EQ(RunThrough(7, script).first, 0) << MsgText;
    // Three blanks go in for each level, and what was typed in front is dropped. Keywords that
    // open, divide or close a block stand one level further out than its contents. The empty line
    // is indented as well, and the case of the words is kept.
    const std::vector<std::string> indented = {"",
                                               "if point = 4 then",
                                               "   If point = 5 then",
                                               "      bet 5 on field",
                                               "      ",
                                               "   ENDIF",
                                               "Else",
                                               "   do",
                                               "   Loop",
                                               "endif"};
    EXPECT_EQ(EditLines, indented);
    // The level is the depth of the innermost block, and the lines that open and close a block
    // count as part of it. The outer IF is 1, while everything from the nested IF to its ENDIF is
    // 2. Slot 0 keeps its 7.
    EXPECT_EQ(EditLineKinds, (std::vector<std::int32_t>{7, 1, 2, 2, 2, 2, 1, 2, 2, 1}));
    AutoIndent = false;
    // The text differs from the compiled script on purpose, so that any rewriting would show.
    EditLines.assign(3, "  x");
    RunThrough(7, {"bet 5 on field", "bet 5 on seven"}, 4);
    EXPECT_EQ(EditLines[1], "  x");  // levels recorded, text untouched
    EXPECT_EQ(EditLineKinds[1], 0);
    EditorSeat = 2;
    EditLineKinds.assign(3, 9);
    RunThrough(7, {"bet 5 on field"}, 4);
    EXPECT_EQ(EditLineKinds[1], 9);  // another seat's script leaves the editor alone
    // The flag is shared, so it is cleared again and later compiles in this process do not find an
    // open window.
    AutoBetWindowOpen = false;
}

}  // namespace
}  // namespace marlowen::testing
