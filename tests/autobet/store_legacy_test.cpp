// The old record form and its wording: records to lines, the replacement pairs, the
// context rules, and a fixture file of old scripts read as a whole.
#include "autobet/store/legacy.h"
#include "autobet/store/script_file.h"
#include "store_fixture.h"

namespace marlowen::testing {
namespace {

using Block = std::vector<std::string>;

// Callers name a pair by its number, counted from 1, so a row added or dropped in the middle
// shifts every number behind it. The sampled rows, spread from 1 to 394, make such a shift show up
// here.
TEST(LegacyPairs, TheTableIsInItsOrder) {
    // A few fixed points of the sequence: the first, the placeholders and markers the
    // later pairs and rules rely on, the dice combinations, the last.
    struct Case {
        int number;
        const char* old_phrase;
        const char* new_text;
    } cases[] = {
        {1, "~+", "~+"},
        {2, ":", ""},
        {9, " and when ", " and 'and w**n "},
        {17, " w**n ", " when "},
        {18, " ref #", "(CheckStack"},
        {75, "game rolls", "# of r*lls"},
        {137, "\"for\"", "FOR"},
        {139, "\"for' or 'against\"", "FOR or AGAINST"},
        {142, "invoke \"show steps\"", "Show steps"},
        {155, "1-1", "1.1"},
        {161, "2-1", "2.1"},
        {190, "6-6", "6.6"},
        {302, "has rolled in the last", "*1 "},
        {311, "has rolled", "*6 "},
        {386, "r*ll", "roll"},
        {389, " each ", " "},
        {394, " flag ", "'flag "},
    };
    // EXPECT_STREQ compares the characters of the two C strings, not their addresses. The pair's
    // number is printed on failure, which tells where the table starts to be out of step.
    for (const Case& c : cases) {
        EXPECT_STREQ(WordingPairAt(c.number).old_phrase, c.old_phrase) << c.number;
        EXPECT_STREQ(WordingPairAt(c.number).new_text, c.new_text) << c.number;
    }
    // The whole table is walked here, not just the samples. The old phrases have to be in lower
    // case because a line matches in any letter case; an old phrase typed with a capital would
    // break that scheme.
    for (int n = 1; n <= kWordingPairs; ++n) {
        const std::string old_phrase = WordingPairAt(n).old_phrase;
        ASSERT_FALSE(old_phrase.empty()) << n;
        for (char ch : old_phrase) EXPECT_FALSE(ch >= 'A' && ch <= 'Z') << n;
    }
}

// Each case applies a single pair, so the wanted text may still hold what other pairs would
// change. Pair 1 replaces "~+" by itself, which leaves only the quote step visible: the first and
// the last quote stay and those between become apostrophes. The closing parenthesis goes before
// the first " on " of the whole line, even one ahead of the aggregate, hence "bet) on x Highest(y
// to z". In the "named" cases "  if " is five characters wide and becomes five blanks.
TEST(LegacyPairs, OnePairOnOneLine) {
    struct Case {
        int pair;
        std::string line;
        std::string want;
    } cases[] = {
        // Any case matches; the new text keeps its own case, the rest of the line stays.
        {35, "if Pass Line and PASS LINE ", "if PassLine and PassLine "},
        // The first quoted text and what follows it are left alone...
        {35, "say \"pass line\" pass line ", "say \"pass line\" pass line "},
        // ...but a match that begins on the opening quote is replaced.
        {140, "if answer = \"yes\" ", "if answer = YES "},
        {142, "invoke \"show steps\" ", "Show steps "},
        // The quote step: middle quotes become apostrophes, a final quote stays.
        {1, "a \"b\" c\" ", "a \"b' c\" "},
        {1, "x\"y\"z\"", "x\"y'z\""},
        {1, "ends in a quote\"", "ends in a quote\""},
        // The search goes on behind the inserted text, never inside it.
        {386, "r*ll r*lls", "roll rolls"},
        {7, " set  set ", "  "},
        // " ref " closes its parenthesis at the next blank, or at the end of the line.
        {18, "bet on stack ref #3 now", "bet on stack(CheckStack3) now"},
        {19, "bet on stack ref#3", "bet on stack(CheckStack3)"},
        {20, "x ref 12 ", "x(CheckStack12) "},
        // The aggregates close at the first " on ", else " to ", else " from ".
        {121, "x = highest of a on b", "x = Highest(a) on b"},
        {122, "x = lowest of a to b on c", "x = Lowest(a to b) on c"},
        {123, "x = average of a from b", "x = Average(a) from b"},
        {121, "bet on x highest of y to z", "bet) on x Highest(y to z"},
        // "named": the words before the checkstack become blanks of the same width.
        {38, "  if checkstack3 is named \"Ann\"", "     CheckStackName3 = \"Ann\""},
        {37, "if chk checkstack1 is not named x", "       CheckStackName1 <> x"},
    };
    // ApplyWordingPair edits the line in place, so it works on a copy and the failure message can
    // still show the input.
    for (const Case& c : cases) {
        std::string line = c.line;
        ApplyWordingPair(line, c.pair);
        EXPECT_EQ(line, c.want) << "pair " << c.pair << " on [" << c.line << "]";
    }
}

// Some pairs need a second edit after the replacement: an aggregate needs a place for its closing
// parenthesis, and "named" needs a checkstack in front of it. A line that lacks this raises
// LegacyLineError instead of staying half converted.
TEST(LegacyPairs, AFollowUpThatCannotBeMadeFailsTheLine) {
    // The first line has no " on ", " to " or " from " to close at, the second lacks them for the
    // average, and the third names something that is not a checkstack.
    for (const char* line : {"x = highest of a and b ", "x = average of a", "if x is named y"}) {
        std::string s = line;
        // The three pairs run one after the other on the same string, and a throw from one of them
        // is enough. A line passes unchanged through the pairs whose phrase it does not contain.
        EXPECT_THROW(
            {
                ApplyWordingPair(s, 121);
                ApplyWordingPair(s, 123);
                ApplyWordingPair(s, 38);
            },
            LegacyLineError)
            << line;
    }
}

// The apostrophe goes where the phrase begins, so the indentation stays in front of it, and lines
// that are comments already are unchanged. In the third line the blank before "flag" gives way to
// an apostrophe, as in pair 394.
TEST(LegacyPairs, TheCommentOutPass) {
    Block b = {"  close file", "  ' close file", "if any flag is", "reset x", "'reset x"};
    CommentOutUnsupported(b);
    EXPECT_EQ(
        b, (Block{"  'Close file", "  ' close file", "if 'any'flag is", "'Reset x", "'reset x"}));
}

// Every case runs the full set of rules, and the number in its label tells which one it is about.
// Markers such as *1 and *6 are left by the wording pairs: "has rolled in the last" becomes *1,
// and rule 3 then turns "4 *1 10" into "# of rolls since 4 <= 10". Rule 2 replaces "any" even
// inside a word, so "many" ends as "mall". For a die, "Die1 Face3" has its face number as the
// tenth character.
TEST(LegacyContext, RuleByRule) {
    struct Case {
        const char* what;
        Block in;
        Block out;
    } cases[] = {
        {"1: the dice total, the operand kept with its blank",
         {"  7 = dice total and x"},
         {"  dice total = 7  and x"}},
        {"1: a combination", {"1.3 = dice total"}, {"dice combo = 1.3 "}},
        {"1: a die takes the tenth character after the indentation",
         {" Die1 Face3 = dice total"},
         {" Die1 = 3"}},
        {"2: the operand carries the indentation twice; any becomes all",
         {"  1.3 <> dice total or many"},
         {"  dice combo <>   1.3  or mall"}},
        {"2: a die", {"Die2 Face5 <> dice total any(x)"}, {"Die2 <> 5 all(x)"}},
        {"1 to 8 leave comments alone",
         {"'7 = dice total", "' x *3 5"},
         {"'7 = dice total", "' x *3 5"}},
        {"1: only the first of a line",
         {"7 = dice total or 8 = dice total"},
         {"dice total = 7  or 8 = dice total"}},
        {"3: no list", {"  4 *1 10"}, {"  # of rolls since 4 <= 10"}},
        {"4: any( becomes all(, every comma gets the prefix",
         {"any(4, 5) *2 10, 3"},
         {"all(# of rolls since 4,# of rolls since  5) >  10,# of rolls since  3"}},
        {"5: sum(", {"any(2, 3) *3 0"}, {"sum(# of rolls 2,# of rolls  3) >  0"}},
        {"8", {"6 *6 2"}, {"# of rolls 6 =  2"}},
        {"9: EndIf climbs above comments and labels",
         {"x", "'a", "'b", " :\"l\":", " EndIf"},
         {"x", " EndIf", "'a", "'b", " :\"l\":"}},
        {"10: output to file",
         {"output to file x", "output to file x :", "output to file x new line",
          "Output To File y New Line :"},
         {"output to file x & tab", "output to file x  & tab :", "output to file x new line",
          "Output To File y New Line :"}},
        {"11: rounding",
         {"round bet down to the nearest 5",
          "  round bet up to the nearest 5 :", "round bet somehow"},
         {"Round down to the nearest 5 on bet ",
          "  Round up to the nearest 5  on bet :", "round bet somehow"}},
        {"12: prompt and input, ; and ()",
         {"show message \"How much?\";", "bet input()"},
         {"Bet input( \"How much?\"", ")"}},
        {"12: prompt and input",
         {"  show message \"Bet?\" :", "  bet input(x)"},
         {"  Bet input( \"Bet?\" & cr &", "  x)"}},
        {"13: three message lines become one statement",
         {"show message \"a\"", "show message \"b\";", "show message \"c\" :"},
         {"show message \"a\" & cr &", "\"b\" &", "\"c\" :"}},
        {"14",
         {"yes/no question \"1\"", "yes/no question \"2\""},
         {"yes/no question \"1\" & cr &", "\"2\""}},
        {"15: a run of aggregates merges, case of the tail ignored",
         {"x = Highest(a) on s", "x = Highest(b) on s", "x = Highest(c) on S ", "tail"},
         {"x = Highest(a,b,c) on S ", "tail"}},
        {"15 to 17: different starts or tails do not merge",
         {"x = Highest(a) on s", "y = Highest(b) on s", " y = Lowest(a) z", " y = Lowest(b) q"},
         {"x = Highest(a) on s", "y = Highest(b) on s", " y = Lowest(a) z", " y = Lowest(b) q"}},
        {"17: comment lines merge too", {"'Average(a) b", "'Average(c) b"}, {"'Average(a,c) b"}},
        {"18: a dangling and above then, past comments; And stays",
         {"if x and", "'c", "then y", "if z And", "then w"},
         {"if x ", "'c", "then y", "if z And", "then w"}},
        {"19", {"a and", "or b", "c and", "xor d"}, {"a ", "or b", "c ", "xor d"}},
        {"20 to 22: a colon before a block keyword; labels keep theirs",
         {"x :", "'c", "if y", " :\"l\":", "else", "z :", "endif"},
         {"x ", "'c", "if y", " :\"l\":", "else", "z ", "endif"}},
    };
    // The rules change the block itself and may remove lines, as when three aggregates merge into
    // one, so the whole block is compared and not line by line.
    for (const Case& c : cases) {
        Block b = c.in;
        ApplyLegacyContextRules(b);
        EXPECT_EQ(b, c.out) << c.what;
    }
}

// Kinds 1 and 2 open a block, which gets its " EndIf" at a record of kind 13, at the next opening
// record or at the end of the file. The "and" of kind 20 and the " :" of kind 30 have to be added
// after the wording pairs, since pair 2 deletes colons.
TEST(LegacyRecords, RecordsToLines) {
    // The records that were never filled need a string with an explicit length, because a plain
    // literal would end at its leading zero byte. They neither open nor close a block, so no "
    // EndIf" appears. The empty text of kind 13 is different: OldFile pads it with blanks, which
    // makes it a filled record.
    struct Case {
        const char* what;
        std::vector<OldRecord> records;
        Lines lines;
    } cases[] = {
        {"a block closed by kind 13, which gives no line",
         {{1, "if x"}, {0, "a"}, {0, "b"}, {13, ""}},
         {"if x", "a", "b", " EndIf"}},
        {"two blocks in a row, the last closed at the end",
         {{2, "if x"}, {2, "if y"}},
         {"if x", " EndIf", "if y", " EndIf"}},
        {"kind 99 keeps its wording, trailing blanks go",
         {{99, "  bet when pass line  "}},
         {"  bet when pass line"}},
        {"a label", {{90, "  start  "}}, {" :\"start\":"}},
        {"kinds 20 and 30 end after the pairs",
         {{20, "if pass line "}, {30, "bet 5 on field"}},
         {"if PassLine and", "bet 5 on field :"}},
        {"records never filled are skipped, whatever their kind",
         {{0, "a"}, {1, std::string("\0if", 3)}, {13, std::string(1, '\0')}, {0, "b"}},
         {"a", "b"}},
        {"only the header: no line (a load makes one empty line of it)", {}, {}},
    };
    // An empty list of records still gives a file of 256 bytes, the header record alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ScriptLinesOf(OldFile(c.records)), c.lines);
    }
}

// OldFile pads every header to the same width, so the records start at byte 256 whichever header
// is used.
TEST(LegacyRecords, EveryHeaderIsReadTheSameWay) {
    for (const char* header :
         {"Marlowen AutoBets, Data Format 3.9", "Marlowen AutoBets, Data Format 5.0",
          "Brindlecot AutoBets, Data Format 5.0"}) {
        // The converted "PassLine" shows that the file was taken for the old form and its wording
        // replaced, not read as plain text.
        EXPECT_EQ(ScriptLinesOf(OldFile({{0, "bet 5 on pass line"}}, header)),
                  Lines{"bet 5 on PassLine"})
            << header;
    }
    // Not a header: another letter case or another version.
    for (const char* header :
         {"marlowen autobets, data format 3.9", "Marlowen AutoBets, Data Format 4.0"})
        EXPECT_NE(ScriptLinesOf(OldFile({{0, "x"}}, header)), Lines{"x"}) << header;
}

// The suite name becomes part of the temporary folder's name. The base class renews the folder and
// clears LastError but does not reset the seats' globals, so a test has to set the ones it relies
// on.
class LegacyFiles : public StoreTest {};

TEST_F(LegacyFiles, AFixtureOfOldScripts) {
    // The fixture files are read from the source tree through a path set at build time, not from
    // the temporary folder.
    const fs::path here = fs::path(MARLOWEN_TESTS_DIR) / "autobet" / "store";
    // The old file goes through the same call as a user's load, and the wanted lines come from a
    // plain text file beside it. A change in any pair or rule that touches these scripts needs
    // that text file changed as well.
    ASSERT_TRUE(OpenAutoBets(7, (here / "old_scripts.bet").string())) << LastError;
    Lines want;
    ASSERT_TRUE(ReadScriptFile((here / "old_scripts.txt").string(), want, "test"));
    EXPECT_EQ(SeatScript[7], Numbered(want));
    // The kinds run parallel to the lines and count the unused element 0 too.
    EXPECT_EQ(SeatLineKinds[7].size(), SeatScript[7].size());
    EXPECT_EQ(AutoBetFilePath[7], (here / "old_scripts.bet").string());
}

// The conversion gives no line here, but the seat ends up with one empty line, so its list has two
// elements. That differs from a cleared seat, whose list is empty.
TEST_F(LegacyFiles, AFileOfOnlyItsHeaderIsOneEmptyLine) {
    ASSERT_TRUE(OpenAutoBets(2, File("header.bet", OldFile({}))));
    EXPECT_EQ(SeatScript[2], Numbered({""}));
}

// The first record converts and the second does not, which shows that lines converted before the
// failure are not stored either.
TEST_F(LegacyFiles, ALineThatCannotBeConvertedFailsTheWholeRead) {
    SeatScript[3] = Numbered({"kept"});
    // One line needs two entries in each list: the unused element 0 and the line's own.
    SeatLineKinds[3] = SeatLineBands[3] = {0, 0};
    AutoBetFilePath[3] = "kept.bet";
    const std::string path =
        File("bad.bet", OldFile({{0, "bet 5 on field"}, {0, "x = highest of a and b"}}));
    EXPECT_FALSE(OpenAutoBets(3, path));
    // The conversion's own exception does not reach the caller. OpenAutoBets returns false and
    // reports it as error 5 with its own name, the two parts separated by a carriage return.
    EXPECT_EQ(LastError,
              "Invalid procedure call or argument, Error #5\r occurred at: OpenAutoBets");
    // The seat keeps both its earlier lines and its earlier path, so the two still belong together
    // after a failed load.
    EXPECT_EQ(SeatScript[3], Numbered({"kept"}));
    EXPECT_EQ(AutoBetFilePath[3], "kept.bet");
}

}  // namespace
}  // namespace marlowen::testing
