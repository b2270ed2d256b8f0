// The end of an online session: the question by role, every socket closed, the table's
// game offered back from restore.crp.
#include <cstdio>

#include "base/errors.h"
#include "base/helpers.h"
#include "dice/roll.h"
#include "dice/roll_file_commands.h"
#include "dice/state.h"
#include "files/game_file.h"
#include "game/file_numbers.h"
#include "game/program_copy.h"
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

}  // namespace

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
    EndOnlineSession();
    // A later copy's restore file is in its own folder, which Game > Open does not start in.
    const std::string restore_name =
        CopyNumber == 1 ? "RESTORE.CRP" : platform::CopyFolderName(CopyNumber) + "restore.crp";
    if (Ask("Restore settings",
            "Do you want to restore your table to the settings you had before going online? \r\rIf "
            "not, then you can restore it later by opening the file " +
                restore_name + " from the Game menu.",
            MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion |
                MsgStyle::CenteredText)) {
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
    std::remove((CopyFolder() + "restore host.crp").c_str());
    std::remove((CopyFolder() + "restore host.crp - roll history.rol").c_str());
    RedrawTable();
    return true;
}

}  // namespace marlowen
