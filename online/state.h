#pragma once
// Where this copy stands at an online table, as far as the roll engine reads it.
#include <cstdint>
#include <string>
#include <vector>

#include "base/constants.h"
#include "base/money.h"

namespace marlowen {

extern std::int32_t OnlineRole;        // 0 offline, 1 host, 3 client
extern std::int32_t OnlineState;       // 0 offline .. 6; 4 bets open, 5 locked out
extern std::int32_t ClientHosting;     // -1: host side, a client runs the table; client side, we do
extern std::int32_t ActingHostSocket;  // the acting host's socket on the host
extern std::int32_t OwnSeat;           // a client's own seat 1..8
extern std::int32_t ClientRollCount;   // rolls received from the host and acknowledged
extern double LockoutStartTime;        // timeGetTime of the last bet lockout; 0 none
extern std::int32_t RollDelay;         // seconds from lockout to roll

// The host's record of a client or a seat: index 0 scratch, 1..8 the seats (Socket -1 a
// seat played at the host itself, 0 an empty seat), then the wait list ("W", next in
// line first) and the observers ("O", in order of arrival). Never fewer than 9 records.
struct OnlineClientRecord {
    bool Selected = false;  // chosen by the online window's selection commands
    char Kind = 'P';        // 'P' seated, 'W' wait list, 'O' observer
    std::string Name;       // at most 20 characters
    double TableMinutes = 0;
    bool ActingHost = false;
    std::int32_t Seat = 0;  // asked for while being seated, or held
    bool ChatAllowed = false;
    bool AutoBetPermitted = false;
    std::int32_t LastRollAck = 0;  // -2 new, -1 awaiting resynchronisation
    std::string Address;
    std::int32_t Socket = 0;
    // Admission, which no client can skip: the password proved, the name accepted.
    bool PasswordPassed = false;
    bool Admitted = false;
    std::string Nonce;              // the password challenge sent to this client
    std::uint32_t ConnectedAt = 0;  // millisecond clock at the connection
    bool FrameSeen = false;         // a whole frame has come from this connection
    // Millisecond clock at the connection or its last answer to an admission question.
    std::uint32_t AnsweredAt = 0;
    std::int32_t WrongAnswers = 0;   // wrong password answers on this connection
    std::uint32_t ChallengeDue = 0;  // a password challenge held back until then; 0 none
    // Chat at a typing pace: lines the client may still send at once, refilled with time.
    double ChatAllowance = 0;
    std::uint32_t ChatCheckedAt = 0;
    bool ChatDropNoticed = false;  // told that its lines were too fast, since the last one passed
};
// The records, indexed by seat or record number of either signedness.
class OnlineClientList : public std::vector<OnlineClientRecord> {
  public:
    using std::vector<OnlineClientRecord>::vector;
    OnlineClientRecord& operator[](std::size_t i) {
        return std::vector<OnlineClientRecord>::operator[](i);
    }
    const OnlineClientRecord& operator[](std::size_t i) const {
        return std::vector<OnlineClientRecord>::operator[](i);
    }
    OnlineClientRecord& operator[](std::int32_t i) { return (*this)[static_cast<std::size_t>(i)]; }
    const OnlineClientRecord& operator[](std::int32_t i) const {
        return (*this)[static_cast<std::size_t>(i)];
    }
};
extern OnlineClientList OnlineClients;

// --- the online table's settings
extern std::string OnlineGameName;
extern std::string OnlineHostName;
extern std::string TablePassword;
extern std::string LastTableAddress;
extern std::string OnlineNotes;
extern Money MinBuyIn;  // the table's buy-in limits; +-9,999,999 mean none
extern Money MaxBuyIn;
extern std::int32_t LockoutDelay;  // seconds of the countdown after which the host locks bets
extern bool AllowNewClientsToChat;
extern bool AllowNewPlayersToAutobet;
extern bool HostColorScheme;  // every client uses the host's colours
extern std::int32_t ChatFontSize;
extern bool ChatFontBold;
extern bool ChatFontItalic;
extern bool NameAlert;

extern bool OnlineWindowOpen;        // the online window is loaded
extern std::int32_t CountdownStart;  // seconds the running countdown started with
extern std::int32_t CountdownLeft;   // seconds left
extern std::string OwnOnlineName;    // this copy's player name at the online table
// The host lets this copy's player run scripts (`AutoBetOn` sets it, `AutoBetOff` clears it).
extern bool AutoBetAllowed;

// --- the online window's session (alive while it is loaded)
extern Money BuyInAmount;            // the buy-in of the client being seated / our own
extern double TableRunMinutes;       // minutes the hosted table has been open
extern std::uint32_t LastDataTime;   // millisecond clock at the last data arrival
extern std::uint32_t SpotOfferTime;  // the free-spot offer to record 9; 0 none
extern bool CountdownTicking;        // the one-second countdown ticks
extern std::int32_t MaxPlayers;      // the host's limits of players, wait list, observers
extern std::int32_t MaxWaitList;
extern std::int32_t MaxObservers;
// Where the lobby and a hosted table listen; the addresses the `SiteLink`/`FilesLink` links open.
extern std::string LobbyHost;
extern std::int32_t LobbyPort;
extern std::int32_t TablePort;
extern std::string SiteLink;
// The online window's place and size, twips (0: not placed yet).
extern std::int32_t OnlineWindowLeft;
extern std::int32_t OnlineWindowTop;
extern std::int32_t OnlineWindowWidth;
extern std::int32_t OnlineWindowHeight;
extern std::string FilesLink;

// Puts every variable of this file back to its value at start-up (part of
// ResetGameModel).
void ResetOnlineState();
// The host's limits of players, wait list and observers as at start-up; every load of the
// online window starts from them too.
void ResetHostLimits();

}  // namespace marlowen
