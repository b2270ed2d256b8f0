/*
 * Removes ranges from a roll file, draws and shuffles rolls in memory and turns rolls into lines
 * of text. A roll is one byte, so roll n lies at offset n - 1 and a number of rolls is also a
 * number of bytes. Deletion copies what is kept into a platform::SafeSave and commits only when
 * all of it is written. Long work asks g_progress whether to go on; a RollFileProgressScope sets
 * that callback for one command and puts the previous one back. Text output first makes a
 * lower-case template with RollLineTemplate, the form FormatRollLine needs.
 */
#include "rollfiles/edit.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

#include "platform/safe_save.h"

namespace marlowen {
namespace {

// One mebibyte. CopyRange reports progress after each block, so this also sets how often Cancel
// can be noticed.
constexpr std::size_t kBlock = 1 << 20;  // the moves' buffer

// Lets a unique_ptr own the C file, so each early return in DeleteRollBytes closes it.
struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f != nullptr) std::fclose(f);
    }
};

// Copies `length` bytes from `offset` of `in` to `save`; false with `error` on a short
// read, a failed write or a stop asked for.
bool CopyRange(std::FILE* in, std::int64_t offset, std::int64_t length, platform::SafeSave& save,
               std::vector<char>& buffer, std::string& error, std::int64_t& done,
               std::int64_t whole, const RollFileProgress& progress) {
    // An empty range is a success, as when the deleted rolls begin or end the file.
    if (length <= 0) return true;
    if (std::fseek(in, static_cast<long>(offset), SEEK_SET) != 0) {
        error = "Seek failed";
        return false;
    }
    while (length > 0) {
        // The last block may be shorter: 2,500,000 bytes go as two of 1,048,576 and one of
        // 402,848.
        const std::size_t want = static_cast<std::size_t>(
            std::min<std::int64_t>(length, static_cast<std::int64_t>(buffer.size())));
        if (std::fread(buffer.data(), 1, want, in) != want) {
            error = "The dice roll file is shorter than its rolls";
            return false;
        }
        if (const std::error_code e = save.Write(buffer.data(), want)) {
            error = "Write failed: " + e.message();
            return false;
        }
        length -= static_cast<std::int64_t>(want);
        done += static_cast<std::int64_t>(want);
        // done and whole cover both ranges of a deletion, so the bar does not start over at the
        // second.
        const double part = static_cast<double>(done) / static_cast<double>(whole);
        // A callback given by the caller is asked at each block; without one, the command's own is
        // asked through RollFileWorkGoesOn, which skips short work.
        if (progress ? !progress(part) : !RollFileWorkGoesOn(whole, part)) {
            error = "Cancelled";
            return false;
        }
    }
    return true;
}

RollFileProgress g_progress;  // the command in hand's, while a scope is set
bool g_cancelled = false;

// compare stops at the end of the text, so a token cut off there does not match. The position must
// not lie beyond the end, or compare throws.
bool StartsWith(std::string_view text, std::size_t at, std::string_view token) {
    return text.compare(at, token.size(), token) == 0;
}

}  // namespace

// Scopes can nest: the outer callback and its cancelled state are set aside, and the new work
// starts as not cancelled.
RollFileProgressScope::RollFileProgressScope(RollFileProgress progress)
    : outer_(std::move(g_progress)), outer_cancelled_(g_cancelled) {
    g_progress = std::move(progress);
    g_cancelled = false;
}

// The inner result is lost here, so RollFileWorkCancelled must be asked before the scope ends.
RollFileProgressScope::~RollFileProgressScope() {
    g_progress = std::move(outer_);
    g_cancelled = outer_cancelled_;
}

bool RollFileWorkGoesOn(std::int64_t rolls, double done) {
    // One refusal holds for the rest of the scope: later calls return false without asking again.
    if (g_cancelled) return false;
    if (rolls <= kRollFileProgressRolls || !g_progress) return true;
    if (!g_progress(std::clamp(done, 0.0, 1.0))) g_cancelled = true;
    return !g_cancelled;
}

bool RollFileWorkCancelled() {
    return g_cancelled;
}

