// The end of an online session: the question by role, every socket closed, the players of
// the other copies gone from the table, the table's game offered back from restore.crp.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/helpers.h"
#include "dice/roll.h"
#include "dice/roll_file_commands.h"
#include "dice/state.h"
#include "files/game_file.h"
#include "game/file_numbers.h"
#include "game/program_copy.h"
#include "game/seats.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "online/frm_online.h"
#include "online/host.h"
#include "online/senders.h"
#include "online/session.h"
#include "online/transport.h"
#include "platform/file_locks.h"
#include "platform/files.h"
#include "platform/help_topics.h"
#include "platform/safe_save.h"
#include "ui/message.h"

namespace marlowen {

namespace {

bool Ask(const std::string& title, const std::string& text, std::int32_t style) {
    MsgTitle = title;
    MsgText = text;
    MsgHelpId = help::kOnline;
    MsgStyleFlags = style;
    ShowMessage(1);
    return MsgResult == MsgResultCode::Yes;
}

// What an end with nobody to answer the restore question leaves beside restore.crp, so
// that the next start asks it. The whole file is this one line: anything else at its name
// is not this program's and is left alone.
constexpr std::string_view kOwedOfferLine =
    "Marlowen: the restore question of the last online session is still to be asked\n";

std::string OwedOfferPath() {
    return CopyFolder() + "restore.crp - ask at start";
}

enum class OwedOffer : std::uint8_t {
    kNone,        // nothing at the name, or what stands there is none of this program's
    kOwed,        // this user's file, holding the line: the question is owed
    kUnreadable,  // this user's file that cannot be read: it may be owed
};

// The file at the name is read as anything found in a folder is: through one descriptor,
// never through a link, never held by a named pipe, only a regular file of this user's.
OwedOffer FindOwedOffer() {
    const std::string path = OwedOfferPath();
    struct stat named {};
    if (::lstat(path.c_str(), &named) != 0)
        return errno == ENOENT || errno == ENOTDIR ? OwedOffer::kNone : OwedOffer::kUnreadable;
    if (!S_ISREG(named.st_mode) || named.st_uid != ::geteuid()) return OwedOffer::kNone;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? OwedOffer::kNone : OwedOffer::kUnreadable;
    OwedOffer found = OwedOffer::kUnreadable;
    struct stat st {};
    char text[kOwedOfferLine.size() + 1];
    if (::fstat(fd, &st) == 0) {
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
            found = OwedOffer::kNone;
        } else {
            const ssize_t got = ::read(fd, text, sizeof text);
            if (got >= 0)
                found = std::string_view(text, static_cast<std::size_t>(got)) == kOwedOfferLine
                            ? OwedOffer::kOwed
                            : OwedOffer::kNone;
        }
    }
    ::close(fd);
    return found;
}

// The question is asked: a file that reads as this program's goes.
void ForgetOwedOffer() {
    if (FindOwedOffer() == OwedOffer::kOwed) std::remove(OwedOfferPath().c_str());
}

// Nobody was there to answer: the question waits for the next start, and the game from
// before going online stays in restore.crp. Where that cannot be kept, the game from before
// is put back on the table now, so that the end saves it and the next going online cannot
// write over it; the online table is what is lost then, and the end says so.
void OweRestoreOffer() {
    const std::string path = OwedOfferPath();
    const std::error_code error = platform::SaveFile(path, kOwedOfferLine);
    if (!error) return;
    std::fprintf(stderr,
                 "Marlowen: the question to restore the table from before going online could "
                 "not be kept for the next start (%s: %s); that table is put back.\n",
                 path.c_str(), error.message().c_str());
    const std::string restore = CopyFolder() + "restore.crp";
    if (FileExists(restore)) OpenGame(restore);
}

// The seats of players that other copies brought to this table: on a host those its
// clients sit at, on a client every seat but its own.
std::vector<std::int32_t> OtherCopiesSeats() {
    std::vector<std::int32_t> seats;
    for (std::int32_t seat = 1; seat <= 8; ++seat) {
        if (PlayerName[seat].empty()) continue;
        if (OnlineRole == 1 && static_cast<std::size_t>(seat) < OnlineClients.size() &&
            OnlineClients[static_cast<std::size_t>(seat)].Socket > 0)
            seats.push_back(seat);
        else if (OnlineRole == 3 && OnlineState >= 3 && seat != OwnSeat)
            seats.push_back(seat);
    }
    return seats;
}

}  // namespace

