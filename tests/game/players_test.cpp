// Players' names, joining through the two questions, and cashing out.
#include <string>

#include "game/bet_kinds.h"
#include "table_fixture.h"
#include "ui/language.h"

namespace marlowen::testing {
namespace {

constexpr std::int32_t kRefusedStyle = 201327177;

using Players = TableTest;

TEST_F(Players, NamesThatCannotBeFileNamesOrDuplicatesAreRefused) {
    PlayerName[0] = "House";
    Sit(3, "Bob");
    const std::string file_name = LanguageText(186);
    const std::string duplicate = LanguageText(6) + "Bob.";
    // clang-format off
    struct { const char* name; std::string reason; } refused[] = {
        {"a/b",      ""},
        {"a\\b",     ""},
        {"..",       ""},
        {"x..y",     ""},
        {"tab\tme",  ""},
        {"bell\a",   ""},
        {"a:b",      ""},
        {"a*b",      ""},
        {"a?b",      ""},
        {"a|b",      ""},
        {"a<b",      ""},
        {"a>b",      ""},
        {"a\"b",     ""},
        {"BOB",      duplicate},  // the seated name as stored, not as typed
        {"bob",      duplicate},
    };
    // clang-format on
    for (const auto& c : refused) {
        MsgText.clear();
        MsgStyleFlags = 0;
        EXPECT_EQ(CheckPlayerName(c.name), 0) << c.name;
        const std::string want =
            c.reason.empty() ? "\"" + std::string(c.name) + "\"" + file_name : c.reason;
        EXPECT_EQ(MsgText, want) << c.name;
        EXPECT_EQ(MsgStyleFlags, kRefusedStyle) << c.name;
    }
    for (const char* name : {"Ann", "house", "Zoë", "Ann Lee", "O'Neil", "J.R."}) {
        EXPECT_EQ(CheckPlayerName(name), -1) << name;
        EXPECT_TRUE(IsPlayerNameFileSafe(name)) << name;
    }
}

// The game file, the logs and online frames hold Windows-1252: a name with a character
// beyond it is refused with that character named (not as a file name or a script word).
TEST_F(Players, NamesWithCharactersTheFilesCannotHoldAreRefusedSayingWhich) {
    struct {
        const char* name;
        const char* character;
    } refused[] = {{"Łukasz", "Ł"}, {"Ann 🎲", "🎲"}, {"Αλέξης", "Α"}, {"Zoë Дуб", "Д"}};
    for (std::int32_t language : {0, 2}) {
        UiLanguage = language;
        for (const auto& c : refused) {
            MsgText.clear();
            EXPECT_EQ(CheckPlayerName(c.name), 0) << c.name;
            EXPECT_EQ(MsgText.rfind("\"" + std::string(c.name) + "\"", 0), 0u) << MsgText;
            EXPECT_NE(MsgText.find("\"" + std::string(c.character) + "\""), std::string::npos)
                << MsgText;
            EXPECT_EQ(MsgText.find(LanguageText(186)), std::string::npos) << MsgText;
            EXPECT_EQ(MsgStyleFlags, kRefusedStyle);
        }
    }
    UiLanguage = 0;
    CheckPlayerName("Łukasz");
    EXPECT_EQ(MsgText,
              "\"Łukasz\" can't be used as a player's name because the game files can't hold its "
              "character \"Ł\".");
    for (const char* name : {"José", "Søren", "François", "Zoë", "€uro", "Œdipe"})
        EXPECT_EQ(CheckPlayerName(name), -1) << name;
}

TEST_F(Players, ABlankNameKeepsTheCallersStyle) {
    MsgStyleFlags = 123;
    EXPECT_EQ(CheckPlayerName(""), 0);
    EXPECT_EQ(MsgText, "Your name can't be blank.");
    EXPECT_EQ(MsgStyleFlags, 123);
}

TEST_F(Players, AskNewPlayerAsksAgainUntilTheNameAndAmountAreGood) {
    Sit(2, "Bob");
    Boxes().Expect("", MsgResultCode::Ok, "  bob ");  // taken
    Boxes().Expect("", MsgResultCode::Ok, "Cy");
    Boxes().Expect("", MsgResultCode::Ok, "10000000");  // above the maximum bankroll
    Boxes().Expect("", MsgResultCode::Ok, "9999999.01");
    Boxes().Expect("", MsgResultCode::Ok, "-9999999");  // the limit itself is allowed
    EXPECT_EQ(AskNewPlayer(5), -1);

    const auto& shown = Boxes().Shown();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].text, LanguageText(4));
    EXPECT_EQ(shown[0].style_flags, 67109961);
    EXPECT_EQ(shown[0].input, "");
    EXPECT_EQ(shown[1].text, LanguageText(6) + "Bob." + "\r\r" + LanguageText(4));
    EXPECT_EQ(shown[1].style_flags, kRefusedStyle);
    EXPECT_EQ(shown[1].input, "");  // the refused name is not shown again
    MsgText = "Cy";
    const std::string prompt = LanguageText(9);
    EXPECT_EQ(shown[2].text, prompt);
    EXPECT_EQ(shown[2].style_flags, 69207145);
    const std::string too_much = LanguageText(10) + "$9,999,999\r\r" + prompt;
    EXPECT_EQ(shown[3].text, too_much);
    EXPECT_EQ(shown[3].input, "10000000");  // the refused amount stays in the box
    EXPECT_EQ(shown[4].text, too_much);

