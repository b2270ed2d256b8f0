/*
 * Pins the exact results of the small text, key and file helpers, mostly with tables of input and
 * expected output whose rows are named by SCOPED_TRACE when one fails. The tests share LastError,
 * which keeps its text from one call to the next, so a test that checks it first sets it to a
 * known value. The file checks work on a real folder below the system's temporary directory and
 * remove it at the end.
 */
#include "base/helpers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/errors.h"
#include "base/numbers.h"
#include "support/money.h"

namespace marlowen {
namespace {

namespace fs = std::filesystem;

using testing::M;

// A fraction shows at least two and at most four decimals, a whole amount shows none, and a lone
// zero before the point is dropped: 12.1 gives 12.10 and 0.0001 gives .0001.
TEST(Helpers, FormatNumberWithCommas) {
    struct Case {
        double amount;
        const char* shown;
    };
    // clang-format off
    const Case cases[] = {
        {0,            "0"},
        {1000000,      "1,000,000"},
        {-1234,        "-1,234"},
        {0.5,          ".50"},
        {-0.25,        "-.25"},
        {-1.5,         "-1.50"},
        {0.0001,       ".0001"},
        {1234.5,       "1,234.50"},
        {1.2345,       "1.2345"},
        {12.1,         "12.10"},
        {9999999,      "9,999,999"},
        {-9999999.0001,"-9,999,999.0001"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(FormatNumberWithCommas(M(c.amount)), c.shown);
    }
    // The lowest amount is -2^63 ten-thousandths and has no positive counterpart in 64 bits, so a
    // formatter that negates first and then prints would overflow here.
    EXPECT_EQ(FormatNumberWithCommas(Money::Min()), "-922,337,203,685,477.5808");
}

// There are three outcomes: a number in range gives its amount, text that is no number gives zero
// silently, and a number out of range gives zero and sets LastError.
TEST(Helpers, CurrencyConversion) {
    struct Case {
        const char* text;
        double amount;
    };
    // clang-format off
    const Case cases[] = {
        {"",             0},
        {"abc",          0},
        {"  12.5  ",     12.5},
        {"-3",           -3},
        {"1,234.56",     1234.56},
        {"0.00015",      0.0002},   // half to even at the fourth decimal
        {"12x",          0},
        {"1.2.3",        0},
    };
    // clang-format on
    LastError.clear();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CurrencyConversion(c.text), M(c.amount));
    }
    EXPECT_EQ(LastError, "") << "text that is no number is not an error";