void AskToRestoreTable() {
    // A later copy's restore file is in its own folder, which Game > Open does not start in.
    const std::string restore_name =
        CopyNumber == 1 ? "RESTORE.CRP" : platform::CopyFolderName(CopyNumber) + "restore.crp";
    const bool yes =
        !EndingUnasked &&
        Ask("Restore settings",
            "Do you want to restore your table to the settings you had before going online? \r\rIf "
            "not, then you can restore it later by opening the file " +
                restore_name + " from the Game menu.",
            MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion |
                MsgStyle::CenteredText);
    // An end the system asked for answered the box, or came before it: nobody chose.
    if (EndingUnasked) {
        OweRestoreOffer();
        return;
    }
    ForgetOwedOffer();
    if (!yes) return;
    // A missing file gets this box alone, not the game file's own "not found" first.
    const std::string restore = CopyFolder() + "restore.crp";
    if (!FileExists(restore) || !OpenGame(restore)) {
        MsgTitle = "Restore error";
        MsgText = "Unable to restore.\rSaved file is missing or damaged.\r\r";
        MsgHelpId = help::kOnline;
        MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop | MsgStyle::CenteredText;
        ShowMessage(1);
    }
}

void AskOwedRestoreQuestion() {
    // A start that the system ends at once leaves the question owed, as it found it.
    if (EndingUnasked || FindOwedOffer() == OwedOffer::kNone) return;
    AskToRestoreTable();
}

void KeepOnlineRollHistory() {
    if (RollHistoryPath.empty() || !FileExists(RollHistoryPath)) return;
    CloseFileNumber(kRollHistoryFile);
    const std::error_code copied =
        platform::CopyFileReplacing(RollHistoryPath, CopyFolder() + "online roll history.rol");
    const std::error_code reopened = OpenFileNumber(kRollHistoryFile, RollHistoryPath, false);
    // The last session's copy chosen to play back goes on in the new copy.
    ReopenReplacedDiceRollFile();
    // The session ends whatever happened to the copy; the reason is kept for the user.
    if (copied || reopened) {
        const FileError e = DescribeFileError(copied ? copied : reopened);
        RecordError(e.description, e.number, "frmOnline Form_QueryUnload");
    }
}

bool OnlineQueryUnload() {
    const std::int32_t yes_no = MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::DefaultNo |
                                MsgStyle::IconAlert | MsgStyle::CenteredText;
    const char* title = "Terminate online session";
    if (OnlineRole == 1) {
        bool clients = false;
        for (std::size_t i = 1; i < OnlineClients.size(); ++i)
            clients = clients || (OnlineClients[i].Socket > 1 &&
                                  SocketState(OnlineClients[i].Socket) == kSocketConnected);
        const std::string text = clients
                                     ? "Are you sure you want to stop hosting the table, "
                                       "disconnect all clients and terminate your online session?"
                                     : "Are you sure you want to stop hosting the table and "
                                       "terminate your online session?";
        if (!EndingUnasked && !Ask(title, text, yes_no)) return false;
    } else if (OnlineRole == 3 && (SocketState(kTableSocket) == kSocketConnected ||
                                   SocketState(kLobbySocket) == kSocketConnected)) {
        if (!EndingUnasked &&
            !Ask(title, "Are you sure you want to terminate\ryour online session?", yes_no))
            return false;
    }
    if (OnlineRole == 3 && ClientHosting == -1) TerminateClientHosting();
    if (OnlineRole == 1 && Sockets() != nullptr) {
        CloseConnection(kTableSocket);
        SendTable2Central();
    }
    if (AutoRoll) ToggleAutoRoll();
    KeepOnlineRollHistory();
    const std::vector<std::int32_t> others = OtherCopiesSeats();
    EndOnlineSession();
    // They leave as they leave a table that closes: they were never this copy's own.
    for (const std::int32_t seat : others) RemovePlayer(seat, "frmOnline");
    AskToRestoreTable();
    std::remove((CopyFolder() + "restore host.crp").c_str());
    std::remove((CopyFolder() + "restore host.crp - roll history.rol").c_str());
    RedrawTable();
    return true;
}

}  // namespace marlowen
