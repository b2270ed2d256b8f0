// Players joining and leaving: their names, the questions that seat them and the
// cash-out that frees a seat again.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "autobet/compiler/tokenize.h"
#include "autobet/runtime/state.h"
#include "autoplay/state.h"
#include "base/helpers.h"
#include "base/text_codec.h"
#include "betposs/selection.h"
#include "bets/settle.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/events_log.h"
#include "game/seats.h"
#include "game/state.h"
#include "game/stickman.h"
#include "game/window_calls.h"
#include "online/frm_online.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "program/message_text.h"
#include "stats/bets/state.h"
#include "stats/logs/sessions_log.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"
#include "table/draw/draw.h"
#include "table/geometry/seat_places.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/open_windows.h"

namespace marlowen {
namespace {

// Stop icon, wide centred input box, OK and Cancel: the style a refused name asks again with.
constexpr std::int32_t kNameRefusedStyle = MsgStyle::WideInput | MsgStyle::CenteredText |
                                           MsgStyle::IconStop | MsgStyle::InputBox |
                                           MsgStyle::ButtonCancel | MsgStyle::ButtonOk;
static_assert(kNameRefusedStyle == 201327177);
constexpr std::int32_t kNameQuestionStyle = MsgStyle::CenteredText | MsgStyle::IconQuestion |
                                            MsgStyle::InputBox | MsgStyle::ButtonCancel |
                                            MsgStyle::ButtonOk;
static_assert(kNameQuestionStyle == 67109961);
constexpr std::int32_t kAmountQuestionStyle =
    MsgStyle::CenteredText | (2 << 20) | MsgStyle::IconQuestion | MsgStyle::InputBox |
    MsgStyle::NumericInput | MsgStyle::ButtonCancel | MsgStyle::ButtonOk;
static_assert(kAmountQuestionStyle == 69207145);

std::int32_t CountPlayers() {
    std::int32_t count = 0;
    for (int seat = 1; seat < kSeats; ++seat)
        if (!PlayerName[seat].empty()) ++count;
    return count;
}

// "joined the game at stick 2-left with $", from the catalogue, for the seat's rail spot.
std::string JoinedText(std::int32_t seat) {
    const bool left = seat <= 4;
    MsgText = std::to_string(left ? 5 - seat : seat - 4);
    return LanguageText(left ? 15 : 16);
}

// The contract bets a leaving player cannot take down.
struct Abandoned {
    int come_count = 0;
    bool pass_line = false;
    Money total;
    std::array<std::int32_t, 7> kinds{};  // the bets themselves: come_count + pass_line
};

Abandoned CountAbandoned(std::int32_t seat) {
    Abandoned a;
    for (int i = 1; i <= 6; ++i) {
        const int kind = FamilyBet(BetFamily::ComePoint, PointOfIndex(i));
        if (Bets[seat][kind] > Money() && EstablishedAmount[seat][kind] > Money()) {
            a.kinds[static_cast<std::size_t>(a.come_count++)] = kind;
            a.total += Bets[seat][kind];
        }
    }
    constexpr int line = K(BetKind::PassLine);
    if (PointNumber > 0 && Bets[seat][line] > Money() && EstablishedAmount[seat][line] > Money()) {
        a.kinds[static_cast<std::size_t>(a.come_count)] = line;
        a.total += Bets[seat][line];
        a.pass_line = true;
    }
    return a;
}

void OnlineRefusal(const std::string& text, const std::string& title, std::int32_t style,
                   double seconds) {
    MsgText = text;
    MsgTitle = title;
    MsgHelpId = help::kOnline;
    MsgStyleFlags = style;
    ShowMessage(seconds, TableWindowOwner());
}

void AskHostToMakeObserver(std::int32_t seat) {
    for (auto& record : OnlineClients) record.Selected = false;
    OnlineClients[seat].Selected = true;
    mnuRemovePlayer2Observer_Click();
}

// The online rules of a removal the user asked for; the removal itself then comes
// from the online window or the message window, never from here.
void ApplyOnlineRemoval(std::int32_t seat) {
    if (OnlineRole == 1 || ClientHosting) {
        AskHostToMakeObserver(seat);
        return;
    }
    const std::int32_t stop_ok = MsgStyle::IconStop | MsgStyle::ButtonOk;
    if (OwnSeat == 0) {
        OnlineRefusal(std::string("You're currently connected to an online game as an observer ") +
                          "and are not allowed to add, delete, or control players.",
                      "Online connection", stop_ok, 10);
    } else if (seat == OwnSeat) {
        OnlineRefusal(
            "You're currently connected to an online game as " + OwnOnlineName + "." + kCRCR +
                "Would you like to remove yourself from playing at the table and stay on "
                "as an observer?" +
                kCRCR +
                "Note: to remove yourself entirely, select Lobby from the Online menu or "
                "close the Online window.",
            "Remove online player",
            MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion | MsgStyle::DefaultNo,
            15);
    } else {
        OnlineRefusal(std::string("You're currently connected to an online game and are not ") +
                          "allowed to add, delete, or control other players.",
                      "Online connection", stop_ok, 10);
    }
}

// The cash-out question; true when the user answers Yes.
bool ConfirmRemoval(std::int32_t seat, const Abandoned& a) {
    const std::string& name = PlayerName[seat];
    MsgText = LanguageText(18) + name + "?";
    if (a.pass_line || a.come_count > 0) {
        MsgText += kCRCR + name + LanguageText(19);
        if (a.pass_line) MsgText += LanguageText(20);
        if (a.pass_line && a.come_count > 0) MsgText += LanguageText(21);
        if (a.come_count == 1)
            MsgText += LanguageText(22);
        else if (a.come_count >= 2)
            MsgText += std::to_string(a.come_count) + LanguageText(23);
        MsgText += LanguageText(24) + kCRCR + LanguageText(25) + PlainAmountText(a.total);
    }
    MsgTitle = LanguageText(26);
    MsgHelpId = help::kPlayers;
    MsgStyleFlags =
        MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconAlert | MsgStyle::DefaultNo;
    ShowMessage(1, TableWindowOwner());
    return MsgResult == MsgResultCode::Yes;
}

std::string CashOutLine(std::int32_t seat, const Abandoned& a) {
    std::string line =
        "    " + PlayerName[seat] + LanguageText(27) + PlainAmountText(Bankroll[seat] - a.total);
    const Money net = Bankroll[seat] - Invested[seat] - a.total;
    if (net < Money())
        line += " ($" + PlainAmountText(-net) + LanguageText(28);
    else if (net == Money())
        line += " (" + LanguageText(30);
    else
        line += " ($" + PlainAmountText(net) + LanguageText(29);
    if (a.total > Money())
        line += LanguageText(31) + PlainAmountText(a.total) + LanguageText(32);
    else
        line += ")";
    return line;
}

// A removed current player hands the choice to the next seated player downwards.
void StepCurrentPlayerDown(std::int32_t seat) {
    std::int32_t s = seat;
    do {
        s = s == 1 ? 8 : s - 1;
    } while (s != seat && PlayerName[s].empty());
    CurrentPlayer = s == seat ? 0 : s;
}

// Why a name with a character Windows-1252 lacks is refused, in the interface language.
std::string OutsideCodePageText(const std::string& name, const std::string& character) {
    static constexpr const char* kText[6][2] = {
        {" can't be used as a player's name because the game files can't hold its character ", "."},
        {" no puede usarse como nombre de jugador porque los archivos de juego no admiten su "
         "carácter ",
         "."},
        {" kann nicht als Spielername verwendet werden, weil die Spieldateien sein Zeichen ",
         " nicht speichern können."},
        {" ne peut pas servir de nom de joueur, car les fichiers de jeu ne peuvent pas contenir "
         "son caractère ",
         "."},
        {" oyuncu adi olarak kullanilamaz, çünkü oyun dosyalari ", " karakterini saklayamaz."},
        {" non può essere usato come nome di un giocatore perché i file di gioco non possono "
         "contenere il suo carattere ",
         "."},
    };
    const auto& text = kText[UiLanguage >= 0 && UiLanguage < 6 ? UiLanguage : 0];
    return "\"" + name + "\"" + text[0] + "\"" + character + "\"" + text[1];
}

}  // namespace

std::string PlainAmountText(Money amount) {
    const std::int64_t raw = amount.Raw();
    const std::uint64_t magnitude =
        raw < 0 ? static_cast<std::uint64_t>(-(raw + 1)) + 1 : static_cast<std::uint64_t>(raw);
    std::string text = (raw < 0 ? "-" : "") + std::to_string(magnitude / Money::kScale);
    std::uint64_t fraction = magnitude % Money::kScale;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction + Money::kScale).substr(1);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += "." + digits;
    }
    return text;
}

