// Script functions on their call protocol: reference, numeric and input functions,
// the string functions and the list functions, and the limit on run-time texts.
#include <stdexcept>

#include "bets/state.h"
#include "game/state.h"
#include "platform/message_presenter.h"
#include "script_values_fixture.h"
#include "stats/rolls/chi_square.h"
#include "support/test_support.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

using Functions = ScriptValues;

// Function runs one call whose records sit in StatementBuffer from index 1 and returns the error,
// the record that replaces the function, and the number of records after it that the call used up.
// A reference function works out a variable number from its argument, so function 6 with argument
// 6 becomes variable 33. The fraction of an argument can survive: 6.5 gives 33.5. Function 10
// takes a pair of dice in several spellings, and 3.4, 34 and 43 all give 74.
TEST_F(Functions, ReferencesBecomeVariables) {
    struct Case {
        double code, arg, variable;
    } cases[] = {
        {6, 6, 33},    {1, 10, 6},    {1, 4, 1},      {2, 4, 7},     {3, 8, 16},   {4, 9, 23},
        {5, 5, 26},    {7, 10, 42},   {8, 6, 50},     {8, 8, 51},    {9, 10, 56},  {9, 4, 53},
        {10, 3.4, 74}, {10, 34, 74},  {10, 43, 74},   {10, 2.5, 71}, {10, 22, 68}, {10, 55, 80},
        {10, 13, 64},  {11, 12, 107}, {11, 2, 98},    {11, 6, 102},  {11, 8, 103}, {21, 0, 200},
        {21, 99, 299}, {800, 7, 807}, {6, 6.5, 33.5},
    };
    for (const auto& c : cases) {
        // The four qualifier records after the argument belong to the variable the call turns
        // into. The count must therefore be 1, the argument alone.
        const Answer a = Function({Fn(c.code), Num(c.arg), P(1), H(3), X(0), Y(34)});
        EXPECT_EQ(a.error, E::None) << c.code << "(" << c.arg << ")";
        EXPECT_EQ(a.count, 1);
        EXPECT_EQ(a.record.kind, Tk::Variable);
        EXPECT_DOUBLE_EQ(a.record.value, c.variable) << c.code << "(" << c.arg << ")";
    }
    // These arguments lie just outside what each function accepts. Function 21 maps 0 to 99 onto
    // 200 to 299, so 100 and -1 are refused. Function 10 takes 22 and 55 but refuses 11 and 66.
    struct Bad {
        double code, arg;
    } bad[] = {{6, 7},    {6, 11},  {6, 3.9},   {1, 3},    {8, 7},   {9, 5},  {9, 4.5}, {10, 1.1},
               {10, 66},  {10, 7},  {10, 56},   {10, 11},  {10, 19}, {11, 7}, {11, 13}, {11, 2.5},
               {21, 100}, {21, -1}, {800, 100}, {22, 526}, {22, -1}, {50, 9}, {50, 0},  {50, 2.5}};
    for (const auto& b : bad) {
        const Answer a = Function({Fn(b.code), Num(b.arg), P(1)});
        // A refused argument reports the function's own code as the error, and the record stays a
        // Function, so nothing half converted is left to be read as a variable.
        EXPECT_EQ(a.error, b.code) << b.code << "(" << b.arg << ")";
        EXPECT_EQ(a.record.kind, Tk::Function);
    }
    // Assigned to: a settable target.
    const Answer target = Function({{Tk::TargetFunction, 6}, Num(6), P(1), H(3), X(0), Y(34)});
    // The number is the same 33 that reading gives. Only the kind tells an assignment that it may
    // write here.
    EXPECT_EQ(target.record.kind, Tk::TargetVariable);
    EXPECT_EQ(target.record.value, 33);
    // Average bankroll keeps its argument for the variable; player( ) is a player.
    const Answer avg = Function({Fn(F::AverageBankroll), Num(525), P(14)});
    // A count of 0 leaves the argument in the statement, so 525 must still be at index 2, right
    // behind the call's own record.
    EXPECT_EQ(avg.count, 0);
    EXPECT_EQ(avg.record.value, 1304);
    EXPECT_EQ(StatementBuffer[2].value, 525);
    const Answer player = Function({Fn(F::Player), Num(3)});
    EXPECT_EQ(player.record.kind, Tk::Player);
    EXPECT_EQ(player.record.value, 3);
}