void RollFileRandom::Reseed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    engine_.seed(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

double RollFileRandom::Uniform() {
    // 53 random bits fill a double's precision, enough to reach every position in the largest roll
    // file.
    return std::generate_canonical<double, 53>(engine_);
}

void RollFileRandom::Roll(int& die1, int& die2) {
    // A draw of 0.5 gives 3 + 1 = 4, and 0.99 gives 5 + 1 = 6.
    die1 = static_cast<int>(6 * Uniform()) + 1;
    die2 = static_cast<int>(6 * Uniform()) + 1;
}

std::uint8_t RollFileRandom::RollByteDrawn() {
    int d1 = 0, d2 = 0;
    Roll(d1, d2);
    // The first die goes into bits 2 to 4 and the second into bits 5 to 7. Dice 3 and 5 make 12 +
    // 160 = 172, which RollsAsText takes apart again.
    return static_cast<std::uint8_t>(4 * d1 + 32 * d2);
}

// A negative number of swaps asks for a full shuffle; otherwise that many random pairs are
// exchanged, and 0 changes nothing.
void ScrambleRollBytes(std::vector<std::uint8_t>& rolls, std::int64_t swaps, RollFileRandom& rng) {
    const std::size_t span = rolls.size();
    if (span < 2) return;
    auto draw = [&](std::size_t from, std::size_t count) {
        const auto k = static_cast<std::size_t>(static_cast<double>(count) * rng.Uniform());
        // The limit keeps the index in range should the product round up to count.
        return from + std::min(k, count - 1);
    };
    if (swaps < 0) {
        // Each place takes a roll from itself or those after it. With 4 rolls, place 1 draws from
        // 1 to 3; drawing from all places each time would make some orders likelier.
        for (std::size_t k = 0; k < span; ++k) std::swap(rolls[k], rolls[draw(k, span - k)]);
        return;
    }
    for (std::int64_t i = 0; i < swaps; ++i) {
        const std::size_t d = draw(0, span);
        const std::size_t e = draw(0, span);
        std::swap(rolls[d], rolls[e]);
    }
}

void ReplaceRollBytes(std::vector<std::uint8_t>& rolls, std::int64_t count, RollFileRandom& rng) {
    if (rolls.empty()) return;
    // A negative count replaces every roll. Otherwise places are drawn with repeats, so fewer than
    // count rolls may change.
    if (count < 0) {
        for (std::uint8_t& b : rolls) b = rng.RollByteDrawn();
        return;
    }
    for (std::int64_t i = 0; i < count; ++i) {
        auto k = static_cast<std::size_t>(static_cast<double>(rolls.size()) * rng.Uniform());
        k = std::min(k, rolls.size() - 1);
        rolls[k] = rng.RollByteDrawn();
    }
}

bool DeleteRollBytes(const std::string& path, std::int64_t total, std::int64_t count,
                     std::int64_t first, std::string& error, const RollFileProgress& progress) {
    if (count <= 0) return true;
    // first is the roll just after the removed ones. With 10 rolls, a count of 3 and first 6,
    // rolls 3 to 5 go: 2 bytes are copied from offset 0, then 5 from offset 5.
    const std::int64_t start = first - count;  // 1-based first roll removed
    // first may be one past the total, which removes the end of the file.
    if (start < 1 || first - 1 > total) {
        error = "Invalid procedure call or argument";
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> in(std::fopen(path.c_str(), "rb"));
    if (!in) {
        error = "Cannot open " + path;
        return false;
    }
    platform::SafeSave save;
    if (const std::error_code e = save.Begin(path)) {
        error = "Cannot change " + path + ": " + e.message();
        return false;
    }
    std::vector<char> buffer(kBlock);
    std::int64_t done = 0;
    // At least 1, so deleting every roll leaves no zero to divide by.
    const std::int64_t whole = std::max<std::int64_t>(total - count, 1);
    if (!CopyRange(in.get(), 0, start - 1, save, buffer, error, done, whole, progress) ||
        !CopyRange(in.get(), first - 1, total - first + 1, save, buffer, error, done, whole,
                   progress)) {
        return false;
    }
    // The old file is closed before the commit, since Windows does not normally let an open file
    // be replaced.
    in.reset();
    if (const std::error_code e = save.Commit()) {
        error = "Cannot replace " + path + ": " + e.message();
        return false;
    }
    return true;
}

bool RollFileHasRoomFor(const std::string& path, std::int64_t total, std::int64_t count,
                        std::string& error) {
    if (count < 0 || total + count > kMaxRollFileRolls) {
        error = "A dice roll file holds at most 2,147,483,647 rolls.";
        return false;
    }
    std::error_code e;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent folder, so the current one is asked. If the query fails, the
    // space test is passed over.
    const auto space = std::filesystem::space(folder.empty() ? "." : folder, e);
    // The move writes the whole new file beside the old one before the old one goes.
    if (!e && static_cast<std::uintmax_t>(total + count) > space.available) {
        error = "There is not enough free space on the disk for " + std::to_string(count) +
                " more rolls.";
        return false;
    }
    return true;
}

std::string RollLineTemplate(std::string_view format) {
    std::size_t b = 0, e = format.size();
    while (b < e && format[b] == ' ') ++b;
    while (e > b && format[e - 1] == ' ') --e;
    std::string t(format.substr(b, e - b));
    // tolower needs a value in the unsigned char range, so a negative char is converted first.
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "  Roll# DIE1 " becomes "roll# die1" and four spaces; the fixed words of a format are
    // lowered too.
    return t + "    ";
}

bool TemplateHasDiceToken(std::string_view format) {
    const std::string t = RollLineTemplate(format);
    return t.find("die1") != std::string::npos || t.find("die2") != std::string::npos ||
           t.find("total") != std::string::npos;
}

std::string FormatRollLine(std::string_view t, std::int64_t number, int die1, int die2) {
    std::string line;
    // One pass from left to right, so numbers put in are not searched for tokens.
    // "die1+die2=total" with 3 and 5 gives "3+5=8".
    for (std::size_t i = 0; i < t.size();) {
        if (StartsWith(t, i, "roll#")) {
            line += std::to_string(number);
            i += 5;
        } else if (StartsWith(t, i, "die1")) {
            line += std::to_string(die1);
            i += 4;
        } else if (StartsWith(t, i, "die2")) {
            line += std::to_string(die2);
            i += 4;
        } else if (StartsWith(t, i, "total")) {
            line += std::to_string(die1 + die2);
            i += 5;
        } else {
            line += t[i++];
        }
    }
    return line;
}

std::string RollsAsText(std::string_view format, const std::vector<std::uint8_t>& rolls,
                        std::int64_t first_number) {
    const std::string t = RollLineTemplate(format);
    std::string text;
    // Only an estimate to save reallocations; the string still grows if lines turn out longer.
    text.reserve(rolls.size() * (t.size() + 8));
    std::int64_t number = first_number;
    for (std::uint8_t b : rolls) {
        text += FormatRollLine(t, number++, (b & 0x1C) / 4, (b & 0xE0) / 32);
        text += "\r\n";
    }
    return text;
}

}  // namespace marlowen
