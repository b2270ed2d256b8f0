/*
 * Converts between text and numbers in both directions. Reading has two paths: a lenient one takes
 * the number a text starts with, and a strict one has CleanNumeric check the whole text and pass
 * on a stripped copy. That copy goes to strtod for a double, but through 128-bit integer
 * arithmetic for Money, so an amount never picks up binary rounding. Formatting splits the pattern
 * into sections, picks one by sign, rounds the magnitude to that section's decimals and then lays
 * out the digits. Patterns are parsed again on each call and no state is kept.
 */
#include "base/numbers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace marlowen {
namespace {

// A fixed ASCII set, so the result does not depend on the locale or on whether char is signed. It
// is wider than the blank of TrimBlanks, which is the space alone.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One section of a number pattern, split into its parts.
struct Section {
    std::string prefix, suffix;
    // Counts the "0" places before the point; Layout pads the whole part with zeros up to this
    // width.
    int min_int = 0;
    // Fraction digits that stay even when they are zeros. max_dec is the place the value is
    // rounded to, and trailing zeros are dropped only between the two: "0.0#" has 1 and 2, so 1.50
    // shows as "1.5".
    int min_dec = 0;
    int max_dec = 0;
    bool has_point = false;
    bool grouping = false;
    bool percent = false;
};

// Cuts the pattern at each ";" outside quotes. Quotes and backslashes stay in the pieces because
// ParseSection still has to interpret them. The result has at least one section, even for an empty
// pattern, and Choose relies on that when it falls back to the first.
std::vector<std::string> SplitSections(std::string_view pattern) {
    std::vector<std::string> out(1);
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '"') quoted = !quoted;
        if (c == '\\' && i + 1 < pattern.size()) {
            out.back() += c;
            out.back() += pattern[++i];
            continue;
        }
        if (c == ';' && !quoted) {
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    return out;
}

// Walks the section once, moving from prefix to number to suffix. Literals met before the first
// digit place go to the prefix, later ones to the suffix; the "-" in "-#,#" is such a prefix
// literal.
Section ParseSection(const std::string& s) {
    Section sec;
    enum { kPrefix, kNumber, kSuffix } where = kPrefix;
    bool after_point = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        std::string literal;
        bool is_literal = false;
        if (c == '"') {
            std::size_t j = s.find('"', i + 1);
            // A quote that is never closed takes the rest of the section as literal text.
            if (j == std::string::npos) j = s.size();
            literal = s.substr(i + 1, j - i - 1);
            i = j;
            is_literal = true;
        } else if (c == '\\' && i + 1 < s.size()) {
            literal = std::string(1, s[++i]);
            is_literal = true;
        } else if (c == '#' || c == '0' || (c == '.' && where != kSuffix) ||
                   (c == ',' && where == kNumber)) {
            where = kNumber;
            if (c == '.') {
                sec.has_point = true;
                after_point = true;
            } else if (c == ',') {
                if (!after_point) sec.grouping = true;
            } else if (after_point) {
                ++sec.max_dec;
                // A "0" forces every decimal place up to its own, so "0.#0" always shows two
                // decimals.
                if (c == '0') sec.min_dec = sec.max_dec;
            } else if (c == '0') {
                ++sec.min_int;
            }
            continue;
        } else {
            // The sign is both a flag and a literal: the caller multiplies by 100 and the "%"
            // itself is still copied to the output.
            if (c == '%') sec.percent = true;
            literal = std::string(1, c);
            is_literal = true;
        }
        if (is_literal) {
            if (where == kPrefix)
                sec.prefix += literal;
            else {
                where = kSuffix;
                sec.suffix += literal;
            }
        }
    }
    return sec;
}

// A comma goes in wherever the number of digits still to come is a multiple of three, but never in
// front: "1234567" gives "1,234,567".
std::string Group(const std::string& digits) {
    std::string out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[static_cast<std::size_t>(i)];
    }
    return out;
}