    // One rule for every number beyond Money, whether a double could hold it or not.
    for (const char* beyond :
         {"1e30", "5e18", "-5e18", "1e400", "1e9223372036854775807", "-1e9223372036854775807"}) {
        SCOPED_TRACE(beyond);
        // Cleared for each text, or the message left by the one before would satisfy the check
        // below.
        LastError.clear();
        EXPECT_EQ(CurrencyConversion(beyond), Money());
        EXPECT_EQ(LastError, "Overflow, Error #6\r occurred at: Currency conversion function");
    }
}

// The second argument is the highest count accepted, itself included: 3 passes and 4 falls back to
// 0. A result of 0 can therefore mean a typed 0 or a refused text.
TEST(Helpers, CountsBeforeAListAreWholeNumbersWithinIt) {
    const struct {
        const char* text;
        std::int32_t count;
    } cases[] = {{"3", 3},
                 {"0", 0},
                 {"4", 0},
                 {"-1", 0},
                 {"2.5", 0},
                 {"1e300", 0},
                 {"99999999999999999999", 0},
                 {"x", 0}};
    for (const auto& c : cases) EXPECT_EQ(CountOfText(c.text, 3), c.count) << c.text;
}

TEST(Helpers, NumericKeyFilter) {
    struct Case {
        const char* name;
        const char* text;
        // The caret counts from 0, selected is the number of characters the key would replace, and
        // a max_length of 0 means no limit. Replacing 2 of 5 characters in a full box of 5 is
        // accepted, since the text gets shorter.
        int caret, selected, max_length;
        std::uint16_t key;
        // Decimals allowed behind the point. In 1234 a point at caret 1 would leave 234 behind it,
        // one too many for 2, while at caret 2 it leaves 34 and passes.
        int decimals;
        // Allows a minus, but just at caret 0 and as the sole sign: in -5 a second one is refused
        // unless the selection covers the old sign.
        bool negative;
        bool accepted;
    };
    // clang-format off
    const Case cases[] = {
        {"point in empty box",          "",        0, 0, 0,  '.', 2, false, true},
        {"digit past a full fraction",  "12.34",   5, 0, 0,  '5', 2, false, false},
        {"digit before the point",      "12.34",   2, 0, 0,  '5', 2, false, true},
        {"digit at the point's left",   "12.34",   0, 0, 0,  '5', 2, false, true},
        {"digit into a short fraction", "12.3",    4, 0, 0,  '4', 2, false, true},
        {"second point",                "1.2",     3, 0, 0,  '.', 2, false, false},
        {"point leaving 3 decimals",    "1234",    1, 0, 0,  '.', 2, false, false},
        {"point leaving 2 decimals",    "1234",    2, 0, 0,  '.', 2, false, true},
        {"point with no decimals",      "12",      2, 0, 0,  '.', 0, false, false},
        {"minus not allowed",           "",        0, 0, 0,  '-', 2, false, false},
        {"letter",                      "12",      2, 0, 0,  'a', 2, false, false},
        {"enter",                       "12",      2, 0, 0, 13,   2, false, false},
        {"escape",                      "12",      2, 0, 0, 27,   2, false, false},
        {"backspace always",            "-5",      0, 0, 1, 8,    0, false, true},
        {"minus at caret 0",            "5",       0, 0, 0,  '-', 4, true,  true},
        {"minus not at caret 0",        "5",       1, 0, 0,  '-', 4, true,  false},
        {"second minus",                "-5",      0, 0, 0,  '-', 4, true,  false},
        {"digit in front of the sign",  "-5",      0, 0, 0,  '1', 4, true,  false},
        {"digit behind the sign",       "-5",      1, 0, 0,  '1', 4, true,  true},
        {"minus replacing the sign",    "-5",      0, 1, 0,  '-', 4, true,  true},
        {"full box",                    "12345",   5, 0, 5,  '1', 0, false, false},
        {"full box, minus",             "12345",   0, 0, 5,  '-', 0, true,  false},
        {"full box, selection replaced","12345",   1, 2, 5,  '9', 0, false, true},
        {"13 whole digits",             "1234567890123",  13, 0, 0,  '4', 2, false, true},
        {"14 whole digits",             "12345678901234", 14, 0, 0,  '5', 2, false, false},
        {"14 digits, signed",           "-12345678901234", 15, 0, 0,  '5', 2, true, false},
        {"13 digits, signed",           "-1234567890123", 14, 0, 0,  '5', 2, true, true},
        {"14 digits, before the point", "12345678901234.5", 3, 0, 0,  '5', 2, false, false},
        {"14 digits, after the point",  "12345678901234.5", 16, 0, 0,  '5', 2, false, true},
        {"caret beyond the text",       "12",     9, 0, 0,  '3', 2, false, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NumericBox box{c.text, c.caret, c.selected, c.max_length};
        // The filter gets the key by reference and refuses it by setting it to 0, so it works on a
        // copy and the row keeps the original to compare with.
        std::uint16_t key = c.key;
        // Whole digits are limited as well: a 14th is accepted and a 15th refused, with the sign
        // not counted and digits behind the point free of this limit.
        NumericKeyFilter(box, key, static_cast<std::int16_t>(c.decimals), c.negative);
        EXPECT_EQ(key, c.accepted ? c.key : 0);
    }
}

// FileNameFromPath trims outer blanks and cuts behind the last slash of either kind. A drive colon
// is no separator, so c:name.rol stays whole.
TEST(Helpers, TextsAndRailNames) {
    EXPECT_EQ(DoubleAmpersands("A&B"), "A&&B");
    // Each ampersand is doubled by itself; a pair is not taken for one that is doubled already.
    EXPECT_EQ(DoubleAmpersands("&&"), "&&&&");
    EXPECT_EQ(DoubleAmpersands(""), "");

    // The first and last entries belong to 0 and 9, which lie outside the eight seats and give an
    // empty name.
    const char* names[] = {"", "4L", "3L", "2L", "1L", "1R", "2R", "3R", "4R", ""};
    for (int seat = 0; seat <= 9; ++seat) EXPECT_EQ(RailPositionName(seat), names[seat]) << seat;
    EXPECT_EQ(RailPositionName(-1), "");

    // clang-format off
    const std::pair<const char*, const char*> paths[] = {
        {"  c:\\games\\my game.crp  ", "my game.crp"},
        {" name.crp ",                 "name.crp"},
        {"c:\\games\\",                ""},
        {"/home/ann/Marlowen/x.rol",   "x.rol"},
        {"c:name.rol",                 "c:name.rol"},
        {"",                           ""},
    };
    // clang-format on
    for (const auto& [path, name] : paths) EXPECT_EQ(FileNameFromPath(path), name) << path;
}

// FileExists wants a file that is there, so a folder fails. IsFileNameOK also passes a folder and
// a missing file, as long as the folder that would hold it exists.
TEST(Helpers, FileTests) {
    // The process id keeps two runs at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("marlowen_helpers_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // checks.
    std::ofstream(dir / "there.crp") << "x";
    const std::string d = dir.string() + "/";

    // A marker: no FileExists call may touch LastError, not even for a missing folder or an empty
    // name.
    LastError = "before";
    EXPECT_TRUE(FileExists(d + "there.crp"));
    EXPECT_FALSE(FileExists(dir.string()));
    EXPECT_FALSE(FileExists(d + "missing.crp"));
    EXPECT_FALSE(FileExists(d + "no folder/x.crp"));
    EXPECT_FALSE(FileExists(""));
    EXPECT_EQ(LastError, "before");

    EXPECT_TRUE(IsFileNameOK(d + "there.crp"));
    EXPECT_TRUE(IsFileNameOK(dir.string()));
    EXPECT_TRUE(IsFileNameOK(d + "missing.slg"));
    EXPECT_EQ(LastError, "before");
    EXPECT_FALSE(IsFileNameOK(d + "no folder/x.slg"));
    EXPECT_EQ(LastError, "Path not found, Error #76\r occurred at: IsFileNameOK");
    // The name alone is over 300 characters, more than the 255 that common file systems allow for
    // one part of a path.
    EXPECT_FALSE(IsFileNameOK(d + std::string(300, 'n') + ".slg"));
    // The length of 3 keeps the null byte inside the string; without it the text would end after
    // the a.
    EXPECT_FALSE(IsFileNameOK(d + std::string("a\0b", 3)));
    EXPECT_FALSE(IsFileNameOK(""));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace marlowen