    EXPECT_EQ(PlayerName[5], "Cy");
    EXPECT_EQ(PlayerCount, 2);
    EXPECT_EQ(Bankroll[5], Money::Units(-9999999));
    EXPECT_EQ(Invested[5], Money::Units(-9999999));
    EXPECT_TRUE(AllowNegativeBankroll[4]);
    EXPECT_EQ(BankrollInitAmount[4], Money::Units(-9999999));
    EXPECT_EQ(SessionsLogPath[5], AppPath + "cy.slg");
}

TEST_F(Players, CancellingEitherQuestionLeavesTheSeatFree) {
    Boxes().Expect("", MsgResultCode::Cancel, "Dee");
    EXPECT_EQ(AskNewPlayer(6), 0);
    Boxes().Expect("", MsgResultCode::Ok, "   ");
    EXPECT_EQ(AskNewPlayer(6), 0);
    Boxes().Expect("", MsgResultCode::Ok, "Dee");
    Boxes().Expect("", MsgResultCode::Cancel, "100");
    EXPECT_EQ(AskNewPlayer(6), 0);
    EXPECT_TRUE(PlayerName[6].empty());
    EXPECT_EQ(PlayerCount, 0);
}

TEST_F(Players, SeatPlayerBuysInMakesTheFirstPlayerShooterAndLogsTheJoin) {
    EventsLogOn = true;
    PlayerName[7] = "Eve";
    EXPECT_EQ(SeatPlayer(7, M(250.5)), -1);
    EXPECT_EQ(PlayerCount, 1);
    EXPECT_EQ(Shooter, 7);
    EXPECT_EQ(Bankroll[7], M(250.5));
    EXPECT_EQ(BeginBankroll[Scope(kAllSessions, 7)], M(250.5));
    EXPECT_EQ(BankrollInitAmount[6], M(250.5));
    MsgText = "3";
    EXPECT_EQ(EventsLogText(), "    Eve" + LanguageText(16) + "250.5\r\n");
    EXPECT_TRUE(GameChanged);
}

TEST_F(Players, ANameThatReachedASeatUncheckedMakesNoSessionsLogPath) {
    PlayerName[4] = "../../etc/x";  // as a damaged game file or a peer might hand it over
    SeatPlayer(4, Money::Units(100));
    EXPECT_EQ(SessionsLogPath[4], "");
    EXPECT_FALSE(SessionsLogUsable(4));
    EXPECT_FALSE(std::filesystem::exists(AppPath + "../../etc/x.slg"));
    PlayerName[5] = "Fay";
    SeatPlayer(5, Money::Units(100));
    EXPECT_TRUE(SessionsLogUsable(5));
}

// A Pass Line with the point on and two travelled Come bets cannot come down.
void PutContractBets(int seat) {
    PointNumber = 6;
    Bets[seat][K(BetKind::PassLine)] = EstablishedAmount[seat][K(BetKind::PassLine)] =
        Money::Units(10);
    Bets[seat][K(BetKind::Come5)] = EstablishedAmount[seat][K(BetKind::Come5)] = Money::Units(5);
    Bets[seat][K(BetKind::Come8)] = EstablishedAmount[seat][K(BetKind::Come8)] = Money::Units(5);
    Bets[seat][K(BetKind::Come)] =
        Money::Units(5);  // a Come bet not yet travelled is not abandoned
}