bool SessionsLogUsable(std::int32_t seat) {
    return !SessionsLogPath[seat].empty() || IsPlayerNameFileSafe(PlayerName[seat]);
}

bool IsPlayerNameFileSafe(const std::string& name) {
    if (name.find("..") != std::string::npos) return false;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7F) return false;
        if (std::string_view("/\\<>:\"|?*").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    }
    return true;
}

std::int32_t CheckPlayerName(const std::string& name) {
    if (name.empty()) {
        MsgText = "Your name can't be blank.";
        return 0;
    }
    // Online messages are framed by "~": a name holding one would break the frame of
    // every message that carries it.
    if (name.find('~') != std::string::npos) {
        MsgText = "\"" + name + "\" can't be used as a player's name because it contains \"~\".";
        MsgStyleFlags = kNameRefusedStyle;
        return 0;
    }
    // The game file, the logs and online frames hold Windows-1252: a character beyond it
    // would come back as "?", and the name would no longer be the player's.
    if (const std::string lost = FirstCharacterOutsideCp1252(name); !lost.empty()) {
        MsgText = OutsideCodePageText(name, lost);
        MsgStyleFlags = kNameRefusedStyle;
        return 0;
    }
    // The name becomes the player's sessions log file name: it must name one file in
    // the program folder and nothing else.
    if (!IsPlayerNameFileSafe(name) || !IsFileNameOK(AppPath + LowerCase(name) + ".slg")) {
        MsgText = "\"" + name + "\"" + LanguageText(186);
        MsgStyleFlags = kNameRefusedStyle;
        return 0;
    }
    const std::string lower = LowerCase(name);
    for (int seat = 1; seat < kSeats; ++seat) {
        if (!PlayerName[seat].empty() && LowerCase(PlayerName[seat]) == lower) {
            MsgText = LanguageText(6) + PlayerName[seat] + ".";
            MsgStyleFlags = kNameRefusedStyle;
            return 0;
        }
    }
    std::string tested = name;
    std::int32_t unused_first = 0, unused_last = 0;
    CompileBuild(0, unused_first, unused_last, tested);
    if (tested == kReservedWordMarker) {
        MsgStyleFlags = kNameRefusedStyle;
        return 0;
    }
    return -1;
}

