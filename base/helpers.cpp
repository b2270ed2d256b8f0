/*
 * Checks file names, turns text into money and back, filters the keys typed into number boxes and
 * does small text work. The functions keep no state of their own and need no order of calls. The
 * file name check and the money conversion record a failure in LastError and still return a plain
 * result, so the reason has to be read there before another error replaces it.
 */
#include "base/helpers.h"

#include <algorithm>
#include <system_error>

#include "base/errors.h"
#include "base/numbers.h"
#include "platform/files.h"

namespace marlowen {
namespace {

void RecordFileError(const std::error_code& error, const std::string& where) {
    const FileError e = DescribeFileError(error);
    RecordError(e.description, e.number, where);
}

}  // namespace

bool FileExists(const std::string& path) {
    if (path.find('\0') != std::string::npos) return false;
    std::error_code error;
    auto attributes = platform::GetFileAttributes(path, error);
    // A folder of that name counts as no file, and a failed lookup gives false without being
    // recorded here.
    return attributes && !attributes->is_directory;
}

bool IsFileNameOK(const std::string& path) {
    // A name with a NUL in it would be cut short by the system and name another file.
    if (path.find('\0') != std::string::npos) {
        RecordError("Bad file name or number", kErrBadFileName, "IsFileNameOK");
        return false;
    }
    std::error_code error;
    if (platform::GetFileAttributes(path, error)) return true;
    // A name that is still free passes, as does an existing file or folder; other lookup failures
    // are recorded and refused.
    if (error == std::errc::no_such_file_or_directory) return true;
    RecordFileError(error, "IsFileNameOK");
    return false;
}

std::string FileNameFromPath(const std::string& path) {
    std::string trimmed = TrimBlanks(path);
    std::size_t last = trimmed.find_last_of("\\/");
    // A path that ends in a separator gives an empty name.
    return last == std::string::npos ? trimmed : trimmed.substr(last + 1);
}

Money CurrencyConversion(const std::string& text) {
    // A number too large even for a double is beyond Money as well: the same overflow.
    if (!IsNumericText(text)) return Money();
    // Non-numeric text and an overflow both return a default Money; only the overflow leaves a
    // record.
    if (auto amount = ParseMoneyText(text)) return *amount;
    RecordError("Overflow", kErrOverflow, "Currency conversion function");
    return Money();
}

std::string FormatNumberWithCommas(Money amount) {
    if (Fix(amount) == amount) return FormatPattern(amount, "#,#;-#,#;0");
    return FormatPattern(amount, "#,#.00##;-#,#.00##;0.00");
}

// Leaves an accepted key as it is and sets a refused one to 0. A key zeroed by an early rule fails
// the later tests too, so a full box also refuses a minus or a point.
void NumericKeyFilter(const NumericBox& box, std::uint16_t& key, std::int16_t decimals,
                      bool allow_negative) {
    constexpr std::uint16_t kBackspace = 8;
    if (key == kBackspace) return;

    // R: the text that stays when the selection is replaced by the key.
    const auto size = static_cast<std::int32_t>(box.text.size());
    // The clamps keep both substr calls in range, since a start beyond the end would throw.
    const std::int32_t caret = std::clamp(box.caret, 0, size);
    const std::int32_t selected = std::clamp(box.selection_length, 0, size - caret);
    const std::string r = box.text.substr(0, static_cast<std::size_t>(caret)) +
                          box.text.substr(static_cast<std::size_t>(caret + selected));
    const auto r_len = static_cast<std::int32_t>(r.size());
    const bool r_has_minus = r.find('-') != std::string::npos;
    const std::size_t r_point = r.find('.');

    if (box.max_length > 0 && r_len >= box.max_length) key = 0;
    if (key == '-' && allow_negative && !r_has_minus && caret == 0) return;
    if (caret == 0 && r_has_minus) key = 0;  // nothing goes in front of the sign
    // The digits behind the caret become the fraction: with two decimals, 1234 takes a point after
    // the 2 but not after the 1.
    if (key == '.' && r_point == std::string::npos && decimals > 0 && r_len - caret <= decimals)
        return;
    if (r_point != std::string::npos) {
        const auto p = static_cast<std::int32_t>(r_point) + 1;
        // For 12.34 with two decimals p is 3 and the length 5, so digits are refused from caret 3
        // on but still pass before the point.
        if (p == r_len - decimals && caret + 1 > p) key = 0;  // the fraction is full
    }
    if (key < '0' || key > '9') {
        key = 0;
        return;
    }
    // The whole part holds at most 14 digits.
    std::string whole = r_has_minus ? r.substr(1) : r;
    if (std::size_t dot = whole.find('.'); dot != std::string::npos) whole.resize(dot);
    if (whole.size() <= 13) return;
    const std::size_t text_point = box.text.find('.');
    // A digit typed behind the point lengthens the fraction, so a full whole part does not stop
    // it.
    if (text_point != std::string::npos && caret >= static_cast<std::int32_t>(text_point) + 1)
        return;
    key = 0;
}

std::string DoubleAmpersands(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '&') out += '&';
    }
    return out;
}

// Changes A to Z only; other bytes, such as those of accented letters, stay as they are.
std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string TrimTrailingBlanks(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

// A break at the very end adds no empty line, but one in the middle does: "a\n\nb\n" gives "a", ""
// and "b".
std::vector<std::string> TextLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    while (begin < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", begin);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(begin));
            break;
        }
        lines.emplace_back(text.substr(begin, end - begin));
        // CR followed by LF is one break; either alone is a break too.
        const bool pair = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        begin = end + (pair ? 2 : 1);
    }
    return lines;
}

// Seats 1 to 4 run from 4L to 1L and seats 5 to 8 from 1R to 4R; the house and other numbers get
// an empty name.
std::string RailPositionName(std::int32_t seat) {
    static const char* const kNames[] = {"4L", "3L", "2L", "1L", "1R", "2R", "3R", "4R"};
    if (seat < 1 || seat > 8) return {};
    return kNames[seat - 1];
}

}  // namespace marlowen