// For these statistics the argument does not end up as a used-up number: it overwrites the value
// of the Y record, which the variable reads later. A call without a Y record therefore has to
// fail.
TEST_F(Functions, RollStatisticReferencesMoveTheirSelector) {
    // # of rolls(7): the selector goes into the Y qualifier of the variable.
    const Answer a = Function({Fn(F::FirstRollEvent + 3), Num(7), P(0), H(3), X(0), Y(0)});
    EXPECT_EQ(a.count, 1);
    EXPECT_EQ(a.record.value, 4504);
    // Y is the sixth record here, counting the function as the first. The next call has no X, so
    // its Y is the fifth: the selector must follow the record's kind and not a fixed position.
    EXPECT_EQ(StatementBuffer[6].value, 7);
    const Answer b = Function({Fn(F::FirstComeOut + 2), Num(6), P(0), H(3), Y(0)});  // # passes(6)
    EXPECT_EQ(b.record.value, 2602);
    EXPECT_EQ(StatementBuffer[5].value, 6);
    const Answer c = Function({Fn(F::PointCount), Num(8), P(0), H(3), X(6), Y(0)});  // # points(8)
    EXPECT_EQ(c.record.value, 4606);
    EXPECT_EQ(StatementBuffer[6].value, 8);
    EXPECT_EQ(Function({Fn(F::FirstRollEvent + 3), Num(7), P(0), H(3)}).error,
              E::Recorded);  // no Y to take it
}

