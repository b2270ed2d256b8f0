// The table host's dispatcher. Every message is checked against its sender: a client
// acts only for its own seat, admission cannot be skipped, and the acting host's
// commands come only from the acting host.
#include <algorithm>

#include "autoplay/state.h"
#include "base/constants.h"
#include "base/helpers.h"
#include "bets/change.h"
#include "bets/state.h"
#include "config/validation.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/seats.h"
#include "game/state.h"
#include "game/table_choices.h"
#include "game/window_calls.h"
#include "online/digest.h"
#include "online/frm_online.h"
#include "online/host.h"
#include "online/host_panel.h"
#include "online/senders.h"
#include "online/session.h"
#include "online/table_frames.h"
#include "online/transport.h"
#include "online/wire.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/draw.h"
#include "ui/message.h"

namespace marlowen {

namespace {

const Money kMoneyLimit = Money::Units(999'999'999);

// The sender's own seat, 0 when it sits at none.
std::int32_t OwnSeatOf(std::int32_t index) {
    return index >= 1 && index <= 8 ? index : 0;
}

bool FromActingHost(std::int32_t socket) {
    return ClientHosting == -1 && socket == ActingHostSocket && socket >= 2;
}

bool ActingHostOnly(const std::string& code) {
    static const char* codes[] = {"~002", "~014", "~015", "~100", "~101", "~102", "~103",
                                  "~104", "~120", "~121", "~122", "~123", "~124", "~125",
                                  "~127", "~130", "~661", "~662", "~663", "~664", "~666",
                                  "~700", "~701", "~885", "~995", "~996"};
    if (IsConfigurationCode(code) || IsColorCode(code)) return true;
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

// The table's password as typed into the host's box, blanks trimmed.
std::string Password() {
    return TrimBlanks(TablePassword);
}

void AfterPassword(std::int32_t socket, OnlineClientRecord& r) {
    r.PasswordPassed = true;
    SyncClient(socket, true);
    SendMsg(socket, "~004" + BuildWelcomeText(socket));
}

void AskPassword(std::int32_t socket, OnlineClientRecord& r, bool wrong) {
    r.Nonce = digest::Nonce();
    SendMsg(socket, "~003" + std::string(wrong ? "Wrong password.\r\r" : "") + "\t" + r.Nonce);
}

void CheckName(std::int32_t socket, std::int32_t index, const std::string& typed) {
    auto& r = OnlineClients[static_cast<std::size_t>(index)];
    const std::string name = TrimBlanks(typed);
    if (!wire::FieldSafe(name) || CheckPlayerName(name) == 0) {
        SendMsg(socket, "~005" + (wire::FieldSafe(name)
                                      ? MsgText
                                      : std::string("Names cannot hold tabs or line breaks.")));
        return;
    }
    for (std::size_t i = 1; i < OnlineClients.size(); ++i) {
        if (static_cast<std::int32_t>(i) != index && TrimBlanks(OnlineClients[i].Name) == name &&
            (OnlineClients[i].Socket != 0)) {
            SendMsg(socket, "~005Name already taken at this table.");
            return;
        }
    }
    for (std::int32_t s = 1; s <= 8; ++s) {
        if (PlayerName[s] == name &&
            OnlineClients[static_cast<std::size_t>(s)].Socket != r.Socket) {
            SendMsg(socket, "~005Name already taken at this table.");
            return;
        }
    }
    const std::string lower = LowerCase(name);
    if (lower == LowerCase(TrimBlanks(OnlineHostName)) || lower == "host") {
        SendMsg(socket, "~005Name used by host.");
        return;
    }
    r.Name = name.substr(0, 20);
    r.Admitted = true;
    SendMsg(socket, wire::Record("~006", {r.Name, std::to_string(OnlineState)}));
    SyncClient(socket, false);
    SendClientList();
    RefreshOnlineWindow();
}

void SeatClient(std::int32_t socket, std::int32_t index) {
    const std::int32_t s = OnlineClients[static_cast<std::size_t>(index)].Seat;
    if (s < 1 || s > 8 || !PlayerName[s].empty() ||
        OnlineClients[static_cast<std::size_t>(s)].Socket != 0) {
        FreeSpotAnswer(index);
        return;
    }
    const std::string name = TrimBlanks(OnlineClients[static_cast<std::size_t>(index)].Name);
    // The seat record is the client's before the sweep runs, so that the sweep sees a
    // client's seat and not a local player.
    MoveClient2Player(socket, s);
    PlayerName[s] = name;
    SeatPlayer(s, BuyInAmount);
    OnlineClients[static_cast<std::size_t>(s)].Seat = s;
    SendMsg(-1, wire::Record("~888", {std::to_string(s), name, wire::Number(Bankroll[s])}));
    if (CurrentPlayer == 0) CurrentPlayer = s;
    ChipSelection = 1;
    SendMsg(socket, wire::Record("~010", {std::to_string(s), wire::Number(BuyInAmount)}));
    const std::string line =
        ChatLine(HostSpeaker(), name + " joined the game at spot " + RailPositionName(s));
    SendMsg(-1, line);
    AddText2Chat(line);
    SendTable2Central();
    RedrawTable();
}

bool BuyInWithinLimits(Money amount) {
    if (amount <= Money{}) return false;
    if (MinBuyIn > Money::Units(-9'999'999) && amount < MinBuyIn) return false;
    if (MaxBuyIn < Money::Units(9'999'999) && amount > MaxBuyIn) return false;
    return amount <= Money::Units(9'999'999);
}

// "~777": each record a bet request for the sender's seat, placed through the host's own
// rules; the host's result goes to every client, the sender included.
void BetRequest(std::int32_t seat, const std::string& msg) {
    const auto records = wire::Records(msg, "~777", 5);
    if (!records) return;
    std::vector<std::pair<std::int32_t, Money>> wanted;
    for (const auto& f : *records) {
        const auto s = wire::Whole(f[0], 1, 8);
        const auto kind = wire::Whole(f[1], 1, 107);
        const auto amount = wire::Amount(f[2], Money{}, kMoneyLimit);
        if (!s || *s != seat || !kind || !amount) return;
        wanted.emplace_back(static_cast<std::int32_t>(*kind), *amount);
    }
    Money before[108];
    for (std::int32_t k = 1; k <= 107; ++k) before[k] = Bets[seat][k];
    for (const auto& [kind, amount] : wanted) {
        if (OnlineState == 4 && amount != Bets[seat][kind]) {
            PendingAmount = amount - Bets[seat][kind];
            ChangeBet(seat, kind);
        }
        SendBet(seat, kind);
    }
    // The redraw shows only the checks the log holds: every stack the request changed is
    // laid again (the Don't Pass bet and its odds lie together, so both go).
    const std::int32_t flat = K(BetKind::DontPass), odds = K(BetKind::DontPassOdds);
    const bool dont_pass = before[flat] != Bets[seat][flat] || before[odds] != Bets[seat][odds];
    for (std::int32_t k = 1; k <= 107; ++k)
        if (before[k] != Bets[seat][k] || (dont_pass && (k == flat || k == odds))) DrawBet(seat, k);
    RedrawTable();
}

void WorkingRequest(std::int32_t seat, std::int32_t socket, const std::string& msg) {
    const auto records = wire::Records(msg, "~779", 3);
    if (!records) return;
    std::vector<std::pair<std::int32_t, std::int32_t>> states;
    for (const auto& f : *records) {
        const auto s = wire::Whole(f[0], 1, 8);
        const auto kind = wire::Whole(f[1], 1, 107);
        const auto state = wire::Whole(f[2], -1, 2);
        if (!s || *s != seat || !kind || !state) return;
        states.emplace_back(static_cast<std::int32_t>(*kind), static_cast<std::int32_t>(*state));
    }
    if (OnlineState != 4) return;
    for (const auto& [kind, state] : states) BetWorkingState[seat][kind] = state;
    SendMsgAllX(socket, msg);
    RedrawTable();
}

// "~887": only a deposit to or a withdrawal from the ATM, within the buy-in limits.
void BankrollReport(std::int32_t seat, const std::string& msg) {
    const auto f = wire::Fields(msg, "~887", 4);
    if (!f) return;
    const auto s = wire::Whole((*f)[0], 1, 8);
    const auto bank = wire::Amount((*f)[1], -kMoneyLimit, kMoneyLimit);
    const auto begin = wire::Amount((*f)[2], -kMoneyLimit, kMoneyLimit);
    const auto invested = wire::Amount((*f)[3], -kMoneyLimit, kMoneyLimit);
    bool ok = s && *s == seat && bank && begin && invested && *begin == BeginBankroll[seat];
    if (ok) {
        const Money delta = *invested - Invested[seat];
        ok = *bank == Bankroll[seat] + delta;
        if (ok && delta > Money{})
            ok = MaxBuyIn >= Money::Units(9'999'999) || *invested <= MaxBuyIn;
        if (ok && delta < Money{}) ok = Bankroll[seat] - TotalOnTable[seat] + delta >= Money{};
        if (ok) {
            Bankroll[seat] += delta;
            Invested[seat] += delta;
        }
    }
    // The host's figures, whatever the client claimed.
    SendBankroll(-1, seat);
    DrawPlayerStatus();
}

void ComeOutRequest(std::int32_t seat, std::int32_t socket, const std::string& msg) {
    const auto f = wire::Fields(msg, "~899", 2);
    if (!f) return;
    const auto s = wire::Whole((*f)[0], 1, 8);
    if (!s || *s != seat) return;
    if (ApplyTableFrame(msg)) SendMsgAllX(socket, msg);
}

void HostingRequest(std::int32_t socket, std::int32_t index) {
    if (ClientHosting == -1 || LowerCase(TrimBlanks(OnlineHostName)) != "hostable" ||
        !OnlineClients[static_cast<std::size_t>(index)].Admitted) {
        SendMsg(socket, "~0120");
        return;
    }
    RestoreHostPending = true;
    if (AutoRoll) ToggleAutoRoll();
    ActingHostSocket = socket;
    SendMsg(socket, "~128" + wire::Number(TableRunMinutes));
    SendMsg(socket, "~122" + std::to_string(LockoutDelay));
    SendMsg(socket, "~123" + std::to_string(RollDelay));
    SendMsg(socket, "~124" + wire::Flag(AllowNewClientsToChat));
    SendMsg(socket, "~125" + wire::Flag(AllowNewPlayersToAutobet));
    SendMsg(socket, "~126" + wire::Flag(HostColorScheme));
    SendMsg(socket, "~127" + TrimBlanks(OnlineNotes));
    SendMsg(socket, "~664" + wire::Number(AutoRollDelay));
    ClientHosting = -1;
    OnlineClients[static_cast<std::size_t>(index)].ActingHost = true;
    SendClientList();
    SendMsg(socket, "~012-1");
    RefreshOnlineWindow();
}

// The acting host's configuration, held until "~917" closes it and then applied only
// when the whole configuration passes the configuration's own check.
std::vector<std::string> g_staged_configuration;

void StageConfiguration(const std::string& msg) {
    const std::string code = wire::Code(msg);
    if (code == "~918" || code == "~919") return;  // the host keeps its own
    if (g_staged_configuration.size() > 64) g_staged_configuration.clear();
    g_staged_configuration.push_back(msg);
    if (code != "~917") return;
    std::vector<std::string> before = ConfigurationFrames();
    bool ok = true;
    for (const auto& frame : g_staged_configuration) ok = ApplyTableFrame(frame) && ok;
    g_staged_configuration.clear();
    if (ok && !CheckSettings(true)) {
        SendConfiguration(-1);
        DrawTable();
        return;
    }
    for (const auto& frame : before) ApplyTableFrame(frame);
    SendConfiguration(ActingHostSocket);
}

void ActingHostCommand(const std::string& code, const std::string& msg) {
    const std::string rest = msg.substr(4);
    if (IsConfigurationCode(code)) {
        StageConfiguration(msg);
    } else if (code == "~922" || code == "~923" || code == "~924" || code == "~925" ||
               code == "~926") {
        if (ApplyTableFrame(msg)) {
            if (code == "~925") SendColorScheme(-1);
            if (code == "~926") SendMsgAllX(ActingHostSocket, "~926");
            DrawTable();
        }
    } else if (code == "~015") {
        TerminateClientHosting();
    } else if (code == "~661") {
        const auto n = wire::Whole(rest, 0, 300);
        if (n && OnlineState >= 4) StartCountdown(static_cast<std::int32_t>(*n));
    } else if (code == "~662") {
        if (OnlineState > 3) LockoutBets();
    } else if (code == "~663") {
        if (OnlineState > 3) AcceptBets();
    } else if (code == "~666") {
        const auto d1 = wire::Digit(msg, 4, 1, 6), d2 = wire::Digit(msg, 5, 1, 6);
        if (d1 && d2 && msg.size() == 6 && OnlineState >= 4) {
            Die1 = *d1;
            Die2 = *d2;
            RollDice();
        }
    } else if (code == "~664") {
        const auto v = wire::Amount(rest, Money{}, Money::Units(300));
        if (v) AutoRollDelay = *v;
    } else if (code == "~002") {
        const auto f = wire::Fields(msg, code, 2);
        if (f) ApplyTableNames((*f)[0], (*f)[1]);
    } else if (code == "~014") {
        PasswordChanged(rest);
    } else if (code == "~130") {
        const auto f = wire::Fields(msg, code, 3);
        if (!f) return;
        const auto p = wire::Whole((*f)[0], 0, 8), w = wire::Whole((*f)[1], 0, 99),
                   o = wire::Whole((*f)[2], 0, 99);
        if (!p || !w || !o) return;
        MaxPlayers = static_cast<std::int32_t>(*p);
        MaxWaitList = static_cast<std::int32_t>(*w);
        MaxObservers = static_cast<std::int32_t>(*o);
        SendTable2Central();
        RefreshOnlineWindow();
    } else if (code == "~995" || code == "~996") {
        const auto n = wire::Whole(rest, 1, static_cast<std::int64_t>(OnlineClients.size()) - 1);
        if (!n) return;
        const auto& r = OnlineClients[static_cast<std::size_t>(*n)];
        if (r.Socket >= 2 && r.Socket != ActingHostSocket) SendMsg(r.Socket, code);
    } else if (code == "~120" || code == "~121") {
        const auto v = wire::Amount(rest, Money::Units(-9'999'999), Money::Units(9'999'999));
        if (!v) return;
        (code == "~120" ? MinBuyIn : MaxBuyIn) = *v;
        SendMsgAllX(ActingHostSocket, code + wire::Number(*v));
        SendTable2Central();
    } else if (code == "~122" || code == "~123") {
        const auto v = wire::Whole(rest, 0, 300);
        if (!v) return;
        if (code == "~122")
            LockoutDelay = static_cast<std::int32_t>(*v);
        else
            RollDelay = std::max<std::int32_t>(2, static_cast<std::int32_t>(*v));
    } else if (code == "~124" || code == "~125") {
        const auto v = wire::FlagField(rest);
        if (v) (code == "~124" ? AllowNewClientsToChat : AllowNewPlayersToAutobet) = *v;
    } else if (code == "~127") {
        if (rest.size() <= 100 && wire::FieldSafe(rest)) {
            OnlineNotes = rest;
            SendTable2Central();
        }
    } else if (code == "~100" || code == "~101" || code == "~102" || code == "~103" ||
               code == "~104" || code == "~701") {
        const auto n = wire::Whole(rest, 1, static_cast<std::int64_t>(OnlineClients.size()) - 1);
        if (!n) return;
        auto& r = OnlineClients[static_cast<std::size_t>(*n)];
        if (r.Socket < 2) return;
        if (code == "~100" || code == "~101") {
            r.ChatAllowed = code == "~101";
            SendMsg(r.Socket, code + (r.ChatAllowed ? "Your host has enabled your chat."
                                                    : "Your host has disabled your chat."));
        } else if (code == "~102" || code == "~103") {
            r.AutoBetPermitted = code == "~103";
            SendMsg(r.Socket, code + (r.AutoBetPermitted ? "Your host has enabled auto-betting."
                                                         : "Your host has disabled auto-betting."));
        } else if (code == "~104") {
            if (r.Socket != ActingHostSocket && Sockets() != nullptr) Sockets()->Close(r.Socket);
            PollClients();
        } else {
            DeSelectAllClients();
            r.Selected = true;
            ResyncClients();
        }
    }
}

}  // namespace

void ProcessMsgFromClient(std::int32_t clientsocket, const std::string& msg) {
    if (msg == "~PONG") return;
    const std::int32_t index = ClientIndexBySocket(clientsocket);
    if (index == 0) return;  // the lobby's messages and strangers' are not the table's
    auto& r = OnlineClients[static_cast<std::size_t>(index)];

    if (r.LastRollAck == -1) {
        const std::int32_t count = SessionRollCount();
        if (msg == "~667" + std::to_string(count)) {
            r.LastRollAck = count;
            SyncClient(clientsocket, false);
            SendMsg(clientsocket, "~701");
            std::string name = r.Name.substr(0, 20);
            name.resize(20, ' ');
            OnlineEventsLog("    " + name + " was resynced.");
            RefreshOnlineWindow();
        } else {
            r.LastRollAck = 0;
            SendMsg(clientsocket,
                    "~660" + std::to_string(Die1) + std::to_string(Die2) + std::to_string(count));
            OnlineClients[static_cast<std::size_t>(ClientIndexBySocket(clientsocket))].LastRollAck =
                -1;
        }
        return;
    }

    const std::string code = wire::Code(msg);
    if (code.empty()) {
        // A chat line, rebuilt with the name the host knows the sender by.
        if (!r.Admitted || !r.ChatAllowed) return;
        const auto mark = msg.find('\x01');
        if (mark == std::string::npos) return;
        const std::string text = msg.substr(mark + 1);
        if (text.empty() || text.size() > kMaxChatLine ||
            text.rfind("PRIVATE_MESSAGE_FROM_HOST", 0) == 0 || !wire::FieldSafe(text))
            return;
        const std::string line = ChatLine(TrimBlanks(r.Name), text);
        SendMsg(-1, line);
        AddText2Chat(line);
        return;
    }
    if (ActingHostOnly(code)) {
        if (FromActingHost(clientsocket)) ActingHostCommand(code, msg);
        return;
    }
    const std::string rest = msg.substr(4);

    // Admission: hello, password, name. Nothing else counts before it is done.
    if (code == "~001") {
        if (r.Admitted || r.PasswordPassed) return;
        SendMsg(clientsocket, wire::Record("~002", {OnlineGameName, OnlineHostName}));
        if (!Password().empty())
            AskPassword(clientsocket, r, false);
        else
            AfterPassword(clientsocket, r);
        return;
    }
    if (code == "~003") {
        if (r.PasswordPassed || r.Nonce.empty()) return;
        const std::string expected = digest::HmacSha256Hex(Password(), r.Nonce);
        if (rest == expected)
            AfterPassword(clientsocket, r);
        else
            AskPassword(clientsocket, r, true);
        return;
    }
    if (code == "~004") {
        if (r.PasswordPassed && !r.Admitted) CheckName(clientsocket, index, rest);
        return;
    }
    if (!r.Admitted) return;

    const std::int32_t own = OwnSeatOf(index);
    if (code == "~007") {
        SendMsg(clientsocket, "~007" + BuildWelcomeText(clientsocket));
    } else if (code == "~990") {
        if (own == 0) FreeSpotAnswer(index);
    } else if (code == "~008") {
        const auto s = wire::Whole(rest, 1, 8);
        if (own != 0 || !s) return;
        if (PlayerCount >= MaxPlayers || !PlayerName[*s].empty() ||
            OnlineClients[static_cast<std::size_t>(*s)].Socket != 0) {
            FreeSpotAnswer(index);
            return;
        }
        if (SpotOfferTime != 0 && index != 9) {
            FreeSpotAnswer(index);
            return;
        }
        r.Seat = static_cast<std::int32_t>(*s);
        if (MinBuyIn == MaxBuyIn) {
            BuyInAmount = MinBuyIn;
            SeatClient(clientsocket, index);
        } else {
            SendMsg(clientsocket, "~009");
        }
    } else if (code == "~009") {
        if (own != 0 || r.Seat < 1) return;
        const auto amount = wire::Amount(rest, -kMoneyLimit, kMoneyLimit);
        if (!amount || !BuyInWithinLimits(*amount)) {
            SendMsg(clientsocket, "~009");
            return;
        }
        BuyInAmount = *amount;
        SeatClient(clientsocket, index);
    } else if (code == "~991") {
        if (own != 0) return;
        if (WaitCountAllows())
            SendMsg(clientsocket, "~882" + std::to_string(MoveClientToWaitList(clientsocket)));
        else
            SendMsg(clientsocket, "~883");
    } else if (code == "~992") {
        const auto s = wire::Digit(msg, 4, 1, 8);
        if (s && msg.size() == 5 && (*s == own || FromActingHost(clientsocket)))
            MovePlayer2Observer(*s);
    } else if (code == "~011") {
        const auto s = wire::Digit(msg, 4, 1, 8);
        const std::string name = TrimBlanks(msg.substr(std::min<std::size_t>(5, msg.size())));
        if (!s || *s != own || !wire::FieldSafe(name) || CheckPlayerName(name) == 0) return;
        const std::string lower = LowerCase(name);
        if (lower == "host" || lower == LowerCase(TrimBlanks(OnlineHostName))) return;
        for (std::int32_t k = 1; k <= 8; ++k)
            if (k != own && PlayerName[k] == name) return;
        PlayerName[own] = name;
        r.Name = name.substr(0, 20);
        SendMsgAllX(clientsocket, "~011" + std::to_string(own) + name);
        RedrawTable();
        SendClientList();
        SendTable2Central();
    } else if (code == "~012") {
        HostingRequest(clientsocket, index);
    } else if (code == "~667") {
        const auto n = wire::Whole(rest, 0, 2'000'000'000);
        if (n) r.LastRollAck = static_cast<std::int32_t>(*n);
    } else if (code == "~668") {
        if (own != 0 && own == Shooter && msg.size() == 4) {
            PassDice(4);
            SendMsgAllX(clientsocket, "~668");
            RedrawTable();
        }
    } else if (code == "~669") {
        const auto s = wire::Digit(msg, 4, 1, 8);
        const auto flag = wire::FlagField(msg.substr(std::min<std::size_t>(5, msg.size())));
        if (!s || *s != own || !flag) return;
        AutoPassDice[own] = *flag;
        SendMsgAllX(clientsocket, "~669" + std::to_string(own) + wire::Flag(*flag));
    } else if (code == "~777") {
        if (own != 0) BetRequest(own, msg);
    } else if (code == "~779") {
        if (own != 0) WorkingRequest(own, clientsocket, msg);
    } else if (code == "~887") {
        if (own != 0) BankrollReport(own, msg);
    } else if (code == "~899") {
        if (own != 0) ComeOutRequest(own, clientsocket, msg);
    }
}

bool WaitCountAllows() {
    std::int32_t w = 0;
    for (std::size_t i = 9; i < OnlineClients.size(); ++i)
        if (OnlineClients[i].Kind == 'W') ++w;
    return w < MaxWaitList;
}

}  // namespace marlowen
