/*
 * Runs the host's side of an online table and the timer steps that host and client share.
 * OnlineClients is the shared state: records 1 to 8 stand for the seats, those from 9 on for
 * unseated connections, with the wait list ahead of the observers. AddClientToList takes in a
 * connection, the two move functions change its place, and PollClients brings the list back in
 * line with the sockets and the seated players. The role must be 1 before a sweep does anything,
 * so EnterHostMode sets it first. CountdownTick takes a betting round from lockout to roll.
 */
#include "online/host.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "base/constants.h"
#include "base/helpers.h"
#include "bets/change.h"
#include "bets/state.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "files/game_file.h"
#include "game/program_copy.h"
#include "game/seats.h"
#include "game/state.h"
#include "game/table_choices.h"
#include "game/window_calls.h"
#include "online/address.h"
#include "online/digest.h"
#include "online/frm_online.h"
#include "online/senders.h"
#include "online/session.h"
#include "online/transport.h"
#include "online/wire.h"
#include "platform/clock.h"
#include "platform/help_topics.h"
#include "stats/rolls/state.h"
#include "ui/message.h"

namespace marlowen {

namespace {

// Set while PollClients runs. A nested call returns at once, so no inner sweep can erase records
// under the outer one's index and references.
bool g_poll_busy = false;

// The players, wait list and admitted observers the last sweep counted: a change among
// them (a client sits down, joins the wait list or leaves) is a change of the client list.
struct SweptCounts {
    std::int32_t players = 0, wait_list = 0, observers = 0;
    bool operator==(const SweptCounts&) const = default;
};
// Catches changes the sweep does not make itself. When MoveClient2Player seats an observer, for
// example, players go up by one and observers down by one, and the next sweep reports it.
SweptCounts g_swept;

OnlineClientRecord EmptySeatRecord() {
    return OnlineClientRecord{};
}

// The test for a positive number comes first because a seat record holds 0 when empty and -1 for a
// player without a connection.
bool Connected(std::int32_t socket) {
    return socket > 0 && SocketState(socket) == kSocketConnected;
}

std::int32_t WaitCount() {
    std::int32_t w = 0;
    for (std::size_t i = 9; i < OnlineClients.size(); ++i)
        if (OnlineClients[i].Kind == 'W') ++w;
    return w;
}

void CloseSocket(std::int32_t socket) {
    if (socket > 0) CloseConnection(socket);
}

// A connection not admitted yet that has had its time: no whole frame within the first
// seconds, or no admission within the minute.
bool Overdue(const OnlineClientRecord& r, std::uint32_t now) {
    // Admission ends both time limits for good; from then on a record leaves the list when its
    // socket is no longer connected.
    if (r.Admitted) return false;
    // The unsigned subtraction stays right when the millisecond clock wraps to 0: connected at
    // 4294967196 and checked at 100 gives 200 ms.
    return now - r.ConnectedAt >= kAdmissionMs ||
           (!r.FrameSeen && now - r.ConnectedAt >= kFirstFrameMs);
}

// Makes room for one more connection from `address` to wait for admission: pushes out one
// waiting connection when that address has its share or every place is taken.
void MakeRoomForPending(const std::string& address) {
    struct Waiting {
        std::size_t index;
        std::string own, wide;
    };
    std::vector<Waiting> waiting;
    // Per address and per wider network, the newcomer included.
    std::map<std::string, std::size_t> per_own, per_wide;
    // The newcomer is counted before the loop, though it has no record yet. The caller must
    // therefore add its record after this call, or it would count twice and could be chosen
    // itself.
    const std::string own = ClientNetworkKey(address);
    ++per_own[own];
    ++per_wide[ClientWideNetworkKey(address)];
    for (std::size_t i = 9; i < OnlineClients.size(); ++i) {
        if (OnlineClients[i].Admitted) continue;
        const std::string& a = OnlineClients[i].Address;
        waiting.push_back({i, ClientNetworkKey(a), ClientWideNetworkKey(a)});
        ++per_own[waiting.back().own];
        ++per_wide[waiting.back().wide];
    }
    // The two limits count differently: the share includes the newcomer, waiting.size() does not.
    // With a share of 3, three waiting from one address make 4 with the newcomer, and one must go;
    // with 3 places in all, three waiting are already full.
    const bool own_share = per_own[own] > kMaxPendingPerAddress;
    if (!own_share && waiting.size() < kMaxPendingClients) return;
    // The one to go: of the newcomer's own address when that has its share; else of the
    // wider network with the most waiting, of its address with the most, the one silent
    // longest since it last answered.
    const std::uint32_t now = timeGetTime();
    // Tuples compare from left to right, so the later values just break ties: a wide network with
    // 5 waiting outweighs one with 4, whatever their silence. Under own_share the candidates have
    // the same address count, which leaves the silence to decide.
    const auto weight = [&](const Waiting& w) {
        return std::tuple{per_wide[w.wide], per_own[w.own],
                          now - OnlineClients[w.index].AnsweredAt};
    };
    const Waiting* out = nullptr;
    for (const Waiting& w : waiting) {
        if (own_share && w.own != own) continue;
        if (out == nullptr || weight(w) > weight(*out)) out = &w;
    }
    if (out == nullptr) return;
    // The socket number is copied out first, since it is needed for both the frame and the close
    // before the record is erased.
    const std::int32_t socket = OnlineClients[out->index].Socket;
    // Told why before the close, as a connection the full table turns away is.
    const auto frame = wire::BuildFrame(Code(OnlineMsg::TableFull));
    if (Sockets() != nullptr && frame) Sockets()->Send(socket, *frame);
    CloseSocket(socket);
    OnlineClients.erase(OnlineClients.begin() + static_cast<std::ptrdiff_t>(out->index));
}

}  // namespace

std::string ClientNetworkKey(const std::string& address) {
    return AddressPrefix(address, 32, 64);
}

// Differs from ClientNetworkKey in the first length alone, 24 against 32. Where the second length
// applies, both keys are the same.
std::string ClientWideNetworkKey(const std::string& address) {
    return AddressPrefix(address, 24, 64);
}

std::int32_t SessionRollCount() {
    return RollStats[Scope(kCurrentSession, 0)][0];
}

// The pointer leads into the OnlineClients vector. Do not keep it across a call that adds, moves
// or sweeps records; look the socket up again.
OnlineClientRecord* FindClientBySocket(std::int32_t socket) {
    const std::int32_t i = ClientIndexBySocket(socket);
    return i == 0 ? nullptr : &OnlineClients[static_cast<std::size_t>(i)];
}

// Returns 0 for not found, which is free for that because record 0 is no client. Numbers below 2
// are refused, so the 0 and -1 of seats without a connection never match.
std::int32_t ClientIndexBySocket(std::int32_t socket) {
    if (socket < 2) return 0;
    for (std::size_t i = 1; i < OnlineClients.size(); ++i)
        if (OnlineClients[i].Socket == socket) return static_cast<std::int32_t>(i);
    return 0;
}

void AddClientToList(std::int32_t socket) {
    // Sweeping first drops dead connections, so their places are not held against the newcomer in
    // the count below.
    PollClients();
    // The table's total: players, wait list and observers; connections still being
    // admitted are counted apart.
    std::int32_t seated = 0, admitted = 0;
    for (std::size_t i = 1; i <= 8; ++i)
        if (OnlineClients[i].Socket > 0) ++seated;
    for (std::size_t i = 9; i < OnlineClients.size(); ++i)
        if (OnlineClients[i].Admitted) ++admitted;
    // The three limits are taken as one sum. With 8 players, 4 waiting and 10 observers allowed,
    // the 22nd admitted client still fits and the next connection is turned away. Players seated
    // without a connection are not in this count.
    if (seated + admitted >= MaxPlayers + MaxWaitList + MaxObservers) {
        // The frame goes out before the close.
        const auto frame = wire::BuildFrame(Code(OnlineMsg::TableFull));
        if (Sockets() != nullptr && frame) Sockets()->Send(socket, *frame);
        CloseSocket(socket);
        return;
    }
    OnlineClientRecord r;
    r.Kind = 'O';
    r.Name = "New client";
    r.ChatAllowed = AllowNewClientsToChat;
    r.AutoBetPermitted = AllowNewPlayersToAutobet;
    r.LastRollAck = -2;
    r.Address = Sockets() != nullptr ? Sockets()->RemoteAddress(socket) : "";
    MakeRoomForPending(r.Address);
    r.Socket = socket;
    r.ConnectedAt = timeGetTime();
    // All the clocks start at the same moment, so a newcomer that never answers counts as silent
    // since it connected.
    r.AnsweredAt = r.ConnectedAt;
    r.ChatAllowance = kChatBurst;
    r.ChatCheckedAt = r.ConnectedAt;
    OnlineClients.push_back(r);
    PollClients();
    SendMsg(socket, Code(OnlineMsg::Hello));
}

// Sweeps seats, then unseated records, then the free-spot offer, and last reports what changed.
// Here k counts live connections, p taken seats, w the wait list and o the admitted observers.
void PollClients() {
    if (g_poll_busy || OnlineRole != 1) return;
    g_poll_busy = true;
    bool changed = false;
    std::int32_t p = 0, k = 0, w = 0, o = 0;
    for (std::int32_t i = 1; i <= 8; ++i) {
        auto& r = OnlineClients[static_cast<std::size_t>(i)];
        if (r.Socket < 1) {
            if (!PlayerName[i].empty()) ++p;
            // A seat without a connection follows PlayerName: a name that differs, apart from case
            // and outer blanks, rewrites the record and tells the clients. An empty name clears
            // the seat.
            if (LowerCase(PlayerName[i]) != LowerCase(TrimBlanks(r.Name))) {
                r = EmptySeatRecord();
                if (!PlayerName[i].empty()) {
                    r.Name = PlayerName[i].substr(0, 20);
                    r.Socket = -1;
                    SendMsg(-1, wire::Record(Code(OnlineMsg::Player),
                                             {std::to_string(i), TrimBlanks(PlayerName[i]),
                                              wire::Number(Bankroll[i])}));
                } else {
                    SendMsg(-1, wire::Record(Code(OnlineMsg::PlayerLeft), {std::to_string(i)}));
                }
                changed = true;
            }
        } else if (Connected(r.Socket)) {
            ++k;
            ++p;
        } else {
            // Kept before the record is cleared, because clearing wipes the flag that tells
            // whether this client was running the table.
            const bool acting = r.ActingHost;
            r = EmptySeatRecord();
            if (acting) TerminateClientHosting();
            SendMsg(-1, wire::Record(Code(OnlineMsg::PlayerLeft), {std::to_string(i)}));
            if (!PlayerName[i].empty()) RemovePlayer(i, "frmOnline");
            changed = true;
        }
    }
    const std::uint32_t now = timeGetTime();
    // The index moves on just for records that stay; after an erase the next record has slid into
    // the same place.
    for (std::size_t i = 9; i < OnlineClients.size();) {
        auto& r = OnlineClients[i];
        if (Connected(r.Socket) && !Overdue(r, now)) {
            ++k;
            if (r.Kind == 'W')
                ++w;
            else if (r.Admitted)
                ++o;
            ++i;
            continue;
        }
        if (r.ActingHost) TerminateClientHosting();
        CloseSocket(r.Socket);
        OnlineClients.erase(OnlineClients.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
    }
    if (const SweptCounts counts{p, w, o}; counts != g_swept) {
        g_swept = counts;
        changed = true;
    }
    if (p < MaxPlayers) {
        // SpotOfferTime 0 means that no offer is open. An empty wait list therefore closes the
        // offer.
        if (w == 0) {
            SpotOfferTime = 0;
        } else if (SpotOfferTime != 0 && now - SpotOfferTime >= 30000) {
            // A lone waiter has nobody to give way to: clearing the time makes the next sweep
            // offer the spot to the same client again.
            if (w == 1) {
                SpotOfferTime = 0;
            } else {
                // The client that let 30 seconds pass goes to the end of the wait list, and the
                // observers behind it stay put. Waiting A, B, C become B, C, A, and B gets the
                // offer.
                std::rotate(OnlineClients.begin() + 9, OnlineClients.begin() + 10,
                            OnlineClients.begin() + 9 + w);
                SpotOfferTime = now;
                SendMsg(OnlineClients[9].Socket, Code(OnlineMsg::SpotOpen));
                changed = true;
            }
        } else if (SpotOfferTime == 0) {
            // A clock reading of exactly 0 is stored as 1, as 0 would read as no offer.
            SpotOfferTime = now == 0 ? 1 : now;
            SendMsg(OnlineClients[9].Socket, Code(OnlineMsg::SpotOpen));
        }
    }
    if (changed) {
        SendTable2Central();
        if (ClientHosting == -1) SendClientList();
    }
    // The table that OpenTable saved comes back once no client is connected, neither seated nor
    // unseated. The pending flag is cleared even if the file is absent, so it is tried once.
    if (k == 0 && RestoreHostPending) {
        const std::string path = CopyFolder() + "restore host.crp";
        if (FileExists(path)) {
            OpenGame(path);
            SendTable2Central();
        }
        RestoreHostPending = false;
    }
    RefreshOnlineWindow();
    g_poll_busy = false;
}

// The next sweep then compares with zeros, so any player, waiter or admitted observer it finds
// counts as a change.
void ForgetSweptCounts() {
    g_swept = {};
}

void AdmissionTick() {
    if (OnlineRole != 1) return;
    const std::uint32_t now = timeGetTime();
    for (std::size_t i = 9; i < OnlineClients.size(); ++i) {
        if (Overdue(OnlineClients[i], now)) {
            // One sweep removes every overdue connection. The loop must stop here, since the sweep
            // may have erased records it was walking over.
            PollClients();
            break;
        }
    }
    SendHeldChallenges();
}

void MoveClient2Player(std::int32_t socket, std::int32_t seat) {
    const std::int32_t r = ClientIndexBySocket(socket);
    if (r == 0 || seat < 1 || seat > 8) return;
    // Copied by value because the erase below would leave a reference dangling. Seats lie below 9,
    // so that erase does not shift the target.
    OnlineClientRecord moved = OnlineClients[static_cast<std::size_t>(r)];
    moved.Kind = 'P';
    moved.TableMinutes = 0;
    moved.Seat = seat;
    if (r >= 9) OnlineClients.erase(OnlineClients.begin() + r);
    OnlineClients[static_cast<std::size_t>(seat)] = moved;
    // The offer counts as settled, so the sweep that follows can offer a remaining spot to the
    // next in line.
    SpotOfferTime = 0;
    PollClients();
}

// Returns the place in the wait list from 1, or 0 for a seated or unknown socket. A client already
// waiting keeps its place.
std::int32_t MoveClientToWaitList(std::int32_t socket) {
    std::int32_t r = ClientIndexBySocket(socket);
    std::int32_t position = 0;
    if (r >= 9 && OnlineClients[static_cast<std::size_t>(r)].Kind == 'W') {
        position = r - 8;
    } else if (r >= 9) {
        // The first index behind the waiters. An observer lies at or after it, so erasing the
        // observer first leaves this index valid. With waiters at 9 and 10, an observer from 12
        // goes to 11 and gets position 3.
        auto j = static_cast<std::int32_t>(9 + WaitCount());
        OnlineClientRecord rec = OnlineClients[static_cast<std::size_t>(r)];
        rec.Kind = 'W';
        rec.TableMinutes = 0;
        OnlineClients.erase(OnlineClients.begin() + r);
        OnlineClients.insert(OnlineClients.begin() + j, rec);
        position = j - 8;
    }
    PollClients();
    return position;
}

void DeSelectAllClients() {
    for (auto& r : OnlineClients) r.Selected = false;
}

void SendClientList() {
    if (OnlineRole != 1 || ClientHosting != -1) return;
    // Record 0 is left out: 8 seats and 3 others make 12 records and send 11.
    const auto n = OnlineClients.size() - 1;
    std::string msg = Code(OnlineMsg::ClientList) + std::to_string(n) + "\t";
    std::int32_t p = 0, w = 0, o = 0;
    for (std::size_t i = 1; i < OnlineClients.size(); ++i) {
        const auto& r = OnlineClients[i];
        std::string name = r.Name.substr(0, 20);
        // Padding gives the kind letter and name a fixed width of 21 characters.
        name.resize(20, ' ');
        msg += wire::Record(
            "", {std::string(1, r.Kind) + name, wire::Number(r.TableMinutes),
                 wire::Flag(r.ActingHost), std::to_string(r.Seat), wire::Flag(r.ChatAllowed),
                 wire::Flag(r.AutoBetPermitted), std::to_string(r.Socket)});
        if (i <= 8 && r.Socket != 0) ++p;
        if (i >= 9) (r.Kind == 'W' ? w : o) += 1;
    }
    SendMsg(ActingHostSocket, msg);
    SendMsg(ActingHostSocket,
            wire::Record(Code(OnlineMsg::ClientCounts),
                         {std::to_string(p), std::to_string(w), std::to_string(o)}));
    SendMsg(ActingHostSocket, wire::Record(Code(OnlineMsg::ClientLimits),
                                           {std::to_string(MaxPlayers), std::to_string(MaxWaitList),
                                            std::to_string(MaxObservers)}));
}

void FreeSpotAnswer(std::int32_t r) {
    const std::int32_t socket = OnlineClients[static_cast<std::size_t>(r)].Socket;
    // While an offer is open, just the head of the wait list, record 9, may take a free spot. The
    // second waiter is told position 2 instead, and an observer is offered the wait list or told
    // the table is full.
    if (MaxPlayers > PlayerCount && (SpotOfferTime == 0 || r == 9)) {
        std::string spots;
        for (std::int32_t s = 1; s <= 8; ++s) {
            if (!PlayerName[s].empty()) continue;
            if (!spots.empty()) spots += ", ";
            spots += RailPositionName(s);
        }
        SendMsg(socket, Code(OnlineMsg::TableSpot) + spots);
        return;
    }
    if (r < 9 || OnlineClients[static_cast<std::size_t>(r)].Kind != 'W')
        SendMsg(socket, WaitCount() < MaxWaitList ? Code(OnlineMsg::WaitListOffer)
                                                  : Code(OnlineMsg::TableFull));
    else
        SendMsg(socket, Code(OnlineMsg::WaitListPosition) + std::to_string(r - 8));
}

void EnterHostMode() {
    OnlineRole = 1;
    OnlineState = 4;
    ConnectCaption = "&Open table";
    HostPanelShown = true;
    ChatShown = true;
    ChatLines.clear();
    LobbyButtonsShown = false;
    TableListShown = false;
    NotifyFlags = 0;
    PollClients();
    SendTable2Central();
    RefreshOnlineWindow();
}

bool OpenTable() {
    if (Sockets() == nullptr) return false;
    // The table socket is closed before listening on it again; nothing of the table's state is
    // changed until Listen succeeds.
    CloseConnection(kTableSocket);
    if (!Sockets()->Listen(TablePort)) {
        MsgText = "The table port " + std::to_string(TablePort) +
                  " is in use by another program.\r\rPlease close it or choose another port.";
        MsgTitle = "Host";
        MsgHelpId = help::kOnline;
        MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop | MsgStyle::CenteredText;
        ShowMessage(1);
        return false;
    }
    OnlineCaption = "<listening>";
    ConnectCaption = "&Close table";
    JoinCaption = "&Lockout bets";
    ChatInputEnabled = true;
    TableListShown = false;
    TableRunMinutes = 0;
    OnlineState = 4;
    ShowOnlineBetStatus();
    HyperDriveThrottle = 12;
    // This is the copy PollClients opens again when a restore is pending and the clients are gone.
    SaveGame(CopyFolder() + "restore host.crp");
    SendTable2Central();
    RefreshOnlineWindow();
    return true;
}

// Returns false when the user keeps the table open, with nothing changed. One connected client is
// enough for the question, which is asked once.
bool CloseTable() {
    for (std::size_t i = 1; i < OnlineClients.size(); ++i) {
        if (!Connected(OnlineClients[i].Socket)) continue;
        MsgText = "Closing the table will disconnect all clients.\r\rDo you still want to close?";
        MsgTitle = "Close table";
        MsgHelpId = help::kOnline;
        MsgStyleFlags = MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::DefaultNo |
                        MsgStyle::IconAlert | MsgStyle::CenteredText;
        ShowMessage(1);
        if (MsgResult != MsgResultCode::Yes) return false;
        break;
    }
    OnlineState = 0;
    CountdownTicking = false;
    if (Sockets() != nullptr)
        for (std::int32_t s = Sockets()->UpperBound(); s >= 0; --s)
            if (s != kLobbySocket) CloseConnection(s);
    OnlineCaption =
        SocketState(kLobbySocket) == kSocketConnected ? "<connected>" : "<disconnected>";
    ConnectCaption = "&Open table";
    if (AutoRoll) ToggleAutoRoll();
    // Must follow the closing of the sockets: the sweep then finds the clients disconnected, frees
    // their seats and drops their records.
    PollClients();
    SendTable2Central();
    ShowOnlineBetStatus();
    RefreshOnlineWindow();
    return true;
}

void HostConnected(std::int32_t index) {
    if (index != kLobbySocket) return;
    // The lobby may connect while the table is already open, so the caption keeps showing the
    // listening table.
    OnlineCaption = SocketState(kTableSocket) == kSocketListening ? "<listening>" : "<connected>";
    SendTable2Central();
    RefreshOnlineWindow();
}

void CountdownTick() {
    if (!CountdownTicking) return;
    --CountdownLeft;
    // ClientHosting is -1 while a client runs the table. That client then drives the round, and
    // the host's own countdown stops at 0.
    const bool host = OnlineRole == 1, acting = OnlineRole == 3 && ClientHosting == -1;
    if (CountdownLeft == 0) {
        OnlineState = 5;
        if (host) {
            if (ClientHosting == -1)
                CountdownTicking = false;
            else
                SendMsg(-1, Code(OnlineMsg::LockoutBets));
        } else if (acting) {
            SendMsg(0, Code(OnlineMsg::LockoutBets));
        } else {
            CountdownTicking = false;
        }
        LockoutStartTime = timeGetTime();
    }
    ShowOnlineBetStatus();
    if (!(host || acting) || !CountdownTicking) return;
    // The count runs on below zero for the roll delay. With RollDelay 3, bets lock at 0, -1 and -2
    // just wait, and the dice roll at -3; with 0 they roll in the same tick as the lockout.
    if (CountdownLeft > -RollDelay) return;
    // Settled before RollDice, since the check after it reads CountdownTicking to tell whether
    // another round is coming.
    if (AutoRoll)
        CountdownLeft = CountdownStart;
    else
        CountdownTicking = false;
    RollDice();
    // A roll its guards refused (the shooter has no line bet, ...) has said why in its box
    // and left the bets locked out with nothing to come: they open again, so the shooter
    // can bet or pass the dice, and the next roll command starts a new countdown.
    if (OnlineState == 5 && !CountdownTicking) AcceptBets();
}

void OnlineTimerTick() {
    const bool table = SocketState(kTableSocket) == kSocketConnected ||
                       SocketState(kTableSocket) == kSocketListening;
    if (SocketState(kLobbySocket) != kSocketConnected &&
        SocketState(kLobbySocket) != kSocketConnecting)
        Connect2Lobby();
    if (OnlineState < 4) {
        if (SocketState(kLobbySocket) == kSocketConnected && OnlineState == 2)
            SendMsg(kLobbySocket, Code(OnlineMsg::TableListRequest));
        return;
    }
    if (OnlineRole == 1 || ClientHosting == -1) {
        // Each call counts as half a minute, so the run times hold only if the timer fires every
        // 30 seconds.
        TableRunMinutes += 0.5;
        for (auto& r : OnlineClients) r.TableMinutes += 0.5;
        if (OnlineRole == 1) {
            PollClients();
            if (table) SendMsg(-1, Code(OnlineMsg::Ping));
        }
        RefreshOnlineWindow();
        return;
    }
    // A plain client: a host silent this long is gone.
    if (timeGetTime() - LastDataTime > 75000) {
        CloseConnection(kTableSocket);
        ConnectionClosed(kTableSocket);
    }
}

}  // namespace marlowen
