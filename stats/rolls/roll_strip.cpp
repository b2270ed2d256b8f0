/*
 * Works out what the rolls strip shows without drawing it. The history holds one byte a roll:
 * ReadRollHistoryTail fetches the newest bytes and ReadStripRoll unpacks one into dice and flag,
 * from which the mark, underline and text follow. StripCellWidth gives the width that StripGrid
 * divides the picture by, and PlanStrip lays the resulting rows and columns out from the marker.
 * The functions keep no state between calls.
 */
#include "stats/rolls/roll_strip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <system_error>
#include <tuple>

#include "platform/safe_save.h"

namespace marlowen {

namespace {

// In the default rounding mode halves go to the even number: 2.1 * 5 = 10.5 becomes 10.
std::int32_t Round(double v) {
    return static_cast<std::int32_t>(std::nearbyint(v));
}

// Closes a descriptor on every way out.
struct Fd {
    // Negative when the open failed, and then nothing is closed. A copy of this struct would close
    // the same descriptor twice.
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

StripRoll ReadStripRoll(std::uint8_t b) {
    StripRoll r;
    // The low two bits are the flag, the next three the first die and the top three the second.
    // Byte 0x8D gives dice 3 and 4 with flag 1, which StripMarkRole takes as a seven-out.
    r.die1 = (b & 0x1C) / 4;
    r.die2 = (b & 0xE0) / 32;
    r.flag = b & 3;
    r.total = r.die1 + r.die2;
    // Three bits can hold 0 to 7, so 0 and 7 have to be ruled out before a die is used as an
    // index.
    r.valid = r.die1 >= 1 && r.die1 <= 6 && r.die2 >= 1 && r.die2 <= 6;
    return r;
}

std::pair<std::int32_t, std::int32_t> StripOrientation(std::int32_t corner,
                                                       std::int32_t direction) {
    // Upper corners scroll up never, lower ones never down; right corners never right,
    // left ones never left.
    const bool ok = corner >= 0 && corner <= 3 && direction >= 1 && direction <= 4 &&
                    !(direction == 3 && corner < 2) && !(direction == 4 && corner >= 2) &&
                    !(direction == 2 && corner % 2 == 0) && !(direction == 1 && corner % 2 == 1);
    // A bad pair is replaced whole: lower left (3) scrolling down (4) becomes corner 0 with
    // direction 1, not the same corner with another direction.
    return ok ? std::pair{corner, direction} : std::pair{0, 1};
}

std::int32_t StripCellWidth(std::int32_t flags, std::int32_t ch,
                            const std::function<std::int32_t(const std::string&)>& text_width) {
    const bool dice = (flags & kRollsDice) != 0;
    const bool totals = (flags & kRollsTotals) != 0;
    const bool numbers = (flags & kRollsNumbers) != 0;
    // With numbers the width is that of a sample text including the "*" mark, so longer texts in
    // StripCellText need longer samples here.
    if (dice && totals) return numbers ? text_width(" (6.6) 88* ") : 3 * ch;
    if (dice) return numbers ? text_width("(6.6)* ") : Round(2.1 * ch);
    if (totals) return text_width(" 666");
    return ch;
}

std::pair<std::int32_t, std::int32_t> StripGrid(std::int32_t direction, std::int32_t w,
                                                std::int32_t h, std::int32_t cw, std::int32_t ch) {
    // Sizes below 1 are raised to keep the divisions below defined.
    cw = std::max(cw, 1);
    ch = std::max(ch, 1);
    auto down = [](std::int32_t a, std::int32_t b) {
        return static_cast<std::int32_t>(std::floor(static_cast<double>(a) / b));
    };
    std::int32_t rows, columns;
    // The marker takes one cell height off the scrolling direction. A 200 x 40 picture with cells
    // of 42 x 20 scrolling left has 2 rows and (200 - 20) / 42 = 4 columns.
    if (direction == 1 || direction == 2) {
        rows = down(h, ch);
        columns = down(w - ch, cw);
    } else {
        rows = down(h - ch, ch);
        columns = down(w, cw);
    }
    return {std::max(rows, 1), std::max(columns, 1)};
}

std::pair<std::int32_t, std::int32_t> StripMinSize(std::int32_t direction, std::int32_t cw,
                                                   std::int32_t ch, std::int32_t frame_x,
                                                   std::int32_t frame_y) {
    const bool rows = direction == 1 || direction == 2;
    // Must leave room for what StripGrid takes off for the marker: cells of 42 x 20 in rows need
    // 64 x 22 plus the frame.
    return {cw + 2 + frame_x + (rows ? ch : 0), ch + 2 + frame_y + (rows ? 0 : ch)};
}

StripPlan PlanStrip(const StripQuery& query) {
    StripQuery q = query;
    // Mended first, because the switches below treat whatever is not 1, 2 or 3 as direction 4.
    std::tie(q.corner, q.direction) = StripOrientation(q.corner, q.direction);
    q.rows = std::max(q.rows, 1);
    q.columns = std::max(q.columns, 1);
    const std::int32_t cw = q.cw, ch = q.ch;
    const bool right = q.corner == 0 || q.corner == 2;
    const bool upper = q.corner < 2;
    StripPlan plan;
    // The marker is ch wide when rolls move sideways but a full cell wide when they move up or
    // down, so its left edge at a right corner differs.
    plan.x0 = right ? (q.direction == 1 ? q.width - ch : q.width - cw) : 0;
    plan.y0 = upper ? 0 : q.height - ch;
    const std::int32_t x0 = plan.x0, y0 = plan.y0;
    switch (q.direction) {
        case 1:
            plan.triangle = {{{x0 + ch, y0 + 2}, {x0 + ch, y0 + ch - 2}, {x0 + 2, y0 + ch / 2}}};
            break;
        case 2:
            plan.triangle = {{{x0, y0 + 2}, {x0, y0 + ch - 2}, {x0 + ch - 2, y0 + ch / 2}}};
            break;
        case 3:
            plan.triangle = {{{x0 + (cw - ch) / 2, y0 + ch},
                              {x0 + (cw + ch) / 2, y0 + ch},
                              {x0 + cw / 2, y0 + 5}}};
            break;
        default:
            plan.triangle = {
                {{x0 + (cw - ch) / 2, y0}, {x0 + (cw + ch) / 2, y0}, {x0 + cw / 2, y0 + ch - 5}}};
            break;
    }
    // The first cell of every line lies beside the marker.
    std::int32_t xs = x0, ys = y0;
    std::int32_t dx = 0, dy = 0;  // one cell along a line
    switch (q.direction) {
        case 1:
            xs = x0 - cw;
            dx = -cw;
            break;
        case 2:
            xs = x0 + ch;
            dx = cw;
            break;
        case 3:
            ys = y0 - ch;
            dy = -ch;
            break;
        default:
            ys = y0 + ch;
            dy = ch;
            break;
    }
    const bool along_rows = q.direction <= 2;
    const std::int64_t n = along_rows ? q.columns : q.rows;
    const std::int64_t lines = along_rows ? q.rows : q.columns;
    std::int64_t p = 1;
    std::int32_t x = xs, y = ys;
    if (q.whole_lines) {
        // A line fills towards the marker: roll k sits at n - ((k - 1) mod n).
        const std::int64_t r = q.rolls % n;
        // With 10 rolls and lines of 4, r is 2 and the newest roll goes to place 3, roll 9 to
        // place 4 and rolls 8 to 5 on the next line. Roll 11 would take place 2 and leave 10 and 9
        // where they are. The places skipped before the newest roll get no cell in the plan.
        if (r > 0) {
            p = n - r + 1;
            x += static_cast<std::int32_t>((p - 1) * dx);
            y += static_cast<std::int32_t>((p - 1) * dy);
        }
    }
    plan.cells.reserve(static_cast<std::size_t>(n * lines));
    std::int64_t k = q.rolls;
    for (std::int64_t line = 1;;) {
        // Once the history is used up, the remaining cells carry record 0.
        plan.cells.push_back({x, y, k >= 1 ? k : 0});
        if (k >= 1) --k;
        // Tested before stepping on, so the last place of the last line is the end even when the
        // first line started part way.
        if (p == n && line == lines) break;
        x += dx;
        y += dy;
        // A new line starts beside the marker again, one cell further from the start corner:
        // downwards from an upper corner, leftwards from a right one.
        if (++p > n) {
            p = 1;
            ++line;
            if (along_rows) {
                x = xs;
                y += upper ? ch : -ch;
            } else {
                y = ys;
                x += right ? -cw : cw;
            }
        }
    }
    return plan;
}

std::int32_t StripMarkRole(const StripRoll& r) {
    if (!r.valid) return -1;
    // Flag 1 means either end of a point, told apart by the total; flags 0 and 3 have no mark.
    if (r.flag == 1) return r.total == 7 ? 3 : 2;
    return r.flag == 2 ? 1 : -1;
}

bool StripUnderlined(const StripRoll& r, std::int32_t flags) {
    // Pairs of ones and sixes are left out, since 2 and 12 can be rolled in no other way.
    return r.valid && (flags & kRollsDice) == 0 && r.die1 == r.die2 && r.die1 >= 2 && r.die1 <= 5;
}

std::string StripCellText(const StripRoll& r, std::int32_t flags) {
    if (!r.valid) return "?";
    const std::string a = std::to_string(r.die1), b = std::to_string(r.die2);
    const std::string t = std::to_string(r.total);
    const bool dice = (flags & kRollsDice) != 0, totals = (flags & kRollsTotals) != 0;
    if (dice && totals) return "(" + a + "." + b + ") " + t;
    if (dice) return a + "." + b;
    if (totals) return t;
    return "-";
}

std::int64_t ReadRollHistoryTail(const std::string& path, std::int64_t count,
                                 std::vector<std::uint8_t>& newest_first) {
    newest_first.clear();
    Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat st {};
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    const std::int64_t rolls = st.st_size;
    // A negative count reads nothing, and one beyond the file's length reads it whole. For 1000
    // rolls and a count of 40 the reading starts at byte 960.
    const std::int64_t take = std::clamp<std::int64_t>(count, 0, rolls);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(take));
    std::size_t got = 0;
    // pread may return fewer bytes than asked for, so it is repeated from where it stopped; an
    // interrupted call is tried again.
    while (got < bytes.size()) {
        const ssize_t r =
            ::pread(f.fd, bytes.data() + got, bytes.size() - got,
                    static_cast<off_t>(rolls - take + static_cast<std::int64_t>(got)));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += static_cast<std::size_t>(r);
    }
    // A history cut short meanwhile shows what was read.
    bytes.resize(got);
    newest_first.assign(bytes.rbegin(), bytes.rend());
    // The length is reckoned to the last byte read, so that the first entry still matches the
    // newest record: 30 of 40 bytes from 960 on give 990.
    return rolls - take + static_cast<std::int64_t>(got);
}

RollHistoryCopy SaveRollHistoryAs(const std::string& history, const std::string& target,
                                  std::string& error) {
    struct stat from {
    }, to{};
    // Device and inode are compared rather than the paths, so a link or another spelling of the
    // same file is recognised. A target that does not exist yet fails its stat and passes.
    if (::stat(history.c_str(), &from) == 0 && ::stat(target.c_str(), &to) == 0 &&
        from.st_dev == to.st_dev && from.st_ino == to.st_ino) {
        error = "The roll history cannot be saved over itself.";
        return RollHistoryCopy::kSameFile;
    }
    platform::SafeSave save;
    std::error_code ec = save.Begin(target);
    Fd in{::open(history.c_str(), O_RDONLY | O_CLOEXEC)};
    // errno must still be that of the open just above, so no other call may come between them.
    if (!ec && in.fd < 0 && errno != ENOENT)  // no history yet: an empty roll file
        ec = std::error_code(errno, std::generic_category());
    if (!ec && in.fd >= 0) {
        std::vector<char> buf(1 << 16);
        for (;;) {
            const ssize_t r = ::read(in.fd, buf.data(), buf.size());
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) {
                ec = std::error_code(errno, std::generic_category());
                break;
            }
            if (r == 0) break;
            if ((ec = save.Write(buf.data(), static_cast<std::size_t>(r)))) break;
        }
    }
    // Commit is reached only when the steps before it succeeded, including the case of a missing
    // history, where nothing was written.
    if (!ec) ec = save.Commit();
    if (ec) {
        error = ec.message();
        return RollHistoryCopy::kFailed;
    }
    return RollHistoryCopy::kSaved;
}

}  // namespace marlowen
