/*
 * One macro list is expanded twice, first into the enum and then into a table, so a message's enum
 * value is also the index of its table row. Code, Directions and Travels go from message to row by
 * that index, and Msg builds the text to send from it. The way back, from a received code to its
 * message, goes through a thousand-entry array filled from the same table at compile time.
 * HandlersByMessage makes a dispatcher's handler array with the same indexing, so a received code
 * leads to its handler in two lookups without a search. The order of the list matters beyond this,
 * because InRange compares positions in it.
 */
#pragma once
// The online protocol: every message the copies, the host and the lobby exchange, named
// once with its code text and the directions it travels. Code names a message only
// through `OnlineMsg`, so a mistyped name does not compile, and the dispatchers find a
// received code's message here and check that it may come from where it came from.
//
// Directions (a message may travel several ways):
//   ToClient    the host to one client or to all (H->C, H->all)
//   ToHost      a client to its host (C->H)
//   FromActing  the acting host to the host: handled as the acting host's command (A->H)
//   ToActing    the host to the acting host (H->A)
//   ToLobby     a copy to the lobby (C->L, H->L)
//   FromLobby   the lobby to a copy (L->C)
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace marlowen {

namespace msgdir {
// Each direction is one bit of its own, so a message's directions combine with | and stay
// separable. Hello, ToClient | ToHost, is 1 + 2 = 3; WelcomeText, which travels four ways, is 1 +
// 2 + 16 + 32 = 51.
inline constexpr std::uint8_t ToClient = 1;
inline constexpr std::uint8_t ToHost = 2;
// Kept apart from ToHost so that a command can be open to the acting host and closed to a plain
// client: ConfigMinBet is 1 + 4 = 5 and fails a test for ToHost, while ConfigComeOutWorking is 1 +
// 2 + 4 = 7 and passes it.
inline constexpr std::uint8_t FromActing = 4;
inline constexpr std::uint8_t ToActing = 8;
inline constexpr std::uint8_t ToLobby = 16;
// All six bits together make 63, so a std::uint8_t has room for two more directions (64 and 128)
// before the type must grow here, in OnlineMessageInfo and in the functions that take or return
// directions.
inline constexpr std::uint8_t FromLobby = 32;
}  // namespace msgdir

// clang-format off
#define MARLOWEN_ONLINE_MESSAGES(X)                                                        \
    /* name                      code     directions */                                    \
    /* Keep-alive (a message without a code is a chat line). */                            \
    X(Ping,                      "~PING", ToClient)                                        \
    X(Pong,                      "~PONG", ToHost)                                          \
    /* Admission and seating. */                                                           \
    X(Hello,                     "~001",  ToClient | ToHost)                               \
    X(TableInfo,                 "~002",  ToClient | FromActing)                           \
    X(Password,                  "~003",  ToClient | ToHost)                               \
    X(Welcome,                   "~004",  ToClient | ToHost)                               \
    X(NameRejected,              "~005",  ToClient)                                        \
    X(NameAccepted,              "~006",  ToClient)                                        \
    X(WelcomeText,               "~007",  ToClient | ToHost | ToLobby | FromLobby)         \
    X(TableSpot,                 "~008",  ToClient | ToHost)                               \
    X(BuyIn,                     "~009",  ToClient | ToHost)                               \
    X(Seated,                    "~010",  ToClient)                                        \
    X(RenamePlayer,              "~011",  ToClient | ToHost)                               \
    X(HostRequest,               "~012",  ToClient | ToHost)                               \
    X(WaitListOffer,             "~881",  ToClient)                                        \
    X(WaitListPosition,          "~882",  ToClient)                                        \
    X(TableFull,                 "~883",  ToClient)                                        \
    X(SpotOpen,                  "~884",  ToClient)                                        \
    X(WantToPlay,                "~990",  ToHost)                                          \
    X(JoinWaitList,              "~991",  ToHost)                                          \
    X(BecomeObserver,            "~992",  ToHost | FromActing)                             \
    /* The acting host and the host's settings. */                                         \
    X(ClientList,                "~013",  ToActing)                                        \
    X(TablePassword,             "~014",  ToActing | FromActing)                           \
    X(EndClientHosting,          "~015",  FromActing)                                      \
    X(ChatOff,                   "~100",  ToClient | FromActing)                           \
    X(ChatOn,                    "~101",  ToClient | FromActing)                           \
    X(AutoBetOff,                "~102",  ToClient | FromActing)                           \
    X(AutoBetOn,                 "~103",  ToClient | FromActing)                           \
    X(RemoveClients,             "~104",  FromActing)                                      \
    X(MinBuyIn,                  "~120",  ToClient | FromActing)                           \
    X(MaxBuyIn,                  "~121",  ToClient | FromActing)                           \
    X(LockoutDelay,              "~122",  ToActing | FromActing)                           \
    X(RollDelay,                 "~123",  ToActing | FromActing)                           \
    X(NewClientChat,             "~124",  ToActing | FromActing)                           \
    X(NewPlayerAutoBet,          "~125",  ToActing | FromActing)                           \
    X(HostColorScheme,           "~126",  ToActing)                                        \
    X(TableNotes,                "~127",  ToActing | FromActing)                           \
    X(TableRunTime,              "~128",  ToActing)                                        \
    X(ClientCounts,              "~129",  ToActing)                                        \
    X(ClientLimits,              "~130",  ToActing | FromActing)                           \
    X(NewSession,                "~700",  ToClient | FromActing)                           \
    X(Resynced,                  "~701",  ToClient | FromActing)                           \
    X(SiteLink,                  "~995",  ToClient | FromActing)                           \
    X(FilesLink,                 "~996",  ToClient | FromActing)                           \
    X(WebLink,                   "~998",  ToClient | FromLobby)                            \
    X(Clipboard,                 "~670",  ToClient)                                        \
    /* Betting rounds, rolls and resynchronisation. */                                     \
    X(Countdown,                 "~661",  ToClient | FromActing)                           \
    X(LockoutBets,               "~662",  ToClient | FromActing)                           \
    X(AcceptBets,                "~663",  ToClient | FromActing)                           \
    X(AutoRollDelay,             "~664",  ToActing | FromActing)                           \
    X(RollResult,                "~666",  ToClient | FromActing)                           \
    X(RollAck,                   "~667",  ToHost)                                          \
    X(PassDice,                  "~668",  ToClient | ToHost)                               \
    X(AutoPassDice,              "~669",  ToClient | ToHost)                               \
    X(Resync,                    "~660",  ToClient)                                        \
    /* Table state. */                                                                     \
    X(Bet,                       "~777",  ToClient | ToHost)                               \
    X(Working,                   "~779",  ToClient | ToHost)                               \
    X(MovePlayer,                "~885",  ToClient | FromActing)                           \
    X(PlayerLeft,                "~886",  ToClient)                                        \
    X(Bankroll,                  "~887",  ToClient | ToHost)                               \
    X(Player,                    "~888",  ToClient)                                        \
    X(ShooterSeats,              "~889",  ToClient)                                        \
    /* Table rules, in the order they travel (ConfigDenomination .. GameState). */         \
    X(ConfigDenomination,        "~890",  ToClient | FromActing)                           \
    X(ConfigMinBet,              "~891",  ToClient | FromActing)                           \
    X(ConfigMaxBet,              "~892",  ToClient | FromActing)                           \
    X(ConfigMinPropBet,          "~893",  ToClient | FromActing)                           \
    X(ConfigMaxPropPayoff,       "~894",  ToClient | FromActing)                           \
    X(ConfigMaxOddsBet,          "~895",  ToClient | FromActing)                           \
    X(ConfigOddsAllowed,         "~896",  ToClient | FromActing)                           \
    X(ConfigOddsMethod,          "~897",  ToClient | FromActing)                           \
    X(ConfigBarNumber,           "~898",  ToClient | FromActing)                           \
    X(ConfigComeOutWorking,      "~899",  ToClient | ToHost | FromActing)                  \
    X(ConfigLayVig,              "~900",  ToClient | FromActing)                           \
    X(ConfigLayVigRounding,      "~901",  ToClient | FromActing)                           \
    X(ConfigLayVigAll,           "~902",  ToClient | FromActing)                           \
    X(ConfigBuyVig,              "~903",  ToClient | FromActing)                           \
    X(ConfigBuyVigRounding,      "~904",  ToClient | FromActing)                           \
    X(ConfigBuyVigAll,           "~905",  ToClient | FromActing)                           \
    X(ConfigShooterBetRule,      "~906",  ToClient | FromActing)                           \
    X(ConfigPutBets,             "~907",  ToClient | FromActing)                           \
    X(ConfigReturnContract,      "~908",  ToClient | FromActing)                           \
    X(PayoffMain,                "~909",  ToClient | FromActing)                           \
    X(PayoffField,               "~910",  ToClient | FromActing)                           \
    X(PayoffSevenPoint7,         "~911",  ToClient | FromActing)                           \
    X(PayoffMidway,              "~912",  ToClient | FromActing)                           \
    X(PayoffHotRoller,           "~913",  ToClient | FromActing)                           \
    X(PayoffSharpShooter,        "~914",  ToClient | FromActing)                           \
    X(PayoffRideTheLine,         "~915",  ToClient | FromActing)                           \
    X(PayoffFire,                "~916",  ToClient | FromActing)                           \
    X(ConfigPennyPayoffs,        "~917",  ToClient | FromActing)                           \
    X(ConfigNegativeBankroll,    "~918",  ToClient | FromActing)                           \
    X(GameState,                 "~919",  ToClient | FromActing)                           \
    /* The colour scheme (ColorPalette .. NoHostColorScheme). */                           \
    X(ColorPalette,              "~922",  ToClient | FromActing)                           \
    X(ColorTextures,             "~923",  ToClient | FromActing)                           \
    X(ColorSpotlight,            "~924",  ToClient | FromActing)                           \
    X(ColorPlayers,              "~925",  ToClient | FromActing)                           \
    X(NoHostColorScheme,         "~926",  ToClient | FromActing)                           \
    /* The lobby. */                                                                       \
    X(TableListRequest,          "~501",  ToLobby | FromLobby)                             \
    X(TermsRequest,              "~503",  ToLobby | FromLobby)                             \
    X(TermsAnswer,               "~504",  ToLobby | FromLobby)                             \
    X(JoinedTable,               "~510",  ToLobby)                                         \
    X(TableList,                 "~516",  FromLobby)                                       \
    X(TableAnnounce,             "~555",  ToLobby)
// clang-format on

// The names are the game's own words (Bankroll, MinBuyIn): scoped, they name the message,
// and the compiler's shadow warning, which takes them for the variables, does not apply.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
enum class OnlineMsg : std::uint8_t {
// Only the name is used here; the enumerators get their values from their place in the list: Ping
// is 0, Pong 1, Hello 2. The values are not the code numbers and shift when a line is inserted, so
// what goes over the wire is the code text, not the enum value.
#define MARLOWEN_ONLINE_MSG_NAME(name, code, dirs) name,
    MARLOWEN_ONLINE_MESSAGES(MARLOWEN_ONLINE_MSG_NAME)
#undef MARLOWEN_ONLINE_MSG_NAME
};
#pragma GCC diagnostic pop

// One row of the message table. Rows are found by position, not by searching msg, so a row must
// stand at the index equal to its msg; expanding the same list for both keeps that true.
struct OnlineMessageInfo {
    OnlineMsg msg;
    // The enumerator's spelling, made by the macro's #name, so it follows a rename by itself.
    const char* name;
    // Points to a string literal, so it stays valid for the whole run and nobody frees it.
    const char* code;
    // The msgdir bits of every way this message may travel, joined with |.
    std::uint8_t directions;
};

// The small lambda in each row gives `using namespace msgdir` a scope of its own, so the list can
// write ToClient bare without those names leaking into marlowen. The cast is there because | on
// two std::uint8_t values yields an int.
inline constexpr OnlineMessageInfo kOnlineMessages[] = {
#define MARLOWEN_ONLINE_MSG_INFO(name, code, dirs) \
    {OnlineMsg::name, #name, code, [] {            \
         using namespace msgdir;                   \
         return static_cast<std::uint8_t>(dirs);   \
     }()},
    MARLOWEN_ONLINE_MESSAGES(MARLOWEN_ONLINE_MSG_INFO)
#undef MARLOWEN_ONLINE_MSG_INFO
};
// Also the size of every handler array. It must stay at 255 or less: the enum is one byte wide and
// detail::kNoMessage takes the value 0xFF for itself.
inline constexpr std::size_t kOnlineMessageCount = std::size(kOnlineMessages);

