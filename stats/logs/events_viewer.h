#pragma once
// Reading the events log for its window: the line index rebuilt when it does not belong
// to the log, the lines of a page read through it, and the search. None of these ever
// writes the log; long work reports its progress and may be cancelled.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace marlowen {

// Called now and then with the share done (0..1); false cancels the work.
using EventsLogProgress = std::function<bool(double)>;

// Rewrites the index of the log at EventsLogPath from the log's lines and stamps it with
// the log's time. Lines appended while it ran are caught up before the stamp. With
// LatestRollLineUnknown set it moves LatestRollLine to the log's last roll line. The
// number of lines, or -1 when cancelled or failed (LastError says why; the old index
// stands), as when another process holds the log past the lock's wait.
std::int64_t BuildEventsLogIndex(const EventsLogProgress& progress = {});

// The number of lines the index holds (0 without an index).
std::int64_t EventsLogIndexLines();

// Lines first..first+n-1 (from 1) through the index, without their line ends, as UTF-8;
// fewer past the end.
std::vector<std::string> ReadEventsLogLines(std::int64_t first, std::int64_t n);

// The first line after `from` (before it, with direction -1) holding `text`, whatever
// the case, round the ends of the log's `lines` lines; `from` itself is tested last.
// 0 when no line holds it, -1 when cancelled.
std::int64_t FindInEventsLog(const std::string& text, std::int64_t from, int direction,
                             std::int64_t lines, const EventsLogProgress& progress = {});

// The vertical bar of the viewer. Its value is 16-bit, so a log of more lines than the
// bar's longest run scrolls on a scaled bar whose two ends are kept for the first and
// the last line.
inline constexpr std::int32_t kEventsLogBarRun = 30000;
// The bar's maximum for a log of `lines` lines.
std::int32_t EventsLogBarMaximum(std::int64_t lines);
// The bar's value that shows line `top` at the top.
std::int32_t EventsLogBarValue(std::int64_t top, std::int64_t lines);
// The top line after an arrow or page click moved the bar from `previous` to `value`:
// by as many lines as the bar moved, whatever the log's length.
std::int64_t EventsLogTopAfterStep(std::int32_t value, std::int32_t previous, std::int64_t top,
                                   std::int64_t lines);
// The top line while the thumb is dragged to `value`.
std::int64_t EventsLogTopAtThumb(std::int32_t value, std::int64_t lines);

// Where the total of a roll line is set off: the 0-based characters [begin, end) of the
// word after a roll line's first ":" (`box` false without a colon). Lines containing
// "session" and roll lines are shown in blue.
struct EventsLineLook {
    bool blue = false;
    bool box = false;
    std::size_t begin = 0, end = 0;
};
EventsLineLook LookOfEventsLine(const std::string& line);

}  // namespace marlowen