std::int32_t AskNewPlayer(std::int32_t seat) {
    void* owner = TableWindowOwner();
    MsgTitle = LanguageText(5);
    MsgText.clear();
    MsgStyleFlags = kNameQuestionStyle;
    std::string name;
    for (;;) {
        MsgInput.clear();
        MsgText += LanguageText(4);
        ShowMessage(1, owner);
        name = TrimBlanks(MsgInput);
        if (name.empty() || MsgResult == MsgResultCode::Cancel) return 0;
        if (CheckPlayerName(name) == -1) break;
        MsgText += kCRCR;
    }

    MsgInput.clear();
    MsgText = name;
    const std::string prompt = LanguageText(9);
    MsgText = prompt;
    Money amount;
    do {
        MsgStyleFlags = kAmountQuestionStyle;
        ShowMessage(1, owner);
        if (MsgResult == MsgResultCode::Cancel) return 0;
        amount = CurrencyConversion(MsgInput);
        if (amount > kBankrollLimit)
            MsgText =
                LanguageText(10) + "$" + FormatNumberWithCommas(kBankrollLimit) + kCRCR + prompt;
        else if (amount < -kBankrollLimit)
            MsgText =
                LanguageText(11) + "-$" + FormatNumberWithCommas(kBankrollLimit) + kCRCR + prompt;
    } while (amount > kBankrollLimit || amount < -kBankrollLimit);

    PlayerName[seat] = name;
    SeatPlayer(seat, amount);
    return -1;
}