// The message's code text ("~001", "~PING"), to start a message with.
constexpr const char* Code(OnlineMsg m) {
    // There is no bounds check, so m must be a real enumerator and not a number cast from received
    // data; FindOnlineMsg is the way to get one from a code. The result is a plain char pointer:
    // adding a std::string to it works, adding a second literal does not compile, and Msg covers
    // that case.
    return kOnlineMessages[static_cast<std::size_t>(m)].code;
}
constexpr std::uint8_t Directions(OnlineMsg m) {
    return kOnlineMessages[static_cast<std::size_t>(m)].directions;
}
constexpr bool Travels(OnlineMsg m, std::uint8_t direction) {
    // One shared bit is enough. For TableInfo, 1 + 4 = 5, a test for FromActing gives 5 & 4 = 4,
    // true, and one for ToHost gives 5 & 2 = 0, false. Pass a single direction: two joined with |
    // would be answered true when either one fits.
    return (Directions(m) & direction) != 0;
}

// A message: the code and what follows it.
inline std::string Msg(OnlineMsg m, std::string_view rest = {}) {
    // Nothing is put between code and rest, so Msg(OnlineMsg::WelcomeText, "0") is "~0070". An
    // empty rest gives the code alone. Neither the length nor the characters of rest are checked
    // here.
    std::string out = Code(m);
    out += rest;
    return out;
}