TEST_F(Players, RemovalAsksWithTheAbandonedBetsAndNoChangesNothing) {
    Sit(3, "Ann");
    PutContractBets(3);
    Boxes().Expect("", MsgResultCode::No);
    RemovePlayer(3, "frmCrapTable");
    const auto& box = Boxes().Shown().at(0);
    EXPECT_EQ(box.text, LanguageText(18) + "Ann?" + "\r\r" + "Ann" + LanguageText(19) +
                            LanguageText(20) + LanguageText(21) + "2" + LanguageText(23) +
                            LanguageText(24) + "\r\r" + LanguageText(25) + "20");
    EXPECT_EQ(box.style_flags, 10246);
    EXPECT_EQ(box.help_id, 180);
    EXPECT_EQ(PlayerName[3], "Ann");
    EXPECT_EQ(Bets[3][K(BetKind::PassLine)], Money::Units(10));
}

TEST_F(Players, APassLineOnTheComeOutIsNotAbandoned) {
    Sit(3, "Ann");
    Bets[3][K(BetKind::PassLine)] = EstablishedAmount[3][K(BetKind::PassLine)] = Money::Units(10);
    Boxes().Expect("", MsgResultCode::No);
    RemovePlayer(3, "frmCrapTable");
    EXPECT_EQ(Boxes().Shown().at(0).text, LanguageText(18) + "Ann?");
}

TEST_F(Players, RemovingTheOnlyPlayerCashesOutAndClearsTheShooters) {
    EventsLogOn = true;
    Sit(3, "Ann");
    PutContractBets(3);
    Shooter = HandShooter = CurrentPlayer = 3;
    Boxes().Expect("", MsgResultCode::Yes);
    RemovePlayer(3, "frmCrapTable");
    EXPECT_TRUE(PlayerName[3].empty());
    EXPECT_EQ(PlayerCount, 0);
    EXPECT_EQ(Shooter, 0);
    EXPECT_EQ(HandShooter, 0);
    EXPECT_EQ(CurrentPlayer, 0);
    EXPECT_EQ(Bets[3][K(BetKind::PassLine)], Money());
    // 1000 in, 1000 bankroll, 20 abandoned: out with 980, a loss of 20.
    EXPECT_EQ(EventsLogText(), "    Ann" + LanguageText(27) + "980 ($20" + LanguageText(28) +
                                   LanguageText(31) + "20" + LanguageText(32) + "\r\n");
}

TEST_F(Players, CashOutLinesByResult) {
    EventsLogOn = true;
    // clang-format off
    struct { int bankroll; std::string tail; } cases[] = {
        {1250, " ($250" + LanguageText(29) + ")"},
        {1000, " (" + LanguageText(30) + ")"},
        {400,  " ($600" + LanguageText(28) + ")"},
    };
    // clang-format on
    std::string want;
    for (const auto& c : cases) {
        Sit(4, "Ann");
        Bankroll[4] = Money::Units(c.bankroll);
        RemovePlayer(4, "frmOnline");  // the online window removes without asking
        want += "    Ann" + LanguageText(27) + std::to_string(c.bankroll) + c.tail + "\r\n";
    }
    EXPECT_EQ(EventsLogText(), want);
}

TEST_F(Players, ARemovedCurrentPlayerHandsTheChoiceDownTheRail) {
    Sit(3, "Ann");
    Sit(5, "Bo");
    Sit(7, "Cy");
    CurrentPlayer = 3;
    Shooter = 5;
    SummarySeats = (1 << 3) | (1 << 5);
    RemovePlayer(3, "frmOnline");  // seats 2, 1, 8, 7 are tried in turn
    EXPECT_EQ(CurrentPlayer, 7);
    EXPECT_EQ(Shooter, 5);
    EXPECT_EQ(PlayerCount, 2);
    EXPECT_EQ(SummarySeats, 1 << 5);
}

TEST_F(Players, OnlineClientsAreToldWhatTheyMayNotDo) {
    Sit(2, "Ann");
    Sit(6, "Bo");
    OnlineRole = 3;
    OwnOnlineName = "Bo";
    // clang-format off
    struct { int own_seat, seat; const char* piece; const char* title; } cases[] = {
        {0, 2, "as an observer and are not allowed",          "Online connection"},
        {6, 6, "Would you like to remove yourself",           "Remove online player"},
        {6, 2, "not allowed to add, delete, or control other", "Online connection"},
    };
    // clang-format on
    for (const auto& c : cases) {
        OwnSeat = c.own_seat;
        Boxes().Clear();
        Boxes().Expect(c.piece, MsgResultCode::Ok);
        RemovePlayer(c.seat, "frmCrapTable");
        EXPECT_EQ(Boxes().Shown().at(0).title, c.title);
        EXPECT_EQ(PlayerName[c.seat].empty(), false);
    }
    EXPECT_EQ(PlayerCount, 2);
}

}  // namespace
}  // namespace marlowen::testing