std::int32_t SeatPlayer(std::int32_t seat, Money amount) {
    PlayerCount = CountPlayers();
    ClearSeat(seat);
    if (OnlineRole > 0) WinningBetHandling[seat] = 2;
    CheckBuyIn(seat, amount);
    const int all = Scope(kAllSessions, seat);
    BeginBankroll[all] = HighBankroll[all] = LowBankroll[all] = Invested[seat];
    BankrollInitAmount[seat - 1] = Invested[seat];

    // The player's sessions log, new, resumed or replaced.
    const std::string& name = PlayerName[seat];
    SeatSessionsLog(seat);

    // The dice go to the newcomer when nobody holds them, and so does the hand when it
    // has had no roll yet: its rolls and the hand itself are then the newcomer's.
    if (Shooter == 0) {
        Shooter = seat;
        if (TableRolls(kCurrentHand) == 0) HandShooter = seat;
    }
    if (EventsLogOn) {
        const std::string joined = JoinedText(seat);
        AppendEventsLog("    " + name + joined + PlainAmountText(Invested[seat]));
    }
    ShowStatusBox(seat, true);
    ArrangeStatusBoxes();
    DrawTable();
    ReloadOpenForms();
    if (OnlineRole == 1) DoEvents();
    if (PlayerCount == 1 && PointNumber == 0) PlayStickmanCall();
    GameChanged = true;
    return -1;
}

void RemovePlayer(std::int32_t seat, const std::string& caller) {
    MsgText.clear();
    const Abandoned abandoned = CountAbandoned(seat);

    // Step 2. Only a removal the user asks for is questioned.
    if (caller == "frmCrapTable") {
        if (OnlineRole == 1 || OnlineRole == 3) {
            ApplyOnlineRemoval(seat);
            return;
        }
        if (!ConfirmRemoval(seat, abandoned)) return;
    }

    if (EventsLogOn) AppendEventsLog(CashOutLine(seat, abandoned));
    QuerySaveAutoBets(seat);
    // The bets left behind are lost with the seat, as a new session loses them: the
    // session's record shows what the player takes away, as the cash-out line above does.
    for (int i = 0; i < abandoned.come_count + (abandoned.pass_line ? 1 : 0); ++i)
        ForfeitBet(seat, abandoned.kinds[static_cast<std::size_t>(i)]);
    if (SessionsLogUsable(seat)) AppendSessionsLogRecord(seat);
    ClearSeat(seat);

    AutoBetActive[0] =
        std::any_of(AutoBetActive + 1, AutoBetActive + kSeats, [](bool b) { return b; });
    ScriptsCompiled = false;
    PlayerName[seat].clear();
    --PlayerCount;
    if (PlayerCount == 0) HideEnterBetBoxes();

    // Steps 9 and 10. The shooters.
    if (seat == Shooter) {
        PassDice(2);
        PlaceShooterMarker();
    }
    if (TableRolls(kCurrentHand) > 0 && seat == HandShooter) HandShooter = 0;
    if (seat == PreviousShooter) PreviousShooter = 0;

    // Steps 11 to 13. What named the seat forgets it.
    const std::int32_t keep = ~static_cast<std::int32_t>(1u << seat);
    for (std::int32_t* set : {&AutoPlaySeats, &BetResultsSeats, &HandsSeats, &SummarySeats,
                              &RollTotalsSeats, &BetPossibilitiesSeats})
        *set &= keep;
    ShowStatusBox(seat, false);
    ArrangeStatusBoxes();
    if (OnlineRole != 3 && seat == CurrentPlayer) StepCurrentPlayerDown(seat);

    DrawTable();
    ReloadOpenForms();
    if (PlayerCount == 1 && PointNumber == 0) PlayStickmanCall();
    GameChanged = true;
}

}  // namespace marlowen
