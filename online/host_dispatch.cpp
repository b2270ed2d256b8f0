// The table host's dispatcher. Every message is checked against its sender: a client
// acts only for its own seat, admission cannot be skipped, and the acting host's
// commands come only from the acting host.
#include <algorithm>
#include <map>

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
#include "platform/clock.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/draw.h"
#include "ui/message.h"

namespace marlowen {

namespace {

using wire::kMoneyLimit;

// The sender's own seat, 0 when it sits at none.
std::int32_t OwnSeatOf(std::int32_t index) {
    // Records 1 to 8 are the seats themselves, so the record's index is the seat number: record 5
    // plays seat 5, while record 9 and beyond, who wait or watch, give 0.
    return index >= 1 && index <= 8 ? index : 0;
}

// All three tests are needed: a client is hosting, this is its socket, and the socket is a
// client's, since 0 and 1 belong to the table and lobby connections.
bool FromActingHost(std::int32_t socket) {
    return ClientHosting == -1 && socket == ActingHostSocket && socket >= 2;
}

// The table's password as typed into the host's box, blanks trimmed.
std::string Password() {
    return TrimBlanks(TablePassword);
}

// What clients prove they know: the verifier of the host's own password under this
// table's salt, or the one an acting host gave (the host then does not know the password).
struct PasswordKey {
    // Both parts travel differently: the salt goes out with each challenge, the verifier stays
    // here and keys the check of the answer.
    std::string salt, verifier;  // no verifier: no password
};
// Made on first use and then kept, so that the salt sent in a challenge is still the one in force
// when the answer arrives.
std::string g_salt;
// Says that g_key rules even when its verifier is empty: an acting host that set no password
// overrides whatever the host's box holds.
bool g_remote_key = false;
PasswordKey g_key;

// The local verifier is worked out anew on each call, so a password typed into the box counts from
// the next challenge or answer on, without any notice to this code.
PasswordKey CurrentKey() {
    if (g_remote_key) return g_key;
    // The salt must exist before the verifier is made from it on the next line.
    if (g_salt.empty()) g_salt = digest::Nonce();
    return {g_salt, Password().empty() ? "" : digest::PasswordVerifier(Password(), g_salt)};
}

// Networks (an IPv4 address, an IPv6 /64, as waiting connections are counted) whose
// connection gave too many wrong answers: the delay of their next challenge and when it
// ends. Kept small: the longest-ended go first.
struct Penalty {
    // Both are milliseconds; `until` is a timeGetTime reading, which wraps to 0 after about 49.7
    // days, so it is compared with Before and not with <.
    std::uint32_t delay = 0, until = 0;
};
// Keyed by ClientNetworkKey, so a new connection from the same address meets the delay its
// predecessor earned. An entry stays after its time has run out, which lets the next penalty
// double from it.
std::map<std::string, Penalty> g_penalties;
constexpr std::size_t kMaxPenalties = 256;

bool Before(std::uint32_t a, std::uint32_t b) {
    return static_cast<std::int32_t>(a - b) < 0;
}

// Called when a connection has used up its wrong answers. Hello reads the entry to hold back the
// next challenge, and PasswordAnswer erases it on a right answer.
void Penalise(const std::string& peer) {
    const std::string network = ClientNetworkKey(peer);
    const std::uint32_t now = timeGetTime();
    // Room is made only for a network not yet listed; one already in the map reuses its entry and
    // pushes nobody out.
    if (g_penalties.size() >= kMaxPenalties && g_penalties.count(network) == 0) {
        auto oldest = g_penalties.begin();
        // Finds the entry whose wait ends earliest. Every entry is looked at, which the limit on
        // the map's size keeps cheap.
        for (auto it = g_penalties.begin(); it != g_penalties.end(); ++it)
            if (Before(it->second.until, oldest->second.until)) oldest = it;
        g_penalties.erase(oldest);
    }
    Penalty& p = g_penalties[network];
    // Successive penalties run 2000, 4000, 8000, 16000 and 32000 ms, then stay at 32000.
    p.delay = p.delay == 0 ? kFirstPasswordDelayMs : std::min(2 * p.delay, kMaxPasswordDelayMs);
    p.until = now + p.delay;
    // Hello copies this time into ChallengeDue, where 0 means that no challenge is held back, so
    // an end that lands exactly on 0 moves on by one millisecond.
    if (p.until == 0) p.until = 1;
}

// A refusal that fits its frame: the text is cut short when it would not.
void Refuse(std::int32_t socket, OnlineMsg code, std::string text) {
    // The four characters taken off are the message code that Msg puts before the text.
    const std::size_t room = wire::kMaxMessage - 4;
    if (wire::ToWire(text).size() > room) {
        // The room is measured on the wire form, whose length can differ from the text's own, so
        // the text is cut to half the room first and then halved again until it fits.
        text = text.substr(0, room / 2);
        while (wire::ToWire(text).size() > room) text.resize(text.size() / 2);
    }
    SendMsg(socket, Msg(code, text));
}

// The name as a refusal quotes it: a long one shortened.
std::string Quoted(const std::string& name) {
    // A name of 24 characters is quoted whole; a longer one shows its first 24 and three dots.
    constexpr std::size_t kShown = 24;
    return name.size() <= kShown ? name : name.substr(0, kShown) + "...";
}

// Whether a client's chat line keeps to a typing pace; the first line past it tells the
// client that its lines are not all passed on.
bool ChatPaceAllows(OnlineClientRecord& r) {
    // The allowance works as a bucket: it refills with time, up to kChatBurst, and each line
    // passed takes 1. After a burst of five, a pause of 6000 ms gives back 3 lines. The unsigned
    // subtraction stays right when the clock wraps.
    const std::uint32_t now = timeGetTime();
    r.ChatAllowance =
        std::min(kChatBurst, r.ChatAllowance + static_cast<double>(now - r.ChatCheckedAt) /
                                                   static_cast<double>(kChatLineMs));
    // Set even when the line is refused, because the time up to now has already been credited and
    // must not be counted twice.
    r.ChatCheckedAt = now;
    if (r.ChatAllowance >= 1) {
        r.ChatAllowance -= 1;
        // A line that passes arms the notice again, so each dry spell brings one notice and not
        // one for every dropped line.
        r.ChatDropNoticed = false;
        return true;
    }
    if (!r.ChatDropNoticed) {
        r.ChatDropNoticed = true;
        SendMsg(r.Socket, ChatLine(HostSpeaker(),
                                   "Your chat lines come faster than anyone can "
                                   "read them: some were not passed on."));
    }
    return false;
}

// The common end of both ways past the password: a right answer, or a hello at a table without
// one. The client answers Welcome with its name, which NameAnswer takes only once PasswordPassed
// is set.
void AfterPassword(std::int32_t socket, OnlineClientRecord& r) {
    r.PasswordPassed = true;
    SyncClient(socket, true);
    SendMsg(socket, Code(OnlineMsg::Welcome) + BuildWelcomeText(socket));
}

// Every challenge gets a fresh nonce, so an answer fits only the latest one and cannot be used
// again. The text has three parts split by tabs: the notice, empty on a first try, then the nonce
// and the salt.
void AskPassword(std::int32_t socket, OnlineClientRecord& r, bool wrong) {
    r.Nonce = digest::Nonce();
    SendMsg(socket, Code(OnlineMsg::Password) + std::string(wrong ? "Wrong password.\r\r" : "") +
                        "\t" + r.Nonce + "\t" + CurrentKey().salt);
}

// The last step of admission. Each refusal returns with Admitted still false, so the client may
// send another name; the checks run from the name's form to its clashes with others.
void CheckName(std::int32_t socket, std::int32_t index, const std::string& typed) {
    auto& r = OnlineClients[static_cast<std::size_t>(index)];
    const std::string name = TrimBlanks(typed);
    // Checked first because the name later becomes one field of tab-separated records, where a tab
    // would shift the fields after it.
    if (!wire::FieldSafe(name)) {
        Refuse(socket, OnlineMsg::NameRejected, "Names cannot hold tabs or line breaks.");
        return;
    }
    // CheckPlayerName gives 0 for a name it refuses and leaves the reason in MsgText, which is
    // copied before anything else can overwrite it.
    if (CheckPlayerName(name) == 0) {
        // The check's answer quotes the name: a long one is quoted shortened.
        std::string text = MsgText;
        // Each search goes on behind the text just put in, so the loop ends even if the shortened
        // form were to match again.
        const std::string shown = Quoted(name);
        if (shown != name)
            for (auto at = text.find(name); at != std::string::npos;
                 at = text.find(name, at + shown.size()))
                text.replace(at, name.size(), shown);
        Refuse(socket, OnlineMsg::NameRejected, text);
        return;
    }
    // The sender's own record is passed over, and so are records without a socket, whose names
    // belong to nobody connected.
    for (std::size_t i = 1; i < OnlineClients.size(); ++i) {
        if (static_cast<std::int32_t>(i) != index && TrimBlanks(OnlineClients[i].Name) == name &&
            (OnlineClients[i].Socket != 0)) {
            SendMsg(socket, Msg(OnlineMsg::NameRejected, "Name already taken at this table."));
            return;
        }
    }
    // Seats are searched as well because a local player at the host has a PlayerName but no client
    // record. The sender's own seat, known by its socket, does not count against it.
    for (std::int32_t s = 1; s <= 8; ++s) {
        if (PlayerName[s] == name &&
            OnlineClients[static_cast<std::size_t>(s)].Socket != r.Socket) {
            SendMsg(socket, Msg(OnlineMsg::NameRejected, "Name already taken at this table."));
            return;
        }
    }
    // Here upper and lower case are taken as equal, so "HOST" is refused like "host": nobody may
    // chat under a name that reads as the host's.
    const std::string lower = LowerCase(name);
    if (lower == LowerCase(TrimBlanks(OnlineHostName)) || lower == "host") {
        SendMsg(socket, Msg(OnlineMsg::NameRejected, "Name used by host."));
        return;
    }
    r.Name = name.substr(0, 20);
    // From here on ProcessMsgFromClient lets the sender's messages reach the kAdmitted handlers.
    r.Admitted = true;
    SendMsg(socket,
            wire::Record(Code(OnlineMsg::NameAccepted), {r.Name, std::to_string(OnlineState)}));
    SyncClient(socket, false);
    SendClientList();
    RefreshOnlineWindow();
}

// Seats the client at the spot kept in its record, with the amount in BuyInAmount; both must be
// set before the call. SpotChoice calls it when the buy-in is fixed, BuyInAnswer when the client
// named one.
void SeatClient(std::int32_t socket, std::int32_t index) {
    const std::int32_t s = OnlineClients[static_cast<std::size_t>(index)].Seat;
    // The spot is tested again although SpotChoice did so, because another client may have taken
    // it while this one was typing its buy-in.
    if (s < 1 || s > 8 || !PlayerName[s].empty() ||
        OnlineClients[static_cast<std::size_t>(s)].Socket != 0) {
        FreeSpotAnswer(index);
        return;
    }
    // Copied before the move, since afterwards the client's record is number s and the old index
    // may no longer be its own.
    const std::string name = TrimBlanks(OnlineClients[static_cast<std::size_t>(index)].Name);
    // The seat record is the client's before the sweep runs, so that the sweep sees a
    // client's seat and not a local player.
    MoveClient2Player(socket, s);
    PlayerName[s] = name;
    SeatPlayer(s, BuyInAmount);
    // The seat is written into the record at its new place, so that record s and its Seat agree.
    OnlineClients[static_cast<std::size_t>(s)].Seat = s;
    // Socket -1 addresses all clients. They hear of the new player and bankroll before the joining
    // client gets its own Seated answer.
    SendMsg(-1, wire::Record(Code(OnlineMsg::Player),
                             {std::to_string(s), name, wire::Number(Bankroll[s])}));
    if (CurrentPlayer == 0) CurrentPlayer = s;
    ChipSelection = 1;
    SendMsg(socket,
            wire::Record(Code(OnlineMsg::Seated), {std::to_string(s), wire::Number(BuyInAmount)}));
    const std::string line =
        ChatLine(HostSpeaker(), name + " joined the game at spot " + RailPositionName(s));
    SendMsg(-1, line);
    AddText2Chat(line);
    SendTable2Central();
    RedrawTable();
}

// The limits ±9,999,999 mean that no limit is set. With limits of 100 and 500, 99 fails and 500
// passes; with none set, the amount must still be above zero and at most 9,999,999.
bool BuyInWithinLimits(Money amount) {
    if (amount <= Money{}) return false;
    if (MinBuyIn > Money::Units(-9'999'999) && amount < MinBuyIn) return false;
    if (MaxBuyIn < Money::Units(9'999'999) && amount > MaxBuyIn) return false;
    return amount <= Money::Units(9'999'999);
}

// `Bet`: each record a bet request for the sender's seat, placed through the host's own
// rules; the host's result goes to every client, the sender included.
void BetRequest(std::int32_t seat, const std::string& msg) {
    const auto records = wire::Records(msg, Code(OnlineMsg::Bet), 5);
    if (!records) return;
    // All records are read before the first bet is placed, so one bad field or another player's
    // seat drops the whole request and leaves the bets as they were.
    std::vector<std::pair<std::int32_t, Money>> wanted;
    for (const auto& f : *records) {
        const auto s = wire::Whole(f[0], 1, 8);
        const auto kind = wire::Whole(f[1], 1, 107);
        // The lower bound is zero, so a bet can be asked down to nothing but not below.
        const auto amount = wire::Amount(f[2], Money{}, kMoneyLimit);
        if (!s || *s != seat || !kind || !amount) return;
        wanted.emplace_back(static_cast<std::int32_t>(*kind), *amount);
    }
    // Bets are numbered 1 to 107, hence 108 places. The copy is needed because it shows afterwards
    // which stacks really changed, whatever the rules made of the request.
    Money before[108];
    for (std::int32_t k = 1; k <= 107; ++k) before[k] = Bets[seat][k];
    for (const auto& [kind, amount] : wanted) {
        // The client names the total it wants, ChangeBet works on the difference: with 10 on the
        // table and 25 wanted, PendingAmount is 15; with 0 wanted it is -10.
        if (OnlineState == 4 && amount != Bets[seat][kind]) {
            PendingAmount = amount - Bets[seat][kind];
            ChangeBet(seat, kind);
        }
        // Sent even when nothing was changed, so a client whose bet was refused gets the host's
        // figure back.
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

// As with bets, one bad record drops the whole message. That is also why the text can be relayed
// unchanged: each of its fields has been checked against the sender's seat.
void WorkingRequest(std::int32_t seat, std::int32_t socket, const std::string& msg) {
    const auto records = wire::Records(msg, Code(OnlineMsg::Working), 3);
    if (!records) return;
    std::vector<std::pair<std::int32_t, std::int32_t>> states;
    for (const auto& f : *records) {
        const auto s = wire::Whole(f[0], 1, 8);
        const auto kind = wire::Whole(f[1], 1, 107);
        const auto state = wire::Whole(f[2], -1, 2);
        if (!s || *s != seat || !kind || !state) return;
        states.emplace_back(static_cast<std::int32_t>(*kind), static_cast<std::int32_t>(*state));
    }
    // Outside this state the request is dropped without an answer, and no other client hears of
    // it.
    if (OnlineState != 4) return;
    for (const auto& [kind, state] : states) BetWorkingState[seat][kind] = state;
    SendMsgAllX(socket, msg);
    RedrawTable();
}

// `Bankroll`: only a deposit to or a withdrawal from the ATM, within the buy-in limits.
void BankrollReport(std::int32_t seat, const std::string& msg) {
    const auto f = wire::Fields(msg, Code(OnlineMsg::Bankroll), 4);
    // A message that cannot be split into four fields gets no answer; any other, accepted or not,
    // is answered with the host's figures at the end.
    if (!f) return;
    const auto s = wire::Whole((*f)[0], 1, 8);
    const auto bank = wire::Amount((*f)[1], -kMoneyLimit, kMoneyLimit);
    const auto begin = wire::Amount((*f)[2], -kMoneyLimit, kMoneyLimit);
    const auto invested = wire::Amount((*f)[3], -kMoneyLimit, kMoneyLimit);
    // The starting bankroll is not the client's to change, so a report with another value is
    // refused.
    bool ok = s && *s == seat && bank && begin && invested && *begin == BeginBankroll[seat];
    if (ok) {
        // The invested sum tells how much was moved, and the bankroll must have moved by the same.
        // With 200 invested and a bankroll of 350, a report of 300 and 450 is a deposit of 100;
        // 300 and 460 is refused.
        const Money delta = *invested - Invested[seat];
        ok = *bank == Bankroll[seat] + delta;
        if (ok && delta > Money{})
            ok = MaxBuyIn >= Money::Units(9'999'999) || *invested <= MaxBuyIn;
        // Chips lying on the table cannot be withdrawn: with a bankroll of 350 and 300 on the
        // table, taking out 50 leaves 0 and passes, while 60 is refused.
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
    const auto f = wire::Fields(msg, Code(OnlineMsg::ConfigComeOutWorking), 2);
    if (!f) return;
    const auto s = wire::Whole((*f)[0], 1, 8);
    if (!s || *s != seat) return;
    // Relayed only when the host itself could apply it, so the clients do not run ahead of the
    // host's table.
    if (ApplyTableFrame(msg)) SendMsgAllX(socket, msg);
}

// Hands the host's commands to a client. It takes an admitted client, a host name of "hostable" in
// any case, and no other acting host; otherwise the answer is "0".
void HostingRequest(std::int32_t socket, std::int32_t index) {
    if (ClientHosting == -1 || LowerCase(TrimBlanks(OnlineHostName)) != "hostable" ||
        !OnlineClients[static_cast<std::size_t>(index)].Admitted) {
        SendMsg(socket, Msg(OnlineMsg::HostRequest, "0"));
        return;
    }
    RestoreHostPending = true;
    // Automatic rolling stops at the handover, as the acting host gives the roll command from now
    // on.
    if (AutoRoll) ToggleAutoRoll();
    ActingHostSocket = socket;
    // The current settings go out before the "-1" that grants the request, so the client has them
    // by the time it learns that it is the host.
    SendMsg(socket, Code(OnlineMsg::TableRunTime) + wire::Number(TableRunMinutes));
    SendMsg(socket, Code(OnlineMsg::LockoutDelay) + std::to_string(LockoutDelay));
    SendMsg(socket, Code(OnlineMsg::RollDelay) + std::to_string(RollDelay));
    SendMsg(socket, Code(OnlineMsg::NewClientChat) + wire::Flag(AllowNewClientsToChat));
    SendMsg(socket, Code(OnlineMsg::NewPlayerAutoBet) + wire::Flag(AllowNewPlayersToAutobet));
    SendMsg(socket, Code(OnlineMsg::HostColorScheme) + wire::Flag(HostColorScheme));
    SendMsg(socket, Code(OnlineMsg::TableNotes) + TrimBlanks(OnlineNotes));
    SendMsg(socket, Code(OnlineMsg::AutoRollDelay) + wire::Number(AutoRollDelay));
    // With ActingHostSocket set above, this completes what FromActingHost asks for: from here the
    // client's commands are obeyed.
    ClientHosting = -1;
    OnlineClients[static_cast<std::size_t>(index)].ActingHost = true;
    SendClientList();
    SendMsg(socket, Msg(OnlineMsg::HostRequest, "-1"));
    RefreshOnlineWindow();
}

// The acting host's configuration, held until `ConfigPennyPayoffs` closes it and then applied only
// when the whole configuration passes the configuration's own check.
std::vector<std::string> g_staged_configuration;

// Collects frames until the closing one, then applies them together. Either the new settings pass
// and go to everybody, or the old ones are put back.
void StageConfiguration(const std::string& msg) {
    const std::string code = wire::Code(msg);
    if (code == Code(OnlineMsg::ConfigNegativeBankroll) || code == Code(OnlineMsg::GameState))
        return;  // the host keeps its own
    // Bounds what can pile up when the closing frame never comes: with 65 frames held, the next
    // one starts a new collection.
    if (g_staged_configuration.size() > 64) g_staged_configuration.clear();
    g_staged_configuration.push_back(msg);
    if (code != Code(OnlineMsg::ConfigPennyPayoffs)) return;
    // Taken before the first frame is applied, as the settings are changed in place and this copy
    // is the only way back.
    std::vector<std::string> before = ConfigurationFrames();
    bool ok = true;
    // The call stands before `&& ok`, so every frame is applied even after one has failed; the
    // failure is remembered in ok.
    for (const auto& frame : g_staged_configuration) ok = ApplyTableFrame(frame) && ok;
    g_staged_configuration.clear();
    // A true result from CheckSettings means a problem was found.
    if (ok && !CheckSettings(true)) {
        SendConfiguration(-1);
        DrawTable();
        return;
    }
    // Only the acting host is sent the restored settings, because the others were never told of
    // the refused ones.
    for (const auto& frame : before) ApplyTableFrame(frame);
    SendConfiguration(ActingHostSocket);
}

// A client's message as a handler gets it: the sender's socket, record and own seat,
// which message it is, the whole text and what follows the code.
struct FromClient {
    std::int32_t socket;
    std::int32_t index;
    // A reference into OnlineClients, good for this call only. Seating moves a client to another
    // record, so SpotChoice and BuyInAnswer do that as their last step.
    OnlineClientRecord& r;
    std::int32_t own;
    OnlineMsg id;
    const std::string& msg;
    std::string rest;
};
using HostHandler = void (*)(const FromClient&);

// The acting host's commands.
void StageFrame(const FromClient& m) {
    StageConfiguration(m.msg);
}
void ColorFrame(const FromClient& m) {
    // Unlike the configuration, a colour frame stands alone, so one that fails is dropped without
    // anything to put back.
    if (!ApplyTableFrame(m.msg)) return;
    if (m.id == OnlineMsg::ColorPlayers) SendColorScheme(-1);
    if (m.id == OnlineMsg::NoHostColorScheme)
        SendMsgAllX(ActingHostSocket, Code(OnlineMsg::NoHostColorScheme));
    DrawTable();
}
void EndHosting(const FromClient&) {
    TerminateClientHosting();
}
void StartCountdownCommand(const FromClient& m) {
    const auto n = wire::Whole(m.rest, 0, 300);
    if (n && OnlineState >= 4) StartCountdown(static_cast<std::int32_t>(*n));
}
void LockoutCommand(const FromClient&) {
    if (OnlineState > 3) LockoutBets();
}
void AcceptCommand(const FromClient&) {
    if (OnlineState > 3) AcceptBets();
}
void RollCommand(const FromClient& m) {
    // The two dice follow the four-character code as single digits, and the message must end
    // there: the code and "36" set Die1 to 3 and Die2 to 6.
    const auto d1 = wire::Digit(m.msg, 4, 1, 6), d2 = wire::Digit(m.msg, 5, 1, 6);
    if (d1 && d2 && m.msg.size() == 6 && OnlineState >= 4) {
        // RollDice takes no arguments, so the dice are laid out before the call.
        Die1 = *d1;
        Die2 = *d2;
        RollDice();
    }
}
void AutoRollDelayCommand(const FromClient& m) {
    const auto v = wire::Amount(m.rest, Money{}, Money::Units(300));
    if (v) AutoRollDelay = *v;
}
void TableNamesCommand(const FromClient& m) {
    const auto f = wire::Fields(m.msg, Code(m.id), 2);
    if (f) ApplyTableNames((*f)[0], (*f)[1]);
}
// The acting host's new password, as a salt and its verifier (both empty: none).
void PasswordCommand(const FromClient& m) {
    const auto f = wire::Fields(m.msg, Code(m.id), 2);
    if (f && SetTablePasswordKey((*f)[0], (*f)[1])) RefreshOnlineWindow();
}
void LimitsCommand(const FromClient& m) {
    const auto f = wire::Fields(m.msg, Code(m.id), 3);
    if (!f) return;
    // All three numbers are read before any is stored, so a bad one leaves the old limits whole.
    const auto p = wire::Whole((*f)[0], 0, 8), w = wire::Whole((*f)[1], 0, 99),
               o = wire::Whole((*f)[2], 0, 99);
    if (!p || !w || !o) return;
    MaxPlayers = static_cast<std::int32_t>(*p);
    MaxWaitList = static_cast<std::int32_t>(*w);
    MaxObservers = static_cast<std::int32_t>(*o);
    SendTable2Central();
    RefreshOnlineWindow();
}
// The client record a command names, when it is a connected client's.
OnlineClientRecord* NamedClient(const FromClient& m) {
    // The command names a record by its number, not by socket. Number 0 is outside the range, and
    // a record without a client's socket gives nullptr, which every caller tests.
    const auto n = wire::Whole(m.rest, 1, static_cast<std::int64_t>(OnlineClients.size()) - 1);
    if (!n) return nullptr;
    auto& r = OnlineClients[static_cast<std::size_t>(*n)];
    return r.Socket >= 2 ? &r : nullptr;
}
void LinkCommand(const FromClient& m) {
    const auto* r = NamedClient(m);
    if (r != nullptr && r->Socket != ActingHostSocket) SendMsg(r->Socket, Code(m.id));
}
void BuyInLimitCommand(const FromClient& m) {
    // The range includes ±9,999,999, the values that stand for no limit, so the acting host can
    // also lift one.
    const auto v = wire::Amount(m.rest, Money::Units(-9'999'999), Money::Units(9'999'999));
    if (!v) return;
    (m.id == OnlineMsg::MinBuyIn ? MinBuyIn : MaxBuyIn) = *v;
    SendMsgAllX(ActingHostSocket, Code(m.id) + wire::Number(*v));
    SendTable2Central();
}
void DelayCommand(const FromClient& m) {
    const auto v = wire::Whole(m.rest, 0, 300);
    if (!v) return;
    // The roll delay has a floor of 2, so 0 and 1 are stored as 2; the lockout delay may be 0.
    if (m.id == OnlineMsg::LockoutDelay)
        LockoutDelay = static_cast<std::int32_t>(*v);
    else
        RollDelay = std::max<std::int32_t>(2, static_cast<std::int32_t>(*v));
}
void NewcomerCommand(const FromClient& m) {
    const auto v = wire::FlagField(m.rest);
    if (v)
        (m.id == OnlineMsg::NewClientChat ? AllowNewClientsToChat : AllowNewPlayersToAutobet) = *v;
}
void NotesCommand(const FromClient& m) {
    if (m.rest.size() <= 100 && wire::PlainField(m.rest)) {
        OnlineNotes = m.rest;
        SendTable2Central();
    }
}
void ChatPermissionCommand(const FromClient& m) {
    auto* r = NamedClient(m);
    if (r == nullptr) return;
    r->ChatAllowed = m.id == OnlineMsg::ChatOn;
    SendMsg(r->Socket,
            Code(m.id) + std::string(r->ChatAllowed ? "Your host has enabled your chat."
                                                    : "Your host has disabled your chat."));
}
void AutoBetPermissionCommand(const FromClient& m) {
    auto* r = NamedClient(m);
    if (r == nullptr) return;
    r->AutoBetPermitted = m.id == OnlineMsg::AutoBetOn;
    SendMsg(r->Socket,
            Code(m.id) + std::string(r->AutoBetPermitted ? "Your host has enabled auto-betting."
                                                         : "Your host has disabled auto-betting."));
}
void RemoveCommand(const FromClient& m) {
    const auto* r = NamedClient(m);
    if (r == nullptr) return;
    // The acting host cannot remove itself this way; its hosting ends through EndClientHosting.
    if (r->Socket != ActingHostSocket) CloseConnection(r->Socket);
    PollClients();
}
void ResyncCommand(const FromClient& m) {
    auto* r = NamedClient(m);
    if (r == nullptr) return;
    // ResyncClients is given no client but works on the selected ones, so earlier selections are
    // cleared before this one is marked.
    DeSelectAllClients();
    r->Selected = true;
    ResyncClients();
}

// Where several messages share a handler, the handler tells them apart by m.id. Each handler runs
// only after FromActingHost has passed, so none of them tests the sender again.
constexpr MessageHandler<HostHandler> kActingList[] = {
    {OnlineMsg::TableInfo, TableNamesCommand},
    {OnlineMsg::TablePassword, PasswordCommand},
    {OnlineMsg::EndClientHosting, EndHosting},
    {OnlineMsg::ChatOff, ChatPermissionCommand},
    {OnlineMsg::ChatOn, ChatPermissionCommand},
    {OnlineMsg::AutoBetOff, AutoBetPermissionCommand},
    {OnlineMsg::AutoBetOn, AutoBetPermissionCommand},
    {OnlineMsg::RemoveClients, RemoveCommand},
    {OnlineMsg::MinBuyIn, BuyInLimitCommand},
    {OnlineMsg::MaxBuyIn, BuyInLimitCommand},
    {OnlineMsg::LockoutDelay, DelayCommand},
    {OnlineMsg::RollDelay, DelayCommand},
    {OnlineMsg::NewClientChat, NewcomerCommand},
    {OnlineMsg::NewPlayerAutoBet, NewcomerCommand},
    {OnlineMsg::TableNotes, NotesCommand},
    {OnlineMsg::ClientLimits, LimitsCommand},
    {OnlineMsg::Resynced, ResyncCommand},
    {OnlineMsg::SiteLink, LinkCommand},
    {OnlineMsg::FilesLink, LinkCommand},
    {OnlineMsg::Countdown, StartCountdownCommand},
    {OnlineMsg::LockoutBets, LockoutCommand},
    {OnlineMsg::AcceptBets, AcceptCommand},
    {OnlineMsg::AutoRollDelay, AutoRollDelayCommand},
    {OnlineMsg::RollResult, RollCommand},
};

// The configuration is staged until it is whole; the colours apply at once.
constexpr std::array<HostHandler, kOnlineMessageCount> ActingHandlers() {
    // Starts from the list and then fills two whole ranges; a message in a range gets the range's
    // handler even if the list names another.
    auto out = HandlersByMessage(kActingList);
    for (const auto& info : kOnlineMessages) {
        if (InRange(info.msg, OnlineMsg::ConfigDenomination, OnlineMsg::GameState))
            out[static_cast<std::size_t>(info.msg)] = StageFrame;
        if (InRange(info.msg, OnlineMsg::ColorPalette, OnlineMsg::NoHostColorScheme))
            out[static_cast<std::size_t>(info.msg)] = ColorFrame;
    }
    return out;
}
constexpr auto kFromActingHost = ActingHandlers();

// Admission: hello, password, name. Nothing else counts before it is done.
void Hello(const FromClient& m) {
    // A hello is ignored once the password is passed and while a challenge is held back, so
    // repeating it does not bring the challenge any sooner.
    if (m.r.Admitted || m.r.PasswordPassed || m.r.ChallengeDue != 0) return;
    // The hello answered counts once: a repeated one keeps no connection fresh.
    if (m.r.Nonce.empty()) m.r.AnsweredAt = timeGetTime();
    SendMsg(m.socket, wire::Record(Code(OnlineMsg::TableInfo), {OnlineGameName, OnlineHostName}));
    if (!TableHasPassword()) {
        AfterPassword(m.socket, m.r);
        return;
    }
    // A network that gave too many wrong answers waits for its next challenge.
    const auto p = g_penalties.find(ClientNetworkKey(m.r.Address));
    if (p != g_penalties.end() && Before(timeGetTime(), p->second.until)) {
        // With no nonce, PasswordAnswer takes no answers during the wait. SendHeldChallenges sends
        // the challenge when ChallengeDue is reached.
        m.r.Nonce.clear();
        m.r.ChallengeDue = p->second.until;
        return;
    }
    AskPassword(m.socket, m.r, false);
}
void PasswordAnswer(const FromClient& m) {
    // An empty nonce means no challenge is open, so there is nothing an answer could fit.
    if (m.r.PasswordPassed || m.r.Nonce.empty()) return;
    m.r.AnsweredAt = timeGetTime();
    // The client sends the HMAC of the nonce, keyed by the verifier, so neither password nor
    // verifier crosses the wire in an answer.
    const std::string expected = digest::HmacSha256Hex(CurrentKey().verifier, m.r.Nonce);
    if (m.rest == expected) {
        // A right answer also wipes the address's record, so later mistakes start again at the
        // shortest delay.
        g_penalties.erase(ClientNetworkKey(m.r.Address));
        AfterPassword(m.socket, m.r);
        return;
    }
    // The first and second wrong answers each bring a new challenge; the third falls through to
    // the closing below. The count belongs to the connection, the delay to the address.
    if (++m.r.WrongAnswers < kPasswordTries) {
        AskPassword(m.socket, m.r, true);
        return;
    }
    // Guessing ends here: the connection closes, and the address waits for its next try.
    m.r.Nonce.clear();
    Penalise(m.r.Address);
    // Sent before the connection is closed, as nothing can reach the client afterwards.
    SendMsg(m.socket, ChatLine(HostSpeaker(), "Too many wrong passwords. Please try again later."));
    CloseConnection(m.socket);
    PollClients();
}
void NameAnswer(const FromClient& m) {
    if (!m.r.PasswordPassed || m.r.Admitted) return;
    m.r.AnsweredAt = timeGetTime();
    CheckName(m.socket, m.index, m.rest);
}

// These handlers run for clients not yet admitted, so each tests for itself which steps are
// already done. The name arrives under the Welcome code, the same one that asked for it.
constexpr MessageHandler<HostHandler> kAdmissionList[] = {
    {OnlineMsg::Hello, Hello},
    {OnlineMsg::Password, PasswordAnswer},
    {OnlineMsg::Welcome, NameAnswer},
};
constexpr auto kAdmission = HandlersByMessage(kAdmissionList);

// An admitted client's requests.
void WelcomeAgain(const FromClient& m) {
    SendMsg(m.socket, Code(OnlineMsg::WelcomeText) + BuildWelcomeText(m.socket));
}
void WantToPlay(const FromClient& m) {
    if (m.own == 0) FreeSpotAnswer(m.index);
}
void SpotChoice(const FromClient& m) {
    const auto s = wire::Whole(m.rest, 1, 8);
    // A client that already has a seat cannot choose a second one.
    if (m.own != 0 || !s) return;
    if (PlayerCount >= MaxPlayers || !PlayerName[*s].empty() ||
        OnlineClients[static_cast<std::size_t>(*s)].Socket != 0) {
        FreeSpotAnswer(m.index);
        return;
    }
    // While a spot is on offer, only record 9, the first behind the seats, may take one; the
    // others are answered as if they had asked for the free spots.
    if (SpotOfferTime != 0 && m.index != 9) {
        FreeSpotAnswer(m.index);
        return;
    }
    // Kept in the record because the buy-in may come in a later message; BuyInAnswer and
    // SeatClient read the choice from here.
    m.r.Seat = static_cast<std::int32_t>(*s);
    // With equal limits there is only one possible amount, so the client is seated at once without
    // being asked.
    if (MinBuyIn == MaxBuyIn) {
        BuyInAmount = MinBuyIn;
        SeatClient(m.socket, m.index);
    } else {
        SendMsg(m.socket, Code(OnlineMsg::BuyIn));
    }
}
void BuyInAnswer(const FromClient& m) {
    // Without a chosen spot, a buy-in has nothing to pay for and is ignored.
    if (m.own != 0 || m.r.Seat < 1) return;
    const auto amount = wire::Amount(m.rest, -kMoneyLimit, kMoneyLimit);
    // An unreadable amount and one outside the limits are treated alike: the question is sent
    // again and the chosen spot stays in the record.
    if (!amount || !BuyInWithinLimits(*amount)) {
        SendMsg(m.socket, Code(OnlineMsg::BuyIn));
        return;
    }
    BuyInAmount = *amount;
    SeatClient(m.socket, m.index);
}
void JoinWaitList(const FromClient& m) {
    if (m.own != 0) return;
    if (WaitCountAllows())
        SendMsg(m.socket,
                Code(OnlineMsg::WaitListPosition) + std::to_string(MoveClientToWaitList(m.socket)));
    else
        SendMsg(m.socket, Code(OnlineMsg::TableFull));
}
void BecomeObserver(const FromClient& m) {
    // The seat is one digit after the code. A client may give up only its own seat, but the acting
    // host may move any player; a client without a seat has own 0, which no digit from 1 to 8
    // matches.
    const auto s = wire::Digit(m.msg, 4, 1, 8);
    if (s && m.msg.size() == 5 && (*s == m.own || FromActingHost(m.socket)))
        MovePlayer2Observer(*s);
}
void Rename(const FromClient& m) {
    const std::int32_t own = m.own;
    const auto s = wire::Digit(m.msg, 4, 1, 8);
    // The start is held to the message's length, since substr throws when it starts past the end;
    // a message too short gives an empty name.
    const std::string name = TrimBlanks(m.msg.substr(std::min<std::size_t>(5, m.msg.size())));
    // Unlike at admission, a refused new name brings no answer: the old one simply stays.
    if (!s || *s != own || !wire::FieldSafe(name) || CheckPlayerName(name) == 0) return;
    const std::string lower = LowerCase(name);
    if (lower == "host" || lower == LowerCase(TrimBlanks(OnlineHostName))) return;
    for (std::int32_t k = 1; k <= 8; ++k)
        if (k != own && PlayerName[k] == name) return;
    PlayerName[own] = name;
    m.r.Name = name.substr(0, 20);
    SendMsgAllX(m.socket, Code(OnlineMsg::RenamePlayer) + std::to_string(own) + name);
    RedrawTable();
    SendClientList();
    SendTable2Central();
}
void HostingAsked(const FromClient& m) {
    HostingRequest(m.socket, m.index);
}
void RollAcknowledged(const FromClient& m) {
    // Negative numbers are kept out because a LastRollAck of -1 marks a client still being
    // resynced, and a client must not set that mark itself.
    const auto n = wire::Whole(m.rest, 0, 2'000'000'000);
    if (n) m.r.LastRollAck = static_cast<std::int32_t>(*n);
}
void PassDiceAsked(const FromClient& m) {
    // Only the shooter may pass the dice, and the message must be the bare code of four
    // characters.
    if (m.own != 0 && m.own == Shooter && m.msg.size() == 4) {
        PassDice(4);
        SendMsgAllX(m.socket, Code(OnlineMsg::PassDice));
        RedrawTable();
    }
}
void AutoPassDiceChoice(const FromClient& m) {
    const auto s = wire::Digit(m.msg, 4, 1, 8);
    const auto flag = wire::FlagField(m.msg.substr(std::min<std::size_t>(5, m.msg.size())));
    if (!s || *s != m.own || !flag) return;
    AutoPassDice[m.own] = *flag;
    SendMsgAllX(m.socket,
                Code(OnlineMsg::AutoPassDice) + std::to_string(m.own) + wire::Flag(*flag));
}
void BetsAsked(const FromClient& m) {
    if (m.own != 0) BetRequest(m.own, m.msg);
}
void WorkingAsked(const FromClient& m) {
    if (m.own != 0) WorkingRequest(m.own, m.socket, m.msg);
}
void BankrollAsked(const FromClient& m) {
    if (m.own != 0) BankrollReport(m.own, m.msg);
}
void ComeOutAsked(const FromClient& m) {
    if (m.own != 0) ComeOutRequest(m.own, m.socket, m.msg);
}

// Reached only by admitted clients. The handlers for play rely on m.own, so a client without a
// seat can send these messages but changes nothing.
constexpr MessageHandler<HostHandler> kAdmittedList[] = {
    {OnlineMsg::WelcomeText, WelcomeAgain},
    {OnlineMsg::WantToPlay, WantToPlay},
    {OnlineMsg::TableSpot, SpotChoice},
    {OnlineMsg::BuyIn, BuyInAnswer},
    {OnlineMsg::JoinWaitList, JoinWaitList},
    {OnlineMsg::BecomeObserver, BecomeObserver},
    {OnlineMsg::RenamePlayer, Rename},
    {OnlineMsg::HostRequest, HostingAsked},
    {OnlineMsg::RollAck, RollAcknowledged},
    {OnlineMsg::PassDice, PassDiceAsked},
    {OnlineMsg::AutoPassDice, AutoPassDiceChoice},
    {OnlineMsg::Bet, BetsAsked},
    {OnlineMsg::Working, WorkingAsked},
    {OnlineMsg::Bankroll, BankrollAsked},
    {OnlineMsg::ConfigComeOutWorking, ComeOutAsked},
};
constexpr auto kAdmitted = HandlersByMessage(kAdmittedList);

}  // namespace

void ProcessMsgFromClient(std::int32_t clientsocket, const std::string& msg) {
    // Answered before FrameSeen is set, so a pong alone does not count as a client's first frame.
    if (msg == Code(OnlineMsg::Pong)) return;
    const std::int32_t index = ClientIndexBySocket(clientsocket);
    if (index == 0) return;  // the lobby's messages and strangers' are not the table's
    auto& r = OnlineClients[static_cast<std::size_t>(index)];
    r.FrameSeen = true;

    // While LastRollAck is -1 the client is being resynced, and whatever it sends is used up here.
    // Only RollAck with the current count ends this: at a count of 57 the message must be that
    // code followed by 57.
    if (r.LastRollAck == -1) {
        const std::int32_t count = SessionRollCount();
        if (msg == Code(OnlineMsg::RollAck) + std::to_string(count)) {
            r.LastRollAck = count;
            SyncClient(clientsocket, false);
            SendMsg(clientsocket, Code(OnlineMsg::Resynced));
            std::string name = r.Name.substr(0, 20);
            // Padded to 20 characters so that the entries in the log line up.
            name.resize(20, ' ');
            OnlineEventsLog("    " + name + " was resynced.");
            RefreshOnlineWindow();
        } else {
            // Any other message brings the dice and the count once more, and is itself dropped.
            r.LastRollAck = 0;
            SendMsg(clientsocket, Code(OnlineMsg::Resync) + std::to_string(Die1) +
                                      std::to_string(Die2) + std::to_string(count));
            // The record is looked up again by its socket after the sending, and not taken from r,
            // before it is marked as waiting again.
            OnlineClients[static_cast<std::size_t>(ClientIndexBySocket(clientsocket))].LastRollAck =
                -1;
        }
        return;
    }

    const std::string code = wire::Code(msg);
    if (code.empty()) {
        // A chat line, rebuilt with the name the host knows the sender by.
        if (!r.Admitted || !r.ChatAllowed) return;
        // Only what follows the mark is used; whatever name the client put before it is dropped.
        const auto mark = msg.find('\x01');
        if (mark == std::string::npos) return;
        const std::string text = CleanChatText(msg.substr(mark + 1));
        // ChatPaceAllows stands last because it uses up allowance: a line refused for another
        // reason costs the client nothing.
        if (text.empty() || text.size() > kMaxChatLine ||
            text.rfind("PRIVATE_MESSAGE_FROM_HOST", 0) == 0 || !ChatPaceAllows(r))
            return;
        const std::string line = ChatLine(TrimBlanks(r.Name), text);
        SendMsg(-1, line);
        AddText2Chat(line);
        return;
    }
    const auto id = FindOnlineMsg(code);
    if (!id) return;
    // Every code is four characters long, so the rest begins at 4.
    FromClient m{clientsocket, index, r, OwnSeatOf(index), *id, msg, msg.substr(4)};
    const auto i = static_cast<std::size_t>(*id);
    // The acting host's commands come only from the acting host; a message that only the
    // acting host sends is nobody else's to send.
    if (kFromActingHost[i] != nullptr && FromActingHost(clientsocket)) {
        kFromActingHost[i](m);
        return;
    }
    // An acting host's message that is not among its commands also comes here, since the acting
    // host may sit at the table and play like other clients.
    if (!Travels(*id, msgdir::ToHost)) return;
    // Admission comes before the test of Admitted below, or no client could ever become admitted.
    if (kAdmission[i] != nullptr) {
        kAdmission[i](m);
        return;
    }
    if (r.Admitted && kAdmitted[i] != nullptr) kAdmitted[i](m);
}

void SendHeldChallenges() {
    const std::uint32_t now = timeGetTime();
    // Starts at 9 because the records before it are seats, and a client waiting for its challenge
    // has none yet.
    for (std::size_t i = 9; i < OnlineClients.size(); ++i) {
        auto& r = OnlineClients[i];
        if (r.ChallengeDue == 0 || Before(now, r.ChallengeDue)) continue;
        // Cleared before the challenge goes out, so that the next tick does not send it again.
        r.ChallengeDue = 0;
        AskPassword(r.Socket, r, false);
    }
}

bool TableHasPassword() {
    return !CurrentKey().verifier.empty();
}

bool SetTablePasswordKey(const std::string& salt, const std::string& verifier) {
    // Both empty is a valid request for no password; one empty without the other is refused, and
    // the key in force stays.
    const bool none = salt.empty() && verifier.empty();
    if (!none && (salt.empty() || salt.size() > 64 || !wire::FieldSafe(salt) ||
                  !digest::IsVerifier(verifier)))
        return false;
    // Set even when the password is being removed, so that the empty key counts and not the host's
    // box.
    g_remote_key = true;
    g_key = {salt, verifier};
    // The host's box held the old password; the new one only its verifier stands for.
    TablePassword.clear();
    SendTable2Central();
    return true;
}

// After this CurrentKey goes back to the password in the host's box.
void ForgetTablePasswordKey() {
    g_remote_key = false;
    g_key = {};
}

void ResetHostAdmission() {
    ForgetTablePasswordKey();
    // The next CurrentKey call then makes a new salt, and verifiers made under the old one no
    // longer fit.
    g_salt.clear();
    g_penalties.clear();
    ForgetSweptCounts();
}

bool WaitCountAllows() {
    // Counted from the records each time, so there is no separate count to keep in step. A limit
    // of 2 with two waiting gives false, and a limit of 0 admits nobody.
    std::int32_t w = 0;
    for (std::size_t i = 9; i < OnlineClients.size(); ++i)
        if (OnlineClients[i].Kind == 'W') ++w;
    return w < MaxWaitList;
}

}  // namespace marlowen
