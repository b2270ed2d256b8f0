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
// the log's time. Lines appended while it ran are caught up before the stamp. The
// number of lines, or -1 when cancelled or failed (LastError says why; the old index
// stands).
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

}  // namespace marlowen
