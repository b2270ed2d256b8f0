#pragma once
// The events log: one text line per thing that happened at the table, and beside it
// the index "Events Log.ref" of each line's 1-based byte position for fast paging.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace marlowen {

extern std::string EventsLogPath;     // by default AppPath + "Events Log.txt"
extern std::string EventsLogLine;     // shared text callers build a line in
extern std::string LogSectionHeader;  // the section header last written in the current report
extern bool EventsLogOn;
extern bool LogRolls;
extern bool LogBetChanges;
extern bool LogCheckStackChanges;
extern bool LogShooterChanges;
extern bool LogBetsWon;
extern bool LogBetsLost;
extern bool LogPassesMisses;
extern bool LogBankrollChanges;
extern bool KeepLatestRollOnTop;
extern bool EventsLogWindowOpen;
extern std::int32_t EventsLogIndexBuffer;
extern std::int32_t LatestRollLine;
// Set while the latest roll line went to a log whose index did not belong to it, so that
// its line number is not known: the rebuild of the index (BuildEventsLogIndex) then sets
// LatestRollLine to the log's last roll line and clears it. A log started anew (the
// viewer's New and Open, a new session clearing the log) clears it with LatestRollLine = 1.
extern bool LatestRollLineUnknown;
// The roll the lines appended now belong to (the session's roll number of that roll),
// so that a loss can be told by roll; between rolls, the roll before.
extern std::int64_t EventsLogRoll;

// The roll engine marks each roll's lines: Begin as the roll's first line may come (it
// sets EventsLogRoll), End when its pass is over. The lines of a roll stand or fall
// together: when one of them cannot be written, those of it already in the log are taken
// out again and those after it are not written, so the log holds only whole rolls and
// the lines after a gap line begin with a roll's first line. A line appended between
// rolls (a player seated, a new session) is an event of its own.
void BeginEventsLogRoll(std::int64_t roll);
void EndEventsLogRoll();

// The most bytes a log may hold: the index's positions are signed 32-bit. A line that
// would take the log past them is not written, as a line a full disk has no room for:
// its loss is "Log full" (kErrOverflow). The line that would pass them is always written
// at once, never held back, so that its caller hears of it.
inline constexpr std::int64_t kEventsLogMostBytes = std::numeric_limits<std::int32_t>::max();

// Appends the line (with CR LF) to the log and its record to the index. Callers test
// EventsLogOn and the matching switch first. Returns false when either file could not
// be opened or written; the event is then not logged (neither file keeps a part of it)
// and LastError says why. It returns false too, its line logged all the same, while
// lines appended before it were lost and the loss is not yet taken (TakeEventsLogLoss),
// so that a loss found by a caller that does not tell it reaches one that does. An
// index that did not belong to the log before the call is left marked stale for the
// viewer to rebuild, and its record numbers are no line numbers (a roll line then sets
// LatestRollLineUnknown); a log that is new or empty when the line is written starts
// its index afresh. A log whose last line has no line end
// (a write cut short by a kill, or another program's last line) gets its line end
// before anything is appended: nothing is ever written onto a line.
//
// Lines come in far faster than files can be opened during Hyper-Drive, so the writer
// batches them: the first line of a batch is written at once (a missing folder or a
// full disk is told to its caller), the lines after it are held for at most 250 ms or
// 64 KiB and then written together in one write, records first. A process killed
// meanwhile loses at most those held lines, and leaves the log whole and an index
// that either matches it or is stale. A held batch that cannot be written whole (a
// full disk) keeps the lines that reached the log, with their records, drops the rest
// and is told by the calls after it, as above; TakeEventsLogLoss says what was lost. The
// log never goes on past such a gap without a word: the next line that reaches it comes
// after one that says exactly which rolls are missing ("Events of rolls #19908 to #20579
// are not in this log: Disk full"), and is itself kept; with the rolls lost whole (see
// BeginEventsLogRoll) the lines after the gap begin with a roll's first line.
// Whatever reads, moves, renames or deletes the log calls FlushEventsLog first; the checks
// and the viewer below do it themselves, and so does the program's exit.
bool AppendEventsLog(const std::string& line);

// Writes the lines held back, to the log they were appended to. False when they could
// not all be written (LastError says why; the whole lines that reached the log stay
// there with their records, the rest are dropped).
bool FlushEventsLog();

// The first failed write since the loss was last taken: why, the last roll whose events
// the log in use holds whole (the roll before the first roll lost; 0 when it holds none:
// a log that is empty, or that this program started from a later roll on), the first
// roll it holds whole when this program started it after the session's first (else 0),
// and how many lines appended were not written or were taken out again.
struct EventsLogLoss {
    std::string why;
    std::int64_t last_roll = 0;
    std::int64_t first_roll = 0;
    std::int64_t lines_lost = 0;
    int number = 0;  // the error number of `why` (kErrDiskFull, kErrPermissionDenied, ...)
};
// False when no write failed since the last call.
bool TakeEventsLogLoss(EventsLogLoss& loss);

// The same once the batch is older than its bound; the program calls it on a timer so
// that a quiet table writes its last lines too.
bool FlushEventsLogIfDue();

// Called, when set, after each step of an append that leaves the files in a new state
// (1 index marked in progress, 2 record written, 3 line written, 4 index whole again,
// 5 stamped). Only the crash tests set it: they end the process there.
extern void (*EventsLogStepDone)(int step);

// The index file: always AppPath + "Events Log.ref", whatever log is in use.
std::string EventsLogIndexPath();

// Whether a line of the log is a roll line, the one kept on top: with its leading blanks
// left out it begins with "Roll".
bool IsEventsLogRollLine(std::string_view line);

// Whether the index belongs to the log at EventsLogPath as it is now, so the viewer may
// page with it instead of rebuilding it. It holds when both files exist, their
// modification times are equal to the nanosecond (the writer and a rebuild stamp the
// index with the log's time), the index is whole 4-byte records starting at 1 and
// rising, and its last record points just behind a line end (CR LF or a bare LF) of the
// log at exactly one last line that runs to the log's end, with or without its end. An append keeps
// all of that; another program's edit of the log, or a switch of EventsLogPath, breaks it.
bool EventsLogIndexIsValid();

// Gives the index the log's modification time, after the index was written or rebuilt.
// False when either file is missing or the time cannot be set.
bool MatchEventsLogIndexTime();

// Puts this file's variables back to their values at start-up (part of
// ResetGameModel).
void ResetEventsLogState();

}  // namespace marlowen
