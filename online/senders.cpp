// The senders of the table state that the rest of the program calls, and the betting
// round's commands.
#include "online/senders.h"

#include "autoplay/state.h"
#include "base/constants.h"
#include "base/helpers.h"
#include "bets/state.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/seats.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "online/frm_online.h"
#include "online/host.h"
#include "online/session.h"
#include "online/table_frames.h"
#include "online/transport.h"
#include "online/wire.h"
#include "platform/clock.h"
#include "ui/message.h"

namespace marlowen {

namespace {

// True when this copy is a client that runs the table in the host's place. ClientHosting is also
// -1 on the host while a client runs the table, so the role must be tested with it.
bool ActingHost() {
    return OnlineRole == 3 && ClientHosting == -1;
}

// Host: every client but the acting host; acting host: the host.
void ToTable(const std::string& msg) {
    // Socket 0 belongs to an empty seat, so passing it to SendMsgAllX leaves out no connected
    // client. The acting host is skipped because the command came from there. A client that does
    // not run the table sends nothing.
    if (OnlineRole == 1)
        SendMsgAllX(ClientHosting == -1 ? ActingHostSocket : 0, msg);
    else if (ActingHost())
        SendMsg(0, msg);
}

std::string OddsText() {
    // Three equal limits shrink to one figure: 5, 5 and 5 read "5x", while 3, 4 and 5 read "3, 4,
    // 5x", in the order 4/10, 5/9, 6/8.
    if (OddsAllowed410 == OddsAllowed59 && OddsAllowed59 == OddsAllowed68)
        return wire::Number(OddsAllowed410) + "x";
    return wire::Number(OddsAllowed410) + ", " + wire::Number(OddsAllowed59) + ", " +
           wire::Number(OddsAllowed68) + "x";
}

// Every seat is reported, taken or not, so that a client that still shows a departed player is
// corrected too. Records of one kind are joined and travel as one message.
void SendAllPlayers(std::int32_t socket) {
    std::string players, empty;
    for (std::int32_t s = 1; s <= 8; ++s) {
        if (PlayerName[s].empty())
            empty += wire::Record(Code(OnlineMsg::PlayerLeft), {std::to_string(s)});
        else
            players += wire::Record(Code(OnlineMsg::Player),
                                    {std::to_string(s), PlayerName[s], wire::Number(Bankroll[s])});
    }
    // A full table has no empty seats to report and an empty one has no players, so either text
    // can be blank and is then not sent.
    if (!players.empty()) SendMsg(socket, players);
    if (!empty.empty()) SendMsg(socket, empty);
    SendMsg(socket, wire::Record(Code(OnlineMsg::ShooterSeats),
                                 {std::to_string(Shooter), std::to_string(PreviousShooter),
                                  std::to_string(HandShooter)}));
}

// Sends three messages for each taken seat: all its bets, all its working states, then its
// come-out choices. Empty seats are skipped, so SendAllPlayers has to tell the client about those.
void SendAllBets(std::int32_t socket) {
    for (std::int32_t s = 1; s <= 8; ++s) {
        if (PlayerName[s].empty()) continue;
        std::string bets, working;
        for (std::int32_t k = 1; k <= 107; ++k) {
            bets += BetRecord(s, k);
            working += WorkingRecord(s, k);
        }
        SendMsg(socket, bets);
        SendMsg(socket, working);
        SendMsg(socket, ComeOutRecord(s));
    }
}

}  // namespace

// The host sends to all its clients, any other role to socket 0, its host. A seat outside 1..8 or
// a bet kind outside 1..107 is dropped before BetRecord sees it.
void SendBet(std::int32_t plyr, std::int32_t bet_type) {
    if (plyr < 1 || plyr > 8 || bet_type < 1 || bet_type > 107) return;
    SendMsg(OnlineRole == 1 ? -1 : 0, BetRecord(plyr, bet_type));
}

void SendWorking(std::int32_t plyr, std::int32_t bet_type) {
    if (plyr < 1 || plyr > 8 || bet_type < 1 || bet_type > 107) return;
    // Unlike SendBet, the host leaves out the acting host while a client runs the table.
    if (OnlineRole == 1)
        SendMsgAllX(ClientHosting == -1 ? ActingHostSocket : 0, WorkingRecord(plyr, bet_type));
    else
        SendMsg(0, WorkingRecord(plyr, bet_type));
}

void SendWorkCOR(std::int32_t socket, std::int32_t seat) {
    // Seat 0 is let through here, whereas SendBet and SendBankroll start at seat 1.
    if (seat < 0 || seat > 8) return;
    SendMsg(socket, ComeOutRecord(seat));
}

void SendColorScheme(std::int32_t socket) {
    for (const auto& frame : ColorSchemeFrames()) SendMsg(socket, frame);
}

void SendConfiguration(std::int32_t socket) {
    for (const auto& frame : ConfigurationFrames()) SendMsg(socket, frame);
}

void SendAllBankrolls(std::int32_t socket) {
    std::string msg;
    for (std::int32_t s = 1; s <= 8; ++s)
        if (!PlayerName[s].empty()) msg += BankrollRecord(s);
    if (!msg.empty()) SendMsg(socket, msg);
}

void SendBankroll(std::int32_t socket, std::int32_t seat) {
    if (seat < 1 || seat > 8) return;
    SendMsg(socket, BankrollRecord(seat));
}

void SendTable2Central() {
    // Only a host with a live lobby connection announces its table, so callers may call this after
    // any change without checking first.
    if (OnlineRole != 1 || SocketState(kLobbySocket) != kSocketConnected) return;
    const bool open = SocketState(kTableSocket) == kSocketListening;
    // Records 9 and up are the people without a seat. Each one that is not 'W' counts as an
    // observer, so kinds W, W, O give w = 2 and o = 1.
    std::int32_t w = 0, o = 0;
    for (std::size_t i = 9; i < OnlineClients.size(); ++i)
        (OnlineClients[i].Kind == 'W' ? w : o) += 1;
    // The order is fixed: these 10 fields, 8 seat names and 4 closing fields make the 22 of
    // kLobbyTableFields, in the order of LobbyTableRecord. A field added or moved here has to
    // change there as well.
    std::vector<std::string> f = {
        OnlineGameName,
        OnlineHostName,
        (Sockets() != nullptr ? Sockets()->LocalAddress(kLobbySocket) : std::string()) + ":" +
            std::to_string(TablePort),
        open ? "Open" : "Closed",
        wire::Number(MinPlacardBet),
        wire::Number(MaxPlacardBet),
        OddsText(),
        wire::Number(MinBuyIn),
        wire::Number(MaxBuyIn),
        TableHasPassword() ? "1" : "0"};
    // A closed table still sends its names and counts, as blanks, so that the fields after them
    // keep their positions.
    for (std::int32_t s = 1; s <= 8; ++s) f.push_back(open ? PlayerName[s] : "");
    f.push_back(open ? std::to_string(w) : "");
    f.push_back(open ? std::to_string(o) : "");
    f.push_back(std::to_string(MaxWaitList));
    f.push_back(OnlineNotes);
    SendMsg(kLobbySocket, wire::Record(Code(OnlineMsg::TableAnnounce), f));
}

// Brings one client up to date with the whole table. Rules and players go before the bets that
// refer to them, and the roll state goes last. A socket without a client record gets nothing.
void SyncClient(std::int32_t socket, bool init) {
    const OnlineClientRecord* r = FindClientBySocket(socket);
    if (r == nullptr) return;
    SendConfiguration(socket);
    SendAllPlayers(socket);
    SendAllBets(socket);
    SendAllBankrolls(socket);
    SendMsg(socket, Code(OnlineMsg::MinBuyIn) + wire::Number(MinBuyIn));
    SendMsg(socket, Code(OnlineMsg::MaxBuyIn) + wire::Number(MaxBuyIn));
    for (std::int32_t s = 1; s <= 8; ++s)
        if (!PlayerName[s].empty())
            SendMsg(socket, Code(OnlineMsg::AutoPassDice) + std::to_string(s) +
                                wire::Flag(AutoPassDice[s]));
    SendMsg(socket, r->ChatAllowed ? Code(OnlineMsg::ChatOn) : Code(OnlineMsg::ChatOff));
    SendMsg(socket, r->AutoBetPermitted ? Code(OnlineMsg::AutoBetOn) : Code(OnlineMsg::AutoBetOff));
    if (HostColorScheme)
        SendColorScheme(socket);
    else
        SendMsg(socket, Code(OnlineMsg::NoHostColorScheme));
    // An initial synchronisation ends here, without the betting state and without the Resync
    // message that carries the dice and the roll count.
    if (init) return;
    // A running countdown is passed on two seconds short: 9 left is sent as 7. With 5 or fewer
    // left the client is locked out at once.
    if (CountdownTicking)
        SendMsg(socket, CountdownLeft > 5
                            ? Code(OnlineMsg::Countdown) + std::to_string(CountdownLeft - 2)
                            : Code(OnlineMsg::LockoutBets));
    else
        SendMsg(socket,
                OnlineState == 5 ? Code(OnlineMsg::LockoutBets) : Code(OnlineMsg::AcceptBets));
    // The numbers follow one another without separators. Each die is one digit, so dice 3 and 4 at
    // roll 12 give "3412", and the roll count is whatever follows the second digit.
    SendMsg(socket, Code(OnlineMsg::Resync) + std::to_string(Die1) + std::to_string(Die2) +
                        std::to_string(SessionRollCount()));
}

// The client's counterpart of SendAllBets, for its own seat only. A client without a seat has
// OwnSeat 0 and sends nothing.
void SendAllBetstoHost() {
    if (OnlineRole != 3 || OwnSeat < 1 || OwnSeat > 8) return;
    std::string bets, working;
    for (std::int32_t k = 1; k <= 107; ++k) {
        bets += BetRecord(OwnSeat, k);
        working += WorkingRecord(OwnSeat, k);
    }
    SendMsg(0, bets);
    SendMsg(0, working);
    SendWorkCOR(0, OwnSeat);
}

// A positive count opens the bets (state 4) and announces the seconds. Zero or less locks them at
// once (state 5) and stamps the lockout time.
void StartCountdown(std::int32_t seconds) {
    CountdownStart = seconds;
    CountdownLeft = seconds;
    if (seconds > 0) {
        OnlineState = 4;
        ToTable(Code(OnlineMsg::Countdown) + std::to_string(seconds));
    } else {
        OnlineState = 5;
        ShowOnlineBetStatus();
        // This goes to -1 and not through ToTable, so on the host the acting host receives the
        // lockout as well.
        if (OnlineRole == 1)
            SendMsg(-1, Code(OnlineMsg::LockoutBets));
        else if (ActingHost())
            SendMsg(0, Code(OnlineMsg::LockoutBets));
        LockoutStartTime = timeGetTime();
    }
    CountdownTicking = true;
    // The window's one-second timer starts with the countdown, not at its next repaint.
    RefreshOnlineWindow();
}

// The button's caption changes to the opposite command. With automatic rolling on, the work is
// left to ToggleAutoRoll and no lockout message is sent from here.
void LockoutBets() {
    JoinCaption = "&Accept bets";
    SetOnlineJoinCaption(JoinCaption);
    if (AutoRoll) {
        ToggleAutoRoll();
    } else {
        CountdownTicking = false;
        CountdownLeft = 0;
        OnlineState = 5;
        ShowOnlineBetStatus();
        ToTable(Code(OnlineMsg::LockoutBets));
    }
    // Stamped on both paths, so a lockout that stops automatic rolling also has a start time.
    LockoutStartTime = timeGetTime();
}

void AcceptBets() {
    JoinCaption = "&Lockout bets";
    SetOnlineJoinCaption(JoinCaption);
    // ToggleAutoRoll replaces the steps below; the countdown, the state and the message are then
    // not touched here.
    if (AutoRoll) {
        ToggleAutoRoll();
        return;
    }
    CountdownTicking = false;
    CountdownLeft = 0;
    OnlineState = 4;
    ShowOnlineBetStatus();
    ToTable(Code(OnlineMsg::AcceptBets));
}

// Marks clients whose last acknowledged roll differs from the session's count. It only sets the
// mark and sends nothing itself.
void Check4ClientsOutOfSync() {
    const std::int32_t count = SessionRollCount();
    for (std::size_t i = 1; i < OnlineClients.size(); ++i) {
        auto& r = OnlineClients[i];
        // Passes over seats without a connection (0 or -1), the acting host, and records already
        // at -1 or -2, so a new client keeps its -2.
        if (r.Socket <= 0 || r.Socket == ActingHostSocket || r.LastRollAck < 0) continue;
        // With 12 rolls made, a client that acknowledged 11 gets -1, and the next call passes over
        // it.
        if (r.LastRollAck != count) r.LastRollAck = -1;
    }
}

void MoveOnlinePlayer(std::int32_t from, std::int32_t to) {
    if (from < 1 || from > 8 || to < 1 || to > 8) return;
    // Both seats are one digit, so a move from 3 to 7 ends in "37".
    const std::string msg = Code(OnlineMsg::MovePlayer) + std::to_string(from) + std::to_string(to);
    if (OnlineRole == 1) {
        SendMsgAllX(ClientHosting == -1 ? ActingHostSocket : 0, msg);
        // The records trade places, so moving to a taken seat exchanges the two. Seat travels with
        // its record and must be set again to match the index.
        std::swap(OnlineClients[static_cast<std::size_t>(from)],
                  OnlineClients[static_cast<std::size_t>(to)]);
        OnlineClients[static_cast<std::size_t>(from)].Seat = from;
        OnlineClients[static_cast<std::size_t>(to)].Seat = to;
        SendClientList();
        SendTable2Central();
    } else if (ActingHost()) {
        // A client that runs the table only sends the request; its own records stay as they are.
        SendMsg(0, msg);
    }
}

void MovePlayer2Observer(std::int32_t seat) {
    if (OnlineRole != 1 || seat < 1 || seat > 8) return;
    auto& rec = OnlineClients[static_cast<std::size_t>(seat)];
    // Only a connected client can go on as an observer. A seat played at the host itself has
    // Socket -1 and is simply emptied.
    if (rec.Socket > 0) {
        // A copy is taken because push_back may move the list's storage, after which `rec` must
        // not be used. That is also why the seat is indexed afresh below.
        OnlineClientRecord observer = rec;
        observer.Kind = 'O';
        observer.Seat = 0;
        OnlineClients.push_back(observer);
    }
    // The record is blanked, not erased: erasing it would shift the later seats and the wait list
    // down by one.
    OnlineClients[static_cast<std::size_t>(seat)] = OnlineClientRecord{};
    SendMsg(-1, wire::Record(Code(OnlineMsg::PlayerLeft), {std::to_string(seat)}));
    if (!PlayerName[seat].empty()) RemovePlayer(seat, "frmOnline");
    PollClients();
    SendTable2Central();
    SendClientList();
}

void RemoveClients() {
    for (std::size_t i = 1; i < OnlineClients.size(); ++i) {
        const auto& r = OnlineClients[i];
        if (!r.Selected) continue;
        if (OnlineRole == 1) {
            if (r.Socket > 0) CloseConnection(r.Socket);
            // A seat played at the host has no connection to close, so its player is removed
            // directly.
            if (i <= 8 && r.Socket == -1) RemovePlayer(static_cast<std::int32_t>(i), "frmOnline");
        } else if (ActingHost()) {
            // One message goes out for each selected record, naming it by its index in the list.
            SendMsg(0, Code(OnlineMsg::RemoveClients) + std::to_string(i));
        }
    }
    if (OnlineRole == 1) PollClients();
}

// The host clears the mark on every record, while the acting host tells the host and hides its
// panel. In other roles only the window is refreshed.
void TerminateClientHosting() {
    if (OnlineRole == 1) {
        ClientHosting = 0;
        for (auto& r : OnlineClients) r.ActingHost = false;
        ActingHostSocket = 0;
    } else if (ActingHost()) {
        SendMsg(0, Code(OnlineMsg::EndClientHosting));
        ClientHosting = 0;
        HostPanelShown = false;
    }
    RefreshOnlineWindow();
}

void mnuPlay_Click() {
    // Only a client without a seat, at a table in state 4 or later, may ask to play.
    if (OnlineRole == 3 && OnlineState >= 4 && OwnSeat == 0)
        SendMsg(0, Code(OnlineMsg::WantToPlay));
}

void OnlinePlayRequest() {
    mnuPlay_Click();
}

void SendChatLine(const std::string& typed) {
    std::string text = CleanChatText(typed);
    // The limit counts bytes, and a UTF-8 character may straddle it. If a two-byte character
    // begins just before the limit, text[cut] is its second byte, so the cut moves back one and
    // the whole character goes.
    if (text.size() > kMaxChatLine) {
        // Cut where a character starts.
        std::size_t cut = kMaxChatLine;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        // Cleaned again, because the cut can split a CR LF pair or leave a line break at the end.
        text = CleanChatText(text.substr(0, cut));
    }
    if (text.empty()) return;
    if (OnlineRole == 1) {
        const std::string line = ChatLine(HostSpeaker(), text);
        SendMsg(-1, line);
        // The host adds its own line to its chat; a client only sends, and nothing is added to its
        // chat here.
        AddText2Chat(line);
    } else if (OnlineRole == 3 && OnlineState >= 4) {
        SendMsg(0, ChatLine(OwnOnlineName, text));
    }
}

}  // namespace marlowen