namespace detail {
constexpr bool OnlineCodesUnique() {
    // Compares every pair once, j starting after i. The left side is made a string_view so that
    // the texts are compared; two bare char pointers would compare addresses.
    for (std::size_t i = 0; i < kOnlineMessageCount; ++i)
        for (std::size_t j = i + 1; j < kOnlineMessageCount; ++j)
            if (std::string_view(kOnlineMessages[i].code) == kOnlineMessages[j].code) return false;
    return true;
}
}  // namespace detail
// The reverse lookup holds one message per number. With a code used twice, the later line of the
// list would overwrite the earlier one there, and a received code would reach the wrong handler;
// the build stops instead.
static_assert(detail::OnlineCodesUnique(), "two messages share a code");

namespace detail {
// Marks a number that no message has. It shares the byte with the enum values, so no message may
// ever get the value 255.
inline constexpr std::uint8_t kNoMessage = 0xFF;
// Builds the reverse table: the index is the three digits of a code read as a number, 000 to 999,
// and the entry is the message's enum value. For TableList, "~516", the index is 5 * 100 + 1 * 10
// + 6 = 516.
constexpr std::array<std::uint8_t, 1000> ByNumber() {
    std::array<std::uint8_t, 1000> out{};
    // The zeros from the initialization will not do as "no message", since 0 is Ping: every unused
    // number would then be taken for a Ping.
    for (auto& x : out) x = kNoMessage;
    for (const auto& m : kOnlineMessages) {
        const std::string_view c = m.code;
        // Skips the codes in letters, "~PING" and "~PONG", which have no number; FindOnlineMsg
        // compares those by text. Only the first character after the tilde is tested, so a code
        // that starts with a digit must be a tilde and exactly three digits.
        if (c[1] >= '0' && c[1] <= '9')
            out[static_cast<std::size_t>((c[1] - '0') * 100 + (c[2] - '0') * 10 + (c[3] - '0'))] =
                static_cast<std::uint8_t>(m.msg);
    }
    return out;
}
// Being constexpr, the array is worked out by the compiler, so there is no start-up step and no
// order of initialization to mind.
inline constexpr auto kByNumber = ByNumber();
}  // namespace detail

