// The phrase table, the line normalizer and the tokenizer, from the language's own
// worked examples.
#include "autobet/compiler/normalize.h"
#include "autobet/compiler/phrase_table.h"
#include "autobet/compiler/tokenize.h"
#include "compiler_fixture.h"
#include "ui/language.h"

namespace marlowen::testing {
namespace {

using Tokenizer = CompilerTest;

// Compiles one seat's lines with the tokenizer alone; "" when it refuses.
std::string Tokens(int seat, const std::vector<std::string>& lines) {
    // As in the stage tests, an empty slot 0 makes the indices of the lines start at 1.
    SeatScript[seat].assign(1, std::string());
    SeatScript[seat].insert(SeatScript[seat].end(), lines.begin(), lines.end());
    ResetCompiledCode();
    std::int32_t first = 0, last = 0;
    std::string text;
    CompileBuild(seat, first, last, text);
    if (first != 0) return "";
    std::string out;
    // Skips START and the opening boundary in front and the closing boundary at the end.
    // Boundaries in between would show up in the result. Writing i + 1 < size() avoids size() - 1,
    // which would wrap round on an empty list.
    for (std::size_t i = 3; i + 1 < ScriptCode.size(); ++i)
        out += (out.empty() ? "" : " ") + RecordText(ScriptCode[i]);
    return out;
}

// Rows are numbered from 1, as in the comments on the cases. The spots sit at the seams of the
// numbered runs: rows 206 to 305 go from cs99 down to cs0, with the number added to 200, and rows
// 306 to 405 do the same for csn on 800. A row inserted or lost anywhere before a spot shifts it
// and fails here.
TEST(PhraseTable, HasItsFixedRowsInOrder) {
    const auto& rows = FixedPhraseRows();
    // Fatal, because the lookups below index the table directly and would read past the end of a
    // shorter one.
    ASSERT_EQ(rows.size(), kFixedPhraseRows);
    // clang-format off
    struct { std::size_t row; const char* phrase; const char* token; } spots[] = {
        {1,    "(",               " L020 "},
        {18,   "\\",              " L063 "},
        {26,   ":",               " L100 "},
        {205,  " csn#",           " csn"},
        {206,  " cs99 ",          " V299 "},
        {305,  " cs0 ",           " V200 "},
        {306,  " csn99 ",         " V899 "},
        {405,  " csn0 ",          " V800 "},
        {406,  " csn ",           " F800 "},
        {409,  " cs.",            " F021."},
        {410,  " cs99.",          " V299."},
        {509,  " cs0.",           " V200."},
        {609,  " csn0.",          " V800."},
        {610,  " initializing script ", " V5000 "},
        {628,  " lay4 ",          " V001 "},
        {783,  " bets ",          " V4100 "},
        {1036, " F825 L020 L021 ", " F825 L020 S000 L021 "},
    };
    // clang-format on
    for (const auto& s : spots) {
        EXPECT_EQ(rows[s.row - 1].phrase, s.phrase) << s.row;
        EXPECT_EQ(rows[s.row - 1].token, s.token) << s.row;
    }
    // No phrase contains the phrase of an earlier row, or the later row could never match.
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j)
            if (!rows[i].phrase.empty() && rows[j].phrase.size() > rows[i].phrase.size()) {
                // The blanks around a phrase count in this search, so \" cs0 \" is not found in \"
                // cs0.\". Empty phrases are skipped above because an empty string is found in any
                // other.
                EXPECT_EQ(rows[j].phrase.find(rows[i].phrase), std::string::npos)
                    << "row " << j + 1 << " contains row " << i + 1;
            }
}

// Two signs in a row are folded into one, and a minus is joined to a number that follows an
// operator but kept apart from a name or bracket. Numbers are written anew from their value: 007
// becomes 7 and 1e3 becomes 1000. A comma separates, so \"1,000\" turns into \"1, 0\". Quoted text
// and comments stay as typed, and an open quote is closed. Leading blanks survive unless the line
// holds nothing else.
TEST(LineNormalizer, RewritesTheSpacing) {
    // clang-format off
    struct { const char* in; const char* out; } cases[] = {
        {"If x>5 Then",                 "If x > 5 Then"},
        {"x=-5",                        "x = -5"},
        {"x = - 5",                     "x = -5"},
        {"a - -b",                      "a + b"},
        {"a + -b",                      "a - b"},
        {"x = +5",                      "x = 5"},
        {"x=$ 25",                      "x = $25"},
        {"x < = 5, x = > 5, x > < 5",   "x <= 5, x => 5, x <> 5"},
        {"sum (a, b)",                  "sum(a, b)"},
        {"f ( a , b )",                 "f(a, b)"},
        {"if (x > 5) then",             "if (x > 5) then"},
        {"not (b)",                     "not(b)"},
        {"x=(1+2)^3",                   "x = (1 + 2) ^ 3"},
        {"x = 2^-1",                    "x = 2 ^ -1"},
        {"Go To and End If",            "Goto and Endif"},
        {"bet 5 on field:: bet 2 on any seven", "bet 5 on field : bet 2 on any seven"},
        {"y = 007 + 2.50",              "y = 7 + 2.5"},
        {"list = 1,000",                "list = 1, 0"},
        {"x = -(-5)",                   "x = -(- 5)"},
        {"if -x > 5 then",              "if - x > 5 then"},
        {"   bet  5   on field",        "   bet 5 on field"},
        {"x = \"a+b  c\" 'y=1+2",       "x = \"a+b  c\" 'y=1+2"},
        {"show message \"open",         "show message \"open\""},
        {"x = \"a\"b",                  "x = \"a\" b"},
        {"x = \"a\"\"b\"",              "x = \"a\" \"b\""},
        {"",                            ""},
        {"    ",                        ""},
        {"y = 1e3",                     "y = 1000"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The normalizer rewrites its argument in place, so it gets a copy and the row keeps the
        // original for the failure message.
        std::string line = c.in;
        NormalizeScriptLine(line);
        EXPECT_EQ(line, c.out) << c.in;
    }
}

// A phrase may give several records or a plain number: \"50%\" becomes 50 L61 0.01, and \"twice\"
// becomes 2, while \"two\" is a variable. \"point is decided for\" unfolds into a whole condition
// that ends in an open L50, waiting for the value after it. Digits behind the dot in \"cs5.2\" are
// dropped, and a colon inside quotes does not end a statement.
TEST_F(Tokenizer, RewritesPhrasesIntoTokens) {
    // clang-format off
    struct { const char* line; const char* tokens; } cases[] = {
        {"% of rolls probable ( 7 )",     "F25 L20 7 L21"},  // rows 1, 4, 22, 78, 80, 87, 89
        {"Bet $25 on the Field",          "A481 25 L57 V49"},
        {"bet 25 on field",               "A481 25 L57 V49"},
        {"two",                           "V57"},
        {"twice",                         "2"},
        {"once",                          "1"},
        {"die2 face3",                    "X34 3"},
        {"die1 face6",                    "X33 6"},
        {"checkstacks",                   "V980"},
        {"checkstack names",              "V990"},
        {"CheckStack5",                   "V205"},
        {"CheckStackName5",               "V805"},
        {"cs name5",                      "V805"},
        {"cs5.2",                         "V205"},
        {"50%",                           "50 L61 0.01"},
        {"net %",                         "X5"},
        {"a point is established",        "V5710"},
        {"point is decided for",          "V5500 L50 0 L71 V5510 L51 7 L71 V5502 L50"},
        {"select rng",                    "V5672 L50"},
        {"does not exist",                "L50 0"},
        {"come(5)",                       "F4 L20 5 L21"},
        {"come",                          "V45"},
        {"dontcome",                      "V48"},
        {"input()",                       "F125 L20 S0 L21"},
        {"show message \"Hi: There\"",    "A210 S1"},
        {"# rolls since last seven",      "V4505 V59"},
        {"playback dice roll file from roll 5", "A310 S-15 5"},
        {"date$",                         "S-1"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(Tokens(1, {c.line}), c.tokens) << c.line;
}

// A boundary is written @line:column, and the last one names the line after the script. A colon
// ends a statement, and the next one starts right behind it: column 16 in the fourth row, since
// the colon is at 15. A line end alone does not, so two bets without a colon run on with no
// boundary between them. IF and THEN add boundaries around the condition.
TEST_F(Tokenizer, MakesTheRecordStreamWithLinesAndColumns) {
    // clang-format off
    struct { std::vector<std::string> lines; const char* records; } cases[] = {
        {{},                              "START3 @1:0"},
        {{"", "   ", "' a comment"},      "START3 @4:0"},
        {{"If Point = 0 Then", "EndIf"},  "START3 @1:0 L1 @1:2 V5500 L50 0 @1:13 L9 @2:0 L12 @3:0"},
        {{"bet 5 on field : bet 2 on seven : clear field"},
                                          "START3 @1:0 A481 5 L57 V49 @1:16 A481 2 L57 V59 @1:33 A460 V49 @2:0"},
        {{"Bet 5 on Field", "Bet 5 on Seven"},
                                          "START3 @1:0 A481 5 L57 V49 A481 5 L57 V59 @3:0"},
        {{"Bet 5 on Field :", "Bet 5 on Seven"},
                                          "START3 @1:0 A481 5 L57 V49 @2:0 A481 5 L57 V59 @3:0"},
        {{"else if bankroll then"},       "START3 @1:0 L10 @1:4 L1 @1:7 V1301 @1:17 L9 @2:0"},
        {{"goto \"Start\""},              "START3 @1:0 L14 S1 @2:0"},
        {{"bankroll = \"\""},             "START3 @1:0 V1301 L50 S0 @2:0"},
    };
    // clang-format on
    for (const auto& c : cases) {
        ResetCompiledCode();
        SetScript(3, c.lines);
        std::int32_t first = 0, last = 0;
        std::string text;
        CompileBuild(3, first, last, text);
        EXPECT_EQ(first, 0);
        // Compares the whole stream, START and boundaries included, since here the positions are
        // what is being tested.
        EXPECT_EQ(Texts(ScriptCode), c.records) << (c.lines.empty() ? "" : c.lines[0]);
    }
}

// The apostrophe and the colon inside the first literal are plain text, while the apostrophe
// behind it opens a comment, whose own quotes must not create a string.
TEST_F(Tokenizer, KeepsLiteralsAsWritten) {
    SetScript(1, {"show message \"Don't: Stop\" ' it's \"here\"", "output to file \"B\" & \"\""});
    std::int32_t first = 0, last = 0;
    std::string text;
    CompileBuild(1, first, last, text);
    ASSERT_EQ(first, 0);
    // Two texts plus slot 0. The empty literal takes no new entry but refers to slot 0, which is
    // the S0 in the stream below.
    ASSERT_EQ(ScriptStrings.size(), 3u);
    EXPECT_EQ(ScriptStrings[1].text, "Don't: Stop");
    EXPECT_EQ(ScriptStrings[2].text, "B");
    EXPECT_EQ(Texts(ScriptCode), "START1 @1:0 A210 S1 A223 S2 L74 S0 @3:0");
}

// Names match without regard to case, accented letters included. When two seats share a name the
// lower seat wins: \"bob\" is player 3 until that name is cleared, and then player 5.
TEST_F(Tokenizer, TurnsSeatedNamesIntoPlayers) {
    PlayerName[3] = "Bob";
    PlayerName[5] = "BOB";
    PlayerName[6] = "Zoë";
    EXPECT_EQ(Tokens(1, {"bankroll bob"}), "V1301 P3");
    EXPECT_EQ(Tokens(1, {"bankroll ZOË"}), "V1301 P6");
    PlayerName[3].clear();
    EXPECT_EQ(Tokens(1, {"bankroll bob"}), "V1301 P5");
}

TEST_F(Tokenizer, RefusesWordsOfNoToken) {
    // clang-format off
    struct { std::vector<std::string> lines; std::int32_t line; const char* message; } cases[] = {
        {{"bet 5 on field", "bet 5 on florp"}, 2, "Unknown or misplaced element:\r\rflorp\r"},
        {{"bankroll playername"},              1, "Unknown player\r\rPlease enter actual name of player or refer to player's position such as player1, player2, etc."},
        {{"bankroll session"},                 1, "Please specify:\r\rcurrent session, last session, or all sessions."},
        {{"bankroll hand"},                    1, "Please specify:\r\rcurrent hand, last hand, or all hands."},
        {{"bankroll = cs100"},                 1, "Unknown or misplaced element:\r\rcs100\r"},
        {{"goto start"},                       1, "Unknown or misplaced element:\r\rstart\r"},
        {{"bankroll = 1d3"},                   1, "Unknown or misplaced element:\r\r1d3\r"},  // no D exponent
    };
    // clang-format on
    for (const auto& c : cases) {
        SetScript(1, c.lines);
        ResetCompiledCode();
        std::int32_t first = 0, last = 0;
        std::string text;
        // Values the tokenizer does not set here, so that the 0 and the 1 checked below must have
        // been written by this run.
        MsgStyleFlags = MsgHelpId = -1;
        CompileBuild(1, first, last, text);
        EXPECT_EQ(first, c.line) << c.lines.back();
        EXPECT_EQ(MsgText, c.message) << c.lines.back();
        EXPECT_EQ(MsgHelpId, 0);
        EXPECT_EQ(MsgStyleFlags, 1);
        EXPECT_EQ(last, 0);
    }
}

// With seat 0 and a filled text, CompileBuild judges the text as a player name. A name is refused
// when it is a number, has no letter, or reads as something in the language. \"Pass Line\" passes
// because only the joined spelling is a word there.
TEST_F(Tokenizer, TestsPlayerNames) {
    const std::string numeric = LanguageText(7);
    const std::string reserved = LanguageText(8);
    PlayerName[2] = "Joe";  // seated names are not reserved words
    // clang-format off
    struct { const char* name; bool refused; bool all_numeric; } cases[] = {
        {"12",        true,  true},
        {"12345",     true,  true},
        {"2.5",       true,  true},
        {"Joe-Bob",   true,  false},
        {"Loop",      true,  false},
        {"PassLine",  true,  false},
        {"Pass Line", false, false},  // the bet is one word in the language
        {"...",       true,  false},
        {"12 34",     true,  false},
        {"Joe",       false, false},
        {"Zoë",       false, false},
        {"$25",       true,  false},  // not a number (no "$"), but no letter either
    };
    // clang-format on
    for (const auto& c : cases) {
        std::string text = c.name;
        MsgText.clear();
        MsgStyleFlags = 0;
        std::int32_t first = 0, last = 0;
        // The text is passed both ways: an accepted name comes back unchanged, and a refused one
        // is replaced by the marker.
        CompileBuild(0, first, last, text);
        if (!c.refused) {
            EXPECT_EQ(text, c.name);
            EXPECT_EQ(MsgText, "") << c.name;
            EXPECT_EQ(MsgStyleFlags, 0) << c.name;
            continue;
        }
        EXPECT_EQ(text, kReservedWordMarker) << c.name;
        // A name that is a number gets its message alone, while the other message starts with the
        // refused name in quotes. \"12 34\" falls under the second kind, as the blank keeps it
        // from being one number.
        EXPECT_EQ(MsgText, c.all_numeric ? numeric : "\"" + std::string(c.name) + "\"" + reserved)
            << c.name;
        EXPECT_EQ(MsgStyleFlags, 0xC000249) << c.name;
    }
}

}  // namespace
}  // namespace marlowen::testing
