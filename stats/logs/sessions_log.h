#pragma once
// The sessions log: one file a player of fixed 256-byte records. Record 1 holds the
// title and the count of sessions; record k + 1 holds session k, 32 amounts of
// ten-thousandths, little-endian. No recorded session is ever lost or damaged,
// whatever stops the program: an append writes the record and flushes it to the disk
// before it raises the count; a delete or a new log writes a new file renamed over the
// old one. A file that does not read as a sessions log is never written or deleted.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/money.h"
#include "stats/logs/state.h"  // SessionsSeat

namespace marlowen {

inline constexpr std::size_t kSessionsRecordBytes = 256;
inline constexpr int kSessionFields = 32;
inline constexpr std::string_view kSessionsLogTitle = "Marlowen Sessions Log, Data Format 5.0";

using SessionRecord = std::array<Money, kSessionFields>;

// Record 1 as read: its title (trailing blanks kept), count and the filler, which a
// rewrite of record 1 gives back as it was.
struct SessionsLogHeader {
    std::string title;
    std::int32_t count = 0;
    std::array<std::uint8_t, 160> filler{};
};

extern bool SessionsWindowOpen;  // the Sessions Log window is open
// The count of the log read or written last (the shown log's, for the window).
extern Money SessionsCount;
extern SessionsLogHeader SessionsLogHeaderBuffer;
extern SessionRecord CurrencyRecordBuffer;

// The header test: the first 200 bytes of record 1 hold "Data Format 5.0" (this case).
bool PassesSessionsLogTest(std::string_view record1);
bool IsSessionsLogFile(const std::string& path);
// Whether the program may write or delete the file as a sessions log: it is missing,
// empty (a log whose creation was cut short) or passes the header test.
bool SessionsLogMayBeWritten(const std::string& path);

// The log a player's name gives: AppPath + the name in lower case + ".slg", or the name
// as typed when only that file exists (logs of older copies).
std::string DefaultSessionsLogPath(const std::string& name);
std::string OnlineSessionsLogPath(std::int32_t seat);

// The bytes of record 1 and of a session record.
std::string SessionsHeaderBytes(std::int32_t count,
                                const std::array<std::uint8_t, 160>& filler = {});
std::string SessionRecordBytes(const SessionRecord& record);
SessionRecord SessionRecordFromBytes(std::string_view bytes);

// A log read whole (for the commands that rewrite it and the tests). The count is capped
// at the records the file holds; `capped` tells that it was.
struct SessionsLogContents {
    SessionsLogHeader header;
    std::vector<SessionRecord> sessions;
    bool capped = false;
};
std::error_code ReadSessionsLog(const std::string& path, SessionsLogContents& out);
// Reads record 1's count, capped at the file's records. A missing file counts 0.
std::error_code ReadSessionsCount(const std::string& path, std::int32_t& count, bool& capped);
// Session k (from 1) of an open reading; false past the file's end.
class SessionsLogReader {
  public:
    explicit SessionsLogReader(const std::string& path);
    ~SessionsLogReader();
    SessionsLogReader(const SessionsLogReader&) = delete;
    SessionsLogReader& operator=(const SessionsLogReader&) = delete;
    bool ok() const { return fd_ >= 0; }
    std::int32_t count() const { return count_; }
    // Reads sessions first..first+n-1 into `out` (n at most 4096); false on a short read.
    bool Read(std::int32_t first, std::int32_t n, std::vector<SessionRecord>& out);

  private:
    int fd_ = -1;
    std::int32_t count_ = 0;
    std::string buffer_;
};

// Writes the header of an empty log at the path, replacing the file whole (a log there
// keeps its records past the count, which no longer belong to it). -1 done, 0 failed
// (LastError says why; a file that is no sessions log is refused and left as it is).
std::int32_t CreateNewSessionsLog(const std::string& path);
// An empty log at the path in one step, the old file's records gone: for a new log in
// place of a log (New, a session started without keeping the logs).
std::error_code RenewSessionsLog(const std::string& path);
// Deletes the file; the error, if any, is handed back to the caller.
std::error_code DeleteNamedFile(const std::string& path);
// Removes sessions first..last (from 1) and moves the later ones down, in one step.
std::error_code DeleteSessions(const std::string& path, std::int32_t first, std::int32_t last);
// CreateNewSessionsLog, RenewSessionsLog and DeleteSessions replace a log only while
// they hold it against the writers of other copies: one that another process holds past
// the lock's wait is left as it is (EWOULDBLOCK).
// Moves a file aside under "<path>.old", "<path>.old-2", ... and returns that name.
std::string MoveSessionsLogAside(const std::string& path, std::error_code& error);

// Appends records to the log: each record is written and flushed to the disk, then the
// count. On a failure the file is cut back to what it was (the log reads as before), and
// a log the append made is taken away again; a log that another process holds past the
// lock's wait is not written (EWOULDBLOCK).
// `capped` tells that the count read was beyond the file's records.
std::error_code AppendSessionRecords(const std::string& path,
                                     const std::vector<SessionRecord>& records,
                                     std::int32_t& new_count, bool& capped);

// Called, when set, after each step of a log write that leaves the file in a new state
// (append: 1 records written, 2 records flushed, 3 count written, 4 count flushed;
// a rewrite: those of the safe save). Only the crash tests set it.
extern void (*SessionsLogStepDone)(int step);

// Appends the seat's ending session to its log (nothing when no roll was made this
// session). A record that could not be written (a full disk) is kept and written
// before the seat's next one; the user is told once.
void AppendSessionsLogRecord(std::int32_t seat);
// Records kept for the seat after a failed append (for the tests and the cash-out).
std::size_t PendingSessionRecords(std::int32_t seat);
// The figures of the seat's ending session, in field order.
SessionRecord BuildSessionRecord(std::int32_t seat);
// Whether the table has rolled in the current session.
bool TableRolledThisSession();

// The seat's log at seating: created, resumed after the question or replaced; online a
// fresh "Online player N.slg".
void SeatSessionsLog(std::int32_t seat);
// The log of a seat at a new session without keeping the logs: an empty log again.
void RenewSeatSessionsLog(std::int32_t seat);

// Reads the shown log again and redraws the window (reset: empties the range boxes first).
void UpdateSessionsLog(bool reset);

// Forgets the records kept after failed appends and the notices given.
void ResetSessionsLogLinks();

// Puts this file's variables back to their values at start-up (part of
// ResetGameModel).
void ResetSessionsLogState();

}  // namespace marlowen