// Covers the argument rules that differ between functions. Sister gives 14 minus the whole part,
// so 6.9 counts as 6 and gives 8. Int goes down, so -2.5 gives -3. Round takes halves upward, so
// 2.5 gives 3 and -2.5 gives -2. Its third argument counts by sign alone: 7 in steps of 5 goes to
// 10 for 9, 1 or 0.5, and to 5 for -0.5.
TEST_F(Functions, NumericFunctions) {
    Die1 = 2;
    Die2 = 5;
    // The only source for OddsAllowedFactor(9), which must answer 4. The dice set above serve
    // Die(1) and Die(2) in the same way.
    OddsAllowed59 = Money::Units(4);
    struct Case {
        std::vector<I> call;
        double want;
        std::int32_t count;
    } cases[] = {
        {{Fn(F::Sister), Num(6)}, 8, 1},
        {{Fn(F::Sister), Num(2)}, 12, 1},
        {{Fn(F::Sister), Num(6.9)}, 8, 1},
        {{Fn(F::Int), Num(-2.5)}, -3, 1},
        {{Fn(F::Int), Num(2.7)}, 2, 1},
        {{Fn(F::Abs), Num(-4)}, 4, 1},
        {{Fn(F::Sqr), Num(0)}, 0, 1},
        {{Fn(F::Sqr), Num(2.25)}, 1.5, 1},
        {{Fn(F::Die), Num(1)}, 2, 1},
        {{Fn(F::Die), Num(2)}, 5, 1},
        {{Fn(F::OddsAllowedFactor), Num(9)}, 4, 1},
        {{Fn(F::Pvalue), Num(0), Comma(), Num(3)}, 1, 3},
        {{Fn(F::Pvalue), Num(3.84), Comma(), Num(1.5)}, Chi2Pval(3.84, 2), 3},
        {{Fn(F::Round), Num(7), Comma(), Num(5), ListEnd()}, 5, 4},
        {{Fn(F::Round), Num(7), Comma(), Num(5), Comma(), Num(1), ListEnd()}, 10, 6},
        {{Fn(F::Round), Num(8), Comma(), Num(5), Comma(), Num(-1), ListEnd()}, 5, 6},
        {{Fn(F::Round), Num(2.5), ListEnd()}, 3, 2},
        {{Fn(F::Round), Num(-2.5), ListEnd()}, -2, 2},
        {{Fn(F::Round), Num(10), Comma(), Num(5), Comma(), Num(1), ListEnd()}, 10, 6},
        {{Fn(F::Round), Num(7), Comma(), Num(5), Comma(), Num(9), ListEnd()}, 10, 6},
        {{Fn(F::Round), Num(7), Comma(), Num(5), Comma(), Num(0.5), ListEnd()}, 10, 6},
        {{Fn(F::Round), Num(7), Comma(), Num(5), Comma(), Num(-0.5), ListEnd()}, 5, 6},
    };
    for (const auto& c : cases) {
        const Answer a = Function(c.call);
        EXPECT_EQ(a.error, E::None) << c.call[0].value << "(" << c.call[1].value << ")";
        EXPECT_EQ(a.record.kind, Tk::Number);
        EXPECT_DOUBLE_EQ(a.record.value, c.want)
            << c.call[0].value << "(" << c.call[1].value << ")";
        // Separators count as used records. Pvalue has two fixed arguments and uses 3 records;
        // Round takes a list of varying length, so its closing ListEnd counts too: number, comma,
        // number and end make 4.
        EXPECT_EQ(a.count, c.count);
    }
    // Die does not round or cut its argument, so 1.5 is an error, although Sister accepts 6.9. A
    // step of 0 gives Round nothing to round to and is refused with 139.
    struct Bad {
        std::vector<I> call;
        std::int32_t error;
    } bad[] = {
        {{Fn(F::Sister), Num(7)}, 141},
        {{Fn(F::Sister), Num(1)}, 141},
        {{Fn(F::Sister), Num(13)}, 141},
        {{Fn(F::Sqr), Num(-1)}, 100},
        {{Fn(F::Die), Num(1.5)}, 190},
        {{Fn(F::Die), Num(3)}, 190},
        {{Fn(F::OddsAllowedFactor), Num(7)}, 191},
        {{Fn(F::Round), Num(7), Comma(), Num(0), ListEnd()}, 139},
    };
    for (const auto& b : bad) EXPECT_EQ(Function(b.call).error, b.error) << b.call[0].value;
    // A text argument is read by its leading number.
    EXPECT_EQ(Function({Fn(F::Abs), Str("-12abc")}).record.value, 12);
}

// A box that the user leaves by stopping script processing: the run is stopped and
// the box closes without reading its input.
class StoppingPresenter final : public platform::MessagePresenter {
  public:
    platform::MessageAnswer Present(const platform::MessageRequest&) override {
        // The flag drops while the box is still open, so the input function can notice the stop
        // only by looking at it again after Present returns.
        AutoBetRunning = false;
        return {};
    }
};

