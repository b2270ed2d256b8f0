/*
 * Defines the byte format of the online messages and the strict parsing of their fields. A frame
 * is four decimal digits holding the total length, then the message in Windows-1252; a message is
 * a code followed by its content, often fields that each end in a tab. `ToWire` and `BuildFrame`
 * prepare a message for sending, while `FrameCutter` and `FromWire` undo that on arrival. Field
 * parsers report bad input as an empty optional instead of clamping it, and `Leading` alone
 * tolerates trailing text.
 */
#include "online/wire.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace marlowen::wire {

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 where the code page defines no character.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Three bytes are enough because `FromWire` passes nothing above 0xFFFF. 0x20AC becomes E2 82 AC.
void PutUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The next code point of UTF-8 text; a malformed byte reads as U+FFFD and is skipped alone.
char32_t NextUtf8(std::string_view s, std::size_t& i) {
    // The caller must ensure that `i` is inside the text.
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t len = b < 0x80         ? 1
                      : (b >> 5) == 6  ? 2
                      : (b >> 4) == 14 ? 3
                      : (b >> 3) == 30 ? 4
                                       : 0;
    // Covers a stray continuation byte and a sequence cut off by the end of the text. A three-byte
    // character with its last byte missing reads as two U+FFFD, one for each byte left.
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; k < len; ++k) {
        const auto n = static_cast<unsigned char>(s[i + k]);
        if ((n & 0xC0) != 0x80) {
            // Advancing by one byte lets the byte that broke the sequence be read again as a
            // possible start.
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (n & 0x3F);
    }
    i += len;
    return c;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::string> BuildFrame(std::string_view msg) {
    if (msg.size() > kMaxMessage) return std::nullopt;
    char head[8];
    // The length counts its own four digits, so a 10-byte message starts with "0014".
    // `kMaxMessage` must not exceed 9995, or the total would need a fifth digit.
    std::snprintf(head, sizeof head, "%04zu", msg.size() + 4);
    std::string frame(head, 4);
    frame.append(msg);
    return frame;
}

bool FrameCutter::Append(std::string_view bytes) {
    // All or nothing: on refusal the buffer is unchanged.
    if (buffer_.size() + bytes.size() > kMaxUnread) return false;
    buffer_.append(bytes);
    return true;
}

FrameCutter::Result FrameCutter::Next(std::string& msg) {
    if (buffer_.size() < 4) return Result::kNone;
    std::size_t n = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!IsDigit(buffer_[i])) return Result::kBroken;
        n = n * 10 + static_cast<std::size_t>(buffer_[i] - '0');
    }
    // The smallest frame is "0004", an empty message. A smaller length would make the unsigned `n
    // - 4` below wrap around.
    if (n < 4) return Result::kBroken;
    // The header stays in the buffer until the whole frame is there, so the next call reads it
    // again. "0007abc" yields "abc", and bytes after it wait for another call.
    if (buffer_.size() < n) return Result::kNone;
    msg.assign(buffer_, 4, n - 4);
    buffer_.erase(0, n);
    return Result::kMessage;
}

std::string ToWire(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = NextUtf8(utf8, i);
        // Below 0x80 and from 0xA0 to 0xFF the code point equals the byte. Code points 0x80 to
        // 0x9F are left out, because those bytes stand for other characters; they end up as '?'.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(static_cast<unsigned char>(c));
            continue;
        }
        char byte = '?';
        // The position in the table gives the byte: 0x2122 is entry 25 and becomes 0x99. The zero
        // entries cannot match, since a zero code point was handled above.
        for (std::size_t k = 0; k < kHigh.size(); ++k)
            if (kHigh[k] == c) byte = static_cast<char>(0x80 + k);
        out += byte;
    }
    return out;
}

std::string FromWire(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size());
    for (char ch : cp1252) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
        } else if (b < 0xA0) {
            const char32_t c = kHigh[b - 0x80u];
            PutUtf8(out, c == 0 ? U'?' : c);
        } else {
            PutUtf8(out, b);
        }
    }
    return out;
}

std::string Number(Money amount) {
    const std::int64_t raw = amount.Raw();
    const bool negative = raw < 0;
    // The magnitude as unsigned, so that the smallest amount has one too.
    const std::uint64_t mag =
        negative ? static_cast<std::uint64_t>(-(raw + 1)) + 1u : static_cast<std::uint64_t>(raw);
    std::string out = negative ? "-" : "";
    out += std::to_string(mag / Money::kScale);
    std::uint64_t frac = mag % Money::kScale;
    if (frac != 0) {
        char digits[8];
        // Padding to four digits keeps leading zeros of the fraction. With a scale of 10000, raw
        // 10050 leaves 50, written "0050" and trimmed to give "1.005"; unpadded it would read as
        // 1.5.
        std::snprintf(digits, sizeof digits, "%04llu", static_cast<unsigned long long>(frac));
        std::string f(digits);
        while (!f.empty() && f.back() == '0') f.pop_back();
        out += "." + f;
    }
    return out;
}

std::string Number(double value) {
    // A value that is not finite, or that `Money` cannot represent, is sent as "0".
    if (!std::isfinite(value)) return "0";
    const auto money = Money::FromDouble(value);
    return money ? Number(*money) : "0";
}

