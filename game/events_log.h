#pragma once
// The events log: one text line per thing that happened at the table, and beside it
// the index "Events Log.ref" of each line's 1-based byte position for fast paging.
#include <cstdint>
#include <string>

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

// Appends the line (with CR LF) to the log and its record to the index. Callers test
// EventsLogOn and the matching switch first. Returns false when either file could not
// be opened or written; the event is then not logged (neither file keeps a part of it)
// and LastError says why. An index that did not belong to the log before the call is
// left marked stale for the viewer to rebuild.
//
// Lines come in far faster than files can be opened during Hyper-Drive, so the writer
// batches them: the first line of a batch is written at once (a missing folder or a
// full disk is told to its caller), the lines after it are held for at most 250 ms or
// 64 KiB and then written together, records first, with the same care as one line.
// A process killed meanwhile loses at most those held lines, and leaves the log and
// its index whole and matching. A held batch that then fails to be written is told by
// the next call, which returns false without logging its line. Whatever reads, moves,
// renames or deletes the log calls FlushEventsLog first; the checks and the viewer
// below do it themselves, and so does the program's exit.
bool AppendEventsLog(const std::string& line);

// Writes the lines held back, to the log they were appended to. False when they could
// not be written (LastError says why; they are dropped, the files are as before them).
bool FlushEventsLog();

// The same once the batch is older than its bound; the program calls it on a timer so
// that a quiet table writes its last lines too.
bool FlushEventsLogIfDue();

// Called, when set, after each step of an append that leaves the files in a new state
// (1 index marked in progress, 2 record written, 3 line written, 4 index whole again,
// 5 stamped). Only the crash tests set it: they end the process there.
extern void (*EventsLogStepDone)(int step);

// The index file: always AppPath + "Events Log.ref", whatever log is in use.
std::string EventsLogIndexPath();

// Whether the index belongs to the log at EventsLogPath as it is now, so the viewer may
// page with it instead of rebuilding it. It holds when both files exist, their
// modification times are equal to the nanosecond (the writer and a rebuild stamp the
// index with the log's time), the index is whole 4-byte records starting at 1 and
// rising, and its last record points just behind a line end of the log at exactly one
// last line that runs to the log's end. An append keeps all of that; another
// program's edit of the log, or a switch of EventsLogPath, breaks it.
bool EventsLogIndexIsValid();

// Gives the index the log's modification time, after the index was written or rebuilt.
// False when either file is missing or the time cannot be set.
bool MatchEventsLogIndexTime();

// Puts this file's variables back to their values at start-up (part of
// ResetGameModel).
void ResetEventsLogState();

}  // namespace marlowen