// Each box is scripted before the call that opens it, with its prompt, its answer and the typed
// entry. Input turns the entry into a number and takes an empty one as 0; InputText keeps it as
// text with the outer spaces removed.
TEST_F(Functions, InputAsksAndAStopReturnsNothing) {
    PlayerName[1] = "Ann";
    Boxes().Expect("How much?", 1, "  42.5 ");
    const Answer a = Function({Fn(F::Input), Str("How much?")});
    EXPECT_EQ(a.error, E::None);
    EXPECT_EQ(a.record.kind, Tk::Number);
    EXPECT_EQ(a.record.value, 42.5);
    // Stops the test here if no box was shown, since back() on an empty list is undefined.
    ASSERT_FALSE(Boxes().Shown().empty());
    EXPECT_EQ(Boxes().Shown().back().title, "Auto-Bet (Ann)");
    EXPECT_EQ(Boxes().Shown().back().style_flags, 0x400461);
    EXPECT_EQ(Boxes().Shown().back().help_id, 550);
    Boxes().Expect("", 1, "");
    EXPECT_EQ(Function({Fn(F::Input), {Tk::String, 0}}).record.value, 0);  // empty prompt, entry
    Boxes().Expect("Name?", 1, "  Bob  ");
    const Answer s = Function({Fn(F::InputText), Str("Name?")});
    EXPECT_EQ(Boxes().Shown().back().style_flags, 0x441);
    EXPECT_EQ(TextOf(s.record), "Bob");
    Boxes().Expect("", 1, "");
    EXPECT_EQ(TextOf(Function({Fn(F::InputText), {Tk::String, 0}}).record), "");
    // Stopped from the box: never the earlier amount, and the statement is dropped.
    PendingAmount = Money::Units(99);
    StoppingPresenter stopper;
    platform::MessagePresenter* previous = platform::CurrentMessagePresenter();
    platform::SetMessagePresenter(&stopper);
    const Answer stopped = Function({Fn(F::Input), Str("How much?")});
    // The former presenter returns before any check runs. The stopper is a local object, and
    // leaving it installed would keep a pointer to it beyond this test.
    platform::SetMessagePresenter(previous);
    // Recorded means that the explanation is already in LastError, which is why the text is
    // checked there. The record remains a Function, so the 99 pending from before cannot pass for
    // an answer.
    EXPECT_EQ(stopped.error, E::Recorded);
    EXPECT_EQ(stopped.record.kind, Tk::Function);
    EXPECT_NE(LastError.find("stopped"), std::string::npos);
}