// Lays out |value| given as whole digits and `max_dec` fraction digits.
std::string Layout(const Section& sec, std::string whole, std::string frac) {
    // Whole part: no leading zeros, then padded to the pattern's zeros.
    std::size_t nz = whole.find_first_not_of('0');
    // A zero whole part becomes empty here, and only the pattern's "0" places bring digits back:
    // one half is ".50" under "#.00" and "0.50" under "0.00".
    whole = nz == std::string::npos ? std::string() : whole.substr(nz);
    while (static_cast<int>(whole.size()) < sec.min_int) whole.insert(whole.begin(), '0');
    // Grouping must follow the padding so that the padded zeros are grouped too: 12 under "0,000"
    // gives "0,012".
    if (sec.grouping) whole = Group(whole);
    while (static_cast<int>(frac.size()) > sec.min_dec && !frac.empty() && frac.back() == '0')
        frac.pop_back();
    std::string out = sec.prefix + whole;
    if (sec.has_point && sec.max_dec > 0)
        out += "." + frac;
    else if (sec.has_point)
        out += ".";
    return out + sec.suffix;
}

// Digits of a non-negative exact decimal raw / 10^4 rounded half away to `dec` places.
void DigitsOfRaw(unsigned __int128 raw, int dec, std::string& whole, std::string& frac) {
    // Drops the places beyond `dec` by adding half the divisor first. For 1.2345 and two places,
    // raw 12345 becomes (12345 + 50) / 100 = 123, later split into "1" and "23". With four or more
    // places nothing is rounded and the fraction is padded with zeros at the end.
    if (dec < 4) {
        unsigned __int128 div = 1;
        for (int i = dec; i < 4; ++i) div *= 10;
        raw = (raw + div / 2) / div;
        dec = dec < 0 ? 0 : dec;
    }
    int scale_digits = dec < 4 ? dec : 4;
    std::string s;
    if (raw == 0) s = "0";
    while (raw > 0) {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(raw % 10)));
        raw /= 10;
    }
    while (static_cast<int>(s.size()) <= scale_digits) s.insert(s.begin(), '0');
    whole = s.substr(0, s.size() - static_cast<std::size_t>(scale_digits));
    frac = s.substr(s.size() - static_cast<std::size_t>(scale_digits));
    while (static_cast<int>(frac.size()) < dec) frac += '0';
}

// Picks the section for the sign. `add_sign` comes back true only for a negative value with no
// section of its own, since a negative section carries its own sign characters. The result refers
// into `secs`, which must outlive it.
const Section& Choose(const std::vector<Section>& secs, bool negative, bool zero, bool& add_sign) {
    add_sign = false;
    if (zero && secs.size() >= 3) return secs[2];
    if (negative && secs.size() >= 2) return secs[1];
    add_sign = negative;
    return secs[0];
}

std::vector<Section> ParseAll(std::string_view pattern) {
    std::vector<Section> secs;
    for (const auto& s : SplitSections(pattern)) secs.push_back(ParseSection(s));
    return secs;
}

}  // namespace

double LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    std::string buf;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) buf += text[i++];
    bool digits = false;
    while (i < text.size() && IsDigit(text[i])) {
        buf += text[i++];
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        buf += text[i++];
        while (i < text.size() && IsDigit(text[i])) {
            buf += text[i++];
            digits = true;
        }
    }
    if (!digits) return 0.0;
    // The exponent is taken only when at least one digit follows, so "12e" and "12east" both read
    // as 12.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < text.size() && (text[j] == '-' || text[j] == '+')) exp += text[j++];
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) exp += text[j++];
            buf += exp;
        }
    }
    // The collected copy gives strtod the terminating zero a string_view lacks, and keeps it from
    // seeing forms it would also accept, such as "inf" or hexadecimal. strtod takes its decimal
    // point from the C locale, which therefore has to use ".".
    double v = std::strtod(buf.c_str(), nullptr);
    // A number too large for a double comes back from strtod as infinity and is turned into 0.
    return std::isfinite(v) ? v : 0.0;
}

