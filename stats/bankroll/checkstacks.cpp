/*
 * Stores, undoes and reports the checkstack values and names of a seat. Values live in Bets at the
 * slot CheckStackSlot gives and names in CheckStackName, both shared game state; the only copies
 * kept here are the history's snapshots. Init must come first to record the starting state, and
 * Save after an edit is stored, because it copies the seat as it then stands. The history does not
 * remember its seat: the same one must be passed until the next Init, or one seat's snapshot would
 * overwrite another's stacks. Reports are built as a single string before anything is written to
 * disk.
 */
#include "stats/bankroll/checkstacks.h"

#include <algorithm>
#include <cstdio>

#include "base/errors.h"
#include "base/helpers.h"
#include "game/state.h"
#include "platform/safe_save.h"

namespace marlowen {

namespace {

constexpr const char* kRule =
    "---------------------------------------------------------------------------";

bool ValidSeat(std::int32_t seat) {
    return seat >= 0 && seat < kSeats;
}

bool ValidStack(std::int32_t n) {
    return n >= 0 && n < kCheckStacks;
}

// Text already at or past the width comes back whole, never cut, so a long value pushes its row's
// later columns right.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

}  // namespace

// Works on the raw integer, so no floating-point rounding enters. With four decimals, raw -12500
// gives magnitude 12500, whole part 1 and remainder 2500, which is trimmed to 25: "-1.25".
std::string PlainCheckStackValue(Money value) {
    const std::int64_t raw = value.Raw();
    const bool negative = raw < 0;
    // The magnitude as unsigned, so the most negative amount keeps its digits.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / Money::kScale);
    std::uint64_t fraction = magnitude % Money::kScale;
    if (fraction != 0) {
        char digits[8];
        // The zero padding holds the decimal place: a remainder of 500 becomes "0500" and then
        // ".05", where unpadded digits would read as ".5".
        std::snprintf(digits, sizeof digits, "%04llu", static_cast<unsigned long long>(fraction));
        std::string f = digits;
        while (!f.empty() && f.back() == '0') f.pop_back();
        text += "." + f;
    }
    return text;
}

bool CheckStackValueShown(std::int32_t seat, std::int32_t n, bool show_zero) {
    if (!ValidSeat(seat) || !ValidStack(n)) return false;
    return show_zero || !TrimBlanks(CheckStackName[seat][n]).empty() ||
           !Bets[seat][CheckStackSlot(n)].IsZero();
}

// Entries 1 to 4 of the map are compared; entry 0 is not consulted.
bool IsRailCheckStack(std::int32_t seat, std::int32_t n) {
    if (!ValidSeat(seat)) return false;
    for (int k = 1; k <= 4; ++k)
        if (RailStackMap[seat][k] == CheckStackSlot(n)) return true;
    return false;
}

// False means either an index out of range or a value equal to the stored one. Comparing before
// writing keeps an edit that changes nothing from marking the game changed.
bool StoreCheckStackValue(std::int32_t seat, std::int32_t n, Money value) {
    if (!ValidSeat(seat) || !ValidStack(n)) return false;
    Money& slot = Bets[seat][CheckStackSlot(n)];
    if (slot == value) return false;
    slot = value;
    GameChanged = true;
    return true;
}

bool StoreCheckStackName(std::int32_t seat, std::int32_t n, const std::string& name) {
    if (!ValidSeat(seat) || !ValidStack(n)) return false;
    std::string& stored = CheckStackName[seat][n];
    if (stored == name) return false;
    stored = name;
    GameChanged = true;
    return true;
}

// --- the undo history

void CheckStackHistory::Take(std::int32_t seat) {
    Snapshot& s = snapshots_.emplace_back();
    for (int n = 0; n < kCheckStacks; ++n) {
        s.values[n] = Bets[seat][CheckStackSlot(n)];
        s.names[n] = CheckStackName[seat][n];
    }
    // At the limit the oldest snapshot goes and the position is set afterwards: the 501st leaves
    // 500 kept and pos_ at 500, on the newest.
    if (snapshots_.size() > kMaxSnapshots) snapshots_.pop_front();
    pos_ = snapshots_.size();
}

void CheckStackHistory::Restore(std::int32_t seat) const {
    // The position counts from 1, hence the minus one. It must be at least 1 here, which CanUndo
    // and CanRedo ensure for the two callers.
    const Snapshot& s = snapshots_[pos_ - 1];
    for (int n = 0; n < kCheckStacks; ++n) {
        Bets[seat][CheckStackSlot(n)] = s.values[n];
        CheckStackName[seat][n] = s.names[n];
    }
}

void CheckStackHistory::Init(std::int32_t seat) {
    Clear();
    if (ValidSeat(seat)) Take(seat);
}

void CheckStackHistory::Save(std::int32_t seat) {
    if (!ValidSeat(seat)) return;
    // The redo tail that an Undo left goes first.
    snapshots_.resize(std::min(pos_, snapshots_.size()));
    // With five snapshots and two undos pos_ is 3: the resize drops the fourth and fifth, and this
    // adds the new state as the fourth.
    Take(seat);
}

bool CheckStackHistory::Undo(std::int32_t seat) {
    if (!ValidSeat(seat) || !CanUndo()) return false;
    --pos_;
    Restore(seat);
    return true;
}

bool CheckStackHistory::Redo(std::int32_t seat) {
    if (!ValidSeat(seat) || !CanRedo()) return false;
    ++pos_;
    Restore(seat);
    return true;
}

void CheckStackHistory::Clear() {
    snapshots_.clear();
    pos_ = 0;
}

// --- the reports

std::string ReportDateLine(const std::tm& now, const std::string& between) {
    char date[32], time[32];
    std::strftime(date, sizeof date, "%d-%b-%y", &now);
    std::strftime(time, sizeof time, "%H:%M:%S", &now);
    return std::string(date) + between + time;
}

// An invalid seat returns nothing without recording an error, unlike an invalid checkstack. If
// first is greater than last, the headings alone come back.
std::optional<std::string> CheckStackReport(CheckStackFormat format, std::int32_t seat,
                                            std::int32_t first, std::int32_t last, bool show_zero,
                                            const std::tm& now, const std::string& where) {
    if (!ValidSeat(seat)) return std::nullopt;
    const std::string game =
        GameFilePath.empty() ? std::string("untitled") : FileNameFromPath(GameFilePath);
    std::string out;
    auto line = [&](const std::string& text) { out += text + "\r\n"; };
    line("Marlowen CheckStacks");
    line("");
    line(ReportDateLine(now, "   "));
    line("Game file:  " + game);
    line("Player:  " + PlayerName[seat]);
    line("");
    if (format == CheckStackFormat::kTable) {
        line(" #    Value                  Name");
        line(kRule);
    } else {
        line("#\tValue\tName");
    }
    for (std::int64_t n = first; n <= last; ++n) {
        if (!ValidStack(static_cast<std::int32_t>(n))) {
            // A bound outside the table's 100 checkstacks: nothing is reported.
            RecordError("Subscript out of range", kErrSubscript, where);
            // Rows already built are dropped too: for 98 to 100, the rows for 98 and 99 are lost
            // when 100 fails.
            return std::nullopt;
        }
        const auto k = static_cast<std::int32_t>(n);
        const Money value = Bets[seat][CheckStackSlot(k)];
        // Only the value field is blanked; the row keeps its number and name. Unlike
        // CheckStackValueShown, a name does not bring out a zero here.
        const bool blank = value.IsZero() && !show_zero;
        const std::string& name = CheckStackName[seat][k];
        const std::string number = " " + std::to_string(k);
        if (format == CheckStackFormat::kTsvClipboard) {
            line(number + "\t" + (blank ? "" : PlainCheckStackValue(value)) + "\t" + name);
            continue;
        }
        const std::string field =
            blank ? std::string(21, ' ') : Padded(PlainCheckStackValue(value), 21);
        if (format == CheckStackFormat::kTable) {
            line(Padded(number, 4) + "| " + field + "| " + name);
            line(kRule);
        } else {
            line(Padded(number, 4) + "\t" + field + "\t" + name);
        }
    }
    return out;
}

// An empty string means success, so callers test the text returned; a failure is also recorded
// before its description goes back.
std::string WriteCheckStackReport(const std::string& path, const std::string& text) {
    const std::error_code error = platform::SaveFile(path, text);
    if (!error) return "";
    const FileError e = DescribeFileError(error);
    RecordError(e.description, e.number, "frmCheckStacks Output");
    return e.description;
}

}  // namespace marlowen