// Checks the results, the refused arguments and the numbers read from texts, each call with its
// separators in place. A String record with value 0 stands for the empty text.
TEST_F(Functions, StringFunctions) {
    struct Case {
        double code;
        std::vector<I> args;  // with their separators
        std::string want;
    };
    const I abc = Str("abc"), abcdef = Str("abcdef"), ab = Str("ab"), xy = Str("XY"), z = Str("Z"),
            empty{Tk::String, 0}, long200 = Str(std::string(200, 'q'));
    const I c_ = Comma();
    // Lengths and positions are rounded with halves going to the even number: both 1.5 and 2.5
    // take two characters. A length that runs past the end is cut, so 805 from position 5 for 10
    // gives "ef", and 809 at position 10 of "abc" appends. A number as the second argument of 813
    // is a character code: 65 repeats "A".
    const Case cases[] = {
        {801, {abc, c_, Num(5)}, "abc"},
        {801, {abc, c_, Num(0)}, ""},
        {801, {abc, c_, Num(1.5)}, "ab"},
        {801, {abc, c_, Num(2.5)}, "ab"},
        {802, {abcdef, c_, Num(2)}, "ef"},
        {803, {abcdef, c_, Num(2)}, "cdef"},
        {804, {abcdef, c_, Num(2)}, "abcd"},
        {803, {abc, c_, Num(5)}, ""},
        {805, {abcdef, c_, Num(2), c_, Num(3)}, "bcd"},
        {805, {abcdef, c_, Num(5), c_, Num(10)}, "ef"},
        {805, {abcdef, c_, Num(2), c_, Num(0)}, ""},
        {806, {abcdef, c_, Num(2), c_, Num(3)}, "aef"},
        {806, {abcdef, c_, Num(5), c_, Num(10)}, "abcd"},
        {809, {abcdef, c_, Num(3), c_, xy}, "abXYcdef"},
        {809, {abc, c_, Num(10), c_, z}, "abcZ"},
        {809, {abc, c_, Num(1), c_, z}, "Zabc"},
        {810, {Num(2.5)}, "2.5"},
        {810, {Num(-3)}, "-3"},
        {810, {abc}, "abc"},
        {811, {Num(65)}, "A"},
        {812, {Num(3)}, "   "},
        {813, {Num(3), c_, ab}, "ababab"},
        {813, {Num(3), c_, Num(65)}, "AAA"},
        {813, {Num(0), c_, ab}, ""},
    };
    for (const auto& c : cases) {
        std::vector<I> call{Fn(c.code)};
        call.insert(call.end(), c.args.begin(), c.args.end());
        const Answer a = Function(call);
        EXPECT_EQ(a.error, E::None) << c.code << " " << c.want;
        EXPECT_EQ(TextOf(a.record), c.want) << c.code;
        EXPECT_EQ(a.count, static_cast<std::int32_t>(c.args.size())) << c.code;
    }
    // Repeating "ab" 200 times would make 400 characters, but the result stops at 256. The next
    // check shows that the cut may fall inside a repetition: 200 characters, then 56 of the second
    // copy.
    EXPECT_EQ(TextOf(Function({Fn(F::String), Num(200), c_, ab}).record).size(), 256u);
    EXPECT_EQ(TextOf(Function({Fn(F::String), Num(2), c_, long200}).record),
              std::string(200, 'q') + std::string(56, 'q'));
    // The sign is tested before rounding: -0.5 is refused by 803 although it would round to 0. A
    // start position is tested after it: 0.5 becomes 0 and fails in 805. Starting at 4 in "abc" is
    // an error for 805, while 803 simply returns nothing when it drops too many.
    struct Bad {
        double code;
        std::vector<I> args;
        std::int32_t error;
    } bad[] = {
        {801, {abc, c_, Num(-1)}, 801},
        {802, {abc, c_, Num(-1)}, 802},
        {803, {abc, c_, Num(-0.5)}, 803},
        {804, {abc, c_, Num(-1)}, 804},
        {805, {abc, c_, Num(4), c_, Num(1)}, 805},
        {805, {empty, c_, Num(1), c_, Num(1)}, 805},
        {805, {abc, c_, Num(0.5), c_, Num(1)}, 805},
        {805, {abc, c_, Num(1), c_, Num(-1)}, 805},
        {806, {abc, c_, Num(0), c_, Num(1)}, 806},
        {809, {abc, c_, Num(0), c_, z}, 809},
        {811, {Num(-1)}, 811},
        {811, {Num(256)}, 10000},
        {812, {Num(-1)}, 812},
        {813, {Num(257), c_, ab}, 813},
        {813, {Num(3), c_, Num(256)}, 813},
        {813, {Num(-1), c_, ab}, 813},
        {104, {empty}, 10000},
        {850, {Num(9)}, 850},
        {850, {Num(0)}, 850},
    };
    for (const auto& b : bad) {
        std::vector<I> call{Fn(b.code)};
        call.insert(call.end(), b.args.begin(), b.args.end());
        const Answer a = Function(call);
        EXPECT_EQ(a.error, b.error) << b.code;
        EXPECT_EQ(a.record.kind, Tk::Function) << b.code;
    }
    // Function 203 takes a start, a text and the text sought, and answers a position counted from
    // 1, or 0 if nothing is found. From 4, the "c" in "abcabc" is at 6; a start of 0 acts like 1,
    // and case matters. An empty sought text is found at the start itself, unless the searched
    // text is empty too. Function 118 measures a number by its written form, so 12.5 has length 4.
    struct Number {
        double code;
        std::vector<I> args;
        double want;
    } numbers[] = {
        {104, {Str("A")}, 65},
        {117, {Str("12abc")}, 12},
        {117, {abc}, 0},
        {117, {Num(2.5)}, 2.5},
        {118, {Num(12.5)}, 4},
        {118, {abcdef}, 6},
        {118, {Str("caf\xC3\xA9")}, 4},  // one character of the single-byte set
        {104, {Str("\xC3\xA9")}, 233},
        {203, {Num(1), c_, Str("abcabc"), c_, Str("c")}, 3},
        {203, {Num(4), c_, Str("abcabc"), c_, Str("c")}, 6},
        {203, {Num(0), c_, Str("abcabc"), c_, Str("c")}, 3},
        {203, {Num(1), c_, Str("abcabc"), c_, Str("C")}, 0},
        {203, {Num(7), c_, Str("abcabc"), c_, Str("c")}, 0},
        {203, {Num(1), c_, empty, c_, empty}, 0},
        {203, {Num(2), c_, abc, c_, empty}, 2},
    };
    for (const auto& c : numbers) {
        std::vector<I> call{Fn(c.code)};
        call.insert(call.end(), c.args.begin(), c.args.end());
        const Answer a = Function(call);
        EXPECT_EQ(a.error, E::None) << c.code;
        EXPECT_EQ(a.record.kind, Tk::Number) << c.code;
        EXPECT_EQ(a.record.value, c.want) << c.code;
    }
    // Chr$ gives back what Asc reads, also above 127.
    const Answer e = Function({Fn(F::Chr), Num(233)});
    EXPECT_EQ(TextOf(e.record), "\xC3\xA9");
    // A player's name is a selector, not a new text.
    const std::size_t before = ProgramStrings.size();
    const Answer name = Function({Fn(F::PlayerName), Num(3)});
    EXPECT_EQ(name.record.kind, Tk::String);
    // Player 3 becomes -903. Being negative, it cannot be mistaken for an index into
    // ProgramStrings, whose size must not change.
    EXPECT_EQ(name.record.value, -903);
    EXPECT_EQ(ProgramStrings.size(), before);
}

