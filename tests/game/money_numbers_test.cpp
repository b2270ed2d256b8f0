/*
 * Pins down amounts as 64-bit counts of ten-thousandths: rounding to a unit, arithmetic,
 * conversion from doubles and typed text, and formatting by pattern, then the conversion between
 * UTF-8 and Windows-1252. A result outside the range comes back empty rather than wrapped or
 * clamped, and a half beyond the fourth decimal goes to the even neighbour. The tests set no
 * shared state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "base/money.h"
#include "base/numbers.h"
#include "base/text_codec.h"
#include "support/money.h"

namespace marlowen {
namespace {

using testing::M;

// Results are multiples of the unit, and evenness is that of the number of steps. 12.5 in steps of
// 5 is 2.5 steps: half to even takes 2 and gives 10, half away from zero takes 3 and gives 15.
TEST(Money, RoundingToUnit) {
    struct Case {
        // The columns differ most below zero: for -2.5, floor gives -3, while ceil and trunc both
        // give -2.
        double amount, unit, half_even, half_away, floor, ceil, trunc;
    };
    // clang-format off
    const Case cases[] = {
        { 2.5,   1,    2,    3,    2,    3,    2},
        { 3.5,   1,    4,    4,    3,    4,    3},
        {-2.5,   1,   -2,   -3,   -3,   -2,   -2},
        {-1.25,  1,   -1,   -1,   -2,   -1,   -1},
        { 7.5,   5,   10,   10,    5,   10,    5},
        {12.5,   5,   10,   15,   10,   15,   10},
        { 0.125, 0.25, 0,    0.25, 0,    0.25, 0},
        { 1,     1,    1,    1,    1,    1,    1},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        Money a = M(c.amount), u = M(c.unit);
        EXPECT_EQ(RoundHalfEven(a, u), M(c.half_even));
        EXPECT_EQ(RoundHalfAway(a, u), M(c.half_away));
        EXPECT_EQ(FloorToUnit(a, u), M(c.floor));
        EXPECT_EQ(CeilToUnit(a, u), M(c.ceil));
        EXPECT_EQ(TruncateToUnit(a, u), M(c.trunc));
    }
}

TEST(Money, CheckedArithmeticRefusesOverflow) {
    EXPECT_FALSE(CheckedAdd(Money::Max(), Money::FromRaw(1)));
    EXPECT_FALSE(CheckedSub(Money::Min(), Money::FromRaw(1)));
    // A trillion units are 10^16 raw, and times 10,000 makes 10^20, well past the 9.2 * 10^18 that
    // 64 bits hold.
    EXPECT_FALSE(CheckedMul(Money::Units(1'000'000'000'000), 10'000));
    // The product of two raw values carries the scale twice and must be divided by it once: 15,000
    // * 15,000 / 10,000 = 22,500, which is 2.25.
    EXPECT_EQ(*CheckedMul(M(1.5), M(1.5)), M(2.25));
    // 0.0001 * 0.5 = 0.00005 -> half to even gives 0
    EXPECT_EQ(*CheckedMul(Money::FromRaw(1), M(0.5)), Money::FromRaw(0));
    // 1.5 ten-thousandths go up to the even 2, where the 0.5 above went down to the even 0.
    EXPECT_EQ(*CheckedMul(Money::FromRaw(3), M(0.5)), Money::FromRaw(2));
    EXPECT_FALSE(Money::FromDouble(1e300));
    EXPECT_EQ(Money::FromDouble(0.00005)->Raw(), 0);  // half to even
    EXPECT_EQ(Money::FromDouble(0.00015)->Raw(), 2);
}

// Whole amounts take a shorter road than fractions: they must come out as the
// shortest decimal's parse does, up to the end of the range and past it.
TEST(Money, WholeAmountsFromDoubleAsTheirDecimal) {
    // The range ends a little above 9.22e14, so 9.2e14 must still convert and 9.3e14 must come
    // back empty, on both sides of zero.
    const double cases[] = {0,
                            -0.0,
                            1,
                            -7,
                            10,
                            100000000,
                            1e14,
                            -1e14,
                            8.99999999999999e14,
                            9e14,
                            9.2e14,
                            9.3e14,
                            -9.3e14,
                            999999999999999.0,
                            4503599627370497.0};
    for (double v : cases) {
        SCOPED_TRACE(v);
        char buf[64];
        // Without a format, to_chars writes the shortest text that reads back as the same double.
        // It adds no null at the end, so the length is taken from res.ptr.
        auto res = std::to_chars(buf, buf + sizeof buf, v);
        // From 1e15 up the amount is out of range anyway, so an empty result is expected without
        // asking the parser.
        const std::optional<Money> text =
            std::fabs(v) >= 1e15
                ? std::nullopt
                : ParseMoneyText(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
        // Compares the optionals themselves, so a refusal has to agree as well as a value.
        EXPECT_EQ(Money::FromDouble(v), text);
    }
}

TEST(Numbers, Patterns) {
    struct Case {
        double v;
        // The sections stand for positive, negative and zero; a negative amount with just one
        // section gets a minus before it. A # drops a digit that is not there and a 0 keeps it, so
        // 0.5 in #,#.00## is .50. A percent sign multiplies by 100, and quoted text is copied.
        const char* pattern;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        {0,         "#,#;-#,#;0",               "0"},
        {1000000,   "#,#;-#,#;0",               "1,000,000"},
        {-1234,     "#,#;-#,#;0",               "-1,234"},
        {0.5,       "#,#.00##;-#,#.00##;0.00",  ".50"},
        {-1.5,      "#,#.00##;-#,#.00##;0.00",  "-1.50"},
        {0.0001,    "#,#.00##;-#,#.00##;0.00",  ".0001"},
        {1234.5,    "#,#.00##",                 "1,234.50"},
        {1.2345,    "#,#.00##",                 "1.2345"},
        {12.1,      "#,#.00##",                 "12.10"},
        {1234567,   "#,#",                      "1,234,567"},
        {-5,        "#,#",                      "-5"},
        {3.14159,   "0.00",                     "3.14"},
        {0.125,     "0.0%",                     "12.5%"},
        {7,         "\"$\"#,#",                 "$7"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        // Each row goes through once as Money and once as double, and both must give the same
        // text.
        EXPECT_EQ(FormatPattern(M(c.v), c.pattern), c.expected);
        EXPECT_EQ(FormatPattern(c.v, c.pattern), c.expected);
    }
}

// LeadingNumber reads as far as a number goes and gives 0 if there is none. The two Parse
// functions refuse text with anything left over, so a typed 0 can be told from nonsense.
TEST(Numbers, Parsing) {
    EXPECT_DOUBLE_EQ(LeadingNumber("  12.5abc"), 12.5);
    EXPECT_DOUBLE_EQ(LeadingNumber("-3"), -3);
    EXPECT_DOUBLE_EQ(LeadingNumber("abc"), 0);
    EXPECT_DOUBLE_EQ(LeadingNumber("1e3x"), 1000);
    // An e with no digits behind it is not an exponent, so the number ends at 1.
    EXPECT_DOUBLE_EQ(LeadingNumber("1ex"), 1);

    EXPECT_EQ(*ParseNumericText(" 12.5 "), 12.5);
    EXPECT_EQ(*ParseNumericText("1,234.5"), 1234.5);
    EXPECT_EQ(*ParseNumericText("-0.25"), -0.25);
    EXPECT_FALSE(ParseNumericText(""));
    EXPECT_FALSE(ParseNumericText("abc"));
    EXPECT_FALSE(ParseNumericText("12x"));
    EXPECT_FALSE(ParseNumericText("1.2.3"));

    EXPECT_EQ(*ParseMoneyText("12.5"), Money::FromRaw(125000));
    EXPECT_EQ(*ParseMoneyText("0.00005"), Money::FromRaw(0));
    EXPECT_EQ(*ParseMoneyText("0.00015"), Money::FromRaw(2));
    EXPECT_EQ(*ParseMoneyText("0.000151"), Money::FromRaw(2));
    // The range reaches one step further below zero: .5808 fits with a minus and is refused
    // without one, so the sign must be known before the range is judged.
    EXPECT_EQ(*ParseMoneyText("-922337203685477.5808"), Money::Min());
    EXPECT_FALSE(ParseMoneyText("922337203685477.5808"));
    EXPECT_FALSE(ParseMoneyText("1e30"));
}

// Typed texts that reach the amount parser from the seed, Auto-Stop and delay boxes: no
// exponent or run of digits may overflow the parse, and an out-of-range value is nothing.
TEST(Numbers, ParseMoneyTextTypedExtremes) {
    // More zeros than a 64-bit number has digits, to show that they use up no room. In the row
    // with 1e46 the 1 stands at the 46th decimal, and the exponent brings it back to 1, or 10,000
    // raw.
    const std::string zeros(45, '0');
    struct Case {
        std::string text;
        // Empty means out of range. Zero stays zero under the largest exponent, and a tiny number
        // fades to 0 instead of being refused.
        std::optional<std::int64_t> raw;
    };
    // clang-format off
    const Case cases[] = {
        {"1e9223372036854775807",             std::nullopt},
        {"1e99999999999999999999",            std::nullopt},
        {"-1e9223372036854775807",            std::nullopt},
        {"1e-9223372036854775808",            0},
        {"5e-99999999999999999999",           0},
        {"0e9223372036854775807",             0},
        {zeros + "12.5e0",                    125000},
        {zeros + "1e2",                       1000000},
        {"0." + zeros + "1e46",               10000},
        {"12345678901234567890123456789012345678901234567890e-40", 12345678901235},
        {"922337203685477.5807",              std::numeric_limits<std::int64_t>::max()},
        {"9.223372036854775807e14",           std::numeric_limits<std::int64_t>::max()},
        {"1e15",                              std::nullopt},
        {"99999999999999999999999",           std::nullopt},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = ParseMoneyText(c.text);
        // An ASSERT, since the value below may be read just when there is one.
        ASSERT_EQ(parsed.has_value(), c.raw.has_value());
        if (c.raw) {
            EXPECT_EQ(parsed->Raw(), *c.raw);
        }
    }
}

// A valid character that Windows-1252 lacks becomes one question mark, while a malformed sequence
// gives one for each of its bytes.
TEST(TextCodec, RoundTripAndReplacement) {
    EXPECT_EQ(Utf8ToCp1252("Caf\xC3\xA9 \xE2\x82\xAC"), "Caf\xE9 \x80");
    EXPECT_EQ(Cp1252ToUtf8("Caf\xE9 \x80"), "Caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(Utf8ToCp1252("\xC4\x9F"), "?");  // Turkish g-breve is outside Windows-1252
    // Every byte comes back, also the five that Windows-1252 leaves undefined.
    std::string every_byte;
    // Where char is signed, the bytes from 128 up are negative here and must still be handled as
    // 128 to 255.
    for (int b = 1; b < 256; ++b) every_byte += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(every_byte)), every_byte);
    // Counts characters, not bytes: the five UTF-8 bytes make three in Windows-1252.
    EXPECT_EQ(Cp1252Length("\xC3\xA9t\xC3\xA9"), 3u);
    // Overlong forms, surrogates and values past U+10FFFF are malformed, byte by byte.
    EXPECT_EQ(Utf8ToCp1252("a\xC0\xAF"
                           "b"),
              "a??b");
    EXPECT_EQ(Utf8ToCp1252(std::string_view("\xC0\x80", 2)), "??");
    EXPECT_EQ(Utf8ToCp1252("\xE0\x80\xAF"), "???");
    EXPECT_EQ(Utf8ToCp1252("\xF0\x80\x80\xAF"), "????");
    // These bytes would spell U+D800, the first surrogate; the four on the next line would spell
    // U+110000, one past the last code point.
    EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80"), "???");
    EXPECT_EQ(Utf8ToCp1252("\xF4\x90\x80\x80"), "????");
    EXPECT_EQ(Utf8ToCp1252("\xC2\xA0\xE2\x82\xAC"), "\xA0\x80");  // shortest forms still read
}

}  // namespace
}  // namespace marlowen