// The message a received code names; nothing for a code no message has.
constexpr std::optional<OnlineMsg> FindOnlineMsg(std::string_view code) {
    // The size is tested first, so the characters read after it exist, and the digit tests keep
    // the index within 0 to 999 whatever text was received. "~PING" has five characters and goes
    // on to the comparisons below; "~12a" does too and ends as nothing.
    if (code.size() == 4 && code[0] == '~' && code[1] >= '0' && code[1] <= '9' && code[2] >= '0' &&
        code[2] <= '9' && code[3] >= '0' && code[3] <= '9') {
        const auto i = detail::kByNumber[static_cast<std::size_t>(
            (code[1] - '0') * 100 + (code[2] - '0') * 10 + (code[3] - '0'))];
        // Must come before the cast: 0xFF as an OnlineMsg would make Code or Directions read far
        // past the end of the table. "~920", for example, is a number no line of the list uses and
        // ends here.
        if (i == detail::kNoMessage) return std::nullopt;
        return static_cast<OnlineMsg>(i);
    }
    // The codes in letters, each matched whole. Another such code added to the list needs its own
    // comparison here; without it the message could be sent but would not be recognized when
    // received.
    if (code == Code(OnlineMsg::Ping)) return OnlineMsg::Ping;
    if (code == Code(OnlineMsg::Pong)) return OnlineMsg::Pong;
    // Also the answer for an empty code. A found message says nothing yet about who may send it;
    // that is a separate question for Travels.
    return std::nullopt;
}

