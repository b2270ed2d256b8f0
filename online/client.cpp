// A client's side: the lobby, joining a table, and the dispatcher of what the host and
// the lobby send. Every field is checked before use: a host is a peer like any other.
#include <algorithm>

#include "autoplay/state.h"
#include "base/constants.h"
#include "base/helpers.h"
#include "bets/state.h"
#include "bets/working.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/events_log.h"
#include "game/seats.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "online/address.h"
#include "online/digest.h"
#include "online/frm_online.h"
#include "online/host.h"
#include "online/host_panel.h"
#include "online/senders.h"
#include "online/session.h"
#include "online/table_frames.h"
#include "online/transport.h"
#include "online/wire.h"
#include "platform/help_topics.h"
#include "platform/sound.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/draw.h"
#include "ui/message.h"
#include "ui/open_windows.h"

namespace marlowen {

namespace {

using wire::kMoneyLimit;
// Set from the host's welcome or refusal and by AskName's own checks, so that the next box tells
// the player why the last name was turned down.
std::string g_name_prompt;  // the text above the name question

// Hands the question to ShowMessage through the shared Msg variables; the answer is read from
// MsgResult and MsgInput afterwards. MsgInput is not touched here, so a caller with an input box
// clears it first, or the previous text would still be there.
void Box(const std::string& title, const std::string& text, std::int32_t style, double mode,
         std::int32_t help = help::kPlayers) {
    MsgTitle = title;
    MsgText = text;
    MsgHelpId = help;
    MsgStyleFlags = style;
    ShowMessage(mode);
}

// The lines an online session starts the events log with, once this copy is at a table.
void LogSessionStart() {
    if (!EventsLogOn) return;
    // The rule of equal signs divides this session from what the log already holds, so a log that
    // does not exist yet starts without one.
    if (FileExists(EventsLogPath)) AppendEventsLog(std::string(53, '='));
    AppendEventsLog(" New online session started " + OnlineNowText());
    AppendEventsLog("    Game name: " + OnlineGameName);
    AppendEventsLog("    Host name: " + OnlineHostName);
    if (PlayerCount >= 1) {
        AppendEventsLog("    Players:");
        for (std::int32_t seat = 1; seat <= 8; ++seat) {
            if (PlayerName[seat].empty()) continue;
            // Seats are told as stick positions, counted outward from the middle: seat 1 is 5 - 1
            // = 4-left, seat 4 is 1-left, seat 5 is 5 - 4 = 1-right and seat 8 is 4-right.
            const bool left = seat <= 4;
            AppendEventsLog("      " + PlayerName[seat] + " at stick " +
                            std::to_string(left ? 5 - seat : seat - 4) +
                            (left ? "-left with $" : "-right with $") +
                            PlainAmountText(BeginBankroll[seat]));
        }
    }
    if (EventsLogWindowOpen) RefreshEventsLogWindow();
}

// A chat line that names this copy's player: after a blank or the speaker mark, and
// before the end of the line or a character that sorts below "A" (a blank, a digit, a
// punctuation mark), so that Bob is not named by "bobby".
bool ChatNamesMe(const std::string& line) {
    const std::string name = LowerCase(TrimBlanks(OwnOnlineName));
    if (name.empty()) return false;
    const std::string l = LowerCase(line);
    // The search goes on one character after a match that failed the test, so "bobby, hi bob"
    // still finds the second one.
    for (auto at = l.find(name); at != std::string::npos; at = l.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        // The match needs a character before it, so a name at the very start of the line does not
        // count. The cast matters: bytes above 0x7f would be negative as signed char, sort below
        // "A" and wrongly end the name in front of an accented letter.
        if (at > 0 && (l[at - 1] == ' ' || l[at - 1] == '\x01') &&
            (end == l.size() || static_cast<unsigned char>(l[end]) < 'A'))
            return true;
    }
    return false;
}

// A name from the host: the player-name check, or "Player n".
std::string ReceivedName(const std::string& name, std::int32_t seat) {
    // CheckPlayerName leaves its reason in the shared message variables. A name that arrives from
    // the host is no question to this player, so the text and style are saved and put back.
    const std::string saved = MsgText;
    const std::int32_t saved_style = MsgStyleFlags;
    const bool ok =
        wire::FieldSafe(name) && !name.empty() && name.size() <= 20 && CheckPlayerName(name) != 0;
    MsgText = saved;
    MsgStyleFlags = saved_style;
    return ok ? name : "Player " + std::to_string(seat);
}

// ConnectionClosed is called directly so that the seats, captions and OnlineState are cleaned up
// before Connect2Lobby looks at the state. The other way round, Connect2Lobby would still find the
// state of the table being left.
void LeaveTable() {
    CloseConnection(kTableSocket);
    ConnectionClosed(kTableSocket);
    Connect2Lobby();
}

// Whether the table a question came from is still connected once the box is answered. A
// table may close the connection while the box is open: its close has been handled then
// and has said why the join ended, so the answer goes nowhere and nothing more is asked.
bool TableStillThere(std::int32_t socket) {
    return SocketState(socket) == kSocketConnected;
}

// Asks until a name passes the local checks, the player cancels or the table is gone. A name sent
// from here is still a proposal: the host answers with NameAccepted, or with NameRejected, which
// starts this again with the host's reason as the prompt.
void AskName(std::int32_t socket) {
    for (;;) {
        MsgInput.clear();
        Box("Welcome!", g_name_prompt + "\r\rWhat's your name?",
            MsgStyle::ButtonOk | MsgStyle::ButtonCancel | MsgStyle::EscapeCancels |
                MsgStyle::InputBox | MsgStyle::IconQuestion | MsgStyle::CenteredText,
            1, 1005);
        // Tested before the answer is looked at: the clean-up for a lost table has already run,
        // and Cancel would otherwise run LeaveTable a second time.
        if (!TableStillThere(socket)) return;
        if (MsgResult != MsgResultCode::Ok) {
            LeaveTable();
            return;
        }
        const std::string name = TrimBlanks(MsgInput);
        if (!wire::FieldSafe(name)) {
            g_name_prompt = "Names cannot hold tabs or line breaks.";
            continue;
        }
        if (CheckPlayerName(name) == 0) {
            // The check has left its reason in MsgText, which must be copied now because the next
            // Box overwrites it.
            g_name_prompt = MsgText;
            continue;
        }
        const std::string lower = LowerCase(name);
        // Compared in lower case and trimmed, so that a player cannot appear in the chat under the
        // host's name by changing its capitals.
        if (lower == "host" || lower == LowerCase(TrimBlanks(OnlineHostName))) {
            g_name_prompt = name + " is reserved.";
            continue;
        }
        SendMsg(socket, Code(OnlineMsg::Welcome) + name);
        return;
    }
}

// The challenge is the nonce and the table's salt: the answer proves the password's
// verifier under that salt without the password travelling.
void AskPassword(std::int32_t socket, const std::string& challenge) {
    const auto tab = challenge.find('\t');
    const std::string nonce = challenge.substr(0, tab);
    // The salt runs to the next tab or to the end. For a nonce N, a tab, S, a tab and more, the
    // tabs are at 1 and 3, so the length is 3 - 1 - 1 = 1 and the salt is S. Without a second tab,
    // find gives npos, the length comes out huge and substr stops at the end of the text.
    const std::string salt =
        tab == std::string::npos
            ? ""
            : challenge.substr(tab + 1, challenge.find('\t', tab + 1) - tab - 1);
    std::string text = "Welcome to " + OnlineGameName + "\r\r";
    // A host that is unnamed, or named just "host", gets no line of its own, since "Hosted by
    // host" would tell the player nothing.
    const std::string host = TrimBlanks(OnlineHostName);
    if (!host.empty() && LowerCase(host) != "host") text += "Hosted by " + host + "\r\r";
    text += "This table requires a password:";
    MsgInput.clear();
    Box("Password", text,
        MsgStyle::ButtonOk | MsgStyle::ButtonCancel | MsgStyle::EscapeCancels | MsgStyle::InputBox |
            MsgStyle::IconQuestion | MsgStyle::CenteredText,
        1, 1005);
    if (!TableStillThere(socket)) return;
    if (MsgResult != MsgResultCode::Ok) {
        LeaveTable();
        return;
    }
    SendMsg(socket,
            Code(OnlineMsg::Password) +
                digest::HmacSha256Hex(digest::PasswordVerifier(TrimBlanks(MsgInput), salt), nonce));
}

// Empties the seats before a host's own picture of the table arrives. RemovePlayer runs while the
// name is still set, and the counters are zeroed after the loop so that nothing it does to them
// remains.
void ClearTable() {
    for (std::int32_t s = 1; s <= 8; ++s) {
        if (!PlayerName[s].empty()) RemovePlayer(s, "frmOnline");
        PlayerName[s].clear();
    }
    PlayerCount = 0;
    CurrentPlayer = 0;
    Shooter = 0;
    RedrawTable();
}

// Works in two passes: every record is read and checked first, and the bets change only when all
// are good. One bad field thus refuses the whole message and never leaves half of it on the table.
// The bounds on seat and kind also keep the array indexes below in range.
bool Bets777(const std::string& msg) {
    const auto records = wire::Records(msg, Code(OnlineMsg::Bet), 5);
    if (!records) return false;
    struct B {
        std::int32_t seat, kind;
        Money amount, est, vig;
    };
    std::vector<B> bets;
    for (const auto& f : *records) {
        const auto s = wire::Whole(f[0], 1, 8);
        const auto k = wire::Whole(f[1], 1, 107);
        const auto a = wire::Amount(f[2], Money{}, kMoneyLimit);
        const auto e = wire::Amount(f[3], Money{}, kMoneyLimit);
        const auto v = wire::Amount(f[4], Money{}, kMoneyLimit);
        if (!s || !k || !a || !e || !v) return false;
        bets.push_back({static_cast<std::int32_t>(*s), static_cast<std::int32_t>(*k), *a, *e, *v});
    }
    for (const auto& b : bets) {
        Bets[b.seat][b.kind] = b.amount;
        EstablishedAmount[b.seat][b.kind] = b.est;
        // The held vig is kept for two groups of six kinds, each counted from 0: kind 6 goes to
        // LayVigHeld index 5, kind 37 to BuyVigHeld index 0 and kind 42 to index 5. For other
        // kinds the field is checked and then ignored.
        if (b.kind <= 6) LayVigHeld[b.seat][b.kind - 1] = b.vig;
        if (b.kind >= 37 && b.kind <= 42) BuyVigHeld[b.seat][b.kind - 37] = b.vig;
        FigureTotalOnTable(b.seat);
        DrawBet(b.seat, b.kind);
        // This runs just for a spot that has become empty. For a bet with money on it the working
        // state is left alone here and can be given by a Working message.
        if (b.amount.IsZero()) SetBetWorkingState(b.seat, b.kind);
    }
    return true;
}

// Checks all records before storing any, as Bets777 does, so a message with one bad value changes
// nothing.
bool Working779(const std::string& msg) {
    const auto records = wire::Records(msg, Code(OnlineMsg::Working), 3);
    if (!records) return false;
    std::vector<std::array<std::int32_t, 3>> states;
    for (const auto& f : *records) {
        const auto s = wire::Whole(f[0], 1, 8);
        const auto k = wire::Whole(f[1], 1, 107);
        const auto v = wire::Whole(f[2], -1, 2);
        if (!s || !k || !v) return false;
        states.push_back({static_cast<std::int32_t>(*s), static_cast<std::int32_t>(*k),
                          static_cast<std::int32_t>(*v)});
    }
    for (const auto& x : states) BetWorkingState[x[0]][x[1]] = x[2];
    return true;
}

// The first pass checks and the second reads the same fields again with the same limits, which is
// why the results can be dereferenced there without a test. Both must be changed together. Amounts
// may be negative here, unlike those of a bet.
bool Bankroll887(const std::string& msg) {
    const auto records = wire::Records(msg, Code(OnlineMsg::Bankroll), 4);
    if (!records) return false;
    for (const auto& f : *records) {
        const auto s = wire::Whole(f[0], 1, 8);
        const auto b = wire::Amount(f[1], -kMoneyLimit, kMoneyLimit);
        const auto g = wire::Amount(f[2], -kMoneyLimit, kMoneyLimit);
        const auto i = wire::Amount(f[3], -kMoneyLimit, kMoneyLimit);
        if (!s || !b || !g || !i) return false;
    }
    for (const auto& f : *records) {
        const auto s = static_cast<std::int32_t>(*wire::Whole(f[0], 1, 8));
        Bankroll[s] = *wire::Amount(f[1], -kMoneyLimit, kMoneyLimit);
        BeginBankroll[s] = *wire::Amount(f[2], -kMoneyLimit, kMoneyLimit);
        Invested[s] = *wire::Amount(f[3], -kMoneyLimit, kMoneyLimit);
    }
    return true;
}

// Seats the players named. Seat and amount are checked for the whole message first; a name alone
// never refuses it, as ReceivedName puts "Player n" in its place.
bool Players888(const std::string& msg) {
    const auto records = wire::Records(msg, Code(OnlineMsg::Player), 3);
    if (!records) return false;
    for (const auto& f : *records) {
        const auto s = wire::Whole(f[0], 1, 8);
        const auto b = wire::Amount(f[2], -kMoneyLimit, kMoneyLimit);
        if (!s || !b) return false;
    }
    for (const auto& f : *records) {
        const auto s = static_cast<std::int32_t>(*wire::Whole(f[0], 1, 8));
        // The player already at the seat (a resync names every one) stays as he is: the
        // name check would refuse his name as taken, by himself.
        if (!PlayerName[s].empty() && PlayerName[s] == f[1]) continue;
        const std::string name = ReceivedName(f[1], s);
        // This second comparison catches a replaced name: if the host's name for seat 3 was
        // refused earlier, the seat holds "Player 3", and a resync gives "Player 3" again. Without
        // the test he would be removed and seated anew at each resync.
        if (PlayerName[s] == name) continue;
        // Somebody else held the seat. He is removed while his name is still there, before the new
        // name is stored and SeatPlayer runs.
        if (!PlayerName[s].empty()) RemovePlayer(s, "frmOnline");
        PlayerName[s] = name;
        SeatPlayer(s, *wire::Amount(f[2], -kMoneyLimit, kMoneyLimit));
    }
    return true;
}

bool Left886(const std::string& msg) {
    const auto records = wire::Records(msg, Code(OnlineMsg::PlayerLeft), 1);
    if (!records) return false;
    for (const auto& f : *records)
        if (!wire::Whole(f[0], 1, 8)) return false;
    for (const auto& f : *records) {
        const auto s = static_cast<std::int32_t>(*wire::Whole(f[0], 1, 8));
        if (!PlayerName[s].empty()) RemovePlayer(s, "frmOnline");
        if (s == CurrentPlayer) CurrentPlayer = 0;
        // Losing the seat does not end the session: the connection and OnlineState stay as they
        // are, and this copy goes on at the table with no seat of its own.
        if (s == OwnSeat) OwnSeat = 0;
    }
    return true;
}

// Replaces the whole list of tables. The new list is built aside, so a malformed message returns
// early and leaves the old one on show.
void LobbyList(const std::string& msg) {
    // OnlineState rises along the way in: 0 without a lobby, 1 connected to it, 2 with its list
    // shown, 3 connected to a table, 4 named there with bets open, 5 with bets locked out. A list
    // that comes at 3 or above is ignored, because storing it would set the state back to 2.
    if (OnlineState > 2) return;
    std::vector<LobbyTableRecord> tables;
    // A message of just the four-character code is a good answer meaning no tables, so it skips
    // the parsing and empties the list.
    if (msg.size() > 4) {
        const auto records = wire::Records(msg, Code(OnlineMsg::TableList), kLobbyTableFields);
        if (!records) return;
        for (auto f : *records) {
            // What a lobby relays is shown under the host's own rule for its fields.
            for (auto& field : f)
                if (!wire::PlainField(field)) field.clear();
            LobbyTableRecord t;
            t.GameName = f[0];
            t.HostName = f[1];
            t.Address = f[2];
            t.Status = f[3];
            t.MinBet = f[4];
            t.MaxBet = f[5];
            t.Odds = f[6];
            t.MinBuyIn = f[7];
            t.MaxBuyIn = f[8];
            t.Password = f[9] == "1";
            // Fields 10 to 17 are the names at the eight seats, counted from 0 here while
            // PlayerName counts from 1: seat 1 is Names[0], from f[10].
            for (std::size_t s = 0; s < 8; ++s) t.Names[s] = f[10 + s];
            t.WaitCount = f[18];
            t.ObserverCount = f[19];
            t.MaxWaitList = f[20];
            t.Notes = f[21];
            tables.push_back(std::move(t));
        }
    }
    LobbyTables = std::move(tables);
    OnlineState = 2;
    TableListShown = true;
    RefreshOnlineWindow();
}

// A message as a dispatcher's handler gets it: where it came from, which message it is,
// the whole text and what follows the code.
struct FromHost {
    std::int32_t socket;
    OnlineMsg id;
    // Refers to the caller's text, so it holds for the length of the call and must not be kept.
    const std::string& msg;
    std::string rest;
};
using ClientHandler = void (*)(const FromHost&);

// Offers a link from the host or the lobby. Text that does not pass IsWebLinkText is dropped
// without a word, so no box opens for it. The link goes along in MsgInput as well as in the text
// shown.
void OfferLink(const std::string& link) {
    if (!IsWebLinkText(link)) return;
    MsgInput = link;
    Box("Open browser",
        "The host has sent you a link to the following website:\r\r" + link +
            "\r\rWould you like to open it with your browser?",
        MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconAlert | MsgStyle::CenteredText,
        30);
}

// What the lobby sends.
void LobbyCaptionText(const FromHost& m) {
    // The first character after the code is not part of the caption: a rest of "xHello" shows
    // "Hello", and a rest of one character or none clears it.
    LobbyCaption = m.rest.size() > 1 ? m.rest.substr(1) : "";
    RefreshOnlineWindow();
}
void LobbyListAnswer(const FromHost& m) {
    LobbyButtonsShown = true;
    // Here, unlike in LobbyCaptionText, an answer without text keeps the caption that is there.
    LobbyCaption = m.rest.size() > 1 ? m.rest.substr(1) : LobbyCaption;
    RefreshOnlineWindow();
}
void LobbyTerms(const FromHost& m) {
    TermsText = m.rest;
    TermsShown = true;
    LobbyCaption = "Terms of Service";
    RefreshOnlineWindow();
}
void LobbyNewTerms(const FromHost&) {
    Box("Terms of service", "Please read and agree to the\rnew terms of service.",
        MsgStyle::ButtonOk | MsgStyle::IconStop | MsgStyle::CenteredText, 0);
}
void LobbyTableList(const FromHost& m) {
    LobbyList(m.msg);
}
void WebLinkOffer(const FromHost& m) {
    OfferLink(m.rest);
}

// The lobby has its own table because the two senders share codes with different meanings:
// WelcomeText is a caption when the lobby sends it and a message box when a host does.
constexpr MessageHandler<ClientHandler> kFromLobby[] = {
    {OnlineMsg::WelcomeText, LobbyCaptionText}, {OnlineMsg::TableListRequest, LobbyListAnswer},
    {OnlineMsg::TermsRequest, LobbyTerms},      {OnlineMsg::TermsAnswer, LobbyNewTerms},
    {OnlineMsg::TableList, LobbyTableList},     {OnlineMsg::WebLink, WebLinkOffer},
};

// What the host sends, one handler per message.
void Hello(const FromHost& m) {
    // The old players must be gone before the answer goes out, since the host's records that
    // follow fill the seats again.
    ClearTable();
    SendMsg(m.socket, Code(OnlineMsg::Hello));
}
void TableInfo(const FromHost& m) {
    const auto f = wire::Fields(m.msg, Code(m.id), 2);
    if (!f) return;
    OnlineGameName = wire::PlainField((*f)[0]) ? (*f)[0] : "";
    OnlineHostName = wire::PlainField((*f)[1]) ? (*f)[1] : "";
    // The Host menu is offered at a table whose host is named "hostable", in any capitals, and
    // stays while this copy is the acting host.
    HostMenuShown = LowerCase(TrimBlanks(OnlineHostName)) == "hostable" || ClientHosting == -1;
    RefreshOnlineWindow();
}
void PasswordQuestion(const FromHost& m) {
    // What stands before the first tab is skipped and the remainder, nonce and salt, goes to
    // AskPassword. A message without a tab holds no challenge and is ignored.
    const auto tab = m.rest.find('\t');
    if (tab == std::string::npos) return;
    AskPassword(m.socket, m.rest.substr(tab + 1));
}
void WelcomeQuestion(const FromHost& m) {
    // The menus are switched on and drawn before the name is asked, because AskName does not
    // return until the box is answered.
    ClientMenusShown = true;
    RefreshOnlineWindow();
    g_name_prompt = m.rest;
    AskName(m.socket);
}
void NameRejected(const FromHost& m) {
    g_name_prompt = m.rest;
    AskName(m.socket);
}
// The host has taken the name, and this copy is now at the table. The name is stored as the host
// sent it back. The second field says whether bets are open (4) or locked out (5); anything else
// counts as open.
void NameAccepted(const FromHost& m) {
    const auto f = wire::Fields(m.msg, Code(m.id), 2);
    if (!f) return;
    const auto state = wire::Whole((*f)[1], 4, 5);
    OwnOnlineName = (*f)[0];
    OnlineState = state ? static_cast<std::int32_t>(*state) : 4;
    CountdownLeft = 0;
    ShowOnlineBetStatus();
    LogSessionStart();
    RefreshOnlineWindow();
}
void WelcomeText(const FromHost& m) {
    Box("Welcome", m.rest, MsgStyle::ButtonOk | MsgStyle::IconInfo | MsgStyle::CenteredText, 15);
}
void SpotQuestion(const FromHost& m) {
    MsgInput.clear();
    Box("Table position", "Please select from the following\ravailable spots:\r\r" + m.rest,
        MsgStyle::ButtonOk | MsgStyle::ButtonCancel | MsgStyle::InputBox | MsgStyle::IconQuestion |
            MsgStyle::CenteredText,
        15);
}
void BuyInQuestion(const FromHost&) {
    std::string text;
    // Limits at plus or minus 9,999,999 stand for no limit, the widest values BuyInLimit accepts,
    // so they are not mentioned to the player.
    if (MinBuyIn > Money::Units(-9'999'999))
        text += "Minimum buy-in is $" + wire::Number(MinBuyIn) + "\r";
    if (MaxBuyIn < Money::Units(9'999'999))
        text += "Maximum buy-in is $" + wire::Number(MaxBuyIn) + "\r";
    if (!text.empty()) text += "\r";
    MsgInput.clear();
    Box("Buy-in", text + "How much would you like to buy-in for?",
        MsgStyle::ButtonOk | MsgStyle::ButtonCancel | MsgStyle::InputBox | MsgStyle::NumericInput |
            MsgStyle::IconQuestion | MsgStyle::CenteredText | (2 << 20),
        15);
}
// Takes the seat the host has granted. OwnSeat is stored first because the name, the auto-pass
// message and CurrentPlayer all use it, and the greeting comes last so that the table is already
// drawn behind the box.
void Seated(const FromHost& m) {
    const auto f = wire::Fields(m.msg, Code(m.id), 2);
    if (!f) return;
    const auto seat = wire::Whole((*f)[0], 1, 8);
    const auto amount = wire::Amount((*f)[1], -kMoneyLimit, kMoneyLimit);
    if (!seat || !amount) return;
    OwnSeat = static_cast<std::int32_t>(*seat);
    BuyInAmount = *amount;
    PlayerName[OwnSeat] = OwnOnlineName;
    SendMsg(0, Code(OnlineMsg::AutoPassDice) + std::to_string(OwnSeat) +
                   wire::Flag(AutoPassDice[OwnSeat]));
    CurrentPlayer = OwnSeat;
    RedrawTable();
    RefreshOnlineWindow();
    Box("Let's play!", "Good luck!", MsgStyle::ButtonOk, 6);
}
void RenamePlayer(const FromHost& m) {
    const auto s = wire::Digit(m.msg, 4, 1, 8);
    if (!s) return;
    // The seat digit is at position 4 and the name is all that follows. With nothing after the
    // digit, substr(5) is empty and ReceivedName gives "Player n".
    PlayerName[*s] = ReceivedName(m.msg.substr(5), *s);
    // Keeps OwnOnlineName in step, as ChatNamesMe looks for it in the chat.
    if (*s == OwnSeat) OwnOnlineName = PlayerName[*s];
    RedrawTable();
}
void MovePlayerTo(const FromHost& m) {
    const auto from = wire::Digit(m.msg, 4, 1, 8), to = wire::Digit(m.msg, 5, 1, 8);
    // The message must be exactly the code and two seat digits: "37" after the code moves the
    // player from seat 3 to seat 7.
    if (from && to && m.msg.size() == 6) {
        MovePlayer(*from, *to);  // moves OwnSeat along
        RedrawTable();
    }
}
void PlayersLeft(const FromHost& m) {
    if (Left886(m.msg)) RedrawTable();
}
void PlayersSeated(const FromHost& m) {
    if (Players888(m.msg)) RedrawTable();
}
void ShooterSeats(const FromHost& m) {
    const auto f = wire::Fields(m.msg, Code(m.id), 3);
    if (!f) return;
    // Zero is allowed in each field and means nobody, unlike in messages that name a seat to be
    // changed.
    const auto a = wire::Whole((*f)[0], 0, 8), b = wire::Whole((*f)[1], 0, 8),
               c = wire::Whole((*f)[2], 0, 8);
    if (!a || !b || !c) return;
    Shooter = static_cast<std::int32_t>(*a);
    PreviousShooter = static_cast<std::int32_t>(*b);
    HandShooter = static_cast<std::int32_t>(*c);
    RedrawTable();
}
void Bankrolls(const FromHost& m) {
    if (Bankroll887(m.msg)) DrawPlayerStatus();
}
void WaitListOffer(const FromHost&) {
    Box("Join wait list",
        "Unfortunately, all available spots on the table are taken or reserved.\r\rWould you "
        "like to be put on the wait list?",
        MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion | MsgStyle::CenteredText,
        10);
}
void WaitListPosition(const FromHost& m) {
    const auto n = wire::Whole(m.rest, 1, 1000);
    if (n)
        Box("Wait list", "You're currently #" + m.rest + " on the wait list.", MsgStyle::ButtonOk,
            6);
}
void TableFull(const FromHost&) {
    Box("Table full",
        "Unfortunately, there are no available spots on either the table or the wait list at "
        "this time. Please try again later.",
        MsgStyle::ButtonOk, 10);
}
void SpotOpen(const FromHost&) {
    Box("Player spot open",
        "Good news!\r\rA spot is open on the table.\r\rClick OK within 30 secs to claim your "
        "spot.",
        MsgStyle::ButtonOk | MsgStyle::IconAlert | MsgStyle::CenteredText, 30);
}
void Countdown(const FromHost& m) {
    const auto n = wire::Whole(m.rest, 0, 300);
    // Before the name is accepted the state is below 4, and a countdown must not lift this copy
    // past the name question.
    if (!n || OnlineState < 4) return;
    // A running countdown means that bets are still open, so a lockout from before ends here.
    OnlineState = 4;
    CountdownStart = CountdownLeft = static_cast<std::int32_t>(*n);
    CountdownTicking = true;
    ShowOnlineBetStatus();
    // The window's one-second timer, which runs the countdown shown, starts now.
    RefreshOnlineWindow();
}
// Serves both messages: either one stops the countdown, and the message id decides between locked
// out (5) and open (4).
void BetsClosedOrOpen(const FromHost& m) {
    if (OnlineState < 4) return;
    CountdownTicking = false;
    CountdownLeft = 0;
    OnlineState = m.id == OnlineMsg::LockoutBets ? 5 : 4;
    ShowOnlineBetStatus();
}
void AutoRollDelayValue(const FromHost& m) {
    const auto v = wire::Amount(m.rest, Money{}, Money::Units(300));
    if (v) AutoRollDelay = *v;
}
// Plays the host's roll on this copy. The dice are stored before RollDice is called, and the state
// goes back to 4 because a finished betting round opens the next one. A message of the wrong
// length, or one that comes before the name is accepted, is ignored.
void RollResult(const FromHost& m) {
    const auto d1 = wire::Digit(m.msg, 4, 1, 6), d2 = wire::Digit(m.msg, 5, 1, 6);
    if (!d1 || !d2 || m.msg.size() != 6 || OnlineState < 4) return;
    Die1 = *d1;
    Die2 = *d2;
    OnlineState = 4;
    ShowOnlineBetStatus();
    RollDice();
}
// Takes over the host's dice and roll count without playing a roll, so DiceTotal has to be worked
// out here. With "3417" after the code the dice are 3 and 4, the total is 7 and the count is 17,
// which is then acknowledged to the host.
void Resync(const FromHost& m) {
    const auto d1 = wire::Digit(m.msg, 4, 1, 6), d2 = wire::Digit(m.msg, 5, 1, 6);
    // substr throws when its start lies beyond the end, so the start is held to the message's
    // length; a short message then fails the checks below.
    const auto n =
        wire::Whole(m.msg.substr(std::min<std::size_t>(6, m.msg.size())), 0, 2'000'000'000);
    if (!d1 || !d2 || !n) return;
    Die1 = *d1;
    Die2 = *d2;
    DiceTotal = Die1 + Die2;
    ClientRollCount = static_cast<std::int32_t>(*n);
    SendMsg(0, Code(OnlineMsg::RollAck) + std::to_string(ClientRollCount));
    RedrawTable();
}
void DicePassed(const FromHost&) {
    PassDice(4);
    RedrawTable();
}
void AutoPassDiceFlag(const FromHost& m) {
    const auto s = wire::Digit(m.msg, 4, 1, 8);
    const auto flag = wire::FlagField(m.msg.substr(std::min<std::size_t>(5, m.msg.size())));
    if (s && flag) AutoPassDice[*s] = *flag;
}
void BetRecords(const FromHost& m) {
    if (Bets777(m.msg)) RedrawTable();
}
void WorkingRecords(const FromHost& m) {
    if (Working779(m.msg)) RedrawTable();
}
void TableFrame(const FromHost& m) {
    // ApplyTableFrame stands first in the condition so that it runs for each frame. The full
    // redraw follows for the game state and the player colours alone, not for every rule or
    // payoff.
    if (ApplyTableFrame(m.msg) && (m.id == OnlineMsg::GameState || m.id == OnlineMsg::ColorPlayers))
        DrawTable();
}
void ChatSwitch(const FromHost& m) {
    ChatInputEnabled = m.id == OnlineMsg::ChatOn;
    // The window is refreshed before the notice, which would otherwise hold back the change until
    // it was answered.
    RefreshOnlineWindow();
    if (!TrimBlanks(m.rest).empty()) Box("Host notice", m.rest, MsgStyle::ButtonOk, 10);
}
void AutoBetSwitch(const FromHost& m) {
    AutoBetAllowed = m.id == OnlineMsg::AutoBetOn;
    if (!TrimBlanks(m.rest).empty()) Box("Host notice", m.rest, MsgStyle::ButtonOk, 10);
}
void BuyInLimit(const FromHost& m) {
    const auto v = wire::Amount(m.rest, Money::Units(-9'999'999), Money::Units(9'999'999));
    // One handler for both limits: the parenthesised choice is itself the variable assigned to. A
    // value that does not parse leaves the old limit.
    if (v) (m.id == OnlineMsg::MinBuyIn ? MinBuyIn : MaxBuyIn) = *v;
}
void HostingAnswer(const FromHost& m) {
    // Approval is exactly "-1"; any other text counts as a refusal and also takes the host panel
    // away.
    ClientHosting = m.rest == "-1" ? -1 : 0;
    HostPanelShown = ClientHosting == -1;
    if (ClientHosting == -1) {
        // The acting host runs the betting round: its button locks bets out, and its
        // Auto-Roll rolls at the table's pace (no Hyper-Drive).
        JoinCaption = "&Lockout bets";
        HyperDriveThrottle = 12;
    }
    Box("Hosting",
        ClientHosting ? "You're approved to host the table."
                      : "Sorry, hosting has been taken or is temporarily unavailable.",
        MsgStyle::ButtonOk | (ClientHosting ? MsgStyle::IconOk : MsgStyle::IconStop) |
            MsgStyle::CenteredText,
        10);
    RefreshOnlineWindow();
}
void ClipboardOffer(const FromHost& m) {
    MsgInput = m.rest;
    Box("Clipboard",
        "The host wants to put this text on your clipboard:\r\r" + m.rest.substr(0, 200) +
            "\r\rDo you want it there?",
        MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion | MsgStyle::CenteredText,
        1);
    // The clipboard is written after a Yes; any other answer leaves it as it was.
    if (MsgResult == MsgResultCode::Yes) Windows().SetClipboardText(m.rest);
}
void Resynced(const FromHost&) {
    Box("Resync",
        "You've been resynced by the host because you missed one or more rolls.\r\rYou may "
        "have gotten out of "
        "sync due to a delayed response. The players, bets, and table conditions may have "
        "changed.",
        MsgStyle::ButtonOk | MsgStyle::IconAlert | MsgStyle::CenteredText, 0);
    OnlineEventsLog("    " + OwnOnlineName + " was resynced to the host's table.");
}
void PanelMessage(const FromHost& m) {
    ApplyPanelMessage(Code(m.id), m.msg);
}
// SiteLink and FilesLink messages stand for links held in variables of those names, while a
// WebLink message brings its own text. All three go through the check in OfferLink.
void LinkOffer(const FromHost& m) {
    OfferLink(m.id == OnlineMsg::SiteLink    ? SiteLink
              : m.id == OnlineMsg::FilesLink ? FilesLink
                                             : m.rest);
}

// A message with no entry here, and outside the ranges FromHostHandlers adds, has a null handler
// and is ignored by ProcessMsgFromHost. A new message therefore needs a line here to have an
// effect.
constexpr MessageHandler<ClientHandler> kFromHostList[] = {
    {OnlineMsg::Hello, Hello},
    {OnlineMsg::TableInfo, TableInfo},
    {OnlineMsg::Password, PasswordQuestion},
    {OnlineMsg::Welcome, WelcomeQuestion},
    {OnlineMsg::NameRejected, NameRejected},
    {OnlineMsg::NameAccepted, NameAccepted},
    {OnlineMsg::WelcomeText, WelcomeText},
    {OnlineMsg::TableSpot, SpotQuestion},
    {OnlineMsg::BuyIn, BuyInQuestion},
    {OnlineMsg::Seated, Seated},
    {OnlineMsg::RenamePlayer, RenamePlayer},
    {OnlineMsg::HostRequest, HostingAnswer},
    {OnlineMsg::WaitListOffer, WaitListOffer},
    {OnlineMsg::WaitListPosition, WaitListPosition},
    {OnlineMsg::TableFull, TableFull},
    {OnlineMsg::SpotOpen, SpotOpen},
    {OnlineMsg::ClientList, PanelMessage},
    {OnlineMsg::TablePassword, PanelMessage},
    {OnlineMsg::ChatOff, ChatSwitch},
    {OnlineMsg::ChatOn, ChatSwitch},
    {OnlineMsg::AutoBetOff, AutoBetSwitch},
    {OnlineMsg::AutoBetOn, AutoBetSwitch},
    {OnlineMsg::MinBuyIn, BuyInLimit},
    {OnlineMsg::MaxBuyIn, BuyInLimit},
    {OnlineMsg::LockoutDelay, PanelMessage},
    {OnlineMsg::RollDelay, PanelMessage},
    {OnlineMsg::NewClientChat, PanelMessage},
    {OnlineMsg::NewPlayerAutoBet, PanelMessage},
    {OnlineMsg::HostColorScheme, PanelMessage},
    {OnlineMsg::TableNotes, PanelMessage},
    {OnlineMsg::TableRunTime, PanelMessage},
    {OnlineMsg::ClientCounts, PanelMessage},
    {OnlineMsg::ClientLimits, PanelMessage},
    {OnlineMsg::Resynced, Resynced},
    {OnlineMsg::SiteLink, LinkOffer},
    {OnlineMsg::FilesLink, LinkOffer},
    {OnlineMsg::WebLink, LinkOffer},
    {OnlineMsg::Clipboard, ClipboardOffer},
    {OnlineMsg::Countdown, Countdown},
    {OnlineMsg::LockoutBets, BetsClosedOrOpen},
    {OnlineMsg::AcceptBets, BetsClosedOrOpen},
    {OnlineMsg::AutoRollDelay, AutoRollDelayValue},
    {OnlineMsg::RollResult, RollResult},
    {OnlineMsg::PassDice, DicePassed},
    {OnlineMsg::AutoPassDice, AutoPassDiceFlag},
    {OnlineMsg::Resync, Resync},
    {OnlineMsg::Bet, BetRecords},
    {OnlineMsg::Working, WorkingRecords},
    {OnlineMsg::MovePlayer, MovePlayerTo},
    {OnlineMsg::PlayerLeft, PlayersLeft},
    {OnlineMsg::Bankroll, Bankrolls},
    {OnlineMsg::Player, PlayersSeated},
    {OnlineMsg::ShooterSeats, ShooterSeats},
};

// The rules, payoffs, game state and colours are applied through their own description.
constexpr std::array<ClientHandler, kOnlineMessageCount> FromHostHandlers() {
    // Starts from the list and then writes TableFrame over the two ranges, so an entry in the list
    // for a message inside them would be lost. The ranges follow the order of OnlineMsg: a message
    // added between their ends is treated as a table frame too.
    auto out = HandlersByMessage(kFromHostList);
    for (const auto& info : kOnlineMessages)
        if (InRange(info.msg, OnlineMsg::ConfigDenomination, OnlineMsg::GameState) ||
            InRange(info.msg, OnlineMsg::ColorPalette, OnlineMsg::NoHostColorScheme))
            out[static_cast<std::size_t>(info.msg)] = TableFrame;
    return out;
}
constexpr auto kFromHost = FromHostHandlers();
constexpr auto kFromLobbyHandlers = HandlersByMessage(kFromLobby);

}  // namespace

bool IsWebLinkText(const std::string& link) {
    const std::string l = LowerCase(link);
    return (l.rfind("http://", 0) == 0 || l.rfind("https://", 0) == 0) && wire::FieldSafe(link) &&
           link.size() < 2000;
}

// Can be called at any time: it greets the lobby when connected, waits when a connection is under
// way and otherwise starts one. A copy without a role becomes a client (3). The attempt ends later
// in ClientConnected or ConnectionClosed.
void Connect2Lobby() {
    if (Sockets() == nullptr) return;
    if (OnlineRole == 0) OnlineRole = 3;
    ClientMenusShown = false;
    HostMenuShown = false;
    if (Sockets()->State(kLobbySocket) == kSocketConnected) {
        // The state is raised but never lowered here, so greeting the lobby does not disturb a
        // table in play.
        if (OnlineState < 1) OnlineState = 1;
        SendMsg(kLobbySocket, Code(OnlineMsg::WelcomeText));
        return;
    }
    if (Sockets()->State(kLobbySocket) == kSocketConnecting) return;
    // Below 4 there is no game to keep, and the state falls back to 0 until the lobby answers. At
    // a table it stays, as the lobby can be reconnected during play.
    if (OnlineState < 4) OnlineState = 0;
    OnlineCaption = "<connecting>";
    Sockets()->Connect(kLobbySocket, LobbyHost, LobbyPort);
    RefreshOnlineWindow();
}

void JoinTable(const std::string& address) {
    if (Sockets() == nullptr || OnlineRole == 1) return;
    // An address without a port gets TablePort. Text that does not parse is ignored before
    // anything is closed, so the present table is kept.
    const auto to = ParseHostPort(address, TablePort);
    if (!to || !wire::FieldSafe(to->host)) return;
    LastTableAddress = address;
    LobbyCaption = "Standby ...";
    CloseConnection(kTableSocket);
    // OnlineState is not moved yet. It becomes 3 in ClientConnected, and a state still at 2 is how
    // ConnectionClosed tells a failed attempt from a lost table.
    Sockets()->Connect(kTableSocket, to->host, to->port);
    RefreshOnlineWindow();
}

void ClientConnected(std::int32_t index) {
    OnlineCaption = "<connected>";
    if (index == kTableSocket) {
        SendMsg(kLobbySocket, Code(OnlineMsg::JoinedTable));
        OnlineState = 3;
        PlaceAtTable = true;
        TableListShown = false;
        ChatShown = true;
        ChatInputEnabled = true;
    } else if (index == kLobbySocket) {
        // A lobby that comes back during play must not pull the state down to 1.
        if (OnlineState < 1) OnlineState = 1;
        LobbyButtonsShown = true;
        SendMsg(kLobbySocket, Code(OnlineMsg::WelcomeText));
    }
    CurrentPlayer = 0;
    RefreshOnlineWindow();
}

// Cleans up after a connection that ended or never came about. A host resumes listening and looks
// over its clients; a client loses either the lobby, which spares a game in play, or the table,
// which resets the seats and the state. LeaveTable calls it too, for a table left by choice.
void ConnectionClosed(std::int32_t index) {
    if (OnlineRole == 1) {
        // The caption says that the host should be listening; if the socket is not, listening is
        // started again so that players can still join.
        if (index == kTableSocket && OnlineCaption == "<listening>" && Sockets() != nullptr &&
            Sockets()->State(kTableSocket) != kSocketListening)
            Sockets()->Listen(TablePort);
        PollClients();
        return;
    }
    if (index == kLobbySocket) {
        // A lost lobby ends no table: the 30-second tick connects it again.
        if (OnlineState < 4) {
            OnlineState = 0;
            LobbyButtonsShown = false;
            TableListShown = false;
            LobbyCaption = "Connection lost";
            OnlineCaption = "<disconnected>";
        }
        RefreshOnlineWindow();
        return;
    }
    if (index != kTableSocket) return;
    // The attempt failed while the list was on show. Just the Connecting marks are cleared, and
    // the list stays for another choice.
    if (OnlineState == 2) {
        for (auto& t : LobbyTables) t.Connecting = false;
        RefreshOnlineWindow();
        Box("Marlowen", "Selected table unavailable at this time.",
            MsgStyle::ButtonOk | MsgStyle::IconStop | MsgStyle::CenteredText, 1, 1005);
        return;
    }
    // Read now because OnlineState is overwritten further down, and the captions and the chat line
    // need the state from before the loss.
    const bool was_at_table = OnlineState > 3;
    LobbyCaption = OnlineState != 0 ? "Connection lost" : "Unable to connect";
    if (was_at_table) AddText2Chat(ChatLine("", "Disconnected at " + ChatClockText()));
    OnlineCaption =
        SocketState(kLobbySocket) == kSocketConnected ? "<connected>" : "<disconnected>";
    ConnectCaption = "&Host";
    JoinCaption = "&Join";
    ChatInputEnabled = false;
    ClientMenusShown = false;  // the Host and Welcome menus speak to the table just lost
    HostMenuShown = false;
    if (ClientHosting == -1) ClientHosting = 0;
    // The players of the other copies leave with the table: only this copy's own stays.
    if (OnlineState >= 3)
        for (std::int32_t seat = 1; seat <= 8; ++seat)
            if (seat != OwnSeat && !PlayerName[seat].empty()) RemovePlayer(seat, "frmOnline");
    // Comes after the seats are cleared, which depends on the old state. With the lobby still
    // connected the player is back at 1, otherwise at 0.
    OnlineState = SocketState(kLobbySocket) == kSocketConnected ? 1 : 0;
    // Cleared after the loop above, which needs OwnSeat to spare this copy's own player.
    OwnSeat = 0;
    OwnOnlineName.clear();
    BuyInAmount = Money{};
    CountdownTicking = false;
    CountdownLeft = 0;
    ShowOnlineBetStatus();
    RedrawTable();
    RefreshOnlineWindow();
}

// Ends host and client sessions alike. The log line comes first, while OnlineState still shows
// that a table was in play, and the status is drawn last, from the cleared values.
void EndOnlineSession() {
    if (OnlineState >= 4) OnlineEventsLog(" Online session ended " + OnlineNowText());
    if (Sockets() != nullptr)
        for (std::int32_t s = Sockets()->UpperBound(); s >= 0; --s) CloseConnection(s);
    // Parts of messages received before the sockets closed must not be joined to the first bytes
    // of a later session.
    ClearReceiveBuffers();
    // The window's last questions still run the event loop, its timers with it: a tick
    // that finds the lobby gone would connect again and make this copy a client once
    // more. With the layer let go nothing connects until the next window installs its own.
    InstallSocketLayer(nullptr);
    OnlineRole = 0;
    OnlineState = 0;
    ClientHosting = 0;
    ActingHostSocket = 0;
    OwnSeat = 0;
    CountdownTicking = false;
    CountdownLeft = 0;
    OnlineClients.assign(kSeats, OnlineClientRecord{});
    ResetOnlineSession();
    ShowOnlineBetStatus();
}

// Entry point for what arrives on a client's sockets. A ping is answered at once in any state.
// Other messages are looked up by their code in the table for the lobby or for the host; text
// without a code, from the table, is chat.
void ProcessMsgFromHost(std::int32_t clientsocket, const std::string& msg) {
    if (msg == Code(OnlineMsg::Ping)) {
        SendMsg(clientsocket, Code(OnlineMsg::Pong));
        return;
    }
    const std::string code = wire::Code(msg);
    if (clientsocket == kLobbySocket) {
        const auto id = FindOnlineMsg(code);
        // Knowing the code is not enough: the message must also be one that a lobby may send. A
        // host's message arriving on the lobby socket is dropped here.
        if (!id || !Travels(*id, msgdir::FromLobby)) return;
        const auto handler = kFromLobbyHandlers[static_cast<std::size_t>(*id)];
        if (handler != nullptr) handler({clientsocket, *id, msg, msg.substr(4)});
        return;
    }
    if (clientsocket != kTableSocket) return;
    if (code.empty()) {
        // Chat is taken from the moment the table is connected (3), before a name is accepted.
        // Longer text is dropped whole, not cut.
        if (OnlineState >= 3 && msg.size() <= 4 * kMaxChatLine) {
            // Shown as the host's own lines are: no control characters, no blank lines.
            const auto mark = msg.find('\x01');
            // The mark 0x01 divides speaker from text. Without one the whole message is the text
            // and the line is shown with no speaker added.
            std::string line =
                CleanChatText(mark == std::string::npos ? msg : msg.substr(mark + 1));
            if (line.empty()) return;
            if (mark != std::string::npos) {
                std::string speaker = CleanChatText(msg.substr(0, mark));
                // Line breaks are taken out of the speaker, since a break there could make one
                // entry look like two.
                std::erase_if(speaker, [](char c) { return c == '\r' || c == '\n'; });
                line = ChatLine(TrimBlanks(speaker), line);
            }
            AddText2Chat(line);
            // Tested on the finished line, so that the speaker mark ChatNamesMe looks for is in
            // place.
            if (NameAlert && !SoundOff && ChatNamesMe(line)) {
                PlaySound(std::string(), platform::kSoundPurge);
                PlaySound(AppPath + "DING.WIN", platform::kSoundAsync | platform::kSoundNoDefault);
            }
        }
        return;
    }
    const auto id = FindOnlineMsg(code);
    // Takes messages meant for any client and those meant for the acting host; all others are
    // dropped before a handler is looked up.
    if (!id || !Travels(*id, msgdir::ToClient | msgdir::ToActing)) return;
    const auto handler = kFromHost[static_cast<std::size_t>(*id)];
    if (handler != nullptr) handler({clientsocket, *id, msg, msg.substr(4)});
}

}  // namespace marlowen
