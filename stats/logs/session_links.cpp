// What the sessions log takes from the rest of the game: a session's figures, the seat
// at seating and at a new session, and the notices and the resume question.
#include <map>
#include <vector>

#include "base/errors.h"
#include "base/helpers.h"
#include "game/seats.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "online/state.h"
#include "platform/files.h"
#include "platform/help_topics.h"
#include "stats/bets/state.h"
#include "stats/logs/session_totals.h"
#include "stats/logs/sessions_log.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"
#include "ui/message.h"

namespace marlowen {

namespace {

constexpr char kCR[] = "\r";

// Records an append could not write, by log, written before that log's next record.
std::map<std::string, std::vector<SessionRecord>>& Pending() {
    static std::map<std::string, std::vector<SessionRecord>> pending;
    return pending;
}
// Logs whose failure the user has been told of; told once until a write succeeds.
std::map<std::string, bool>& Told() {
    static std::map<std::string, bool> told;
    return told;
}

void Tell(const std::string& text) {
    MsgText = text;
    MsgTitle = "Sessions Log";
    MsgHelpId = help::kPlayers;
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconAlert;
    ShowMessage(1, nullptr);
}

// The log at the path, ready to be written: a file of that name that is no sessions log
// is moved aside first, and the user told.
std::string UsableLogAt(const std::string& path, const std::string& name) {
    if (SessionsLogMayBeWritten(path)) return path;
    std::error_code e;
    const std::string aside = MoveSessionsLogAside(path, e);
    if (e) {
        Tell("The file " + path + " is not a Marlowen Sessions Log and could not be renamed (" +
             DescribeFileError(e).description + ")." + kCR + kCR + name +
             "'s sessions cannot be recorded until it is moved.");
        return path;
    }
    Tell("The file " + path + " was not a Marlowen Sessions Log. It has been renamed to " + aside +
         " and a new log is started.");
    return path;
}

std::string UsableDefaultLog(std::int32_t seat) {
    return UsableLogAt(DefaultSessionsLogPath(PlayerName[seat]), PlayerName[seat]);
}

// A path that is some other file: left alone, and the seat gets its default log.
void TurnToDefaultLog(std::int32_t seat) {
    const std::string refused = SessionsLogPath[seat];
    SessionsLogPath[seat] = UsableDefaultLog(seat);
    Tell("The file " + refused + " is not a Marlowen Sessions Log and was left as it is." + kCR +
         kCR + PlayerName[seat] + "'s sessions are recorded in " + SessionsLogPath[seat] +
         " instead.");
}

}  // namespace

bool TableRolledThisSession() {
    return TableRolls(kCurrentSession) > 0;
}

SessionRecord BuildSessionRecord(std::int32_t seat) {
    SessionRecord r{};
    const int scope = Scope(kCurrentSession, seat);
    r[0] = Money::Units(RollsSeen[scope]);
    // The seat's totals row over every kind of the session.
    SumSessionTotals(seat, kCurrentSession, 1, kBetKinds, true);
    const int totals = TotalsScope(seat);
    const Money decided_n = BetDecidedStats[totals][0][1], decided = BetDecidedStats[totals][0][2];
    const Money won_n = BetWonStats[totals][0][1], won = BetWonStats[totals][0][2];
    const Money lost_n = BetLostStats[totals][0][1], lost = BetLostStats[totals][0][2];
    r[1] = decided_n;
    r[2] = won_n;
    r[3] = lost_n;
    r[4] = won_n - lost_n;
    r[5] = decided;
    r[6] = won;
    r[7] = lost;
    r[8] = won - lost;
    if (!decided.IsZero()) {
        const auto hundred = CheckedMul(won - lost, 100);
        if (hundred)
            r[9] = Money::FromDouble(hundred->ToDouble() / decided.ToDouble()).value_or(Money());
    }
    r[10] = Invested[seat];
    r[11] = Bankroll[seat];
    for (int i = 0; i < 20; ++i)
        r[static_cast<std::size_t>(12 + i)] = Bets[seat][CheckStackSlot(i)];
    return r;
}

void AppendSessionsLogRecord(std::int32_t seat) {
    if (seat < 1 || seat >= kSeats || !TableRolledThisSession()) return;
    std::string& path = SessionsLogPath[seat];
    if (path.empty()) path = DefaultSessionsLogPath(PlayerName[seat]);
    if (!SessionsLogMayBeWritten(path)) TurnToDefaultLog(seat);

    const std::string key = platform::NormalisePath(path);
    std::vector<SessionRecord> records = Pending()[key];
    records.push_back(BuildSessionRecord(seat));
    CurrencyRecordBuffer = records.back();
    std::int32_t count = 0;
    bool capped = false;
    const std::error_code e = AppendSessionRecords(path, records, count, capped);
    if (e) {
        Pending()[key] = records;
        const FileError fe = DescribeFileError(e);
        RecordError(fe.description, fe.number, "AppendSessionsLogRecord");
        if (!Told()[key]) {
            Told()[key] = true;
            Tell(PlayerName[seat] + "'s session could not be written to the Sessions Log " + path +
                 " (" + fe.description + "). The log is as it was; the session is kept and " +
                 "will be written with the next one.");
        }
        return;
    }
    Pending().erase(key);
    Told().erase(key);
    SessionsCount = Money::Units(count);
    if (capped) {
        RecordError("Bad record number", 63, "AppendSessionsLogRecord");
        Tell("The Sessions Log " + path +
             " counted more sessions than it holds. Its count has been set to the " +
             "sessions found.");
    }
}

std::size_t PendingSessionRecords(std::int32_t seat) {
    const auto it = Pending().find(platform::NormalisePath(SessionsLogPath[seat]));
    return it == Pending().end() ? 0 : it->second.size();
}

void SeatSessionsLog(std::int32_t seat) {
    std::string& path = SessionsLogPath[seat];
    const std::string& name = PlayerName[seat];
    if (OnlineRole > 0) {
        path = OnlineSessionsLogPath(seat);
        path = UsableLogAt(path, name);
        if (std::error_code e = RenewSessionsLog(path)) {
            const FileError fe = DescribeFileError(e);
            RecordError(fe.description, fe.number, "SeatPlayer");
        }
        return;
    }
    // A name that cannot be a file name (one that reached us without CheckPlayerName)
    // gets no log rather than a path elsewhere.
    if (!IsPlayerNameFileSafe(name)) return;
    path = UsableDefaultLog(seat);
    if (!FileExists(path) || !IsSessionsLogFile(path)) {
        CreateNewSessionsLog(path);
        return;
    }
    MsgText = name + " has an older Sessions Log available.  Would you like to resume this log?" +
              kCR + kCR + "If not, then a new log will be created and the old one deleted.";
    MsgTitle = "Sessions Log";
    MsgHelpId = help::kPlayers;
    MsgStyleFlags = 0x2406;
    ShowMessage(1, nullptr);
    if (MsgResult == MsgResultCode::No) {
        if (std::error_code e = RenewSessionsLog(path)) {
            const FileError fe = DescribeFileError(e);
            RecordError(fe.description, fe.number, "SeatPlayer");
            Tell("A new Sessions Log could not be created in place of " + path + " (" +
                 fe.description + ")." + kCR + kCR +
                 "The old log is kept, with its sessions, and stays in use for " + name + ".");
        }
    }
}

void RenewSeatSessionsLog(std::int32_t seat) {
    if (SessionsLogPath[seat].empty()) return;
    if (!SessionsLogMayBeWritten(SessionsLogPath[seat])) TurnToDefaultLog(seat);
    if (std::error_code e = RenewSessionsLog(SessionsLogPath[seat])) {
        const FileError fe = DescribeFileError(e);
        RecordError(fe.description, fe.number, "ResetTable");
    }
}

void UpdateSessionsLog(bool reset) {
    Windows().UpdateSessionsWindow(reset);
}

void ResetSessionsLogLinks() {
    Pending().clear();
    Told().clear();
}

}  // namespace marlowen