// A dispatcher's handlers, listed by message and looked up by it (empty: not handled).
template <typename Handler>
struct MessageHandler {
    // The slot the handler goes to; entries may be listed in any order.
    OnlineMsg msg;
    Handler handler;
};
// Turns a dispatcher's list into an array indexed by message. N is deduced from the list, so no
// count has to be kept in step. Handler must be default-constructible and copy-assignable, as the
// slots are created first and then assigned.
template <typename Handler, std::size_t N>
constexpr std::array<Handler, kOnlineMessageCount> HandlersByMessage(
    const MessageHandler<Handler> (&list)[N]) {
    // The braces value-initialize the slots, which makes an unlisted message's slot a null pointer
    // when Handler is a function pointer. The caller has to test a slot before calling through it.
    std::array<Handler, kOnlineMessageCount> out{};
    // If a message is listed twice, the later entry silently replaces the earlier one.
    for (const auto& e : list) out[static_cast<std::size_t>(e.msg)] = e.handler;
    return out;
}

// A message whose code lies within [first, last] of the table's order (the configuration
// frames, the colour frames).
constexpr bool InRange(OnlineMsg m, OnlineMsg first, OnlineMsg last) {
    // Both ends belong to the range, and what counts is the place in the list, not the code
    // number: WebLink, "~998", stands before Clipboard, "~670". From ConfigDenomination to
    // GameState it covers the thirty lines "~890" to "~919". A line moved or inserted between two
    // ends changes what the range covers, and with first after last nothing is in range.
    return m >= first && m <= last;
}

}  // namespace marlowen
