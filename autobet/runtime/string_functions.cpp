// The text functions of scripts. Texts are UTF-8 in memory; the functions count, cut
// and code characters of the program's single-byte set (Windows-1252), so Len, Asc,
// Chr$ and the positions agree with the script files' characters.
#include <algorithm>
#include <cmath>

#include "autobet/runtime/readers.h"
#include "autobet/runtime/runtime_calls.h"
#include "base/numbers.h"
#include "base/text_codec.h"

namespace marlowen::readers {

namespace {

namespace Tk = AutoBetTokenKind;

// A text argument in single-byte characters.
std::string Bytes(std::int32_t position) {
    // Converting before counting matters: an accented letter takes two bytes in UTF-8 but one
    // here, so Len counts it once. A number is accepted too and is measured by its text.
    return Utf8ToCp1252(ValueToString(Rec(position)));
}

// A count or position tested unrounded, used rounded (halves to even), within 0..limit.
std::size_t Cut(double v, std::size_t limit) {
    // With a limit of 10, 2.5 gives 2 and 3.5 gives 4. Clamping comes before the cast, because
    // casting a double too large for size_t is undefined.
    const double r = RoundHalfEven(v);
    if (r <= 0) return 0;
    if (r >= static_cast<double>(limit)) return limit;
    return static_cast<std::size_t>(r);
}

AutoBetInstruction Text(const std::string& bytes) {
    return AppendRunTimeString(Cp1252ToUtf8(bytes));
}

}  // namespace

// Evaluates the function at record p and overwrites that record with the result. Arguments sit at
// p+1, p+3 and p+5, and the return value is how many records after p the call takes: 1, 3 or 5.
// Bad input ends in one of two ways: refuse sets AutoBetErrorCode and returns 1 whatever the
// argument count, while a Fault is thrown to the caller. Either way record p keeps its old
// content.
std::int32_t StringFunction(std::int32_t p, std::int32_t code) {
    AutoBetInstruction& call = Rec(p);
    auto refuse = [](std::int32_t error) {
        AutoBetErrorCode = error;
        return 1;
    };
    AutoBetInstruction result{Tk::Number, 0};
    std::int32_t n = 1;
    switch (code) {
        case AutoBetFunction::Asc: {
            const std::string s = Bytes(p + 1);
            if (s.empty()) throw Fault(5, "Invalid procedure call or argument");
            // Without the cast, characters from 128 up could come out negative where char is
            // signed.
            result.value = static_cast<unsigned char>(s[0]);
            break;
        }
        case AutoBetFunction::Val:
            result.value = LeadingNumber(ValueToString(Rec(p + 1)));
            break;
        case AutoBetFunction::Len:
            result.value = static_cast<double>(Bytes(p + 1).size());
            break;
        case AutoBetFunction::Instr: {
            n = 5;
            const double start = std::max(1.0, NumberOf(Rec(p + 1)));
            const std::string s = Bytes(p + 3), t = Bytes(p + 5);
            // Leaves the result at 0. Searching on would find an empty t at the start of an empty
            // s and report 1.
            if (s.empty()) break;
            // Because start is at least 1, Cut gives at least 1 and the subtraction cannot wrap.
            // The result is a zero-based offset: start 3 searches from offset 2.
            const std::size_t from = Cut(start, s.size() + 1) - 1;
            if (from > s.size()) break;
            const std::size_t at = s.find(t, from);
            result.value = at == std::string::npos ? 0 : static_cast<double>(at + 1);
            break;
        }
        case AutoBetFunction::Left:
        case AutoBetFunction::Right:
        case AutoBetFunction::RemoveLeft:
        case AutoBetFunction::RemoveRight: {
            n = 3;
            const std::string s = Bytes(p + 1);
            const double k = NumberOf(Rec(p + 3));
            // The sign is tested before rounding, so -0.3 is refused although it would round to 0.
            // The function's own code serves as the error code.
            if (k < 0) return refuse(code);
            const std::size_t c = Cut(k, s.size());
            const std::size_t l = s.size();
            if (code == AutoBetFunction::Left) result = Text(s.substr(0, c));
            // Since c is at most l, the offset cannot wrap: for "Hello" and 2 it is 3, giving
            // "lo".
            if (code == AutoBetFunction::Right) result = Text(s.substr(l - c));
            if (code == AutoBetFunction::RemoveLeft) result = Text(s.substr(c));
            if (code == AutoBetFunction::RemoveRight) result = Text(s.substr(0, l - c));
            break;
        }
        case AutoBetFunction::Mid:
        case AutoBetFunction::RemoveMid: {
            n = 5;
            const std::string s = Bytes(p + 1);
            const double i = NumberOf(Rec(p + 3));
            const double c = NumberOf(Rec(p + 5));
            // An empty s is refused for any position, as i cannot be both at least 1 and at most
            // 0.
            if (i < 1 || i > static_cast<double>(s.size()) || c < 0) return refuse(code);
            const std::size_t from = Cut(i, s.size()) - 1;
            // The count is capped at what remains after the start. For "abcdef", 2 and 3, from is
            // 1 and count is 3, so Mid gives "bcd" and RemoveMid gives "aef".
            const std::size_t count = Cut(c, s.size() - from);
            if (code == AutoBetFunction::Mid)
                result = Text(s.substr(from, count));
            else
                result = Text(s.substr(0, from) + s.substr(from + count));
            break;
        }
        case AutoBetFunction::Insert: {
            n = 5;
            const std::string s = Bytes(p + 1);
            const double i = NumberOf(Rec(p + 3));
            if (i < 1) return refuse(AutoBetError::InsertOutOfLimits);
            // The limit is one past the last character, so for "abc" position 4, or a larger one,
            // appends.
            const std::size_t at = Cut(i, s.size() + 1) - 1;
            result = Text(s.substr(0, at) + Bytes(p + 5) + s.substr(at));
            break;
        }
        case AutoBetFunction::Str:
            result = AppendRunTimeString(ValueToString(Rec(p + 1)));
            break;
        case AutoBetFunction::Chr: {
            const double k = NumberOf(Rec(p + 1));
            if (k < 0) return refuse(AutoBetError::ChrOutOfLimits);
            const double c = RoundHalfEven(k);
            // The upper bound is tested after rounding: 255.4 passes as 255, 255.5 becomes 256 and
            // faults.
            if (c > 255) throw Fault(5, "Invalid procedure call or argument");
            result = Text(std::string(1, static_cast<char>(static_cast<unsigned char>(c))));
            break;
        }
        case AutoBetFunction::Space: {
            const double k = NumberOf(Rec(p + 1));
            if (k < 0) return refuse(AutoBetError::SpaceOutOfLimits);
            // Tested before the string is built, so a huge count ends in the fault instead of a
            // huge allocation.
            if (RoundHalfEven(k) > static_cast<double>(kMaxRunTimeChars))
                throw Fault(14, "Out of string space");
            result = Text(std::string(static_cast<std::size_t>(RoundHalfEven(k)), ' '));
            break;
        }
        case AutoBetFunction::String: {
            n = 3;
            const double k = NumberOf(Rec(p + 1));
            if (k < 0 || k > 256) return refuse(AutoBetError::StringOutOfLimits);
            const std::size_t times = Cut(k, 256);
            const AutoBetInstruction& x = Rec(p + 3);
            std::string out;
            if (x.kind == Tk::String) {
                const std::string piece = Bytes(p + 3);
                for (std::size_t i = 0; i < times; ++i) {
                    // The result is cut at 256 characters, in mid-piece if need be: 100 times
                    // "abc" gives 85 whole pieces, 255 characters, and then a single "a".
                    if (out.size() + piece.size() > 256) {
                        out += piece.substr(0, 256 - out.size());
                        break;
                    }
                    out += piece;
                }
            } else if (x.kind == Tk::Number) {
                if (x.value < 0 || x.value > 255) return refuse(AutoBetError::StringOutOfLimits);
                out.assign(times,
                           static_cast<char>(static_cast<unsigned char>(RoundHalfEven(x.value))));
            } else {
                return refuse(AutoBetError::StringOutOfLimits);
            }
            result = Text(out);
            break;
        }
        case AutoBetFunction::PlayerName: {
            const double k = NumberOf(Rec(p + 1));
            if (k < 1 || k > 8) return refuse(AutoBetError::PlayerNameOutOfLimits);
            // Stores a negative selector instead of the text. ValueToString looks the name up when
            // the value is read, so no run-time string is added.
            result = {Tk::String, -(RoundHalfEven(k) + AutoBetText::SeatNameBase)};
            break;
        }
        default:
            throw Fault(5, "Invalid procedure call or argument");
    }
    // ValueToString reports some failures through AutoBetErrorCode without throwing, so a result
    // built from such an argument is dropped here.
    if (AutoBetErrorCode != 0) return n;
    call = result;
    return n;
}

}  // namespace marlowen::readers