// The comparison is exact, so Str must write every digit the value needs. The list holds a very
// small number, one of fifteen digits and negative fractions, where a shortened text would lose
// something.
TEST_F(Functions, StrThenValGivesTheNumberBack) {
    for (double v : {2.5, -0.25, 3.0, 1234567.125, 1e-7, 123456789012345.0, -9999999.9999}) {
        const Answer s = Function({Fn(F::Str), Num(v)});
        ASSERT_EQ(s.error, E::None);
        const Answer back = Function({Fn(F::Val), s.record});
        EXPECT_EQ(back.record.value, v) << TextOf(s.record);
    }
}

// A comparison inside a list applies to the elements after it, not to those before. In 3, > 4, 3,
// 5, 6 the first 3 counts because it is not zero, the second fails the comparison, and 5 and 6
// pass: 3 in all. The average of 1, 2, > 5, 10, 3 leaves out the last element and gives 13 / 3.
// Function 129 divides by the number of elements: the squared distances from the mean 5 add up to
// 32, and the root of 32 / 8 is 2.
TEST_F(Functions, ListFunctions) {
    const I gt{Tk::Greater, 0}, c_ = Comma();
    struct Case {
        double code;
        std::vector<I> list;
        double want;
    } cases[] = {
        {131, {Num(3), c_, Num(0), c_, Num(5)}, 2},
        {131, {gt, Num(4), c_, Num(3), c_, Num(5), c_, Num(6)}, 2},
        {131, {Num(3), c_, gt, Num(4), c_, Num(3), c_, Num(5), c_, Num(6)}, 3},
        {131, {}, 0},
        {129,
         {Num(2), c_, Num(4), c_, Num(4), c_, Num(4), c_, Num(5), c_, Num(5), c_, Num(7), c_,
          Num(9)},
         2},
        {129, {Num(5)}, 0},
        {129, {}, 0},
        {128, {Num(1), c_, Num(2), c_, gt, Num(5), c_, Num(10), c_, Num(3)}, 13.0 / 3},
        {128, {}, 0},
        {130, {Num(1), c_, Num(2.5), c_, Num(-4)}, -0.5},
        {126, {}, 0},
        {126, {Num(3), c_, Num(9), c_, Num(9), c_, Num(-1)}, 9},
        {127, {Num(3), c_, Num(9), c_, Num(-1)}, -1},
        {127, {gt, Num(0), c_, Num(3), c_, Num(9), c_, Num(-1)}, 3},
    };
    for (const auto& c : cases) {
        std::vector<I> call{Fn(c.code)};
        call.insert(call.end(), c.list.begin(), c.list.end());
        call.push_back(ListEnd());
        call.push_back(Num(77));  // after the call: not part of it
        const Answer a = Function(call);
        EXPECT_EQ(a.error, E::None);
        EXPECT_EQ(a.record.kind, Tk::Number) << c.code;
        EXPECT_DOUBLE_EQ(a.record.value, c.want) << c.code;
        // The list end is used up with the list, hence the extra 1. The 77 behind it must stay out
        // of both the count and the result.
        EXPECT_EQ(a.count, static_cast<std::int32_t>(c.list.size()) + 1) << c.code;
    }
    // Highest returns the element itself: the first of equals, a text as a text.
    const I seven = Str("7"), twelve = Str("12");
    // The number 7 and the text "7" compare as equal, so the kind shows which one was kept. In the
    // next call "12" wins by its numeric value but comes back as a text.
    const Answer first = Function({Fn(F::Highest), Num(7), c_, seven, ListEnd()});
    EXPECT_EQ(first.record.kind, Tk::Number);
    const Answer text = Function({Fn(F::Highest), twelve, c_, Num(5), ListEnd()});
    EXPECT_EQ(text.record.kind, Tk::String);
    EXPECT_EQ(TextOf(text.record), "12");
    EXPECT_EQ(Function({Fn(F::HighestText), ListEnd()}).record.kind,
              Tk::String);  // none: the empty text
    EXPECT_EQ(Function({Fn(F::HighestText), ListEnd()}).record.value, 0);
    EXPECT_EQ(Function({Fn(F::Count), Num(1)}).error, E::Recorded);  // no end of the list
}