namespace {
// Checks the numeric form and returns it without blanks and grouping commas.
std::optional<std::string> CleanNumeric(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b])) ++b;
    while (e > b && IsBlank(text[e - 1])) --e;
    std::string_view t = text.substr(b, e - b);
    std::string out;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) out += t[i++];
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (IsDigit(c)) {
            out += c;
            // A digit must come before any comma, so ",5" is refused. The size of the groups is
            // not checked: "1,2,3" reads as 123.
            digits = true;
        } else if (c == ',' && !point && digits) {
            continue;  // grouping symbol within the whole part
        } else if (c == '.' && !point) {
            out += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        // Written in lower case whatever was typed, because ParseMoneyText looks only for "e".
        out += 'e';
        ++i;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) out += t[i++];
        bool exp_digits = false;
        while (i < t.size() && IsDigit(t[i])) {
            out += t[i++];
            exp_digits = true;
        }
        if (!exp_digits) return std::nullopt;
    }
    // Anything left over makes the whole text no number, such as "12 kg", a second point or a
    // comma after the point.
    if (i != t.size()) return std::nullopt;
    return out;
}
}  // namespace

bool IsNumericText(std::string_view text) {
    return CleanNumeric(text).has_value();
}

std::int32_t CountOfText(std::string_view text, std::int32_t highest) {
    const double n = LeadingNumber(text);
    // The upper bound also keeps the cast below within 32 bits. Negative, fractional and too large
    // numbers all give 0, while text after the number is ignored.
    if (!(n >= 0) || n > static_cast<double>(highest) || n != std::floor(n)) return 0;
    return static_cast<std::int32_t>(n);
}