std::optional<double> Leading(std::string_view field) {
    std::size_t i = 0;
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) ++i;
    const std::size_t digits_from = i;
    while (i < field.size() && IsDigit(field[i])) ++i;
    if (i < field.size() && field[i] == '.') {
        ++i;
        while (i < field.size() && IsDigit(field[i])) ++i;
    }
    // Whatever follows the number is ignored: "12abc" gives 12, and "1e5" gives 1 because the scan
    // stops at the letter.
    const std::string_view num = field.substr(0, i);
    if (num.size() == digits_from || num == "-." || num == "+." || num == ".") return std::nullopt;
    double value = 0;
    // `std::from_chars` does not accept a leading plus sign, so it is stepped over.
    const char* first = num.data() + (num[0] == '+' ? 1 : 0);
    const auto [ptr, ec] = std::from_chars(first, num.data() + num.size(), value);
    if (ec != std::errc{}) return std::nullopt;
    return value;
}

std::optional<std::int64_t> Whole(std::string_view field, std::int64_t lo, std::int64_t hi) {
    if (field.empty() || field.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be consumed, so "12x" fails, as do a leading space and a plus sign.
    if (ec != std::errc{} || ptr != field.data() + field.size()) return std::nullopt;
    if (value < lo || value > hi) return std::nullopt;
    return value;
}

std::optional<Money> Amount(std::string_view field, Money lo, Money hi) {
    std::size_t i = 0;
    const bool negative = !field.empty() && field[0] == '-';
    if (negative) ++i;
    std::int64_t whole = 0;
    std::size_t digits = 0;
    for (; i < field.size() && IsDigit(field[i]); ++i, ++digits) {
        // Twelve digits, leading zeros included, keep the scaled value far inside 64 bits at a
        // scale of 10000.
        if (digits >= 12) return std::nullopt;
        whole = whole * 10 + (field[i] - '0');
    }
    // A digit is required before the point, so ".5" is refused here although `Leading` takes it.
    if (digits == 0) return std::nullopt;
    std::int64_t frac = 0;
    if (i < field.size() && field[i] == '.') {
        ++i;
        std::int64_t scale = Money::kScale;
        std::size_t fd = 0;
        for (; i < field.size() && IsDigit(field[i]); ++i, ++fd) {
            if (fd >= 4) return std::nullopt;
            // Each digit is worth a tenth of the one before. At a scale of 10000, "-1.25" gives 1
            // whole and 2000 + 500, so raw is -12500 once the sign is applied.
            scale /= 10;
            frac += (field[i] - '0') * scale;
        }
        // "500." as some writers leave a whole amount.
    }
    if (i != field.size()) return std::nullopt;
    std::int64_t raw = whole * Money::kScale + frac;
    if (negative) raw = -raw;
    const Money m = Money::FromRaw(raw);
    if (m < lo || m > hi) return std::nullopt;
    return m;
}

std::optional<bool> FlagField(std::string_view field) {
    // Both spellings of true are accepted.
    if (field == "-1" || field == "1") return true;
    if (field == "0") return false;
    return std::nullopt;
}

std::optional<std::int32_t> Digit(std::string_view text, std::size_t pos, std::int32_t lo,
                                  std::int32_t hi) {
    // A position past the end gives an empty result, so callers need no length check first.
    if (pos >= text.size() || !IsDigit(text[pos])) return std::nullopt;
    const std::int32_t d = text[pos] - '0';
    if (d < lo || d > hi) return std::nullopt;
    return d;
}

std::string Code(std::string_view msg) {
    // These two are compared as complete messages; other codes are a tilde and three digits at the
    // start of the text.
    if (msg == Code(OnlineMsg::Ping) || msg == Code(OnlineMsg::Pong)) return std::string(msg);
    if (msg.size() < 4 || msg[0] != '~') return {};
    for (std::size_t i = 1; i < 4; ++i)
        if (!IsDigit(msg[i])) return {};
    return std::string(msg.substr(0, 4));
}

std::optional<std::vector<std::vector<std::string>>> Records(std::string_view msg,
                                                             std::string_view code,
                                                             std::size_t fields) {
    std::vector<std::vector<std::string>> out;
    std::size_t at = 0;
    while (at < msg.size()) {
        // Every record repeats the code. With two fields, code "1" tab "0" tab, then code "2" tab
        // "1" tab, gives two records.
        if (msg.substr(at, code.size()) != code) return std::nullopt;
        at += code.size();
        std::vector<std::string> record;
        for (std::size_t f = 0; f < fields; ++f) {
            const std::size_t tab = msg.find(kTab, at);
            if (tab == std::string_view::npos) return std::nullopt;
            record.emplace_back(msg.substr(at, tab - at));
            at = tab + 1;
        }
        out.push_back(std::move(record));
    }
    // An empty message is a failure, so a successful result holds at least one record.
    if (out.empty()) return std::nullopt;
    return out;
}

std::optional<std::vector<std::string>> Fields(std::string_view msg, std::string_view code,
                                               std::size_t fields) {
    auto records = Records(msg, code, fields);
    if (!records || records->size() != 1) return std::nullopt;
    return std::move(records->front());
}

std::string Record(std::string_view code, const std::vector<std::string>& fields) {
    std::string out(code);
    for (const auto& f : fields) {
        out += f;
        // The last field gets its tab too, because `Records` needs one to find the field's end.
        // Values are not escaped, so a tab inside one would split it.
        out += kTab;
    }
    return out;
}

bool FieldSafe(std::string_view text) {
    for (char c : text)
        if (c == '\t' || c == '\r' || c == '\n') return false;
    return true;
}

bool PlainField(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace marlowen::wire