// Texts made during a run share one allowance of kMaxRunTimeChars characters, opened by
// BeginRunTimeStrings. EndRunTimeStrings takes the list size from before the run and cuts the list
// back to it.
TEST_F(Functions, RunTimeTextsHaveALimit) {
    BeginRunTimeStrings();
    const std::size_t before = ProgramStrings.size();
    EXPECT_EQ(Function({Fn(F::Space), Num(static_cast<double>(kMaxRunTimeChars) + 1)}).error,
              E::Recorded);
    EXPECT_NE(LastError.find("string space"), std::string::npos);
    // Together with the "y" this fills the allowance exactly, which is still permitted. The next
    // single character throws.
    AppendRunTimeString(std::string(kMaxRunTimeChars - 1, 'x'));
    AppendRunTimeString("y");
    EXPECT_THROW(AppendRunTimeString("z"), std::length_error);
    // Called from a script, the same overflow must arrive as a recorded error and not as an
    // exception.
    EXPECT_EQ(Function({Fn(F::Chr), Num(65)}).error, E::Recorded);
    // Only the long text and the "y" were stored; none of the refused texts left an entry behind.
    EXPECT_EQ(ProgramStrings.size(), before + 2);
    // The run's end gives the room back, and the next run starts afresh.
    EndRunTimeStrings(before);
    EXPECT_EQ(ProgramStrings.size(), before);
    BeginRunTimeStrings();
    EXPECT_EQ(Function({Fn(F::Chr), Num(65)}).error, E::None);
    // Many tiny texts make the list itself grow, although they need few characters. Cutting the
    // size alone would keep that memory, so the capacity is checked as well: at most twice the
    // former size plus 1024 entries.
    for (int i = 0; i < 20000; ++i) AppendRunTimeString("t");
    EndRunTimeStrings(before);
    EXPECT_EQ(ProgramStrings.size(), before);
    EXPECT_LT(ProgramStrings.capacity(), 2 * before + 1025);
}

}  // namespace
}  // namespace marlowen::testing