std::optional<double> ParseNumericText(std::string_view text) {
    auto clean = CleanNumeric(text);
    if (!clean) return std::nullopt;
    double v = std::strtod(clean->c_str(), nullptr);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

namespace {
// Rewrites "d.ddde±x" as a plain decimal, exactly; empty when far beyond any amount.
// The exponent saturates while it is read and leading zeros are dropped before the point
// is moved, so no typed text can overflow the arithmetic or push an in-range number out.
std::string ShiftExponent(const std::string& s, std::size_t e) {
    constexpr long kExponentCap = 1'000'000'000;
    std::size_t k = e + 1;
    bool exp_negative = false;
    if (k < s.size() && (s[k] == '-' || s[k] == '+')) exp_negative = s[k++] == '-';
    long exp = 0;
    for (; k < s.size(); ++k) exp = std::min(exp * 10 + (s[k] - '0'), kExponentCap);
    if (exp_negative) exp = -exp;
    std::string mant = s.substr(0, e);
    std::string sign;
    if (!mant.empty() && (mant[0] == '-' || mant[0] == '+')) {
        sign = mant.substr(0, 1);
        mant.erase(0, 1);
    }
    std::size_t dot = mant.find('.');
    std::string digits = mant;
    // `point` is the number of digits in front of the decimal point. For "0.0012e5" it starts at
    // 1, drops by the three leading zeros to -2, and the exponent raises it to 3, so the digits
    // "12" become "120".
    long point = static_cast<long>(mant.size());
    if (dot != std::string::npos) {
        digits.erase(dot, 1);
        point = static_cast<long>(dot);
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return sign + "0";
    digits.erase(0, first);
    point -= static_cast<long>(first);
    point += exp;
    if (point > 40) return {};
    if (point < -40) return sign + "0";
    if (point <= 0)
        return sign + "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    if (point >= static_cast<long>(digits.size()))
        return sign + digits + std::string(static_cast<std::size_t>(point) - digits.size(), '0');
    return sign + digits.substr(0, static_cast<std::size_t>(point)) + "." +
           digits.substr(static_cast<std::size_t>(point));
}
}  // namespace

std::optional<Money> ParseMoneyText(std::string_view text) {
    auto clean = CleanNumeric(text);
    if (!clean) return std::nullopt;
    std::string s = *clean;
    // Exponents come from code as well as from typing: Money::FromDouble passes the shortest form
    // of a double, which is "1e-05" for 0.00001.
    if (auto e = s.find('e'); e != std::string::npos) s = ShiftExponent(s, e);
    if (s.empty()) return std::nullopt;
    // Exact decimal: sign, whole digits, fraction digits; half to even past four places.
    std::size_t i = 0;
    bool neg = false;
    if (s[i] == '-' || s[i] == '+') neg = s[i++] == '-';
    __int128 whole = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
        whole = whole * 10 + (s[i] - '0');
        // Tested at each digit so that a long run of digits cannot overflow `whole` or the
        // multiplication by kScale. Smaller numbers that still exceed Money are caught by the
        // range check at the end.
        if (whole > (__int128)1e19) return std::nullopt;
    }
    std::string frac;
    if (i < s.size() && s[i] == '.') frac = s.substr(i + 1);
    __int128 raw = whole * Money::kScale;
    // Adds the first four decimals at 1000, 100, 10 and 1, with missing ones as zero: "1.5" gives
    // 10000 + 5000.
    for (int d = 0; d < 4; ++d) {
        int digit = d < static_cast<int>(frac.size()) ? frac[static_cast<std::size_t>(d)] - '0' : 0;
        __int128 place = 1;
        for (int k = d; k < 3; ++k) place *= 10;
        raw += digit * place;
    }
    // Rounds the magnitude before the sign is applied, so both signs round alike. "0.00015" goes
    // from 1 to the even 2, "0.00025" stays at 2, and "0.000251" goes to 3 because it lies past
    // the tie.
    if (frac.size() > 4) {
        char first = frac[4];
        bool rest_nonzero = frac.find_first_not_of('0', 5) != std::string::npos;
        if (first > '5' || (first == '5' && (rest_nonzero || raw % 2 != 0))) raw += 1;
    }
    if (neg) raw = -raw;
    // Checked after the sign is applied, since the negative range reaches one step further than
    // the positive one.
    if (raw > std::numeric_limits<std::int64_t>::max() ||
        raw < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return Money::FromRaw(static_cast<std::int64_t>(raw));
}

std::string FormatPattern(Money amount, std::string_view pattern) {
    auto secs = ParseAll(pattern);
    bool add_sign = false;
    const Section& probe = Choose(secs, amount.Raw() < 0, amount.Raw() == 0, add_sign);
    // Widened before the negation, because the magnitude of Money::Min() does not fit in 64 bits.
    // The extra width also leaves room for the percent factor.
    unsigned __int128 raw = amount.Raw() < 0
                                ? static_cast<unsigned __int128>(-(__int128)amount.Raw())
                                : static_cast<unsigned __int128>(amount.Raw());
    if (probe.percent) raw *= 100;
    std::string whole, frac;
    DigitsOfRaw(raw, probe.max_dec, whole, frac);
    return (add_sign ? "-" : "") + Layout(probe, whole, frac);
}

std::string FormatPattern(double value, std::string_view pattern) {
    auto secs = ParseAll(pattern);
    bool add_sign = false;
    const Section& sec = Choose(secs, value < 0, value == 0, add_sign);
    double a = std::fabs(value) * (sec.percent ? 100.0 : 1.0);
    // Half away from zero at the last shown decimal, as a display expects.
    double p = std::pow(10.0, sec.max_dec);
    a = std::round(a * p) / p;
    // Large enough for the 309 whole digits of the largest double and the decimals of any ordinary
    // pattern.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", sec.max_dec, a);
    std::string s = buf;
    std::size_t dot = s.find('.');
    std::string whole = dot == std::string::npos ? s : s.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : s.substr(dot + 1);
    return (add_sign ? "-" : "") + Layout(sec, whole, frac);
}

std::string FormatRounded(double value, std::int32_t decimals) {
    const double scale = std::pow(10.0, decimals);
    // Ties go toward positive infinity: with no decimals 2.5 gives 3 and -2.5 gives -2.
    const double r = std::floor(value * scale + 0.5) / scale;
    if (decimals <= 0) return FormatPattern(r, "#,#;-#,#;0");
    // Only a positive value gets the "<" form: 0.001 with two decimals gives "<0.01", while a
    // negative value that rounds to zero gives "0".
    if (r == 0) {
        if (value > 0)
            return "<0." + std::string(static_cast<std::size_t>(decimals - 1), '0') + "1";
        return "0";
    }
    // A result that is whole after rounding loses its decimals, so 2.999 with two decimals shows
    // as "3". Other results keep at least one decimal and show at most eight.
    if (r == std::floor(r)) return FormatPattern(r, "#,#;-#,#;0");
    return FormatPattern(r, "#,0.0#######;-#,0.0#######;0");
}

}  // namespace marlowen
